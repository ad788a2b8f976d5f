// An older annotation standard: named sections of described entries.
#pragma once

#include <cstdint>

#include "ZYNBaseUnknown.h"
#include "ZYNDrwDescription.h"
#include "ZYNDrwSTDValue.h"
#include "ZYNUnicodeString.h"

// Names a parameter of the standard to read: its name of 8 characters
// (blank-padded, not terminated) and seven integers that tell the platform
// where and how the value lies. The platform may use it as scratch space
// during the read.
struct ZYNDrwStdParameterDescriptor {
  char name[8];
  std::int32_t fields[7];
};
static_assert(sizeof(ZYNDrwStdParameterDescriptor) == 36);

extern const IID IID_ZYNIAnnotationStandard;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIAnnotationStandard : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnotationStandard, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  // 6: reads an integer parameter into `value`; `work` is the caller's work
  // value, the last argument the platform's.
  virtual HRESULT ReadParameter(ZYNDrwStdParameterDescriptor* descriptor, int* value, int* work, int flag) = 0;
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT Slot9() { return E_NOTIMPL; }
  virtual HRESULT Slot10() { return E_NOTIMPL; }
  // 11: the number of entries of a section (0 for an unknown section).
  virtual int GetNumberOfEntries(const char* section) = 0;
  virtual HRESULT Slot12() { return E_NOTIMPL; }
  // 13: the name of the entry at a 1-based position.
  virtual HRESULT GetEntryName(const char* section, int position, ZYNUnicodeString& name) = 0;
  virtual HRESULT Slot14() { return E_NOTIMPL; }
  // 15: the description record of the entry at a 1-based position (its kind
  // under "FTYFOR" in "NUMERICAL_DISPLAY", under "TolType" in "TOLERANCE",
  // its number of factors under "FNBFAC"), a new record that the caller
  // gives back with Release, or null.
  virtual ZYNDrwDescription* GetEntry(const char* section, int position) = 0;
  // 16: the description of that name in a section ("NUMERICAL_DISPLAY" gives
  // a ZYNDrwNumDispDescr), a new record that the caller gives back, or null.
  virtual ZYNDrwDescription* GetDescription(const char* section, const ZYNUnicodeString& name) = 0;

  // The 11th, 13th and 15th operations under the names the panels use.
  int GetDescriptionCount(const char* section) { return GetNumberOfEntries(section); }
  HRESULT GetDescriptionName(const char* section, int position, ZYNUnicodeString& name) {
    return GetEntryName(section, position, name);
  }
  ZYNDrwDescription* GetDescriptionAt(const char* section, int position) { return GetEntry(section, position); }
};
ZYN_DECLARE_HANDLE(ZYNIAnnotationStandard);
