// A frame of an immersive panel that lists items as a tree: its items and
// their selection, its child frames, title, visibility and reactions, in the
// platform's order.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIULMTreeViewFrame;

// A reaction of a frame: the frame that fired it and the client data given
// with it.
using ZYNULMFrameCallback = void (*)(ZYNBaseUnknown* frame, void* clientData);

class ZYNIULMTreeViewFrame : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIULMTreeViewFrame, ZYNBaseUnknown)
 public:
  virtual HRESULT SetItems(const ZYNListValZYNBaseUnknown_var& items) = 0;
  virtual HRESULT GetItems(ZYNListValZYNBaseUnknown_var& items) = 0;
  virtual HRESULT ClearSelection() = 0;
  virtual HRESULT SetMode(int& mode) = 0;
  // Selects the listed items (they must be items of the frame).
  virtual HRESULT SelectItems(const ZYNListValZYNBaseUnknown_var& items, int notify, int& flags) = 0;
  virtual HRESULT GetSelectedItems(ZYNListValZYNBaseUnknown_var& items, int level) = 0;
  // Event 1 is the activation of an item.
  virtual HRESULT AddCallback(int event, ZYNULMFrameCallback method, void* clientData) = 0;
  virtual HRESULT SetExpanded(unsigned char& expanded) = 0;
  virtual HRESULT AddChildFrame(ZYNIULMTreeViewFrame* frame) = 0;
  virtual HRESULT SetCloseCallback(ZYNULMFrameCallback method, void* clientData) = 0;
  virtual HRESULT SetTitle(const ZYNUnicodeString& title) = 0;
  virtual HRESULT SetVisible(unsigned char& visible) = 0;
  virtual HRESULT SetState(int& state) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIULMTreeViewFrame);
