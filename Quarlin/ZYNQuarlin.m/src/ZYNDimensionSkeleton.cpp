/*
 * Models the extension lines of a dimension: none, one or two line objects depending on the
 * dimension type, owned and deleted by the skeleton. The constructor builds them, Update refreshes
 * them from the dimension, and SetFunnelData gives each line its funnel values or clears them. The
 * last modified line is only a pointer to a line, so copying has to redirect it to the copy's own
 * lines.
 */
#include "ZYNDimensionSkeleton.h"

#include <cstdlib>
#include <initializer_list>

#include "ZYNDrwDimTypePredicates.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrwDimExtensionLineLinear.h"
#include "ZYNIDrwDimFunnel.h"

namespace {

using Types = std::initializer_list<ZYNDrwDimType>;
// No extension line to model.
constexpr ZYNDrwDimType kNoSkeletonType = 15;
// Radius-like dimensions have one extension line, from their second points.
constexpr Types kOneLineTypes = {5, 6, 7, 8, 14, 23};
constexpr Types kNoFunnelTypes = {3, 4, 15, 22};
// GetDimType answers for these values only: type 16, for instance, gives E_FAIL and leaves the
// caller's variable alone.
constexpr Types kKnownTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 26};
constexpr int kFirstSide = 0;
constexpr int kSecondSide = 1;
constexpr int kBothSides = 2;

bool In(ZYNDrwDimType type, Types types) {
  for (ZYNDrwDimType t : types)
    if (t == type) return true;
  return false;
}

// Hands the line a record of the funnel, or clears its funnel.
void GiveFunnel(ZYNExtensionLineSkeleton* line, bool wanted, ZYNIDrwDimFunnel_var& funnel) {
  // A dimension with a single line passes null for its second one.
  if (!line) return;
  FunnelData* record = nullptr;
  if (wanted) {
    record = static_cast<FunnelData*>(std::malloc(sizeof(FunnelData)));
    // Without memory the line keeps the funnel it had.
    if (!record) return;
    *record = FunnelData{0, 0, 0, 0, 0};
    funnel->GetMode(record->mode);
    funnel->GetSide(record->side);
    funnel->GetAngle(record->angle);
    funnel->GetHeight(record->height);
    funnel->GetWidth(record->width);
  }
  // The record is not freed here. It comes from malloc, so whoever disposes of it must use free
  // and not delete.
  line->SetFunnelShapeData(record);
}

// The copy's counterpart of a line of the source.
ZYNExtensionLineSkeleton* Counterpart(const ZYNDimensionSkeleton& source, const ZYNDimensionSkeleton& copy,
                                      ZYNExtensionLineSkeleton* line) {
  // Only the two lines owned by the source are translated. Null or a pointer to some other line
  // comes back unchanged.
  if (line && line == source._firstLdr) return copy._firstLdr;
  if (line && line == source._secondLdr) return copy._secondLdr;
  return line;
}

}  // namespace

ZYNDimensionSkeleton::ZYNDimensionSkeleton(ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter) {
  if (!dimension) return;
  _dimType = dimension->GetDimType();
  // Asking for half display is not enough; the dimension must also be able to have it.
  if (dimension->GetHalfDimMode() != 0 && CanBeHalfDim(dimension)) _halfDim = 1;
  if (_dimType == kNoSkeletonType) {
  } else if (In(_dimType, kOneLineTypes)) {
    // The last argument is 1 when this is the only line and 0 when there are two, the same rule
    // that Update follows. Type 5 gets one line and type 0 gets two.
    _firstLdr = new ZYNExtensionLineSkeleton(0, dimension, converter, 1);
  } else {
    _firstLdr = new ZYNExtensionLineSkeleton(0, dimension, converter, 0);
    _secondLdr = new ZYNExtensionLineSkeleton(1, dimension, converter, 0);
  }
  if (In(_dimType, kNoFunnelTypes) || !_firstLdr || _firstLdr->GetFormType() != ZYNExtensionLineSkeleton::StraightLine)
    _funnelShapeAllowed = 0;
}

// The assignment deletes the lines it finds, so both line pointers must already be null through
// their declarations when it runs.
ZYNDimensionSkeleton::ZYNDimensionSkeleton(const ZYNDimensionSkeleton& other) { *this = other; }

ZYNDimensionSkeleton& ZYNDimensionSkeleton::operator=(const ZYNDimensionSkeleton& other) {
  if (this == &other) return *this;
  // The new lines are made before the old ones are deleted, so a copy that throws leaves the
  // present lines in place.
  ZYNExtensionLineSkeleton* first = other._firstLdr ? new ZYNExtensionLineSkeleton(*other._firstLdr) : nullptr;
  ZYNExtensionLineSkeleton* second = other._secondLdr ? new ZYNExtensionLineSkeleton(*other._secondLdr) : nullptr;
  ZYNExtensionLineSkeleton* last = other._lastModifiedLdr;
  // A leader that pointed at one of the lines replaced here would dangle.
  if (last && (last == _firstLdr || last == _secondLdr)) last = nullptr;
  delete _firstLdr;
  delete _secondLdr;
  _firstLdr = first;
  _secondLdr = second;
  _halfDim = other._halfDim;
  _funnelShapeAllowed = other._funnelShapeAllowed;
  _dimType = other._dimType;
  // If the source last modified its first line, this becomes the new first line here. Both lines
  // must already be assigned, because Counterpart reads them.
  _lastModifiedLdr = Counterpart(other, *this, last);
  return *this;
}

ZYNDimensionSkeleton::~ZYNDimensionSkeleton() {
  delete _firstLdr;
  delete _secondLdr;
}

// S_FALSE means that there is no dimension line to work from, so nothing was updated. A skeleton
// without any lines ends with E_FAIL.
HRESULT ZYNDimensionSkeleton::Update(ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter) {
  if (!dimension) return E_FAIL;
  ZYNBaseUnknown_var dimensionLine;
  if (FAILED(dimension->GetDimensionLine(dimensionLine)) || !dimensionLine) return S_FALSE;
  HRESULT hr = E_FAIL;
  if (_firstLdr) {
    hr = _firstLdr->Update(dimension, converter, _secondLdr ? 0 : 1);
    if (FAILED(hr)) return E_FAIL;
  }
  if (_secondLdr) {
    hr = _secondLdr->Update(dimension, converter, 0);
    // The first line has already been updated at this point and is not set back.
    if (FAILED(hr)) return E_FAIL;
  }
  return hr;
}

HRESULT ZYNDimensionSkeleton::GetDimType(ZYNDrwDimType& type) {
  if (!In(_dimType, kKnownTypes)) return E_FAIL;
  type = _dimType;
  return S_OK;
}

unsigned char ZYNDimensionSkeleton::IsFunnelShapeAllowed() { return _funnelShapeAllowed; }

HRESULT ZYNDimensionSkeleton::SetFunnelData(ZYNIDrwDimDimension_var& dimension) {
  if (!dimension) return E_FAIL;
  ZYNBaseUnknown_var extensionObject;
  dimension->GetExtensionLine(extensionObject);
  ZYNIDrwDimExtensionLineLinear_var linear(extensionObject.get());
  if (!linear) return S_FALSE;
  // A funnel that is switched off is removed from both lines, so values from an earlier call do
  // not stay behind.
  if (!linear->IsFunnelOn()) {
    if (_firstLdr) _firstLdr->SetFunnelShapeData(nullptr);
    if (_secondLdr) _secondLdr->SetFunnelShapeData(nullptr);
    return S_OK;
  }
  ZYNIDftDimCumulate_var cumulate(dimension.get());
  const bool cumulated = cumulate && cumulate->GetCumulateMode() == 0;

  ZYNBaseUnknown_var funnelObject;
  linear->GetFunnel(funnelObject);
  ZYNIDrwDimFunnel_var funnel(funnelObject.get());
  // A funnel that is on but has no values: leave the lines as they are.
  if (!funnel) return E_FAIL;
  int side = 0;
  funnel->GetSide(side);
  // A cumulated dimension draws its funnel on the second line only.
  const bool onFirst = !cumulated && (side == kFirstSide || side == kBothSides);
  const bool onSecond = cumulated || side == kSecondSide || side == kBothSides;
  // Both lines are visited, because the one without a funnel must be cleared. Side 0 fills the
  // first and clears the second, side 2 fills both, and a cumulated dimension with side 0 fills
  // only the second.
  GiveFunnel(_firstLdr, onFirst, funnel);
  GiveFunnel(_secondLdr, onSecond, funnel);
  return S_OK;
}

HRESULT ZYNDimensionSkeleton::GetLastModifiedLdr(ZYNExtensionLineSkeleton*& leader) {
  // The caller's pointer is overwritten even on failure, where it becomes null.
  leader = _lastModifiedLdr;
  return leader ? S_OK : E_FAIL;
}

HRESULT ZYNDimensionSkeleton::SetLastModifiedLdr(ZYNExtensionLineSkeleton* leader) {
  // The pointer is stored without taking ownership, so the line must outlive its use here. Null is
  // accepted and makes GetLastModifiedLdr fail.
  _lastModifiedLdr = leader;
  return S_OK;
}
