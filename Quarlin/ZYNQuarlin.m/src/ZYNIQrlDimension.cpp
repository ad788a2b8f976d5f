// Identifier, declaration and exported members of the measuring-mode
// interface.
#include "ZYNIQrlDimension.h"

#include "ZYNQrlRegistration.h"

// A query compares all 128 bits, so the value has to be unique and stay fixed once clients are
// built against it.
const IID IID_ZYNIQrlDimension = {0x05D0B927, 0x517B, 0x4780, {0xB5, 0xA4, 0xF5, 0x3C, 0xC9, 0x61, 0x2D, 0xD5}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlDimension)

ZYNIQrlDimension::ZYNIQrlDimension() = default;
ZYNIQrlDimension::ZYNIQrlDimension(const ZYNIQrlDimension& other) = default;
ZYNIQrlDimension& ZYNIQrlDimension::operator=(const ZYNIQrlDimension& other) = default;
ZYNIQrlDimension::~ZYNIQrlDimension() = default;
// Takes the name from InterfaceName rather than a second literal, which keeps it equal to the one
// MetaObject passes on.
const char* ZYNIQrlDimension::ClassName() { return InterfaceName(); }
const ZYNMetaClass* ZYNIQrlDimension::MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }
