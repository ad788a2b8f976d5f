// A group of a drafting text: a run of characters with the same properties,
// or an engineering symbol. The text owns its groups.
#pragma once

#include <utility>
#include "ZYNBaseUnknown.h"

#include "ZYNUnicodeString.h"

// Properties of a text group by the platform's numbers.
enum ZYNDrwTextProperty : int {
  ZYNDrwTextPropertyFontName = 11,
  ZYNDrwTextPropertySymbolName = 19,
};

class ZYNDrwTextGroup {
 public:
  ZYNDrwTextGroup(int endPosition, bool symbol, ZYNUnicodeString fontName, ZYNUnicodeString symbolName)
      : _endPosition(endPosition),
        _symbol(symbol),
        _fontName(std::move(fontName)),
        _symbolName(std::move(symbolName)) {}

  // The position of the group's last character in its text.
  int GetEndPosition() const { return _endPosition; }
  // True for a group that shows an engineering symbol.
  bool IsSymbolGroup() const { return _symbol; }
  // The value of a property: the font name (11) or, for a symbol group, the
  // symbol name (19). E_FAIL, the value untouched, for another property or a
  // symbol name asked of a group that shows none.
  HRESULT GetParam(const ZYNDrwTextProperty& property, ZYNUnicodeString& value) const;

 private:
  int _endPosition;
  bool _symbol;
  ZYNUnicodeString _fontName;
  ZYNUnicodeString _symbolName;
};
