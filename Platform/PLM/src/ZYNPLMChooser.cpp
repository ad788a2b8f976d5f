// The product-data chooser of the stand-in: a factory, choosers that record
// what they are told, and a headless window whose OK and Cancel "the user"
// presses with a scripted selection.
#include <map>

#include "SimJournal.h"
#include "SimObject.h"
#include "SimPLMChooser.h"
#include "SimReset.h"
#include "ZYNPLMUIBasicServices.h"

const IID IID_ZYNIPLMChooser = {0x5A2C9201, 0x7B68, 0x4D28, {0x95, 0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x01}};
const IID IID_ZYNIPLMChooserFactory = {0x5A2C9202, 0x7B68, 0x4D28, {0x95, 0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x02}};

namespace {

using sim::plmchooser::Operation;
using sim::plmchooser::Record;

// `failures` holds the scripted answer of an operation; an operation without an entry works
// normally. Records stay after their choosers are destroyed, while `alive` counts those that still
// exist.
struct State {
  std::vector<Record> records;
  bool factoryAvailable = true;
  bool creationFails = false;
  std::map<Operation, HRESULT> failures;
  int alive = 0;
};
State& TheState() {
  static State state;
  return state;
}
const bool g_reset = sim::RegisterReset([] { TheState() = State(); }, 100);

// The chooser's methods ask this before they store anything, so a scripted failure leaves the
// earlier settings in place. S_OK is 0 and lets the callers' `if` fall through; a non-zero answer,
// even a success code such as S_FALSE, ends the call.
HRESULT FailureOf(Operation operation) {
  auto it = TheState().failures.find(operation);
  return it == TheState().failures.end() ? S_OK : it->second;
}

class Chooser : public ZYNIPLMChooser {
 public:
  // The index equals the number of records before this one is appended, so it must be read before
  // push_back. With two records present the chooser gets index 2.
  Chooser(ZYNDialog* parent, const ZYNString& name) : _record(TheState().records.size()) {
    // The window belongs to the chooser, not to the parent's tree, so that
    // it never outlives the chooser that hands it out.
    _dialog = new ZYNFrmDialog(nullptr, name, 0);
    Record record;
    record.name = name.c_str();
    record.parent = parent;
    record.chooser = this;
    record.dialog = _dialog;
    TheState().records.push_back(std::move(record));
    ++TheState().alive;
    sim::Journal::Record("plm.chooser.create", {{"name", name.c_str()}});
  }

  HRESULT SetTypes(const ZYNListValZYNIType_var& types) override {
    if (HRESULT f = FailureOf(Operation::SetTypes)) return f;
    // Each successful call replaces the former types. The references in `_types` last until the
    // next such call or the chooser's end; the record notes identities, with null for a null
    // entry, so positions match the caller's list.
    _types.clear();
    Record& r = Mine();
    r.types.clear();
    ++r.setTypesCalls;
    for (const ZYNIType_var& type : types) {
      _types.emplace_back(type.get());
      r.types.push_back(type.get() ? type.get()->Identity() : nullptr);
    }
    return S_OK;
  }
  HRESULT SetFilters(const ZYNRawCollPV& filters) override {
    if (HRESULT f = FailureOf(Operation::SetFilters)) return f;
    _filters.clear();
    Record& r = Mine();
    r.filters.clear();
    ++r.setFiltersCalls;
    // The collection counts from 1 and holds untyped pointers. The caller must have stored each as
    // a ZYNBaseUnknown pointer, because the cast from void* cannot adjust the address of another
    // base class.
    for (int i = 1; i <= filters.Size(); ++i) {
      auto* filter = static_cast<ZYNBaseUnknown*>(filters[i]);
      _filters.emplace_back(filter);
      r.filters.push_back(filter ? filter->Identity() : nullptr);
    }
    return S_OK;
  }
  HRESULT SetOpenParameters(const ZYNPxrNavOpenParameters& parameters, int flags) override {
    if (HRESULT f = FailureOf(Operation::SetOpenParameters)) return f;
    // The mode and flags are only recorded; they do not change what GetSelection answers.
    Record& r = Mine();
    r.openParametersSet = true;
    r.openMode = parameters.GetModeValue();
    r.openFlags = flags;
    return S_OK;
  }
  HRESULT SetSelectionModes(const ZYNRawCollint& modes, int defaultMode) override {
    if (HRESULT f = FailureOf(Operation::SetSelectionModes)) return f;
    Record& r = Mine();
    r.selectionModesSet = true;
    r.selectionModes.assign(modes.begin(), modes.end());
    // Kept as given, without a check that it is among the modes.
    r.defaultSelectionMode = defaultMode;
    return S_OK;
  }
  HRESULT GetDialog(ZYNDialog*& dialog) override {
    // Cleared before the scripted failure is looked up, so that a failing call gives null and not
    // the caller's old pointer. The two notification getters follow the same order.
    dialog = nullptr;
    if (HRESULT f = FailureOf(Operation::GetDialog)) return f;
    // Handed out without an added reference: the window remains the chooser's, whose destructor
    // releases it, so the pointer must not be used after that.
    dialog = _dialog;
    return S_OK;
  }
  HRESULT GetOKNotification(ZYNNotification*& notification) override {
    notification = nullptr;
    if (HRESULT f = FailureOf(Operation::GetOKNotification)) return f;
    notification = _dialog->GetDiaOKNotification();
    return S_OK;
  }
  HRESULT GetCancelNotification(ZYNNotification*& notification) override {
    notification = nullptr;
    if (HRESULT f = FailureOf(Operation::GetCancelNotification)) return f;
    notification = _dialog->GetDiaCANCELNotification();
    return S_OK;
  }
  HRESULT GetSelection(ZYNListPtrZYNBaseUnknown& selection) override {
    if (HRESULT f = FailureOf(Operation::GetSelection)) return f;
    // Appends to what the list already holds, in the order of the selection. Each non-null object
    // gets a reference for the caller to release, and null entries are passed on as null. The
    // chooser keeps its own references, so a second call gives the same objects again.
    for (const sim::Ref<ZYNBaseUnknown>& object : _selection) {
      if (object) object->AddRef();
      selection.Append(object.get());
    }
    return S_OK;
  }
  HRESULT SetVisibility(unsigned int visibility) override {
    if (HRESULT f = FailureOf(Operation::SetVisibility)) return f;
    _dialog->SetVisibility(static_cast<int>(visibility));
    return S_OK;
  }

  ZYNFrmDialog* Window() const { return _dialog; }
  // Replaces the former selection: OK with A and B, then OK with C, leaves only C.
  void Confirm(const std::vector<ZYNBaseUnknown*>& selection) { _selection.assign(selection.begin(), selection.end()); }

 protected:
  ~Chooser() override {
    // A chooser left over from before a reset skips this: its record is gone and the count has
    // restarted at 0, so decrementing would falsify it.
    if (Recorded()) {
      Record& r = Mine();
      sim::Journal::Record("plm.chooser.release", {{"name", r.name}});
      r.chooser = nullptr;
      r.dialog = nullptr;
      --TheState().alive;
    }
    _dialog->Release();
  }

 private:
  // A chooser that outlived a reset (a leak the test driver reports) keeps
  // writing to a record of its own.
  bool Recorded() const {
    const auto& records = TheState().records;
    // The index alone does not identify the record after a reset, since a newer chooser may hold
    // the same position; the pointer comparison settles it.
    return _record < records.size() && records[_record].chooser == this;
  }
  // Fetch it anew in each method: the reference may point into the vector, which moves its records
  // when it grows.
  Record& Mine() { return Recorded() ? TheState().records[_record] : _orphan; }
  Record _orphan;
  std::size_t _record;
  ZYNFrmDialog* _dialog;
  std::vector<sim::Ref<ZYNBaseUnknown>> _types, _filters, _selection;
};

class ChooserFactory : public ZYNIPLMChooserFactory {
 public:
  HRESULT CreateChooser(ZYNDialog* parent, const ZYNString& name, ZYNIPLMChooser*& chooser) override {
    // A scripted creation failure makes no record and leaves the caller's pointer null.
    chooser = TheState().creationFails ? nullptr : new Chooser(parent, name);
    return chooser ? S_OK : E_FAIL;
  }
};

Chooser* Own(ZYNIPLMChooser* chooser) { return dynamic_cast<Chooser*>(chooser); }

bool Send(ZYNIPLMChooser* chooser, bool ok, const std::vector<ZYNBaseUnknown*>* selection) {
  Chooser* own = Own(chooser);
  // A press needs a visible window, as with a real user: before SetVisibility shows it, or for a
  // null or foreign chooser, nothing is stored or sent.
  if (!own || own->Window()->GetVisibility() == ZYNDlgHide) return false;
  // A callback may release the chooser and with it the window: keep both
  // alive until the notification is delivered.
  sim::Ref<ZYNBaseUnknown> keep(own);
  // Set before the notification, so that the callback can read it through GetSelection. Cancel
  // passes null here, which leaves the selection of an earlier OK in place.
  if (selection) own->Confirm(*selection);
  ZYNFrmDialog* window = own->Window();
  sim::Journal::Record("plm.chooser.press", {{"button", ok ? "OK" : "Cancel"}});
  window->SendNotification(window, ok ? window->GetDiaOKNotification() : window->GetDiaCANCELNotification());
  return true;
}

}  // namespace

HRESULT ZYNPLMUIBasicServices::GetPLMChooserFactory(ZYNIPLMChooserFactory*& factory) {
  // Each call makes a new factory. Factories hold no state, since choosers register in TheState,
  // so choosers from different factories appear in the same list.
  factory = TheState().factoryAvailable ? new ChooserFactory : nullptr;
  return factory ? S_OK : E_FAIL;
}

namespace sim::plmchooser {

const std::vector<Record>& Choosers() { return TheState().records; }

ZYNIPLMChooser* Current() {
  const auto& records = TheState().records;
  // The newest chooser still alive wins; records of destroyed ones hold null and are passed over.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->chooser) return it->chooser;
  return nullptr;
}

int Alive() { return TheState().alive; }

bool PressOk(ZYNIPLMChooser* chooser, const std::vector<ZYNBaseUnknown*>& selection) {
  return Send(chooser, true, &selection);
}
bool PressCancel(ZYNIPLMChooser* chooser) { return Send(chooser, false, nullptr); }

void SetFactoryAvailable(bool available) { TheState().factoryAvailable = available; }
void SetCreationFails(bool fails) { TheState().creationFails = fails; }
void SetFailure(Operation operation, HRESULT failure) {
  // S_OK removes the script, so the operation works again; another value replaces an earlier one.
  if (failure == S_OK)
    TheState().failures.erase(operation);
  else
    TheState().failures[operation] = failure;
}

}  // namespace sim::plmchooser
