/*
 * Keeps a frame for choosing a standard and a sheet style in step with a proxy object.
 * InitialyzeWithProxy stores the proxy and reads its attributes into the frame; from then on the
 * change handlers write the user's choices back to it. Both directions share _proxy and
 * _initialising: the handlers answer S_FALSE and write nothing while there is no proxy or while a
 * reading is under way. The parent page gets status 0 at construction and status 1 once a standard
 * has been read or a change of standard handled.
 */
#include "ZYNStdAndSheetStyleFrameForNew.h"

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeObjectAttrReadUIServices.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDifProxyAttributes.h"
#include "ZYNICkeObject.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNStdAndSheetStyleFrameForNew, ZYNDlgFrame::MetaObject())

namespace {
// Reads a proxy attribute that must be there with a value.
HRESULT ReadValue(const ZYNIInstance_var& proxy, const char* attribute, ZYNIValue_var& value) {
  if (FAILED(ZYNCkeObjectAttrReadUIServices::GetDynamicAttributeOnProxy(proxy, attribute, value))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!value) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}
}  // namespace

// The cast gives a null _page when the parent is not a ZYNPLMNewSpecificPage, so each use of _page
// tests it and the frame also works under another dialog.
ZYNStdAndSheetStyleFrameForNew::ZYNStdAndSheetStyleFrameForNew(ZYNDialog* parent, const ZYNString& name)
    : ZYNStdAndSheetStyleFrame(parent, name, new ZYNDrwStdAndSheetStyleUtility()),
      _page(static_cast<ZYNPLMNewSpecificPage*>(ZYNSysDynamicCast(parent, ZYNPLMNewSpecificPage::MetaObject()))) {
  if (_page) _page->SetPageStatus(0);
}

ZYNStdAndSheetStyleFrameForNew::~ZYNStdAndSheetStyleFrameForNew() = default;

void ZYNStdAndSheetStyleFrameForNew::SetPageComplete() {
  if (_page) _page->SetPageStatus(1);
}

HRESULT ZYNStdAndSheetStyleFrameForNew::InitialyzeWithProxy(const ZYNIInstance_var& proxy) {
  _proxy = proxy;
  _initialising = 1;
  // Cleared on every way out: a failed reading must not keep the user's
  // later changes from the proxy.
  struct EndOfReading {
    int& flag;
    ~EndOfReading() { flag = 0; }
  } end{_initialising};

  ZYNIValue_var value;
  // An attribute that cannot be read is no error here: the frame and the page status stay as they
  // are, and _proxy remains set for later changes. A reading that succeeds without giving a value
  // is an error.
  if (FAILED(ZYNCkeObjectAttrReadUIServices::GetDynamicAttributeOnProxy(proxy, DIB_STANDARD, value))) return S_OK;
  if (!value) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNDrwStdItem item;
  ZYNUnicodeString name = value->AsString();
  // A name takes precedence; the standard's representation is looked at when the name is null.
  if (!name.IsNull()) {
    item.SetStdRTVFromName(name);
  } else {
    if (FAILED(ReadValue(proxy, DIB_STANDARDREP, value))) return E_UNEXPECTED;
    ZYNIDrwStandard_var standard(value->AsObject());
    if (standard) {
      ZYNBaseUnknown_var component(standard.get());
      item.SetStdRepOrEmbeddedFromComponent(component);
    } else {
      ZYNIValue_var embedded;
      if (FAILED(ZYNCkeObjectAttrReadUIServices::GetDynamicAttributeOnProxy(proxy, "EmbeddedStandard", embedded)))
        return S_OK;
      if (!embedded) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      // With neither a name nor a representation, an answer other than "Yes" means that no
      // standard has been chosen yet, so the page stays incomplete and the user has to pick one.
      if (embedded->AsString() != ZYNUnicodeString("Yes")) return S_OK;
      // The document's own standard: the one the frame shows.
      ZYNDrwStdItem shown;
      GetStandard(shown);
      ZYNBaseUnknown_var component(shown.GetStdRep().get());
      if (FAILED(item.SetStdRepOrEmbeddedFromComponent(component))) return E_UNEXPECTED;
    }
  }
  SetStandard(item);
  // This cannot be left to StandardChanged, which returns before its own SetPageComplete as long
  // as _initialising is set.
  SetPageComplete();

  if (!IsSheetStyleHidden()) {
    if (FAILED(ReadValue(proxy, DIB_SHEETSTYLE, value))) return E_UNEXPECTED;
    ZYNUnicodeString style = value->AsString();
    // A null style is accepted and leaves the frame's current sheet style in place.
    if (!style.IsNull()) SetSheetStyle(style);
  }
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrameForNew::StandardChanged(ZYNDrwStdItem& item) {
  if (_initialising || !_proxy) return S_FALSE;
  if (!ZYNCkeGlobalFunctions::GetVolatileFactory()) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (item.GetType() == StdLocationNamed) {
    // The name and the representation exclude each other on the proxy, so the representation is
    // cleared before the name is written.
    if (FAILED(ZYNDifWriteProxyObject(_proxy, DIB_STANDARDREP, nullptr)) ||
        FAILED(ZYNDifWriteProxyText(_proxy, DIB_STANDARD, item.GetName()))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  } else if (ZYNIDrwStandard_var standard = item.GetStdRep(); !standard) {
    ZYNQRL_ASSERT(ZYNQrlKindFalse, "Standard Rep not opened");
  } else {
    // InitialyzeWithProxy looks at the name first, so an old name left here would hide the
    // representation written below.
    ZYNDifWriteProxyText(_proxy, DIB_STANDARD, ZYNUnicodeString());
    ZYNICkeObject_var knowledge(standard.get());
    if (!knowledge) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (FAILED(ZYNDifWriteProxyObject(_proxy, DIB_STANDARDREP, knowledge.get()))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  SetPageComplete();
  return S_OK;
}

// Shared by the sheet style and orientation handlers. S_FALSE means that there was nothing to do,
// E_UNEXPECTED that the write failed; the page status is not touched, as it depends on the
// standard alone.
HRESULT ZYNStdAndSheetStyleFrameForNew::WriteText(const char* attribute, const ZYNUnicodeString& text) {
  if (_initialising || !_proxy) return S_FALSE;
  if (!ZYNCkeGlobalFunctions::GetVolatileFactory()) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(ZYNDifWriteProxyText(_proxy, attribute, text))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrameForNew::SheetSyleChanged(ZYNDrwStdSheetStyle& style) {
  return WriteText(DIB_SHEETSTYLE, style.name);
}

HRESULT ZYNStdAndSheetStyleFrameForNew::OrientationChanged(ZYNSheetOrientation& orientation) {
  // Zero stands for portrait and other values for landscape. The orientation goes one way:
  // InitialyzeWithProxy does not read it back.
  return WriteText(DIB_SHEETORIENT, orientation ? DIB_SHEET_ORIENT_LANDSCAPE : DIB_SHEET_ORIENT_PORTRAIT);
}
