// The option-page section: the controls each style keeps, the icon, the
// chevron that folds the body, and the sensitivity of header and body.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimDialogWindows.h"
#include "SimObject.h"
#include "ZYNDlgToolsOptionsFrame1.h"
#include "ZynTest.h"

namespace {

// The order matters: Missing walks this list, and its result is compared with the expected names
// element by element.
const char* const kAll[] = {"HeaderFrame",        "HeaderTitleFrame",    "EmptyHeaderLabel", "Global",
                            "HeaderSeparator",    "HeaderCollapseFrame", "pBtnCollapse",     "pIconAndOptionsFrame",
                            "pCollapsableFrame",  "IconFrame",           "BeforeIconLabel",  "IconLabel",
                            "AfterIconLabel",     "OptionsFrame",        "SpacingFrame",     "InvisibleSeparator1",
                            "InvisibleSeparator2"};

// Tells whether a line of this frame's own attachments names the control. It compares pointers and
// does not look into nested frames.
bool Attached(const ZYNDialog* frame, const ZYNDialog* control) {
  for (const ZYNDlgAttachment& a : frame->GetAttachments())
    if (std::find(a.controls.begin(), a.controls.end(), control) != a.controls.end()) return true;
  return false;
}

// The frame is held by a plain pointer and not released here; it goes with its parent. A test that
// needs a fresh one therefore replaces both. The parent is declared first because members are
// initialised in that order and the frame's constructor takes it.
class OptionsFrame : public ::testing::Test {
 protected:
  sim::Ref<ZYNDialog> parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Parent"));
  ZYNDlgToolsOptionsFrame1* frame = new ZYNDlgToolsOptionsFrame1(parent, "Section");

  // The icon name and style must be set before Build, which decides from them which controls stay.
  // Without the delayed destructions run at the end, Find could still meet controls that were
  // already removed.
  void Build(int style, const char* icon = "I_Section") {
    frame->SetIconName(icon);
    frame->SetStyle(style);
    frame->Build();
    // Removed controls are destroyed at the platform's next occasion.
    sim::RunDelayedDestructions();
  }
  ZYNDialog* Find(const char* name) const { return frame->FindChild(name); }
  // Collects what Find no longer returns, in the order of kAll.
  std::vector<std::string> Missing() const {
    std::vector<std::string> out;
    for (const char* name : kAll)
      if (!Find(name)) out.push_back(name);
    return out;
  }
  // The cast of a null pointer is null, so a style without a chevron gives null here as well.
  ZYNDlgPushButton* Chevron() const { return dynamic_cast<ZYNDlgPushButton*>(Find("pBtnCollapse")); }
};

TEST_F(OptionsFrame, EachStyleKeepsItsControls) {
  using F = ZYNDlgToolsOptionsFrame1;
  const std::vector<std::string> header = {"HeaderFrame",     "HeaderTitleFrame",    "EmptyHeaderLabel", "Global",
                                           "HeaderSeparator", "HeaderCollapseFrame", "pBtnCollapse"};
  const std::vector<std::string> chevron = {"HeaderCollapseFrame", "pBtnCollapse"};
  const std::vector<std::string> icon = {"IconFrame", "BeforeIconLabel", "IconLabel", "AfterIconLabel"};
  const std::vector<std::string> spacing = {"SpacingFrame", "InvisibleSeparator1", "InvisibleSeparator2"};
  // Joins groups in the order given, so a case must list them in the order of kAll: header or
  // chevron, then icon, then spacing.
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  struct Case {
    int style;
    std::vector<std::string> missing;  // in the order of the controls
  };
  // Style 0 loses the two chevron names and the three spacing names, 5 of 17: the chevron needs
  // Collapsable and the spacing needs BottomFrame. NoHeader takes the chevron along with the
  // header, even when Collapsable is set, as the last case shows.
  const Case cases[] = {
      {0, join({chevron, spacing})},
      {F::NoIcon, join({chevron, icon, spacing})},
      // The icon label went with its frame: hiding it touches nothing.
      {F::NoIcon | F::InvisibleIcon, join({chevron, icon, spacing})},
      {F::BottomFrame | F::Collapsable, {}},
      {F::Collapsable | F::InvisibleIcon, spacing},
      {F::NoHeader, join({header, spacing})},
      {F::NoHeader | F::NoIcon | F::BottomFrame | F::Collapsable, join({header, icon})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    // Each case needs an unbuilt frame, so parent and frame are both replaced, the parent first.
    parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Parent"));
    frame = new ZYNDlgToolsOptionsFrame1(parent, "Section");
    Build(c.style);
    EXPECT_EQ(Missing(), c.missing);
    // The options frame is always there, and the body always fills the frame.
    ASSERT_NE(frame->GetOptionsFrame(), nullptr);
    EXPECT_EQ(frame->GetOptionsFrame(), Find("OptionsFrame"));
    EXPECT_TRUE(Attached(frame, Find("pIconAndOptionsFrame")));
    // A removed control leaves no line of its frame.
    for (const ZYNDlgAttachment& a : frame->GetAttachments())
      for (ZYNDialog* control : a.controls) EXPECT_EQ(control->GetDialogParent(), frame);
    // This frame stays in every style listed, so it is used without a null check. An attachment
    // line still naming a removed control would show here as one with another parent.
    for (const ZYNDlgAttachment& a : Find("pCollapsableFrame")->GetAttachments())
      for (ZYNDialog* control : a.controls) EXPECT_EQ(control->GetDialogParent(), Find("pCollapsableFrame"));
    // The header is gone in the NoHeader cases, so it is checked only where it exists.
    if (ZYNDialog* header = Find("HeaderFrame")) {
      for (const ZYNDlgAttachment& a : header->GetAttachments())
        for (ZYNDialog* control : a.controls) EXPECT_EQ(control->GetDialogParent(), header);
    }
  }
  // Covers all the styles built above, including the one that hides an icon label already removed.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// InvisibleIcon differs from NoIcon: the label is still created and carries its icon, but is
// hidden, whereas NoIcon removes it with its frame.
TEST_F(OptionsFrame, TheIconLabelShowsTheIconUnlessInvisible) {
  Build(ZYNDlgToolsOptionsFrame1::InvisibleIcon);
  auto* label = dynamic_cast<ZYNDlgLabel*>(Find("IconLabel"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetIconName(), "I_Section");
  EXPECT_EQ(label->GetTitle().ToUTF8(), "IconLabel");
  EXPECT_EQ(label->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(Find("EmptyHeaderLabel")->GetTitle().ToUTF8(), "  ");
  EXPECT_EQ(frame->GetTitle().ToUTF8(), "ZYNDlgToolsOptionsFrame1");
  // The separator's column stretches in the title grid.
  EXPECT_EQ(Find("HeaderTitleFrame")->IsGridColumnResizable(2), 1);
  // The same column 2 that was just found resizable: the two must change together, or another
  // column would take up the spare width.
  EXPECT_EQ(Find("HeaderSeparator")->GetGridConstraints().column, 2);
  EXPECT_EQ(Find("HeaderSeparator")->GetGridConstraints().justification, 0x5E);
}

TEST_F(OptionsFrame, TheChevronFoldsAndUnfoldsTheBody) {
  Build(ZYNDlgToolsOptionsFrame1::Collapsable);
  // Both pointers are kept across the pushes, which works because folding hides and detaches the
  // frame instead of destroying it.
  ZYNDialog* body = Find("pIconAndOptionsFrame");
  ZYNDialog* collapsable = Find("pCollapsableFrame");
  ASSERT_NE(Chevron(), nullptr);
  EXPECT_EQ(Chevron()->GetTitle().ToUTF8(), ">>");
  EXPECT_EQ(Chevron()->GetIconName(), "I_ChevronsUncollapsed");

  // The second round shows that unfolding restores a state from which the body can be folded
  // again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(sim::dialog::Push(Chevron()));
    EXPECT_EQ(Chevron()->GetIconName(), "I_ChevronsCollapsed");
    EXPECT_EQ(collapsable->GetVisibility(), ZYNDlgHide);
    // Folding takes two steps, hiding the frame and removing its attachment from the body;
    // unfolding must undo both.
    EXPECT_FALSE(Attached(body, collapsable));

    ASSERT_TRUE(sim::dialog::Push(Chevron()));
    EXPECT_EQ(Chevron()->GetIconName(), "I_ChevronsUncollapsed");
    EXPECT_EQ(collapsable->GetVisibility(), ZYNDlgShow);
    EXPECT_TRUE(Attached(body, collapsable));
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(OptionsFrame, SensitivityGoesToHeaderAndBodyEvenWithoutHeader) {
  Build(ZYNDlgToolsOptionsFrame1::Collapsable);
  const unsigned long disabled = ZYNDlgDisable;
  frame->SetSensitivity(disabled);
  EXPECT_EQ(Find("HeaderFrame")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(Find("pIconAndOptionsFrame")->GetSensitivity(), ZYNDlgDisable);
  // With the header disabled the chevron refuses the push, so a disabled section cannot be folded
  // or unfolded.
  EXPECT_FALSE(sim::dialog::Push(Chevron()));

  parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Parent"));
  frame = new ZYNDlgToolsOptionsFrame1(parent, "Section");
  Build(ZYNDlgToolsOptionsFrame1::NoHeader);
  // There is no header frame to pass the state to. The body must still receive it, and the empty
  // assertion list below shows that the absent header was not reported.
  frame->SetSensitivity(disabled);
  EXPECT_EQ(Find("pIconAndOptionsFrame")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(OptionsFrame, IsAQuarlinClass) {
  const ZYNMetaClass* meta = ZYNDlgToolsOptionsFrame1::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYNDlgToolsOptionsFrame1");
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_EQ(meta->GetBase(), ZYNDlgFrame::MetaObject());
  // The fixture's frame has not been built or given a style here, so this is the style the
  // constructor leaves.
  EXPECT_EQ(frame->GetStyle(), 0xC0000);
  // The options frame does not exist until Build has run, so callers must build before asking for
  // it.
  EXPECT_EQ(frame->GetOptionsFrame(), nullptr);
}

}  // namespace
