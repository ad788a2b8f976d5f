// The product-data chooser: a window in which the user searches product-data
// objects of given knowledge types and picks some, then confirms or cancels.
#pragma once

#include "ZYNDialog.h"
#include "ZYNIType.h"
#include "ZYNLists.h"
#include "ZYNPxrNavOpenParameters.h"
#include "ZYNRawCollPV.h"

using ZYNListValZYNIType_var = ZYNListVal<ZYNIType_var>;

extern const IID IID_ZYNIPLMChooser;

class ZYNIPLMChooser : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMChooser, ZYNBaseUnknown)
 public:
  // 1: the knowledge types of the objects offered (the chooser keeps them).
  virtual HRESULT SetTypes(const ZYNListValZYNIType_var& types) = 0;
  // 2: knowledge filters (component objects), kept with a reference each, so
  // that the caller may release its own.
  virtual HRESULT SetFilters(const ZYNRawCollPV& filters) = 0;
  // 3: how the chosen objects are opened, and the chooser's own flags.
  virtual HRESULT SetOpenParameters(const ZYNPxrNavOpenParameters& parameters, int flags) = 0;
  // 4: the selection modes offered and the one selected at first.
  virtual HRESULT SetSelectionModes(const ZYNRawCollint& modes, int defaultMode) = 0;
  // 5: the chooser's window (kept by the chooser, no reference added).
  virtual HRESULT GetDialog(ZYNDialog*& dialog) = 0;
  // 6 and 7: what the window sends itself when the user confirms or cancels.
  virtual HRESULT GetOKNotification(ZYNNotification*& notification) = 0;
  virtual HRESULT GetCancelNotification(ZYNNotification*& notification) = 0;
  // 8: appends the objects the user confirmed, each with a reference that
  // the caller releases.
  virtual HRESULT GetSelection(ZYNListPtrZYNBaseUnknown& selection) = 0;
  // 9: shows (2) or hides (4) the window.
  virtual HRESULT SetVisibility(unsigned int visibility) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPLMChooser);
