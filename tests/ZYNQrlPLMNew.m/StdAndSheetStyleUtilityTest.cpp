/*
 * Seeds simulated settings, named standards and product data, calls the utility that lists, stores
 * and checks drawing standards and their sheet styles, then compares the results and what the
 * settings hold afterwards. A standard is reached either by name or by a product-data identifier,
 * and the IsStandardPLM setting tells which of the two the stored current standard is. Added
 * product-data standards are kept as a count with two parallel arrays, identifiers and names. The
 * fixture registers the named standards before each test, and steps within a test build on the
 * settings left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SimJournal.h"
#include "SimNamedStandards.h"
#include "SimSettings.h"
#include "SimStandardProductData.h"
#include "ZYNDrwStdAndSheetStyleUtility.h"
#include "ZynTest.h"

namespace {

using sim::standards::NamedStandard;
using sim::standards::SheetStyle;

constexpr const char* kRepo = "DrwNewStd";
constexpr const char* kPid1 = "00000000000000000000000000000001";
constexpr const char* kPid2 = "00000000000000000000000000000002";
// No test registers a standard under this identifier, so an item that carries it can be built but
// never opened.
constexpr const char* kUnknown = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";

// Registers a product-data standard that can be opened by `pid`. The default maturity is the exact
// text that CheckStandardRepMaturity accepts, so tests that are not about maturity need not pass
// one.
sim::Ref<sim::Object> AddRep(const std::string& pid, const std::string& alias,
                             const std::string& maturity = "RELEASED") {
  sim::stdplm::StandardComponent c;
  c.physicalId = pid;
  c.keyText = "PCCMemDIFStandardRep/" + alias;
  c.alias = alias;
  c.maturity = maturity;
  return sim::stdplm::AddStandard(c);
}

// Flattens each item to "type:name" so that a whole list can be compared at once. Type 0 is a
// named standard and type 1 a product-data one, so "1:A" is the product-data standard A.
std::vector<std::string> Names(const ZYNListValZYNDrwStdItem& list) {
  std::vector<std::string> out;
  // The list counts from 1, which is also why the positions expected from GetStandardList start at
  // 1 and 0 can mean that there is none.
  for (int i = 1; i <= list.Size(); ++i)
    out.push_back(std::to_string(list[i].GetType()) + ":" + list[i].GetName().ToUTF8());
  return out;
}

// Hands out the address of the simulation's own repository object, so a flag such as _failWrite
// set through one call is still set at the next and must be put back by the test.
ZYNSysSettingRepository* Repo() { return &sim::settings::Repository(kRepo); }

class StdUtility : public ::testing::Test {
 protected:
  // ISO is registered in two folders, so four registrations give three distinct names. Only ISO
  // has the flag that makes it count as out-of-the-box, which is what kind 2 selects below.
  void SetUp() override {
    sim::standards::AddNamedStandard({"ISO", true, "ISO", {}, 0});
    sim::standards::AddNamedStandard({"ANSI", false, "ANSI", {}, 0});
    sim::standards::AddNamedStandard({"ISO", true, "ISO", {}, 1});  // the same name in a second folder
    sim::standards::AddNamedStandard({"JIS", false, "JIS", {}, 1});
    manager = sim::Object::Make("DrwDocument");
    managerFacet = manager->Add<sim::standards::StandardManagerFacet>();
  }
  // Builds a new utility for each call over the same manager object, so nothing is carried from
  // one call to the next except the settings and the facet's current standard. The context object
  // stays empty because listing takes the document standard from the manager.
  HRESULT List(ZYNListValZYNDrwStdItem& list, int& index, unsigned char& listed, unsigned char withDocument,
               unsigned char withProductData, int kind, ZYNSysSettingRepository* repo) {
    ZYNIDftStandardManager_var m(manager.get());
    ZYNDrwStdAndSheetStyleUtility utility(ZYNBaseUnknown_var(), m);
    return utility.GetStandardList(list, repo, ZYNString("standard"), index, withDocument, withProductData, kind,
                                   listed);
  }
  sim::Ref<sim::Object> manager;
  // Points at the facet added to the object held by `manager`, so it is usable only while that
  // reference is kept. Setting its `current` decides which standard the document reports.
  sim::standards::StandardManagerFacet* managerFacet = nullptr;
};

// One table covers the order of the list and the choice of the position. The current standard
// comes from the document when it is asked for and can be read, and otherwise from the settings.
TEST_F(StdUtility, StandardListOffersNamedThenProductDataThenTheDocumentStandard) {
  AddRep(kPid1, "Company A");
  AddRep(kPid2, "Company B");
  struct Case {
    const char* label;
    // 0 lists no named standards, 1 lists each of them once, and 2 only those flagged as
    // out-of-the-box.
    int kind;
    unsigned char withPD;
    unsigned char withDoc;
    std::optional<std::string> document;
    // Parallel arrays: entry i of `ids` belongs to entry i of `names`. When their lengths differ,
    // none of the product-data standards is listed, as the case with two identifiers and one name
    // shows.
    std::vector<std::string> ids, names;
    // Left empty, the count setting is absent and the arrays are ignored even though they match. A
    // count larger than the arrays is harmless: one pair is still listed once.
    std::optional<unsigned> count;
    std::string current;
    int isPD;
    std::vector<std::string> expected;
    // Position in the filtered list, not in the stored arrays. With kPid1, kUnknown and kPid2
    // stored, the list is ISO, A, B, so the current kPid2 is at 3 although four entries were
    // candidates.
    int index;
    // Becomes 1 only when the document's standard was already in the list. JIS is found at 3 and
    // sets it; Local has to be appended, also lands at 3, and leaves it 0.
    unsigned char listed;
  } cases[] = {
      {"nothing asked", 0, 0, 0, {}, {}, {}, {}, "", 0, {}, 0, 0},
      {"every named, duplicates once", 1, 0, 0, {}, {}, {}, {}, "JIS", 0, {"0:ANSI", "0:ISO", "0:JIS"}, 3, 0},
      {"out-of-the-box only", 2, 0, 0, {}, {}, {}, {}, "JIS", 0, {"0:ISO"}, 1, 0},
      {"product data, the unopenable left out",
       2,
       1,
       0,
       {},
       {kPid1, kUnknown, kPid2},
       {"A", "Gone", "B"},
       3u,
       kPid2,
       1,
       {"0:ISO", "1:A", "1:B"},
       3,
       0},
      {"current no longer opens: first", 2, 1, 0, {}, {kPid1}, {"A"}, 1u, kUnknown, 1, {"0:ISO", "1:A"}, 1, 0},
      {"arrays of different lengths", 2, 1, 0, {}, {kPid1, kPid2}, {"A"}, 2u, "ISO", 0, {"0:ISO"}, 1, 0},
      {"no count", 2, 1, 0, {}, {kPid1}, {"A"}, {}, "ISO", 0, {"0:ISO"}, 1, 0},
      {"a count past the arrays", 2, 1, 0, {}, {kPid1}, {"A"}, 4000000000u, "", 0, {"0:ISO", "1:A"}, 1, 0},
      {"document standard listed", 1, 0, 1, "JIS", {}, {}, {}, "ISO", 0, {"0:ANSI", "0:ISO", "0:JIS"}, 3, 1},
      {"document standard appended last",
       2,
       1,
       1,
       "Local",
       {kPid1},
       {"A"},
       1u,
       "ISO",
       0,
       {"0:ISO", "1:A", "0:Local"},
       3,
       0},
      {"document standard unreadable", 1, 0, 1, {}, {}, {}, {}, "ANSI", 0, {"0:ANSI", "0:ISO", "0:JIS"}, 1, 0},
  };
  for (const Case& c : cases) {
    sim::Journal::Clear();
    // Removed first so that a case without a count finds none, instead of the one written by the
    // case before.
    sim::settings::Remove(kRepo, "NumOfStandardPLM");
    if (c.count) sim::settings::SetInt(kRepo, "NumOfStandardPLM", static_cast<int>(*c.count));
    // 4000000000 is above 2147483647 and does not fit the int that SetInt takes, so the value is
    // written again as unsigned to reach the settings unchanged.
    if (c.count && *c.count > 0x7FFFFFFFu) {
      const unsigned int huge = *c.count;
      Repo()->WriteAttr("NumOfStandardPLM", &huge, 1);
    }
    sim::settings::SetText(kRepo, "StandardPLMID", c.ids);
    sim::settings::SetText(kRepo, "StandardPLM", c.names);
    sim::settings::SetText(kRepo, "standard", c.current);
    sim::settings::SetInt(kRepo, "IsStandardPLM", c.isPD);
    managerFacet->current = c.document;
    ZYNListValZYNDrwStdItem list;
    // Neither starting value is a possible result, so the comparisons below also prove that the
    // call writes both outputs, even when nothing is asked for.
    int index = -7;
    unsigned char listed = 9;
    EXPECT_EQ(List(list, index, listed, c.withDoc, c.withPD, c.kind, Repo()), S_OK) << c.label;
    EXPECT_EQ(Names(list), c.expected) << c.label;
    EXPECT_EQ(index, c.index) << c.label;
    EXPECT_EQ(listed, c.listed) << c.label;
    // A document standard that was asked for but cannot be read must not fail the call: the
    // position falls back to the settings (ANSI, 1) and the problem is reported exactly once.
    if (c.withDoc && !c.document) {
      int reported = 0;
      for (const std::string& a : zyntest::Assertions())
        reported += a.find("Failed to retrieve the current standard") != std::string::npos;
      EXPECT_EQ(reported, 1);
    }
  }
}

TEST_F(StdUtility, StandardListFailures) {
  sim::settings::SetText(kRepo, "standard", "ISO");
  ZYNListValZYNDrwStdItem list;
  int index = -7;
  unsigned char listed = 9;
  // Named standards do not come from the repository, so they are already in the list when the
  // product-data step fails for lack of one. A caller that gets E_UNEXPECTED can therefore still
  // hold a partly filled list.
  EXPECT_EQ(List(list, index, listed, 0, 1, 1, nullptr), E_UNEXPECTED);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"0:ANSI", "0:ISO", "0:JIS"})) << "the named items stay";
  EXPECT_EQ(index, 0);
  EXPECT_EQ(listed, 0);

  ZYNDrwStdAndSheetStyleUtility withoutManager;
  ZYNListValZYNDrwStdItem other;
  // Without a manager the document standard cannot be read, but the settings have already been
  // used: ISO is second in ANSI, ISO, JIS, so the position 2 survives the error.
  EXPECT_EQ(withoutManager.GetStandardList(other, Repo(), ZYNString("standard"), index, 1, 0, 1, listed), E_UNEXPECTED);
  EXPECT_EQ(index, 2) << "the current standard's position stands";
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(StdUtility, CurrentStandardRoundTripsThroughTheSettings) {
  AddRep(kPid1, "Company A");
  ZYNDrwStdAndSheetStyleUtility utility;
  ZYNDrwStdItem pd, named, read;
  ZYNUnicodeString id(kPid1), name("Company A"), iso("ISO");
  pd.SetStdRepFromID(id, name);
  named.SetStdRTVFromName(iso);

  // Writing and then reading the product-data item shows that the flag and the text are stored
  // together: the text alone could not tell which kind of standard it is.
  EXPECT_EQ(utility.SetCurrentStandardOnSettingRepository(Repo(), ZYNString("standard"), pd), S_OK);
  EXPECT_EQ(sim::settings::GetInt(kRepo, "IsStandardPLM"), std::vector<int>{1});
  EXPECT_EQ(utility.GetCurrentStandardOnSettingRepository(Repo(), ZYNString("standard"), read), S_OK);
  EXPECT_TRUE(read == pd);
  EXPECT_EQ(read.GetID().ToUTF8(), kPid1);

  // Storing a named standard over a product-data one has to turn the flag back to 0, or the name
  // would be read as an identifier.
  EXPECT_EQ(utility.SetCurrentStandardOnSettingRepository(Repo(), ZYNString("standard"), named), S_OK);
  EXPECT_EQ(utility.GetCurrentStandardOnSettingRepository(Repo(), ZYNString("standard"), read), S_OK);
  EXPECT_TRUE(read == named);
  EXPECT_EQ(sim::Journal::Count("setting.save"), 2);

  // The failed write tries to store a product-data item over the named one. The flag staying 0 and
  // the save count staying at 2 show that nothing was half changed.
  Repo()->_failWrite = true;
  EXPECT_EQ(utility.SetCurrentStandardOnSettingRepository(Repo(), ZYNString("standard"), pd), E_UNEXPECTED);
  Repo()->_failWrite = false;
  EXPECT_EQ(sim::Journal::Count("setting.save"), 2) << "a failed write saves nothing";
  EXPECT_EQ(sim::settings::GetInt(kRepo, "IsStandardPLM"), std::vector<int>{0});

  // Starts as a valid item so that a failed read which cleared or overwrote its output would be
  // noticed.
  ZYNDrwStdItem untouched = named;
  EXPECT_EQ(utility.GetCurrentStandardOnSettingRepository(Repo(), ZYNString("missing"), untouched), E_UNEXPECTED);
  EXPECT_TRUE(untouched == named);
  EXPECT_EQ(utility.GetCurrentStandardOnSettingRepository(nullptr, ZYNString("standard"), untouched), E_UNEXPECTED);
  EXPECT_EQ(utility.SetCurrentStandardOnSettingRepository(nullptr, ZYNString("standard"), named), E_UNEXPECTED);
}

TEST_F(StdUtility, AddedProductDataStandardsAreAppendedToTheStoredOnes) {
  AddRep(kPid1, "A");
  AddRep(kPid2, "B");
  // Builds items directly from identifier and name pairs, with no lookup, so an item may also lack
  // a name.
  auto Added = [](std::vector<std::pair<std::string, std::string>> items) {
    ZYNListValZYNDrwStdItem list;
    for (auto& [id, name] : items) {
      ZYNDrwStdItem item;
      ZYNUnicodeString uid(id), uname(name);
      item.SetStdRepFromID(uid, uname);
      list.Append(item);
    }
    return list;
  };
  // Reads at most 8 texts, well above the two that this test ever stores.
  auto Stored = [](const char* key) {
    std::vector<std::string> out;
    ZYNUnicodeString texts[8];
    const int n = Repo()->ReadAttr(key, texts, 8);
    for (int i = 0; i < n; ++i) out.push_back(texts[i].ToUTF8());
    return out;
  };
  ZYNDrwStdAndSheetStyleUtility utility;
  // Without a count, the first addition is stored rather than lost.
  ZYNListValZYNDrwStdItem first = Added({{kPid1, "A"}});
  EXPECT_EQ(utility.AddStandardRepresentationToSettingRepository(Repo(), first), S_OK);
  EXPECT_EQ(sim::settings::GetInt(kRepo, "NumOfStandardPLM"), std::vector<int>{1});
  EXPECT_EQ(Stored("StandardPLMID"), std::vector<std::string>{kPid1});

  // One stored standard plus one accepted addition gives a count of 2; the entry without a name
  // adds to neither array, which keeps them parallel.
  ZYNListValZYNDrwStdItem second = Added({{kPid2, "B"}, {kPid1, ""}});
  EXPECT_EQ(utility.AddStandardRepresentationToSettingRepository(Repo(), second), S_OK);
  EXPECT_EQ(zyntest::FalseAssertions(), 1) << "an added standard without a name is not stored";
  EXPECT_EQ(Stored("StandardPLM"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Stored("StandardPLMID"), (std::vector<std::string>{kPid1, kPid2}));
  EXPECT_EQ(sim::settings::GetInt(kRepo, "NumOfStandardPLM"), std::vector<int>{2});

  // Arrays of different lengths are dropped: only the new ones are written.
  sim::settings::SetText(kRepo, "StandardPLM", std::vector<std::string>{"A"});
  // The settings now hold two identifiers but one name, so the pairs can no longer be matched. The
  // new entry replaces them, and the count goes from 2 to 1.
  ZYNListValZYNDrwStdItem third = Added({{kPid2, "B"}});
  EXPECT_EQ(utility.AddStandardRepresentationToSettingRepository(Repo(), third), S_OK);
  EXPECT_EQ(Stored("StandardPLMID"), std::vector<std::string>{kPid2});
  EXPECT_EQ(sim::settings::GetInt(kRepo, "NumOfStandardPLM"), std::vector<int>{1});

  // Taken as a baseline because the successful additions above have already saved.
  const int saves = sim::Journal::Count("setting.save");
  Repo()->_failWrite = true;
  EXPECT_EQ(utility.AddStandardRepresentationToSettingRepository(Repo(), third), E_UNEXPECTED);
  Repo()->_failWrite = false;
  EXPECT_EQ(sim::Journal::Count("setting.save"), saves);
  EXPECT_EQ(utility.AddStandardRepresentationToSettingRepository(nullptr, third), E_UNEXPECTED);
}

// Named standards are checked by reading their definition, so a malformed one and a missing one
// fail alike. Product-data standards pass that check unread; their maturity has its own check.
TEST_F(StdUtility, ChecksOfFilesAndMaturity) {
  sim::standards::AddMalformedStandard("Broken");
  ZYNDrwStdAndSheetStyleUtility utility;
  struct Case {
    std::string name;
    HRESULT expected;
  } files[] = {{"ISO", S_OK}, {"JIS", S_OK}, {"Broken", E_FAIL}, {"Nowhere", E_FAIL}};
  for (const Case& c : files) {
    ZYNDrwStdItem item;
    ZYNUnicodeString name(c.name);
    item.SetStdRTVFromName(name);
    EXPECT_EQ(utility.CheckStandard(item), c.expected) << c.name;
  }
  ZYNDrwStdItem pd;
  ZYNUnicodeString unknown(kUnknown);
  pd.SetStdRepFromID(unknown);
  EXPECT_EQ(utility.CheckStandard(pd), S_OK) << "not checked";

  sim::stdplm::StandardComponent noMaturity;
  noMaturity.physicalId = kPid2;
  noMaturity.withMaturity = false;
  // The result is S_OK only for the exact text RELEASED, compared with case. Other readable
  // maturities give S_FALSE silently, while a maturity that cannot be read gives S_FALSE and one
  // assertion.
  struct Maturity {
    const char* label;
    ZYNBaseUnknown_var rep;
    HRESULT expected;
    int assertions;
  } reps[] = {
      {"released", ZYNBaseUnknown_var(AddRep(kPid1, "R").get()), S_OK, 0},
      {"in work", ZYNBaseUnknown_var(AddRep("00000000000000000000000000000009", "W", "IN_WORK").get()), S_FALSE, 0},
      {"released in lower case", ZYNBaseUnknown_var(AddRep("0000000000000000000000000000000A", "L", "released").get()),
       S_FALSE, 0},
      {"no attribute", ZYNBaseUnknown_var(sim::stdplm::AddStandard(noMaturity).get()), S_FALSE, 1},
      {"no instance", ZYNBaseUnknown_var(sim::Object::Make("Plain").get()), S_FALSE, 1},
      {"null", ZYNBaseUnknown_var(), S_FALSE, 1},
  };
  for (const Maturity& m : reps) {
    // Assertions pile up over the loop, so each case is measured by the growth of the list and not
    // by its length.
    const std::size_t before = zyntest::Assertions().size();
    EXPECT_EQ(utility.CheckStandardRepMaturity(m.rep), m.expected) << m.label;
    EXPECT_EQ(zyntest::Assertions().size() - before, static_cast<std::size_t>(m.assertions)) << m.label;
  }
}

// Sets only the three fields the tests compare and leaves the others, the format among them, at
// their defaults.
SheetStyle Style(const std::string& name, double scale, int orientation) {
  SheetStyle s;
  s.name = name;
  s.scale = scale;
  s.orientation = orientation;
  return s;
}

std::vector<std::string> StyleNames(const ZYNDrwStdSheetStyle* styles, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(styles[i].name.ToUTF8());
  return out;
}

// Follows one styles array through successive calls that read from a named standard, from the
// document and from product data. Each call replaces the array and count of the one before.
TEST_F(StdUtility, SheetStylesSortedByNameFromEachPlace) {
  SheetStyle a3{"A3 ISO", 1.0, 1, true, "A3", 420, 297, 0, 1};
  SheetStyle a0{"A0 ISO", 0.5, 0, true, "A0", 1189, 841, 0, 1};
  sim::standards::AddNamedStandard({"Styled", false, "ISO", {a3, a0}, 0});
  sim::standards::AddNamedStandard({"Bare", false, "ISO", {}, 0});
  sim::standards::SetDefaultFormat("ISO", {"", 1.0, 0, true, "A4", 297, 210, 2, 1});

  sim::Ref<sim::Object> document = sim::Object::Make("DrwDocument");
  sim::standards::SheetStylesOf(*document).styles = std::vector<SheetStyle>{a3, Style("B", 1, 0), a0};
  sim::standards::SheetStylesOf(*document).currentStandard = sim::standards::NewNamedStandardObject("ISO").get();
  sim::Ref<sim::Object> rep = AddRep(kPid1, "Company");
  sim::standards::SheetStylesOf(*rep).styles = std::vector<SheetStyle>{Style("Z", 2.0, 0), Style("M", 1.0, 0)};

  ZYNIDftStandardManager_var noManager;
  ZYNDrwStdAndSheetStyleUtility utility(ZYNBaseUnknown_var(document.get()), noManager);
  ZYNDrwStdSheetStyle* styles = new ZYNDrwStdSheetStyle[3];  // freed by the call
  // Does not match the three elements allocated, which is harmless because the count is only an
  // output here: the first call turns it into 2.
  int count = 5;
  ZYNDrwStdItem item;
  ZYNUnicodeString styled("Styled"), bare("Bare"), id(kPid1), unknown(kUnknown);

  item.SetStdRTVFromName(styled);
  ASSERT_EQ(utility.GetSortedSheetStyleList(item, styles, count, 0), S_OK);
  EXPECT_EQ(StyleNames(styles, count), (std::vector<std::string>{"A0 ISO", "A3 ISO"}));
  EXPECT_EQ(styles[0].scale, 0.5);
  EXPECT_EQ(styles[1].format.width, 420);
  EXPECT_EQ(styles[1].flag, 1) << "styles of their own keep their format";

  // None defined: one unnamed style in the parent's default format.
  item.SetStdRTVFromName(bare);
  ASSERT_EQ(utility.GetSortedSheetStyleList(item, styles, count, 0), S_OK);
  ASSERT_EQ(count, 1);
  EXPECT_TRUE(styles[0].name.IsNull());
  EXPECT_EQ(styles[0].scale, 1.0);
  EXPECT_EQ(styles[0].orientation, 1);
  EXPECT_EQ(styles[0].flag, 0);
  EXPECT_EQ(styles[0].format.name.ToUTF8(), "A4");

  // The last argument switches the source to the document given to the constructor. The item still
  // names Bare, which has no styles, so the three names can only come from the document.
  ASSERT_EQ(utility.GetSortedSheetStyleList(item, styles, count, 1), S_OK);
  EXPECT_EQ(StyleNames(styles, count), (std::vector<std::string>{"A0 ISO", "A3 ISO", "B"}));

  item.SetStdRepFromID(id);
  ASSERT_EQ(utility.GetSortedSheetStyleList(item, styles, count, 0), S_OK);
  EXPECT_EQ(StyleNames(styles, count), (std::vector<std::string>{"M", "Z"}));
  // With its styles removed the product-data standard also yields a single style, but one without
  // the A4 format that Bare was given.
  sim::standards::SheetStylesOf(*rep).styles.reset();
  ASSERT_EQ(utility.GetSortedSheetStyleList(item, styles, count, 0), S_OK);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(styles[0].format.name.ToUTF8(), "") << "product-data standards never take the default format";
  EXPECT_TRUE(zyntest::Assertions().empty());

  // On failure the old array is gone and the outputs are null and 0, so a caller must not go on
  // using a pointer kept from before the call.
  item.SetStdRepFromID(unknown);
  EXPECT_EQ(utility.GetSortedSheetStyleList(item, styles, count, 0), E_UNEXPECTED);
  EXPECT_EQ(styles, nullptr);
  EXPECT_EQ(count, 0);
  ZYNDrwStdAndSheetStyleUtility noContext;
  EXPECT_EQ(noContext.GetSortedSheetStyleList(item, styles, count, 1), E_UNEXPECTED);
  delete[] styles;
}

// The preferred style is used when the standard has it, and otherwise the first in name order. B
// is registered before A, so getting A for a missing preference shows that the sorted list is
// used.
TEST_F(StdUtility, DefaultSheetStyleFollowsThePreference) {
  sim::standards::AddNamedStandard({"Styled", false, "ISO", {Style("B", 1, 0), Style("A", 1, 1)}, 0});
  ZYNDrwStdAndSheetStyleUtility utility;
  ZYNDrwStdItem item;
  ZYNUnicodeString styled("Styled");
  item.SetStdRTVFromName(styled);
  struct Case {
    std::optional<std::string> preference;
    std::string style, orientation;
  } cases[] = {{"B", "B", "Portrait"}, {"A", "A", "Landscape"}, {"Gone", "A", "Landscape"}, {{}, "A", "Landscape"}};
  for (const Case& c : cases) {
    // An unset preference is read under a key never written.
    const char* key = c.preference ? "DrawingStyleName" : "Unset";
    if (c.preference) sim::settings::Preferences("FLEditor").WritePreference(key, ZYNString(c.preference->c_str()));
    ZYNUnicodeString style, orientation;
    EXPECT_EQ(utility.GetDefaultSheetStyle(item, ZYNString("FLEditor"), ZYNString(key), style, orientation), S_OK);
    EXPECT_EQ(style.ToUTF8(), c.style) << key;
    EXPECT_EQ(orientation.ToUTF8(), c.orientation) << key;
  }
  ZYNUnicodeString style, orientation;
  // A missing preference repository is an error, unlike an unset preference or an unknown style
  // name, which both fall back to the first style.
  sim::settings::SetPreferencesMissing("FLEditor");
  EXPECT_EQ(
      utility.GetDefaultSheetStyle(item, ZYNString("FLEditor"), ZYNString("DrawingStyleName"), style, orientation),
      E_UNEXPECTED);
}

}  // namespace
