// Kinds of dimension values and of dimension and extension lines.
#include <initializer_list>

#include "ZYNDrwDimTypePredicates.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftDimChamfer.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrwDimDimensionLineLinear.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNQrlAssertion.h"

namespace {

using Types = std::initializer_list<ZYNDrwDimType>;

// The answers of the two-part and funnel questions.
constexpr HRESULT kYes = 1;
constexpr HRESULT kNo = 0;

constexpr int kUnknownValues = 255;
constexpr ZYNDrwDimType kChamfer = 14;
// How a chamfer is represented decides its two-part and funnel answers.
constexpr int kChamferRepresentation2 = 2;
constexpr int kChamferRepresentation3 = 3;

// Dimension lines of these types are never in two parts; radius centre
// dimensions tell it from their linear dimension line.
constexpr Types kOnePartLine = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 22, 24, 25, 26};
constexpr Types kLinearLine = {5, 23};
// Funnels: always allowed, never possible, or told by the extension lines.
constexpr Types kAlwaysFunnel = {4, 5, 9, 23};
constexpr Types kExtensionLineFunnel = {0, 2, 6, 7, 8, 10, 11, 12, 24, 25, 26};

bool In(ZYNDrwDimType type, Types types) {
  for (ZYNDrwDimType t : types)
    if (t == type) return true;
  return false;
}

// The chamfer's representation; false when it cannot be read.
bool ChamferRepresentation(ZYNIDrwDimDimension* dimension, int& representation) {
  representation = kChamferRepresentation3;
  ZYNIDftDimChamfer_var chamfer(dimension);
  return chamfer && SUCCEEDED(chamfer->GetRepresentation(representation));
}

HRESULT LinearLineInTwoParts(ZYNIDrwDimDimension* dimension) {
  ZYNBaseUnknown_var lineObject;
  dimension->GetDimensionLine(lineObject);
  ZYNIDrwDimDimensionLineLinear_var line(lineObject.get());
  return line && line->IsInTwoParts() ? kYes : kNo;
}

// The two-part answer of the dimension line; the chamfer representation that
// means two parts differs with and without leader.
HRESULT LineInTwoParts(ZYNIDrwDimDimension* dimension, int twoPartChamfer) {
  const ZYNDrwDimType type = dimension->GetDimType();
  if (In(type, kOnePartLine)) return kNo;
  if (In(type, kLinearLine)) return LinearLineInTwoParts(dimension);
  if (type != kChamfer) return E_FAIL;
  int representation = 0;
  if (!ChamferRepresentation(dimension, representation)) return E_FAIL;
  if (representation != kChamferRepresentation2 && representation != kChamferRepresentation3) return E_FAIL;
  return representation == twoPartChamfer ? kYes : kNo;
}

HRESULT ExtensionLineFunnel(ZYNIDrwDimDimension* dimension) {
  ZYNBaseUnknown_var lineObject;
  dimension->GetExtensionLine(lineObject);
  ZYNIDrwDimExtensionLine_var line(lineObject.get());
  return line && line->IsFunnelOn() ? kYes : kNo;
}

}  // namespace

int ZYNDrwPropertiesServices::IsLengthAndOrAngleDescription(ZYNBaseUnknown_var& object) {
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return kUnknownValues;
  }
  ZYNIDrwDimDimension_var dimension(object);
  if (!dimension) {
    if (ZYNIDrwDimSystem_var system(object); system) {
      ZYNListValZYNBaseUnknown_var dimensions;
      system->GetDimensions(dimensions);
      if (dimensions.Size() == 0) {
        ZYNQRL_ASSERT_FALSE();
        return kUnknownValues;
      }
      dimension = dimensions[1].get();
    }
  }
  if (!dimension) {
    if (ZYNIDftCoordDimension_var coordinate(object); coordinate) return 0;
    ZYNQRL_ASSERT("", "Object not yet supported");
    return kUnknownValues;
  }
  if (IsDistanceLengthDim(dimension) || IsRadiusDim(dimension) || IsDiameterDim(dimension)) return 0;
  if (IsAngleDim(dimension)) return 1;
  if (IsChamferDim(dimension)) return 2;
  return kUnknownValues;
}

HRESULT ZYNDrwPropertiesServices::DimLine2Parts(ZYNIDrwDimDimension* dimension) {
  if (!dimension) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // A cumulated dimension's line is always in two parts.
  if (ZYNIDftDimCumulate_var cumulate(dimension); cumulate && cumulate->GetCumulateMode() == 0) return kYes;
  return LineInTwoParts(dimension, kChamferRepresentation3);
}

HRESULT ZYNDrwPropertiesServices::DimLineLeader2Parts(ZYNIDrwDimDimension* dimension) {
  if (!dimension) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  return LineInTwoParts(dimension, kChamferRepresentation2);
}

HRESULT ZYNDrwPropertiesServices::Funnel(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return E_FAIL;
  const ZYNDrwDimType type = dimension->GetDimType();
  if (In(type, kAlwaysFunnel)) return kYes;
  if (In(type, kExtensionLineFunnel)) return ExtensionLineFunnel(dimension);
  if (type != kChamfer) return E_FAIL;
  int representation = 0;
  if (!ChamferRepresentation(dimension, representation)) return E_FAIL;
  if (representation == kChamferRepresentation2) return kYes;
  if (representation == kChamferRepresentation3) return ExtensionLineFunnel(dimension);
  return E_FAIL;
}
