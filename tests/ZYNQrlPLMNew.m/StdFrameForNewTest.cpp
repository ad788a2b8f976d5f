// The standard frame bound to a new object's proxy: what it reads back, what
// it writes and in which order, the page status, and the page of new drawing
// sheets in the FL mode with its choice of the initial standard.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

#include "SimKnowledge.h"
#include "SimKnowledgeProxy.h"
#include "SlotPosition.h"
#include "StdFrameFixture.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDifFrameForNew.h"

namespace {

using namespace stdframe;
using Strings = std::vector<std::string>;

constexpr const char* kPid1 = "00000000000000000000000000000001";
constexpr const char* kPid2 = "00000000000000000000000000000002";

// The proxy-bound frame over the test's settings.
class ForNewFrame : public ZYNStdAndSheetStyleFrameForNew {
 public:
  ForNewFrame(ZYNDialog* parent, std::vector<std::string>& log)
      : ZYNStdAndSheetStyleFrameForNew(parent, "ForNew"), _log(log) {}
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    repository = kRepository;
    key = kKey;
    return S_OK;
  }
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override {
    repository = kPreferences;
    key = kPreferenceKey;
    return S_OK;
  }
  int GetImposedStandard(ZYNBaseUnknown_var& standard) override {
    if (imposed) standard = imposed.get();
    return imposed ? 1 : 0;
  }
  int IsStandardRepresentationExcluded() override { return 0; }
  int HideNamedStandards(unsigned char& allNamed) override {
    allNamed = 1;
    return 0;
  }
  int IsSheetStyleHidden() override { return sheetHidden; }
  HRESULT GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV&) override {
    type = ZYNIType_var();
    return S_OK;
  }
  int IsMaturityCheckSkipped() override { return 0; }
  sim::Ref<ZYNBaseUnknown> imposed;
  int sheetHidden = 0;

 private:
  std::vector<std::string>& _log;
};

TEST(StdFrameForNewSlots, TheProxyBindingFollowsTheFramesHooks) {
  // InitialyzeWithProxy has to sit in the virtual table directly after IsMaturityCheckSkipped. A
  // virtual method declared between them moves the slot and fails here, and callers built against
  // the old layout would reach the wrong method.
  EXPECT_EQ(zyntest::TableIndex(&ZYNStdAndSheetStyleFrameForNew::InitialyzeWithProxy),
            zyntest::TableIndex(&ZYNStdAndSheetStyleFrame::IsMaturityCheckSkipped) + 1);
  EXPECT_STREQ(ZYNStdAndSheetStyleFrameForNew::MetaObject()->GetClassName(), "ZYNStdAndSheetStyleFrameForNew");
}

class StdFrameForNewTest : public StdFrameTest {
 protected:
  // The page has to exist before MakeForNew, which hands it to the frame as parent. newPage and
  // page are one object: page owns it, newPage gives access to GetPageStatus. A test that replaces
  // the page must assign both.
  void SetUp() override {
    StdFrameTest::SetUp();
    newPage = new ZYNPLMNewSpecificPage(nullptr, "NewPage");
    page = sim::Ref<ZYNDialog>::Adopt(newPage);
    proxy = sim::knowledge::NewProxy();
  }
  // configure runs between construction and BuildFrame, so hook answers changed there are in place
  // for the build. Each call replaces forNew, and the helpers below then work on the latest frame.
  ForNewFrame* MakeForNew(const std::function<void(ForNewFrame&)>& configure = {}) {
    forNew = new ForNewFrame(page.get(), log);
    if (configure) configure(*forNew);
    EXPECT_EQ(forNew->BuildFrame(), S_OK);
    return forNew;
  }
  HRESULT Bind() { return forNew->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())); }
  std::string Shown() {
    ZYNDrwStdItem item;
    return SUCCEEDED(forNew->GetStandard(item)) ? item.GetName().ToUTF8() : "<none>";
  }
  std::string ShownStyle() {
    auto* styles = dynamic_cast<ZYNDlgCombo*>(forNew->FindChild("sheetStyleCombo"));
    ZYNUnicodeString line;
    if (styles) styles->GetLine(styles->GetSelect(), line);
    return line.ToUTF8();
  }
  ZYNDlgCombo* Combo(const char* name) { return dynamic_cast<ZYNDlgCombo*>(forNew->FindChild(name)); }
  Strings Writes() { return sim::knowledge::ProxyWrites(*proxy); }
  std::string LastWrite() {
    const Strings writes = Writes();
    return writes.empty() ? "<none>" : writes.back();
  }

  ZYNPLMNewSpecificPage* newPage = nullptr;
  ForNewFrame* forNew = nullptr;
  sim::Ref<sim::Object> proxy;
};

TEST_F(StdFrameForNewTest, ReadsANamedStandardAndItsStyleWithoutWritingThemBack) {
  SetCurrent("ANSI");
  MakeForNew();
  EXPECT_EQ(newPage->GetPageStatus(), 0);
  sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, "ISO");
  sim::knowledge::SetProxyString(*proxy, DIB_SHEETSTYLE, "ISO A4");
  ASSERT_EQ(Bind(), S_OK);
  EXPECT_EQ(Shown(), "ISO");
  EXPECT_EQ(ShownStyle(), "ISO A4");
  EXPECT_EQ(newPage->GetPageStatus(), 1);
  EXPECT_TRUE(Writes().empty());
  // An empty style keeps the first style of the standard.
  sim::knowledge::SetProxyString(*proxy, DIB_SHEETSTYLE, "");
  ASSERT_EQ(Bind(), S_OK);
  EXPECT_EQ(ShownStyle(), "ISO A0");
  EXPECT_TRUE(Writes().empty());
}

TEST_F(StdFrameForNewTest, ReadsAProductDataOrTheShownEmbeddedStandard) {
  sim::Ref<sim::Object> rep = AddRep(kPid1, "Company");
  StoreAdded({"PCCMemDIFStandardRep/" + std::string(kPid1)}, {"Company"});
  SetCurrent("ANSI");
  MakeForNew();
  // The sources are tried in turn: the name, then the object when the name is empty, then
  // EmbeddedStandard when there is no object either. Here the empty name lets the object decide.
  sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, "");
  sim::knowledge::SetProxyObject(*proxy, DIB_STANDARDREP, rep.get());
  sim::knowledge::SetProxyString(*proxy, DIB_SHEETSTYLE, "");
  ASSERT_EQ(Bind(), S_OK);
  EXPECT_EQ(Shown(), "Company");
  EXPECT_EQ(ShownStyle(), "Company sheet");

  // An embedded standard is the one the frame already shows.
  sim::stdplm::StandardComponent embedded;
  embedded.embedded = true;
  embedded.alias = "Local";
  sim::Ref<sim::Object> local = sim::stdplm::AddStandard(embedded);
  sim::standards::SheetStylesOf(*local).styles =
      std::vector<sim::standards::SheetStyle>{{"Local sheet", 1.0, 0, true, "L", 100, 100}};
  // A new page starts again at status 0, which the old one has left. Assigning page drops the old
  // reference, so the frame has to be rebuilt before the next Bind.
  page = sim::Ref<ZYNDialog>::Adopt(newPage = new ZYNPLMNewSpecificPage(nullptr, "NewPage"));
  MakeForNew([&](ForNewFrame& f) { f.imposed = local.get(); });
  sim::knowledge::SetProxyObject(*proxy, DIB_STANDARDREP, nullptr);
  sim::knowledge::SetProxyString(*proxy, "EmbeddedStandard", "Yes");
  ASSERT_EQ(Bind(), S_OK);
  EXPECT_EQ(Shown(), "Local");
  EXPECT_EQ(newPage->GetPageStatus(), 1);
  // Not "Yes": nothing is taken and the page stays incomplete.
  page = sim::Ref<ZYNDialog>::Adopt(newPage = new ZYNPLMNewSpecificPage(nullptr, "NewPage"));
  MakeForNew([&](ForNewFrame& f) { f.imposed = local.get(); });
  sim::knowledge::SetProxyString(*proxy, "EmbeddedStandard", "No");
  ASSERT_EQ(Bind(), S_OK);
  EXPECT_EQ(newPage->GetPageStatus(), 0);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(StdFrameForNewTest, ChangesAreWrittenToTheProxyInOrder) {
  sim::Ref<sim::Object> rep = AddRep(kPid1, "Company");
  rep->name = "CompanyRep";
  // Gives the object the knowledge side that a reference needs: without it the write fails, as
  // AStandardThatCannotBeWrittenIsReported shows. The name set above is what the recorded write
  // prints after the arrow.
  sim::knowledge::Knowledge(*rep);
  StoreAdded({"PCCMemDIFStandardRep/" + std::string(kPid1)}, {"Company"});
  SetCurrent("ISO");
  MakeForNew();
  sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, "ISO");
  // An empty style still counts as present. Without the attribute Bind would return E_UNEXPECTED,
  // as the last case of the next test shows.
  sim::knowledge::SetProxyString(*proxy, DIB_SHEETSTYLE, "");
  ASSERT_EQ(Bind(), S_OK);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("standardCombo"), 0));  // ANSI
  // One selection gives five writes: orientation twice, the style, then the standard. The object
  // reference is emptied before the name is set, so the proxy does not hold both kinds at once.
  EXPECT_EQ(Writes(), (Strings{"DIBSheetOrientation=Landscape", "DIBSheetOrientation=Landscape", "DIBSheetStyle=ANSI B",
                               "DIBStandardRep->", "DIBStandard=ANSI"}));
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("standardCombo"), 3));  // Company
  const Strings writes = Writes();
  // Stops the test before end() - 2 is formed on a shorter list, which would be undefined.
  ASSERT_GE(writes.size(), 2u);
  // From a name to an object the order turns round: the name is emptied first, then the reference
  // is set. Only the last two entries are compared, as the writes of the first selection still
  // stand in front.
  EXPECT_EQ(Strings(writes.end() - 2, writes.end()), (Strings{"DIBStandard=", "DIBStandardRep->CompanyRep"}));
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("orientCombo"), 0));
  EXPECT_EQ(LastWrite(), "DIBSheetOrientation=Portrait");
}

TEST_F(StdFrameForNewTest, AFailedReadingStillLetsLaterChangesReachTheProxy) {
  SetCurrent("ISO");
  MakeForNew();
  // Each case stops the reading at a different point: an empty name with no object attribute
  // behind it, a name attribute holding no value, and a good name with no sheet style attribute.
  struct Case {
    const char* label;
    std::function<void()> prepare;
  } cases[] = {
      {"no standard object attribute", [&] { sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, ""); }},
      {"a name without value", [&] { sim::knowledge::SetProxyNoValue(*proxy, DIB_STANDARD); }},
      {"no sheet style attribute", [&] { sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, "JIS"); }},
  };
  for (const Case& c : cases) {
    proxy = sim::knowledge::NewProxy();
    c.prepare();
    // Bind reports the failure but keeps the proxy bound; otherwise the selection below would have
    // nowhere to write.
    EXPECT_EQ(Bind(), E_UNEXPECTED) << c.label;
    ASSERT_TRUE(sim::dialog::SelectLine(Combo("standardCombo"), 0)) << c.label;
    EXPECT_EQ(LastWrite(), "DIBStandard=ANSI") << c.label;
  }
  // A proxy without the standard attribute shows what the frame shows.
  proxy = sim::knowledge::NewProxy();
  // An absent attribute is no error, unlike one that is there but empty with no object to follow.
  // The frame keeps its standard, and selecting the second line then writes ISO to this proxy.
  EXPECT_EQ(Bind(), S_OK);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("standardCombo"), 1));
  EXPECT_EQ(LastWrite(), "DIBStandard=ISO");
}

TEST_F(StdFrameForNewTest, AStandardThatCannotBeWrittenIsReported) {
  sim::Ref<sim::Object> rep = AddRep(kPid1, "Company");  // no knowledge object
  StoreAdded({"PCCMemDIFStandardRep/" + std::string(kPid1)}, {"Company"});
  SetCurrent("ISO");
  MakeForNew();
  sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, "ISO");
  sim::knowledge::SetProxyString(*proxy, DIB_SHEETSTYLE, "");
  ASSERT_EQ(Bind(), S_OK);
  ZYNDrwStdItem item;
  ZYNBaseUnknown_var component(rep.get());
  item.SetStdRepOrEmbeddedFromComponent(component);
  // The name is emptied before the reference is tried, so this one write stays in the proxy
  // although the change is reported as failed.
  EXPECT_EQ(forNew->StandardChanged(item), E_UNEXPECTED);
  EXPECT_EQ(Writes(), Strings{"DIBStandard="});
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  // Without the factory the style change fails before it reaches the proxy: the count stays at the
  // one write made above.
  sim::knowledge::SetVolatileFactoryAvailable(false);
  ZYNDrwStdSheetStyle style;
  EXPECT_EQ(forNew->SheetSyleChanged(style), E_UNEXPECTED);
  EXPECT_EQ(Writes().size(), 1u);
}

// The page of new drawing sheets in the FL mode: fixed settings, the initial
// standard written to the proxy before it is read back.
class DifFrameForNewTest : public StdFrameForNewTest {
 protected:
  void SetUp() override {
    StdFrameForNewTest::SetUp();
    sim::settings::Repository("PLMEditorColor");
    sim::settings::Preferences("FLEditor");
  }
  // Sets fl and leaves forNew null, so Bind, Shown, ShownStyle and Combo cannot be used in these
  // tests; Writes and LastWrite need the proxy alone. Tests store their settings before calling
  // this.
  ZYNDifFrameForNew* MakeFL() {
    fl = new ZYNDifFrameForNew(page.get(), 1);
    EXPECT_EQ(fl->BuildFrame(), S_OK);
    return fl;
  }
  ZYNDifFrameForNew* fl = nullptr;
};

TEST_F(DifFrameForNewTest, AnswersItsHooksFromFixedSettings) {
  MakeFL();
  ZYNString repository, key;
  EXPECT_EQ(fl->GetStandardSettingLocation(repository, key), S_OK);
  EXPECT_EQ(repository + "/" + key, "PLMEditorColor/standard");
  EXPECT_EQ(fl->GetSheetStylePreferenceLocation(repository, key), S_OK);
  EXPECT_EQ(repository + "/" + key, "FLEditor/DrawingStyleName");
  ZYNBaseUnknown_var imposed;
  EXPECT_EQ(fl->GetImposedStandard(imposed), 0);
  // Starts at 1 so that the 0 found below must have been written by the hook.
  unsigned char all = 1;
  EXPECT_EQ(fl->HideNamedStandards(all), 0);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(fl->IsStandardRepresentationExcluded(), 0);
  EXPECT_EQ(fl->IsSheetStyleHidden(), 0);
  EXPECT_EQ(fl->IsMaturityCheckSkipped(), 1);
  ZYNIType_var type;
  ZYNRawCollPV filters;
  EXPECT_EQ(fl->GetStandardRepresentationType(type, filters), S_OK);
  EXPECT_EQ(sim::knowledge::TypeName(type.get()), "DIFStandardRep");
  EXPECT_EQ(filters.Size(), 0);
  EXPECT_EQ(fl->GetName(), "DifFrameForNew");
  EXPECT_STREQ(ZYNDifFrameForNew::MetaObject()->GetClassName(), "ZYNDifFrameForNew");
  EXPECT_TRUE(fl->IsAKindOf("ZYNStdAndSheetStyleFrameForNew"));
}

TEST_F(DifFrameForNewTest, FillsTheProxyWithTheInitialStandardThenReadsItBack) {
  sim::settings::SetText("PLMEditorColor", "standard", "JIS");
  sim::settings::Preferences("FLEditor").WritePreference("DrawingStyleName", ZYNString("JIS A3"));
  MakeFL();
  ASSERT_EQ(fl->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  // The test put no attributes in the proxy, so these values come from the settings: JIS from the
  // repository and JIS A3 from the preference. The standard goes first here, after its reference
  // is emptied, and the sheet follows.
  EXPECT_EQ(Writes(),
            (Strings{"DIBStandardRep->", "DIBStandard=JIS", "DIBSheetStyle=JIS A3", "DIBSheetOrientation=Landscape"}));
  ZYNDrwStdItem item;
  ASSERT_EQ(fl->GetStandard(item), S_OK);
  EXPECT_EQ(item.GetName().ToUTF8(), "JIS");
  EXPECT_EQ(newPage->GetPageStatus(), 1);
  // Only the out-of-the-box named standards are offered.
  EXPECT_EQ(Lines(dynamic_cast<ZYNDlgCombo*>(fl->FindChild("standardCombo")))[0], "ISO");
}

TEST_F(DifFrameForNewTest, AStoredProductDataStandardThatNoLongerOpensFallsBackToTheFirstNamedOne) {
  // No standard with this key is added, so opening it fails. ISO is the first line of this frame's
  // combo and ISO A0 its first style, hence the four writes below.
  sim::settings::SetText("PLMEditorColor", "standard", "PCCMemDIFStandardRep/GONE");
  sim::settings::SetInt("PLMEditorColor", "IsStandardPLM", 1);
  MakeFL();
  ASSERT_EQ(fl->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  EXPECT_EQ(Writes(),
            (Strings{"DIBStandardRep->", "DIBStandard=ISO", "DIBSheetStyle=ISO A0", "DIBSheetOrientation=Landscape"}));
}

TEST_F(DifFrameForNewTest, AStoredProductDataStandardIsWrittenAsAnObjectReference) {
  sim::Ref<sim::Object> rep = AddRep(kPid2, "Company");
  rep->name = "CompanyRep";
  sim::knowledge::Knowledge(*rep);
  const std::string id = "PCCMemDIFStandardRep/" + std::string(kPid2);
  sim::settings::SetText("PLMEditorColor", "standard", id);
  sim::settings::SetInt("PLMEditorColor", "IsStandardPLM", 1);
  sim::settings::SetInt("PLMEditorColor", "NumOfStandardPLM", 1);
  sim::settings::SetText("PLMEditorColor", "StandardPLMID", std::vector<std::string>{id});
  sim::settings::SetText("PLMEditorColor", "StandardPLM", std::vector<std::string>{"Company"});
  MakeFL();
  ASSERT_EQ(fl->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  EXPECT_EQ(Writes(), (Strings{"DIBStandard=", "DIBStandardRep->CompanyRep", "DIBSheetStyle=Company sheet",
                               "DIBSheetOrientation=Landscape"}));
  ZYNDrwStdItem item;
  ASSERT_EQ(fl->GetStandard(item), S_OK);
  EXPECT_EQ(item.GetName().ToUTF8(), "Company");
}

TEST_F(DifFrameForNewTest, WithoutTheVolatileFactoryNothingIsWrittenOrRead) {
  sim::settings::SetText("PLMEditorColor", "standard", "JIS");
  MakeFL();
  // Switched off only after BuildFrame, so the failure falls in the binding alone. The initial
  // standard is written before it is read back, so the failed write also stops the reading.
  sim::knowledge::SetVolatileFactoryAvailable(false);
  EXPECT_EQ(fl->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), E_UNEXPECTED);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(newPage->GetPageStatus(), 0);
}

}  // namespace

// Outside the FL mode the page asks the delegate another library registers,
// and "ActivateStreamOnLayoutAndOnAS" is read once at load: a second process
// holds those checks, started once with the variable set and once without.
TEST(DifFrameForNewDelegated, AnswersThroughTheDelegateWithTheSwitchReadAtLoad) {
  for (const char* prefix : {"ActivateStreamOnLayoutAndOnAS= ", "env -u ActivateStreamOnLayoutAndOnAS "}) {
    const std::string command = std::string(prefix) + "'" + ZYN_TEST_CHILD_DIR + "/child_DifFrameForNewDelegated' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    // Longer lines arrive in pieces and are joined in output. The pipe is read to its end before
    // pclose, so the child cannot stay blocked on a full pipe while the parent waits.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, child)) output += buffer;
    const int status = pclose(child);
    // WEXITSTATUS has a meaning only for a child that ended by itself, not for one killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << prefix << output;
    // Exit code 0 would also come from a run that found no tests, so the summary line is checked
    // too. Adding a test to the child means changing the 2 here.
    EXPECT_NE(output.find("[  PASSED  ] 2 tests"), std::string::npos) << prefix << output;
  }
}
