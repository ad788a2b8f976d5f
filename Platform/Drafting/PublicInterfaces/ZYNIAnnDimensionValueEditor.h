// The fake value of a dimension: a number or a text shown in place of the
// measured main and dual values.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIAnnDimensionValueEditor;

// Answered by every operation on a dimension whose fake value is valid but
// cannot be modified.
constexpr HRESULT ZYN_S_NOT_MODIFIABLE = 0x00040201;

class ZYNIAnnDimensionValueEditor : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimensionValueEditor, ZYNBaseUnknown)
 public:
  // 0 no fake value, 1 a number, 2 a text.
  virtual HRESULT GetFakeMode(int& mode) = 0;
  virtual HRESULT SetFakeMode(int mode) = 0;
  virtual HRESULT GetFakeValueMain(double& value) = 0;
  virtual HRESULT GetFakeValueDual(double& value) = 0;
  virtual HRESULT SetFakeValueMain(double value) = 0;
  virtual HRESULT SetFakeValueDual(double value) = 0;
  virtual HRESULT GetFakeTextMain(ZYNUnicodeString& text) = 0;
  virtual HRESULT GetFakeTextDual(ZYNUnicodeString& text) = 0;
  virtual HRESULT SetFakeTextMain(const ZYNUnicodeString& text) = 0;
  virtual HRESULT SetFakeTextDual(const ZYNUnicodeString& text) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimensionValueEditor);
