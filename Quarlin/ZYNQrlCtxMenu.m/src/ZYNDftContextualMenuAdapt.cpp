/*
 * Reads the current selection into one summary record and lets that record decide which drafting
 * items the frame's menu gets. AddDrwContextualMenu first takes out what an earlier request added,
 * then has a SummaryGatherer visit the leaf of each selected path. The gatherer's steps share the
 * summary, so counts and flags build up over the selection, and some steps read what earlier ones
 * wrote. Items are added once, after the whole selection was read. GetUpdateStatus is called back
 * during the pass, while GetViewLink and GetViewState answer separate questions about how a view
 * is linked.
 */
#include "ZYNDftContextualMenuAdapt.h"

#include <functional>
#include <iterator>
#include <utility>

#include "ZYNCmdContainer.h"
#include "ZYNDfsDittoServices.h"
#include "ZYNDftCtxMenuSummary.h"
#include "ZYNDftGenContext.h"
#include "ZYNDftGenModelToolbox.h"
#include "ZYNDftModelToolbox.h"
#include "ZYNDftTableReportRep.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNDfuDSVToolbox.h"
#include "ZYNDrwDimServices.h"
#include "ZYNFrmEditor.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DDitto.h"
#include "ZYNI2DFixTogether.h"
#include "ZYNI2DLChangeViewSupport.h"
#include "ZYNI2DLayout.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDbcCalloutManipulatable.h"
#include "ZYNIDbiViewPositioningLink.h"
#include "ZYNIDesignTableAppExtn.h"
#include "ZYNIDftBOM.h"
#include "ZYNIDftBalloon.h"
#include "ZYNIDftComplexText.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftDatumFeature.h"
#include "ZYNIDftDatumTarget.h"
#include "ZYNIDftGenView.h"
#include "ZYNIDftView.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDftWelding.h"
#include "ZYNIDibView.h"
#include "ZYNIDibViewMakeUp.h"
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
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwGDT.h"
#include "ZYNIDrwGenerativeToolBox.h"
#include "ZYNIDrwImageBase.h"
#include "ZYNIDrwMarkupArrow.h"
#include "ZYNIDrwPositionalLink.h"
#include "ZYNIDrwProjectionCallout.h"
#include "ZYNIDrwSectionCallout.h"
#include "ZYNIDrwStackedDimSystem.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTableModel.h"
#include "ZYNIDrwText.h"
#include "ZYNIDrwUpdateObservable.h"
#include "ZYNIPathObject.h"
#include "ZYNISheet.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNQrlTextTemplateToolbox.h"

namespace {

using Summary = ZYNDftCtxMenuSummary;

// The items this menu may have added at an earlier request, removed in this
// order before anything is added.
const ZYNString kRemovedItems[] = {
    "EditTranslation",
    "ZYNDrwSheetAccessFstSep",
    "ZYNDrwSheetActivateStr",
    "ZYNDrwSheetAccessSndSep",
    "ZYNDrwSheetEditStr",
    "ZYNDrwSheetEditBackgrdStr",
    "ZYNDrwSheetAccessThdSep",
    "ActivateView",
    "DrwConstrLines",
    "ZYN2DLChangeViewSupportStr",
    "DrwRmConstrLines",
    "DrwRmAllConstrLines",
    "RelativePosition",
    "DrwAlignIntoSystem",
    "DrwLineUp",
    "DrwRestoreValuePosition",
    "DrwLeaderAdd",
    "DrwPositionalLink",
    "ZYNDrwAreaFillModCtxMenuStr",
    "DrwOrientationLink",
    "DrwLink",
    "DrwViewPositioning",
    "DrwTextQryLink",
    "DrwTextIsolAttrLink",
    "ZYNDrwBecomeModifiableStr",
    "DatumLocator",
    "ZYNDrwGoToDetailHdr",
    "ZYNDrwDupGenItemStr",
    "ZYNDrwUpdateSelectionStr",
    "ZYNDrwLoadViewSpecStr",
    "ZYNDrwOpenViewSpecStr",
    "ZYNDrwSplitTableStr",
    "ZYNDrwSuperposeOnStr",
    "ZYNDrwViewPositioningTlb",
    "ZYNDrwEltPositioningStr",
    "ZYNDrwAlignViewsEltStr",
    "ZYNDrwViewReframeStr",
    "ZYNDrwCalloutReframeStr",
    "ZYNDrwIsolateHdr",
    "ZYNDrwInstantiateDittoStr",
    "ZYNDrwViewReframeSep",
    "ZYNDrwLoadViewSpecSep",
    "ZYNDbsNewSheetStr",
    "ZYNDbsNewDetailSheetStr",
    "ZYNDrwRouteLinkStr",
    "ZYNDrwInstantiateTextTemplateStr",
    "ZYNDrwDisplayViewStr",
    "ZYNDrwAssocSep",
    "ZYNDbcInstantiateTableTemplateStr",
    "ZYNDrwUpdateAnnotStr",
    "ZYNDrwAddLeaderSep",
    "ZYNDrwAnnotSep",
    "ZYNDrwUpdateBOMStr",
    "ZYNDrwUpdateBOMSep",
    "ZYNDrwInstantiateTextStr",
    "ZYNDbcInstantiateLabelStr",
    "ZYNDbcInstantiateTableStr",
    "ZYNDbcInstantiateFixTogetherStr",
    "ZYNDrwTableSortStr",
    "ZYNDrwTableSortSep",
    "ZYNDrwAreaFillOperationTlb",
    "ZYNDrwAreaFillAdditionModifStr",
    "ZYNDrwAreaFillSubstractionModifStr",
    "ZYNDrwAreaFillIntersectionModifStr",
    "ZYNDrwAreaFillModifStr",
    "ZYNDrwAreaFillReplaceStr",
    "ZYNDftBOMZoneViewStr",
};
// Adding or dropping a name above stops the build until this count is changed with it.
static_assert(std::size(kRemovedItems) == 67);

// True when the object answers the identifier (the answer is released).
bool Answers(ZYNBaseUnknown* object, const IID& iid) {
  // Starts null so that a query that reports success without handing out a pointer still counts as
  // no answer.
  void* answer = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &answer)) || !answer) return false;
  // A successful query adds a reference, and only the yes or no is wanted here, so it is given
  // back at once.
  static_cast<ZYNBaseUnknown*>(answer)->Release();
  return true;
}

// Merges a later view's link description into the kept one; views that
// disagree on what the link is leave no description.
void MergeLinkInfos(Summary& summary, ZYNDftViewLinkPositioningInfos* later) {
  // A reference to the summary's own pointer, so that clearing it below clears the record as well.
  // Once it is null, every later view returns on the next line and the dropped description cannot
  // come back.
  ZYNDftViewLinkPositioningInfos*& kept = summary.linkInfos;
  if (!kept) return;
  // The linked state is compared only when both views have the alignment behaviour. Two views of
  // another common behaviour count as the same link even if IsLinked differs.
  bool differentLink = kept->GetBehavior() != later->GetBehavior() ||
                       (kept->GetBehavior() == ZYNDftViewLinkPositioningInfos::LinkWithAlignment &&
                        kept->IsLinked() != later->IsLinked());
  if (differentLink) {
    // The summary owns this reference, so it must be released before the pointer is cleared.
    kept->Release();
    kept = nullptr;
    return;
  }
  // Views that differ only in activation keep a common description, marked as mixed.
  if (kept->GetActivation() != later->GetActivation())
    kept->SetActivation(ZYNDftViewLinkPositioningInfos::ActivationMixed);
  // Alignment, orientation and reference view are merged only for alignment links. Each is reset
  // on its own: two views with the same alignment but different orientations keep the alignment
  // and lose only the orientation.
  if (kept->GetBehavior() != ZYNDftViewLinkPositioningInfos::LinkWithAlignment) return;
  if (kept->GetAlignment() != later->GetAlignment()) kept->SetAlignment(ZYNDftViewLinkPositioningInfos::AlignmentUnset);
  if (kept->GetOrient() != later->GetOrient()) kept->SetOrient(ZYNDftViewLinkPositioningInfos::OrientUnset);
  if (kept->GetReferenceViewName() != later->GetReferenceViewName()) kept->SetReferenceViewName(ZYNUnicodeString());
}

// One pass over the selection: each selected leaf adds what it is to the
// summary, in the order of the record.
class SummaryGatherer {
 public:
  // The menu's own update-status rule for a drawing, sheet or view.
  using UpdateStatus = std::function<HRESULT(ZYNBaseUnknown* object, unsigned char& status, char kind)>;

  // The summary, editor and toolbox are borrowed and must outlive the gatherer.
  SummaryGatherer(Summary& summary, ZYNFrmEditor* editor, ZYNIDrwGenerativeToolBox* toolbox, UpdateStatus updateStatus)
      : _s(summary), _editor(editor), _toolbox(toolbox), _updateStatus(std::move(updateStatus)) {}

  // The order of the calls matters: PathObject reads the counts that the axis line and Ditto steps
  // raise, and Welding asks its own link question only while no associative link was found.
  void Gather(ZYNBaseUnknown* object, ZYNPathElement& path) {
    // The 3D models found for this element, shared by its queries.
    ZYNListValZYNBaseUnknown_var models;
    Drawing(object, models);
    Sheet(object, models);
    View(object, models);
    AvailabilityAnswers(object);
    ChangeViewSupport(object);
    ViewPositioning(object);
    Callouts(object);
    GeometryAndDrawItems(object, path);
    if (Answers(object, IID_ZYNI2DFixTogether)) _s.fixTogether = true;
    Annotation(object);
    Dimension(object);
    // A dimension system is also entered in the annotation count here, independently of what
    // Annotation counts.
    if (ZYNIDrwDimSystem_var(object)) {
      ++_s.dimSystemCount;
      ++_s.annotationCount;
    }
    if (ZYNIDftCoordDimension_var(object)) ++_s.coordDimensionCount;
    DatumBalloonOrText(object, path);
    // The flag is tested first, so the link search stops for the rest of the selection once one
    // object has a link.
    if (!_s.anyAssociativeLink && ZYNQrlCmdAvailabilityToolbox::HasAssociativeLink(ZYNBaseUnknown_var(object), 0))
      _s.anyAssociativeLink = true;
    if (ZYNIAnn2DSymbol_var(object)) ++_s.symbol2DCount;
    if (ZYNIDrwGDT_var(object)) ++_s.gdtCount;
    AreaFill(object);
    Welding(object);
    // One object adds one at most, even if it answers both interfaces.
    if (ZYNIDrwAxisLine_var(object) || ZYNIDrwCenterLine_var(object)) ++_s.axisOrCentreLineCount;
    Ditto(object);
    PathObject(path);
    if (ZYNI2DDetail_var(object)) ++_s.detail2DCount;
    Table(object);
    Image(object);
    AnnotationsToUpdate(object);
    Bom(object, models);
  }

 private:
  void UpdateStatusOf(ZYNBaseUnknown* object, char kind) {
    // One outdated object settles the answer for the whole selection, so no further status is
    // computed after it.
    if (!_s.allUpToDate) return;
    unsigned char status = 1;
    // Only S_OK may change the flag. An object whose status cannot be read leaves it as it was.
    if (_updateStatus(object, status, kind) == S_OK) _s.allUpToDate = status != 0;
  }
  void ModelToLoadOf(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models) {
    // The model list is passed on from query to query for the same element, and the query is
    // skipped once one element needs its model.
    if (!_s.needs3DSpec && ZYNDftGenModelToolbox::GetIfNeedToLoad3DSpec(object, models)) _s.needs3DSpec = true;
  }
  // Drawings, sheets and views of a 2D layout are not generated from a 3D
  // model.
  void DrawingModelToLoadOf(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models) {
    if (!_s.uiActiveLayout) ModelToLoadOf(object, models);
  }

  void Drawing(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models) {
    if (!ZYNIDrawing_var(object)) return;
    ++_s.drawingCount;
    UpdateStatusOf(object, 1);
    DrawingModelToLoadOf(object, models);
  }

  void Sheet(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models) {
    ZYNISheet_var sheet(object);
    if (!sheet) return;
    ++_s.sheetCount;
    UpdateStatusOf(object, 2);
    DrawingModelToLoadOf(object, models);
    // Overwritten for each sheet, so with several sheets selected the last one decides.
    _s.sheetIsCurrent = sheet->IsActiveSheet() != 0;
    if (ZYNIView_var mainView = sheet->GetMainView()) {
      // View type 0 gives kind 2, type 13 gives kind 1 and any other type gives kind 0. A sheet
      // without a main view leaves the kind untouched.
      ZYNDrwViewType type = mainView->GetViewType();
      _s.sheetMainViewKind = type == 0 ? 2 : type == 13 ? 1 : 0;
    }
    bool detail = false;
    if (SUCCEEDED(sheet->IsDetail(detail)) && detail) ++_s.detailSheetCount;
  }

  void View(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models) {
    if (!ZYNIView_var(object)) return;
    ++_s.viewCount;
    UpdateStatusOf(object, 3);
    // Without a toolbox no view is counted as reframable.
    if (_toolbox && SUCCEEDED(_toolbox->IsViewReframable(object))) ++_s.reframableViewCount;
    DrawingModelToLoadOf(object, models);
  }

  void AvailabilityAnswers(ZYNBaseUnknown* object) {
    ZYNIDftContextualMenuInfos_var infos(object);
    if (!infos) return;
    // The answers are compared with S_OK because S_FALSE, a success code too, does not mean the
    // action is allowed.
    if (infos->AllowDisplayView() == S_OK) ++_s.displayViewCount;
    if (infos->AllowActivateView() == S_OK) ++_s.activateViewCount;
    // A view that refuses positioning is not asked for its link either, so the link count cannot
    // exceed the positioning count.
    if (infos->AllowViewPositioning() != S_OK) return;
    ++_s.viewPositioningCount;
    // Starts null so that a missing description can be told apart. A description handed out
    // carries a reference that must be kept or released on each path below.
    ZYNDftViewLinkPositioningInfos* described = nullptr;
    HRESULT hr = infos->AllowViewLinkPositioning(described);
    if (!described) return;
    if (hr != S_OK) {
      described->Release();  // handed out against the answer convention: not ours to keep
      return;
    }
    // Counts the views that gave a description. With three such views, the first description is
    // kept at count 1, and the second and third are merged into it and released. Because the count
    // goes on rising, a description dropped by the merge is not replaced by a later one.
    if (++_s.viewLinkCount == 1) {
      _s.linkInfos = described;  // the summary keeps this reference
      return;
    }
    MergeLinkInfos(_s, described);
    described->Release();
  }

  void ChangeViewSupport(ZYNBaseUnknown* object) {
    ZYNI2DLChangeViewSupport_var support(object);
    if (!support) return;
    // Both a successful call and a nonzero answer are needed, so a failed call counts as no.
    unsigned char canChange = 0;
    if (SUCCEEDED(support->CanChangeViewSupport(canChange)) && canChange) ++_s.changeSupportCount;
  }

  void ViewPositioning(ZYNBaseUnknown* object) {
    // Dittos are left out of this count even when they answer the positioning interface.
    if (ZYNIDftViewPositioning_var(object) && !ZYNI2DDitto_var(object)) ++_s.positionableCount;
  }

  // An arrow of a callout counts as its callout.
  void Callouts(ZYNBaseUnknown* object) {
    ZYNBaseUnknown_var subject(object);
    if (ZYNIDrwMarkupArrow_var(object)) {
      ZYNISpecObject_var feature(object);
      // Cleared first, so an arrow without a feature object or father leaves no subject and counts
      // for nothing. Attach takes over the reference that GetFather hands out.
      subject = nullptr;
      if (feature) subject.Attach(feature->GetFather());
    }
    if (!subject) return;
    // The three tests are independent: the subject adds one for each callout interface it answers.
    if (ZYNIDrwSectionCallout_var(subject.get())) ++_s.calloutCount;
    if (ZYNIDrwProjectionCallout_var(subject.get())) ++_s.calloutCount;
    if (ZYNIDrwDetailCallout_var(subject.get())) ++_s.calloutCount;
  }

  void GeometryAndDrawItems(ZYNBaseUnknown* object, ZYNPathElement& path) {
    if (ZYNI2DWFGeometry_var(object)) {
      // Only the first geometry is remembered, while the count covers them all. Draw items and
      // path objects are handled the same way.
      if (++_s.geometry2DCount == 1) _s.firstGeometry2D = object;
    }
    ZYNIDrawItem_var item(object);
    if (!item) return;
    if (++_s.drawItemCount == 1) _s.firstDrawItem = object;
    // The duplicate item is offered for a generated item of the current view
    // that was not duplicated yet.
    if (!_s.duplicateAvailable && FAILED(item->IsDuplicated()) &&
        ZYNQrlEditorToolbox::IsInCurrentView(_editor, path) == S_OK)
      _s.duplicateAvailable = true;
  }

  void Annotation(ZYNBaseUnknown* object) {
    ZYNIDrwAnnotation_var annotation(object);
    // Objects that answer the broken interface are not counted as annotations, and their links and
    // leaders are not looked at.
    if (!annotation || ZYNIDrwAnnBroken_var(object)) return;
    ++_s.annotationCount;
    if (ZYNBaseUnknown_var link = annotation->GetPositionalLink()) {
      _s.hasPositionLink = true;
      // Mode 2 is the one that keeps the rigid flag; any other mode read from a link clears it. A
      // link that does not answer, or whose mode cannot be read, leaves the flag alone.
      int mode = 1;
      ZYNIDrwPositionalLink_var positional(link.get());
      if (positional && SUCCEEDED(positional->GetPositioningMode(mode)) && mode != 2) _s.allPositionLinksRigid = false;
    }
    if (annotation->GetOrientationLink()) _s.hasOrientationLink = true;
    if (ZYNIDrwEltWithLeader_var withLeaders = object) {
      ++_s.withLeadersCount;
      ZYNIDrwAnnotationEditor_var editor(object);
      if (editor && editor->CanAddLeader(0, 0)) ++_s.leaderAddableCount;
      // Leaders are numbered from 1: a count of 3 asks for leaders 1, 2 and 3. A number without a
      // leader is skipped.
      int count = withLeaders->GetNbLeader();
      for (int i = 1; i <= count; ++i) {
        ZYNIDrwLeader_var leader = withLeaders->GetLeader(i);
        if (!leader) continue;
        if (leader->GetPositionalLink()) _s.leaderPositionLink = true;
        if (leader->GetOrientationLink()) _s.leaderOrientationLink = true;
      }
    }
    if (!_s.linkTemplate && ZYNQrlTextTemplateToolbox::HasLinkTemplate(ZYNBaseUnknown_var(object)))
      _s.linkTemplate = true;
  }

  void Dimension(ZYNBaseUnknown* object) {
    ZYNIDrwDimDimension_var dimension(object);
    if (!dimension) return;
    ++_s.dimensionCount;
    ZYNBaseUnknown_var valueObject;
    dimension->GetValue(valueObject);
    if (ZYNIDrwDimValue_var value = valueObject.get()) {
      double along = 0.0;
      double across = 0.0;
      // Only the offset along counts as a move: offsets of 0 along and 5 across leave the flag
      // unset. One moved value is enough for the selection.
      if (SUCCEEDED(value->GetValueOffset(along, across)) && along != 0.0) _s.valueMoved = true;
    }
    ZYNIDrwDimSystem_var system = ZYNDrwDimServices::DimensionInASystem(dimension);
    // A dimension outside any system is free.
    if (!system) {
      ++_s.freeDimensionCount;
      return;
    }
    // A stacked system that does not bind its dimensions leaves them free.
    ZYNIDrwStackedDimSystem_var stacked(system.get());
    // Starts at 1, the binding mode, so a stacked system whose mode cannot be read keeps its
    // dimensions bound. A system that is not stacked binds them too.
    int mode = 1;
    if (stacked && SUCCEEDED(stacked->GetStackingMode(mode)) && mode != 1) ++_s.freeDimensionCount;
  }

  // Datum features, datum targets and coordinate dimensions are neither
  // balloons nor texts.
  void DatumBalloonOrText(ZYNBaseUnknown* object, ZYNPathElement& path) {
    if (Answers(object, IID_ZYNIDftDatumFeature) || Answers(object, IID_ZYNIDftDatumTarget) ||
        Answers(object, IID_ZYNIDftCoordDimension))
      return;
    // Tested before the text, so a balloon that also answers as a text is counted as a balloon
    // only.
    if (Answers(object, IID_ZYNIDftBalloon)) {
      ++_s.balloonCount;
      return;
    }
    // Noted before the text test, so it is set even for an object that does not answer
    // ZYNIDrwText.
    if (ZYNIDftComplexText_var(object)) _s.complexText = true;
    if (!ZYNIDrwText_var(object)) return;
    ++_s.textCount;
    if (ZYNIDbcCalloutManipulatable_var(object)) _s.calloutText = true;
    // A 2D detail found on the path means that the text was picked inside that detail. The
    // modifiable question is asked only for such texts.
    if (!path.FindElement(IID_ZYNI2DDetail)) return;
    ++_s.textInDetailCount;
    // Starts as modifiable, so only a successful answer of 0 sets the flag.
    unsigned char modifiable = 1;
    if (SUCCEEDED(ZYNDfsDittoServices::IsModifiable(ZYNBaseUnknown_var(object), modifiable)) && !modifiable)
      _s.textNotModifiable = true;
  }

  void AreaFill(ZYNBaseUnknown* object) {
    ZYNIDrwAreaFill_var fill(object);
    if (!fill) return;
    ++_s.areaFillCount;
    if (fill->IsIsolatable() == S_OK) ++_s.isolatableAreaFillCount;
  }

  void Welding(ZYNBaseUnknown* object) {
    if (!Answers(object, IID_ZYNIDftWelding)) return;
    ++_s.weldingCount;
    ZYNIDftWelding_var welding(object);
    // Asked only when the general link search found nothing so far; a welding linked to geometry
    // then counts as an associative link.
    unsigned char linked = 0;
    if (!_s.anyAssociativeLink && welding && SUCCEEDED(welding->IsLinkedToGeometry(linked)) && linked)
      _s.anyAssociativeLink = true;
  }

  void Ditto(ZYNBaseUnknown* object) {
    ZYNI2DDitto_var ditto(object);
    if (!ditto) return;
    ++_s.dittoCount;
    // S_OK alone marks a ditto as exposable; the others still count as dittos.
    if (ZYNDfsDittoServices::IsDittoExposable(ditto.get()) == S_OK) ++_s.exposableDittoCount;
  }

  // Axis lines and dittos are picked through the path object above them.
  void PathObject(ZYNPathElement& path) {
    // Both counts must already include the current element, so this step has to run after the axis
    // line test and Ditto.
    if (_s.axisOrCentreLineCount == 0 && _s.dittoCount == 0) return;
    ZYNBaseUnknown* element = path.FindElement(IID_ZYNIPathObject);
    if (!element) return;
    if (++_s.pathObjectCount == 1) _s.firstPathObject = element;
  }

  void Table(ZYNBaseUnknown* object) {
    if (!ZYNIDrwTable_var(object)) return;
    ++_s.tableCount;
    ZYNIDrwTableModel_var model(object);
    // A table without a model is still counted, but has no report or design table to look for.
    if (!model) return;
    // Only the first report found is examined, and its state alone is recorded here. Later tables
    // are still checked for a design table below.
    if (!_s.tableReport) {
      if (ZYNIReportRep_var report = GetTableReportRep(model)) {
        _s.tableReport = true;
        ZYNIDrwUpdateObservable_var observable(report->GetReport().get());
        if (observable && observable->IsUpToDate()) _s.reportUpToDate = true;
      }
    }
    if (ZYNIDesignTableAppExtn_var(model->GetApplicationObject().get())) _s.designTable = true;
  }

  void Image(ZYNBaseUnknown* object) {
    ZYNIDrwImageBase_var image(object);
    if (!image) return;
    // Starts at -1 so that an image that gives no type is not taken for type 0, the only type
    // counted here.
    int type = -1;
    image->GetImageType(type);
    if (type != 0) return;
    // The frame itself is not used; only whether the image answers S_OK for it matters.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (image->GetCropFrame(x1, y1, x2, y2) == S_OK) ++_s.croppableImageCount;
  }

  // Annotations follow the 3D model only in a drawing.
  void AnnotationsToUpdate(ZYNBaseUnknown* object) {
    if (!_s.uiActiveDrawing || _s.uiActiveLayout || _s.annotationsToUpdate) return;
    ZYNIDrwAnnotationUpdate_var update(object);
    if (!update) return;
    // Starts at 0, so a call that sets nothing does not mark the annotations. Status 2 is the only
    // value that does.
    int status = 0;
    update->GetUpdateStatus(status);
    if (status == 2) _s.annotationsToUpdate = true;
  }

  void Bom(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models) {
    if (!ZYNIDftBOM_var(object)) return;
    ++_s.bomCount;
    // Asked directly, without the 2D-layout exception that drawings, sheets and views get.
    ModelToLoadOf(object, models);
    ZYNIDrwUpdateObservable_var observable(object);
    if (observable && observable->IsUpToDate()) _s.reportUpToDate = true;
  }

  Summary& _s;
  ZYNFrmEditor* _editor;
  ZYNIDrwGenerativeToolBox* _toolbox;
  UpdateStatus _updateStatus;
};

}  // namespace

ZYNDftContextualMenuAdapt::ZYNDftContextualMenuAdapt() = default;
ZYNDftContextualMenuAdapt::~ZYNDftContextualMenuAdapt() = default;

// Fills the menu for the current selection, or leaves it without these items when there is nothing
// to offer. The UI-active object must lie on every selected path.
void ZYNDftContextualMenuAdapt::AddDrwContextualMenu(ZYNCmdContainer* menu, ZYNBaseUnknown* uiActive) {
  if (!uiActive || !menu || !ZYNSysDynamicCast<ZYNCmdAccess>(menu)) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Done before any of the returns below, so a request that ends early does not leave items of the
  // previous selection in the menu.
  for (const ZYNString& name : kRemovedItems) menu->RemoveChild(name);

  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  if (frame && frame->GetCurrentWorkbench() == "DrwCalloutWB") return;

  Summary summary;
  // Both are set from the same object. A 2D layout is a drawing too, so a step meant for plain
  // drawings has to test that the layout is absent, as AnnotationsToUpdate does.
  summary.uiActiveDrawing = uiActive;
  summary.uiActiveLayout = uiActive;

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNIDrwGenerativeToolBox_var toolbox;
  // Attach takes over the created reference, which ends with this call. The gatherer accepts an
  // empty handle.
  toolbox.Attach(ZYNCreateZYNIDrwGenerativeToolBox());

  ZYNCSO* selection = editor->GetCSO();
  if (!selection || selection->GetSize() <= 0) return;
  summary.selectionSize = selection->GetSize();

  // The callback captures this object, which is sound because the gatherer lives only as long as
  // this call.
  SummaryGatherer gatherer(summary, editor, toolbox.get(),
                           [this](ZYNBaseUnknown* object, unsigned char& status, char kind) {
                             return GetUpdateStatus(object, status, kind);
                           });
  // The selection is numbered from 1: a size of 3 reads elements 1, 2 and 3.
  for (int i = 1; i <= summary.selectionSize; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    // A skipped element still counts in selectionSize, so the size can be larger than the number
    // of leaves gathered.
    if (!path) continue;
    // One path that does not pass through the UI-active object ends the request with nothing
    // added, even if earlier elements were already gathered.
    if (!path->FindElement(uiActive)) return;
    // Puts the path's cursor at its end, so that the next call returns the leaf and not an element
    // above it.
    path->InitToLeafElement();
    ZYNBaseUnknown* leaf = path->NextFatherElement();
    if (!leaf) continue;
    gatherer.Gather(leaf, *path);
  }
  // Called once, after the loop, because the counts and flags describe the selection only when
  // every element was read.
  ZYNDftAddFrameMenuItems(menu, summary);
}

// Kind 1 asks for a drawing, 2 for a sheet and 3 for a view; any other kind fails. The status is 1
// from the start and changes only on S_OK, so callers must check the result before they rely on
// it.
HRESULT ZYNDftContextualMenuAdapt::GetUpdateStatus(ZYNBaseUnknown* object, unsigned char& status, char kind) {
  status = 1;
  if (!object) return E_FAIL;
  void* queried = nullptr;
  if (FAILED(object->QueryInterface(IID_ZYNBaseUnknown, &queried)) || !queried) return E_FAIL;
  ZYNBaseUnknown_var unknown;
  // Takes over the reference added by the query, so it is released on every return below.
  unknown.Attach(static_cast<ZYNBaseUnknown*>(queried));
  int upToDate = 1;
  HRESULT hr = E_FAIL;
  switch (kind) {
    case 1:
      hr = ZYNDfuDSVToolbox::GetDrawingUpdateStatus(unknown.get(), upToDate);
      break;
    case 2:
      hr = ZYNDfuDSVToolbox::GetSheetUpdateStatus(unknown.get(), upToDate);
      break;
    case 3:
      hr = ZYNDfuDSVToolbox::GetViewUpdateStatus(ZYNIDibView_var(unknown.get()), upToDate);
      break;
    default:
      return E_FAIL;
  }
  // Brings any nonzero answer down to 1, so callers see only 0 or 1.
  if (hr == S_OK) status = upToDate != 0 ? 1 : 0;
  return hr;
}

// Looks for a link in three places, in this order: the generative view's own link, the links its
// analyzer finds, and the view's make-up. The first hit gives S_OK; E_FAIL means no view or no
// link.
HRESULT ZYNDftContextualMenuAdapt::GetViewLink(ZYNIView* view) {
  if (!view) return E_FAIL;
  if (ZYNIDftView_var dftView = view) {
    ZYNBaseUnknown_var generativeView = dftView->GetGenerativeView();
    if (ZYNIDftGenView_var data = generativeView.get()) {
      if (data->GetLink()) return S_OK;
      if (ZYNIDftGenViewLinksAnalyzer_var analyzer = data->GetLinksAnalyzer()) {
        ZYNDftGenContext context;
        ZYNListValZYNBaseUnknown_var links;
        // An analyzer that succeeds with an empty list has found no link, so the search goes on to
        // the make-up.
        if (SUCCEEDED(analyzer->GetLinks(context, links)) && links.Size() > 0) return S_OK;
      }
    }
  }
  ZYNIDibViewMakeUp_var makeUp = ZYNDftModelToolbox::FindMakeup(view);
  if (makeUp) {
    ZYNBaseUnknown_var first;
    ZYNBaseUnknown_var second;
    makeUp->GetLinks(first, second);
    // The make-up counts as linked only when both ends are there; one alone is not enough.
    if (first && second) return S_OK;
  }
  return E_FAIL;
}

void ZYNDftContextualMenuAdapt::GetViewState(const ZYNBaseUnknown_var& object, int& withReference,
                                             int& orientationLinked) {
  // Both results are cleared first, so an object without a positioning link reports 0 and 0. They
  // are then set independently: a view may have a reference without a linked orientation.
  withReference = 0;
  orientationLinked = 0;
  ZYNIDbiViewPositioningLink_var link(object.get());
  if (!link) return;
  ZYNBaseUnknown_var reference;
  link->GetReferenceView(reference);
  if (reference) withReference = 1;
  // Starts at 0, so a call that sets nothing reads as not linked.
  unsigned char linked = 0;
  link->IsOrientationLinked(linked);
  if (linked) orientationLinked = 1;
}
