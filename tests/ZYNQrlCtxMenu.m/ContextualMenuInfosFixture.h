// What the availability-answer tests attach to stand-in objects: answer
// classes derived from the exported adapters (with answers a test can
// script), the library's own interfaces that other libraries implement on
// views, and a judging interface for the view editor.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimDraftingViewFeatures.h"
#include "ZYNDftAnnotContextualMenuInfosAdapt.h"
#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNDftViewContextualMenuInfosAdapt.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZynTest.h"

namespace menuinfos {

// An adapter as another library derives it: the answers a test sets replace
// the adapter's own, and the protected rules are open to the test.
template <class Adapt>
class Answers : public Adapt {
 public:
  using Adapt::AllowRefreshOfAttributeDisplayGeneric;
  using Adapt::AllowViewTextAlignmentGeneric;
  using Adapt::IsReferenceReplaceableByLatestRevGeneric;

  HRESULT IsLocked() override { return locked ? *locked : Adapt::IsLocked(); }
  HRESULT AllowEditDisplayArea() override { return editArea ? *editArea : Adapt::AllowEditDisplayArea(); }
  HRESULT AllowHideShowIn3D(unsigned char& hideShowOut) override {
    return hideShow ? *hideShow : Adapt::AllowHideShowIn3D(hideShowOut);
  }

  std::optional<HRESULT> locked;
  std::optional<HRESULT> editArea;
  std::optional<HRESULT> hideShow;
};

using BaseAnswers = Answers<ZYNDftContextualMenuInfosAdapt>;
using AnnotAnswers = Answers<ZYNDftAnnotContextualMenuInfosAdapt>;

class ViewAnswers : public Answers<ZYNDftViewContextualMenuInfosAdapt> {
 public:
  using ZYNDftViewContextualMenuInfosAdapt::AllowAddViewTextGeneric;
};

// The view text of a view, as the library that owns view texts gives it.
class ViewTextAccessFacet : public ZYNIDbsViewTextAccess {
 public:
  HRESULT AddViewText(ZYNBaseUnknown_var&, const ZYNPathElement*) override { return E_NOTIMPL; }
  HRESULT GetViewText(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT HasViewText() override {
    ++asked;
    return hasText;
  }
  bool IsDraftingView() override { return true; }
  HRESULT hasText = S_FALSE;
  int asked = 0;
};

// The sheet of the view that holds an element.
class ContextSpecificFacet : public ZYNIDbsContextSpecific {
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter&) override { return E_NOTIMPL; }
  ZYNISheet_var GetSheet() override { return ZYNISheet_var(static_cast<ZYNBaseUnknown*>(sheet)); }
  ZYNIDrawing_var GetDrawing() override { return ZYNIDrawing_var(); }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetVisuBounds(std::uint64_t, std::uintptr_t, ZYN2DBoundingBox&) override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZYNMathPlane&) override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }
  sim::Object* sheet = nullptr;  // not owned
};

// Views of a component given as a plain list (null entries allowed), or a
// failing answer.
class ListedViewsFacet : public ZYNIDbsViewsOfComponent {
 public:
  HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override { return E_FAIL; }
  HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override { return E_FAIL; }
  HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override { return E_FAIL; }
  HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter*) override {
    if (FAILED(answer)) return answer;
    for (ZYNBaseUnknown* v : views) out.Append(ZYNBaseUnknown_var(v));
    return answer;
  }
  int IsViewsOfComponentProvider() override { return 1; }
  std::vector<ZYNBaseUnknown*> views;  // not owned
  HRESULT answer = S_OK;
};

// A judging interface of a view editor: refuses the listed commands and
// records what it was asked. When `rename` is set it scribbles over the name
// it is handed.
inline constexpr IID IID_CommandJudge = {0x7E570001, 0x1D00, 0x4E00, {0xA0, 0, 0, 0, 0, 0, 0, 0x01}};
class CommandJudge : public ZYNIDftViewEditorJudge {
  ZYN_INTERFACE(CommandJudge, ZYNBaseUnknown)
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT IsItemAllowed(ZYNUnicodeString& item) override {
    std::string name = item.ToUTF8();
    asked.push_back(name);
    if (rename) item = ZYNUnicodeString("Renamed");
    return refused.count(name) ? E_FAIL : accepted;
  }
  std::set<std::string> refused;
  HRESULT accepted = S_OK;
  bool rename = false;
  std::vector<std::string> asked;
};

// Gives the view an editor whose judge is a CommandJudge.
inline CommandJudge* AddJudge(sim::Object& view) {
  view.Add<sim::drafting::ViewEditorFacet>()->judge = IID_CommandJudge;
  return view.Add<CommandJudge>();
}

}  // namespace menuinfos
