/*
 * Simulates the geometry side of a drawing view: its position, sketch axes, elements, view text
 * and the properties of its grid. Builders hang facets on a view, mostly reusing one that is
 * already there, and the facet methods then answer from the stored fields or with a preset
 * failure. Child elements are owned by the view's NavigateFacet and point back to the view.
 * Successful writes to the grid properties are also logged as text in writes, in the order they
 * were made.
 */
#include "SimViewGeometry.h"

#include <cstdio>

#include "SimDrafting.h"
#include "SimViewText.h"

namespace sim::drafting {

// On a failing answer the output keeps the caller's value, and the same holds for the angle and
// the scale below.
HRESULT ViewPositioningFacet::GetViewOrigin(ZYNMathPoint2D& originOut) {
  if (SUCCEEDED(answer)) originOut = origin;
  return answer;
}
HRESULT ViewPositioningFacet::GetViewAngle(double& angleOut) {
  if (SUCCEEDED(answer)) angleOut = angle;
  return answer;
}
HRESULT ViewPositioningFacet::GetViewScale(double& scaleOut) {
  if (SUCCEEDED(answer)) scaleOut = scale;
  return answer;
}

HRESULT EltInViewFacet::GetView(ZYNBaseUnknown_var& viewOut) {
  viewOut = static_cast<ZYNBaseUnknown*>(view);
  return view ? S_OK : E_FAIL;
}

HRESULT VisuExtentFacet::Get2DVisuExtent(ZYN2DBoundingBox& boxOut) {
  boxOut = box;
  return S_OK;
}

// A missing text is reported as S_FALSE, which SUCCEEDED accepts, so callers must compare with
// S_OK or test the handle.
HRESULT ViewTextAccessFacet::GetViewText(ZYNBaseUnknown_var& textOut) {
  textOut = static_cast<ZYNBaseUnknown*>(text);
  return text ? S_OK : S_FALSE;
}

// A view gets at most one text from here: a further call returns S_FALSE and changes nothing. The
// preset failure is checked first, so it shows even when a text exists.
HRESULT ViewTextAccessFacet::CreateViewText() {
  if (FAILED(createAnswer)) return createAnswer;
  if (text) return S_FALSE;
  Object* view = OwnerOf(this);
  if (!view) return E_FAIL;
  text = AddViewTextElement(*view, newText, newTextExtent);
  ++created;
  // Runs last, so the callback already finds the text and the raised counter in place.
  if (onCreate) onCreate(*text);
  return S_OK;
}

// Gives the corners whether or not they were set explicitly; GetExplicitSize makes that
// distinction.
HRESULT BansenPropertiesFacet::GetGridSize(ZYNMathPoint2D& corner1Out, ZYNMathPoint2D& corner2Out, int& sizeModeOut) {
  corner1Out = corner1;
  corner2Out = corner2;
  sizeModeOut = sizeMode;
  return S_OK;
}

namespace {
// Uses %g, which keeps six significant digits and drops trailing zeros: 2.0 becomes "2" and
// 0.1234567 becomes "0.123457". Expected log entries have to be written in that form.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}
}  // namespace

HRESULT BansenPropertiesFacet::GetOverrun(double& overrunOut) {
  if (FAILED(overrunReadAnswer)) return overrunReadAnswer;
  overrunOut = overrun;
  return S_OK;
}
// A refused write changes neither the value nor the log.
HRESULT BansenPropertiesFacet::SetOverrun(double overrunIn) {
  if (FAILED(overrunWriteAnswer)) return overrunWriteAnswer;
  overrun = overrunIn;
  writes.push_back("overrun=" + Number(overrunIn));
  return S_OK;
}
// Any nonzero input counts as on and is stored and logged as 1, so GetAutomaticSize never hands
// back another nonzero value.
HRESULT BansenPropertiesFacet::SetAutomaticSize(unsigned char automaticIn) {
  if (FAILED(automaticSizeWriteAnswer)) return automaticSizeWriteAnswer;
  automaticSize = automaticIn != 0;
  writes.push_back(automaticSize ? "automatic=1" : "automatic=0");
  return S_OK;
}
// Without an explicit size the corners are left untouched and the result is S_FALSE, which still
// passes SUCCEEDED.
HRESULT BansenPropertiesFacet::GetExplicitSize(ZYNMathPoint2D& corner1Out, ZYNMathPoint2D& corner2Out) {
  if (!explicitSize) return S_FALSE;
  corner1Out = corner1;
  corner2Out = corner2;
  return S_OK;
}
HRESULT BansenPropertiesFacet::GetFontName(ZYNUnicodeString& nameOut) {
  if (FAILED(fontNameReadAnswer)) return fontNameReadAnswer;
  nameOut = fontName;
  return S_OK;
}
HRESULT BansenPropertiesFacet::SetFontName(const ZYNUnicodeString& nameIn) {
  if (FAILED(fontNameWriteAnswer)) return fontNameWriteAnswer;
  fontName = nameIn;
  writes.push_back("font=" + nameIn.ToUTF8());
  return S_OK;
}
HRESULT BansenPropertiesFacet::GetFontSize(double& sizeOut) {
  if (FAILED(fontSizeReadAnswer)) return fontSizeReadAnswer;
  sizeOut = fontSize;
  return S_OK;
}
HRESULT BansenPropertiesFacet::SetFontSize(double sizeIn) {
  if (FAILED(fontSizeWriteAnswer)) return fontSizeWriteAnswer;
  fontSize = sizeIn;
  writes.push_back("fontSize=" + Number(sizeIn));
  return S_OK;
}

// When label reads are silent the call succeeds without writing codeOut, so the caller's initial
// value survives. GetVerticalLabels follows the same flag.
HRESULT BansenPropertiesFacet::GetHorizontalLabels(int& codeOut) {
  if (!labelReadsSilent) codeOut = horizontalLabels;
  return S_OK;
}
HRESULT BansenPropertiesFacet::SetHorizontalLabels(int code) {
  horizontalLabels = code;
  writes.push_back("horizontal=" + std::to_string(code));
  return S_OK;
}
HRESULT BansenPropertiesFacet::GetVerticalLabels(int& codeOut) {
  if (!labelReadsSilent) codeOut = verticalLabels;
  return S_OK;
}
HRESULT BansenPropertiesFacet::SetVerticalLabels(int code) {
  verticalLabels = code;
  writes.push_back("vertical=" + std::to_string(code));
  return S_OK;
}
HRESULT BansenPropertiesFacet::GetLabelPositionReference(int& referenceOut) {
  if (SUCCEEDED(referenceReadAnswer)) referenceOut = positionReference;
  return referenceReadAnswer;
}
HRESULT BansenPropertiesFacet::SetLabelPositionReference(int reference) {
  if (FAILED(referenceWriteAnswer)) return referenceWriteAnswer;
  positionReference = reference;
  writes.push_back("reference=" + std::to_string(reference));
  return S_OK;
}
// Logs both corners in one entry: (0, 0) and (10, 5.5) give "size=(0,0)-(10,5.5)". The
// explicitSize flag is not changed here.
HRESULT BansenPropertiesFacet::SetGridSize(const ZYNMathPoint2D& corner1In, const ZYNMathPoint2D& corner2In) {
  corner1 = corner1In;
  corner2 = corner2In;
  auto number = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return std::string(text);
  };
  writes.push_back("size=(" + number(corner1.x) + "," + number(corner1.y) + ")-(" + number(corner2.x) + "," +
                   number(corner2.y) + ")");
  return S_OK;
}

// Can be called again to move a view, since an existing facet is overwritten instead of a second
// one being added.
void PlaceView(Object& view, const ZYNMathPoint2D& origin, double angle, double scale) {
  auto* positioning = view.Get<ViewPositioningFacet>();
  if (!positioning) positioning = view.Add<ViewPositioningFacet>();
  positioning->origin = origin;
  positioning->angle = angle;
  positioning->scale = scale;
}

// Creates the sketch on first use, so SetSketchPlane and AddReferenceElements can be called in
// either order and share one facet.
SketchFacet& SketchOf(Object& view) {
  auto* sketch = view.Get<SketchFacet>();
  return sketch ? *sketch : *view.Add<SketchFacet>();
}

// The directions are stored as given, neither normalized nor checked for being perpendicular.
void SetSketchPlane(Object& view, const ZYNMathPoint& origin, const ZYNMathVector& first, const ZYNMathVector& second) {
  SketchFacet& sketch = SketchOf(view);
  const double o[3] = {origin.x, origin.y, origin.z};
  const double u[3] = {first.x, first.y, first.z};
  const double v[3] = {second.x, second.y, second.z};
  for (int k = 0; k < 3; ++k) {
    sketch.origin[k] = o[k];
    sketch.first[k] = u[k];
    sketch.second[k] = v[k];
  }
}

namespace {
NavigateFacet& ChildrenOf(Object& view) {
  auto* navigate = view.Get<NavigateFacet>();
  return navigate ? *navigate : *view.Add<NavigateFacet>();
}
}  // namespace

// The returned pointer is borrowed from the view's children. Names are not checked for duplicates.
Object* AddElement(Object& view, const std::string& name, const ZYN2DBoundingBox& extent, bool hidden,
                   const std::string& lateType) {
  auto* element = new Object(lateType);
  element->name = name;
  element->Add<SpecObjectFacet>()->father = &view;
  element->Add<EltInViewFacet>()->view = &view;
  element->Add<VisuExtentFacet>()->box = extent;
  // The stored value is 1 for hidden and 0 for shown, and ShowOf returns it as it is.
  element->Add<visu::VisPropertiesFacet>()->show = hidden ? 1 : 0;
  // Adopt takes over the reference that came with new, so the view's list becomes the owner
  // without adding another.
  ChildrenOf(view).children.push_back(Ref<ZYNBaseUnknown>::Adopt(element));
  return element;
}

// -1 means that the element has no visual properties, which keeps it apart from shown (0) and
// hidden (1).
int ShowOf(const Object& element) {
  auto* properties = element.Get<visu::VisPropertiesFacet>();
  return properties ? properties->show : -1;
}

// Returns origin, horizontal and vertical direction in that order; the axis facet below is filled
// by these indexes.
std::vector<Object*> AddReferenceElements(Object& view, const ZYN2DBoundingBox& origin,
                                          const ZYN2DBoundingBox& hDirection, const ZYN2DBoundingBox& vDirection) {
  std::vector<Object*> elements = {AddElement(view, "Origin", origin, false, "Point2D"),
                                   AddElement(view, "H direction", hDirection, false, "Line2D"),
                                   AddElement(view, "V direction", vDirection, false, "Line2D")};
  Ref<Object> axis = Object::Make("Axis2D");
  auto* facet = axis->Add<Axis2DFacet>();
  facet->origin = elements[0];
  facet->hDirection = elements[1];
  facet->vDirection = elements[2];
  SketchOf(view).axis = axis.get();
  return elements;
}

// Reuses an existing access facet, so a text made earlier stays, and the new extent then matters
// only for a text still to be created.
ViewTextAccessFacet& AllowViewText(Object& view, bool create, const ZYN2DBoundingBox& extent) {
  auto* access = view.Get<ViewTextAccessFacet>();
  if (!access) access = view.Add<ViewTextAccessFacet>();
  access->newTextExtent = extent;
  // Has to follow the assignment of the extent, which CreateViewText reads. Its result is dropped,
  // so a caller sees a failure only by looking at the facet.
  if (create) access->CreateViewText();
  return *access;
}

// Unlike AddElement this gives no extent and no visual properties, so ShowOf returns -1 for a
// ditto.
Object* AddDitto(Object& view, const std::string& name, const std::string& lateType) {
  auto* ditto = new Object(lateType);
  ditto->name = name;
  ditto->Add<SpecObjectFacet>()->father = &view;
  ditto->Add<EltInViewFacet>()->view = &view;
  ditto->Add<DittoFacet>();
  ChildrenOf(view).children.push_back(Ref<ZYNBaseUnknown>::Adopt(ditto));
  return ditto;
}

}  // namespace sim::drafting

namespace sim::plm {

HRESULT MovableFacet::GetPosition(ZYNMathTransformation& positionOut) {
  positionOut = position;
  return S_OK;
}

// Points are appended to what the list already holds; on failure nothing is added.
HRESULT VisuPointsFacet::GetVisuPoints(ZYNListVal<ZYNMathPoint>& pointsOut) {
  if (FAILED(answer)) return answer;
  for (const ZYNMathPoint& p : points) pointsOut.Append(p);
  return answer;
}

}  // namespace sim::plm

namespace sim::drafting {

// Counts each read, failed ones included, before the preset answer applies.
HRESULT BansenPropertiesFacet::GetAutomaticSize(unsigned char& automaticOut) {
  ++automaticSizeReads;
  if (FAILED(automaticSizeAnswer)) return automaticSizeAnswer;
  automaticOut = automaticSize ? 1 : 0;
  return automaticSizeAnswer;
}

}  // namespace sim::drafting
