// Boolean operations between two polygons.
#pragma once

#include <memory>

#include "ZYNPolyExactArithmetic.h"
#include "ZYNPolyPolygon2D.h"

class ZYNPolyPolygonBooleanOper2D {
 public:
  enum { Union = 3, Intersection = 4 };

  // `partition` is the platform's spatial partition; the stand-in uses none.
  explicit ZYNPolyPolygonBooleanOper2D(ZYNPolyExactArithmetic* arithmetic, void* /*partition*/ = nullptr)
      : _arithmetic(arithmetic) {}
  ~ZYNPolyPolygonBooleanOper2D();

  // Neither polygon is kept beyond Run.
  void SetOperands(const ZYNPolyPolygon2D* first, const ZYNPolyPolygon2D* second);
  void SetBooleanOperation(int operation) { _operation = operation; }

  // S_OK with the result (none when it has no area); E_INVALIDARG without
  // arithmetic, operands or a known operation; E_FAIL for an operand whose
  // orientation is not known or when the computation fails. A failed run
  // may leave a partial result, which GetResult hands over too.
  HRESULT Run();
  // Hands over the result of the last run (null when there is none); the
  // caller deletes it.
  ZYNPolyPolygon2D* GetResult() { return _result.release(); }

 private:
  ZYNPolyExactArithmetic* _arithmetic;
  const ZYNPolyPolygon2D* _first = nullptr;
  const ZYNPolyPolygon2D* _second = nullptr;
  int _operation = 0;
  std::unique_ptr<ZYNPolyPolygon2D> _result;
};
