// The generative-configuration frame of the new-drawing and new-2D-layout
// dialogs: one combo offering either the generative configurations of a new
// drawing or the sheets a 2D layout takes, with, for 2D layouts, an editor of
// a custom sheet range. The command keeps the state; it is shown either as a
// classic dialog frame or as a grid of styled widgets, and tells its parent
// of every choice and of each change of the range's problems.
#pragma once

#include "ZYNCommand.h"
#include "ZYNDftProjectionMethod.h"
#include "ZYNIQrvExtractableSheetRange.h"
#include "ZYNLists.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"
#include "ZYNWeakRef.h"

class ZYNDialog;
class ZYNSYPEventArgs;
class ZYNGenerativeConfigNotification;
class ZYNGenerativeRangeNotification;
class ZYNDrwGenerativeConfigDlgFrame;
class ZYNDrwGenerativeConfigVidFrame;

// What the frame offers, from 1 to 7: 1, 2, 3 and 5 are sheet ranges of a
// 2D layout, 4 and 7 offer nothing, 6 the configurations of a new drawing.
enum ZYNDrwGenerativeConfig : int {};

// 1 for the sheet-range configurations (1, 2, 3 and 5).
unsigned char IsValid2DLConfig(const ZYNDrwGenerativeConfig& config);

class ZYNDrwGenerativeConfigFrameForNew : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNDrwGenerativeConfigFrameForNew)
 public:
  // Calls the handler's InitRange when there is one.
  ZYNDrwGenerativeConfigFrameForNew(ZYNCommand* parent, ZYNDrwGenerativeConfig config,
                                    const ZYNIQrvExtractableSheetRange_var& handler);

  // Each builds its variant the first time and gives it every time.
  ZYNDrwGenerativeConfigDlgFrame* BuildDlgFrame(ZYNDialog* parent);
  ZYNDrwGenerativeConfigVidFrame* BuildVidFrame(ZYNCommand* parent);

  // Fills the combo and chooses the line of `key` (none when no line has
  // it; the only line when there are no keys). "All2DL" chooses the range
  // the handler holds.
  HRESULT Initialize(ZYNDftProjectionMethod method, ZYNString key);
  // S_FALSE for the current value; otherwise refills and chooses the first
  // line.
  HRESULT ChangeGenerativeConfig(ZYNDrwGenerativeConfig config);
  // For the drawing configurations, refills (the icons change) keeping the
  // chosen line.
  HRESULT ChangeProjMethod(ZYNDftProjectionMethod method);

  // The chosen configuration: the line's key (6), "All2DL" or "Empty" (1),
  // "Empty" otherwise. E_UNEXPECTED when no valid line of 6 is chosen.
  HRESULT GetConfig(ZYNString& key);
  HRESULT GetRangeType(RangeType& type);
  HRESULT GetCustomRange(ZYNUnicodeString& range);

  // The command's notification objects, to compare with what the parent
  // receives.
  ZYNGenerativeConfigNotification* GetGenerativeConfigNotification() const { return _configNotification; }
  ZYNGenerativeRangeNotification* GetGenerativeRangeNotification() const { return _rangeNotification; }

  // Reaction to each change of the range editor's text.
  void CheckRangeField(const ZYNUnicodeString& text);
  // Reactions to the controls: a line chosen, editing of the range ended,
  // the grid editor's text changed.
  void ComboCB(ZYNBaseUnknown* source, ZYNSYPEventArgs* arguments);
  void EditorCB(ZYNBaseUnknown* source, ZYNSYPEventArgs* arguments);
  void RangeEditorCB(ZYNBaseUnknown* source, ZYNSYPEventArgs* arguments);

 protected:
  // The notifications go to the cleaner; the variants die with the dialog.
  ~ZYNDrwGenerativeConfigFrameForNew() override;

 private:
  HRESULT FillCombo();
  HRESULT FillRangeEditor(const ZYNUnicodeString& text);
  HRESULT FillRangeEditorWithSelection();
  HRESULT NotifyRangeProblem(int flags);
  unsigned char Is2DLConfig() const;

  ZYNDrwGenerativeConfigDlgFrame* DlgFrame() const;
  ZYNDrwGenerativeConfigVidFrame* VidFrame() const;
  // The chosen line: the grid variant's when it exists, else the dialog's.
  int ChosenIndex() const;
  // Chooses the line in both variants without running any reaction.
  void Choose(int index);
  // The problem flags of a range text: the handler's, else the reader's.
  int RangeFlags(const ZYNUnicodeString& text);
  void SetEditorsText(const ZYNUnicodeString& text);
  void AddLine(const ZYNString& key, const ZYNString& iconKey);
  void SendToParent(ZYNNotification* notification);

  ZYNGenerativeConfigNotification* _configNotification;
  ZYNGenerativeRangeNotification* _rangeNotification;
  ZYNDrwGenerativeConfig _config;
  // Both belong to the dialog tree: the command only watches them.
  ZYNDrwGenerativeConfigDlgFrame* _dlgFrame = nullptr;
  ZYNDrwGenerativeConfigVidFrame* _vidFrame = nullptr;
  ZYNIQrvExtractableSheetRange_var _handler;
  ZYNListValZYNString _keys;
  RangeType _rangeType = RangeAllDesignSheets;
  ZYNUnicodeString _customRange;
  ZYNDftProjectionMethod _projectionMethod = ZYNDftThirdAngle;
  ZYNBaseUnknown_WR _dlgFrameRef;
  ZYNBaseUnknown_WR _vidFrameRef;
};
