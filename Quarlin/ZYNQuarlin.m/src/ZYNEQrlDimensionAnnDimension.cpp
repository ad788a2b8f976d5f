/*
 * Adapts annotation dimensions to the ZYNIQrlDimension interface, adding leader support to what
 * the base adapter offers. The measuring mode and the creation of leaders both go through the
 * dimension's data object, fetched by LeaderData, which reports a missing one so that callers just
 * return. The allowed modes depend instead on which specialised dimension interfaces the object
 * answers to.
 */
#include "ZYNEQrlDimensionAnnDimension.h"

#include "ZYNIAnnDimension.h"
#include "ZYNIAnnDimensionDistance.h"
#include "ZYNIAnnDimensionHole.h"
#include "ZYNIAnnDimensionRadius.h"
#include "ZYNIDftElementWithLeader.h"
#include "ZYNIDrwLeader.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
// The null entry ends the list for the registration, and the first entry also names the type in
// the class declaration below, so the order matters.
const char* const g_lateTypes[] = {"AnnDimension", nullptr};
}  // namespace

// A kind of the adapter it derives from.
ZYN_IMPLEMENT_CLASS(ZYNEQrlDimensionAnnDimension, ZYNMetaKind_DataExtension, ZYNQrlDimensionAdapt::MetaObject(),
                    g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIQrlDimensionZYNEQrlDimensionAnnDimension() { return new ZYNEQrlDimensionAnnDimension(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEQrlDimensionAnnDimension) {
  ZYNQrlRegisterExtension(ZYNEQrlDimensionAnnDimension::MetaObject(), ZYNIQrlDimension::ClassId(),
                          &CreateBOAZYNIQrlDimensionZYNEQrlDimensionAnnDimension, g_lateTypes);
}

namespace {
// The data the dimension's leaders are made from (a reference held), or null
// after the report.
ZYNIAnnDimensionData_var LeaderData(const ZYNIAnnDimension_var& dimension) {
  ZYNIAnnDimensionData_var data;
  data.Attach(dimension->GetDimensionData());
  if (!data) ZYNQRL_ASSERT_NULL_HANDLER();
  return data;
}
}  // namespace

ZYNQrlDimMeasuringMode ZYNEQrlDimensionAnnDimension::GetMeasuringMode() {
  ZYNIAnnDimension_var dimension = ZYNQRL_QUERY(ZYNIAnnDimension, GetImpl());
  // Without the interface or the data the answer is the zero-valued mode, not the base adapter's
  // one.
  if (!dimension) return ZYNQrlDimMeasuringMode{};
  ZYNIAnnDimensionData_var data = LeaderData(dimension);
  if (!data) return ZYNQrlDimMeasuringMode{};
  // A single existing leader is enough to override the mode of the base adapter.
  if (data->GetLeaderCount() >= 1) return ZYNQrlDimMeasuringModeWithLeader;
  return ZYNQrlDimensionAdapt::GetMeasuringMode();
}

void ZYNEQrlDimensionAnnDimension::GetAllowedMeasuringModes(ZYNRawCollint& modes) {
  ZYNQrlDimensionAdapt::GetAllowedMeasuringModes(modes);
  ZYNBaseUnknown* dimension = GetImpl();
  // The leader mode is added after the base modes, once at most, even if the object answers to
  // several of these interfaces.
  if (ZYNIAnnDimensionRadius_var(dimension) || ZYNIAnnDimensionDistance_var(dimension) ||
      ZYNIAnnDimensionHole_var(dimension))
    modes.Append(ZYNQrlDimMeasuringModeWithLeader);
}

// The new leader gets the next number, starts where the dimension's data says
// and points at the dimension's first two components.
HRESULT ZYNEQrlDimensionAnnDimension::AddLeader() {
  ZYNIAnnDimension_var dimension = ZYNQRL_QUERY(ZYNIAnnDimension, GetImpl());
  if (!dimension) return E_UNEXPECTED;
  ZYNIAnnDimensionData_var data = LeaderData(dimension);
  if (!data) return E_UNEXPECTED;
  ZYNMathPoint2D anchor(0, 0);
  ZYNMathPoint2D second(0, 0);
  data->GetLeaderPoints(anchor, second);

  ZYNIAnnDimensionGeometry_var geometry;
  geometry.Attach(data->GetGeometry());
  if (!geometry) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNOmxBaseVector components;
  geometry->GetComponents(components);
  const int n = components.Size();

  // Preparation comes before the count is read and the leader created; a failure stops here with
  // nothing created.
  if (FAILED(data->PrepareLeaders(0))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Read after the preparation so that the new number follows the current leaders: with 2 present,
  // the new one is number 3.
  const int count = data->GetLeaderCount();
  ZYNIDftElementWithLeader_var factory = ZYNQRL_QUERY(ZYNIDftElementWithLeader, dimension.get());
  if (!factory) return E_UNEXPECTED;
  ZYNBaseUnknown* made = nullptr;
  factory->CreateLeader(count + 1, anchor, made, 17);
  ZYNBaseUnknown_var created;
  created.Attach(made);
  // No leader came back: nothing was added, whatever the factory answered.
  if (!created) return E_FAIL;

  ZYNIDrwLeader_var leader(created);
  // The second component is tried only if the first was added and there are exactly two; with one
  // or three components only components[0] is used. A failure here does not change the result, as
  // the leader already exists.
  if (leader && n != 0 && SUCCEEDED(leader->AddElement(components[0], 0, 0)) && n == 2)
    leader->AddElement(components[1], 0, 0);
  return S_OK;
}
