// The idle-filled simple combo and the edit header.
#include <gtest/gtest.h>

#include "SimApplication.h"
#include "SimIntrospection.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "ZYNBoxingOfdouble.h"
#include "ZYNQrlVIDEditHeader.h"
#include "ZYNQrlVIDOptimizedSimpleCombo.h"
#include "ZynTest.h"

namespace {

// Each test gets its own combo without a parent, and the adopted reference releases it when the
// test ends.
sim::Ref<ZYNQrlVIDOptimizedSimpleCombo> NewCombo() {
  return sim::Ref<ZYNQrlVIDOptimizedSimpleCombo>::Adopt(new ZYNQrlVIDOptimizedSimpleCombo(nullptr, "Combo", 0));
}

TEST(OptimizedSimpleCombo, KeepsWhatItIsGivenUntilTheIdleFill) {
  auto combo = NewCombo();
  combo->AddItems(ZYNListValZYNUnicodeString{"A", "B"});
  combo->AddItems(ZYNListValZYNUnicodeString{"C"}, ZYNListValZYNUnicodeString{"c2"}, ZYNListValZYNUnicodeString{});
  combo->SetSelectedIndex(2);
  // Before the fill the combo answers from its cache, 2 + 1 labels. The qualified call on the next
  // line goes past it to the base class, which holds no line yet.
  EXPECT_EQ(combo->GetLineCount(), 3);
  EXPECT_EQ(combo->ZYNVidCtlSimpleCombo::GetLineCount(), 0);
  ZYNUnicodeString label("untouched");
  ZYNPixelImage* image = reinterpret_cast<ZYNPixelImage*>(&label);  // a marker, never read
  combo->GetLine(1, label, image);
  // Only the label is written; the marker shows that the image argument is left alone.
  EXPECT_EQ(label.ToUTF8(), "B");
  EXPECT_EQ(image, reinterpret_cast<ZYNPixelImage*>(&label));
  // The valid indexes are 0 to 2, so these are the nearest ones outside; the label must come back
  // unchanged.
  for (int outside : {-1, 3}) {
    ZYNUnicodeString kept("kept");
    combo->GetLine(outside, kept, image);
    EXPECT_EQ(kept.ToUTF8(), "kept");
  }
  combo->SetEnableFlag(1);
  combo->SetEnableFlag(1);  // subscribes nothing more
  EXPECT_EQ(sim::application::Subscriptions(combo.get()), 1);
  EXPECT_EQ(sim::application::RunIdle(), 1);
  // The idle run has moved the cached lines into the base combo and applied the index chosen
  // before the fill.
  EXPECT_EQ(combo->ZYNVidCtlSimpleCombo::GetLineCount(), 3);
  EXPECT_EQ(combo->GetSelectedIndex(), 2);
  EXPECT_TRUE(combo->ShouldEventsBeHandled());
  combo->AddItems(ZYNListValZYNUnicodeString{"D"}, ZYNListValZYNUnicodeString{"x"}, ZYNListValZYNUnicodeString{"y"});
  EXPECT_EQ(combo->GetLineCount(), 4);  // only the labels once filled
  combo->Clear();
  EXPECT_EQ(combo->GetLineCount(), 0);
  combo->AddItems(ZYNListValZYNUnicodeString{"E"});
  // Clear() empties the lines but does not bring the cache back: the new item reaches the base
  // combo without another idle run.
  EXPECT_EQ(combo->ZYNVidCtlSimpleCombo::GetLineCount(), 1);  // still filled
}

TEST(OptimizedSimpleCombo, FillsWithMinusOneWhenNoIndexWasSelected) {
  auto combo = NewCombo();
  combo->AddItems(ZYNListValZYNUnicodeString{"A"});
  combo->SetEnableFlag(1);
  // Set on the base class directly, so the cache knows nothing of it; the fill then replaces 0
  // with -1.
  combo->ZYNVidCtlSimpleCombo::SetSelectedIndex(0);
  sim::application::RunIdle();
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
}

TEST(OptimizedSimpleCombo, EnablingThroughTheWidgetDoesNotFill) {
  auto combo = NewCombo();
  combo->AddItems(ZYNListValZYNUnicodeString{"A"});
  // Called through a ZYNVidWidget pointer, the base version runs and subscribes nothing, so only a
  // call on the combo's own type starts the fill.
  static_cast<ZYNVidWidget*>(combo.get())->SetEnableFlag(1);
  EXPECT_EQ(sim::application::PendingSubscriptions(), 0);
  sim::application::RunIdle();
  EXPECT_EQ(combo->ZYNVidCtlSimpleCombo::GetLineCount(), 0);
  // Disabled at idle time: the cache stays for the next enabling.
  combo->SetEnableFlag(1);
  // Disables between subscription and idle run, again past the combo's own version. The fill is
  // then skipped, and the next enabling has to subscribe anew.
  combo->ZYNVidWidget::SetEnableFlag(0);
  sim::application::RunIdle();
  EXPECT_EQ(combo->GetLineCount(), 1);
  EXPECT_FALSE(combo->ShouldEventsBeHandled());
  combo->SetEnableFlag(1);
  sim::application::RunIdle();
  EXPECT_EQ(combo->ZYNVidCtlSimpleCombo::GetLineCount(), 1);
}

TEST(OptimizedSimpleCombo, WithoutApplicationNothingIsSubscribed) {
  auto combo = NewCombo();
  sim::application::SetAbsent(true);
  combo->SetEnableFlag(1);
  // Enabling without an application raises one pointer assertion and otherwise returns normally.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(combo->GetResourceFilename(0), "ZYNQrlVIDOptimizedSimpleCombo");
  EXPECT_EQ(combo->GetResourceFilename(1), "ZYNVidCtlSimpleCombo");
}

TEST(EditHeader, StartsAtPrecisionThreeAndAnnouncesOnlyARealChange) {
  auto header = sim::Ref<ZYNQrlVIDEditHeader>::Adopt(new ZYNQrlVIDEditHeader());
  EXPECT_EQ(header->GetPrecision(), 3);
  EXPECT_EQ(header->GetMinimumValue(), 0);
  EXPECT_EQ(header->GetMaximumValue(), 0);
  EXPECT_EQ(header->GetSingleStepValue(), 0);
  EXPECT_EQ(header->GetValue(), 0);
  // The value 7 lies outside the range 1 to 2 and is kept. Going from 0 to 7 here is not announced
  // as a modification.
  header->Build(1, 2, 0.5, 1, 7, "Scale", "Help");  // not clamped
  EXPECT_EQ(header->GetValue(), 7);
  EXPECT_EQ(header->GetCustomStyleName(), "Default");
  EXPECT_EQ(sim::Journal::Count("syp.modify"), 0);
  header->SetValue(7);
  EXPECT_EQ(sim::Journal::Count("syp.modify"), 0);
  // Going from 7 to 8 is the first real change, so exactly one record is expected, naming the
  // Value property.
  header->SetValue(8);
  ASSERT_EQ(sim::Journal::Count("syp.modify"), 1);
  EXPECT_EQ(sim::Journal::Of("syp.modify")[0]["property"], "Value");
  // The framework sets the value through its record; read-only ones stay.
  EXPECT_TRUE(sim::syp::SetObject(header.get(), "Value", ZYNBoxingOfdouble::Box(1.5)));
  EXPECT_EQ(header->GetValue(), 1.5);
  EXPECT_FALSE(sim::syp::SetObject(header.get(), "MinimumValue", ZYNBoxingOfdouble::Box(9)));
  int precision = 0;
  EXPECT_TRUE(sim::syp::GetInt(header.get(), "Precision", precision));
  // Build() has replaced the initial precision of 3 with 1.
  EXPECT_EQ(precision, 1);
}

}  // namespace
