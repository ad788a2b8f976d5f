// A drawing UI-active in the current editor with every sub-menu header
// registered, availability answers that a test scripts per question, and the
// platform's request for an object's contextual sub-menu, printed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "SimAnnotations.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimFrame.h"
#include "SimMenu.h"
#include "SimMultiViewMenu.h"
#include "SimStandard.h"
#include "SimViewGeometry.h"
#include "ZYNCmdAccess.h"
#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNIContextualSubMenu.h"
#include "ZynTest.h"

namespace submenutest {

using sim::Object;
using sim::Ref;

inline const char* const kSubMenuHeaders[] = {
    "DrwForcePick",
    "ZYNDrwUpgradeHdr",
    "ZYNDrwRefreshAttrDisplayHdr",
    "ZYNDrwAddViewTextHdr",
    "ZYNDrwViewViewTextAlignStdHdr",
    "ZYNDrwReorderObjectHdr",
    "ZYNDrwSortHdr",
    "ZYNDrwCaptureDisplayAreaHdr",
    "ZYNDrwEditDisplayAreaHdr",
    "ZYNDrwRemoveDisplayAreaHdr",
    "DrwDittoExplode",
    "ZYNDrwReplaceDetailByRevHdr",
    "ZYNDrwReplaceDetailHdr",
    "DrwDetailExpose",
    "ZYNDrwReplaceAllDetailByRevHdr",
    "ZYNDrwCreatePLMTemplatesHdr",
    "MultiViewHdr",
};

// Availability answers as another library gives them: each question answers
// what the test set for it (no opinion otherwise), and counts how often it
// was asked.
class Answers : public ZYNDftContextualMenuInfosAdapt {
 public:
  HRESULT AllowAddViewText() override { return Answer("AddViewText"); }
  HRESULT AllowViewTextAlignment() override { return Answer("ViewTextAlignment"); }
  HRESULT AllowForcePickMode() override { return Answer("ForcePick"); }
  HRESULT AllowUpgrade() override { return Answer("Upgrade"); }
  HRESULT AllowRefreshOfAttributeDisplay() override { return Answer("Refresh"); }
  HRESULT AllowCaptureDisplayArea() override { return Answer("CaptureArea"); }
  HRESULT AllowEditDisplayArea() override { return Answer("EditArea"); }
  HRESULT AllowRemoveDisplayArea() override { return Answer("RemoveArea"); }
  HRESULT IsExplodable() override { return Answer("Explode"); }
  HRESULT IsExposable() override { return Answer("Expose"); }
  HRESULT IsReferenceReplaceable() override { return Answer("Replace"); }
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override {
    HRESULT hr = Answer("Revision");
    if (hr == S_OK) replaceable = revisionByte;
    return hr;
  }
  HRESULT AllowGenerateRepTemplate() override { return Answer("Template"); }

  // Every question answers S_OK; the revision byte is 1.
  Answers* AllYes() {
    all = S_OK;
    return this;
  }
  Answers* Set(const std::string& question, HRESULT answer) {
    answers[question] = answer;
    return this;
  }

  HRESULT all = E_NOTIMPL;
  std::map<std::string, HRESULT> answers;
  std::map<std::string, int> asked;
  unsigned char revisionByte = 1;

 private:
  HRESULT Answer(const std::string& question) {
    ++asked[question];
    auto it = answers.find(question);
    return it == answers.end() ? all : it->second;
  }
};

// Drawing "Drawing", UI-active in the workshop "DRWFRAME":
//   Sheet.1: Front view, Top view, Detail A (a 2D detail), Ditto.1 (a ditto)
// Nothing is selected and no object has availability answers.
class SubMenuTest : public ::testing::Test {
 public:
  SubMenuTest() {
    using namespace sim::drafting;
    drawing = NewDrawing("Drawing");
    uiActivate = drawing->Add<sim::dims::UIActivateFacet>();
    sheet = AddSheet(*drawing, "Sheet.1");
    front = AddView(*sheet, "Front view");
    top = AddView(*sheet, "Top view", ZYNDrwViewTop);
    detail = AddDetail(*sheet, "Detail A");
    ditto = AddForeignMember(*sheet, "Ditto.1", "DrwDitto");
    ditto->Add<DittoFacet>();
    editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    for (const char* name : kSubMenuHeaders) sim::menu::RegisterHeader(name);
  }

  void Select(std::initializer_list<Object*> objects) {
    editor->GetCSO()->Empty();
    for (Object* object : objects) AddToSelection(sim::drafting::PathTo(object));
  }
  void AddToSelection(const ZYNPathElement& path) {
    ZYNPathElement* selected = path.Clone();
    editor->GetCSO()->AddElement(selected);
    selected->Release();
  }

  // The platform asks the picked object for its sub-menu and shows it; the
  // sub-menu object lives as long as the platform holds it.
  std::string SubMenu(Object* picked) {
    ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(picked));
    if (!menu) return "(no ZYNIContextualSubMenu)";
    return sim::menu::Print(menu->GetContextualSubMenu());
  }

  ZYNFrmEditor* editor = nullptr;
  Ref<Object> drawing;
  sim::dims::UIActivateFacet* uiActivate = nullptr;
  Object* sheet = nullptr;
  Object* front = nullptr;
  Object* top = nullptr;
  Object* detail = nullptr;
  Object* ditto = nullptr;
};

}  // namespace submenutest
