// The window of one description of the current drafting standard: the names
// of the descriptions of one kind in a combo and the parameters of the chosen
// one (name, value, comment) in a list. OK selects the chosen name in the
// caller's combo; the window itself writes nothing to any object.
#pragma once

#include "ZYNDrwDescriptionBaseWnd.h"

class ZYNDlgCombo;
class ZYNDlgFrame;
class ZYNDlgLabel;
class ZYNDlgMultiList;
class ZYNDrwDescription;
class ZYNDrwSTDValue;

class ZYNDrwDescriptionWnd : public ZYNDrwDescriptionBaseWnd {
  ZYN_DECLARE_CLASS(ZYNDrwDescriptionWnd)
 public:
  // Builds the controls; the window starts hidden.
  ZYNDrwDescriptionWnd(ZYNDialog* parent, const ZYNString& name);

  static const char* ClassName();
  static const char* ClassId();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;
  ZYNString GetResourceFilename(int level) const override;

  // The caller shows the window (visibility 2) afterwards.
  void Initialize(const ZYNString& type, const ZYNUnicodeString& currentLine, ZYNDlgCombo* callerCombo) override;

 protected:
  // The controls go with the dialog tree.
  ~ZYNDrwDescriptionWnd() override;

 private:
  void Build();
  void ChangeDescription(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PushOk(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PushCancel(ZYNCommand* sender, ZYNNotification* notification, void* data);
  // Adds the row of one parameter; nothing when the description lacks the key.
  void SetDescriptionParameter(ZYNDrwDescription* description, ZYNUnicodeString key, ZYNString kind,
                               ZYNDrwSTDValue& value);
  // The wording of an integer value of a parameter; empty for a value that
  // the key's wording does not list.
  ZYNUnicodeString BuildFromInteger(ZYNUnicodeString key, int value);

  ZYNDlgFrame* _frameDescription = nullptr;
  ZYNDlgLabel* _labelDescription = nullptr;
  ZYNDlgCombo* _comboDescription = nullptr;
  ZYNDlgMultiList* _multiParams = nullptr;
  ZYNString _type;
  ZYNUnicodeString _currentLine;
  ZYNDlgCombo* _callerCombo = nullptr;  // not owned
};
