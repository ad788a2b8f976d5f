// The command headers of the drafting frame menu, as the drafting workbenches
// register them: one list for the tests and the host.
#include "SimMenu.h"

namespace sim::menu {

namespace {
// These names are registered with the default header kind. A header that needs another kind cannot
// be listed here, since the array carries names only; it gets its own call in
// RegisterDraftingFrameHeaders.
const char* const kDraftingFrameHeaders[] = {
    "ZYNDrwNewSheetHdr",
    "ZYNDrwNewDetailSheetHdr",
    "DrwDitto",
    "ZYNDrwInstantiateTextHdr",
    "ZYNDrwCalloutReframeHdr",
    "ZYNDbcInstantiateLabelHdr",
    "ZYNDbcInstantiateTableHdr",
    "2DInstantiateFixTogether",
    "ZYNDrwLoadViewSpecHdr",
    "ZYNDrwOpenViewSpecHdr",
    "ZYNDrwUpdateSelectionHdr",
    "ZYNDrwActivateSheetHdr",
    "ZYNDrwEditSheetFromContextHdr",
    "ZYNDrwEditFrameFromContextHdr",
    "ZYNDrwDisplayViewHdr",
    "ActivateView",
    "ZYNDrwViewReframeHdr",
    "ZYN2DLViewChangeViewSupportHdr",
    "RelativePosition",
    "DrwPositioning",
    "ZYNDrwSuperposeOnHdr",
    "ZYNDrwAlignViewsEltHdr",
    "DrwLink",
    "DrwUnLink",
    "ZYNDrwCreateViewPosLinkHdr",
    "ZYNDrwReplaceViewPosLinkHdr",
    "ZYNDrwDeleteViewPosLinkHdr",
    "ZYNDrwDupGenItemHdr",
    "DrwLeaderAdd",
    "ZYNDrwAssocPosReplaceHdr",
    "DrwPosLinkDelete",
    "DrwPosLinkCreate",
    "ZYNDrwAssocOriReplaceHdr",
    "DrwTextOrientDelete",
    "DrwTextOrientCreate",
    "ZYNDrwRouteLinkHdr",
    "DrwTextQryLink",
    "ZYNDrwUpdateAnnotHdr",
    "ZYNDrwUpdateBOMHdr",
    "ZYNDftBOMZoneViewHdr",
    "DrwTextIsolAttrLink",
    "ZYNDrwTableSortHdr",
    "ZYNDrwSplitTableHdr",
    "ZYNDrwBecomeModifiable",
    "DatumLocator",
    "DrwRestoreValuePosition",
    "DrwAlignIntoSystem",
    "DrwLineUp",
    "ZYNDrwGoToDetailHdr",
    "ZYNDrwAreaFillReplaceHdr",
    "ZYNDrwAreaFillModifHdr",
    "ZYNDrwAreaFillAdditionModifHdr",
    "ZYNDrwAreaFillSubstractionModifHdr",
    "ZYNDrwAreaFillIntersectionModifHdr",
    "DrwIsolate",
    "ZYNDrwPictureCropHdr",
};
}  // namespace

// The subset that deals with position and orientation links. RegisterDraftingFrameHeaders
// registers all of these names too, the rigid check among them through its separate call, so a
// name added here needs a registration there as well. Unlike the array above, this vector is
// filled by a constructor at start-up, so static initialisers in other source files must not rely
// on it.
const std::vector<const char*> kDraftingLinkHeaders = {
    "ZYNDrwAssocPosReplaceHdr",
    "DrwPosLinkDelete",
    "ZYNDrwCheckAssocPosRigidHdr",
    "DrwPosLinkCreate",
    "ZYNDrwAssocOriReplaceHdr",
    "DrwTextOrientDelete",
    "DrwTextOrientCreate",
};

void RegisterDraftingFrameHeaders() {
  for (const char* name : kDraftingFrameHeaders) RegisterHeader(name);
  // Radio and check headers pass their kind explicitly. Moving one of them into the array would
  // register it with the default kind instead.
  RegisterHeader("ZYNDrwAlignViewPosLinkRadioHdr", HeaderKind::Radio);
  RegisterHeader("ZYNDrwOrientViewPosLinkRadioHdr", HeaderKind::Radio);
  RegisterHeader("ZYNDrwCheckAssocPosRigidHdr", HeaderKind::Check);
}

}  // namespace sim::menu
