/*
 * Fills an icon box with one push button per engineering symbol and lets callers select, query and
 * hide buttons by symbol name. UpdateWithSymbolList rebuilds the buttons and _names together, and
 * the other methods depend on the two staying in the same order. A contextual menu may sit among
 * the children as the first one, so conversions between a name's position and a child number go
 * through ButtonOffset.
 */
#include "ZYNDrwEngineeringSymbolsIconBox.h"

#include <memory>
#include <new>
#include <string>

#include "ZYNDlgContextualMenu.h"
#include "ZYNDrwEngineeringSymbolsUIServices.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlFlyoutIntrospection.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlSymbolImageData.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwEngineeringSymbolsIconBox, ZYNDlgIconBox::MetaObject())

const ZYNUnicodeString ZYNDrwEngineeringSymbolsIconBox::NoSymbol("NoSymbol");

namespace {
constexpr ZYNDlgStyle kButtonStyle = 0x80080000;
}  // namespace

ZYNDrwEngineeringSymbolsIconBox::ZYNDrwEngineeringSymbolsIconBox(ZYNDialog* parent, const ZYNString& name,
                                                                 std::int64_t style, int iconsPerRow)
    : ZYNDlgIconBox(parent, name, static_cast<ZYNDlgStyle>(style)) {
  SetNumIconPerRow(iconsPerRow);
}

ZYNDrwEngineeringSymbolsIconBox::~ZYNDrwEngineeringSymbolsIconBox() = default;

ZYNString ZYNDrwEngineeringSymbolsIconBox::GetResourceFilename(int level) const {
  return level > 0 ? ZYNDlgIconBox::GetResourceFilename(level - 1) : ZYNString("ZYNDrwEngineeringSymbolsIconBox");
}

// Gives the number of children ahead of the first symbol button. It looks only at child 0, so a
// menu placed later would not be counted.
int ZYNDrwEngineeringSymbolsIconBox::ButtonOffset() const {
  const ZYNDialog* first = GetChild(0);
  return first && first->IsAKindOf("ZYNDlgContextualMenu") ? 1 : 0;
}

// Names count from 1 and children from 0. The third name is child 2, or child 3 when a menu comes
// first; an unknown name gives -1.
int ZYNDrwEngineeringSymbolsIconBox::ChildNumberOf(const ZYNUnicodeString& name) const {
  const int position = _names.Locate(name);
  return position >= 1 ? position - 1 + ButtonOffset() : -1;
}

HRESULT ZYNDrwEngineeringSymbolsIconBox::UpdateWithSymbolList(ZYNIDftStandard* standard,
                                                              const ZYNListValZYNUnicodeString& symbols,
                                                              unsigned char withNoSymbol) {
  _names.RemoveAll();
  int menus = 0;
  // Runs backwards because detaching a child shortens the list, which would shift the children not
  // yet visited.
  for (int i = GetChildCount() - 1; i >= 0; --i) {
    ZYNDialog* child = GetChild(i);
    if (!child) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    if (child->IsAKindOf("ZYNDlgContextualMenu")) {
      ++menus;
      continue;
    }
    // Detaching at once frees the child's place before the new buttons are added, although its
    // destruction comes later.
    child->Reparent(nullptr);
    child->RequestDelayedDestruction();
  }
  // Only a menu may remain, and at most one, since ButtonOffset can account for no more.
  if (GetChildCount() != menus || menus > 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  if (withNoSymbol) {
    auto* button = new (std::nothrow) ZYNDlgPushButton(this, "push0", kButtonStyle);
    if (!button) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    _names.Append(NoSymbol);
    button->SetIconName("I_Z3K_InsertSymbol", "", "", "", 0);
    SetButtonHelp(button, NoSymbol);
  }
  // An empty symbol list succeeds even without a standard, which only the image lookup needs.
  if (symbols.Size() == 0) return S_OK;
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  for (int i = 1; i <= symbols.Size(); ++i) {
    const ZYNUnicodeString& symbol = symbols[i];
    unsigned char* raw = nullptr;
    unsigned int length = 0;
    unsigned char normalSize = 1;
    const HRESULT hr =
        ZYNDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(standard, symbol, raw, length, normalSize, 1);
    // Takes ownership before the result is tested, so the buffer is freed on the failing and
    // skipping paths too.
    const std::unique_ptr<unsigned char[]> data(raw);
    if (FAILED(hr)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // A symbol skipped here or by the other checks gets neither a button nor a name, which keeps
    // _names in step with the children.
    if (hr != S_OK && hr != ZYNQrlSymbolImageFile) continue;
    const int side = normalSize ? ZYNQrlSymbolNormalSide : ZYNQrlSymbolSmallSide;
    // The button copies a whole image from the pixels.
    if (hr == S_OK && length < ZYNQrlSymbolImageBytes(side)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // Numbered by place in the given list, so skipped symbols leave gaps; push0 stays reserved for
    // the NoSymbol button.
    auto* button = new (std::nothrow) ZYNDlgPushButton(this, ZYNString("push" + std::to_string(i)), kButtonStyle);
    if (!button) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    _names.Append(symbol);
    SetButtonHelp(button, symbol);
    // For this result the buffer holds the text of a file name instead of pixels, and its base
    // name serves as the icon name.
    if (hr == ZYNQrlSymbolImageFile)
      button->SetIconName(ZYNString(ZYNQrlSymbolBaseName(data.get(), length).ToUTF8()), "", "", "", 0);
    else
      button->SetPixelImage(data.get(), side, side);
  }
  return S_OK;
}

// Reverses ChildNumberOf: with a menu in front, child 3 gives 3 + 1 - 1 = 3, the third name. A
// child number outside the symbol buttons gives an empty string.
ZYNUnicodeString ZYNDrwEngineeringSymbolsIconBox::GetSelect() const {
  const int position = ZYNDlgIconBox::GetSelect() + 1 - ButtonOffset();
  return position >= 1 && position <= _names.Size() ? _names[position] : ZYNUnicodeString();
}

// An unknown name is ignored silently and leaves the selection as it was, whereas SetVisibility
// below asserts on one.
void ZYNDrwEngineeringSymbolsIconBox::SetSelect(const ZYNUnicodeString& name, int notify) {
  const int child = ChildNumberOf(name);
  if (child >= 0 && child < GetChildCount()) ZYNDlgIconBox::SetSelect(child, notify);
}

void ZYNDrwEngineeringSymbolsIconBox::SetVisibility(const ZYNUnicodeString& name, unsigned long visibility) {
  const int child = ChildNumberOf(name);
  if (child < 0 || child >= GetChildCount()) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNDialog* button = GetChild(child);
  if (!button) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  button->SetVisibility(static_cast<int>(visibility));
}

// The tooltip is looked up by the stripped name. A name made of nothing but the two brackets
// leaves no key, so no help is set and E_FAIL is returned.
HRESULT ZYNDrwEngineeringSymbolsIconBox::SetButtonHelp(ZYNDlgPushButton* button, const ZYNUnicodeString& name) {
  if (!button) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const ZYNUnicodeString stripped = ZYNQrlStripSymbolName(name);
  if (stripped.IsNull()) {
    ZYNQRL_ASSERT("", "Empty string");
    return E_FAIL;
  }
  button->SetShortHelp(ZYNQrlSymbolTooltip(stripped));
  return S_OK;
}
