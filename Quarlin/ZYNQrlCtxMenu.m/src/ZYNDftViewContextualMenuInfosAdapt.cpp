/*
 * Answers, for the view behind this adapter, which contextual menu commands may be offered. The
 * answers are HRESULTs: S_OK offers the command, S_FALSE refuses it, and E_NOTIMPL or E_UNEXPECTED
 * says that the question does not apply or could not be settled. Several methods first test the
 * view itself, its lock, type or text, and then let `GetViewStatus` ask the view editor's judge
 * for a veto. Link positioning also hands back an object describing the reference view.
 */
#include "ZYNDftViewContextualMenuInfosAdapt.h"

#include <memory>

#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNIDbiViewPositioningLink.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDftCheckableObject.h"
#include "ZYNIDftViewEditor.h"
#include "ZYNIDrwLock.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDftViewContextualMenuInfosAdapt, ZYNDftContextualMenuInfosAdapt::MetaObject())

namespace {
// The commands the view editor may veto, made once on first use.
const ZYNUnicodeString& ActivateViewCommand() {
  static const ZYNUnicodeString name("ActivateView");
  return name;
}
const ZYNUnicodeString& ForcePickModeCommand() {
  static const ZYNUnicodeString name("ForcePickMode");
  return name;
}
const ZYNUnicodeString& ViewPositioningCommand() {
  static const ZYNUnicodeString name("ViewPositioning");
  return name;
}
const ZYNUnicodeString& AddViewNameCommand() {
  static const ZYNUnicodeString name("AddViewName");
  return name;
}

// Lets a `unique_ptr` give back the interface reference through Release, where the default deleter
// would call delete on an object that is reference counted.
struct ReleaseJudge {
  void operator()(ZYNIDftViewEditorJudge* judge) const { judge->Release(); }
};
}  // namespace

// S_OK means locked and S_FALSE unlocked. Callers here compare with S_OK, so a view without a lock
// interface, or one whose lock query fails, is treated by them as not locked.
HRESULT ZYNDftViewContextualMenuInfosAdapt::IsLocked() {
  ZYNIDrwLock_var lock = ZYNQRL_QUERY(ZYNIDrwLock, GetImpl());
  if (!lock) return E_UNEXPECTED;
  bool locked = false;
  if (FAILED(lock->IsLocked(locked, ZYNString("")))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return locked ? S_OK : S_FALSE;
}

// Permissive by default: without an editor, a judge IID or a judge on the view, the command is
// allowed. Only a failure code from the judge turns into S_FALSE; a judge that answers S_FALSE
// itself still allows the command, since that is a success code.
HRESULT ZYNDftViewContextualMenuInfosAdapt::GetViewStatus(const ZYNUnicodeString& command) {
  ZYNBaseUnknown* view = GetImpl();
  ZYNIDftViewEditor_var editor(view);
  if (!editor) return S_OK;
  IID judgeIID{};
  if (FAILED(editor->GetJudgeIID(judgeIID))) return S_OK;
  void* found = nullptr;
  // The editor picks the interface at run time, so the result arrives as a void pointer, and the
  // cast below relies on that interface being usable as a `ZYNIDftViewEditorJudge`. The
  // `unique_ptr` then releases the queried reference on return.
  if (FAILED(view->QueryInterface(judgeIID, &found)) || !found) return S_OK;
  std::unique_ptr<ZYNIDftViewEditorJudge, ReleaseJudge> judge(static_cast<ZYNIDftViewEditorJudge*>(found));
  // The judge may change the name it is handed; the constant stays intact.
  ZYNUnicodeString item(command);
  return FAILED(judge->IsItemAllowed(item)) ? S_FALSE : S_OK;
}

HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowActivateView() { return GetViewStatus(ActivateViewCommand()); }

HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowForcePickMode() {
  if (IsLocked() == S_OK) return S_FALSE;
  return GetViewStatus(ForcePickModeCommand());
}

HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowViewPositioning() { return GetViewStatus(ViewPositioningCommand()); }

// The order of the tests decides the answer: a view of type 0, 12, 13 or 14 gives E_NOTIMPL even
// when it is locked, while other types give S_FALSE when they are locked or already have a text.
// The judge is asked last.
HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowAddViewTextGeneric() {
  ZYNBaseUnknown* object = GetImpl();
  ZYNIView_var view = ZYNQRL_QUERY(ZYNIView, object);
  if (!view) return E_UNEXPECTED;
  ZYNIDbsViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDbsViewTextAccess, object);
  if (!access) return E_UNEXPECTED;
  ZYNDrwViewType type = view->GetViewType();
  if (type == 0 || type == 12 || type == 13 || type == 14) return E_NOTIMPL;
  if (IsLocked() == S_OK) return S_FALSE;
  HRESULT hasText = access->HasViewText();
  if (FAILED(hasText)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (hasText == S_OK) return S_FALSE;
  return GetViewStatus(AddViewNameCommand());
}

HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowDisplayView() {
  return ZYNIDftCheckableObject_var(GetImpl()) ? S_OK : E_NOTIMPL;
}

HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowDisplayViewIn3D() {
  // Needed only as an output argument: the status of `AllowHideShowIn3D` decides, and the byte it
  // may write is not read.
  unsigned char hideShow = 0;
  if (AllowHideShowIn3D(hideShow) != S_OK) return E_NOTIMPL;
  return AllowDisplayView();
}

// `infos` is written only on S_OK and then carries the creation reference of a new object, which
// the receiver has to release. On S_FALSE it keeps whatever the caller put there.
HRESULT ZYNDftViewContextualMenuInfosAdapt::AllowViewLinkPositioning(ZYNDftViewLinkPositioningInfos*& infos) {
  ZYNIDbiViewPositioningLink_var link(GetImpl());
  if (!link) return S_FALSE;
  ZYNBaseUnknown_var reference;
  if (FAILED(link->GetReferenceView(reference)) || !reference) return S_FALSE;
  // Starts at 0 and the status of the call is not consulted, so if no value is written the infos
  // are built with `ActivationOff`.
  unsigned char orientationLinked = 0;
  link->IsOrientationLinked(orientationLinked);
  infos = new ZYNDftViewLinkPositioningInfos(reference, orientationLinked);
  return S_OK;
}

HRESULT ZYNDftViewContextualMenuInfosAdapt::IsReferenceReplaceableByLatestRev(unsigned char& replaceable) {
  return IsReferenceReplaceableByLatestRevGeneric(replaceable);
}
