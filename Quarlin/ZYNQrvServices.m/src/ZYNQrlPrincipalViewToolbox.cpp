/*
 * Answers questions about principal drawing views: which types surround one, which type a capture
 * has, which plane an isometric view takes and which name to show. Both GetViewName overloads
 * prepare two keys, one for the message catalogue and one for the drawing standard, and ViewName
 * chooses between the names found. Bad input is reported by assertion and answered with a usable
 * fallback, except in GetIsoPlane, which returns an error code.
 */
#include "ZYNQrlPrincipalViewToolbox.h"

#include "ZYNDbiViewToolbox.h"
#include "ZYNDialog.h"
#include "ZYNDibViewBoxToolbox.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIViewNameOwner.h"
#include "ZYNMathOIJK.h"
#include "ZYNMathTransformation.h"
#include "ZYNQrlAssertion.h"

ZYNQrlPrincipalViewToolbox_Configuration::ZYNQrlPrincipalViewToolbox_Configuration(
    const ZYNQrlPrincipalViewToolbox_Configuration& other) = default;
ZYNQrlPrincipalViewToolbox_Configuration::ZYNQrlPrincipalViewToolbox_Configuration(
    ZYNQrlPrincipalViewToolbox_Configuration&& other) noexcept = default;
ZYNQrlPrincipalViewToolbox_Configuration& ZYNQrlPrincipalViewToolbox_Configuration::operator=(
    const ZYNQrlPrincipalViewToolbox_Configuration& other) = default;
ZYNQrlPrincipalViewToolbox_Configuration& ZYNQrlPrincipalViewToolbox_Configuration::operator=(
    ZYNQrlPrincipalViewToolbox_Configuration&& other) noexcept = default;

// The first argument is the type GetConfig looks up and the last is 8. The first six are a
// permutation of 1 to 6 in which opposite views pair up: first with sixth, second with fifth,
// third with fourth. In the left configuration these pairs are 2 and 3, 4 and 5, 6 and 1.
const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_FrontConfiguration(1, 4, 2, 3, 5, 6, 8);
const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_LeftConfiguration(2, 4, 6, 1, 5, 3, 8);
const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_RightConfiguration(3, 4, 1, 6, 5, 2, 8);
const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_TopConfiguration(4, 6, 2, 3, 1, 5, 8);
const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_BottomConfiguration(5, 1, 2, 3, 6, 4, 8);
const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_RearConfiguration(6, 4, 3, 2, 5, 1, 8);

namespace {
// B and A of each isometric variant, in the principal view's frame (normal,
// first direction, second direction); used as given.
struct IsoVectors {
  ZYNMathVector b, a;
};
// The row is the variant's number. The cross product of b and a gives the view normal: (1, 1, 1)
// for variant 0, (1, -1, 1) for variant 1. The eight normals cover the eight sign combinations,
// the first four on the side of the principal normal. In each row b and a are perpendicular, which
// an edit must keep.
const IsoVectors kIsoVariants[8] = {
    {{-1, 1, 0}, {-0.5, -0.5, 1}}, {{1, 1, 0}, {-0.5, 0.5, 1}},   {{1, 1, 0}, {0.5, -0.5, 1}},
    {{-1, 1, 0}, {0.5, 0.5, 1}},   {{1, -1, 0}, {0.5, 0.5, 1}},   {{-1, -1, 0}, {0.5, -0.5, 1}},
    {{-1, -1, 0}, {-0.5, 0.5, 1}}, {{1, -1, 0}, {-0.5, -0.5, 1}},
};

constexpr DifViewType kUndefinedView = 12;
}  // namespace

ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox::GetConfig(ZYNDrwViewType principal) {
  switch (principal) {
    case 1:
      return ZYNQrlPrincipalViewToolbox_FrontConfiguration;
    case 2:
      return ZYNQrlPrincipalViewToolbox_LeftConfiguration;
    case 3:
      return ZYNQrlPrincipalViewToolbox_RightConfiguration;
    case 4:
      return ZYNQrlPrincipalViewToolbox_TopConfiguration;
    case 5:
      return ZYNQrlPrincipalViewToolbox_BottomConfiguration;
    case 6:
      return ZYNQrlPrincipalViewToolbox_RearConfiguration;
    // Type 8 passes GetDrwFromDifViewType but has no configuration of its own, so it ends here as
    // well.
    default:
      ZYNQRL_ASSERT_FALSE();
      return ZYNQrlPrincipalViewToolbox_FrontConfiguration;
  }
}

ZYNDrwViewType ZYNQrlPrincipalViewToolbox::GetDrwFromDifViewType(DifViewType type) {
  const int value = type;
  // Accepted numbers carry over unchanged, so 8 stays 8, while 7 is a gap in the range and falls
  // back to 1.
  if ((value >= 1 && value <= 6) || value == 8) return value;
  ZYNQRL_ASSERT("", "");
  return 1;
}

ZYNDrwViewType ZYNQrlPrincipalViewToolbox::GetDrwViewType(const ZYNIDifCapture_var& capture) {
  if (!capture) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 1;
  }
  return GetDrwFromDifViewType(capture->GetViewType());
}

// Turns the principal plane of the box by the chosen variant and puts it at the box's axis
// position. The plane argument is assigned at the very end, so a failure leaves it as it was.
HRESULT ZYNQrlPrincipalViewToolbox::GetIsoPlane(const ZYNIDibViewBox_var& box, ZYNQrlIsometricViewVariant variant,
                                                ZYNMathPlane& plane) {
  if (!box) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const int index = static_cast<int>(variant);
  if (index < 0 || index > 7) {
    ZYNQRL_ASSERT_FALSE();
    return E_INVALIDARG;
  }
  DifViewType type = kUndefinedView;
  ZYNMathPlane principal;
  if (FAILED(ZYNDibViewBoxToolbox::GetPrimaryViewProp(box, type, principal))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const ZYNMathPoint origin(0, 0, 0);
  const ZYNMathAxis principalFrame(origin, principal.GetNormal(), principal.GetFirstDirection(),
                                   principal.GetSecondDirection());
  ZYNMathTransformation toCanonical, fromCanonical;
  // A principal plane whose directions are parallel has no frame.
  if (FAILED(toCanonical.SetTransformation(principalFrame, ZYNMathOIJK)) ||
      FAILED(toCanonical.GetInverse(fromCanonical))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const IsoVectors& v = kIsoVariants[index];
  const ZYNMathAxis isoFrame(origin, v.b ^ v.a, v.b, v.a);
  ZYNMathTransformation toIso;
  toIso.SetTransformation(ZYNMathOIJK, isoFrame);
  ZYNMathPlane turned = principal;
  // The frames used for the turn all sit at the zero point. Moving the plane there first keeps the
  // turn from shifting it; its final position is set afterwards.
  turned.SetOrigin(origin);
  // The rightmost factor acts first: into the canonical frame, turned there, then back. For
  // variant 0 the principal normal becomes (1, 0, 0), then (1, 1, 1), and so ends along the sum of
  // the principal normal, first and second directions.
  turned = ((fromCanonical * toIso) * toCanonical) * turned;
  ZYNMathPoint position(0, 0, 0);
  if (FAILED(box->GetViewBoxAxisPos(position))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  turned.SetOrigin(position);
  plane = turned;
  return S_OK;
}

ZYNUnicodeString ZYNQrlPrincipalViewToolbox::GetViewName(const ZYNBaseUnknown_var& object, ZYNDrwViewType type) {
  return ViewName(object, ZYNDbiViewToolbox::GetKeyForNls(type), ZYNDbiViewToolbox::GetKeyForStandard(type));
}

ZYNUnicodeString ZYNQrlPrincipalViewToolbox::GetViewName(const ZYNBaseUnknown_var& object, const ZYNString& key) {
  std::string standardKey = key;
  const std::string view = "View";
  // Turns "FrontView" into "Front". The search resumes where the text was cut, so a "View" formed
  // by joining the two sides is kept: "ViViewew" becomes "View".
  for (std::size_t at = standardKey.find(view); at != std::string::npos; at = standardKey.find(view, at))
    standardKey.erase(at, view.size());
  return ViewName(object, key, ZYNString(standardKey.c_str()));
}

// The catalogue name is built first because it answers every path but one. The standard's name is
// used in naming mode 2, when the object has a standard and that standard supplies a name.
ZYNUnicodeString ZYNQrlPrincipalViewToolbox::ViewName(const ZYNBaseUnknown_var& object, const ZYNString& catalogKey,
                                                      const ZYNString& standardKey) {
  const ZYNUnicodeString catalogName = ZYNMsgCatalog::BuildMessage("ZYNView", catalogKey, nullptr, 0, ZYNString());
  ZYNIViewNameOwner_var owner = ZYNQRL_QUERY(ZYNIViewNameOwner, object.get());
  if (!owner) return catalogName;
  int mode = 0;
  if (FAILED(owner->GetNamingMode(mode)) || (mode != 1 && mode != 2)) {
    ZYNQRL_ASSERT_FALSE();
    return catalogName;
  }
  if (mode == 1) return catalogName;
  ZYNIDftElementWithStandard_var element = ZYNQRL_QUERY(ZYNIDftElementWithStandard, object.get());
  if (!element) return catalogName;
  ZYNBaseUnknown* raw = nullptr;
  if (FAILED(element->GetStandard(raw))) {
    ZYNQRL_ASSERT_FALSE();
    return catalogName;
  }
  ZYNBaseUnknown_var standard;
  // The handle takes over the raw pointer, so the returns below need no release of their own.
  standard.Attach(raw);
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return catalogName;
  }
  ZYNUnicodeString fromStandard;
  HRESULT hr = ZYNDbiViewToolbox::GetViewNameValueFromStandard(standard.get(), standardKey, fromStandard);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return catalogName;
  }
  // A success code other than S_OK, or a null name, quietly gives the catalogue name; neither is
  // reported as an error.
  return hr == S_OK && !fromStandard.IsNull() ? fromStandard : catalogName;
}
