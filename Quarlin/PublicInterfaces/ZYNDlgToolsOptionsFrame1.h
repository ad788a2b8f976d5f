// A section of an option page: a header row (title, a stretching separator
// and, when collapsible, a chevron that folds the section), a body made of an
// optional icon column and the options frame the caller fills, and an
// optional spacing frame below.
#pragma once

#include "ZYNDialog.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNDlgSeparator.h"

class ZYNDlgToolsOptionsFrame1 : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDlgToolsOptionsFrame1)
 public:
  // Style bits, given before Build.
  static constexpr int NoIcon = 1;         // no icon column
  static constexpr int InvisibleIcon = 2;  // the icon column without its icon
  static constexpr int BottomFrame = 4;    // the spacing frame below the body
  static constexpr int Collapsable = 8;    // the chevron in the header
  static constexpr int NoHeader = 16;      // no header row at all

  // No controls until Build; style 0, no icon.
  ZYNDlgToolsOptionsFrame1(ZYNDialog* parent, const ZYNString& name);

  void SetIconName(const ZYNString& icon) { _iconName = icon; }
  void SetStyle(int style) { _style = style; }

  void Build();
  // The frame that takes the caller's option controls (null before Build).
  ZYNDlgFrame* GetOptionsFrame() const { return _optionsFrame; }
  // On the header, when there is one, and on the body.
  using ZYNDialog::SetSensitivity;
  void SetSensitivity(const unsigned long& state);

 protected:
  // The controls go with the dialog tree.
  ~ZYNDlgToolsOptionsFrame1() override;

 private:
  // Detaches a control from its frame and has it destroyed.
  static void Remove(ZYNDialog* frame, ZYNDialog* control);
  void Action_CollapseSection(ZYNCommand* sender, ZYNNotification* notification, void* data);

  ZYNDlgFrame* _headerFrame = nullptr;
  ZYNDlgFrame* _headerTitleFrame = nullptr;
  ZYNDlgLabel* _emptyHeaderLabel = nullptr;
  ZYNDlgLabel* _global = nullptr;
  ZYNDlgSeparator* _headerSeparator = nullptr;
  ZYNDlgFrame* _headerCollapseFrame = nullptr;
  ZYNDlgPushButton* _pBtnCollapse = nullptr;
  ZYNDlgFrame* _pIconAndOptionsFrame = nullptr;
  ZYNDlgFrame* _pCollapsableFrame = nullptr;
  ZYNDlgFrame* _iconFrame = nullptr;
  ZYNDlgLabel* _beforeIconLabel = nullptr;
  ZYNDlgLabel* _iconLabel = nullptr;
  ZYNDlgLabel* _afterIconLabel = nullptr;
  ZYNDlgFrame* _optionsFrame = nullptr;
  ZYNDlgFrame* _spacingFrame = nullptr;
  ZYNDlgSeparator* _invisibleSeparator1 = nullptr;
  ZYNDlgSeparator* _invisibleSeparator2 = nullptr;
  ZYNString _iconName;
  int _style = 0;
};
