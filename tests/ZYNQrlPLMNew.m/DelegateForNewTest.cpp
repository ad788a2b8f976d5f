// The delegate of the new-drawing pages: declared at load, implemented here
// as another library would, reached afresh for each answer.
#include <gtest/gtest.h>

#include "SimObject.h"
#include "ZYNDifDelegateForNew.h"
#include "ZynTest.h"

namespace {

// Compared with the iid that comes back. The caller's variable starts zeroed, so a match shows
// that GetContextTypes wrote through the reference.
const IID IID_ContextProbe = {0x5E110001, 0x0CCA, 0x4D05, {0x8C, 0x25, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

class Delegate : public ZYNIDifDelegateAttributesForNew {
  ZYN_DECLARE_CLASS(Delegate)
 public:
  // The count is what tells one delegate from the next: GetStandardSettingLocation puts it in its
  // key, so the first instance after SetUp answers key1 and the second key2.
  Delegate() { ++made; }
  HRESULT GetContextTypes(IID& iid, ZYNListValZYNUnicodeString& types) override {
    iid = IID_ContextProbe;
    types.Append(ZYNUnicodeString("Product"));
    return S_OK;
  }
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    repository = "StdRepository";
    key = ZYNString(("key" + std::to_string(made)).c_str());
    return S_OK;
  }
  HRESULT GetSheetStylePreferenceLocation(ZYNString&, ZYNString&) override { return E_FAIL; }
  HRESULT GetImposedStandard(ZYNBaseUnknown_var& standard) override {
    standard = imposed;
    // With a standard the answer is 1, not S_OK, so the test can see that a success code other
    // than zero reaches the caller unchanged.
    return imposed ? 1 : 0;
  }
  static int made;
  static bool available;
  // Not owned. The test that sets it must keep the object alive itself, and SetUp clears it so
  // that no later test meets a pointer to a released object.
  static ZYNBaseUnknown* imposed;
};
int Delegate::made = 0;
bool Delegate::available = true;
ZYNBaseUnknown* Delegate::imposed = nullptr;
ZYN_IMPLEMENT_CLASS(Delegate, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNDifDelegateAttributesForNew_3DM", "Test")
ZYNBaseUnknown* MakeDelegate() { return Delegate::available ? new Delegate() : nullptr; }

class DelegateForNew : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Registered once for the suite and left in place. Whether a delegate exists is decided inside
    // MakeDelegate at each call, so a test can take it away through the flag alone.
    ZYNFillDictionary("ZYNDifDelegateAttributesForNew_3DM", IID_ZYNIDifDelegateAttributesForNew, &MakeDelegate,
                      Delegate::MetaObject());
  }
  void SetUp() override {
    Delegate::made = 0;
    Delegate::available = true;
    Delegate::imposed = nullptr;
  }
};

TEST_F(DelegateForNew, DeclaredAtLoadWithItsIdentifier) {
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNIDifDelegateAttributesForNew), "{556906F1-0CCA-4D05-8C25-711E5C406E18}");
  const ZYNInterfaceEntry* entry = ZYNFindInterface(IID_ZYNIDifDelegateAttributesForNew);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "ZYNIDifDelegateAttributesForNew");
  EXPECT_EQ(entry->framework, "Quarlin");
  EXPECT_EQ(ZYNIDifDelegateAttributesForNew::MetaObject(), ZYNMetaClass::Find("ZYNIDifDelegateAttributesForNew"));
}

TEST_F(DelegateForNew, EachAnswerComesFromAFreshDelegateReleasedAfterwards) {
  const long live = sim::LiveObjects();
  ZYNString repository, key;
  HRESULT hr = E_FAIL;
  for (int call = 1; call <= 2; ++call) {
    ASSERT_TRUE(ZYNDifCallDelegateForNew(
        [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetStandardSettingLocation(repository, key); }, hr));
    EXPECT_EQ(hr, S_OK);
    // A delegate kept from the first call would leave the count at 1 and answer key1 again on the
    // second.
    EXPECT_EQ(std::string(key.CastToCharPtr()), "key" + std::to_string(call)) << "a new delegate each call";
    EXPECT_EQ(sim::LiveObjects(), live) << "the object and the delegate are released";
  }
  EXPECT_EQ(std::string(repository.CastToCharPtr()), "StdRepository");

  ASSERT_TRUE(ZYNDifCallDelegateForNew(
      [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetSheetStylePreferenceLocation(repository, key); }, hr));
  // Two results are kept apart: the return value says that a delegate was reached, hr what it
  // answered. Here the call succeeds and the answer is a failure.
  EXPECT_EQ(hr, E_FAIL) << "the delegate's result comes back as it is";

  sim::Ref<sim::Object> standard = sim::Object::Make("DrwStandard");
  Delegate::imposed = standard.get();
  ZYNBaseUnknown_var imposed;
  ASSERT_TRUE(
      ZYNDifCallDelegateForNew([&](ZYNIDifDelegateAttributesForNew& d) { return d.GetImposedStandard(imposed); }, hr));
  EXPECT_EQ(hr, 1);
  EXPECT_EQ(imposed.get(), standard.get());

  IID iid{};
  ZYNListValZYNUnicodeString types;
  ASSERT_TRUE(
      ZYNDifCallDelegateForNew([&](ZYNIDifDelegateAttributesForNew& d) { return d.GetContextTypes(iid, types); }, hr));
  EXPECT_EQ(iid, IID_ContextProbe);
  ASSERT_EQ(types.Size(), 1);
  // Two setting locations, one sheet-style location, one imposed standard and one context query
  // make five calls, hence five delegates.
  EXPECT_EQ(Delegate::made, 5);
}

TEST_F(DelegateForNew, WithoutADelegateNothingIsCalledAndTheResultIsUntouched) {
  Delegate::available = false;
  // A value that no delegate method here returns, so an overwritten result would show.
  HRESULT hr = 12345;
  bool called = false;
  EXPECT_FALSE(ZYNDifCallDelegateForNew(
      [&](ZYNIDifDelegateAttributesForNew&) {
        called = true;
        return S_OK;
      },
      hr));
  EXPECT_FALSE(called);
  EXPECT_EQ(hr, 12345);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace
