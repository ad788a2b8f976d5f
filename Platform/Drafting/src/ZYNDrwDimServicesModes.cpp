// The measuring and representation modes a dimension may use, by its type.
#include "ZYNDrwDimServices.h"

#include <initializer_list>
#include <iterator>

namespace {
struct Modes {
  ZYNDrwDimType type;
  std::initializer_list<int> measure;
  std::initializer_list<int> representation;
};
// The stand-in's own table: distances measure in more ways than lengths,
// angles in one; any other type as the last row.
const Modes kModes[] = {
    {ZYNDrwDimDistance, {0, 1, 2, 3}, {0, 1}},
    {ZYNDrwDimLength, {0, 1}, {0, 1}},
    {ZYNDrwDimAngle, {0}, {0, 2}},
    {-1, {0, 2}, {0}},
};
}  // namespace

HRESULT ZYNDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(ZYNIDrwDimDimension* dimension,
                                                                    ZYNRawCollint& measureModes,
                                                                    ZYNRawCollint& repModes) {
  measureModes.RemoveAll();
  repModes.RemoveAll();
  if (!dimension) return E_INVALIDARG;
  const ZYNDrwDimType type = dimension->GetDimType();
  const Modes* row = &kModes[std::size(kModes) - 1];
  for (const Modes& m : kModes)
    if (m.type == type) {
      row = &m;
      break;
    }
  for (int mode : row->measure) measureModes.Append(mode);
  for (int mode : row->representation) repModes.Append(mode);
  return S_OK;
}
