// Controls, their styles and the stand-in's style templates, and buttons.
#include "ZYNVidCtl.h"

#include <map>

#include "SimJournal.h"
#include "SimStyledWidgets.h"
#include "ZYNSYP.h"
#include "ZYNSYPEventHandler.h"
#include "ZYNSYPIntrospectableAdapter.h"
#include "ZYNSYPMetaClassBuilder.h"
#include "ZYNVidCtlButtonIcon.h"
#include "ZYNVidDispatch.h"
#include "ZYNVidFormat.h"
#include "ZYNVidLabel.h"

// Gives controls their parts. DefineStyle stores a template under a sheet and style name, and
// SetCustomStyle builds child widgets from it, attaches the control's handlers to them and binds
// their properties to the control's. Later, a press toggles a checkable button, whose
// SetCheckState announces the change to its bindings before the press event reaches the handlers.
ZYN_IMPLEMENT_CLASS(ZYNVidCtl, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidCtl", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidCtlButton, ZYNMetaKind_Class, ZYNVidCtl::MetaObject(), "ZYNVidCtlButton", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidCtlButtonIcon, ZYNMetaKind_Class, ZYNVidCtlButton::MetaObject(), "ZYNVidCtlButtonIcon",
                    "Widgets")

namespace {
using Styles = std::map<std::pair<std::string, std::string>, std::vector<sim::widgets::TemplateElement>>;
Styles& AllStyles() {
  static auto* styles = new Styles();
  return *styles;
}

// Templates can use just these two classes; another name yields null and SetCustomStyle skips that
// element.
ZYNVidWidget* MakeElement(const std::string& className, ZYNVidCtl* owner, const std::string& name) {
  if (className == "ZYNVidCtlButtonIcon") return new ZYNVidCtlButtonIcon(owner, name);
  if (className == "ZYNVidLabel") return new ZYNVidLabel(owner, name);
  return nullptr;
}

ZYNSYPEvent* FrameworkEvent(const std::string& name) {
  if (name == "Press") return ZYNVidWidget::PressEvent();
  if (name == "Entry") return ZYNVidWidget::EntryEvent();
  return nullptr;
}

// The handler record of that name of the widget's class or of one of its bases.
const ZYNSYPMetaClassBuilderEventHandlerStruct* FindHandler(ZYNBaseUnknown* widget, const std::string& name) {
  // The widget's own class is asked before its bases, so a derived class can replace an inherited
  // handler.
  for (const ZYNMetaClass* m = widget->GetMetaObject(); m; m = m->GetBase())
    if (const ZYNSYPClassDescription* d = ZYNSYPClassDescription::Find(m->GetClassName()))
      if (const auto* h = d->FindEventHandler(name)) return h;
  return nullptr;
}
}  // namespace

// Only the list is dropped here; the elements were made under this control and belong to it as
// child widgets.
ZYNVidCtl::~ZYNVidCtl() { _templateElements.clear(); }

HRESULT ZYNVidCtl::SetCustomStyle(const ZYNString& sheet, const ZYNString& style, const ZYNString& third) {
  _sheet = sheet;
  _style = style;
  sim::Journal::Record("widget.style",
                       {{"widget", GetName()}, {"class", IsA()}, {"sheet", sheet}, {"style", style}, {"third", third}});
  // Parts of the former style go first, even when the new style turns out to have no template. In
  // that case the names stay recorded and the result is S_FALSE.
  for (ZYNVidWidget* element : _templateElements) DestroyChild(element);
  _templateElements.clear();
  auto found = AllStyles().find({sheet, style});
  if (found == AllStyles().end()) return S_FALSE;
  for (const sim::widgets::TemplateElement& e : found->second) {
    ZYNVidWidget* element = MakeElement(e.className, this, e.name);
    if (!element) continue;
    _templateElements.push_back(element);
    if (auto* button = ZYNSysDynamicCast<ZYNVidCtlButton>(element)) button->SetCheckable(e.checkable);
    for (const auto& [eventName, handlerName] : e.handlers) {
      ZYNSYPEvent* event = FrameworkEvent(eventName);
      // The handler is looked up on the control but added to the element, so a press on the part
      // runs the control's code.
      const ZYNSYPMetaClassBuilderEventHandlerStruct* record = FindHandler(this, handlerName);
      if (!event || !record || !record->factory) continue;
      if (ZYNSYPEventHandler* handler = record->factory(this)) {
        element->AddHandler(event, handler, 0);
        // AddHandler keeps a reference of its own, so the one from the factory is given back.
        handler->Release();
      }
    }
    // The control is the source: Connect copies its current value into the new element, and later
    // changes flow the same way.
    for (const auto& [property, elementProperty] : e.bindings)
      ZYNSYP::Connect(this, property.c_str(), element, elementProperty.c_str(), 1);
  }
  return S_OK;
}

ZYNString ZYNVidCtl::GetResourceFilename(int i) {
  // Each class answers for 0 and passes i - 1 to its base, so 1 asks ZYNVidWidget for its own
  // file.
  return i <= 0 ? ZYNString("ZYNVidCtl") : ZYNVidWidget::GetResourceFilename(i - 1);
}

void ZYNVidCtl::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  if (!_style.empty()) out.emplace_back("style", zynvid::Quoted(_style));
}

void ZYNVidCtlButton::SetCheckState(unsigned char state) {
  // Any nonzero state is stored as 1. The announcement below is made even when the state did not
  // change.
  _checkState = state ? 1 : 0;
  ZYNISYPIntrospectable_var introspectable(static_cast<ZYNBaseUnknown*>(this));
  if (auto* adapter = introspectable ? dynamic_cast<ZYNSYPIntrospectableAdapter*>(introspectable->GetImpl(1)) : nullptr)
    adapter->DispatchModifyProperty("CheckState", 1);
}

void ZYNVidCtlButton::DescribeProperties(Properties& out) const {
  ZYNVidCtl::DescribeProperties(out);
  if (_checkable) out.emplace_back("checked", _checkState ? "1" : "0");
}

namespace sim::widgets {

// Replaces an earlier template of the same names. Controls already styled keep their elements
// until SetCustomStyle is called again.
void DefineStyle(const std::string& sheet, const std::string& style, std::vector<TemplateElement> elements) {
  AllStyles()[{sheet, style}] = std::move(elements);
}

void Press(ZYNVidWidget* widget) {
  if (!widget) return;
  // Holds the widget through the toggle and the handlers, either of which may release it.
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(widget));
  if (auto* button = ZYNSysDynamicCast<ZYNVidCtlButton>(widget))
    if (button->IsCheckable()) button->SetCheckState(button->GetCheckState() ? 0 : 1);
  sim::Journal::Record("widget.press", {{"widget", widget->GetName()}, {"class", widget->IsA()}});
  zynvid::DispatchNew(widget, ZYNVidWidget::PressEvent());
}

}  // namespace sim::widgets
