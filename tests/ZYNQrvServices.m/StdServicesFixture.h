// A current editor whose working view is governed by a standard (version
// 120, its own style manager, no parameters yet).
#pragma once

#include <gtest/gtest.h>

#include "RecordingManager.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimStandard.h"

namespace stdtest {

class StdServicesFixture : public ::testing::Test {
 protected:
  StdServicesFixture() {
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    manager = RecordingManager::AttachTo(editor);
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front view");
    sim::standard::SetStandard(*view, standard.get());
    // A UI-active drawing without a drafting context of its own: the
    // manager answers.
    editor->GetUIActiveObject() = ZYNPathElement(drawing.get());
    SetWorkingView(view);
  }

  // The editor's working-context manager names the working view, or the
  // annotation container when no view is given.
  void SetWorkingView(ZYNBaseUnknown* workingView) { manager->view = workingView; }
  void SetWorkingContainer(ZYNBaseUnknown* container) { manager->container = container; }
  void ClearWorkingView() {
    manager->view = NULL_var;
    manager->container = NULL_var;
  }
  sim::standard::StandardFacet& Facet() { return sim::standard::StandardOf(*standard); }

  sim::Ref<sim::Object> standard = sim::standard::NewStandard();
  sim::Ref<sim::Object> drawing = sim::drafting::NewDrawing();
  sim::Object* sheet = nullptr;
  sim::Object* view = nullptr;
  RecordingManager* manager = nullptr;  // kept by the editor
};

}  // namespace stdtest
