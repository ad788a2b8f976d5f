// A titled frame of tools options: its title bar (which can fold it) and the
// options frame below, where the caller puts the controls of the group.
#pragma once

#include "ZYNDialog.h"

class ZYNDlgToolsOptionsFrame : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDlgToolsOptionsFrame)
 public:
  ZYNDlgToolsOptionsFrame(ZYNDialog* parent, const ZYNString& name, const ZYNUnicodeString& title,
                          ZYNDlgStyle style = 0);

  // The frame that holds the group's controls; it belongs to this frame.
  ZYNDlgFrame* GetOptionsFrame() const { return _options; }

 protected:
  ~ZYNDlgToolsOptionsFrame() override = default;

 private:
  ZYNDlgFrame* _options;
};
