// zynhost sheets: the Edit-Properties dialog on sheets of the default
// document. The page comes from the editor manager by name, as the frame
// gets it; the host changes its controls as a user would, confirms and shows
// what the sheets hold afterwards. The host stands in for the library that
// keeps the editor's working context: it only reports the update it is
// asked for.
#include "zynhost_sheets.h"

#include <cstdio>
#include <cstdlib>

#include "HostControls.h"
#include "SimAnnotations.h"
#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimFormats.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimSheetProperties.h"
#include "SimTolerances.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNEditPropertiesDialog.h"
#include "ZYNIAlias.h"
#include "ZYNIQrlContextInSessionManager.h"

// The published identifier of the working-context interface, which the
// library declares and a manager's library implements.
const IID IID_ZYNIQrlContextInSessionManager = {
    0x0A436290, 0xF272, 0x4AED, {0xB6, 0x56, 0xB2, 0x85, 0xA7, 0x92, 0x5F, 0x18}};

namespace host {
namespace {
using namespace sim::drafting;

// The working context of the host's editor: nothing but the update, which
// it prints.
class UpdateReporter : public ZYNIQrlContextInSessionManager {
 public:
  // Answers S_OK so that the caller carries on as if the update had been done, though nothing is
  // recomputed.
  HRESULT LaunchDifUpdate(bool first, bool second) override {
    std::printf("  update asked: LaunchDifUpdate(%s, %s)\n", first ? "true" : "false", second ? "true" : "false");
    return S_OK;
  }
  // From here down every operation answers E_NOTIMPL and leaves its output arguments as they came,
  // so a caller must check the result before reading them.
  HRESULT GetActiveWorking3DForm(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetActiveWorking3DFormPath(ZYNPathElement&) override { return E_NOTIMPL; }
  HRESULT SetActiveWorking3DFormPath(ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingAnnotationContainer(ZYNBaseUnknown_var&, bool) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingAnnotationContainerPath(ZYNPathElement&, bool) override { return E_NOTIMPL; }
  HRESULT SetActiveWorkingAnnotationContainerPath(ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingAnnotationPlane(ZYNBaseUnknown_var&, CreationMode) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingAnnotationPlanePath(ZYNPathElement&) override { return E_NOTIMPL; }
  HRESULT GetLocalActiveWorkingAnnotationPlane(const ZYNBaseUnknown_var&, ZYNBaseUnknown_var&, CreationMode) override {
    return E_NOTIMPL;
  }
  HRESULT SetActiveWorkingAnnotationPlanePath(ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingGeometryContainer(ZYNBaseUnknown_var&, bool) override { return E_NOTIMPL; }
  HRESULT GetLocalActiveWorkingGeometryContainer(const ZYNBaseUnknown_var&, ZYNBaseUnknown_var&, bool) override {
    return E_NOTIMPL;
  }
  HRESULT SetActiveWorkingGeometryContainerPath(ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingView(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingViewPath(ZYNPathElement&, Context) override { return E_NOTIMPL; }
  HRESULT GetViewPath(const ZYNBaseUnknown_var&, ZYNPathElement&, Context, bool) override { return E_NOTIMPL; }
  HRESULT GetPathAsPerContext(ZYNPathElement*, ZYNPathElement&, Context) override { return E_NOTIMPL; }
  HRESULT SetActiveWorkingViewPath(ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT ReservedOperation19() override { return E_NOTIMPL; }
  HRESULT ReservedOperation20() override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingSheetPath(ZYNPathElement&) override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingSheet(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT SetActiveWorkingSheetPath(ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT IsInVisibleSheet(ZYNPathElement&) override { return E_NOTIMPL; }
  HRESULT IsMultiSheetDisplayActivated() override { return E_NOTIMPL; }
  HRESULT GetActiveWorkingAnnotatedProductPath(ZYNPathElement&) override { return E_NOTIMPL; }
  HRESULT LoadAnnotatedProduct(const ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetCurrentViewpoint(ZYN3DViewpoint*&, Context, bool, bool*) override { return E_NOTIMPL; }
  HRESULT CloseViewpoint(Context) override { return E_NOTIMPL; }
  HRESULT GetCurrentViewpointSize(float&, float&, float&, float&, Context) override { return E_NOTIMPL; }
  HRESULT ReframeViewpoint(float, float, float, float, int, Context) override { return E_NOTIMPL; }
  HRESULT ReframeViewpoint(ZYN3DViewpoint*, int) override { return E_NOTIMPL; }
  // E_NOTIMPL is a failure code, so a caller asking for a flag gets neither a yes nor a no.
  HRESULT GetSheetBackgroundActivationFlag() override { return E_NOTIMPL; }
  HRESULT SetSheetBackgroundActivationFlag(bool) override { return E_NOTIMPL; }
  HRESULT GetGeometryContainerActivationFlag() override { return E_NOTIMPL; }
  HRESULT SetGeometryContainerActivationFlag(bool) override { return E_NOTIMPL; }
  HRESULT GetHoldOnPLMEventFlag() override { return E_NOTIMPL; }
  HRESULT SetHoldOnPLMEventFlag(bool) override { return E_NOTIMPL; }
};

// Goes from the interface pointer to the host object behind it and then to its format facet. A
// null format, an implementation that is no host object and an object without the facet all give
// "(none)".
std::string FormatName(ZYNBaseUnknown* format) {
  auto* object = dynamic_cast<sim::Object*>(format ? format->GetImpl() : nullptr);
  auto* facet = object ? object->Get<FormatFacet>() : nullptr;
  return facet ? facet->name : std::string("(none)");
}

// Each part of the line appears only if the sheet carries the matching facet, so a shorter line
// means a missing facet and not a zero value.
void PrintSheet(sim::Object* sheet) {
  ZYNIAlias_var alias(static_cast<ZYNBaseUnknown*>(sheet));
  // The first name is the host object's own, the second is what the sheet answers through
  // ZYNIAlias. The UTF-8 text is a temporary that lives until the printf call ends, so its c_str()
  // must not be kept.
  std::printf("  %s: name %s", sheet->name.c_str(), alias ? alias->GetAlias().ToUTF8().c_str() : "(none)");
  if (auto* s = sheet->Get<SheetFacet>()) std::printf(", scale %g", s->scale);
  if (auto* p = sheet->Get<DftSheetFacet>()) std::printf(", projection %d", p->projection);
  if (auto* g = sheet->Get<GenerativeSheetFacet>()) std::printf(", positioning %d", g->positioning);
  if (auto* f = sheet->Get<SheetFormatFacet>())
    std::printf(", format %s (orientation %d, %s, %gx%g)", FormatName(f->format.get()).c_str(), f->orientation,
                f->display ? "shown" : "hidden", f->width, f->height);
  if (auto* a = sheet->Get<PrintAreaFacet>())
    std::printf(", print area %s [%g %g %g %g]", a->active ? "on" : "off", a->area[0], a->area[1], a->area[2],
                a->area[3]);
  std::printf("\n");
}

}  // namespace

// Settles all the sheet names before an editor or dialog exists, so a wrong name ends with 2 and
// nothing changed. A page that cannot be opened gives 1; otherwise the status is that of the
// changes, or 0 when there are none.
int PlaySheets(const Document& doc, const std::vector<std::string>& arguments) {
  std::vector<sim::Object*> sheets;
  Changes changes;
  // One call does both jobs: it fills changes and returns the remaining arguments, which are taken
  // as sheet names.
  for (const std::string& argument : SplitChanges(arguments, changes)) {
    sim::Object* object = FindObject(doc, argument);
    // An object that exists but has no SheetFacet is refused just like an unknown name, since the
    // page is opened on sheets.
    if (!object || !object->Get<SheetFacet>()) {
      std::fprintf(stderr, "zynhost: no sheet named '%s' in the document\n", argument.c_str());
      return 2;
    }
    sheets.push_back(object);
  }
  // With no name given, the run works on Sheet.1 alone.
  if (sheets.empty()) sheets.push_back(FindObject(doc, "Sheet.1"));

  // The session's scale range: 1/1000 to 1000.
  SetTolerance(6, 1e-3);
  SetTolerance(7, 1e3);
  // A current editor is reused if there is one, and with it whatever is already attached to it.
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) editor = sim::frame::NewCurrentEditor();
  // The pointer holds its own address, which no other object shares, so it serves as a key without
  // a registered number. Being static, it is the same key on every call.
  static const void* const kReporterKey = &kReporterKey;
  // Attached once per editor: a second run finds the first reporter under the key and adds no
  // other.
  if (!editor->FindAttached(kReporterKey)) (new UpdateReporter())->AttachTo(editor, kReporterKey);

  // The Ref takes over the reference from new, so the dialog is let go on each way out below. The
  // page is a plain pointer and is used only while this Ref lives.
  auto dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  ZYNEditorPage* page = OpenPropertyPage(*dialog, "ZYNDrwEditorSheet", "Sheet page", sheets);
  if (!page) return 1;
  // Without changes there is nothing to confirm, so the dialog is cancelled and the OK steps and
  // the final sheet listing are skipped.
  if (changes.empty()) {
    dialog->Cancel();
    return 0;
  }

  // A failing status does not stop the run: OK is still pressed with whatever the page then holds,
  // and the status is returned at the end.
  int status = ApplyChanges(page, "sheet page", changes);
  std::printf("Page after the changes:\n");
  PrintIndented(sim::dialog::PrintTree(page));
  // Cleared after the changes and just before OK, so that the entries listed below come from
  // confirming and not from editing the controls.
  sim::Journal::Clear();
  std::printf("OK:\n");
  dialog->OK();
  // The entries are printed once OK has returned, while UpdateReporter prints at the moment it is
  // called. An update asked for during OK therefore appears above the locks and boxes, whatever
  // their real order. Entries of other channels are passed over.
  for (const sim::Entry& e : sim::Journal::Entries()) {
    if (e.channel == "plm.lock" || e.channel == "plm.status")
      std::printf("  %s: owners [%s], result %s\n", e.channel == "plm.lock" ? "lock" : "editability",
                  e["owners"].c_str(), e["result"].c_str());
    else if (e.channel == "notify")
      std::printf("  box: %s\n", e["text"].c_str());
  }
  std::printf("Sheets now:\n");
  // Reads the sheets' own facets and not the page's controls, so it shows what OK really stored.
  for (sim::Object* sheet : sheets) PrintSheet(sheet);
  return status;
}

}  // namespace host
