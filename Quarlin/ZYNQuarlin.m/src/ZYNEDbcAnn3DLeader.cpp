/*
 * Adapts a 3D leader to the common leader interface, so that callers can treat it like a 2D one.
 * Each method asks the extended object for its 3D leader interface again through Leader and keeps
 * nothing between calls. Nearly all of them then forward to one platform method; the related
 * object is instead read from the document tree. Without that interface, a method returns an empty
 * handle, an error or a fixed number, or does nothing.
 */
#include "ZYNEDbcAnn3DLeader.h"

#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDbcAnn3DLeader, ZYNIDbcLeader, "Ann3DLeader")

ZYNIAnn3DLeader_var ZYNEDbcAnn3DLeader::Leader() const { return ZYNQRL_QUERY(ZYNIAnn3DLeader, GetImpl()); }

ZYNIDrwAssociativePosition_var ZYNEDbcAnn3DLeader::GetAssociativePosition() {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->GetAssociativePosition() : ZYNIDrwAssociativePosition_var();
}

ZYNIDrwAssociativeOrientation_var ZYNEDbcAnn3DLeader::GetAssociativeOrientation() {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->GetAssociativeOrientation() : ZYNIDrwAssociativeOrientation_var();
}

// The platform's status goes back unchanged, so E_UNEXPECTED can mean a missing leader interface
// or the leader's own answer.
HRESULT ZYNEDbcAnn3DLeader::LeaderOperation3(ZYNBaseUnknown* element, int first, int second) {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->AddElement(element, first, second) : E_UNEXPECTED;
}

// The numbers of the common operations do not follow the platform's: operation 4 here is
// Operation18 there, while the platform's Operation4 serves LeaderOperation9. Match by the call,
// not by the number.
HRESULT ZYNEDbcAnn3DLeader::LeaderOperation4(void* argument, int value) {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation18(argument, value) : E_UNEXPECTED;
}

// A 3D leader belongs to the object that holds it in the document tree.
ZYNISpecObject_var ZYNEDbcAnn3DLeader::GetRelatedSpecObject() {
  // This goes through the feature interface and not through Leader, so it works without the 3D
  // leader interface. Either a missing feature or a missing father ends in an empty handle.
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, GetImpl());
  if (!feature) return ZYNISpecObject_var();
  ZYNBaseUnknown_var father;
  father.Attach(feature->GetFather());
  return ZYNISpecObject_var(father);
}

// Without a leader the answer is -1, as in LeaderOperation12, whereas LeaderOperation10 answers 0.
int ZYNEDbcAnn3DLeader::LeaderOperation6() {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation7() : -1;
}

// With no status to return, a missing leader leaves the call without effect and the caller is not
// told.
void ZYNEDbcAnn3DLeader::LeaderOperation7(int value) {
  if (ZYNIAnn3DLeader_var leader = Leader()) leader->Operation11(value);
}

void ZYNEDbcAnn3DLeader::LeaderOperation8(void* argument) {
  if (ZYNIAnn3DLeader_var leader = Leader()) leader->Operation3(argument);
}

void ZYNEDbcAnn3DLeader::LeaderOperation9(void* first, void* second) {
  if (ZYNIAnn3DLeader_var leader = Leader()) leader->Operation4(first, second);
}

int ZYNEDbcAnn3DLeader::LeaderOperation10() {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation5() : 0;
}

void ZYNEDbcAnn3DLeader::LeaderOperation11(void* argument) {
  if (ZYNIAnn3DLeader_var leader = Leader()) leader->Operation1(argument);
}

int ZYNEDbcAnn3DLeader::LeaderOperation12() {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation2() : -1;
}

HRESULT ZYNEDbcAnn3DLeader::LeaderOperation13(void* argument) {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation14(argument) : E_UNEXPECTED;
}

HRESULT ZYNEDbcAnn3DLeader::LeaderOperation14(unsigned char flag) {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation15(flag) : E_UNEXPECTED;
}

// The caller's integer is written only once the leader answers, and then
// always: 0 when the platform wrote nothing.
HRESULT ZYNEDbcAnn3DLeader::LeaderOperation15(int& value) {
  ZYNIAnn3DLeader_var leader = Leader();
  if (!leader) return E_UNEXPECTED;
  // Reading into a local first gives the caller a defined value even when the call fails: the
  // value is then 0 or whatever was written, and the status tells which case it is.
  int read = 0;
  HRESULT hr = leader->Operation12(read);
  value = read;
  return hr;
}

HRESULT ZYNEDbcAnn3DLeader::LeaderOperation16(int value) {
  ZYNIAnn3DLeader_var leader = Leader();
  return leader ? leader->Operation13(value) : E_UNEXPECTED;
}
