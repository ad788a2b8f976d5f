// Shared by the view-text tests: a drawing whose front view may carry a view
// text, its standard, and the availability answers that another library
// gives for the views this library has none for.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SimDrafting.h"
#include "SimDraftingViewFeatures.h"
#include "SimJournal.h"
#include "SimStandard.h"
#include "SimViewGeometry.h"
#include "SimViewText.h"
#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZynTest.h"

namespace viewtext {

using sim::Object;
using sim::Ref;

inline constexpr HRESULT kNotModifiable = 0x00040201;

// Answers as another library gives them for its views (2D-layout and
// 3D-annotation views): what a test sets, no opinion otherwise.
class ForeignViewAnswers : public ZYNDftContextualMenuInfosAdapt {
 public:
  HRESULT AllowAddViewText() override { return addViewText; }
  HRESULT AllowViewTextAlignment() override { return alignment; }
  HRESULT addViewText = E_NOTIMPL;
  HRESULT alignment = E_NOTIMPL;
};

// Drawing "Drawing1", sheet "Sheet.1" and its front view "Front" (late
// type View, unlocked, type front): its sketch lies on z = 0, it stands at
// (200, 100) of the sheet at scale 2, unturned, and shows two elements
// covering [0, 50] x [-5, 20]. It may carry a view text (none yet), whose
// extent lies outside those elements. The view is governed by a standard of
// version 120 whose "View.ViewText.Alignment" is "BottomCenter".
class ViewTextDocument : public ::testing::Test {
 protected:
  ViewTextDocument() : drawing(sim::drafting::NewDrawing("Drawing1")), standard(sim::standard::NewStandard(120)) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = MakeView("Front");
    sim::standard::StandardOf(*standard).SetTexts("View.ViewText.Alignment", {"BottomCenter"});
  }
  // A view of the sheet dressed like the front view.
  Object* MakeView(const std::string& name, ZYNDrwViewType type = ZYNDrwViewFront,
                   const std::string& lateType = "View") {
    Object* v = sim::drafting::AddView(*sheet, name, type, lateType);
    Dress(*v);
    return v;
  }
  void Dress(Object& v) {
    sim::drafting::SetSketchPlane(v, ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
    sim::drafting::PlaceView(v, ZYNMathPoint2D(200, 100), 0, 2);
    sim::drafting::AddElement(v, "Outline", ZYN2DBoundingBox(0, 40, 0, 20));
    sim::drafting::AddElement(v, "Hole", ZYN2DBoundingBox(10, 50, -5, 5));
    v.Add<sim::drafting::DrwLockFacet>();
    sim::drafting::AllowViewText(v, false, ZYN2DBoundingBox(0, 30, -40, -30));
    sim::standard::SetStandard(v, standard.get());
  }
  static sim::drafting::ViewTextAccessFacet& Access(Object& v) { return *v.Get<sim::drafting::ViewTextAccessFacet>(); }
  static Object* TextOf(Object& v) { return Access(v).text; }
  // The library's view-text access of a view.
  static ZYNIDbsViewTextAccess_var AccessOf(Object& v) {
    return ZYNIDbsViewTextAccess_var(static_cast<ZYNBaseUnknown*>(&v));
  }
  static ZYNBaseUnknown_var Handle(Object* o) { return ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(o)); }
  static std::optional<ZYNMathPoint2D> PositionOf(Object* text) {
    return text->Get<sim::drafting::AnnotationPositionFacet>()->position;
  }
  static int AnchorOf(Object* text) { return text->Get<sim::drafting::TextPropertiesFacet>()->anchor; }

  Ref<Object> drawing;
  Ref<Object> standard;
  Object* sheet;
  Object* view;
};

}  // namespace viewtext
