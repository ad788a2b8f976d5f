// The formats of dimension values: value parts with their tolerance and
// numerical formats, dimension styles with their description names and
// value-format keys, chamfer and coordinate dimensions, linear dimension
// lines, the deviations of alphanumerical tolerances and the new dimension
// behaviour.
#pragma once

#include "SimGuard.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftDimChamfer.h"
#include "ZYNIDftStyle.h"
#include "ZYNIDrwDimDimensionLineLinear.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimTolerance.h"
#include "ZYNIDrwDimValueComponent.h"
#include "ZYNIDrwDimensionProperties.h"

namespace sim::dims {

// A null member stands for an object the part does not have: the operation
// then answers E_FAIL with a null handle.
class ValueComponentFacet : public ZYNIDrwDimValueComponent {
 public:
  HRESULT GetTolerance(ZYNBaseUnknown_var& out) override;
  HRESULT GetNumericalFormat(ZYNBaseUnknown_var& out, int index) override;
  Ref<Object> tolerance;
  std::vector<Ref<Object>> formats;  // by index from 1
  // The indexes asked for, in order.
  std::vector<int> formatIndexes;
};

class ToleranceFacet : public ZYNIDrwDimTolerance {
 public:
  HRESULT GetDescriptionName(ZYNUnicodeString& out) override;
  std::string name;
  HRESULT answer = S_OK;
};

// Each read answers its own result; a failing read leaves its out value.
class NumericalFormatFacet : public ZYNIDrwDimNumericalFormat {
 public:
  HRESULT GetDescriptionName(ZYNUnicodeString& out) override;
  HRESULT GetPrecision(double& out) override;
  HRESULT GetPrecisionMode(int& out) override;
  HRESULT GetDisplayedFactorNumber(int& out) override;
  // The panels' operations (SimDimensionPanels.cpp): writes are counted and
  // store unless `setAnswer` fails.
  HRESULT SetDescriptionName(const ZYNUnicodeString& in) override;
  HRESULT GetUnitOrder(int& out) override;
  HRESULT SetUnitOrder(int in) override;
  HRESULT GetDisplayFormat(int& out) override;
  HRESULT SetDisplayFormat(int in) override;
  HRESULT SetPrecision(double in) override;
  std::string name;
  double precision = 0.01;
  int precisionMode = 1;
  int displayedFactorNumber = 1;
  int unitOrder = 1;
  int displayFormat = 1;
  HRESULT nameAnswer = S_OK, precisionAnswer = S_OK, modeAnswer = S_OK, factorAnswer = S_OK;
  HRESULT unitOrderAnswer = S_OK, displayFormatAnswer = S_OK;
  HRESULT setAnswer = S_OK;
  int writes = 0;
};

class DimensionPropertiesFacet : public ZYNIDrwDimensionProperties {
 public:
  HRESULT GetToleranceNames(ZYNUnicodeString& main, ZYNUnicodeString& dual) override;
  HRESULT GetNumericalDisplayNames(ZYNUnicodeString& main, ZYNUnicodeString& dual) override;
  std::string mainTolerance, dualTolerance, mainNumericalDisplay, dualNumericalDisplay;
  HRESULT toleranceAnswer = S_OK, numericalDisplayAnswer = S_OK;
};

// Values by key; a key not held, or listed in `failing`, answers E_FAIL.
class StyleFacet : public ZYNIDftStyle {
 public:
  HRESULT GetTextValue(const ZYNString& key, int flag, ZYNUnicodeString& value) override;
  HRESULT GetRealValue(const ZYNString& key, int flag, double& value) override;
  HRESULT GetIntegerValue(const ZYNString& key, int flag, int& value) override;
  std::map<std::string, std::string> texts;
  std::map<std::string, double> reals;
  std::map<std::string, int> integers;
  std::set<std::string> failing;
  // Every key read, with its flag, in order.
  std::vector<std::pair<std::string, int>> reads;
};

class ChamferFacet : public ZYNIDftDimChamfer {
 public:
  HRESULT GetRepresentation(int& out) override;
  int representation = 2;
  HRESULT answer = S_OK;
};

class CoordDimensionFacet : public ZYNIDftCoordDimension {};

class DimensionLineLinearFacet : public ZYNIDrwDimDimensionLineLinear {
 public:
  int IsInTwoParts() override { return twoParts; }
  int twoParts = 0;
};

// The format of one part of a value: the numerical-display description it
// follows (with the precision of its format object) and its tolerance
// description (none: the part has no tolerance object).
struct PartFormat {
  std::string numericalDisplay;
  std::optional<std::string> tolerance;
  double precision = 0.01;
  int precisionMode = 1;
  int displayedFactorNumber = 1;
};
// Gives the dimension's value a main or a dual part of that format; gives
// the part (its ValueComponentFacet holds the tolerance and format objects).
Object* SetMainPart(Object& dimension, const PartFormat& format);
Object* SetDualPart(Object& dimension, const PartFormat& format);

// A dimension style ("DrwDimStyle") answering ZYNIDrwDimensionProperties
// with those names and ZYNIDftStyle without values yet.
Ref<Object> NewDimensionStyle(const std::string& mainNumericalDisplay, const std::string& mainTolerance,
                              const std::string& dualNumericalDisplay = "", const std::string& dualTolerance = "");

// Makes the dimension a chamfer (type 14) in that representation.
ChamferFacet& MakeChamfer(Object& dimension, int representation);
// Gives the dimension's dimension line the linear form.
DimensionLineLinearFacet& MakeLinearLine(Object& dimension, bool twoParts);

// The deviations ZYNDrwToleranceServices::ConvertTolerance gives for a
// tolerance text and a standard's text (both without padding); any other pair
// answers E_FAIL.
struct Deviations {
  double upper = 0;
  double lower = 0;
};
void DefineDeviations(const std::wstring& alpha, const std::wstring& standard, Deviations deviations);
// The calls of ConvertTolerance since the reset, with its two fields as
// passed (4 characters each).
struct ToleranceConversion {
  double value;
  std::wstring alpha;
  std::wstring standard;
};
const std::vector<ToleranceConversion>& ToleranceConversions();

// Switches the platform's new dimension behaviour (off after a reset).
void SetNewDimActivated(bool on);

}  // namespace sim::dims
