// The proxy of a new object (dynamic attributes read and written through the
// proxy services, writes journalled in order), the volatile factory's string
// and object-reference values, the family tree of knowledge types, and the
// new-object dialog's page with its status.
#include <gtest/gtest.h>

#include "SimJournal.h"
#include "SimKnowledgeProxy.h"
#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeObjectAttrReadUIServices.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNPLMNewSpecificPage.h"

namespace {

using sim::Object;
using sim::Ref;
using Services = ZYNCkeObjectAttrReadUIServices;

// Drives the knowledge services through the calls a client would make and checks the outcome
// through sim::knowledge and the journal. Values come from the volatile factory as raw pointers;
// Made attaches such a pointer to a ZYNIValue_var, which then holds the reference, so values can
// be written inline as arguments. The tests set up proxies, refusals and types first, then check
// three things together: the return code, the out argument, and what was stored or recorded.
// Several of them fill an out argument beforehand to show that a failing call clears it.
ZYNIValue_var Made(ZYNIValue* fresh) {
  ZYNIValue_var value;
  value.Attach(fresh);
  return value;
}

TEST(StandInProxy, ReadsTellAMissingAttributeFromOneWithoutValue) {
  Ref<Object> proxy = sim::knowledge::NewProxy();
  Ref<Object> standard = Object::Make("PCCMemDIFStandardRep");
  sim::knowledge::SetProxyString(*proxy, DIB_STANDARD, "ISO");
  sim::knowledge::SetProxyObject(*proxy, DIB_STANDARDREP, standard.get());
  sim::knowledge::SetProxyObject(*proxy, "Empty", nullptr);
  sim::knowledge::SetProxyNoValue(*proxy, "NoValue");
  ZYNIInstance_var instance(proxy.get());

  ZYNIValue_var value;
  ASSERT_EQ(Services::GetDynamicAttributeOnProxy(instance, DIB_STANDARD, value), S_OK);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->GetValueText().ToUTF8(), "ISO");
  // A string value answers null when asked for an object, so AsObject alone cannot tell it from an
  // empty reference.
  EXPECT_EQ(value->AsObject(), nullptr);

  ASSERT_EQ(Services::GetDynamicAttributeOnProxy(instance, DIB_STANDARDREP, value), S_OK);
  ASSERT_TRUE(value);
  // AsObject returns an interface pointer, so the comparison goes through GetImpl to the object
  // behind it.
  EXPECT_EQ(value->AsObject()->GetImpl(), standard.get());

  ASSERT_EQ(Services::GetDynamicAttributeOnProxy(instance, "Empty", value), S_OK);
  // An attribute holding a null object still yields a value; only the object inside it is null.
  ASSERT_TRUE(value);
  EXPECT_EQ(value->AsObject(), nullptr);

  ASSERT_EQ(Services::GetDynamicAttributeOnProxy(instance, "NoValue", value), S_OK);
  // Here the read succeeds but there is no value at all. Callers must therefore test the value as
  // well as the return code before using it.
  EXPECT_FALSE(value);

  // Fills value again, so that the missing attribute below has something to clear.
  ASSERT_EQ(Services::GetDynamicAttributeOnProxy(instance, DIB_STANDARD, value), S_OK);
  EXPECT_EQ(Services::GetDynamicAttributeOnProxy(instance, "Missing", value), E_FAIL);
  EXPECT_FALSE(value);
  EXPECT_EQ(Services::GetDynamicAttributeOnProxy(ZYNIInstance_var(), DIB_STANDARD, value), E_FAIL);

  // The attribute still exists and was readable a moment ago; only the injected failure makes this
  // read fail.
  sim::knowledge::Proxy(*proxy).failingReads.insert(DIB_STANDARD);
  EXPECT_EQ(Services::GetDynamicAttributeOnProxy(instance, DIB_STANDARD, value), E_FAIL);
}

TEST(StandInProxy, WritesOfFactoryValuesAreKeptAndJournalledInOrder) {
  Ref<Object> proxy = sim::knowledge::NewProxy("NewSheet");
  Ref<Object> standard = Object::Make("PCCMemDIFStandardRep");
  // The journal and the list of writes show an object by this name.
  standard->name = "Company";
  ZYNIInstance_var instance(proxy.get());
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  ASSERT_TRUE(factory);

  // A null reference is a legitimate value to write, unlike the null ZYNIValue_var refused further
  // down.
  EXPECT_EQ(Services::ValuateDynamicAttributeOnProxy(instance, DIB_STANDARDREP,
                                                     Made(factory->CreateObjectReference(DIB_STANDARDREP, nullptr))),
            S_OK);
  EXPECT_EQ(Services::ValuateDynamicAttributeOnProxy(instance, DIB_STANDARD,
                                                     Made(factory->CreateString(DIB_STANDARD, "ANSI"))),
            S_OK);
  EXPECT_EQ(
      Services::ValuateDynamicAttributeOnProxy(instance, DIB_STANDARD, Made(factory->CreateString(DIB_STANDARD, ""))),
      S_OK);
  EXPECT_EQ(Services::ValuateDynamicAttributeOnProxy(
                instance, DIB_STANDARDREP, Made(factory->CreateObjectReference(DIB_STANDARDREP, standard.get()))),
            S_OK);

  // Strings are listed as name=text and references as name->object name, so the null reference
  // leaves nothing after its arrow.
  const std::vector<std::string> expected = {std::string(DIB_STANDARDREP) + "->", std::string(DIB_STANDARD) + "=ANSI",
                                             std::string(DIB_STANDARD) + "=",
                                             std::string(DIB_STANDARDREP) + "->Company"};
  EXPECT_EQ(sim::knowledge::ProxyWrites(*proxy), expected);
  std::vector<sim::Entry> journal = sim::Journal::Of("knowledge.proxyWrite");
  // Has to be an ASSERT, since the entries are indexed up to 3 below.
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[1]["proxy"], "NewSheet");
  EXPECT_EQ(journal[1]["kind"], "string");
  EXPECT_EQ(journal[3]["kind"], "object");
  EXPECT_EQ(journal[3]["value"], "Company");
  // A rewritten attribute keeps its place and takes the last value.
  ASSERT_EQ(sim::knowledge::Proxy(*proxy).attributes.size(), 2u);
  // The reference was written first and rewritten last, and it is still at index 0.
  EXPECT_EQ(sim::knowledge::Proxy(*proxy).attributes[0].name, DIB_STANDARDREP);
  EXPECT_EQ(sim::knowledge::ProxyText(*proxy, DIB_STANDARD), "");
  EXPECT_EQ(sim::knowledge::ProxyObject(*proxy, DIB_STANDARDREP)->GetImpl(), standard.get());

  // Refused writes, null values and null proxies change and journal nothing.
  sim::knowledge::Proxy(*proxy).failingWrites.insert(DIB_SHEETSTYLE);
  EXPECT_EQ(Services::ValuateDynamicAttributeOnProxy(instance, DIB_SHEETSTYLE,
                                                     Made(factory->CreateString(DIB_SHEETSTYLE, "A4"))),
            E_FAIL);
  EXPECT_EQ(Services::ValuateDynamicAttributeOnProxy(instance, DIB_SHEETSTYLE, ZYNIValue_var()), E_FAIL);
  EXPECT_EQ(Services::ValuateDynamicAttributeOnProxy(ZYNIInstance_var(), DIB_SHEETSTYLE,
                                                     Made(factory->CreateString(DIB_SHEETSTYLE, "A4"))),
            E_FAIL);
  // Still the four writes from above: none of the three refused ones was recorded.
  EXPECT_EQ(sim::Journal::Count("knowledge.proxyWrite"), 4);
  // A refused write does not create the attribute either, so there is no text to return.
  EXPECT_FALSE(sim::knowledge::ProxyText(*proxy, DIB_SHEETSTYLE));
}

TEST(StandInProxy, TheVolatileFactoryCanBeMissingOrRefuseANamedValue) {
  sim::knowledge::RefuseParameter("V_Usage");
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  ASSERT_TRUE(factory);
  // The refusal goes by name, whatever the kind of value: both a string and a reference called
  // V_Usage are refused, while Other is made as usual.
  EXPECT_EQ(factory->CreateString("V_Usage", "3DPart"), nullptr);
  EXPECT_EQ(factory->CreateObjectReference("V_Usage", nullptr), nullptr);
  ZYNIValue_var other = Made(factory->CreateString("Other", "3DPart"));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->GetValueText().ToUTF8(), "3DPart");
  // A string value is a parameter too, which can be marked as a filter.
  ZYNICkeParm_var parameter(other.get());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->MarkForFilter(1), S_OK);
  EXPECT_EQ(dynamic_cast<sim::knowledge::ParmFacet*>(parameter.get())->filterMark, 1);
  EXPECT_EQ(parameter->Valuate("Drawing"), S_OK);
  // The parameter and the value are two interfaces of one object, so a text set through one is
  // read through the other.
  EXPECT_EQ(other->GetValueText().ToUTF8(), "Drawing");
  EXPECT_EQ(parameter->GetValue().get(), other.get());
  // Object references do not offer the parameter interface; only string values do in this test.
  EXPECT_FALSE(ZYNICkeParm_var(Made(factory->CreateObjectReference("Ref", nullptr)).get()));
  ZYNCkeGlobalFunctions::InitializeLiteralsEnvironment();
  EXPECT_EQ(sim::knowledge::LiteralsInitialisations(), 1);
  sim::knowledge::SetVolatileFactoryAvailable(false);
  EXPECT_FALSE(ZYNCkeGlobalFunctions::GetVolatileFactory());
}

TEST(StandInKnowledgeTypes, RetrievedTypesAreSortsOfTheirAncestorsOnly) {
  ZYNIType_var type;
  EXPECT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("NoSuchType", type), E_FAIL);
  EXPECT_FALSE(type);
  ZYNIType_var again;
  ASSERT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("DIFStandardRep", type), S_OK);
  ASSERT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("DIFStandardRep", again), S_OK);
  // Retrieving a type twice gives the same object, not an equal copy.
  EXPECT_EQ(type.get(), again.get());
  EXPECT_EQ(sim::knowledge::TypeName(type.get()), "DIFStandardRep");

  struct Case {
    const char* type;
    const char* sortOf;
    ZYNCke::Boolean expected;
  };
  // The rows cover a type against itself, its ancestors near and far, the reverse direction and
  // unrelated types. An unknown name on the right is a plain no with S_OK, whereas retrieving an
  // unknown type fails.
  const Case cases[] = {
      {"DIFStandardRep", "DIFStandardRep", ZYNCke::True},
      {"DIFStandardRep", "PLMCoreRepReference", ZYNCke::True},
      {"DIFStandardRep", "PLMEntity", ZYNCke::True},
      {"PLMEntity", "DIFStandardRep", ZYNCke::False},
      {"PxrReference", "DIFStandardRep", ZYNCke::False},
      {"DIFLayout", "DIFSheet", ZYNCke::False},
      {"DIFSheet", "DIFObject", ZYNCke::True},
      {"MBDView", "NoSuchType", ZYNCke::False},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(c.type, type), S_OK) << c.type;
    // Starts from the opposite of the expected answer, so a call that returned S_OK without
    // setting it would be caught. For PLMEntity against DIFStandardRep it starts as True and must
    // become False.
    ZYNCke::Boolean answer = c.expected == ZYNCke::True ? ZYNCke::False : ZYNCke::True;
    EXPECT_EQ(ZYNCkeTypeProtectedServices::IsaSortOf(type, c.sortOf, answer), S_OK) << c.type << " " << c.sortOf;
    EXPECT_EQ(answer, c.expected) << c.type << " " << c.sortOf;
  }
}

TEST(StandInKnowledgeTypes, TestsDefineTypesAndMakeSortTestsFail) {
  sim::knowledge::DefineType("CompanyAnnotationSet", "DIFAnnotationSet");
  ZYNIType_var type;
  ASSERT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("CompanyAnnotationSet", type), S_OK);
  ZYNCke::Boolean answer = ZYNCke::False;
  EXPECT_EQ(ZYNCkeTypeProtectedServices::IsaSortOf(type, "PLMEntity", answer), S_OK);
  // PLMEntity is not the parent named in DefineType, so the answer needs a walk up through
  // DIFAnnotationSet.
  EXPECT_EQ(answer, ZYNCke::True);

  sim::knowledge::FailSortTests("CompanyAnnotationSet");
  EXPECT_EQ(ZYNCkeTypeProtectedServices::IsaSortOf(type, "PLMEntity", answer), E_FAIL);
  // The answer was True from the check before, so a failing sort test must reset it.
  EXPECT_EQ(answer, ZYNCke::False);
  // Set back to True to show the same reset for a null type.
  answer = ZYNCke::True;
  EXPECT_EQ(ZYNCkeTypeProtectedServices::IsaSortOf(ZYNIType_var(), "PLMEntity", answer), E_FAIL);
  EXPECT_EQ(answer, ZYNCke::False);

  // A loop made by a test ends the walk instead of hanging it.
  sim::knowledge::DefineType("LoopA", "LoopB");
  sim::knowledge::DefineType("LoopB", "LoopA");
  ASSERT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("LoopA", type), S_OK);
  EXPECT_EQ(ZYNCkeTypeProtectedServices::IsaSortOf(type, "PLMEntity", answer), S_OK);
  // Neither LoopA nor LoopB is a PLMEntity, so the walk ends with a no and not with an error.
  EXPECT_EQ(answer, ZYNCke::False);

  sim::knowledge::UndefineType("DIFSheet");
  EXPECT_EQ(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("DIFSheet", type), E_FAIL);
}

TEST(StandInNewObjectPage, IsFoundByClassFromItsChildrenAndKeepsItsStatus) {
  Ref<ZYNDlgDialog> dialog = Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "NewObjectDialog"));
  auto* page = new ZYNPLMNewSpecificPage(dialog.get(), "SpecificPage");
  // Held through the base class, so the cast has to find the page's class at run time and not from
  // the pointer's type.
  ZYNDialog* asDialog = page;
  EXPECT_EQ(ZYNSysDynamicCast<ZYNPLMNewSpecificPage>(asDialog), page);
  EXPECT_EQ(ZYNSysDynamicCast<ZYNPLMNewSpecificPage>(dialog.get()), nullptr);
  // The class description names the direct base, which links the page into the chain of classes.
  EXPECT_STREQ(ZYNPLMNewSpecificPage::MetaObject()->GetBase()->GetClassName(), "ZYNDlgFrame");
  EXPECT_EQ(page->GetPageStatus(), 1);
  page->SetPageStatus(0);
  EXPECT_EQ(page->GetPageStatus(), 0);
  // Only the call to SetPageStatus counts as a change; the initial status of 1 does not.
  EXPECT_EQ(page->GetPageStatusChanges(), 1);
}

}  // namespace
