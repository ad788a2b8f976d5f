// Forwarders (plain and chained), code extensions against data extensions,
// and implementation conditions, all seen through QueryInterface.
#include <gtest/gtest.h>

#include "SimObject.h"
#include "ZYNDictionary.h"
#include "ZYNTie.h"

// Registers small implementations of two test interfaces under late type names and checks what a
// query on a sim object hands back. The suite set-up fills the dictionary once; a test then makes
// an object by late type, and converting it to a TestGreeter_var or TestCounter_var starts the
// search. The implementations answer TestCounter themselves and TestGreeter through a forwarder
// that passes Greet on. The running total in calls shows whether two pointers reach the same
// implementation, while g_alive and sim::LiveObjects show when one is gone. Live counts are
// compared with a base, so the point where a test reads that base decides what the difference
// means.
extern const IID IID_TestGreeter;
extern const IID IID_TestCounter;
const IID IID_TestGreeter = {0x7E571001, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 1, 1}};
const IID IID_TestCounter = {0x7E571002, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 1, 2}};

class TestGreeter : public ZYNBaseUnknown {
  ZYN_INTERFACE(TestGreeter, ZYNBaseUnknown)
 public:
  virtual int Greet(int times) = 0;
};
ZYN_DECLARE_HANDLE(TestGreeter);

class TestCounter : public ZYNBaseUnknown {
  ZYN_INTERFACE(TestCounter, ZYNBaseUnknown)
 public:
  virtual int Count() = 0;
};
ZYN_DECLARE_HANDLE(TestCounter);

// The forwarding of TestGreeter's operations.
template <class Impl>
class TIETestGreeter : public ZYNTieBase<TestGreeter, Impl> {
 public:
  TIETestGreeter(Impl* impl, ZYNTieKind kind) : ZYNTieBase<TestGreeter, Impl>(impl, kind) {}
  // The call is bound by name at compile time, so Impl needs a Greet taking an int but need not
  // derive from TestGreeter. The this-> is required because TieImpl comes from a base that depends
  // on the template parameters.
  int Greet(int times) override { return this->TieImpl()->Greet(times); }
};

namespace {
int g_alive = 0;

// An implementation that answers TestCounter itself and TestGreeter only
// through a forwarder; it counts its calls to show that every forwarder
// reaches the same implementation object.
class GreeterImpl : public TestCounter {
  ZYN_DECLARE_CLASS(GreeterImpl)
 public:
  GreeterImpl() { ++g_alive; }
  ~GreeterImpl() override { --g_alive; }
  // Not an override: TestCounter has no Greet, so the tests reach this one through a forwarder. It
  // returns the total and not the argument, so Greet(2) followed by Greet(3) gives 2 and then 5.
  int Greet(int times) {
    calls += times;
    return calls;
  }
  int Count() override { return calls; }
  int calls = 0;
};
ZYN_IMPLEMENT_CLASS(GreeterImpl, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(), "TieData", "Test")

class CodeImpl : public TestCounter {
  ZYN_DECLARE_CLASS(CodeImpl)
 public:
  CodeImpl() { ++g_alive; }
  ~CodeImpl() override { --g_alive; }
  // Adds one whatever the argument is, unlike GreeterImpl, so Greet(0) on a fresh instance returns
  // 1.
  int Greet(int) { return ++calls; }
  int Count() override { return calls; }
  int calls = 0;
};
ZYN_IMPLEMENT_CLASS(CodeImpl, ZYNMetaKind_CodeExtension, ZYNBaseUnknown::MetaObject(), "TieCode", "Test")

using ChainedGreeter = ZYNTie<TIETestGreeter, GreeterImpl, ZYNTieKind::Chained>;
using PlainGreeter = ZYNTie<TIETestGreeter, GreeterImpl, ZYNTieKind::Plain>;
using ChainedCodeGreeter = ZYNTie<TIETestGreeter, CodeImpl, ZYNTieKind::Chained>;

ZYNBaseUnknown* MakeGreeter() { return new GreeterImpl(); }
ZYNBaseUnknown* MakeGreeterForPlain() { return new GreeterImpl(); }
ZYNBaseUnknown* MakeCode() { return new CodeImpl(); }

// Dictionary condition: nonzero lets the entry apply to this object. An object that is not a
// sim::Object fails the cast and gets 0, the same answer as a wrong name.
int AcceptsNamedYes(ZYNBaseUnknown* object) {
  auto* o = dynamic_cast<sim::Object*>(object);
  return o && o->name == "yes" ? 1 : 0;
}
ZYNBaseUnknown* MakeConditional() { return new GreeterImpl(); }
ZYNBaseUnknown* MakeFallback() { return new CodeImpl(); }

class TieAndExtensionKinds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Both TieData entries use the same creation function and meta-class, but only the TestGreeter
    // one passes a forwarder's Create. GreeterImpl derives from TestCounter and can be handed out
    // for that interface directly.
    ZYNFillDictionary("TieData", IID_TestGreeter, &MakeGreeter, GreeterImpl::MetaObject(), &ChainedGreeter::Create);
    ZYNFillDictionary("TieData", IID_TestCounter, &MakeGreeter, GreeterImpl::MetaObject());
    ZYNFillDictionary("TiePlain", IID_TestGreeter, &MakeGreeterForPlain, GreeterImpl::MetaObject(),
                      &PlainGreeter::Create);
    ZYNFillDictionary("TieCode", IID_TestGreeter, &MakeCode, CodeImpl::MetaObject(), &ChainedCodeGreeter::Create);
    ZYNFillDictionary("TieCode", IID_TestCounter, &MakeCode, CodeImpl::MetaObject());
    // A conditional implementation on a derived late type, the base's one
    // behind it.
    ZYNDeclareLateTypeBase("CondDerived", "CondBase");
    // The nullptr fills the forwarder's place, since TestCounter needs none here, so that the
    // condition and its listed name can follow it.
    ZYNFillDictionary("CondDerived", IID_TestCounter, &MakeConditional, GreeterImpl::MetaObject(), nullptr,
                      &AcceptsNamedYes, "AcceptsNamedYes");
    ZYNFillDictionary("CondBase", IID_TestCounter, &MakeFallback, CodeImpl::MetaObject());
    ZYNFillDictionary("CondOnly", IID_TestCounter, &MakeConditional, GreeterImpl::MetaObject(), nullptr,
                      &AcceptsNamedYes, "AcceptsNamedYes");
  }
  // The dictionary is filled once for the suite, but the instance counter starts at zero for each
  // test, which lets the tests compare g_alive with absolute numbers.
  void SetUp() override { g_alive = 0; }
};

TEST_F(TieAndExtensionKinds, ForwarderMetaClassIsKindSevenNamingInterfaceAndImplementation) {
  const ZYNMetaClass* meta = ChainedGreeter::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta, PlainGreeter::MetaObject());  // one meta-class per interface and implementation
  EXPECT_STREQ(meta->GetClassName(), "TIETestGreeterGreeterImpl");
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Tie);
  ASSERT_NE(meta->GetIID(), nullptr);
  EXPECT_EQ(*meta->GetIID(), IID_TestGreeter);
  EXPECT_STREQ(meta->GetInterfaceName(), "TestGreeter");
  EXPECT_EQ(meta->GetImplementation(), GreeterImpl::MetaObject());
  ASSERT_NE(meta->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "TestGreeter");
  EXPECT_EQ(ZYNMetaClass::Find("TIETestGreeterGreeterImpl"), meta);
}

TEST_F(TieAndExtensionKinds, ChainedForwarderIsReusedWhileItLivesAndCountsItsOwnReferences) {
  auto object = sim::Object::Make("TieData");
  // Read after the object is made, so the object is already in the base and only what the queries
  // add shows up as a difference.
  long base = sim::LiveObjects();
  TestGreeter_var first = static_cast<ZYNBaseUnknown*>(object.get());
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->IsA(), "TIETestGreeterGreeterImpl");
  EXPECT_EQ(first->GetRefCount(), 1u);  // the forwarder's own count
  TestGreeter_var second = static_cast<ZYNBaseUnknown*>(object.get());
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetRefCount(), 2u);
  // Operations reach the one data extension of the object.
  EXPECT_EQ(first->Greet(2), 2);
  EXPECT_EQ(second->Greet(3), 5);
  TestCounter_var counter = static_cast<ZYNBaseUnknown*>(first.get());  // other queries go to the implementation
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->Count(), 5);
  EXPECT_EQ(first->IsEqual(object.get()), 1);
  EXPECT_TRUE(ZYNBaseUnknown_var(first.get()) == ZYNBaseUnknown_var(object.get()));
  // The implementation's own pointer goes first, then the two forwarder pointers, so the
  // forwarder's count falls from 2 to 0 while the object still lives.
  counter = nullptr;
  second = nullptr;
  first = nullptr;  // the last release deletes the forwarder
  EXPECT_EQ(sim::LiveObjects(), base + 1);  // the data extension stays with its object
  EXPECT_EQ(g_alive, 1);
  TestGreeter_var again = static_cast<ZYNBaseUnknown*>(object.get());
  ASSERT_TRUE(again);
  // The total was 2 + 3 = 5 before the forwarder went, so 5 + 1 = 6 proves the state sits in the
  // extension and not in the forwarder.
  EXPECT_EQ(again->Greet(1), 6);  // a new forwarder, the same extension
}

TEST_F(TieAndExtensionKinds, PlainForwarderIsNewAtEveryQuery) {
  auto object = sim::Object::Make("TiePlain");
  TestGreeter_var first = static_cast<ZYNBaseUnknown*>(object.get());
  TestGreeter_var second = static_cast<ZYNBaseUnknown*>(object.get());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->Greet(1), 1);
  // The second forwarder continues the first one's total, 1 + 1 = 2, so two separate forwarders
  // share one GreeterImpl.
  EXPECT_EQ(second->Greet(1), 2);
  EXPECT_TRUE(first == second);  // one component
}

TEST_F(TieAndExtensionKinds, ForwarderKeepsTheObjectAlive) {
  // Read before the object exists, so coming back to this number means that object, extension and
  // forwarder are all gone.
  long base = sim::LiveObjects();
  TestGreeter_var greeter;
  {
    auto object = sim::Object::Make("TieData");
    // The object's own handle ends with this block; from then on the forwarder's reference is the
    // one that holds it.
    greeter = static_cast<ZYNBaseUnknown*>(object.get());
  }
  ASSERT_TRUE(greeter);
  EXPECT_EQ(greeter->Greet(4), 4);
  greeter = nullptr;
  EXPECT_EQ(sim::LiveObjects(), base);
  EXPECT_EQ(g_alive, 0);
}

TEST_F(TieAndExtensionKinds, CodeExtensionLivesWhileReferencedAndIsMadeAgainAfterwards) {
  auto object = sim::Object::Make("TieCode");
  long base = sim::LiveObjects();
  {
    TestCounter_var a = static_cast<ZYNBaseUnknown*>(object.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(sim::LiveObjects(), base + 1);
    EXPECT_EQ(a->GetImpl(), object.get());
    EXPECT_EQ(a->IsEqual(object.get()), 1);
    TestCounter_var b = static_cast<ZYNBaseUnknown*>(object.get());
    EXPECT_EQ(a.get(), b.get());  // the live one is found again
    TestGreeter_var greeter = static_cast<ZYNBaseUnknown*>(object.get());
    ASSERT_TRUE(greeter);
    // CodeImpl ignores the argument and counts the call, hence 1 for Greet(0).
    EXPECT_EQ(greeter->Greet(0), 1);
    EXPECT_EQ(a->Count(), 1);  // the forwarder reached the same code extension
    void* asBase = nullptr;
    ASSERT_EQ(a->QueryInterface(IID_ZYNBaseUnknown, &asBase), S_OK);
    EXPECT_EQ(asBase, static_cast<ZYNBaseUnknown*>(object.get()));  // the base interface is the object's
    // QueryInterface returned a counted reference in a raw pointer, so it must be released by hand
    // or the count check after the block would fail.
    static_cast<ZYNBaseUnknown*>(asBase)->Release();
  }
  EXPECT_EQ(sim::LiveObjects(), base);  // gone with its last reference
  EXPECT_EQ(g_alive, 0);
  TestCounter_var again = static_cast<ZYNBaseUnknown*>(object.get());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Count(), 0);  // a fresh one: code extensions keep nothing
}

TEST_F(TieAndExtensionKinds, CodeExtensionKeepsItsObjectAlive) {
  long base = sim::LiveObjects();
  TestCounter_var counter;
  {
    auto object = sim::Object::Make("TieCode");
    counter = static_cast<ZYNBaseUnknown*>(object.get());
  }
  ASSERT_TRUE(counter);
  // The base was read before Make, so the two extra are the object and its code extension.
  EXPECT_EQ(sim::LiveObjects(), base + 2);
  counter = nullptr;
  EXPECT_EQ(sim::LiveObjects(), base);
}

TEST_F(TieAndExtensionKinds, ConditionDecidesPerObjectAndTheSearchGoesOn) {
  struct Case {
    const char* lateType;
    const char* name;
    bool answers;
    bool conditional;  // answered by the conditional implementation
  };
  const Case cases[] = {
      {"CondDerived", "yes", true, true},
      {"CondDerived", "no", true, false},  // the base late type's implementation
      {"CondOnly", "yes", true, true},
      {"CondOnly", "no", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lateType) + "/" + c.name);
    auto object = sim::Object::Make(c.lateType);
    // The name has to be set before the query below, because the condition reads it while the
    // implementation is being searched for.
    object->name = c.name;
    TestCounter_var counter = static_cast<ZYNBaseUnknown*>(object.get());
    ASSERT_EQ(static_cast<bool>(counter), c.answers);
    // The pointer is null when nothing answers, so the IsA call below must not be reached.
    if (!c.answers) continue;
    // The two creation functions make different classes, so the class name tells which entry won:
    // CondDerived with "no" falls through to CondBase and gives CodeImpl.
    EXPECT_STREQ(counter->IsA(), c.conditional ? "GreeterImpl" : "CodeImpl");
  }
  bool listed = false;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.lateType == "CondOnly") listed = e.condition == "AcceptsNamedYes";
  EXPECT_TRUE(listed);
}

}  // namespace
