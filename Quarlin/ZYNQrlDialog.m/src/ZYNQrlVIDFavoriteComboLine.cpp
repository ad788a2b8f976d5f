/*
 * Shows one line of a combo in a look picked by its style, and turns presses inside that line into
 * events of its own. Most setters store a value and then announce the property by name; the image
 * setter also manages a reference. The handlers at the other end receive events from the widgets
 * inside the line and mostly dispatch a new event from the line itself. The builder class at the
 * end publishes these properties, events and handlers under their names, so the names there and in
 * the announcements must stay the same.
 */
#include "ZYNQrlVIDFavoriteComboLine.h"

#include <new>
#include <utility>

#include "ZYNDictionary.h"
#include "ZYNGetImagePathName.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlDialogIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSysFileName.h"
#include "ZYNVidCtlButtonIcon.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboLine, ZYNVidCtl::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYNQRL_REGISTER_BUILDER(ZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder)

namespace {
const char* const kStyleSheet = "ZYNQrlVIDFavoriteComboLine.sypstyle";
// This has to be a named array: it is passed to ObjectSetter as a template argument, which a
// string literal cannot be.
constexpr char kPixelImage[] = "ZYNPixelImage";

// UsualLine and FavoriteCopy share the look "Usual"; what sets them apart is the button state
// given in SetStyle. A style without a case here falls to "Header".
const char* StyleName(ZYNQrlVIDFavoriteComboLine::Style style) {
  switch (style) {
    case ZYNQrlVIDFavoriteComboLine::TopLine:
      return "Default";
    case ZYNQrlVIDFavoriteComboLine::UsualLine:
    case ZYNQrlVIDFavoriteComboLine::FavoriteCopy:
      return "Usual";
    case ZYNQrlVIDFavoriteComboLine::TopLineWithButton:
      return "TopLineWithBtn";
    default:
      return "Header";
  }
}

ZYNBaseUnknown* NewLine() { return new (std::nothrow) ZYNQrlVIDFavoriteComboLine(); }
}  // namespace

ZYNQrlVIDFavoriteComboLine::ZYNQrlVIDFavoriteComboLine() = default;

// The line owns one reference on its image. The exchange clears the field before the release, so
// nothing can reach the image through the line while it goes.
ZYNQrlVIDFavoriteComboLine::~ZYNQrlVIDFavoriteComboLine() {
  if (_image) std::exchange(_image, nullptr)->Release();
}

// FavoriteCopy also switches the favorite state on and announces it. The other styles leave the
// state alone: going from FavoriteCopy to UsualLine keeps it at 1.
void ZYNQrlVIDFavoriteComboLine::SetStyle(Style style) {
  _style = style;
  SetCustomStyle(kStyleSheet, StyleName(style), "");
  if (style == FavoriteCopy) SetFavoriteButtonState(1);
}

void ZYNQrlVIDFavoriteComboLine::SetLineName(const ZYNString& name) {
  _lineName = name;
  ZYNQrlAnnounce(this, "LineName");
}

void ZYNQrlVIDFavoriteComboLine::SetLabel(const ZYNUnicodeString& label) {
  _label = label;
  ZYNQrlAnnounce(this, "Label");
}

// The name is stored and announced in every case, even when no file is found or the image cannot
// be made. A file is looked for only while no image is held, so an image set before the name
// stays.
void ZYNQrlVIDFavoriteComboLine::SetIconName(const ZYNUnicodeString& name) {
  _iconName = name;
  // A name without extension is an icon of the style sheet; with one it may
  // be an image file the platform knows.
  if (!_iconName.IsNull() && !GetFileExtension(_iconName).IsNull() && !_image) {
    ZYNUnicodeString path = ZYNGetImagePathName(_iconName);
    if (!path.IsNull()) {
      if (ZYNPixelImage* image = ZYNPixelImage::CreateFromFile(path, 1, 0)) {
        // SetImage takes its own reference, so the one from the creation is dropped right after.
        // Without that release the image would outlive the line.
        SetImage(image);
        image->Release();
      }
    }
  }
  ZYNQrlAnnounce(this, "IconName");
}

void ZYNQrlVIDFavoriteComboLine::SetTopLineBtnTooltip(const ZYNUnicodeString& tooltip) {
  _topLineBtnTooltip = tooltip;
  ZYNQrlAnnounce(this, "TopLineBtnTooltip");
}

void ZYNQrlVIDFavoriteComboLine::SetFavoriteButtonState(const unsigned char& state) {
  _favoriteButtonState = state;
  ZYNQrlAnnounce(this, "FavoriteButtonState");
}

void ZYNQrlVIDFavoriteComboLine::SetIconVisibility(const unsigned char& visibility) {
  _iconVisibility = visibility;
  ZYNQrlAnnounce(this, "IconVisibility");
}

// Null does not clear the image: the held one stays, and the property is still announced. For a
// new image the line's reference moves from the old one to the new one. When the same image is
// given again, its count goes up by one and down by one, and never touches zero in between.
void ZYNQrlVIDFavoriteComboLine::SetImage(ZYNPixelImage* image) {
  if (image) {
    // The reference first: the image given may be the one held.
    image->AddRef();
    if (ZYNPixelImage* old = std::exchange(_image, image)) old->Release();
  }
  ZYNQrlAnnounce(this, "Image");
}

// Sends one of the line's events with fresh arguments. The creation reference is dropped here
// after the dispatch, whether or not it succeeded, so a listener that wants to keep the arguments
// needs its own reference.
void ZYNQrlVIDFavoriteComboLine::DispatchNew(ZYNSYPEvent* event) {
  auto* args = new (std::nothrow) ZYNSYPEventArgs(event);
  if (!args) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (!Dispatch(args)) ZYNQRL_ASSERT_FALSE();
  args->Release();
}

// Works only when the event comes from a ZYNVidCtlButtonIcon; with another origin, or without
// arguments, the state stays as it was and no event is sent. The field is written before the
// dispatch, so a listener that asks the line for its state gets the new one.
void ZYNQrlVIDFavoriteComboLine::FavoriteButtonPress(ZYNBaseUnknown*, ZYNSYPEventArgs* args) {
  auto* button = args ? ZYNSysDynamicCast<ZYNVidCtlButtonIcon>(args->GetOrigin()) : nullptr;
  if (!button) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The button already shows the new state: the line takes it silently.
  _favoriteButtonState = button->GetCheckState();
  DispatchNew(FavoriteButtonPressEvent());
}

void ZYNQrlVIDFavoriteComboLine::FavoriteButtonEntry(ZYNBaseUnknown*, ZYNSYPEventArgs*) {
  DispatchNew(FavoriteButtonEntryEvent());
}

// Consumes the press and, unlike the other handlers, dispatches no event of the line.
void ZYNQrlVIDFavoriteComboLine::HeaderLabelPress(ZYNBaseUnknown*, ZYNSYPEventArgs* args) {
  if (!args) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  args->Consume();
}

void ZYNQrlVIDFavoriteComboLine::TopLineButtonPress(ZYNBaseUnknown*, ZYNSYPEventArgs*) {
  DispatchNew(TopLineButtonPressEvent());
}

// The slot is static, so all lines share one event object, as the two events below do. Listeners
// can therefore use it without having a line at hand.
ZYNSYPEvent* ZYNQrlVIDFavoriteComboLine::FavoriteButtonPressEvent() {
  static std::atomic<ZYNSYPEvent*> event{nullptr};
  return ZYNQrlEventOnce(event, "FavoriteButtonPressEvent", MetaObject());
}

ZYNSYPEvent* ZYNQrlVIDFavoriteComboLine::FavoriteButtonEntryEvent() {
  static std::atomic<ZYNSYPEvent*> event{nullptr};
  return ZYNQrlEventOnce(event, "FavoriteButtonEntryEvent", MetaObject());
}

ZYNSYPEvent* ZYNQrlVIDFavoriteComboLine::TopLineButtonPressEvent() {
  static std::atomic<ZYNSYPEvent*> event{nullptr};
  return ZYNQrlEventOnce(event, "TopLineButtonPressEvent", MetaObject());
}

// The base's entries come first, then the line's. Any nonzero favorite state is written as "1".
void ZYNQrlVIDFavoriteComboLine::DescribeProperties(Properties& out) const {
  ZYNVidCtl::DescribeProperties(out);
  out.emplace_back("line", _lineName);
  out.emplace_back("label", _label.ToUTF8());
  out.emplace_back("star", _favoriteButtonState ? "1" : "0");
}

// Describes the line to the introspection. Each table row ties a public name to a getter and
// setter, an event function or a handler.
ZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder::ZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder() {
  using L = ZYNQrlVIDFavoriteComboLine;
  using namespace zynqrl;
  _className = "ZYNQrlVIDFavoriteComboLine";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"LineName", "", "ZYNString", 0, "", 1, &StringGetter<&L::GetLineName>, &StringSetter<&L::SetLineName>, 0},
      {"Image", "", "ZYNPixelImage", 0, "", 0, &ObjectGetter<&L::GetImage>, &ObjectSetter<&L::SetImage, kPixelImage>,
       0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_int integers[] = {
      {"FavoriteButtonState", "", "int", 0, "bool", 1, &IntegerGetter<&L::GetFavoriteButtonState>,
       &IntegerSetter<&L::SetFavoriteButtonState>, 0},
      {"IconVisibility", "", "int", 0, "bool", 1, &IntegerGetter<&L::GetIconVisibility>,
       &IntegerSetter<&L::SetIconVisibility>, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"Label", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&L::GetLabel>, &TextSetter<&L::SetLabel>, 0},
      {"TopLineBtnTooltip", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&L::GetTopLineBtnTooltip>,
       &TextSetter<&L::SetTopLineBtnTooltip>, 0},
      {"IconName", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&L::GetIconName>, &TextSetter<&L::SetIconName>, 0},
  };
  const ZYNSYPMetaClassBuilderEventStruct events[] = {
      {"FavoriteButtonPressEvent", &L::FavoriteButtonPressEvent},
      {"FavoriteButtonEntryEvent", &L::FavoriteButtonEntryEvent},
      {"TopLineButtonPressEvent", &L::TopLineButtonPressEvent},
  };
  const ZYNMetaClass* args = ZYNSYPEventArgs::MetaObject();
  const ZYNSYPMetaClassBuilderEventHandlerStruct handlers[] = {
      {"FavoriteButtonPress", args, &HandlerFactory<L, &L::FavoriteButtonPress>},
      {"FavoriteButtonEntry", args, &HandlerFactory<L, &L::FavoriteButtonEntry>},
      {"HeaderLabelPress", args, &HandlerFactory<L, &L::HeaderLabelPress>},
      {"TopLineButtonPress", args, &HandlerFactory<L, &L::TopLineButtonPress>},
  };
  // The first argument of each call is the row count of its table: 2, 2, 3, 3 and 4. A row added
  // to a table needs its count raised here as well, or it is left out.
  SetProperties(2, general);
  SetProperties_int(2, integers);
  SetProperties_ZYNUnicodeString(3, texts);
  SetEvents(3, events);
  SetEventHandlers(4, handlers);
  // Comes last, once the names and all tables are set. The base is given by name and has to match
  // the C++ base class.
  CreateMetaClass(&NewLine, "ZYNVidCtl");
}

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder() {
  return new (std::nothrow) ZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder();
}
