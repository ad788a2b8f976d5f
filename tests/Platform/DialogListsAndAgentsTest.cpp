// The stand-in's multi-list selection, replacement of a control on its
// tabulation lines, and dialog agents.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SimDialogLists.h"
#include "SimDialogWindows.h"
#include "SimObject.h"
#include "ZYNDialogAgent.h"
#include "ZYNDlgMultiList.h"
#include "ZYNDlgPushButton.h"

namespace {

// Exercises the multi-list's selection, the replacement of a control on its tabulation lines, and
// agents that take notifications over from a window. This helper sizes its buffer from the
// selection count and lets the list fill it, so the tests can compare whole selections. The list
// tests share a fixture with four rows and a counter of selection notifications; the other tests
// build their own dialog.
std::vector<int> Selection(const ZYNDlgMultiList* list) {
  std::vector<int> rows(static_cast<std::size_t>(list->GetSelectCount()));
  list->GetSelect(rows.data(), static_cast<int>(rows.size()));
  return rows;
}

class ListStandIn : public ::testing::Test {
 protected:
  // Must stay declared before the list, whose initialiser uses it as parent: members are
  // initialised in the order of their declaration.
  sim::Ref<ZYNDialog> dialog = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Dialog"));
  ZYNDlgMultiList* list = new ZYNDlgMultiList(dialog, "List");
  int notified = 0;

  void SetUp() override {
    const ZYNUnicodeString titles[2] = {ZYNUnicodeString("A"), ZYNUnicodeString("B")};
    list->SetColumnTitles(2, titles);
    // Rows 0 and 2 share the text "one", which the selection by text relies on to hit two rows.
    for (const char* text : {"one", "two", "one", "three"}) list->SetColumnItem(0, ZYNUnicodeString(text));
    dialog->AddAnalyseNotificationCB(list, "ZYNListSelectNotification",
                                     [this](ZYNCommand*, ZYNNotification*, void*) { ++notified; });
  }
};

TEST_F(ListStandIn, SelectionByRowsAndByTextStaysInsideTheList) {
  // Valid rows are 0 to 3. -1 and 9 are dropped, the repeated 1 counts once, and the result comes
  // back ascending as {1, 3}.
  const int rows[] = {3, -1, 1, 9, 1};
  list->SetSelect(rows, 5);
  EXPECT_EQ(Selection(list), (std::vector<int>{1, 3}));
  EXPECT_EQ(notified, 0);

  // By text, added to what is selected: every row showing it.
  list->ClearSelect();
  const ZYNUnicodeString texts[] = {ZYNUnicodeString("one"), ZYNUnicodeString("absent")};
  list->SetSelect(0, texts, 2, 1);
  EXPECT_EQ(Selection(list), (std::vector<int>{0, 2}));
  // One notification for the call, although it selected two rows.
  EXPECT_EQ(notified, 1);
  // Column 5 does not exist, so the call changes nothing and does not notify, even though its
  // flags differ from the call before.
  list->SetSelect(5, texts, 2, 0);
  EXPECT_EQ(Selection(list), (std::vector<int>{0, 2}));

  // The user's pick notifies; a row outside the list is refused.
  EXPECT_TRUE(sim::dialog::SelectRows(list, {3}));
  // Row 4 is one past the last. The refusal keeps the earlier pick of row 3.
  EXPECT_FALSE(sim::dialog::SelectRows(list, {4}));
  EXPECT_EQ(Selection(list), (std::vector<int>{3}));
  // One from the selection by text and one from the accepted pick.
  EXPECT_EQ(notified, 2);

  list->ClearLine();
  // Removing the lines takes the selection with them.
  EXPECT_EQ(list->GetSelectCount(), 0);
  list->SetColumnItem(1, ZYNUnicodeString(), "I_Icon", -1, 0);
  EXPECT_EQ(list->GetColumnItemIcon(1, 0), "I_Icon");
  EXPECT_EQ(list->GetColumnItemIcon(1, 1), "");
}

TEST(DialogStandIn, ReplaceKeepAttachmentsPutsTheNewControlInEveryPlaceOfTheOld) {
  auto dialog = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Dialog"));
  auto* a = new ZYNDialog(dialog, "A");
  auto* b = new ZYNDialog(dialog, "B");
  auto* c = new ZYNDialog(dialog, "C");
  // The three lines cover the cases: the old control next to another, a line without it, and a
  // line that already holds the new one.
  dialog->SetHorizontalAttachment(0, ZYNDlgAttachStart, a, b);
  dialog->SetVerticalAttachment(1, ZYNDlgAttachEnd, b);
  dialog->SetVerticalAttachment(2, ZYNDlgAttachEnd, c, a);
  // On the first line c takes the place of a, so {a, b} becomes {c, b}, with b still second.
  dialog->ReplaceKeepAttachments(a, c);
  const auto& at = dialog->GetAttachments();
  EXPECT_EQ(at[0].controls, (std::vector<ZYNDialog*>{c, b}));
  EXPECT_EQ(at[1].controls, (std::vector<ZYNDialog*>{b}));
  // c is not listed twice on a line it already held.
  EXPECT_EQ(at[2].controls, (std::vector<ZYNDialog*>{c}));
}

TEST(DialogStandIn, AnAgentTakesWhatItAcceptedAndOutlivesItsSender) {
  auto window = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Window"));
  auto* button = new ZYNDlgPushButton(window, "Button");
  int seenByWindow = 0;
  window->AddAnalyseNotificationCB(button, "ZYNNotification",
                                   [&](ZYNCommand*, ZYNNotification*, void*) { ++seenByWindow; });
  // Without an agent the push reaches the window, which gives the count to compare with later.
  EXPECT_TRUE(sim::dialog::Push(button));
  EXPECT_EQ(seenByWindow, 1);

  auto agent = sim::Ref<ZYNDialogAgent>::Adopt(new ZYNDialogAgent("Agent"));
  agent->AcceptOnNotify(button, button->GetPushBActivateNotification());
  // A null sender is not accepted, so the agent keeps a single entry.
  agent->AcceptOnNotify(nullptr, button->GetPushBActivateNotification());
  EXPECT_EQ(agent->GetAccepted().size(), 1u);
  EXPECT_TRUE(sim::dialog::Push(button));
  EXPECT_EQ(agent->GetReceivedCount(), 1);
  // The agent received the second push and kept it from the window, whose count stays at 1.
  EXPECT_EQ(seenByWindow, 1);

  // The window goes first; the agent still releases the button cleanly.
  window = sim::Ref<ZYNDialog>();
  agent = sim::Ref<ZYNDialogAgent>();
}

}  // namespace
