// The knowledge attributes a new drafting object's proxy starts with: the
// standard the user would get by default, with its default sheet style and
// orientation. Where the settings lie and which standards count is left to
// the hooks, which have the roles of the standard frame's hooks of the same
// names.
#pragma once

#include "ZYNDrwStdItem.h"
#include "ZYNIDelegateAttributesDescription2.h"
#include "ZYNRawCollPV.h"
#include "ZYNString.h"

class ZYNStdAndSheetStyleAttributes : public ZYNIDelegateAttributesDescription2 {
 public:
  // Not served: always E_FAIL, reported.
  HRESULT GetNonDicoAttributes(const ZYNIType_var& type, ZYNListValZYNBaseUnknown_var& attributes) override;
  // Appends DIB_STANDARD, DIB_STANDARDREP, "EmbeddedStandard" and, with a
  // sheet style, DIB_SHEETSTYLE and DIB_SHEETORIENT; 0 or E_UNEXPECTED
  // (the attributes already appended stay). `object` and `flag` are not
  // used.
  HRESULT GetNonDicoAttributes2(const ZYNIType_var& type, const ZYNBaseUnknown_var& object,
                                ZYNListValZYNBaseUnknown_var& attributes, int flag) override;

  virtual HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) = 0;
  virtual HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) = 0;
  virtual HRESULT GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV& filters) = 0;
  virtual int GetImposedStandard(ZYNBaseUnknown_var& standard) = 0;
  virtual int IsStandardRepresentationExcluded() = 0;
  virtual int HideNamedStandards(unsigned char& allNamed) = 0;
  virtual int IsSheetStyleHidden() = 0;

 protected:
  ZYNStdAndSheetStyleAttributes() = default;
  ~ZYNStdAndSheetStyleAttributes() override = default;

 private:
  // The initial standard: a new item (null when there is none) that the
  // caller deletes, whether the object has a sheet style, and its default
  // style name and orientation text. 0 or E_UNEXPECTED.
  HRESULT GetInitializedStandardInformation(ZYNDrwStdItem*& item, unsigned char& withSheetStyle,
                                            ZYNUnicodeString& styleName, ZYNUnicodeString& orientation);
};
