// Measuring modes of 2D and 3D dimensions, and a leader added to a 3D
// dimension.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtensionRegistration.h"
#include "SimAnnotations.h"
#include "SimMeasuringModes.h"
#include "ZYNDrwDimServices.h"
#include "ZYNIAnnDimensionDistance.h"
#include "ZYNIAnnDimensionHole.h"
#include "ZYNIAnnDimensionRadius.h"
#include "ZYNIQrlDimension.h"
#include "ZYNQrlDimensionAdapt.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::SlotCall;
using sim::drafting::LeaderFacet;
using sim::drafting::Marker;
using sim::modes::AnnDimension;

// Asks the object for its ZYNIQrlDimension; the cast names the base through which the interface is
// looked up. An object with no implementation gives an empty handler, as the DrwText at the end
// does, so callers that use the result at once must pass a kind of dimension that has one.
ZYNIQrlDimension_var ModesOf(Object* o) { return ZYNIQrlDimension_var(static_cast<ZYNBaseUnknown*>(o)); }

// What the platform's services offer a dimension of that type.
std::vector<int> ServiceModes(ZYNDrwDimType type) {
  // The expected list comes from a fresh dimension of the same type, asked directly, so it doesn't
  // depend on the adapter under test. Only the measuring modes are returned; the representation
  // modes are dropped.
  Ref<Object> probe = sim::modes::NewDrwDimension(type);
  ZYNIDrwDimDimension_var dimension(static_cast<ZYNBaseUnknown*>(probe.get()));
  ZYNRawCollint measure, rep;
  EXPECT_EQ(ZYNDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(dimension, measure, rep), S_OK);
  return measure.Items();
}

std::vector<int> Allowed(Object* o) {
  ZYNRawCollint modes{99, 98};  // replaced, not added to
  ModesOf(o)->GetAllowedMeasuringModes(modes);
  return modes.Items();
}

TEST(DimensionMeasuringMode, A2DDimensionAnswersTheModelsModeAndTheServicesModes) {
  Ref<Object> dim = sim::modes::NewDrwDimension(ZYNDrwDimAngle);
  auto* model = dim->Get<sim::modes::DimensionMdlFacet>();
  model->mode = 5;
  model->second = 7;
  model->value = {1.5, 2.5};
  EXPECT_EQ(ModesOf(dim)->GetMeasuringMode(), 5);
  // A read that fails leaves the preset zero.
  model->answer = E_FAIL;
  EXPECT_EQ(ModesOf(dim)->GetMeasuringMode(), 0);
  // Two reads were made, and both times the model was handed four zeros. The adapter therefore
  // presets its variables on each call, and the 5 of the first read can't come back as the answer
  // of the failed second one.
  ASSERT_EQ(model->entries.size(), 2u);
  for (const auto& entry : model->entries) EXPECT_EQ(entry, (std::array<double, 4>{0, 0, 0, 0}));

  // The type is changed on one and the same object, so a list remembered from an earlier type
  // would show up as a mismatch.
  for (ZYNDrwDimType type : {ZYNDrwDimDistance, ZYNDrwDimLength, ZYNDrwDimAngle, 11}) {
    dim->Get<sim::dims::DimensionFacet>()->type = type;
    EXPECT_EQ(Allowed(dim), ServiceModes(type)) << type;
  }
  EXPECT_NE(ServiceModes(ZYNDrwDimDistance), ServiceModes(ZYNDrwDimAngle));  // the check above can tell them apart

  // Adding a leader is not offered, and nothing is touched.
  EXPECT_EQ(ModesOf(dim)->AddLeader(), E_NOTIMPL);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(DimensionMeasuringMode, ADimensionWithoutItsModelOrItsDimensionInterface) {
  Ref<Object> dim = sim::modes::NewDrwDimension(ZYNDrwDimDistance);
  dim->Remove(IID_ZYNIDrwDimDimensionMdl);
  EXPECT_EQ(ModesOf(dim)->GetMeasuringMode(), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // No dimension for the services: they offer nothing.
  dim->Remove(IID_ZYNIDrwDimDimension);
  // The assertion count is a running total: it was 1 after the missing model and is still 1 below,
  // so a missing dimension interface gives an empty list without an assertion.
  EXPECT_EQ(Allowed(dim), std::vector<int>{});
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// Starts each test with a distance dimension that has no leader yet. The parts behind it (model,
// annotation, leaders, factory, components) are reached through d, so a test can change one of
// them and then read what the adapter asked of it.
class AnnDimensionModes : public ::testing::Test {
 protected:
  AnnDimensionModes() : d(sim::modes::NewAnnDimension(ZYNDrwDimDistance)) {}
  std::vector<std::string> LeaderNames() const {
    std::vector<std::string> names;
    for (const Ref<Object>& l : d.leaders->leaders) names.push_back(l->name);
    return names;
  }
  // The elements each new leader was handed, in order.
  static std::vector<ZYNBaseUnknown*> Elements(Object* leader) {
    // Plain addresses for comparing identity and order; the leader keeps its own references, so
    // the result must not outlive it.
    std::vector<ZYNBaseUnknown*> out;
    for (const auto& e : leader->Get<LeaderFacet>()->elements) out.push_back(e.get());
    return out;
  }
  AnnDimension d;
};

TEST_F(AnnDimensionModes, WithALeaderTheModeIs8WhateverTheModelSays) {
  d.model->mode = 3;
  EXPECT_EQ(ModesOf(d.dimension)->GetMeasuringMode(), 3);
  d.leaders->leaders.push_back(sim::leaders::NewDrwLeader("Leader.1"));
  EXPECT_EQ(ModesOf(d.dimension)->GetMeasuringMode(), ZYNQrlDimMeasuringModeWithLeader);
  // The one entry dates from the first call, which answered 3. The leaders are looked at before
  // the model, and 8 is answered without reading it.
  EXPECT_EQ(d.model->entries.size(), 1u);  // the model is not read then
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(AnnDimensionModes, ModeIs0WithoutTheAnnotationInterfaceOrItsData) {
  d.model->mode = 3;
  d.annotation->data = Ref<Object>();
  // The model still says 3, so 0 shows that the adapter doesn't fall back on the model when it
  // can't find out about leaders. Each missing part adds one assertion.
  EXPECT_EQ(ModesOf(d.dimension)->GetMeasuringMode(), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  d.dimension->Remove(IID_ZYNIAnnDimension);
  EXPECT_EQ(ModesOf(d.dimension)->GetMeasuringMode(), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(AnnDimensionModes, RadiusDistanceAndHoleDimensionsMayBeMeasuredWithALeader) {
  const std::vector<int> services = ServiceModes(ZYNDrwDimDistance);
  std::vector<int> withLeader = services;
  withLeader.push_back(8);
  // The dimension was made with the distance type but carries none of the three interfaces yet:
  // the interface decides, not the type. Each one is removed before the next is added, so each is
  // shown to be enough alone. Mode 8 has to come last, because the vectors are compared in order.
  EXPECT_EQ(Allowed(d.dimension), services);  // none of the three: an angle, say
  d.dimension->Add<Marker<ZYNIAnnDimensionRadius>>();
  EXPECT_EQ(Allowed(d.dimension), withLeader);
  d.dimension->Remove(IID_ZYNIAnnDimensionRadius);
  d.dimension->Add<Marker<ZYNIAnnDimensionDistance>>();
  EXPECT_EQ(Allowed(d.dimension), withLeader);
  d.dimension->Remove(IID_ZYNIAnnDimensionDistance);
  d.dimension->Add<Marker<ZYNIAnnDimensionHole>>();
  EXPECT_EQ(Allowed(d.dimension), withLeader);
}

TEST_F(AnnDimensionModes, AddedLeaderGetsTheNextNumberTheAnchorAndTheFirstComponents) {
  Ref<Object> c1 = Object::Make("Edge"), c2 = Object::Make("Edge"), c3 = Object::Make("Edge");
  d.leaders->anchor = ZYNMathPoint2D(12.5, -4);
  // A second point far from the anchor, so that taking the wrong one of the two would show in the
  // creation point.
  d.leaders->second = ZYNMathPoint2D(99, 99);
  d.leaders->leaders.push_back(sim::leaders::NewDrwLeader("Existing"));
  const struct {
    std::vector<Object*> components;
    std::vector<ZYNBaseUnknown*> handed;
  } cases[] = {
      {{}, {}}, {{c1}, {c1}}, {{c1, c2}, {c1, c2}}, {{c1, c2, c3}, {c1}},  // with three or more, only the first
  };
  ZYNIQrlDimension_var modes = ModesOf(d.dimension);
  // A new leader's number is the leader count plus one. One leader exists already, so the four
  // cases, which all add to the same dimension, get 2, 3, 4 and 5.
  int number = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.components.size());
    d.components->components.assign(c.components.begin(), c.components.end());
    ASSERT_EQ(modes->AddLeader(), S_OK);
    // The existing leader was not made by the factory, so creations lag one behind: after the
    // first case there is 1 creation and there are 2 leaders.
    ASSERT_EQ(d.factory->creations.size(), static_cast<std::size_t>(number - 1));
    const auto& creation = d.factory->creations.back();
    EXPECT_EQ(creation.number, number);
    EXPECT_EQ(creation.point.x, 12.5);
    EXPECT_EQ(creation.point.y, -4);
    EXPECT_EQ(creation.kind, 17);
    ASSERT_EQ(d.leaders->GetLeaderCount(), number);
    EXPECT_EQ(Elements(d.leaders->leaders.back()), c.handed);
    ++number;
  }
  // The leaders are readied once per added leader, with 0 each time, however many components there
  // are.
  EXPECT_EQ(d.leaders->prepared, (std::vector<int>{0, 0, 0, 0}));
  // The dimension now has leaders of its own: it is measured with one.
  EXPECT_EQ(modes->GetMeasuringMode(), ZYNQrlDimMeasuringModeWithLeader);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(AnnDimensionModes, AddedLeaderStartsAtTheOriginWhenTheDataHasNoPoints) {
  d.leaders->anchor = ZYNMathPoint2D(5, 5);
  // The anchor (5, 5) is set but the read of the points fails, so the expected (0, 0) can only
  // come from the adapter's own starting value.
  d.leaders->pointsAnswer = E_FAIL;
  ASSERT_EQ(ModesOf(d.dimension)->AddLeader(), S_OK);  // that failure is not passed on
  ASSERT_EQ(d.factory->creations.size(), 1u);
  EXPECT_EQ(d.factory->creations[0].point.x, 0);
  EXPECT_EQ(d.factory->creations[0].point.y, 0);
}

TEST_F(AnnDimensionModes, SecondComponentIsHandedOnlyWhenTheFirstWasTaken) {
  Ref<Object> c1 = Object::Make("Edge"), c2 = Object::Make("Edge");
  d.components->components = {c1.get(), c2.get()};
  // Makes the new leader refuse its first component. The recorder must then hold that single call
  // with the address of c1, and nothing for c2.
  d.factory->leaderAnswers[32] = E_FAIL;
  ASSERT_EQ(ModesOf(d.dimension)->AddLeader(), S_OK);  // the leader's answers are not passed on
  ASSERT_EQ(d.leaders->leaders.size(), 1u);
  const auto& calls = d.leaders->leaders[0]->Get<LeaderFacet>()->recorder.calls;
  EXPECT_EQ(calls, (std::vector<SlotCall>{{32, {sim::Address(c1.get()), 0, 0}}}));
}

TEST_F(AnnDimensionModes, FactoryThatGivesNoLeaderIsAFailure) {
  d.factory->makesLeader = false;
  EXPECT_EQ(ModesOf(d.dimension)->AddLeader(), E_FAIL);
  EXPECT_EQ(d.leaders->GetLeaderCount(), 0);
  // A failing answer that still gives a leader is the platform's affair.
  d.factory->makesLeader = true;
  // The result depends on whether a leader came back, not on the factory's answer: no leader gives
  // E_FAIL, a leader with S_FALSE gives S_OK.
  d.factory->answer = S_FALSE;
  EXPECT_EQ(ModesOf(d.dimension)->AddLeader(), S_OK);
  EXPECT_EQ(d.leaders->GetLeaderCount(), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The parts are taken away from the last one AddLeader needs to the first, and from the factory on
// they stay away. Each step thus stops the call earlier than the one before; in another order an
// earlier failure would hide the later ones.
TEST_F(AnnDimensionModes, AddingALeaderFailsWithoutWhatItIsMadeFrom) {
  ZYNIQrlDimension_var modes = ModesOf(d.dimension);
  // Readying the leaders fails.
  d.leaders->prepareAnswer = E_FAIL;
  EXPECT_EQ(modes->AddLeader(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  d.leaders->prepareAnswer = S_OK;
  EXPECT_TRUE(d.factory->creations.empty());
  // No leader factory.
  d.dimension->Remove(IID_ZYNIDftElementWithLeader);
  EXPECT_EQ(modes->AddLeader(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Nothing it is attached to: reported without detail.
  d.leaders->geometry = Ref<Object>();
  EXPECT_EQ(modes->AddLeader(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // Two entries: one from the readying that failed and one from the call that then found no
  // factory. The geometry is therefore checked before anything is readied.
  EXPECT_EQ(d.leaders->prepared.size(), 2u);  // not readied that time
  // No data object, then no annotation interface.
  d.annotation->data = Ref<Object>();
  EXPECT_EQ(modes->AddLeader(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  d.dimension->Remove(IID_ZYNIAnnDimension);
  EXPECT_EQ(modes->AddLeader(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
  EXPECT_EQ(d.leaders->GetLeaderCount(), 0);
}

TEST(DimensionMeasuringModeRegistration, EachDimensionKindHasItsImplementation) {
  zyntest::ExpectDataExtension("ZYNEQrlDimensionDrwDimension", "ZYNIQrlDimension",
                               "{05D0B927-517B-4780-B5A4-F53CC9612DD5}", {"DrwDimension"});
  zyntest::ExpectDataExtension("ZYNEQrlDimensionAnnDimension", "ZYNIQrlDimension",
                               "{05D0B927-517B-4780-B5A4-F53CC9612DD5}", {"AnnDimension"});
  // Both are kinds of the exported adapter.
  Ref<Object> drw = sim::modes::NewDrwDimension(ZYNDrwDimLength);
  AnnDimension ann = sim::modes::NewAnnDimension(ZYNDrwDimLength);
  EXPECT_TRUE(ModesOf(drw)->GetMetaObject()->IsAKindOf("ZYNQrlDimensionAdapt"));
  EXPECT_TRUE(ModesOf(ann.dimension)->GetMetaObject()->IsAKindOf("ZYNQrlDimensionAdapt"));
  EXPECT_STREQ(ZYNQrlDimensionAdapt::MetaObject()->GetFramework(), "Quarlin");
  // An object of another kind gets no implementation, so the query gives an empty handler.
  Ref<Object> text = Object::Make("DrwText");
  EXPECT_FALSE(ModesOf(text));
}

}  // namespace
