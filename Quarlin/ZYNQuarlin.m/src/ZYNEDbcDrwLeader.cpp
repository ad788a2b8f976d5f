/*
 * Adapts a 2D drafting leader to the same common interface that the 3D leader adapter serves, with
 * the same fallback values. Each call fetches the drafting leader afresh through Leader and
 * forwards to it, so no state is held here. Unlike its 3D counterpart, it asks the leader itself
 * for the related object.
 */
#include "ZYNEDbcDrwLeader.h"

#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDbcDrwLeader, ZYNIDbcLeader, "DrwLeader")

ZYNIDrwLeader_var ZYNEDbcDrwLeader::Leader() const { return ZYNQRL_QUERY(ZYNIDrwLeader, GetImpl()); }

// The platform hands the links as plain handles.
ZYNIDrwAssociativePosition_var ZYNEDbcDrwLeader::GetAssociativePosition() {
  // Wrapping the link in the typed handle makes both branches of the conditional the same type.
  // The orientation below is handled the same way.
  ZYNIDrwLeader_var leader = Leader();
  return leader ? ZYNIDrwAssociativePosition_var(leader->GetPositionalLink()) : ZYNIDrwAssociativePosition_var();
}

ZYNIDrwAssociativeOrientation_var ZYNEDbcDrwLeader::GetAssociativeOrientation() {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? ZYNIDrwAssociativeOrientation_var(leader->GetOrientationLink()) : ZYNIDrwAssociativeOrientation_var();
}

HRESULT ZYNEDbcDrwLeader::LeaderOperation3(ZYNBaseUnknown* element, int first, int second) {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->AddElement(element, first, second) : E_UNEXPECTED;
}

// The platform numbering differs from the 3D interface as well: this is Operation33 here and
// Operation18 there. A forwarding line copied from the 3D adapter would reach another operation;
// Operation4, for example, takes two pointers there and no argument here.
HRESULT ZYNEDbcDrwLeader::LeaderOperation4(void* argument, int value) {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation33(argument, value) : E_UNEXPECTED;
}

// A missing leader gives an empty handle; otherwise the leader's answer is passed on as it is,
// empty or not.
ZYNISpecObject_var ZYNEDbcDrwLeader::GetRelatedSpecObject() {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->GetRelatedSpecObject() : ZYNISpecObject_var();
}

// The fallback is -1 here and in LeaderOperation12, but 0 in LeaderOperation10, in step with the
// 3D adapter. Callers that handle both kinds of leader depend on the pairs staying equal.
int ZYNEDbcDrwLeader::LeaderOperation6() {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation9() : -1;
}

// Nothing is reported when the leader interface is missing; the value is simply dropped.
void ZYNEDbcDrwLeader::LeaderOperation7(int value) {
  if (ZYNIDrwLeader_var leader = Leader()) leader->Operation13(value);
}

void ZYNEDbcDrwLeader::LeaderOperation8(void* argument) {
  if (ZYNIDrwLeader_var leader = Leader()) leader->Operation5(argument);
}

void ZYNEDbcDrwLeader::LeaderOperation9(void* first, void* second) {
  if (ZYNIDrwLeader_var leader = Leader()) leader->Operation6(first, second);
}

int ZYNEDbcDrwLeader::LeaderOperation10() {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation7() : 0;
}

void ZYNEDbcDrwLeader::LeaderOperation11(void* argument) {
  if (ZYNIDrwLeader_var leader = Leader()) leader->Operation3(argument);
}

int ZYNEDbcDrwLeader::LeaderOperation12() {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation4() : -1;
}

// Operations 13, 14 and 16 hand back the leader's own status, success codes other than S_OK
// included.
HRESULT ZYNEDbcDrwLeader::LeaderOperation13(void* argument) {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation30(argument) : E_UNEXPECTED;
}

HRESULT ZYNEDbcDrwLeader::LeaderOperation14(unsigned char flag) {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation31(flag) : E_UNEXPECTED;
}

// The caller's integer is written only once the leader answers, and then
// always: 0 when the platform wrote nothing.
HRESULT ZYNEDbcDrwLeader::LeaderOperation15(int& value) {
  ZYNIDrwLeader_var leader = Leader();
  // On this early return the caller's integer keeps its old value, so the status has to be tested
  // before the integer is used.
  if (!leader) return E_UNEXPECTED;
  int read = 0;
  HRESULT hr = leader->Operation28(read);
  value = read;
  return hr;
}

HRESULT ZYNEDbcDrwLeader::LeaderOperation16(int value) {
  ZYNIDrwLeader_var leader = Leader();
  return leader ? leader->Operation29(value) : E_UNEXPECTED;
}
