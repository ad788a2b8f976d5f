// The sheets that a new 2D layout takes: another library implements it and
// hands it to the generative-configuration frame, which tells it the kind of
// range chosen, the sheets selected and the range typed, and reads the
// result back.
#pragma once

#include "ZYNDictionary.h"
#include "ZYNISheet.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIQrvExtractableSheetRange;

// Which sheets a range names.
enum RangeType : int {
  RangeAllDesignSheets = 0,
  RangeCurrentSheet = 1,
  RangeSelectedSheets = 2,
  RangeCustomRange = 3,
};

// Problem flags of a range (0: none).
inline constexpr int ZYNQrvRangeSyntaxError = 1;
inline constexpr int ZYNQrvRangeOutOfRange = 2;
inline constexpr int ZYNQrvRangeInNoShow = 4;
inline constexpr int ZYNQrvRangeIsDetail = 8;

class ZYNIQrvExtractableSheetRange : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrvExtractableSheetRange, ZYNBaseUnknown)
 public:
  static const char* ClassName() { return InterfaceName(); }
  static const ZYNMetaClass* MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }

  virtual HRESULT InitRange() = 0;
  // Each gives the problem flags of the range.
  virtual int SetRangeType(RangeType type) = 0;
  virtual int CheckCustomRange(const ZYNUnicodeString& range) = 0;
  virtual HRESULT AddSheet(const ZYNISheet_var& sheet) = 0;
  virtual HRESULT GetRangeType(RangeType& type) = 0;
  virtual HRESULT GetCustomRange(ZYNUnicodeString& range) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrvExtractableSheetRange);
