/*
 * Wraps a private clone of a pattern in a reference-counted object, so that it can serve as an
 * item in lists and frames.
 */
#include "ZYNQrlPatternVisuProxy.h"

#include "ZYNQrlAssertion.h"

ZYN_IMPLEMENT_CLASS(ZYNQrlPatternVisuProxy, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNQrlPatternVisuProxy",
                    "Quarlin")

ZYNQrlPatternVisuProxy::ZYNQrlPatternVisuProxy(const ZYNPatternVisu* pattern, unsigned char panelSizeImages)
    : _panelSizeImages(panelSizeImages) {
  if (!pattern) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _pattern = pattern->Clone();
}

ZYNQrlPatternVisuProxy::~ZYNQrlPatternVisuProxy() { delete _pattern; }

ZYNPatternVisu* ZYNQrlPatternVisuProxy::GetPatternVisu() const {
  if (!_pattern) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  // Each call makes a new clone that the caller must delete.
  return _pattern->Clone();
}
