// The immersive pattern chooser: the patterns of a table in a panel with one
// zone per kind. It tells its parent command of the pattern the user
// activates and of the panel's closing.
#pragma once

#include "ZYNCommand.h"
#include "ZYNPatternTable.h"
#include "ZYNPatternVisu.h"

class ZYNIULMTreeViewFrame;
class ZYNQrlPatternActivationNotif;
class ZYNQrlPatternChooserCloseNotif;

class ZYNQrlPatternChooser : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNQrlPatternChooser)
 public:
  // Holds a reference to the table; a null table is reported.
  ZYNQrlPatternChooser(ZYNCommand* parent, ZYNPatternTable* table);
  ZYNQrlPatternChooser(const ZYNQrlPatternChooser&) = delete;
  ZYNQrlPatternChooser& operator=(const ZYNQrlPatternChooser&) = delete;

  void Build();
  // Keeps a clone of the pattern and selects it in its zone.
  void SetCurrentPattern(const ZYNPatternVisu* pattern);
  void SetVisibility(unsigned char visible);
  // The notifications the chooser sends, made on first request.
  ZYNQrlPatternActivationNotif* GetPatternActivationNotif();
  ZYNQrlPatternChooserCloseNotif* GetPatternChooserCloseNotif();
  // Deletes the panel's components, then asks for the command's destruction.
  void RequestDelayedDestruction() override;

 protected:
  ~ZYNQrlPatternChooser() override;

 private:
  HRESULT CreatePatternZone(PatternType kind, ZYNIULMTreeViewFrame* mainFrame);
  static void OnPatternActivation(ZYNBaseUnknown* frame, void* chooser);
  static void OnClosePanel(ZYNBaseUnknown* frame, void* chooser);
  void PatternActivated();
  void DeleteComponents();

  ZYNPatternTable* _table = nullptr;
  ZYNQrlPatternActivationNotif* _activationNotif = nullptr;
  ZYNQrlPatternChooserCloseNotif* _closeNotif = nullptr;
  ZYNPatternVisu* _currentPattern = nullptr;
  bool _componentsMade = false;
};
