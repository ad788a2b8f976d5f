// Names of interfaces, for a type condition.
#pragma once

#include "ZYNLists.h"

struct ZYNQrlCtxBarConditionTypeList : public ZYNListValZYNString {
  using ZYNListValZYNString::ZYNListValZYNString;
};
