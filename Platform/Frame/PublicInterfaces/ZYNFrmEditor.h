// The current editor and the application frame.
#pragma once

#include "ZYNDialog.h"
#include "ZYNPathElement.h"

// An editor of a document: its selection sets and its UI-active path. Other
// libraries attach their implementations to it by its late type.
class ZYNFrmEditor : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNFrmEditor)
 public:
  ZYNFrmEditor();

  // The editor of the current window, or null.
  static ZYNFrmEditor* GetCurrentEditor();

  ZYNCSO* GetCSO() const { return _cso; }
  ZYNPSO* GetPSO() const { return _pso; }
  ZYNHSO* GetHSO() const { return _hso; }
  // The path from the document root to the UI-active object.
  virtual ZYNPathElement& GetUIActiveObject() { return _uiActive; }
  // What the editor edits (its document's root contents, a component or a
  // set of them), or null; no reference added.
  ZYNBaseUnknown* GetEditedContents() const { return _editedContents.get(); }
  // Stand-in side.
  void SetEditedContents(ZYNBaseUnknown* contents) { _editedContents = contents; }

 protected:
  ~ZYNFrmEditor() override;

 private:
  ZYNCSO* _cso;
  ZYNPSO* _pso;
  ZYNHSO* _hso;
  ZYNPathElement _uiActive;
  ZYNBaseUnknown_var _editedContents;
};

class ZYNApplicationFrame : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNApplicationFrame)
 public:
  ZYNApplicationFrame();
  // The frame of the running application, or null.
  static ZYNApplicationFrame* GetFrame();
  // The main window: the parent of the frame's notification boxes.
  ZYNDialog* GetMainWindow() const { return _mainWindow; }
  // The application's document window: the parent of its free-standing
  // panels.
  ZYNDialog* GetApplicationDocument() const { return _applicationDocument; }
  const ZYNString& GetCurrentWorkshop() const { return _workshop; }
  const ZYNString& GetCurrentWorkbench() const { return _workbench; }
  void SetCurrentWorkshop(const ZYNString& name) { _workshop = name; }
  void SetCurrentWorkbench(const ZYNString& name) { _workbench = name; }
  static void SetBusyCursor();

 protected:
  ~ZYNApplicationFrame() override;

 private:
  ZYNDialog* _mainWindow;
  ZYNDialog* _applicationDocument;
  ZYNString _workshop;
  ZYNString _workbench;
};
