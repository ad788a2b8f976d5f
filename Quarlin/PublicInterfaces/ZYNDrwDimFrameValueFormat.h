// The value-format panel that a dimension-properties dialog embeds as a tab
// page: the layout of the dimension value, the dual value, the numerical
// format of the main, dual and linear values, the fake value and two
// dimension flags. The caller constructs it, calls Build once, then fills it
// from the selection, lets the user edit it and applies it per dimension.
#pragma once

#include "ZYNDialog.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

class ZYNDlgCheckButton;
class ZYNDlgCombo;
class ZYNDlgEditor;
class ZYNDlgLabel;
class ZYNDlgPushButton;
class ZYNDlgRadioButton;
class ZYNDlgSeparator;
class ZYNDlgSpinner;
class ZYNDrwDescriptionWnd;
class ZYNDrwPropertiesTitle;

class ZYNDrwDimFrameValueFormat : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDrwDimFrameValueFormat)
 public:
  // A non-zero `option` makes the reduced page (the value layout only).
  ZYNDrwDimFrameValueFormat(ZYNDialog* parent, const ZYNString& name, int option);
  // The copy names the original's controls, which stay owned by the
  // original's dialog tree: it is valid while they live, and its own dialog
  // part, made without a parent, owns none of them.
  ZYNDrwDimFrameValueFormat(const ZYNDrwDimFrameValueFormat& original);
  ZYNDrwDimFrameValueFormat& operator=(const ZYNDrwDimFrameValueFormat& original);

  static const char* ClassName();
  // A class is known to the object modeler by its name.
  static const char* ClassId();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;
  ZYNString GetResourceFilename(int level) const override;

  // Creates and wires the controls; once, before the panel is filled.
  void Build();
  // Fills the panel from the selected objects, after Build: removes from the
  // list every object that is not a dimension, then shows for each group the
  // value the dimensions agree on, or the mixed or disabled state.
  void Initialize(ZYNListValZYNBaseUnknown_var& selection);
  // Writes into one selected dimension the groups the user left defined
  // whose value differs from the dimension's, then refreshes or updates it.
  // 0 when the panel was not modified or the object is no dimension, else 1.
  // A dimension without a value object, a value part without its format or
  // a read that fails skips the group concerned.
  int Apply(ZYNBaseUnknown_var object);

 protected:
  // The controls go with the dialog tree.
  ~ZYNDrwDimFrameValueFormat() override;

 private:
  // The tests read the panel's state and set what reading a selection gives.
  friend class ZYNDrwDimFrameValueFormatProbe;

  // Callbacks (sender, notification, client data): with a notification they
  // come from the user and mark the panel modified; the panel's own code
  // calls them with none to refresh dependent controls.
  void EnableWidget(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void SetDescription(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void MoreInfo(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ComboReference_GetComboSelectNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ComboOrientation_GetComboSelectNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ComboValueFormat_GetComboSelectNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ComboValuePrecision_GetComboSelectNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void ComboDualValuePrecision_GetComboSelectNotification(ZYNCommand* sender, ZYNNotification* notification,
                                                          void* data);
  void ComboValuePrecisionLinear_GetComboSelectNotification(ZYNCommand* sender, ZYNNotification* notification,
                                                            void* data);
  void CheckButtonDualValue_GetChkBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CheckButtonFakeTitle_GetChkBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CheckDriving_GetChkBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CheckTakeBreakIntoAccnt_GetChkBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void RadioButtonFakeNum_GetRadBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void RadioButtonFakeAlpha_GetRadBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void EditorFake_GetEditFocusInNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);

  // The placement of the dimension's value: 0 automatic, 1 inside, 2
  // outside, -1 unknown (a null dimension, or one offering neither).
  int GetInOutValueMode(ZYNIDrwDimDimension_var dimension);

  // Fills a unit-order combo with the lines of one to `factors` factors.
  void FillUnitOrder(ZYNDlgCombo* combo, int factors);
  // Shows the combo as not applicable to chamfer dimensions: S_OK, or
  // E_UNEXPECTED (reported) for a null combo or no placeholder text.
  HRESULT DisableFormatComboForChamferDim(ZYNDlgCombo* combo);

  // The user typed into a precision combo: selects the line of the value or
  // adds it; `lineIndexed` combos keep a line index, so a value matching
  // none of their lines is not added.
  void NormalisePrecision(ZYNDlgCombo* combo, bool lineIndexed);
  void NullControls();

  // Places the value so: S_OK, or E_FAIL for a null dimension, a mode
  // outside 0 to 2 or a placement the dimension does not offer.
  HRESULT SetInOutValueMode(ZYNIDrwDimDimension_var dimension, int mode);
  // One call of Apply.
  struct ApplyPass;

  // Reads the fake value of the selected dimensions (at least one, all of
  // them dimensions) into the fake group, and gives both numerical fields a
  // unit, a range and a value whatever the selection holds. A dimension
  // without a value editor, or whose read fails, is reported and skipped.
  void InitializeFakeValue(const ZYNListValZYNBaseUnknown_var& dimensions);
  // The fake number as the numerical field shows it: six significant
  // digits, written in the user's convention and read back in it.
  static double RoundFakeForDisplay(double value);

  ZYNDrwPropertiesTitle* _titleDimType = nullptr;
  ZYNDlgFrame* _frameDimType = nullptr;
  ZYNDlgLabel* _labelDimTypeSpace = nullptr;
  ZYNDlgLabel* _labelDimType = nullptr;
  ZYNDlgCheckButton* _checkDriving = nullptr;
  ZYNDlgCheckButton* _checkTakeBreakIntoAccnt = nullptr;
  ZYNDlgFrame* _frameBase = nullptr;
  ZYNDlgFrame* _frameLayoutTitle = nullptr;
  ZYNDlgLabel* _labelLayoutTitle = nullptr;
  ZYNDlgSeparator* _separatorLayoutTitle = nullptr;
  ZYNDlgFrame* _frameLayout = nullptr;
  ZYNDlgLabel* _labelLayoutSpace = nullptr;
  ZYNDlgLabel* _labelReference = nullptr;
  ZYNDlgCombo* _comboReference = nullptr;
  ZYNDlgLabel* _labelOrientation = nullptr;
  ZYNDlgCombo* _comboOrientation = nullptr;
  ZYNDlgLabel* _labelAngle = nullptr;
  ZYNDlgSpinner* _spinnerAngle = nullptr;
  ZYNDlgLabel* _labelInOutValue = nullptr;
  ZYNDlgCombo* _comboInOutValue = nullptr;
  ZYNDlgLabel* _labelOffset = nullptr;
  ZYNDlgSpinner* _spinnerOffset = nullptr;
  ZYNDlgFrame* _frameDualValueTitle = nullptr;
  ZYNDlgLabel* _labelDualValueTitleSpace = nullptr;
  ZYNDlgLabel* _labelDualValueTitle = nullptr;
  ZYNDlgSeparator* _separatorDualValueTitle = nullptr;
  ZYNDlgFrame* _frameDualValue = nullptr;
  ZYNDlgLabel* _labelDualValueSpace = nullptr;
  ZYNDlgCheckButton* _checkButtonDualValue = nullptr;
  ZYNDlgCombo* _comboDualValue = nullptr;
  ZYNDlgFrame* _frameFormatTitle = nullptr;
  ZYNDlgLabel* _labelFormatTitleSpace = nullptr;
  ZYNDlgLabel* _labelFormatTitle = nullptr;
  ZYNDlgSeparator* _separatorFormatTitle = nullptr;
  ZYNDlgFrame* _frameFormat = nullptr;
  ZYNDlgLabel* _labelFormatSpace = nullptr;
  ZYNDlgLabel* _labelFormatColumn = nullptr;
  ZYNDlgLabel* _labelValue = nullptr;
  ZYNDlgLabel* _labelDualValue = nullptr;
  ZYNDlgLabel* _labelDescription = nullptr;
  ZYNDlgCombo* _comboDescriptionMain = nullptr;
  ZYNDlgFrame* _frameMoreInfoMain = nullptr;
  ZYNDlgLabel* _labelMoreInfoMain = nullptr;
  ZYNDlgPushButton* _pushMoreInfoMain = nullptr;
  ZYNDlgCombo* _comboDescriptionDual = nullptr;
  ZYNDlgFrame* _frameMoreInfoDual = nullptr;
  ZYNDlgLabel* _labelMoreInfoDual = nullptr;
  ZYNDlgPushButton* _pushMoreInfoDual = nullptr;
  ZYNDlgLabel* _labelValueLinear = nullptr;
  ZYNDlgCombo* _pComboDescriptionMainLinear = nullptr;
  ZYNDlgCombo* _pComboDisplayFactorLinear = nullptr;
  ZYNDlgCombo* _pComboValueFormatLinear = nullptr;
  ZYNDlgCombo* _pComboValuePrecisionLinear = nullptr;
  ZYNDlgPushButton* _pPushMoreInfoLinear = nullptr;
  ZYNDrwDescriptionWnd* _descriptionWnd = nullptr;
  ZYNDlgLabel* _labelUnitOrder = nullptr;
  ZYNDlgCombo* _comboUnitOrder = nullptr;
  ZYNDlgCombo* _comboDualUnitOrder = nullptr;
  ZYNDlgLabel* _labelPrecision = nullptr;
  ZYNDlgLabel* _labelDualValueFracMain = nullptr;  // "LabelDualValueFrac" beside the main precision
  ZYNDlgLabel* _labelDualValueFracDual = nullptr;  // "LabelDualValueFrac" beside the dual precision
  ZYNDlgCombo* _comboValuePrecision = nullptr;
  ZYNDlgCombo* _comboDualValuePrecision = nullptr;
  ZYNDlgLabel* _labelFormat = nullptr;
  ZYNDlgCombo* _comboValueFormat = nullptr;
  ZYNDlgCombo* _comboDualValueFormat = nullptr;
  ZYNDlgFrame* _frameFakeTitle = nullptr;
  ZYNDlgCheckButton* _checkButtonFakeTitle = nullptr;
  ZYNDlgLabel* _labelFakeTitleSpace = nullptr;
  ZYNDlgSeparator* _separatorFakeTitle = nullptr;
  ZYNDlgFrame* _frameFake = nullptr;
  ZYNDlgLabel* _labelFakeSpace = nullptr;
  ZYNDlgRadioButton* _radioButtonFakeNum = nullptr;
  ZYNDlgRadioButton* _radioButtonFakeAlpha = nullptr;
  ZYNDlgLabel* _labelFakeColumn = nullptr;
  ZYNDlgLabel* _labelFakeMain = nullptr;
  ZYNDlgSpinner* _editorFakeNumMain = nullptr;
  ZYNDlgEditor* _editorFakeAlphaMain = nullptr;
  ZYNDlgLabel* _labelFakeDual = nullptr;
  ZYNDlgSpinner* _editorFakeNumDual = nullptr;
  ZYNDlgEditor* _editorFakeAlphaDual = nullptr;

  int _reducedPage = 0;
  int _chamferDim = 0;
  ZYNListValZYNUnicodeString _descriptionNames;
  ZYNListValZYNUnicodeString _linearDescriptionNames;
  ZYNRawCollint _descriptionFactorCounts;
  ZYNRawCollint _linearFactorCounts;
  unsigned char _modified = 0;
  unsigned char _cumulReferenceFlag = 1;
};
