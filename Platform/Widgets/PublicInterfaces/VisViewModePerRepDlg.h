// The per-representation view-mode dialog of the appearance view modes: a
// styled-widget window with OK and cancel buttons in which the user composes
// a view mode. It belongs to its creator.
#pragma once

#include "ZYNVidFraDialog.h"

class ZYNSYPEvent;

class VisViewModePerRepDlg : public ZYNVidFraDialog {
  ZYN_DECLARE_CLASS(VisViewModePerRepDlg)
 public:
  // A hidden dialog under `father`, or null when it cannot be made. The two
  // integers and the flag are the platform's options.
  static VisViewModePerRepDlg* Create(ZYNCommand* father, int option1, int option2, bool option3);

  void SetRepViewMode(int mode) { _repViewMode = mode; }
  int GetRepViewMode() const { return _repViewMode; }

  // Dispatched when the window is closed.
  static ZYNSYPEvent* GetClosedEvent();
  // Dispatched when the standard button of that role (ZYNVidButtonOk, ...)
  // is clicked; null for a value that is not one standard button.
  static ZYNSYPEvent* GetButtonClickedEvent(int role);

  // Stand-in side: the options given to Create.
  int GetOption1() const { return _option1; }
  int GetOption2() const { return _option2; }
  bool GetOption3() const { return _option3; }

 protected:
  ~VisViewModePerRepDlg() override;

 private:
  VisViewModePerRepDlg(ZYNCommand* father, int option1, int option2, bool option3);
  int _repViewMode = 0;
  int _option1, _option2;
  bool _option3;
};
