// Helpers on the classic dialog toolkit: the dialog window of a widget, its
// OK button and focus, and help texts from a catalog.
#include <gtest/gtest.h>

#include <string>

#include "SimDialog.h"
#include "SimObject.h"
#include "ZYNQrlDialogToolbox.h"
#include "ZynTest.h"

namespace {

// Win (dialog window)
//   Direct
//   Frame
//     Edit
//     Inner (dialog window)
//       InnerEdit
// Orphan (frame, no window above)
//   Lost
// Stray (a dialog whose father is a plain command)
class DialogChains : public ::testing::Test {
 protected:
  // The four roots have no father dialog and are held by the fixture. The widgets below them are
  // made in SetUp and reached by name.
  sim::Ref<ZYNDlgDialog> win = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Win"));
  sim::Ref<ZYNDlgFrame> orphan = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "Orphan"));
  sim::Ref<ZYNCommand> command = sim::Ref<ZYNCommand>::Adopt(new ZYNCommand(nullptr, "Command"));
  sim::Ref<ZYNDialog> stray = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Stray"));

  // Each widget is attached through the father given to its constructor, so the raw pointers need
  // not be kept: Named finds the widgets again later.
  void SetUp() override {
    new ZYNDialog(win.get(), "Direct");
    auto* frame = new ZYNDlgFrame(win.get(), "Frame");
    new ZYNDialog(frame, "Edit");
    auto* inner = new ZYNDlgDialog(frame, "Inner");
    new ZYNDialog(inner, "InnerEdit");
    new ZYNDialog(orphan.get(), "Lost");
    // The father is set afterwards because it is a command and not a dialog. Walking up from Stray
    // therefore meets something that cannot be a dialog window.
    stray->SetFather(command.get());
  }

  // Roots are compared first because FindChild is asked of a root to find what lies below it. The
  // search goes through all levels, so InnerEdit is found from Win although it sits three levels
  // down.
  ZYNDialog* Named(const std::string& name) const {
    if (name == "Win") return win.get();
    if (name == "Orphan") return orphan.get();
    if (name == "Stray") return stray.get();
    if (ZYNDialog* d = win->FindChild(name)) return d;
    return orphan->FindChild(name);
  }
};

// One widget and the window expected for it. Both are names, because the objects are made anew for
// each test and the table is static.
struct ChainCase {
  const char* widget;
  const char* window;  // "" when the chain ends before a dialog window
};
// The search starts above the widget itself: Inner is a dialog window but belongs to Win, and Win
// has nothing above it. It also stops at the first window met, so InnerEdit gives Inner and not
// Win.
const ChainCase kChains[] = {
    {"Direct", "Win"}, {"Frame", "Win"}, {"Edit", "Win"}, {"Inner", "Win"}, {"InnerEdit", "Inner"},
    {"Win", ""},       {"Orphan", ""},   {"Lost", ""},    {"Stray", ""},
};

TEST_F(DialogChains, GetDialogFromWidgetFindsTheNearestDialogWindowAbove) {
  for (const ChainCase& c : kChains) {
    // Assertions are counted from the journal, so clearing it makes the expected numbers hold for
    // one case instead of adding up over the table.
    sim::Journal::Clear();
    ZYNDialog* widget = Named(c.widget);
    ASSERT_NE(widget, nullptr) << c.widget;
    ZYNDlgDialog* found = win.get();  // cleared on every path
    HRESULT hr = ZYNQrlDialogToolbox::GetDialogFromWidget(widget, &found);
    if (*c.window) {
      EXPECT_EQ(hr, S_OK) << c.widget;
      EXPECT_EQ(found, Named(c.window)) << c.widget;
      EXPECT_TRUE(zyntest::Assertions().empty()) << c.widget;
    } else {
      EXPECT_EQ(hr, E_UNEXPECTED) << c.widget;
      EXPECT_EQ(found, nullptr) << c.widget;
      // A chain that ends without a window is reported once, in addition to the returned error.
      EXPECT_EQ(zyntest::PointerAssertions(), 1) << c.widget;
    }
  }
}

// A null widget still clears the output pointer, which was set to a real window beforehand. A null
// output gives the same error. Each call adds one pointer assertion, hence 2.
TEST_F(DialogChains, GetDialogFromWidgetRejectsNullArguments) {
  ZYNDlgDialog* found = win.get();
  EXPECT_EQ(ZYNQrlDialogToolbox::GetDialogFromWidget(nullptr, &found), E_UNEXPECTED);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(ZYNQrlDialogToolbox::GetDialogFromWidget(Named("Edit"), nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
}

// Both windows are checked after every call, so a setter that reached the outer window from
// InnerEdit, or the inner one from Edit, would be noticed.
TEST_F(DialogChains, SettersActOnTheWidgetsDialogWindowOnly) {
  for (const ChainCase& c : kChains) {
    sim::Journal::Clear();
    auto* inner = static_cast<ZYNDlgDialog*>(Named("Inner"));
    // Both windows go back to an enabled button and no focus, because the previous case left one
    // of them changed. Starting from enabled also makes the switch to disabled visible.
    win->SetOKSensitivity(ZYNDlgEnable);
    win->SetFocusOn(nullptr);
    inner->SetOKSensitivity(ZYNDlgEnable);
    inner->SetFocusOn(nullptr);
    ZYNDialog* widget = Named(c.widget);

    HRESULT sensitivity = ZYNQrlDialogToolbox::SetDialogOKBtnSensitivity(widget, ZYNDlgDisable);
    HRESULT focus = ZYNQrlDialogToolbox::SetFocusOnWidget(widget);
    if (*c.window) {
      auto* window = static_cast<ZYNDlgDialog*>(Named(c.window));
      // The window that must stay untouched. For InnerEdit this is Win, and for the other widgets
      // that have a window it is Inner.
      auto* other = window == win.get() ? inner : win.get();
      EXPECT_EQ(sensitivity, S_OK) << c.widget;
      EXPECT_EQ(focus, S_OK) << c.widget;
      EXPECT_EQ(window->GetOKSensitivity(), ZYNDlgDisable) << c.widget;
      EXPECT_EQ(window->GetFocus(), widget) << c.widget;
      EXPECT_EQ(other->GetOKSensitivity(), ZYNDlgEnable) << c.widget;
      EXPECT_EQ(other->GetFocus(), nullptr) << c.widget;
      EXPECT_TRUE(zyntest::Assertions().empty()) << c.widget;
    } else {
      EXPECT_EQ(sensitivity, E_UNEXPECTED) << c.widget;
      EXPECT_EQ(focus, E_UNEXPECTED) << c.widget;
      for (ZYNDlgDialog* d : {win.get(), inner}) {
        EXPECT_EQ(d->GetOKSensitivity(), ZYNDlgEnable) << c.widget;
        EXPECT_EQ(d->GetFocus(), nullptr) << c.widget;
      }
      // Each setter runs the window lookup, which reports the missing pointer, and then reports
      // the failed result itself. Two setters give two of each kind.
      EXPECT_EQ(zyntest::PointerAssertions(), 2) << c.widget;
      EXPECT_EQ(zyntest::FalseAssertions(), 2) << c.widget;
    }
  }
  sim::Journal::Clear();
  // A null widget takes the same path as a chain without a window, so the counts are again two and
  // two.
  EXPECT_EQ(ZYNQrlDialogToolbox::SetDialogOKBtnSensitivity(nullptr, ZYNDlgDisable), E_UNEXPECTED);
  EXPECT_EQ(ZYNQrlDialogToolbox::SetFocusOnWidget(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

// Only the short help is defined in the catalog. The other two texts come back as catalog name and
// key joined by dots, which also shows the keys that were asked for.
TEST_F(DialogChains, SetHelpFillsTheThreeHelpTextsFromTheCatalog) {
  sim::dialog::DefineMessage("ZYNQrlSheetFrame", "Scale.ShortHelp", "Sheet scale");
  ZYNDialog* edit = Named("Edit");
  EXPECT_EQ(ZYNQrlDialogToolbox::SetHelp(edit, "ZYNQrlSheetFrame", "Scale"), S_OK);
  EXPECT_EQ(edit->GetHelp().ToUTF8(), "ZYNQrlSheetFrame.Scale.Help");
  EXPECT_EQ(edit->GetShortHelp().ToUTF8(), "Sheet scale");
  EXPECT_EQ(edit->GetLongHelp().ToUTF8(), "ZYNQrlSheetFrame.Scale.LongHelp");
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(DialogChains, SetHelpOnANullWidgetSetsNothing) {
  EXPECT_EQ(ZYNQrlDialogToolbox::SetHelp(nullptr, "ZYNQrlSheetFrame", "Scale"), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // Widgets at several levels of both trees are checked, and their texts must be null and not
  // merely set to something empty.
  for (const char* name : {"Win", "Direct", "Edit", "Lost"}) {
    EXPECT_TRUE(Named(name)->GetHelp().IsNull()) << name;
    EXPECT_TRUE(Named(name)->GetShortHelp().IsNull()) << name;
    EXPECT_TRUE(Named(name)->GetLongHelp().IsNull()) << name;
  }
}

}  // namespace
