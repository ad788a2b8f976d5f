// An item of a fly-out control: the data of one choice with what the
// framework needs to draw it (tooltip, style sheet and data templates), and
// the redraw of its widget.
#pragma once

#include "ZYNQrlFlyoutData.h"
#include "ZYNUnicodeString.h"

class ZYNQrlFlyoutDataItem : public ZYNQrlFlyoutData {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItem)
 public:
  ZYNQrlFlyoutDataItem() = default;

  // The tooltip the control gave the item (empty at first).
  virtual ZYNUnicodeString GetShortHelp();
  // Called before the item is shown; the base does nothing.
  virtual void Initialize();
  virtual ZYNUnicodeString GetStyleSheet() = 0;
  // Kind 1: the control sits in an action bar.
  virtual ZYNUnicodeString GetUsualDataTemplate(int kind) = 0;
  virtual ZYNUnicodeString GetTopLineDataTemplate(int kind) = 0;

  // Redraws the item's widget from its current data (journalled
  // "flyout.rebuild" with the item's identifier).
  void RebuildWidget();
  // The framework's own tooltip for the item.
  void SetControlShortHelp(const ZYNUnicodeString& help) { _controlShortHelp = help; }

 protected:
  ~ZYNQrlFlyoutDataItem() override = default;

 private:
  ZYNUnicodeString _controlShortHelp;
};
