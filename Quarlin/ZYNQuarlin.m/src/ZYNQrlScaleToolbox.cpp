#include "ZYNQrlScaleToolbox.h"

#include <new>

#include "ZYNCkeObjectAttrReadServices.h"
#include "ZYNDialog.h"
#include "ZYNFrmEditor.h"
#include "ZYNGlobalFunctions2.h"
#include "ZYNIAlias.h"
#include "ZYNQrlAssertion.h"
#include "ZYNSettingRepository.h"

namespace {

using Diagnostic = ZYNQrlScaleToolbox::ScaleDiagnostic;

constexpr const char* kCatalog = "ZYNQrlScaleToolbox";
constexpr const char* kTitleKey = "NotCompatibleScale";
constexpr const char* kBoxName = "NotCompatibleContextTitle";
constexpr const char* kRepository = "DraftingOptions";
constexpr const char* kModeKey = "CreateViewFromSmallerRangeMode";
constexpr const char* kScaleAttribute = "V_Scale";
constexpr int kFallbackRange = 1;

// The platform numbers ranges in the order they were introduced, not by
// size: comparisons go through the order.
struct RangeRow {
  int range;
  const char* scaleText;
  int order;  // smallest first
};
constexpr RangeRow kRanges[] = {
    {1, "NormalScale", 3}, {2, "LargeScale", 4},      {3, "ExtraLargeScale", 5},
    {4, "SmallScale", 2},  {5, "ExtraSmallScale", 1},
};

// 0 for a range of no known size, which is a failed check when `report`.
int RangeOrder(int range, bool report) {
  for (const RangeRow& row : kRanges)
    if (row.range == range) return row.order;
  if (report) ZYNQRL_ASSERT("", "Invalid range");
  return 0;
}

int RangeOfScaleText(const ZYNUnicodeString& text) {
  for (const RangeRow& row : kRanges)
    if (text == ZYNUnicodeString(row.scaleText)) return row.range;
  return kFallbackRange;
}

// What "CreateViewFromSmallerRangeMode" makes of a drawing of a larger range.
struct ModeRow {
  int mode;
  Diagnostic diagnostic;
};
constexpr ModeRow kModes[] = {
    {0, ZYNQrlScaleToolbox::ScaleCompatible},
    {1, ZYNQrlScaleToolbox::WarnTooLargeDrawingRange},
    {2, ZYNQrlScaleToolbox::ErrorTooLargeDrawingRange},
};

struct BoxRow {
  Diagnostic diagnostic;
  const char* key;
  ZYNDlgStyle style;
};
constexpr BoxRow kBoxes[] = {
    {ZYNQrlScaleToolbox::ErrorTooSmallDrawingRange, "ErrorTooSmallDrawingRange", 0x8100200},
    {ZYNQrlScaleToolbox::ErrorTooLargeDrawingRange, "ErrorTooLargeDrawingRange", 0x8100200},
    {ZYNQrlScaleToolbox::WarnTooLargeDrawingRange, "WarnTooLargeDrawingRange", 0x8200200},
};
constexpr ZYNDlgStyle kStyleWithoutMessage = 0x8000200;

// The drawing's range: its own, else its "V_Scale" attribute. False when
// neither can be read.
bool ReadDrawingRange(ZYNICkeScalesServices& scales, const ZYNBaseUnknown_var& drawing, int& range) {
  if (SUCCEEDED(scales.GetObjectScale(drawing, range))) return true;
  ZYNUnicodeString text;
  if (FAILED(ZYNCkeObjectAttrReadServices::GetValueAsString(ZYNICkeObject_var(drawing), kScaleAttribute, text))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  range = RangeOfScaleText(text);
  return true;
}

// Shows a blocking box under the frame's main window and hands it to delayed
// destruction. False when the box cannot be made.
bool ShowBlockedBox(ZYNApplicationFrame& frame, ZYNDlgStyle style, const ZYNUnicodeString& text,
                    const ZYNUnicodeString& title, int& answer) {
  // The main window keeps the box; the delayed destruction takes it over.
  auto* box = new (std::nothrow) ZYNDlgNotify(frame.GetMainWindow(), kBoxName, style);
  if (!box) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  answer = box->DisplayBlocked(text, title);
  box->RequestDelayedDestruction();
  return true;
}

}  // namespace

HRESULT ZYNQrlScaleToolbox::CheckScalesCompatibilityForExtraction(ZYNBaseUnknown_var& object3D,
                                                                  ZYNBaseUnknown_var& drawing,
                                                                  ScaleDiagnostic& diagnostic,
                                                                  ZYNUnicodeString& range3DName,
                                                                  ZYNUnicodeString& drawingRangeName) {
  diagnostic = ScaleCompatible;
  if (!object3D) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNICkeScalesServices_var scales = ZYNGlobalFunctions2::GetScalesServices();
  if (!scales) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }

  int range3D = kFallbackRange;
  if (FAILED(scales->GetObjectScale(object3D, range3D))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  int drawingRange = kFallbackRange;
  if (!drawing)
    drawingRange = scales->GetDefaultScale();
  else if (!ReadDrawingRange(*scales, drawing, drawingRange))
    return E_UNEXPECTED;

  if (range3D == drawingRange) return S_OK;
  range3DName = scales->GetScaleDisplayName(range3D);
  drawingRangeName = scales->GetScaleDisplayName(drawingRange);

  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(kRepository, 0);
  int mode = 0;
  if (!repository)
    ZYNQRL_ASSERT_POINTER();
  else
    repository->ReadAttr(kModeKey, &mode, 1);

  // A smaller drawing is refused whatever the setting, so it needs none.
  // Without the repository the extraction is stopped already: the orders
  // only pick the diagnostic that tells why, so an unknown range is no
  // further failure to report.
  const bool report = repository != nullptr;
  if (RangeOrder(drawingRange, report) < RangeOrder(range3D, report)) {
    diagnostic = ErrorTooSmallDrawingRange;
    return S_FALSE;
  }
  if (repository) {
    for (const ModeRow& row : kModes) {
      if (row.mode != mode) continue;
      diagnostic = row.diagnostic;
      return diagnostic == ScaleCompatible ? S_OK : S_FALSE;
    }
  }
  // Without a readable choice the larger drawing is refused; the diagnostic
  // says so, since callers that see "compatible" would go on or show an
  // empty box.
  diagnostic = ErrorTooLargeDrawingRange;
  return S_FALSE;
}

HRESULT ZYNQrlScaleToolbox::DisplayWarningMsg_NotCompatible3DScaleForViewExtraction(ScaleDiagnostic diagnostic,
                                                                                    ZYNUnicodeString& range3DName,
                                                                                    ZYNUnicodeString& drawingRangeName,
                                                                                    ZYNBaseUnknown_var& object) {
  ZYNIAlias_var alias = ZYNQRL_QUERY(ZYNIAlias, object.get());
  if (!alias) return E_UNEXPECTED;
  const ZYNUnicodeString objectName = alias->GetAlias();

  ZYNUnicodeString text;
  ZYNDlgStyle style = kStyleWithoutMessage;
  for (const BoxRow& row : kBoxes) {
    if (row.diagnostic != diagnostic) continue;
    const ZYNUnicodeString parameters[] = {drawingRangeName, objectName, range3DName};
    text = ZYNMsgCatalog::BuildMessage(kCatalog, row.key, parameters, 3);
    style = row.style;
  }

  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  if (!frame) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const ZYNUnicodeString title = ZYNMsgCatalog::BuildMessage(kCatalog, kTitleKey);
  int answer = 0;
  if (!ShowBlockedBox(*frame, style, text, title, answer)) return E_UNEXPECTED;
  return diagnostic == WarnTooLargeDrawingRange && answer == 1 ? S_OK : S_FALSE;
}
