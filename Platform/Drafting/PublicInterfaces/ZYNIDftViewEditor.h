// The editor of a view: it names an interface, answered by the view, that
// judges which commands and pages may be used on the view.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDftViewEditor;

class ZYNIDftViewEditor : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftViewEditor, ZYNBaseUnknown)
 public:
  // The identifier of the judging interface.
  virtual HRESULT GetJudgeIID(IID& iid) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftViewEditor);

// The shape every judging interface has; its identifier is the one the
// editor gives, so it has none of its own.
class ZYNIDftViewEditorJudge : public ZYNBaseUnknown {
 public:
  // Not used by the drafting commands.
  virtual HRESULT ReservedOperation1() = 0;
  // Succeeds when the named command or page may be used; the judge may
  // change the name it is handed.
  virtual HRESULT IsItemAllowed(ZYNUnicodeString& item) = 0;
};
