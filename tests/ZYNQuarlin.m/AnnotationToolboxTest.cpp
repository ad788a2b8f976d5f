// The assembly data of annotations: their status, the element they
// designate, and the rebuild of an object's reports.
#include <gtest/gtest.h>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SimAssembly.h"
#include "SimJournal.h"
#include "ZYNQrlAnnotationToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Toolbox = ZYNQrlAnnotationToolbox;

// The fixture holds one part and assembly data whose only link designates it, which is the case
// the toolbox accepts. Base() reaches the facet whose fields decide what the data answer, so a
// test changes the data through Base() and passes them to the toolbox through Data().
class AnnotationToolboxTest : public ::testing::Test {
 protected:
  AnnotationToolboxTest() : part(Object::Make("PrdPart")), data(sim::assembly::NewAssemblyData("data", {part.get()})) {}
  sim::assembly::AssemblyBaseFacet& Base() { return *data->Get<sim::assembly::AssemblyBaseFacet>(); }
  ZYNBaseUnknown_var Data() { return ZYNBaseUnknown_var(data.get()); }

  // part must stay declared before data: members are initialised in declaration order, and the
  // initialiser of data reads part.get().
  Ref<Object> part;
  Ref<Object> data;
};

TEST_F(AnnotationToolboxTest, StatusOfTheOneLink) {
  // Success codes other than S_OK are in the list too, since the status has to come back unchanged
  // and not be folded into success or failure. S_FALSE is also the answer for an object that is
  // not assembly data; there the journal holds no status call, here it holds one.
  for (HRESULT status : {S_OK, S_FALSE, E_FAIL, static_cast<HRESULT>(0x00040201)}) {
    sim::Journal::Clear();
    Base().status = status;
    EXPECT_EQ(Toolbox::CheckStatusOfAssemblyData(Data()), status);
    std::vector<sim::Entry> calls = sim::Journal::Of("assembly.status");
    ASSERT_EQ(calls.size(), 1u);
    // Links are counted from 1, as the entries of the lists are, so the single link is asked for
    // under index 1.
    EXPECT_EQ(calls[0]["index"], "1");
    EXPECT_EQ(calls[0]["flag"], "true");
    EXPECT_EQ(calls[0]["args"], "0,0");
  }
}

TEST_F(AnnotationToolboxTest, TheDesignatedElementIsADescriptorOfIt) {
  ZYNListValZYNBaseUnknown_var elements;
  // With this entry already in the list, a service that only appended would leave two entries, and
  // elements[1] would be the part itself instead of its descriptor.
  elements.Append(ZYNBaseUnknown_var(part.get()));  // emptied first
  ASSERT_EQ(Toolbox::GetElementsFromAssemblyData(Data(), elements), S_OK);
  ASSERT_EQ(elements.Size(), 1);
  // The handle is built from a plain object pointer, so testing it afterwards is what shows that
  // the entry really answers as a descriptor.
  PLMIOmbVirtualObjectDescriptor_var descriptor(elements[1].get());
  ASSERT_TRUE(descriptor);
  ZYNBaseUnknown_var described;
  ASSERT_EQ(descriptor->GetDescribedObject(described, ZYNBaseUnknown::ClassId()), S_OK);
  EXPECT_TRUE(described->IsEqual(part.get()));

  // Other assembly data designating the same part give a distinct descriptor
  // that compares 0; another part's compares otherwise.
  Ref<Object> same = sim::assembly::NewAssemblyData("same", {part.get()});
  Ref<Object> otherPart = Object::Make("PrdPart");
  Ref<Object> other = sim::assembly::NewAssemblyData("other", {otherPart.get()});
  ZYNListValZYNBaseUnknown_var sameElements, otherElements;
  // Both calls must succeed before the descriptors are taken below, because a failed call leaves
  // its list empty and there would be no entry 1 to read.
  ASSERT_EQ(Toolbox::GetElementsFromAssemblyData(ZYNBaseUnknown_var(same.get()), sameElements), S_OK);
  ASSERT_EQ(Toolbox::GetElementsFromAssemblyData(ZYNBaseUnknown_var(other.get()), otherElements), S_OK);
  PLMIOmbVirtualObjectDescriptor_var sameDescriptor(sameElements[1].get()), otherDescriptor(otherElements[1].get());
  // IsEqual tells whether two handles are the same object, Compare whether they describe the same
  // one. These two descriptors differ by the first and agree by the second, so code looking for
  // the same element has to use Compare.
  EXPECT_FALSE(sameDescriptor->IsEqual(descriptor.get()));
  EXPECT_EQ(descriptor->Compare(sameDescriptor.get()), 0);
  EXPECT_NE(descriptor->Compare(otherDescriptor.get()), 0);
  EXPECT_NE(descriptor->Compare(nullptr), 0);
}

TEST_F(AnnotationToolboxTest, AssemblyDataThatDoNotHoldOneLink) {
  Ref<Object> none = sim::assembly::NewAssemblyData("none", {});
  Ref<Object> two = sim::assembly::NewAssemblyData("two", {part.get(), part.get()});
  Ref<Object> notData = Object::Make("DrwText");
  // The two counts are per service call. The loop calls two services on each object, so the checks
  // below expect twice the number: 1 for "no link" becomes 2.
  struct Row {
    const char* what;
    ZYNBaseUnknown* object;
    HRESULT expected;
    int falseAssertions, nullHandlers;
  } rows[] = {
      {"no link", none.get(), E_UNEXPECTED, 1, 0},
      {"two links", two.get(), E_UNEXPECTED, 1, 0},
      {"not assembly data", notData.get(), S_FALSE, 0, 0},
      {"null", nullptr, E_UNEXPECTED, 0, 1},
  };
  for (const Row& row : rows) {
    // Clearing also restarts the assertion counts. Without it the second row would find the 2
    // false assertions of the first row on top of its own 2.
    sim::Journal::Clear();
    EXPECT_EQ(Toolbox::CheckStatusOfAssemblyData(ZYNBaseUnknown_var(row.object)), row.expected) << row.what;
    ZYNListValZYNBaseUnknown_var elements;
    elements.Append(ZYNBaseUnknown_var(part.get()));
    EXPECT_EQ(Toolbox::GetElementsFromAssemblyData(ZYNBaseUnknown_var(row.object), elements), row.expected) << row.what;
    // The list was filled with one part before the call, so a size of 0 shows that it is emptied
    // on failure as well and that no stale entry is left to the caller.
    EXPECT_EQ(elements.Size(), 0) << row.what;
    EXPECT_EQ(zyntest::FalseAssertions(), 2 * row.falseAssertions) << row.what;
    EXPECT_EQ(zyntest::NullHandlerAssertions(), 2 * row.nullHandlers) << row.what;
    // The number of links is settled before any status is asked for, so an object without exactly
    // one link gets no status call.
    EXPECT_EQ(sim::Journal::Count("assembly.status"), 0) << row.what;
  }
}

TEST_F(AnnotationToolboxTest, MediatorsThatDesignateNothing) {
  struct Row {
    const char* what;
    // A plain function pointer is enough because the lambdas in the rows capture nothing. Each one
    // receives the facet to change as its argument.
    void (*spoil)(sim::assembly::AssemblyBaseFacet& base);
  } rows[] = {
      {"a failing getter", [](sim::assembly::AssemblyBaseFacet& b) { b.mediatorAnswer = E_FAIL; }},
      {"a null mediator", [](sim::assembly::AssemblyBaseFacet& b) { b.mediators[0] = nullptr; }},
      {"a mediator linking to nothing",
       [](sim::assembly::AssemblyBaseFacet& b) { b.mediators[0] = sim::assembly::NewMediator(nullptr).get(); }},
  };
  for (const Row& row : rows) {
    // Each row spoils assembly data of its own, so the damage done by one row cannot decide the
    // result of the next.
    Ref<Object> spoilt = sim::assembly::NewAssemblyData("spoilt", {part.get()});
    row.spoil(*spoilt->Get<sim::assembly::AssemblyBaseFacet>());
    ZYNListValZYNBaseUnknown_var elements;
    // Having nothing to designate is answered with S_FALSE, not with a failure code. A caller that
    // only tests for failure must therefore also expect an empty list.
    EXPECT_EQ(Toolbox::GetElementsFromAssemblyData(ZYNBaseUnknown_var(spoilt.get()), elements), S_FALSE) << row.what;
    EXPECT_EQ(elements.Size(), 0) << row.what;
  }
  // The journal is not cleared between the rows, so this one check covers all three: a mediator
  // without an element is an ordinary case and is not reported.
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(AnnotationToolboxTest, ReportsAreBuiltInOrderWhateverTheyAnswer) {
  Ref<Object> owner = Object::Make("DrwDimension");
  auto* reports = owner->Add<sim::assembly::ReportsFacet>();
  Ref<Object> first = sim::assembly::NewReport("first");
  Ref<Object> failing = sim::assembly::NewReport("failing");
  // The failure is only what the report answers: its build is still recorded, and the result of
  // UpdateReports stays S_OK.
  failing->Get<sim::assembly::BuildFacet>()->answer = E_FAIL;
  // This report stands before the last one, so finding "last" among the built reports shows that
  // the loop goes on after a report it has to pass over.
  Ref<Object> unbuildable = sim::assembly::NewReport("unbuildable", false);
  Ref<Object> last = sim::assembly::NewReport("last");
  reports->reports = {first.get(), failing.get(), unbuildable.get(), last.get()};
  EXPECT_EQ(Toolbox::UpdateReports(owner.get()), S_OK);
  std::vector<std::string> built;
  for (const sim::Entry& e : sim::Journal::Of("report.build")) built.push_back(e["report"]);
  EXPECT_EQ(built, (std::vector<std::string>{"first", "failing", "last"}));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);  // the report that cannot be built

  reports->reports.clear();
  EXPECT_EQ(Toolbox::UpdateReports(owner.get()), S_OK);
  reports->answer = E_FAIL;  // an unreadable list is not looked at
  EXPECT_EQ(Toolbox::UpdateReports(owner.get()), S_OK);
  // The three builds are those of the first call. The journal is kept since then, so an unchanged
  // count proves that neither the empty list nor the unreadable one built anything.
  EXPECT_EQ(sim::Journal::Count("report.build"), 3);

  Ref<Object> withoutReports = Object::Make("DrwText");
  EXPECT_EQ(Toolbox::UpdateReports(withoutReports.get()), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::UpdateReports(nullptr), E_UNEXPECTED);
  // One comes from the owner that has no reports and one from the null owner: both end in the same
  // null-handle check.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

}  // namespace
