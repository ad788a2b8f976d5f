// 2D-layout views with a visualisation interface that holds what it is told
// and logs every write, for the tests that apply the visualisation page.
#pragma once

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimLayoutClipping.h"
#include "SimLayoutSections.h"
#include "SimObject.h"
#include "SimViewGeometry.h"
#include "SimWorkingSupports.h"
#include "ZYNIDrwVisuEditProperties.h"

namespace visuedit {

// The visualisation interface of a view as its owning library would answer
// it: reads give the fields, writes change them and are logged as
// "Operation(arguments)"; the boundary operations only log.
class RecordingVisu : public ZYNIDrwVisuEditProperties {
 public:
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& out) override {
    out = owner;
    return S_OK;
  }
  // The output list is appended to, not cleared. The null no-filter entry goes in before the
  // failure is looked at, so a caller can receive one entry together with an error.
  HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var& out, unsigned char sections) override {
    Log("GetFilterList(" + std::to_string(sections) + ")");
    out.Append(ZYNBaseUnknown_var());
    if (FAILED(listAnswer)) return listAnswer;
    for (ZYNBaseUnknown* f : filters) out.Append(ZYNBaseUnknown_var(f));
    return S_OK;
  }
  HRESULT GetFilter(ZYNBaseUnknown_var& out) override {
    out = filter;
    return S_OK;
  }
  // The filter is kept as a bare pointer, so whoever sets it must keep it alive. A null filter is
  // accepted and logged as "none".
  HRESULT SetFilter(const ZYNBaseUnknown_var& f) override {
    filter = f.get();
    auto* named = f ? sim::OwnerOf(f.get()) : nullptr;
    Log("SetFilter(" + (named ? named->name : std::string("none")) + ")");
    return S_OK;
  }
  HRESULT IsVisibleIn3D(unsigned char& out) override {
    out = visible;
    return S_OK;
  }
  HRESULT SetVisibleIn3D(unsigned char v) override { return Set("SetVisibleIn3D", visible, v); }
  HRESULT GetBckgndDisplayModeIndex(int& out) override {
    out = backgroundIndex;
    return S_OK;
  }
  HRESULT SetBckgndDisplayModeIndex(int index) override {
    backgroundIndex = index;
    Log("SetBckgndDisplayModeIndex(" + std::to_string(index) + ")");
    return S_OK;
  }
  HRESULT GetBckgnd2DMode(unsigned char& out) override {
    out = background2D;
    return S_OK;
  }
  HRESULT SetBckgnd2DMode(unsigned char mode) override {
    // Logged before the configured answer is given: a refused call appears in the writes although
    // the field keeps its old value.
    Log("SetBckgnd2DMode(" + std::to_string(mode) + ")");
    if (FAILED(background2DAnswer)) return background2DAnswer;
    background2D = mode;
    return S_OK;
  }
  // Of the path only the number of elements is logged, so an empty path shows as 0.
  HRESULT ManageBoundariesOnSection(ZYNPathElement& path, unsigned char display, unsigned char flag) override {
    Log("ManageBoundariesOnSection(" + std::to_string(path.GetSize()) + "," + std::to_string(display) + "," +
        std::to_string(flag) + ")");
    return S_OK;
  }
  // Each boundary has two numbers in the log, whether to apply it and then its value. The value is
  // logged even when its apply flag is 0.
  HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement& path, unsigned char applyFirst, unsigned char first,
                                           unsigned char applySecond, unsigned char second) override {
    Log("ManageBoundariesOnSectionSubView(" + std::to_string(path.GetSize()) + "," + std::to_string(applyFirst) + "," +
        std::to_string(first) + "," + std::to_string(applySecond) + "," + std::to_string(second) + ")");
    return S_OK;
  }
  HRESULT GetVisuModeOfAnnotation(unsigned char& out) override {
    out = annotation;
    return S_OK;
  }
  HRESULT SetVisuModeOfAnnotation(unsigned char mode) override {
    return Set("SetVisuModeOfAnnotation", annotation, mode);
  }
  HRESULT GetRenderingMode(int& out) override {
    out = rendering;
    return S_OK;
  }
  // Mode 0 counts as having no rendering mode, which is also what ResetRenderingMode goes back to.
  HRESULT HasRenderingMode(unsigned char& out) override {
    out = rendering != 0;
    return S_OK;
  }
  HRESULT SetRenderingMode(const int& mode) override {
    rendering = mode;
    Log("SetRenderingMode(" + std::to_string(mode) + ")");
    return S_OK;
  }
  HRESULT ResetRenderingMode() override {
    rendering = 0;
    Log("ResetRenderingMode()");
    return S_OK;
  }
  HRESULT GetRenderingModeOfLayoutViewer(int& out) override {
    out = viewerMode;
    return S_OK;
  }
  // This write changes the field without an entry in the log, so a test has to look at viewerMode.
  HRESULT SetRenderingModeOfLayoutViewer(const int& mode) override {
    viewerMode = mode;
    return S_OK;
  }
  HRESULT GetAvailableRenderingModes(ZYNListValZYNString& out) override {
    out.Append("Shading");
    out.Append("Wireframe");
    return S_OK;
  }

  // The writes only, in order.
  std::vector<std::string> writes;
  // The bare pointers below hold no reference. The test must keep the filters and their owner
  // alive for as long as the view is used.
  ZYNBaseUnknown* owner = nullptr;       // not owned
  std::vector<ZYNBaseUnknown*> filters;  // not owned; after the no-filter entry
  HRESULT listAnswer = S_OK;             // a failure after the no-filter entry
  ZYNBaseUnknown* filter = nullptr;      // not owned
  unsigned char visible = 1, annotation = 0, background2D = 0;
  HRESULT background2DAnswer = S_OK;
  int backgroundIndex = 1, rendering = 0, viewerMode = 0;

 private:
  void Log(const std::string& call) {
    // Calls whose name begins with "Get" are dropped, so reads can pass through here without
    // disturbing the expected writes. rfind with position 0 tests the beginning of the text and
    // nothing further on.
    if (call.rfind("Get", 0) != 0) writes.push_back(call);
  }
  // Shared by the byte-valued setters that cannot fail. The field is changed first and the logged
  // number is the value as given, so 1 is logged as "(1)".
  HRESULT Set(const char* name, unsigned char& field, unsigned char value) {
    field = value;
    Log(std::string(name) + "(" + std::to_string(value) + ")");
    return S_OK;
  }
};

// A 2D-layout view ("View2DL") of the sheet with the recording interface, a
// clipping and a 3D grid of its own; locked when told.
inline sim::Object* AddLayoutView(sim::Object& sheet, const std::string& name, bool locked = false) {
  sim::Object* view = sim::drafting::AddView(sheet, name, ZYNDrwViewFront, "View2DL");
  view->Add<RecordingVisu>();
  view->Add<sim::drafting::Layout2DViewFacet>();
  view->Add<sim::drafting::ClippingFacet>();
  auto* grid = view->Add<sim::drafting::BansenOwnerFacet>();
  // The grid starts displayed so that an apply that switches it off can be observed.
  grid->displayed = true;
  view->Add<sim::drafting::BansenPropertiesFacet>();
  // The facet is added to unlocked views as well, with 0, so a test can lock a view later by
  // changing the field.
  view->Add<sim::drafting::InheritedViewLockFacet>()->locked = locked ? 1 : 0;
  return view;
}

// The view must have come from AddLayoutView: the interface is dereferenced without a check.
inline RecordingVisu& Visu(sim::Object* view) { return *view->Get<RecordingVisu>(); }

}  // namespace visuedit
