// The favourite-combo lines, item data and sections, and their introspection
// records and events.
#include <fstream>

#include "FavoriteComboFixture.h"
#include "SimIntrospection.h"
#include "SimVisu.h"
#include "ZYNBoxingOfZYNString.h"
#include "ZYNBoxingOfdouble.h"
#include "ZYNDictionary.h"
#include "ZYNISYPIntrospectable.h"
#include "ZYNSYPMetaClassBuilder.h"
#include "ZYNVidCtlButtonIcon.h"
#include "ZynTempTree.h"

namespace {
using Line = ZYNQrlVIDFavoriteComboLine;

// Adopt takes over the reference from new instead of adding one, so the reference counts checked
// in these tests contain no extra holder.
sim::Ref<Line> NewLine() { return sim::Ref<Line>::Adopt(new Line()); }

// A 2x1 24-bit BMP: one red pixel, one blue.
void WriteBmp(const std::string& path) {
  // 14 bytes of file header and 40 of info header. Fields not written below stay 0, which for the
  // compression field means plain pixels.
  std::vector<unsigned char> bmp(54, 0);
  // Writes a number with its lowest byte first, as BMP requires. For example, put(2, 62, 4) stores
  // 62, 0, 0, 0 from byte 2 on.
  auto put = [&bmp](std::size_t at, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      bmp[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  // 54 header bytes plus 8 bytes of pixel data.
  put(2, 62, 4);                                                          // file size
  put(10, 54, 4);                                                         // pixel data offset
  put(14, 40, 4);                                                         // info header size
  put(18, 2, 4);                                                          // width
  put(22, 1, 4);                                                          // height
  put(26, 1, 2);                                                          // planes
  put(28, 24, 2);                                                         // bits per pixel
  // Two pixels of 3 bytes make 6, and a BMP row is padded to a multiple of 4, which gives 8.
  put(34, 8, 4);                                                          // pixel data size
  for (unsigned char c : {0, 0, 255, 255, 0, 0, 0, 0}) bmp.push_back(c);  // BGR, BGR, row padding
  // Binary mode keeps the bytes from being translated as text. The temporary stream closes at the
  // end of the statement, so the file is complete when a test loads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), static_cast<long>(bmp.size()));
}

// How many changes the line itself announced.
int LineAnnouncements() {
  int n = 0;
  // Entries of other classes, such as widgets inside the line, are left out because they write to
  // the same journal.
  for (const sim::Entry& e : sim::Journal::Of("syp.modify")) n += e["class"] == "ZYNQrlVIDFavoriteComboLine";
  return n;
}

// Several styles share one style name, so the number and not the name decides about the star. Only
// style 2 switches it on, and that is also the only one that announces a change.
TEST(FavoriteComboLine, StyleTakesItsStyleSheetAndTheCopySetsTheStar) {
  const std::pair<int, const char*> styles[] = {{0, "Default"}, {1, "Usual"},  {2, "Usual"},          {3, "Header"},
                                                {4, "Header"},  {5, "Header"}, {6, "TopLineWithBtn"}, {7, "Header"}};
  for (const auto& [style, name] : styles) {
    // Cleared before the line is made, so the count covers both its construction and the style
    // change.
    sim::Journal::Clear();
    auto line = NewLine();
    line->SetStyle(static_cast<Line::Style>(style));
    EXPECT_EQ(line->GetCustomStyleSheet(), "ZYNQrlVIDFavoriteComboLine.sypstyle");
    EXPECT_EQ(line->GetCustomStyleName(), name) << style;
    EXPECT_EQ(line->GetFavoriteButtonState(), style == 2 ? 1 : 0) << style;
    EXPECT_EQ(LineAnnouncements(), style == 2 ? 1 : 0) << style;
  }
}

TEST(FavoriteComboLine, SettersAnnounceTheirPropertyNames) {
  auto line = NewLine();
  line->SetLineName("n");
  line->SetLabel("l");
  line->SetIconName("I_Z3K_Star");
  line->SetTopLineBtnTooltip("t");
  line->SetFavoriteButtonState(1);
  line->SetIconVisibility(1);
  // Setting no image is announced too, although this setter leaves the image as it was.
  line->SetImage(nullptr);
  std::vector<std::string> announced;
  for (const sim::Entry& e : sim::Journal::Of("syp.modify")) announced.push_back(e["property"]);
  EXPECT_EQ(announced, (std::vector<std::string>{"LineName", "Label", "IconName", "TopLineBtnTooltip",
                                                 "FavoriteButtonState", "IconVisibility", "Image"}));
}

// A name is treated as an image file only if it has an extension. "star" loads nothing even though
// star.bmp is in the folder, and a file that is absent or cannot be read as an image leaves the
// line without one.
TEST(FavoriteComboLine, IconNameWithAnExtensionLoadsTheImageOnce) {
  zyntest::TempTree tree;
  tree.Dir("icons");
  WriteBmp(tree("icons/star.bmp"));
  WriteBmp(tree("icons/other.bmp"));
  tree.File("icons/broken.png");  // text, not an image
  // The first folder does not exist, so finding star.bmp shows that the search goes on to the
  // next.
  sim::visu::SetImageFolders({tree("missing"), tree("icons")});
  struct Case {
    const char* name;
    bool loaded;
  } cases[] = {{"star", false}, {"absent.bmp", false}, {"broken.png", false}, {"star.bmp", true}};
  for (const Case& c : cases) {
    // A new line for each case, because a line that already has an image would not load another.
    auto line = NewLine();
    line->SetIconName(c.name);
    EXPECT_EQ(line->GetImage() != nullptr, c.loaded) << c.name;
  }
  auto line = NewLine();
  line->SetIconName("star.bmp");
  ZYNPixelImage* first = line->GetImage();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetWidth(), 2);
  // The pixels come out as red, green, blue, alpha. The file's 0, 0, 255 becomes 255, 0, 0 with an
  // added alpha of 255, and the two padding bytes are gone.
  EXPECT_EQ(first->GetPixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));  // red, blue
  // The second name is stored, but the image already held stays, although other.bmp exists and
  // could be loaded.
  line->SetIconName("other.bmp");
  EXPECT_EQ(line->GetImage(), first);
  EXPECT_EQ(line->GetIconName().ToUTF8(), "other.bmp");
  EXPECT_EQ(first->GetRefCount(), 1u);  // the line's only
}

// The line and the item data treat a null image differently: the line keeps what it has and the
// data lets go of it. Setting the same image again must neither add a reference nor lose the one
// held.
TEST(FavoriteComboLine, ImageSettersKeepOrClearAndSurviveTheImageTheyHold) {
  auto image = sim::Ref<ZYNPixelImage>::Adopt(new ZYNPixelImage(1, 1, {1, 2, 3, 4}));
  auto line = NewLine();
  line->SetImage(image.get());
  line->SetImage(image.get());
  // One reference is the test's and one the line's. The second SetImage with the same image left
  // the count alone.
  EXPECT_EQ(image->GetRefCount(), 2u);
  line->SetImage(nullptr);  // keeps it
  EXPECT_EQ(line->GetImage(), image.get());
  auto data = sim::Ref<ZYNQrlVIDFavoriteComboData>::Adopt(new ZYNQrlVIDFavoriteComboData());
  data->SetImage(image.get());
  data->SetImage(image.get());
  // The data adds its own reference to those of the test and the line. Clearing it below brings
  // the count back to 2.
  EXPECT_EQ(image->GetRefCount(), 3u);
  data->SetImage(nullptr);  // clears it
  EXPECT_EQ(data->GetImage(), nullptr);
  EXPECT_EQ(image->GetRefCount(), 2u);
}

// A press on the star runs through the button to the line's handler, which copies the button's
// state and then raises the line's own event for whoever listens.
TEST(FavoriteComboLine, StarPressStoresTheButtonsStateAndRaisesTheLinesEvent) {
  auto line = NewLine();
  line->SetStyle(Line::UsualLine);
  auto* star = dynamic_cast<ZYNVidCtlButtonIcon*>(line->FindChild("FavoriteButton"));
  ASSERT_NE(star, nullptr);
  // Drops the entries from making and styling the line, so the counts below belong to the press
  // alone.
  sim::Journal::Clear();
  sim::widgets::Press(star);
  EXPECT_EQ(line->GetFavoriteButtonState(), 1);
  EXPECT_EQ(LineAnnouncements(), 0);  // the line takes the button's state silently
  auto dispatched = sim::Journal::Of("widget.dispatch");
  // One press gives two dispatches, and the line's own event comes second.
  ASSERT_EQ(dispatched.size(), 2u);
  EXPECT_EQ(dispatched[1]["event"], "FavoriteButtonPressEvent");
  // Arguments from anything but an icon button are refused.
  auto args = sim::Ref<ZYNSYPEventArgs>::Adopt(new ZYNSYPEventArgs(ZYNVidWidget::PressEvent()));
  // The origin is the line itself, which is not an icon button, so the star handler has no state
  // to take from it.
  args->SetOrigin(line.get());
  line->FavoriteButtonPress(nullptr, args.get());
  line->FavoriteButtonPress(nullptr, nullptr);
  line->HeaderLabelPress(nullptr, nullptr);
  // One report for the wrong origin and one for the missing arguments of each of the two handlers.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  // The header handler accepts these same arguments, because it does not need an icon button as
  // origin. It marks the press as consumed.
  line->HeaderLabelPress(nullptr, args.get());
  EXPECT_TRUE(args->IsConsumed());
}

TEST(FavoriteComboLine, AHandlerWhoseReceiverIsGoneCallsNothing) {
  auto combo = sim::Ref<ZYNQrlVIDFavoriteCombo>::Adopt(new ZYNQrlVIDFavoriteCombo());
  combo->SetPreferenceFile(favtest::kRepo);
  combo->SetPreferenceKey(favtest::kKey);
  combo->Append(favtest::Item("A"));
  combo->SetEnableFlag(1);
  sim::application::RunIdle();
  // This reference keeps the line alive once the combo is gone. A plain pointer from GetLine would
  // not.
  sim::Ref<Line> line(ZYNSysDynamicCast<Line>(combo->GetLine(1)));
  ZYNVidWidget* star = line->FindChild("FavoriteButton");
  combo = sim::Ref<ZYNQrlVIDFavoriteCombo>();  // the line outlives its combo
  sim::Journal::Clear();
  sim::widgets::Press(star);
  // The line still updates its own star, but saving is the combo's part, so no preference is
  // written and nothing is reported.
  EXPECT_EQ(line->GetFavoriteButtonState(), 1);
  EXPECT_EQ(sim::Journal::Count("preference.write"), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The event is made on first request and then kept for the life of the process. A failed first
// attempt must not be remembered, so that a later request can still succeed.
TEST(FavoriteComboLine, WithoutEventFactoryTheEventIsReportedAndMadeLater) {
  // An event made on an earlier run stays: only its first making can fail.
  sim::widgets::SetEventFactoryAbsent(true);
  ZYNSYPEvent* early = ZYNQrlVIDFavoriteComboLine::TopLineButtonPressEvent();
  // The factory has to be back before the second request, which is expected to make the event.
  sim::widgets::SetEventFactoryAbsent(false);
  ZYNSYPEvent* later = ZYNQrlVIDFavoriteComboLine::TopLineButtonPressEvent();
  ASSERT_NE(later, nullptr);
  // If the event already existed, the first request returned it without needing the factory, and
  // there is no report to look for.
  if (!early) {
    EXPECT_EQ(sim::Journal::Of("check").at(0)["text"], "pEventFactory");
  }
  // Asking again gives the same object, so handlers can compare events by address.
  EXPECT_EQ(ZYNQrlVIDFavoriteComboLine::TopLineButtonPressEvent(), later);
  EXPECT_EQ(later->GetName().ToUTF8(), "TopLineButtonPressEvent");
  EXPECT_EQ(later->GetPropagation(), 2);
  EXPECT_EQ(later->GetOwnerClass(), ZYNQrlVIDFavoriteComboLine::MetaObject());
}

// Of the four entries given, the foreign object and the empty handle are refused with one pointer
// assertion each. The items A and B move together to places 1 and 2.
TEST(FavoriteComboSection, CountsFromOneAndKeepsOnlyItemData) {
  auto section = sim::Ref<ZYNBaseUnknown>::Adopt(ZYNCreateInstance("ZYNQrlVIDFavoriteComboSection"));
  auto* s = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboSection>(section.get());
  ASSERT_NE(s, nullptr);
  auto foreign = sim::Object::Make("Foreign");
  auto a = favtest::Item("A");
  const std::vector<ZYNBaseUnknown_var> given{a, ZYNBaseUnknown_var(foreign.get()), ZYNBaseUnknown_var(),
                                              favtest::Item("B")};
  s->AppendList(given);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(s->GetCount(), 2);
  EXPECT_EQ(s->GetAt(1).get(), a.get());
  // Places 0 and 3 lie just outside the valid range of 1 to 2. Each gives an empty handle and one
  // report.
  EXPECT_FALSE(s->GetAt(0));
  EXPECT_FALSE(s->GetAt(3));
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  // This is the section's own collection and not a copy, so the Clear call below empties the
  // section too.
  ZYNISYPCollection_var items = s->GetItems();
  ASSERT_TRUE(items);
  EXPECT_EQ(items->GetCount(), 2);
  // Contains answers 0 even for an item that is in the section, so callers cannot use it to test
  // membership.
  EXPECT_EQ(items->Contains(a), 0);
  items->Clear();
  EXPECT_EQ(s->GetCount(), 0);
  EXPECT_EQ(zyntest::CountAssertions("", ""), 1);
}

// The lists are compared as a whole, so a record that is added, missing or moved fails the test
// just as a changed one does.
TEST(FavoriteComboIntrospection, RecordsComeInTheirKindsAndOrder) {
  // "FavoriteButtonState/int/0/bool/1" is a writable int shown as a bool. The last number is 0 for
  // the records that hold objects (images, collections, the default list) and 1 for texts and
  // numbers.
  struct Case {
    const char* className;
    const char* base;                  // "-" none
    std::vector<std::string> records;  // name/type/readOnly/shownAs/valueFlag
    std::vector<std::string> events;
    std::vector<std::string> handlers;
  } cases[] = {
      {"ZYNQrlVIDFavoriteComboLine",
       "ZYNVidCtl",
       {"LineName/ZYNString/0//1", "Image/ZYNPixelImage/0//0", "FavoriteButtonState/int/0/bool/1",
        "IconVisibility/int/0/bool/1", "Label/ZYNUnicodeString/0//1", "TopLineBtnTooltip/ZYNUnicodeString/0//1",
        "IconName/ZYNUnicodeString/0//1"},
       {"FavoriteButtonPressEvent", "FavoriteButtonEntryEvent", "TopLineButtonPressEvent"},
       {"FavoriteButtonPress", "FavoriteButtonEntry", "HeaderLabelPress", "TopLineButtonPress"}},
      {"ZYNQrlVIDFavoriteComboData",
       "-",
       {"LineName/ZYNString/0//1", "Image/ZYNPixelImage/0//0", "Label/ZYNUnicodeString/0//1",
        "IconName/ZYNUnicodeString/0//1"},
       {},
       {}},
      {"ZYNQrlVIDFavoriteComboSection", "-", {"Items/ZYNISYPCollection/1//0", "Label/ZYNUnicodeString/0//1"}, {}, {}},
      {"ZYNQrlVIDFavoriteCombo",
       "ZYNVidCtlCombo",
       {"NameOfSelectedLine/ZYNString/0//1", "PreferenceFile/ZYNString/0//1", "PreferenceKey/ZYNString/0//1",
        "DefaultFavorites/ZYNQrlVIDFavoriteComboDefaultList/0//0", "Items/ZYNISYPCollection/1//0",
        "ShowTopLineWithButton/int/0/bool/1", "InitFlag/int/0/bool/1", "FavoriteHeaderName/ZYNUnicodeString/0//1",
        "UsualHeaderName/ZYNUnicodeString/0//1", "TopLineBtnToolTip/ZYNUnicodeString/0//1"},
       {"TopLineBtnPressed"},
       {}},
      {"ZYNQrlVIDEditHeader",
       "ZYNVidCtl",
       {"MinimumValue/double/1//1", "MaximumValue/double/1//1", "SingleStepValue/double/1//1", "Value/double/0//1",
        "Precision/int/1//1", "Label/ZYNUnicodeString/1//1", "LongHelp/ZYNUnicodeString/1//1"},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const ZYNSYPClassDescription* d = sim::syp::Describe(c.className);
    ASSERT_NE(d, nullptr);
    // A class without a base is written as "-", which keeps it apart from one whose base name is
    // empty.
    EXPECT_EQ(d->HasBaseClassName() ? d->GetBaseClassName() : std::string("-"), c.base);
    std::vector<std::string> records, events, handlers;
    for (const ZYNSYPPropertyRecord& r : d->GetProperties()) {
      records.push_back(r.name + "/" + r.typeName + "/" + std::to_string(r.readOnly) + "/" + r.shownAs + "/" +
                        std::to_string(r.valueFlag));
      EXPECT_TRUE(r.secondText.empty());
      EXPECT_EQ(r.last, 0);
    }
    for (const auto& e : d->GetEvents()) events.push_back(e.name.ToUTF8());
    for (const auto& h : d->GetEventHandlers()) {
      handlers.push_back(h.name.ToUTF8());
      EXPECT_EQ(h.argumentClass, ZYNSYPEventArgs::MetaObject());
    }
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(handlers, c.handlers);
    // The description must also be able to make an object, and that object must report the class
    // it was asked for. This catches a description registered with the wrong creator.
    auto made = sim::Ref<ZYNBaseUnknown>::Adopt(d->CreateInstance());
    ASSERT_TRUE(made);
    EXPECT_STREQ(made->IsA(), c.className);
  }
}

// Access by name succeeds when the record exists, can be written and is of the right kind. Whether
// the value could be used is a separate matter: a boxed double given to LineName returns true and
// changes nothing.
TEST(FavoriteComboIntrospection, PropertiesByNameGoThroughTheRecordsAndIgnoreWrongTypes) {
  auto data = sim::Ref<ZYNBaseUnknown>::Adopt(ZYNCreateInstance("ZYNQrlVIDFavoriteComboData"));
  ASSERT_TRUE(data);
  auto* d = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboData>(data.get());
  // The bytes 01 and FF are not plain text, so this checks that a boxed string passes through
  // unchanged.
  EXPECT_TRUE(sim::syp::SetObject(data.get(), "LineName", ZYNBoxingOfZYNString::Box("Sheet\x01\xFF")));
  EXPECT_EQ(d->GetLineName(), "Sheet\x01\xFF");
  EXPECT_TRUE(sim::syp::SetObject(data.get(), "LineName", ZYNBoxingOfdouble::Box(2.0)));  // does not unbox
  EXPECT_EQ(d->GetLineName(), "Sheet\x01\xFF");
  auto image = sim::Ref<ZYNPixelImage>::Adopt(new ZYNPixelImage(1, 1, {0, 0, 0, 0}));
  EXPECT_TRUE(sim::syp::SetObject(data.get(), "Image", ZYNBaseUnknown_var(image.get())));
  // The double is no image, so the one set before stays. The read below must return that same
  // object.
  EXPECT_TRUE(sim::syp::SetObject(data.get(), "Image", ZYNBoxingOfdouble::Box(2.0)));  // ignored
  ZYNBaseUnknown_var read;
  EXPECT_TRUE(sim::syp::GetObject(data.get(), "Image", read));
  EXPECT_EQ(read.get(), static_cast<ZYNBaseUnknown*>(image.get()));
  EXPECT_TRUE(sim::syp::SetText(data.get(), "Label", "Vue \xC3\xA9"));
  ZYNUnicodeString label;
  EXPECT_TRUE(sim::syp::GetText(data.get(), "Label", label));
  EXPECT_EQ(label.ToUTF8(), "Vue \xC3\xA9");
  // Label is a text record, so access as an int is refused with false and does not reach the
  // setter.
  EXPECT_FALSE(sim::syp::SetInt(data.get(), "Label", 1));  // another kind
  auto section = sim::Ref<ZYNBaseUnknown>::Adopt(ZYNCreateInstance("ZYNQrlVIDFavoriteComboSection"));
  EXPECT_FALSE(sim::syp::SetObject(section.get(), "Items", ZYNBaseUnknown_var()));  // read only
  // The data's announcement goes through its adapter, an extension of its own.
  read = nullptr;
  ZYNISYPIntrospectable_var intro(data.get());
  ASSERT_TRUE(intro);
  // GetImpl(1) gives the adapter itself, while GetImpl() without an argument gives the data object
  // it extends.
  EXPECT_STREQ(intro->GetImpl(1)->IsA(), "ZYNQrlVIDFavoriteComboDataSYPIntro");
  EXPECT_EQ(intro->GetImpl(1)->GetMetaObject()->GetKind(), ZYNMetaKind_CodeExtension);
  EXPECT_EQ(intro->GetImpl(), data.get());
}

}  // namespace
