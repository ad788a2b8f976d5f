// Writing the visualisation record back to the selected 2D-layout views.
#include <algorithm>
#include <vector>

#include "ZYN2DLVisualizationEdit.h"
#include "ZYNBaseUnknownClassId.h"
#include "ZYNDbcRenderingStyleToolbox.h"
#include "ZYNDbsToolbox.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNFrmEditor.h"
#include "ZYNI2DLClipping.h"
#include "ZYNI2DLSection.h"
#include "ZYNI2DLSectionBoundaries.h"
#include "ZYNI2DLSheet.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNIDifCapture.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlClippingToolbox.h"
#include "ZYNQrlEditorToolbox.h"

namespace {

// The groups handled here are written back only in this state. The mixed (32) and read-only (16)
// states set by the reading code fail the test in Defined, so the views keep what they have for
// those groups.
constexpr int kDefined = 8;

bool Defined(int state) { return state == kDefined; }

// Drops the positions whose flag is false from the list, in one pass.
void KeepFlagged(ZYNListValZYNBaseUnknown_var& list, const std::vector<bool>& keep) {
  // The counter lives outside the predicate and is captured by reference, so it goes on counting
  // even if erase_if copies the predicate. Flags {true, false, true} remove the second item and
  // keep the order of the others. Items beyond the last flag are kept.
  std::size_t at = 0;
  std::erase_if(list.Items(), [&](const ZYNBaseUnknown_var&) { return at < keep.size() && !keep[at++]; });
}

// The chosen line is a position, not a filter object: each view looks it up in the list it returns
// itself. A view whose list cannot be read, or is too short for the line, keeps its filter and the
// loop goes on.
void ApplyFilter(const std::vector<ZYNIDrwVisuEditProperties_var>& visus, const ZYNListValZYNBaseUnknown_var& working,
                 const ZYN2DLVisualizationValues& values) {
  // One flag for the whole selection, by the same rule as in ReadFilterValues: it stays 1 only if
  // every view is a view in a section. A flag per view could give lists whose lines no longer
  // match the combo.
  unsigned char sections = 1;
  for (const ZYNBaseUnknown_var& view : working) {
    if (!ZYNI2DLViewInSection_var(view.get())) {
      sections = 0;
      break;
    }
  }
  for (const ZYNIDrwVisuEditProperties_var& visu : visus) {
    // A list per view: a view whose list fails half-way must not shift the
    // entries that the chosen line designates for the next views.
    ZYNListValZYNBaseUnknown_var filters;
    if (FAILED(visu->GetFilterList(filters, sections))) continue;
    if (values._filterIndex < 1 || values._filterIndex > filters.Size()) {
      ZYNQRL_ASSERT("", "Invalid index");
      continue;
    }
    visu->SetFilter(filters[values._filterIndex]);
  }
}

// Each view's own profile is the base of the change, so a colour, width or line type that is mixed
// over the selection stays different from view to view, while the defined ones become equal.
void ApplyClipProfile(const ZYNListValZYNBaseUnknown_var& working, const ZYN2DLVisualizationValues& values) {
  for (const ZYNBaseUnknown_var& view : working) {
    ZYNI2DLClipping_var clipping(view.get());
    if (!clipping || ZYNIDifCapture_var(view.get())) continue;
    ZYN2DLClipProfileVP read;
    // Written back from an unread profile, the groups left alone would
    // take the defaults.
    if (FAILED(clipping->GetClipProfileVisualProperties(read))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYN2DLClipProfileVP changed = read;
    if (Defined(values._clipColorState))
      changed.SetColor(values._clipColorRed, values._clipColorGreen, values._clipColorBlue);
    if (Defined(values._clipThicknessState)) changed.SetLineWidth(values._clipThickness);
    if (Defined(values._clipLineTypeState)) changed.SetLineType(values._clipLineType);
    // No state test is needed here, because the caller runs this function only when the display
    // state is defined. A mixed display therefore holds back the colour, width and line type as
    // well.
    changed.SetDisplay(values._clipDisplay);
    // The untouched copy serves only this comparison: a view that already has the wanted profile
    // is not written.
    if (changed != read) clipping->SetClipProfileVisualProperties(changed);
  }
}

void ApplySectionBoundaryProperties(ZYNI2DLSectionBoundaries* boundaries, const ZYN2DLVisualizationValues& values) {
  ZYN2DLSectionBoundariesVP read;
  // Only S_OK counts as a read. Any other answer, even a success code such as S_FALSE, leaves the
  // boundaries alone, since the write below sends the whole property set.
  if (boundaries->GetVisualProperties(read) != S_OK) return;
  ZYN2DLSectionBoundariesVP changed = read;
  if (Defined(values._boundColorState))
    changed.SetColor(values._boundColorRed, values._boundColorGreen, values._boundColorBlue);
  if (Defined(values._boundLineTypeState)) changed.SetLineType(values._boundLineType);
  if (Defined(values._boundThicknessState)) changed.SetLineWidth(values._boundThickness);
  if (changed != read) boundaries->SetVisualProperties(changed);
}

void ApplyBoundaries(const ZYNListValZYNBaseUnknown_var& working, ZYNPathElement& path,
                     const ZYN2DLVisualizationValues& values) {
  bool sections = values._boundPropertiesAvailable;
  // ReadVisualizationValues clears _boundDisplayAvailable when both modes hold, so both arriving
  // together is reported. The mode for sections then wins.
  if (values._boundPropertiesAvailable && values._boundDisplayAvailable) {
    ZYNQRL_ASSERT("", "Impossible");
    sections = true;
  }
  if (sections) {
    for (const ZYNBaseUnknown_var& view : working) {
      const bool isSection = ZYNI2DLSection_var(view.get());
      if (isSection) {
        ZYNI2DLSectionBoundaries_var boundaries(view.get());
        if (!boundaries) {
          ZYNQRL_ASSERT_NULL_HANDLER();
          continue;
        }
        ApplySectionBoundaryProperties(boundaries.get(), values);
      }
      // The colour and line properties above do not depend on the display choice. When that choice
      // is mixed, the view is done at this point.
      if (!Defined(values._boundDisplayAllState)) continue;
      ZYNIDrwVisuEditProperties_var visu(view.get());
      if (!visu) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      // A section gets the value once. A view in a section gets it for both of its boundaries,
      // each as a pair of a "change it" flag and a value, here (1, all, 1, all). Other views are
      // left alone.
      const unsigned char all = values._boundDisplayAll ? 1 : 0;
      if (isSection)
        visu->ManageBoundariesOnSection(path, all, 1);
      else if (ZYNI2DLViewInSection_var(view.get()))
        visu->ManageBoundariesOnSectionSubView(path, 1, all, 1, all);
    }
    return;
  }
  if (!values._boundDisplayAvailable) return;
  for (const ZYNBaseUnknown_var& view : working) {
    if (!ZYNI2DLViewInSection_var(view.get())) break;
    ZYNIDrwVisuEditProperties_var visu(view.get());
    if (!visu) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    // Each boundary is passed as a flag and a value. With the first one defined and shown and the
    // second one mixed, the call carries 1, 1, 0 and then a value whose flag is 0.
    visu->ManageBoundariesOnSectionSubView(
        path, Defined(values._boundDisplayFirstState) ? 1 : 0, values._boundDisplayFirst ? 1 : 0,
        Defined(values._boundDisplaySecondState) ? 1 : 0, values._boundDisplaySecond ? 1 : 0);
  }
}

void SignalChange(ZYNFrmEditor* editor, const ZYNListValZYNBaseUnknown_var& working) {
  ZYNI2DLSheet_var sheet;
  if (editor) {
    void* p = nullptr;
    ZYNQrlEditorToolbox::GetActiveWorkingSheet(editor, IID_ZYNI2DLSheet, &p);
    sheet.Attach(static_cast<ZYNI2DLSheet*>(p));
  }
  // One update of the active sheet stands for the whole selection. The events for single views are
  // sent only when there is no editor or it gives no such sheet.
  if (sheet) {
    ZYNDbsToolbox::UpdateOnBackgroundChange(sheet.get(), 0);
    return;
  }
  for (const ZYNBaseUnknown_var& view : working)
    ZYNDibVisuEventsToolbox::DispatchModify(view.get(), CLSID_ZYNBaseUnknown);
}

}  // namespace

// Only sections with more than one sub-view are touched, the same ones ReadSubViewsValues takes
// into account. A failure on one section is reported and the loop goes on, so the result is S_OK
// in every case.
HRESULT ApplySubViewsValue(const ZYNListValZYNBaseUnknown_var& views, const ZYN2DLVisualizationValues& values) {
  if (!values._subViewsAvailable || !Defined(values._subViewsState)) return S_OK;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNI2DLSection_var section(view.get());
    if (!section) continue;
    ZYNListValZYNBaseUnknown_var subViews;
    if (FAILED(section->GetSubViews(subViews))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (subViews.Size() > 1 && FAILED(section->SetDisplaySubViews(values._displaySubViews ? 1 : 0)))
      ZYNQRL_ASSERT_FALSE();
  }
  return S_OK;
}

// The order matters: prune the lists, write the 3D visibility, drop the locked views, write the
// other groups, then signal once at the end. The caller's two lists come back shortened by the
// entries dropped. Results of the single setters are not collected, so S_OK means that the
// sequence ran, not that each view took each value.
HRESULT ApplyVisualizationValues(ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& paths,
                                 const ZYN2DLVisualizationValues& values) {
  // The visualisation interfaces in list order; entries without one leave
  // both lists.
  ZYNListValZYNBaseUnknown_var working;
  if (HRESULT hr = PruneToVisuEditProperties(views, paths, working); FAILED(hr)) return hr;
  if (working.Size() == 0) return E_INVALIDARG;

  // The visibility in 3D reaches locked views too.
  if (Defined(values._hideIn3DState))
    for (const ZYNBaseUnknown_var& view : working)
      ZYNIDrwVisuEditProperties_var(view.get())->SetVisibleIn3D(values._hideIn3D ? 0 : 1);

  // Locked views leave the three lists.
  std::vector<bool> keep(static_cast<std::size_t>(working.Size()), true);
  // The flags are filled first and the lists cut afterwards, so that one set of flags serves all
  // three lists. Entry i of working, views and paths describes the same view, and this must still
  // hold after the cut.
  bool anyLocked = false;
  for (int i = working.Size(); i >= 1; --i) {
    if (IsViewLocked(working[i])) {
      keep[static_cast<std::size_t>(i - 1)] = false;
      anyLocked = true;
    }
  }
  if (anyLocked) {
    KeepFlagged(working, keep);
    KeepFlagged(views, keep);
    KeepFlagged(paths, keep);
  }
  // When all the views are locked, the 3D visibility has already been written by now. Unlike the
  // same code returned above, this one does not mean that nothing changed.
  if (working.Size() == 0) return E_INVALIDARG;
  // Built only after the locked views have gone, so the setters below cannot reach them.
  std::vector<ZYNIDrwVisuEditProperties_var> visus;
  visus.reserve(working.Items().size());
  for (const ZYNBaseUnknown_var& view : working) visus.emplace_back(view.get());

  // Annotations, background and filter.
  if (Defined(values._forceAnnotationState))
    for (const ZYNIDrwVisuEditProperties_var& v : visus) v->SetVisuModeOfAnnotation(values._forceAnnotation ? 1 : 0);
  if (Defined(values._backgroundModeState))
    for (const ZYNIDrwVisuEditProperties_var& v : visus) v->SetBckgndDisplayModeIndex(values._backgroundModeIndex);
  if (Defined(values._background2DModeState))
    for (const ZYNIDrwVisuEditProperties_var& v : visus) v->SetBckgnd2DMode(values._background2DMode ? 1 : 0);
  if (Defined(values._filterState)) ApplyFilter(visus, working, values);

  // The 3D grid and working supports.
  ApplyGridValues(views, paths, values);

  // Clipping frame, profile and back plane.
  if (Defined(values._clippingFrameState)) {
    const unsigned char on = values._clippingFrame ? 1 : 0;
    // The toolbox gets views, not working: for an entry that is an instance, working may hold its
    // reference instead.
    ZYNQrlClippingToolbox::SetClippingFrame(views, on);
  }
  if (Defined(values._clipDisplayState)) ApplyClipProfile(working, values);
  if (Defined(values._backClippingState)) {
    const unsigned char on = values._backClipping ? 1 : 0;
    ZYNQrlClippingToolbox::SetBackClippingPlane(views, on);
  }

  // Rendering style and sub-views.
  if (values._renderingAvailable && Defined(values._renderingStyleState)) {
    const ZYNDbcRenderingStyleToolbox::Mode mode = values._replaceRenderingMode
                                                       ? ZYNDbcRenderingStyleToolbox::ReplaceStyle
                                                       : ZYNDbcRenderingStyleToolbox::AddStyle;
    int viewerMode = -1;
    ZYNDbcRenderingStyleToolbox::SetRenderingStyleOnView(working, values._renderingMode, mode, viewerMode);
  }
  ApplySubViewsValue(working, values);

  // Section boundaries, against the editor's UI-active path.
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  // Without an editor the path stays as constructed. The boundaries are still applied, and
  // SignalChange falls back to the events per view.
  ZYNPathElement path;
  if (editor)
    path = editor->GetUIActiveObject();
  else
    ZYNQRL_ASSERT("", "No current editor");
  ApplyBoundaries(working, path, values);

  // Signal the change.
  SignalChange(editor, working);
  return S_OK;
}
