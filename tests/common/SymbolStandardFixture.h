// A drafting standard with engineering symbols for the symbol services and
// the symbol icon box: Base64 pixel data in both sizes, image files in a
// temporary image folder, and the icon-size setting.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SimGraphics.h"
#include "SimObject.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimStandard.h"
#include "SimViewText.h"
#include "SimVisu.h"
#include "ZYNIDftStandard.h"
#include "ZYNPixelImage.h"
#include "ZynTempTree.h"

namespace symboltest {

constexpr HRESULT kFile = 0x00040201;

inline std::string Base64(const std::vector<unsigned char>& bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    unsigned value = static_cast<unsigned>(bytes[i]) << 16;
    if (n > 1) value |= static_cast<unsigned>(bytes[i + 1]) << 8;
    if (n > 2) value |= bytes[i + 2];
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? digits[value >> (18 - 6 * k) & 63] : '=';
  }
  return out;
}

// Raw RGB pixels of a square symbol of that side: each pixel tells its
// place (red: x, green: y) and the blue byte tells the symbol (`tag`).
inline std::vector<unsigned char> Pixels(int side, unsigned char tag) {
  std::vector<unsigned char> p;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      p.insert(p.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y), tag});
  return p;
}

class SymbolStandard : public ::testing::Test {
 protected:
  SymbolStandard() {
    sim::Reset();
    sim::visu::SetImageFolders({images.Dir("images")});
    standardObject = sim::Object::Make("DrwStandard");
    standardObject->Add<sim::drafting::DftStandardFacet>();
    data = standardObject->Add<sim::standard::AnnDataFromStdFacet>();
    standard = standardObject.get();
  }
  ~SymbolStandard() override { sim::Reset(); }

  // A symbol with Base64 pixels in both sizes, told apart by `tag` (and tag
  // + 1 for the small one).
  void AddPixelSymbol(const std::string& name, unsigned char tag, const std::string& font = "",
                      const std::string& character = "") {
    sim::standard::Symbol& s = data->symbols[name];
    s.font = font;
    s.character = character;
    s.imageAnswer = S_OK;
    s.normal = Base64(Pixels(22, tag));
    s.small = Base64(Pixels(16, static_cast<unsigned char>(tag + 1)));
  }
  // A symbol drawn from image files `base`.bmp (normal) and `base`_s.bmp.
  void AddFileSymbol(const std::string& name, const std::string& base, const std::string& font = "") {
    sim::standard::Symbol& s = data->symbols[name];
    s.font = font;
    s.imageAnswer = kFile;
    s.normal = base;
    s.small = base + "_s";
  }
  // Writes an image file of that size in one colour (PNG content: the
  // platform reads images by their content, not their extension).
  void WriteImage(const std::string& file, int side, std::uint8_t red) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < side * side; ++i) rgba.insert(rgba.end(), {red, 0, 0, 255});
    ZYNPixelImage* image = new ZYNPixelImage(side, side, std::move(rgba));
    EXPECT_TRUE(sim::visu::WritePNG(*image, images("images/" + file)));
    image->Release();
  }
  void SetIconSize(const std::string& value) { sim::settings::SetText("FrameGeneral", "IconSize", value); }

  zyntest::TempTree images;
  sim::Ref<sim::Object> standardObject;
  sim::standard::AnnDataFromStdFacet* data = nullptr;
  ZYNIDftStandard_var standard;
};

}  // namespace symboltest
