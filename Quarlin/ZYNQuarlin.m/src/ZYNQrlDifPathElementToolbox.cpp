/*
 * Finds the capture that a selection path goes through, builds its 2D and 3D matrices and converts
 * points from its top coordinates to space. GetSelectionCapturePath is the base for the instance,
 * capture and matrix methods, while ConvertFromTopToSpace goes through the same steps itself. The
 * capture instance gives the 3D plane, and the capture gives the 2D scale. Output matrices and
 * points are written only after the last check, so a failed call leaves them as they were.
 */
#include "ZYNQrlDifPathElementToolbox.h"

#include <cmath>
#include <memory>

#include "ZYN3x3Matrix.h"
#include "ZYNDibCoordConverter.h"
#include "ZYNGraphicPathElement.h"
#include "ZYNIDibPosition2D.h"
#include "ZYNIDibPosition3D.h"
#include "ZYNIDifSheetInstance.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNQrlAssertion.h"

namespace {

using Toolbox = ZYNQrlDifPathElementToolbox;

// Releases a counted object the platform handed out.
struct Releaser {
  void operator()(ZYNBaseUnknown* object) const { object->Release(); }
};
using OwnedPath = std::unique_ptr<ZYNPathElement, Releaser>;
using OwnedMatrix = std::unique_ptr<ZYN3x3Matrix, Releaser>;

// A graphic path is worked on through the path of the objects it shows;
// any other path, or a graphic one that shows none, through a copy.
OwnedPath WorkingPath(ZYNPathElement* path) {
  if (!path) return nullptr;
  if (auto* graphic = ZYNSysDynamicCast<ZYNGraphicPathElement>(path))
    if (ZYNPathElement* objects = graphic->GetObjectPath()) return OwnedPath(objects);
  return OwnedPath(path->Clone());
}

bool PassesSheetInstance(const ZYNPathElement& path) { return path.FindElement(IID_ZYNIDifSheetInstance) != nullptr; }

OwnedPath CaptureSubPath(const ZYNPathElement& path) {
  return OwnedPath(path.GetSubPath(ZYNIDifCaptureInstance::InterfaceName()));
}

// The walk has to be set to the leaf first; the first step towards the fathers then returns the
// leaf itself.
ZYNBaseUnknown* LeafOf(ZYNPathElement& path) {
  path.InitToLeafElement();
  return path.NextFatherElement();
}

bool Finite(const ZYNMathVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const ZYNMathPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Float components; false when one does not fit a float.
bool ToFloats(double x, double y, double z, float out[3]) {
  // A double beyond the float range, such as 1e39, becomes infinite in the cast and fails the
  // test, as does NaN. The array is filled even then, so callers use it only on true.
  out[0] = static_cast<float>(x);
  out[1] = static_cast<float>(y);
  out[2] = static_cast<float>(z);
  return std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]);
}

// The plane the position gives (deleted with the holder), or null.
std::unique_ptr<ZYNMathPlane> PlaneOf(ZYNIDibPosition3D& position) {
  ZYNMathPlane* plane = nullptr;
  position.GetPlane(plane);
  return std::unique_ptr<ZYNMathPlane>(plane);
}

}  // namespace

// E_UNEXPECTED means no path, E_FAIL a path that passes no sheet instance. S_OK can still come
// with a null capturePath, so callers test both, and a path that is handed out is theirs to
// release.
HRESULT Toolbox::GetSelectionCapturePath(ZYNPathElement* path, ZYNPathElement*& capturePath) {
  OwnedPath working = WorkingPath(path);
  if (!working) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (!PassesSheetInstance(*working)) return E_FAIL;
  capturePath = CaptureSubPath(*working).release();
  return S_OK;
}

ZYNIDifCaptureInstance_var Toolbox::GetSelectionCaptureInstance(ZYNPathElement* path) {
  ZYNPathElement* handed = nullptr;
  if (FAILED(GetSelectionCapturePath(path, handed)) || !handed) return nullptr;
  OwnedPath capturePath(handed);
  // The handler is built from the leaf before capturePath releases the path.
  return ZYNIDifCaptureInstance_var(LeafOf(*capturePath));
}

ZYNIDifCapture_var Toolbox::GetSelectionCapture(ZYNPathElement* path) {
  ZYNIDifCaptureInstance_var instance = GetSelectionCaptureInstance(path);
  if (!instance) return nullptr;
  return GetCaptureRefFromCaptureInst(instance);
}

ZYNIDifCapture_var Toolbox::GetCaptureRefFromCaptureInst(const ZYNIDifCaptureInstance_var& instance) {
  if (!instance) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  ZYNIPLMNavInstance_var navigation = ZYNQRL_QUERY(ZYNIPLMNavInstance, instance.get());
  if (!navigation) return nullptr;
  ZYNBaseUnknown* reference = nullptr;
  if (FAILED(navigation->GetReference(reference))) {
    ZYNQRL_ASSERT_FALSE();
    return nullptr;
  }
  // The handler is built while the counted reference is still held, and only then is that
  // reference released.
  ZYNIDifCapture_var capture(reference);
  if (reference) reference->Release();
  return capture;
}

// Searches the path as given, without the graphic path conversion that GetSelectionCapturePath
// makes. Search hands back a counted pointer that serves only as proof, so it is released at once.
unsigned char Toolbox::IsFromLayout(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  void* sheetInstance = nullptr;
  if (FAILED(path->Search(IID_ZYNIDifSheetInstance, &sheetInstance)) || !sheetInstance) return 0;
  static_cast<ZYNBaseUnknown*>(sheetInstance)->Release();
  return 1;
}

HRESULT Toolbox::Compute2DMatrix(ZYNPathElement* path, ZYN4x4Matrix& matrix) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // A path without a sheet instance is an error here, whereas ConvertFromTopToSpace accepts it.
  ZYNPathElement* handed = nullptr;
  if (FAILED(GetSelectionCapturePath(path, handed))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  OwnedPath capturePath(handed);
  if (!capturePath) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNDibCoordConverter converter(capturePath.get());
  OwnedMatrix leafToTop(converter.LeafToTopMatrix());
  if (!leafToTop) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  float u[2], v[2], o[2];
  leafToTop->GetComponents(u, v, o);
  const float s = leafToTop->GetScaling();
  float first[3], second[3], third[3], origin[3];
  // The 2D axes and origin get a third component of 0, and the third axis carries the scaling:
  // with a scaling of 2 it is (0, 0, 2), so heights double.
  if (!ToFloats(u[0], u[1], 0, first) || !ToFloats(v[0], v[1], 0, second) || !ToFloats(0, 0, s, third) ||
      !ToFloats(o[0], o[1], 0, origin)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  matrix.SetComponents(first, second, third, origin);
  return S_OK;
}

HRESULT Toolbox::Compute3DMatrix(ZYNPathElement* path, ZYN4x4Matrix& matrix) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDifCaptureInstance_var instance = GetSelectionCaptureInstance(path);
  ZYNIDibPosition3D_var position = ZYNQRL_QUERY(ZYNIDibPosition3D, instance.get());
  if (!position) return E_UNEXPECTED;
  std::unique_ptr<ZYNMathPlane> plane = PlaneOf(*position);
  if (!plane) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The directions go in as the plane gives them; only the normal is made unit length. Directions
  // (1, 0, 0) and (0, 1, 0) give the normal (0, 0, 1), and swapping them would flip it.
  const ZYNMathPoint& o = plane->GetOrigin();
  const ZYNMathVector& d1 = plane->GetFirstDirection();
  const ZYNMathVector& d2 = plane->GetSecondDirection();
  // Parallel or null directions have no normal: nothing is written rather
  // than a matrix of NaN.
  ZYNMathVector n = d1 ^ d2;
  float first[3], second[3], third[3], origin[3];
  if (!Finite(n) || FAILED(n.Normalize()) || !ToFloats(d1.x, d1.y, d1.z, first) ||
      !ToFloats(d2.x, d2.y, d2.z, second) || !ToFloats(n.x, n.y, n.z, third) || !ToFloats(o.x, o.y, o.z, origin)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  matrix.SetComponents(first, second, third, origin);
  return S_OK;
}

HRESULT Toolbox::ConvertFromTopToSpace(ZYNPathElement* path, ZYNMathPoint& point) {
  OwnedPath working = WorkingPath(path);
  if (!working) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Without a sheet instance there is nothing to convert: the point stays as it is and the call
  // succeeds.
  if (!PassesSheetInstance(*working)) return S_OK;
  OwnedPath capturePath = CaptureSubPath(*working);
  if (!capturePath) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDifCaptureInstance_var instance = ZYNQRL_QUERY(ZYNIDifCaptureInstance, LeafOf(*capturePath));
  if (!instance) return E_UNEXPECTED;
  const ZYNDibCoordConverter converter(capturePath.get());
  capturePath.reset();

  ZYNIDibPosition3D_var position3D = ZYNQRL_QUERY(ZYNIDibPosition3D, instance.get());
  if (!position3D) return E_UNEXPECTED;
  ZYNMathVector normal;
  {
    std::unique_ptr<ZYNMathPlane> plane = PlaneOf(*position3D);
    if (!plane) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    normal = plane->GetNormal();
  }

  ZYNBaseUnknown_var capture = instance->GetCapture();
  ZYNIDibPosition2D_var position2D = ZYNQRL_QUERY(ZYNIDibPosition2D, capture.get());
  if (!position2D) return E_UNEXPECTED;
  double scale = 1.0;
  // A scale that cannot be read or divided by would put no number, or a
  // NaN, into the point.
  if (FAILED(position2D->GetScale(scale)) || scale == 0.0 || !std::isfinite(scale)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  // The converter takes only x and y, so the height is kept apart and added back along the normal
  // below.
  const double height = point.z;
  ZYNMathPoint2D leaf;
  ZYNMathPoint space;
  if (FAILED(converter.TopToLeaf(ZYNMathPoint2D(point.x, point.y), leaf)) ||
      FAILED(converter.LeafToSpace(leaf, space))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The height is divided by the capture's scale: a height of 10 at scale 2 adds 5 times the
  // normal. A very small scale can make the quotient infinite, which the Finite test catches.
  const ZYNMathPoint moved = space + normal * (height / scale);
  if (!Finite(moved)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  point = moved;
  return S_OK;
}
