// Shared by the view-box and view-context tests: a drawing whose views carry
// geometry, the test implementation that stands in for the 2D-layout
// context, and box helpers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimViewGeometry.h"
#include "ZYN2DBoundingBox.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewsOfComponent.h"

namespace viewgeometry {

using sim::Object;

struct Box {
  float xmin, xmax, ymin, ymax;
  bool operator==(const Box&) const = default;
};
inline Box Of(const ZYN2DBoundingBox& box) {
  Box b{};
  box.GetParameter(b.xmin, b.xmax, b.ymin, b.ymax);
  return b;
}
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.xmin << ", " << b.xmax << "] x [" << b.ymin << ", " << b.ymax << "]";
}
// Near-equality of boxes computed through rotations.
inline ::testing::AssertionResult Near(const ZYN2DBoundingBox& actual, const Box& expected, float eps = 1e-4f) {
  Box a = Of(actual);
  if (actual.IsEmpty()) return ::testing::AssertionFailure() << "the box is empty";
  if (std::abs(a.xmin - expected.xmin) > eps || std::abs(a.xmax - expected.xmax) > eps ||
      std::abs(a.ymin - expected.ymin) > eps || std::abs(a.ymax - expected.ymax) > eps)
    return ::testing::AssertionFailure() << a << " instead of " << expected;
  return ::testing::AssertionSuccess();
}

// The context of an object the library registers none for (2D-layout views
// and sections): its converter is based on the object itself.
class TestLayoutContext : public ZYNIDbsContextSpecific {
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter& converter) override {
    if (FAILED(answer)) return answer;
    converter.ModifyBaseView(base ? base : sim::OwnerOf(this));
    return answer;
  }
  ZYNISheet_var GetSheet() override { return nullptr; }
  ZYNIDrawing_var GetDrawing() override { return nullptr; }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetVisuBounds(std::uint64_t, std::uintptr_t, ZYN2DBoundingBox&) override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZYNMathPlane&) override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }
  ZYNBaseUnknown* base = nullptr;  // not owned; null: the owner
  HRESULT answer = S_OK;
};

// The views of a section: a set list, or a failure.
class TestSectionViews : public ZYNIDbsViewsOfComponent {
 public:
  HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter*) override {
    return Give(out);
  }
  HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter*) override {
    return Give(out);
  }
  HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter*) override {
    return Give(out);
  }
  HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter*) override {
    return Give(out);
  }
  int IsViewsOfComponentProvider() override { return 1; }
  std::vector<ZYNBaseUnknown*> views;  // not owned
  HRESULT answer = S_OK;

 private:
  HRESULT Give(ZYNListValZYNBaseUnknown_var& out) {
    if (FAILED(answer)) return answer;
    for (ZYNBaseUnknown* v : views) out.Append(ZYNBaseUnknown_var(v));
    return answer;
  }
};

// Drawing "Drawing1", sheet "Sheet.1" and its front view "Front" (late
// type View): the view's sketch lies on z = 0 and the view stands at (200,
// 100) of the sheet, unturned, at scale 1, with two shown elements covering
// [0, 50] x [-5, 20].
class ViewDocument : public ::testing::Test {
 protected:
  ViewDocument() : drawing(sim::drafting::NewDrawing("Drawing1")) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front");
    sim::drafting::SetSketchPlane(*view, ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
    sim::drafting::PlaceView(*view, ZYNMathPoint2D(200, 100));
    outline = sim::drafting::AddElement(*view, "Outline", ZYN2DBoundingBox(0, 40, 0, 20));
    hole = sim::drafting::AddElement(*view, "Hole", ZYN2DBoundingBox(10, 50, -5, 5));
  }
  // The dispatched show attributes, in order, as "object=show".
  static std::vector<std::string> ShowEvents() {
    std::vector<std::string> out;
    for (const sim::Entry& e : sim::Journal::Of("visu.modifyVisProperties"))
      out.push_back(e["object"] + "=" + e["show"]);
    return out;
  }
  sim::Ref<Object> drawing;
  Object* sheet;
  Object* view;
  Object* outline;
  Object* hole;
};

}  // namespace viewgeometry
