// The stand-in's dimension objects as the dimension panels read and write
// them: failable reads, counted writes, the data two names share, the
// journalled refreshes and the standard's description records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDimensionPanels.h"
#include "SimJournal.h"
#include "SimStandard.h"
#include "SlotPosition.h"
#include "ZYNAnnDrivingDimServices.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwDimValueComponent.h"

namespace {

using sim::Object;
using sim::Ref;
using zyntest::Position;

// Drives simulated dimension objects from both ends: a test sets data and answers in the facets
// reached through the panel and then calls the public interfaces, or writes through the interfaces
// and looks at the facets. The reads, counted writes, dual part, journalled updates and driving
// checks go this way. The slot table and the standard's description records stand apart and use no
// facet of the panel. A scripted answer stays in force until it is set again, so a step that needs
// another one must set it first.
constexpr HRESULT kNotModifiable = 0x00040201;

// GoogleTest builds a new fixture object for each test, so the dimension, its facets and their
// write counts start afresh and the exact counts expected below hold in whatever order the tests
// run.
class DimensionPanelsStandIn : public ::testing::Test {
 protected:
  // Must stay declared before panel: members are initialised in declaration order, and panel's
  // initialiser dereferences this reference.
  Ref<Object> dimension = sim::dims::NewPanelDimension("D1", ZYNDrwDimDistance, "ANSI");
  // Gives direct access to the data behind the interfaces, so a test can script an answer or
  // inspect what a write stored without going through the operation being tested.
  sim::dims::Panel panel = sim::dims::MakePanel(*dimension);
};

// The rows expecting -1 state that these functions have no position of their own. Were one of them
// made a new virtual function, it would take a slot and could push later operations along. The
// last three rows check operations that come after the numbered ones.
TEST_F(DimensionPanelsStandIn, NamedOperationsKeepTheirNumberedSlots) {
  struct Case {
    const char* operation;
    long position, expected;
  } cases[] = {
      {"ZYNIDrwDimDimension::GetDimType", Position(&ZYNIDrwDimDimension::GetDimType), 1},
      {"ZYNIDrwDimDimension::GetExtensionLine", Position(&ZYNIDrwDimDimension::GetExtensionLine), 3},
      {"ZYNIDrwDimDimension::GetValue", Position(&ZYNIDrwDimDimension::GetValue), 5},
      {"ZYNIDrwDimValue::GetMainComponent", Position(&ZYNIDrwDimValue::GetMainComponent), 6},
      {"ZYNIDrwDimValue::GetDualComponent", Position(&ZYNIDrwDimValue::GetDualComponent), 7},
      {"ZYNIDrwDimValueComponent::GetNumericalFormat", Position(&ZYNIDrwDimValueComponent::GetNumericalFormat), 5},
      {"ZYNIDrwDimNumericalFormat::GetDescriptionName", Position(&ZYNIDrwDimNumericalFormat::GetDescriptionName), 1},
      {"ZYNIAnnotationStandard::GetNumberOfEntries", Position(&ZYNIAnnotationStandard::GetNumberOfEntries), 11},
      {"ZYNIAnnotationStandard::GetEntryName", Position(&ZYNIAnnotationStandard::GetEntryName), 13},
      {"ZYNIAnnotationStandard::GetEntry", Position(&ZYNIAnnotationStandard::GetEntry), 15},
      // The panels' names for them add no operation.
      {"ZYNIAnnotationStandard::GetDescriptionAt", Position(&ZYNIAnnotationStandard::GetDescriptionAt), -1},
      {"ZYNIDftDimCumulate::IsCumulated", Position(&ZYNIDftDimCumulate::IsCumulated), -1},
      // Operations after the numbered ones leave them where they were.
      {"ZYNIDrwDimDimension::GetClipping", Position(&ZYNIDrwDimDimension::GetClipping), 37},
      {"ZYNIDrwDimDimensionMdl::GetMeasureMode", Position(&ZYNIDrwDimDimensionMdl::GetMeasureMode), 39},
      {"ZYNIDrwAnnotation::GetOrientationLink", Position(&ZYNIDrwAnnotation::GetOrientationLink), 18},
  };
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

// One read of the panels through its interface, with the datum the stand-in
// holds and its answer.
struct ReadCase {
  const char* name;
  std::function<void(sim::dims::Panel&, HRESULT)> script;  // stores 7 and the answer
  // The double carries the preset in and the result out, whatever integer or byte type the
  // operation itself uses. A reader must copy its local back even after a failure, or a wrongly
  // changed output would go unnoticed.
  std::function<HRESULT(Object&, double&)> read;           // reads into a preset value
};

// Runs each row with three answers, with one loop body for operations of different interfaces and
// output types. The rows share the fixture's one dimension, so each iteration scripts its own
// datum and answer before it reads.
TEST_F(DimensionPanelsStandIn, EveryReadGivesItsDatumAndAFailingOneLeavesItsOutput) {
  // Reaches the value object through the dimension on each call, as a client would, instead of
  // taking panel.value. A row using it therefore also depends on GetValue handing out the object
  // whose facet was scripted.
  auto value = [](Object& d) {
    ZYNIDrwDimDimension_var dim(&d);
    ZYNBaseUnknown_var v;
    dim->GetValue(v);
    return ZYNIDrwDimValue_var(v.get());
  };
  // Walks from the dimension to its value, to the main component, to that component's numerical
  // format at index 1. This is the format that panel.mainFormat scripts. The lambda holds value by
  // reference, and the table's readers hold both, so the two must live until the loop below has
  // finished.
  auto format = [&](Object& d) {
    ZYNBaseUnknown_var part, f;
    value(d)->GetMainComponent(part);
    ZYNIDrwDimValueComponent_var(part.get())->GetNumericalFormat(f, 1);
    return ZYNIDrwDimNumericalFormat_var(f.get());
  };
  // Two pairs of rows script the same field on purpose. "value angle" and "annotation angle" both
  // set p.value->angle, and "second offset" and "offset across" both set p.value->across, which
  // shows that two interface names read one shared datum.
  const std::vector<ReadCase> cases = {
      {"reference", [](sim::dims::Panel& p, HRESULT a) { p.value->reference = 7, p.value->referenceAnswer = a; },
       [&](Object& d, double& out) {
         // The operation wants an int, so the preset goes through a local: 3.0 becomes 3, the call
         // may replace it, and the copy back after the call turns the outcome into a double again.
         // The other integer rows work alike.
         int i = int(out);
         HRESULT hr = value(d)->GetReference(i);
         out = i;
         return hr;
       }},
      {"orientation", [](sim::dims::Panel& p, HRESULT a) { p.value->orientation = 7, p.value->orientationAnswer = a; },
       [&](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = value(d)->GetOrientation(i);
         out = i;
         return hr;
       }},
      {"value angle", [](sim::dims::Panel& p, HRESULT a) { p.value->angle = 7, p.value->angleAnswer = a; },
       [&](Object& d, double& out) { return value(d)->GetAngle(out); }},
      {"annotation angle", [](sim::dims::Panel& p, HRESULT a) { p.value->angle = 7, p.value->angleAnswer = a; },
       [](Object& d, double& out) { return ZYNIDrwAnnotation_var(&d)->GetAngle(out); }},
      {"second offset", [](sim::dims::Panel& p, HRESULT a) { p.value->across = 7, p.value->offsetAnswer = a; },
       [&](Object& d, double& out) {
         // GetOffsets delivers two numbers at once. Only the second one is compared, so the first
         // goes into a local that is dropped.
         double first = 0;
         return value(d)->GetOffsets(first, out);
       }},
      {"offset across", [](sim::dims::Panel& p, HRESULT a) { p.value->across = 7, p.value->offsetAnswer = a; },
       [&](Object& d, double& out) {
         double along = 0;
         return value(d)->GetValueOffset(along, out);
       }},
      {"dual mode", [](sim::dims::Panel& p, HRESULT a) { p.value->dualMode = 7, p.value->dualModeAnswer = a; },
       [&](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = value(d)->GetDualMode(i);
         out = i;
         return hr;
       }},
      {"unit order",
       [](sim::dims::Panel& p, HRESULT a) { p.mainFormat->unitOrder = 7, p.mainFormat->unitOrderAnswer = a; },
       [&](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = format(d)->GetUnitOrder(i);
         out = i;
         return hr;
       }},
      {"display format",
       [](sim::dims::Panel& p, HRESULT a) { p.mainFormat->displayFormat = 7, p.mainFormat->displayFormatAnswer = a; },
       [&](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = format(d)->GetDisplayFormat(i);
         out = i;
         return hr;
       }},
      {"precision",
       [](sim::dims::Panel& p, HRESULT a) { p.mainFormat->precision = 7, p.mainFormat->precisionAnswer = a; },
       [&](Object& d, double& out) { return format(d)->GetPrecision(out); }},
      {"value position state",
       [](sim::dims::Panel& p, HRESULT a) { p.dimension->positionState = 7, p.dimension->positionStateAnswer = a; },
       [](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = ZYNIDrwDimDimension_var(&d)->GetValuePositionState(i);
         out = i;
         return hr;
       }},
      {"in/out position",
       [](sim::dims::Panel& p, HRESULT a) { p.dimension->inOutPosition = 7, p.dimension->inOutPositionAnswer = a; },
       [](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = ZYNIDrwDimDimension_var(&d)->GetInOutPosition(i);
         out = i;
         return hr;
       }},
      {"automatic placement offered",
       [](sim::dims::Panel& p, HRESULT a) { p.dimension->automaticAvailable = 7, p.dimension->automaticAnswer = a; },
       [](Object& d, double& out) {
         // The flag is a byte, and 7 is a deliberate choice over 0 or 1: it shows that the stored
         // byte is passed on unchanged and not reduced to a truth value.
         unsigned char b = static_cast<unsigned char>(out);
         HRESULT hr = ZYNIDrwDimDimension_var(&d)->IsAutomaticPositionAvailable(b);
         out = b;
         return hr;
       }},
      {"in/out placement offered",
       [](sim::dims::Panel& p, HRESULT a) { p.dimension->inOutAvailable = 7, p.dimension->inOutAvailableAnswer = a; },
       [](Object& d, double& out) {
         unsigned char b = static_cast<unsigned char>(out);
         HRESULT hr = ZYNIDrwDimDimension_var(&d)->IsInOutPositionAvailable(b);
         out = b;
         return hr;
       }},
      {"break", [](sim::dims::Panel& p, HRESULT a) { p.model->breakTaken = 7, p.model->breakAnswer = a; },
       [](Object& d, double& out) {
         int i = int(out);
         HRESULT hr = ZYNIDrwDimDimensionMdl_var(&d)->GetBreakTakenIntoAccount(i);
         out = i;
         return hr;
       }},
      {"projection kind", [](sim::dims::Panel& p, HRESULT a) { p.projection->kind = 7, p.projection->answer = a; },
       [](Object& d, double& out) {
         ZYNBaseUnknown_var info;
         // The projection data sits in an object of its own, so the reader fetches that first. The
         // scripted answer belongs to GetProjectionKind on that object, not to GetProjectionInfo.
         ZYNIDrwDimDimension_var(&d)->GetProjectionInfo(info);
         int kind = int(out), second = 0;
         HRESULT hr = ZYNDrwDimProjectionInfo_var(info.get())->GetProjectionKind(kind, second);
         out = kind;
         return hr;
       }},
  };
  for (const ReadCase& c : cases) {
    // The middle answer is the important one: as an HRESULT it is not negative, so it counts as
    // success while differing from S_OK. A reader testing for equality with S_OK would wrongly
    // treat it as a failure.
    for (HRESULT answer : {S_OK, kNotModifiable, E_FAIL}) {
      SCOPED_TRACE(std::string(c.name) + " answering " + std::to_string(answer));
      // Stores 7 and the answer again on each pass. Without this, the E_FAIL left by "second
      // offset" would still be in offsetAnswer when "offset across" starts with S_OK.
      c.script(panel, answer);
      double out = 3;
      EXPECT_EQ(c.read(*dimension, out), answer);
      // Starting from 3, the two success codes must leave 7, and E_FAIL must leave the 3
      // untouched. Since preset and datum differ, a read that does nothing can't pass as one that
      // worked.
      EXPECT_EQ(out, answer == E_FAIL ? 3 : 7);
    }
  }
}

// Follows the write counters through successes and failures. Each facet keeps its own count and
// its own setAnswer, so the order of the calls here fixes the totals expected further down.
TEST_F(DimensionPanelsStandIn, WritesStoreAndCountAndAFailingOneStoresNothing) {
  ZYNIDrwDimDimension_var dim(dimension.get());
  ZYNBaseUnknown_var v;
  dim->GetValue(v);
  ZYNIDrwDimValue_var value(v.get());
  EXPECT_EQ(value->SetReference(2), S_OK);
  EXPECT_EQ(value->SetOffsets(1.5, -4), S_OK);
  EXPECT_EQ(dim->SetInOutPosition(2), S_OK);
  EXPECT_EQ(panel.value->reference, 2);
  EXPECT_EQ(panel.value->along, 1.5);
  EXPECT_EQ(panel.value->across, -4);
  EXPECT_EQ(panel.dimension->inOutPosition, 2);

  // Three facets are told to refuse writes from here on. What was stored before stays, and
  // panel.dimension is left out because no further write goes to it.
  panel.value->setAnswer = E_FAIL;
  panel.cst->setAnswer = E_FAIL;
  panel.mainFormat->setAnswer = E_FAIL;
  EXPECT_EQ(value->SetAngle(30), E_FAIL);
  EXPECT_EQ(ZYNICst_var(dimension.get())->SetMode(ZYNCstVal_Mode_Constrained), E_FAIL);
  EXPECT_EQ(panel.value->angle, 0);
  EXPECT_EQ(panel.cst->mode, ZYNCstVal_Mode_Measured);
  // The count covers attempts, not stored values: SetReference and SetOffsets succeeded, SetAngle
  // failed, and together they make 3. SetOffsets counts once although it stores two numbers.
  EXPECT_EQ(panel.value->writes, 3);
  EXPECT_EQ(panel.cst->writes, 1);
  EXPECT_EQ(panel.dimension->writes, 1);

  ZYNBaseUnknown_var part, f;
  value->GetMainComponent(part);
  ZYNIDrwDimValueComponent_var(part.get())->GetNumericalFormat(f, 1);
  ZYNIDrwDimNumericalFormat_var format(f.get());
  EXPECT_EQ(format->SetDescriptionName("JIS"), E_FAIL);
  // Lets the same format accept writes again, to show that a refusal isn't permanent. Its count
  // ends at 2, the refused SetDescriptionName plus the accepted SetUnitOrder, while the name is
  // still "ANSI".
  panel.mainFormat->setAnswer = S_OK;
  EXPECT_EQ(format->SetUnitOrder(3), S_OK);
  EXPECT_EQ(panel.mainFormat->name, "ANSI");
  EXPECT_EQ(panel.mainFormat->unitOrder, 3);
  EXPECT_EQ(panel.mainFormat->writes, 2);
}

// Covers the three states of the dual part in order: absent, made by default, and replaced by a
// given part. The order matters, because the first read expects E_FAIL and holds only until a dual
// part has been set.
TEST_F(DimensionPanelsStandIn, ANullDualPartMakesADefaultOneAndAGivenOneIsKept) {
  ZYNIDrwDimValue_var value(panel.value);
  ZYNBaseUnknown_var dual;
  EXPECT_EQ(value->GetDualComponent(dual), E_FAIL);
  EXPECT_FALSE(dual);

  // A null component is a request here, not an error: the call answers S_OK, and from then on
  // GetDualComponent finds a part that has a numerical format of its own.
  EXPECT_EQ(value->SetDualComponent(ZYNIDrwDimValueComponent_var()), S_OK);
  ASSERT_EQ(value->GetDualComponent(dual), S_OK);
  ZYNBaseUnknown_var f;
  ASSERT_EQ(ZYNIDrwDimValueComponent_var(dual.get())->GetNumericalFormat(f, 1), S_OK);
  ZYNIDrwDimNumericalFormat_var format(f.get());
  ASSERT_TRUE(format);
  ZYNUnicodeString name("kept");
  EXPECT_EQ(format->GetDescriptionName(name), S_OK);
  EXPECT_EQ(name.ToUTF8(), "");

  // The main part given as the dual one is that very part.
  ZYNBaseUnknown_var main;
  value->GetMainComponent(main);
  EXPECT_EQ(value->SetDualComponent(ZYNIDrwDimValueComponent_var(main.get())), S_OK);
  EXPECT_EQ(panel.value->dualPart.get(), panel.value->mainPart.get());
}

// Shows that a call is journalled whatever it answers: Update is scripted to fail and still leaves
// its entry. The journal keeps arguments as text, so level 10 is compared with "10".
TEST_F(DimensionPanelsStandIn, UpdateAndRefreshAreJournalledWithTheirArgument) {
  panel.model->updateAnswer = E_FAIL;
  EXPECT_EQ(ZYNIDrwDimDimensionMdl_var(dimension.get())->Update(10), E_FAIL);
  int flag = 0;
  EXPECT_EQ(ZYNIDrwProperties_var(dimension.get())->Refresh(flag), S_OK);
  const std::vector<sim::Entry> updates = sim::Journal::Of("dimension.update");
  const std::vector<sim::Entry> refreshes = sim::Journal::Of("dimension.refresh");
  // Stops the test unless there is exactly one entry, because the checks below index element 0,
  // which an empty vector doesn't have.
  ASSERT_EQ(updates.size(), 1u);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(updates[0]["dimension"], "D1");
  EXPECT_EQ(updates[0]["level"], "10");
  EXPECT_EQ(refreshes[0]["dimension"], "D1");
  EXPECT_EQ(refreshes[0]["flag"], "0");
}

TEST_F(DimensionPanelsStandIn, CanDriveFollowsTheDrivingAnswerAndIsZeroWithoutOne) {
  EXPECT_NE(ZYNAnnDrivingDimServices::CanDrive(dimension.get()), 0);
  panel.driving->canDrive = 0;
  EXPECT_EQ(ZYNAnnDrivingDimServices::CanDrive(dimension.get()), 0);
  // Made with NewDimension instead of NewPanelDimension, so it has no driving answer to consult.
  // CanDrive then gives 0, the same result as for a null pointer or an explicit refusal, and a
  // caller can't tell these apart.
  Ref<Object> plain = sim::dims::NewDimension("plain", 0, nullptr, {});
  EXPECT_EQ(ZYNAnnDrivingDimServices::CanDrive(plain.get()), 0);
  EXPECT_EQ(ZYNAnnDrivingDimServices::CanDrive(nullptr), 0);
  // The cumulated test reads the cumulate mode.
  panel.cumulate->mode = 0;
  EXPECT_EQ(ZYNIDftDimCumulate_var(dimension.get())->IsCumulated(), 0);
}

// Builds a standard by hand, then reads its sections by position through the public interface.
// Positions count from 1, so position 3 of NUMERICAL_DISPLAY is "DEG" and position 4 is already
// past the end.
TEST_F(DimensionPanelsStandIn, TheFifteenthStandardSlotGivesARecordOfKindAndFactors) {
  Ref<Object> standard = sim::standard::NewAnnotationStandard();
  auto* facet = standard->Get<sim::standard::AnnotationStandardFacet>();
  facet->AddNumericalDisplay("MM", 1, 1.0, {1.0, 10.0});
  sim::standard::Entry withFactors{"MM", 1};
  withFactors.factors = 3;  // the entry's own count wins over its description's
  sim::standard::Entry text{"TXT", 2};
  // Makes the entry's number unreadable as an integer. This is why the row for position 2 expects
  // E_FAIL for "FTYFOR" although the entry was given the kind 2.
  text.integer = false;
  // Assigning the list replaces whatever the section held, and its order sets the positions: "MM"
  // is 1, "TXT" is 2 and "DEG" is 3. "DEG" gets no factor count, so its "FNBFAC" row expects a
  // failure.
  facet->sections["NUMERICAL_DISPLAY"].entries = {withFactors, text, {"DEG", 2}};
  facet->sections["TOLERANCE"].entries = {{"TOL", 5}};
  ZYNIAnnotationStandard_var annotation(standard.get());
  ASSERT_TRUE(annotation);
  EXPECT_EQ(annotation->GetDescriptionCount("NUMERICAL_DISPLAY"), 3);
  ZYNUnicodeString name;
  EXPECT_EQ(annotation->GetDescriptionName("NUMERICAL_DISPLAY", 3, name), S_OK);
  EXPECT_EQ(name.ToUTF8(), "DEG");

  struct Case {
    const char* section;
    int position;
    const char* key;
    HRESULT expectedAnswer;
    int expected;
  } cases[] = {
      {"NUMERICAL_DISPLAY", 1, "FTYFOR", S_OK, 1}, {"NUMERICAL_DISPLAY", 1, "FNBFAC", S_OK, 3},
      {"NUMERICAL_DISPLAY", 1, "FUNITE", S_OK, 1}, {"NUMERICAL_DISPLAY", 2, "FTYFOR", E_FAIL, -1},
      {"NUMERICAL_DISPLAY", 3, "FTYFOR", S_OK, 2}, {"NUMERICAL_DISPLAY", 3, "FNBFAC", E_FAIL, -1},
      {"TOLERANCE", 1, "TolType", S_OK, 5},
  };
  // The key for the kind depends on the section: "FTYFOR" in NUMERICAL_DISPLAY, "TolType" in
  // TOLERANCE. For "MM", "FNBFAC" gives the 3 set on the entry, not the 2 factors listed in its
  // description.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.position) + " " + c.key);
    ZYNDrwDescription* record = annotation->GetDescriptionAt(c.section, c.position);
    ASSERT_NE(record, nullptr);
    int value = -1;
    // A key may have no value at all, or one that can't be read as an integer. The line below
    // folds both into E_FAIL, and in either case value must keep its -1.
    const ZYNDrwSTDValue* v = record->GetValue(c.key);
    EXPECT_EQ(v ? v->AsInteger(value) : E_FAIL, c.expectedAnswer);
    EXPECT_EQ(value, c.expected);
    // Each record returned by GetDescriptionAt has to be released by its caller, and only after v
    // was used, since v was obtained from the record. A skipped release would show in the live
    // counts checked at the end.
    record->Release();
  }
  EXPECT_EQ(annotation->GetDescriptionAt("NUMERICAL_DISPLAY", 4), nullptr);
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
  EXPECT_EQ(sim::standard::LiveEntries(), 0);
}

}  // namespace
