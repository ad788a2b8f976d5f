// The combos: lines, selection, top line, text lines with images.
#include "ZYNVidCtlCombo.h"

#include "SimJournal.h"
#include "SimStyledWidgets.h"
#include "ZYNPixelImage.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNVidCtlSimpleCombo.h"
#include "ZYNVidDispatch.h"
#include "ZYNVidFormat.h"

// Keeps the lines of two kinds of combo and the selected index, which the base class adjusts as
// lines come and go. ZYNVidCtlCombo holds a counted reference to each widget it uses as a line,
// while ZYNVidCtlSimpleCombo stores labels, icon names and images. A simulated choice sets the
// index and then calls OnSelect, which journals it and, in the simple combo, also dispatches an
// event.
ZYN_IMPLEMENT_CLASS(ZYNVidCtlBaseCombo, ZYNMetaKind_Class, ZYNVidCtl::MetaObject(), "ZYNVidCtlBaseCombo", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidCtlCombo, ZYNMetaKind_Class, ZYNVidCtlBaseCombo::MetaObject(), "ZYNVidCtlCombo", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidCtlSimpleCombo, ZYNMetaKind_Class, ZYNVidCtlBaseCombo::MetaObject(), "ZYNVidCtlSimpleCombo",
                    "Widgets")

namespace {
// A line leaves the combo: it no longer names the combo as its father.
void Drop(ZYNVidWidget* line, const ZYNCommand* combo) {
  // The line may have been given another father meanwhile, and that link must survive.
  if (line->GetFather() == combo) line->SetFather(nullptr);
  line->Release();
}
}  // namespace

struct ZYNVidComboAccess {
  static void Select(ZYNVidCtlBaseCombo* combo, int index) {
    // OnSelect can run handlers that release the combo, so it is held until they are done.
    ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(combo));
    combo->SetSelectedIndex(index);
    combo->OnSelect();
  }
};

void ZYNVidCtlBaseCombo::OnSelect() {
  sim::Journal::Record("widget.select", {{"widget", GetName()}, {"index", std::to_string(_selected)}});
}

void ZYNVidCtlBaseCombo::LineInserted(int index) {
  if (_selected >= index) ++_selected;
}

void ZYNVidCtlBaseCombo::LineRemoved(int index) {
  if (_selected == index)
    _selected = -1;
  else if (_selected > index)
    --_selected;
}

ZYNString ZYNVidCtlBaseCombo::GetResourceFilename(int i) {
  return i <= 0 ? ZYNString("ZYNVidCtlBaseCombo") : ZYNVidCtl::GetResourceFilename(i - 1);
}

void ZYNVidCtlBaseCombo::DescribeProperties(Properties& out) const {
  ZYNVidCtl::DescribeProperties(out);
  out.emplace_back("selected", std::to_string(_selected));
}

ZYNVidCtlCombo::~ZYNVidCtlCombo() {
  Clear();
  // The top line is not among the lines, so Clear does not release it.
  if (_topLine) Drop(std::exchange(_topLine, nullptr), this);
}

// Puts a widget at index and returns where it went, or -1 if it was refused. An index of -1
// appends, and replace has an effect only on an existing line; otherwise the widget is inserted.
int ZYNVidCtlCombo::SetLine(ZYNVidWidget* widget, int index, unsigned char replace) {
  int count = GetLineCount();
  if (!widget) return -1;
  if (index == -1) index = count;
  if (replace && index >= 0 && index < count) {
    widget->AddRef();
    widget->SetFather(this);
    // The other lines keep their positions, so the selected index needs no adjustment.
    Drop(std::exchange(_lines[static_cast<std::size_t>(index)], widget), this);
    return index;
  }
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > count) return -1;
  widget->AddRef();
  widget->SetFather(this);
  _lines.insert(_lines.begin() + index, widget);
  LineInserted(index);
  return index;
}

ZYNVidWidget* ZYNVidCtlCombo::GetLine(int index) const {
  if (index < 0 || index >= static_cast<int>(_lines.size())) return nullptr;
  return _lines[static_cast<std::size_t>(index)];
}

void ZYNVidCtlCombo::SetTopLine(ZYNVidWidget* widget) {
  // Going on with the same widget would let Drop remove the father that had just been set.
  if (widget == _topLine) return;
  if (widget) {
    widget->AddRef();
    widget->SetFather(this);
  }
  if (ZYNVidWidget* old = std::exchange(_topLine, widget)) Drop(old, this);
}

void ZYNVidCtlCombo::ClearLine(int index) {
  if (index < 0 || index >= GetLineCount()) return;
  ZYNVidWidget* line = _lines[static_cast<std::size_t>(index)];
  // Take the line out and correct the selection before releasing it, as the release may destroy
  // the widget.
  _lines.erase(_lines.begin() + index);
  LineRemoved(index);
  Drop(line, this);
}

void ZYNVidCtlCombo::Clear() {
  std::vector<ZYNVidWidget*> lines;
  // The combo is already empty and without selection when the lines are released, so code run by
  // their destruction does not meet half-removed lines.
  lines.swap(_lines);
  SetSelectedIndex(-1);
  for (ZYNVidWidget* line : lines) Drop(line, this);
}

ZYNString ZYNVidCtlCombo::GetResourceFilename(int i) {
  return i <= 0 ? ZYNString("ZYNVidCtlCombo") : ZYNVidCtlBaseCombo::GetResourceFilename(i - 1);
}

void ZYNVidCtlCombo::DescribeProperties(Properties& out) const {
  ZYNVidCtlBaseCombo::DescribeProperties(out);
  out.emplace_back("lines", std::to_string(_lines.size()));
}

ZYNVidCtlSimpleCombo::~ZYNVidCtlSimpleCombo() { Clear(); }

void ZYNVidCtlSimpleCombo::AddItems(const ZYNListValZYNUnicodeString& labels) {
  // Lines added in bulk have neither image nor icon name.
  for (const ZYNUnicodeString& label : labels) _lines.push_back({label, nullptr, {}});
}

void ZYNVidCtlSimpleCombo::AddItem(const ZYNUnicodeString& label, const ZYNString& iconName) {
  _lines.push_back({label, nullptr, iconName});
}

ZYNString ZYNVidCtlSimpleCombo::GetLineIconName(int index) const {
  if (index < 0 || index >= static_cast<int>(_lines.size())) return ZYNString();
  return _lines[static_cast<std::size_t>(index)].iconName;
}

ZYNSYPEvent* ZYNVidCtlSimpleCombo::SelectEvent() {
  // One event object serves all simple combos; handlers must be added for this same event to be
  // run by OnSelect.
  static ZYNSYPEvent* event =
      ZYNSYPEventFactory().NewEvent("Select", 1, ZYNSYPEventArgs::MetaObject(), ZYNVidCtlSimpleCombo::MetaObject());
  return event;
}

void ZYNVidCtlSimpleCombo::OnSelect() {
  ZYNVidCtlBaseCombo::OnSelect();
  zynvid::DispatchNew(this, SelectEvent());
}

HRESULT ZYNVidCtlSimpleCombo::GetLine(int index, ZYNUnicodeString& label, ZYNPixelImage*& image) {
  if (index < 0 || index >= GetLineCount()) return E_INVALIDARG;
  const Line& line = _lines[static_cast<std::size_t>(index)];
  label = line.label;
  // No reference is added: the combo still owns the image, which ClearLine or Clear releases. A
  // bad index leaves both outputs untouched.
  image = line.image;
  return S_OK;
}

void ZYNVidCtlSimpleCombo::ClearLine(int index) {
  if (index < 0 || index >= GetLineCount()) return;
  ZYNPixelImage* image = _lines[static_cast<std::size_t>(index)].image;
  _lines.erase(_lines.begin() + index);
  LineRemoved(index);
  if (image) image->Release();
}

void ZYNVidCtlSimpleCombo::Clear() {
  std::vector<Line> lines;
  lines.swap(_lines);
  SetSelectedIndex(-1);
  for (Line& line : lines)
    if (line.image) line.image->Release();
}

ZYNString ZYNVidCtlSimpleCombo::GetResourceFilename(int i) {
  return i <= 0 ? ZYNString("ZYNVidCtlSimpleCombo") : ZYNVidCtlBaseCombo::GetResourceFilename(i - 1);
}

void ZYNVidCtlSimpleCombo::DescribeProperties(Properties& out) const {
  ZYNVidCtlBaseCombo::DescribeProperties(out);
  std::string labels;
  for (const Line& line : _lines) {
    if (!labels.empty()) labels.append("|");
    if (!line.iconName.empty()) labels.append(zynvid::Format("(", line.iconName, ")"));
    labels.append(line.label.ToUTF8());
  }
  out.emplace_back("lines", zynvid::Quoted(labels));
  if (_imageWidth || _imageHeight) out.emplace_back("images", zynvid::Format(_imageWidth, "x", _imageHeight));
}

namespace sim::widgets {
void SelectLine(ZYNVidCtlBaseCombo* combo, int index) {
  if (combo) ZYNVidComboAccess::Select(combo, index);
}
}  // namespace sim::widgets
