/*
 * Aligns the annotation support planes shown by a capture with that capture's own plane, and
 * removes planes from captures or from the model. To find out where a feature belongs, the code
 * climbs from its representation through the single instance of it to the aggregating view or
 * capture; most operations depend on that climb. Deleting an empty plane first takes it off the
 * captures of the set, and a capture that then shows no other plane of the same view also loses
 * its instance of that view. No state is kept between calls. An unexpected structure gives
 * E_UNEXPECTED, while S_FALSE means that there was nothing to do.
 */
#include "ZYNQrlDifViewAndSupportPlaneToolbox.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "ZYNDbiSpecsTreeToolbox.h"
#include "ZYNDialog.h"
#include "ZYNDibPLMComponentsToolbox.h"
#include "ZYNDibProtectedServices.h"
#include "ZYNDibTolerances.h"
#include "ZYNDif3DViewToolbox.h"
#include "ZYNEnv.h"
#include "ZYNIAlias.h"
#include "ZYNIDibAssociatedElement.h"
#include "ZYNIDibObjectsOnSupportPlane.h"
#include "ZYNIDibPosition3D.h"
#include "ZYNIDibSupportPlaneManager.h"
#include "ZYNIDifAppliStarterAccess.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNIDifCaptureSection.h"
#include "ZYNIDifDisplayedSupportPlaneSet.h"
#include "ZYNIDifViewAssocPlane.h"
#include "ZYNIMBDViewInstance.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavRepInstance.h"
#include "ZYNIPLMNavRepReference.h"
#include "ZYNMathAxis.h"
#include "ZYNMathTransformation.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNRecord.h"

namespace {

using Toolbox = ZYNQrlDifViewAndSupportPlaneToolbox;

// The environment variable is only a trace for record and replay; a value
// beyond this would make later process starts fail (the box shows all).
constexpr std::size_t kEnvValueCap = 32768;

// Capture types whose displayed planes follow the capture only when they
// lay on its former plane.
bool KeepsPlanesApart(int type) {
  switch (type) {
    case 8:
    case 17:
    case 18:
    case 22:
    case 24:
    case 25:
      return true;
    default:
      return false;
  }
}

bool Finite(const ZYNMathVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const ZYNMathPlane& p) {
  const ZYNMathPoint& o = p.GetOrigin();
  return std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.z) && Finite(p.GetFirstDirection()) &&
         Finite(p.GetSecondDirection());
}

// The angle between two directions; none (NaN) when one has no length.
double AngleBetween(const ZYNMathVector& a, const ZYNMathVector& b) {
  // atan2(0, 0) is 0, so without this test a null direction would count as parallel to every other
  // one.
  if (a.SquareNorm() == 0 || b.SquareNorm() == 0) return std::nan("");
  // The cross and dot products give an angle from 0 to pi whatever the lengths, and stay precise
  // for tiny angles where an arc cosine would not. For (1,0,0) and (0,2,0) this is atan2(2, 0), a
  // right angle; opposite directions give pi and so never pass as equal.
  return std::atan2((a ^ b).Norm(), a * b);
}

// Origins closer than the distance tolerance and directions of the same
// rank closer than the angle tolerance: the same plane given the same way.
// Every comparison with NaN fails, so a degenerate plane equals none.
bool SamePlanes(const ZYNMathPlane& a, const ZYNMathPlane& b) {
  const ZYNDibTolerances tolerances;
  const double distance = tolerances.GetTolerance(DibDistanceTolerance);
  const double angle = tolerances.GetTolerance(DibAngleTolerance);
  // The directions are compared one by one and not through the normal: a plane turned by 90
  // degrees within itself counts as a different plane here, because its axes matter to what is
  // placed on it.
  return a.GetOrigin().DistanceTo(b.GetOrigin()) < distance &&
         AngleBetween(a.GetFirstDirection(), b.GetFirstDirection()) < angle &&
         AngleBetween(a.GetSecondDirection(), b.GetSecondDirection()) < angle;
}

// The third axis is the cross product of the two directions, so the system is right-handed. It is
// null when the directions are parallel, which the caller notices through the result of
// SetTransformation.
ZYNMathAxis AxisOf(const ZYNMathPlane& p) {
  return ZYNMathAxis(p.GetOrigin(), p.GetFirstDirection(), p.GetSecondDirection(),
                     p.GetFirstDirection() ^ p.GetSecondDirection());
}

// Whole lines of the text up to the cap (a single longer line is cut on a
// character boundary).
std::string CappedAtLineEnd(const std::string& text) {
  if (text.size() <= kEnvValueCap) return text;
  // A line break at exactly the cap is accepted, since the text before it is then exactly as long
  // as the cap. A break at position 0 is refused, as it would leave nothing of the text.
  const std::size_t lineEnd = text.rfind('\n', kEnvValueCap);
  if (lineEnd != std::string::npos && lineEnd > 0) return text.substr(0, lineEnd);
  // The text is longer than the cap, so text[cut] exists. UTF-8 continuation bytes have the form
  // 10xxxxxx, and stepping back over them stops on the first byte of a character: one that starts
  // at 32767 and runs on to 32768 is left out whole.
  std::size_t cut = kEnvValueCap;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

// These lists count from 1. Objects are compared with IsEqual and not by address, since one object
// can be held through different interface pointers.
bool Contains(const ZYNListValZYNBaseUnknown_var& list, const ZYNBaseUnknown* object) {
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i] && list[i]->IsEqual(object)) return true;
  return false;
}

// Gives back the reference that each entry of a raw list carries. Anything still needed must be in
// a handle of its own before this call.
void ReleaseAll(ZYNListVal<ZYNBaseUnknown*>& list) {
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i]) list[i]->Release();
}

}  // namespace

// Zero or several instances are an error, because the father would then be missing or ambiguous.
// The caller's reference is written only on success.
HRESULT Toolbox::GetTheOnlyFatherRefFromRepRefContainingFeature(ZYNBaseUnknown_var feature,
                                                                ZYNIPLMNavReference_var& reference) {
  ZYNIPLMNavRepReference_var representation(ZYNDibPLMComponentsToolbox::GetPLMRepresentation(feature));
  if (!representation) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListVal<ZYNIPLMNavRepInstance*> instances;
  const HRESULT listed = representation->ListRepInstances(instances);
  ZYNIPLMNavRepInstance_var instance;
  // The handle has to be built before the loop below releases the list's references, as it is what
  // keeps the instance usable afterwards.
  if (SUCCEEDED(listed) && instances.Size() == 1) instance = ZYNIPLMNavRepInstance_var(instances[1]);
  for (int i = 1; i <= instances.Size(); ++i)
    if (instances[i]) instances[i]->Release();
  // Tested only after the release loop, so that a failed or ambiguous listing gives its references
  // back too.
  if (FAILED(listed) || instances.Size() != 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!instance) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIPLMNavReference_var father;
  if (FAILED(instance->GetAggregatingReference(father))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!father) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  reference = father;
  return S_OK;
}

// When the climb fails, the caller's view is left as it was. When the father is found but is no
// view, the view becomes null and the call fails without an assertion.
HRESULT Toolbox::GetMBDViewFromFeature(ZYNBaseUnknown_var feature, ZYNIMBDView_var& view) {
  ZYNIPLMNavReference_var father;
  if (FAILED(GetTheOnlyFatherRefFromRepRefContainingFeature(feature, father))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  view = ZYNQRL_QUERY(ZYNIMBDView, father.get());
  return view ? S_OK : E_UNEXPECTED;
}

// Works like GetMBDViewFromFeature with another interface asked of the father, so a father that is
// no capture gives a null capture and E_UNEXPECTED.
HRESULT Toolbox::GetCaptureFromFeature(ZYNBaseUnknown_var feature, ZYNIDifCapture_var& capture) {
  ZYNIPLMNavReference_var father;
  if (FAILED(GetTheOnlyFatherRefFromRepRefContainingFeature(feature, father))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  capture = ZYNQRL_QUERY(ZYNIDifCapture, father.get());
  return capture ? S_OK : E_UNEXPECTED;
}

// Searches the children of the container for one that instantiates the reference. E_FAIL says that
// the search ran and found none; E_UNEXPECTED says that it could not run. The instance is written
// only on success, so a caller may test the handle instead of the result.
HRESULT Toolbox::GetInstanceIn(const ZYNBaseUnknown_var& reference, const ZYNBaseUnknown_var& container,
                               ZYNBaseUnknown_var& instance) {
  if (!reference) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIPLMNavReference_var navigation = ZYNQRL_QUERY(ZYNIPLMNavReference, container.get());
  if (!navigation) return E_UNEXPECTED;
  ZYNListVal<ZYNBaseUnknown*> entities;
  int first = 0, second = 1;
  if (FAILED(navigation->ListChildren(entities, first, second))) {
    ReleaseAll(entities);
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var found;
  // The search ends at the first match, so further instances of the same reference are not
  // considered. A child that is no instance or has no readable reference is passed over.
  for (int i = 1; i <= entities.Size() && !found; ++i) {
    ZYNIPLMNavInstance_var entity(entities[i]);
    if (!entity) continue;
    ZYNIPLMNavReference_var instantiated;
    if (FAILED(entity->GetReferenceInstanceOf(instantiated)) || !instantiated) continue;
    if (reference->IsEqual(instantiated.get())) found = ZYNBaseUnknown_var(entities[i]);
  }
  // Comes after the loop because the entries are read there; a match is already held by its own
  // handle.
  ReleaseAll(entities);
  if (!found) return E_FAIL;
  instance = found;
  return S_OK;
}

// Extends the path down to the plane according to its leaf. After a view instance, or in an empty
// path, the plane is added directly. After a capture instance or an annotation set, the instance
// of the plane's view must come in between. Any other leaf gives E_FAIL.
HRESULT Toolbox::BuildSupportPlanePath(const ZYNIDibSupportPlane_var& plane, ZYNPathElement& path) {
  if (!plane) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  path.InitToLeafElement();
  ZYNBaseUnknown* leaf = path.NextFatherElement();
  // Reading the leaf moved the path's walk on, so it is set back to the leaf.
  path.InitToLeafElement();
  if (!leaf || ZYNIMBDViewInstance_var(leaf)) {
    path.AddChildElement(plane.get());
    return S_OK;
  }
  // The view instance is searched in a reference: a capture instance has to be resolved to its
  // capture first, while an annotation set is itself the container.
  ZYNBaseUnknown_var container;
  if (ZYNIDifCaptureInstance_var captureInstance(leaf); captureInstance)
    container = captureInstance->GetCapture();
  else if (ZYNIDifAnnotationSet_var set(leaf); set)
    container = ZYNBaseUnknown_var(leaf);
  else
    return E_FAIL;
  ZYNIMBDView_var view;
  if (FAILED(GetMBDViewFromFeature(ZYNBaseUnknown_var(plane.get()), view)) || !view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var instance;
  if (FAILED(GetInstanceIn(ZYNBaseUnknown_var(view.get()), container, instance))) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!instance) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Both elements are added only once everything has been found, so a failure never leaves the
  // path half extended.
  path.AddChildElement(instance.get());
  path.AddChildElement(plane.get());
  return S_OK;
}

HRESULT Toolbox::ListSupportPlanesOfMBDViewDisplayedByCapture(const ZYNIDifCapture_var& capture,
                                                              const ZYNIMBDView_var& view,
                                                              ZYNListValZYNBaseUnknown_var& planes) {
  if (!capture || !view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Emptied before the displayed set is queried, so the caller finds no old entries even when that
  // query fails.
  planes.RemoveAll();
  ZYNIDifDisplayedSupportPlaneSet_var displayed = ZYNQRL_QUERY(ZYNIDifDisplayedSupportPlaneSet, capture.get());
  if (!displayed) return E_UNEXPECTED;
  const ZYNListValZYNBaseUnknown_var entries = displayed->GetDisplayedSupportPlanes();
  for (int i = 1; i <= entries.Size(); ++i) {
    ZYNIDibSupportPlane_var plane = ZYNQRL_QUERY(ZYNIDibSupportPlane, entries[i].get());
    if (!plane) continue;
    ZYNIMBDView_var planeView;
    // An entry whose view cannot be found is reported and left out; the others are still listed
    // and the result stays S_OK.
    if (FAILED(GetMBDViewFromFeature(entries[i], planeView))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (view->IsEqual(planeView.get())) planes.Append(entries[i]);
  }
  return S_OK;
}

// Takes the plane off the capture, then deletes the capture's instance of the plane's view if no
// other displayed plane needs it. The view is therefore judged after the removal, not before.
HRESULT Toolbox::RemoveDisplayedSupportPlane(const ZYNIDifCapture_var& capture, const ZYNIDibSupportPlane_var& plane) {
  ZYNIDifDisplayedSupportPlaneSet_var displayed = ZYNQRL_QUERY(ZYNIDifDisplayedSupportPlaneSet, capture.get());
  if (!displayed) return E_UNEXPECTED;
  if (!plane) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // A plane that is not displayed is no failure: DeleteSupportPlaneIfEmpty calls this for every
  // capture of the set, and S_FALSE passes its FAILED test.
  if (!Contains(displayed->GetDisplayedSupportPlanes(), plane.get())) return S_FALSE;
  if (FAILED(displayed->RemoveDisplayedSupportPlane(ZYNBaseUnknown_var(plane.get())))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Read again after the removal, so that the plane just taken off does not count as a reason to
  // keep its view.
  const ZYNListValZYNBaseUnknown_var stillShown = displayed->GetDisplayedSupportPlanes();

  ZYNIMBDView_var view;
  if (FAILED(GetMBDViewFromFeature(ZYNBaseUnknown_var(plane.get()), view)) || !view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIDibSupportPlaneManager_var manager = ZYNQRL_QUERY(ZYNIDibSupportPlaneManager, view.get());
  if (!manager) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var viewPlanes;
  if (FAILED(manager->ListSupportPlanes(viewPlanes))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  bool showsView = false;
  // Suppose the capture shows A1 and A2 of view A and B1 of view B. Removing A1 leaves A2, which
  // is in viewPlanes, so the instance of A stays. Removing A2 then leaves only B1, and the
  // instance of A is deleted.
  for (int i = 1; i <= stillShown.Size() && !showsView; ++i) showsView = Contains(viewPlanes, stillShown[i].get());
  if (!showsView) {
    ZYNBaseUnknown_var instance;
    // The result is not read: the instance is written only on success, so the null test below
    // covers every failure.
    GetInstanceIn(ZYNBaseUnknown_var(view.get()), ZYNBaseUnknown_var(capture.get()), instance);
    if (!instance) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    ZYNListValZYNBaseUnknown_var doomed;
    doomed.Append(instance);
    if (FAILED(ZYNDif3DViewToolbox::DeleteDifCaptureAndMBDViewInstances(doomed))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  ZYNDbiSpecsTreeToolbox::RedrawSpecsTreeItem(capture.get(), 0);
  return S_OK;
}

HRESULT Toolbox::DeleteSupportPlaneIfEmpty(const ZYNIDifAnnotationSet_var& set, const ZYNIDibSupportPlane_var& plane) {
  if (!set || !plane) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Found while the plane still exists, because the climb starts from it; the view is needed again
  // for the redraw after the deletion.
  ZYNIMBDView_var view;
  if (FAILED(GetMBDViewFromFeature(ZYNBaseUnknown_var(plane.get()), view)) || !view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIDibObjectsOnSupportPlane_var objects = ZYNQRL_QUERY(ZYNIDibObjectsOnSupportPlane, view.get());
  if (!objects) return E_UNEXPECTED;
  // One object on the plane is enough to keep it, and this is decided before any capture is
  // touched.
  if (objects->GetObjectsOnSupportPlane(ZYNBaseUnknown_var(plane.get())).Size() != 0) return S_FALSE;

  // Every capture is still tried; but a plane that one of them still shows
  // must not be deleted under it.
  bool released = true;
  const ZYNListValZYNBaseUnknown_var instances = set->GetCaptureInstances();
  for (int i = 1; i <= instances.Size(); ++i) {
    ZYNIDifCaptureInstance_var instance = ZYNQRL_QUERY(ZYNIDifCaptureInstance, instances[i].get());
    if (!instance) continue;
    if (FAILED(RemoveDisplayedSupportPlane(ZYNIDifCapture_var(instance->GetCapture()), plane))) {
      ZYNQRL_ASSERT_FALSE();
      released = false;
    }
  }
  if (!released) return E_UNEXPECTED;
  // Reached only when no capture reported a failure. The tree item of the view is redrawn
  // afterwards, so that it is drawn without the plane.
  const HRESULT deleted = ZYNDibProtectedServices::DeleteSpec(plane->GetImpl());
  if (FAILED(deleted)) {
    ZYNQRL_ASSERT_FALSE();
    return deleted;
  }
  ZYNDbiSpecsTreeToolbox::RedrawSpecsTreeItem(view.get(), 0);
  return S_OK;
}

// Without a capture the active plane of the editor is asked for, with one the active plane local
// to that capture. The plane is reset first, so a failed call never leaves the caller with an
// earlier one.
HRESULT Toolbox::RetrieveOrCreateCurrentSupportPlane(ZYNFrmEditor* editor, const ZYNIDifCapture_var& capture,
                                                     ZYNIDibSupportPlane_var& plane, unsigned char& created,
                                                     unsigned char create) {
  plane = ZYNIDibSupportPlane_var();
  created = 0;
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const auto mode = create ? ZYNQrlEditorToolbox::CreateIfMissing : ZYNQrlEditorToolbox::RetrieveOnly;
  ZYNBaseUnknown* object = nullptr;
  void** out = reinterpret_cast<void**>(&object);
  if (!capture)
    ZYNQrlEditorToolbox::GetActiveWorkingAnnotationPlane(editor, IID_ZYNBaseUnknown, out, mode);
  else
    ZYNQrlEditorToolbox::GetLocalActiveWorkingAnnotationPlane(editor, ZYNBaseUnknown_var(capture.get()),
                                                              IID_ZYNBaseUnknown, out, mode);
  // The results of the two calls are not read; a pointer that is still null is the sign of
  // failure, which includes a plane that is merely missing when none may be created.
  if (!object) return E_FAIL;
  plane = ZYNIDibSupportPlane_var(object);
  // The returned pointer carries a reference of its own, which is given back once the handle has
  // been built from it.
  object->Release();
  return S_OK;
}

// Works in two phases: it moves the displayed planes onto the capture's plane, then names the
// changed ones in a message. With an associated element known for the capture, planes are linked
// to it and moved by a transformation; without one, existing links are undone and the plane is set
// directly.
HRESULT Toolbox::UpdatePlanesOfDisplayedSPs(const ZYNIDifCapture_var& capture, ZYNMathPlane* oldPlane) {
  if (!capture) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  bool onlyOldPlane = KeepsPlanesApart(capture->GetViewType());
  if (!onlyOldPlane) {
    if (ZYNIDifCaptureSection_var section(capture.get()); section) {
      ZYNMathPlane* sectionPlane = nullptr;
      ZYNListValZYNBaseUnknown_var records;
      // Only the number of records matters: a section capture that has some is treated like the
      // types of KeepsPlanesApart. The plane handed out with them belongs to this code and is
      // deleted at once.
      section->GetSectionPlaneAndRecords(sectionPlane, records);
      delete sectionPlane;
      onlyOldPlane = records.Size() != 0;
    }
  }

  // Stays null when any step of this chain is missing, which selects the branch without an
  // associated element in the loop below.
  ZYNBaseUnknown_var reference;
  if (ZYNIDifAppliStarterAccess_var starterAccess(capture.get()); starterAccess) {
    if (ZYNIDifViewAssocPlane_var assoc(starterAccess->GetAppliStarter()); assoc)
      assoc->GetAssociatedPlane(reference, 0);
  }

  ZYNIDibPosition3D_var position = ZYNQRL_QUERY(ZYNIDibPosition3D, capture.get());
  if (!position) return E_UNEXPECTED;
  ZYNMathPlane* given = nullptr;
  position->GetPlane(given);
  // Takes over the returned plane before the null test. The value is then copied, so that nothing
  // in the long loop depends on the allocated object.
  std::unique_ptr<ZYNMathPlane> owned(given);
  if (!owned) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const ZYNMathPlane capturePlane = *owned;
  owned.reset();
  // A capture plane that is not finite would write NaN into every plane.
  if (!Finite(capturePlane)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  ZYNIDifDisplayedSupportPlaneSet_var displayed = ZYNQRL_QUERY(ZYNIDifDisplayedSupportPlaneSet, capture.get());
  if (!displayed) return E_UNEXPECTED;
  const ZYNListValZYNBaseUnknown_var entries = displayed->GetDisplayedSupportPlanes();
  ZYNListValZYNBaseUnknown_var moved;

  // Each failing call of a plane reports and skips that plane.
  auto ok = [](HRESULT rc) {
    if (SUCCEEDED(rc)) return true;
    ZYNQRL_ASSERT_FALSE();
    return false;
  };
  for (int i = 1; i <= entries.Size(); ++i) {
    ZYNIDibSupportPlane_var sp = ZYNQRL_QUERY(ZYNIDibSupportPlane, entries[i].get());
    if (!sp) continue;
    ZYNMathPlane p;
    if (!ok(sp->GetPlane(p))) continue;
    // When only planes on the former capture plane may follow and no former plane is given, none
    // matches and all stay where they are.
    if (onlyOldPlane && (!oldPlane || !SamePlanes(p, *oldPlane))) continue;
    ZYNBaseUnknown_var element;
    if (!ok(sp->GetAssociatedElement(element))) continue;
    bool changed = false;
    if (reference) {
      ZYNIDibAssociatedElement_var associated(element.get());
      // A plane without an associated element has no interface to ask, so it counts as different
      // and is linked too.
      if (!(associated && associated->IsSameElement(reference))) {
        // The chain stops at the first failing call. The plane is read again at its end, because
        // the transformation below must start from where the plane lies after the new link.
        if (!ok(sp->Operation13()) || !ok(sp->SetAssociatedElement(reference)) || !ok(sp->GetPlane(p))) continue;
        changed = true;
      }
      ZYNMathTransformation t;
      if (!ok(sp->GetTransformation(t))) continue;
      ZYNMathTransformation u;
      // Degenerate directions span no axis system: that plane is left.
      if (!ok(u.SetTransformation(AxisOf(p), AxisOf(capturePlane)))) continue;
      // A plane that already coincides with the capture's gives the identity and is not written.
      // Otherwise the move is combined with the transformation the plane already has, as replacing
      // that one would lose its earlier position relative to the element.
      if (!u.IsIdentity()) {
        if (!ok(sp->SetTransformation(t * u))) continue;
        changed = true;
      }
    } else {
      if (element) {
        if (!ok(sp->Operation13()) || !ok(sp->Operation12()) || !ok(sp->GetPlane(p))) continue;
        changed = true;
      }
      // A plane already in place within tolerance is not written again, which also keeps it out of
      // the message. A degenerate plane equals none, so in this branch it receives the capture's
      // plane.
      if (!SamePlanes(p, capturePlane)) {
        if (!ok(sp->Operation13()) || !ok(sp->SetPlane(capturePlane))) continue;
        changed = true;
      }
    }
    if (changed) moved.Append(entries[i]);
  }
  if (moved.Size() == 0) return S_OK;

  // The planes have been changed by now, so an error returned from here on concerns only the
  // message.
  ZYNIAlias_var captureAlias = ZYNQRL_QUERY(ZYNIAlias, capture.get());
  if (!captureAlias) return E_UNEXPECTED;
  const ZYNUnicodeString captureName = captureAlias->GetAlias();
  ZYNUnicodeString message = ZYNMsgCatalog::BuildMessage("ZYNQrlDifViewAndSupportPlaneToolbox",
                                                         "AnnPlaneSupportModifMsg", &captureName, 1, ZYNString());
  for (int i = 1; i <= moved.Size(); ++i) {
    // Each changed plane gets a line of its own: view "Front" and plane "Plane.1" add "   -
    // Front\Plane.1". A name that cannot be read is left out and the loop goes on with the next
    // plane.
    message += "\n   - ";
    ZYNIMBDView_var view;
    if (FAILED(GetMBDViewFromFeature(moved[i], view))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYNIAlias_var viewAlias = ZYNQRL_QUERY(ZYNIAlias, view.get());
    if (!viewAlias) continue;
    message += viewAlias->GetAlias();
    message += "\\";
    ZYNIAlias_var planeAlias = ZYNQRL_QUERY(ZYNIAlias, moved[i].get());
    if (!planeAlias) continue;
    message += planeAlias->GetAlias();
  }

  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  if (!frame) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  auto* box = new ZYNFrmNotify(frame->GetMainWindow(), "Notification", 0x04004000);
  box->DisplayBlocked(message, "Information");
  // The box is handed over for delayed destruction, so it must be neither deleted nor used after
  // this call.
  box->RequestDelayedDestruction();

  if (ZYNRecord* record = ZYNRecord::GetMain(); record && (record->IsReplaying() || record->IsCapturing())) {
    // The cap applies to the value alone; the variable's name comes on top of it.
    const std::string assignment = "ZYNQrlAnnPlaneSupportModifTooltip=" + CappedAtLineEnd(message.ToUTF8());
    ZYNPutEnv(assignment.c_str());
  }
  return S_OK;
}
