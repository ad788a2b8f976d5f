// Cost of the intersection hull of two polygons: two overlapping star-shaped
// polygons of n vertices (one piece), and two combs whose teeth meet in k pieces (the
// library unites the pieces one by one), each beside a plain Boost.Geometry
// intersection and hull of the same input.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

// Boost 1.74's rescaling policy trips GCC 12's maybe-uninitialized analysis
// (a false positive inside the library); its deprecated-header notes are
// Boost's own business.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#pragma GCC diagnostic pop

#include "ZYNDbcPolyPolygon.h"

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, true>;
using BMulti = bg::model::multi_polygon<BPolygon>;

using Points = std::vector<ZYNMathPoint2D>;

// A star-shaped polygon (every point seen from the centre) of n vertices,
// counter-clockwise: five lobes, r = 1 + 0.25 cos(5 (a - turn)). Two of them
// turned by a tenth of a turn overlap in one piece of about n vertices.
Points Star(int n, double turn) {
  Points out;
  out.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n;
    const double r = 1 + 0.25 * std::cos(5 * (a - turn));
    out.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return out;
}

// A comb of k teeth, counter-clockwise. Upwards: a base [0, 2k - 1] x
// [0, 1] with teeth [2i, 2i + 1] x [1, 10]. Downwards: a base [0, 2k + 1] x
// [11, 12] with teeth [2i + 0.5, 2i + 1.5] x [5, 11]. They meet in the k
// rectangles [2i + 0.5, 2i + 1] x [5, 10].
Points Comb(int k, bool up) {
  Points out;
  if (up) {
    out.emplace_back(0, 0);
    out.emplace_back(2.0 * k - 1, 0);
    for (int i = k - 1; i >= 0; --i) {
      out.emplace_back(2.0 * i + 1, 10);
      out.emplace_back(2.0 * i, 10);
      if (i > 0) {
        out.emplace_back(2.0 * i, 1);
        out.emplace_back(2.0 * i - 1, 1);
      }
    }
  } else {
    out.emplace_back(0, 11);
    for (int i = 0; i < k; ++i) {
      out.emplace_back(2.0 * i + 0.5, 11);
      out.emplace_back(2.0 * i + 0.5, 5);
      out.emplace_back(2.0 * i + 1.5, 5);
      out.emplace_back(2.0 * i + 1.5, 11);
    }
    out.emplace_back(2.0 * k + 1, 11);
    out.emplace_back(2.0 * k + 1, 12);
    out.emplace_back(0, 12);
  }
  return out;
}

ZYNListValZYNMathPoint2D List(const Points& points) {
  ZYNListValZYNMathPoint2D list;
  list.Reserve(static_cast<int>(points.size()));
  for (const ZYNMathPoint2D& p : points) list.Append(p);
  return list;
}

BPolygon Boost(const Points& points) {
  BPolygon p;
  for (const ZYNMathPoint2D& q : points) p.outer().emplace_back(q.x, q.y);
  p.outer().push_back(p.outer().front());
  return p;
}

void Library(benchmark::State& state, const Points& a, const Points& b) {
  const ZYNListValZYNMathPoint2D first = List(a), second = List(b);
  for (auto _ : state) {
    ZYNListValZYNMathPoint2D hull;
    if (ZYNDbcPolyPolygon::ComputeIntersection(first, second, hull) != S_OK) state.SkipWithError("no hull");
    benchmark::DoNotOptimize(hull);
  }
  state.SetComplexityN(state.range(0));
}

void PlainBoost(benchmark::State& state, const Points& a, const Points& b) {
  for (auto _ : state) {
    BPolygon first = Boost(a), second = Boost(b);
    BMulti shared;
    bg::intersection(first, second, shared);
    BPolygon::ring_type hull;
    bg::convex_hull(shared, hull);
    if (hull.size() < 4) state.SkipWithError("no hull");
    benchmark::DoNotOptimize(hull);
  }
  state.SetComplexityN(state.range(0));
}

void BM_LibraryStars(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Library(state, Star(n, 0), Star(n, std::numbers::pi / 5));
}
void BM_BoostStars(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PlainBoost(state, Star(n, 0), Star(n, std::numbers::pi / 5));
}
void BM_LibraryCombs(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  Library(state, Comb(k, true), Comb(k, false));
}
void BM_BoostCombs(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  PlainBoost(state, Comb(k, true), Comb(k, false));
}

BENCHMARK(BM_LibraryStars)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BoostStars)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LibraryCombs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BoostCombs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
