// The dimension-system sub-menu: its registration, the interruption and
// clipping items read from every dimension of the selected systems, the
// grouping items, and bad selections.
#include <string>
#include <vector>

#include "DimSubMenuFixture.h"
#include "SimFrame.h"
#include "ZYNDbcDimensionToolbox.h"
#include "ZYNDictionary.h"
#include "ZYNDrwSysContextualSubMenu.h"
#include "ZYNExtIContextualSubMenu.h"

namespace dimmenutest {
namespace {

using zyntest::PointerAssertions;

// Each constant is one printed menu line without its line break, built from a starter name and a
// header name. Has looks for it in the text from SubMenu, so a change to either name makes the
// positive checks fail and the negative ones pass without testing anything.
const std::string kInterruptRem = Starter("ZYNDrwInterruptDimRemHdr", "ZYNDrwInterruptDimRemHdr");
const std::string kClippingRem = Starter("ZYNDrwClippingDimRemHdr", "ZYNDrwClippingDimRemHdr");
const std::string kGroup = Starter("ZYNDrwGroupDimStr", "ZYNDrwGroupDimHdr");
const std::string kRegroup = Starter("ZYNDrwRegroupDimStr", "ZYNDrwRegroupDimHdr");
const std::string kUngroup = Starter("ZYNDrwUngroupDimStr", "ZYNDrwUngroupDimHdr");

TEST(DimSystemSubMenuRegistration, ImplementationOfDimensionSystemsThroughItsForwarder) {
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNDrwSysContextualSubMenu");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_CodeExtension);
  EXPECT_EQ(meta->GetBase(), ZYNExtIContextualSubMenu::MetaObject());
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_STREQ(meta->GetLateType(), "DrwDimSystem");
  EXPECT_TRUE(meta->GetExtendedLateTypes().empty());
  // The loop counts matches instead of stopping at the first, so a second registration for the
  // same interface fails the check for exactly one.
  int entries = 0;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.implementation == std::string("ZYNDrwSysContextualSubMenu") && e.iid == IID_ZYNIContextualSubMenu) {
      ++entries;
      EXPECT_EQ(e.lateType, std::string("DrwDimSystem"));
      EXPECT_TRUE(e.forwarded);
    }
  EXPECT_EQ(entries, 1);
  Ref<Object> system = Object::Make("DrwDimSystem");
  // The handle is built from the bare object, so it holds whatever the dictionary supplies for
  // DrwDimSystem. The checks below expect that to be the forwarder's class, not the
  // implementation's.
  ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(system.get()));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->GetMetaObject(), TIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu::MetaObject());
  EXPECT_STREQ(menu->GetMetaObject()->GetClassName(), "TIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu");
}

TEST_F(DimSubMenuTest, OneSystemOffersItsItemsAndBothRegroupingItems) {
  // Neither dimension is interrupted or clipped, so only the two add items are due. A single
  // system gets regroup and ungroup but no group item.
  Object* system = AddSystem("system", {AddDim("a", ZYNDrwDimDistance), AddDim("b", ZYNDrwDimDistance)});
  Select({system});
  EXPECT_EQ(SubMenu(system), Starter("ZYNDrwInterruptDimAddHdr", "ZYNDrwInterruptDimAddHdr") + "\n" +
                                 Starter("ZYNDrwClippingDimAddHdr", "ZYNDrwClippingDimAddHdr") + "\n" +
                                 "separator ZYNDrwDimSysSubMnuSep\n" + kRegroup + "\n" + kUngroup + "\n");
}

// Each row builds its own system of three dimensions. The two vectors of a row run in parallel and
// need equal lengths, because the loop is bounded by interrupted and reads clipped with the same
// index. In the fourth row, dimension 0 is interrupted and dimension 2 clipped, so a scan that
// ended at the first hit would miss the clipping item.
TEST_F(DimSubMenuTest, EveryDimensionOfASystemIsAskedForInterruptionAndClipping) {
  struct Case {
    const char* what;
    std::vector<bool> interrupted, clipped;
    bool interruptRem, clippingRem;
  } cases[] = {
      {"neither", {false, false, false}, {false, false, false}, false, false},
      {"one interrupted", {false, true, false}, {false, false, false}, true, false},
      {"one clipped", {false, false, false}, {false, false, true}, false, true},
      // A clipped dimension after an interrupted one still counts.
      {"interrupted then clipped", {true, false, false}, {false, false, true}, true, true},
      {"interrupted and clipped", {false, true, false}, {false, true, false}, true, true},
  };
  for (const Case& c : cases) {
    std::vector<Object*> dims;
    for (size_t i = 0; i < c.interrupted.size(); ++i) {
      Object* d = AddDim("d", ZYNDrwDimDistance);
      SetInterrupted(d, c.interrupted[i]);
      DimOf(d).clipped = c.clipped[i] ? 1 : 0;
      dims.push_back(d);
    }
    Object* system = AddSystem(c.what, dims);
    Select({system});
    const std::string menu = SubMenu(system);
    EXPECT_EQ(Has(menu, kInterruptRem), c.interruptRem) << c.what;
    EXPECT_EQ(Has(menu, kClippingRem), c.clippingRem) << c.what;
  }
}

TEST_F(DimSubMenuTest, SystemsWithUnreadableListsOrOtherMembersAndOtherLeaves) {
  Object* clipped = AddDim("clipped", ZYNDrwDimDistance);
  DimOf(clipped).clipped = 1;
  Object* system = AddSystem("system", {clipped});
  auto* facet = system->Get<sim::dims::DimSystemFacet>();

  // A member that is no dimension is passed over.
  Ref<Object> text = Object::Make("DrwText");
  // The text goes in front of the clipped dimension, so the clipping item appears only if the scan
  // continues past the foreign member.
  facet->dimensions.insert(facet->dimensions.begin(), Ref<ZYNBaseUnknown>(text.get()));
  Select({system});
  EXPECT_TRUE(Has(SubMenu(system), kClippingRem));

  // An unreadable list contributes nothing; the add items stay.
  facet->listAnswer = E_FAIL;
  std::string menu = SubMenu(system);
  EXPECT_FALSE(Has(menu, kClippingRem));
  EXPECT_TRUE(Has(menu, Starter("ZYNDrwClippingDimAddHdr", "ZYNDrwClippingDimAddHdr")));

  // A selected dimension is not a system: nothing read from it.
  Object* loose = AddDim("loose", ZYNDrwDimDistance);
  DimOf(loose).clipped = 1;
  // The menu is still asked of the system while the loose dimension is selected, so the contents
  // must follow the selection and not the picked object.
  Select({loose});
  menu = SubMenu(system);
  EXPECT_FALSE(Has(menu, kClippingRem));
  EXPECT_FALSE(Has(menu, "separator ZYNDrwDimSysSubMnuSep"));

  // Objects that are no paths are reported and skipped.
  facet->listAnswer = S_OK;
  Select({system});
  // The text is added as a bare element without a path around it. One pointer assertion is
  // expected, and the system's own path must still be read.
  editor->GetCSO()->AddElement(text.get());
  menu = SubMenu(system);
  EXPECT_EQ(PointerAssertions(), 1);
  EXPECT_TRUE(Has(menu, kClippingRem));
}

TEST_F(DimSubMenuTest, SeveralSystemsAreOfferedGroupingAsTheToolboxAnswers) {
  // The chain of four is split into two neighbouring pairs, 0 with 1 and 2 with 3, which gives two
  // systems that can be joined.
  std::vector<Object*> chain = AddChain(4);
  Object* first = AddSystem("first", {chain[0], chain[1]});
  Object* second = AddSystem("second", {chain[2], chain[3]});
  Select({first, second});
  ZYNVar<ZYNSO> set;
  set.Attach(new ZYNSO());
  // Elements are numbered from 1 up to and including the size, so two selected systems are copied
  // with i = 1 and i = 2.
  for (int i = 1; i <= editor->GetCSO()->GetSize(); ++i) set->AddElement(editor->GetCSO()->GetElement(i));
  // The menu is compared with the toolbox's own answer for the same elements. The separate check
  // for true keeps the comparison from passing with both sides false.
  const bool groupable = ZYNDbcDimensionToolbox::AllowToGroup(set.get()) != 0;
  EXPECT_TRUE(groupable) << "two systems of one chain can be joined";

  const std::string menu = SubMenu(first);
  EXPECT_EQ(Has(menu, kGroup), groupable);
  EXPECT_EQ(Has(menu, "separator ZYNDrwDimSysSubMnuSep"), groupable);
  EXPECT_FALSE(Has(menu, kRegroup));
  EXPECT_FALSE(Has(menu, kUngroup));
}

TEST_F(DimSubMenuTest, SystemMenuNeedsASelectionButNoWorkingForm) {
  Object* system = AddSystem("system", {AddDim("a", ZYNDrwDimDistance)});
  EXPECT_EQ(SubMenu(system), "");
  Select({system});
  // An empty UI-active object does not suppress the items, whereas the missing current editor two
  // lines below leaves the menu empty.
  editor->GetUIActiveObject().RemoveAll();
  EXPECT_TRUE(Has(SubMenu(system), kRegroup));
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(SubMenu(system), "");
}

}  // namespace
}  // namespace dimmenutest
