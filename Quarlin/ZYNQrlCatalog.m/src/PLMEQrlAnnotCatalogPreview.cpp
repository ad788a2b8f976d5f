/*
 * Composes a catalog picture for an annotation in layers: background, then the rasterised
 * annotation, then a leader mark on top. GetPreview owns the composition, Draw obtains a 2D
 * representation by one of two routes, and Print turns that representation into pixels. SheetColor
 * serves both GetPreview and Print, which choose their own fallbacks when it fails. Nothing is
 * kept between calls; the work rests on releasing or destroying images and representations in the
 * right order.
 */
#include "PLMEQrlAnnotCatalogPreview.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "ZYN2DBagRep.h"
#include "ZYN2DViewpoint.h"
#include "ZYNDftVisuToolbox.h"
#include "ZYNDrwAnnotRepServices.h"
#include "ZYNGetImagePathName.h"
#include "ZYNI2DGeoVisu.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIView.h"
#include "ZYNPathElement.h"
#include "ZYNPixelImage.h"
#include "ZYNPrint2DRepImage.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlTextTemplateToolbox.h"
#include "ZYNSYPIntrospectableAdapter.h"
#include "ZYNVisManager.h"

namespace {
// The null entry marks the end, as no count is passed at registration, so a new type goes before
// it. The class declaration below names only the first type.
const char* const kLateTypes[] = {"DrwText", "DrwTable", "DrwAnnLabel", nullptr};
// Beyond this a preview is no picture but an allocation of gigabytes, and a
// float past the integer range would truncate to nothing defined.
constexpr float kMaxSide = 16384;
constexpr int kFrame = 2;

float Unit(float v) { return v > 0 ? std::min(v, 1.f) : 0.f; }  // NaN as 0

// A blank image of that size; colours come with ModifyBgColor.
ZYNPixelImage* NewImage(int width, int height) {
  // Four bytes per pixel, zero-filled: at the largest accepted size, 16384 by 16384, the buffer
  // takes 2^30 bytes.
  return new (std::nothrow) ZYNPixelImage(
      width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4));
}

// Holds one reference and drops it on every return path. It must not be copied, since both copies
// would release the same reference.
struct ImageRef {
  ZYNPixelImage* p = nullptr;
  ~ImageRef() {
    if (p) p->Release();
  }
};
}  // namespace

ZYN_IMPLEMENT_CLASS(PLMEQrlAnnotCatalogPreview, ZYNMetaKind_DataExtension, PLMECatalogPreviewAdapter::MetaObject(),
                    "DrwText", "Quarlin")

ZYNBaseUnknown* CreateBOAPLMICatalogPreviewPLMEQrlAnnotCatalogPreview() {
  return ToCreateBOA(nullptr, nullptr, PLMEQrlAnnotCatalogPreview::MetaObject(), IID_PLMICatalogPreview,
                     []() -> ZYNBaseUnknown* { return new (std::nothrow) PLMEQrlAnnotCatalogPreview(); });
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterPLMEQrlAnnotCatalogPreview) {
  ZYNQrlRegisterExtension(PLMEQrlAnnotCatalogPreview::MetaObject(), IID_PLMICatalogPreview,
                          &CreateBOAPLMICatalogPreviewPLMEQrlAnnotCatalogPreview, kLateTypes);
}

PLMEQrlAnnotCatalogPreview::PLMEQrlAnnotCatalogPreview() = default;
PLMEQrlAnnotCatalogPreview::~PLMEQrlAnnotCatalogPreview() = default;

// Walks from the annotation to its view and then to the sheet. The colour is zeroed first, so
// after a failure it does not hold what the caller had put there. A missing view or sheet gives
// E_FAIL without an assertion; the other failures assert.
HRESULT PLMEQrlAnnotCatalogPreview::SheetColor(ZYNBaseUnknown* annotation, float color[3]) {
  color[0] = color[1] = color[2] = 0;
  ZYNIDrwEltInView_var element = annotation;
  if (!element) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var view;
  if (FAILED(element->GetView(view)) || !view) return E_FAIL;
  ZYNIView_var sheetView = view;
  ZYNBaseUnknown* sheet = sheetView ? sheetView->GetSheet() : nullptr;
  if (!sheet) return E_FAIL;
  int mode = 0;
  const HRESULT hr = ZYNDftVisuToolbox::GetSheetBackgroundColor(sheet->GetImpl(), color, mode);
  // GetSheet handed over a reference; it is dropped before the result is tested so that the
  // failure path does not leak it.
  sheet->Release();
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (int i = 0; i < 3; ++i) color[i] = Unit(color[i]);
  return S_OK;
}

// The caller must release the image even after a failure code, because the picture may already
// have been handed out by then.
HRESULT PLMEQrlAnnotCatalogPreview::GetPreview(float width, float height, ZYNPixelImage** image) {
  if (!image) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *image = nullptr;
  // The checks precede the casts, so the integers are at least 1. That alone is not enough for
  // Draw, which needs 3 pixels a side without a frame and 7 with one.
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 || width > kMaxSide ||
      height > kMaxSide) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  ZYNBaseUnknown* annotation = GetImpl();
  const int inset = ZYNQrlTextTemplateToolbox::HasLinkTemplate(ZYNBaseUnknown_var(annotation)) ? kFrame : 0;
  float sheet[3] = {1, 1, 1};
  // A separate buffer, because SheetColor blackens its output before it can fail; this way the
  // default white survives.
  float read[3];
  if (SUCCEEDED(SheetColor(annotation, read))) std::copy(read, read + 3, sheet);

  ZYNPixelImage* preview = NewImage(w, h);
  if (!preview) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Handed out at once: a later failure leaves the picture composed so far.
  *image = preview;
  if (inset) {
    // The whole picture is painted blue and the sheet-coloured field laid over it, so the frame is
    // what remains uncovered. A 100 by 60 picture gets a 96 by 56 field at (2, 2).
    if (preview->ModifyBgColor(1, 0, 0, 1) != 0) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // Too small for a field inside the frame: the drawing below fails.
    if (w >= 5 && h >= 5) {
      ImageRef inner{NewImage(w - 2 * inset, h - 2 * inset)};
      if (!inner.p || inner.p->ModifyBgColor(1, sheet[0], sheet[1], sheet[2]) != 0 ||
          preview->InsertPixelImage(inset, inset, inner.p, 0) != 0) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
    }
  } else if (preview->ModifyBgColor(1, sheet[0], sheet[1], sheet[2]) != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  ImageRef drawing;
  // The extra 2 keeps at least one pixel of background on either side of the drawing. With a
  // frame, 100 by 60 leaves 94 by 54; a drawing of 93 by 40 then lands at (3, 10).
  if (FAILED(Draw(annotation, w - 2 * inset - 2, h - 2 * inset - 2, &drawing.p))) return E_UNEXPECTED;
  int dw = 0, dh = 0;
  drawing.p->GetSize(dw, dh);
  if (preview->InsertPixelImage((w - dw) / 2, (h - dh) / 2, drawing.p, 0) != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  ZYNIDrwEltWithLeader_var withLeader = annotation;
  if (!withLeader) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Without leaders the picture is already complete. The mark is inserted last so that the drawing
  // cannot cover it, and at the inset so that it stays off the frame.
  if (withLeader->GetNbLeader() <= 0) return S_OK;
  const ZYNUnicodeString path = ZYNGetImagePathName("Leader.png");
  if (path.IsNull() || path.GetLengthInChar() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ImageRef mark{ZYNPixelImage::CreateFromFile(path, 0, 0)};
  if (!mark.p) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (preview->InsertPixelImage(inset, inset, mark.p, 1) != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT PLMEQrlAnnotCatalogPreview::Draw(ZYNBaseUnknown* annotation, int width, int height, ZYNPixelImage** image) {
  if (!image) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // This return leaves the output untouched, so the caller has to pass a pointer already set to
  // null, as ImageRef does.
  if (width <= 0 || height <= 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  *image = nullptr;
  if (ZYNIAnn2DSymbol_var(annotation)) {
    ZYNVisManager* manager = ZYNVisManager::GetVisManager();
    if (!manager) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    auto* path = new ZYNPathElement(annotation);
    auto* viewpoint = new ZYN2DViewpoint();
    HRESULT result = E_UNEXPECTED;
    if (FAILED(manager->AttachTo(path, viewpoint, IID_ZYNI2DGeoVisu))) {
      ZYNQRL_ASSERT_FALSE();
    } else {
      // The representation is borrowed through GiveRep, so it is not destroyed here, unlike the
      // one built further down. Print has to run before the viewpoint is detached.
      ZYNI2DGeoVisu_var visu = ZYNQRL_QUERY(ZYNI2DGeoVisu, annotation);
      ZYN2DRep* rep = visu ? visu->GiveRep() : nullptr;
      if (!rep)
        ZYNQRL_ASSERT_POINTER();
      else
        result = Print(annotation, rep, true, width, height, image);
      // A failed detach turns the result into an error even when Print has delivered an image; the
      // caller's ImageRef still releases it.
      if (FAILED(manager->DetachFrom(viewpoint))) {
        ZYNQRL_ASSERT_FALSE();
        result = E_UNEXPECTED;
      }
    }
    viewpoint->Release();
    path->Release();
    return result;
  }

  ZYNI2DGeoVisu_var visu = ZYNQRL_QUERY(ZYNI2DGeoVisu, annotation);
  if (!visu) return E_UNEXPECTED;
  // BuildRep's result belongs to this method, which destroys it on every path, including when it
  // is not a bag.
  ZYN2DRep* built = visu->BuildRep();
  auto* bag = dynamic_cast<ZYN2DBagRep*>(built);
  if (!bag) {
    ZYNQRL_ASSERT_POINTER();
    if (built) built->Destroy();
    return E_UNEXPECTED;
  }
  ZYN2DBagRep* first = ZYN2DBagRep::CreateRep();
  ZYN2DBagRep* second = ZYN2DBagRep::CreateRep();
  HRESULT result = E_UNEXPECTED;
  if (!first || !second) {
    ZYNQRL_ASSERT_POINTER();
  } else if (FAILED(ZYNDrwAnnotRepServices::SplitRep(bag, first, second, 1))) {
    ZYNQRL_ASSERT_FALSE();
  } else {
    // Only the annotation's own part is pictured; its leaders are marked apart.
    std::exchange(first, nullptr)->Destroy();
    result = Print(annotation, second, false, width, height, image);
  }
  // Cleanup waits until Print has returned, since Print rasterises the second part. Either part
  // may be null if its creation failed.
  if (first) first->Destroy();
  if (second) second->Destroy();
  bag->Destroy();
  return result;
}

HRESULT PLMEQrlAnnotCatalogPreview::Print(ZYNBaseUnknown* annotation, ZYN2DRep* rep, bool symbol, int width, int height,
                                          ZYNPixelImage** image) {
  ZYNPrint2DRepImage printer(rep);
  float color[3];
  // The fallback depends on the route: black for symbols, white for the rest. It is set explicitly
  // because a failed read may leave other values in the colour.
  if (FAILED(SheetColor(annotation, color))) {
    if (symbol) {
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "Fail to retrieve background color");
      color[0] = color[1] = color[2] = 0;
    } else {
      color[0] = color[1] = color[2] = 1;
    }
  }
  printer.GetSupport()->SetBackgroundColor(color[0], color[1], color[2]);
  printer.GetViewpoint()->SetDepth(1);
  float repWidth = 0, repHeight = 0;
  // GetSize reports success with 1. The negated comparisons also reject a size that is not a
  // number.
  if (printer.GetSize(repWidth, repHeight) != 1 || !(repWidth > 0) || !(repHeight > 0)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The larger side is tried first for the biggest picture, then the smaller. For 94 by 54 the
  // sizes are 93 and 53: if the first yields 93 by 70, it is too high and is released, and 53 is
  // tried. A failed rasterisation also moves on to the next size.
  for (const int size : {std::max(width, height) - 1, std::min(width, height) - 1}) {
    ZYNPixelImage* made = printer.Rasterize(size);
    if (!made) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (made->GetWidth() <= width && made->GetHeight() <= height) {
      *image = made;
      return S_OK;
    }
    made->Release();
  }
  // Reached when neither size gave an image that fits; the output is then still null.
  ZYNQRL_ASSERT_POINTER();
  return E_UNEXPECTED;
}
