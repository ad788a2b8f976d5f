// Annotations with leaders: their leaders listed as leader interfaces, 2D
// leaders first, the removal of one leader of either flavour, and the
// operations that reach the platform's 2D interface.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExtensionRegistration.h"
#include "SimAnnotations.h"
#include "SimLeaders.h"
#include "ZYNIDbcEltWithLeader.h"
#include "ZYNIDbcLeader.h"
#include "ZynTest.h"

namespace {

using sim::Address;
using sim::Object;
using sim::Ref;
using sim::SlotCall;
using sim::drafting::EltWithLeaderFacet;
using sim::leaders::EltWith3DLeaderFacet;

// Runs ZYNIDbcEltWithLeader against a text whose 2D and 3D leaders sit in two separate simulated
// facets. Tests alter a facet's leader list or its forced answer, call the interface, then compare
// the facets with what was returned. Taking a facet off the text stands for an annotation that
// lacks that platform interface. Assertion counters add up within a test, so later expectations
// include earlier reports. The handle is empty when the object's type does not answer the
// interface, which the registration test relies on.
ZYNIDbcEltWithLeader_var WithLeaders(Object* o) { return ZYNIDbcEltWithLeader_var(static_cast<ZYNBaseUnknown*>(o)); }

// A text with two 2D leaders and two 3D leaders.
class EltWithLeader : public ::testing::Test {
 protected:
  EltWithLeader() {
    text = sim::drafting::NewObject("DrwText", "Text.1");
    // Borrowed pointers to facets that belong to text. The tests read neither of them once its
    // facet has been removed from the text.
    leaders2D = text->Add<EltWithLeaderFacet>();
    leaders3D = text->Add<EltWith3DLeaderFacet>();
    for (const char* name : {"L1", "L2"}) {
      drw.push_back(sim::leaders::NewDrwLeader(name));
      // The facet's list and drw each hold a reference, so a leader taken off the annotation is
      // still a live object that a test can pass in again.
      leaders2D->leaders.emplace_back(drw.back().get());
    }
    for (const char* name : {"A1", "A2"}) {
      ann.push_back(sim::leaders::NewAnn3DLeader(name));
      leaders3D->leaders.emplace_back(ann.back().get());
    }
  }
  // The objects the list's entries extend, by name.
  static std::vector<std::string> Names(const ZYNOmxBaseVector& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Size(); ++i) {
      // The conversion asks the entry for the leader interface; the handle is empty if it has
      // none.
      ZYNIDbcLeader_var leader = list[i];
      EXPECT_TRUE(leader) << i;
      auto* object = leader ? dynamic_cast<Object*>(leader->GetImpl()) : nullptr;
      names.push_back(object ? object->name : "?");
    }
    return names;
  }
  std::vector<std::string> Names2D() const {
    std::vector<std::string> names;
    // The cast is not checked, so each entry must be a simulated object. A null entry has to be
    // taken out before this is called.
    for (const Ref<ZYNBaseUnknown>& l : leaders2D->leaders) names.push_back(dynamic_cast<Object*>(l.get())->name);
    return names;
  }
  std::vector<std::string> Names3D() const {
    std::vector<std::string> names;
    // Needs a list without null entries, as Names2D does; the 3D removal test erases its null item
    // before calling this.
    for (const Ref<ZYNBaseUnknown>& l : leaders3D->leaders) names.push_back(dynamic_cast<Object*>(l.get())->name);
    return names;
  }

  Ref<Object> text;
  EltWithLeaderFacet* leaders2D;
  EltWith3DLeaderFacet* leaders3D;
  std::vector<Ref<Object>> drw, ann;
};

TEST_F(EltWithLeader, ListsThe2DLeadersThenThe3DLeadersInIndexOrder) {
  ZYNOmxBaseVector list;
  list.Append(text.get());  // emptied first
  ASSERT_EQ(WithLeaders(text)->GetLeaders(list), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"L1", "L2", "A1", "A2"}));
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Without 3D leaders: the 2D ones only.
  text->Remove(IID_ZYNIAnnEltWith3DLeader);
  // The 3D interface is optional for listing: without it the call still succeeds. The 2D one is
  // required.
  ASSERT_EQ(WithLeaders(text)->GetLeaders(list), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"L1", "L2"}));
}

TEST_F(EltWithLeader, LeadersThatAreNoLeaderInterfacesAreReportedAndLeftOut) {
  // A 2D leader of a type without the leader interface, and an entry that is
  // no leader at all; the same on the 3D side.
  Ref<Object> foreign = Object::Make("ForeignLeader");
  // Carries the platform's leader facet, but its type does not answer the library's leader
  // interface, so it cannot be listed.
  foreign->Add<sim::drafting::LeaderFacet>();
  leaders2D->leaders.insert(leaders2D->leaders.begin() + 1, foreign.get());
  // The 2D list is now Nothing, L1, ForeignLeader, L2: a bad entry stands before each good one, so
  // stopping at the first failure would show.
  leaders2D->leaders.insert(leaders2D->leaders.begin(), Object::Make("Nothing").get());
  leaders3D->leaders.insert(leaders3D->leaders.begin(), Ref<ZYNBaseUnknown>());
  ZYNOmxBaseVector list;
  ASSERT_EQ(WithLeaders(text)->GetLeaders(list), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"L1", "L2", "A1", "A2"}));
  // Two reports come from the 2D side, Nothing and ForeignLeader, and one from the null 3D entry.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
}

TEST_F(EltWithLeader, AnnotationWithOnly3DLeadersListsNothing) {
  text->Remove(IID_ZYNIDrwEltWithLeader);
  ZYNOmxBaseVector list;
  list.Append(text.get());
  // The missing 2D interface ends the call before the 3D leaders are looked at, although the text
  // still has two of them.
  EXPECT_EQ(WithLeaders(text)->GetLeaders(list), E_UNEXPECTED);
  // The list is emptied even on failure, so the caller is not left with the old entry.
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(EltWithLeader, RemovingA2DLeaderRemovesItOrPassesTheFailureOn) {
  ZYNIDbcEltWithLeader_var annotation = WithLeaders(text);
  EXPECT_EQ(annotation->RemoveLeader(drw[1]), S_OK);
  EXPECT_EQ(Names2D(), (std::vector<std::string>{"L1"}));
  EXPECT_EQ(Names3D(), (std::vector<std::string>{"A1", "A2"}));

  // The platform refuses: the leader stays, and the caller hears of it.
  leaders2D->removeAnswer = E_FAIL;
  EXPECT_EQ(annotation->RemoveLeader(drw[0]), E_FAIL);
  EXPECT_EQ(Names2D(), (std::vector<std::string>{"L1"}));
  // A leader of another annotation: the platform's answer, passed on.
  leaders2D->removeAnswer = S_OK;
  Ref<Object> other = sim::leaders::NewDrwLeader("Other");
  // Any failure code will do, since the value is the platform's own and is merely passed on.
  EXPECT_TRUE(FAILED(annotation->RemoveLeader(other)));
  EXPECT_EQ(Names2D(), (std::vector<std::string>{"L1"}));
  // None of the platform's refusals above was reported as an assertion; they reach the caller
  // through the return code alone.
  EXPECT_TRUE(zyntest::Assertions().empty());

  text->Remove(IID_ZYNIDrwEltWithLeader);
  // A missing interface, unlike a refusal, is both reported and answered with E_UNEXPECTED.
  EXPECT_EQ(annotation->RemoveLeader(drw[0]), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(EltWithLeader, RemovingA3DLeaderRemovesTheItemItIsEqualTo) {
  ZYNIDbcEltWithLeader_var annotation = WithLeaders(text);
  // An unreadable item before it is reported and skipped.
  leaders3D->leaders.insert(leaders3D->leaders.begin(), Ref<ZYNBaseUnknown>());
  EXPECT_EQ(annotation->RemoveLeader(ann[1]), S_OK);
  // Items are numbered from 1 and the null item counts: null is 1, A1 is 2 and A2 is 3. Skipping
  // it without counting would have removed A1.
  EXPECT_EQ(leaders3D->removed, (std::vector<int>{3}));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Names3D cannot read a null entry, so the unreadable item is taken out first.
  leaders3D->leaders.erase(leaders3D->leaders.begin());
  EXPECT_EQ(Names3D(), (std::vector<std::string>{"A1"}));
  EXPECT_EQ(Names2D(), (std::vector<std::string>{"L1", "L2"}));

  // Not one of its leaders: nothing removed, no failure.
  EXPECT_EQ(annotation->RemoveLeader(ann[1]), S_OK);
  EXPECT_EQ(leaders3D->removed, (std::vector<int>{3}));
  EXPECT_EQ(Names3D(), (std::vector<std::string>{"A1"}));

  // The platform refuses: passed on, the leader stays.
  leaders3D->removeAnswer = E_FAIL;
  EXPECT_EQ(annotation->RemoveLeader(ann[0]), E_FAIL);
  EXPECT_EQ(Names3D(), (std::vector<std::string>{"A1"}));
}

TEST_F(EltWithLeader, RemovingWhatIsNoLeaderOrFromNo3DAnnotationFails) {
  ZYNIDbcEltWithLeader_var annotation = WithLeaders(text);
  // A text is an annotation, not a leader, so it offers neither flavour of leader to remove.
  Ref<Object> notALeader = sim::drafting::NewObject("DrwText");
  EXPECT_EQ(annotation->RemoveLeader(notALeader), E_UNEXPECTED);
  EXPECT_EQ(annotation->RemoveLeader(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  text->Remove(IID_ZYNIAnnEltWith3DLeader);
  // The leader itself is valid here; it is the annotation that lacks the 3D interface.
  EXPECT_EQ(annotation->RemoveLeader(ann[0]), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
  EXPECT_EQ(Names2D(), (std::vector<std::string>{"L1", "L2"}));
}

TEST_F(EltWithLeader, NumberedOperationsReachThe2DInterface) {
  // Only the addresses of a and b are used. Two distinct ones make a swapped pair of arguments
  // visible.
  int a = 0, b = 0;
  void* p1 = &a;
  void* p2 = &b;
  // One forwarded call: the number of the operation, the platform slot it must reach, the call
  // itself and the arguments the slot must receive. The operation numbers do not follow the slots,
  // for example operation 1 goes to slot 11 and operation 8 to slot 7.
  struct Case {
    int operation;
    int slot;
    std::function<long(ZYNIDbcEltWithLeader&)> call;
    std::vector<std::intptr_t> arguments;
    // False for operation 5, which returns nothing, and for operation 6, whose result is a pair of
    // words and is compared after the loop.
    bool hasResult;
  };
  const Case cases[] = {
      {1, 11, [&](ZYNIDbcEltWithLeader& e) { return long{e.EltWithLeaderOperation1(p1)}; }, {Address(p1)}, true},
      {2,
       12,
       [&](ZYNIDbcEltWithLeader& e) { return long{e.EltWithLeaderOperation2(p1, p2)}; },
       {Address(p1), Address(p2)},
       true},
      {5,
       9,
       [&](ZYNIDbcEltWithLeader& e) {
         // Passed in reverse, p2 before p1, so an implementation that reorders the pair would
         // fail.
         e.EltWithLeaderOperation5(p2, p1);
         return 0L;
       },
       {Address(p2), Address(p1)},
       false},
      {6,
       10,
       [&](ZYNIDbcEltWithLeader& e) { return static_cast<long>(e.EltWithLeaderOperation6(-4).second); },
       {-4},
       false},
      {7, 8, [&](ZYNIDbcEltWithLeader& e) { return long{e.EltWithLeaderOperation7(p2)}; }, {Address(p2)}, true},
      // The boolean travels as its byte.
      {8, 7, [&](ZYNIDbcEltWithLeader& e) { return long{e.EltWithLeaderOperation8(200)}; }, {200}, true},
  };
  ZYNIDbcEltWithLeader_var annotation = WithLeaders(text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    leaders2D->recorder.calls.clear();
    // Gives each slot its own answer, such as 1011 for slot 11, so a result fetched from another
    // slot would not match.
    leaders2D->recorder.answers[c.slot] = 1000 + c.slot;
    long result = c.call(*annotation);
    // Compares the whole record, so an extra call fails the test as much as a wrong slot or
    // argument does.
    EXPECT_EQ(leaders2D->recorder.calls, (std::vector<SlotCall>{{c.slot, c.arguments}}));
    if (c.hasResult) {
      EXPECT_EQ(result, 1000 + c.slot);
    }
  }
  // The two words differ, so exchanged or duplicated halves would be noticed.
  leaders2D->words = {0x1122334455667788u, 0x99AABBCCDDEEFF00u};
  EXPECT_EQ(annotation->EltWithLeaderOperation6(3),
            (ZYNDrwEltWithLeaderWords{0x1122334455667788u, 0x99AABBCCDDEEFF00u}));
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Without the 2D interface.
  text->Remove(IID_ZYNIDrwEltWithLeader);
  EXPECT_EQ(annotation->EltWithLeaderOperation1(p1), E_UNEXPECTED);
  EXPECT_EQ(annotation->EltWithLeaderOperation2(p1, p2), E_UNEXPECTED);
  // Returns nothing, so its failure shows only in the assertion count below.
  annotation->EltWithLeaderOperation5(p1, p2);
  // This result has no room for an error code, so failure gives value-initialised words.
  EXPECT_EQ(annotation->EltWithLeaderOperation6(3), ZYNDrwEltWithLeaderWords{});
  EXPECT_EQ(annotation->EltWithLeaderOperation7(p1), E_UNEXPECTED);
  EXPECT_EQ(annotation->EltWithLeaderOperation8(1), E_UNEXPECTED);
  // One report for each of the six calls above.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 6);
}

TEST(EltWithLeaderRegistration, EveryAnnotationTypeWithLeadersAnswers) {
  // The order matters: ExpectDataExtension takes the first name as the meta-class's own late type
  // and compares the others, in sequence, with its extended late types.
  const std::vector<std::string> lateTypes = {"DftCoordDimension",
                                              "DrwAnnBroken",
                                              "DftBalloon",
                                              "DftDatumFeature",
                                              "DftDatumTarget",
                                              "DrwDimension",
                                              "DrwDetail",
                                              "DrwGDT",
                                              "DftGDT",
                                              "DftRough",
                                              "DrwSimpleText",
                                              "DrwTable",
                                              "DrwText",
                                              "DrwWelding",
                                              "AnnCalloutText",
                                              "DftArrow",
                                              "ZYNTPSCoordDim",
                                              "ZYNTPSDatum",
                                              "ZYNTPSFlagNote",
                                              "ZYNTPSNoa",
                                              "ZYNTPSNonSemanticDatum",
                                              "ZYNTPSNonSemanticGDT",
                                              "ZYNTPSNonSemanticTarget",
                                              "ZYNTPSRoughness",
                                              "ZYNTPSTarget",
                                              "ZYNTPSText",
                                              "ZYNTPSToleranceWithDRF",
                                              "ZYNTPSToleranceWithoutDRF",
                                              "ZYNTPSWeld",
                                              "ZYNTPSUndefinedEdgeSymbol",
                                              "ZYNTPSTable",
                                              "ZYNTPSLabel",
                                              "ZYNTPSTransitionSpecification",
                                              "ZYNTPSBalloon",
                                              "DrwLeader",
                                              "AnnViewText",
                                              "DrwAnnSymbol",
                                              "AnnAppText",
                                              "AnnIndicatorEdge",
                                              "AnnTransitionSymbol",
                                              "PCCMemDIFLabelTemplate",
                                              "PCCMemDIFTextTemplate",
                                              "PCCMemDIFTableTemplate"};
  // Fixes the length, so a name dropped from the list or added to it by accident is noticed.
  ASSERT_EQ(lateTypes.size(), 43u);
  zyntest::ExpectDataExtension("ZYNEDbcEltWithLeader", "ZYNIDbcEltWithLeader", "{637AFD93-D220-4981-AF95-E83108D001CF}",
                               lateTypes);
  for (const std::string& lateType : lateTypes) {
    // Makes an object of each type and asks it for the interface, which tests the lookup itself
    // and not just the entered rows.
    Ref<Object> o = Object::Make(lateType);
    EXPECT_TRUE(WithLeaders(o)) << lateType;
  }
  // A type outside the list must get an empty handle.
  Ref<Object> view = Object::Make("View");
  EXPECT_FALSE(WithLeaders(view));
}

}  // namespace
