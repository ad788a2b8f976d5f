/*
 * Adapts a pattern proxy to the ULMBaseUI interface by supplying its name, its description and a
 * preview image. Each of these calls takes a fresh clone of the pattern and deletes it on return.
 * GetImage switches on the pattern's kind: the none kind loads an icon file, while the other known
 * kinds fill a bag of 2D representations that Finish rasterises and destroys. The drawing methods
 * return nothing, so the image pointer itself tells GetImage whether they succeeded.
 */
#include "ZYNEQrlPatternVisuProxyULMBaseUI.h"

#include <algorithm>
#include <memory>

#include "ZYN2DBagRep.h"
#include "ZYN2DImagePixelRep.h"
#include "ZYN2DImageVectorRep.h"
#include "ZYNDrwColoringRep.h"
#include "ZYNDrwDottingRep.h"
#include "ZYNDrwHatchingRep.h"
#include "ZYNDrwMotifPattern.h"
#include "ZYNGetImagePathName.h"
#include "ZYNGraphicAttributeSet.h"
#include "ZYNImage.h"
#include "ZYNPixelImage.h"
#include "ZYNPrint2DRepImage.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlPatternVisuProxy.h"
#include "ZYNQrlRegistration.h"
#include "ZYNVectorImage.h"

namespace {
const char* const kLateTypes[] = {"ZYNQrlPatternVisuProxy", nullptr};
constexpr int kBlackIndex = 253;
// Set just before SetColorRGBA in DrawColoring and DrawVector, which pass the pattern's full
// colour value. DrawHatching and DrawDotting go through ColorIndex instead.
constexpr int kOwnColorIndex = 255;

ZYNBaseUnknown* NewExtension() { return new ZYNEQrlPatternVisuProxyULMBaseUI(); }

// Line types above 63 fall back to 1: 63 stays 63, 64 becomes 1.
int DrawnLineType(int lineType) { return lineType > 63 ? 1 : lineType; }
// The same fallback with its own limit: 55 is kept, 56 becomes 1.
int DrawnThickness(int thickness) { return thickness > 55 ? 1 : thickness; }
// Values up to 255 are taken as an index as they are; anything larger is a packed colour and gives
// kBlackIndex. So 255 stays 255, while 0x00FF00FF becomes 253.
int ColorIndex(std::uint32_t color) { return color <= 255 ? static_cast<int>(color) : kBlackIndex; }
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEQrlPatternVisuProxyULMBaseUI, ZYNMetaKind_DataExtension, ZYNAdapterULMBaseUI::MetaObject(),
                    "ZYNQrlPatternVisuProxy", "Quarlin")

struct ZYNEQrlPatternVisuProxyULMBaseUI::Preview {
  // A panel preview is 144 by 108, any other is 32 by 32. The points are x, y pairs going round
  // the rectangle from the origin, for a panel (0,0), (144,0), (144,108), (0,108), which is why
  // the representations are given a count of 4 and not 8.
  explicit Preview(unsigned char panel)
      : panelSize(panel), w(panel ? 144.f : 32.f), h(panel ? 108.f : 32.f), size(panel ? 144 : 32) {
    const float corners[8] = {0, 0, w, 0, w, h, 0, h};
    std::copy(corners, corners + 8, points);
  }
  unsigned char panelSize;
  float w, h;
  int size;
  float points[8];
};

ZYNBaseUnknown* CreateTIEZYNIULMBaseUIZYNEQrlPatternVisuProxyULMBaseUI(ZYNBaseUnknown* implementation) {
  return TIEZYNIULMBaseUIZYNEQrlPatternVisuProxyULMBaseUI::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEQrlPatternVisuProxyULMBaseUI) {
  ZYNQrlRegisterExtension(ZYNEQrlPatternVisuProxyULMBaseUI::MetaObject(), IID_ZYNIULMBaseUI, &NewExtension, kLateTypes,
                          &CreateTIEZYNIULMBaseUIZYNEQrlPatternVisuProxyULMBaseUI);
}

ZYNEQrlPatternVisuProxyULMBaseUI::ZYNEQrlPatternVisuProxyULMBaseUI() = default;
ZYNEQrlPatternVisuProxyULMBaseUI::~ZYNEQrlPatternVisuProxyULMBaseUI() = default;

// Null when the implementation is of another class. Pattern and Rasterize test for that; the
// drawing methods do not, because GetImage reaches them only after Pattern has succeeded through
// the same item.
ZYNQrlPatternVisuProxy* ZYNEQrlPatternVisuProxyULMBaseUI::Item() {
  return dynamic_cast<ZYNQrlPatternVisuProxy*>(GetImpl());
}

// A fresh clone of the item's pattern, or null (reported).
ZYNPatternVisu* ZYNEQrlPatternVisuProxyULMBaseUI::Pattern() {
  ZYNQrlPatternVisuProxy* item = Item();
  ZYNPatternVisu* pattern = item ? item->GetPatternVisu() : nullptr;
  if (!pattern) ZYNQRL_ASSERT_POINTER();
  return pattern;
}

HRESULT ZYNEQrlPatternVisuProxyULMBaseUI::GetDescription(ZYNUnicodeString& description) {
  // Pattern passes ownership of the clone to its caller, and the unique_ptr deletes it on every
  // return path.
  std::unique_ptr<ZYNPatternVisu> pattern(Pattern());
  if (!pattern) return E_UNEXPECTED;
  description = pattern->description;
  return S_OK;
}

HRESULT ZYNEQrlPatternVisuProxyULMBaseUI::GetName(ZYNUnicodeString& name) {
  std::unique_ptr<ZYNPatternVisu> pattern(Pattern());
  if (!pattern) return E_UNEXPECTED;
  name = pattern->name;
  return S_OK;
}

HRESULT ZYNEQrlPatternVisuProxyULMBaseUI::GetImage(ZYNPixelImage** image) {
  if (!image) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  std::unique_ptr<ZYNPatternVisu> pattern(Pattern());
  if (!pattern) return E_UNEXPECTED;
  // Callers read the pointer once the pattern was read: it never stays unset.
  *image = nullptr;
  // The casts below are unchecked, so kind has to agree with the object's real class. A kind
  // without a case leaves the image null and ends in E_FAIL.
  switch (pattern->kind) {
    case PatternTypeNone: {
      ZYNPixelImage* none = ZYNPixelImage::CreateFromFile(ZYNGetImagePathName("I_Z3K_PatternNone.png"), 0, 0);
      if (none) *image = none;
      break;
    }
    case PatternTypeHatching: DrawHatching(static_cast<const ZYNHatchingPattern&>(*pattern), image); break;
    case PatternTypeDotting: DrawDotting(static_cast<const ZYNDottingPattern&>(*pattern), image); break;
    case PatternTypeColoring: DrawColoring(static_cast<const ZYNColoringPattern&>(*pattern), image); break;
    case PatternTypeMotif: DrawMotif(static_cast<const ZYNMotifPattern&>(*pattern), image); break;
    case PatternTypeVector: DrawVector(static_cast<const ZYNVectorPattern&>(*pattern), image); break;
    default: break;
  }
  return *image ? S_OK : E_FAIL;
}

HRESULT ZYNEQrlPatternVisuProxyULMBaseUI::Rasterize(ZYN2DBagRep* bag, ZYNPixelImage** image) {
  ZYNQrlPatternVisuProxy* item = Item();
  if (!bag || !image || !item) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // These two sizes repeat the widths in Preview and have to change together with them. The
  // caller's pointer is written only once an image exists.
  ZYNPixelImage* made = ZYNPrint2DRepImage(bag).Rasterize(item->IsPanelSizeImages() ? 144 : 32);
  if (!made) {
    ZYNQRL_ASSERT_POINTER();
    return E_FAIL;
  }
  *image = made;
  return S_OK;
}

// Rasterises the bag into the caller's pointer, then destroys the bag.
void ZYNEQrlPatternVisuProxyULMBaseUI::Finish(ZYN2DBagRep* bag, ZYNPixelImage** image) {
  // The bag is destroyed even when rasterising fails, so a drawing method must not touch it after
  // calling Finish.
  if (FAILED(Rasterize(bag, image))) ZYNQRL_ASSERT_FALSE();
  if (bag) bag->Destroy();
}

void ZYNEQrlPatternVisuProxyULMBaseUI::DrawHatching(const ZYNHatchingPattern& pattern, ZYNPixelImage** image) {
  auto* bag = ZYN2DBagRep::CreateRep();
  if (!bag) {
    ZYNQRL_ASSERT("", "Cannot Create BagRep");
    return;
  }
  const Preview preview(Item()->IsPanelSizeImages());
  // Limits the loop to the angles really stored: a hatchCount of 3 with two angles draws two
  // lines. The other arrays are not checked and must be at least as long as that limit.
  const int lines = std::min<int>(pattern.hatchCount, static_cast<int>(pattern.angle.size()));
  for (int i = 0; i < lines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    ZYNGraphicAttributeSet attributes;
    attributes.SetLineType(DrawnLineType(pattern.lineType[k]));
    attributes.SetThickness(DrawnThickness(pattern.thickness[k]));
    attributes.SetColor(ColorIndex(pattern.color[k]));
    // Follows the declared count and not the limited one: a hatchCount of 2 with a single stored
    // angle still gives 0.
    const int single = pattern.hatchCount == 1 ? 1 : 0;
    auto* rep = ZYNDrwHatchingRep::CreateRep(preview.points, 4, attributes, single, pattern.angle[k], pattern.pitch[k], pattern.offset[k],
                          0, 5, nullptr, ZYNUnicodeString(), 1.0);
    if (!rep) {
      ZYNQRL_ASSERT_POINTER();
      // One line that cannot be made is left out and the rest are still drawn, unlike DrawOne,
      // where a missing representation ends the preview.
      continue;
    }
    bag->AddChild(*rep);
  }
  Finish(bag, image);
}

// A preview of one representation: without it there is no image at all.
void ZYNEQrlPatternVisuProxyULMBaseUI::DrawOne(ZYN2DRep* (*make)(const void*, const Preview&), const void* pattern,
                                              ZYNPixelImage** image) {
  ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
  if (!bag) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // make is a plain function pointer, so the lambdas passed in capture nothing and the pattern
  // travels as an untyped pointer. Each lambda must cast it back to exactly the type its caller
  // passed.
  ZYN2DRep* rep = make(pattern, Preview(Item()->IsPanelSizeImages()));
  if (!rep) {
    ZYNQRL_ASSERT_POINTER();
    // Finish is not reached on this path, so the bag has to be destroyed here.
    bag->Destroy();
    return;
  }
  bag->AddChild(*rep);
  Finish(bag, image);
}

void ZYNEQrlPatternVisuProxyULMBaseUI::DrawDotting(const ZYNDottingPattern& pattern, ZYNPixelImage** image) {
  DrawOne(
      [](const void* p, const Preview& preview) -> ZYN2DRep* {
        const auto& dots = *static_cast<const ZYNDottingPattern*>(p);
        ZYNGraphicAttributeSet attributes;
        attributes.SetColor(ColorIndex(dots.color));
        double pitch = dots.pitch;
        // Only the small preview limits the pitch, to fit its 32 unit sides: 2 is drawn as 4 and
        // 20 as 12, while a panel keeps the real value.
        if (!preview.panelSize) pitch = std::clamp(pitch, 4.0, 12.0);
        return ZYNDrwDottingRep::CreateRep(preview.points, 4, attributes, 0.0, pitch, dots.staggered, 0, 5, nullptr);
      },
      &pattern, image);
}

void ZYNEQrlPatternVisuProxyULMBaseUI::DrawColoring(const ZYNColoringPattern& pattern, ZYNPixelImage** image) {
  DrawOne(
      [](const void* p, const Preview& preview) -> ZYN2DRep* {
        ZYNGraphicAttributeSet attributes;
        attributes.SetColor(kOwnColorIndex);
        attributes.SetColorRGBA(static_cast<const ZYNColoringPattern*>(p)->color);
        return ZYNDrwColoringRep::CreateRep(preview.points, 4, attributes, 0, -1, 1, 1);
      },
      &pattern, image);
}

void ZYNEQrlPatternVisuProxyULMBaseUI::DrawMotif(const ZYNMotifPattern& pattern, ZYNPixelImage** image) {
  auto* bag = ZYN2DBagRep::CreateRep();
  if (!bag) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  const Preview preview(Item()->IsPanelSizeImages());
  const float origin[2] = {0, 0};
  // Filled only when the pattern carries no image of its own. The same path is then tested twice,
  // for a raster file (1) and further down for a vector file (2).
  ZYNUnicodeString path;
  ZYNPixelImage* raster = nullptr;
  if (ZYNPixelImage* own = pattern.GetImage()) {
    // A separate image object, so the pixel sizes set below and the Release act on it and not on
    // the pattern's own image.
    raster = new ZYNPixelImage(own->GetWidth(), own->GetHeight(), own->GetPixels());
  } else {
    ZYNDrwMotifPattern::SearchFullPath(pattern.fileName, path);
    if (ZYNImage::IsValidFile(path) == 1) raster = ZYNPixelImage::CreateFromFile(path, 0, 0);
  }
  if (raster) {
    raster->SetXPixelSize(1);
    raster->SetYPixelSize(1);
    auto* rep = ZYN2DImagePixelRep::CreateRep(origin, raster, 1, 0, 0, 0);
    // Released before rep is tested, so the local reference is given back whether or not the
    // representation was made.
    raster->Release();
    if (!rep) {
      ZYNQRL_ASSERT_POINTER();
      bag->Destroy();
      return;
    }
    bag->AddChild(*rep);
  }
  if (ZYNImage::IsValidFile(path) == 2) {
    if (ZYNVectorImage* vector = ZYNVectorImage::CreateFromFile(path)) {
      // A vector file is sized to the preview area, whereas a raster is given a pixel size of 1
      // and is not fitted to it.
      vector->SetSize(preview.w, preview.h);
      if (auto* rep = ZYN2DImageVectorRep::CreateRep(origin, vector)) bag->AddChild(*rep);
      vector->Release();
    }
  }
  Finish(bag, image);
}

void ZYNEQrlPatternVisuProxyULMBaseUI::DrawVector(const ZYNVectorPattern& pattern, ZYNPixelImage** image) {
  auto* bag = ZYN2DBagRep::CreateRep();
  if (!bag) {
    ZYNQRL_ASSERT("", "Cannot Create BagRep");
    return;
  }
  const Preview preview(Item()->IsPanelSizeImages());
  ZYNGraphicAttributeSet attributes;
  attributes.SetLineType(DrawnLineType(pattern.lineType));
  attributes.SetThickness(DrawnThickness(pattern.thickness));
  attributes.SetColor(kOwnColorIndex);
  attributes.SetColorRGBA(pattern.color);
  // Uses the same representation as hatching, but with pitch and offset at 0 and the pattern's
  // text and scale supplied, where DrawHatching passes an empty text and 1.0. If it cannot be
  // made, the bag still goes to Finish.
  if (auto* rep = ZYNDrwHatchingRep::CreateRep(preview.points, 4, attributes, 1, pattern.angle, 0, 0, 1, 5,
                                                       nullptr, pattern.text, pattern.scale))
    bag->AddChild(*rep);
  Finish(bag, image);
}
