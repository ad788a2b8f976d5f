// The attributes of new drawing sheets, 2D layouts and model-based views:
// the initial standard with its sheet style, an empty "Context" and, for
// layouts, the annotation set of the current editor. The settings lie where
// the delegate of another library says, unless "ZYN_NO_NVexa_LA" was set at
// load or the type is no drafting type.
#pragma once

#include "ZYNStdAndSheetStyleAttributes.h"

class ZYNDifKBEDelegateInstanciationAttrDesc : public ZYNStdAndSheetStyleAttributes {
  ZYN_DECLARE_CLASS(ZYNDifKBEDelegateInstanciationAttrDesc)
 public:
  ZYNDifKBEDelegateInstanciationAttrDesc() = default;

  HRESULT GetNonDicoAttributes2(const ZYNIType_var& type, const ZYNBaseUnknown_var& object,
                                ZYNListValZYNBaseUnknown_var& attributes, int flag) override;

  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override;
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override;
  HRESULT GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV& filters) override;
  int GetImposedStandard(ZYNBaseUnknown_var& standard) override;
  int IsStandardRepresentationExcluded() override;
  int HideNamedStandards(unsigned char& allNamed) override;
  int IsSheetStyleHidden() override;

 protected:
  ~ZYNDifKBEDelegateInstanciationAttrDesc() override = default;

 private:
  // A drafting type whose settings the delegate names.
  bool IsDelegated() const;

  // Set by each GetNonDicoAttributes2 from the type to create.
  unsigned char _isLayout = 0;
  unsigned char _isSheet = 0;
  unsigned char _isModelBasedView = 0;
};
