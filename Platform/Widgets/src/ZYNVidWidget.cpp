/*
 * Keeps widgets in two separate relations: _owner and _children carry the reference that keeps a
 * child alive, while _layoutParent and _layout say where a widget is shown and hold no reference.
 * A widget may be owned by one widget and placed in another, so each back pointer must change
 * together with the list it mirrors. Construction, destruction and RequestDelayedDestruction look
 * after the first relation; PlaceChild, Unplace and ClearLayout look after the second. For
 * listings, each DescribeProperties adds its values after those of its base, and Dump walks both
 * relations.
 */
#include "ZYNVidWidget.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <sstream>

#include "SimReset.h"
#include "SimWidgets.h"
#include "ZYNVidCtlCheckBox.h"
#include "ZYNVidFormat.h"
#include "ZYNVidLabel.h"
#include "ZYNVidLayGrid.h"
#include "ZYNVidSpacer.h"
#include "ZYNVidSquare.h"
#include "ZYNVidText.h"
#include "ZYNVidWidgetHandlers.h"

namespace {
bool g_checkBoxCreationFails = false;
// A reset turns the switch off again, so a forced failure does not outlast it.
const bool g_reset = sim::RegisterReset([] { g_checkBoxCreationFails = false; });

using zynvid::Format;
using zynvid::Quoted;
std::string Flag(bool on) { return on ? "1" : "0"; }
std::string Number(double value) {
  char buffer[32];
  // %g drops trailing zeros: 0.5 gives "0.5", where std::to_string would give "0.500000". Its six
  // significant digits fit the buffer even with sign and exponent.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNVidWidget, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYNVidWidget", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidLayGrid, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidLayGrid", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidSpacer, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidSpacer", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidSquare, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidSquare", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidLabel, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidLabel", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidText, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidText", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidCtlCheckBox, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidCtlCheckBox", "Widgets")

ZYNVidWidget::ZYNVidWidget(ZYNCommand* father, const ZYNString& name)
    : ZYNVidWidget(father, name, Keeping::ByFatherWidget) {}

// With ByFatherWidget and a widget as father, the father's list takes over the new object's
// reference, which is why there is no AddRef. Otherwise _owner stays null and the creator must
// release the widget, as with ZYNVidFraDialog.
ZYNVidWidget::ZYNVidWidget(ZYNCommand* father, const ZYNString& name, Keeping keeping) : ZYNCommand(father, name) {
  if (keeping != Keeping::ByFatherWidget) return;
  // Only a widget keeps what is made under it; a plain command does not.
  if (auto* owner = ZYNSysDynamicCast<ZYNVidWidget>(father)) {
    _owner = owner;
    owner->_children.push_back(this);
  }
}

ZYNVidWidget::~ZYNVidWidget() {
  // Widgets placed here may outlive this one, and the layout showing this one may too. Both links
  // are cut first, or they would dangle.
  ClearLayout();
  Unplace();
  std::vector<ZYNVidWidget*> children;
  // The swap leaves _children empty, so code run by the releases cannot walk a half-released list.
  // Children go last made first, each cut from its owner and father beforehand, because one that
  // is also held elsewhere survives the Release.
  children.swap(_children);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->_owner = nullptr;
    (*it)->SetFather(nullptr);
    (*it)->Release();
  }
}

void ZYNVidWidget::RequestDelayedDestruction() {
  if (_destructionRequested) return;
  // The owner's reference moves to the platform's list of destructions.
  if (_owner) {
    // Erased without a Release, because the reference is handed on, not dropped. If the entry
    // stayed, the owner's destructor would release the child once more.
    std::erase(_owner->_children, this);
    _owner = nullptr;
  }
  ZYNCommand::RequestDelayedDestruction();
}

// Searches depth first through owned children and does not test this widget itself. A match below
// the first child wins over a match that is the second child. Widgets that are merely placed here
// are not found.
ZYNVidWidget* ZYNVidWidget::FindChild(const ZYNString& name) const {
  for (ZYNVidWidget* c : _children) {
    if (c->GetName() == name) return c;
    if (ZYNVidWidget* below = c->FindChild(name)) return below;
  }
  return nullptr;
}

const ZYNVidWidget::LayoutSlot* ZYNVidWidget::FindLayoutSlot(const ZYNVidWidget* child) const {
  auto it = std::find_if(_layout.begin(), _layout.end(), [child](const LayoutSlot& s) { return s.child == child; });
  // The result points into the _layout vector, so it is good only until the layout next changes.
  return it == _layout.end() ? nullptr : &*it;
}

HRESULT ZYNVidWidget::PlaceChild(ZYNVidWidget* child, const ZYNVidGridConstraints& constraints) {
  // A widget placed in itself would send DumpTree into endless recursion.
  if (!child || child == this) return E_INVALIDARG;
  // A widget has one place at most. Leaving the old one first also means that placing it again in
  // the same parent replaces its slot and moves it to the end.
  child->Unplace();
  child->_layoutParent = this;
  _layout.push_back({child, constraints});
  return S_OK;
}

void ZYNVidWidget::ClearLayout() {
  // The back pointers are reset while the list can still reach the children.
  for (const LayoutSlot& s : _layout) s.child->_layoutParent = nullptr;
  _layout.clear();
}

void ZYNVidWidget::Unplace() {
  if (!_layoutParent) return;
  std::erase_if(_layoutParent->_layout, [this](const LayoutSlot& s) { return s.child == this; });
  _layoutParent = nullptr;
}

ZYNVidWidget::Properties ZYNVidWidget::GetProperties() const {
  Properties out;
  DescribeProperties(out);
  return out;
}

void ZYNVidWidget::DescribeProperties(Properties& out) const {
  // Default values are left out: a minimum of 0 by 0 and a visible widget add nothing, while 40 by
  // 20 adds min=40x20.
  if (_minimumSize != std::pair<int, int>{0, 0})
    out.emplace_back("min", Format(_minimumSize.first, "x", _minimumSize.second));
  if (!_visible) out.emplace_back("visible", "0");
}

void ZYNVidLayGrid::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("spacing", std::to_string(_cellSpacing));
  // The column is part of the key, so column 2 is listed as "weight2".
  for (const auto& [column, weight] : _columnWeights)
    out.emplace_back(Format("weight", column), std::to_string(weight));
}

void ZYNVidSquare::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("texture", Quoted(_texture));
}

void ZYNVidLabel::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("text", Quoted(_text.ToUTF8()));
  out.emplace_back("caption", Flag(_captionFont));
  out.emplace_back("crop", std::to_string(_cropPolicy));
  if (_hasTextColor)
    out.emplace_back(
        "color", Format("(", Number(_textColor.blend), ",", _textColor.alpha, ",", static_cast<int>(_textColor.first),
                        ",", static_cast<int>(_textColor.second), ")"));
}

void ZYNVidText::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("editable", std::to_string(_editable));
  out.emplace_back("selectable", std::to_string(_selectable));
  out.emplace_back("text", Quoted(_text.ToUTF8()));
  out.emplace_back("wrap", Flag(_wordWrap));
}

ZYNVidCtlCheckBox* ZYNVidCtlCheckBox::CreateCheckBox(ZYNCommand* parent, const ZYNString& name) {
  // Callers must expect null, either from this switch or from the nothrow allocation when memory
  // runs out.
  if (g_checkBoxCreationFails) return nullptr;
  return new (std::nothrow) ZYNVidCtlCheckBox(parent, name);
}

void ZYNVidCtlCheckBox::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("label", Quoted(_label.ToUTF8()));
  out.emplace_back("checked", Flag(_checked));
}

namespace sim::widgets {

void ToggleCheckBox(ZYNVidCtlCheckBox* checkBox) {
  if (checkBox) checkBox->SetChecked(!checkBox->IsChecked());
}

void SetCheckBoxCreationFails(bool on) { g_checkBoxCreationFails = on; }

namespace {
void DumpLine(std::ostringstream& out, const ZYNVidWidget* w, int depth, const std::string& prefix) {
  // Two spaces for each level, so a widget at depth 2 starts after four.
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << prefix << w->IsA() << " " << Quoted(w->GetName());
  for (const auto& [key, value] : w->GetProperties()) out << " " << key << "=" << value;
  out << "\n";
}
void DumpTree(std::ostringstream& out, const ZYNVidWidget* w, int depth, const std::string& prefix) {
  DumpLine(out, w, depth, prefix);
  // Placed widgets come first, in placement order, whoever owns them.
  for (const ZYNVidWidget::LayoutSlot& s : w->GetLayoutChildren()) {
    const ZYNVidGridConstraints& c = s.constraints;
    // Column 0, row 1, spans 1 and 1 with flags 4 print as "(0,1,1,1 flags=4) ".
    std::string cell = Format("(", c.column, ",", c.row, ",", c.columnSpan, ",", c.rowSpan, " flags=", c.flags, ") ");
    DumpTree(out, s.child, depth + 1, cell);
  }
  // An owned child that has a layout parent is left to that parent's slots, or it would be printed
  // twice when both are in the tree.
  for (const ZYNVidWidget* c : w->GetChildren())
    if (!c->GetLayoutParent()) DumpTree(out, c, depth + 1, "(not placed) ");
}
}  // namespace

std::string Dump(const ZYNVidWidget* root) {
  std::ostringstream out;
  if (root) DumpTree(out, root, 0, "");
  return out.str();
}

}  // namespace sim::widgets
