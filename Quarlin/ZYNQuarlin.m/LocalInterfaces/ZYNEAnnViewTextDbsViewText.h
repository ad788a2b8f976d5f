// The view text of a view, seen from the text: the view it belongs to. It
// applies only to a view text that is its view's own (condition
// ZYNDbsViewText).
#pragma once

#include "ZYNIDbsViewText.h"

class ZYNEAnnViewTextDbsViewText : public ZYNIDbsViewText {
  ZYN_DECLARE_CLASS(ZYNEAnnViewTextDbsViewText)
 public:
  HRESULT GetView(ZYNBaseUnknown_var& view) override;
};

ZYNBaseUnknown* CreateBOAZYNIDbsViewTextZYNEAnnViewTextDbsViewText();

// Implementation condition, called by name: 1 when the object is the view
// text of its own view, else 0.
extern "C" int ZYNDbsViewText(ZYNBaseUnknown* object);
