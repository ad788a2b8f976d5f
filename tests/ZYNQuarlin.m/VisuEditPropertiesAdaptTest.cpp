// The visualisation edit-properties base adapter on 2D-layout views: the
// filter list of the filter owner, the current filter, the visibility in 3D
// and the operations it leaves to derived classes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimLayoutMenu.h"
#include "SimLayoutVisuFilters.h"
#include "SimObject.h"
#include "ZYNDrwVisuEditPropertiesAdapt.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// A derived adapter naming the object that owns the view's filters.
class OwnedFilters : public ZYNDrwVisuEditPropertiesAdapt {
 public:
  // Hands out the owner whatever the answer is, so a test can set a failing result and a null
  // owner independently; the list code treats them as different failures.
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& out) override {
    out = owner.get();
    return answer;
  }
  Ref<ZYNBaseUnknown> owner;
  HRESULT answer = S_OK;
};

class VisuEditPropertiesAdapt : public ::testing::Test {
 protected:
  // FilterListFailures calls this again for each case, so it must replace every member and not
  // rely on a fresh fixture.
  void SetUp() override {
    view = Object::Make("Layout2DView");
    view->name = "View.1";
    layout = Object::Make("Layout2D");
    // A plain pointer to the adapter added to this view. It has to be set again whenever view is
    // replaced.
    adapter = view->Add<OwnedFilters>();
    adapter->owner = layout.get();
    ZYNBaseUnknown_var handle(view.get());
    // The assignment queries the view for the interface, so the tests call the adapter the way a
    // client would.
    props = handle;
  }
  // Names of the list's entries, "-" for a null one.
  static std::vector<std::string> Names(const ZYNListValZYNBaseUnknown_var& list) {
    std::vector<std::string> out;
    // These lists count from 1 up to and including Size().
    for (int i = 1; i <= list.Size(); ++i) {
      // An entry may be an interface on a filter and not the object itself, so the name is taken
      // from its owner. "?" marks an entry without one.
      auto* o = list[i] ? sim::OwnerOf(list[i].get()) : nullptr;
      out.push_back(!list[i] ? "-" : o ? o->name : "?");
    }
    return out;
  }
  Ref<Object> view, layout;
  OwnedFilters* adapter = nullptr;
  ZYNIDrwVisuEditProperties_var props;
};

// The undecorated base has no owner to name: its hook answers E_NOTIMPL, which GetFilterList turns
// into E_UNEXPECTED with one false assertion. The list keeps its single entry, so not even the
// null "no filter" entry is added.
TEST_F(VisuEditPropertiesAdapt, BaseAdapterFailsTheFilterListAndImplementsNothingElse) {
  Ref<Object> plain = Object::Make("Layout2DView");
  plain->Add<ZYNDrwVisuEditPropertiesAdapt>();
  ZYNIDrwVisuEditProperties_var base(static_cast<ZYNBaseUnknown*>(plain.get()));
  ASSERT_TRUE(base);

  ZYNListValZYNBaseUnknown_var list;
  list.Append(ZYNBaseUnknown_var(layout.get()));
  EXPECT_EQ(base->GetFilterList(list, 0), E_UNEXPECTED);
  EXPECT_EQ(list.Size(), 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  ZYNBaseUnknown_var owner;
  EXPECT_EQ(base->GetVisuFiltersOwner(owner), E_NOTIMPL);
  // 77 and 9 are marks: they must still be there after all the calls, which shows that an
  // unimplemented getter leaves its output alone.
  int index = 77;
  unsigned char flag = 9;
  ZYNListValZYNString modes;
  ZYNPathElement path;
  // The lambdas capture by reference and share the same outputs, so one check after the loop
  // covers every call.
  const std::vector<std::function<HRESULT()>> calls = {
      [&] { return base->GetBckgndDisplayModeIndex(index); },
      [&] { return base->SetBckgndDisplayModeIndex(2); },
      [&] { return base->GetBckgnd2DMode(flag); },
      [&] { return base->SetBckgnd2DMode(1); },
      [&] { return base->ManageBoundariesOnSection(path, 1, 1); },
      [&] { return base->ManageBoundariesOnSectionSubView(path, 1, 1, 1, 1); },
      [&] { return base->GetVisuModeOfAnnotation(flag); },
      [&] { return base->SetVisuModeOfAnnotation(1); },
      [&] { return base->GetRenderingMode(index); },
      [&] { return base->HasRenderingMode(flag); },
      [&] { return base->SetRenderingMode(3); },
      [&] { return base->ResetRenderingMode(); },
      [&] { return base->GetRenderingModeOfLayoutViewer(index); },
      [&] { return base->SetRenderingModeOfLayoutViewer(3); },
      [&] { return base->GetAvailableRenderingModes(modes); },
  };
  for (const auto& call : calls) EXPECT_EQ(call(), E_NOTIMPL);
  EXPECT_EQ(index, 77);
  EXPECT_EQ(flag, 9);
  EXPECT_EQ(modes.Size(), 0);
  EXPECT_EQ(owner, nullptr);
}

// The second argument chooses the filters: 0 lists them all, 1 those added with a 1, which drops
// "Mask". In both cases a null entry comes first and stands for no filter.
TEST_F(VisuEditPropertiesAdapt, FilterListStartsWithNoFilterAndKeepsTheOwnersOrder) {
  sim::drafting::AddVisuFilter(*layout, "Show1", 1);
  sim::drafting::AddVisuFilter(*layout, "Mask", 0);
  sim::drafting::AddVisuFilter(*layout, "Show2", 1);

  ZYNListValZYNBaseUnknown_var all;
  all.Append(ZYNBaseUnknown_var(view.get()));  // appended to, not cleared
  EXPECT_EQ(props->GetFilterList(all, 0), S_OK);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"View.1", "-", "Show1", "Mask", "Show2"}));

  ZYNListValZYNBaseUnknown_var display;
  EXPECT_EQ(props->GetFilterList(display, 1), S_OK);
  EXPECT_EQ(Names(display), (std::vector<std::string>{"-", "Show1", "Show2"}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisuEditPropertiesAdapt, OwnerWithoutFiltersGivesOneNullEntry) {
  // Added by hand because no AddVisuFilter call runs here. A count of zero is a success, in
  // contrast to an owner lacking the interface.
  layout->Add<sim::drafting::FilterOwnerFacet>();
  ZYNListValZYNBaseUnknown_var list;
  EXPECT_EQ(props->GetFilterList(list, 1), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"-"}));
}

TEST_F(VisuEditPropertiesAdapt, FilterListFailures) {
  struct Case {
    const char* what;
    // Runs after the filters "A" and "B" have been added, so it can spoil the finished setup.
    std::function<void(OwnedFilters&, Object& layout)> arrange;
    HRESULT expected;
    // Tells how far the call got: empty when it failed before the null entry was appended, "-"
    // alone when it failed at the count that is read afterwards.
    std::vector<std::string> names;
    // Expected assertions of each kind: a missing object or interface counts as a null handler, a
    // bad result or count as a false assertion.
    int nullHandlers, falses;
  };
  const std::vector<Case> cases = {
      {"the owner hook fails", [](OwnedFilters& a, Object&) { a.answer = E_FAIL; }, E_UNEXPECTED, {}, 0, 1},
      {"no owner", [](OwnedFilters& a, Object&) { a.owner = nullptr; }, E_UNEXPECTED, {}, 1, 0},
      {"the owner has no filters interface",
       [](OwnedFilters&, Object& l) { l.Remove(IID_ZYNI2DLVisuFilters); },
       E_UNEXPECTED,
       {},
       1,
       0},
      {"the count fails",
       [](OwnedFilters&, Object& l) { l.Get<sim::drafting::FilterOwnerFacet>()->countAnswer = E_FAIL; },
       E_UNEXPECTED,
       {"-"},
       0,
       1},
      {"a negative count",
       [](OwnedFilters&, Object& l) {
         // The count is unsigned, so -1 is stored as its largest value and has to be read as
         // signed to be seen as negative. The claimed count of 4 in the next case is accepted:
         // with two real filters, the two missing ones are reported and skipped.
         l.Get<sim::drafting::FilterOwnerFacet>()->claimedCount = static_cast<unsigned int>(-1);
       },
       E_UNEXPECTED,
       {"-"},
       0,
       1},
      {"a count beyond the filters it has",
       [](OwnedFilters&, Object& l) { l.Get<sim::drafting::FilterOwnerFacet>()->claimedCount = 4; },
       S_OK,
       {"-", "A", "B"},
       2,
       0},
      {"a filter without its access interface",
       [](OwnedFilters&, Object& l) {
         auto* facet = l.Get<sim::drafting::FilterOwnerFacet>();
         // filters[0] is "A", the first one added. Losing its access interface costs that entry
         // and one assertion, while "B" is still listed.
         sim::OwnerOf(facet->filters[0].get())->Remove(IID_ZYNI2DLVisuFilterAccess);
       },
       S_OK,
       {"-", "B"},
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // SetUp does not reset the assertion counts, so each case compares the difference from here.
    const int nullHandlersBefore = zyntest::NullHandlerAssertions();
    const int falsesBefore = zyntest::FalseAssertions();
    sim::drafting::AddVisuFilter(*layout, "A", 1);
    sim::drafting::AddVisuFilter(*layout, "B", 1);
    c.arrange(*adapter, *layout);
    ZYNListValZYNBaseUnknown_var list;
    EXPECT_EQ(props->GetFilterList(list, 0), c.expected);
    EXPECT_EQ(Names(list), c.names);
    EXPECT_EQ(zyntest::NullHandlerAssertions() - nullHandlersBefore, c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions() - falsesBefore, c.falses);
  }
}

TEST_F(VisuEditPropertiesAdapt, NegativeCountAsksForNoFilter) {
  auto* facet = layout->Add<sim::drafting::FilterOwnerFacet>();
  facet->claimedCount = static_cast<unsigned int>(-5);
  ZYNListValZYNBaseUnknown_var list;
  EXPECT_EQ(props->GetFilterList(list, 0), E_UNEXPECTED);
  // The count is checked before the loop over the filters. Used as unsigned, -5 would be a huge
  // number of requests.
  EXPECT_EQ(facet->filterRequests, 0);
}

TEST_F(VisuEditPropertiesAdapt, CurrentFilterIsReadAndWrittenThroughTheView) {
  auto* current = view->Add<sim::drafting::ViewVisuFilterFacet>();
  Ref<Object> filter = sim::drafting::AddVisuFilter(*layout, "Show", 1);

  // Starts with the view in it, so the null below proves that GetFilter wrote its output when no
  // filter is set.
  ZYNBaseUnknown_var got(view.get());
  EXPECT_EQ(props->GetFilter(got), S_OK);
  EXPECT_EQ(got, nullptr);

  EXPECT_EQ(props->SetFilter(ZYNBaseUnknown_var(filter.get())), S_OK);
  EXPECT_EQ(current->current.get(), filter.get());
  EXPECT_EQ(props->GetFilter(got), S_OK);
  EXPECT_EQ(got, ZYNBaseUnknown_var(filter.get()));

  EXPECT_EQ(props->SetFilter(ZYNBaseUnknown_var()), S_OK);
  EXPECT_FALSE(current->current);
  // Setting a null filter clears the current one and counts as a write, hence 2.
  EXPECT_EQ(current->writes, 2);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisuEditPropertiesAdapt, FilterFailuresOfThePlatformReachTheCaller) {
  auto* current = view->Add<sim::drafting::ViewVisuFilterFacet>();
  Ref<Object> filter = sim::drafting::AddVisuFilter(*layout, "Show", 1);
  current->current = filter.get();

  current->answer = E_FAIL;
  ZYNBaseUnknown_var got(filter.get());
  // Unlike the filter list, which turns failures into E_UNEXPECTED, the platform's own code is
  // passed on here. The output is emptied even though the view still has a filter.
  EXPECT_EQ(props->GetFilter(got), E_FAIL);
  EXPECT_EQ(got, nullptr);

  current->setAnswer = E_INVALIDARG;
  EXPECT_EQ(props->SetFilter(ZYNBaseUnknown_var()), E_INVALIDARG);
  EXPECT_EQ(current->current.get(), filter.get());

  // Any success is S_OK.
  current->setAnswer = S_FALSE;
  EXPECT_EQ(props->SetFilter(ZYNBaseUnknown_var()), S_OK);
}

TEST_F(VisuEditPropertiesAdapt, ViewWithoutFilterInterfaceIsReported) {
  ZYNBaseUnknown_var got(layout.get());
  EXPECT_EQ(props->GetFilter(got), E_UNEXPECTED);
  // Without the interface the output keeps its old value, whereas a failing platform call empties
  // it.
  EXPECT_EQ(got, ZYNBaseUnknown_var(layout.get()));
  EXPECT_EQ(props->SetFilter(got), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(VisuEditPropertiesAdapt, VisibilityIn3D) {
  unsigned char visible = 7;
  // Missing visibility interfaces are an ordinary case: E_NOTIMPL, no assertion and an untouched
  // output, unlike a missing filter interface, which is reported.
  EXPECT_EQ(props->IsVisibleIn3D(visible), E_NOTIMPL);
  EXPECT_EQ(props->SetVisibleIn3D(1), E_NOTIMPL);
  EXPECT_EQ(visible, 7);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Returns the reading side; the writing side is a separate facet, fetched below, so each can be
  // made to fail by itself.
  auto* get = sim::drafting::AddVisibility3D(*view, true);
  EXPECT_EQ(props->IsVisibleIn3D(visible), S_OK);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(props->SetVisibleIn3D(0), S_OK);
  EXPECT_EQ(props->IsVisibleIn3D(visible), S_OK);
  EXPECT_EQ(visible, 0);

  auto* set = view->Get<sim::drafting::Visible3DSetFacet>();
  set->answer = E_FAIL;
  EXPECT_EQ(props->SetVisibleIn3D(1), E_FAIL);
  get->answer = E_UNEXPECTED;
  // A new mark, different from the 0 read before, to show that a failing read leaves the output
  // alone.
  visible = 5;
  EXPECT_EQ(props->IsVisibleIn3D(visible), E_UNEXPECTED);
  EXPECT_EQ(visible, 5);
  // Holds just the 0 of the successful call; the failed attempt to write 1 left no trace.
  EXPECT_EQ(set->written, (std::vector<unsigned char>{0}));
}

}  // namespace
