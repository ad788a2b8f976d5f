/*
 * Builds the tree of dialogs, and answers message boxes and message texts from scripted data. A
 * parent's _children list holds the reference to each child, so every move or destruction must
 * keep that list and the child's _parent in step. Answers, messages and titles sit in one shared
 * state that tests fill through sim::dialog and a registered reset empties.
 */
#include "ZYNDialog.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

#include "SimDialog.h"
#include "SimJournal.h"
#include "SimReset.h"

namespace {
struct DialogState {
  std::deque<int> answers;
  std::map<std::string, std::string> messages;
  std::map<std::string, std::string> titles;
};
// Created on first use, so the reset registration and other static initialisers can't meet it
// unbuilt, and never deleted, so it outlasts static destruction.
DialogState& State() {
  static auto* state = new DialogState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] {
  State().answers.clear();
  State().messages.clear();
  State().titles.clear();
});

std::string StyleText(ZYNDlgStyle style) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%lX", static_cast<unsigned long>(style));
  return buffer;
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNDialog, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYNDialog", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgWindow, ZYNMetaKind_Class, ZYNDialog::MetaObject(), "ZYNDlgWindow", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgDialog, ZYNMetaKind_Class, ZYNDlgWindow::MetaObject(), "ZYNDlgDialog", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgFrame, ZYNMetaKind_Class, ZYNDialog::MetaObject(), "ZYNDlgFrame", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgNotify, ZYNMetaKind_Class, ZYNDlgWindow::MetaObject(), "ZYNDlgNotify", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNFrmNotify, ZYNMetaKind_Class, ZYNDlgNotify::MetaObject(), "ZYNFrmNotify", "Dialog")

ZYNDialog::ZYNDialog(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNCommand(parent, name), _parent(parent), _style(style) {
  if (_parent) _parent->_children.push_back(this);
  // A dialog's title comes from its resource texts.
  auto title = State().titles.find(name);
  // Titles are looked up just once, here, so DefineTitle must run before the dialog is
  // constructed.
  if (title != State().titles.end()) _title = ZYNUnicodeString(title->second);
}

void ZYNDialog::AddAttachment(bool vertical, int line, int kind, std::vector<ZYNDialog*> controls) {
  _attachments.push_back({vertical, line, kind, std::move(controls)});
}

ZYNDialog::~ZYNDialog() {
  std::vector<ZYNDialog*> children;
  // The list is emptied before any child is released, so nothing a child does while dying can
  // change the list being walked. Children go in reverse order of creation or attachment, each cut
  // from its parent first.
  children.swap(_children);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->_parent = nullptr;
    (*it)->SetFather(nullptr);
    (*it)->Release();
  }
}

// Searches depth first: a child, then everything below it, then the next sibling. With duplicate
// names the first in that order wins.
ZYNDialog* ZYNDialog::FindChild(const ZYNString& name) const {
  for (ZYNDialog* c : _children) {
    if (c->GetName() == name) return c;
    if (ZYNDialog* below = c->FindChild(name)) return below;
  }
  return nullptr;
}

void ZYNDialog::RequestDelayedDestruction() {
  if (_destructionRequested) return;
  // The parent's reference moves to the platform's list of destructions.
  if (_parent) {
    // Without this the parent's destructor would release the dialog a second time.
    std::erase(_parent->_children, this);
    _parent = nullptr;
  }
  ZYNCommand::RequestDelayedDestruction();
}

// The reference moves from the old parent's list to the new one, so no count changes. The dialog
// becomes the last child; a null parent leaves it in no list.
void ZYNDialog::Reparent(ZYNDialog* parent) {
  if (parent == _parent || parent == this) return;
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  SetFather(parent);
  if (_parent) _parent->_children.push_back(this);
}

ZYNDlgNotify::ZYNDlgNotify(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgWindow(parent, name, style) {}

int ZYNDlgNotify::DisplayBlocked(const ZYNUnicodeString& message, const ZYNUnicodeString& title) {
  DialogState& s = State();
  // Scripted answers are used up in order, then 1 is the answer: after a script of {2}, the first
  // box returns 2 and the next 1.
  int answer = 1;
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  _text = message;
  SetTitle(title);
  sim::Journal::Record("notify",
                       {{"class", IsA()},
                        {"parent", GetDialogParent() ? std::string(GetDialogParent()->GetName()) : std::string()},
                        {"name", GetName()},
                        {"style", StyleText(GetStyle())},
                        {"title", title.ToUTF8()},
                        {"text", message.ToUTF8()},
                        {"answer", std::to_string(answer)}});
  return answer;
}

ZYNUnicodeString ZYNMsgCatalog::BuildMessage(const ZYNString& catalog, const ZYNString& key,
                                             const ZYNUnicodeString* parameters, int count, const ZYNString&) {
  DialogState& s = State();
  auto defined = s.messages.find(catalog + "." + key);
  if (defined != s.messages.end()) {
    ZYNUnicodeString text(defined->second);
    // Replaces from the highest number down, because "/p1" is also the start of "/p12": going
    // upwards would put parameter 1 into "/p12" and leave a stray "2".
    for (int i = count; parameters && i >= 1; --i)
      text.ReplaceAll(ZYNUnicodeString("/p" + std::to_string(i)), parameters[i - 1]);
    return text;
  }
  // An undefined message still shows its key and parameters, such as "Cat.Key[a|b]" for two
  // parameters.
  std::string text = catalog + "." + key;
  if (parameters && count > 0) {
    text += "[";
    for (int i = 0; i < count; ++i) {
      if (i) text += "|";
      text += parameters[i].ToUTF8();
    }
    text += "]";
  }
  return ZYNUnicodeString(text);
}

namespace sim::dialog {
// Replaces any answers still waiting rather than adding to them.
void ScriptNotifyAnswers(std::vector<int> answers) { State().answers.assign(answers.begin(), answers.end()); }
void DefineMessage(const std::string& catalog, const std::string& key, const std::string& text) {
  State().messages[catalog + "." + key] = text;
}
void DefineTitle(const std::string& dialogName, const std::string& title) { State().titles[dialogName] = title; }
}  // namespace sim::dialog
