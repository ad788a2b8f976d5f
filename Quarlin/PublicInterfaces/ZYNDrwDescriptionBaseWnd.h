// The entry point of a window that shows one description of the current
// drafting standard and hands the user's choice back to a caller's combo.
#pragma once

#include "ZYNFrmDialog.h"

class ZYNDlgCombo;

class ZYNDrwDescriptionBaseWnd : public ZYNFrmDialog {
  ZYN_DECLARE_CLASS(ZYNDrwDescriptionBaseWnd)
 public:
  ZYNDrwDescriptionBaseWnd(ZYNDialog* parent, const ZYNString& name);

  static const char* ClassName();
  // A class is known to the object modeler by its name.
  static const char* ClassId();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;
  ZYNString GetResourceFilename(int level) const override;

  // Prepares one opening: the kind of description ("NUMERICAL_DISPLAY" or
  // "TOLERANCE"), the name to show first and the combo that receives the
  // choice.
  virtual void Initialize(const ZYNString& type, const ZYNUnicodeString& currentLine, ZYNDlgCombo* callerCombo) = 0;

 protected:
  ~ZYNDrwDescriptionBaseWnd() override;
};
