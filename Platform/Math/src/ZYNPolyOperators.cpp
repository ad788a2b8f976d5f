// The polygon operators of the stand-in, computed by Boost.Geometry.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <vector>

// Boost includes headers of its own that it has deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "SimPolygons.h"
#include "SimReset.h"
#include "ZYNPolyArePointsTurningCCW.h"
#include "ZYNPolyBuildSimplePolygonOper2D.h"
#include "ZYNPolyConvexHullOper2D.h"
#include "ZYNPolyFaceIter2D.h"
#include "ZYNPolyFaceLoopIter2D.h"
#include "ZYNPolyLoopVertexIter2D.h"
#include "ZYNPolyPolygonBooleanOper2D.h"

namespace bg = boost::geometry;

namespace {

using BPoint = bg::model::d2::point_xy<double>;
// Counter-clockwise outer rings and clockwise holes, closed rings.
using BPolygon = bg::model::polygon<BPoint, false, true>;
using BMulti = bg::model::multi_polygon<BPolygon>;
using BRing = BPolygon::ring_type;

// Both constructors raise this count and the destructor lowers it, so copies count as well. It
// lies outside State, so a reset leaves it alone and polygons still alive stay counted.
std::atomic<long> g_livePolygons{0};

// An outcome planned for one Boolean operation. Run returns `answer` without computing anything;
// with `partial` it also leaves a copy of the first operand as the result, so a caller can meet a
// failure code and a polygon together.
struct BooleanFailure {
  HRESULT answer = S_OK;
  bool partial = false;
};
// Both maps are keyed by operation code. The reset replaces the whole struct, so a field added
// here is cleared with the others.
struct State {
  std::map<int, BooleanFailure> failures;
  std::map<int, int> runs;
  std::vector<ZYNMathPoint2D> unreadable;
};
State& TheState() {
  static State state;
  return state;
}
// The value is not what matters: initialising it registers the reset. TheState builds its object
// on first use, so the order of static initialisation does no harm.
const bool g_reset = sim::RegisterReset([] { TheState() = State(); });

// Matches by position, not by vertex, so one listed point makes each vertex at that place
// unreadable, whichever polygon holds it.
bool Readable(const ZYNMathPoint2D& p) {
  const std::vector<ZYNMathPoint2D>& unreadable = TheState().unreadable;
  return std::find(unreadable.begin(), unreadable.end(), p) == unreadable.end();
}

bool Finite(const ZYNMathPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Twice the signed area of the cycle (positive counter-clockwise).
double DoubleArea(const std::vector<ZYNMathPoint2D>& points) {
  // The unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2; walked the other way it
  // gives -2. The modulo joins the last point to the first, so callers pass open cycles. No points
  // give 0.
  double sum = 0;
  for (std::size_t i = 0, n = points.size(); i < n; ++i) {
    const ZYNMathPoint2D& a = points[i];
    const ZYNMathPoint2D& b = points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

BRing ClosedRing(const std::vector<ZYNMathPoint2D>& points, bool reverse) {
  BRing ring;
  ring.reserve(points.size() + 1);
  for (const ZYNMathPoint2D& p : points) ring.emplace_back(p.x, p.y);
  // Reversing comes before closing, so that the repeated end point is a copy of the new first one.
  if (reverse) std::reverse(ring.begin(), ring.end());
  if (!ring.empty()) ring.push_back(ring.front());
  return ring;
}

std::vector<ZYNMathPoint2D> OpenPoints(const BRing& ring) {
  std::vector<ZYNMathPoint2D> points;
  points.reserve(ring.size());
  for (const BPoint& p : ring) points.emplace_back(p.x(), p.y());
  // Undoes the closing of ClosedRing. The size test keeps a ring of a single point from losing it.
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  return points;
}

ZYNPolyLoop2D LoopOf(const std::vector<ZYNMathPoint2D>& points) {
  ZYNPolyLoop2D loop;
  loop.vertices.reserve(points.size());
  for (const ZYNMathPoint2D& p : points) loop.vertices.emplace_back(p);
  return loop;
}

}  // namespace

// What the operators read of a polygon and how they make one.
struct ZYNPolyGeometry {
  static const ZYNMathPoint2D& Position(const ZYNPolyVertex2D& v) { return v._position; }

  // Takes positions directly, without asking Readable, so the Booleans still work on points that
  // GetVertexPosition refuses.
  static std::vector<ZYNMathPoint2D> Points(const ZYNPolyLoop2D& loop) {
    std::vector<ZYNMathPoint2D> points;
    points.reserve(loop.vertices.size());
    for (const ZYNPolyVertex2D& v : loop.vertices) points.push_back(v._position);
    return points;
  }

  // The polygon in Boost's orientation; false when its own is not known.
  static bool ToMulti(const ZYNPolyPolygon2D& polygon, BMulti& out) {
    const int orientation = polygon.GetOrientation();
    if (orientation != ZYNPolyPolygon2D::OrientationCCW && orientation != ZYNPolyPolygon2D::OrientationCW) return false;
    // One flag turns outer loops and holes alike, so holes must run opposite to their outer loop
    // in the source polygon. Loop 0 of a face is the outer one, the rest are its holes.
    const bool reverse = orientation == ZYNPolyPolygon2D::OrientationCW;
    for (const ZYNPolyFace2D& face : polygon.Faces()) {
      // Without loops there is no outer boundary, and front() on an empty vector is undefined.
      if (face.loops.empty()) continue;
      BPolygon p;
      p.outer() = ClosedRing(Points(face.loops.front()), reverse);
      for (std::size_t k = 1; k < face.loops.size(); ++k)
        p.inners().push_back(ClosedRing(Points(face.loops[k]), reverse));
      out.push_back(std::move(p));
    }
    return true;
  }

  static std::unique_ptr<ZYNPolyPolygon2D> FromMulti(const BMulti& multi) {
    auto polygon = std::make_unique<ZYNPolyPolygon2D>();
    for (const BPolygon& p : multi) {
      ZYNPolyFace2D face;
      face.loops.push_back(LoopOf(OpenPoints(p.outer())));
      for (const BRing& inner : p.inners()) face.loops.push_back(LoopOf(OpenPoints(inner)));
      polygon->Faces().push_back(std::move(face));
    }
    // The rings come in BPolygon's counter-clockwise order, so the orientation is set without
    // being measured.
    polygon->SetOrientation(ZYNPolyPolygon2D::OrientationCCW);
    return polygon;
  }
};

// ---- Polygons and their iterators -------------------------------------------

ZYNPolyPolygon2D::ZYNPolyPolygon2D() { ++g_livePolygons; }
ZYNPolyPolygon2D::ZYNPolyPolygon2D(const ZYNPolyPolygon2D& other)
    : _faces(other._faces), _orientation(other._orientation) {
  ++g_livePolygons;
}
ZYNPolyPolygon2D::~ZYNPolyPolygon2D() { --g_livePolygons; }

// Compares addresses, not positions: a vertex of a copy of this polygon is not held by it, though
// its position is equal.
bool ZYNPolyPolygon2D::Holds(const ZYNPolyVertex2D* vertex) const {
  for (const ZYNPolyFace2D& face : _faces)
    for (const ZYNPolyLoop2D& loop : face.loops)
      if (!loop.vertices.empty() && vertex >= loop.vertices.data() &&
          vertex < loop.vertices.data() + loop.vertices.size())
        return true;
  return false;
}

HRESULT ZYNPolyPolygon2D::GetVertexPosition(const ZYNPolyVertex2D* vertex, ZYNMathPoint2D& position) const {
  // Membership is settled before the pointer is read, so a foreign vertex is never dereferenced.
  // On either failure `position` keeps its value.
  if (!vertex || !Holds(vertex)) return E_INVALIDARG;
  if (!Readable(vertex->_position)) return E_FAIL;
  position = vertex->_position;
  return S_OK;
}

namespace {
// Gives the current item and moves on. At the end `next` stays put, so further calls keep
// answering null, as they do when there is nothing to iterate over.
template <class T>
const T* Step(const std::vector<T>* items, std::size_t& next) {
  if (!items || next >= items->size()) return nullptr;
  return &(*items)[next++];
}
}  // namespace

const ZYNPolyFace2D* ZYNPolyFaceIter2D::Begin() {
  _next = 0;
  return Next();
}
const ZYNPolyFace2D* ZYNPolyFaceIter2D::Next() { return Step(_over ? &_over->Faces() : nullptr, _next); }

const ZYNPolyLoop2D* ZYNPolyFaceLoopIter2D::Begin() {
  _next = 0;
  return Next();
}
const ZYNPolyLoop2D* ZYNPolyFaceLoopIter2D::Next() { return Step(_over ? &_over->loops : nullptr, _next); }

const ZYNPolyVertex2D* ZYNPolyLoopVertexIter2D::Begin() {
  _next = 0;
  return Next();
}
const ZYNPolyVertex2D* ZYNPolyLoopVertexIter2D::Next() { return Step(_over ? &_over->vertices : nullptr, _next); }

// ---- Orientation --------------------------------------------------------------

int ZYNPolyArePointsTurningCCW(ZYNPolyExactArithmetic* arithmetic, const ZYNMathPoint2D* points, int count) {
  if (!arithmetic || !points || count < 3) return 0;
  std::vector<ZYNMathPoint2D> cycle(points, points + count);
  if (!std::all_of(cycle.begin(), cycle.end(), Finite)) return 0;
  const double area = DoubleArea(cycle);
  // Finite coordinates can still overflow here: 1e200 times 1e200 is infinite. Zero also covers
  // points on one line and crossing cycles whose lobes cancel out.
  if (!std::isfinite(area) || area == 0) return 0;
  return area > 0 ? 1 : -1;
}

// ---- Building -------------------------------------------------------------------

ZYNPolyBuildSimplePolygonOper2D::~ZYNPolyBuildSimplePolygonOper2D() = default;

HRESULT ZYNPolyBuildSimplePolygonOper2D::Run(int count, const ZYNMathPoint2D* points, int, void*) {
  // The old polygon goes first, so a failed run leaves none behind.
  _polygon.reset();
  if (!_arithmetic || count < 0 || (!points && count > 0)) return E_INVALIDARG;
  std::vector<ZYNMathPoint2D> cycle;
  cycle.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!Finite(points[i])) return E_FAIL;
    // Repeated neighbours are dropped here and a repeated closing point just below: A, A, B, C, A
    // becomes A, B, C. The test for three points must follow both.
    if (cycle.empty() || !(cycle.back() == points[i])) cycle.push_back(points[i]);
  }
  while (cycle.size() > 1 && cycle.front() == cycle.back()) cycle.pop_back();
  if (cycle.size() < 3) return E_FAIL;
  const double area = DoubleArea(cycle);
  if (!std::isfinite(area) || area == 0) return E_FAIL;
  // Validity is judged in Boost's orientation; the polygon keeps the given one.
  BPolygon check;
  check.outer() = ClosedRing(cycle, area < 0);
  try {
    if (!bg::is_valid(check)) return E_FAIL;
  } catch (const std::exception&) {
    return E_FAIL;
  }
  auto polygon = std::make_unique<ZYNPolyPolygon2D>();
  ZYNPolyFace2D face;
  face.loops.push_back(LoopOf(cycle));
  polygon->Faces().push_back(std::move(face));
  _polygon = std::move(polygon);
  return S_OK;
}

// ---- Booleans -------------------------------------------------------------------

ZYNPolyPolygonBooleanOper2D::~ZYNPolyPolygonBooleanOper2D() = default;

// Stores the pointers only; both polygons must still be alive when Run reads them.
void ZYNPolyPolygonBooleanOper2D::SetOperands(const ZYNPolyPolygon2D* first, const ZYNPolyPolygon2D* second) {
  _first = first;
  _second = second;
}

HRESULT ZYNPolyPolygonBooleanOper2D::Run() {
  _result.reset();
  if (!_arithmetic || !_first || !_second || (_operation != Union && _operation != Intersection)) return E_INVALIDARG;
  State& state = TheState();
  // Counted before planned failures and conversion, so failed runs count too, but calls refused
  // for their arguments do not.
  ++state.runs[_operation];
  auto failure = state.failures.find(_operation);
  if (failure != state.failures.end()) {
    if (failure->second.partial) _result = std::make_unique<ZYNPolyPolygon2D>(*_first);
    return failure->second.answer;
  }
  BMulti first, second, out;
  if (!ZYNPolyGeometry::ToMulti(*_first, first) || !ZYNPolyGeometry::ToMulti(*_second, second)) return E_FAIL;
  try {
    if (_operation == Union)
      bg::union_(first, second, out);
    else
      bg::intersection(first, second, out);
  } catch (const std::exception&) {
    return E_FAIL;
  }
  // Pieces without area (touching edges or corners) are no result.
  std::erase_if(out, [](const BPolygon& p) { return !(bg::area(p) > 0); });
  // S_OK may come without a result: two squares that share just an edge have an empty
  // intersection. Callers must check the result as well as the code.
  if (!out.empty()) _result = ZYNPolyGeometry::FromMulti(out);
  return S_OK;
}

// ---- Convex hull ----------------------------------------------------------------

HRESULT ZYNPolyConvexHullOper2D::Run() {
  _hull.clear();
  if (!_arithmetic || !_polygon) return E_INVALIDARG;
  std::vector<ZYNMathPoint2D> points;
  for (const ZYNPolyFace2D& face : _polygon->Faces())
    for (const ZYNPolyLoop2D& loop : face.loops)
      for (const ZYNPolyVertex2D& v : loop.vertices) {
        const ZYNMathPoint2D& p = ZYNPolyGeometry::Position(v);
        // Points that cannot be used are skipped without failing the run. A NaN must not reach the
        // sort, whose ordering it would break.
        if (Readable(p) && Finite(p)) points.push_back(p);
      }
  // By x, then by y. This brings equal points together for unique and also picks the first corner
  // of the hull.
  auto less = [](const ZYNMathPoint2D& a, const ZYNMathPoint2D& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  std::sort(points.begin(), points.end(), less);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.empty()) return S_OK;
  const ZYNMathPoint2D& low = points.front();
  const ZYNMathPoint2D& high = points.back();
  // The first and last sorted points span the whole set if it is collinear. For (0,0), (1,1),
  // (2,2) the middle one gives 2*1 - 2*1 = 0, so the hull is (0,0), (2,2). A single point passes
  // too and gives a hull of one.
  const bool onOneLine = std::all_of(points.begin(), points.end(), [&](const ZYNMathPoint2D& p) {
    return (high.x - low.x) * (p.y - low.y) - (high.y - low.y) * (p.x - low.x) == 0;
  });
  if (onOneLine) {
    _hull.push_back(low);
    if (points.size() > 1) _hull.push_back(high);
    return S_OK;
  }
  bg::model::multi_point<BPoint> cloud;
  for (const ZYNMathPoint2D& p : points) cloud.emplace_back(p.x, p.y);
  BRing ring;
  try {
    bg::convex_hull(cloud, ring);
  } catch (const std::exception&) {
    return E_FAIL;
  }
  std::vector<ZYNMathPoint2D> hull = OpenPoints(ring);
  if (DoubleArea(hull) < 0) std::reverse(hull.begin(), hull.end());
  // Corners only: a point on the segment of its neighbours goes.
  std::vector<ZYNMathPoint2D> corners;
  for (std::size_t i = 0, n = hull.size(); i < n; ++i) {
    const ZYNMathPoint2D& a = hull[(i + n - 1) % n];
    const ZYNMathPoint2D& b = hull[i];
    const ZYNMathPoint2D& c = hull[(i + 1) % n];
    // For (0,0), (1,0), (2,0) the product is 1*0 - 0*2 = 0 and the middle point is dropped.
    // Neighbours come from `hull`, so earlier removals do not change the test.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) != 0) corners.push_back(b);
  }
  auto start = std::min_element(corners.begin(), corners.end(), less);
  // Starts the hull at its lowest corner in sort order while keeping the turning direction, so
  // vertex indices do not depend on where Boost began.
  std::rotate(corners.begin(), start, corners.end());
  _hull = std::move(corners);
  return S_OK;
}

HRESULT ZYNPolyConvexHullOper2D::GetVertexPosition(int index, ZYNMathPoint2D& position) const {
  if (index < 0 || index >= GetNbVertices()) return E_INVALIDARG;
  position = _hull[static_cast<std::size_t>(index)];
  return S_OK;
}

// ---- Test driving -------------------------------------------------------------

namespace sim::math {
long LivePolygons() { return g_livePolygons.load(); }
// The plan holds for each later run of that operation until it is replaced or the state is reset.
void FailBooleanOperation(int operation, HRESULT answer, bool partial) {
  TheState().failures[operation] = {answer, partial};
}
int BooleanRuns(int operation) {
  // Looks up with find, since operator[] would add an entry for an operation that never ran.
  auto it = TheState().runs.find(operation);
  return it == TheState().runs.end() ? 0 : it->second;
}
// Replaces the earlier list; an empty one makes all positions readable again.
void SetUnreadablePositions(std::vector<ZYNMathPoint2D> positions) { TheState().unreadable = std::move(positions); }
}  // namespace sim::math
