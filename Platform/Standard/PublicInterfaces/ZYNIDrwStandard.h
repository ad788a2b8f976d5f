// A drafting standard: named typed parameters, a version and the annotation
// standard it refers to.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

// Type codes of a standard parameter's description.
constexpr int ZYNDrwStdParameterReal = 4;
constexpr int ZYNDrwStdParameterText = 6;

extern const IID IID_ZYNIDrwStandard;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL. A negative result means that the value is not
// available.
class ZYNIDrwStandard : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwStandard, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  // 3: the identifier text of the standard ("ISO", "ANSI"...), a new
  // null-terminated text that the caller frees with delete[]; null on a
  // failure.
  virtual HRESULT GetIdentifierText(wchar_t*& text) = 0;
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  // 6: one text value of a key, positions counting from 1.
  virtual HRESULT GetTextValue(const char* key, int position, ZYNUnicodeString& text) = 0;
  // 7: the text values of a key into strings the caller made, one per value
  // of the key's description (`texts` holds that many pointers).
  virtual HRESULT GetTextValues(const char* key, ZYNUnicodeString** texts, int flag) = 0;
  // 8: the integer value of a key.
  virtual HRESULT GetIntValue(const char* key, int* value, int flag) = 0;
  // 9: the real values of a key into an array the caller made, one per value
  // of the key's description.
  virtual HRESULT GetRealValues(const char* key, double* values, int flag) = 0;
  virtual HRESULT Slot10() { return E_NOTIMPL; }
  virtual HRESULT Slot11() { return E_NOTIMPL; }
  virtual HRESULT Slot12() { return E_NOTIMPL; }
  // 13: the type code and the number of values of a key.
  virtual HRESULT GetDescription(const char* key, int& typeCode, int& valueCount) = 0;
  virtual HRESULT Slot14() { return E_NOTIMPL; }
  virtual HRESULT Slot15() { return E_NOTIMPL; }
  virtual HRESULT Slot16() { return E_NOTIMPL; }
  virtual HRESULT Slot17() { return E_NOTIMPL; }
  // 18: the version number of the standard.
  virtual int GetVersion() = 0;
  virtual HRESULT Slot19() { return E_NOTIMPL; }
  virtual HRESULT Slot20() { return E_NOTIMPL; }
  virtual HRESULT Slot21() { return E_NOTIMPL; }
  virtual HRESULT Slot22() { return E_NOTIMPL; }
  virtual HRESULT Slot23() { return E_NOTIMPL; }
  // 24: the annotation standard the standard refers to (a new reference), or
  // null.
  virtual HRESULT GetAnnotationStandard(ZYNBaseUnknown*& annotationStandard) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwStandard);
