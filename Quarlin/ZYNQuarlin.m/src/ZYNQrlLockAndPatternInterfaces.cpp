// Identifiers and declarations of the lock-of-edition and pattern-properties
// interfaces; their special members are the library's own, so that other
// libraries derive from them against this one.
#include "ZYNIDrwPatternProperties.h"
#include "ZYNIQrlLockEdition.h"
#include "ZYNQrlRegistration.h"

const IID IID_ZYNIQrlLockEdition = {0x7BA6B624, 0xA3DA, 0x46D4, {0xB9, 0xF9, 0xBB, 0x78, 0x5F, 0xF8, 0x60, 0xE3}};
const IID IID_ZYNIDrwPatternProperties = {0x38F4D8B1, 0xCD02, 0x45B9, {0xA3, 0xE9, 0xB8, 0xD6, 0xC7, 0xA4, 0x96, 0x39}};

ZYNIQrlLockEdition::ZYNIQrlLockEdition() = default;
ZYNIQrlLockEdition::ZYNIQrlLockEdition(const ZYNIQrlLockEdition& other) = default;
ZYNIQrlLockEdition& ZYNIQrlLockEdition::operator=(const ZYNIQrlLockEdition& other) = default;
ZYNIQrlLockEdition::~ZYNIQrlLockEdition() = default;

ZYNIDrwPatternProperties::ZYNIDrwPatternProperties() = default;
ZYNIDrwPatternProperties::ZYNIDrwPatternProperties(const ZYNIDrwPatternProperties& other) = default;
ZYNIDrwPatternProperties& ZYNIDrwPatternProperties::operator=(const ZYNIDrwPatternProperties& other) = default;
ZYNIDrwPatternProperties::~ZYNIDrwPatternProperties() = default;

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlLockEdition)
ZYNQRL_DECLARE_INTERFACE(ZYNIDrwPatternProperties)
