// Checking a view before dimensioning in it: its lock, its update status or
// the user's notice that it is out of date, and the UI-active object asked to
// be activated again.
#include <gtest/gtest.h>

#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimMenu.h"
#include "SimSettings.h"
#include "SimWorkingContext.h"
#include "ZYNDbcDimensionToolbox.h"
#include "ZynTest.h"

namespace {

constexpr const char* kRepository = "DraftingDimensions";

// The members are public because the lambdas of NothingToActivate reach them through a
// CheckViewForDimTest reference. Inside a test, which is a class derived from this one, protected
// members could not be reached that way.
class CheckViewForDimTest : public ::testing::Test {
 public:
  CheckViewForDimTest() : drawing(sim::drafting::NewDrawing()) {
    sim::Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front");
    view->Add<sim::drafting::DibViewFacet>();
    editor = sim::frame::NewCurrentEditor();
    // Three things must fit together for an activation to show in the journal: the editor's
    // UI-active path ends at the drawing, the drawing answers a header name, and a header is
    // registered under that name. NothingToActivate breaks this chain at different places.
    drawing->Add<sim::dims::UIActivateFacet>()->header = "ActivateDrawing";
    editor->GetUIActiveObject() = sim::drafting::PathOf({drawing.get()});
    sim::menu::RegisterHeader("ActivateDrawing");
    sim::settings::Repository(kRepository);
  }

  struct Answer {
    HRESULT hr;
    unsigned char fit;
  };
  Answer Check() {
    // Neither start value is a result the checks expect: fit is 0 or 1 in the rows below, so a 7
    // would show that the service left it unwritten.
    Answer a{E_FAIL, 7};
    a.hr = ZYNDbcDimensionToolbox::CheckViewForDim(ZYNIDibView_var(view), kRepository, a.fit);
    return a;
  }

  sim::Ref<sim::Object> drawing;
  sim::Object* view = nullptr;
  ZYNFrmEditor* editor = nullptr;
};

TEST_F(CheckViewForDimTest, LockUpdateStatusAndNotice) {
  // When 2D is forced, the update status alone decides fit: 0, 3 and 6 give 0, while 1 and 2 give
  // 1. When it is not forced, fit is 1 in every row, even for status 0, and being out of date
  // refuses the view instead. A lock other than 0 refuses in both modes without changing fit: lock
  // 2 with status 3 gives S_FALSE and fit 0.
  struct Row {
    const char* what;
    int force2D;  // -1: not set (read as 1)
    int lock, updateStatus;
    bool upToDate;
    HRESULT hr;
    unsigned char fit;
    bool notified;
  } rows[] = {
      {"fit, forced 2D by default", -1, 0, 1, true, S_OK, 1, false},
      {"update status 0", -1, 0, 0, true, S_OK, 0, false},
      {"update status 3", 1, 0, 3, true, S_OK, 0, false},
      {"update status 6", 1, 0, 6, true, S_OK, 0, false},
      {"update status 2", 1, 0, 2, true, S_OK, 1, false},
      {"forced 2D never notifies", 1, 0, 1, false, S_OK, 1, false},
      {"locked", 1, 1, 1, true, S_FALSE, 1, false},
      {"locked and unfit", 1, 2, 3, true, S_FALSE, 0, false},
      {"not forced: up to date", 0, 0, 0, true, S_OK, 1, false},
      {"not forced: out of date", 0, 0, 1, false, S_FALSE, 1, true},
      {"not forced: locked", 0, 1, 1, true, S_FALSE, 1, false},
  };
  for (const Row& row : rows) {
    sim::Journal::Clear();
    // A negative value removes the setting, so that the service meets a repository without it and
    // has to fall back on its own default.
    if (row.force2D >= 0)
      sim::settings::SetInt(kRepository, "DimForce2D", row.force2D);
    else
      sim::settings::Remove(kRepository, "DimForce2D");
    sim::dims::ViewStatusFacet& status = sim::dims::ViewStatus(*view);
    status.lock = row.lock;
    status.updateStatus = row.updateStatus;
    status.upToDate = row.upToDate;
    Answer a = Check();
    EXPECT_EQ(a.hr, row.hr) << row.what;
    EXPECT_EQ(a.fit, row.fit) << row.what;
    std::vector<sim::Entry> notices = sim::Journal::Of("view.notUpToDate");
    // The notice belongs to the out-of-date refusal alone. A locked view is refused with S_FALSE
    // too, but the user is not notified.
    EXPECT_EQ(notices.size(), row.notified ? 1u : 0u) << row.what;
    if (!notices.empty()) {
      EXPECT_EQ(notices[0]["mode"], "5");
      EXPECT_EQ(notices[0]["view"], "Front");
    }
    // Only a refusal activates the UI-active object again.
    std::vector<sim::Entry> triggered = sim::Journal::Of("header.triggered");
    ASSERT_EQ(triggered.size(), row.hr == S_FALSE ? 1u : 0u) << row.what;
    if (!triggered.empty()) {
      EXPECT_EQ(triggered[0]["name"], "ActivateDrawing");
    }
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(CheckViewForDimTest, NothingToActivate) {
  // The lock makes every check below a refusal, which is the only outcome that tries to activate
  // something.
  sim::dims::ViewStatus(*view).lock = 1;
  struct Row {
    const char* what;
    void (*arrange)(CheckViewForDimTest& t);
  } rows[] = {
      {"an unknown header", [](CheckViewForDimTest&) { sim::menu::UnregisterHeader("ActivateDrawing"); }},
      {"no header name", [](CheckViewForDimTest& t) { t.drawing->Get<sim::dims::UIActivateFacet>()->answer = E_FAIL; }},
      {"an object that is not activated", [](CheckViewForDimTest& t) { t.drawing->Remove(IID_ZYNIUIActivate); }},
      {"no UI-active object", [](CheckViewForDimTest& t) { t.editor->GetUIActiveObject().RemoveAll(); }},
      {"no editor", [](CheckViewForDimTest&) { sim::frame::SetCurrentEditor(nullptr); }},
  };
  // Nothing is restored between the rows, so the arrangements add up. The journal is not cleared
  // either, and the count of 0 holds for all checks made so far.
  for (const Row& row : rows) {
    row.arrange(*this);
    Answer a = Check();
    // The refusal does not depend on the activation: whatever is missing, the answer stays S_FALSE
    // and nothing is reported.
    EXPECT_EQ(a.hr, S_FALSE) << row.what;
    EXPECT_EQ(sim::Journal::Count("header.triggered"), 0) << row.what;
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(CheckViewForDimTest, NoRepositoryOrView) {
  sim::settings::SetMissing(kRepository);
  EXPECT_EQ(Check().hr, E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  unsigned char fit = 7;
  EXPECT_EQ(ZYNDbcDimensionToolbox::CheckViewForDim(ZYNIDibView_var(), kRepository, fit), E_UNEXPECTED);
  // fit is cleared even when the service gives up, so a caller that ignores the result reads an
  // unfit view and not its own old value.
  EXPECT_EQ(fit, 0);
  // The repository is still missing here, yet the count rises by one only: the call stops at the
  // first thing it lacks.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
}

TEST_F(CheckViewForDimTest, TheAngleSectorIsNotComputed) {
  ZYNDrwDimAngleSector sector = 9;
  EXPECT_EQ(ZYNDbcDimensionToolbox::ComputeVisualizedAngleDimSector(ZYNIDrwDimDimension_var(), sector), E_FAIL);
  // The sector is left as it was passed, so a caller must give it a value before the call.
  EXPECT_EQ(sector, 9);
}

}  // namespace
