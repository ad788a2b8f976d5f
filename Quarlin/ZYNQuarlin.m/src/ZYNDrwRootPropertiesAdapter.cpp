/*
 * Builds the ordered list of property editor names for a drawing's root. Fixed groups of names
 * alternate with three hooks that may add their own, so an addition lands at a known place between
 * the groups.
 */
#include "ZYNDrwRootPropertiesAdapter.h"

#include "ZYNDbiRecordToolbox.h"

namespace {
constexpr const char* kNewSheetEditorLevel = "ZYN_NewSheetEditor_Record";

const char* const kDraftingEditors[] = {
    "ZYNTPSEditor2DViewFrom3D",           "ZYNDrwEditorViewFrom3D",
    "ZYNDrwEditorMaterial",               "ZYNDrwEditorNewCallout",
    "ZYNDrwEditorCallout",                "ZYNDrwEditorPattern",
    "ZYNDrwEditorTableBorder",            "ZYNDrwEditorDimensionsSystem",
    "ZYNDrwDimEditorValueFormat",         "ZYNDrwDimEditorNumerical",
    "ZYNDrwEditorChamfer",                "ZYNDrwEditorTolerance",
    "ZYNDrwDimEditorDimensionLineFormat", "ZYNDrwDimEditorExtensionLineFormat",
    "ZYNDrwDimEditorDressUpText",         "ZYNDrwEditorFont",
    "ZYNDrwEditorLabel",                  "ZYNDrwEditorFrameAndPosition",
    "ZYNPropEditDitto",                   "ZYNDrwEditorPicture",
    "ZYNDrwEditorArrow",
};

const char* const kClosingEditors[] = {"ZYNDrwEditGVSStyle", "ZYNDrwEditorBOMFormat", "ZYNDrwEditorReportedProp",
                                       "ZYNGraphicPropertiesEditor", "ZYNFeatPropEditor"};
}  // namespace

// Returns an empty list if editors are not available. Otherwise the order is sheet editor,
// drafting editors, closing editors, with one hook after each group.
ZYNListValZYNString ZYNDrwRootPropertiesAdapter::GetListOfEditors() {
  ZYNListValZYNString names;
  if (!IsListOfEditorsAvailable()) return names;
  // The level is defined before it is tested, so that a definition made here already counts. If it
  // is still undefined, the name GDPropEditSheet is used.
  ZYNDbiRecordToolbox::DefineRecordCaptureLevel(kNewSheetEditorLevel);
  names.Append(ZYNString(ZYNDbiRecordToolbox::IsLevelDefined(kNewSheetEditorLevel) ? "ZYNDrwEditorSheet"
                                                                                      : "GDPropEditSheet"));
  AddEditorsAfterSheetEditor(names);
  for (const char* name : kDraftingEditors) names.Append(ZYNString(name));
  AddEditorsAfterDraftingEditors(names);
  for (const char* name : kClosingEditors) names.Append(ZYNString(name));
  AddEditorsAtEnd(names);
  return names;
}

// Does nothing and reports nothing.
void ZYNDrwRootPropertiesAdapter::GetAssociatedObject() {}
