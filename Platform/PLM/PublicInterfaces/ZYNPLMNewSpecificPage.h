// The page of the new-object dialog that holds the pages of a new object's
// own attributes; its status tells the dialog whether they are complete.
#pragma once

#include "ZYNDialog.h"

class ZYNPLMNewSpecificPage : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNPLMNewSpecificPage)
 public:
  ZYNPLMNewSpecificPage(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // 1: complete (the dialog may create the object), 0: not complete.
  void SetPageStatus(unsigned char status);
  // Complete until told otherwise.
  unsigned char GetPageStatus() const { return _status; }
  // Stand-in side: how many times the status was set.
  int GetPageStatusChanges() const { return _statusChanges; }

 protected:
  ~ZYNPLMNewSpecificPage() override = default;

 private:
  unsigned char _status = 1;
  int _statusChanges = 0;
};
