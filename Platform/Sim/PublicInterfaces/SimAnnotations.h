// Annotations and the other elements of a view that the drafting frame's
// contextual menu reads: texts, tables and their reports, leaders and the
// links of annotations, area fills, pictures, generated items and the marker
// interfaces that only have to be answered. Each facet holds the data its
// operations answer and can be told to fail.
#pragma once

#include "SimGuard.h"

#include <string>
#include <utility>
#include <vector>

#include "SimLeaders.h"
#include "SimObject.h"
#include "ZYNIDftWelding.h"
#include "ZYNIDrawItem.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwAnnotationEditor.h"
#include "ZYNIDrwAnnotationUpdate.h"
#include "ZYNIDrwAreaFill.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwImageBase.h"
#include "ZYNIDrwLeader.h"
#include "ZYNIDrwPositionalLink.h"
#include "ZYNIDrwStackedDimSystem.h"
#include "ZYNIDrwTableModel.h"
#include "ZYNIDrwUpdateObservable.h"
#include "ZYNIReportRep.h"
#include "ZYNIReportTable.h"
#include "ZYNPathElement.h"

namespace sim::drafting {

// A facet that only makes its object answer an interface without operations
// (Marker<ZYNIDrwText>, Marker<ZYNIDftBOM>, ...).
template <class Itf>
class Marker : public Itf {};

class DrawItemFacet : public ZYNIDrawItem {
 public:
  HRESULT IsDuplicated() override { return duplicated; }
  HRESULT duplicated = E_FAIL;  // not duplicated yet
};

class PositionalLinkFacet : public ZYNIDrwPositionalLink {
 public:
  HRESULT GetPositioningMode(int& modeOut) override;
  int mode = 1;
  HRESULT answer = S_OK;
};

class AnnotationFacet : public ZYNIDrwAnnotation {
 public:
  ZYNBaseUnknown_var GetPositionalLink() override { return positionalLink.get(); }
  ZYNBaseUnknown_var GetOrientationLink() override { return orientationLink.get(); }
  // On a dimension, its value's angle (SimDimensionPanels.cpp); else
  // `angle` with `angleAnswer`.
  HRESULT GetAngle(double& out) override;
  Ref<ZYNBaseUnknown> positionalLink;
  Ref<ZYNBaseUnknown> orientationLink;
  double angle = 0;
  HRESULT angleAnswer = S_OK;
};

class LeaderFacet : public leaders::DrwLeaderOperations {
 public:
  ZYNBaseUnknown_var GetPositionalLink() override { return positionalLink.get(); }
  ZYNBaseUnknown_var GetOrientationLink() override { return orientationLink.get(); }
  Ref<ZYNBaseUnknown> positionalLink;
  Ref<ZYNBaseUnknown> orientationLink;
};

// Its leaders, each an object answering ZYNIDrwLeader (or not, to stand for a
// broken leader). A removal removes, unless it is told to fail.
class EltWithLeaderFacet : public leaders::EltWithLeaderOperations {
 public:
  ZYNIDrwLeader_var GetLeader(int index) override;
  int GetNbLeader() override { return static_cast<int>(leaders.size()); }
  HRESULT RemoveLeader(const ZYNIDrwLeader_var& leader) override;
  std::vector<Ref<ZYNBaseUnknown>> leaders;
  HRESULT removeAnswer = S_OK;
};

class AnnotationEditorFacet : public ZYNIDrwAnnotationEditor {
 public:
  unsigned char CanAddLeader(int first, int second) override;
  unsigned char leaderAddable = 1;
  std::vector<std::pair<int, int>> calls;  // the arguments of each call
};

class StackedDimSystemFacet : public ZYNIDrwStackedDimSystem {
 public:
  HRESULT GetStackingMode(int& modeOut) override;
  int mode = 1;
  HRESULT answer = S_OK;
};

class WeldingFacet : public ZYNIDftWelding {
 public:
  HRESULT IsLinkedToGeometry(unsigned char& linkedOut) override;
  unsigned char linked = 0;
  HRESULT answer = S_OK;
};

class AreaFillFacet : public ZYNIDrwAreaFill {
 public:
  HRESULT IsIsolatable() override { return isolatable; }
  HRESULT isolatable = S_FALSE;
  // The pattern changes only when the setter's answer is a success.
  HRESULT SetPattern(const ZYNISpecObject_var& newPattern) override;
  ZYNBaseUnknown_var GetPattern() override { return ZYNBaseUnknown_var(pattern.get()); }
  Ref<ZYNBaseUnknown> pattern;
  HRESULT setAnswer = S_OK;
};

class TableModelFacet : public ZYNIDrwTableModel {
 public:
  ZYNBaseUnknown_var GetApplicationObject() override { return application.get(); }
  Ref<ZYNBaseUnknown> application;  // a report table, a design table, or none
};

// Gives the representation `rep` (queried for ZYNIReportRep) with `answer`.
class ReportTableFacet : public ZYNIReportTable {
 public:
  HRESULT GetReportRep(ZYNIReportRep*& repOut) override;
  Ref<ZYNBaseUnknown> rep;
  HRESULT answer = S_OK;
};

class ReportRepFacet : public ZYNIReportRep {
 public:
  ZYNBaseUnknown_var GetReport() override { return report.get(); }
  Ref<ZYNBaseUnknown> report;
};

class UpdateObservableFacet : public ZYNIDrwUpdateObservable {
 public:
  unsigned char IsUpToDate() override { return upToDate; }
  unsigned char upToDate = 1;
};

class ImageFacet : public ZYNIDrwImageBase {
 public:
  HRESULT GetCropFrame(double& x1, double& y1, double& x2, double& y2) override;
  HRESULT GetImageType(int& typeOut) override;
  double frame[4] = {0, 0, 100, 100};
  HRESULT frameAnswer = S_OK;
  int type = 0;
  HRESULT typeAnswer = S_OK;
};

class AnnotationUpdateFacet : public ZYNIDrwAnnotationUpdate {
 public:
  HRESULT GetUpdateStatus(int& statusOut) override;
  int status = 0;
  HRESULT answer = S_OK;
};

// Keeps the elements a view (or any object) holds alive (answers no
// interface).
class ElementsFacet : public ZYNBaseUnknown {
 public:
  std::vector<Ref<Object>> elements;
};

// A new element of `lateType` held by `father` (a view, a sheet, a table...),
// whose feature object names `father` as its father.
Object* AddElement(Object& father, const std::string& name, const std::string& lateType);
// A text ("DrwText", a kind of it): an annotation answering ZYNIDrwText,
// without leaders.
Object* AddText(Object& view, const std::string& name);
// A table ("DrwTable", a kind of it): an annotation answering ZYNIDrwTable and
// ZYNIDrwTableModel, with no application object, of one cell holding a text
// made from a template that is not linked.
Object* AddTable(Object& view, const std::string& name);
// An area fill ("DrwAreaFill").
Object* AddAreaFill(Object& view, const std::string& name);
// A separate object (not held by any father): a link, a leader, a report.
Ref<Object> NewObject(const std::string& lateType, const std::string& name = "");

// The path from the root of the object's document tree to the object,
// following the fathers of the feature objects.
ZYNPathElement PathTo(Object* leaf);

}  // namespace sim::drafting
