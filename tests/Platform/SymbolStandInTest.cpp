// What the engineering-symbol services read of the stand-in: Base64
// decoding, the slots of the symbol and text operations, icon-box
// selection and the reference-holding vector of items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimReset.h"
#include "SlotPosition.h"
#include "ZYNCodePage.h"
#include "ZYNDlgIconBox.h"
#include "ZYNDlgPushButton.h"
#include "ZYNIDftAnnDataFromStd.h"
#include "ZYNIDrwTextProperties.h"
#include "ZYNOmxVector.h"
#include "ZYNPixelImage.h"

namespace {

TEST(CodePage, Base64DecodesOrRefuses) {
  struct Case {
    const char* text;
    bool ok;
    std::string bytes;
  } cases[] = {
      {"", true, ""},
      {"TWFu", true, "Man"},
      {"TWE=", true, "Ma"},
      {"TQ==", true, "M"},
      {"TW Fu\r\nTQ==", true, "ManM"},  // blanks and line breaks are skipped
      {"/+8A", true, std::string("\xFF\xEF\x00", 3)},
      {"TWF", false, ""},       // not a whole group
      {"TQ=a", false, ""},      // padding before the end
      {"T===", false, ""},      // too much padding
      {"TW=u", false, ""},      // padding inside a group
      {"TWFu====", false, ""},  // a group of padding only
      {"TW*u", false, ""},      // outside the alphabet
      {"TW-u", false, ""},      // the URL alphabet is another encoding
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both outputs start with junk, so the null and 0 expected after a refusal prove that the
    // decoder cleared them. The address 8 is never dereferenced.
    unsigned char* data = reinterpret_cast<unsigned char*>(8);
    unsigned int length = 99;
    const HRESULT hr = ZYNCodePage::ConvertFromBase64(ZYNString(c.text), data, length);
    if (!c.ok) {
      EXPECT_EQ(hr, E_FAIL);
      EXPECT_EQ(data, nullptr);
      EXPECT_EQ(length, 0u);
      continue;
    }
    ASSERT_EQ(hr, S_OK);
    // Holds for the empty text too: success gives a buffer even when the length is 0, which sets
    // it apart from a refusal.
    ASSERT_NE(data, nullptr);
    // The length has to be passed, since decoded bytes may include zero. The text /+8A gives FF EF
    // 00, which a plain C string would cut to two bytes.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), c.bytes);
    // The caller owns the decoded buffer and frees it as an array.
    delete[] data;
  }
}

TEST(SymbolSlots, OperationsKeepThePlatformsPlaces) {
  using zyntest::Position;
  EXPECT_EQ(Position(&ZYNIDrwTextProperties::GetTextFont), 1);
  EXPECT_EQ(Position(&ZYNIDrwTextProperties::SetAnchorPoint), 2);
  EXPECT_EQ(Position(&ZYNIDftAnnDataFromStd::GetFrameType), 24);
  EXPECT_EQ(Position(&ZYNIDftAnnDataFromStd::GetFixedSizeFrameNames), 27);
  // Only the distance is fixed here: exactly one operation lies between the two.
  EXPECT_EQ(Position(&ZYNIDftAnnDataFromStd::GetSymbolImageData) -
                Position(&ZYNIDftAnnDataFromStd::GetSymbolFontAndCharacter),
            2);
}

TEST(IconBox, SelectsOnlyItsChildren) {
  sim::Reset();
  {
    auto* box = new ZYNDlgIconBox(nullptr, "Box");
    new ZYNDlgPushButton(box, "a");
    new ZYNDlgPushButton(box, "b");
    EXPECT_EQ(box->GetSelect(), -1);
    box->SetSelect(1);
    EXPECT_EQ(box->GetSelect(), 1);
    // The children have indexes 0 and 1. The value 2 is just past the end and -2 just below the
    // "none" value -1. Such values are ignored and the earlier selection stays.
    for (int outside : {2, -2, 9}) {
      box->SetSelect(outside);
      EXPECT_EQ(box->GetSelect(), 1) << outside;
    }
    // Unlike the other values outside the range, -1 is accepted and clears the selection.
    box->SetSelect(-1);
    EXPECT_EQ(box->GetSelect(), -1);
    EXPECT_EQ(box->GetChild(1)->GetName(), "b");
    EXPECT_EQ(box->GetChild(2), nullptr);
    box->Release();
  }
  sim::RunDelayedDestructions();
  sim::Reset();
}

TEST(PushButton, CopiesItsPixelImage) {
  sim::Reset();
  auto* button = new ZYNDlgPushButton(nullptr, "b");
  {
    // Width 2, height 3 and three bytes a pixel make 18 bytes. The vector dies with this block, so
    // a button that kept the pointer would read freed memory below.
    std::vector<unsigned char> pixels(2 * 3 * 3, 7);
    button->SetPixelImage(pixels.data(), 2, 3);
  }
  EXPECT_EQ(button->GetPixelImage(), std::vector<std::uint8_t>(18, 7));
  EXPECT_EQ(button->GetPixelImageWidth(), 2);
  // Null pixels drop the image even though a size is given.
  button->SetPixelImage(nullptr, 2, 3);
  EXPECT_TRUE(button->GetPixelImage().empty());
  button->Release();
  sim::Reset();
}

TEST(OmxVector, HoldsAReferenceToEachItem) {
  sim::Reset();
  auto* image = new ZYNPixelImage(1, 1, std::vector<std::uint8_t>(4, 0));
  {
    ZYNOmxVector<ZYNPixelImage> items;
    items.Append(image);
    items.Append(nullptr);
    image->Release();  // the vector's reference keeps it
    // Two appends leave one item, because the null was not stored. Reading past either end gives
    // null.
    ASSERT_EQ(items.Size(), 1);
    EXPECT_EQ(items[0], image);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[-1], nullptr);
    ZYNOmxVector<ZYNPixelImage> copy = items;
    // The copy holds its own reference, so emptying the original must not destroy the image read
    // on the next line.
    items.RemoveAll();
    EXPECT_EQ(copy[0]->GetWidth(), 1);
  }
  sim::Reset();
}

}  // namespace
