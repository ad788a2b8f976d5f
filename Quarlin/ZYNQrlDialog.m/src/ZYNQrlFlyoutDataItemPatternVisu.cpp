/*
 * Extends the picture entry to stand for a pattern held through a reference-counted proxy. Setting
 * the proxy takes the label and ID from the pattern's name, Initialize fetches the picture later,
 * and IsEqual compares the patterns themselves.
 */
#include "ZYNQrlFlyoutDataItemPatternVisu.h"

#include <memory>
#include <utility>

#include "ZYNIULMBaseUI.h"
#include "ZYNPatternVisu.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQueryMetaObject.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemPatternVisu, ZYNQrlFlyoutDataItemImage::MetaObject())

// Equality finds the class's meta-class by name: it exists from load on.
ZYNQRL_REGISTRATION(ZYNQrlDeclareFlyoutDataItemPatternVisu) { ZYNQrlFlyoutDataItemPatternVisu::MetaObject(); }

ZYNQrlFlyoutDataItemPatternVisu::~ZYNQrlFlyoutDataItemPatternVisu() {
  if (_proxy) std::exchange(_proxy, nullptr)->Release();
}

void ZYNQrlFlyoutDataItemPatternVisu::SetPatternVisuProxy(ZYNQrlPatternVisuProxy* proxy) {
  if (!proxy) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The reference first: the item given may be the one held.
  proxy->AddRef();
  if (ZYNQrlPatternVisuProxy* old = std::exchange(_proxy, proxy)) old->Release();
  // GetPatternVisu returns a clone that belongs to the caller, hence the unique_ptr here and in
  // IsEqual.
  std::unique_ptr<ZYNPatternVisu> pattern(proxy->GetPatternVisu());
  if (!pattern) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  SetLabel(pattern->name);
  SetID(ZYNString(pattern->name.ToUTF8()));
}

void ZYNQrlFlyoutDataItemPatternVisu::Initialize() {
  // Needs a proxy, and does nothing once an image is held, so repeated calls do not fetch it
  // again.
  if (!_proxy || GetImage()) return;
  ZYNPixelImage* image = nullptr;
  {
    ZYNVar<ZYNIULMBaseUI> ui(_proxy);
    if (!ui) {
      ZYNQRL_ASSERT_POINTER();
      return;
    }
    ui->GetImage(&image);
  }
  SetImage(image);
  // SetImage took its own reference, so the one received from GetImage is dropped here.
  if (image) image->Release();
  RebuildWidget();
}

unsigned char ZYNQrlFlyoutDataItemPatternVisu::IsEqual(ZYNQrlFlyoutData* other) {
  if (!other) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  static const ZYNMetaClass* kind = nullptr;
  // The lookup result is kept for later calls; while it is still null, the next call tries again.
  if (!kind) QueryMetaObject("ZYNQrlFlyoutDataItemPatternVisu", kind);
  auto* pattern = static_cast<ZYNQrlFlyoutDataItemPatternVisu*>(ZYNSysDynamicCast(other, kind));
  if (!pattern) return 0;
  // Patterns can be compared only when both items have a proxy; otherwise the base class decides.
  if (!_proxy || !pattern->_proxy) return ZYNQrlFlyoutDataItemImage::IsEqual(other);
  std::unique_ptr<ZYNPatternVisu> mine(_proxy->GetPatternVisu());
  if (!mine) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  std::unique_ptr<ZYNPatternVisu> theirs(pattern->_proxy->GetPatternVisu());
  return mine->IsEqual(mine.get(), theirs.get()) != 0 ? 1 : 0;
}

ZYNQrlPatternVisuProxy* ZYNQrlFlyoutDataItemPatternVisu::GetPatternVisuProxy() const { return _proxy; }
