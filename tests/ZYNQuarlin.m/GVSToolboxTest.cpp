// The generative view styles of a drawing: listing, deletion, clean-up,
// update of the views using them, and names sorted by display name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimGenerativeViewStyles.h"
#include "SimViewText.h"
#include "ZYNDbsGVSToolbox.h"
#include "ZynTest.h"

namespace {
using sim::Object;
using sim::Ref;
using Strings = std::vector<std::string>;
using Toolbox = ZYNDbsGVSToolbox;

// Runs the static ZYNDbsGVSToolbox calls on a simulated drawing whose style manager holds three
// styles, two of them unused. Most calls receive the drawing as a handle, but GetXMLGVS takes none
// and depends on the current editor, so the fixture makes the drawing that editor's active object.
// Results are read from the returned lists, the manager's record of removals and the assertion
// counters, which add up within a test. The library's lists count from 1, the vectors they are
// copied to from 0.
Strings Texts(const ZYNListValZYNUnicodeString& list) {
  Strings out;
  for (int i = 1; i <= list.Size(); ++i) out.push_back(list[i].ToUTF8());
  return out;
}
ZYNListValZYNUnicodeString List(const Strings& texts) {
  ZYNListValZYNUnicodeString list;
  for (const std::string& t : texts) list.Append(ZYNUnicodeString(t));
  return list;
}

class GVSToolboxTest : public ::testing::Test {
 protected:
  GVSToolboxTest() {
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    // GetXMLGVS finds its drawing through this active object.
    editor->GetUIActiveObject() = ZYNPathElement(drawing.get());
    for (const char* name : {"Styl1", "Styl2", "Styl3"}) manager.embedded.push_back(sim::drafting::NewGVS(name));
    // Styl1 and Styl3 are unused, which leaves Styl2 as the style that a clean-up must keep.
    manager.unused = {manager.embedded[0].get(), manager.embedded[2].get()};
    manager.xmlNames = {"XmlA", "XmlB"};
  }
  // Members are initialised in the order of declaration: manager and handle both need drawing, so
  // it must stay first.
  Ref<Object> drawing = sim::drafting::NewDrawing();
  sim::drafting::GVSManagerFacet& manager = sim::drafting::GiveGVSManager(*drawing);
  ZYNIDrawing_var handle{drawing.get()};
};

TEST_F(GVSToolboxTest, ListsTheEmbeddedUnusedAndXMLStyles) {
  // Starts with an old entry to show that the call replaces the list's content and does not append
  // to it.
  ZYNListValZYNUnicodeString names = List({"stale"});
  ASSERT_EQ(Toolbox::GetEmbeddedGVS(handle, names), S_OK);
  EXPECT_EQ(Texts(names), (Strings{"Styl1", "Styl2", "Styl3"}));
  ASSERT_EQ(Toolbox::GetUnusedEmbeddedGVS(handle, names), S_OK);
  EXPECT_EQ(Texts(names), (Strings{"Styl1", "Styl3"}));
  ASSERT_EQ(Toolbox::GetXMLGVS(names), S_OK);
  EXPECT_EQ(Texts(names), (Strings{"XmlA", "XmlB"}));

  // A listed object without the style interface is reported and skipped.
  manager.embedded.insert(manager.embedded.begin() + 1, Object::Make("NoStyle"));
  ASSERT_EQ(Toolbox::GetEmbeddedGVS(handle, names), S_OK);
  EXPECT_EQ(Texts(names), (Strings{"Styl1", "Styl2", "Styl3"}));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(GVSToolboxTest, AMissingDrawingOrManagerIsReportedWithAnEmptiedList) {
  ZYNListValZYNUnicodeString names = List({"stale"});
  EXPECT_EQ(Toolbox::GetEmbeddedGVS(NULL_var, names), E_UNEXPECTED);
  EXPECT_TRUE(names.Size() == 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(Toolbox::DeleteGVS(NULL_var, List({"Styl1"})), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::CleanUpGVS(NULL_var), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::UpdateGVS(NULL_var, List({"Styl1"})), E_UNEXPECTED);
  EXPECT_EQ(manager.embedded.size(), 3u);

  // A drawing without a style container.
  Ref<Object> other = sim::drafting::NewDrawing("Other");
  names = List({"stale"});
  EXPECT_EQ(Toolbox::GetUnusedEmbeddedGVS(ZYNIDrawing_var(other.get()), names), E_UNEXPECTED);
  EXPECT_TRUE(names.Size() == 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // No current drawing for the XML styles.
  sim::frame::NewCurrentEditor();
  names = List({"stale"});
  EXPECT_EQ(Toolbox::GetXMLGVS(names), E_UNEXPECTED);
  EXPECT_TRUE(names.Size() == 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

TEST_F(GVSToolboxTest, DeletesTheNamedAndCleansUpTheUnusedStyles) {
  manager.refused = {"Styl2"};
  // Neither the refused Styl2 nor the unknown name stops the loop or changes the result: Styl3 is
  // still deleted and S_OK returned.
  EXPECT_EQ(Toolbox::DeleteGVS(handle, List({"Styl2", "Styl3", "Nowhere"})), S_OK);
  EXPECT_EQ(manager.removed, (Strings{"Styl3"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);  // the refused removal
  EXPECT_EQ(Toolbox::CleanUpGVS(handle), S_OK);
  // The record keeps the earlier deletion. Styl3 is already gone, so the clean-up adds Styl1
  // alone.
  EXPECT_EQ(manager.removed, (Strings{"Styl3", "Styl1"}));
  EXPECT_EQ(manager.embedded.size(), 1u);
}

TEST_F(GVSToolboxTest, UpdatesTheOwnersOfTheViewsUsingTheStyles) {
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
  Object* plain = sim::drafting::AddView(*sheet, "Plain");
  // A plain view is its own overload owner, so the update goes to the view itself.
  auto* plainOwner = plain->Add<sim::drafting::GVSOverloadOwnerFacet>();
  Object* generated = sim::drafting::AddView(*sheet, "Generated");
  // This facet marks the view as generated, and its update goes to the father sheet instead.
  generated->Add<sim::drafting::HlrViewFacet>();
  auto* sheetOwner = sheet->Add<sim::drafting::GVSOverloadOwnerFacet>();  // the generated view's father
  Ref<Object> bystander = Object::Make("Text");
  auto* styl2 = manager.embedded[1]->Get<sim::drafting::GVSPropertiesFacet>();
  // The bystander is no view. It gets no update, and the single report counted below belongs to
  // the missing style.
  styl2->users = {plain, generated, bystander.get()};

  EXPECT_EQ(Toolbox::UpdateGVS(handle, List({"Missing", "Styl2"})), S_OK);
  EXPECT_EQ(plainOwner->updates, 1);
  EXPECT_EQ(sheetOwner->updates, 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);  // the missing style
  ASSERT_EQ(styl2->containersSeen.size(), 1u);
  EXPECT_NE(styl2->containersSeen[0], nullptr);
}

TEST_F(GVSToolboxTest, SortsNamesByTheirDisplayNames) {
  // The display names reverse the order of the names: A shows as zulu and B as alpha, so B must
  // come before A.
  sim::dialog::DefineMessage("ZYNQrlGVS", "B", "alpha");
  sim::dialog::DefineMessage("ZYNQrlGVS", "A", "zulu");
  sim::dialog::DefineMessage("ZYNQrlGVS", "m", "");  // no message: the name itself
  sim::dialog::DefineMessage("ZYNQrlGVS", "__NO_GENERATIVE_VIEW_STYLE__", "none");
  ZYNListValZYNUnicodeString names = List({"A", "", "m", "B"});
  ZYNListValZYNUnicodeString display = List({"stale"});
  EXPECT_EQ(Toolbox::TranslateAndSortGVS(names, display), S_OK);
  // Both lists are reordered together, so an index gives a name and its display text.
  EXPECT_EQ(Texts(names), (Strings{"B", "m", "", "A"}));
  EXPECT_EQ(Texts(display), (Strings{"alpha", "m", "none", "zulu"}));

  names.RemoveAll();
  EXPECT_EQ(Toolbox::TranslateAndSortGVS(names, display), S_OK);
  // The display list is emptied even when there are no names to translate.
  EXPECT_EQ(display.Size(), 0);
}
}  // namespace
