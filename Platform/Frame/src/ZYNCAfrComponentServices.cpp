// User-interface components of the stand-in's frame: instances made from
// component description files (XML), shown as immersive panels whose frames
// list items as trees.
#include "ZYNCAfrComponentServices.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SimImmersivePanels.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "ZYNIAfrULMImmersiveView.h"
#include "ZYNIULMTreeViewFrame.h"
#include "ZYNVizViewer.h"

const IID IID_ZYNIULMTreeViewFrame = {0xA5F05728, 0x3E8E, 0x462B, {0xB8, 0xB6, 0x56, 0x0B, 0x83, 0xF9, 0x52, 0x6D}};
const IID IID_ZYNIAfrULMImmersiveView = {0x5A2C7B03, 0xAF10, 0x4C18, {0x9C, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}};

namespace {

using sim::panels::FrameState;
using sim::panels::InstanceFailure;

class TreeViewFrame;

// The client data is passed back as given and is not owned here.
struct Callback {
  int event;
  ZYNULMFrameCallback method;
  void* data;
};

// What a test can observe lives in state, while the callbacks and child references stay beside it.
// The selection is kept as positions counted from 1 in state.items, not as objects.
class TreeViewFrame : public ZYNIULMTreeViewFrame {
 public:
  TreeViewFrame(std::string instance, bool answersTreeView)
      : instance(std::move(instance)), answersTreeView(answersTreeView) {}

  // With answersTreeView off, the tree-view interface's own answer is skipped, which lets a frame
  // exist that doesn't offer its list.
  void* FindOwnInterface(const IID& iid) override {
    if (iid == IID_ZYNIULMTreeViewFrame && !answersTreeView) return ZYNBaseUnknown::FindOwnInterface(iid);
    return ZYNIULMTreeViewFrame::FindOwnInterface(iid);
  }

  HRESULT SetItems(const ZYNListValZYNBaseUnknown_var& items) override {
    state.items.assign(items.begin(), items.end());
    // The positions refer to the old list, so they must go with it; GetSelectedItems indexes the
    // items by them without a range check.
    state.selected.clear();
    return S_OK;
  }
  HRESULT GetItems(ZYNListValZYNBaseUnknown_var& items) override {
    items.RemoveAll();
    for (const ZYNBaseUnknown_var& item : state.items) items.Append(item);
    return S_OK;
  }
  HRESULT ClearSelection() override {
    state.selected.clear();
    return S_OK;
  }
  HRESULT SetMode(int& mode) override {
    state.mode = mode;
    return S_OK;
  }
  // Replaces the selection. With the items A, B, C, selecting C, A, C stores 3 and 1, as a
  // repeated item counts once. An unknown item stops the loop with E_INVALIDARG and leaves the
  // ones before it selected. No callback fires.
  HRESULT SelectItems(const ZYNListValZYNBaseUnknown_var& items, int, int&) override {
    state.selected.clear();
    for (const ZYNBaseUnknown_var& wanted : items) {
      const int position = Position(wanted);
      if (position == 0) return E_INVALIDARG;
      if (std::find(state.selected.begin(), state.selected.end(), position) == state.selected.end())
        state.selected.push_back(position);
    }
    return S_OK;
  }
  HRESULT GetSelectedItems(ZYNListValZYNBaseUnknown_var& items, int) override {
    items.RemoveAll();
    for (int position : state.selected) items.Append(state.items[static_cast<std::size_t>(position - 1)]);
    return S_OK;
  }
  // Callbacks add up and run in the order given; one added twice runs twice. The count in the
  // state covers event 1 only.
  HRESULT AddCallback(int event, ZYNULMFrameCallback method, void* clientData) override {
    if (!method) return E_INVALIDARG;
    callbacks.push_back({event, method, clientData});
    if (event == 1) ++state.activationCallbacks;
    return S_OK;
  }
  HRESULT SetExpanded(unsigned char& expanded) override {
    state.expanded = expanded != 0;
    return S_OK;
  }
  HRESULT AddChildFrame(ZYNIULMTreeViewFrame* frame) override {
    // Only frames of this class are accepted, since the instance name is read from the child; null
    // fails the cast as well.
    auto* child = dynamic_cast<TreeViewFrame*>(frame);
    if (!child) return E_INVALIDARG;
    children.emplace_back(child);
    state.childFrames.push_back(child->instance);
    return S_OK;
  }
  // There is one close callback: a new one replaces the old, and a null method removes it.
  HRESULT SetCloseCallback(ZYNULMFrameCallback method, void* clientData) override {
    close = {0, method, clientData};
    state.closeCallback = method != nullptr;
    return S_OK;
  }
  HRESULT SetTitle(const ZYNUnicodeString& title) override {
    state.title = title.ToUTF8();
    return S_OK;
  }
  HRESULT SetVisible(unsigned char& visible) override {
    state.visible = visible != 0;
    return S_OK;
  }
  HRESULT SetState(int& value) override {
    state.state = value;
    return S_OK;
  }

  // Gives the first match counted from 1, which leaves 0 free to mean that the item is not in the
  // list.
  int Position(const ZYNBaseUnknown_var& item) const {
    for (std::size_t i = 0; i < state.items.size(); ++i)
      if (state.items[i] == item) return static_cast<int>(i) + 1;
    return 0;
  }
  // A deleted instance's frame reacts no more, even when someone still
  // holds it.
  void Detach() {
    // Dropping the callbacks keeps client data from being used after its panel is gone. Items,
    // selection and title stay readable to whoever holds the frame.
    callbacks.clear();
    close = {};
    state.activationCallbacks = 0;
    state.closeCallback = false;
  }
  void Fire(int event) {
    // The copy keeps the loop valid when a reaction leads to Detach, which clears the member
    // vector.
    std::vector<Callback> now = callbacks;  // a reaction may delete the panel
    // Holds the frame through the loop, since deleting the panel may drop the last other
    // reference.
    ZYNIULMTreeViewFrame_var keep(this);
    for (const Callback& c : now)
      if (c.event == event) c.method(this, c.data);
  }
  void FireClose() {
    // Copied and held for the same reason as in Fire: the close reaction may well delete the
    // panel.
    Callback now = close;
    ZYNIULMTreeViewFrame_var keep(this);
    if (now.method) now.method(this, now.data);
  }

  std::string instance;
  bool answersTreeView;
  FrameState state;
  std::vector<Callback> callbacks;
  Callback close{};
  std::vector<ZYNIULMTreeViewFrame_var> children;
};

// The facet through which a component's frame is reached. It may have no frame, and then GetFrame
// fails with null.
class ImmersiveView : public ZYNIAfrULMImmersiveView {
 public:
  HRESULT GetFrame(ZYNBaseUnknown** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!frame) return E_FAIL;
    frame->AddRef();
    *out = frame.get();
    return S_OK;
  }
  // The owning reference to the frame; the component's own frame pointer relies on it.
  ZYNVar<TreeViewFrame> frame;
};

// Only the address matters, as a unique key for attaching the view to its component.
const char kViewKey = 0;

// An instance's component. It takes no children and finds none: its content is the frame reached
// through the attached view.
class Component : public ZYNICAfrComponent {
 public:
  HRESULT CreateChild(ZYNBaseUnknown** child, const ZYNString&, const ZYNString&, const ZYNString&, unsigned char,
                      ZYNAfrPropertyBundle*) override {
    if (child) *child = nullptr;
    return E_NOTIMPL;
  }
  HRESULT FindChild(ZYNBaseUnknown** child, const ZYNString&) override {
    if (child) *child = nullptr;
    return E_FAIL;
  }
  HRESULT SetViewer(ZYNVizViewer* viewer) override {
    // The viewer itself isn't kept, only whether the last call gave one.
    if (frame) frame->state.viewerGiven = viewer != nullptr;
    return S_OK;
  }
  // Null when the instance was made without a view or without a frame, so check it before use.
  TreeViewFrame* frame = nullptr;  // held by the view facet
};

// The base class has a protected constructor and destructor, so a derived class is needed to make
// an object of it.
class CurrentViewer : public ZYNVizViewer {};

struct PanelsState {
  std::vector<std::string> folders;
  bool viewerOpen = true;
  std::map<std::string, InstanceFailure> failures;
  // In creation order, each holding a reference; instance names are unique because instantiation
  // refuses one already in use.
  std::vector<std::pair<std::string, ZYNICAfrComponent_var>> instances;
};
PanelsState& State() {
  static auto* state = new PanelsState();
  return *state;
}
const bool g_reset = sim::RegisterReset(
    [] {
      std::vector<std::pair<std::string, ZYNICAfrComponent_var>> gone;
      // The instances are moved out first, so the list is already empty if releasing a component
      // leads back here.
      gone.swap(State().instances);
      for (auto& [name, component] : gone)
        if (TreeViewFrame* frame = static_cast<Component*>(component.get())->frame) frame->Detach();
      gone.clear();
      State() = PanelsState();
    },
    50);

// A name without an entry means no failure.
InstanceFailure FailureOf(const std::string& instance) {
  auto it = State().failures.find(instance);
  return it == State().failures.end() ? InstanceFailure::None : it->second;
}

// Adds no reference: the pointer holds only while the instance stays in the list.
Component* Find(const std::string& instance) {
  for (auto& [name, component] : State().instances)
    if (name == instance) return static_cast<Component*>(component.get());
  return nullptr;
}

// Whether the description file found in the folders describes the component.
bool Describes(const std::string& file, const std::string& component) {
  // With an error code, a folder that can't be read counts as not having the file instead of
  // throwing.
  std::error_code ec;
  // The first folder that has the file decides: if that file can't be parsed or lacks the
  // component, the later folders are not tried.
  for (const std::string& folder : State().folders) {
    std::filesystem::path path = std::filesystem::path(folder) / file;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return false;
    for (pugi::xml_node node : document.child("UIComponents").children("Component"))
      if (component == node.attribute("name").as_string()) return true;
    return false;
  }
  return false;
}

}  // namespace

// The same object is returned each time a window is open, and its owner is this function, not the
// caller.
ZYNVizViewer* ZYNVizViewer::GetCurrentViewer() {
  static CurrentViewer viewer;
  return State().viewerOpen ? &viewer : nullptr;
}

HRESULT ZYNCAfrComponentServices::ZYNCAfrInstantiateComponent(const ZYNString& file, const ZYNString& component,
                                                              const ZYNString& instanceName, ZYNICAfrComponent** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  const std::string instance = instanceName;
  const InstanceFailure failure = FailureOf(instance);
  // The order matters: a refused or already used name fails before any description file is read.
  const bool made = failure != InstanceFailure::Refused && !Find(instance) && Describes(file, component);
  // Recorded before the early return, so failed attempts appear in the journal too, with made as
  // 0.
  sim::Journal::Record("component.instantiate",
                       {{"file", file}, {"component", component}, {"instance", instance}, {"made", made ? "1" : "0"}});
  if (!made) return E_FAIL;
  ZYNICAfrComponent_var made_component;
  // Attach takes over the creation reference, which Detach hands to the caller at the end.
  made_component.Attach(new Component());
  auto* body = static_cast<Component*>(made_component.get());
  // The failures cut the chain at different depths: NoView attaches nothing, NoFrame attaches a
  // view without a frame, and NoTreeView makes a frame that withholds its tree-view interface. In
  // all three the call still succeeds, and the caller meets the failure on its next step.
  if (failure != InstanceFailure::NoView) {
    auto* view = new ImmersiveView();
    if (failure != InstanceFailure::NoFrame) {
      auto* frame = new TreeViewFrame(instance, failure != InstanceFailure::NoTreeView);
      view->frame.Attach(frame);
      body->frame = frame;
    }
    view->AttachTo(body, &kViewKey);
  }
  // The list takes a second reference, so the instance lives on after the caller releases its own,
  // until it is deleted or reset.
  State().instances.emplace_back(instance, made_component);
  *out = made_component.Detach();
  return S_OK;
}

// Gives the instance made under this name, with a reference the caller releases; an unknown name
// gives E_FAIL and null.
HRESULT ZYNCAfrComponentServices::ZYNCAfrGetComponent(const ZYNString& instanceName, ZYNICAfrComponent** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  Component* found = Find(instanceName);
  if (!found) return E_FAIL;
  found->AddRef();
  *out = found;
  return S_OK;
}

HRESULT ZYNCAfrComponentServices::ZYNCAfrDeleteComponent(const ZYNString& instanceName) {
  const std::string instance = instanceName;
  auto& instances = State().instances;
  auto it = std::find_if(instances.begin(), instances.end(), [&](const auto& i) { return i.first == instance; });
  sim::Journal::Record("component.delete", {{"instance", instance}, {"found", it != instances.end() ? "1" : "0"}});
  if (it == instances.end()) return E_FAIL;
  // Keeps the component alive past the erase, so its frame can still be detached; without it the
  // erase could destroy both first.
  ZYNICAfrComponent_var gone = it->second;
  instances.erase(it);
  if (TreeViewFrame* frame = static_cast<Component*>(gone.get())->frame) frame->Detach();
  return S_OK;
}

namespace sim::panels {
// Replaces the whole list; its order is the search order for description files.
void SetComponentFolders(std::vector<std::string> folders) { State().folders = std::move(folders); }
void SetCurrentViewerOpen(bool open) { State().viewerOpen = open; }
// Read when an instance of this name is made, so it must be set before that; instances that
// already exist don't change.
void SetInstanceFailure(const std::string& instanceName, InstanceFailure failure) {
  State().failures[instanceName] = failure;
}

// Points into the live frame, so it shows later changes and must not be used once the frame is
// gone.
const FrameState* FrameOf(const std::string& instanceName) {
  Component* component = Find(instanceName);
  return component && component->frame ? &component->frame->state : nullptr;
}

std::vector<std::string> Instances() {
  std::vector<std::string> names;
  for (const auto& [name, component] : State().instances) names.push_back(name);
  return names;
}

// Plays the user activating an item, with positions from 1. With three items, 0 and 4 give false
// and change nothing. True means the item was selected, even if no callback was there to run.
bool ActivateItem(const std::string& instanceName, int position) {
  Component* component = Find(instanceName);
  TreeViewFrame* frame = component ? component->frame : nullptr;
  if (!frame || position < 1 || position > static_cast<int>(frame->state.items.size())) return false;
  // Set before the callbacks run, so that they can read the activated item through
  // GetSelectedItems.
  frame->state.selected = {position};
  frame->Fire(1);
  return true;
}

// Only runs the close callback; the instance stays in the list unless that callback deletes it.
bool ClosePanel(const std::string& instanceName) {
  Component* component = Find(instanceName);
  if (!component || !component->frame) return false;
  component->frame->FireClose();
  return true;
}
}  // namespace sim::panels
