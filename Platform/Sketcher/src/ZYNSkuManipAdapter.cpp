/*
 * Connects a manipulation command to its manipulator's notifications and supplies the default
 * behaviour that subclasses override. StartSelectCmd registers two callbacks that forward to the
 * virtual handlers and journal their answers; EndSelectCmd removes them. The adapter owns one
 * reference to its manipulator from SetManipulator until replacement or destruction. Session-wide
 * values decide the start status and the sketcher settings, and a list tracks the adapters that
 * exist.
 */
#include "ZYNSkuManipAdapter.h"

#include <algorithm>
#include <cstdio>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimViewDrag.h"
#include "ZYN2DIndication.h"
#include "ZYNFrmEditor.h"
#include "ZYNISketchingManager.h"
#include "ZYNSktSketcherSettingsToolbox.h"
#include "ZYNTransformation2DNotification.h"

const IID IID_ZYNISketchingManager = {0x5A7D2103, 0x2E21, 0x4E21, {0x97, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0x03}};

namespace {
ZYNStatusChangeRC g_startStatus = 0;
bool g_settingsAvailable = true;
int g_selectManipulationOn = 1;
std::vector<ZYNSkuManipAdapter*>& Live() {
  // Allocated once and never freed, so an adapter destroyed during program exit can still remove
  // itself from the list.
  static auto* live = new std::vector<ZYNSkuManipAdapter*>();
  return *live;
}
// The reset restores the initial values above, so the two places must stay in step. The list of
// adapters is left alone, since it follows their lifetimes.
const bool g_reset = sim::RegisterReset([] {
  g_startStatus = 0;
  g_settingsAvailable = true;
  g_selectManipulationOn = 1;
});

std::string Hex(HRESULT hr) {
  // Ten characters and a terminator fit easily; E_NOTIMPL, for example, becomes 0x80004001.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// The base class has a protected destructor, so holders of a base pointer cannot delete the shared
// settings.
class SessionSketcherSettings : public ZYNSktSketcherSettings {
 public:
  ~SessionSketcherSettings() override = default;
};
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNSkuManipAdapter, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYNSkuManipAdapter", "Sketcher")

ZYNSkuManipAdapter::ZYNSkuManipAdapter(ZYNBaseUnknown* object, ZYNFrmEditor* editor, const IID& firstInterface,
                                       const IID& secondInterface)
    : ZYNCommand(nullptr, "ZYNSkuManipAdapter"),
      _object(object),
      _editor(editor),
      _editorHold(static_cast<ZYNBaseUnknown*>(editor)),
      _firstInterface(firstInterface),
      _secondInterface(secondInterface) {
  Live().push_back(this);
}

ZYNSkuManipAdapter::~ZYNSkuManipAdapter() {
  std::erase(Live(), this);
  DropManipulator();
}

void ZYNSkuManipAdapter::DropManipulator() {
  if (!_manipulator) return;
  // Someone else may still hold the manipulator: it must not name a dead
  // father.
  _manipulator->SetFather(nullptr);
  // The member is cleared before Release, so code that runs during the release finds no
  // manipulator here.
  std::exchange(_manipulator, nullptr)->Release();
}

void ZYNSkuManipAdapter::SetManipulator(ZYN2DManipulator* manipulator) {
  // Setting the same manipulator again must not go through DropManipulator, which would clear its
  // father and could destroy it before it is stored again.
  if (manipulator == _manipulator) {
    // The caller's reference is one too many.
    if (manipulator) manipulator->Release();
    return;
  }
  DropManipulator();
  _manipulator = manipulator;
}

ZYNStatusChangeRC ZYNSkuManipAdapter::StartSelectCmd(ZYNFrmEditor*) {
  // A second start without an end in between adds no callbacks; otherwise each notification would
  // be handled and journaled twice.
  if (_listening.empty()) {
    _listening.push_back(AddAnalyseNotificationCB(
        nullptr, "ZYNTransformation2DNotification", [this](ZYNCommand* sender, ZYNNotification* n, void*) {
          // The call is virtual, so a subclass's override runs, and its answer goes only to the
          // journal.
          HRESULT hr = OnTransformationNotification(sender, n);
          sim::Journal::Record("sketcher.manipNotification", {{"kind", "transformation"}, {"answer", Hex(hr)}});
        }));
    _listening.push_back(
        AddAnalyseNotificationCB(nullptr, "ZYN2DIndication", [this](ZYNCommand* sender, ZYNNotification* n, void*) {
          HRESULT hr = OnIndicationNotification(sender, n);
          sim::Journal::Record("sketcher.manipNotification", {{"kind", "indication"}, {"answer", Hex(hr)}});
        }));
  }
  sim::Journal::Record("sketcher.manipStart", {{"class", IsA()}, {"status", std::to_string(g_startStatus)}});
  // The callbacks are registered whatever the status, so even a start that answers 1 needs
  // EndSelectCmd to stop listening.
  return g_startStatus;
}

void ZYNSkuManipAdapter::EndSelectCmd(ZYNFrmEditor*) {
  for (int id : _listening) RemoveAnalyseNotificationCB(id);
  // Emptying the list makes IsListening false and lets a later start register again. Ending twice
  // removes nothing more but still writes a journal entry.
  _listening.clear();
  sim::Journal::Record("sketcher.manipEnd", {{"class", IsA()}});
}

void ZYNSkuManipAdapter::ResetTransformation() {}
// A subclass that does not override a handler leaves E_NOTIMPL in the journal for that
// notification.
HRESULT ZYNSkuManipAdapter::OnTransformationNotification(ZYNCommand*, ZYNNotification*) { return E_NOTIMPL; }
HRESULT ZYNSkuManipAdapter::OnIndicationNotification(ZYNCommand*, ZYNNotification*) { return E_NOTIMPL; }
bool ZYNSkuManipAdapter::IsFirstSwitchOn() { return false; }
bool ZYNSkuManipAdapter::IsSecondSwitchOn() { return false; }
bool ZYNSkuManipAdapter::IsThirdSwitchOn() { return false; }
bool ZYNSkuManipAdapter::IsLayoutView() { return false; }
bool ZYNSkuManipAdapter::IsFourthSwitchOn() { return false; }
// The default is a default-constructed transformation; a subclass overrides this to say where its
// object lies on the sheet.
ZYNMathTransformation2D ZYNSkuManipAdapter::GetViewToSheetTransformation() { return ZYNMathTransformation2D(); }
bool ZYNSkuManipAdapter::IsMaxSelMovable() { return false; }
bool ZYNSkuManipAdapter::IsCompassRulerAvailable() { return false; }

int ZYNSktSketcherSettings::IsSelectManipulationOn() const { return g_selectManipulationOn; }

ZYNSktSketcherSettings* ZYNSktSketcherSettingsToolbox::GetSettingsFromCont(ZYNBaseUnknown* container) {
  static auto* settings = new SessionSketcherSettings();
  // All containers share one settings object, so switching manipulation on or off affects every
  // one of them at once.
  return container && g_settingsAvailable ? settings : nullptr;
}

namespace sim::sketcher {
// Read at each start, so a change applies from the next StartSelectCmd on.
void SetManipStartStatus(int status) { g_startStatus = status; }
// Returns a copy, so the caller can loop over it while adapters come and go; the pointers in it
// keep no adapter alive.
std::vector<ZYNSkuManipAdapter*> ManipAdapters() { return Live(); }
void SetSketcherSettingsAvailable(bool available) { g_settingsAvailable = available; }
void SetSelectManipulationOn(int on) { g_selectManipulationOn = on; }
}  // namespace sim::sketcher
