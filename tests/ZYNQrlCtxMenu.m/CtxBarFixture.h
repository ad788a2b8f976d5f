// A drawing UI-active in the current editor, whose sheets are empty or not
// as the context-bar conditions see it, and the ways to select its objects
// and take a snapshot of the selection.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimFrame.h"
#include "ZYNI2DAxis.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNQrlCtxBarCSOState.h"
#include "ZynTest.h"

namespace ctxbartest {

using sim::Object;
using sim::Ref;

class GeometryMarker : public ZYNI2DWFGeometry {};
class AxisFacet : public ZYNI2DAxis {
 public:
  ZYNBaseUnknown_var GetOrigin() override { return nullptr; }
  ZYNBaseUnknown_var GetHDirection() override { return nullptr; }
  ZYNBaseUnknown_var GetVDirection() override { return nullptr; }
};

// Drawing "Drawing", UI-active in the current editor:
//   Sheet.1 (current): Main view, Background view          (empty)
//   Sheet.2: Main view, Background view, Front view (locked)
//   Detail.1 (detail sheet): Detail main view, whose sketch holds its axis
//     and which has no annotation, and Detail background
// Sheet.1 holds the view "Spare view" only when a test adds it.
struct CtxBarDocument {
  CtxBarDocument() {
    using namespace sim::drafting;
    drawing = NewDrawing("Drawing");
    sheet1 = AddSheet(*drawing, "Sheet.1");
    main1 = AddMainAndBackground(*sheet1, "Main view", "Background view");
    sheet2 = AddSheet(*drawing, "Sheet.2");
    AddMainAndBackground(*sheet2, "Main view 2", "Background view 2");
    front2 = AddView(*sheet2, "Front view");
    front2->Add<InheritedViewLockFacet>()->locked = 1;
    details = AddSheet(*drawing, "Detail.1", true);
    detailMain = AddMainAndBackground(*details, "Detail main view", "Detail background");
    detailSketch = detailMain->Add<SketchFacet>();
    axis = Object::Make("2DAxis");
    axis->Add<AxisFacet>();
    axis->Add<GeometryMarker>();
    detailSketch->components.emplace_back(axis.get());
    detailAnnotations = detailMain->Add<AnnotationSetFacet>();
    editor = sim::frame::NewCurrentEditor();
    SetUIActive(drawing.get());
  }

  static Object* AddMainAndBackground(Object& sheet, const std::string& main, const std::string& background) {
    Object* view = sim::drafting::AddView(sheet, main, ZYNDrwViewFront);
    sheet.Get<sim::drafting::SheetFacet>()->mainView = view;
    sim::drafting::AddView(sheet, background, ZYNDrwViewFront);
    return view;
  }

  void SetUIActive(Object* object) {
    editor->GetUIActiveObject().RemoveAll();
    if (object) editor->GetUIActiveObject().AddChildElement(object);
  }
  void SetCurrentSheet(Object* sheet) { drawing->Get<sim::drafting::DrawingFacet>()->current = sheet; }

  // Selects the paths of the objects from their document roots.
  void Select(std::initializer_list<Object*> objects) {
    editor->GetCSO()->Empty();
    for (Object* object : objects) {
      ZYNPathElement* path = sim::drafting::PathTo(object).Clone();
      editor->GetCSO()->AddElement(path);
      path->Release();
    }
  }

  // A snapshot of those objects' paths (null: an element without a path).
  static Ref<ZYNQrlCtxBarCSOState> Snapshot(std::initializer_list<Object*> objects) {
    return Snapshot(std::vector<Object*>(objects));
  }
  static Ref<ZYNQrlCtxBarCSOState> Snapshot(const std::vector<Object*>& objects) {
    Ref<ZYNQrlCtxBarCSOState> snapshot = Ref<ZYNQrlCtxBarCSOState>::Adopt(new ZYNQrlCtxBarCSOState());
    for (Object* object : objects) {
      if (!object) {
        snapshot->Append(nullptr);
        continue;
      }
      ZYNPathElement* path = sim::drafting::PathTo(object).Clone();
      snapshot->Append(path);
      path->Release();
    }
    return snapshot;
  }

  ZYNFrmEditor* editor = nullptr;
  Ref<Object> drawing;
  Ref<Object> axis;
  Object* sheet1 = nullptr;
  Object* sheet2 = nullptr;
  Object* details = nullptr;
  Object* main1 = nullptr;
  Object* front2 = nullptr;
  Object* detailMain = nullptr;
  sim::drafting::SketchFacet* detailSketch = nullptr;
  sim::drafting::AnnotationSetFacet* detailAnnotations = nullptr;
};

class CtxBarTest : public ::testing::Test, public CtxBarDocument {};

}  // namespace ctxbartest
