/*
 * Wraps one of two selection dialogs behind a single interface: a file dialog when the file mode
 * flag is set, otherwise a PLM object chooser. Initialize picks the branch and has to run first;
 * visibility and notification calls then go to whichever dialog exists and fail with an assertion
 * when there is none. The result getters are not interchangeable, since the path getter needs the
 * file dialog and the object getter needs the chooser. The dialog's name doubles as the preference
 * key under which the last filter position is remembered.
 */
#include "ZYNDrwPLMChooserDialog.h"

#include <optional>
#include <vector>

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNEnv.h"
#include "ZYNFmuFileAccess.h"
#include "ZYNICkeParm.h"
#include "ZYNPLMUIBasicServices.h"
#include "ZYNQrlAssertion.h"
#include "ZYNSysPath.h"
#include "ZYNSysPreferenceRepository.h"

namespace {

constexpr const char* kRepository = "ZYNDrwPLMChooserDialog";
constexpr const char* kUsageAttribute = "V_Usage";

// Releases and forgets a raw interface pointer the chooser owns.
template <class T>
void ReleaseOwned(T*& pointer) {
  // The pointer is nulled as well as released, so ReleaseDialogs can run on a second Initialize
  // and again in the destructor without releasing twice.
  if (pointer) pointer->Release();
  pointer = nullptr;
}

}  // namespace

ZYNDrwPLMChooserDialog::ZYNDrwPLMChooserDialog() = default;

ZYNDrwPLMChooserDialog::~ZYNDrwPLMChooserDialog() {
  // The filter position can only be read while the file dialog is alive, so saving it comes before
  // ReleaseDialogs. A dialog replaced by a second Initialize does not save its position.
  if (_fileDialog) {
    if (ZYNSysPreferenceRepository* repository = ZYNSysPreferenceRepository::GetPreferenceRepository(kRepository)) {
      const int position = _fileDialog->GetFilterPosition();
      repository->WritePreference(_name.c_str(), &position, 1);
      repository->SaveRepository();
    }
  }
  // Hiding has to precede the release, because SetVisibility works through the pointers that
  // ReleaseDialogs clears.
  SetVisibility(ZYNDlgHide);
  ReleaseDialogs();
}

void ZYNDrwPLMChooserDialog::ReleaseDialogs() {
  ReleaseOwned(_fileDialog);
  ReleaseOwned(_chooser);
  ReleaseOwned(_chooserFactory);
  // Obtained from the chooser through GetDialog and treated as borrowed, so it is forgotten here
  // without a Release.
  _chooserDialog = nullptr;
}

HRESULT ZYNDrwPLMChooserDialog::Initialize(ZYNDialog* parent, ZYNCommand* father, const ZYNString& name,
                                           const ZYNUnicodeString& initialPath,
                                           const ZYNListValZYNUnicodeString& filterTexts,
                                           const ZYNListValZYNString& filters, const unsigned char& fileMode,
                                           int defaultFilter) {
  // Stored before either branch runs, since both create their dialog with this name. An empty name
  // is reported but does not stop the initialisation.
  _name = name;
  if (_name.empty()) ZYNQRL_ASSERT_FALSE();
  // A second initialisation replaces the first: what it made must not leak
  // nor stay on screen.
  if (_fileDialog || _chooser) {
    SetVisibility(ZYNDlgHide);
    ReleaseDialogs();
  }
  // The meaning of filters depends on the mode: file filters paired with filterTexts here, V_Usage
  // values for the chooser. The chooser branch ignores initialPath, filterTexts and defaultFilter.
  if (fileMode) return InitializeFileDialog(parent, father, initialPath, filterTexts, filters, defaultFilter);
  return InitializeChooser(parent, father, filters);
}

HRESULT ZYNDrwPLMChooserDialog::InitializeFileDialog(ZYNDialog* parent, ZYNCommand* father,
                                                     const ZYNUnicodeString& initialPath,
                                                     const ZYNListValZYNUnicodeString& filterTexts,
                                                     const ZYNListValZYNString& filters, int defaultFilter) {
  // Texts and filters are matched by index. The sizes are compared before anything is created, so
  // a mismatch leaves no dialog behind.
  if (filterTexts.Size() != filters.Size()) {
    ZYNQRL_ASSERT(ZYNQrlKindFalse, "Invalid number of filters");
    return E_FAIL;
  }
  _fileDialog = ZYNFmuFileAccess::CreateDialogBox(parent, _name, 512);
  if (!_fileDialog) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const int count = filters.Size();
  if (count > 0) {
    _fileDialog->SetFilters(filterTexts.Items().data(), filters.Items().data(), count);
    int position = defaultFilter;
    // A remembered position outside today's filters (the list may have
    // shrunk since) would select nothing: keep the caller's default then.
    if (ZYNSysPreferenceRepository* repository = ZYNSysPreferenceRepository::GetPreferenceRepository(kRepository)) {
      int stored = 0;
      // Positions count from zero: with four filters a stored 3 is restored, but once only three
      // remain, 3 < 3 fails and defaultFilter stands.
      if (repository->ReadPreference(_name.c_str(), &stored, 1) == S_OK && stored >= 0 && stored < count)
        position = stored;
    }
    _fileDialog->SetFilterPosition(position);
    if (father) {
      if (ZYNDialog* dialog = _fileDialog->GetDialog()) dialog->SetFather(father);
    }
  }
  if (initialPath.GetLengthInChar() > 0) _fileDialog->SetInitialPath(initialPath);
  return S_OK;
}

HRESULT ZYNDrwPLMChooserDialog::InitializeChooser(ZYNDialog* parent, ZYNCommand* father,
                                                  const ZYNListValZYNString& usages) {
  // A success code with a null pointer counts as a failure too. If a later step fails, what was
  // already created stays in its member until the destructor releases it.
  if (FAILED(ZYNPLMUIBasicServices::GetPLMChooserFactory(_chooserFactory)) || !_chooserFactory) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(_chooserFactory->CreateChooser(parent, _name, _chooser)) || !_chooser) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIType_var type;
  ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("PxrReference", type);
  if (!type) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNIType_var types;
  types.Append(type);
  _chooser->SetTypes(types);

  ZYNRawCollPV knowledgeFilters;
  // The result is not tested because a failure leaves the list empty, and the chooser then simply
  // gets no usage filter.
  GetCKEFilters(usages, knowledgeFilters);
  if (knowledgeFilters.Size() > 0) _chooser->SetFilters(knowledgeFilters);
  // The chooser keeps its own references to the filters.
  for (int i = 1; i <= knowledgeFilters.Size(); ++i) static_cast<ZYNICkeParm*>(knowledgeFilters[i])->Release();

  ZYNPxrNavOpenParameters parameters;
  _chooser->SetOpenParameters(parameters, ZYNGetEnv("ZYN_WITHOUT_PLMCV2_LA") ? 12 : 140);
  ZYNRawCollint modes;
  modes.Append(0);
  modes.Append(1);
  _chooser->SetSelectionModes(modes, 0);

  ZYNDialog* dialog = nullptr;
  if (SUCCEEDED(_chooser->GetDialog(dialog)) && dialog) {
    _chooserDialog = dialog;
    _chooserDialog->SetFather(father);
  }
  return S_OK;
}

// Makes one string parameter named V_Usage per usage and marks it for filtering. Detach hands each
// reference to the raw list, which does not count them, so the caller has to release every entry.
HRESULT ZYNDrwPLMChooserDialog::GetCKEFilters(const ZYNListValZYNString& usages, ZYNRawCollPV& filters) {
  ZYNCkeGlobalFunctions::InitializeLiteralsEnvironment();
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  if (!factory) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  for (const ZYNString& usage : usages) {
    ZYNIValue_var value;
    value.Attach(factory->CreateString(kUsageAttribute, ZYNUnicodeString(usage)));
    if (!value) {
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "CKE creation failed");
      // A usage that cannot be turned into a parameter is skipped, so S_OK may come with fewer
      // filters than usages.
      continue;
    }
    ZYNICkeParm_var parameter(value.get());
    if (!parameter) continue;
    parameter->MarkForFilter(1);
    filters.Append(parameter.Detach());
  }
  return S_OK;
}

HRESULT ZYNDrwPLMChooserDialog::SetVisibility(unsigned int visibility) {
  // The chooser counts as usable only together with its dialog; InitializeChooser can succeed
  // without obtaining one.
  if (_chooser && _chooserDialog) return _chooser->SetVisibility(visibility);
  if (_fileDialog) {
    _fileDialog->SetVisibility(visibility);
    return S_OK;
  }
  ZYNQRL_ASSERT(ZYNQrlKindFalse, "Invalid call");
  return E_FAIL;
}

// Shared by the OK and Cancel getters. When no dialog is available, both output pointers keep the
// values the caller gave them.
HRESULT ZYNDrwPLMChooserDialog::GetNotification(bool ok, ZYNNotification*& notification, ZYNCommand*& sender) {
  if (_chooser && _chooserDialog) {
    sender = _chooserDialog;
    return ok ? _chooser->GetOKNotification(notification) : _chooser->GetCancelNotification(notification);
  }
  if (_fileDialog) {
    sender = _fileDialog->GetDialog();
    notification = ok ? _fileDialog->GetOKNotification() : _fileDialog->GetCancelNotification();
    return S_OK;
  }
  ZYNQRL_ASSERT(ZYNQrlKindFalse, "Invalid call");
  return E_FAIL;
}

HRESULT ZYNDrwPLMChooserDialog::GetDiaOKNotification(ZYNNotification*& notification, ZYNCommand*& sender) {
  return GetNotification(true, notification, sender);
}

HRESULT ZYNDrwPLMChooserDialog::GetDiaCANCELNotification(ZYNNotification*& notification, ZYNCommand*& sender) {
  return GetNotification(false, notification, sender);
}

HRESULT ZYNDrwPLMChooserDialog::GetPathFromSelection(ZYNUnicodeString& path) {
  if (!_fileDialog) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  std::optional<ZYNUnicodeString> resolved;
  const int rc = ZYNGetRealPath(_fileDialog->GetSelection(), resolved);
  // A zero code without a path breaks the resolver's contract and is asserted, while a nonzero
  // code is an ordinary failure and returns quietly. Either way path is left unchanged.
  if (rc == 0 && !resolved) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // A path that cannot be resolved is no answer: the caller must not take
  // its own text for the user's choice.
  if (rc != 0) return E_FAIL;
  path = *resolved;
  return S_OK;
}

// Succeeds only for exactly one selected object: an empty selection gives a quiet E_FAIL, several
// give an assertion. Once the arguments are accepted the output is nulled, so these failures never
// leave a stale pointer. The last parameter is ignored.
HRESULT ZYNDrwPLMChooserDialog::GetPLMObjChooserSelection(const GUID& iid, void** object, ZYNUnicodeString*) {
  if (!_chooser || !object) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *object = nullptr;
  ZYNListPtrZYNBaseUnknown chosen;
  _chooser->GetSelection(chosen);
  // The list holds a reference per entry: give them all back on every path.
  struct ReleaseAll {
    ZYNListPtrZYNBaseUnknown& list;
    ~ReleaseAll() {
      for (ZYNBaseUnknown* o : list)
        if (o) o->Release();
    }
  } releaseAll{chosen};
  if (chosen.Size() == 0) return E_FAIL;
  if (chosen.Size() > 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // This list counts from 1, so index 1 is the first and only entry.
  if (!chosen[1]) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // QueryInterface runs before releaseAll is destroyed, so the caller's reference is taken while
  // the list still keeps the object alive.
  return chosen[1]->QueryInterface(iid, object);
}
