/*
 * Composes the 2D placements along a path into one leaf-to-top transform and uses it to carry
 * points between the two ends. The constructor does all the reading of the path; LeafToTopMatrix
 * and TopToLeaf work from the stored result and refuse when it was not completed. LeafToSpace
 * takes a separate route through the leaf's own 3D plane and does not look at the composed
 * transform.
 */
#include "ZYNDibCoordConverter.h"

#include <cmath>
#include <memory>

#include "ZYNDictionary.h"
#include "ZYNIDibPosition2D.h"
#include "ZYNIDibPosition3D.h"
#include "ZYNIDifCaptureInstance.h"

const IID IID_ZYNIDibPosition2D = {0x5A1E0B01, 0x3D00, 0x4F00, {0x9B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const IID IID_ZYNIDibPosition3D = {0x5A1E0B02, 0x3D00, 0x4F00, {0x9B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};

namespace {

// Sub-paths up to a capture instance are asked by its interface name.
[[maybe_unused]] const bool g_named =
    ZYNInterfaceMeta(ZYNIDifCaptureInstance::InterfaceName(), ZYNIDifCaptureInstance::ClassId()) != nullptr;

bool Finite(double v) { return std::isfinite(v); }

// The object's own position, or its capture's for a capture instance.
ZYNIDibPosition2D_var PositionOf(ZYNBaseUnknown* object) {
  ZYNIDibPosition2D_var position(object);
  if (position) return position;
  ZYNIDifCaptureInstance_var instance(object);
  if (!instance) return nullptr;
  ZYNBaseUnknown_var capture = instance->GetCapture();
  return ZYNIDibPosition2D_var(capture.get());
}

}  // namespace

ZYNDibCoordConverter::ZYNDibCoordConverter(ZYNPathElement* path) {
  if (!path || path->GetSize() == 0) return;
  _leaf = (*path)[path->GetSize() - 1];
  Placement m;
  // Element 0 is the top, so its own placement stays out of the product. Elements without a 2D
  // position are skipped and act as identity.
  for (int i = 1; i < path->GetSize(); ++i) {
    ZYNIDibPosition2D_var position = PositionOf((*path)[i]);
    if (!position) continue;
    ZYNMathPoint2D origin;
    double angle = 0, scale = 1;
    // A position that cannot be read ends the construction before _placed is set, so no partial
    // product is ever used.
    if (FAILED(position->GetOrigin(origin)) || FAILED(position->GetAngle(angle)) || FAILED(position->GetScale(scale)))
      return;
    const double pa = scale * std::cos(angle), pb = scale * std::sin(angle);
    const Placement p{pa, pb, -pb, pa, origin.x, origin.y};
    // This is m * p: p applies first, its ancestors after it. A point maps to (a*x + c*y + ox, b*x
    // + d*y + oy), so scale 2, angle 0 and origin (10, 5) take leaf point (1, 1) to (12, 7).
    m = Placement{m.a * p.a + m.c * p.b, m.b * p.a + m.d * p.b,          m.a * p.c + m.c * p.d,
                  m.b * p.c + m.d * p.d, m.a * p.ox + m.c * p.oy + m.ox, m.b * p.ox + m.d * p.oy + m.oy};
  }
  if (!Finite(m.a) || !Finite(m.b) || !Finite(m.c) || !Finite(m.d) || !Finite(m.ox) || !Finite(m.oy)) return;
  _leafToTop = m;
  _placed = true;
}

// Each successful call allocates a new matrix and keeps no pointer to it; the values narrow from
// double to float.
ZYN3x3Matrix* ZYNDibCoordConverter::LeafToTopMatrix() const {
  if (!_placed) return nullptr;
  const Placement& m = _leafToTop;
  const float first[2] = {float(m.a), float(m.b)};
  const float second[2] = {float(m.c), float(m.d)};
  const float origin[2] = {float(m.ox), float(m.oy)};
  return new ZYN3x3Matrix(first, second, origin);
}

HRESULT ZYNDibCoordConverter::TopToLeaf(const ZYNMathPoint2D& top, ZYNMathPoint2D& leaf) const {
  if (!_placed) return E_FAIL;
  const Placement& m = _leafToTop;
  // With that same placement, (12, 7) becomes (2, 2) after the origin is removed, det is 4 and the
  // result is (1, 1) again.
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0.0 || !Finite(det)) return E_FAIL;
  const double x = top.x - m.ox, y = top.y - m.oy;
  const ZYNMathPoint2D out{(m.d * x - m.c * y) / det, (m.a * y - m.b * x) / det};
  if (!Finite(out.x) || !Finite(out.y)) return E_FAIL;
  leaf = out;
  return S_OK;
}

HRESULT ZYNDibCoordConverter::LeafToSpace(const ZYNMathPoint2D& leaf, ZYNMathPoint& space) const {
  ZYNIDibPosition3D_var position(_leaf.get());
  if (!position) return E_FAIL;
  ZYNMathPlane* handed = nullptr;
  if (FAILED(position->GetPlane(handed)) || !handed) {
    // A plane may have been handed over although the call failed; deleting null does nothing.
    delete handed;
    return E_FAIL;
  }
  std::unique_ptr<ZYNMathPlane> plane(handed);
  const ZYNMathPoint out =
      plane->GetOrigin() + plane->GetFirstDirection() * leaf.x + plane->GetSecondDirection() * leaf.y;
  if (!Finite(out.x) || !Finite(out.y) || !Finite(out.z)) return E_FAIL;
  space = out;
  return S_OK;
}
