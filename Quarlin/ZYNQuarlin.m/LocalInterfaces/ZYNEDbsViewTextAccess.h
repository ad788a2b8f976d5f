// The view text of a view: get, test and create it, over the platform's one
// view text per view. It applies only to objects that carry the platform's
// view text (condition ZYNDbsViewTextAccess).
#pragma once

#include "ZYNIDbsViewTextAccess.h"

class ZYNEDbsViewTextAccess : public ZYNIDbsViewTextAccess {
  ZYN_DECLARE_CLASS(ZYNEDbsViewTextAccess)
 public:
  // S_FALSE, nothing made, when the view has a view text already; the
  // availability answer's failure unchanged and 0x00040201 when it refuses.
  HRESULT AddViewText(ZYNBaseUnknown_var& viewText, const ZYNPathElement* path) override;
  HRESULT GetViewText(ZYNBaseUnknown_var& viewText) override;
  HRESULT HasViewText() override;
  bool IsDraftingView() override;
};

ZYNBaseUnknown* CreateBOAZYNIDbsViewTextAccessZYNEDbsViewTextAccess();

// Implementation condition, called by name: 1 when the object carries the
// platform's view text (ZYNIDrwViewTextAccess), else 0.
extern "C" int ZYNDbsViewTextAccess(ZYNBaseUnknown* object);
