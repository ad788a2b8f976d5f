// Geometry of views for the stand-in: where a view lies on its sheet, the
// elements it shows (each with a 2D extent and a show attribute), the
// reference elements of its sketch, its view text, dittos, 3D-grid
// properties, and the 3D products behind 2D-layout views (occurrences,
// positions and visualised points).
#pragma once

#include "SimGuard.h"

#include <functional>
#include <string>
#include <vector>

#include "SimDraftingAvailability.h"
#include "SimObject.h"
#include "SimVisu.h"
#include "ZYN2DBoundingBox.h"
#include "ZYNI2DAxis.h"
#include "ZYNI2DDitto.h"
#include "ZYNI2DVisuExtent.h"
#include "ZYNI3DVisuPoints.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIDrwViewTextAccess.h"
#include "ZYNIMovable.h"
#include "ZYNIPLMNavOccurrence.h"
#include "ZYNIPLMNavRepOccurrence.h"

namespace sim::drafting {

class ViewPositioningFacet : public ZYNIDftViewPositioning {
 public:
  HRESULT GetViewOrigin(ZYNMathPoint2D& originOut) override;
  HRESULT GetViewAngle(double& angleOut) override;
  HRESULT GetViewScale(double& scaleOut) override;
  ZYNMathPoint2D origin;
  double angle = 0;  // radians
  double scale = 1;
  HRESULT answer = S_OK;  // a failure gives nothing
};

class EltInViewFacet : public ZYNIDrwEltInView {
 public:
  HRESULT GetView(ZYNBaseUnknown_var& viewOut) override;
  Object* view = nullptr;  // not owned
};

class DittoFacet : public ZYNI2DDitto {};

class VisuExtentFacet : public ZYNI2DVisuExtent {
 public:
  HRESULT Get2DVisuExtent(ZYN2DBoundingBox& boxOut) override;
  ZYN2DBoundingBox box;
};

// The sketch's origin and directions, each an element of the view.
class Axis2DFacet : public ZYNI2DAxis {
 public:
  ZYNBaseUnknown_var GetOrigin() override { return origin.get(); }
  ZYNBaseUnknown_var GetHDirection() override { return hDirection.get(); }
  ZYNBaseUnknown_var GetVDirection() override { return vDirection.get(); }
  Ref<ZYNBaseUnknown> origin, hDirection, vDirection;
};

// One view text per view; creating it adds a view text to the view
// (AddViewTextElement: late type "AnnViewText", the extent `newTextExtent`,
// the characters `newText`). A failing `createAnswer` creates nothing.
class ViewTextAccessFacet : public ZYNIDrwViewTextAccess {
 public:
  HRESULT GetViewText(ZYNBaseUnknown_var& textOut) override;
  HRESULT CreateViewText() override;
  Object* text = nullptr;  // an element of the view, owned by it
  ZYN2DBoundingBox newTextExtent{0, 10, -5, 0};
  std::string newText = "VIEW";
  HRESULT createAnswer = S_OK;
  int created = 0;                             // view texts made so far
  std::function<void(Object& text)> onCreate;  // dresses each new view text
};

class BansenPropertiesFacet : public ZYNIDibBansenProperties {
 public:
  HRESULT GetGridSize(ZYNMathPoint2D& corner1Out, ZYNMathPoint2D& corner2Out, int& sizeModeOut) override;
  HRESULT GetOverrun(double& overrunOut) override;
  HRESULT GetHorizontalLabels(int& codeOut) override;
  HRESULT SetHorizontalLabels(int code) override;
  HRESULT GetVerticalLabels(int& codeOut) override;
  HRESULT SetVerticalLabels(int code) override;
  HRESULT GetLabelPositionReference(int& referenceOut) override;
  HRESULT SetLabelPositionReference(int reference) override;
  HRESULT SetGridSize(const ZYNMathPoint2D& corner1In, const ZYNMathPoint2D& corner2In) override;
  // Sets the flag only when the answer succeeds; counts the calls.
  HRESULT GetAutomaticSize(unsigned char& automaticOut) override;
  bool automaticSize = false;
  HRESULT automaticSizeAnswer = S_OK;
  int automaticSizeReads = 0;
  ZYNMathPoint2D corner1, corner2;
  int sizeMode = 0;
  double overrun = 0;
  int horizontalLabels = 2;
  int verticalLabels = 2;
  bool labelReadsSilent = false;  // the label reads answer S_OK and write nothing
  int positionReference = 0;
  HRESULT referenceReadAnswer = S_OK;   // a failure leaves the output untouched
  HRESULT referenceWriteAnswer = S_OK;  // a failure writes nothing
  // A failing answer of these leaves the output untouched or writes nothing.
  HRESULT SetAutomaticSize(unsigned char automaticIn) override;
  HRESULT automaticSizeWriteAnswer = S_OK;
  HRESULT GetExplicitSize(ZYNMathPoint2D& corner1Out, ZYNMathPoint2D& corner2Out) override;
  bool explicitSize = false;  // S_FALSE without one
  HRESULT SetOverrun(double overrunIn) override;
  HRESULT overrunReadAnswer = S_OK;
  HRESULT overrunWriteAnswer = S_OK;
  HRESULT GetFontName(ZYNUnicodeString& nameOut) override;
  HRESULT SetFontName(const ZYNUnicodeString& nameIn) override;
  ZYNUnicodeString fontName = "SSS1";
  HRESULT fontNameReadAnswer = S_OK;
  HRESULT fontNameWriteAnswer = S_OK;
  HRESULT GetFontSize(double& sizeOut) override;
  HRESULT SetFontSize(double sizeIn) override;
  double fontSize = 3.5;
  HRESULT fontSizeReadAnswer = S_OK;
  HRESULT fontSizeWriteAnswer = S_OK;
  // Every write, in order: "horizontal=2", "vertical=0", "reference=1",
  // "size=(x1,y1)-(x2,y2)", "automatic=0", "overrun=2.5", "font=SSS2",
  // "fontSize=5".
  std::vector<std::string> writes;
};

// Makes the view stand at `origin` of its sheet, turned by `angle` radians
// and scaled by `scale`.
void PlaceView(Object& view, const ZYNMathPoint2D& origin, double angle = 0, double scale = 1);
// The plane of the view's sketch (the sketch is added when missing).
SketchFacet& SketchOf(Object& view);
void SetSketchPlane(Object& view, const ZYNMathPoint& origin, const ZYNMathVector& first, const ZYNMathVector& second);
// A new element of the view (owned by it): it answers ZYNISpecObject,
// ZYNIDrwEltInView, ZYNI2DVisuExtent with `extent` and ZYNIVisProperties
// (shown unless `hidden`).
Object* AddElement(Object& view, const std::string& name, const ZYN2DBoundingBox& extent, bool hidden = false,
                   const std::string& lateType = "DrwAnnotation");
// The show attribute of an element (0 shown, 1 hidden).
int ShowOf(const Object& element);
// Gives the view's sketch its reference elements: three new elements of the
// view, with these extents. Gives the three elements.
std::vector<Object*> AddReferenceElements(Object& view, const ZYN2DBoundingBox& origin,
                                          const ZYN2DBoundingBox& hDirection, const ZYN2DBoundingBox& vDirection);
// Lets the view carry a view text (ZYNIDrwViewTextAccess); with `create`
// it has one at once, with `extent`.
ViewTextAccessFacet& AllowViewText(Object& view, bool create = false, const ZYN2DBoundingBox& extent = {0, 10, -5, 0});
// A ditto of a detail placed in the view (owned by it): it answers
// ZYNI2DDitto and ZYNIDrwEltInView.
Object* AddDitto(Object& view, const std::string& name, const std::string& lateType = "DrwDetail");

}  // namespace sim::drafting

namespace sim::plm {

class NavOccurrenceFacet : public ZYNIPLMNavOccurrence {};
class NavRepOccurrenceFacet : public ZYNIPLMNavRepOccurrence {};

class MovableFacet : public ZYNIMovable {
 public:
  HRESULT GetPosition(ZYNMathTransformation& positionOut) override;
  ZYNMathTransformation position;
};

class VisuPointsFacet : public ZYNI3DVisuPoints {
 public:
  HRESULT GetVisuPoints(ZYNListVal<ZYNMathPoint>& pointsOut) override;
  std::vector<ZYNMathPoint> points;
  HRESULT answer = S_OK;
};

}  // namespace sim::plm
