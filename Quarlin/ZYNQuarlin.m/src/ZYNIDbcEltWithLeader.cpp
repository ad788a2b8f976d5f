// Identifier, declaration and exported members of the interface of
// annotations with leaders.
#include "ZYNIDbcEltWithLeader.h"

#include "ZYNQrlRegistration.h"

// Queries match the interface by these bytes alone, so a changed digit makes it a different
// interface to code already built with this value.
const IID IID_ZYNIDbcEltWithLeader = {0x637AFD93, 0xD220, 0x4981, {0xAF, 0x95, 0xE8, 0x31, 0x08, 0xD0, 0x01, 0xCF}};

ZYNQRL_DECLARE_INTERFACE(ZYNIDbcEltWithLeader)

ZYNIDbcEltWithLeader::ZYNIDbcEltWithLeader() = default;
ZYNIDbcEltWithLeader::ZYNIDbcEltWithLeader(const ZYNIDbcEltWithLeader& other) = default;
ZYNIDbcEltWithLeader& ZYNIDbcEltWithLeader::operator=(const ZYNIDbcEltWithLeader& other) = default;
ZYNIDbcEltWithLeader::~ZYNIDbcEltWithLeader() = default;
const char* ZYNIDbcEltWithLeader::ClassName() { return InterfaceName(); }
// Pairs the name that ClassName also returns with the class identifier, so both describe the same
// interface.
const ZYNMetaClass* ZYNIDbcEltWithLeader::MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }
