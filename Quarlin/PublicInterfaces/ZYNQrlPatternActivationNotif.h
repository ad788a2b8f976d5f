// Sent by the immersive pattern chooser to its parent command when the user
// activates a pattern; it carries its own copy of that pattern.
#pragma once

#include "ZYNCommand.h"
#include "ZYNPatternVisu.h"

class ZYNQrlPatternActivationNotif : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNQrlPatternActivationNotif)
 public:
  ZYNQrlPatternActivationNotif();
  ZYNQrlPatternActivationNotif(const ZYNQrlPatternActivationNotif&) = delete;
  ZYNQrlPatternActivationNotif& operator=(const ZYNQrlPatternActivationNotif&) = delete;

  // A new clone of the held pattern, which the caller deletes; null
  // (reported) when it holds none.
  ZYNPatternVisu* GetActivatedPattern() const;
  // Keeps a clone of the pattern in place of the held one; a null pattern is
  // reported and changes nothing.
  void SetActivatedPattern(const ZYNPatternVisu* pattern);

 protected:
  ~ZYNQrlPatternActivationNotif() override;

 private:
  ZYNPatternVisu* _pattern = nullptr;
};
