#include "ZYNDlcViewTextToolbox.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNDftModelToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewText.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDftAnnotation.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDrwResult.h"
#include "ZYNIDrwStandard.h"
#include "ZYNIDrwSubString.h"
#include "ZYNIDrwTextProperties.h"
#include "ZYNIHlrView.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlServices.h"
#include "ZYNQrlViewBoxTools.h"

namespace {

using Alignment = ZYNDlcViewTextToolbox::ViewTextAlignment;

// Bounds flags: compute, hide the view text meanwhile; 0x800 for drafting
// views only; bit 63 on the sheet.
constexpr std::uint64_t kDraftingViewFlags = 0x806;
constexpr std::uint64_t kOtherViewFlags = 0x6;
constexpr std::uint64_t kSheetCoordinates = std::uint64_t{1} << 63;

constexpr int kScaleToleranceType = 6;
// Distance between the generated result and a text put below it, on paper.
constexpr double kFallbackGap = 3.5;

constexpr const char* kAlignmentParameter = "View.ViewText.Alignment";

// Where each alignment puts the text: the standard's name for it, the
// reference point of the box and the text's anchor code there.
enum class Column { Left, Center, Right };
enum class Row { Top, Bottom };
struct Placement {
  Alignment alignment;
  const char* standardName;
  Column column;
  Row row;
  int anchor;
};
constexpr Placement kPlacements[] = {
    {Alignment::TopLeft, "TopLeft", Column::Left, Row::Top, 3},
    {Alignment::TopCenter, "TopCenter", Column::Center, Row::Top, 6},
    {Alignment::TopRight, "TopRight", Column::Right, Row::Top, 9},
    {Alignment::BottomLeft, "BottomLeft", Column::Left, Row::Bottom, 1},
    {Alignment::BottomCenter, "BottomCenter", Column::Center, Row::Bottom, 4},
    {Alignment::BottomRight, "BottomRight", Column::Right, Row::Bottom, 7},
};

const Placement* PlacementOf(Alignment alignment) {
  for (const Placement& p : kPlacements)
    if (p.alignment == alignment) return &p;
  return nullptr;
}

// The reference point of the box, built in doubles from its floats; the
// middle is the single-precision sum widened and halved.
ZYNMathPoint2D ReferencePoint(const Placement& placement, const ZYN2DBoundingBox& box) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  box.GetParameter(xmin, xmax, ymin, ymax);
  double x = placement.column == Column::Left    ? static_cast<double>(xmin)
             : placement.column == Column::Right ? static_cast<double>(xmax)
                                                 : static_cast<double>(xmin + xmax) / 2;
  double y = placement.row == Row::Top ? static_cast<double>(ymax) : static_cast<double>(ymin);
  return ZYNMathPoint2D(x, y);
}

// Moves the annotation and tells the displays.
HRESULT MoveAnnotation(ZYNBaseUnknown* viewText, const ZYNMathPoint2D& point, const char* file, int line) {
  ZYNIDftAnnotation_var annotation = ZYNQrlQueryOrAssert<ZYNIDftAnnotation>(viewText, file, line);
  if (!annotation) return E_UNEXPECTED;
  if (FAILED(annotation->SetPosition(point, nullptr))) {
    ZYNQrlAssertionFailed(ZYNQrlKindFalse, "", file, line);
    return E_UNEXPECTED;
  }
  ZYNDfsVisuEventsToolbox::DispatchModify(annotation, ZYNBaseUnknown::ClassId());
  return S_OK;
}

// The view's existing view text and the permission to align it: S_OK with
// the text, a positive code to hand back as it is, or E_UNEXPECTED.
HRESULT ViewTextToAlign(const ZYNBaseUnknown_var& view, ZYNBaseUnknown_var& text) {
  ZYNIDbsViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDbsViewTextAccess, view.get());
  if (!access) return E_UNEXPECTED;
  HRESULT found = access->GetViewText(text);
  if (FAILED(found)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (found != S_OK) return found;  // no view text
  if (!text) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIDftContextualMenuInfos_var infos = ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, view.get());
  if (!infos) return E_UNEXPECTED;
  // No opinion is an error here, not a refusal.
  HRESULT allowed = infos->AllowViewTextAlignment();
  if (FAILED(allowed)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (allowed == S_FALSE) return ZYNDrwPropertyReadOnly;
  return S_OK;
}

struct DeleteBox {
  void operator()(ZYNDraftingBox2D* box) const { delete box; }
};

}  // namespace

HRESULT ZYNDlcViewTextToolbox::ComputeBoundingBox(const ZYNBaseUnknown_var& view, const ZYNPathElement& path,
                                                  ZYN2DBoundingBox& box) {
  ZYNIDbsViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDbsViewTextAccess, view.get());
  if (!access) return E_UNEXPECTED;
  const std::uint64_t flags = access->IsDraftingView() ? kDraftingViewFlags : kOtherViewFlags;
  if (ZYNIDbsContextSpecific_var context = view.get())
    return context->GetVisuBounds(flags | kSheetCoordinates, reinterpret_cast<std::uintptr_t>(&path), box);
  ZYNI3DMOverallDimensions_var overall = ZYNQRL_QUERY(ZYNI3DMOverallDimensions, view.get());
  if (!overall) return E_UNEXPECTED;
  // The platform's operation takes the path as writable; it gets a copy.
  ZYNPathElement shown(path);
  return overall->GetOverall2DDimensions(&shown, box, flags);
}

HRESULT ZYNDlcViewTextToolbox::PositionViewText(const ZYNBaseUnknown_var& viewText, const ZYN2DBoundingBox& box,
                                                ViewTextAlignment alignment) {
  const Placement* placement = PlacementOf(alignment);
  if (!placement) {
    ZYNQRL_ASSERT("", "Bad alignment value.");
    return E_FAIL;
  }
  ZYNIDrwTextProperties_var properties = ZYNQRL_QUERY(ZYNIDrwTextProperties, viewText.get());
  if (!properties) return E_UNEXPECTED;
  int anchor = placement->anchor;
  if (FAILED(properties->SetAnchorPoint(anchor))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDbsViewText_var text = ZYNQRL_QUERY(ZYNIDbsViewText, viewText.get());
  if (!text) return E_UNEXPECTED;
  ZYNBaseUnknown_var view;
  text->GetView(view);

  // An empty box would put the text at the float limits (and at infinity
  // once converted): nothing bounds the view, so the text goes to the view's
  // origin, as the view context answers for an empty view.
  ZYN2DBoundingBox bounds = box;
  if (bounds.IsEmpty() && FAILED(ZYNQrlViewBoxTools::ResetToViewOriginIfEmpty(view, 1, bounds))) return E_UNEXPECTED;
  ZYNMathPoint2D point = ReferencePoint(*placement, bounds);

  if (ZYNIDbsContextSpecific_var context = view.get()) {
    ZYNDrwCoordConverter converter;
    if (FAILED(context->SetConverterBaseView(converter))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // A view of scale 0 has no view coordinates for a sheet point: the text
    // is not moved rather than sent to infinity.
    if (FAILED(converter.SheetToView(point, point))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  return MoveAnnotation(viewText, point, __FILE__, __LINE__);
}

HRESULT ZYNDlcViewTextToolbox::PositionViewText(const ZYNBaseUnknown_var& view, const ZYNPathElement& path,
                                                ViewTextAlignment alignment) {
  ZYNBaseUnknown_var text;
  HRESULT ready = ViewTextToAlign(view, text);
  if (ready != S_OK) return ready;
  ZYN2DBoundingBox box;
  // S_FALSE (nothing to bound) places the text against the point box the
  // view context gives then.
  if (FAILED(ComputeBoundingBox(view, path, box))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  HRESULT placed = PositionViewText(text, box, alignment);
  if (FAILED(placed)) {
    ZYNQRL_ASSERT_FALSE();
    return placed;
  }
  return S_OK;
}

HRESULT ZYNDlcViewTextToolbox::PositionViewTextAccordingToStandard(const ZYNBaseUnknown_var& view,
                                                                   const ZYNPathElement& path) {
  return PositionViewTextAccordingToStandard(view, 1, path, ZYN2DBoundingBox());
}

HRESULT ZYNDlcViewTextToolbox::PositionViewTextAccordingToStandard(const ZYNBaseUnknown_var& view,
                                                                   ZYN2DBoundingBox box) {
  return PositionViewTextAccordingToStandard(view, 0, ZYNPathElement(), box);
}

HRESULT ZYNDlcViewTextToolbox::PositionViewTextAccordingToStandard(const ZYNBaseUnknown_var& view,
                                                                   unsigned char usePath, const ZYNPathElement& path,
                                                                   ZYN2DBoundingBox box) {
  if (!ZYNQrlServices::IsStandardVersionCompatibleForViewText(view)) return ZYNDrwPropertyReadOnly;
  ZYNBaseUnknown_var text;
  HRESULT ready = ViewTextToAlign(view, text);
  if (ready != S_OK) return ready;

  ZYNIDftElementWithStandard_var withStandard = ZYNQRL_QUERY(ZYNIDftElementWithStandard, view.get());
  if (!withStandard) return E_UNEXPECTED;
  ZYNBaseUnknown_var standardObject;
  {
    ZYNBaseUnknown* given = nullptr;
    HRESULT asked = withStandard->GetStandard(given);
    standardObject.Attach(given);
    if (FAILED(asked)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  if (!standardObject) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIDrwStandard_var standard = ZYNQRL_QUERY(ZYNIDrwStandard, standardObject.get());
  if (!standard) return E_UNEXPECTED;

  ZYN2DBoundingBox bounds;
  if (usePath) {
    HRESULT computed = ComputeBoundingBox(view, path, bounds);
    if (FAILED(computed)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    if (computed == S_FALSE) return S_OK;  // nothing to bound
  } else {
    bounds = box;
  }
  bounds += box;

  ZYNUnicodeString value;
  if (FAILED(standard->GetTextValue(kAlignmentParameter, 1, value))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const Placement* placement = nullptr;
  for (const Placement& p : kPlacements)
    if (value == ZYNUnicodeString(p.standardName)) placement = &p;
  if (!placement) {
    ZYNQRL_ASSERT("", "");
    return E_FAIL;
  }
  HRESULT placed = PositionViewText(text, bounds, placement->alignment);
  if (FAILED(placed)) {
    ZYNQRL_ASSERT_FALSE();
    return placed;
  }
  return S_OK;
}

HRESULT ZYNDlcViewTextToolbox::CreateAndPositionViewText(const ZYNBaseUnknown_var& view, const ZYNPathElement* path,
                                                         unsigned char removeIfEmpty, unsigned char fallback) {
  return CreateAndPositionViewText(view, 1, path, ZYN2DBoundingBox(), removeIfEmpty, fallback);
}

HRESULT ZYNDlcViewTextToolbox::CreateAndPositionViewText(const ZYNBaseUnknown_var& view, ZYN2DBoundingBox box,
                                                         unsigned char removeIfEmpty, unsigned char fallback) {
  return CreateAndPositionViewText(view, 0, nullptr, box, removeIfEmpty, fallback);
}

HRESULT ZYNDlcViewTextToolbox::CreateAndPositionViewText(const ZYNBaseUnknown_var& view, unsigned char usePath,
                                                         const ZYNPathElement* path, ZYN2DBoundingBox box,
                                                         unsigned char removeIfEmpty, unsigned char fallback) {
  ZYNIDbsViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDbsViewTextAccess, view.get());
  if (!access) return E_UNEXPECTED;
  ZYNBaseUnknown_var text;
  HRESULT added = access->AddViewText(text, path);
  if (FAILED(added)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // A view text there already (S_FALSE) or not allowed (0x00040201).
  if (added != S_OK) return added;
  if (!text) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }

  if (removeIfEmpty) {
    ZYNIDrwSubString_var subString = ZYNQRL_QUERY(ZYNIDrwSubString, text.get());
    if (!subString) return E_UNEXPECTED;
    // Only a text of one plain string (whose sub-string query fails) may
    // be judged empty.
    int first = 0, last = 0, kind = 0;
    if (SUCCEEDED(subString->GetSubString(first, last, kind)) || first != 0 || last != 0) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    ZYNUnicodeString characters;
    if (FAILED(subString->GetText(characters))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    if (characters == ZYNUnicodeString("")) {
      if (FAILED(ZYNDftModelToolbox::DeleteSpec(text))) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
      return S_OK;
    }
  }

  if (ZYNQrlServices::IsStandardVersionCompatibleForViewText(view)) {
    // Its refusals (0x00040201) are not passed on: the text was made.
    HRESULT placed = PositionViewTextAccordingToStandard(view, usePath, path ? *path : ZYNPathElement(), box);
    if (FAILED(placed)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    return S_OK;
  }
  if (!fallback) return S_OK;

  // Centred below the hidden-line-removal result.
  ZYNIView_var drafting = ZYNQRL_QUERY(ZYNIView, view.get());
  if (!drafting) return E_UNEXPECTED;
  if (drafting->GetStatus() != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDrwResult_var result = ZYNQRL_QUERY(ZYNIDrwResult, view.get());
  if (!result) return E_UNEXPECTED;
  ZYNIHlrView_var hlr;
  if (result->HasResult()) {
    ZYNBaseUnknown_var generated;
    result->GetResult(generated);
    hlr = generated.get();
  }
  if (!hlr) return S_OK;

  ZYNIDftViewPositioning_var positioning = ZYNQRL_QUERY(ZYNIDftViewPositioning, view.get());
  if (!positioning) return E_UNEXPECTED;
  double scale = 1.0;
  positioning->GetViewScale(scale);
  // The gap is kept on paper, hence divided by the scale; a scale too small
  // to divide by (0 among them) keeps a gap of 1.
  double offset = 1.0;
  if (std::abs(scale) > ZYNDibTolerances(view).GetTolerance(kScaleToleranceType)) offset = kFallbackGap / scale;

  std::unique_ptr<ZYNDraftingBox2D, DeleteBox> resultBox(hlr->Get2DBox());
  if (!resultBox) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNMathPoint2D point((resultBox->GetXMin() + resultBox->GetXMax()) / 2, resultBox->GetYMin() - 2 * offset);
  return MoveAnnotation(text, point, __FILE__, __LINE__);
}
