// The platform's late types of 2D annotations derive from "DrwAnnotation":
// what is entered in the dictionary for annotations answers for each of
// them.
#include "ZYNDictionary.h"

namespace {
const bool g_declared = [] {
  for (const char* lateType :
       {"DrwText", "DrwTable", "DrwGDT", "DrwBalloon", "DrwDatumFeature", "DrwDatumTarget", "DrwWelding",
        "DrwRoughness", "Drw2DSymbol", "DrwDitto", "DrwCoordDimension", "DrwDimension"})
    ZYNDeclareLateTypeBase(lateType, "DrwAnnotation");
  return true;
}();
}  // namespace
