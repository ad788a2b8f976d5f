// The file dialog of the stand-in: boxes that record what they are told, and
// a headless window whose OK and Cancel "the user" presses.
#include "SimFileDialog.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "SimReset.h"
#include "ZYNFmuFileAccess.h"
#include "ZYNFrmDialog.h"

const IID IID_ZYNIFmuDialogBox = {0x5A2C9301, 0x7B68, 0x4D28, {0x95, 0x03, 0x00, 0x00, 0x00, 0x00, 0x93, 0x01}};

namespace {

using sim::filedialog::Record;

// A record outlives its box, so what the box was told can still be read after its release; `alive`
// counts the recorded boxes not yet destroyed.
struct State {
  std::vector<Record> records;
  bool creationFails = false;
  int alive = 0;
};
// Allocated once and not deleted, so a box destroyed during static destruction can still reach it.
State& TheState() {
  static auto* state = new State();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { TheState() = State(); }, 100);

class FileDialogBox : public ZYNIFmuDialogBox {
 public:
  // The index is taken before the record is appended: the third box finds two records and gets
  // index 2, where push_back then puts its own. An index stays valid when the vector grows, a
  // pointer would not.
  FileDialogBox(ZYNDialog* parent, const ZYNString& name, int style) : _record(TheState().records.size()) {
    // The window belongs to the box, so that it never outlives the box that
    // hands it out.
    _window = new ZYNFrmDialog(nullptr, name, 0);
    // The box starts hidden, and Send refuses a press until SetVisibility shows the window.
    _window->SetVisibility(ZYNDlgHide);
    Record record;
    record.name = name.c_str();
    record.parent = parent;
    record.style = style;
    record.box = this;
    record.window = _window;
    TheState().records.push_back(std::move(record));
    ++TheState().alive;
    sim::Journal::Record("fmu.dialog.create", {{"name", name.c_str()}});
  }

  HRESULT SetFilters(const ZYNUnicodeString* texts, const ZYNString* patterns, int count) override {
    // Null arrays are accepted only with a count of 0, which clears the filters. A refused call
    // leaves the former filters and the call count as they were.
    if (count < 0 || (count > 0 && (!texts || !patterns))) return E_INVALIDARG;
    Record& r = Mine();
    r.filterTexts.clear();
    r.filterPatterns.clear();
    for (int i = 0; i < count; ++i) {
      r.filterTexts.push_back(texts[i].ToUTF8());
      r.filterPatterns.push_back(patterns[i]);
    }
    ++r.setFiltersCalls;
    return S_OK;
  }
  HRESULT SetFilterPosition(int position) override {
    Record& r = Mine();
    // Stored as given, without a check against the number of filters.
    r.position = position;
    ++r.setPositionCalls;
    return S_OK;
  }
  int GetFilterPosition() override { return Mine().position; }
  HRESULT SetInitialPath(const ZYNUnicodeString& path) override {
    Record& r = Mine();
    r.initialPathSet = true;
    r.initialPath = path.ToUTF8();
    return S_OK;
  }
  ZYNDialog* GetDialog() override { return _window; }
  HRESULT SetVisibility(unsigned int visibility) override {
    _window->SetVisibility(static_cast<int>(visibility));
    return S_OK;
  }
  ZYNNotification* GetOKNotification() override { return _window->GetDiaOKNotification(); }
  ZYNNotification* GetCancelNotification() override { return _window->GetDiaCANCELNotification(); }
  ZYNUnicodeString GetSelection() override { return _selection; }

  ZYNFrmDialog* Window() const { return _window; }
  void Confirm(const std::string& path, int position) {
    _selection = ZYNUnicodeString(path);
    // A negative position keeps the current filter; with 2, GetFilterPosition answers 2 from here
    // on.
    if (position >= 0) Mine().position = position;
  }

 protected:
  ~FileDialogBox() override {
    // After a reset the count is already back to 0, so a leftover box must not decrement it, nor
    // clear a record that now belongs to a newer box.
    if (Recorded()) {
      Record& r = Mine();
      sim::Journal::Record("fmu.dialog.release", {{"name", r.name}});
      r.box = nullptr;
      r.window = nullptr;
      --TheState().alive;
    }
    _window->Release();
  }

 private:
  // A box that outlived a reset (a leak the test driver reports) keeps
  // writing to a record of its own.
  bool Recorded() const {
    const auto& records = TheState().records;
    // Both tests are needed. After a reset the index may lie past the end, or a new box may have
    // taken it: the first box created then gets index 0 again, and only the pointer tells it from
    // an older box 0.
    return _record < records.size() && records[_record].box == this;
  }
  // The reference may point into the vector, so it must not be held while another box is created.
  Record& Mine() { return Recorded() ? TheState().records[_record] : _orphan; }
  Record _orphan;
  std::size_t _record;
  ZYNFrmDialog* _window;
  ZYNUnicodeString _selection;
};

bool Send(ZYNIFmuDialogBox* box, bool ok, const std::string* path, int position) {
  auto* own = dynamic_cast<FileDialogBox*>(box);
  if (!own || own->Window()->GetVisibility() == ZYNDlgHide) return false;
  // A callback may release the box and with it the window: keep both alive
  // until the notification is delivered.
  sim::Ref<ZYNBaseUnknown> keep(own);
  // Stored before the notification goes out, so that a callback asking GetSelection already gets
  // the new path.
  if (path) own->Confirm(*path, position);
  ZYNFrmDialog* window = own->Window();
  sim::Journal::Record("fmu.dialog.press", {{"button", ok ? "OK" : "Cancel"}});
  window->SendNotification(window, ok ? window->GetDiaOKNotification() : window->GetDiaCANCELNotification());
  return true;
}

}  // namespace

ZYNIFmuDialogBox* ZYNFmuFileAccess::CreateDialogBox(ZYNDialog* parent, const ZYNString& name, int style) {
  if (TheState().creationFails) return nullptr;
  return new FileDialogBox(parent, name, style);
}

namespace sim::filedialog {

const std::vector<Record>& Boxes() { return TheState().records; }

ZYNIFmuDialogBox* Current() {
  const auto& records = TheState().records;
  // Searches from the newest record back and skips destroyed boxes: with A, B and C created and C
  // released, the answer is B.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->box) return it->box;
  return nullptr;
}

int Alive() { return TheState().alive; }

// False, with nothing stored or sent, for a null box, a hidden one or one of another class.
bool ChooseFile(ZYNIFmuDialogBox* box, const std::string& path, int position) {
  return Send(box, true, &path, position);
}
bool Cancel(ZYNIFmuDialogBox* box) { return Send(box, false, nullptr, -1); }

void SetCreationFails(bool fails) { TheState().creationFails = fails; }

}  // namespace sim::filedialog
