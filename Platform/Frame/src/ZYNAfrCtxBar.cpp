// The context bar of the stand-in's frame: one tree of components that every
// bar object reaches, the bars' base adapter, and the command running.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SimCtxBar.h"
#include "SimReset.h"
#include "ZYNAdapterAfrCtxBar.h"
#include "ZYNDictionary.h"
#include "ZYNIsActivatedCommandDefaultSelectionCmd.h"

// Interface lookups compare against these two values: a Component answers the first, and the bar
// adapter's meta entry below registers the second.
const IID IID_ZYNICAfrComponent = {0x5A2C7B01, 0xAF10, 0x4C18, {0x9C, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const IID IID_ZYNIAfrCtxBar = {0x5A2C7B02, 0xAF10, 0x4C18, {0x9C, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};

// Names are stored as UTF-8, and putting a name twice keeps the last value.
void ZYNAfrPropertyBundle::PutZYNString(const ZYNUnicodeString& name, const ZYNString& value) {
  _properties[name.ToUTF8()] = value;
}

namespace {

// A rule read by CreateChild: the type must match exactly, and the name too unless it is empty.
struct Refusal {
  std::string type;
  std::string name;  // empty: every name
};

// These settings live apart from the tree of components, so Clear rebuilds the bar without losing
// them; ResetBar puts them back to their defaults.
struct BarState {
  std::vector<Refusal> refused;
  std::vector<std::string> withoutInterface;  // child types
  bool defaultSelectionActive = true;
};
// Allocated once and never deleted, so it can still be used while other static objects are being
// destroyed.
BarState& State() {
  static auto* state = new BarState();
  return *state;
}

// A node of the tree. It is reference-counted: its parent's children, or the bar's roots, hold one
// reference, and callers may hold more, so a node can outlive its removal from the tree.
class Component : public ZYNICAfrComponent {
 public:
  Component(std::string type, std::string name, std::string secondName, unsigned char flag,
            const ZYNAfrPropertyBundle* bundle, bool answersInterface)
      : type(std::move(type)),
        name(std::move(name)),
        secondName(std::move(secondName)),
        flag(flag),
        hasBundle(bundle != nullptr),
        answersInterface(answersInterface) {
    // The properties are copied, so later changes to the bundle don't reach the component.
    // hasBundle keeps a null bundle distinct from an empty one, which Print shows differently.
    if (bundle) properties = bundle->Properties();
  }

  // With answersInterface off, the lookup skips the component interface's own answer and goes
  // straight to the base class. The object is still a Component, so the static casts in this tree
  // stay valid.
  void* FindOwnInterface(const IID& iid) override {
    if (iid == IID_ZYNICAfrComponent && !answersInterface) return ZYNBaseUnknown::FindOwnInterface(iid);
    return ZYNICAfrComponent::FindOwnInterface(iid);
  }

  // The out pointer is nulled before the refusals are checked, so a refused caller gets E_FAIL and
  // null, and the tree is unchanged. Names are not checked for duplicates: two children may share
  // one.
  HRESULT CreateChild(ZYNBaseUnknown** child, const ZYNString& childType, const ZYNString& childName,
                      const ZYNString& childSecondName, unsigned char childFlag,
                      ZYNAfrPropertyBundle* bundle) override {
    if (!child) return E_INVALIDARG;
    *child = nullptr;
    for (const Refusal& r : State().refused)
      if (r.type == childType && (r.name.empty() || r.name == childName)) return E_FAIL;
    // Decided once, at creation: a type listed later doesn't change components already made.
    bool answers = true;
    for (const std::string& t : State().withoutInterface)
      if (t == childType) answers = false;
    auto* made = new Component(childType, childName, childSecondName, childFlag, bundle, answers);
    children.emplace_back(made);  // the tree's reference
    *child = made;                // the creation reference goes to the caller
    return S_OK;
  }

  // A bar shows nothing in a viewer.
  HRESULT SetViewer(ZYNVizViewer*) override { return S_OK; }

  // Looks at direct children only and gives the first with the name, with a reference the caller
  // must release.
  HRESULT FindChild(ZYNBaseUnknown** child, const ZYNString& childName) override {
    if (!child) return E_INVALIDARG;
    *child = nullptr;
    // The cast holds because CreateChild is the only place that fills children, and it adds only
    // Component objects.
    for (const ZYNBaseUnknown_var& c : children)
      if (static_cast<Component*>(c.get())->name == childName) {
        c->AddRef();
        *child = c.get();
        return S_OK;
      }
    return E_FAIL;
  }

  // The internal counterpart of FindChild: no reference is added, so the pointer is good only
  // while something holds the child.
  Component* Find(const std::string& childName) const {
    for (const ZYNBaseUnknown_var& c : children)
      if (static_cast<Component*>(c.get())->name == childName) return static_cast<Component*>(c.get());
    return nullptr;
  }

  void Print(std::string& out, int depth) const {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    // Works on a copy, because Command is erased once it is shown after the arrow and must stay in
    // the component.
    auto props = properties;
    if (type == "ZYNCmdStarter") {
      out += "starter " + name + " -> ";
      if (!hasBundle) {
        out += "(no bundle)";
      } else {
        auto command = props.find("Command");
        out += command == props.end() ? std::string("(no command)") : command->second;
        if (command != props.end()) props.erase(command);
      }
    } else if (type == "ZYNCmdSeparator") {
      out += "separator " + name;
    } else if (type == "ZYNCmdContainer") {
      out += "container " + name;
    } else {
      out += type + " " + name;
    }
    if (!secondName.empty()) out += " second \"" + secondName + "\"";
    if (flag) out += " flag";
    // A starter whose bundle holds nothing besides Command gets no braces; a component of another
    // type with an empty bundle still prints {}.
    if (hasBundle && (type != "ZYNCmdStarter" || !props.empty())) {
      std::string list;
      // The map iterates in key order, so the text doesn't depend on the order in which the
      // properties were put.
      for (const auto& [key, value] : props) list += (list.empty() ? "" : ",") + key + "=" + value;
      out += " {" + list + "}";
    }
    out += '\n';
    PrintChildren(out, depth + 1);
  }
  void PrintChildren(std::string& out, int depth) const {
    for (const ZYNBaseUnknown_var& c : children) static_cast<const Component*>(c.get())->Print(out, depth);
  }

  std::string type, name, secondName;
  unsigned char flag;
  bool hasBundle;
  bool answersInterface;
  std::map<std::string, std::string> properties;
  std::vector<ZYNBaseUnknown_var> children;

 protected:
  ~Component() override = default;
};

// The bar shown: its root components. Made at the first request and again
// after each clear.
struct Bar {
  std::vector<ZYNBaseUnknown_var> roots;
  bool made = false;

  // Each access goes through here, so the tree exists before it is used and is rebuilt after
  // Forget.
  static Bar& Get() {
    static auto* bar = new Bar();
    if (!bar->made) bar->Make();
    return *bar;
  }
  void Make() {
    roots.clear();
    // The vector takes its own reference, then the creation reference is released; the returned
    // pointer stays valid because the root is held by the vector.
    auto root = [this](const char* type, const char* name) {
      auto* c = new Component(type, name, "", 0, nullptr, true);
      roots.emplace_back(c);
      c->Release();
      return c;
    };
    root("row", "AfrContextBarRow1");
    Component* menu = root("menu", "AfrContextBarMenu");
    ZYNBaseUnknown* sub = nullptr;
    // This goes through the same refusals as any other child, so a rule for ZYNCmdContainer can
    // leave the menu without DisplaySubMenu and sub null.
    menu->CreateChild(&sub, "ZYNCmdContainer", "DisplaySubMenu", "", 0, nullptr);
    if (sub) sub->Release();
    made = true;
  }
  Component* Root(const std::string& name) const {
    for (const ZYNBaseUnknown_var& c : roots)
      if (static_cast<Component*>(c.get())->name == name) return static_cast<Component*>(c.get());
    return nullptr;
  }
  // "Root/child/..." to the component, or null.
  Component* At(const std::string& path) const {
    // AfrContextBarMenu/DisplaySubMenu has its slash at 17: Root finds the first 17 characters,
    // Find gets the text from 18 on, and the loop ends as no slash follows. A path without a slash
    // names a root, and an unknown step ends the walk with null.
    std::size_t slash = path.find('/');
    Component* c = Root(path.substr(0, slash));
    while (c && slash != std::string::npos) {
      std::size_t next = path.find('/', slash + 1);
      c = c->Find(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
      slash = next;
    }
    return c;
  }
  void Forget() {
    roots.clear();
    made = false;
  }
};

void ResetBar() {
  // The components go before the objects they may refer to.
  Bar::Get().Forget();
  State() = BarState();
}
// Registered during static initialization, so the reset covers the bar without any call from its
// users.
const bool g_reset = sim::RegisterReset(ResetBar, 50);

}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNAdapterAfrCtxBar, ZYNMetaKind_Class, ZYNInterfaceMeta("ZYNIAfrCtxBar", IID_ZYNIAfrCtxBar),
                    "ZYNAdapterAfrCtxBar", "Frame")

ZYNAdapterAfrCtxBar::ZYNAdapterAfrCtxBar() = default;
ZYNAdapterAfrCtxBar::~ZYNAdapterAfrCtxBar() = default;

HRESULT ZYNAdapterAfrCtxBar::FillContextBar() { return FillCtxBar(ZYNString()); }
// The base versions add nothing and report success.
HRESULT ZYNAdapterAfrCtxBar::FillCtxMenu(ZYNString) { return S_OK; }
HRESULT ZYNAdapterAfrCtxBar::FillCtxBar(ZYNString) { return S_OK; }
HRESULT ZYNAdapterAfrCtxBar::SetModel(const ZYNUnicodeString&, const ZYNUnicodeString&) { return S_OK; }
void ZYNAdapterAfrCtxBar::PreselectedItemEventCB(ZYNBaseUnknown*) {}

// Reaches root components only, here the row and the menu; deeper ones are found from there with
// FindChild. The caller releases the reference it gets.
HRESULT ZYNAdapterAfrCtxBar::GetComponent(const ZYNString& name, ZYNICAfrComponent** component) {
  if (!component) return E_INVALIDARG;
  *component = nullptr;
  Component* found = Bar::Get().Root(name);
  if (!found) return E_FAIL;
  found->AddRef();
  *component = found;
  return S_OK;
}

// The editor is ignored: one setting answers for all editors.
unsigned char IsActivatedCommandDefaultSelectionCmd(ZYNFrmEditor*) { return State().defaultSelectionActive ? 1 : 0; }

namespace sim::ctxbar {
std::string Print() {
  std::string out;
  for (const ZYNBaseUnknown_var& c : Bar::Get().roots) static_cast<Component*>(c.get())->Print(out, 0);
  return out;
}
// The component itself is left out and its children start without indentation. An empty result
// means it has no children, unlike the text given for an unknown path.
std::string Items(const std::string& path) {
  Component* c = Bar::Get().At(path);
  if (!c) return "(no component)";
  std::string out;
  c->PrintChildren(out, 0);
  return out;
}
// Rebuilds at once under the refusals in force. Components a caller still holds live on, but
// outside the new tree.
void Clear() { Bar::Get().Make(); }
// The last slash parts the parent's path from the name to remove. All siblings with that name go,
// and an unknown path changes nothing. A removed root stays away until the tree is made again.
void RemoveComponent(const std::string& path) {
  Bar& bar = Bar::Get();
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    std::erase_if(bar.roots,
                  [&](const ZYNBaseUnknown_var& c) { return static_cast<Component*>(c.get())->name == path; });
    return;
  }
  if (Component* parent = bar.At(path.substr(0, slash)))
    std::erase_if(parent->children, [&](const ZYNBaseUnknown_var& c) {
      return static_cast<Component*>(c.get())->name == path.substr(slash + 1);
    });
}
// Rules add up until the reset and act only on children created afterwards.
void RefuseChild(const std::string& type, const std::string& name) { State().refused.push_back({type, name}); }
void WithoutComponentInterface(const std::string& type) { State().withoutInterface.push_back(type); }
void SetDefaultSelectionCommandActive(bool active) { State().defaultSelectionActive = active; }
}  // namespace sim::ctxbar
