#include "ZYNStdAndSheetStyleAttributes.h"

#include <memory>

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDifInitialStandard.h"
#include "ZYNICkeObject.h"
#include "ZYNQrlAssertion.h"

namespace {

// The description's hooks, as the choice of the initial standard reads them.
class AttributeHooks : public ZYNDifStandardHooks {
 public:
  explicit AttributeHooks(ZYNStdAndSheetStyleAttributes& owner) : _owner(owner) {}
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
  ZYNStdAndSheetStyleAttributes& _owner;
};

// Appends a value made by the factory; a value it does not make is
// reported and gives false.
bool Append(ZYNListValZYNBaseUnknown_var& attributes, ZYNIValue* made) {
  ZYNBaseUnknown_var value;
  value.Attach(made);
  if (!value) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  attributes.Append(value);
  return true;
}

}  // namespace

HRESULT ZYNStdAndSheetStyleAttributes::GetNonDicoAttributes(const ZYNIType_var&, ZYNListValZYNBaseUnknown_var&) {
  ZYNQRL_ASSERT("", "call GetNonDicoAttributes2 instead");
  return E_FAIL;
}

HRESULT ZYNStdAndSheetStyleAttributes::GetInitializedStandardInformation(ZYNDrwStdItem*& item,
                                                                         unsigned char& withSheetStyle,
                                                                         ZYNUnicodeString& styleName,
                                                                         ZYNUnicodeString& orientation) {
  item = nullptr;
  // Whether the object has a sheet style does not depend on the standard.
  withSheetStyle = IsSheetStyleHidden() ? 0 : 1;
  AttributeHooks hooks(*this);
  ZYNDifInitialStandard choice;
  if (FAILED(ZYNDifChooseInitialStandard(hooks, choice))) return E_UNEXPECTED;
  if (choice.found) item = new ZYNDrwStdItem(choice.item);
  styleName = choice.styleName;
  orientation = choice.orientation;
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleAttributes::GetNonDicoAttributes2(const ZYNIType_var&, const ZYNBaseUnknown_var&,
                                                             ZYNListValZYNBaseUnknown_var& attributes, int) {
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  if (!factory) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNDrwStdItem* chosen = nullptr;
  unsigned char withSheetStyle = 0;
  ZYNUnicodeString styleName, orientation;
  GetInitializedStandardInformation(chosen, withSheetStyle, styleName, orientation);
  std::unique_ptr<ZYNDrwStdItem> item(chosen);

  ZYNUnicodeString standardName;
  ZYNICkeObject_var standardObject;
  if (item && item->GetType() == StdLocationNamed) {
    standardName = item->GetName();
  } else if (item && item->GetType() == StdLocationProductData) {
    ZYNIDrwStandard_var standard = item->GetStdRep();
    standardObject = ZYNICkeObject_var(standard.get());
    if (!standardObject) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
  }
  if (!Append(attributes, factory->CreateString(DIB_STANDARD, standardName)) ||
      !Append(attributes, factory->CreateObjectReference(DIB_STANDARDREP, standardObject.get())) ||
      !Append(attributes, factory->CreateString("EmbeddedStandard", ZYNUnicodeString())))
    return E_UNEXPECTED;
  if (withSheetStyle == 1 && (!Append(attributes, factory->CreateString(DIB_SHEETSTYLE, styleName)) ||
                              !Append(attributes, factory->CreateString(DIB_SHEETORIENT, orientation))))
    return E_UNEXPECTED;
  return S_OK;
}
