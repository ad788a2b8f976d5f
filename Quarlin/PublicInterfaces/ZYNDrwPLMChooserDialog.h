// Asks the user for an input that is either a file or a product-data
// reference, behind one small interface: the command chooses the mode in
// Initialize, shows the dialog, waits for its OK or Cancel notification and
// reads the chosen file path or object. In file mode the filter the user last
// used is remembered per chooser name.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDialog.h"
#include "ZYNLists.h"
#include "ZYNRawCollPV.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNIFmuDialogBox;
class ZYNIPLMChooser;
class ZYNIPLMChooserFactory;

class ZYNDrwPLMChooserDialog {
 public:
  ZYNDrwPLMChooserDialog();
  // Stores the file filter in use under the chooser's name, hides and
  // releases whatever Initialize made.
  virtual ~ZYNDrwPLMChooserDialog();
  ZYNDrwPLMChooserDialog(const ZYNDrwPLMChooserDialog&) = delete;
  ZYNDrwPLMChooserDialog& operator=(const ZYNDrwPLMChooserDialog&) = delete;

  // Makes the file dialog (`fileMode` non-zero: `filterTexts` and `filters`
  // are the filters' texts and patterns) or the product-data chooser
  // (`fileMode` 0: `filters` are the "V_Usage" values allowed). A second
  // call replaces what the first made.
  HRESULT Initialize(ZYNDialog* parent, ZYNCommand* father, const ZYNString& name, const ZYNUnicodeString& initialPath,
                     const ZYNListValZYNUnicodeString& filterTexts, const ZYNListValZYNString& filters,
                     const unsigned char& fileMode, int defaultFilter);
  HRESULT SetVisibility(unsigned int visibility);
  // The notification sent when the user confirms (or cancels), and the
  // command that sends it.
  HRESULT GetDiaOKNotification(ZYNNotification*& notification, ZYNCommand*& sender);
  HRESULT GetDiaCANCELNotification(ZYNNotification*& notification, ZYNCommand*& sender);
  // File mode: the real path of the chosen file; E_FAIL, `path` untouched,
  // when it cannot be resolved.
  HRESULT GetPathFromSelection(ZYNUnicodeString& path);
  // Product-data mode: the one chosen object, queried for `iid` (the caller
  // releases it). `text` is not used.
  HRESULT GetPLMObjChooserSelection(const GUID& iid, void** object, ZYNUnicodeString* text);

 private:
  HRESULT GetCKEFilters(const ZYNListValZYNString& usages, ZYNRawCollPV& filters);
  HRESULT InitializeFileDialog(ZYNDialog* parent, ZYNCommand* father, const ZYNUnicodeString& initialPath,
                               const ZYNListValZYNUnicodeString& filterTexts, const ZYNListValZYNString& filters,
                               int defaultFilter);
  HRESULT InitializeChooser(ZYNDialog* parent, ZYNCommand* father, const ZYNListValZYNString& usages);
  HRESULT GetNotification(bool ok, ZYNNotification*& notification, ZYNCommand*& sender);
  void ReleaseDialogs();

  ZYNString _name;
  ZYNIFmuDialogBox* _fileDialog = nullptr;
  ZYNIPLMChooser* _chooser = nullptr;
  ZYNIPLMChooserFactory* _chooserFactory = nullptr;
  ZYNDialog* _chooserDialog = nullptr;
};
