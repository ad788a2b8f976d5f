// The controls in which the user chooses the drafting standard of a new
// drawing object and, below it, a sheet style of that standard and the sheet
// orientation. The frame lists the standards to offer, preselects the
// current one from the settings, lets the user add product-data standards
// through the product-data chooser, keeps the choices in the settings and
// preferences and tells its father of every change. Derived classes answer
// the hooks: where the settings live, which standards are offered, whether
// the sheet part exists and what a change does.
#pragma once

#include "ZYNDialog.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDrwStdAndSheetStyleUtility.h"
#include "ZYNIPLMChooser.h"
#include "ZYNIType.h"
#include "ZYNRawCollPV.h"
#include "ZYNSheetOrientation.h"
#include "ZYNStdAndSheetStyleNotification.h"

class ZYNStdAndSheetStyleFrame : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNStdAndSheetStyleFrame)
 public:
  // The empty frame; it takes over `utility` (released with the frame).
  ZYNStdAndSheetStyleFrame(ZYNDialog* parent, const ZYNString& name, ZYNDrwStdAndSheetStyleUtility* utility);

  // Makes the controls and the notification, then reads the settings.
  HRESULT BuildFrame();
  // The item of the selected standard line.
  HRESULT GetStandard(ZYNDrwStdItem& item);
  // Makes `item` the current standard and refills the sheet part.
  HRESULT SetStandard(ZYNDrwStdItem& item);
  // Selects a style of the current standard.
  HRESULT SetSheetStyle(ZYNDrwStdSheetStyle& style);
  HRESULT SetSheetStyle(ZYNUnicodeString& name);
  // 8 enables, 16 disables the sheet part.
  HRESULT SetSheetStyleSensitivity(unsigned long sensitivity);
  // Keeps only the product-data standards.
  HRESULT RestrictStandardsToStandardRep();
  // 1 when the selected style's projection method is non-zero, else 0.
  HRESULT GetProjectionMethodForCurrentSheetStyle(ZynSheetProjectionMethod& method) const;
  ZYNStdAndSheetStyleNotification* GetStdAndSheetStyleFrameNotification() const { return _notification; }

  ZYNString GetResourceFilename(int level) const override;

  // Where the current standard is kept; a negative code fails the frame,
  // 0x00040201 reads the setting but never writes it back.
  virtual HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) = 0;
  // The preference that keeps the sheet-style name.
  virtual HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) = 0;
  // Called after the user changed the standard, the sheet style or the
  // orientation (0 portrait, 1 landscape).
  virtual HRESULT StandardChanged(ZYNDrwStdItem& item) = 0;
  virtual HRESULT SheetSyleChanged(ZYNDrwStdSheetStyle& style) = 0;
  virtual HRESULT OrientationChanged(ZYNSheetOrientation& orientation) = 0;
  // Non-zero: the standard is imposed (`standard`, when not null) and the
  // user may not change it.
  virtual int GetImposedStandard(ZYNBaseUnknown_var& standard) = 0;
  // Non-zero: no product-data standard from the settings, no "AddMore".
  virtual int IsStandardRepresentationExcluded() = 0;
  // Non-zero lists no named standard; otherwise `allNamed` (preset to 1)
  // non-zero lists them all, 0 only the out-of-the-box ones.
  virtual int HideNamedStandards(unsigned char& allNamed) = 0;
  // Non-zero: the frame has no sheet-style and orientation part.
  virtual int IsSheetStyleHidden() = 0;
  // The knowledge type that the product-data chooser offers, and knowledge
  // filters (component objects that the frame releases).
  virtual HRESULT GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV& filters) = 0;
  // Non-zero: added product-data standards are not checked for maturity.
  virtual int IsMaturityCheckSkipped() = 0;

 protected:
  // Dies with its parent dialog.
  ~ZYNStdAndSheetStyleFrame() override;

 private:
  HRESULT InitializeFrameWithSetting();
  HRESULT DoStandardRepresentationSearch();
  HRESULT BuildStyleDescription(ZYNDrwStdSheetStyle& style, ZYNListValZYNUnicodeString& lines);
  HRESULT GetSelectedSheetStyle(ZYNDrwStdSheetStyle*& style);
  HRESULT UpdateSheetStyleCombo(unsigned char reset);
  HRESULT UpdateOrientCombo(unsigned char reset, unsigned char withIcons);
  HRESULT UpdateStyleDescriptionField();
  // The steps of SetSheetStyle once the style is known.
  HRESULT ShowSheetStyle(ZYNDrwStdSheetStyle& style);
  // Selects an orientation line with callback.
  void SelectOrientationLine(int line);
  // Back to the line of the current standard, without callback.
  void SelectCurrentStandardLine();
  // Forgets the chooser and the filters it was given.
  void ReleaseChooser();
  void FreeSheetStyles();

  void StandardChangedCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void SheetSyleChangedCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void OrientationChangedCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void OrientationDropCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void OrientationCloseCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void NewAddedStandardsCB(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CancelAddStandardsCB(ZYNCommand* sender, ZYNNotification* notification, void* data);

  ZYNDlgCombo* _standardCombo = nullptr;
  ZYNDlgCombo* _sheetStyleCombo = nullptr;
  ZYNDlgCombo* _orientCombo = nullptr;
  ZYNDlgLabel* _orientIcon = nullptr;
  ZYNDlgEditor* _styleDescription = nullptr;
  ZYNIPLMChooser* _chooser = nullptr;
  ZYNDrwStdSheetStyle* _sheetStyles = nullptr;
  ZYNStdAndSheetStyleNotification* _notification = nullptr;
  ZYNDrwStdAndSheetStyleUtility* _utility = nullptr;
  ZYNSysSettingRepository* _repository = nullptr;
  ZYNListValZYNDrwStdItem _standards;
  int _styleListState = ZYNDlgEnable;
  unsigned long _sheetStyleSensitivity = ZYNDlgEnable;
  int _styleCount = 0;
  int _currentPosition = 0;
  int _addMoreLine = 0;
  int _rememberedStyle = 0;
  int _rememberedOrientation = 0;
  int _writeBack = 1;
  int _orientationMode = 0;
  ZYNListValZYNUnicodeString _descriptionLines;
  ZYNString _settingKey;
};
