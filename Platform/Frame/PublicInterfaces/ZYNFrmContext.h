// The context of the application frame: the current workshop and the path
// of the UI-active object.
#pragma once

#include "ZYNPathElement.h"
#include "ZYNString.h"

class ZYNFrmContext : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNFrmContext)
 public:
  // The frame's context (no reference added), or null.
  static ZYNFrmContext* GetContext();

  // The name of the current workshop (that of the application frame).
  ZYNString GetWorkshopName() const;
  // The path of the UI-active object (that of the current editor); empty
  // without an editor.
  ZYNPathElement GetUIActivePath() const;

 protected:
  ~ZYNFrmContext() override = default;

 private:
  friend struct ZYNFrmContextState;
  ZYNFrmContext() = default;
};
