// Model-range checks before an extraction and the boxes that explain them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SimCommand.h"
#include "SimDialog.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "ZYNQrlScaleToolbox.h"
#include "ZynTest.h"

namespace {

using Diagnostic = ZYNQrlScaleToolbox::ScaleDiagnostic;

// The numbers do not follow the size. From smallest to largest the order is 5, 4, 1, 2, 3, so
// comparing the raw values would give wrong answers.
constexpr int kNormal = 1, kLarge = 2, kExtraLarge = 3, kSmall = 4, kExtraSmall = 5;
// Texts that no range name would match. Finding them after a call proves that the check left the
// caller's names alone.
const char* const kUnset3D = "caller's 3D name";
const char* const kUnsetDrawing = "caller's drawing name";

struct Outcome {
  HRESULT hr;
  // Kept as an int so that a value outside the enumeration, such as the starting 7, can be
  // compared and printed.
  int diagnostic;
  std::string range3DName;
  std::string drawingRangeName;
};

// Decides what happens when the drawing's range is the larger one: 0 accepts, 1 gives the warning
// diagnostic 3, and 2 refuses with diagnostic 2.
void SetMode(int mode) { sim::settings::SetInt("DraftingOptions", "CreateViewFromSmallerRangeMode", mode); }

class ScaleToolbox : public ::testing::Test {
 protected:
  void SetUp() override {
    // The warning box names the 3D object by this alias, so "Bracket" appears in the expected
    // texts.
    sim::knowledge::SetAlias(*object3D, "Bracket");
    drawingHandle = ZYNBaseUnknown_var(drawing.get());
  }

  // Runs the check with a diagnostic and names that show whether they were set.
  Outcome Check(ZYNBaseUnknown_var object, ZYNBaseUnknown_var drawingArg) {
    // 7 is none of the diagnostics, so a result of 0 shows that the check set it and did not leave
    // it as it was.
    Diagnostic diagnostic = static_cast<Diagnostic>(7);
    ZYNUnicodeString name3D(kUnset3D), nameDrawing(kUnsetDrawing);
    HRESULT hr =
        ZYNQrlScaleToolbox::CheckScalesCompatibilityForExtraction(object, drawingArg, diagnostic, name3D, nameDrawing);
    return {hr, diagnostic, name3D.ToUTF8(), nameDrawing.ToUTF8()};
  }
  Outcome Check() { return Check(ZYNBaseUnknown_var(object3D.get()), drawingHandle); }
  // Sets both ranges anew at each call, so the loops can use the same two objects for every pair.
  Outcome CheckRanges(int range3D, int rangeDrawing) {
    sim::knowledge::SetRange(*object3D, range3D);
    sim::knowledge::SetRange(*drawing, rangeDrawing);
    return Check();
  }

  sim::Ref<sim::Object> object3D = sim::Object::Make("Part3D");
  sim::Ref<sim::Object> drawing = sim::Object::Make("Drawing");
  ZYNBaseUnknown_var drawingHandle;
};

void ExpectNamesSet(const Outcome& o, int range3D, int rangeDrawing) {
  EXPECT_EQ(o.range3DName, sim::knowledge::DisplayName(range3D));
  EXPECT_EQ(o.drawingRangeName, sim::knowledge::DisplayName(rangeDrawing));
}
void ExpectNamesUntouched(const Outcome& o) {
  EXPECT_EQ(o.range3DName, kUnset3D);
  EXPECT_EQ(o.drawingRangeName, kUnsetDrawing);
}

// Ranges are compared by size, not by number: extra small (5) is the
// smallest, extra large (3) the largest.
TEST_F(ScaleToolbox, RangesCompareBySizeNotByNumber) {
  // Normal (1) against small (4) is refused with 1 although 4 is the higher number. Small against
  // normal is the larger-drawing case and depends on the mode: accepted under 0, diagnostic 3
  // under 1, diagnostic 2 under 2.
  struct Row {
    int range3D, rangeDrawing, mode;
    HRESULT hr;
    int diagnostic;
  } rows[] = {
      {kNormal, kSmall, 0, S_FALSE, 1},          {kNormal, kSmall, 1, S_FALSE, 1},
      {kNormal, kSmall, 2, S_FALSE, 1},          {kSmall, kNormal, 0, S_OK, 0},
      {kSmall, kNormal, 1, S_FALSE, 3},          {kSmall, kNormal, 2, S_FALSE, 2},
      {kSmall, kExtraSmall, 0, S_FALSE, 1},      {kExtraSmall, kSmall, 1, S_FALSE, 3},
      {kLarge, kExtraLarge, 2, S_FALSE, 2},      {kExtraLarge, kLarge, 0, S_FALSE, 1},
      {kExtraSmall, kExtraLarge, 1, S_FALSE, 3}, {kExtraLarge, kExtraSmall, 0, S_FALSE, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "3D " << r.range3D << ", drawing " << r.rangeDrawing << ", mode " << r.mode);
    SetMode(r.mode);
    Outcome o = CheckRanges(r.range3D, r.rangeDrawing);
    EXPECT_EQ(o.hr, r.hr);
    EXPECT_EQ(o.diagnostic, r.diagnostic);
    // The names are set whenever the ranges differ, even in the rows that return S_OK because mode
    // 0 accepts them.
    ExpectNamesSet(o, r.range3D, r.rangeDrawing);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Every pair of ranges under every mode: equal ranges pass untouched, a
// smaller drawing is refused whatever the mode, a larger one follows it.
TEST_F(ScaleToolbox, EveryPairOfRangesUnderEveryMode) {
  // Listed from smallest to largest, so comparing two indexes compares two sizes and j < i means
  // that the drawing is the smaller one.
  const std::vector<int> bySize = {kExtraSmall, kSmall, kNormal, kLarge, kExtraLarge};
  // Indexed by mode, for pairs in which the drawing is the larger.
  const struct {
    HRESULT hr;
    int diagnostic;
  } largerDrawing[] = {{S_OK, 0}, {S_FALSE, 3}, {S_FALSE, 2}};
  for (int mode = 0; mode <= 2; ++mode) {
    SetMode(mode);
    for (std::size_t i = 0; i < bySize.size(); ++i) {
      for (std::size_t j = 0; j < bySize.size(); ++j) {
        SCOPED_TRACE(testing::Message() << "3D " << bySize[i] << ", drawing " << bySize[j] << ", mode " << mode);
        Outcome o = CheckRanges(bySize[i], bySize[j]);
        // Equal ranges need no explanation, so the names stay as the caller left them. That is how
        // a caller can tell this S_OK from an accepted difference.
        if (i == j) {
          EXPECT_EQ(o.hr, S_OK);
          EXPECT_EQ(o.diagnostic, 0);
          ExpectNamesUntouched(o);
          continue;
        }
        ExpectNamesSet(o, bySize[i], bySize[j]);
        // For example i = 2 and j = 1 is a normal object in a small drawing, which gives
        // diagnostic 1 under each of the three modes.
        if (j < i) {
          EXPECT_EQ(o.hr, S_FALSE);
          EXPECT_EQ(o.diagnostic, 1);
        } else {
          EXPECT_EQ(o.hr, largerDrawing[mode].hr);
          EXPECT_EQ(o.diagnostic, largerDrawing[mode].diagnostic);
        }
      }
    }
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ScaleToolbox, NullDrawingTakesTheDefaultRange) {
  // The same default serves both halves of the test: it equals the first range of the object and
  // is smaller than the second, so both outcomes depend on the default having been read.
  sim::knowledge::SetDefaultRange(kSmall);
  sim::knowledge::SetRange(*object3D, kSmall);
  Outcome same = Check(ZYNBaseUnknown_var(object3D.get()), NULL_var);
  EXPECT_EQ(same.hr, S_OK);
  EXPECT_EQ(same.diagnostic, 0);
  ExpectNamesUntouched(same);

  sim::knowledge::SetRange(*object3D, kNormal);
  Outcome smaller = Check(ZYNBaseUnknown_var(object3D.get()), NULL_var);
  EXPECT_EQ(smaller.hr, S_FALSE);
  EXPECT_EQ(smaller.diagnostic, 1);
  ExpectNamesSet(smaller, kNormal, kSmall);
}

// A drawing whose range the services cannot tell is placed by its "V_Scale"
// text; an unknown text counts as normal.
TEST_F(ScaleToolbox, DrawingWithoutRangeIsPlacedByItsScaleAttribute) {
  struct Row {
    const char* text;
    int range;
  } rows[] = {
      {"NormalScale", kNormal},
      {"LargeScale", kLarge},
      {"ExtraLargeScale", kExtraLarge},
      {"SmallScale", kSmall},
      {"ExtraSmallScale", kExtraSmall},
      {"largescale", kNormal},
      {"Huge", kNormal},
      {"", kNormal},
  };
  // Under this mode a larger drawing returns S_FALSE with diagnostic 3 and the names set, so each
  // row can be recognised by the range name.
  SetMode(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    sim::Ref<sim::Object> byText = sim::Object::Make("Drawing");
    sim::knowledge::SetAttribute(*byText, "V_Scale", r.text);
    // The smallest range is chosen for the 3D object so that every other text gives a larger
    // drawing. Only "ExtraSmallScale" gives equal ranges and leaves the names untouched.
    sim::knowledge::SetRange(*object3D, kExtraSmall);
    Outcome o = Check(ZYNBaseUnknown_var(object3D.get()), ZYNBaseUnknown_var(byText.get()));
    if (r.range == kExtraSmall) {
      EXPECT_EQ(o.hr, S_OK);
      ExpectNamesUntouched(o);
      continue;
    }
    EXPECT_EQ(o.hr, S_FALSE);
    EXPECT_EQ(o.diagnostic, 3);
    ExpectNamesSet(o, kExtraSmall, r.range);
  }
  // The services' own answer wins over the attribute.
  sim::knowledge::SetAttribute(*drawing, "V_Scale", "LargeScale");
  // The attribute says large and the range says small. Both are larger than extra small and give
  // the same diagnostic, so only the name shows which one was used.
  Outcome o = CheckRanges(kExtraSmall, kSmall);
  EXPECT_EQ(o.drawingRangeName, sim::knowledge::DisplayName(kSmall));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ScaleToolbox, MissingObjectsServicesAndRangesFailWithTheirAssertion) {
  struct Row {
    const char* what;
    // Prepares the two objects of a row after the reset. The lambdas capture nothing, as they must
    // to convert to a plain function pointer.
    void (*prepare)(sim::Object& object3D, sim::Object& drawing);
    bool null3D;
    // The number of assertions expected of each kind. Each row adds up to one, which the total at
    // the end of the loop confirms.
    int nullHandler, isFalse;
  } rows[] = {
      {"null 3D object", [](sim::Object&, sim::Object&) {}, true, 1, 0},
      {"no scales services", [](sim::Object&, sim::Object&) { sim::knowledge::SetScalesServicesAvailable(false); },
       false, 1, 0},
      {"3D object without range", [](sim::Object&, sim::Object& d) { sim::knowledge::SetRange(d, kNormal); }, false, 0,
       1},
      {"3D object with only a V_Scale text",
       [](sim::Object& o, sim::Object& d) {
         // The text alone is not enough for the 3D object: falling back on "V_Scale" is done for
         // the drawing only.
         sim::knowledge::SetAttribute(o, "V_Scale", "SmallScale");
         sim::knowledge::SetRange(d, kNormal);
       },
       false, 0, 1},
      {"drawing without range or V_Scale",
       [](sim::Object& o, sim::Object& d) {
         sim::knowledge::SetRange(o, kSmall);
         // A scale text under another attribute name does not count. The drawing then has no range
         // at all, which differs from an unknown text under "V_Scale", taken as normal.
         sim::knowledge::SetAttribute(d, "Other", "LargeScale");
       },
       false, 0, 1},
      {"drawing that is no knowledge object", [](sim::Object& o, sim::Object&) { sim::knowledge::SetRange(o, kSmall); },
       false, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Brings the services back after the row that switches them off and drops the assertions
    // counted so far. The objects are made after it and not taken from the fixture, so each row
    // starts without ranges or attributes.
    sim::Reset();
    sim::Ref<sim::Object> o = sim::Object::Make("Part3D");
    sim::Ref<sim::Object> d = sim::Object::Make("Drawing");
    r.prepare(*o, *d);
    Outcome out = Check(r.null3D ? ZYNBaseUnknown_var() : ZYNBaseUnknown_var(o.get()), ZYNBaseUnknown_var(d.get()));
    EXPECT_EQ(out.hr, E_UNEXPECTED);
    // On failure the diagnostic is still set to 0, so callers must look at the result first: 0
    // beside E_UNEXPECTED does not mean that the ranges are compatible.
    EXPECT_EQ(out.diagnostic, 0);
    ExpectNamesUntouched(out);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), r.nullHandler);
    EXPECT_EQ(zyntest::FalseAssertions(), r.isFalse);
    EXPECT_EQ(zyntest::Assertions().size(), 1u);
  }
}

// Without the repository the choice is unknown: a smaller drawing is still
// refused as such, a larger one is refused too, and the diagnostic tells
// which (never "compatible" beside S_FALSE).
TEST_F(ScaleToolbox, MissingRepositoryRefusesWithATruthfulDiagnostic) {
  sim::settings::SetMissing("DraftingOptions");
  Outcome smaller = CheckRanges(kNormal, kSmall);
  EXPECT_EQ(smaller.hr, S_FALSE);
  EXPECT_EQ(smaller.diagnostic, 1);
  ExpectNamesSet(smaller, kNormal, kSmall);
  Outcome larger = CheckRanges(kSmall, kNormal);
  EXPECT_EQ(larger.hr, S_FALSE);
  EXPECT_EQ(larger.diagnostic, 2);
  // One assertion for each of the two checks: the repository is looked up even when the smaller
  // drawing would be refused in any case.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  // Equal ranges never need the setting.
  Outcome equal = CheckRanges(kLarge, kLarge);
  EXPECT_EQ(equal.hr, S_OK);
  // Still two, because equal ranges are settled before the setting is read.
  EXPECT_EQ(zyntest::Assertions().size(), 2u);

  // The missing repository is the one failure reported, even when a range
  // has no known size.
  for (auto [range3D, rangeDrawing, diagnostic] : {std::tuple{9, kNormal, 2}, std::tuple{kExtraSmall, -4, 1}}) {
    SCOPED_TRACE(testing::Message() << "3D " << range3D << ", drawing " << rangeDrawing);
    // Each pair must raise exactly one assertion, so those of the checks above must not be
    // counted.
    sim::Journal::Clear();
    Outcome unknown = CheckRanges(range3D, rangeDrawing);
    EXPECT_EQ(unknown.hr, S_FALSE);
    // An unknown 3D range of 9 gives 2 and an unknown drawing range of -4 gives 1, as if the
    // unknown range were the smaller of the two.
    EXPECT_EQ(unknown.diagnostic, diagnostic);
    ExpectNamesSet(unknown, range3D, rangeDrawing);
    EXPECT_EQ(zyntest::PointerAssertions(), 1);
    // The same pairs do raise "Invalid range" when the setting can be read. Here the repository's
    // assertion must be the only one.
    EXPECT_EQ(zyntest::CountAssertions("", "Invalid range"), 0);
    EXPECT_EQ(zyntest::Assertions().size(), 1u);
  }
}

TEST_F(ScaleToolbox, SettingOutsideItsValuesRefusesALargerDrawing) {
  // Values on both sides of the accepted 0 to 2. They act like mode 2, so a wrong setting never
  // lets a larger drawing through.
  for (int mode : {3, -1, 100}) {
    SCOPED_TRACE(mode);
    SetMode(mode);
    Outcome o = CheckRanges(kSmall, kNormal);
    EXPECT_EQ(o.hr, S_FALSE);
    EXPECT_EQ(o.diagnostic, 2);
    EXPECT_EQ(CheckRanges(kNormal, kSmall).diagnostic, 1);
  }
  // A value of another type or no value reads as the preset 0.
  sim::settings::SetText("DraftingOptions", "CreateViewFromSmallerRangeMode", "2");
  // The text "2" is not converted to the number 2, which would have refused this pair.
  Outcome text = CheckRanges(kSmall, kNormal);
  EXPECT_EQ(text.hr, S_OK);
  EXPECT_EQ(text.diagnostic, 0);
  sim::settings::Remove("DraftingOptions", "CreateViewFromSmallerRangeMode");
  EXPECT_EQ(CheckRanges(kSmall, kNormal).hr, S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ScaleToolbox, UnknownRangeHasNoOrder) {
  // The refusing mode, under which an unknown 3D range gives the same result as a known smaller
  // one. The "Invalid range" assertion is what sets it apart.
  SetMode(2);
  Outcome unknown3D = CheckRanges(9, kNormal);
  EXPECT_EQ(unknown3D.hr, S_FALSE);
  EXPECT_EQ(unknown3D.diagnostic, 2);
  ExpectNamesSet(unknown3D, 9, kNormal);
  EXPECT_EQ(zyntest::CountAssertions("", "Invalid range"), 1);
  Outcome unknownDrawing = CheckRanges(kExtraSmall, -4);
  EXPECT_EQ(unknownDrawing.hr, S_FALSE);
  EXPECT_EQ(unknownDrawing.diagnostic, 1);
  EXPECT_EQ(zyntest::CountAssertions("", "Invalid range"), 2);
  // Equality is tested before the order, so two equal unknown ranges pass and raise no further
  // assertion. The total below stays at two.
  EXPECT_EQ(CheckRanges(9, 9).hr, S_OK);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

class ScaleWarningBox : public ScaleToolbox {
 protected:
  // Takes the diagnostic as an int so that values outside the enumeration can be passed too. The
  // names are fixed because the box shows what it is given and does not read the ranges again.
  HRESULT Display(int diagnostic, ZYNBaseUnknown_var object) {
    ZYNUnicodeString name3D("Small"), nameDrawing("Normal");
    return ZYNQrlScaleToolbox::DisplayWarningMsg_NotCompatible3DScaleForViewExtraction(
        static_cast<Diagnostic>(diagnostic), name3D, nameDrawing, object);
  }
  HRESULT Display(int diagnostic) { return Display(diagnostic, ZYNBaseUnknown_var(object3D.get())); }
};

TEST_F(ScaleWarningBox, BoxShowsTheDiagnosticsMessageUnderTheMainWindow) {
  // The text's arguments come as drawing range, alias, 3D range, which is not the order of the
  // call's parameters. Diagnostics 0 and 9 have no message, yet the box is shown, with an empty
  // text and a style of its own.
  struct Row {
    int diagnostic;
    const char* text;
    const char* style;
  } rows[] = {
      {1, "ZYNQrlScaleToolbox.ErrorTooSmallDrawingRange[Normal|Bracket|Small]", "0x8100200"},
      {2, "ZYNQrlScaleToolbox.ErrorTooLargeDrawingRange[Normal|Bracket|Small]", "0x8100200"},
      {3, "ZYNQrlScaleToolbox.WarnTooLargeDrawingRange[Normal|Bracket|Small]", "0x8200200"},
      {0, "", "0x8000200"},
      {9, "", "0x8000200"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.diagnostic);
    // Removes the box and the destruction entry of the row before, since one of each is expected.
    sim::Journal::Clear();
    Display(r.diagnostic);
    std::vector<sim::Entry> boxes = sim::Journal::Of("notify");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["class"], "ZYNDlgNotify");
    EXPECT_EQ(boxes[0]["parent"], "MainWindow");
    EXPECT_EQ(boxes[0]["name"], "NotCompatibleContextTitle");
    EXPECT_EQ(boxes[0]["style"], r.style);
    EXPECT_EQ(boxes[0]["title"], "ZYNQrlScaleToolbox.NotCompatibleScale");
    EXPECT_EQ(boxes[0]["text"], r.text);
    // The box waits for its delayed destruction, no longer under the window.
    std::vector<sim::Entry> destroyed = sim::Journal::Of("command.delayedDestruction");
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0]["name"], "NotCompatibleContextTitle");
    EXPECT_EQ(sim::frame::Frame()->GetMainWindow()->FindChild("NotCompatibleContextTitle"), nullptr);
    // Exactly one box was waiting. Running the destruction here also leaves nothing pending for
    // the next row.
    EXPECT_EQ(sim::RunDelayedDestructions(), 1);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ScaleWarningBox, OnlyTheWarningAnsweredOneLetsTheExtractionGoOn) {
  for (int diagnostic : {0, 1, 2, 3, 9}) {
    for (int answer : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "diagnostic " << diagnostic << ", answer " << answer);
      // Scripted anew before each call, so every combination gets its own answer.
      sim::dialog::ScriptNotifyAnswers({answer});
      // An answer of 1 counts only with the warning, diagnostic 3. With the other diagnostics the
      // box merely informs, and S_FALSE stops the extraction whatever the user presses.
      EXPECT_EQ(Display(diagnostic), diagnostic == 3 && answer == 1 ? S_OK : S_FALSE);
    }
  }
}

TEST_F(ScaleWarningBox, WithoutAliasOrFrameNoBoxIsShown) {
  // Made without an alias, so the text could not name the object. The call fails before a box is
  // made.
  sim::Ref<sim::Object> nameless = sim::Object::Make("Part3D");
  EXPECT_EQ(Display(3, ZYNBaseUnknown_var(nameless.get())), E_UNEXPECTED);
  EXPECT_EQ(Display(3, NULL_var), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  // Done after the first two calls so that they fail for the alias and not for the frame. The call
  // below uses the object that has an alias, so only the frame is lacking.
  sim::frame::SetFrameAvailable(false);
  EXPECT_EQ(Display(3), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
  // Two null handlers and one pointer, with no further assertion from any of the three calls.
  EXPECT_EQ(zyntest::Assertions().size(), 3u);
}

// The caller's road: check, then ask the user with the names the check gave.
TEST_F(ScaleWarningBox, CheckThenAskWithTheNamesOfTheCheck) {
  SetMode(1);
  sim::knowledge::SetRange(*object3D, kSmall);
  sim::knowledge::SetRange(*drawing, kLarge);
  ZYNBaseUnknown_var object(object3D.get());
  // Starts as compatible so that the warning diagnostic asserted below must come from the check.
  Diagnostic diagnostic = ZYNQrlScaleToolbox::ScaleCompatible;
  ZYNUnicodeString name3D, nameDrawing;
  ASSERT_EQ(
      ZYNQrlScaleToolbox::CheckScalesCompatibilityForExtraction(object, drawingHandle, diagnostic, name3D, nameDrawing),
      S_FALSE);
  ASSERT_EQ(diagnostic, ZYNQrlScaleToolbox::WarnTooLargeDrawingRange);
  // The answers are used up in order: the first call gets 1 and goes on, and the second gets 2 and
  // stops.
  sim::dialog::ScriptNotifyAnswers({1, 2});
  EXPECT_EQ(ZYNQrlScaleToolbox::DisplayWarningMsg_NotCompatible3DScaleForViewExtraction(diagnostic, name3D, nameDrawing,
                                                                                        object),
            S_OK);
  EXPECT_EQ(ZYNQrlScaleToolbox::DisplayWarningMsg_NotCompatible3DScaleForViewExtraction(diagnostic, name3D, nameDrawing,
                                                                                        object),
            S_FALSE);
  std::vector<sim::Entry> boxes = sim::Journal::Of("notify");
  ASSERT_EQ(boxes.size(), 2u);
  // The drawing's name comes first, so large stands before small although the check gives the 3D
  // name first.
  EXPECT_EQ(boxes[0]["text"], "ZYNQrlScaleToolbox.WarnTooLargeDrawingRange[Large|Bracket|Small]");
}

}  // namespace
