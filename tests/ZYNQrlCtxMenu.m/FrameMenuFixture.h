// A drawing shown in the current editor, UI-active in the drafting workshop,
// with every command header of the frame menu registered, and the ways to
// select its objects and right-click one of them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDialog.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimKnowledge.h"
#include "SimMenu.h"
#include "SimSettings.h"
#include "SimWorkingContext.h"
#include "ZYNCmdContainer.h"
#include "ZYNDftViewContextualMenuInfosAdapt.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNDictionary.h"
#include "ZYNI2DLChangeViewSupport.h"
#include "ZYNIContextualMenu.h"
#include "ZYNIDbcCalloutManipulatable.h"
#include "ZYNIDftContextualMenu.h"
#include "ZYNIDftViewPositioning.h"
#include "ZynTest.h"

namespace frametest {

using sim::Object;
using sim::Ref;
using Infos = ZYNDftViewLinkPositioningInfos;

// The headers of the annotations' link containers.
inline const std::vector<const char*>& kLinkHeaders = sim::menu::kDraftingLinkHeaders;

inline void RegisterFrameMenuHeaders() { sim::menu::RegisterDraftingFrameHeaders(); }

// The availability answers of a view, as the library that owns the view's
// type would give them (display, activation and positioning allowed).
class ViewAnswers : public ZYNDftViewContextualMenuInfosAdapt {
 public:
  HRESULT AllowDisplayView() override { return display; }
  HRESULT AllowActivateView() override { return activate; }
  HRESULT AllowViewPositioning() override { return positioning; }
  // A new description made by `link` (none: no positioning link), handed
  // out with `linkAnswer`.
  HRESULT AllowViewLinkPositioning(Infos*& infos) override {
    if (!link) return S_FALSE;
    infos = link();
    return linkAnswer;
  }
  HRESULT display = S_OK;
  HRESULT activate = S_OK;
  HRESULT positioning = S_OK;
  std::function<Infos*()> link;
  HRESULT linkAnswer = S_OK;
};

class PositioningFacet : public ZYNIDftViewPositioning {
 public:
  HRESULT GetViewOrigin(ZYNMathPoint2D&) override { return S_OK; }
  HRESULT GetViewAngle(double&) override { return S_OK; }
  HRESULT GetViewScale(double&) override { return S_OK; }
};

class ChangeSupportFacet : public ZYNI2DLChangeViewSupport {
 public:
  HRESULT CanChangeViewSupport(unsigned char& canChange) override {
    canChange = allowed;
    return S_OK;
  }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  HRESULT ReservedOperation3() override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT ReservedOperation5() override { return E_NOTIMPL; }
  HRESULT ReservedOperation6() override { return E_NOTIMPL; }
  HRESULT ReservedOperation7() override { return E_NOTIMPL; }
  HRESULT ReservedOperation8() override { return E_NOTIMPL; }
  HRESULT ReservedOperation9() override { return E_NOTIMPL; }
  HRESULT ReservedOperation10() override { return E_NOTIMPL; }
  HRESULT ReservedOperation11() override { return E_NOTIMPL; }
  HRESULT ReservedOperation12() override { return E_NOTIMPL; }
  HRESULT ReservedOperation13() override { return E_NOTIMPL; }
  HRESULT ReservedOperation14() override { return E_NOTIMPL; }
  HRESULT ReservedOperation15() override { return E_NOTIMPL; }
  HRESULT ReservedOperation16() override { return E_NOTIMPL; }
  HRESULT ReservedOperation17() override { return E_NOTIMPL; }
  HRESULT ReservedOperation18() override { return E_NOTIMPL; }
  HRESULT ReservedOperation19() override { return E_NOTIMPL; }
  HRESULT ReservedOperation20() override { return E_NOTIMPL; }
  HRESULT ReservedOperation21() override { return E_NOTIMPL; }
  HRESULT ReservedOperation22() override { return E_NOTIMPL; }
  HRESULT ReservedOperation23() override { return E_NOTIMPL; }
  HRESULT ReservedOperation24() override { return E_NOTIMPL; }
  HRESULT ReservedOperation25() override { return E_NOTIMPL; }
  unsigned char allowed = 1;
};

class CalloutTextFacet : public ZYNIDbcCalloutManipulatable {
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  HRESULT ReservedOperation3() override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT ReservedOperation5() override { return E_NOTIMPL; }
  HRESULT ReservedOperation6() override { return E_NOTIMPL; }
  HRESULT ReservedOperation7() override { return E_NOTIMPL; }
  HRESULT ReservedOperation8() override { return E_NOTIMPL; }
  HRESULT ReservedOperation9() override { return E_NOTIMPL; }
  HRESULT ReservedOperation10() override { return E_NOTIMPL; }
  HRESULT ReservedOperation11() override { return E_NOTIMPL; }
  HRESULT ReservedOperation12() override { return E_NOTIMPL; }
  HRESULT ReservedOperation13() override { return E_NOTIMPL; }
  HRESULT ReservedOperation14() override { return E_NOTIMPL; }
  HRESULT ReservedOperation15() override { return E_NOTIMPL; }
  HRESULT ReservedOperation16() override { return E_NOTIMPL; }
  HRESULT ReservedOperation17() override { return E_NOTIMPL; }
  HRESULT ReservedOperation18() override { return E_NOTIMPL; }
};

// A view that answers what the frame menu asks of views: availability
// answers, its place on the sheet, ZYNIDibView (its update status) and its
// name as the reference of other views' links.
inline ViewAnswers* MakeMenuView(Object& view) {
  sim::knowledge::SetAlias(view, view.name);
  view.Add<PositioningFacet>();
  view.Add<sim::drafting::DibViewFacet>();
  return view.Add<ViewAnswers>();
}

// A dimension of the view, an annotation, not in any system.
inline Ref<Object> NewAnnotationDimension(Object& view, const std::string& name) {
  Ref<Object> dimension = sim::dims::NewDimension(name, 1, &view, {});
  dimension->Add<sim::drafting::AnnotationFacet>();
  return dimension;
}

// Drawing "Drawing", UI-active in the current editor in the workshop
// "DRWFRAME":
//   Sheet.1 (current): Front view, Top view
//   Sheet.2: Left view
//   Detail.1 (detail sheet): Detail A
// The views answer as MakeMenuView makes them.
class FrameMenuTest : public ::testing::Test {
 public:
  FrameMenuTest() {
    using namespace sim::drafting;
    drawing = NewDrawing("Drawing");
    drawing->Add<sim::dims::UIActivateFacet>();
    sheet1 = AddSheet(*drawing, "Sheet.1");
    front = AddView(*sheet1, "Front view");
    top = AddView(*sheet1, "Top view", ZYNDrwViewTop);
    sheet2 = AddSheet(*drawing, "Sheet.2");
    left = AddView(*sheet2, "Left view", ZYNDrwViewLeft);
    details = AddSheet(*drawing, "Detail.1", true);
    detailA = AddDetail(*details, "Detail A");
    frontAnswers = MakeMenuView(*front);
    topAnswers = MakeMenuView(*top);
    MakeMenuView(*left);
    editor = sim::frame::NewCurrentEditor();
    SetUIActive(drawing.get());
    sim::frame::Frame()->SetCurrentWorkshop("DRWFRAME");
    sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 0);
    sim::dialog::DefineMessage("DRWFRAME", "DrwViewLinkPositioning.Title", "Link positioning");
    sim::dialog::DefineMessage("ZYNDrwHeader", "LeftParenthesis", "(");
    sim::dialog::DefineMessage("ZYNDrwHeader", "RightParenthesis", ")");
    RegisterFrameMenuHeaders();
  }

  void SetUIActive(Object* object) {
    editor->GetUIActiveObject().RemoveAll();
    editor->GetUIActiveObject().AddChildElement(object);
  }

  // Selects the paths of the objects from their document roots.
  void Select(std::initializer_list<Object*> objects) {
    editor->GetCSO()->Empty();
    for (Object* object : objects) AddToSelection(sim::drafting::PathTo(object));
  }
  void AddToSelection(const ZYNPathElement& path) {
    ZYNPathElement* selected = path.Clone();
    editor->GetCSO()->AddElement(selected);
    selected->Release();
  }

  // The platform's right-click on the object: its contextual menu, printed
  // without the container's own line.
  std::string RightClick(Object* picked, HRESULT* answer = nullptr) {
    ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(picked));
    if (!menu) return "(no ZYNIContextualMenu)";
    ZYNCmdContainer* container = nullptr;
    HRESULT hr = menu->GetContextualMenu(container);
    if (answer) *answer = hr;
    return container ? sim::menu::Print(container->GetChild()) : "(no container)";
  }

  // The drafting workshop's menu object, asked directly.
  static ZYNIDftContextualMenu_var WorkshopMenu(const char* lateType = "DRWFRAME_CtxMnu") {
    ZYNBaseUnknown* object = ZYNObject(lateType);
    ZYNIDftContextualMenu_var menu(object);
    object->Release();
    return menu;
  }

  ZYNFrmEditor* editor = nullptr;
  Ref<Object> drawing;
  std::vector<Ref<Object>> kept;  // objects no document object holds
  Object* sheet1 = nullptr;
  Object* sheet2 = nullptr;
  Object* details = nullptr;
  Object* front = nullptr;
  Object* top = nullptr;
  Object* left = nullptr;
  Object* detailA = nullptr;
  ViewAnswers* frontAnswers = nullptr;
  ViewAnswers* topAnswers = nullptr;
};

}  // namespace frametest
