// The platform's file dialog: the user picks one file, with a list of file
// filters, then confirms or cancels.
#pragma once

#include "ZYNDialog.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIFmuDialogBox;

class ZYNIFmuDialogBox : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIFmuDialogBox, ZYNBaseUnknown)
 public:
  // 1: the filters offered, `count` texts shown to the user and as many
  // patterns ("*.xml"), in order; they replace any earlier ones.
  virtual HRESULT SetFilters(const ZYNUnicodeString* texts, const ZYNString* patterns, int count) = 0;
  // 2 and 3: the position (from 0) of the filter in use.
  virtual HRESULT SetFilterPosition(int position) = 0;
  virtual int GetFilterPosition() = 0;
  // 4: the folder or file the dialog opens on.
  virtual HRESULT SetInitialPath(const ZYNUnicodeString& path) = 0;
  // 5: the dialog's window (kept by the box, no reference added).
  virtual ZYNDialog* GetDialog() = 0;
  // 6: shows (2) or hides (4) the window.
  virtual HRESULT SetVisibility(unsigned int visibility) = 0;
  // 7 and 8: what the window sends itself when the user confirms or cancels.
  virtual ZYNNotification* GetOKNotification() = 0;
  virtual ZYNNotification* GetCancelNotification() = 0;
  // 9: the path of the file the user confirmed, as typed or picked; empty
  // before.
  virtual ZYNUnicodeString GetSelection() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIFmuDialogBox);
