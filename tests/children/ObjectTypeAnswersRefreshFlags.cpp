// Run by the object-type answers suite in a process started with
// "ZYN_APT_LA" or "ZYN_EA_LA" set; not a suite of its own.
#include <gtest/gtest.h>

#include "ObjectTypeAnswersFixture.h"
#include "ZYNEnv.h"

namespace {
using namespace answers;
using namespace sim::drafting;
using RefreshFlags = ObjectTypeAnswersFixture;

TEST_F(RefreshFlags, LabelsTablesTextsAndDetailsKeepTheRefreshIn2DLayouts) {
  ASSERT_TRUE(ZYNGetEnv("ZYN_APT_LA") || ZYNGetEnv("ZYN_EA_LA"));
  // Tables and texts of types not of their class's kind count as inside.
  Object* tpsTable = AddElement(*view, "3D table", "ZYNTPSTable");
  auto* cells = tpsTable->Add<TableFacet>();
  cells->rows = cells->columns = 1;
  cells->SetCell(1, 1, CellOf(*table));
  Object* tpsText = AddElement(*view, "3D text", "ZYNTPSText");
  tpsText->Add<ApplicativeTextFacet>()->strings = {"linked"};
  Object* objects[] = {AddElement(*view, "Label", "DrwAnnLabel"), tpsTable, tpsText, detail};
  for (Object* o : objects) PutIn(*o, layoutContainer.get());
  for (Object* o : objects) EXPECT_EQ(InfosOf(o)->AllowRefreshOfAttributeDisplay(), S_OK) << o->GetLateType();
  // Unsetting them now changes nothing: they were read at load.
  ZYNPutEnv("ZYN_APT_LA", nullptr);
  ZYNPutEnv("ZYN_EA_LA", nullptr);
  for (Object* o : objects) EXPECT_EQ(InfosOf(o)->AllowRefreshOfAttributeDisplay(), S_OK) << o->GetLateType();
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace
