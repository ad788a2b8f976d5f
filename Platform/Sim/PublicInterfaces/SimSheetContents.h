// What a sheet holds besides its views: the contents root and the container
// of its members, listed by the interface they answer.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "SimObject.h"
#include "ZYNIDrwMemberContainer.h"
#include "ZYNIDrwSheetContents.h"

namespace sim::drafting {

class SheetContentsFacet : public ZYNIDrwSheetContents {
 public:
  ZYNIDrwMemberContainer_var GetMemberContainer() override;
  Ref<ZYNBaseUnknown> members;  // an object answering ZYNIDrwMemberContainer, or none
};

class MemberContainerFacet : public ZYNIDrwMemberContainer {
 public:
  HRESULT ListMembers(const IID& iid, ZYNListValZYNISpecObject_var& out) override;
  std::vector<Ref<Object>> members;  // listed when they answer the interface asked
  HRESULT answer = S_OK;             // a failure lists nothing
};

// Gives the sheet a contents root whose member container holds `members`;
// returns that container.
MemberContainerFacet* AddSheetMembers(Object& sheet, const std::vector<Object*>& members);

}  // namespace sim::drafting
