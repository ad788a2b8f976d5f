// The standard and sheet-style frame bound to the proxy of a new object: it
// reads the proxy's standard and sheet style when the dialog shows the page
// and writes every change of standard, sheet style and orientation back to
// the proxy as knowledge attributes. The hooks of where the settings live
// stay to derived classes.
#pragma once

#include "ZYNIInstance.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZYNStdAndSheetStyleFrame.h"

class ZYNStdAndSheetStyleFrameForNew : public ZYNStdAndSheetStyleFrame {
  ZYN_DECLARE_CLASS(ZYNStdAndSheetStyleFrameForNew)
 public:
  // The page status of a parent new-object page becomes "not complete".
  ZYNStdAndSheetStyleFrameForNew(ZYNDialog* parent, const ZYNString& name);

  HRESULT StandardChanged(ZYNDrwStdItem& item) override;
  HRESULT SheetSyleChanged(ZYNDrwStdSheetStyle& style) override;
  HRESULT OrientationChanged(ZYNSheetOrientation& orientation) override;

  // Keeps the proxy and shows its standard and sheet style; changes made
  // meanwhile are not written back.
  virtual HRESULT InitialyzeWithProxy(const ZYNIInstance_var& proxy);

 protected:
  ~ZYNStdAndSheetStyleFrameForNew() override;
  // The new-object page the frame sits in, or null.
  ZYNPLMNewSpecificPage* GetNewObjectPage() const { return _page; }

 private:
  // Writes one string attribute of the proxy.
  HRESULT WriteText(const char* attribute, const ZYNUnicodeString& text);
  void SetPageComplete();

  ZYNIInstance_var _proxy;
  ZYNPLMNewSpecificPage* _page = nullptr;
  int _initialising = 0;
};
