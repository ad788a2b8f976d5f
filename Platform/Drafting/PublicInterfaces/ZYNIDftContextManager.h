// The drafting context of a UI-active drafting object: its active sheet and
// view.
#pragma once

#include "ZYNFrmEditor.h"

extern const IID IID_ZYNIDftContextManager;

class ZYNIDftContextManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftContextManager, ZYNBaseUnknown)
 public:
  // The active sheet queried for the interface; the out pointer stays null
  // when there is none.
  virtual HRESULT GetActiveSheet(const IID& iid, void** out) = 0;
  // Sets the path to the active sheet in the editor; leaves it unchanged when
  // there is none.
  virtual HRESULT GetActiveSheetPath(ZYNFrmEditor* editor, ZYNPathElement& path) = 0;
  virtual HRESULT GetActiveView(const IID& iid, void** out) = 0;
  virtual HRESULT GetActiveViewPath(ZYNFrmEditor* editor, ZYNPathElement& path) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftContextManager);
