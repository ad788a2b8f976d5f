// Identifier, declaration and exported members of the leader interface.
#include "ZYNIDbcLeader.h"

#include "ZYNQrlRegistration.h"

// The value must differ from that of every other interface, since a query tells them apart by it
// and not by name.
const IID IID_ZYNIDbcLeader = {0x67D1D00E, 0x3127, 0x40E6, {0xB1, 0xC5, 0x8E, 0xA5, 0x25, 0x44, 0x58, 0xBE}};

ZYNQRL_DECLARE_INTERFACE(ZYNIDbcLeader)

ZYNIDbcLeader::ZYNIDbcLeader() = default;
ZYNIDbcLeader::ZYNIDbcLeader(const ZYNIDbcLeader& other) = default;
ZYNIDbcLeader& ZYNIDbcLeader::operator=(const ZYNIDbcLeader& other) = default;
ZYNIDbcLeader::~ZYNIDbcLeader() = default;
const char* ZYNIDbcLeader::ClassName() { return InterfaceName(); }
// Uses InterfaceName, as ClassName does, so the two cannot disagree on the name.
const ZYNMetaClass* ZYNIDbcLeader::MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }
