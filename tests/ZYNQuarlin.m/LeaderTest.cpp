// The leader interface on 2D and 3D leaders: every operation reaches the
// platform operation of its flavour with the caller's arguments, hands back
// the platform's answer, and answers its stated value when the leader lacks
// the flavour's interface.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExtensionRegistration.h"
#include "SimAnnotations.h"
#include "SimDrafting.h"
#include "SimLeaders.h"
#include "ZYNIDbcLeader.h"
#include "ZynTest.h"

namespace {

using sim::Address;
using sim::Object;
using sim::Ref;
using sim::SlotCall;
using sim::SlotRecorder;

// Only the addresses of these two matter: they stand for pointer arguments that are passed
// through. There are two of them so that an operation taking both would show them in the wrong
// order.
int g_first = 0, g_second = 0;
void* const P1 = &g_first;
void* const P2 = &g_second;

// An operation of the leader interface without a handle result: how to call
// it, what it answers when the flavour's interface is missing (nothing for an
// operation without result), and the positions and arguments it reaches.
struct Forwarded {
  // Used to label failures. The call itself is fixed in the lambda below, so changing this number
  // does not change which operation runs.
  int operation;
  // Results of different types are widened to long, so that one loop can compare them all.
  // Operations without a result return 0L, which hasResult keeps out of the comparison.
  std::function<long(ZYNIDbcLeader&, ZYNBaseUnknown* element)> call;
  bool hasResult;
  // Not the same for all operations: E_UNEXPECTED for those answering an HRESULT, but -1 for
  // operations 6 and 12 and 0 for operation 10.
  long missing;
  // Position at which the 2D leader's recorder must see the call; the next field is the position
  // for the 3D leader. The two interfaces order their operations differently, so neither number
  // can be derived from the other.
  int drwSlot;
  int ann3DSlot;
  // A function and not a fixed list, because the address of the element is known only once a test
  // has created it.
  std::function<std::vector<std::intptr_t>(ZYNBaseUnknown* element)> arguments;
};

// The table that two tests walk through, one row per operation. Arguments differ within a row and
// include negative numbers, so swapped arguments or a lost sign would show.
std::vector<Forwarded> ForwardedOperations() {
  using A = std::vector<std::intptr_t>;
  // The first row reads as follows: LeaderOperation3(e, 4, -5) must arrive as the address of e, 4
  // and -5, at position 32 on a 2D leader and 16 on a 3D one. Without the platform interface it
  // answers E_UNEXPECTED.
  return {
      {3, [](ZYNIDbcLeader& l, ZYNBaseUnknown* e) { return long{l.LeaderOperation3(e, 4, -5)}; }, true, E_UNEXPECTED,
       32, 16,
       [](ZYNBaseUnknown* e) {
         return A{Address(e), 4, -5};
       }},
      {4, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation4(P1, 7)}; }, true, E_UNEXPECTED, 33, 18,
       [](ZYNBaseUnknown*) {
         return A{Address(P1), 7};
       }},
      {6, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation6()}; }, true, -1, 9, 7,
       [](ZYNBaseUnknown*) { return A{}; }},
      {7,
       [](ZYNIDbcLeader& l, ZYNBaseUnknown*) {
         l.LeaderOperation7(-9);
         return 0L;
       },
       false, 0, 13, 11, [](ZYNBaseUnknown*) { return A{-9}; }},
      {8,
       [](ZYNIDbcLeader& l, ZYNBaseUnknown*) {
         l.LeaderOperation8(P2);
         return 0L;
       },
       false, 0, 5, 3, [](ZYNBaseUnknown*) { return A{Address(P2)}; }},
      {9,
       [](ZYNIDbcLeader& l, ZYNBaseUnknown*) {
         // Both pointers are passed, and the recorded list must hold them in this order.
         l.LeaderOperation9(P1, P2);
         return 0L;
       },
       false, 0, 6, 4,
       [](ZYNBaseUnknown*) {
         return A{Address(P1), Address(P2)};
       }},
      {10, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation10()}; }, true, 0, 7, 5,
       [](ZYNBaseUnknown*) { return A{}; }},
      {11,
       [](ZYNIDbcLeader& l, ZYNBaseUnknown*) {
         l.LeaderOperation11(P1);
         return 0L;
       },
       false, 0, 3, 1, [](ZYNBaseUnknown*) { return A{Address(P1)}; }},
      {12, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation12()}; }, true, -1, 4, 2,
       [](ZYNBaseUnknown*) { return A{}; }},
      {13, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation13(P2)}; }, true, E_UNEXPECTED, 30, 14,
       [](ZYNBaseUnknown*) { return A{Address(P2)}; }},
      // The boolean travels as its byte, not folded to 0 or 1.
      {14, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation14(200)}; }, true, E_UNEXPECTED, 31, 15,
       [](ZYNBaseUnknown*) { return A{200}; }},
      // The platform is handed an integer preset to 0, not the caller's.
      {15,
       [](ZYNIDbcLeader& l, ZYNBaseUnknown*) {
         // What comes back in this variable is lost when the lambda returns. The test of the out
         // integer calls the operation directly to check it.
         int value = 42;
         return long{l.LeaderOperation15(value)};
       },
       true, E_UNEXPECTED, 28, 12, [](ZYNBaseUnknown*) { return A{0}; }},
      {16, [](ZYNIDbcLeader& l, ZYNBaseUnknown*) { return long{l.LeaderOperation16(-3)}; }, true, E_UNEXPECTED, 29, 13,
       [](ZYNBaseUnknown*) { return A{-3}; }},
  };
}

// The cast to ZYNBaseUnknown makes the handle query the object for the leader interface. The
// result is empty for objects that have none, such as the text in the last test.
ZYNIDbcLeader_var LeaderOf(Object* object) { return ZYNIDbcLeader_var(static_cast<ZYNBaseUnknown*>(object)); }

// All that differs between 2D and 3D leaders, so that the tests can run the same steps on both.
struct Flavour {
  const char* name;
  std::function<Ref<Object>()> make;
  // The recorder lives in a facet of the object, so the reference returned is valid only as long
  // as that object.
  std::function<SlotRecorder&(Object&)> recorder;
  // Pointer to the member of Forwarded that holds this flavour's position: op.*slot gives 33 for
  // operation 4 on the 2D leader and 18 on the 3D one.
  int Forwarded::*slot;
};

const Flavour kFlavours[] = {
    {"DrwLeader", [] { return sim::leaders::NewDrwLeader("L"); },
     [](Object& o) -> SlotRecorder& { return o.Get<sim::drafting::LeaderFacet>()->recorder; }, &Forwarded::drwSlot},
    {"Ann3DLeader", [] { return sim::leaders::NewAnn3DLeader("L"); },
     [](Object& o) -> SlotRecorder& { return o.Get<sim::leaders::Ann3DLeaderFacet>()->recorder; },
     &Forwarded::ann3DSlot},
};

TEST(Leader, EveryOperationReachesItsPlatformOperationWithTheCallersArguments) {
  Ref<Object> element = sim::drafting::NewObject("DrwDimension");
  for (const Flavour& flavour : kFlavours) {
    for (const Forwarded& op : ForwardedOperations()) {
      SCOPED_TRACE(std::string(flavour.name) + " operation " + std::to_string(op.operation));
      // A new leader for each operation starts with an empty recorder. That lets the check below
      // demand exactly one call, which also rules out a second, unexpected call to the platform.
      Ref<Object> object = flavour.make();
      SlotRecorder& recorder = flavour.recorder(*object);
      int slot = op.*flavour.slot;
      // An answer of its own per position shows which one came back.
      recorder.answers[slot] = 1000 + slot;
      ZYNIDbcLeader_var leader = LeaderOf(object);
      ASSERT_TRUE(leader);
      long result = op.call(*leader, element);
      // Fatal, because the next line reads the first recorded call.
      ASSERT_EQ(recorder.calls.size(), 1u);
      EXPECT_EQ(recorder.calls[0], (SlotCall{slot, op.arguments(element)})) << sim::ToString(recorder.calls[0]);
      if (op.hasResult) {
        // For operation 4 this is 1033 on the 2D leader and 1018 on the 3D one. An answer taken
        // from another position, or replaced on the way, would not match.
        EXPECT_EQ(result, 1000 + slot);
      }
    }
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The bare objects have the late type of a leader but no leader facet. The extension still
// attaches, by type, and each operation must then raise one null-handler assertion and answer its
// fallback value.
TEST(Leader, LeaderWithoutItsFlavoursInterfaceAnswersTheStatedValues) {
  Ref<Object> element = sim::drafting::NewObject("DrwDimension");
  for (const char* lateType : {"DrwLeader", "Ann3DLeader"}) {
    SCOPED_TRACE(lateType);
    Ref<Object> bare = Object::Make(lateType);
    ZYNIDbcLeader_var leader = LeaderOf(bare);
    ASSERT_TRUE(leader);
    // Grows by one per call. For each type it ends at 17: the 13 rows of the table, the three
    // operations returning handles and the repeated operation 15.
    int expectedAssertions = 0;
    for (const Forwarded& op : ForwardedOperations()) {
      long result = op.call(*leader, element);
      ++expectedAssertions;
      // Operations without a result have nothing to compare, but their assertion is counted all
      // the same.
      if (op.hasResult) {
        EXPECT_EQ(result, op.missing) << op.operation;
      }
    }
    EXPECT_FALSE(leader->GetAssociativePosition());
    EXPECT_FALSE(leader->GetAssociativeOrientation());
    EXPECT_FALSE(leader->GetRelatedSpecObject());
    expectedAssertions += 3;
    int value = 42;
    // Called once more outside the table, where the variable stays visible: on this path the
    // preset of 0 seen elsewhere must not reach the caller.
    EXPECT_EQ(leader->LeaderOperation15(value), E_UNEXPECTED);
    EXPECT_EQ(value, 42);  // untouched
    ++expectedAssertions;
    EXPECT_EQ(zyntest::NullHandlerAssertions(), expectedAssertions);
    // The expected count starts again at 0 for the second type, so the assertions recorded for the
    // first have to go.
    sim::Journal::Clear();
  }
}

// The platform works on an integer preset to 0, which is copied to the caller on success. Starting
// from 42 tells that apart from a variable left alone.
TEST(Leader, OutIntegerIsWhatThePlatformWroteOrZero) {
  for (const Flavour& flavour : kFlavours) {
    SCOPED_TRACE(flavour.name);
    Ref<Object> object = flavour.make();
    SlotRecorder& recorder = flavour.recorder(*object);
    ZYNIDbcLeader_var leader = LeaderOf(object);
    int value = 42;
    EXPECT_EQ(leader->LeaderOperation15(value), S_OK);
    EXPECT_EQ(value, 0);  // succeeded without writing
    recorder.outValue = 17;
    value = 42;
    EXPECT_EQ(leader->LeaderOperation15(value), S_OK);
    EXPECT_EQ(value, 17);
    // 28 and 12 are the positions of operation 15 in the table above and must change together with
    // that row.
    recorder.answers[flavour.slot == &Forwarded::drwSlot ? 28 : 12] = E_FAIL;
    value = 42;
    EXPECT_EQ(leader->LeaderOperation15(value), E_FAIL);  // the platform's failure, unchanged
  }
}

// Each link object carries just one of the two link interfaces. That makes it possible to tell a
// correct link from one put in the wrong place.
TEST(Leader, LinksAreTheLeadersOwnAndNullWhenTheyAreNoLinks) {
  Ref<Object> position = Object::Make("Link");
  position->Add<sim::drafting::Marker<ZYNIDrwAssociativePosition>>();
  Ref<Object> orientation = Object::Make("Link");
  orientation->Add<sim::drafting::Marker<ZYNIDrwAssociativeOrientation>>();

  Ref<Object> drw = sim::leaders::NewDrwLeader();
  auto* drwFacet = drw->Get<sim::drafting::LeaderFacet>();
  drwFacet->positionalLink = position.get();
  drwFacet->orientationLink = orientation.get();
  Ref<Object> ann = sim::leaders::NewAnn3DLeader();
  auto* annFacet = ann->Get<sim::leaders::Ann3DLeaderFacet>();
  annFacet->position = position.get();
  annFacet->orientation = orientation.get();

  // The same two link objects serve both leaders. The plain pointers in the list are kept alive by
  // drw and ann.
  for (Object* object : {drw.get(), ann.get()}) {
    SCOPED_TRACE(object->GetLateType());
    ZYNIDbcLeader_var leader = LeaderOf(object);
    ZYNIDrwAssociativePosition_var p = leader->GetAssociativePosition();
    ZYNIDrwAssociativeOrientation_var o = leader->GetAssociativeOrientation();
    ASSERT_TRUE(p);
    ASSERT_TRUE(o);
    // Identity is asked of the object because the handle points to its link interface, whose
    // address need not be that of the object.
    EXPECT_EQ(p->IsEqual(position.get()), 1);
    EXPECT_EQ(o->IsEqual(orientation.get()), 1);
  }
  // Links swapped: neither answers the other's interface.
  drwFacet->positionalLink = orientation.get();
  // With the links exchanged, each query for an interface fails. The outcome is a null handle
  // without an assertion, unlike the case of a missing leader interface.
  drwFacet->orientationLink = position.get();
  ZYNIDbcLeader_var leader = LeaderOf(drw);
  EXPECT_FALSE(leader->GetAssociativePosition());
  EXPECT_FALSE(leader->GetAssociativeOrientation());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The two flavours find the related object in different ways, and the recorders show which way was
// taken.
TEST(Leader, RelatedObjectOfA2DLeaderIsThePlatformsAndOfA3DLeaderItsFather) {
  Ref<Object> annotation = sim::drafting::NewObject("DrwText", "T");
  annotation->Add<sim::drafting::SpecObjectFacet>();

  Ref<Object> drw = sim::leaders::NewDrwLeader();
  drw->Get<sim::drafting::LeaderFacet>()->related = annotation.get();
  ZYNISpecObject_var related = LeaderOf(drw)->GetRelatedSpecObject();
  ASSERT_TRUE(related);
  EXPECT_EQ(related->IsEqual(annotation.get()), 1);
  // Exactly one platform call, at position 23 and without arguments.
  EXPECT_EQ(drw->Get<sim::drafting::LeaderFacet>()->recorder.calls, (std::vector<SlotCall>{{23, {}}}));

  Ref<Object> ann = sim::leaders::NewAnn3DLeader();
  auto* featureFacet = ann->Get<sim::drafting::SpecObjectFacet>();
  ZYNIDbcLeader_var leader = LeaderOf(ann);
  EXPECT_FALSE(leader->GetRelatedSpecObject());  // a root: no father, nothing to report
  // The handle was already used while there was no father. Finding the new one through it shows
  // that the father is looked up at each call and not remembered.
  featureFacet->father = annotation.get();
  related = leader->GetRelatedSpecObject();
  ASSERT_TRUE(related);
  EXPECT_EQ(related->IsEqual(annotation.get()), 1);
  // The 3D leader's own interface was not called at all: the answer came from the feature object.
  EXPECT_TRUE(ann->Get<sim::leaders::Ann3DLeaderFacet>()->recorder.calls.empty());
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Without the feature object, even though the 3D leader is there.
  ann->Remove(IID_ZYNISpecObject);
  // Having no father is a normal empty answer, but having no feature object raises an assertion.
  // The check above found none so far, so this call accounts for the 1 below.
  EXPECT_FALSE(leader->GetRelatedSpecObject());
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// Two extensions implement one interface, so both registrations name the same interface and
// identifier and differ in the extension class and the late type.
TEST(Leader, EachFlavourHasItsImplementationAndOtherObjectsHaveNone) {
  zyntest::ExpectDataExtension("ZYNEDbcDrwLeader", "ZYNIDbcLeader", "{67D1D00E-3127-40E6-B1C5-8EA5254458BE}",
                               {"DrwLeader"});
  zyntest::ExpectDataExtension("ZYNEDbcAnn3DLeader", "ZYNIDbcLeader", "{67D1D00E-3127-40E6-B1C5-8EA5254458BE}",
                               {"Ann3DLeader"});
  Ref<Object> drw = sim::leaders::NewDrwLeader();
  Ref<Object> ann = sim::leaders::NewAnn3DLeader();
  // The class name shows which extension answered. A handle that is merely not empty could not
  // tell the two apart.
  EXPECT_STREQ(LeaderOf(drw)->GetMetaObject()->GetClassName(), "ZYNEDbcDrwLeader");
  EXPECT_STREQ(LeaderOf(ann)->GetMetaObject()->GetClassName(), "ZYNEDbcAnn3DLeader");
  // The same extension on every query, extending the leader.
  EXPECT_EQ(LeaderOf(drw).get(), LeaderOf(drw).get());
  // The extension is an object of its own; GetImpl leads from it back to the leader it extends.
  EXPECT_EQ(LeaderOf(drw)->GetImpl(), drw.get());
  Ref<Object> text = sim::drafting::NewObject("DrwText");
  EXPECT_FALSE(LeaderOf(text));
  EXPECT_STREQ(ZYNIDbcLeader::ClassName(), "ZYNIDbcLeader");
  EXPECT_EQ(ZYNIDbcLeader::MetaObject()->GetKind(), ZYNMetaKind_Interface);
}

}  // namespace
