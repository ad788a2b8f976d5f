// The extension lines of a dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimExtensionLine;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimExtensionLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimExtensionLine, ZYNBaseUnknown)
 public:
  // The start points of the first and second extension line, and a third
  // point (the centre of arc forms), in view coordinates.
  virtual void GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) = 0;
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT Slot9() { return E_NOTIMPL; }
  virtual HRESULT Slot10() { return E_NOTIMPL; }
  virtual HRESULT Slot11() { return E_NOTIMPL; }
  virtual HRESULT Slot12() { return E_NOTIMPL; }
  virtual HRESULT Slot13() { return E_NOTIMPL; }
  virtual HRESULT Slot14() { return E_NOTIMPL; }
  virtual HRESULT Slot15() { return E_NOTIMPL; }
  virtual HRESULT Slot16() { return E_NOTIMPL; }
  virtual HRESULT Slot17() { return E_NOTIMPL; }
  virtual HRESULT Slot18() { return E_NOTIMPL; }
  // 19: whether the extension lines are drawn as a funnel (0 or 1); the
  // dimension menus read the same answer as the interruption of the dimension.
  virtual unsigned char IsFunnelOn() = 0;
  // Non-zero when the dimension may not have a funnel. No caller fixes its
  // position: it follows the numbered ones.
  virtual unsigned char IsFunnelForbidden() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimExtensionLine);
