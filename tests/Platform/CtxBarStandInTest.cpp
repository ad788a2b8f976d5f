// What the context bars read of the stand-in: the query of an object by an
// interface's name, a sketch's components by type name, the bar's component
// tree, the command running and the viewer's contextual manager.
#include <gtest/gtest.h>

#include "SimCtxBar.h"
#include "SimDraftingAvailability.h"
#include "SimObject.h"
#include "SimReset.h"
#include "ZYNAdapterAfrCtxBar.h"
#include "ZYNDictionary.h"
#include "ZYNI2DAxis.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIDrawing.h"
#include "ZYNIsActivatedCommandDefaultSelectionCmd.h"
#include "ZYNVisContextualManager.h"

namespace {

// Exists so that an object answers ZYNIDrawing; its empty list and null sheet are not read by
// these tests.
class DrawingMarker : public ZYNIDrawing {
 public:
  ZYNListValZYNISpecObject_var GetSheetList() override { return {}; }
  ZYNBaseUnknown* GetCurrentSheet() override { return nullptr; }
};
const IID IID_ZYNITestByName = {0x5A2C7BF1, 0x7E57, 0x4C18, {0x9C, 0x18, 0, 0, 0, 0, 0, 0xF1}};
// Defining the interface in C++ does not make its name known to the object modeler; that takes the
// ZYNDeclareInterface call made inside the test.
class ZYNITestByName : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNITestByName, ZYNBaseUnknown)
};
class TestByNameFacet : public ZYNITestByName {};
class GeometryMarker : public ZYNI2DWFGeometry {};
class AxisFacet : public ZYNI2DAxis {
 public:
  ZYNBaseUnknown_var GetOrigin() override { return nullptr; }
  ZYNBaseUnknown_var GetHDirection() override { return nullptr; }
  ZYNBaseUnknown_var GetVDirection() override { return nullptr; }
};

TEST(QueryByInterfaceName, AnswersTheNamedInterfaceOnlyForNamesTheObjectModelerKnows) {
  sim::Ref<sim::Object> drawing = sim::Object::Make("DrwDrawing");
  auto* facet = drawing->Add<DrawingMarker>();

  void* out = nullptr;
  ASSERT_EQ(drawing->QueryInterfaceByName("ZYNIDrawing", &out), S_OK);
  EXPECT_EQ(out, static_cast<ZYNIDrawing*>(facet));
  // A successful query hands out a counted reference through the void pointer, which the caller
  // has to release.
  static_cast<ZYNBaseUnknown*>(out)->Release();

  struct Case {
    const char* name;
    HRESULT expected;
  } cases[] = {
      {"ZYNISheet", E_NOINTERFACE},            // known, not answered
      {"ZYNINoSuchInterface", E_NOINTERFACE},  // unknown name
      {"ZYNPathElement", E_NOINTERFACE},       // a class's name, not an interface's
      {"", E_NOINTERFACE},
      {nullptr, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    // The output starts as a non-null value that is never dereferenced, so finding null afterwards
    // proves that the failed query wrote it.
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(drawing->QueryInterfaceByName(c.name, &out), c.expected) << (c.name ? c.name : "null");
    EXPECT_EQ(out, nullptr);
  }
  // The name is a valid one here, so the refusal is due to the missing output address alone.
  EXPECT_EQ(drawing->QueryInterfaceByName("ZYNIDrawing", nullptr), E_INVALIDARG);
}

TEST(QueryByInterfaceName, AnInterfaceIsFoundByNameOnceTheObjectModelerKnowsIt) {
  sim::Ref<sim::Object> object = sim::Object::Make("TestObject");
  object->Add<TestByNameFacet>();
  void* out = nullptr;
  // The object already carries the facet, so this failure comes from the unknown name. It has to
  // run before the declaration below, after which the same query succeeds.
  EXPECT_EQ(object->QueryInterfaceByName("ZYNITestByName", &out), E_NOINTERFACE);
  ZYNDeclareInterface("ZYNITestByName", IID_ZYNITestByName, "Test", ZYNBaseUnknown::MetaObject());
  ASSERT_EQ(object->QueryInterfaceByName("ZYNITestByName", &out), S_OK);
  ASSERT_NE(out, nullptr);
  static_cast<ZYNBaseUnknown*>(out)->Release();
}

TEST(SketchComponents, GivesTheComponentsAnsweringTheNamedTypeInOrder) {
  sim::Ref<sim::Object> view = sim::Object::Make("View");
  auto* sketch = view->Add<sim::drafting::SketchFacet>();
  sim::Ref<sim::Object> axis = sim::Object::Make("2DAxis");
  axis->Add<AxisFacet>();
  axis->Add<GeometryMarker>();
  sim::Ref<sim::Object> line = sim::Object::Make("2DLine");
  line->Add<GeometryMarker>();
  sim::Ref<sim::Object> other = sim::Object::Make("2DPoint");
  // The component without the geometry interface stands between the two that have it, so the
  // result shows both the filtering and the kept order.
  sketch->components = {axis.get(), other.get(), line.get()};

  ZYNListValZYNBaseUnknown_var found;
  EXPECT_EQ(sketch->GetComponents("ZYNI2DWFGeometry", found), S_OK);
  ASSERT_EQ(found.Size(), 2);
  // These lists are indexed from 1: with two entries found, the axis is at 1 and the line at 2.
  EXPECT_EQ(found[1].get(), axis.get());
  EXPECT_EQ(found[2].get(), line.get());

  ZYNListValZYNBaseUnknown_var none;
  sketch->GetComponents("ZYNIUnknownType", none);
  EXPECT_EQ(none.Size(), 0);
}

// A bar of the platform's base: reaches the bar's components.
class PlainBar : public ZYNAdapterAfrCtxBar {};

// Makes a bar just to reach a component by name and releases it at once; the component lives on
// through its own reference. Attach takes over the reference that GetComponent gave without adding
// another, and a name that is not found leaves the handle empty.
ZYNICAfrComponent_var Component(const char* name) {
  auto* bar = new PlainBar();
  ZYNICAfrComponent* out = nullptr;
  bar->GetComponent(name, &out);
  bar->Release();
  ZYNICAfrComponent_var handle;
  handle.Attach(out);
  return handle;
}

// Wraps CreateChild so that the new child's reference ends up in a handle, again by Attach. Pass
// answer to see the result code as well.
ZYNBaseUnknown_var Make(ZYNICAfrComponent* parent, const char* type, const char* name,
                        ZYNAfrPropertyBundle* bundle = nullptr, const char* second = "", unsigned char flag = 0,
                        HRESULT* answer = nullptr) {
  // Starts as a non-null dummy because a refused creation must set it to null; if it did not, the
  // handle would hold a bogus address and the tests for an empty handle would fail.
  ZYNBaseUnknown* child = reinterpret_cast<ZYNBaseUnknown*>(1);
  HRESULT hr = parent->CreateChild(&child, type, name, second, flag, bundle);
  if (answer) *answer = hr;
  ZYNBaseUnknown_var handle;
  handle.Attach(child);
  return handle;
}

TEST(CtxBarComponents, TheBarStartsWithItsRowAndItsMenuWithTheDisplaySubMenu) {
  EXPECT_EQ(sim::ctxbar::Print(),
            "row AfrContextBarRow1\n"
            "menu AfrContextBarMenu\n"
            "  container DisplaySubMenu\n");
  EXPECT_TRUE(Component("AfrContextBarRow1"));
  EXPECT_TRUE(Component("AfrContextBarMenu"));
  // Only the bar's own components are reached by name.
  EXPECT_FALSE(Component("DisplaySubMenu"));
  ZYNICAfrComponent* out = reinterpret_cast<ZYNICAfrComponent*>(1);
  auto* bar = new PlainBar();
  EXPECT_EQ(bar->GetComponent("NoSuchComponent", &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(bar->GetComponent("AfrContextBarRow1", nullptr), E_INVALIDARG);
  bar->Release();
}

TEST(CtxBarComponents, ChildrenAreMadeInOrderWithTheirArgumentsAndFoundByName) {
  ZYNICAfrComponent_var row = Component("AfrContextBarRow1");
  ZYNAfrPropertyBundle bundle;
  bundle.PutZYNString("Command", "FirstHdr");
  bundle.PutZYNString("Command", "StartedHdr");  // replaces
  Make(row, "ZYNCmdStarter", "Started", &bundle);
  Make(row, "ZYNCmdSeparator", "Sep", nullptr, "second", 1);
  // CreateChild answers a general object. To put children inside the group, it is first asked for
  // the component interface through the handle below, which is empty if the object lacks it.
  ZYNBaseUnknown_var container = Make(row, "ZYNCmdContainer", "Group");
  ZYNICAfrComponent_var inside(container.get());
  ASSERT_TRUE(inside);
  ZYNAfrPropertyBundle extra;
  extra.PutZYNString("Command", "InnerHdr");
  extra.PutZYNString("Icon", "I1");
  Make(inside, "ZYNCmdStarter", "Inner", &extra);
  Make(inside, "ZYNCmdStarter", "Bare");
  // The same bundle prints differently by type: a starter shows Command behind the arrow and
  // leaves the braces to the other keys, while this type shows Command inside the braces.
  Make(row, "Other", "Thing", &bundle);

  EXPECT_EQ(sim::ctxbar::Items(),
            "starter Started -> StartedHdr\n"
            "separator Sep second \"second\" flag\n"
            "container Group\n"
            "  starter Inner -> InnerHdr {Icon=I1}\n"
            "  starter Bare -> (no bundle)\n"
            "Other Thing {Command=StartedHdr}\n");
  // A path of names separated by slashes reaches nested components. The printout starts with the
  // children of the last one, so Inner loses the indentation it had above.
  EXPECT_EQ(sim::ctxbar::Items("AfrContextBarRow1/Group"),
            "starter Inner -> InnerHdr {Icon=I1}\n"
            "starter Bare -> (no bundle)\n");
  EXPECT_EQ(sim::ctxbar::Items("AfrContextBarRow1/Missing"), "(no component)");

  ZYNBaseUnknown* found = nullptr;
  // FindChild gives the very object created earlier, not a copy, along with a reference that has
  // to be released.
  ASSERT_EQ(row->FindChild(&found, "Group"), S_OK);
  EXPECT_EQ(found, container.get());
  found->Release();
  // found still holds the address from the successful search, so the null check below shows that a
  // failed search clears it.
  EXPECT_EQ(row->FindChild(&found, "Missing"), E_FAIL);
  EXPECT_EQ(found, nullptr);

  // Clearing empties the row, but the menu has the sub-menu it starts with.
  sim::ctxbar::Clear();
  EXPECT_EQ(sim::ctxbar::Items(), "");
  EXPECT_EQ(sim::ctxbar::Items("AfrContextBarMenu"), "container DisplaySubMenu\n");
}

TEST(CtxBarComponents, RefusedChildrenComponentsWithoutTheInterfaceAndRemovedComponents) {
  ZYNICAfrComponent_var row = Component("AfrContextBarRow1");
  // A refusal with a name stops that one child, so the starter "Accepted" is still made; a refusal
  // with the type alone stops every separator.
  sim::ctxbar::RefuseChild("ZYNCmdStarter", "Refused");
  sim::ctxbar::RefuseChild("ZYNCmdSeparator");
  // This is not a refusal: the container is created and printed, but asking it for the component
  // interface gives an empty handle, so nothing can be put inside it.
  sim::ctxbar::WithoutComponentInterface("ZYNCmdContainer");
  HRESULT hr = S_OK;
  EXPECT_FALSE(Make(row, "ZYNCmdStarter", "Refused", nullptr, "", 0, &hr));
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_FALSE(Make(row, "ZYNCmdSeparator", "Any"));
  EXPECT_TRUE(Make(row, "ZYNCmdStarter", "Accepted"));
  ZYNBaseUnknown_var container = Make(row, "ZYNCmdContainer", "Group");
  ASSERT_TRUE(container);
  EXPECT_FALSE(ZYNICAfrComponent_var(container.get()));
  EXPECT_EQ(sim::ctxbar::Items(), "starter Accepted -> (no bundle)\ncontainer Group\n");

  sim::ctxbar::RemoveComponent("AfrContextBarMenu/DisplaySubMenu");
  EXPECT_EQ(sim::ctxbar::Items("AfrContextBarMenu"), "");
  // Removal takes the row out of the bar's lookup but does not destroy it while the row handle
  // holds a reference, which is why it can still create a child at the end.
  sim::ctxbar::RemoveComponent("AfrContextBarRow1");
  EXPECT_FALSE(Component("AfrContextBarRow1"));
  // The component still held by the test outlives the bar.
  EXPECT_TRUE(Make(row, "ZYNCmdStarter", "Late"));
}

TEST(CtxBarComponents, TheDefaultSelectionCommandAndTheContextualManagerAreScripted) {
  EXPECT_EQ(IsActivatedCommandDefaultSelectionCmd(nullptr), 1);
  sim::ctxbar::SetDefaultSelectionCommandActive(false);
  EXPECT_EQ(IsActivatedCommandDefaultSelectionCmd(nullptr), 0);

  ZYNVisContextualManager* manager = ZYNVisContextualManager::GetContextualManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->IsBackgroundSelected(), 0);
  sim::visu::SetBackgroundSelected(true);
  EXPECT_EQ(manager->IsBackgroundSelected(), 1);
  // After this the lookup answers null, a case distinct from a manager that reports no selected
  // background.
  sim::visu::SetContextualManagerAvailable(false);
  EXPECT_EQ(ZYNVisContextualManager::GetContextualManager(), nullptr);

  // All three switches were moved away from their defaults above, so the checks below show that
  // Reset restores each one. The manager is fetched again instead of using the earlier pointer.
  sim::Reset();
  EXPECT_EQ(IsActivatedCommandDefaultSelectionCmd(nullptr), 1);
  ASSERT_NE(ZYNVisContextualManager::GetContextualManager(), nullptr);
  EXPECT_EQ(ZYNVisContextualManager::GetContextualManager()->IsBackgroundSelected(), 0);
}

}  // namespace
