// Builds dimensions and dimension systems of a view: their 2D geometry,
// measured value, cumulate mode, case (own geometry or assembly data), the
// geometry they are attached to (plain elements, connectors and what stands
// behind them), and the lock and update status of views.
#pragma once

#include "SimGuard.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIAnnGeometryConnection.h"
#include "ZYNIAnnPresentation.h"
#include "ZYNIBRepAccess.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrawItem.h"
#include "ZYNIDrwConnector.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwDimSystemMdl.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIMmiGeometryAccess.h"
#include "ZYNIPathObject.h"
#include "ZYNIUIActivate.h"
#include "ZYNMathPlane.h"

namespace sim::dims {

using Point = ZYNMathPoint2D;

class ExtensionLineFacet : public ZYNIDrwDimExtensionLine {
 public:
  void GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) override;
  unsigned char IsFunnelOn() override { return funnelOn ? 1 : 0; }
  unsigned char IsFunnelForbidden() override { return funnelForbidden ? 1 : 0; }
  std::array<Point, 3> points{};
  // Also what the linear form's IsFunnelOn answers and SetFunnelOn writes.
  bool funnelOn = false;
  bool funnelForbidden = false;
};

class DimensionLineFacet : public ZYNIDrwDimDimensionLine {
 public:
  void GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) override;
  HRESULT GetSymbolCount(int& count) override;
  HRESULT GetSymbolCentring(int index, int& centredOut) override;
  std::array<Point, 3> points{};
  int symbolCount = 2;
  HRESULT symbolCountAnswer = S_OK;
  int centred = 0;  // the answer for index 1
};

// The main and dual parts are objects answering ZYNIDrwDimValueComponent
// (null: the value has no such part).
class ValueFacet : public ZYNIDrwDimValue {
 public:
  HRESULT GetValueOffset(double& alongOut, double& acrossOut) override;
  double GetMeasuredValue() override { return value; }
  HRESULT GetMainComponent(ZYNBaseUnknown_var& out) override;
  HRESULT GetDualComponent(ZYNBaseUnknown_var& out) override;
  // The panels' operations (SimDimensionPanels.cpp): each read gives its
  // datum with its answer (a failure leaves the out value as it was), each
  // write is counted and stores unless `setAnswer` fails.
  HRESULT GetReference(int& out) override;
  HRESULT SetReference(int in) override;
  HRESULT GetOrientation(int& out) override;
  HRESULT SetOrientation(int in) override;
  HRESULT GetAngle(double& out) override;
  HRESULT SetAngle(double in) override;
  // `along` and `across`, with `offsetAnswer`.
  HRESULT GetOffsets(double& first, double& second) override;
  HRESULT SetOffsets(double first, double second) override;
  HRESULT GetDualMode(int& out) override;
  HRESULT SetDualMode(int in) override;
  // A null part makes a default one (a format of no description).
  HRESULT SetDualComponent(const ZYNIDrwDimValueComponent_var& component) override;
  double value = 0;
  double along = 0;
  double across = 0;
  HRESULT offsetAnswer = S_OK;
  Ref<Object> mainPart;
  Ref<Object> dualPart;
  int reference = 0;
  int orientation = 0;
  double angle = 0;  // also the dimension's annotation angle
  int dualMode = 0;
  HRESULT referenceAnswer = S_OK, orientationAnswer = S_OK, angleAnswer = S_OK, dualModeAnswer = S_OK;
  HRESULT setAnswer = S_OK;
  int writes = 0;
};

// A null member stands for an object the dimension does not have: the
// operation then answers E_FAIL with a null handle.
class DimensionFacet : public ZYNIDrwDimDimension {
 public:
  ZYNDrwDimType GetDimType() override { return type; }
  HRESULT GetGeometryConnection(ZYNBaseUnknown_var& out) override { return Give(connection, out); }
  HRESULT GetExtensionLine(ZYNBaseUnknown_var& out) override { return Give(extensionLine, out); }
  HRESULT GetDimensionLine(ZYNBaseUnknown_var& out) override { return Give(dimensionLine, out); }
  HRESULT GetValue(ZYNBaseUnknown_var& out) override { return Give(value, out); }
  HRESULT GetAngleSector(ZYNDrwDimAngleSector& out) override {
    out = angleSector;
    return S_OK;
  }
  HRESULT GetClipping(int& out) override {
    out = clipped;
    return S_OK;
  }
  int GetHalfDimMode() override { return halfDimMode; }
  // The panels' operations (SimDimensionPanels.cpp), read and written as
  // the value's are.
  HRESULT GetProjectionInfo(ZYNBaseUnknown_var& out) override { return Give(projection, out); }
  HRESULT IsAutomaticPositionAvailable(unsigned char& out) override;
  HRESULT GetValuePositionState(int& out) override;
  HRESULT SetValuePositionState(int in) override;
  HRESULT IsInOutPositionAvailable(unsigned char& out) override;
  HRESULT GetInOutPosition(int& out) override;
  HRESULT SetInOutPosition(int in) override;
  Ref<Object> projection;  // answering ZYNDrwDimProjectionInfo, or none
  unsigned char automaticAvailable = 1;
  int positionState = 2;  // 1 explicit, 2 automatic
  unsigned char inOutAvailable = 1;
  int inOutPosition = 1;  // 1 inside, 2 outside
  HRESULT automaticAnswer = S_OK, positionStateAnswer = S_OK, inOutAvailableAnswer = S_OK, inOutPositionAnswer = S_OK;
  HRESULT setAnswer = S_OK;
  int writes = 0;
  ZYNDrwDimType type = 0;
  int halfDimMode = 0;
  ZYNDrwDimAngleSector angleSector = 0;
  int clipped = 0;
  Ref<Object> connection;
  Ref<Object> extensionLine;
  Ref<Object> dimensionLine;
  Ref<Object> value;

  // A handle to the object; E_FAIL for none.
  static HRESULT Give(const Ref<Object>& object, ZYNBaseUnknown_var& out);
};

class CumulateFacet : public ZYNIDftDimCumulate {
 public:
  int GetCumulateMode() override { return mode; }
  int mode = 1;  // 0: a cumulated dimension
};

class PresentationFacet : public ZYNIAnnPresentation {
 public:
  int GetPresentationKind(ZYNBaseUnknown_var& out) override;
  int kind = 1;  // 1: geometric case
  Ref<Object> connection;
};

// The geometry data a connection lists, and the connection that owns it.
class GeometryConnectionFacet : public ZYNIAnnGeometryConnection {
 public:
  HRESULT GetConnectedGeometry(ZYNListValZYNBaseUnknown_var& out) override;
  HRESULT GetConnectionOwner(ZYNBaseUnknown_var& out) override;
  std::vector<Ref<ZYNBaseUnknown>> geometry;
  HRESULT geometryAnswer = S_OK;
  Ref<Object> owner;
  HRESULT ownerAnswer = S_OK;
};

// A connector: the object behind it, or the items generated for it (read by
// ZYNCntrUtilities) and, for type 4, the connectors it is made of.
class ConnectorFacet : public ZYNIDrwConnector {
 public:
  HRESULT GetConnectedObject(ZYNBaseUnknown_var& out) override;
  HRESULT GetConnectors(ZYNOmxBaseVector& out) override;
  Ref<ZYNBaseUnknown> connected;
  HRESULT connectedAnswer = S_OK;
  std::vector<Ref<ZYNBaseUnknown>> generatedItems;  // a null entry stays null
  int connectorType = 0;
  std::vector<Ref<ZYNBaseUnknown>> connectors;
  HRESULT connectorsAnswer = S_OK;
};

class PathObjectFacet : public ZYNIPathObject {
 public:
  HRESULT GetPathObjects(ZYNOmxBaseVector& out) override;
  std::vector<Ref<ZYNBaseUnknown>> objects;
  HRESULT answer = S_OK;
};

class DrawItemFacet : public ZYNIDrawItem {};
class BRepAccessFacet : public ZYNIBRepAccess {};

class GeometryAccessFacet : public ZYNIMmiGeometryAccess {
 public:
  HRESULT GetBRepAccess(ZYNIBRepAccess_var& out) override;
  Ref<ZYNBaseUnknown> access;
  HRESULT answer = S_OK;
};

class EltInViewFacet : public ZYNIDrwEltInView {
 public:
  HRESULT GetView(ZYNBaseUnknown_var& out) override;
  Ref<ZYNBaseUnknown> view;
  HRESULT answer = S_OK;
};

class DimSystemFacet : public ZYNIDrwDimSystem {
 public:
  ~DimSystemFacet() override;
  HRESULT GetDimensions(ZYNListValZYNBaseUnknown_var& out) override;
  // The type of the system's model facet.
  HRESULT GetSystemType(int& type) override;
  HRESULT GetDimension(ZYNBaseUnknown_var& out) override;
  std::vector<Ref<ZYNBaseUnknown>> dimensions;
  HRESULT listAnswer = S_OK;
  // How many times the list was read.
  int listReads = 0;
  Object* system = nullptr;  // the owner, for the fathers of its dimensions
};

// A dimension type left unset is answered with success and no value.
class DimSystemMdlFacet : public ZYNIDrwDimSystemMdl {
 public:
  HRESULT GetDimensionType(int& out) override;
  HRESULT GetSystemType(ZYNDrwDimSystemType& out) override;
  HRESULT GetReference(ZYNBaseUnknown_var& out, ZYNMathPoint2D& point, int, int) override;
  std::optional<int> dimensionType;
  HRESULT dimensionTypeAnswer = S_OK;
  ZYNDrwDimSystemType systemType = 1;
  HRESULT systemTypeAnswer = S_OK;
  Ref<ZYNBaseUnknown> reference;
  Point referencePoint;
  HRESULT referenceAnswer = S_OK;
};

// The lock and update status of a view (answers no interface). A view
// without it is unlocked, in update status 1 and up to date.
class ViewStatusFacet : public ZYNBaseUnknown {
 public:
  int lock = 0;
  int updateStatus = 1;
  bool upToDate = true;
};

class UIActivateFacet : public ZYNIUIActivate {
 public:
  HRESULT GetCommandHeaderName(ZYNString& out) override;
  HRESULT GetWorkshopName(ZYNString& out) override;
  ZYNString header;
  ZYNString workshop = "DRWFRAME";
  HRESULT answer = S_OK;
};

// An element of the view's geometry that dimensions attach to.
Ref<Object> NewElement(const std::string& name, const std::string& lateType = "DrwGeomElement");
// A connector ("DrwConnector") with the object behind it (none: null).
Ref<Object> NewConnector(const std::string& name, ZYNBaseUnknown* connected = nullptr);
// A geometry connection ("AnnGeometryConnection") listing `geometry`.
Ref<Object> NewConnection(std::vector<Ref<ZYNBaseUnknown>> geometry);

// A dimension ("DrwDimension") of `type` held by `view` (null: none),
// attached to `geometry` through its own connection (the geometric case),
// with cumulate mode 1 and its extension line, dimension line and value at
// zero.
Ref<Object> NewDimension(const std::string& name, ZYNDrwDimType type, ZYNBaseUnknown* view,
                         std::vector<Ref<ZYNBaseUnknown>> geometry);
// A linear dimension measuring from `a` to `b`: extension lines start at a
// and b, the dimension line runs `offset` to the left of a -> b, the value is
// the distance.
void SetLinear(Object& dimension, Point a, Point b, double offset);
void SetLinearPoints(Object& dimension, Point start1, Point start2, Point line1, Point line2);
// An angular dimension about `centre` whose dimension line, of `radius`,
// turns counterclockwise from the direction at `fromDegrees` to the one at
// `toDegrees`; the value is that turn in degrees.
void SetAngular(Object& dimension, Point centre, double radius, double fromDegrees, double toDegrees);
void SetAngularPoints(Object& dimension, Point centre, Point end1, Point end2, double degrees);
// Makes it an assembly-case dimension (presentation kind 2) whose connection
// lists `assemblyData`; gives that connection.
Object* SetAssemblyCase(Object& dimension, std::vector<Ref<ZYNBaseUnknown>> assemblyData);

// A dimension system ("DrwDimSystem") of `systemType` held by `view`,
// holding the dimensions in order (each gets it as its father); its
// dimension type is that of the first dimension.
Ref<Object> NewSystem(const std::string& name, ZYNDrwDimSystemType systemType, std::vector<Ref<Object>> dimensions,
                      ZYNBaseUnknown* view, ZYNBaseUnknown* reference = nullptr);

// The view's status facet, made if needed.
ViewStatusFacet& ViewStatus(Object& view);

}  // namespace sim::dims
