// Run by the proxy-bound pages suite, once with "ActivateStreamOnLayoutAndOnAS"
// set and once without; not a suite of its own. The page of new drawing
// sheets outside the FL mode asks a delegate registered here, as another
// library would, where the settings lie.
#include <gtest/gtest.h>

#include "SimKnowledgeProxy.h"
#include "SimNamedStandards.h"
#include "SimSettings.h"
#include "SimStandardProductData.h"
#include "ZYNDifDelegateForNew.h"
#include "ZYNDifFrameForNew.h"
#include "ZYNEnv.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZynTest.h"

namespace {

// Answers the frame's two location questions with fixed names. They have to match the repositories
// filled in SetUp, or the frame would look in places that hold no settings.
class Delegate : public ZYNIDifDelegateAttributesForNew {
  ZYN_DECLARE_CLASS(Delegate)
 public:
  HRESULT GetContextTypes(IID&, ZYNListValZYNUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    repository = "DelegateRepository";
    key = "delegateStandard";
    return S_OK;
  }
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override {
    repository = "DelegatePreferences";
    key = "delegateStyle";
    return S_OK;
  }
  // Returns 0, which is S_OK, and leaves the argument as it came, so no standard is imposed
  // through it.
  HRESULT GetImposedStandard(ZYNBaseUnknown_var&) override { return 0; }
  static bool available;
};
bool Delegate::available = true;
ZYN_IMPLEMENT_CLASS(Delegate, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNDifDelegateAttributesForNew_3DM", "Test")
ZYNBaseUnknown* MakeDelegate() { return Delegate::available ? new Delegate() : nullptr; }

// Read now, before the test unsets it: the library read it at load.
const bool g_streamSet = ZYNGetEnv("ActivateStreamOnLayoutAndOnAS") != nullptr;

class DelegatedPage : public ::testing::Test {
 protected:
  // Registration is done once for the suite, as the dictionary outlives the single tests; what
  // changes from test to test is the flag.
  static void SetUpTestSuite() {
    ZYNFillDictionary("ZYNDifDelegateAttributesForNew_3DM", IID_ZYNIDifDelegateAttributesForNew, &MakeDelegate,
                      Delegate::MetaObject());
  }
  void SetUp() override {
    // Set again for each test, because one of them turns it off and the order of tests must not
    // matter.
    Delegate::available = true;
    // Cleared on purpose: results that still depend on the variable then prove that its value at
    // load counts, not the present one.
    ZYNPutEnv("ActivateStreamOnLayoutAndOnAS", nullptr);
    sim::standards::AddNamedStandard({"ISO", true, "ISO", {{"ISO A4", 1.0, 0, true, "A4", 210, 297}}, 0});
    sim::standards::AddNamedStandard({"ANSI", false, "ANSI", {{"ANSI B", 1.0, 1, true, "B", 432, 279}}, 0});
    sim::stdplm::StandardComponent c;
    c.physicalId = "00000000000000000000000000000001";
    c.keyText = "PCCMemDIFStandardRep/Company";
    c.alias = "Company";
    rep = sim::stdplm::AddStandard(c);
    // The count and the two lists describe the same entries, so one standard means a count of 1
    // and one element in each.
    sim::settings::SetInt("DelegateRepository", "NumOfStandardPLM", 1);
    sim::settings::SetText("DelegateRepository", "StandardPLMID", std::vector<std::string>{c.keyText});
    sim::settings::SetText("DelegateRepository", "StandardPLM", std::vector<std::string>{"Company"});
    sim::settings::Preferences("DelegatePreferences");
  }
  // Set the test's conditions before calling this, since the standards are already listed while
  // the frame is built.
  ZYNDifFrameForNew* Make() {
    frame = new ZYNDifFrameForNew(page.get(), 0);
    EXPECT_EQ(frame->BuildFrame(), S_OK);
    return frame;
  }
  // Returns the combo's lines in order, or an empty list if the frame has no such combo. Make must
  // have run, because the frame pointer is null until then.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    auto* combo = dynamic_cast<ZYNDlgCombo*>(frame->FindChild("standardCombo"));
    for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
      ZYNUnicodeString line;
      combo->GetLine(i, line);
      out.push_back(line.ToUTF8());
    }
    return out;
  }
  sim::Ref<ZYNDialog> page = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewSpecificPage(nullptr, "NewPage"));
  sim::Ref<sim::Object> rep;
  ZYNDifFrameForNew* frame = nullptr;
};

TEST_F(DelegatedPage, TheDelegateSaysWhereTheSettingsLieAndTheLoadTimeSwitchWhichNamedAreListed) {
  Make();
  ZYNString repository, key;
  EXPECT_EQ(frame->GetStandardSettingLocation(repository, key), S_OK);
  EXPECT_EQ(repository + "/" + key, "DelegateRepository/delegateStandard");
  EXPECT_EQ(frame->GetSheetStylePreferenceLocation(repository, key), S_OK);
  EXPECT_EQ(repository + "/" + key, "DelegatePreferences/delegateStyle");
  EXPECT_EQ(frame->IsMaturityCheckSkipped(), 0);
  // Starts at 1 so that the 0 expected below shows that the call wrote to it.
  unsigned char all = 1;
  // Both results are successes, 0 for S_OK and 1 for S_FALSE, so the exact value has to be
  // compared.
  EXPECT_EQ(frame->HideNamedStandards(all), g_streamSet ? 0 : 1);
  EXPECT_EQ(all, 0);
  const std::vector<std::string> productDataOnly = {"Company", "ZYNStdAndSheetStyleFrame.AddMore"};
  const std::vector<std::string> withOutOfTheBox = {"ISO", "Company", "ZYNStdAndSheetStyleFrame.AddMore"};
  // Of the two named standards only ISO can appear, and only if the switch was set at load; the
  // one from the settings and the closing entry are there either way.
  EXPECT_EQ(Lines(), g_streamSet ? withOutOfTheBox : productDataOnly);
  // Outside the FL mode nothing is written before the proxy is read.
  sim::Ref<sim::Object> proxy = sim::knowledge::NewProxy();
  EXPECT_EQ(frame->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  EXPECT_TRUE(sim::knowledge::ProxyWrites(*proxy).empty());
}

TEST_F(DelegatedPage, WithoutADelegateTheHooksFailAndNoStandardIsShown) {
  // Comes before Make, as the frame looks for its delegate during the build.
  Delegate::available = false;
  Make();
  EXPECT_TRUE(Lines().empty());
  ZYNString repository, key;
  EXPECT_EQ(frame->GetStandardSettingLocation(repository, key), E_UNEXPECTED);
  EXPECT_EQ(frame->GetSheetStylePreferenceLocation(repository, key), E_UNEXPECTED);
  // A minimum, so that further lookups during the build do not break the test.
  EXPECT_GE(zyntest::NullHandlerAssertions(), 3);
}

}  // namespace
