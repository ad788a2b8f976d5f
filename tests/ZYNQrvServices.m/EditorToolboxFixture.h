// A small document shown in the current editor: a drawing with two sheets,
// views that answer ZYNIDibView, and an element in the first view.
#pragma once

#include <gtest/gtest.h>

#include "RecordingManager.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimLayout.h"
#include "SimWorkingContext.h"
#include "ZYNIQrlContextInSessionManager.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZynTest.h"

using Toolbox = ZYNQrlEditorToolbox;
using sim::drafting::Chain;
using sim::drafting::PathOf;

class EditorToolboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = sim::frame::NewCurrentEditor();
    drawing = sim::drafting::NewDrawing();
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    otherSheet = sim::drafting::AddSheet(*drawing, "Sheet.2");
    view = sim::drafting::AddView(*sheet, "Front");
    view->Add<sim::drafting::DibViewFacet>();
    otherView = sim::drafting::AddView(*otherSheet, "Top", ZYNDrwViewTop);
    otherView->Add<sim::drafting::DibViewFacet>();
    element = sim::Object::Make("DrwText");
    SetUIActive({drawing.get()});
  }

  void SetUIActive(const Chain& chain) { editor->GetUIActiveObject() = PathOf(chain); }
  // Makes the UI-active object a drafting object with a context of its own.
  sim::drafting::ContextManagerFacet* GiveDraftingContext() {
    return drawing->Add<sim::drafting::ContextManagerFacet>();
  }
  RecordingManager* AttachManager() { return RecordingManager::AttachTo(editor); }

  ZYNFrmEditor* editor = nullptr;
  sim::Ref<sim::Object> drawing;
  sim::Object* sheet = nullptr;
  sim::Object* otherSheet = nullptr;
  sim::Object* view = nullptr;
  sim::Object* otherView = nullptr;
  sim::Ref<sim::Object> element;
};

// An out pointer of a getter by interface, released by the test's end.
template <class Itf>
struct Out {
  void* p = nullptr;
  void** operator&() { return &p; }
  ~Out() {
    if (p) static_cast<ZYNBaseUnknown*>(p)->Release();
  }
  bool Is(ZYNBaseUnknown* object) const { return p && static_cast<ZYNBaseUnknown*>(p)->IsEqual(object) == 1; }
};
