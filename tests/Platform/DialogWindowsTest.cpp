// Frame dialogs, multi-column lists, push buttons, editors' focus, resource
// texts, and the fixed-length texts of standard values.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "SimDialogWindows.h"
#include "SimObject.h"
#include "ZYNDlgMultiList.h"
#include "ZYNDrwSTDValue.h"

namespace {
// Checks window buttons, push buttons, editor focus, multi-column lists and resource texts on a
// frame dialog made anew for each test. Count adds a callback on the window that bumps an entry of
// the counts map, keyed by notification class, and the sim::dialog calls then play the user and
// report whether the action was accepted. The last test stands apart from the window and checks
// how standard values write their text into fixed-length buffers.
class DialogWindowsTest : public ::testing::Test {
 protected:
  void Count(ZYNDialog* control, const char* notificationClass) {
    // The lookup creates the entry at 0, and a map never moves its elements, so the pointer stays
    // valid while other classes are added. Controls counted under the same class would share one
    // counter.
    int* n = &counts[notificationClass];
    window->AddAnalyseNotificationCB(control, notificationClass, [n](ZYNCommand*, ZYNNotification*, void*) { ++*n; });
  }
  sim::Ref<ZYNFrmDialog> window = sim::Ref<ZYNFrmDialog>::Adopt(new ZYNFrmDialog(nullptr, "Window", 0x1600E00));
  std::map<std::string, int> counts;
};

TEST_F(DialogWindowsTest, TheWindowsButtonsAnswerOnlyWhileItIsShownAndSensitive) {
  Count(window.get(), "ZYNDiaOKNotification");
  Count(window.get(), "ZYNDiaCANCELNotification");
  Count(window.get(), "ZYNWindCloseNotification");
  EXPECT_TRUE(sim::dialog::PressOk(window.get()));
  EXPECT_TRUE(sim::dialog::PressCancel(window.get()));
  EXPECT_TRUE(sim::dialog::CloseWindow(window.get()));
  window->SetVisibility(ZYNDlgHide);
  EXPECT_FALSE(sim::dialog::PressOk(window.get()));
  // Shown again, so that the next refusals can only come from the sensitivity.
  window->SetVisibility(ZYNDlgShow);
  window->SetSensitivity(ZYNDlgDisable);
  EXPECT_FALSE(sim::dialog::CloseWindow(window.get()));
  // A null window is refused like a hidden or disabled one.
  EXPECT_FALSE(sim::dialog::PressOk(nullptr));
  // Still one each: the refused calls sent nothing.
  EXPECT_EQ(counts["ZYNDiaOKNotification"], 1);
  EXPECT_EQ(counts["ZYNDiaCANCELNotification"], 1);
  EXPECT_EQ(counts["ZYNWindCloseNotification"], 1);
}

TEST_F(DialogWindowsTest, PushButtonsAndEditorsNotifyUnlessReadOnly) {
  auto* button = new ZYNDlgPushButton(window.get(), "Button", 0);
  auto* editor = new ZYNDlgEditor(window.get(), "Editor", 0);
  Count(button, "ZYNPushButtonActivateNotification");
  Count(editor, "ZYNEditFocusInNotification");
  EXPECT_TRUE(sim::dialog::Push(button));
  EXPECT_TRUE(sim::dialog::FocusIn(editor));
  // Each control is disabled by itself while the window stays enabled, and the counts of 1 below
  // show that refused actions do not notify.
  button->SetSensitivity(ZYNDlgDisable);
  editor->SetSensitivity(ZYNDlgDisable);
  EXPECT_FALSE(sim::dialog::Push(button));
  EXPECT_FALSE(sim::dialog::FocusIn(editor));
  EXPECT_EQ(counts["ZYNPushButtonActivateNotification"], 1);
  EXPECT_EQ(counts["ZYNEditFocusInNotification"], 1);
}

TEST_F(DialogWindowsTest, AMultiListKeepsItsColumnsApart) {
  auto* list = new ZYNDlgMultiList(window.get(), "List", 0);
  ZYNUnicodeString titles[2] = {"Name", "Value"};
  list->SetColumnTitles(2, titles);
  list->SetColumnItem(0, "a");
  list->SetColumnItem(0, "b");
  list->SetColumnItem(1, "x");
  // The last argument names the row to overwrite: "b" becomes "B", and column 0 still has two
  // items. Without it the text goes to the end of its column.
  list->SetColumnItem(0, "B", 1);
  list->SetColumnItem(2, "lost");  // no such column
  // There are only columns 0 and 1, so the width for column 5 must be ignored.
  list->SetColumnTextWidth(5, 9);
  EXPECT_EQ(list->GetColumnItemCount(0), 2);
  // Columns fill independently, so one may be shorter than its neighbour.
  EXPECT_EQ(list->GetColumnItemCount(1), 1);
  EXPECT_EQ(list->GetColumnItemCount(2), 0);
  ZYNUnicodeString item;
  list->GetColumnItem(0, item, 1);
  EXPECT_EQ(item.ToUTF8(), "B");
  // The string still holds "B" from the call before, so finding it null proves that a missing row
  // clears the output.
  list->GetColumnItem(1, item, 4);
  EXPECT_TRUE(item.IsNull());
  EXPECT_EQ(list->GetColumnTitle(1).ToUTF8(), "Value");
  EXPECT_TRUE(list->GetColumnTitle(-1).IsNull());
  list->ClearLine();
  EXPECT_EQ(list->GetColumnItemCount(0), 0);
  // Clearing removes the items but keeps the columns.
  EXPECT_EQ(list->GetColumnCount(), 2);
}

TEST_F(DialogWindowsTest, ResourceTextsFollowTheChainOfFiles) {
  EXPECT_EQ(window->GetResourceFilename(0), "ZYNDialog");
  EXPECT_EQ(window->GetResourceFilename(1), "");
  // A key with no text defined falls back to the file and the key joined by a dot.
  EXPECT_EQ(window->GetResourceValueFromKey("Title").ToUTF8(), "ZYNDialog.Title");
  // A text defined for this file and key takes over from that fallback.
  sim::dialog::DefineResourceText("ZYNDialog", "Title", "");
  EXPECT_TRUE(window->GetResourceValueFromKey("Title").IsNull());
}

TEST(StandardValueTexts, AreCutToTheirLengthWithoutATerminator) {
  struct Case {
    const char* text;
    std::string eight, sixteen;
  } cases[] = {{"abc", "abc", "abc"},
               {"exactly8", "exactly8", "exactly8"},
               {"a text longer than sixteen", "a text l", "a text longer th"}};
  for (const Case& c : cases) {
    ZYNDrwSTDValue value{ZYNUnicodeString(c.text)};
    // One byte longer than the call may fill. The '#' put everywhere beforehand shows in the last
    // byte whether the call wrote too far.
    char eight[9];
    char sixteen[17];
    std::memset(eight, '#', sizeof eight);
    std::memset(sixteen, '#', sizeof sixteen);
    ASSERT_EQ(value.AsCharX8(eight), S_OK);
    ASSERT_EQ(value.AsCharX16(sixteen), S_OK);
    // Nothing is written past the 8 (16) bytes.
    EXPECT_EQ(eight[8], '#');
    EXPECT_EQ(sixteen[16], '#');
    // A text of 8 or more characters fills the buffer with no terminator, so the read has to be
    // bounded. For "abc" the length only comes out as 3 if a zero byte follows it, since the '#'
    // filling would otherwise be read as text.
    EXPECT_EQ(std::string(eight, strnlen(eight, 8)), c.eight);
    EXPECT_EQ(std::string(sixteen, strnlen(sixteen, 16)), c.sixteen);
  }
  // Known content, so the checks can see that the failed calls left the buffer alone.
  char buffer[9] = "keep";
  // The value holds a number, not a text, and is refused rather than converted.
  EXPECT_EQ(ZYNDrwSTDValue(3).AsCharX8(buffer), E_FAIL);
  EXPECT_EQ(ZYNDrwSTDValue(2.5).AsCharX16(buffer), E_FAIL);
  EXPECT_STREQ(buffer, "keep");
}
}  // namespace
