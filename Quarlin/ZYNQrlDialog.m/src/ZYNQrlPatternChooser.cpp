/*
 * Runs a panel in which a pattern is picked from one zone per pattern kind. Build makes the main
 * component and fills the zones with preview items cloned from the pattern table, and must come
 * before the panel can be shown or a pattern selected in it. Components are not stored but found
 * again by instance name. An activation in a zone calls back into the chooser, which works out the
 * new choice by comparing selections with _currentPattern and notifies its parent; closing the
 * panel sends another notification. The callbacks hold a plain pointer to the chooser, so the
 * components must be deleted before it goes.
 */
#include "ZYNQrlPatternChooser.h"

#include <memory>

#include "ZYNCAfrComponentServices.h"
#include "ZYNDialog.h"
#include "ZYNIAfrULMImmersiveView.h"
#include "ZYNIULMTreeViewFrame.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlPatternActivationNotif.h"
#include "ZYNQrlPatternChooserCloseNotif.h"
#include "ZYNQrlPatternVisuProxy.h"
#include "ZYNVizViewer.h"

ZYN_IMPLEMENT_CLASS(ZYNQrlPatternChooser, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYNQrlPatternChooser",
                    "Quarlin")

namespace {
const char* const kComponentFile = "ZYNQrlPatternChooser.xml";
const char* const kCatalog = "ZYNQrlPatternChooser";
const char* const kMainComponent = "ZYNQrlPatternChooser";
const char* const kMainInstance = "ZYNQrlPatternChooserInst";
const char* const kZoneComponent = "ZYNQrlPatternChooserZone";

struct Zone {
  PatternType kind;
  // Used as the zone's instance name, as the key of its title and to find the zone again, so it
  // must be unique.
  const char* name;
};
// In the order the zones are made and scanned.
constexpr Zone kZones[] = {{PatternTypeHatching, "Hatching"},
                           {PatternTypeDotting, "Dotting"},
                           {PatternTypeColoring, "Coloring"},
                           {PatternTypeMotif, "Motif"},
                           {PatternTypeVector, "Vector"}};

// Gives null for a kind without a zone. PatternTypeNone is such a kind, which is why
// SetCurrentPattern handles it before asking.
const char* ZoneName(PatternType kind) {
  for (const Zone& zone : kZones)
    if (zone.kind == kind) return zone.name;
  return nullptr;
}

// How reaching a component's tree-view frame ended.
enum class Reach { Done, NoView, NoFrame, NoTreeView };

// Component, its immersive view, the view's frame, the frame's tree view:
// each missing step is reported.
ZYNIULMTreeViewFrame_var TreeViewOf(ZYNICAfrComponent_var component, Reach& reach) {
  ZYNIAfrULMImmersiveView_var view = ZYNQRL_QUERY(ZYNIAfrULMImmersiveView, component.get());
  component = nullptr;
  if (!view) {
    reach = Reach::NoView;
    return nullptr;
  }
  ZYNBaseUnknown_var frame;
  ZYNBaseUnknown* made = nullptr;
  if (FAILED(view->GetFrame(&made)) || !made) {
    ZYNQRL_ASSERT_POINTER();
    reach = Reach::NoFrame;
    return nullptr;
  }
  // Takes over the reference that came through the out pointer, without adding another.
  frame.Attach(made);
  view = nullptr;
  ZYNIULMTreeViewFrame_var treeView = ZYNQRL_QUERY(ZYNIULMTreeViewFrame, frame.get());
  reach = treeView ? Reach::Done : Reach::NoTreeView;
  return treeView;
}

// The live instance of that name, or null (reported).
ZYNICAfrComponent_var Instance(const char* name) {
  ZYNICAfrComponent* found = nullptr;
  ZYNICAfrComponent_var component;
  if (FAILED(ZYNCAfrComponentServices::ZYNCAfrGetComponent(name, &found)) || !found) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  component.Attach(found);
  return component;
}

ZYNIULMTreeViewFrame_var TreeViewOfInstance(const char* name, Reach& reach) {
  ZYNICAfrComponent_var component = Instance(name);
  if (!component) {
    // A missing instance counts as NoView, which PatternActivated answers by skipping the zone
    // instead of stopping.
    reach = Reach::NoView;
    return nullptr;
  }
  return TreeViewOf(component, reach);
}

// A new clone of the pattern of a preview item; null (reported) when the
// item is none.
std::unique_ptr<ZYNPatternVisu> PatternOfItem(const ZYNBaseUnknown_var& item) {
  const auto* proxy = dynamic_cast<const ZYNQrlPatternVisuProxy*>(item.get());
  if (!proxy) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  return std::unique_ptr<ZYNPatternVisu>(proxy->GetPatternVisu());
}
}  // namespace

ZYNQrlPatternChooser::ZYNQrlPatternChooser(ZYNCommand* parent, ZYNPatternTable* table)
    : ZYNCommand(parent, "ZYNQrlPatternChooser"), _table(table) {
  if (_table)
    _table->AddRef();
  else
    ZYNQRL_ASSERT_POINTER();
}

ZYNQrlPatternChooser::~ZYNQrlPatternChooser() {
  // A panel left behind must not call back into a chooser that is gone.
  if (_componentsMade) DeleteComponents();
  if (_activationNotif) ZYNCleaner::DeleteOnTransactionEnd(_activationNotif);
  if (_closeNotif) ZYNCleaner::DeleteOnTransactionEnd(_closeNotif);
  if (_table) _table->Release();
  delete _currentPattern;
}

// Each step needs the one before it, and a failure ends the build there, leaving what was already
// made for the destructor to delete.
void ZYNQrlPatternChooser::Build() {
  ZYNICAfrComponent* made = nullptr;
  if (FAILED(ZYNCAfrComponentServices::ZYNCAfrInstantiateComponent(kComponentFile, kMainComponent, kMainInstance,
                                                                   &made)) ||
      !made) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Set as soon as the component exists, so that the destructor cleans up even if a later step
  // returns early.
  _componentsMade = true;
  ZYNICAfrComponent_var component;
  component.Attach(made);
  ZYNVizViewer* viewer = ZYNVizViewer::GetCurrentViewer();
  if (!viewer) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  component->SetViewer(viewer);
  Reach reach = Reach::Done;
  ZYNIULMTreeViewFrame_var mainFrame = TreeViewOf(component, reach);
  if (!mainFrame) return;
  mainFrame->SetTitle(ZYNMsgCatalog::BuildMessage(kCatalog, "Title"));
  // The results are not looked at: a kind without patterns, or one that fails, does not keep the
  // others from being made.
  for (const Zone& zone : kZones) CreatePatternZone(zone.kind, mainFrame);
  int mode = 1;
  mainFrame->SetMode(mode);
  mainFrame->SetCloseCallback(&ZYNQrlPatternChooser::OnClosePanel, this);
}

// Makes one collapsed zone under the main frame. A kind with no patterns in the table gets no
// component at all and returns E_FAIL.
HRESULT ZYNQrlPatternChooser::CreatePatternZone(PatternType kind, ZYNIULMTreeViewFrame* mainFrame) {
  if (!_table || !mainFrame) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNRawCollint indices;
  _table->Query(kind, 0, indices);
  if (indices.Size() == 0) return E_FAIL;
  ZYNListValZYNBaseUnknown_var items;
  for (int index : indices) {
    // Indices count from 0: with a count of 3, 0 to 2 are valid, while 3 or -1 gives null and that
    // pattern is reported and left out.
    ZYNPatternVisu* entry = index >= 0 && index < _table->count ? _table->entries[index] : nullptr;
    if (!entry) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNBaseUnknown_var item;
    // The proxy clones the table entry, and Attach takes over the reference from new, so the list
    // of items keeps it alive.
    item.Attach(new ZYNQrlPatternVisuProxy(entry, 1));
    items.Append(item);
  }
  const char* zoneName = ZoneName(kind);
  if (!zoneName) {
    ZYNQRL_ASSERT("", "Undefined Pattern type");
    return E_FAIL;
  }
  ZYNICAfrComponent* made = nullptr;
  if (FAILED(ZYNCAfrComponentServices::ZYNCAfrInstantiateComponent(kComponentFile, kZoneComponent, zoneName, &made)) ||
      !made) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNICAfrComponent_var component;
  component.Attach(made);
  component->SetViewer(ZYNVizViewer::GetCurrentViewer());
  Reach reach = Reach::Done;
  ZYNIULMTreeViewFrame_var zoneFrame = TreeViewOf(component, reach);
  if (!zoneFrame) return E_UNEXPECTED;
  zoneFrame->SetTitle(ZYNMsgCatalog::BuildMessage(kCatalog, zoneName));
  zoneFrame->SetItems(items);
  mainFrame->AddChildFrame(zoneFrame);
  unsigned char expanded = 0;
  zoneFrame->SetExpanded(expanded);
  // The chooser itself is the user data that OnPatternActivation casts back.
  zoneFrame->AddCallback(1, &ZYNQrlPatternChooser::OnPatternActivation, this);
  return S_OK;
}

// Remembers a copy of the pattern, then selects it in its zone and opens that zone. The copy is
// made before the zone is looked up, so the pattern stays current even when there is no zone to
// show it in.
void ZYNQrlPatternChooser::SetCurrentPattern(const ZYNPatternVisu* pattern) {
  if (!pattern) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNPatternVisu* kept = pattern->Clone();
  delete _currentPattern;
  _currentPattern = kept;
  // The none pattern is shown among the hatchings.
  const char* zoneName = pattern->kind == PatternTypeNone ? "Hatching" : ZoneName(pattern->kind);
  if (!zoneName) {
    ZYNQRL_ASSERT("", "Selection Not Found");
    return;
  }
  Reach reach = Reach::Done;
  ZYNIULMTreeViewFrame_var zoneFrame = TreeViewOfInstance(zoneName, reach);
  if (!zoneFrame) return;
  ZYNListValZYNBaseUnknown_var items;
  zoneFrame->GetItems(items);
  // Items are told apart by their whole pattern: names are not unique (every
  // colouring of the built-in table has an empty one).
  ZYNListValZYNBaseUnknown_var matching;
  for (const ZYNBaseUnknown_var& item : items) {
    std::unique_ptr<ZYNPatternVisu> clone = PatternOfItem(item);
    if (clone && clone->IsEqual(_currentPattern)) matching.Append(item);
  }
  int flags = 0;
  zoneFrame->SelectItems(matching, 1, flags);
  unsigned char expanded = 1;
  zoneFrame->SetExpanded(expanded);
}

// Finds the main frame by its instance name, so it has no effect until Build has made the panel.
void ZYNQrlPatternChooser::SetVisibility(unsigned char visible) {
  Reach reach = Reach::Done;
  ZYNIULMTreeViewFrame_var mainFrame = TreeViewOfInstance(kMainInstance, reach);
  if (!mainFrame) return;
  unsigned char shown = visible;
  mainFrame->SetVisible(shown);
  int state = visible ? 5 : 4;
  mainFrame->SetState(state);
}

// Made on first request and reused from then on, so the parent can ask for it before anything is
// sent. It belongs to the chooser.
ZYNQrlPatternActivationNotif* ZYNQrlPatternChooser::GetPatternActivationNotif() {
  if (!_activationNotif) _activationNotif = new ZYNQrlPatternActivationNotif();
  return _activationNotif;
}

ZYNQrlPatternChooserCloseNotif* ZYNQrlPatternChooser::GetPatternChooserCloseNotif() {
  if (!_closeNotif) _closeNotif = new ZYNQrlPatternChooserCloseNotif();
  return _closeNotif;
}

void ZYNQrlPatternChooser::OnPatternActivation(ZYNBaseUnknown*, void* chooser) {
  if (!chooser) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  static_cast<ZYNQrlPatternChooser*>(chooser)->PatternActivated();
}

// Finds the new choice by scanning the zones, as each keeps its own selection. If A in Hatching is
// current and B in Dotting is picked, the notification starts with A, Hatching is cleared because
// it still shows A, and Dotting puts B in its place. If several zones differ from the current
// pattern, the last in kZones order wins.
void ZYNQrlPatternChooser::PatternActivated() {
  ZYNQrlPatternActivationNotif* notification = GetPatternActivationNotif();
  // Re-activating the current pattern sends it again.
  if (_currentPattern) notification->SetActivatedPattern(_currentPattern);
  for (const Zone& zone : kZones) {
    Reach reach = Reach::Done;
    ZYNIULMTreeViewFrame_var zoneFrame = TreeViewOfInstance(zone.name, reach);
    // A frame that is no tree view ends the whole activation with nothing sent, while the other
    // failures skip only their zone.
    if (reach == Reach::NoTreeView) return;
    if (!zoneFrame) continue;
    ZYNListValZYNBaseUnknown_var selected;
    zoneFrame->GetSelectedItems(selected, 1);
    if (selected.Size() == 0) continue;
    std::unique_ptr<ZYNPatternVisu> clone = PatternOfItem(selected[1]);
    if (!clone) continue;
    // The zone still shows the previous choice: a newer one is elsewhere.
    if (_currentPattern && clone->IsEqual(_currentPattern))
      zoneFrame->ClearSelection();
    else
      notification->SetActivatedPattern(clone.get());
  }
  // This is a clone, so the chooser can own it while the notification keeps its own. It is null
  // when nothing was current and nothing was selected, and then no notification goes out.
  ZYNPatternVisu* activated = notification->GetActivatedPattern();
  if (!activated) return;
  delete _currentPattern;
  _currentPattern = activated;
  // Sent last, so _currentPattern already holds the new choice when the parent reacts.
  SendNotification(GetFather(), notification);
}

void ZYNQrlPatternChooser::OnClosePanel(ZYNBaseUnknown*, void* chooser) {
  if (!chooser) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  auto* self = static_cast<ZYNQrlPatternChooser*>(chooser);
  // Only tells the parent; the components stay until the chooser is destroyed or its destruction
  // is requested.
  self->SendNotification(self->GetFather(), self->GetPatternChooserCloseNotif());
}

// Deletes by name, zones before the main component, and also asks for zones that were never made
// because their kind had no patterns.
void ZYNQrlPatternChooser::DeleteComponents() {
  for (const Zone& zone : kZones) ZYNCAfrComponentServices::ZYNCAfrDeleteComponent(zone.name);
  ZYNCAfrComponentServices::ZYNCAfrDeleteComponent(kMainInstance);
  // Keeps the destructor from deleting the components a second time.
  _componentsMade = false;
}

void ZYNQrlPatternChooser::RequestDelayedDestruction() {
  // Done before the base class takes over, so that the panel cannot call back while the chooser
  // waits to be destroyed.
  DeleteComponents();
  ZYNCommand::RequestDelayedDestruction();
}
