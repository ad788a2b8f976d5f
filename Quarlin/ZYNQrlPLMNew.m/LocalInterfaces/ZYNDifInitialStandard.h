// The standard a new drafting object starts with: the imposed one, or the
// user's current one from the settings, falling back to the first listed
// standard when a stored product-data standard no longer opens; with the
// default sheet style and orientation of that standard.
#pragma once

#include "ZYNDrwStdAndSheetStyleUtility.h"

// The hooks the choice reads, with the roles of the standard frame's hooks
// of the same names.
class ZYNDifStandardHooks {
 public:
  virtual ~ZYNDifStandardHooks() = default;
  virtual int GetImposedStandard(ZYNBaseUnknown_var& standard) = 0;
  virtual HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) = 0;
  virtual int IsStandardRepresentationExcluded() = 0;
  virtual int HideNamedStandards(unsigned char& allNamed) = 0;
  virtual int IsSheetStyleHidden() = 0;
  virtual HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) = 0;
};

// The hooks of an owner that has them under the same names (the new-sheet
// page, the attribute description).
template <class Owner>
class ZYNDifStandardHooksOf : public ZYNDifStandardHooks {
 public:
  explicit ZYNDifStandardHooksOf(Owner& owner) : _owner(owner) {}
  int GetImposedStandard(ZYNBaseUnknown_var& standard) override { return _owner.GetImposedStandard(standard); }
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    return _owner.GetStandardSettingLocation(repository, key);
  }
  int IsStandardRepresentationExcluded() override { return _owner.IsStandardRepresentationExcluded(); }
  int HideNamedStandards(unsigned char& allNamed) override { return _owner.HideNamedStandards(allNamed); }
  int IsSheetStyleHidden() override { return _owner.IsSheetStyleHidden(); }
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override {
    return _owner.GetSheetStylePreferenceLocation(repository, key);
  }

 private:
  Owner& _owner;
};

struct ZYNDifInitialStandard {
  // False when there is no standard to start with.
  bool found = false;
  ZYNDrwStdItem item;
  // 1 when the object has a sheet style (the hook does not hide it).
  unsigned char withSheetStyle = 0;
  // The default sheet style and its orientation text, when there is an
  // item and a sheet style.
  ZYNUnicodeString styleName;
  ZYNUnicodeString orientation;
};

// E_UNEXPECTED, through the assertion helper, for a negative location code,
// a missing setting repository or a rebuilt list without the position.
HRESULT ZYNDifChooseInitialStandard(ZYNDifStandardHooks& hooks, ZYNDifInitialStandard& choice);
