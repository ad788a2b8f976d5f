/*
 * Splits a representation into two bags of copies, leaders in the first and the rest in the
 * second, told apart by visual priority. The source is only read; Copy duplicates bags, lines and
 * points with their graphic attributes.
 */
#include "ZYNDrwAnnotRepServices.h"

#include "SimCatalogPreview.h"
#include "SimReset.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"

namespace {
bool g_fail = false;
const bool g_reset = sim::RegisterReset([] { g_fail = false; });

// A copy of the representation, or null for a kind that is not copied.
ZYN2DRep* Copy(const ZYN2DRep& rep) {
  ZYN2DRep* copy = nullptr;
  if (const auto* bag = dynamic_cast<const ZYN2DBagRep*>(&rep)) {
    ZYN2DBagRep* out = ZYN2DBagRep::CreateRep();
    if (!out) return nullptr;
    for (const ZYN2DRep* child : bag->GetChildren()) {
      // Bags are copied recursively, and one child that cannot be copied fails the whole bag.
      ZYN2DRep* c = Copy(*child);
      if (!c) {
        // The half-filled bag has not been handed to anyone yet, so it is destroyed here.
        out->Destroy();
        return nullptr;
      }
      out->AddChild(*c);
    }
    copy = out;
  } else if (const auto* line = dynamic_cast<const ZYN2DLineRep*>(&rep)) {
    float start[2], end[2];
    line->GetPoints(start, end);
    copy = ZYN2DLineRep::CreateRep(start[0], start[1], end[0], end[1]);
  } else if (const auto* point = dynamic_cast<const ZYN2DPointRep*>(&rep)) {
    float p[2];
    point->GetPoint(p);
    copy = ZYN2DPointRep::CreateRep(p, point->GetSymbol());
  }
  if (copy) copy->SetGraphicAttributeSet(rep.GetGraphicAttributeSet());
  return copy;
}

bool IsLeader(const ZYN2DRep& rep) {
  return rep.GetGraphicAttributeSet().GetVisualPriority() == ZYNDrwAnnotRepServices::LeaderVisualPriority;
}
}  // namespace

namespace sim::drafting {
void FailSplitRep(bool fail) { g_fail = fail; }
}  // namespace sim::drafting

HRESULT ZYNDrwAnnotRepServices::SplitRep(ZYN2DRep* rep, ZYN2DBagRep* first, ZYN2DBagRep* second, int option) {
  // Option 1 is the only one accepted.
  if (!rep || !first || !second || option != 1) return E_INVALIDARG;
  if (g_fail) return E_FAIL;
  const auto* bag = dynamic_cast<const ZYN2DBagRep*>(rep);
  if (!bag) {
    ZYN2DRep* copy = Copy(*rep);
    if (!copy) return E_FAIL;
    (IsLeader(*rep) ? first : second)->AddChild(*copy);
    return S_OK;
  }
  // Only direct children are sorted. A nested bag goes to one side whole, by its own priority,
  // whatever it contains.
  for (const ZYN2DRep* child : bag->GetChildren()) {
    ZYN2DRep* copy = Copy(*child);
    if (!copy) return E_FAIL;
    (IsLeader(*child) ? first : second)->AddChild(*copy);
  }
  return S_OK;
}
