/*
 * Computes the boxes that frame what a view shows: 3D boxes around the geometry of a path, laid
 * out on a plane, and 2D boxes around views and their grids. A 3D box is an origin corner plus
 * three edge vectors; the main path measures one context path twice, by bounding sphere and by
 * fitted box, and keeps the smaller result. The 2D side gathers points, converts them to the
 * coordinates asked for and reduces them to one box of floats at the end. Where this code itself
 * returns S_FALSE, it had nothing to do or to measure and left the outputs as they were.
 */
#include "ZYNQrlViewBoxTools.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ZYNDbiAssemblyToolbox.h"
#include "ZYNDfsBoundsToolbox.h"
#include "ZYNDibBansenToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNI2DAxis.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIPLMNavOccurrence.h"
#include "ZYNIPLMNavRepOccurrence.h"
#include "ZYNIPrtPart.h"
#include "ZYNISketch.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"
#include "ZYNIVisProperties.h"
#include "ZYNMathTransformation.h"
#include "ZYNPLMOccurrenceWrapper.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlAutomaticGridBox.h"
#include "ZYNQrlBoundsToolbox.h"

namespace {

constexpr ZYNVisPropertyType kShowProperties = 7;
constexpr ZYNShowAttribut kShown = 0;
constexpr ZYNShowAttribut kHidden = 1;

double LengthTolerance() { return ZYNDibTolerances().GetTolerance(DibLengthTolerance); }

// A path this code owns: released on every way out.
struct PathRelease {
  void operator()(ZYNPathElement* path) const { path->Release(); }
};
using OwnedPath = std::unique_ptr<ZYNPathElement, PathRelease>;

// A double narrowed into a box's float: out of the range of floats it is
// held at the largest one (the plain conversion would be undefined).
float SaturatedFloat(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  // The comparisons also catch the infinities, so 1e300 and positive infinity both become FLT_MAX.
  // NaN compares false with everything and therefore has to be handled before them.
  if (value >= FLT_MAX) return FLT_MAX;
  if (value <= -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

// The product of the edge lengths is the true volume only for perpendicular edges. Here it serves
// to rank two boxes against each other.
double Volume(const ZYNMathVector vectors[3]) { return vectors[0].Norm() * vectors[1].Norm() * vectors[2].Norm(); }

void CopyBox(const ZYNMathPoint& fromOrigin, const ZYNMathVector from[3], ZYNMathPoint& origin,
             ZYNMathVector vectors[3]) {
  origin = fromOrigin;
  for (int k = 0; k < 3; ++k) vectors[k] = from[k];
}

// Sets the show attribute of the object's visualisation properties and tells
// the visualisation. S_FALSE when the object was not in the state `from`.
HRESULT SetShowAttribute(ZYNBaseUnknown_var& object, ZYNShowAttribut from, ZYNShowAttribut to) {
  ZYNIVisProperties_var properties = ZYNQRL_QUERY(ZYNIVisProperties, object.get());
  if (!properties) return E_UNEXPECTED;
  ZYNVisPropertiesValues values;
  properties->GetPropertiesAtt(values, kShowProperties, 0, 0, 0);
  // Preset to hidden, so a read that writes nothing counts as hidden: hiding then returns S_FALSE
  // and changes nothing.
  ZYNShowAttribut show = kHidden;
  values.GetShowAttr(show);
  // The caller relies on this distinction: S_OK means that this call changed the state, so only
  // such objects may be switched back later. An element the user had already hidden must not
  // reappear.
  if (show != from) return S_FALSE;
  values.SetShowAttr(to);
  properties->SetPropertiesAtt(values, kShowProperties, 0, 0, 0);
  ZYNDibVisuEventsToolbox::DispatchModifyVisProperties(properties, 0, kShowProperties, values);
  return S_OK;
}

HRESULT HideVisObject(ZYNBaseUnknown_var& object) { return SetShowAttribute(object, kShown, kHidden); }
HRESULT ShowVisObject(ZYNBaseUnknown_var& object) { return SetShowAttribute(object, kHidden, kShown); }

// The view's existing view text, or a null handle.
ZYNBaseUnknown_var ExistingViewText(ZYNBaseUnknown* view) {
  // The accessor is only asked for a text that exists; a view without the interface gives the same
  // null handle as a view without a text.
  ZYNIDbsViewTextAccess_var access = view;
  ZYNBaseUnknown_var text;
  if (access) access->GetViewText(text);
  return text;
}

// The view's bounds corners, converted as the call asks, appended to
// `points`. A view that fails a check adds nothing.
void AppendViewCorners(ZYNBaseUnknown* entry, const ZYNDrwCoordConverter* reference, bool sheet, bool keepElements,
                       ZYNListValZYNMathPoint2D& points) {
  ZYNIView_var view = ZYNQRL_QUERY(ZYNIView, entry);
  if (!view) return;
  ZYNISketch_var sketch = ZYNQRL_QUERY(ZYNISketch, view.get());
  if (!sketch) return;
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
  if (!context) return;
  ZYNDrwCoordConverter own;
  // Anything other than S_OK is refused here, S_FALSE included, because the corners below cannot
  // be placed without a valid converter.
  if (context->SetConverterBaseView(own) != S_OK) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }

  // The sketch's reference elements would widen the bounds: hidden for the
  // computation, and only those this call hid are shown again.
  std::vector<ZYNBaseUnknown_var> hidden;
  if (!keepElements) {
    ZYNI2DAxis_var axis;
    sketch->GetAbsoluteAxis(axis);
    if (axis) {
      const ZYNISpecObject_var elements[3] = {axis->GetOrigin(), axis->GetHDirection(), axis->GetVDirection()};
      for (const ZYNISpecObject_var& element : elements) {
        if (!element) continue;
        ZYNBaseUnknown_var object = element.get();
        if (HideVisObject(object) == S_OK) hidden.push_back(object);
      }
    }
  }
  int status = 0;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  HRESULT hr = ZYNDfsBoundsToolbox::ComputeViewVisuBounds(view, status, xmin, xmax, ymin, ymax);
  // Done before the result is examined, so the elements come back even when the computation
  // failed. An early return above this line would leave them hidden.
  for (ZYNBaseUnknown_var& object : hidden) ShowVisObject(object);

  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Success alone is not enough: only with status 2 or 3 are the four extents used, and with any
  // other the view adds no corner and raises no assertion.
  if (status != 2 && status != 3) return;
  const ZYNMathPoint2D corners[4] = {{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
  // All four corners are needed because a conversion may turn the view. For a unit square turned
  // by 45 degrees, the corners (0,0) and (1,1) alone land on one vertical line and give a width of
  // 0; the other two give the real width of about 1.41.
  for (int k = 3; k >= 0; --k) {
    ZYNMathPoint2D point = corners[k];
    // A conversion without an answer (a sketch of parallel directions)
    // leaves the corner out rather than placing it anywhere.
    if (reference) {
      ZYNMathPoint space;
      // Space is the common ground between two views: the point leaves its own view's coordinates
      // and enters those of the reference view.
      if (FAILED(own.ViewToSpace(point, space)) || FAILED(reference->SpaceToView(space, point))) continue;
    }
    // Once a reference is used, the point is already in that view's coordinates, so the reference
    // and not the view's own converter has to take it to the sheet.
    if (sheet && FAILED((reference ? *reference : own).ViewToSheet(point, point))) continue;
    points.Append(point);
  }
}

}  // namespace

// Picks the part of the path that 3D measuring should work on. For a representation occurrence
// this is a path built from its father; otherwise it is the sub-path to the part, or failing that
// to the navigation occurrence. On success the caller owns `context` and must release it; on
// failure `context` is not written.
HRESULT ZYNQrlViewBoxTools::Get3DBackgroundContext(ZYNPathElement& path, ZYNPathElement*& context) {
  OwnedPath occurrence(path.GetSubPath(ZYNIPLMNavRepOccurrence::InterfaceName()));
  if (occurrence) {
    ZYNPLMOccurrenceWrapper wrapper(occurrence.get());
    ZYNPLMOccurrenceWrapper father;
    if (FAILED(wrapper.GetFather(father))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // The new path is built from `occurrence`, which is released only when this block is left.
    // Ownership of the new path goes to the caller.
    ZYNPathElement* built = father.BuildPathElement(occurrence.get());
    if (!built) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    context = built;
    return S_OK;
  }
  ZYNPathElement* sub = path.GetSubPath(ZYNIPrtPart::InterfaceName());
  if (!sub) sub = path.GetSubPath(ZYNIPLMNavOccurrence::InterfaceName());
  if (!sub) return E_FAIL;
  context = sub;
  return S_OK;
}

HRESULT ZYNQrlViewBoxTools::Compute3DBackgroundBoundingBox(ZYNPathElement* path, CoordinateSystem system,
                                                           const ZYNMathPlane& plane, ZYNMathPoint& origin,
                                                           ZYNMathVector vectors[3], ZYNIDriFilter* filter) {
  ZYNDbrViewBoxTools tool(path, static_cast<ZYNDbrViewBoxTools::CoordinateSystem>(system), plane, 0, 1);
  // The path is given to the tool before the box is asked for. The result of ComputeBox goes back
  // unchanged and without an assertion, unlike in the sphere variant below.
  tool.AddPath(path, filter, ZYNOmxList<ZYNIDriClipping>(), 0);
  return tool.ComputeBox(origin, vectors);
}

// Measures the leaf object's bounding sphere, carries it through the inverse of the
// part-to-context transformation and encloses it in a cube laid out on the plane. S_OK is the only
// result with which the origin and vectors are filled.
HRESULT ZYNQrlViewBoxTools::Compute3DBackgroundBoundingSphere(ZYNPathElement* path, const ZYNMathPlane& plane,
                                                              ZYNMathPoint& origin, ZYNMathVector vectors[3]) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Paths are indexed from 0, so the leaf is at size minus 1, unlike the value lists in this code,
  // which run from 1 to Size().
  ZYNBaseUnknown* leaf = path->GetSize() > 0 ? (*path)[path->GetSize() - 1] : nullptr;
  if (!leaf) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNMathTransformation partToContext;
  ZYNDbiAssemblyToolbox::GetMechPartToContextTransfo(path, partToContext);
  ZYNMathTransformation contextToPart;
  if (FAILED(partToContext.GetInverse(contextToPart))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYN3DBoundingSphere sphere;
  if (FAILED(ZYNQrlBoundsToolbox::Get3DVisuObjectBoudingSphere(leaf, sphere))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // A sphere in state 0 or 2, or with a radius below the length tolerance, gives no usable box.
  // That is an ordinary outcome and raises no assertion.
  if (sphere.GetState() == 0 || sphere.GetState() == 2) return S_FALSE;
  if (LengthTolerance() > sphere.GetRadius()) return S_FALSE;

  const float* c = sphere.GetCenter();
  ZYNMathPoint centre(c[0], c[1], c[2]);
  // The radius is measured again after the transformation, between the moved centre and a moved
  // point of the sphere, so a uniform scale is carried along: radius 5 under a scale of 2 becomes
  // 10. This point must be computed before `centre` is overwritten.
  ZYNMathPoint onSphere = centre + ZYNMathVector(sphere.GetRadius(), 0, 0);
  centre = contextToPart * centre;
  double radius = centre.DistanceTo(contextToPart * onSphere);
  if (FAILED(ComputeViewBoxFromSphere(centre, radius, plane, 0, origin, vectors))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Builds a cube with edges of twice the radius around the sphere, its depth edge perpendicular to
// the plane. Take the plane z = 0 with normal +z and first directions x and y, a centre (0,0,10)
// and radius 2, without useNormal: n is (0,0,-1), the origin becomes (2,-2,12) and the edges are
// (-4,0,0), (0,4,0) and (0,0,-4). The origin thus lies on the side away from the plane and the
// depth runs towards it.
HRESULT ZYNQrlViewBoxTools::ComputeViewBoxFromSphere(const ZYNMathPoint& centre, const double& radius,
                                                     const ZYNMathPlane& plane, unsigned char useNormal,
                                                     ZYNMathPoint& origin, ZYNMathVector vectors[3]) {
  if (!vectors) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const double tolerance = LengthTolerance();
  // Points from the centre to the plane. A centre lying on the plane gives a vector too short to
  // have a direction, so the plane's normal takes its place.
  ZYNMathVector n = plane.Project(centre) - centre;
  if (useNormal || n.Norm() < tolerance) n = plane.GetNormal();
  n.Normalize();  // a plane of parallel directions has no normal: n stays null

  ZYNMathPoint corner = centre - n * radius;
  ZYNMathVector e[3] = {plane.GetFirstDirection(), plane.GetSecondDirection(), plane.GetNormal()};
  ZYNMathVector depth = e[2];
  // The sum of two opposite unit vectors is null, which is how a depth running against n is
  // recognised. The first edge is reversed together with the depth so that the three edges keep
  // their handedness.
  if (SUCCEEDED(depth.Normalize()) && (n + depth).Norm() < tolerance) {
    e[2] = -e[2];
    e[0] = -e[0];
  }
  for (ZYNMathVector& v : e) {
    v.Normalize();
    v = v * (2 * radius);
  }
  origin = corner - e[0] * 0.5 - e[1] * 0.5;
  for (int k = 0; k < 3; ++k) vectors[k] = e[k];
  return S_OK;
}

// Tries a sphere-based cube and a fitted box on the same context and returns the one with the
// smaller volume. One of them may fail without harm; S_FALSE comes back when neither succeeds,
// with the origin and vectors untouched.
HRESULT ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(ZYNPathElement& path, const ZYNMathPlane& plane,
                                                       ZYNMathPoint& origin, ZYNMathVector vectors[3],
                                                       ZYNIDriFilter* filter) {
  ZYNPathElement* found = nullptr;
  HRESULT hr = Get3DBackgroundContext(path, found);
  // Taken over before the result is checked; after a failure the pointer is still null, and a null
  // unique_ptr releases nothing.
  OwnedPath context(found);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!context) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (!vectors) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  ZYNMathPoint sphereOrigin;
  ZYNMathVector sphereVectors[3];
  bool sphereOk = Compute3DBackgroundBoundingSphere(context.get(), plane, sphereOrigin, sphereVectors) == S_OK;

  ZYNMathPoint boxOrigin;
  ZYNMathVector boxVectors[3];
  ZYNDbrViewBoxTools tool(context.get(), ZYNDbrViewBoxTools::PartCoordinates, plane, 0, 1);
  tool.AddPath(context.get(), filter, ZYNOmxList<ZYNIDriClipping>(), 0);
  bool boxOk = tool.ComputeBox(boxOrigin, boxVectors) == S_OK;

  // The context path goes with `context` on every way out, this one too.
  if (!sphereOk && !boxOk) return S_FALSE;
  // A sphere of radius 5 gives a cube of 1000, so a fitted box of 10 by 10 by 2, with 200,
  // replaces it. On equal volumes the sphere's cube is kept.
  if (!sphereOk || (boxOk && Volume(sphereVectors) > Volume(boxVectors)))
    CopyBox(boxOrigin, boxVectors, origin, vectors);
  else
    CopyBox(sphereOrigin, sphereVectors, origin, vectors);
  return S_OK;
}

HRESULT ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(ZYNPathElement& path, const ZYNMathPlane& plane,
                                                       unsigned char orientation, ZYNMathPoint& origin,
                                                       ZYNMathVector vectors[3], ZYNIDriFilter* filter) {
  HRESULT hr = Compute3DBackgroundViewBox(path, plane, origin, vectors, filter);
  // Compares with S_OK and not with FAILED, since after S_FALSE the vectors hold no box that could
  // be flipped.
  if (hr != S_OK) return hr;
  ZYNMathVector normal = plane.GetNormal();
  // With an orientation asked for, the depth edge must not run against the plane's normal. Without
  // one, the box is turned when its origin is closer to the plane than half the depth: for a depth
  // of 6, a distance of 1 flips and a distance of 10 does not.
  bool flip = orientation ? vectors[2] * normal < 0 : vectors[2].Norm() / 2 > plane.DistanceTo(origin);
  if (flip) {
    // Describes the same box from its opposite side. Origin (0,0,0) with edges (4,0,0) and (0,0,6)
    // becomes origin (4,0,6) with edges (-4,0,0) and (0,0,-6). The origin has to move first, while
    // the edges still have their old signs, and reversing two edges keeps the handedness.
    origin = origin + vectors[0] + vectors[2];
    vectors[0] = -vectors[0];
    vectors[2] = -vectors[2];
  }
  return S_OK;
}

// Turns the view box on the axis system's first two directions into a box centred on the axis
// origin. Any result other than S_OK from the view box is passed on, and the outputs then stay
// untouched.
HRESULT ZYNQrlViewBoxTools::ComputeViewBoxFromAxisSystem(ZYNPathElement& path, ZYNMathAxis& axis, ZYNMathPoint& origin,
                                                         ZYNMathVector vectors[3]) {
  if (!vectors) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const ZYNMathPoint& o = axis.GetOrigin();
  const ZYNMathVector& u = axis.GetFirstDirection();
  const ZYNMathVector& v = axis.GetSecondDirection();
  const ZYNMathVector& w = axis.GetThirdDirection();
  ZYNMathPoint boxOrigin;
  ZYNMathVector e[3];
  HRESULT hr = Compute3DBackgroundViewBox(path, ZYNMathPlane(o, u, v), boxOrigin, e, nullptr);
  if (hr != S_OK) return hr;

  const ZYNMathPoint corners[8] = {
      boxOrigin,        boxOrigin + e[0],        boxOrigin + e[1],        boxOrigin + e[0] + e[1],
      boxOrigin + e[2], boxOrigin + e[0] + e[2], boxOrigin + e[1] + e[2], boxOrigin + e[0] + e[1] + e[2]};
  // The search starts at the first corner: starting at (0, 0, 0) would size
  // a box whose corners all lie on the axis origin by that origin's
  // distance from the world origin.
  ZYNMathPoint farthest = corners[0];
  double farthestDistance = o.DistanceTo(farthest);
  for (int k = 1; k < 8; ++k) {
    double d = o.DistanceTo(corners[k]);
    if (d > farthestDistance) {
      farthest = corners[k];
      farthestDistance = d;
    }
  }
  // With edges parallel to the axes, the farthest corner is the farthest one along each axis at
  // once, so its distances are half the edges. A box of x -1..3, y 0..2, z -4..1 seen from (0,0,0)
  // has (3,2,-4) as its farthest corner, which gives the origin (-3,-2,-4) and edges of 6, 4 and
  // 8. This counts on directions of unit length.
  ZYNMathVector d = o - farthest;
  double a = std::abs(d * u), b = std::abs(d * v), c = std::abs(d * w);
  origin = o - u * a - v * b - w * c;
  vectors[0] = u * (2 * a);
  vectors[1] = v * (2 * b);
  vectors[2] = w * (2 * c);
  return S_OK;
}

ZYN2DBoundingBox ZYNQrlViewBoxTools::ComputeBoundingBoxFromPoints(const ZYNListValZYNMathPoint2D& points) {
  // Without points the box stays a default-constructed one and is not placed around (0,0).
  if (points.Size() == 0) return ZYN2DBoundingBox();
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (int i = points.Size(); i >= 1; --i) {
    const ZYNMathPoint2D& p = points[i];
    // The first point visited sets all four extremes. Starting from the zeros would draw the
    // origin in: (5,5) and (7,8) would give 0..7 by 0..8 instead of 5..7 by 5..8.
    if (i == points.Size()) {
      xmin = xmax = p.x;
      ymin = ymax = p.y;
      continue;
    }
    if (p.x < xmin) xmin = p.x;
    if (p.x > xmax) xmax = p.x;
    if (p.y < ymin) ymin = p.y;
    if (p.y > ymax) ymax = p.y;
  }
  return ZYN2DBoundingBox(SaturatedFloat(xmin), SaturatedFloat(xmax), SaturatedFloat(ymin), SaturatedFloat(ymax));
}

HRESULT ZYNQrlViewBoxTools::Compute3DGridBounds(const ZYNBaseUnknown_var& owner, unsigned char sheet,
                                                ZYN2DBoundingBox& box) {
  if (!owner) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIDibBansenOwner_var gridOwner = owner.get();
  // A grid that is not displayed, or has no working support, is an ordinary case: S_FALSE, with
  // `box` left alone.
  if (!gridOwner || !gridOwner->GetGridDisplay()) return S_FALSE;
  ZYNBaseUnknown_var support;
  if (FAILED(gridOwner->GetWorkingSupport(support, 0)) || !support) return S_FALSE;
  ZYNIDibBansenProperties_var properties = ZYNQRL_QUERY(ZYNIDibBansenProperties, owner.get());
  if (!properties) return E_UNEXPECTED;

  ZYNMathPoint2D p1(0, 0), p2(0, 0);
  int sizeMode = 0;
  properties->GetGridSize(p1, p2, sizeMode);
  // In these two modes the stored corners are replaced by automatic ones. The helper writes its
  // corners only on S_OK, so otherwise the stored size remains in use.
  if (sizeMode == 1 || sizeMode == 2) ZYNQrlGetAutomaticGridBox(gridOwner, properties, p1, p2);
  if (sheet) {
    ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, owner.get());
    if (!context) return E_UNEXPECTED;
    ZYNDrwCoordConverter converter;
    context->SetConverterBaseView(converter);
    converter.ViewToSheet(p1, p1);
    converter.ViewToSheet(p2, p2);
  }
  // Going through the point reduction sorts the coordinates, so the corners need not be in
  // lower-left, upper-right order after the conversion.
  box = ComputeBoundingBoxFromPoints(ZYNListValZYNMathPoint2D{p1, p2});
  return S_OK;
}

HRESULT ZYNQrlGetAutomaticGridBox(ZYNIDibBansenOwner* owner, ZYNIDibBansenProperties* properties,
                                  ZYNMathPoint2D& corner1, ZYNMathPoint2D& corner2) {
  // Works on copies, so that the caller's corners survive when the toolbox gives no box.
  ZYNMathPoint2D p1 = corner1, p2 = corner2;
  HRESULT hr = ZYNDibBansenToolbox::GetBansenOwner2DBoxAuto(owner, p1, p2);
  if (hr != S_OK) return hr;
  double overrun = 0.0;
  if (properties) properties->GetOverrun(overrun);
  // The overrun widens the box on all sides: with 2, the corners (0,0) and (10,5) become (-2,-2)
  // and (12,7). Without properties the overrun is 0.
  corner1 = ZYNMathPoint2D(p1.x - overrun, p1.y - overrun);
  corner2 = ZYNMathPoint2D(p2.x + overrun, p2.y + overrun);
  return S_OK;
}

// Merges the corners of all views listed for the component into one box. A view that fails a check
// is skipped, so S_OK can also come with a default-constructed box when none contributed; an empty
// view list is an error instead.
HRESULT ZYNQrlViewBoxTools::ComputeViewOrSectionVisuBounds(ZYNBaseUnknown_var& view, unsigned char sheet,
                                                           unsigned char contextView, unsigned char keepElements,
                                                           ZYN2DBoundingBox& box) {
  ZYNIDbsViewsOfComponent_var component = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, view.get());
  if (!component) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var views;
  if (FAILED(component->GetViewList2(views, nullptr)) || views.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // A null reference tells AppendViewCorners to keep each view's own coordinates. With
  // `contextView` set, every corner is brought into the coordinates of the view passed in.
  std::unique_ptr<ZYNDrwCoordConverter> reference;
  if (contextView) {
    ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
    if (!context) return E_UNEXPECTED;
    ZYNDrwCoordConverter converter;
    if (context->SetConverterBaseView(converter) != S_OK) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    reference = std::make_unique<ZYNDrwCoordConverter>(converter);
  }
  ZYNListValZYNMathPoint2D points;
  for (const ZYNBaseUnknown_var& entry : views)
    AppendViewCorners(entry.get(), reference.get(), sheet != 0, keepElements != 0, points);
  box = ComputeBoundingBoxFromPoints(points);
  return S_OK;
}

HRESULT ZYNQrlViewBoxTools::HideViewText(ZYNBaseUnknown* view) {
  ZYNBaseUnknown_var text = ExistingViewText(view);
  // S_FALSE therefore has two causes: the view has no text, or its text was not shown to begin
  // with.
  if (!text) return S_FALSE;
  return HideVisObject(text);
}

HRESULT ZYNQrlViewBoxTools::ShowViewText(ZYNBaseUnknown* view) {
  ZYNBaseUnknown_var text = ExistingViewText(view);
  if (!text) return S_FALSE;
  return ShowVisObject(text);
}

// Gives an empty box a position without giving it a size: both extents in x are equal, and so are
// both in y. The point is the view's origin or, when `viewOrigin` is 0, simply (0,0). A box that
// is not empty is left alone and answered with S_FALSE.
HRESULT ZYNQrlViewBoxTools::ResetToViewOriginIfEmpty(ZYNBaseUnknown* view, unsigned char viewOrigin,
                                                     ZYN2DBoundingBox& box) {
  if (!box.IsEmpty()) return S_FALSE;
  ZYNMathPoint2D point(0, 0);
  if (viewOrigin) {
    ZYNIDftViewPositioning_var positioning = ZYNQRL_QUERY(ZYNIDftViewPositioning, view);
    if (!positioning) return E_UNEXPECTED;
    positioning->GetViewOrigin(point);
  }
  float x = SaturatedFloat(point.x), y = SaturatedFloat(point.y);
  box = ZYN2DBoundingBox(x, x, y, y);
  return S_OK;
}
