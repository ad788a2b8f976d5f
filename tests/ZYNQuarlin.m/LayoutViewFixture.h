// Shared by the clipping and display-area tests: the context of a 2D-layout
// view, which other libraries implement there, as a test sets it.
#pragma once

#include <cstdint>
#include <vector>

#include "SimObject.h"
#include "ZYNIDbsContextSpecific.h"

namespace layoutview {

// Answers what the test sets and records the bounds it is asked for. Its
// converter is based on the object itself.
class TestLayoutViewContext : public ZYNIDbsContextSpecific {
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter& converter) override {
    if (FAILED(converterAnswer)) return converterAnswer;
    converter.ModifyBaseView(sim::OwnerOf(this));
    return converterAnswer;
  }
  ZYNISheet_var GetSheet() override { return ZYNISheet_var(sheet); }
  ZYNIDrawing_var GetDrawing() override { return nullptr; }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetVisuBounds(std::uint64_t flags, std::uintptr_t context, ZYN2DBoundingBox& box) override {
    boundsFlags.push_back(flags);
    boundsContexts.push_back(context);
    if (FAILED(boundsAnswer)) return boundsAnswer;
    box = bounds;
    return boundsAnswer;
  }
  HRESULT GetSupportPlane(ZYNMathPlane& planeOut) override {
    if (FAILED(planeAnswer)) return planeAnswer;
    planeOut = plane;
    return planeAnswer;
  }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return contextSpecific; }

  HRESULT converterAnswer = S_OK;
  ZYNBaseUnknown* sheet = nullptr;  // not owned
  ZYN2DBoundingBox bounds;
  HRESULT boundsAnswer = S_OK;
  std::vector<std::uint64_t> boundsFlags;
  std::vector<std::uintptr_t> boundsContexts;
  ZYNMathPlane plane;
  HRESULT planeAnswer = S_OK;
  bool contextSpecific = false;
};

}  // namespace layoutview
