/*
 * Lets 2D and 3D annotations list and remove their leaders through one interface. The 2D
 * annotation interface is the main one: GetLeaders requires it and adds the 3D leaders after the
 * 2D ones, and the numbered operations forward to it alone. RemoveLeader instead goes by the kind
 * of leader it is given, and so can remove a 3D leader without the 2D interface.
 */
#include "ZYNEDbcEltWithLeader.h"

#include "ZYNIAnnEltWith3DLeader.h"
#include "ZYNIDbcLeader.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDbcEltWithLeader, ZYNIDbcEltWithLeader, "DftCoordDimension", "DrwAnnBroken", "DftBalloon",
                      "DftDatumFeature", "DftDatumTarget", "DrwDimension", "DrwDetail", "DrwGDT", "DftGDT", "DftRough",
                      "DrwSimpleText", "DrwTable", "DrwText", "DrwWelding", "AnnCalloutText", "DftArrow",
                      "ZYNTPSCoordDim", "ZYNTPSDatum", "ZYNTPSFlagNote", "ZYNTPSNoa", "ZYNTPSNonSemanticDatum",
                      "ZYNTPSNonSemanticGDT", "ZYNTPSNonSemanticTarget", "ZYNTPSRoughness", "ZYNTPSTarget",
                      "ZYNTPSText", "ZYNTPSToleranceWithDRF", "ZYNTPSToleranceWithoutDRF", "ZYNTPSWeld",
                      "ZYNTPSUndefinedEdgeSymbol", "ZYNTPSTable", "ZYNTPSLabel", "ZYNTPSTransitionSpecification",
                      "ZYNTPSBalloon", "DrwLeader", "AnnViewText", "DrwAnnSymbol", "AnnAppText", "AnnIndicatorEdge",
                      "AnnTransitionSymbol", "PCCMemDIFLabelTemplate", "PCCMemDIFTextTemplate",
                      "PCCMemDIFTableTemplate")

namespace {
// Appends each leader that answers the leader interface, in index order.
template <class Leaders>
void AppendLeaders(Leaders& owner, ZYNOmxBaseVector& leaders) {
  // The indexes run from 1 to the count inclusive. A leader without the common interface is left
  // out, so the list can be shorter than the count and its positions need not match the owner's
  // indexes.
  const int count = owner->GetNbLeader();
  for (int i = 1; i <= count; ++i) {
    ZYNIDbcLeader_var leader = ZYNQRL_QUERY(ZYNIDbcLeader, owner->GetLeader(i).get());
    if (leader) leaders.Append(leader);
  }
}
}  // namespace

ZYNIDrwEltWithLeader_var ZYNEDbcEltWithLeader::Annotation() const {
  return ZYNQRL_QUERY(ZYNIDrwEltWithLeader, GetImpl());
}

// The platform numbers do not follow the ones here. Operations 7 and 8 even cross over: 7 calls
// Operation8 and 8 calls Operation7.
HRESULT ZYNEDbcEltWithLeader::EltWithLeaderOperation1(void* argument) {
  ZYNIDrwEltWithLeader_var annotation = Annotation();
  return annotation ? annotation->Operation11(argument) : E_UNEXPECTED;
}

HRESULT ZYNEDbcEltWithLeader::EltWithLeaderOperation2(void* first, void* second) {
  ZYNIDrwEltWithLeader_var annotation = Annotation();
  return annotation ? annotation->Operation12(first, second) : E_UNEXPECTED;
}

// An annotation without the 2D interface lists nothing, even its 3D leaders.
HRESULT ZYNEDbcEltWithLeader::GetLeaders(ZYNOmxBaseVector& leaders) {
  // The list is emptied before the interface is checked, so a failed call leaves it empty and not
  // with old entries.
  leaders.RemoveAll();
  ZYNIDrwEltWithLeader_var annotation = Annotation();
  if (!annotation) return E_UNEXPECTED;
  AppendLeaders(annotation, leaders);
  // Not having 3D leaders is no error; the 2D ones alone are a complete answer.
  if (ZYNIAnnEltWith3DLeader_var annotation3D = GetImpl()) AppendLeaders(annotation3D, leaders);
  return S_OK;
}

// A failed removal is passed on: the caller must not believe the leader gone.
HRESULT ZYNEDbcEltWithLeader::RemoveLeader(ZYNBaseUnknown* leader) {
  // The 2D interface is tried first. A leader that answers it never reaches the 3D search, even
  // when the removal fails.
  if (ZYNIDrwLeader_var leader2D = leader) {
    ZYNIDrwEltWithLeader_var annotation = Annotation();
    if (!annotation) return E_UNEXPECTED;
    HRESULT hr = annotation->RemoveLeader(leader2D);
    // Other success codes are folded into S_OK, so the caller sees either a failure or S_OK.
    return FAILED(hr) ? hr : S_OK;
  }
  ZYNIAnn3DLeader_var leader3D = ZYNQRL_QUERY(ZYNIAnn3DLeader, leader);
  if (!leader3D) return E_UNEXPECTED;
  ZYNIAnnEltWith3DLeader_var annotation = ZYNQRL_QUERY(ZYNIAnnEltWith3DLeader, GetImpl());
  if (!annotation) return E_UNEXPECTED;
  // The 3D interface removes by index, so the leader must first be found by comparison. With three
  // leaders and the second one equal, index 1 is passed over, RemoveLeader(2) is called and the
  // loop ends.
  const int count = annotation->GetNbLeader();
  for (int i = 1; i <= count; ++i) {
    ZYNIAnn3DLeader_var item = ZYNQRL_QUERY(ZYNIAnn3DLeader, annotation->GetLeader(i).get());
    if (!item || !item->IsEqual(leader3D)) continue;
    HRESULT hr = annotation->RemoveLeader(i);
    // Returning at once matters, because the count was read before the removal and no longer
    // describes the list.
    return FAILED(hr) ? hr : S_OK;
  }
  // A 3D leader that this annotation does not hold counts as already removed, hence success.
  return S_OK;
}

void ZYNEDbcEltWithLeader::EltWithLeaderOperation5(void* first, void* second) {
  if (ZYNIDrwEltWithLeader_var annotation = Annotation()) annotation->Operation9(first, second);
}

ZYNDrwEltWithLeaderWords ZYNEDbcEltWithLeader::EltWithLeaderOperation6(int value) {
  ZYNIDrwEltWithLeader_var annotation = Annotation();
  // Without the interface the caller gets a value-initialized structure, with no status to tell it
  // from a real answer.
  return annotation ? annotation->Operation10(value) : ZYNDrwEltWithLeaderWords{};
}

HRESULT ZYNEDbcEltWithLeader::EltWithLeaderOperation7(void* argument) {
  ZYNIDrwEltWithLeader_var annotation = Annotation();
  return annotation ? annotation->Operation8(argument) : E_UNEXPECTED;
}

HRESULT ZYNEDbcEltWithLeader::EltWithLeaderOperation8(unsigned char flag) {
  ZYNIDrwEltWithLeader_var annotation = Annotation();
  return annotation ? annotation->Operation7(flag) : E_UNEXPECTED;
}
