// The title part that heads a property panel: the title text, a blank and a
// separator line on one row, with optional vertical space above.
#pragma once

#include "ZYNDialog.h"
#include "ZYNDlgLabel.h"

class ZYNDrwPropertiesTitle : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDrwPropertiesTitle)
 public:
  // A non-zero `withSpacing` adds two hidden separators above the row. The
  // title starts as the frame's own title.
  ZYNDrwPropertiesTitle(ZYNDialog* parent, const ZYNString& name, int withSpacing);

  static const char* ClassName();
  // A class is known to the object modeler by its name.
  static const char* ClassId();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;

  // The title label's text.
  void SetTitle(const ZYNUnicodeString& text);

 protected:
  // The controls go with the frame.
  ~ZYNDrwPropertiesTitle() override;

 private:
  ZYNDlgLabel* _labelTitle = nullptr;  // a child of the frame
};
