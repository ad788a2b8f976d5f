/*
 * Fills the bounding box of a set of polygons with a repeated line motif, returned as a 2D
 * representation. Parse turns the description into segments measured in tiles. GetRepFromPattern
 * then measures the box, turns it back into the motif grid to find the tiles that can touch it,
 * places each segment and trims it with Clip. The fill follows the box, not the polygon outlines.
 */
#include "ZYNDibDressUpPatternToolBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ZYN2DCustomRep.h"

namespace {
// More tiles than a swatch could show only cost time.
constexpr double kMaxTiles = 10000;
constexpr double kPi = 3.14159265358979323846;

using Segment = std::array<double, 4>;

// A line ends at a newline or a semicolon, which also ends a # comment. "L 0 0 1 1; L 0 1 1 0"
// gives two segments. One malformed line rejects the whole text, as does text without segments.
bool Parse(const std::string& text, std::vector<Segment>& segments) {
  std::string normalised = text;
  std::replace(normalised.begin(), normalised.end(), ';', '\n');
  std::istringstream lines(normalised);
  std::string line;
  while (std::getline(lines, line)) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line.substr(first));
    std::string tag;
    Segment s{};
    if (!(fields >> tag) || tag != "L" || !(fields >> s[0] >> s[1] >> s[2] >> s[3])) return false;
    std::string rest;
    if (fields >> rest) return false;
    for (double v : s)
      if (!std::isfinite(v)) return false;
    segments.push_back(s);
  }
  return !segments.empty();
}

// Liang-Barsky: the part of the segment inside the box, false when none.
bool Clip(Segment& s, double xmin, double xmax, double ymin, double ymax) {
  // The kept part runs from t0 to t1 along the segment. For a box from 0 to 10 both ways, (-5, 5)
  // to (15, 5) enters at 5/20 = 0.25 and leaves at 15/20 = 0.75, giving (0, 5) to (10, 5).
  double t0 = 0, t1 = 1;
  const double dx = s[2] - s[0], dy = s[3] - s[1];
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s[0] - xmin, xmax - s[0], s[1] - ymin, ymax - s[1]};
  for (int i = 0; i < 4; ++i) {
    // The segment is parallel to this edge, so it never crosses it and only its side counts.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  s = {s[0] + t0 * dx, s[1] + t0 * dy, s[0] + t1 * dx, s[1] + t1 * dy};
  return true;
}
}  // namespace

HRESULT ZYNDibDressUpPatternToolBox::GetRepFromPattern(int polygonCount, const int* pointCounts, const double* points,
                                                       double angle, double, double, ZYNBaseUnknown*, int,
                                                       const ZYNUnicodeString& description,
                                                       const ZYNGraphicAttributeSet& attributes, double scale,
                                                       int& valid, ZYN2DCustomRep*& rep) {
  rep = nullptr;
  valid = 0;
  std::vector<Segment> motif;
  if (!Parse(description.ConvertToChar(), motif)) return S_OK;
  // From here on valid stays 1, even when the geometry yields no representation.
  valid = 1;
  double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
  if (polygonCount > 0 && pointCounts && points) {
    int at = 0;
    for (int p = 0; p < polygonCount; ++p)
      for (int i = 0; i < pointCounts[p]; ++i, ++at) {
        xmin = std::min(xmin, points[2 * at]);
        xmax = std::max(xmax, points[2 * at]);
        ymin = std::min(ymin, points[2 * at + 1]);
        ymax = std::max(ymax, points[2 * at + 1]);
      }
  }
  // Without points the limits stay inverted and fail the first test. The comparisons are negated
  // so that NaN fails too.
  if (!(xmax >= xmin && ymax >= ymin) || !std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin) || !(scale > 0) ||
      !std::isfinite(scale) || !std::isfinite(angle))
    return S_OK;
  // The angle comes in degrees.
  const double a = std::fmod(angle, 360.0) * kPi / 180.0, c = std::cos(a), s = std::sin(a);
  // The box's corners in the motif grid (turned back about the lower left).
  double umin = HUGE_VAL, umax = -HUGE_VAL, vmin = HUGE_VAL, vmax = -HUGE_VAL;
  for (const double x : {0.0, xmax - xmin})
    for (const double y : {0.0, ymax - ymin}) {
      const double u = (c * x + s * y) / scale, v = (-s * x + c * y) / scale;
      umin = std::min(umin, u);
      umax = std::max(umax, u);
      vmin = std::min(vmin, v);
      vmax = std::max(vmax, v);
    }
  // Whole tiles that cover the turned box: 10 by 5 with scale 2 and angle 0 spans u 0 to 5 and v 0
  // to 2.5, hence 5 by 3 tiles.
  const double i0 = std::floor(umin), i1 = std::ceil(umax), j0 = std::floor(vmin), j1 = std::ceil(vmax);
  if ((i1 - i0) * (j1 - j0) > kMaxTiles) return S_OK;
  rep = ZYN2DCustomRep::CreateRep();
  if (!rep) return E_FAIL;
  rep->SetGraphicAttributeSet(attributes);
  for (double i = i0; i < i1; ++i)
    for (double j = j0; j < j1; ++j)
      for (const Segment& m : motif) {
        Segment w{};
        for (int k = 0; k < 2; ++k) {
          const double u = (i + m[2 * k]) * scale, v = (j + m[2 * k + 1]) * scale;
          // Turns forward about the lower left corner, undoing the rotation used to find the tile
          // range.
          w[2 * k] = xmin + c * u - s * v;
          w[2 * k + 1] = ymin + s * u + c * v;
        }
        if (!Clip(w, xmin, xmax, ymin, ymax)) continue;
        const float line[4] = {static_cast<float>(w[0]), static_cast<float>(w[1]), static_cast<float>(w[2]),
                               static_cast<float>(w[3])};
        rep->AddGP(new ZYN2DPolygonGP(line, 2, 0));
      }
  return S_OK;
}
