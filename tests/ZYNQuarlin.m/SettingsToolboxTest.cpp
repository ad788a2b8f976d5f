// The settings toolbox: repositories of the settings locations, locations of
// objects and paths, typed and named readers, script directories.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SimDraftingSettings.h"
#include "SimFiles.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "SimSettings.h"
#include "ZYNIDbcSettingContext.h"
#include "ZYNPathElement.h"
#include "ZYNQrlSettingsToolbox.h"
#include "ZynTempTree.h"
#include "ZynTest.h"

namespace {

using Toolbox = ZYNQrlSettingsToolbox;

const std::string kDrafting = "DraftingOptions";
const std::string kLayout = "ZYN2DLToolsOptions";
const std::string kAnnotation = "ZYNTPSEditor";
// Must stand after the three names it copies, since objects in one source file are initialized in
// the order of their definitions. FillAllRepositories goes through this list to store each key
// everywhere.
const std::vector<std::string> kRepositories = {kDrafting, kLayout, kAnnotation};

// The cast lets a test pass numbers that belong to no location, such as 7 or -1, and write the
// valid ones as plain loop indices.
ZYNDbcSettingsLocation Location(int value) { return static_cast<ZYNDbcSettingsLocation>(value); }

// Matches on the message, which separates an unknown location or repository from the other
// assertions in the journal. The count runs from the last time the journal was cleared.
int InvalidCases() { return zyntest::CountAssertions("", "Invalid case!"); }

// Reading a setting must leave the repositories as they are, so neither a write nor a save may
// stand in the journal.
void ExpectNothingWritten() {
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
  EXPECT_EQ(sim::Journal::Count("setting.save"), 0);
}

TEST(SettingsToolbox, RepositoryOfEachLocation) {
  struct Case {
    int location;
    std::string repository;
    // The number of "Invalid case!" assertions expected. The values 7 and -1 still get the
    // drafting repository, but with one assertion, while 3 is a valid location that shares this
    // repository quietly.
    int invalid;
  } cases[] = {
      {0, kDrafting, 0}, {1, kLayout, 0}, {2, kAnnotation, 0}, {3, kDrafting, 0}, {7, kDrafting, 1}, {-1, kDrafting, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    sim::Journal::Clear();
    EXPECT_EQ(Toolbox::GetRepositoryName(Location(c.location)), c.repository);
    // Counted before GetRepository is called with the same location, so that an assertion raised
    // there does not enter into the number.
    EXPECT_EQ(InvalidCases(), c.invalid);
    ZYNSysSettingRepository* repository = Toolbox::GetRepository(Location(c.location));
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetName(), c.repository);
  }
  sim::settings::SetMissing(kLayout);
  // A known location whose repository cannot be had gives null. There is no falling back on the
  // drafting repository here, so callers have to expect null.
  EXPECT_EQ(Toolbox::GetRepository(ZYNDbcSettings2DLayout), nullptr);
}

// Each named reader: its default, and the repository and key it reads for
// each location (empty: the location is refused and nothing is read).
struct Read {
  std::string repository, key;
};
struct NamedReader {
  const char* name;
  // Integer and real settings both pass through double, so one table and one loop can serve
  // readers of either type. The integers used here are small enough to be exact in it.
  std::function<double(ZYNDbcSettingsLocation, double)> read;  // preset, read, result
  // Tells FillAllRepositories which type to store under the key: a typed reader refuses an
  // attribute of another type.
  bool isDouble;
  double byDefault;
  Read at[4];  // locations 0 to 3
};

// T is deduced from the reader's own signature, which lets the table list int and double readers
// side by side without naming the type.
template <class T>
std::function<double(ZYNDbcSettingsLocation, double)> Reader(void (*reader)(ZYNDbcSettingsLocation, T&)) {
  return [reader](ZYNDbcSettingsLocation location, double preset) {
    // The preset goes in through the reference argument. A reader that did not touch its argument
    // would hand it back, which is how the tests tell a default that was set from a value left
    // alone.
    T value = static_cast<T>(preset);
    reader(location, value);
    return static_cast<double>(value);
  };
}

// 1 as 0: the 2D layout reads the drafting repository.
Read D(const std::string& key) { return {kDrafting, key}; }
Read L(const std::string& key) { return {kLayout, key}; }
Read T(const std::string& key) { return {kAnnotation, key}; }
// Initializers for the four locations in order. They are macros because they fill an array member,
// which a function could not return.
#define LAYOUT_AS_DRAFTING(key) \
  { D(key), D(key), T(key), D(key) }
// Differs from the macro above in the second place: at location 1 the key is read from the layout
// repository.
#define OWN(key) \
  { D(key), L(key), T(key), D(key) }

const std::vector<NamedReader>& NamedReaders() {
  // Built at the first call and shared by the tests. ReadDim3DAssocMode reads the same key as
  // ReadDimForce2D but at location 0 alone; its three empty entries are the locations it refuses.
  // Several line-up readers change both repository and key name for the annotation location.
  static const std::vector<NamedReader> readers = {
      {"ReadDim3DAssocMode", Reader(&Toolbox::ReadDim3DAssocMode), false, 1, {D("DimForce2D"), {}, {}, {}}},
      {"ReadDimDetectChamfer", Reader(&Toolbox::ReadDimDetectChamfer), false, 1,
       LAYOUT_AS_DRAFTING("DimDetectChamfer")},
      {"ReadDimForce2D", Reader(&Toolbox::ReadDimForce2D), false, 1, LAYOUT_AS_DRAFTING("DimForce2D")},
      {"ReadDimMoveSubPart", Reader(&Toolbox::ReadDimMoveSubPart), false, 1, LAYOUT_AS_DRAFTING("DimMoveSubPart")},
      {"ReadDimSketcherMode", Reader(&Toolbox::ReadDimSketcherMode), false, 1, LAYOUT_AS_DRAFTING("DimSketch")},
      {"ReadDimSnapBetSymbols", Reader(&Toolbox::ReadDimSnapBetSymbols), false, 1,
       LAYOUT_AS_DRAFTING("DimActivateSnapBetSymbolsSetting")},
      {"ReadDimSnapOnGrid", Reader(&Toolbox::ReadDimSnapOnGrid), false, 1, OWN("SnapToPaperGridSetting")},
      {"ReadHandleRefSize", Reader(&Toolbox::ReadHandleRefSize), true, 2.0, OWN("ManipRefSize")},
      {"ReadHandleTransparency", Reader(&Toolbox::ReadHandleTransparency), false, 20, OWN("ManipTransparencySetting")},
      {"ReadHandleZoom", Reader(&Toolbox::ReadHandleZoom), false, 1, OWN("ManipZoom")},
      {"ReadLineUpAutoFunnel", Reader(&Toolbox::ReadLineUpAutoFunnel), false, 1,
       LAYOUT_AS_DRAFTING("DrwLineUpAutoFunnel")},
      {"ReadLineUpCumulValue", Reader(&Toolbox::ReadLineUpCumulValue), false, 1,
       LAYOUT_AS_DRAFTING("DrwLineUpCumulVal")},
      {"ReadLineUpStackValue", Reader(&Toolbox::ReadLineUpStackValue), false, 0,
       LAYOUT_AS_DRAFTING("DrwLineUpStackVal")},
      {"ReadLineUpBaseOffsetAngle",
       Reader(&Toolbox::ReadLineUpBaseOffsetAngle),
       true,
       0.0,
       {D("LineUpBaseOffsetAngle"), D("LineUpBaseOffsetAngle"), T("TPSDimLineUpOffsetToRefAngle"),
        D("LineUpBaseOffsetAngle")}},
      {"ReadLineUpBaseOffsetLength",
       Reader(&Toolbox::ReadLineUpBaseOffsetLength),
       true,
       0.0,
       {D("LineUpBaseOffsetLength"), D("LineUpBaseOffsetLength"), T("TPSDimLineUpOffsetToRefLength"),
        D("LineUpBaseOffsetLength")}},
      {"ReadLineUpOffsetAngle",
       Reader(&Toolbox::ReadLineUpOffsetAngle),
       true,
       15.0,
       {D("LineUpOffsetAngle"), D("LineUpOffsetAngle"), T("TPSDimLineUpOffsetBetDimAngle"), D("LineUpOffsetAngle")}},
      {"ReadLineUpOffsetLength",
       Reader(&Toolbox::ReadLineUpOffsetLength),
       true,
       10.0,
       {D("LineUpOffsetLength"), D("LineUpOffsetLength"), T("TPSDimLineUpOffsetBetDimLength"),
        D("LineUpOffsetLength")}},
  };
  return readers;
}
#undef LAYOUT_AS_DRAFTING
#undef OWN

// Every key any reader reads, stored in every repository with a value that
// tells which repository and key it came from.
std::map<std::pair<std::string, std::string>, double> FillAllRepositories() {
  std::map<std::pair<std::string, std::string>, double> stored;
  // Starts well above the defaults in the table and the preset of the tests, so that neither can
  // be mistaken for a stored value.
  double next = 100;
  for (const NamedReader& reader : NamedReaders())
    for (const Read& at : reader.at)
      for (const std::string& repository : kRepositories) {
        // A key comes up several times, within one reader and, for DimForce2D, in two of them. The
        // first number stays. DimForce2D gets 100 in the drafting, 101 in the layout and 102 in
        // the annotation repository, so ReadDimForce2D at location 1 must give 100, and 101 would
        // betray the wrong repository.
        if (at.key.empty() || stored.count({repository, at.key})) continue;
        // The map holds the whole number, while a real setting is stored with 0.5 added. The test
        // has to add that half again when it compares.
        stored[{repository, at.key}] = next;
        if (reader.isDouble)
          sim::settings::SetDouble(repository, at.key, next + 0.5);
        else
          sim::settings::SetInt(repository, at.key, static_cast<int>(next));
        next += 1;
      }
  return stored;
}

TEST(SettingsToolbox, NamedReadersReadTheirKeyFromTheRepositoryOfTheLocation) {
  auto stored = FillAllRepositories();
  for (const NamedReader& reader : NamedReaders())
    for (int location = 0; location < 4; ++location) {
      SCOPED_TRACE(std::string(reader.name) + " at location " + std::to_string(location));
      sim::Journal::Clear();
      const Read& at = reader.at[location];
      // The preset -7 is neither a default nor a stored value, so it can come out only if the
      // reader leaves its argument alone.
      double value = reader.read(Location(location), -7);
      // A refused location gives the default after one assertion, although the key is stored in
      // all three repositories.
      if (at.key.empty()) {
        EXPECT_EQ(value, reader.byDefault);
        EXPECT_EQ(zyntest::FalseAssertions(), 1);
        continue;
      }
      double expected = stored.at({at.repository, at.key}) + (reader.isDouble ? 0.5 : 0);
      EXPECT_EQ(value, expected);
      EXPECT_TRUE(zyntest::Assertions().empty());
    }
  ExpectNothingWritten();
}

TEST(SettingsToolbox, NamedReadersGiveTheirDefaultWhenTheSettingIsMissing) {
  for (const NamedReader& reader : NamedReaders())
    for (int location = 0; location < 4; ++location) {
      SCOPED_TRACE(std::string(reader.name) + " at location " + std::to_string(location));
      sim::Journal::Clear();
      // Nothing is stored in this test, so both the readable and the refused locations end in the
      // default. A named reader overwrites the caller's -7, in contrast to the typed readers,
      // which would keep it.
      EXPECT_EQ(reader.read(Location(location), -7), reader.byDefault);
      EXPECT_EQ(zyntest::FalseAssertions(), 1);
    }
  ExpectNothingWritten();
}

TEST(SettingsToolbox, NamedReadersOnAnInvalidLocationReadTheDraftingRepository) {
  sim::settings::SetInt(kDrafting, "ManipZoom", 4);
  sim::settings::SetDouble(kDrafting, "LineUpOffsetAngle", 30.0);
  int zoom = 0;
  Toolbox::ReadHandleZoom(Location(7), zoom);
  EXPECT_EQ(zoom, 4);
  double angle = 0;
  // A second number outside the valid range, this time for a real setting. Both calls fall back on
  // the drafting repository, and each adds one to the invalid cases counted below.
  Toolbox::ReadLineUpOffsetAngle(Location(-3), angle);
  EXPECT_EQ(angle, 30.0);
  EXPECT_EQ(InvalidCases(), 2);

  // The 3D-associativity mode reads the drafting location only.
  sim::settings::SetInt(kDrafting, "DimForce2D", 0);
  int mode = 5;
  // The stored value is 0 and the caller's is 5, so the 1 can only be the default: an unknown
  // location is refused by this reader instead of being treated as drafting.
  Toolbox::ReadDim3DAssocMode(Location(7), mode);
  EXPECT_EQ(mode, 1);
}

TEST(SettingsToolbox, TypedReadersKeepTheCallersValueUnlessTheAttributeIsRead) {
  sim::settings::SetInt(kLayout, "Count", 12);
  sim::settings::SetDouble(kLayout, "Ratio", 0.25);
  sim::settings::SetText(kLayout, "Name", "Sheet ä");
  sim::settings::SetInt(kLayout, "Locked", 3);
  sim::settings::Lock(kLayout, "Locked");

  int count = -1;
  double ratio = -1;
  ZYNUnicodeString name("keep");
  Toolbox::ReadIntSetting(ZYNDbcSettings2DLayout, "Count", count);
  Toolbox::ReadDoubleSetting(ZYNDbcSettings2DLayout, "Ratio", ratio);
  Toolbox::ReadZYNUnicodeStringSetting(ZYNDbcSettings2DLayout, "Name", name);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(ratio, 0.25);
  EXPECT_EQ(name.ToUTF8(), "Sheet ä");
  int locked = -1;
  Toolbox::ReadIntSetting(ZYNDbcSettings2DLayout, "Locked", locked);
  EXPECT_EQ(locked, 3);  // a lock forbids writing, not reading
  EXPECT_TRUE(zyntest::Assertions().empty());

  // The type of an attribute has to match the reader. The real 0.25 is not cut down to an int, nor
  // is a number turned into text. Each of these cases costs one assertion and leaves the caller's
  // value in place.
  struct Case {
    const char* what;
    std::function<void()> read;
  } failing[] = {
      {"missing int",
       [] {
         int v = 9;
         Toolbox::ReadIntSetting(ZYNDbcSettings2DLayout, "Absent", v);
         EXPECT_EQ(v, 9);
       }},
      {"int of a real",
       [] {
         int v = 9;
         Toolbox::ReadIntSetting(ZYNDbcSettings2DLayout, "Ratio", v);
         EXPECT_EQ(v, 9);
       }},
      {"real of a text",
       [] {
         double v = 9;
         Toolbox::ReadDoubleSetting(ZYNDbcSettings2DLayout, "Name", v);
         EXPECT_EQ(v, 9);
       }},
      {"text of an int",
       [] {
         ZYNUnicodeString v("keep");
         Toolbox::ReadZYNUnicodeStringSetting(ZYNDbcSettings2DLayout, "Count", v);
         EXPECT_EQ(v.ToUTF8(), "keep");
       }},
  };
  for (const Case& c : failing) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    c.read();
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
  }

  sim::settings::SetMissing(kLayout);
  sim::Journal::Clear();
  count = -1;
  // With the repository itself missing, a pointer assertion is raised, whereas a missing attribute
  // in an existing repository raised a false assertion above.
  Toolbox::ReadIntSetting(ZYNDbcSettings2DLayout, "Count", count);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  int snap = -1;
  // The named reader meets the same missing repository but sets its default of 1 in place of the
  // caller's -1. The journal was not cleared in between, hence the total of two.
  Toolbox::ReadDimSnapOnGrid(ZYNDbcSettings2DLayout, snap);
  EXPECT_EQ(snap, 1);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  ExpectNothingWritten();
}

TEST(SettingsToolbox, LocationOfAnObjectFromItsRepositoryName) {
  struct Case {
    std::string repository;
    int location;
    int invalid;
  } cases[] = {
      {kDrafting, 0, 0}, {kLayout, 1, 0}, {kAnnotation, 2, 0}, {"SomethingElse", 0, 1}, {"draftingoptions", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repository);
    sim::Journal::Clear();
    auto object = sim::Object::Make("Anything");
    sim::drafting::SetSettingsRepository(*object, c.repository);
    EXPECT_EQ(Toolbox::GetSettingsLocation(object.get()), c.location);
    EXPECT_EQ(InvalidCases(), c.invalid);
  }
  sim::Journal::Clear();
  // Without a repository of its own, the platform names one by late type.
  auto layoutView = sim::Object::Make("View2DL");
  EXPECT_EQ(Toolbox::GetSettingsLocation(layoutView.get()), ZYNDbcSettings2DLayout);
  EXPECT_EQ(InvalidCases(), 0);
  auto unnamed = sim::Object::Make("Anything");
  // An explicitly empty name is not the same as having set none: here the result is the drafting
  // location with an invalid case.
  sim::drafting::SetSettingsRepository(*unnamed, "");  // names none
  EXPECT_EQ(Toolbox::GetSettingsLocation(unnamed.get()), ZYNDbcSettingsDrafting);
  // The cast picks the overload for objects, as a bare nullptr would fit the one for paths too. A
  // null object is handled like one without a name, which makes the second of the two invalid
  // cases.
  EXPECT_EQ(Toolbox::GetSettingsLocation(static_cast<ZYNBaseUnknown*>(nullptr)), ZYNDbcSettingsDrafting);
  EXPECT_EQ(InvalidCases(), 2);
}

class SettingContextFacet : public ZYNIDbcSettingContext {
 public:
  explicit SettingContextFacet(ZYNDbcSettingsLocation location) : location(location) {}
  // Gives a fixed answer, so the tests can put a context with a chosen location on any object of a
  // path.
  ZYNDbcSettingsLocation GetSettingsLocation() override { return location; }
  ZYNDbcSettingsLocation location;
};

// Objects are given from the root down, and the last one is the leaf. The result may be used as a
// temporary: it lives until the end of the full expression, so the pointer from get() is valid
// during the call it is passed to.
sim::Ref<ZYNPathElement> PathOf(const std::vector<sim::Object*>& objects) {
  auto path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
  for (sim::Object* o : objects) path->AddChildElement(o);
  return path;
}

TEST(SettingsToolbox, LocationOfAPathFromTheNearestSettingContextElseFromTheLeaf) {
  auto layout = sim::Object::Make("Layout2DL");
  auto sheet = sim::Object::Make("Sheet2DL");
  auto leaf = sim::Object::Make("Annotation");
  sim::drafting::SetSettingsRepository(*leaf, kAnnotation);

  // No object on the path has a setting context yet, so the repository name of the leaf decides.
  EXPECT_EQ(Toolbox::GetSettingsLocation(PathOf({layout, sheet, leaf}).get()), ZYNDbcSettings3DAnnotation);

  // A context on the outermost object already outweighs the leaf, whose repository still says 3D
  // annotation.
  layout->Add<SettingContextFacet>(ZYNDbcSettingsDraftingPLM);
  EXPECT_EQ(Toolbox::GetSettingsLocation(PathOf({layout, sheet, leaf}).get()), ZYNDbcSettingsDraftingPLM);
  // Now two contexts compete, and the sheet's wins because it is nearer to the leaf. The search
  // therefore has to run from the leaf upwards.
  sheet->Add<SettingContextFacet>(ZYNDbcSettings2DLayout);
  EXPECT_EQ(Toolbox::GetSettingsLocation(PathOf({layout, sheet, leaf}).get()), ZYNDbcSettings2DLayout);
  EXPECT_TRUE(zyntest::Assertions().empty());

  EXPECT_EQ(Toolbox::GetSettingsLocation(static_cast<ZYNPathElement*>(nullptr)), ZYNDbcSettingsDrafting);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // A path without elements has no leaf to ask and ends as an invalid case, whereas the null path
  // above raised a pointer assertion. Both give the drafting location.
  EXPECT_EQ(Toolbox::GetSettingsLocation(PathOf({}).get()), ZYNDbcSettingsDrafting);
  EXPECT_EQ(InvalidCases(), 1);
}

class ScriptDirectories : public ::testing::Test {
 protected:
  // Installation directories i1 to i3; i1 and i3 hold the scripts' folder.
  void SetUp() override {
    for (const char* i : {"i1", "i2", "i3"}) install.push_back(tree.Dir(i));
    tree.Dir("i1/VBScript/FrameTitleBlock");
    tree.Dir("i3/VBScript/FrameTitleBlock");
    // Holds the folders of i1 and i3, at indices 0 and 2 of the installation directories, in the
    // order in which the results are expected to list them.
    scripts = {install[0] + "/VBScript/FrameTitleBlock", install[2] + "/VBScript/FrameTitleBlock"};
  }
  void SetInstallPath(const std::string& text) { sim::files::SetOfficialVariable("ZYNInstallPath", text); }
  zyntest::TempTree tree;
  std::vector<std::string> install;
  std::vector<std::string> scripts;
};

TEST_F(ScriptDirectories, FrameAndTitleBlockPathFromTheSettingOrTheInstallation) {
  // The blanks around the third directory are there to be trimmed. The expected paths below have
  // none.
  SetInstallPath(install[0] + ";" + install[1] + "; " + install[2] + " ");
  sim::settings::SetText(kDrafting, "DrwFrameAndTitleBlockPath", "/drafting/frames");
  sim::settings::SetText(kLayout, "DrwFrameAndTitleBlockPath", "/layout/frames");

  ZYNUnicodeString out;
  Toolbox::ReadFrameAndTitleBlockPath(ZYNDbcSettingsDrafting, out);
  EXPECT_EQ(out.ToUTF8(), "/drafting/frames");
  // Emptied before each further read, so that the result of the previous call cannot pass for the
  // new one.
  out = ZYNUnicodeString();
  Toolbox::ReadFrameAndTitleBlockPath(ZYNDbcSettings2DLayout, out);
  EXPECT_EQ(out.ToUTF8(), "/layout/frames");
  EXPECT_TRUE(zyntest::Assertions().empty());

  // An empty setting, then a missing one, fall back on the installation.
  sim::settings::SetText(kDrafting, "DrwFrameAndTitleBlockPath", "");
  out = ZYNUnicodeString();
  Toolbox::ReadFrameAndTitleBlockPath(ZYNDbcSettingsDrafting, out);
  // The fallback is the list that the script path would give for FrameTitleBlock. The directory i2
  // is missing from it because it lacks the folder.
  EXPECT_EQ(out.ToUTF8(), scripts[0] + ";" + scripts[1]);
  sim::settings::Remove(kLayout, "DrwFrameAndTitleBlockPath");
  out = ZYNUnicodeString();
  Toolbox::ReadFrameAndTitleBlockPath(ZYNDbcSettings2DLayout, out);
  EXPECT_EQ(out.ToUTF8(), scripts[0] + ";" + scripts[1]);

  // Only the drafting and the 2D layout locations have this setting. Even 3, which elsewhere
  // shares the drafting repository, is refused: the caller's text stays and one assertion is
  // raised, without counting as an invalid case.
  for (int location : {2, 3, 7, -1}) {
    SCOPED_TRACE(location);
    sim::Journal::Clear();
    out = "as it was";
    Toolbox::ReadFrameAndTitleBlockPath(Location(location), out);
    EXPECT_EQ(out.ToUTF8(), "as it was");
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
    EXPECT_EQ(InvalidCases(), 0);
  }
  ExpectNothingWritten();
}

TEST_F(ScriptDirectories, ScriptPathListsTheExistingFoldersOfTheInstallation) {
  ZYNUnicodeString out("stale");
  SetInstallPath(install[0] + ";" + install[1] + ";" + install[2]);
  Toolbox::ReadVBScriptPath("FrameTitleBlock", out);
  EXPECT_EQ(out.ToUTF8(), scripts[0] + ";" + scripts[1]);

  // No installation directory has such a folder. The result is an empty text and not the list left
  // in the variable by the call before.
  Toolbox::ReadVBScriptPath("NoSuchScripts", out);
  EXPECT_EQ(out.ToUTF8(), "");

  // Empty entries of the installation path never reach the current directory.
  tree.Dir("cwd/VBScript/FrameTitleBlock");
  tree.ChangeTo("cwd");
  // The entries are three empty ones and i2, which has no such folder. The current directory does
  // have one, so anything but an empty result would mean that an empty entry was looked up there.
  SetInstallPath(";" + install[1] + ";;");
  Toolbox::ReadVBScriptPath("FrameTitleBlock", out);
  EXPECT_EQ(out.ToUTF8(), "");

  sim::files::UnsetOfficialVariable("ZYNInstallPath");
  // Filled again so that the empty result is known to come from the call: without an installation
  // path the output is cleared, not left alone.
  out = "stale";
  Toolbox::ReadVBScriptPath("FrameTitleBlock", out);
  EXPECT_EQ(out.ToUTF8(), "");

  sim::Journal::Clear();
  out = "as it was";
  // A name too long to be joined is a failure and not an empty result, so here the caller's text
  // is kept and one assertion is raised.
  Toolbox::ReadVBScriptPath(ZYNUnicodeString(std::string(5000, 'n')), out);
  EXPECT_EQ(out.ToUTF8(), "as it was");
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

}  // namespace
