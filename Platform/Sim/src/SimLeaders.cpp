/*
 * Leader objects that log the calls made to them and reply with preset answers. Several facet
 * methods pass through a SlotRecorder, which stores the slot number and arguments and then looks
 * the reply up by slot, so answers are set beforehand and the log is read afterwards. The two
 * factories at the end assemble named leader objects from facets.
 */
#include "SimLeaders.h"

#include "SimAnnotations.h"
#include "SimDrafting.h"

namespace sim {

std::string ToString(const SlotCall& call) {
  std::string out = std::to_string(call.slot) + "(";
  for (std::size_t i = 0; i < call.arguments.size(); ++i) out += (i ? ", " : "") + std::to_string(call.arguments[i]);
  return out + ")";
}

void PrintTo(const SlotCall& call, std::ostream* out) { *out << ToString(call); }

// The call is logged before its answer is looked up, so a failing call appears in the log too. A
// slot with no entry in answers gives 0, which is S_OK: if answers holds only slot 28, slot 32
// succeeds.
int SlotRecorder::Record(int slot, std::vector<std::intptr_t> arguments) {
  calls.push_back({slot, std::move(arguments)});
  auto found = answers.find(slot);
  return found == answers.end() ? 0 : found->second;
}

}  // namespace sim

namespace sim::leaders {

ZYNISpecObject_var DrwLeaderOperations::GetRelatedSpecObject() {
  recorder.Record(23, {});
  return ZYNISpecObject_var(related.get());
}

HRESULT DrwLeaderOperations::Operation28(int& value) {
  HRESULT answer = recorder.Record(28, {value});
  // The value is replaced even when the answer is a failure code; with outValue unset the caller's
  // value stays as it was.
  if (recorder.outValue) value = *recorder.outValue;
  return answer;
}

HRESULT DrwLeaderOperations::AddElement(ZYNBaseUnknown* element, int first, int second) {
  HRESULT answer = recorder.Record(32, {Address(element), first, second});
  // The log holds the attempt either way, but elements grows only on success with a non-null
  // element.
  if (SUCCEEDED(answer) && element) elements.emplace_back(element);
  return answer;
}

HRESULT Ann3DLeaderFacet::Operation12(int& value) {
  HRESULT answer = recorder.Record(12, {value});
  if (recorder.outValue) value = *recorder.outValue;
  return answer;
}

ZYNIDrwAssociativePosition_var Ann3DLeaderFacet::GetAssociativePosition() {
  recorder.Record(17, {});
  return ZYNIDrwAssociativePosition_var(position.get());
}

ZYNIDrwAssociativeOrientation_var Ann3DLeaderFacet::GetAssociativeOrientation() {
  recorder.Record(19, {});
  return ZYNIDrwAssociativeOrientation_var(orientation.get());
}

ZYNIAnn3DLeader_var EltWith3DLeaderFacet::GetLeader(int index) {
  // Positions count from 1, so index 1 reads leaders[0], while 0 or a number above GetNbLeader()
  // gives an empty handle.
  if (index < 1 || index > GetNbLeader()) return ZYNIAnn3DLeader_var();
  return ZYNIAnn3DLeader_var(leaders[static_cast<std::size_t>(index - 1)].get());
}

HRESULT EltWith3DLeaderFacet::RemoveLeader(int index) {
  // Noted before the checks, so refused and out-of-range requests are recorded as well.
  removed.push_back(index);
  // A preset failure takes precedence over the range check and leaves the list untouched.
  if (FAILED(removeAnswer)) return removeAnswer;
  if (index < 1 || index > GetNbLeader()) return E_INVALIDARG;
  leaders.erase(leaders.begin() + (index - 1));
  return S_OK;
}

Ref<Object> NewDrwLeader(const std::string& name) {
  Ref<Object> leader = Object::Make("DrwLeader");
  leader->name = name;
  leader->Add<drafting::LeaderFacet>();
  return leader;
}

Ref<Object> NewAnn3DLeader(const std::string& name) {
  Ref<Object> leader = Object::Make("Ann3DLeader");
  leader->name = name;
  leader->Add<Ann3DLeaderFacet>();
  leader->Add<drafting::SpecObjectFacet>();
  return leader;
}

}  // namespace sim::leaders
