// The stand-in's writes of 2D-layout visualisation: the dispatch of a
// modified view into the journal and the setters of the clipping profile,
// the sub-views display and the section boundaries, each of which may fail.
#include <gtest/gtest.h>

#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimLayoutClipping.h"
#include "SimLayoutSections.h"
#include "ZYNBaseUnknownClassId.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNI2DLClipping.h"

namespace {

using sim::Object;
using sim::Ref;

// Checks two kinds of visualisation write. A dispatched modification of a view is read back from
// the journal under "visu.dib.modify" as the names of the object and the interface. The three
// setters are called first with succeeding and then with failing answers, and the facets' public
// fields show which values were kept and how many writes were counted.
TEST(LayoutVisuWritesStandIn, DispatchedModificationNamesTheObjectAndTheInterface) {
  Ref<Object> drawing = sim::drafting::NewDrawing("Layout1", "Layout2DL");
  Object* view = sim::drafting::AddView(*sim::drafting::AddSheet(*drawing, "Sheet.1"), "Front", ZYNDrwViewFront);
  Ref<Object> plain = Object::Make("View2DL");
  EXPECT_EQ(ZYNDibVisuEventsToolbox::DispatchModify(view, CLSID_ZYNBaseUnknown), S_OK);
  EXPECT_EQ(ZYNDibVisuEventsToolbox::DispatchModify(plain.get(), IID_ZYNI2DLClipping), S_OK);
  EXPECT_EQ(ZYNDibVisuEventsToolbox::DispatchModify(nullptr, CLSID_ZYNBaseUnknown), E_INVALIDARG);
  const auto& entries = sim::Journal::Of("visu.dib.modify");
  // The null view is refused before anything is recorded, so three dispatches leave two entries,
  // in the order of the calls.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["object"], "Front");
  EXPECT_EQ(entries[0]["interface"], "ZYNBaseUnknown");
  // Without a name, the late type; an interface nobody declared by its
  // identifier.
  EXPECT_EQ(entries[1]["object"], "View2DL");
  EXPECT_EQ(entries[1]["interface"], ZYNGUIDToString(IID_ZYNI2DLClipping));
}

TEST(LayoutVisuWritesStandIn, SettersKeepTheValuesWhenTheyFail) {
  Ref<Object> view = Object::Make("View2DL");
  auto* clipping = view->Add<sim::drafting::ClippingFacet>();
  auto* section = view->Add<sim::drafting::LayoutSectionFacet>();
  auto* bounds = view->Add<sim::drafting::SectionBoundariesFacet>();
  const ZYN2DLClipProfileVP profile(1, 2, 3, 4, 5, true);
  const ZYN2DLSectionBoundariesVP properties(6, 7, 8, 2, 3);
  EXPECT_EQ(clipping->SetClipProfileVisualProperties(profile), S_OK);
  // Zero reads back as false, so the failing call with 1 further down would show if its value got
  // through.
  EXPECT_EQ(section->SetDisplaySubViews(0), S_OK);
  EXPECT_EQ(bounds->SetVisualProperties(properties), S_OK);
  EXPECT_EQ(clipping->profile, profile);
  EXPECT_FALSE(section->displaySubViews);
  EXPECT_EQ(bounds->properties, properties);

  // One chained assignment makes all three setters answer E_FAIL from here on.
  clipping->setProfileAnswer = section->setDisplayAnswer = bounds->setAnswer = E_FAIL;
  EXPECT_EQ(clipping->SetClipProfileVisualProperties(ZYN2DLClipProfileVP()), E_FAIL);
  EXPECT_EQ(section->SetDisplaySubViews(1), E_FAIL);
  EXPECT_EQ(bounds->SetVisualProperties(ZYN2DLSectionBoundariesVP()), E_FAIL);
  EXPECT_EQ(clipping->profile, profile);
  EXPECT_FALSE(section->displaySubViews);
  EXPECT_EQ(bounds->properties, properties);
  // Six setter calls, three of them failing: a failed call is not counted, so the sum is 3 and not
  // 6.
  EXPECT_EQ(clipping->profileWrites + section->displayWrites + bounds->propertyWrites, 3);
}

}  // namespace
