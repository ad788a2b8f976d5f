/*
 * Tells where a view or a ditto belongs (view, sheet, drawing, support plane) and computes the
 * view's visual bounds. The context methods build on one another: ViewOfObject resolves a ditto to
 * its containing view, GetSheet starts from that view and GetDrawing from that sheet. Both
 * overall-dimension methods forward to GetVisuBounds, which is steered by bits in a 64-bit flag
 * word. One class serves two interfaces, the second through a tie.
 */
#include "ZYNEViewDbsContextSpecific.h"

#include "TIEZYNI3DMOverallDimensions.h"
#include "ZYNDbcViewEditability.h"
#include "ZYNI2DDitto.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlViewBoxTools.h"

namespace {
// Ends with a null entry; the first name is also the type given in the class declaration.
const char* const g_lateTypes[] = {"View", "DrwDetail", nullptr};

// Masks within the flag word, which callers combine: 0x6 asks for a computation with the view text
// hidden.
constexpr std::uint64_t kCompute = 0x2;
constexpr std::uint64_t kHideViewText = 0x4;
constexpr std::uint64_t kKeepElements = 0x8;
// Unlike the masks above, these are bit positions, to be passed to Bit and not combined with the
// flags directly.
constexpr int kContextViewBit = 61;
constexpr int kSheetBit = 63;

// Shifting first keeps the high bits: for bit 63, 0x8000000000000000 becomes 1, whereas narrowing
// the masked value directly would give 0.
unsigned char Bit(std::uint64_t flags, int bit) { return static_cast<unsigned char>((flags >> bit) & 1u); }
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEViewDbsContextSpecific, ZYNMetaKind_DataExtension,
                    ZYNInterfaceMeta(ZYNIDbsContextSpecific::InterfaceName(), ZYNIDbsContextSpecific::ClassId()),
                    g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIDbsContextSpecificZYNEViewDbsContextSpecific() { return new ZYNEViewDbsContextSpecific(); }

ZYNBaseUnknown* CreateTIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific(ZYNBaseUnknown* implementation) {
  return ZYNTie<TIEZYNI3DMOverallDimensions, ZYNEViewDbsContextSpecific, ZYNTieKind::Chained>::Create(implementation);
}

// Both interfaces share the factory, hence the one extension per view.
ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEViewDbsContextSpecific) {
  const ZYNMetaClass* meta = ZYNEViewDbsContextSpecific::MetaObject();
  ZYNQrlRegisterExtension(meta, ZYNIDbsContextSpecific::ClassId(),
                          &CreateBOAZYNIDbsContextSpecificZYNEViewDbsContextSpecific, g_lateTypes);
  // The same meta object and factory as above, plus the creator of the tie through which this
  // second interface is reached.
  ZYNQrlRegisterExtension(meta, ZYNI3DMOverallDimensions::ClassId(),
                          &CreateBOAZYNIDbsContextSpecificZYNEViewDbsContextSpecific, g_lateTypes,
                          &CreateTIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific);
}

ZYNIView_var ZYNEViewDbsContextSpecific::ViewOfObject() {
  ZYNBaseUnknown* object = GetImpl();
  // Anything that is not a ditto is asked directly for its view interface, so the result is null
  // for an object that is neither.
  if (!ZYNI2DDitto_var(object)) return ZYNIView_var(object);
  ZYNIDrwEltInView_var inView = ZYNQRL_QUERY(ZYNIDrwEltInView, object);
  if (!inView) return nullptr;
  ZYNBaseUnknown_var view;
  // The status is not tested; if no view is delivered, the conversion below gives null and the
  // callers handle that.
  inView->GetView(view);
  return ZYNIView_var(view);
}

HRESULT ZYNEViewDbsContextSpecific::SetConverterBaseView(ZYNDrwCoordConverter& converter) {
  ZYNIView_var view = ViewOfObject();
  // The converter keeps its former base view when this fails.
  if (!view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  converter.ModifyBaseView(view);
  return S_OK;
}

ZYNISheet_var ZYNEViewDbsContextSpecific::GetSheet() {
  // Works for a ditto as well, which gets the sheet of the view that contains it.
  ZYNIView_var view = ViewOfObject();
  if (!view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  ZYNBaseUnknown_var sheet;
  sheet.Attach(view->GetSheet());
  return ZYNISheet_var(sheet);
}

ZYNIDrawing_var ZYNEViewDbsContextSpecific::GetDrawing() {
  ZYNISheet_var sheet = GetSheet();
  // GetSheet has no status, so a null sheet is the sign of any failure before this point, and it
  // is passed on as a null drawing.
  if (!sheet) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  ZYNBaseUnknown_var drawing;
  drawing.Attach(sheet->GetDrawing());
  return ZYNIDrawing_var(drawing);
}

HRESULT ZYNEViewDbsContextSpecific::GetSupportPlane(ZYNMathPlane& plane) {
  // The object itself is queried here, without the detour through ViewOfObject, so a ditto is not
  // replaced by its containing view.
  ZYNIView_var view = ZYNQRL_QUERY(ZYNIView, GetImpl());
  if (!view) return E_UNEXPECTED;
  if (FAILED(ZYNDbcViewEditability::GetMathPlaneFromView(view, plane))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT ZYNEViewDbsContextSpecific::GetVisuBounds(std::uint64_t flags, std::uintptr_t, ZYN2DBoundingBox& box) {
  ZYNBaseUnknown* object = GetImpl();
  // A ditto is refused before the flags are examined, and the caller's box stays as it was.
  if (ZYNI2DDitto_var(object)) return E_NOTIMPL;
  // The compute bit is mandatory: flags of 0x4 alone end here, while 0x2 or 0x6 go on.
  if (!(flags & kCompute)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // True only if hiding was requested and returned S_OK. The text is thus shown again below just
  // when this call hid it.
  bool textHidden = (flags & kHideViewText) && ZYNQrlViewBoxTools::HideViewText(object) == S_OK;
  const unsigned char sheet = Bit(flags, kSheetBit);
  // The caller's box is emptied first: a failed computation then ends as the
  // point box and S_FALSE ("nothing to bound"), never as S_OK with the box
  // the caller passed in.
  box = ZYN2DBoundingBox();
  ZYNBaseUnknown_var view(object);
  // A failure is reported but does not return, because the hidden text must still be restored and
  // the box brought to a defined state.
  if (FAILED(ZYNQrlViewBoxTools::ComputeViewOrSectionVisuBounds(view, sheet, Bit(flags, kContextViewBit),
                                                                (flags & kKeepElements) ? 1 : 0, box)))
    ZYNQRL_ASSERT_FALSE();
  if (textHidden && ZYNQrlViewBoxTools::ShowViewText(object) != S_OK) ZYNQRL_ASSERT_FALSE();
  // Must follow the computation, as it judges the box that came out of it.
  HRESULT reset = ZYNQrlViewBoxTools::ResetToViewOriginIfEmpty(object, sheet, box);
  if (FAILED(reset)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The two statuses swap meaning: S_OK from the reset says that the box was empty and now sits at
  // the view origin, which callers see as S_FALSE.
  return reset == S_OK ? S_FALSE : S_OK;
}

HRESULT ZYNEViewDbsContextSpecific::GetOverallDimensions(ZYNPathElement* path, ZYNBaseUnknown*, ZYN2DBoundingBox& box,
                                                         std::uint64_t flags) {
  return GetVisuBounds(flags, reinterpret_cast<std::uintptr_t>(path), box);
}

HRESULT ZYNEViewDbsContextSpecific::GetOverall2DDimensions(ZYNPathElement* path, ZYN2DBoundingBox& box,
                                                           std::uint64_t flags) {
  return GetVisuBounds(flags, reinterpret_cast<std::uintptr_t>(path), box);
}
