// Vectors, lines, rotations and angles around a reference in the plane.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZYNMathLine2D.h"
#include "ZYNMathTransformation2D.h"
#include "ZYNMathVectorsToAngles.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-12;

ZYNMathVector2D At(double degrees) {
  return ZYNMathVector2D(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180));
}

TEST(Math2D, SignedAnglesBetweenVectors) {
  struct Row {
    ZYNMathVector2D from, to;
    double radians;
  } rows[] = {
      {{1, 0}, {0, 1}, kPi / 2},
      {{0, 1}, {1, 0}, -kPi / 2},
      {{1, 0}, {-1, 0}, kPi},                // half a turn is counterclockwise
      {{1, 0}, At(-179), -179 * kPi / 180},  // just short of it, the other way
      {{2, 2}, {-3, 3}, kPi / 2},            // lengths play no part
      {At(170), At(-170), kPi / 9},
      {{1, 0}, {1, 0}, 0},
      {{0, 0}, {1, 0}, 0},  // a zero vector has no angle
      {{1, 0}, {0, 0}, 0},
  };
  for (const Row& row : rows)
    EXPECT_NEAR(row.from.GetAngleTo(row.to), row.radians, kEps) << row.from.GetX() << "," << row.from.GetY();
}

TEST(Math2D, NormalizeKeepsZeroVectors) {
  ZYNMathVector2D v(3, -4);
  v.Normalize();
  EXPECT_NEAR(v.GetX(), 0.6, kEps);
  EXPECT_NEAR(v.GetY(), -0.8, kEps);
  ZYNMathVector2D zero;
  zero.Normalize();
  EXPECT_EQ(zero, ZYNMathVector2D(0, 0));
}

TEST(Math2D, DistancesToAndProjectionsOnLines) {
  ZYNMathLine2D slanted(ZYNMathPoint2D(1, 1), ZYNMathPoint2D(3, 3));
  EXPECT_NEAR(slanted.DistanceTo(ZYNMathPoint2D(0, 2)), std::sqrt(2.0), kEps);
  ZYNMathPoint2D foot = slanted.Project(ZYNMathPoint2D(0, 2));
  EXPECT_NEAR(foot.x, 1, kEps);
  EXPECT_NEAR(foot.y, 1, kEps);
  // The line goes on beyond its two points.
  EXPECT_NEAR(slanted.DistanceTo(ZYNMathPoint2D(-5, -5)), 0, kEps);

  ZYNMathLine2D vertical;
  vertical.SetOrigin(ZYNMathPoint2D(10, 0));
  vertical.SetDirection(ZYNMathVector2D(0, 7));
  EXPECT_NEAR(vertical.DistanceTo(ZYNMathPoint2D(20, -5)), 10, kEps);
  EXPECT_NEAR(vertical.Project(ZYNMathPoint2D(20, -5)).y, -5, kEps);

  // Through two equal points: the point alone.
  ZYNMathLine2D point(ZYNMathPoint2D(2, 3), ZYNMathPoint2D(2, 3));
  EXPECT_NEAR(point.DistanceTo(ZYNMathPoint2D(5, 7)), 5, kEps);
  EXPECT_EQ(point.Project(ZYNMathPoint2D(5, 7)), ZYNMathPoint2D(2, 3));
}

TEST(Math2D, RotationsAboutACentre) {
  ZYNMathTransformation2D quarter(kPi / 2, ZYNMathPoint2D(1, 1), ZYNMathRotation2D);
  ZYNMathPoint2D p = quarter * ZYNMathPoint2D(2, 1);
  EXPECT_NEAR(p.x, 1, kEps);
  EXPECT_NEAR(p.y, 2, kEps);
  ZYNMathPoint2D centre = quarter * ZYNMathPoint2D(1, 1);
  EXPECT_NEAR(centre.x, 1, kEps);
  EXPECT_NEAR(centre.y, 1, kEps);
  // Vectors turn without moving.
  ZYNMathVector2D v = quarter * ZYNMathVector2D(1, 0);
  EXPECT_NEAR(v.GetX(), 0, kEps);
  EXPECT_NEAR(v.GetY(), 1, kEps);
  ZYNMathVector2D thirty = ZYNMathTransformation2D(kPi / 6, ZYNMathPoint2D(), ZYNMathRotation2D) * At(15);
  EXPECT_NEAR(At(15).GetAngleTo(thirty), kPi / 6, kEps);
  // Other kinds are not rotations.
  ZYNMathPoint2D same = ZYNMathTransformation2D(kPi / 2, ZYNMathPoint2D(1, 1), 1) * ZYNMathPoint2D(2, 1);
  EXPECT_EQ(same, ZYNMathPoint2D(2, 1));
}

TEST(Math2D, VectorsAroundAReference) {
  struct Row {
    double reference, vector, other;
    double angle1, angle2;
    short sector;
  } rows[] = {
      {0, 15, 30, 15, 30, 1},    // between the reference and the other, counterclockwise
      {30, 15, 0, 345, 330, 2},  // beyond the other
      {30, 45, 60, 15, 30, 1},  {-90, 180, 90, 270, 180, 2}, {0, 0, 0, 0, 0, 1},
  };
  for (const Row& row : rows) {
    double a1 = -1, a2 = -1;
    short sector = 0;
    ZYNMathVectorsToAngles(At(row.reference), At(row.vector), At(row.other), a1, a2, sector);
    EXPECT_NEAR(a1, row.angle1 * kPi / 180, 1e-9) << row.reference << " " << row.vector << " " << row.other;
    EXPECT_NEAR(a2, row.angle2 * kPi / 180, 1e-9) << row.reference << " " << row.vector << " " << row.other;
    EXPECT_EQ(sector, row.sector) << row.reference << " " << row.vector << " " << row.other;
  }
  // Angles stay below a full turn, zero vectors at 0.
  double a1 = -1, a2 = -1;
  short sector = 0;
  ZYNMathVectorsToAngles(ZYNMathVector2D(1, 0), ZYNMathVector2D(1, -1e-17), ZYNMathVector2D(), a1, a2, sector);
  EXPECT_LT(a1, 2 * kPi);
  EXPECT_EQ(a2, 0);
}

}  // namespace
