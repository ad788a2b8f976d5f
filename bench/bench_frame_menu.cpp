// Cost of the drafting frame's contextual menu over a large selection: views
// of one sheet, or annotations of several kinds in one view. Beside it, a
// bare pass that only asks each selected object once for every interface the
// menu reads, to show what the menu adds to the queries it cannot avoid.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimMenu.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimWorkingContext.h"
#include "ZYNCmdContainer.h"
#include "ZYNDftViewContextualMenuInfosAdapt.h"
#include "ZYNDictionary.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DDitto.h"
#include "ZYNI2DFixTogether.h"
#include "ZYNI2DLChangeViewSupport.h"
#include "ZYNI2DLayout.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDbcCalloutManipulatable.h"
#include "ZYNIDesignTableAppExtn.h"
#include "ZYNIDftBOM.h"
#include "ZYNIDftBalloon.h"
#include "ZYNIDftComplexText.h"
#include "ZYNIDftContextualMenu.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftDatumFeature.h"
#include "ZYNIDftDatumTarget.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDftWelding.h"
#include "ZYNIDrawItem.h"
#include "ZYNIDrawing.h"
#include "ZYNIDrwAnnBroken.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwAnnotationEditor.h"
#include "ZYNIDrwAnnotationUpdate.h"
#include "ZYNIDrwAreaFill.h"
#include "ZYNIDrwAxisLine.h"
#include "ZYNIDrwCenterLine.h"
#include "ZYNIDrwDetailCallout.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwGDT.h"
#include "ZYNIDrwImageBase.h"
#include "ZYNIDrwMarkupArrow.h"
#include "ZYNIDrwProjectionCallout.h"
#include "ZYNIDrwSectionCallout.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTableModel.h"
#include "ZYNIDrwText.h"
#include "ZYNIDrwUpdateObservable.h"
#include "ZYNISheet.h"
#include "ZYNIUIActivate.h"
#include "ZYNIView.h"

namespace {

using sim::Object;
using sim::Ref;
namespace dr = sim::drafting;

// Gives each selected view the same fixed answers. Display, activation and positioning are
// allowed; link positioning answers S_FALSE and leaves the infos pointer as the caller set it.
class ViewAnswers : public ZYNDftViewContextualMenuInfosAdapt {
 public:
  HRESULT AllowDisplayView() override { return S_OK; }
  HRESULT AllowActivateView() override { return S_OK; }
  HRESULT AllowViewPositioning() override { return S_OK; }
  HRESULT AllowViewLinkPositioning(ZYNDftViewLinkPositioningInfos*&) override { return S_FALSE; }
};

// Reports success without writing to the output arguments, so a caller goes on with whatever
// values it had put there.
class PositioningFacet : public ZYNIDftViewPositioning {
 public:
  HRESULT GetViewOrigin(ZYNMathPoint2D&) override { return S_OK; }
  HRESULT GetViewAngle(double&) override { return S_OK; }
  HRESULT GetViewScale(double&) override { return S_OK; }
};

// Every interface the selection summary asks a selected object for.
const IID* const kReadInterfaces[] = {
    &IID_ZYNIDrawing,
    &IID_ZYNISheet,
    &IID_ZYNIView,
    &IID_ZYNIDftContextualMenuInfos,
    &IID_ZYNI2DLChangeViewSupport,
    &IID_ZYNIDftViewPositioning,
    &IID_ZYNI2DDitto,
    &IID_ZYNIDrwMarkupArrow,
    &IID_ZYNIDrwSectionCallout,
    &IID_ZYNIDrwProjectionCallout,
    &IID_ZYNIDrwDetailCallout,
    &IID_ZYNI2DWFGeometry,
    &IID_ZYNIDrawItem,
    &IID_ZYNI2DFixTogether,
    &IID_ZYNIDrwAnnotation,
    &IID_ZYNIDrwAnnBroken,
    &IID_ZYNIDrwEltWithLeader,
    &IID_ZYNIDrwAnnotationEditor,
    &IID_ZYNIDrwDimDimension,
    &IID_ZYNIDrwDimSystem,
    &IID_ZYNIDftCoordDimension,
    &IID_ZYNIDftDatumFeature,
    &IID_ZYNIDftDatumTarget,
    &IID_ZYNIDftBalloon,
    &IID_ZYNIDftComplexText,
    &IID_ZYNIDrwText,
    &IID_ZYNIDbcCalloutManipulatable,
    &IID_ZYNIAnn2DSymbol,
    &IID_ZYNIDrwGDT,
    &IID_ZYNIDrwAreaFill,
    &IID_ZYNIDftWelding,
    &IID_ZYNIDrwAxisLine,
    &IID_ZYNIDrwCenterLine,
    &IID_ZYNI2DDetail,
    &IID_ZYNIDrwTable,
    &IID_ZYNIDrwTableModel,
    &IID_ZYNIDrwImageBase,
    &IID_ZYNIDrwAnnotationUpdate,
    &IID_ZYNIDftBOM,
    &IID_ZYNIDrwUpdateObservable,
};

enum class Kind { Views, Annotations };

// A drawing UI-active in the drafting workshop with `n` selected objects of
// one view's sheet.
class Scene {
 public:
  // Resets the simulation first, then registers the headers, the setting, the workshop and the
  // editor before anything is selected. All of this is process-wide state, so two scenes must not
  // be alive at once.
  Scene(Kind kind, int n) {
    sim::Reset();
    drawing = dr::NewDrawing("Drawing");
    drawing->Add<sim::dims::UIActivateFacet>();
    Object* sheet = dr::AddSheet(*drawing, "Sheet.1");
    // Parent of the annotations. It is never selected itself, so with Kind::Views the sheet holds
    // n + 1 views of which n are selected.
    view = dr::AddView(*sheet, "Front view");
    for (const char* header : {"ZYNDrwDisplayViewHdr", "ActivateView", "RelativePosition", "DrwPositioning",
                               "ZYNDrwSuperposeOnHdr", "DrwTextQryLink", "DrwTextIsolAttrLink", "DrwLineUp",
                               "DrwAlignIntoSystem", "DrwTextOrientCreate", "DrwIsolate"})
      sim::menu::RegisterHeader(header);
    sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 0);
    sim::frame::Frame()->SetCurrentWorkshop("DRWFRAME");
    editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    for (int i = 0; i < n; ++i) Select(kind == Kind::Views ? NewView(*sheet, i) : NewAnnotation(i));
    // The menu filler is looked up under the workshop's name with a "_CtxMnu" suffix. The filler
    // field keeps its own reference, so the one returned by the lookup is given back right after.
    ZYNBaseUnknown* workshop = ZYNObject("DRWFRAME_CtxMnu");
    filler = workshop;
    workshop->Release();
    menu = Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("Menu", ZYNCmdAccess::Transient));
  }
  // Lets go of the menu, the filler, the dimensions and the drawing before the reset, so that
  // nothing held here outlives the simulation state it was built on.
  ~Scene() {
    menu = Ref<ZYNCmdContainer>();
    filler = nullptr;
    kept.clear();
    drawing = Ref<Object>();
    sim::Reset();
  }

  Object* NewView(Object& sheet, int i) {
    Object* v = dr::AddView(sheet, "View." + std::to_string(i));
    v->Add<PositioningFacet>();
    v->Add<dr::DibViewFacet>();
    v->Add<ViewAnswers>();
    return v;
  }

  // Texts with a leader, dimensions, tables, area fills and geometrical
  // tolerances, in turn.
  Object* NewAnnotation(int i) {
    std::string name = "Annotation." + std::to_string(i);
    // The remainder picks the kind, so a selection of 10 has two of each; i = 7 gives 7 % 5 = 2, a
    // table.
    switch (i % 5) {
      case 0: {
        Object* text = dr::AddText(*view, name);
        Ref<Object> leader = dr::NewObject("DrwLeader");
        leader->Add<dr::LeaderFacet>();
        text->Add<dr::EltWithLeaderFacet>()->leaders.emplace_back(leader.get());
        return text;
      }
      case 1: {
        Ref<Object> dimension = sim::dims::NewDimension(name, ZYNDrwDimLength, view, {});
        dimension->Add<dr::AnnotationFacet>();
        // Only a raw pointer is returned and the local reference ends with this case, so the scene
        // keeps the dimension alive itself.
        kept.push_back(dimension);
        return dimension.get();
      }
      case 2:
        return dr::AddTable(*view, name);
      case 3:
        return dr::AddAreaFill(*view, name);
      // Remainder 4. A plain element becomes a tolerance through its facets: one for the
      // annotation side, and a marker that makes it answer ZYNIDrwGDT.
      default: {
        Object* gdt = dr::AddElement(*view, name, "DrwGDT");
        gdt->Add<dr::AnnotationFacet>();
        gdt->Add<dr::Marker<ZYNIDrwGDT>>();
        return gdt;
      }
    }
  }

  // Each object enters the selection with a path of its own. The reference that Clone gave is
  // released once the selection has the path.
  void Select(Object* object) {
    ZYNPathElement* path = dr::PathTo(object).Clone();
    editor->GetCSO()->AddElement(path);
    path->Release();
  }

  Ref<Object> drawing;
  Object* view = nullptr;
  // Borrowed, not owned: creating another current editor may let this one go.
  ZYNFrmEditor* editor = nullptr;
  std::vector<Ref<Object>> kept;
  ZYNIDftContextualMenu_var filler;
  Ref<ZYNCmdContainer> menu;
};

// The scene is built before the loop, so only the filling of the menu is timed. Each pass hands
// over the same container, as the previous pass left it.
void FrameMenu(benchmark::State& state, Kind kind) {
  Scene scene(kind, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Success alone is not enough: the container must also have a child, or an empty menu would be
    // timed as if it were a full one.
    if (scene.filler->AddContextualMenu(scene.menu.get(), scene.drawing.get()) != S_OK || !scene.menu->GetChild()) {
      state.SkipWithError("no menu");
      // SkipWithError does not end a range-based loop by itself, so the break is needed to stop
      // the remaining iterations.
      break;
    }
  }
  // Catches errors logged during the setup as well as in the loop. It is read while the scene
  // still exists, because the scene's destructor resets the simulation.
  if (!sim::ErrorLines().empty()) state.SkipWithError(sim::ErrorLines().front().c_str());
  state.SetComplexityN(state.range(0));
  // Counts one item per selected object and pass, so 50 iterations over 1000 objects report 50,000
  // items and the rate can be compared between sizes.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each selected leaf asked once for each interface the summary reads.
void BarePass(benchmark::State& state, Kind kind) {
  // Builds the same scene as FrameMenu, so the two timings differ by the menu's work and not by
  // the selection.
  Scene scene(kind, static_cast<int>(state.range(0)));
  ZYNCSO* selection = scene.editor->GetCSO();
  for (auto _ : state) {
    int answered = 0;
    // Selection elements are numbered from 1, so the last index is GetSize() itself.
    for (int i = 1; i <= selection->GetSize(); ++i) {
      auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
      // The walk's position is kept in the path, which is reused by every pass. Starting again at
      // the leaf makes the next call return the selected object and not one of its parents.
      path->InitToLeafElement();
      ZYNBaseUnknown* leaf = path->NextFatherElement();
      // There are 40 interfaces in the list, so a selection of 1000 objects costs 40,000 queries
      // per pass, whether or not they are answered.
      for (const IID* iid : kReadInterfaces) {
        void* answer = nullptr;
        if (SUCCEEDED(leaf->QueryInterface(*iid, &answer)) && answer) {
          // A successful query hands over a reference. Without this release the counts would grow
          // with each pass and the objects would never be freed.
          static_cast<ZYNBaseUnknown*>(answer)->Release();
          ++answered;
        }
      }
    }
    // Keeps the count observable, so the compiler cannot drop the work that produces it.
    benchmark::DoNotOptimize(answered);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// BENCHMARK registers functions that take only the state, so these wrappers fix the kind of
// selection.
void BM_FrameMenuViews(benchmark::State& state) { FrameMenu(state, Kind::Views); }
void BM_FrameMenuAnnotations(benchmark::State& state) { FrameMenu(state, Kind::Annotations); }
void BM_BarePassViews(benchmark::State& state) { BarePass(state, Kind::Views); }
void BM_BarePassAnnotations(benchmark::State& state) { BarePass(state, Kind::Annotations); }

// Shared by all four benchmarks, so that a menu and its bare pass run at the same sizes and in the
// same unit. The fit is fixed to linear; a high error in the report then shows growth that is not
// linear.
void SelectionSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_FrameMenuViews)->Apply(SelectionSizes);
BENCHMARK(BM_BarePassViews)->Apply(SelectionSizes);
BENCHMARK(BM_FrameMenuAnnotations)->Apply(SelectionSizes);
BENCHMARK(BM_BarePassAnnotations)->Apply(SelectionSizes);

}  // namespace

BENCHMARK_MAIN();
