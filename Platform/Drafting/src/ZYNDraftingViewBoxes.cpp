// View boxes: their interface identifiers, the principal view of a box and
// the arrangement of views around a principal view, and the keys of view
// names.
#include <string>

#include "ZYNDbiViewToolbox.h"
#include "ZYNDibViewBoxToolbox.h"
#include "ZYNIDbiViewBox.h"
#include "ZYNIDrwStandard.h"

// These two identifiers differ in the first field and the last byte.
const IID IID_ZYNIDbiViewBox = {0x5A7B0C01, 0x7B0C, 0x4B0C, {0x9B, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x7B, 0x01}};
const IID IID_ZYNIDibViewBox = {0x5A7B0C02, 0x7B0C, 0x4B0C, {0x9B, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x7B, 0x02}};

namespace {
// Per principal view 1 to 6: the views above, below, left and right of it.
constexpr DifViewType kAround[6][4] = {
    {4, 5, 2, 3},  // front
    {4, 5, 6, 1},  // left
    {4, 5, 1, 6},  // right
    {6, 1, 2, 3},  // top
    {1, 6, 2, 3},  // bottom
    {4, 5, 3, 2},  // rear
};

// One row ties a view type to its two keys. Type 7 has no row and gets the fallbacks.
struct ViewKeys {
  int type;
  const char* nls;
  const char* standard;
};
constexpr ViewKeys kKeys[] = {
    {1, "FrontView", "Front"},   {2, "LeftView", "Left"}, {3, "RightView", "Right"},         {4, "TopView", "Top"},
    {5, "BottomView", "Bottom"}, {6, "RearView", "Rear"}, {8, "IsometricView", "Isometric"},
};
const ViewKeys* KeysOf(int type) {
  for (const ViewKeys& k : kKeys)
    if (k.type == type) return &k;
  return nullptr;
}
}  // namespace

// Type and plane are written only after all three reads succeed, so a failure leaves the caller's
// values alone. The plane starts at the box position and is spanned by the first two columns of
// its axis matrix.
HRESULT ZYNDibViewBoxToolbox::GetPrimaryViewProp(const ZYNIDibViewBox_var& box, DifViewType& type,
                                                 ZYNMathPlane& plane) {
  if (!box) return E_FAIL;
  DifViewType principal = 0, second = 0;
  ZYNMath3x3Matrix axis;
  ZYNMathPoint position;
  if (FAILED(box->GetViewBoxRefViews(principal, second)) || FAILED(box->GetViewBoxAxis(axis)) ||
      FAILED(box->GetViewBoxAxisPos(position)))
    return E_FAIL;
  type = principal;
  plane = ZYNMathPlane(position, axis.GetFirstColumn(), axis.GetSecondColumn());
  return S_OK;
}

HRESULT ZYNDibViewBoxToolbox::GetRelatedViewType(const ZYNIDibViewBox_var& box, DifViewType view, int side,
                                                 DifViewType& related) {
  if (!box || view < 1 || view > 6 || side < Above || side > RightOf) return E_FAIL;
  // Views count from 1 and rows from 0, and side is used directly as the column, so the columns
  // must keep the order of the side values. View 4 reads row 3, whose first entry puts view 6
  // above it.
  related = kAround[view - 1][side];
  return S_OK;
}

// A type without a row gets the generic key "View".
ZYNString ZYNDbiViewToolbox::GetKeyForNls(int viewType) {
  const ViewKeys* k = KeysOf(viewType);
  return ZYNString(k ? k->nls : "View");
}

ZYNString ZYNDbiViewToolbox::GetKeyForStandard(int viewType) {
  const ViewKeys* k = KeysOf(viewType);
  return ZYNString(k ? k->standard : "");
}

// The key "Front" is looked up as "View.Name.Front". A missing parameter clears the text and
// returns S_FALSE, which SUCCEEDED accepts, so callers that need a name must compare with S_OK.
// Without a standard the text is left untouched.
HRESULT ZYNDbiViewToolbox::GetViewNameValueFromStandard(ZYNBaseUnknown* standard, const ZYNString& key,
                                                        ZYNUnicodeString& text) {
  ZYNIDrwStandard_var drafting(standard);
  if (!drafting) return E_FAIL;
  const std::string parameter = std::string("View.Name.") + key.c_str();
  ZYNUnicodeString value;
  if (FAILED(drafting->GetTextValue(parameter.c_str(), 1, value))) {
    text = ZYNUnicodeString();
    return S_FALSE;
  }
  text = value;
  return S_OK;
}
