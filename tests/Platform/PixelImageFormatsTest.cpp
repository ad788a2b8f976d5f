// Pixel images over raw buffers: formats, ownership, duplicates and
// transparency.
#include <gtest/gtest.h>

#include <vector>

#include "SimObject.h"
#include "SimPixelImages.h"
#include "SimReset.h"
#include "ZYNPixelImage.h"

namespace {

using Image = sim::Ref<ZYNPixelImage>;

// Each step duplicates the image made before it, so an error in one format is carried into the
// next. RGB to RGBA adds an alpha of 255. Grey for 10, 20, 30 is 20, their mean, where a weighting
// by luminance would give about 18.
TEST(PixelImageFormats, DuplicatesConvertBetweenFormats) {
  std::vector<unsigned char> rgb = {10, 20, 30, 90, 90, 90};
  auto image =
      Image::Adopt(new ZYNPixelImage(rgb.data(), 2, 1, ZYNPixelImage::FormatRGB, ZYNPixelImage::OwnershipCopy));
  EXPECT_TRUE(image->GetPixels().empty());  // not RGBA
  auto rgba = Image::Adopt(image->Duplicate(ZYNPixelImage::FormatRGBA));
  ASSERT_TRUE(rgba);
  EXPECT_EQ(rgba->GetPixels(), (std::vector<std::uint8_t>{10, 20, 30, 255, 90, 90, 90, 255}));
  auto grey = Image::Adopt(rgba->Duplicate(ZYNPixelImage::FormatGrey));
  ASSERT_TRUE(grey);
  EXPECT_EQ(std::vector<std::uint8_t>(grey->GetRawPixels(), grey->GetRawPixels() + 2),
            (std::vector<std::uint8_t>{20, 90}));
  // Grey holds one value a pixel, so the way back repeats it in all three channels: the 10 and the
  // 30 are lost.
  auto back = Image::Adopt(grey->Duplicate(ZYNPixelImage::FormatRGB));
  ASSERT_TRUE(back);
  EXPECT_EQ(std::vector<std::uint8_t>(back->GetRawPixels(), back->GetRawPixels() + 6),
            (std::vector<std::uint8_t>{20, 20, 20, 90, 90, 90}));
  // 7 is no known format; the duplicate is then null and the reference that adopts it is empty.
  EXPECT_FALSE(Image::Adopt(image->Duplicate(7)));
  // The script covers a single duplicate: the next one fails and the one after it succeeds again.
  sim::visu::FailDuplicates(1);
  EXPECT_FALSE(Image::Adopt(image->Duplicate(ZYNPixelImage::FormatRGBA)));
  EXPECT_TRUE(Image::Adopt(image->Duplicate(ZYNPixelImage::FormatRGBA)));
  // Scripted failures are shared state, so what is left of them is cleared for the tests that
  // follow.
  sim::Reset();
}

TEST(PixelImageFormats, OwnershipModes) {
  std::vector<unsigned char> pixels = {1, 2, 3, 4};
  auto copy =
      Image::Adopt(new ZYNPixelImage(pixels.data(), 1, 1, ZYNPixelImage::FormatRGBA, ZYNPixelImage::OwnershipCopy));
  auto borrow =
      Image::Adopt(new ZYNPixelImage(pixels.data(), 1, 1, ZYNPixelImage::FormatRGBA, ZYNPixelImage::OwnershipBorrow));
  // Writing after both images exist tells them apart: the copy still reads 1, the borrowing one
  // points at the changed buffer.
  pixels[0] = 99;
  EXPECT_EQ(copy->GetRawPixels()[0], 1);
  EXPECT_EQ(borrow->GetRawPixels(), pixels.data());  // read in place
  // A borrowed image gives no pixel vector even though its format is RGBA; only the raw pointer
  // reaches its data.
  EXPECT_TRUE(borrow->GetPixels().empty());
  EXPECT_EQ(borrow->SetTransparency(0), -1);  // never writes the caller's buffer
  EXPECT_EQ(pixels[3], 4);
  // Taken over: freed with the image (the sanitizer build sees a leak otherwise).
  auto* owned = new unsigned char[4]{5, 6, 7, 8};
  auto take = Image::Adopt(new ZYNPixelImage(owned, 1, 1, ZYNPixelImage::FormatRGBA, ZYNPixelImage::OwnershipTake));
  EXPECT_EQ(take->GetPixels(), (std::vector<std::uint8_t>{5, 6, 7, 8}));
  // Each case breaks one thing: no buffer, a negative width, an unknown format. The constructor
  // does not fail on them but leaves an image of width 0 without pixels.
  struct Bad {
    unsigned char* pixels;
    int w, h, format;
  } bad[] = {{nullptr, 1, 1, 3}, {pixels.data(), -1, 1, 3}, {pixels.data(), 1, 1, 5}};
  for (const Bad& b : bad) {
    auto empty = Image::Adopt(new ZYNPixelImage(b.pixels, b.w, b.h, b.format, ZYNPixelImage::OwnershipCopy));
    EXPECT_EQ(empty->GetWidth(), 0);
    EXPECT_EQ(empty->GetRawPixels(), nullptr);
  }
}

// The index counts pixels, not bytes, so 0 to 2 are valid here. Colours are matched without their
// alpha: the third pixel is cleared together with the first although its alpha is 200.
TEST(PixelImageFormats, TransparencyTakesTheColourAtTheIndex) {
  auto image = Image::Adopt(new ZYNPixelImage(3, 1, {9, 9, 9, 255, 0, 0, 0, 255, 9, 9, 9, 200}));
  EXPECT_EQ(image->SetTransparency(3), -1);
  EXPECT_EQ(image->SetTransparency(-1), -1);
  EXPECT_EQ(image->SetTransparency(0), 0);
  EXPECT_EQ(image->GetPixels(), (std::vector<std::uint8_t>{9, 9, 9, 0, 0, 0, 0, 255, 9, 9, 9, 0}));
  // The next call answers 5 and must leave the image alone. Byte 7 is the alpha of pixel 1, at 1 *
  // 4 + 3.
  sim::visu::FailTransparency(1, 5);
  EXPECT_EQ(image->SetTransparency(1), 5);
  EXPECT_EQ(image->GetPixels()[7], 255);
  sim::Reset();
}

}  // namespace
