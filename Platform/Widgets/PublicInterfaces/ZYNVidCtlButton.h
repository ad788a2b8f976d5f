// A push button; a checkable one keeps a check state that a press flips.
#pragma once

#include "ZYNVidCtl.h"

class ZYNVidCtlButton : public ZYNVidCtl {
  ZYN_DECLARE_CLASS(ZYNVidCtlButton)
 public:
  ZYNVidCtlButton() = default;
  ZYNVidCtlButton(ZYNCommand* father, const ZYNString& name) : ZYNVidCtl(father, name) {}

  unsigned char GetCheckState() const { return _checkState; }
  // Announced as the property "CheckState".
  void SetCheckState(unsigned char state);
  void SetCheckable(bool on) { _checkable = on; }
  bool IsCheckable() const { return _checkable; }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  unsigned char _checkState = 0;
  bool _checkable = false;
};
