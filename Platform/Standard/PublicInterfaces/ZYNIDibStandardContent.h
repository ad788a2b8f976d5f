// The newer content of a standard: its description records.
#pragma once

#include <memory>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

// A numerical-display or tolerance description, shared by the standard and
// its readers.
struct ZYNDibStdDescriptionRecord {
  ZYNUnicodeString name;
  // A numerical display: 1 length, 2 angle. A tolerance: its format (1 to 7).
  int kind = 0;
  // A numerical display: its base unit (1 millimetre, 2 inch, 3 radian,
  // 4 degree, 5 grade), factor, the factors of its display fields 1 to 3, its
  // display text and number of display fields. A tolerance: its display
  // factor in `factor`.
  int baseUnit = 0;
  double factor = 1.0;
  double fieldFactors[3] = {1.0, 1.0, 1.0};
  ZYNUnicodeString displayText;
  int fieldCount = 1;
};
using ZYNDibStdDescriptionRecordPtr = std::shared_ptr<const ZYNDibStdDescriptionRecord>;
using ZYNDibStdDescriptionList = std::vector<ZYNDibStdDescriptionRecordPtr>;

extern const IID IID_ZYNIDibStandardContent;

class ZYNIDibStandardContent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibStandardContent, ZYNBaseUnknown)
 public:
  // 1: the numerical-display records, in order (a record may be null).
  virtual HRESULT GetNumericalDisplays(ZYNDibStdDescriptionList& records) = 0;
  // 2: the numerical-display record of that name; E_FAIL and an empty
  // record when there is none.
  virtual HRESULT GetNumericalDisplayDescription(const ZYNUnicodeString& name,
                                                 ZYNDibStdDescriptionRecordPtr& record) = 0;
  // 3: the tolerance records, in order (a record may be null).
  virtual HRESULT GetTolerances(ZYNDibStdDescriptionList& records) = 0;
  // 4: the tolerance record of that name; E_FAIL and an empty record when
  // there is none.
  virtual HRESULT GetToleranceDescription(const ZYNUnicodeString& name, ZYNDibStdDescriptionRecordPtr& record) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibStandardContent);
