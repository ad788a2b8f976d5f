// A user-interface component of a context bar (its row, its menu, and the
// starters, separators and containers placed in them): a node that makes and
// finds its children by name.
#pragma once

#include "ZYNAfrPropertyBundle.h"
#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNVizViewer;

extern const IID IID_ZYNICAfrComponent;

class ZYNICAfrComponent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICAfrComponent, ZYNBaseUnknown)
 public:
  // Makes a child of the component type ("ZYNCmdStarter", "ZYNCmdSeparator",
  // "ZYNCmdContainer") named `name`, placed after the children made before,
  // and hands it out with a reference. The bundle, which may be null, gives
  // the child's properties. E_FAIL, `child` null, when the component refuses.
  virtual HRESULT CreateChild(ZYNBaseUnknown** child, const ZYNString& type, const ZYNString& name,
                              const ZYNString& secondName, unsigned char flag, ZYNAfrPropertyBundle* bundle) = 0;
  // The first child of that name, with a reference; E_FAIL, null, when there
  // is none.
  virtual HRESULT FindChild(ZYNBaseUnknown** child, const ZYNString& name) = 0;
  // The viewer the component shows its contents in (null allowed).
  virtual HRESULT SetViewer(ZYNVizViewer* viewer) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICAfrComponent);
