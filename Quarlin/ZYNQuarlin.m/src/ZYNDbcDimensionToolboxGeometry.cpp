// The system type two dimensions form by their 2D geometry.
#include <cmath>
#include <numbers>

#include "ZYNDbcDimensionToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNMathLine2D.h"
#include "ZYNMathTransformation2D.h"
#include "ZYNMathVectorsToAngles.h"
#include "ZYNQrlAssertion.h"

namespace {
constexpr ZYNDrwDimSystemType kChain = 1;
constexpr ZYNDrwDimSystemType kShared = 2;
constexpr ZYNDrwDimType kAngular = 4;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// What the rule reads of a dimension's graphics.
struct Graphics {
  ZYNMathPoint2D extension[3];
  ZYNMathPoint2D line[3];  // the two ends, then the centre of an angular line
  double value = 0;
};

void ReadPoints(auto& object, ZYNMathPoint2D (&points)[3]) {
  double p[3][2] = {};
  object->GetPoints(p[0], p[1], p[2]);
  for (int i = 0; i < 3; ++i) points[i] = ZYNMathPoint2D(p[i][0], p[i][1]);
}

// False, with the null-handler assertion, when an object is missing.
bool ReadGraphics(ZYNIDrwDimDimension* dimension, Graphics& graphics) {
  ZYNBaseUnknown_var extension, line, value;
  dimension->GetExtensionLine(extension);
  dimension->GetDimensionLine(line);
  dimension->GetValue(value);
  ZYNIDrwDimExtensionLine_var e = ZYNQRL_QUERY(ZYNIDrwDimExtensionLine, extension.get());
  ZYNIDrwDimDimensionLine_var l = ZYNQRL_QUERY(ZYNIDrwDimDimensionLine, line.get());
  ZYNIDrwDimValue_var v = ZYNQRL_QUERY(ZYNIDrwDimValue, value.get());
  if (!e || !l || !v) return false;
  ReadPoints(e, graphics.extension);
  ReadPoints(l, graphics.line);
  graphics.value = v->GetMeasuredValue();
  return true;
}

ZYNMathVector2D Unit(const ZYNMathVector2D& v) {
  ZYNMathVector2D u = v;
  u.Normalize();
  return u;
}

struct Rays {
  ZYNMathVector2D first, second, bisector;
};

// The sides of an angular dimension from its centre, and the direction
// halfway between them. The measured value is an angle in degrees, the
// rotation's in radians.
Rays RaysOf(const Graphics& g) {
  Rays r;
  r.first = Unit(g.line[0] - g.line[2]);
  r.second = Unit(g.line[1] - g.line[2]);
  ZYNMathTransformation2D half(0.5 * g.value * kRadiansPerDegree, ZYNMathPoint2D(), ZYNMathRotation2D);
  r.bisector = Unit(half * r.first);
  return r;
}

ZYNDrwDimSystemType AngularType(const Graphics& a, const Graphics& b, double angleTolerance) {
  Rays d1 = RaysOf(a), d2 = RaysOf(b);
  auto along = [&](const ZYNMathVector2D& u, const ZYNMathVector2D& v) {
    return std::fabs(u.GetAngleTo(v)) <= angleTolerance;
  };
  const ZYNMathVector2D* shared = nullptr;
  const ZYNMathVector2D* other1 = nullptr;
  const ZYNMathVector2D* other2 = nullptr;
  if (along(d1.first, d2.first)) {
    shared = &d1.first, other1 = &d1.second, other2 = &d2.second;
  } else if (along(d1.second, d2.first)) {
    shared = &d1.second, other1 = &d1.first, other2 = &d2.second;
  } else if (along(d1.first, d2.second)) {
    shared = &d1.first, other1 = &d1.second, other2 = &d2.first;
  } else if (along(d1.second, d2.second)) {
    shared = &d1.second, other1 = &d1.first, other2 = &d2.first;
  } else {
    return kChain;
  }
  // Both on the same turn from the shared side: they overlap, as dimensions
  // from one reference do; on opposite turns they follow each other.
  double angle1 = 0, angle2 = 0;
  short sector1 = 0, sector2 = 0;
  ZYNMathVectorsToAngles(*shared, d1.bisector, *other1, angle1, angle2, sector1);
  ZYNMathVectorsToAngles(*shared, d2.bisector, *other2, angle1, angle2, sector2);
  return sector1 == sector2 ? kShared : kChain;
}

ZYNMathLine2D ExtensionLine(const ZYNMathPoint2D& start, const ZYNMathPoint2D& lineEnd, const ZYNMathVector2D& normal,
                            double distanceTolerance) {
  if ((lineEnd - start).Norm() > distanceTolerance) return ZYNMathLine2D(start, lineEnd);
  // An extension line of no length: it stands across the dimension line.
  ZYNMathLine2D line;
  line.SetOrigin(start);
  line.SetDirection(normal);
  return line;
}

ZYNDrwDimSystemType LinearType(const Graphics& a, const Graphics& b, double distanceTolerance, double angleTolerance) {
  const ZYNMathPoint2D& p1 = a.line[0];
  const ZYNMathPoint2D& p2 = a.line[1];
  ZYNMathVector2D along = p2 - p1;
  ZYNMathVector2D normal(-along.GetY(), along.GetX());
  const ZYNMathPoint2D& q1 = a.extension[0];
  const ZYNMathPoint2D& q2 = a.extension[1];
  ZYNMathLine2D l1 = ExtensionLine(q1, p1, normal, distanceTolerance);
  ZYNMathLine2D l2 = ExtensionLine(q2, p2, normal, distanceTolerance);
  const ZYNMathPoint2D& r1 = b.extension[0];
  const ZYNMathPoint2D& r2 = b.extension[1];

  struct Choice {
    const ZYNMathLine2D& line;
    const ZYNMathPoint2D& on;
    const ZYNMathPoint2D& x;
    const ZYNMathPoint2D& y;
  };
  const Choice choices[] = {{l1, r1, q2, r2}, {l1, r2, q2, r1}, {l2, r1, q1, r2}, {l2, r2, q1, r1}};
  for (const Choice& c : choices) {
    if (c.line.DistanceTo(c.on) > distanceTolerance) continue;
    // The other extension lines on one side of the shared one: dimensions
    // from one reference; on both sides: a chain.
    ZYNMathVector2D toX = c.line.Project(c.x) - c.x;
    ZYNMathVector2D toY = c.line.Project(c.y) - c.y;
    return std::fabs(toX.GetAngleTo(toY)) <= angleTolerance ? kShared : kChain;
  }
  return kShared;
}
}  // namespace

ZYNDrwDimSystemType ZYNDbcDimensionToolbox::GetCorrectSysTypeFor2Dims(const ZYNBaseUnknown_var& first,
                                                                      const ZYNBaseUnknown_var& second) {
  ZYNIDrwDimDimension_var d1 = ZYNQRL_QUERY(ZYNIDrwDimDimension, first.get());
  ZYNIDrwDimDimension_var d2 = ZYNQRL_QUERY(ZYNIDrwDimDimension, second.get());
  if (!d1 || !d2) return kShared;
  Graphics a, b;
  if (!ReadGraphics(d1.get(), a) || !ReadGraphics(d2.get(), b)) return kShared;
  ZYNDibTolerances tolerances(d1.get());
  const double angleTolerance = tolerances.GetTolerance(DibAngleTolerance);
  if (d1->GetDimType() == kAngular) {
    if (d2->GetDimType() != kAngular) {
      ZYNQRL_ASSERT_FALSE();
      return kShared;
    }
    return AngularType(a, b, angleTolerance);
  }
  return LinearType(a, b, tolerances.GetTolerance(DibDistanceTolerance), angleTolerance);
}
