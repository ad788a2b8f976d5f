// A section of a 2D layout.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNI2DLSection;

class ZYNI2DLSection : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLSection, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() = 0;
  // Appends the views the section is made of.
  virtual HRESULT GetSubViews(ZYNListValZYNBaseUnknown_var& views) = 0;
  // Whether the sub-views are shown.
  virtual HRESULT GetDisplaySubViews(unsigned char& display) = 0;
  virtual HRESULT SetDisplaySubViews(unsigned char display) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLSection);
