// What the dimension panels read and write of a dimension beyond its value
// parts: its projection, constraint mode, property refresh and whether it
// can drive, with a builder giving a dimension every object the panels use.
#pragma once

#include "SimGuard.h"

#include <string>

#include "SimDimensionFormats.h"
#include "SimDimensionMenu.h"
#include "SimDimensionValueEditor.h"
#include "SimDimensions.h"
#include "SimObject.h"
#include "ZYNDrwDimProjectionInfo.h"
#include "ZYNICst.h"
#include "ZYNIDrwProperties.h"

namespace sim::drafting {
class AnnotationFacet;
}

namespace sim::dims {

class ProjectionInfoFacet : public ZYNDrwDimProjectionInfo {
 public:
  HRESULT GetProjectionKind(int& kindOut, int& secondOut) override;
  int kind = 5;  // true length
  int second = 0;
  HRESULT answer = S_OK;  // a failure leaves the outputs as they were
};

// Reads and writes the mode as ValueFacet does its data.
class CstFacet : public ZYNICst {
 public:
  HRESULT GetMode(ZYNUnicodeString& out) override;
  HRESULT SetMode(const ZYNUnicodeString& in) override;
  std::string mode = ZYNCstVal_Mode_Measured;
  HRESULT answer = S_OK, setAnswer = S_OK;
  int writes = 0;
};

// Refresh is journalled ("dimension.refresh": dimension, flag) and answers
// `answer`.
class PropertiesFacet : public ZYNIDrwProperties {
 public:
  HRESULT Refresh(int& flag) override;
  HRESULT answer = S_OK;
};

// What ZYNAnnDrivingDimServices::CanDrive answers (answers no interface); a
// dimension without it cannot drive.
class DrivingFacet : public ZYNBaseUnknown {
 public:
  int canDrive = 1;
};

// The objects of a panel dimension, owned by it.
struct Panel {
  DimensionFacet* dimension = nullptr;
  ValueFacet* value = nullptr;
  NumericalFormatFacet* mainFormat = nullptr;  // format 1 of the main part
  CumulateFacet* cumulate = nullptr;
  dimmenu::ModelFacet* model = nullptr;
  CstFacet* cst = nullptr;
  PropertiesFacet* properties = nullptr;
  DrivingFacet* driving = nullptr;
  ValueEditorFacet* editor = nullptr;
  ProjectionInfoFacet* projection = nullptr;
  drafting::AnnotationFacet* annotation = nullptr;
};

// Gives the dimension what it lacks of the panels' objects: a main part with
// one format (description `description`), a dimension model, a constraint
// (measured), properties, a driving answer (drivable), a value editor (no
// fake value), a projection object (true length) and an annotation facet.
Panel MakePanel(Object& dimension, const std::string& description = "");
// A dimension ("DrwDimension") of `type` with every panel object.
Ref<Object> NewPanelDimension(const std::string& name, ZYNDrwDimType type, const std::string& description = "");

// The objects of a dimension, null where it has none.
ValueFacet* ValueOf(Object& dimension);
// Format `index` of the main (or dual) part.
NumericalFormatFacet* FormatOf(Object& dimension, bool dual = false, int index = 1);
// Gives the main (or dual) part a format of that index (2: the second format
// of a chamfer), made if needed.
NumericalFormatFacet& AddFormat(Object& dimension, bool dual, int index);
// Gives the value a dual part with one format of that description.
NumericalFormatFacet& AddDualPart(Object& dimension, const std::string& description = "");

}  // namespace sim::dims
