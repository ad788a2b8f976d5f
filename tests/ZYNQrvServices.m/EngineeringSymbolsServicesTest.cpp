// The engineering-symbol services: a symbol's image data in either size, the
// pixel image of a symbol, the fly-out items of a list of symbols, and the
// font name of a text without the load-time refinement (the refinement runs
// in a child process that starts with it).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SimFonts.h"
#include "SimTextGroups.h"
#include "SymbolStandardFixture.h"
#include "ZYNDrwEngineeringSymbolsUIServices.h"
#include "ZYNEnv.h"
#include "ZynTest.h"

namespace {

using Services = ZYNDrwEngineeringSymbolsUIServices;
using symboltest::kFile;
using symboltest::Pixels;

// Adds to the symbol standard a helper that fetches image data in one call and takes care of the
// buffer, so the tests can compare plain values.
class SymbolServices : public symboltest::SymbolStandard {
 protected:
  struct Read {
    HRESULT hr;
    std::vector<unsigned char> bytes;
    unsigned char normal;
  };
  // Runs the service and copies what it returns. The flag starts at 7, neither 0 nor 1, so a call
  // that leaves it alone is noticeable, and bytes stays empty when no buffer comes back.
  Read ImageData(const std::string& symbol, unsigned char readIconSize) {
    unsigned char* data = nullptr;
    unsigned int length = 0;
    unsigned char normal = 7;
    Read r;
    r.hr = Services::GetEngineeringSymbolImage(standard, ZYNUnicodeString(symbol), data, length, normal, readIconSize);
    if (data) r.bytes.assign(data, data + length);
    // The service hands over an array that the caller must free with delete[]; the copy above has
    // to be taken first.
    delete[] data;
    r.normal = normal;
    return r;
  }
  // Reads the bytes as text for symbols that answer with a file base name. The length comes from
  // the vector, so no terminating zero is needed.
  static std::string Text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }
};

TEST_F(SymbolServices, ImageDataFollowsTheIconSizeSetting) {
  AddPixelSymbol("FLAT", 10);
  AddFileSymbol("<ROUND>", "Round");
  struct Case {
    // The rows show that the comparison is exact: no setting counts as normal, but "Normal" with a
    // capital gives the small image, just as "small" does. With readIconSize 0 the setting is
    // ignored and the size is normal.
    const char* setting;  // null: not set
    unsigned char readIconSize;
    unsigned char normal;
  } cases[] = {
      {nullptr, 1, 1}, {"normal", 1, 1}, {"small", 1, 0}, {"Normal", 1, 0}, {"small", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(none)") + " read " + std::to_string(c.readIconSize));
    // Removes the value of the previous row, since a row with a null setting writes none and would
    // otherwise inherit it.
    sim::settings::Remove("FrameGeneral", "IconSize");
    if (c.setting) SetIconSize(c.setting);
    const Read pixels = ImageData("FLAT", c.readIconSize);
    EXPECT_EQ(pixels.hr, S_OK);
    EXPECT_EQ(pixels.normal, c.normal);
    // The small pixels carry the symbol's number plus one, 11 for 10, so a mix-up of the two data
    // sets shows in the content as well as in the size.
    EXPECT_EQ(pixels.bytes, c.normal ? Pixels(22, 10) : Pixels(16, 11));
    const Read file = ImageData("<ROUND>", c.readIconSize);
    // A file symbol answers with a code of its own instead of S_OK, because the bytes are then a
    // base name and not pixels. The small size adds "_s" to that name.
    EXPECT_EQ(file.hr, kFile);
    EXPECT_EQ(Text(file.bytes), c.normal ? "Round" : "Round_s");
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(SymbolServices, AFileBaseNameIsCopiedWhole) {
  // Two characters of two bytes each: counting characters would cut the
  // name short.
  AddFileSymbol("DIA", "\xC3\x98-\xC3\xA9tal");
  // The name has 6 characters in 8 bytes, so a length of 6 would lose the final "al".
  const Read file = ImageData("DIA", 0);
  ASSERT_EQ(file.hr, kFile);
  EXPECT_EQ(Text(file.bytes), "\xC3\x98-\xC3\xA9tal");
}

TEST_F(SymbolServices, ImageDataAnswersAndFailures) {
  AddPixelSymbol("NONE", 1);
  // An answer that is neither S_OK nor a failure. It must come back unchanged and unreported,
  // unlike the E_FAIL below, which turns into E_UNEXPECTED with one report.
  data->symbols["NONE"].imageAnswer = 2;
  AddPixelSymbol("BROKEN", 1);
  data->symbols["BROKEN"].imageAnswer = E_FAIL;
  AddPixelSymbol("GARBLED", 1);
  data->symbols["GARBLED"].normal = "not*base64!";
  struct Case {
    const char* symbol;
    HRESULT hr;
    int falseReports;
  } cases[] = {
      {"NONE", 2, 0},                // no image data: answered as it is
      {"BROKEN", E_UNEXPECTED, 1},   // the standard fails
      {"UNKNOWN", E_UNEXPECTED, 1},  // a name the standard lacks
      {"GARBLED", E_FAIL, 0},        // the decoder refuses it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    // Clears the recorded assertions so that falseReports counts this row only.
    sim::Journal::Clear();
    // Undecodable data gives E_FAIL without a report, which tells it apart from the failures of
    // the standard. In none of the four rows may a buffer come back.
    const Read r = ImageData(c.symbol, 1);
    EXPECT_EQ(r.hr, c.hr);
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseReports);
  }
}

TEST_F(SymbolServices, ImageDataNeedsAStandardWithAnnotationDataAndTheSettings) {
  AddPixelSymbol("FLAT", 1);
  unsigned char* bytes = nullptr;
  unsigned int length = 0;
  unsigned char normal = 0;
  EXPECT_EQ(Services::GetEngineeringSymbolImage(nullptr, "FLAT", bytes, length, normal, 0), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // A real standard object that lacks only the annotation data, so the failure comes from the
  // missing interface and not from a null handle.
  sim::Ref<sim::Object> bare = sim::Object::Make("DrwStandard");
  bare->Add<sim::drafting::DftStandardFacet>();
  ZYNIDftStandard_var other(bare.get());
  EXPECT_EQ(Services::GetEngineeringSymbolImage(other, "FLAT", bytes, length, normal, 0), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  // From here on the settings repository cannot be found. That matters only to calls that ask for
  // the icon size to be read, as the two calls below show.
  sim::settings::SetMissing("FrameGeneral");
  EXPECT_EQ(Services::GetEngineeringSymbolImage(standard, "FLAT", bytes, length, normal, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // After three failures the pointer is still null, so there is nothing to free before it is used
  // again.
  EXPECT_EQ(bytes, nullptr);
  // Without reading the setting, the missing repository does not matter.
  EXPECT_EQ(Services::GetEngineeringSymbolImage(standard, "FLAT", bytes, length, normal, 0), S_OK);
  // Three bytes a pixel: 22 * 22 * 3 = 1452, the normal size.
  EXPECT_EQ(length, 22u * 22u * 3u);
  delete[] bytes;
}

TEST_F(SymbolServices, PixelImageOfASymbolOutlivesItsData) {
  AddPixelSymbol("FLAT", 40);
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "small" : "normal");
    SetIconSize(small ? "small" : "normal");
    ZYNPixelImage* image = nullptr;
    ASSERT_EQ(Services::CreatePixelImageFromEngineeringSymbol(standard, "FLAT", image), S_OK);
    ASSERT_NE(image, nullptr);
    const int side = small ? 16 : 22;
    EXPECT_EQ(image->GetWidth(), side);
    EXPECT_EQ(image->GetHeight(), side);
    // Three bytes a pixel are kept as they were decoded, which is what allows the direct
    // comparison of raw bytes below.
    EXPECT_EQ(image->GetPixelFormat(), ZYNPixelImage::FormatRGB);
    // The decoded data is freed by now: the image must hold its own pixels.
    const std::uint8_t* raw = image->GetRawPixels();
    ASSERT_NE(raw, nullptr);
    const std::vector<unsigned char> expected = Pixels(side, small ? 41 : 40);
    // The raw pointer carries no length, so the expected size sets how much is read: 1452 bytes
    // for 22 by 22, 768 for 16 by 16. Rows must follow one another without padding for this to
    // match.
    EXPECT_EQ(std::vector<unsigned char>(raw, raw + expected.size()), expected);
    // The image comes back with a reference that the caller has to release.
    image->Release();
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(SymbolServices, PixelImageFromAFile) {
  AddFileSymbol("ROUND", "Round");
  // The two files differ in size and in content, 200 against 100, so the first pixel value shows
  // which of them was opened.
  WriteImage("Round.bmp", 22, 200);
  WriteImage("Round_s.bmp", 16, 100);
  for (const bool small : {false, true}) {
    SetIconSize(small ? "small" : "normal");
    ZYNPixelImage* image = nullptr;
    ASSERT_EQ(Services::CreatePixelImageFromEngineeringSymbol(standard, "ROUND", image), S_OK);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), small ? 16 : 22);
    EXPECT_EQ(image->GetPixels().at(0), small ? 100 : 200);
    image->Release();
  }
}

TEST_F(SymbolServices, PixelImageFailures) {
  AddPixelSymbol("SHORT", 1);
  // One pixel short of a 22 by 22 image.
  std::vector<unsigned char> shortData = Pixels(22, 1);
  // Leaves 1449 of the 1452 bytes that a 22 by 22 image needs, the smallest shortfall of a whole
  // pixel.
  shortData.resize(shortData.size() - 3);
  data->symbols["SHORT"].normal = symboltest::Base64(shortData);
  AddPixelSymbol("NONE", 1);
  data->symbols["NONE"].imageAnswer = 3;
  AddFileSymbol("LOST", "NoSuchFile");
  AddFileSymbol("ESCAPE", "../images/Round");
  // With this file present, the failure of the "../images/Round" name is not simply for want of an
  // image called Round.
  WriteImage("Round.bmp", 22, 200);
  struct Case {
    const char* symbol;
    int falseReports, pointerReports;
  } cases[] = {
      {"SHORT", 1, 0},    // never read past the decoded data
      {"NONE", 0, 1},     // no image data: no image
      {"LOST", 0, 1},     // no such file
      {"ESCAPE", 0, 1},   // a base name is no path
      {"UNKNOWN", 2, 0},  // the image data fails, and so the call
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    sim::Journal::Clear();
    // A non-null start value that is never dereferenced here. Only the service can turn it into
    // the null checked below, which proves that the out pointer is reset on failure.
    ZYNPixelImage* image = reinterpret_cast<ZYNPixelImage*>(16);
    EXPECT_EQ(Services::CreatePixelImageFromEngineeringSymbol(standard, ZYNUnicodeString(c.symbol), image),
              E_UNEXPECTED);
    EXPECT_EQ(image, nullptr);
    // The kind of report tells where it stopped: unusable data gives a false report, a missing
    // image a pointer report. An unknown name gives two, one from reading the image data and one
    // from the call built on it.
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseReports);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointerReports);
  }
}

// Provides two fonts with opposite behaviour, so a test picks the kind of item through the font:
// "SYMF" leads to a glyph item, "DEAD" forces the service to fall back on an image.
class SymbolFlyout : public SymbolServices {
 protected:
  SymbolFlyout() {
    // "SYMF" draws the symbol characters as glyphs; "DEAD" draws nothing.
    sim::fonts::AddFont({"SYMF", 1, 7, "", "Symbol Font", "f", "r"});
    sim::fonts::AddFont({"DEAD", 0, 9, "", "Dead Font", "f", "r"});
  }
  static std::vector<std::string> Texts(const ZYNListValZYNUnicodeString& list) {
    std::vector<std::string> out;
    // This list counts from 1, whereas the vector of fly-out items counts from 0; the item for
    // list entry i is items[i - 1].
    for (int i = 1; i <= list.Size(); ++i) out.push_back(list[i].ToUTF8());
    return out;
  }
};

TEST_F(SymbolFlyout, ItemsNamesAndCharactersStayParallel) {
  AddPixelSymbol("<GLYPH>", 1, "SYMF", "g");
  AddPixelSymbol("<PIX>", 5, "DEAD", "p");
  AddFileSymbol("<FILE>", "Round", "DEAD");
  // The helper for file symbols is given no character here, so it is set afterwards; the list of
  // characters is checked below.
  data->symbols["<FILE>"].character = "f";
  WriteImage("Round.bmp", 22, 90);
  AddPixelSymbol("<NOFONT>", 1, "DEAD", "n");
  data->symbols["<NOFONT>"].fontAnswer = E_FAIL;
  AddPixelSymbol("<NODATA>", 1, "DEAD", "d");
  data->symbols["<NODATA>"].imageAnswer = 2;
  AddFileSymbol("<LOST>", "Missing", "DEAD");
  // The setting does not matter: items always take the normal size.
  SetIconSize("small");

  ZYNListValZYNUnicodeString symbols, characters;
  // The failing symbols stand between the good ones, so a skipped symbol that still left a name or
  // a character behind would shift the lists against each other.
  for (const char* s : {"<GLYPH>", "<NOFONT>", "<PIX>", "<NODATA>", "<LOST>", "<FILE>"}) symbols.Append(s);
  characters.Append("stale");
  ZYNOmxVector<ZYNQrlFlyoutDataItemEngSymb> items;
  // Skipped symbols do not make the call fail. The symbols list is both input and output: it comes
  // back reduced to the three names that got an item, and the stale character is gone.
  ASSERT_EQ(Services::GetListOfFlyoutDataItemEngSymb(standard, symbols, items, characters), S_OK);
  EXPECT_EQ(Texts(symbols), (std::vector<std::string>{"<GLYPH>", "<PIX>", "<FILE>"}));
  EXPECT_EQ(Texts(characters), (std::vector<std::string>{"g", "p", "f"}));
  ASSERT_EQ(items.Size(), 3);
  // A failing font query and missing image data are reported; the lost file
  // is a missing image.
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  ZYNQrlFlyoutDataItemEngSymb* glyph = items[0];
  EXPECT_EQ(glyph->GetID(), "<GLYPH>");
  EXPECT_EQ(glyph->GetLabel().ToUTF8(), "<GLYPH>");
  EXPECT_EQ(glyph->GetSymbolUnicodeChar().ToUTF8(), "g");
  EXPECT_EQ(glyph->GetSymbolAvailability(), 1);
  // The font can draw this character, so the item carries no image even though the symbol has
  // pixel data.
  EXPECT_EQ(glyph->GetImage(), nullptr);

  // The pixel item reads the normal-size pixels (a 22 by 22 image).
  ZYNQrlFlyoutDataItemEngSymb* pixels = items[1];
  ASSERT_EQ(pixels->GetImageAvailability(), 1);
  ASSERT_NE(pixels->GetImage(), nullptr);
  EXPECT_EQ(pixels->GetImage()->GetWidth(), 22);
  const auto& rgba = pixels->GetImage()->GetPixels();
  ASSERT_EQ(rgba.size(), 22u * 22u * 4u);
  // Column 20 of row 21 at four bytes a pixel: (21 * 22 + 20) * 4 = 1928. The expected bytes are
  // column, row and symbol number, 20, 21 and 5. Since column and row differ, swapped axes or
  // swapped colour channels would be noticed.
  const std::size_t last = (21 * 22 + 20) * 4;
  EXPECT_EQ(rgba[last], 20);
  EXPECT_EQ(rgba[last + 1], 21);
  EXPECT_EQ(rgba[last + 2], 5);

  ZYNQrlFlyoutDataItemEngSymb* file = items[2];
  ASSERT_NE(file->GetImage(), nullptr);
  EXPECT_EQ(file->GetImage()->GetPixels().at(0), 90);
}

TEST_F(SymbolFlyout, ShortOrUndecodableDataSkipsTheSymbol) {
  AddPixelSymbol("SHORT", 1, "DEAD");
  std::vector<unsigned char> shortData = Pixels(22, 1);
  // 100 bytes decode without trouble but fall far short of 1452, so this symbol fails on its
  // length and the next one in the decoder.
  shortData.resize(100);
  data->symbols["SHORT"].normal = symboltest::Base64(shortData);
  AddPixelSymbol("GARBLED", 1, "DEAD");
  data->symbols["GARBLED"].normal = "@@@@";
  AddPixelSymbol("GOOD", 3, "DEAD");
  ZYNListValZYNUnicodeString symbols, characters;
  for (const char* s : {"SHORT", "GARBLED", "GOOD"}) symbols.Append(s);
  ZYNOmxVector<ZYNQrlFlyoutDataItemEngSymb> items;
  ASSERT_EQ(Services::GetListOfFlyoutDataItemEngSymb(standard, symbols, items, characters), S_OK);
  // The good symbol comes last, which shows that the loop goes on after both kinds of failure.
  EXPECT_EQ(Texts(symbols), (std::vector<std::string>{"GOOD"}));
  ASSERT_EQ(items.Size(), 1);
  EXPECT_EQ(items[0]->GetID(), "GOOD");
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

TEST_F(SymbolFlyout, EmptyListsAndMissingStandards) {
  ZYNListValZYNUnicodeString symbols, characters;
  ZYNOmxVector<ZYNQrlFlyoutDataItemEngSymb> items;
  // Nothing to do is a success, not an error.
  EXPECT_EQ(Services::GetListOfFlyoutDataItemEngSymb(standard, symbols, items, characters), S_OK);
  EXPECT_EQ(symbols.Size(), 0);
  EXPECT_EQ(characters.Size(), 0);

  // A null standard leaves every list as it was.
  symbols.Append("A");
  characters.Append("a");
  // The standard is checked before any list is touched, so the caller's names survive this
  // failure.
  EXPECT_EQ(Services::GetListOfFlyoutDataItemEngSymb(nullptr, symbols, items, characters), E_UNEXPECTED);
  EXPECT_EQ(Texts(symbols), std::vector<std::string>{"A"});
  EXPECT_EQ(Texts(characters), std::vector<std::string>{"a"});
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  // A standard without annotation data: the lists are emptied.
  sim::Ref<sim::Object> bare = sim::Object::Make("DrwStandard");
  bare->Add<sim::drafting::DftStandardFacet>();
  ZYNIDftStandard_var other(bare.get());
  EXPECT_EQ(Services::GetListOfFlyoutDataItemEngSymb(other, symbols, items, characters), E_UNEXPECTED);
  // The list still held "A" from the step above, so it is this call that emptied it: here the
  // failure comes after the lists have been cleared.
  EXPECT_EQ(symbols.Size(), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(items.Size(), 0);
}

// ---- Font name ----

TEST(SymbolFontName, WithoutTheSwitchTheTextPropertiesAnswer) {
  // These tests use no fixture, so they reset the simulation themselves, before and after.
  sim::Reset();
  // The switch is read when the program loads, so changing the variable here would have no effect;
  // the test can only insist on a process started without it.
  ASSERT_EQ(ZYNGetEnv("ZYN_SymbolFontName_LA"), nullptr) << "run the suite without ZYN_SymbolFontName_LA";
  {
    // The block releases the text and the handle on it before the final reset.
    sim::Ref<sim::Object> text = sim::drafting::NewGroupedText("SSS", {{4, "TXT", "FLAT"}});
    text->Get<sim::drafting::SubStringFacet>()->rangeFirst = 1;
    text->Get<sim::drafting::SubStringFacet>()->rangeLast = 4;
    ZYNIDrwTextProperties_var properties(text.get());
    // The preset value makes it visible that a successful call overwrites the string.
    ZYNUnicodeString font("preset");
    EXPECT_EQ(ZYNDrwEngineeringSymbolsUIServices::GetFontName(properties, font), S_OK);
    EXPECT_EQ(font.ToUTF8(), "SSS");
    // The groups were never asked for.
    EXPECT_FALSE(text->Get<sim::drafting::DftTextFacet>()->askedRange);
    text->Get<sim::drafting::TextPropertiesFacet>()->fontAnswer = 0x00040202;
    // A code other than S_OK is handed on unchanged, and so is E_FAIL below; only a null handle
    // gets E_UNEXPECTED, together with a report.
    EXPECT_EQ(ZYNDrwEngineeringSymbolsUIServices::GetFontName(properties, font), 0x00040202);
    text->Get<sim::drafting::TextPropertiesFacet>()->fontAnswer = E_FAIL;
    font = "kept";
    EXPECT_EQ(ZYNDrwEngineeringSymbolsUIServices::GetFontName(properties, font), E_FAIL);
    // On failure the caller's string stays as it was.
    EXPECT_EQ(font.ToUTF8(), "kept");
    EXPECT_EQ(ZYNDrwEngineeringSymbolsUIServices::GetFontName(ZYNIDrwTextProperties_var(), font), E_UNEXPECTED);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  }
  sim::Reset();
}

TEST(SymbolFontName, WithTheSwitchSetAtLoadTheChildRefinesIt) {
  // The child executable holds the checks made with the switch set (an
  // empty value counts as set).
  zyntest::ExpectChildPassed(zyntest::RunChild("ZYN_SymbolFontName_LA= ", "child_SymbolFontNameSwitch"), 4);
}

}  // namespace
