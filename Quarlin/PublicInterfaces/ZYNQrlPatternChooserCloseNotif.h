// Sent by the immersive pattern chooser to its parent command when its
// panel closes.
#pragma once

#include "ZYNCommand.h"

class ZYNQrlPatternChooserCloseNotif : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNQrlPatternChooserCloseNotif)
 public:
  ZYNQrlPatternChooserCloseNotif();

 protected:
  ~ZYNQrlPatternChooserCloseNotif() override;
};
