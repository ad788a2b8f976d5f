// The title and icon parts that head property panels: their controls, texts,
// layout and meta-classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimObject.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgSeparator.h"
#include "ZYNDrwPropertiesIcon.h"
#include "ZYNDrwPropertiesTitle.h"
#include "ZynTest.h"

namespace {

// An attachment as the layout reads: direction, line, kind and controls.
struct Attach {
  char direction;  // 'v' vertical, 'h' horizontal
  int line;
  int kind;
  std::vector<std::string> controls;
  // Compares all four members, controls in order, and is what lets EXPECT_EQ compare whole
  // layouts.
  bool operator==(const Attach&) const = default;
};

// Turns the frame's attachments into plain values in their stored order, so a test can compare the
// whole layout at once. A changed order counts as a difference.
std::vector<Attach> Layout(const ZYNDialog* frame) {
  std::vector<Attach> out;
  for (const ZYNDlgAttachment& a : frame->GetAttachments()) {
    Attach r{a.vertical ? 'v' : 'h', a.line, a.kind, {}};
    // A std::string must not be built from a null control's name, so a null entry gets a visible
    // marker that no expected layout contains.
    for (const ZYNDialog* c : a.controls) r.controls.push_back(c ? std::string(c->GetName()) : "(null)");
    out.push_back(r);
  }
  return out;
}

// GoogleTest finds this function by argument lookup, so it has to stay in the namespace of Attach.
// A failed comparison then shows "v1/3{labelTitle }" rather than raw bytes.
void PrintTo(const Attach& a, std::ostream* os) {
  *os << a.direction << a.line << "/" << a.kind << "{";
  for (const std::string& c : a.controls) *os << c << " ";
  *os << "}";
}

// Keeps the order of the frame's child list, so the tests fix the sequence of the controls as well
// as their names.
std::vector<std::string> ChildNames(const ZYNDialog* frame) {
  std::vector<std::string> out;
  for (const ZYNDialog* c : frame->GetChildren()) out.push_back(c->GetName());
  return out;
}

// Gives each test its own panel to act as the parent of the parts under test.
class PanelParts : public ::testing::Test {
 protected:
  // Yields null both when no child has that name and when the child is of another type, so a
  // non-null result confirms both.
  template <class T>
  T* Child(ZYNDialog* frame, const char* name) {
    return dynamic_cast<T*>(frame->FindChild(name));
  }
  // The tests create parts with a bare new and never delete them, because the parts are released
  // together with this parent.
  sim::Ref<ZYNDlgDialog> panel = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Panel"));
};

TEST_F(PanelParts, ATitleWithSpacingHasTwoHiddenSeparatorsAboveItsRow) {
  // Defined before the part is built, as the title label is expected to carry this text as soon as
  // the constructor is done.
  sim::dialog::DefineTitle("_titleDimType", "Dimension type");
  // The last argument asks for spacing; with 0 the two spacing separators are not created at all.
  auto* title = new ZYNDrwPropertiesTitle(panel.get(), "_titleDimType", 1);
  EXPECT_EQ(title->GetDialogParent(), panel.get());
  EXPECT_EQ(title->GetStyle(), 0x80000);
  EXPECT_EQ(ChildNames(title),
            (std::vector<std::string>{"spaceSep1", "spaceSep2", "labelTitle", "labelSpace", "separatorTitle"}));
  for (const char* name : {"spaceSep1", "spaceSep2"}) {
    auto* separator = Child<ZYNDlgSeparator>(title, name);
    ASSERT_NE(separator, nullptr) << name;
    EXPECT_EQ(separator->GetStyle(), 0x40000);
    // The separators are there for their room only: they exist as children and take part in the
    // layout but are not shown.
    EXPECT_EQ(separator->GetVisibility(), ZYNDlgHide);
  }
  auto* label = Child<ZYNDlgLabel>(title, "labelTitle");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetTitle().ToUTF8(), "Dimension type");  // the frame's own title
  EXPECT_EQ(label->GetStyle(), 0);
  EXPECT_EQ(label->GetVisibility(), ZYNDlgShow);
  ASSERT_NE(Child<ZYNDlgLabel>(title, "labelSpace"), nullptr);
  EXPECT_EQ(Child<ZYNDlgLabel>(title, "labelSpace")->GetTitle().ToUTF8(), " ");
  ASSERT_NE(Child<ZYNDlgSeparator>(title, "separatorTitle"), nullptr);
  EXPECT_EQ(Child<ZYNDlgSeparator>(title, "separatorTitle")->GetStyle(), 0x40000);

  EXPECT_EQ(Layout(title), (std::vector<Attach>{
                               {'v', 0, 1, {"spaceSep1", "spaceSep2", "labelTitle"}},
                               {'v', 1, 3, {"labelTitle"}},
                               {'v', 2, 1, {"labelSpace"}},
                               {'v', 3, 3, {"labelSpace"}},
                               {'v', 4, 1, {"separatorTitle"}},
                               {'v', 5, 4, {"separatorTitle"}},
                               {'h', 0, 5, {"spaceSep1"}},
                               {'h', 1, 5, {"spaceSep2"}},
                               {'h', 2, 5, {"labelTitle", "labelSpace", "separatorTitle"}},
                           }));
}

TEST_F(PanelParts, ATitleWithoutSpacingHasNoSpacingSeparatorsAtAll) {
  auto* title = new ZYNDrwPropertiesTitle(panel.get(), "Title", 0);
  EXPECT_EQ(ChildNames(title), (std::vector<std::string>{"labelTitle", "labelSpace", "separatorTitle"}));
  EXPECT_EQ(title->FindChild("spaceSep1"), nullptr);
  EXPECT_EQ(title->FindChild("spaceSep2"), nullptr);
  // No title was defined for this frame name, so the label has a null title and does not fall back
  // to the name.
  EXPECT_TRUE(Child<ZYNDlgLabel>(title, "labelTitle")->GetTitle().IsNull());
  EXPECT_EQ(Layout(title), (std::vector<Attach>{
                               {'v', 0, 1, {"labelTitle"}},
                               {'v', 1, 3, {"labelTitle"}},
                               {'v', 2, 1, {"labelSpace"}},
                               {'v', 3, 3, {"labelSpace"}},
                               {'v', 4, 1, {"separatorTitle"}},
                               {'v', 5, 4, {"separatorTitle"}},
                               {'h', 2, 5, {"labelTitle", "labelSpace", "separatorTitle"}},
                           }));
}

// The part takes over SetTitle for its label, while GetTitle still answers for the frame, so
// reading back through the part does not give the text just set.
TEST_F(PanelParts, SetTitleChangesTheLabelNotTheFrame) {
  sim::dialog::DefineTitle("Title", "Frame title");
  auto* title = new ZYNDrwPropertiesTitle(panel.get(), "Title", 1);
  title->SetTitle(ZYNUnicodeString("Dual value"));
  EXPECT_EQ(Child<ZYNDlgLabel>(title, "labelTitle")->GetTitle().ToUTF8(), "Dual value");
  EXPECT_EQ(title->GetTitle().ToUTF8(), "Frame title");
  EXPECT_EQ(Child<ZYNDlgLabel>(title, "labelSpace")->GetTitle().ToUTF8(), " ");
}

TEST_F(PanelParts, TheIconSitsBetweenTwoBlankLabels) {
  auto* icon = new ZYNDrwPropertiesIcon(panel.get(), "Icon", "I_Z3K_DimLength");
  EXPECT_EQ(icon->GetStyle(), 0x80000);
  EXPECT_EQ(ChildNames(icon), (std::vector<std::string>{"labelBefore", "labelIcon", "labelAfter"}));
  for (const char* blank : {"labelBefore", "labelAfter"}) {
    auto* label = Child<ZYNDlgLabel>(icon, blank);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTitle().ToUTF8(), "   ") << blank;
    // The blanks are told from the icon label by their icon name: three spaces of text and no icon
    // here, an icon and no text there.
    EXPECT_TRUE(label->GetIconName().IsNull()) << blank;
  }
  auto* label = Child<ZYNDlgLabel>(icon, "labelIcon");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetIconName(), "I_Z3K_DimLength");
  // Only the normal icon is given; the selected, focused and disabled ones stay null.
  EXPECT_TRUE(label->GetSelectedIconName().IsNull());
  EXPECT_TRUE(label->GetFocusedIconName().IsNull());
  EXPECT_TRUE(label->GetDisabledIconName().IsNull());
  EXPECT_EQ(label->GetIconFlag(), 0);
  EXPECT_TRUE(label->GetTitle().IsNull());
  EXPECT_EQ(Layout(icon), (std::vector<Attach>{
                              {'v', 0, 1, {"labelBefore"}},
                              {'v', 1, 1, {"labelIcon"}},
                              {'v', 2, 1, {"labelAfter"}},
                              {'h', 0, 5, {"labelBefore", "labelIcon", "labelAfter"}},
                          }));
}

TEST_F(PanelParts, BothPartsArePlainClassesOfTheLibraryOnTheFramesMetaClass) {
  auto* title = new ZYNDrwPropertiesTitle(panel.get(), "Title", 0);
  auto* icon = new ZYNDrwPropertiesIcon(panel.get(), "Icon", "I");
  // Pairs what the class reports statically with what an instance reports through its base type,
  // so the loop can check that both agree.
  struct Case {
    const ZYNMetaClass* meta;
    const ZYNDialog* part;
    const char* isA;
    const char* className;
  } cases[] = {
      {ZYNDrwPropertiesTitle::MetaObject(), title, title->IsA(), ZYNDrwPropertiesTitle::ClassName()},
      {ZYNDrwPropertiesIcon::MetaObject(), icon, icon->IsA(), ZYNDrwPropertiesIcon::ClassName()},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.meta, nullptr);
    EXPECT_STREQ(c.meta->GetClassName(), c.className);
    EXPECT_STREQ(c.isA, c.className);
    EXPECT_EQ(c.meta->GetKind(), ZYNMetaKind_Class);
    EXPECT_STREQ(c.meta->GetLateType(), "ZYNNull");
    EXPECT_STREQ(c.meta->GetFramework(), "Quarlin");
    // Compared by address: the base must be the very meta-class object of ZYNDlgFrame, not another
    // one with the same name.
    EXPECT_EQ(c.meta->GetBase(), ZYNDlgFrame::MetaObject());
    EXPECT_EQ(c.part->GetMetaObject(), c.meta);
    EXPECT_TRUE(c.part->IsAKindOf(c.className));
    EXPECT_TRUE(c.part->IsAKindOf("ZYNDlgFrame"));
    EXPECT_TRUE(c.part->IsAKindOf("ZYNDialog"));
    // The negative cases matter too: a part contains labels but is not one, and a null name gives
    // false.
    EXPECT_FALSE(c.part->IsAKindOf("ZYNDlgLabel"));
    EXPECT_FALSE(c.part->IsAKindOf(nullptr));
  }
  EXPECT_STREQ(ZYNDrwPropertiesTitle::ClassName(), "ZYNDrwPropertiesTitle");
  EXPECT_STREQ(ZYNDrwPropertiesIcon::ClassName(), "ZYNDrwPropertiesIcon");
  EXPECT_STREQ(ZYNDrwPropertiesTitle::ClassId(), "ZYNDrwPropertiesTitle");
  EXPECT_STREQ(ZYNDrwPropertiesIcon::ClassId(), "ZYNDrwPropertiesIcon");
}

TEST_F(PanelParts, PartsAndTheirControlsGoWithTheirParent) {
  // The fixture's panel is already alive, so the counts are taken relative to this number.
  long before = sim::LiveObjects();
  {
    auto owner = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Owner"));
    new ZYNDrwPropertiesTitle(owner.get(), "Title", 1);
    new ZYNDrwPropertiesIcon(owner.get(), "Icon", "I");
    // 1 for the owner, 6 for the title (the frame and five controls with spacing on) and 4 for the
    // icon (the frame and three labels), 11 in all.
    EXPECT_EQ(sim::LiveObjects(), before + 1 + 6 + 4);
  }
  // The end of the block dropped the only handle on the owner, and all 11 objects must have gone
  // with it.
  EXPECT_EQ(sim::LiveObjects(), before);
}

}  // namespace
