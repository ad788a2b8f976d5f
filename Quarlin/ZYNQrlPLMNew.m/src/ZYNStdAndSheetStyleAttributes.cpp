/*
 * Makes the attributes that describe the initial standard and sheet style of an object. The
 * initial choice is made outside this class, through hooks that call back into it, and is then
 * turned into values from a volatile factory appended to the caller's list. The standard
 * attributes are made whether or not a standard was found; the sheet style ones depend on the
 * style part not being hidden.
 */
#include "ZYNStdAndSheetStyleAttributes.h"

#include <memory>

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDifAttributeValues.h"
#include "ZYNDifInitialStandard.h"
#include "ZYNICkeObject.h"
#include "ZYNQrlAssertion.h"

namespace {

using AttributeHooks = ZYNDifStandardHooksOf<ZYNStdAndSheetStyleAttributes>;

}  // namespace

// Takes over the reference of a newly made value, so the caller must not release it. Null appends
// nothing and gives false, without an assertion; the local Append below adds that.
bool ZYNDifAppendMadeValue(ZYNListValZYNBaseUnknown_var& attributes, ZYNIValue* made) {
  ZYNBaseUnknown_var value;
  value.Attach(made);
  if (!value) return false;
  attributes.Append(value);
  return true;
}

namespace {
bool Append(ZYNListValZYNBaseUnknown_var& attributes, ZYNIValue* made) {
  if (ZYNDifAppendMadeValue(attributes, made)) return true;
  ZYNQRL_ASSERT_NULL_HANDLER();
  return false;
}
}  // namespace

// This signature gets no object to work on, so it asserts and fails on each call.
HRESULT ZYNStdAndSheetStyleAttributes::GetNonDicoAttributes(const ZYNIType_var&, ZYNListValZYNBaseUnknown_var&) {
  ZYNQRL_ASSERT("", "call GetNonDicoAttributes2 instead");
  return E_FAIL;
}

// `item` is a heap copy that the caller must delete. It is null on failure, but also with S_OK
// when no standard was chosen, so the pointer has to be tested apart from the result.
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
  // If the choice fails, `chosen` stays null and the texts stay empty; the attributes are then
  // still made, with empty values.
  GetInitializedStandardInformation(chosen, withSheetStyle, styleName, orientation);
  // Owned from here on, so that the early returns below free the item.
  std::unique_ptr<ZYNDrwStdItem> item(chosen);

  ZYNUnicodeString standardName;
  ZYNICkeObject_var standardObject;
  // The name and the object reference exclude each other: a named standard fills the first, a
  // product-data one the second. An embedded standard or none leaves both empty.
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
  // The chain stops at the first value that cannot be made; those appended before it stay in the
  // caller's list.
  if (!Append(attributes, factory->CreateString(DIB_STANDARD, standardName)) ||
      !Append(attributes, factory->CreateObjectReference(DIB_STANDARDREP, standardObject.get())) ||
      !Append(attributes, factory->CreateString("EmbeddedStandard", ZYNUnicodeString())))
    return E_UNEXPECTED;
  if (withSheetStyle == 1 && (!Append(attributes, factory->CreateString(DIB_SHEETSTYLE, styleName)) ||
                              !Append(attributes, factory->CreateString(DIB_SHEETORIENT, orientation))))
    return E_UNEXPECTED;
  return S_OK;
}
