// The page frame of the sheet property editor: six groups of controls (name,
// scale, format, projection, generative positioning, print area) that show a
// values record and fill a fresh one from what the user left.
#pragma once

#include <vector>

#include "ZYNDialog.h"
#include "ZYNDrwPrintSheetFormat.h"
#include "ZYNDrwSheetEditorValues.h"

class ZYNDlgCheckButton;
class ZYNDlgCombo;
class ZYNDlgEditor;
class ZYNDlgLabel;
class ZYNDlgRadioButton;
class ZYNDlgSpinner;
class ZYNDlgToolsOptionsFrame;
class ZYNDfuDlgFractionalEditors;

class ZYNDrwFrameSheet : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDrwFrameSheet)
 public:
  ZYNDrwFrameSheet(ZYNDialog* parent, const ZYNString& name);

  // Creates the controls and registers their callbacks; once, right after
  // construction.
  void Build();
  // Fills `values` from the controls: S_OK, or E_UNEXPECTED (the record then
  // holds what was filled).
  HRESULT GetValues(ZYNDrwSheetEditorValues& values);
  // Shows a record; may run again on the same frame.
  HRESULT SetValues(const ZYNDrwSheetEditorValues& values);

  ZYNString GetResourceFile(int level) const override;

 protected:
  ~ZYNDrwFrameSheet() override;

 private:
  // Callbacks of the controls' notifications.
  void CreateCustomFormat(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void FormatSelectCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void FormatSizeCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void FormatDisplayCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void OrientationCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ProjectionCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PrintAreaActivationCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PrintAreaSpinnerCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PrintFormatSelectCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  // The format combo's input callback; `frame` is this frame.
  static int FormatInputCB(const ZYNUnicodeString& typed, void* frame);

  void SetPrintAreaSpinnerSensitivity(ZYNDlgSpinner* spinner, int state, bool active);
  void UpdateOrientationChoice();
  ZYNBaseUnknown_var FindFormatByName(const ZYNUnicodeString& name);
  void FillFormatCombo();
  void BuildPrintFormatList();
  void FillPrintFormatCombo();
  void ReleasePrintFormats();

  bool HasAllControls() const;
  // Hides a group (off the page's tabulation lines) or shows it again in its
  // place.
  void ShowGroup(ZYNDialog* group, int visibility);
  // The selected format's name, or false (reported) when no line of the
  // combo is selected.
  bool SelectedFormatName(ZYNUnicodeString& name) const;
  // Both size editors in millimetres, or false when one holds no number.
  bool ReadFormatSize(double& width, double& height) const;
  void ShowFormatSize(ZYNDlgEditor* editor, double millimetres);

  ZYNDlgFrame* _nameFrame = nullptr;
  ZYNDlgLabel* _nameLabel = nullptr;
  ZYNDlgEditor* _nameEditor = nullptr;
  ZYNDfuDlgFractionalEditors* _scaleEditor = nullptr;
  ZYNDlgToolsOptionsFrame* _formatFrame = nullptr;
  ZYNDlgCombo* _formatCombo = nullptr;
  ZYNDlgEditor* _formatWidthEdit = nullptr;
  ZYNDlgEditor* _formatHeightEdit = nullptr;
  ZYNDlgLabel* _formatWidthLabel = nullptr;
  ZYNDlgLabel* _formatHeightLabel = nullptr;
  ZYNDlgCheckButton* _formatDisplayCheck = nullptr;
  ZYNDlgLabel* _orientationIcon = nullptr;
  ZYNDlgFrame* _orientationFrame = nullptr;
  ZYNDlgRadioButton* _portraitRadio = nullptr;
  ZYNDlgRadioButton* _landscapeRadio = nullptr;
  ZYNDlgToolsOptionsFrame* _projectionFrame = nullptr;
  ZYNDlgLabel* _projectionIcon = nullptr;
  ZYNDlgRadioButton* _firstAngleRadio = nullptr;
  ZYNDlgRadioButton* _thirdAngleRadio = nullptr;
  ZYNDlgToolsOptionsFrame* _generativeFrame = nullptr;
  ZYNDlgRadioButton* _centerOfGravityRadio = nullptr;
  ZYNDlgRadioButton* _axisRadio = nullptr;
  ZYNDlgToolsOptionsFrame* _printAreaFrame = nullptr;
  ZYNDlgCheckButton* _printAreaCheck = nullptr;
  ZYNDlgSpinner* _printAreaXSpinner = nullptr;
  ZYNDlgLabel* _printAreaXLabel = nullptr;
  ZYNDlgSpinner* _printAreaYSpinner = nullptr;
  ZYNDlgLabel* _printAreaYLabel = nullptr;
  ZYNDlgSpinner* _printAreaWidthSpinner = nullptr;
  ZYNDlgLabel* _printAreaWidthLabel = nullptr;
  ZYNDlgSpinner* _printAreaHeightSpinner = nullptr;
  ZYNDlgLabel* _printAreaHeightLabel = nullptr;
  ZYNDlgCombo* _printFormatCombo = nullptr;

  ZYNListValZYNBaseUnknown_var _formats;
  std::vector<ZYNDrwPrintSheetFormat*> _printFormats;  // owned
  int _printAreaStates[4] = {16, 16, 16, 16};          // X, Y, width, height
  ZYNUnicodeString _currentFormatName;
  ZYNBaseUnknown_var _formatSource;
  bool _customFormatAllowed = true;
};
