// The per-representation view-mode filter panel of 2D-layout views, made to
// report its OK and its close to the command that owns it (its father)
// instead of acting by itself.
#pragma once

#include "ZYNRepViewModeFilterPanel.h"

class ZYN2DLRepViewModeFilterPanel : public ZYNRepViewModeFilterPanel {
  ZYN_DECLARE_CLASS(ZYN2DLRepViewModeFilterPanel)
 public:
  // Made in the application frame's document, without viewer and hidden.
  explicit ZYN2DLRepViewModeFilterPanel(unsigned char option);

  static const char* ClassName();
  // A class is known to the object modeler by its name.
  static const char* ClassId();
  // The class cannot be made by name: null.
  static ZYNBaseUnknown* CreateItself();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;

  // The per-representation view mode the panel holds.
  int GetRepViewMode();
  void SetRepViewMode(int mode);
  // The view mode of the viewer behind the panel.
  void SetLayoutViewMode(int mode);

 protected:
  ~ZYN2DLRepViewModeFilterPanel() override;

 private:
  // Both hand the notification, unchanged, to the father, which decides.
  void OkCBAction(ZYNNotification* notification) override;
  void CloseCBAction(ZYNNotification* notification) override;
};
