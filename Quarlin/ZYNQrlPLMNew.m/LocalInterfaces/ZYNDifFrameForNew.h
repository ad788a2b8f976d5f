// The page "DifFrameForNew" of the new-object dialog for new drawing sheets:
// the proxy-bound standard frame whose hooks answer either from fixed
// settings (the FL mode) or by asking the delegate that another library
// registers. In the FL mode it first fills the proxy with the initial
// standard, sheet style and orientation.
#pragma once

#include "ZYNStdAndSheetStyleFrameForNew.h"

class ZYNDifFrameForNew : public ZYNStdAndSheetStyleFrameForNew {
  ZYN_DECLARE_CLASS(ZYNDifFrameForNew)
 public:
  ZYNDifFrameForNew(ZYNDialog* parent, unsigned char flMode);

  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override;
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override;
  int GetImposedStandard(ZYNBaseUnknown_var& standard) override;
  int IsStandardRepresentationExcluded() override;
  int HideNamedStandards(unsigned char& allNamed) override;
  int IsSheetStyleHidden() override;
  HRESULT GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV& filters) override;
  int IsMaturityCheckSkipped() override;

  HRESULT InitialyzeWithProxy(const ZYNIInstance_var& proxy) override;

 protected:
  ~ZYNDifFrameForNew() override;

 private:
  unsigned char _flMode;
};
