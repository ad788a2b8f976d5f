/*
 * Builds dimensions, dimension systems and their connectors from plain objects with facets, and
 * answers queries about them. NewDimension assembles the lines, value and connection; the Set
 * functions then place points and measures in those sub-objects. NewSystem groups finished
 * dimensions and becomes their father. Queries return configurable result codes, and those that
 * give handles or lists clear the output first, so a failure leaves nothing stale behind.
 */
#include "SimDimensions.h"

#include <cmath>
#include <numbers>

#include "SimDrafting.h"

namespace sim::dims {

namespace {
void Copy(const std::array<Point, 3>& points, double (&first)[2], double (&second)[2], double (&third)[2]) {
  first[0] = points[0].x;
  first[1] = points[0].y;
  second[0] = points[1].x;
  second[1] = points[1].y;
  third[0] = points[2].x;
  third[1] = points[2].y;
}

// Success can still deliver null. Callers decide what that means: GetConnectedObject turns it into
// S_FALSE, GetView into E_FAIL, and GetReference lets it through.
HRESULT GiveHandle(const Ref<ZYNBaseUnknown>& object, HRESULT answer, ZYNBaseUnknown_var& out) {
  out = nullptr;
  if (FAILED(answer)) return answer;
  out = object.get();
  return S_OK;
}

void Fill(const std::vector<Ref<ZYNBaseUnknown>>& objects, ZYNOmxBaseVector& out) {
  out.RemoveAll();
  for (const Ref<ZYNBaseUnknown>& o : objects) out.Append(o.get());
}

// Creates the spec facet on demand, so a father can be set on an object that was made without one.
drafting::SpecObjectFacet& SpecOf(Object& object) {
  auto* feature = object.Get<drafting::SpecObjectFacet>();
  return feature ? *feature : *object.Add<drafting::SpecObjectFacet>();
}

Object* AsObject(ZYNBaseUnknown* object) { return object ? dynamic_cast<Object*>(object->GetImpl()) : nullptr; }

// The view is stored twice: as a handle for GetView and as an Object for the father. A null view,
// or one not implemented by Object, leaves the father null.
void HeldBy(Object& element, ZYNBaseUnknown* view) {
  element.Add<EltInViewFacet>()->view = view;
  SpecOf(element).father = AsObject(view);
}
}  // namespace

HRESULT ValueFacet::GetValueOffset(double& alongOut, double& acrossOut) {
  if (FAILED(offsetAnswer)) return offsetAnswer;
  alongOut = along;
  acrossOut = across;
  return offsetAnswer;
}

void ExtensionLineFacet::GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) {
  Copy(points, first, second, third);
}
void DimensionLineFacet::GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) {
  Copy(points, first, second, third);
}

HRESULT DimensionLineFacet::GetSymbolCount(int& count) {
  if (FAILED(symbolCountAnswer)) return symbolCountAnswer;
  count = symbolCount;
  return S_OK;
}

HRESULT ValueFacet::GetMainComponent(ZYNBaseUnknown_var& out) { return DimensionFacet::Give(mainPart, out); }
HRESULT ValueFacet::GetDualComponent(ZYNBaseUnknown_var& out) { return DimensionFacet::Give(dualPart, out); }

// The output is overwritten either way, so a missing object gives both a null handle and E_FAIL.
HRESULT DimensionFacet::Give(const Ref<Object>& object, ZYNBaseUnknown_var& out) {
  out = object.get();
  return out ? S_OK : E_FAIL;
}

// The return value is the kind, not a result code, and the connection can be null.
int PresentationFacet::GetPresentationKind(ZYNBaseUnknown_var& out) {
  out = connection.get();
  return kind;
}

HRESULT GeometryConnectionFacet::GetConnectedGeometry(ZYNListValZYNBaseUnknown_var& out) {
  out.RemoveAll();
  if (FAILED(geometryAnswer)) return geometryAnswer;
  for (const Ref<ZYNBaseUnknown>& g : geometry) out.Append(ZYNBaseUnknown_var(g.get()));
  return S_OK;
}
HRESULT GeometryConnectionFacet::GetConnectionOwner(ZYNBaseUnknown_var& out) {
  return GiveHandle(Ref<ZYNBaseUnknown>(owner.get()), ownerAnswer, out);
}

HRESULT ConnectorFacet::GetConnectedObject(ZYNBaseUnknown_var& out) {
  HRESULT hr = GiveHandle(connected, connectedAnswer, out);
  // S_FALSE still passes SUCCEEDED, so callers must test the handle before using it.
  return SUCCEEDED(hr) && !out ? S_FALSE : hr;
}
HRESULT ConnectorFacet::GetConnectors(ZYNOmxBaseVector& out) {
  out.RemoveAll();
  if (FAILED(connectorsAnswer)) return connectorsAnswer;
  Fill(connectors, out);
  return S_OK;
}

HRESULT PathObjectFacet::GetPathObjects(ZYNOmxBaseVector& out) {
  out.RemoveAll();
  if (FAILED(answer)) return answer;
  Fill(objects, out);
  return S_OK;
}

HRESULT GeometryAccessFacet::GetBRepAccess(ZYNIBRepAccess_var& out) {
  out = nullptr;
  if (FAILED(answer)) return answer;
  out = access.get();
  return S_OK;
}

HRESULT EltInViewFacet::GetView(ZYNBaseUnknown_var& out) {
  HRESULT hr = GiveHandle(view, answer, out);
  // Unlike a connector with nothing connected, an element without a view is reported as a failure.
  return SUCCEEDED(hr) && !out ? E_FAIL : hr;
}

// The father is cleared only while it is still this system, so a dimension that has since joined
// another one keeps its new father.
DimSystemFacet::~DimSystemFacet() {
  // The dimensions may outlive their system: they then have no father.
  for (const Ref<ZYNBaseUnknown>& d : dimensions)
    if (Object* dimension = AsObject(d.get()))
      if (auto* feature = dimension->Get<drafting::SpecObjectFacet>(); feature && feature->father == system)
        feature->father = nullptr;
}
HRESULT DimSystemFacet::GetDimensions(ZYNListValZYNBaseUnknown_var& out) {
  // Counts failed reads too; GetDimension doesn't add to this count.
  ++listReads;
  out.RemoveAll();
  if (FAILED(listAnswer)) return listAnswer;
  for (const Ref<ZYNBaseUnknown>& d : dimensions) out.Append(ZYNBaseUnknown_var(d.get()));
  return S_OK;
}
HRESULT DimSystemFacet::GetSystemType(int& type) {
  // The type is kept in another facet of the same object, reached through the back pointer that
  // NewSystem sets. Without either one the answer is E_FAIL.
  auto* model = system ? system->Get<DimSystemMdlFacet>() : nullptr;
  if (!model) return E_FAIL;
  return model->GetSystemType(type);
}
HRESULT DimSystemFacet::GetDimension(ZYNBaseUnknown_var& out) {
  out = nullptr;
  if (FAILED(listAnswer)) return listAnswer;
  // An empty system fails here, while GetDimensions reports success with an empty list.
  if (dimensions.empty()) return E_FAIL;
  out = dimensions.front().get();
  return S_OK;
}

HRESULT DimSystemMdlFacet::GetDimensionType(int& out) {
  if (FAILED(dimensionTypeAnswer)) return dimensionTypeAnswer;
  // With no type recorded the call still returns S_OK and leaves the output alone, so callers
  // should initialise it.
  if (dimensionType) out = *dimensionType;
  return S_OK;
}
HRESULT DimSystemMdlFacet::GetSystemType(ZYNDrwDimSystemType& out) {
  if (FAILED(systemTypeAnswer)) return systemTypeAnswer;
  out = systemType;
  return S_OK;
}
HRESULT DimSystemMdlFacet::GetReference(ZYNBaseUnknown_var& out, ZYNMathPoint2D& point, int, int) {
  HRESULT hr = GiveHandle(reference, referenceAnswer, out);
  // The point is written on any success, even when the reference itself is null. The two integer
  // arguments have no influence.
  if (SUCCEEDED(hr)) point = referencePoint;
  return hr;
}

HRESULT UIActivateFacet::GetCommandHeaderName(ZYNString& out) {
  if (FAILED(answer)) return answer;
  out = header;
  return S_OK;
}

HRESULT UIActivateFacet::GetWorkshopName(ZYNString& out) {
  if (FAILED(answer)) return answer;
  out = workshop;
  return S_OK;
}

Ref<Object> NewElement(const std::string& name, const std::string& lateType) {
  Ref<Object> element = Object::Make(lateType);
  element->name = name;
  return element;
}

Ref<Object> NewConnector(const std::string& name, ZYNBaseUnknown* connected) {
  Ref<Object> connector = NewElement(name, "DrwConnector");
  connector->Add<ConnectorFacet>()->connected = connected;
  return connector;
}

Ref<Object> NewConnection(std::vector<Ref<ZYNBaseUnknown>> geometry) {
  Ref<Object> connection = NewElement("connection", "AnnGeometryConnection");
  connection->Add<GeometryConnectionFacet>()->geometry = std::move(geometry);
  return connection;
}

// The geometry is taken by value and moved into the connection. Every sub-object gets its facet
// here, because the Set functions skip missing ones without an error.
Ref<Object> NewDimension(const std::string& name, ZYNDrwDimType type, ZYNBaseUnknown* view,
                         std::vector<Ref<ZYNBaseUnknown>> geometry) {
  Ref<Object> dimension = NewElement(name, "DrwDimension");
  auto* facet = dimension->Add<DimensionFacet>();
  facet->type = type;
  facet->connection = NewConnection(std::move(geometry));
  facet->extensionLine = Object::Make("DrwDimExtLine");
  facet->extensionLine->Add<ExtensionLineFacet>();
  facet->dimensionLine = Object::Make("DrwDimLine");
  facet->dimensionLine->Add<DimensionLineFacet>();
  facet->value = Object::Make("DrwDimValue");
  facet->value->Add<ValueFacet>();
  dimension->Add<CumulateFacet>();
  dimension->Add<PresentationFacet>();
  HeldBy(*dimension, view);
  return dimension;
}

namespace {
DimensionFacet& DimensionOf(Object& dimension) {
  auto* facet = dimension.Get<DimensionFacet>();
  if (!facet) facet = dimension.Add<DimensionFacet>();
  return *facet;
}
template <class F>
F* Sub(Ref<Object>& object) {
  return object ? object->Get<F>() : nullptr;
}
}  // namespace

void SetLinearPoints(Object& dimension, Point start1, Point start2, Point line1, Point line2) {
  DimensionFacet& d = DimensionOf(dimension);
  // Only two points matter for a linear dimension; the third slot is reset so nothing remains from
  // an earlier angular setup.
  if (auto* e = Sub<ExtensionLineFacet>(d.extensionLine)) e->points = {start1, start2, Point()};
  if (auto* l = Sub<DimensionLineFacet>(d.dimensionLine)) l->points = {line1, line2, Point()};
}

// A positive offset puts the line to the left of a -> b, a negative one to the right. From (0,0)
// to (10,0) with offset 5 the length is 10 and the normal (0,1), so the line runs from (0,5) to
// (10,5) and the value is 10.
void SetLinear(Object& dimension, Point a, Point b, double offset) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double length = std::hypot(dx, dy);
  // The left normal of a -> b; a zero measure has its line on the points.
  double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 0;
  SetLinearPoints(dimension, a, b, Point(a.x + offset * nx, a.y + offset * ny),
                  Point(b.x + offset * nx, b.y + offset * ny));
  if (auto* v = Sub<ValueFacet>(DimensionOf(dimension).value)) v->value = length;
}

void SetAngularPoints(Object& dimension, Point centre, Point end1, Point end2, double degrees) {
  DimensionFacet& d = DimensionOf(dimension);
  // The extension line collapses to the centre, while the dimension line keeps the two arc ends
  // and has the centre as its third point.
  if (auto* e = Sub<ExtensionLineFacet>(d.extensionLine)) e->points = {centre, centre, centre};
  if (auto* l = Sub<DimensionLineFacet>(d.dimensionLine)) l->points = {end1, end2, centre};
  if (auto* v = Sub<ValueFacet>(d.value)) v->value = degrees;
}

// Angles run counterclockwise from the x axis. Centre (0,0), radius 10, from 0 to 90 gives ends
// (10,0) and (0,10) and the value 90. The difference isn't normalised: from 350 to 10 gives -340.
void SetAngular(Object& dimension, Point centre, double radius, double fromDegrees, double toDegrees) {
  constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
  auto at = [&](double degrees) {
    return Point(centre.x + radius * std::cos(degrees * kRadiansPerDegree),
                 centre.y + radius * std::sin(degrees * kRadiansPerDegree));
  };
  SetAngularPoints(dimension, centre, at(fromDegrees), at(toDegrees), toDegrees - fromDegrees);
}

// The assembly data goes into the presentation's own connection, so the one made by NewDimension
// stays untouched. A second call replaces the earlier data, and the returned pointer is kept alive
// by the presentation.
Object* SetAssemblyCase(Object& dimension, std::vector<Ref<ZYNBaseUnknown>> assemblyData) {
  auto* presentation = dimension.Get<PresentationFacet>();
  if (!presentation) presentation = dimension.Add<PresentationFacet>();
  presentation->kind = 2;
  presentation->connection = NewConnection(std::move(assemblyData));
  return presentation->connection.get();
}

Ref<Object> NewSystem(const std::string& name, ZYNDrwDimSystemType systemType, std::vector<Ref<Object>> dimensions,
                      ZYNBaseUnknown* view, ZYNBaseUnknown* reference) {
  Ref<Object> system = NewElement(name, "DrwDimSystem");
  auto* facet = system->Add<DimSystemFacet>();
  // GetSystemType and the destructor both depend on this back pointer.
  facet->system = system.get();
  auto* model = system->Add<DimSystemMdlFacet>();
  model->systemType = systemType;
  model->reference = reference;
  // The first dimension alone sets the type; for an empty system it stays unset.
  if (!dimensions.empty())
    if (auto* first = dimensions.front()->Get<DimensionFacet>()) model->dimensionType = first->type;
  for (Ref<Object>& d : dimensions) {
    // This replaces the view as the dimension's father, but its view handle remains, so GetView
    // still answers as before.
    SpecOf(*d).father = system.get();
    facet->dimensions.emplace_back(d.get());
  }
  HeldBy(*system, view);
  return system;
}

ViewStatusFacet& ViewStatus(Object& view) {
  auto* facet = view.Get<ViewStatusFacet>();
  return facet ? *facet : *view.Add<ViewStatusFacet>();
}

}  // namespace sim::dims
