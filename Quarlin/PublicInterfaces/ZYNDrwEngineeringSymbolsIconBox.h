// An icon box offering the engineering symbols of a drafting standard: one
// push button per symbol, optionally preceded by a no-symbol button, each
// with its tooltip from the box's message catalog.
#pragma once

#include <cstdint>

#include "ZYNDlgIconBox.h"
#include "ZYNDlgPushButton.h"
#include "ZYNIDftStandard.h"
#include "ZYNLists.h"

class ZYNDrwEngineeringSymbolsIconBox : public ZYNDlgIconBox {
  ZYN_DECLARE_CLASS(ZYNDrwEngineeringSymbolsIconBox)
 public:
  // The name of the no-symbol button: "NoSymbol".
  static const ZYNUnicodeString NoSymbol;

  // Starts with no buttons.
  ZYNDrwEngineeringSymbolsIconBox(ZYNDialog* parent, const ZYNString& name, std::int64_t style, int iconsPerRow);

  // Level 0: the box's own resource file; above, the icon box's chain.
  ZYNString GetResourceFilename(int level) const override;

  // Replaces the buttons by one per symbol of the list that has usable image
  // data (the no-symbol button first when asked); a contextual menu of the
  // box stays.
  HRESULT UpdateWithSymbolList(ZYNIDftStandard* standard, const ZYNListValZYNUnicodeString& symbols,
                               unsigned char withNoSymbol);

  // The name of the selected button; empty when none is.
  ZYNUnicodeString GetSelect() const;
  // Selects the button of that name; a name not in the box selects nothing.
  void SetSelect(const ZYNUnicodeString& name, int notify);
  using ZYNDlgIconBox::SetSelect;
  // Shows or hides the button of that name.
  void SetVisibility(const ZYNUnicodeString& name, unsigned long visibility);
  using ZYNDlgIconBox::SetVisibility;

 protected:
  ~ZYNDrwEngineeringSymbolsIconBox() override;

 private:
  HRESULT SetButtonHelp(ZYNDlgPushButton* button, const ZYNUnicodeString& name);
  // 1 when the first child is a contextual menu: the buttons follow it.
  int ButtonOffset() const;
  // The child number of the button of that name, or -1 for a name not in
  // the box.
  int ChildNumberOf(const ZYNUnicodeString& name) const;

  // The button names in child order, the no-symbol button's first.
  ZYNListValZYNUnicodeString _names;
};
