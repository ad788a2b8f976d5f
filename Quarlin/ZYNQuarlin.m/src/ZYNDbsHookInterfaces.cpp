// Identifiers and declarations of the hook and property interfaces that
// other libraries implement.
#include "ZYNI2DLChangeViewSupport.h"
#include "ZYNIDbcCalloutManipulatable.h"
#include "ZYNIDbsLiveUIActivate.h"
#include "ZYNIDrwViewEditProperties.h"
#include "ZYNIDrwVisuEditProperties.h"
#include "ZYNQrlRegistration.h"

// Interfaces are found by comparing these values, so they have to stay the same in every library
// that asks for or implements them. Changing one digit makes QueryInterface fail for libraries
// built with the old value, without any compile error.
const IID IID_ZYNIDrwViewEditProperties = {
    0x1227DAFE, 0xDEB3, 0x4853, {0x8D, 0x71, 0x72, 0x82, 0x06, 0x8A, 0x61, 0x3C}};
const IID IID_ZYNIDrwVisuEditProperties = {
    0x0AE8CC01, 0x60BB, 0x4204, {0xBB, 0x3A, 0x26, 0xB4, 0xC4, 0xCE, 0xEF, 0x81}};
const IID IID_ZYNI2DLChangeViewSupport = {0x24136913, 0xD4B4, 0x4298, {0x83, 0x03, 0x61, 0x88, 0x42, 0xDF, 0xBF, 0x71}};
const IID IID_ZYNIDbcCalloutManipulatable = {
    0x48484EBA, 0x7106, 0x422D, {0xA5, 0x14, 0x92, 0x32, 0xE1, 0xD8, 0x27, 0x8B}};
const IID IID_ZYNIDbsLiveUIActivate = {0x8EEC94DF, 0x5368, 0x4C81, {0xB8, 0xE5, 0x5B, 0xC6, 0x9C, 0x94, 0x7E, 0x1A}};

ZYNQRL_DECLARE_INTERFACE(ZYNIDrwViewEditProperties)

// Out of line so that other libraries' implementations use these.
ZYNIDrwViewEditProperties::ZYNIDrwViewEditProperties() : ZYNBaseUnknown() {}
// The source is passed on to the base class explicitly; a user-written copy constructor that left
// it out would default-construct the base instead.
ZYNIDrwViewEditProperties::ZYNIDrwViewEditProperties(const ZYNIDrwViewEditProperties& other) : ZYNBaseUnknown(other) {}
// Each interface needs its own declaration here in addition to its identifier above.
ZYNQRL_DECLARE_INTERFACE(ZYNIDrwVisuEditProperties)
ZYNQRL_DECLARE_INTERFACE(ZYNI2DLChangeViewSupport)
ZYNQRL_DECLARE_INTERFACE(ZYNIDbcCalloutManipulatable)
ZYNQRL_DECLARE_INTERFACE(ZYNIDbsLiveUIActivate)
