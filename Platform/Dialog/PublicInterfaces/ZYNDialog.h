// Dialog toolkit, headless: dialogs and controls keep their state in memory,
// belong to their parent dialog and die with it.
#pragma once

#include <vector>

#include "ZYNCommand.h"
#include "ZYNUnicodeString.h"

// Sensitivity and visibility values of the toolkit.
constexpr int ZYNDlgEnable = 8;
constexpr int ZYNDlgDisable = 16;
constexpr int ZYNDlgMixed = 32;
constexpr int ZYNDlgShow = 2;
constexpr int ZYNDlgHide = 4;

using ZYNDlgStyle = long;

// How controls are attached to a tabulation line of their dialog, by the
// toolkit's numbers: their start (left or top) edge, their end edge, their
// end edge while they stretch, or aligned along the line.
constexpr int ZYNDlgAttachStart = 1;
constexpr int ZYNDlgAttachEnd = 3;
constexpr int ZYNDlgAttachEndStretched = 4;
constexpr int ZYNDlgAttachAligned = 5;

class ZYNDialog;

// One attachment call: vertical lines order controls from left to right,
// horizontal ones from top to bottom.
struct ZYNDlgAttachment {
  bool vertical;
  int line;
  int kind;
  std::vector<ZYNDialog*> controls;
};

class ZYNDialog : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNDialog)
 public:
  // The parent keeps the new dialog (its first reference) and destroys it
  // with itself; a dialog without parent belongs to its creator.
  ZYNDialog(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  ZYNDialog* GetDialogParent() const { return _parent; }
  ZYNDlgStyle GetStyle() const { return _style; }

  virtual void SetSensitivity(int state) { _sensitivity = state; }
  virtual int GetSensitivity() const { return _sensitivity; }
  // Non-zero when the dialog is sensitive (anything but disabled).
  int IsSetSensitivity() const { return _sensitivity != ZYNDlgDisable ? 1 : 0; }
  virtual void SetVisibility(int state) { _visibility = state; }
  virtual int GetVisibility() const { return _visibility; }
  void SetTitle(const ZYNUnicodeString& title) { _title = title; }
  const ZYNUnicodeString& GetTitle() const { return _title; }
  void SetHelp(const ZYNUnicodeString& text) { _help = text; }
  void SetShortHelp(const ZYNUnicodeString& text) { _shortHelp = text; }
  void SetLongHelp(const ZYNUnicodeString& text) { _longHelp = text; }
  const ZYNUnicodeString& GetHelp() const { return _help; }
  const ZYNUnicodeString& GetShortHelp() const { return _shortHelp; }
  const ZYNUnicodeString& GetLongHelp() const { return _longHelp; }
  void SetIconName(const ZYNString& icon, int = 0) { _icon = icon; }
  const ZYNString& GetIconName() const { return _icon; }

  // Attaches controls of this dialog to one of its tabulation lines.
  template <class... C>
  void SetVerticalAttachment(int line, int kind, C*... controls) {
    AddAttachment(true, line, kind, {static_cast<ZYNDialog*>(controls)...});
  }
  template <class... C>
  void SetHorizontalAttachment(int line, int kind, C*... controls) {
    AddAttachment(false, line, kind, {static_cast<ZYNDialog*>(controls)...});
  }

  // Stand-in side: the attachments in the order they were made.
  const std::vector<ZYNDlgAttachment>& GetAttachments() const { return _attachments; }
  // Stand-in side: the dialog tree.
  const std::vector<ZYNDialog*>& GetChildren() const { return _children; }
  // The first dialog of that name below this one (depth first), or null.
  ZYNDialog* FindChild(const ZYNString& name) const;

  // Takes the control out of every tabulation line of this dialog.
  void RemoveAttachment(ZYNDialog* control);
  // The toolkit's name for the same removal.
  void ResetAttachment(ZYNDialog* control) { RemoveAttachment(control); }
  // Puts `replacement` on every tabulation line of this dialog in the place
  // of `control`, which leaves them.
  void ReplaceKeepAttachments(ZYNDialog* control, ZYNDialog* replacement);
  // Puts the control back on every tabulation line that holds `previous`,
  // just after it; with no `previous` (or one on no line), at the head of
  // every line this dialog has.
  void InsertAttachmentAfter(ZYNDialog* previous, ZYNDialog* control);

  // The cell of the dialog in its parent's grid: row, column, the columns
  // and rows it spans, and the toolkit's justification flags.
  struct GridConstraints {
    int row = 0, column = 0, columns = 1, rows = 1, justification = 0;
  };
  void SetGridConstraints(int row, int column, int columns, int rows, int justification) {
    _grid = {row, column, columns, rows, justification};
    _hasGrid = true;
  }
  // Lets a column of this dialog's grid grow with the dialog (non-zero) or
  // not.
  void SetGridColumnResizable(int column, int resizable);
  // Stand-in side: 0 for a column never made resizable.
  int IsGridColumnResizable(int column) const;
  // Stand-in side: whether a cell was given, and which.
  bool HasGridConstraints() const { return _hasGrid; }
  const GridConstraints& GetGridConstraints() const { return _grid; }

  // How many characters of text the control shows (0: its own choice).
  void SetVisibleTextWidth(int characters) { _visibleCharacters = characters; }
  int GetVisibleTextWidth() const { return _visibleCharacters; }

  // The resource file of the dialog's texts at an inheritance level: at 0
  // its own class's, at n the one of its n-th base class (empty past the
  // root).
  virtual ZYNString GetResourceFile(int level) const;
  // The toolkit's chain of resource files: a class answers its own file at
  // level 0 and asks its base with the level less one above; the toolkit's
  // own file is "ZYNDialog", and there is none past it.
  virtual ZYNString GetResourceFilename(int level) const;
  // The text of `key` in the first resource file of the chain that defines
  // it; otherwise "file.key" with the level-0 file.
  ZYNUnicodeString GetResourceValueFromKey(const ZYNString& key) const;

  void RequestDelayedDestruction() override;
  // Moves the dialog under another parent, which takes over the reference
  // its former parent kept; with none it belongs to whoever detached it.
  void Reparent(ZYNDialog* parent);

 protected:
  ~ZYNDialog() override;

 private:
  ZYNDialog* _parent = nullptr;
  ZYNDlgStyle _style = 0;
  GridConstraints _grid;
  bool _hasGrid = false;
  int _visibleCharacters = 0;
  int _sensitivity = ZYNDlgEnable;
  int _visibility = ZYNDlgShow;
  ZYNUnicodeString _title, _help, _shortHelp, _longHelp;
  ZYNString _icon;
  std::vector<ZYNDialog*> _children;
  std::vector<ZYNDlgAttachment> _attachments;
  std::vector<int> _resizableColumns;

  void AddAttachment(bool vertical, int line, int kind, std::vector<ZYNDialog*> controls);
};

class ZYNDlgWindow : public ZYNDialog {
  ZYN_DECLARE_CLASS(ZYNDlgWindow)
 public:
  using ZYNDialog::ZYNDialog;
};

// A dialog window with OK, Apply, Cancel and the like.
class ZYNDlgDialog : public ZYNDlgWindow {
  ZYN_DECLARE_CLASS(ZYNDlgDialog)
 public:
  using ZYNDlgWindow::ZYNDlgWindow;
  void SetOKSensitivity(int state) { _okSensitivity = state; }
  int GetOKSensitivity() const { return _okSensitivity; }
  void SetFocusOn(ZYNDialog* widget) { _focus = widget; }
  ZYNDialog* GetFocus() const { return _focus; }

 private:
  int _okSensitivity = ZYNDlgEnable;
  ZYNDialog* _focus = nullptr;
};

// A frame drawn without its border and title.
constexpr ZYNDlgStyle ZYNDlgFramePlain = 0x80000;

// A frame that groups controls.
class ZYNDlgFrame : public ZYNDialog {
  ZYN_DECLARE_CLASS(ZYNDlgFrame)
 public:
  using ZYNDialog::ZYNDialog;
};

// Blocking notification box. DisplayBlocked records the box in the journal
// (channel "notify") and answers at once with what the test scripted.
class ZYNDlgNotify : public ZYNDlgWindow {
  ZYN_DECLARE_CLASS(ZYNDlgNotify)
 public:
  ZYNDlgNotify(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style);
  // Shows the box until the user closes it; gives the button pressed.
  int DisplayBlocked(const ZYNUnicodeString& message, const ZYNUnicodeString& title);
  void SetText(const ZYNUnicodeString& text) { _text = text; }
  const ZYNUnicodeString& GetText() const { return _text; }

 private:
  ZYNUnicodeString _text;
};

// The application frame's own notification box.
class ZYNFrmNotify : public ZYNDlgNotify {
  ZYN_DECLARE_CLASS(ZYNFrmNotify)
 public:
  using ZYNDlgNotify::ZYNDlgNotify;
};

// Texts of the user interface by catalog and key.
class ZYNMsgCatalog {
 public:
  // The message `key` of `catalog` with its parameters. The stand-in answers
  // a text defined by the test (its "/p1".."/p9" replaced by the parameters)
  // or else "catalog.key" followed by "[p1|p2|...]" when there are parameters.
  static ZYNUnicodeString BuildMessage(const ZYNString& catalog, const ZYNString& key,
                                       const ZYNUnicodeString* parameters = nullptr, int count = 0,
                                       const ZYNString& defaultText = ZYNString());
};
