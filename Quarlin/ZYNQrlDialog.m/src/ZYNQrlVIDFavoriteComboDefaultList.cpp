#include "ZYNQrlVIDFavoriteComboDefaultList.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboDefaultList, ZYNBaseUnknown::MetaObject())

// The combo's property record finds this class by name: its meta-class exists
// from load on.
ZYNQRL_REGISTRATION(ZYNQrlMakeFavoriteComboDefaultListMeta) { ZYNQrlVIDFavoriteComboDefaultList::MetaObject(); }
