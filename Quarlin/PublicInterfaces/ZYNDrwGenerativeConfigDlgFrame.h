// The classic dialog variant of the generative-configuration frame: the icon
// of the chosen line, the combo and, for sheet ranges, the range editor.
#pragma once

#include "ZYNDialog.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNLists.h"
#include "ZYNWeakRef.h"

class ZYNDrwGenerativeConfigFrameForNew;

class ZYNDrwGenerativeConfigDlgFrame : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDrwGenerativeConfigDlgFrame)
 public:
  // Builds the controls; the range row only with `withRange`.
  ZYNDrwGenerativeConfigDlgFrame(ZYNDialog* parent, ZYNDrwGenerativeConfigFrameForNew* command, bool withRange);

  ZYNDlgCombo* GetCombo() const { return _combo; }
  // Null without the range row.
  ZYNDlgEditor* GetRangeEditor() const { return _rangeEditor; }

  // Empties the combo and both line lists.
  void ClearLines();
  // A line shown without its icon; the icon is shown while the list is down.
  void AddLine(const ZYNUnicodeString& text, const ZYNString& icon);
  // Chooses a line without notifying, and shows its icon.
  void Choose(int index);
  // Shows the icon of the chosen line beside the combo (hidden without one).
  void ShowChosenIcon();
  // The lines again with their icons (drop-down) or without (close-up).
  HRESULT ResetLines(bool withIcons);

  ZYNString GetResourceFilename(int level) const override;

 protected:
  ~ZYNDrwGenerativeConfigDlgFrame() override;

 private:
  void OnSelect(ZYNCommand*, ZYNNotification*, void*);
  void OnDrop(ZYNCommand*, ZYNNotification*, void*);
  void OnCloseUp(ZYNCommand*, ZYNNotification*, void*);
  void OnFocusOut(ZYNCommand*, ZYNNotification*, void*);
  static int OnInput(const ZYNUnicodeString& text, void* data);
  ZYNDrwGenerativeConfigFrameForNew* Command() const;

  ZYNDlgCombo* _combo = nullptr;
  ZYNDlgEditor* _rangeEditor = nullptr;
  ZYNDlgLabel* _iconLabel = nullptr;
  ZYNListValZYNUnicodeString _lineTexts;
  ZYNListValZYNString _lineIcons;
  ZYNBaseUnknown_WR _command;
};
