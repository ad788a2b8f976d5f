// The newer content of a standard: its description records.
#pragma once

#include <memory>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

// A numerical-display or tolerance description: its name and its kind.
struct ZYNDibStdDescriptionRecord {
  ZYNUnicodeString name;
  int kind = 0;
};
using ZYNDibStdDescriptionList = std::vector<std::shared_ptr<const ZYNDibStdDescriptionRecord>>;

extern const IID IID_ZYNIDibStandardContent;

class ZYNIDibStandardContent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibStandardContent, ZYNBaseUnknown)
 public:
  // 1: the numerical-display records, in order (a record may be null).
  virtual HRESULT GetNumericalDisplays(ZYNDibStdDescriptionList& records) = 0;
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  // 3: the tolerance records, in order (a record may be null).
  virtual HRESULT GetTolerances(ZYNDibStdDescriptionList& records) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibStandardContent);
