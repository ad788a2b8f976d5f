// Reading the selected 2D-layout views into the visualisation record.
#include <algorithm>
#include <vector>

#include "ZYN2DLVisualizationEdit.h"
#include "ZYNDialog.h"
#include "ZYNI2DLClipping.h"
#include "ZYNI2DLRenderingMode.h"
#include "ZYNI2DLSection.h"
#include "ZYNI2DLSectionBoundaries.h"
#include "ZYNI2DLSectionSubViewBounds.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNI2DLVisuFilterAccess.h"
#include "ZYNIAlias.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDib3DBoxClipping.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNQrlAssertion.h"

namespace {

// States of a group of values. The read-only one is used below for the clipping frame and the back
// clipping plane, when their value is known but must not be changed. Only groups in the defined
// state are written back by ApplyVisualizationValues.
constexpr int kDefined = 8;
constexpr int kReadOnly = 16;
constexpr int kMixed = 32;
// The severity bit is clear, so FAILED does not catch this code. It has to be compared for by
// value, as ReadVisualizationValues does.
constexpr HRESULT kFiltersDisagree = 0x40202;

bool SameObject(const ZYNBaseUnknown_var& a, const ZYNBaseUnknown_var& b) {
  // Two nulls count as the same object and a null differs from anything else. Two views without a
  // filter therefore agree, and IsEqual is not called through a null pointer.
  if (!a || !b) return !a && !b;
  return a->IsEqual(b.get()) == 1;
}

// One multi-selection state and value per group, by the usual rule: the
// first answer gives the value, a later different one mixes the state.
template <class T>
void Combine(bool& seen, int& state, T& value, const T& answer) {
  // The answers 2, 2, 5 leave the value 2 and the state mixed: the first answer is kept, not the
  // last. With no answer at all, state and value stay as they came in. The seen flag belongs to
  // one group, so the caller resets it before the next.
  if (!seen) {
    seen = true;
    state = kDefined;
    value = answer;
  } else if (answer != value) {
    state = kMixed;
  }
}

// A boundary counts as shown when both of its show states are on; a
// missing one is reported and counts as hidden.
bool BoundaryShown(ZYNI2DLSectionBoundaries* boundaries, int index) {
  ZYNI2DLSectionBoundary_var boundary = boundaries->GetBoundary(index);
  if (!boundary) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  return boundary->IsShown() && boundary->IsShownInSection();
}

// The combo lines of the filters list: the no-filter line, then one line per
// later entry so that line k stays entry k, even for an entry that cannot
// be named.
void AppendFilterLines(const ZYNListValZYNBaseUnknown_var& filters, ZYN2DLVisualizationValues& values) {
  // This line is added without looking at the list, so an empty or unread list still gives a combo
  // with one line.
  values._filterNames.Append(ZYNMsgCatalog::BuildMessage("ZYN2DLVisualizationFrame", "NoFilter"));
  values._filterKinds.Append(-1);
  for (int i = 2; i <= filters.Size(); ++i) {
    const ZYNBaseUnknown_var& entry = filters[i];
    ZYNUnicodeString name;
    // -1 is the kind of the no-filter line too, so the kind alone does not tell it from an entry
    // whose type could not be read.
    int kind = -1;
    if (!entry) {
      ZYNQRL_ASSERT_NULL_HANDLER();
    } else {
      ZYNIAlias_var alias(entry.get());
      ZYNI2DLVisuFilterAccess_var access(entry.get());
      if (!alias || !access) ZYNQRL_ASSERT_FALSE();
      if (alias) name = alias->GetAlias();
      if (access) kind = access->GetFilterType();
    }
    values._filterNames.Append(name);
    values._filterKinds.Append(kind);
  }
}

}  // namespace

// The object itself is asked first. If it lacks the interface and is an instance, the reference
// behind it is asked, so the result may belong to another object than the one passed in. Null
// means that neither has it.
ZYNIDrwVisuEditProperties_var GetVisuEditProperties(const ZYNBaseUnknown_var& object) {
  if (!object) return nullptr;
  ZYNIDrwVisuEditProperties_var visu(object.get());
  if (visu) return visu;
  ZYNIPLMNavInstance_var instance(object.get());
  if (!instance) return nullptr;
  ZYNIPLMNavReference_var reference;
  if (FAILED(instance->GetReferenceInstanceOf(reference)) || !reference) return nullptr;
  return ZYNIDrwVisuEditProperties_var(reference.get());
}

// A view that is null or has no lock interface counts as not locked, so only a clear answer of 1
// takes it out of the writing.
bool IsViewLocked(const ZYNBaseUnknown_var& view) {
  if (!view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  ZYNIDftInheritedViewLock_var lock(view.get());
  return lock && lock->IsLocked() == 1;
}

// S_OK comes with a valid index, and kFiltersDisagree with a filled list but an untouched index.
// S_FALSE means that no common line can be given: no view answered, the owners differ, the list
// failed or the filter is not in it. The index is set only on S_OK, so the caller must give it a
// starting value.
HRESULT ReadFilterValues(const ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& filters, int& index) {
  ZYNIDrwVisuEditProperties_var reference;
  ZYNBaseUnknown_var referenceOwner, referenceFilter;
  bool answered = false, disagree = false;
  // Handed to GetFilterList below: one view outside a section is enough to set it to 0 for the
  // whole list.
  unsigned char sections = 1;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNIDrwVisuEditProperties_var visu(view.get());
    if (!visu) continue;
    ZYNBaseUnknown_var owner;
    if (FAILED(visu->GetVisuFiltersOwner(owner))) continue;
    // The first view whose owner can be read becomes the reference. Its list is the one shown and
    // its filter the one compared with.
    if (!answered) {
      referenceOwner = owner;
      reference = visu;
    } else if (owner && !SameObject(owner, referenceOwner)) {
      // Lists of different owners have no common lines, so nothing is offered. A later view with a
      // null owner does not count as different.
      return S_FALSE;
    }
    if (!ZYNI2DLViewInSection_var(view.get())) sections = 0;
    ZYNBaseUnknown_var filter;
    // A filter that cannot be read is not known to agree: it must not let
    // an unchosen "no filter" overwrite it.
    const bool read = SUCCEEDED(visu->GetFilter(filter));
    if (!answered) {
      answered = true;
      referenceFilter = filter;
      // This holds for a single view too: its unread filter gives kFiltersDisagree, so the state
      // becomes mixed and nothing is written back.
      if (!read) {
        disagree = true;
        break;
      }
    } else if (!read || !SameObject(filter, referenceFilter)) {
      disagree = true;
      break;
    }
  }
  if (!answered) return S_FALSE;
  if (!reference) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The list is fetched even when the filters disagree, because the combo still needs its lines
  // for the user to choose one.
  if (FAILED(reference->GetFilterList(filters, sections))) {
    ZYNQRL_ASSERT_FALSE();
    return S_FALSE;
  }
  if (disagree) return kFiltersDisagree;
  if (!referenceFilter) {
    index = 1;
    return S_OK;
  }
  for (int i = 1; i <= filters.Size(); ++i) {
    // Null entries are stepped over, but they still count as positions, so the index found keeps
    // matching the combo line.
    if (filters[i] && referenceFilter->IsEqual(filters[i].get()) == 1) {
      index = i;
      return S_OK;
    }
  }
  ZYNQRL_ASSERT("", "Failed to retrieve filter in list");
  return S_FALSE;
}

// All the results are set here before the loop, so the values passed in do not matter. A frame or
// back plane value means something only if its agree flag is still true; after a disagreement the
// value is simply true.
HRESULT ReadClippingValues(const ZYNListValZYNBaseUnknown_var& views, bool& any, bool& frameValue, bool& backValue,
                           bool& frameEditable, bool& backEditable, bool& frameAgree, bool& backAgree) {
  any = frameValue = backValue = false;
  frameEditable = backEditable = frameAgree = backAgree = true;
  bool frameSeen = false, backSeen = false;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNI2DLClipping_var clipping(view.get());
    if (!clipping || ZYNIDifCaptureInstance_var(view.get())) continue;
    int mode = 0;
    if (clipping->GetClippingFrameState(mode) == S_OK) {
      // Only mode 1 counts as on; any other mode read with S_OK is taken as off.
      const bool on = mode == 1;
      if (!frameSeen) {
        frameSeen = any = true;
        frameValue = on;
      } else if (on != frameValue) {
        frameAgree = false;
        frameValue = true;
      }
    }
    unsigned char flag = 0, state = 0;
    clipping->GetBackClippingPlaneFlag(flag);
    const HRESULT backRead = clipping->GetBackClippingPlaneState(state);
    // The plane counts as locked only when the flag and the state are both set. A flag on a plane
    // that is off does not lock it.
    const bool backLocked = flag && state;
    // One view is enough to make the frame read-only: it has a 3D box, and its back plane is
    // locked or its box clipping is active. Once this is found, the later views are not asked
    // again. It also sets any, so the state is reported even if no frame state could be read.
    if (frameEditable) {
      ZYNIDib3DBoxClipping_var box(view.get());
      if (box && (backLocked || box->Is3DBoxClippingActivated())) {
        frameEditable = false;
        any = true;
      }
    }
    if (backRead == S_OK) {
      const bool on = state != 0;
      if (!backSeen) {
        backSeen = any = true;
        backValue = on;
        if (backLocked) backEditable = false;
      } else if (on != backValue) {
        backAgree = false;
        backValue = true;
      }
    }
  }
  return S_OK;
}

// The first view that qualifies gives the profile and the later ones are compared with it, group
// by group, so a difference in colour does not mix the width. With no such view, any stays false
// and the profile is untouched.
HRESULT ReadClipProfileValues(const ZYNListValZYNBaseUnknown_var& views, bool& any, bool& colorDiffers,
                              bool& thicknessDiffers, bool& lineTypeDiffers, bool& displayDiffers,
                              ZYN2DLClipProfileVP& profile) {
  any = colorDiffers = thicknessDiffers = lineTypeDiffers = displayDiffers = false;
  if (views.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNI2DLClipping_var clipping(view.get());
    if (!clipping || ZYNIDifCapture_var(view.get())) continue;
    ZYN2DLClipProfileVP read;
    clipping->GetClipProfileVisualProperties(read);
    if (!any) {
      any = true;
      profile = read;
      continue;
    }
    // The colour is one group: a difference in a single component, such as 255, 0, 0 against 255,
    // 0, 1, makes the whole colour differ.
    int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    profile.GetColor(r1, g1, b1);
    read.GetColor(r2, g2, b2);
    if (r1 != r2 || g1 != g2 || b1 != b2) colorDiffers = true;
    if (read.GetLineWidth() != profile.GetLineWidth()) thicknessDiffers = true;
    if (read.GetLineType() != profile.GetLineType()) lineTypeDiffers = true;
    if (read.GetDisplay() != profile.GetDisplay()) displayDiffers = true;
  }
  return S_OK;
}

// The first view whose mode can be read fills the style list and the modes. The later views can
// only turn the state to mixed.
HRESULT ReadRenderingValues(const ZYNListValZYNBaseUnknown_var& views, ZYN2DLVisualizationValues& values) {
  values._renderingAvailable = false;
  bool first = true;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNIDrwVisuEditProperties_var visu(view.get());
    if (!visu) continue;
    int mode = 0;
    if (FAILED(visu->GetRenderingMode(mode))) continue;
    unsigned char own = 0;
    visu->HasRenderingMode(own);
    if (first) {
      first = false;
      // Emptied first, so that the record offers the styles of this one view and not those of an
      // earlier reading as well.
      values._renderingStyles.RemoveAll();
      visu->GetAvailableRenderingModes(values._renderingStyles);
      values._renderingAvailable = true;
      // 0 stands for a view without a rendering mode of its own, whatever mode it reports. The
      // reported mode is still kept in the two view modes set next.
      values._renderingMode = own ? mode : 0;
      values._repViewMode = values._layoutViewMode = mode;
      values._renderingStyleState = kDefined;
      ZYNIDbsContextSpecific_var context(view.get());
      if (context) {
        ZYNIDrawing_var drawing = context->GetDrawing();
        ZYNI2DLRenderingMode_var rendering(drawing.get());
        if (!rendering) {
          ZYNQRL_ASSERT_NULL_HANDLER();
          continue;
        }
        // Read into a copy, so that a failed call cannot disturb the layout mode already stored,
        // which then stays that of the view.
        int viewerMode = values._layoutViewMode;
        if (SUCCEEDED(rendering->GetViewerViewMode(viewerMode))) values._layoutViewMode = viewerMode;
      }
    } else if (values._renderingMode == 0) {
      if (own) values._renderingStyleState = kMixed;
    } else if (values._renderingMode > 0 && mode != values._renderingMode) {
      values._renderingStyleState = kMixed;
    }
  }
  return S_OK;
}

HRESULT ReadSubViewsValues(const ZYNListValZYNBaseUnknown_var& views, ZYN2DLVisualizationValues& values) {
  values._subViewsAvailable = false;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNI2DLSection_var section(view.get());
    if (!section) continue;
    ZYNListValZYNBaseUnknown_var subViews;
    if (FAILED(section->GetSubViews(subViews))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // A section with no sub-view or a single one has nothing to choose, so it neither makes the
    // group available nor mixes it.
    if (subViews.Size() <= 1) continue;
    unsigned char display = 0;
    section->GetDisplaySubViews(display);
    const bool shown = display != 0;
    if (!values._subViewsAvailable) {
      values._subViewsAvailable = true;
      values._displaySubViews = shown;
      values._subViewsState = kDefined;
    } else if (shown != values._displaySubViews) {
      values._subViewsState = kMixed;
    }
  }
  return S_OK;
}

// The agree flags are only ever lowered here, and the values stay untouched when nothing can be
// read. The caller must therefore start the flags at true and the values at its defaults. S_FALSE
// means that no view has section boundaries.
HRESULT ReadSectionBoundaryValues(const ZYNListValZYNBaseUnknown_var& views, bool& colorAgree, bool& lineTypeAgree,
                                  bool& thicknessAgree, bool& displayAgree, int& red, int& green, int& blue,
                                  int& lineType, int& thickness, bool& display) {
  if (views.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Properties and display are followed apart from each other: a view whose properties cannot be
  // read still takes part in the comparison of what is shown.
  bool any = false, propertiesSeen = false, displaySeen = false;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNI2DLSectionBoundaries_var boundaries(view.get());
    if (!boundaries) continue;
    any = true;
    ZYN2DLSectionBoundariesVP properties;
    if (boundaries->GetVisualProperties(properties) == S_OK) {
      int r = 255, g = 255, b = 255;
      properties.GetColor(r, g, b);
      const int type = properties.GetLineType(), width = properties.GetLineWidth();
      if (!propertiesSeen) {
        propertiesSeen = true;
        red = r;
        green = g;
        blue = b;
        lineType = type;
        thickness = width;
      } else {
        if (r != red || g != green || b != blue) colorAgree = false;
        if (type != lineType) lineTypeAgree = false;
        if (width != thickness) thicknessAgree = false;
      }
    }
    const int count = boundaries->GetBoundaryCount();
    // All boundaries of all views are compared with the very first one, so a single section can
    // disagree with itself: shown, shown, hidden ends at the third. Once displayAgree is false, no
    // further boundary is looked at, in this view or the next ones.
    for (int i = 1; displayAgree && i <= count; ++i) {
      const bool shown = BoundaryShown(boundaries.get(), i);
      if (!displaySeen) {
        displaySeen = true;
        display = shown;
      } else if (shown != display) {
        displayAgree = false;
      }
    }
  }
  return any ? S_OK : S_FALSE;
}

// A sub-view lies between two neighbouring boundaries of its section, and the first and the second
// one are compared separately over the selection. As above, the agree flags must come in as true.
// S_FALSE means that no view gave a usable pair.
HRESULT ReadSubViewBoundaryValues(const ZYNListValZYNBaseUnknown_var& views, bool& firstAgree, bool& secondAgree,
                                  bool& firstValue, bool& secondValue) {
  if (views.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  bool qualified = false;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNI2DLViewInSection_var inSection(view.get());
    if (!inSection) continue;
    // The boundaries belong to the section, not to the sub-view, so both interfaces are taken from
    // the section and the view only serves to look up its indices.
    ZYNBaseUnknown_var section = inSection->GetSection();
    ZYNI2DLSectionBoundaries_var boundaries(section.get());
    ZYNI2DLSectionSubViewBounds_var bounds(section.get());
    if (!boundaries || !bounds) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    int low = 1, high = 1;
    if (FAILED(bounds->GetSubViewBoundaries(view.get(), low, high))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // The pair may come in either order. 3 and 2 become 2 and 3 and pass the next test, while 2
    // and 4, or the starting values 1 and 1, are refused.
    if (low > high) std::swap(low, high);
    if (high - low != 1) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    const bool first = BoundaryShown(boundaries.get(), low);
    const bool second = BoundaryShown(boundaries.get(), high);
    if (!qualified) {
      qualified = true;
      firstValue = first;
      secondValue = second;
    } else {
      if (first != firstValue) firstAgree = false;
      if (second != secondValue) secondAgree = false;
    }
  }
  return qualified ? S_OK : S_FALSE;
}

// On return the three lists have the same length, and entry i of each describes the same view.
// Working holds the object that carries the interface, which for an instance may be its reference,
// so it can differ from the entry in views. Nothing is changed when the sizes differ.
HRESULT PruneToVisuEditProperties(ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& paths,
                                  ZYNListValZYNBaseUnknown_var& working) {
  // Position i of both lists describes one view: lists that do not pair up
  // cannot be pruned together.
  if (views.Size() != paths.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Walked from the back, as the entries are reported; the lists are then
  // compacted in one pass.
  working = ZYNListValZYNBaseUnknown_var();
  working.Reserve(views.Size());
  std::vector<bool> keep(static_cast<std::size_t>(views.Size()), false);
  for (int i = views.Size(); i >= 1; --i) {
    ZYNIDrwVisuEditProperties_var visu = GetVisuEditProperties(views[i]);
    if (!visu) {
      ZYNQRL_ASSERT("", "Invalid Object in list");
      continue;
    }
    keep[static_cast<std::size_t>(i - 1)] = true;
    working.Append(ZYNBaseUnknown_var(visu.get()));
  }
  // The walk from the back appended the interfaces in reverse. For views A, B, C working holds C,
  // B, A here, and without this step it would no longer match views and paths.
  std::reverse(working.Items().begin(), working.Items().end());
  for (ZYNListValZYNBaseUnknown_var* list : {&views, &paths}) {
    // The counter restarts for each list, since both are cut by the same flags. It stays within
    // them because the sizes were found equal above.
    std::size_t at = 0;
    std::erase_if(list->Items(), [&](const ZYNBaseUnknown_var&) { return !keep[at++]; });
  }
  return S_OK;
}

// Fills the record group by group from the views left after pruning, and shortens the caller's two
// lists on the way. Many groups only set a state when there is something to report, so the record
// must come in with its starting values. Locked views are read like the others; step 15 only notes
// whether all of them are locked.
HRESULT ReadVisualizationValues(ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& paths,
                                ZYN2DLVisualizationValues& values) {
  // 1. The visualisation interfaces, in list order.
  ZYNListValZYNBaseUnknown_var working;
  if (HRESULT hr = PruneToVisuEditProperties(views, paths, working); FAILED(hr)) return hr;
  if (working.Size() == 0) return E_INVALIDARG;

  std::vector<ZYNIDrwVisuEditProperties_var> visus;
  visus.reserve(working.Items().size());
  for (const ZYNBaseUnknown_var& v : working) visus.emplace_back(v.get());

  // 2. to 5. The plain flags and indices.
  bool seen = false;
  for (const ZYNIDrwVisuEditProperties_var& v : visus) {
    unsigned char visible = 1;
    // The interface answers "visible" while the record holds "hidden", hence the negation;
    // ApplyVisualizationValues turns it back. A view that fails to answer takes no part in the
    // comparison.
    if (SUCCEEDED(v->IsVisibleIn3D(visible))) Combine(seen, values._hideIn3DState, values._hideIn3D, !visible);
  }
  // Without this reset, the first answer of the next group would be compared with a record value
  // that no view has given.
  seen = false;
  for (const ZYNIDrwVisuEditProperties_var& v : visus) {
    unsigned char mode = 1;
    if (SUCCEEDED(v->GetVisuModeOfAnnotation(mode)))
      Combine(seen, values._forceAnnotationState, values._forceAnnotation, mode != 0);
  }
  seen = false;
  for (const ZYNIDrwVisuEditProperties_var& v : visus) {
    int index = 0;
    if (SUCCEEDED(v->GetBckgndDisplayModeIndex(index)))
      Combine(seen, values._backgroundModeState, values._backgroundModeIndex, index);
  }
  seen = false;
  for (const ZYNIDrwVisuEditProperties_var& v : visus) {
    unsigned char mode = 0;
    if (SUCCEEDED(v->GetBckgnd2DMode(mode)))
      Combine(seen, values._background2DModeState, values._background2DMode, mode != 0);
  }

  // 6. The filter and the lines of its combo.
  int filterIndex = -1;
  // Stays empty if the owners differ or the list cannot be read. The combo then has only the
  // no-filter line, and the index remains -1.
  ZYNListValZYNBaseUnknown_var filters;
  // Any other code, S_FALSE included, leaves the filter state as it came in.
  const HRESULT filterRead = ReadFilterValues(working, filters, filterIndex);
  if (filterRead == kFiltersDisagree)
    values._filterState = kMixed;
  else if (filterRead == S_OK)
    values._filterState = kDefined;
  AppendFilterLines(filters, values);
  values._filterIndex = filterIndex;

  // 7. The 3D grid and working supports.
  ReadGridValues(views, paths, values);

  // 8. The clipping frame and the back clipping plane.
  bool any = false, frame = false, back = false, frameEditable = true, backEditable = true, frameAgree = true,
       backAgree = true;
  ReadClippingValues(working, any, frame, back, frameEditable, backEditable, frameAgree, backAgree);
  if (any) {
    // Mixed goes before read-only: a selection that disagrees is shown as mixed even if one of its
    // views is locked.
    values._clippingFrameState = !frameAgree ? kMixed : frameEditable ? kDefined : kReadOnly;
    if (frameAgree) values._clippingFrame = frame;
    values._backClippingState = !backAgree ? kMixed : backEditable ? kDefined : kReadOnly;
    if (backAgree) values._backClipping = back;
  }

  // 9. The clipping profile.
  bool colorDiffers = false, thicknessDiffers = false, lineTypeDiffers = false, displayDiffers = false;
  ZYN2DLClipProfileVP profile;
  // The flag any is used again from step 8. The call sets it to false before anything else, so a
  // clipping frame found there does not count as a profile here.
  ReadClipProfileValues(working, any, colorDiffers, thicknessDiffers, lineTypeDiffers, displayDiffers, profile);
  if (any) {
    values._clipDisplayState = displayDiffers ? kMixed : kDefined;
    if (!displayDiffers) values._clipDisplay = profile.GetDisplay();
    // Colour, width and line type are copied from the first profile even when they differ. The
    // mixed state set below keeps them from being written back.
    profile.GetColor(values._clipColorRed, values._clipColorGreen, values._clipColorBlue);
    values._clipThickness = profile.GetLineWidth();
    values._clipLineType = profile.GetLineType();
    values._clipColorState = colorDiffers ? kMixed : kDefined;
    values._clipThicknessState = thicknessDiffers ? kMixed : kDefined;
    values._clipLineTypeState = lineTypeDiffers ? kMixed : kDefined;
  }

  // 10. and 11. Rendering style and sub-views.
  ReadRenderingValues(working, values);
  ReadSubViewsValues(working, values);

  // 12. Section boundaries.
  bool colorAgree = true, lineTypeAgree = true, thicknessAgree = true, displayAgree = true, display = true;
  // These values reach the record when sections have boundaries but none of their properties can
  // be read.
  int red = 255, green = 255, blue = 255, lineType = 1, thickness = 1;
  if (ReadSectionBoundaryValues(working, colorAgree, lineTypeAgree, thicknessAgree, displayAgree, red, green, blue,
                                lineType, thickness, display) == S_OK) {
    values._boundPropertiesAvailable = true;
    // Only the mixed state is set here. When the boundaries agree, the state stays as the record
    // came in, and the same goes for the colour and line states below.
    if (!displayAgree) {
      values._boundDisplayAllState = kMixed;
      values._boundDisplayAll = true;
    } else {
      values._boundDisplayAll = display;
    }
    values._boundColorRed = red;
    values._boundColorGreen = green;
    values._boundColorBlue = blue;
    values._boundLineType = lineType;
    values._boundThickness = thickness;
    if (!colorAgree) values._boundColorState = kMixed;
    if (!lineTypeAgree) values._boundLineTypeState = kMixed;
    if (!thicknessAgree) values._boundThicknessState = kMixed;
  }

  // 13. Boundaries of sub-views.
  bool firstAgree = true, secondAgree = true, firstValue = true, secondValue = true;
  if (ReadSubViewBoundaryValues(working, firstAgree, secondAgree, firstValue, secondValue) == S_OK) {
    values._boundDisplayAvailable = true;
    if (!firstAgree) {
      // A mixed display carries the value true, not that of the first view; the state, not the
      // value, tells that the sub-views differ.
      values._boundDisplayFirstState = kMixed;
      values._boundDisplayFirst = true;
    } else {
      values._boundDisplayFirst = firstValue;
    }
    if (!secondAgree) {
      values._boundDisplaySecondState = kMixed;
      values._boundDisplaySecond = true;
    } else {
      values._boundDisplaySecond = secondValue;
    }
  }

  // 14. The page offers one boundary mode only: the sections' one, with what
  // the sub-views showed merged into it.
  if (values._boundPropertiesAvailable && values._boundDisplayAvailable) {
    // ApplyBoundaries relies on this: it expects at most one of the two modes and reports the case
    // where both are set.
    values._boundDisplayAvailable = false;
    // Sections that show everything, with a sub-view whose first boundary is hidden, give a mixed
    // display. If the sub-views agree with the sections, the state stays defined. A state that is
    // already mixed needs no merging.
    if (values._boundDisplayAllState == kDefined &&
        (values._boundDisplayFirstState == kMixed || values._boundDisplaySecondState == kMixed ||
         values._boundDisplayFirst != values._boundDisplayAll ||
         values._boundDisplaySecond != values._boundDisplayAll)) {
      values._boundDisplayAllState = kMixed;
      values._boundDisplayAll = true;
    }
  }

  // 15. Locks.
  values._allViewsLocked = true;
  for (const ZYNBaseUnknown_var& v : working) {
    if (!IsViewLocked(v)) {
      values._allViewsLocked = false;
      break;
    }
  }
  return S_OK;
}
