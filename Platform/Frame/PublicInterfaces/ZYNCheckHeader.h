// A command header whose items show a check mark.
#pragma once

#include "ZYNCommandHeader.h"

class ZYNCheckHeader : public ZYNCommandHeader {
  ZYN_DECLARE_CLASS(ZYNCheckHeader)
 public:
  ZYNCheckHeader() = default;

  // Non-zero checks the header. The second argument is the platform's and
  // changes nothing in the stand-in.
  void SetState(int state, int = 0) { _checked = state != 0; }
  bool GetState() const { return _checked; }

 protected:
  ~ZYNCheckHeader() override = default;

 private:
  bool _checked = false;
};
