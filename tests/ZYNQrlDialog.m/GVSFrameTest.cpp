// The view-style list frame: rows sorted by display name with their icons,
// both selection modes, the buttons' sensitivities, selection by name, the
// father's notification and the buttons' agents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimDialog.h"
#include "SimDialogLists.h"
#include "SimDialogWindows.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "ZYNQrlGVSFrm.h"
#include "ZynTest.h"

namespace {

// Builds the framework's string list from literals, in the given order and with duplicates kept;
// SetUp() relies on that to pass S_A twice.
ZYNListValZYNUnicodeString Names(std::vector<std::string> names) {
  ZYNListValZYNUnicodeString out;
  for (const std::string& n : names) out.Append(ZYNUnicodeString(n));
  return out;
}

// Turns the framework list into plain strings, so that gtest can compare it with a literal vector
// and print both sides on a mismatch.
std::vector<std::string> Strings(const ZYNListValZYNUnicodeString& list) {
  std::vector<std::string> out;
  for (const ZYNUnicodeString& s : list) out.push_back(s.ToUTF8());
  return out;
}

// One row as the user sees it: the text, then the icons of the two columns.
struct Row {
  // An empty icon name means that the cell shows no icon. embeddedIcon is read from column 1 and
  // xmlIcon from column 2.
  std::string text, embeddedIcon, xmlIcon;
  // Lets EXPECT_EQ compare whole vectors of rows, so one expectation covers row order, texts and
  // icons together.
  bool operator==(const Row&) const = default;
};
// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as Row. A
// failing row then prints as, for instance, Gamma|I_DftEmbeddedGVS|I_DftXMLGVS.
void PrintTo(const Row& r, std::ostream* os) { *os << r.text << "|" << r.embeddedIcon << "|" << r.xmlIcon; }

class GVSFrame : public ::testing::Test {
 protected:
  long liveAtStart = sim::LiveObjects();
  // Must stay declared before frame: members are initialised in declaration order, and the frame's
  // constructor takes this dialog.
  sim::Ref<ZYNDialog> parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Parent"));
  ZYNQrlGVSFrm* frame = new ZYNQrlGVSFrm(parent, "GVSFrame");
  // Raised by the callback registered in SetUp(), so it counts list selections reported to the
  // parent in the current test only; gtest makes a new fixture for each test.
  int fatherNotified = 0;

  // Supplies messages, callback and style lists but leaves Build() to each test, since one has to
  // choose the selection mode first and another checks the frame while it is still unbuilt.
  void SetUp() override {
    // Display names sort the other way round from the style names.
    sim::dialog::DefineMessage("ZYNQrlGVS", "S_Z", "Alpha");
    // Sorted by style name, the embedded rows would read Beta, Gamma, Alpha; sorted by display
    // name they read Alpha, Beta, Gamma. A wrong sort key therefore shows in the row order.
    sim::dialog::DefineMessage("ZYNQrlGVS", "S_A", "Beta");
    sim::dialog::DefineMessage("ZYNQrlGVS", "S_Both", "Gamma");
    sim::dialog::DefineMessage("ZYNQrlGVS", "S_Xml", "Delta");
    sim::dialog::DefineMessage("ZYNQrlGVS", "__NO_GENERATIVE_VIEW_STYLE__", "(no style)");
    // The parent may receive other notifications from the frame, so only the one that is the
    // frame's own list-select notification is counted.
    parent->AddAnalyseNotificationCB(frame, "ZYNNotification", [this](ZYNCommand*, ZYNNotification* n, void*) {
      if (n == frame->GetListSelectNotification()) ++fatherNotified;
    });
    // Between them the three lists cover each kind of style: S_Z is embedded only, S_A is embedded
    // but unused (and given twice), S_Both is embedded and XML, S_Xml is XML only.
    frame->SetListOfEmbeddedStyle(Names({"S_Z", "S_A", "S_Both", "S_A"}));
    frame->SetListOfUnusedEmbeddedStyle(Names({"S_A"}));
    frame->SetListOfXMLStyle(Names({"S_Both", "S_Xml"}));
  }

  // The cast gives null for a child of another type. Tests also use a null result to show that a
  // list does not exist.
  ZYNDlgMultiList* List(const char* name = "pMListGVS") const {
    return dynamic_cast<ZYNDlgMultiList*>(frame->FindChild(name));
  }
  ZYNDlgPushButton* Button(const char* name) const { return dynamic_cast<ZYNDlgPushButton*>(frame->FindChild(name)); }
  // Sensitivities of Update, Delete and CleanUp.
  std::vector<int> Buttons() const {
    // The buttons are dereferenced without a check, so call this only once Build() has run.
    return {Button("pPBtnUpdate")->GetSensitivity(), Button("pPBtnDelete")->GetSensitivity(),
            Button("pPBtnCleanUp")->GetSensitivity()};
  }
  // Reads the list back cell by cell, taking the number of rows from column 0.
  static std::vector<Row> Rows(const ZYNDlgMultiList* list) {
    std::vector<Row> rows;
    for (int r = 0; r < list->GetColumnItemCount(0); ++r) {
      ZYNUnicodeString text, blank1, blank2;
      list->GetColumnItem(0, text, r);
      list->GetColumnItem(1, blank1, r);
      list->GetColumnItem(2, blank2, r);
      // The icon columns must carry no text. This is an EXPECT because gtest's ASSERT macros
      // return without a value and do not compile in a function that returns one.
      EXPECT_TRUE(blank1.GetLengthInChar() == 0 && blank2.GetLengthInChar() == 0);
      rows.push_back({text.ToUTF8(), list->GetColumnItemIcon(1, r), list->GetColumnItemIcon(2, r)});
    }
    return rows;
  }
  // Starts from an empty list on each call because GetSelectedStyle() appends to what it is given.
  std::vector<std::string> Selected() const {
    ZYNListValZYNUnicodeString names;
    EXPECT_EQ(frame->GetSelectedStyle(names), S_OK);
    return Strings(names);
  }
};

TEST_F(GVSFrame, MultiSelectionListsTheEmbeddedStylesSortedByDisplayNameWithTheirIcons) {
  sim::dialog::DefineMessage("ZYNQrlGVSFrm", "pMListGVS.Title", "Styles");
  // No mode is set beforehand, so this also checks that multiple selection is the default.
  frame->Build();

  ZYNDlgMultiList* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetStyle(), 0xC0000);
  EXPECT_EQ(List("pMListGVS2"), nullptr);
  // An unused embedded style warns; one that is also XML shows both icons;
  // an XML-only style is not listed; the duplicate is listed once.
  EXPECT_EQ(Rows(list), (std::vector<Row>{{"Alpha", "I_DftEmbeddedGVS", ""},
                                          {"Beta", "I_DftEmbeddedGVSWarning", ""},
                                          {"Gamma", "I_DftEmbeddedGVS", "I_DftXMLGVS"}}));
  EXPECT_EQ(list->GetColumnCount(), 3);
  EXPECT_EQ(list->GetVisibleColumnCount(), 3);
  // The title comes from the message defined above, before Build(); the icon column checked next
  // stays untitled.
  EXPECT_EQ(list->GetColumnTitle(0).ToUTF8(), "Styles");
  EXPECT_EQ(list->GetColumnTitle(1).ToUTF8(), "");
  EXPECT_EQ((std::vector<int>{list->GetColumnTextWidth(0), list->GetColumnTextWidth(1), list->GetColumnTextWidth(2)}),
            (std::vector<int>{30, 1, 1}));
  // Nothing selected: only CleanUp, as there is an unused style.
  EXPECT_EQ(Buttons(), (std::vector<int>{ZYNDlgDisable, ZYNDlgDisable, ZYNDlgEnable}));
  EXPECT_EQ(frame->FindChild("pFrmButton")->GetVisibility(), ZYNDlgShow);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(GVSFrame, SingleSelectionPutsItsOwnListInPlaceAndListsNoStyleAndXMLStyles) {
  // Chosen ahead of Build(); afterwards pMListGVS2 must exist beside a hidden pMListGVS.
  frame->SetMultiSelection(0);
  frame->Build();

  ZYNDlgMultiList* first = List("pMListGVS");
  ZYNDlgMultiList* single = List("pMListGVS2");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetStyle(), 0x80000);
  EXPECT_EQ(first->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(single->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(frame->FindChild("pFrmButton")->GetVisibility(), ZYNDlgHide);
  // The new list holds the first one's lines; the first holds none.
  int singleLines = 0;
  // One attachment can hold several controls, so every occurrence of the single-selection list is
  // counted over all attachments, while the first list may appear in none.
  for (const ZYNDlgAttachment& a : frame->GetAttachments()) {
    for (ZYNDialog* c : a.controls) EXPECT_NE(c, first);
    singleLines += static_cast<int>(std::count(a.controls.begin(), a.controls.end(), single));
  }
  EXPECT_EQ(singleLines, 4);

  EXPECT_EQ(first->GetColumnItemCount(0), 0);
  EXPECT_EQ(Rows(single), (std::vector<Row>{{"(no style)", "", ""},
                                            {"Alpha", "I_DftEmbeddedGVS", ""},
                                            {"Beta", "I_DftEmbeddedGVSWarning", ""},
                                            {"Delta", "", "I_DftXMLGVS"},
                                            {"Gamma", "I_DftEmbeddedGVS", "I_DftXMLGVS"}}));

  // The no-style row gives the empty name; an embedded XML style enables
  // Update but never Delete in single selection.
  ASSERT_TRUE(sim::dialog::SelectRows(single, {4}));
  // Row 4 is Gamma, the display name of S_Both. CleanUp stays enabled whatever is selected,
  // because S_A is still unused.
  EXPECT_EQ(Selected(), (std::vector<std::string>{"S_Both"}));
  EXPECT_EQ(Buttons(), (std::vector<int>{ZYNDlgEnable, ZYNDlgDisable, ZYNDlgEnable}));
  ASSERT_TRUE(sim::dialog::SelectRows(single, {0}));
  // The result is one entry holding an empty string, which differs from the empty list that an
  // empty selection gives.
  EXPECT_EQ(Selected(), (std::vector<std::string>{""}));
  EXPECT_EQ(fatherNotified, 2);
}

TEST_F(GVSFrame, TheUsersSelectionSetsTheButtonsAndNotifiesTheFather) {
  frame->Build();
  ZYNDlgMultiList* list = List();

  // One selection made by the user and what must follow from it; the names are expected in row
  // order.
  struct Case {
    std::vector<int> rows;
    std::vector<std::string> names;
    std::vector<int> buttons;  // Update, Delete, CleanUp
  };
  // Rows 0, 1 and 2 are S_Z, S_A and S_Both. Only S_Both is also XML, so Update is enabled just
  // for the case that holds row 2, while Delete needs no more than a selection.
  const Case cases[] = {
      {{0}, {"S_Z"}, {ZYNDlgDisable, ZYNDlgEnable, ZYNDlgEnable}},
      {{2}, {"S_Both"}, {ZYNDlgEnable, ZYNDlgEnable, ZYNDlgEnable}},
      {{0, 1}, {"S_Z", "S_A"}, {ZYNDlgDisable, ZYNDlgEnable, ZYNDlgEnable}},
      {{}, {}, {ZYNDlgDisable, ZYNDlgDisable, ZYNDlgEnable}},
  };
  int sent = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(sim::dialog::SelectRows(list, c.rows));
    // The cases run on one list, so the count goes up by exactly one per selection, the final
    // empty one included.
    EXPECT_EQ(fatherNotified, ++sent);
    EXPECT_EQ(Selected(), c.names);
    EXPECT_EQ(Buttons(), c.buttons);
  }

  // The names are appended, never replaced.
  ASSERT_TRUE(sim::dialog::SelectRows(list, {2}));
  ZYNListValZYNUnicodeString names = Names({"kept"});
  EXPECT_EQ(frame->GetSelectedStyle(names), S_OK);
  EXPECT_EQ(frame->GetSelectedStyle(names), S_OK);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"kept", "S_Both", "S_Both"}));
}

TEST_F(GVSFrame, CleanUpFollowsTheUnusedListAfterAnUpdate) {
  frame->Build();
  // The setters only hand over the new lists; UpdateMultilist() then has to bring both rows and
  // buttons in line with them.
  frame->SetListOfUnusedEmbeddedStyle(Names({}));
  frame->SetListOfEmbeddedStyle(Names({"S_Z"}));
  EXPECT_EQ(frame->UpdateMultilist(), S_OK);
  EXPECT_EQ(Rows(List()), (std::vector<Row>{{"Alpha", "I_DftEmbeddedGVS", ""}}));
  EXPECT_EQ(Buttons(), (std::vector<int>{ZYNDlgDisable, ZYNDlgDisable, ZYNDlgDisable}));
}

TEST_F(GVSFrame, SetSelectedStyleSelectsByShownTextWithoutNotifying) {
  frame->Build();
  ZYNDlgMultiList* list = List();

  // S_Unknown matches no row, yet the call still succeeds. The names go in as S_Both, S_Z and come
  // back in row order as S_Z, S_Both.
  EXPECT_EQ(frame->SetSelectedStyle(Names({"S_Both", "S_Z", "S_Unknown"})), S_OK);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"S_Z", "S_Both"}));
  // Update is enabled although S_Z is not XML: one XML style among the selected ones is enough.
  EXPECT_EQ(Buttons(), (std::vector<int>{ZYNDlgEnable, ZYNDlgEnable, ZYNDlgEnable}));
  EXPECT_EQ(fatherNotified, 0);

  // An empty list clears the selection and leaves the buttons as they were.
  EXPECT_EQ(frame->SetSelectedStyle(Names({})), S_OK);
  EXPECT_EQ(list->GetSelectCount(), 0);
  // This differs from an empty selection made by the user, which disables Update and Delete.
  EXPECT_EQ(Buttons(), (std::vector<int>{ZYNDlgEnable, ZYNDlgEnable, ZYNDlgEnable}));
}

TEST_F(GVSFrame, BeforeBuildEveryOperationAnswersUnexpected) {
  ZYNListValZYNUnicodeString names;
  sim::Ref<ZYNDialogAgent> agent = sim::Ref<ZYNDialogAgent>::Adopt(new ZYNDialogAgent("Agent"));
  EXPECT_EQ(frame->UpdateMultilist(), E_UNEXPECTED);
  EXPECT_EQ(frame->GetSelectedStyle(names), E_UNEXPECTED);
  EXPECT_EQ(frame->SetSelectedStyle(Names({"S_Z"})), E_UNEXPECTED);
  EXPECT_EQ(frame->AcceptOnPushButtonUpdate(agent), E_UNEXPECTED);
  EXPECT_EQ(frame->AcceptOnPushButtonDelete(agent), E_UNEXPECTED);
  EXPECT_EQ(frame->AcceptOnPushButtonCleanUp(agent), E_UNEXPECTED);
  // One pointer assertion for each of the six calls above; a new call added to this test must
  // raise the number.
  EXPECT_EQ(zyntest::PointerAssertions(), 6);
  EXPECT_EQ(names.Size(), 0);
  EXPECT_TRUE(agent->GetAccepted().empty());
}

TEST_F(GVSFrame, AgentsTakeTheActivationsOfTheButtonsTheyAccepted) {
  frame->Build();
  sim::Ref<ZYNDialogAgent> update = sim::Ref<ZYNDialogAgent>::Adopt(new ZYNDialogAgent("Update"));
  sim::Ref<ZYNDialogAgent> cleanUp = sim::Ref<ZYNDialogAgent>::Adopt(new ZYNDialogAgent("CleanUp"));
  EXPECT_EQ(frame->AcceptOnPushButtonUpdate(update), S_OK);
  EXPECT_EQ(frame->AcceptOnPushButtonCleanUp(cleanUp), S_OK);
  // A null agent is refused even after Build(), with one pointer assertion.
  EXPECT_EQ(frame->AcceptOnPushButtonDelete(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  // Update is disabled while nothing is selected: select a style it updates.
  ASSERT_TRUE(sim::dialog::SelectRows(List(), {2}));
  EXPECT_TRUE(sim::dialog::Push(Button("pPBtnUpdate")));
  // Pushed twice to show that an agent keeps receiving after its first activation. No selection is
  // needed for this button, only an unused style.
  EXPECT_TRUE(sim::dialog::Push(Button("pPBtnCleanUp")));
  EXPECT_TRUE(sim::dialog::Push(Button("pPBtnCleanUp")));
  EXPECT_EQ(update->GetReceivedCount(), 1);
  EXPECT_EQ(cleanUp->GetReceivedCount(), 2);
  // Checked with ASSERT because the next lines index the first element. Each entry pairs the
  // accepted button with its activation notification.
  ASSERT_EQ(update->GetAccepted().size(), 1u);
  EXPECT_EQ(update->GetAccepted()[0].first, Button("pPBtnUpdate"));
  EXPECT_EQ(update->GetAccepted()[0].second, Button("pPBtnUpdate")->GetPushBActivateNotification());
}

TEST_F(GVSFrame, IsAQuarlinClassWithItsOwnResourceFile) {
  const ZYNMetaClass* meta = ZYNQrlGVSFrm::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYNQrlGVSFrm");
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_EQ(meta->GetBase(), ZYNDlgFrame::MetaObject());
  EXPECT_EQ(frame->GetStyle(), 0xC0000);
  // Indexes 0 and -1 both name the class's own file. Index 1 goes to ZYNDialog, although the
  // direct base class is ZYNDlgFrame.
  EXPECT_EQ(frame->GetResourceFilename(0), "ZYNQrlGVSFrm");
  EXPECT_EQ(frame->GetResourceFilename(-1), "ZYNQrlGVSFrm");
  EXPECT_EQ(frame->GetResourceFilename(1), "ZYNDialog");
}

}  // namespace
