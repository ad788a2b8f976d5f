// The platform's interface identifiers, and those the loaded library
// declares, are all distinct: two interfaces sharing one would answer each
// other's queries with the wrong object.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DIFIFilterAccess.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZYNBaseUnknown.h"
#include "ZYNDictionary.h"
#include "ZYNI2DAxis.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DDitto.h"
#include "ZYNI2DLClipping.h"
#include "ZYNI2DLSection.h"
#include "ZYNI2DLView.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNI2DLayout.h"
#include "ZYNI2DVisuExtent.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNI3DVisuPoints.h"
#include "ZYNIAlias.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIAnnApplicativeText.h"
#include "ZYNIAnnCallout.h"
#include "ZYNIAnnEltInContext.h"
#include "ZYNIAnnEltWithEAAttribute.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIBuildPath.h"
#include "ZYNICkeObject.h"
#include "ZYNICkeScalesServices.h"
#include "ZYNIDbiViewPositioningLink.h"
#include "ZYNIDftAnnDataFromStd.h"
#include "ZYNIDftAnnotation.h"
#include "ZYNIDftCatalogIntegration.h"
#include "ZYNIDftCheckableObject.h"
#include "ZYNIDftContextManager.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDftFramingDefinition.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDftReframeAreaDefinition.h"
#include "ZYNIDftReorderableObject.h"
#include "ZYNIDftSettingsRepository.h"
#include "ZYNIDftSheetViews.h"
#include "ZYNIDftStandard.h"
#include "ZYNIDftStyleManager.h"
#include "ZYNIDftViewEditor.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIDibBuildPathFromView.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDibTolerancesManager.h"
#include "ZYNIDibView.h"
#include "ZYNIDifAnnotationSetSession.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNIDifSupplementalGeometryInstance.h"
#include "ZYNIDrawing.h"
#include "ZYNIDriClipping.h"
#include "ZYNIDriFilter.h"
#include "ZYNIDrwDressUp.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIDrwLock.h"
#include "ZYNIDrwParmLinks.h"
#include "ZYNIDrwResult.h"
#include "ZYNIDrwStandard.h"
#include "ZYNIDrwPrivateText.h"
#include "ZYNIDrwSubString.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTextProperties.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNIDrwViewTextAccess.h"
#include "ZYNIGSM3DFurtiveGrid.h"
#include "ZYNIGSMCartesianGrid.h"
#include "ZYNIGSMWorkingSupport.h"
#include "ZYNIGSMWorkingSupportFactory.h"
#include "ZYNIGSMWorkingSupportSet.h"
#include "ZYNIHlrView.h"
#include "ZYNIIcon.h"
#include "ZYNIMovable.h"
#include "ZYNINavigateObject.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavOccurrence.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepInstance.h"
#include "ZYNIPLMNavRepOccurrence.h"
#include "ZYNIPLMNavRepReference.h"
#include "ZYNIPrtPart.h"
#include "ZYNISheet.h"
#include "ZYNISketch.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"
#include "ZYNIVisProperties.h"

namespace {

// Gathers interface identifiers from two sources, a table written out below and the list returned
// by ZYNListInterfaces, into one map from identifier to interface name. Each pair passes through
// the claim lambda, which records the first name seen for an identifier and reports any different
// name that turns up with the same one. The table goes first, so a clash between the two sources
// is reported against the name in the table. A last check on the size of the map makes sure that
// the rows of the table did not collapse into fewer identifiers.
TEST(InterfaceIdentifiers, EveryInterfaceHasAnIdentifierOfItsOwn) {
  // A new platform interface is covered by adding its header above and a row here. The rows may
  // stand in any order, since the map does the comparing; the order only decides which of two
  // clashing names is reported as the owner.
  const struct {
    // The name must be spelled as ZYNListInterfaces spells it. An interface found in both sources
    // is accepted only because the names are equal, so a misspelt row would be reported as a clash
    // with itself.
    const char* name;
    // A pointer keeps the row tied to the constant itself instead of a copy. Taking the address
    // also means that the constant must be defined somewhere in the program, or the test does not
    // link.
    const IID* iid;
  } platform[] = {
      {"DIFIFilterAccess", &IID_DIFIFilterAccess},
      {"PLMIOmbVirtualObjectDescriptor", &IID_PLMIOmbVirtualObjectDescriptor},
      {"ZYNBaseUnknown", &IID_ZYNBaseUnknown},
      {"ZYNI2DAxis", &IID_ZYNI2DAxis},
      {"ZYNI2DDetail", &IID_ZYNI2DDetail},
      {"ZYNI2DDitto", &IID_ZYNI2DDitto},
      {"ZYNI2DLClipping", &IID_ZYNI2DLClipping},
      {"ZYNI2DLSection", &IID_ZYNI2DLSection},
      {"ZYNI2DLView", &IID_ZYNI2DLView},
      {"ZYNI2DLViewInSection", &IID_ZYNI2DLViewInSection},
      {"ZYNI2DLayout", &IID_ZYNI2DLayout},
      {"ZYNI2DVisuExtent", &IID_ZYNI2DVisuExtent},
      {"ZYNI3DMOverallDimensions", &IID_ZYNI3DMOverallDimensions},
      {"ZYNI3DVisuPoints", &IID_ZYNI3DVisuPoints},
      {"ZYNIAlias", &IID_ZYNIAlias},
      {"ZYNIAnn2DSymbol", &IID_ZYNIAnn2DSymbol},
      {"ZYNIAnnAnnotationSet", &IID_ZYNIAnnAnnotationSet},
      {"ZYNIAnnApplicativeText", &IID_ZYNIAnnApplicativeText},
      {"ZYNIAnnCallout", &IID_ZYNIAnnCallout},
      {"ZYNIAnnEltInContext", &IID_ZYNIAnnEltInContext},
      {"ZYNIAnnEltWithEAAttribute", &IID_ZYNIAnnEltWithEAAttribute},
      {"ZYNIAnnotationStandard", &IID_ZYNIAnnotationStandard},
      {"ZYNIBuildPath", &IID_ZYNIBuildPath},
      {"ZYNICkeObject", &IID_ZYNICkeObject},
      {"ZYNICkeScalesServices", &IID_ZYNICkeScalesServices},
      {"ZYNIDbiViewPositioningLink", &IID_ZYNIDbiViewPositioningLink},
      {"ZYNIDftAnnDataFromStd", &IID_ZYNIDftAnnDataFromStd},
      {"ZYNIDftAnnotation", &IID_ZYNIDftAnnotation},
      {"ZYNIDftCatalogIntegration", &IID_ZYNIDftCatalogIntegration},
      {"ZYNIDftCheckableObject", &IID_ZYNIDftCheckableObject},
      {"ZYNIDftContextManager", &IID_ZYNIDftContextManager},
      {"ZYNIDftElementWithStandard", &IID_ZYNIDftElementWithStandard},
      {"ZYNIDftInheritedViewLock", &IID_ZYNIDftInheritedViewLock},
      {"ZYNIDftReframeAreaDefinition", &IID_ZYNIDftReframeAreaDefinition},
      {"ZYNIDftReorderableObject", &IID_ZYNIDftReorderableObject},
      {"ZYNIDftSettingsRepository", &IID_ZYNIDftSettingsRepository},
      {"ZYNIDftSheetViews", &IID_ZYNIDftSheetViews},
      {"ZYNIDftStandard", &IID_ZYNIDftStandard},
      {"ZYNIDftStyleManager", &IID_ZYNIDftStyleManager},
      {"ZYNIDftViewEditor", &IID_ZYNIDftViewEditor},
      {"ZYNIDftViewPositioning", &IID_ZYNIDftViewPositioning},
      {"ZYNIDibBansenOwner", &IID_ZYNIDibBansenOwner},
      {"ZYNIDibBansenProperties", &IID_ZYNIDibBansenProperties},
      {"ZYNIDibBuildPathFromView", &IID_ZYNIDibBuildPathFromView},
      {"ZYNIDibStandardContent", &IID_ZYNIDibStandardContent},
      {"ZYNIDibSupportPlane", &IID_ZYNIDibSupportPlane},
      {"ZYNIDibView", &IID_ZYNIDibView},
      {"ZYNIDifAnnotationSetSession", &IID_ZYNIDifAnnotationSetSession},
      {"ZYNIDifCapture", &IID_ZYNIDifCapture},
      {"ZYNIDifCaptureInstance", &IID_ZYNIDifCaptureInstance},
      {"ZYNIDifSupplementalGeometryInstance", &IID_ZYNIDifSupplementalGeometryInstance},
      {"ZYNIDrawing", &IID_ZYNIDrawing},
      {"ZYNIDriClipping", &IID_ZYNIDriClipping},
      {"ZYNIDriFilter", &IID_ZYNIDriFilter},
      {"ZYNIDrwEltInView", &IID_ZYNIDrwEltInView},
      {"ZYNIDrwLock", &IID_ZYNIDrwLock},
      {"ZYNIDibTolerancesManager", &IID_ZYNIDibTolerancesManager},
      {"ZYNIDftFramingDefinition", &IID_ZYNIDftFramingDefinition},
      {"ZYNIDrwDressUp", &IID_ZYNIDrwDressUp},
      {"ZYNIDrwParmLinks", &IID_ZYNIDrwParmLinks},
      {"ZYNIDrwResult", &IID_ZYNIDrwResult},
      {"ZYNIDrwStandard", &IID_ZYNIDrwStandard},
      {"ZYNIDrwPrivateText", &IID_ZYNIDrwPrivateText},
      {"ZYNIDrwSubString", &IID_ZYNIDrwSubString},
      {"ZYNIDrwTable", &IID_ZYNIDrwTable},
      {"ZYNIDrwTextProperties", &IID_ZYNIDrwTextProperties},
      {"ZYNIDrwTextTemplate", &IID_ZYNIDrwTextTemplate},
      {"ZYNIDrwViewTextAccess", &IID_ZYNIDrwViewTextAccess},
      {"ZYNIGSM3DFurtiveGrid", &IID_ZYNIGSM3DFurtiveGrid},
      {"ZYNIGSMCartesianGrid", &IID_ZYNIGSMCartesianGrid},
      {"ZYNIGSMWorkingSupport", &IID_ZYNIGSMWorkingSupport},
      {"ZYNIGSMWorkingSupportFactory", &IID_ZYNIGSMWorkingSupportFactory},
      {"ZYNIGSMWorkingSupportSet", &IID_ZYNIGSMWorkingSupportSet},
      {"ZYNIHlrView", &IID_ZYNIHlrView},
      {"ZYNIIcon", &IID_ZYNIIcon},
      {"ZYNIMovable", &IID_ZYNIMovable},
      {"ZYNINavigateObject", &IID_ZYNINavigateObject},
      {"ZYNIPLMNavInstance", &IID_ZYNIPLMNavInstance},
      {"ZYNIPLMNavOccurrence", &IID_ZYNIPLMNavOccurrence},
      {"ZYNIPLMNavReference", &IID_ZYNIPLMNavReference},
      {"ZYNIPLMNavRepInstance", &IID_ZYNIPLMNavRepInstance},
      {"ZYNIPLMNavRepOccurrence", &IID_ZYNIPLMNavRepOccurrence},
      {"ZYNIPLMNavRepReference", &IID_ZYNIPLMNavRepReference},
      {"ZYNIPrtPart", &IID_ZYNIPrtPart},
      {"ZYNISheet", &IID_ZYNISheet},
      {"ZYNISketch", &IID_ZYNISketch},
      {"ZYNISpecObject", &IID_ZYNISpecObject},
      {"ZYNIView", &IID_ZYNIView},
      {"ZYNIVisProperties", &IID_ZYNIVisProperties},
  };
  // Keyed by the text form, which std::map can order without a comparison for IID. The check
  // therefore relies on ZYNGUIDToString giving different texts for different identifiers. The map
  // owns copies of the names, so it does not depend on how long the listed entries live.
  std::map<std::string, std::string> owners;  // identifier text -> interface
  // Captures owners by reference, so claims from both loops below land in the same map and are
  // checked against each other as well as within their own source.
  auto claim = [&](const std::string& name, const IID& iid) {
    // try_emplace leaves an existing entry alone and returns it with fresh set to false. The first
    // claimant thus stays the owner, and a third interface with the same identifier is still
    // compared with the first.
    auto [at, fresh] = owners.try_emplace(ZYNGUIDToString(iid), name);
    // A second claim passes only under the same name, as when an interface is both in the table
    // and declared by the library. If A and B shared an identifier and A came first, the message
    // would read that B has the identifier of A. EXPECT lets the loops go on, so one run reports
    // every clash.
    EXPECT_TRUE(fresh || at->second == name) << name << " has the identifier of " << at->second;
  };
  // Once this loop is through, each identifier in the table has an owner, against which the
  // declared interfaces are then measured.
  for (const auto& p : platform) claim(p.name, *p.iid);
  // These entries carry the identifier by value, not by pointer as in the table. An interface
  // declared here and absent from the table simply adds a new entry to the map.
  for (const ZYNInterfaceEntry& declared : ZYNListInterfaces()) claim(declared.name, declared.iid);
  // Rows with distinct identifiers give one entry each, and the declared interfaces can only add
  // more, so the size may exceed the table but not fall below it. An empty list from
  // ZYNListInterfaces would still pass, with the two numbers equal.
  EXPECT_GE(owners.size(), std::size(platform));
}

}  // namespace
