// Leaders of 2D and 3D annotations and the annotations that carry them. The
// operations known only by their position record each call (its position and
// arguments) and give the answer scripted for that position, so that a test
// sees which platform operation a call reached and with what.
#pragma once

#include "SimGuard.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIAnn3DLeader.h"
#include "ZYNIAnnEltWith3DLeader.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwLeader.h"

namespace sim {

// One call of an operation known by its position: pointers are kept as
// their addresses, a boolean as its byte, an out-integer as the value it held
// on entry.
struct SlotCall {
  int slot = 0;
  std::vector<std::intptr_t> arguments;
  bool operator==(const SlotCall&) const = default;
};
std::string ToString(const SlotCall& call);
// How test failures show a call.
void PrintTo(const SlotCall& call, std::ostream* out);

class SlotRecorder {
 public:
  // Records the call and gives the answer scripted for the position (0, that
  // is S_OK, when none is).
  int Record(int slot, std::vector<std::intptr_t> arguments);
  std::vector<SlotCall> calls;
  std::map<int, int> answers;
  // Written into the out-integer of an operation when set; left alone else.
  std::optional<int> outValue;
};

inline std::intptr_t Address(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

}  // namespace sim

namespace sim::leaders {

// Every operation of a 2D leader but its links (which the leader facet of the
// drafting stand-in answers from its data).
class DrwLeaderOperations : public ZYNIDrwLeader {
 public:
  void Operation3(void* argument) override { recorder.Record(3, {Address(argument)}); }
  int Operation4() override { return recorder.Record(4, {}); }
  void Operation5(void* argument) override { recorder.Record(5, {Address(argument)}); }
  void Operation6(void* first, void* second) override { recorder.Record(6, {Address(first), Address(second)}); }
  int Operation7() override { return recorder.Record(7, {}); }
  int Operation9() override { return recorder.Record(9, {}); }
  void Operation13(int value) override { recorder.Record(13, {value}); }
  ZYNISpecObject_var GetRelatedSpecObject() override;
  HRESULT Operation28(int& value) override;
  HRESULT Operation29(int value) override { return recorder.Record(29, {value}); }
  HRESULT Operation30(void* argument) override { return recorder.Record(30, {Address(argument)}); }
  HRESULT Operation31(unsigned char flag) override { return recorder.Record(31, {flag}); }
  // Records the call and, when it succeeds, keeps the element.
  HRESULT AddElement(ZYNBaseUnknown* element, int first, int second) override;
  HRESULT Operation33(void* argument, int value) override { return recorder.Record(33, {Address(argument), value}); }

  SlotRecorder recorder;
  Ref<ZYNBaseUnknown> related;  // the object of the 23rd operation (queried for ZYNISpecObject)
  std::vector<Ref<ZYNBaseUnknown>> elements;
};

class Ann3DLeaderFacet : public ZYNIAnn3DLeader {
 public:
  void Operation1(void* argument) override { recorder.Record(1, {Address(argument)}); }
  int Operation2() override { return recorder.Record(2, {}); }
  void Operation3(void* argument) override { recorder.Record(3, {Address(argument)}); }
  void Operation4(void* first, void* second) override { recorder.Record(4, {Address(first), Address(second)}); }
  int Operation5() override { return recorder.Record(5, {}); }
  int Operation7() override { return recorder.Record(7, {}); }
  void Operation11(int value) override { recorder.Record(11, {value}); }
  HRESULT Operation12(int& value) override;
  HRESULT Operation13(int value) override { return recorder.Record(13, {value}); }
  HRESULT Operation14(void* argument) override { return recorder.Record(14, {Address(argument)}); }
  HRESULT Operation15(unsigned char flag) override { return recorder.Record(15, {flag}); }
  HRESULT AddElement(ZYNBaseUnknown* element, int first, int second) override {
    return recorder.Record(16, {Address(element), first, second});
  }
  ZYNIDrwAssociativePosition_var GetAssociativePosition() override;
  HRESULT Operation18(void* argument, int value) override { return recorder.Record(18, {Address(argument), value}); }
  ZYNIDrwAssociativeOrientation_var GetAssociativeOrientation() override;

  SlotRecorder recorder;
  Ref<ZYNBaseUnknown> position;     // queried for ZYNIDrwAssociativePosition
  Ref<ZYNBaseUnknown> orientation;  // queried for ZYNIDrwAssociativeOrientation
};

// The operations of an annotation with 2D leaders that do not touch its list
// of leaders.
class EltWithLeaderOperations : public ZYNIDrwEltWithLeader {
 public:
  HRESULT Operation7(unsigned char flag) override { return recorder.Record(7, {flag}); }
  HRESULT Operation8(void* argument) override { return recorder.Record(8, {Address(argument)}); }
  void Operation9(void* first, void* second) override { recorder.Record(9, {Address(first), Address(second)}); }
  ZYNDrwEltWithLeaderWords Operation10(int value) override {
    recorder.Record(10, {value});
    return words;
  }
  HRESULT Operation11(void* argument) override { return recorder.Record(11, {Address(argument)}); }
  HRESULT Operation12(void* first, void* second) override {
    return recorder.Record(12, {Address(first), Address(second)});
  }

  SlotRecorder recorder;
  ZYNDrwEltWithLeaderWords words;  // what the 10th operation gives
};

// The 3D leaders of a 3D annotation, each an object answering ZYNIAnn3DLeader
// (or not, to stand for a broken leader). A removal removes, unless it is
// told to fail.
class EltWith3DLeaderFacet : public ZYNIAnnEltWith3DLeader {
 public:
  ZYNIAnn3DLeader_var GetLeader(int index) override;
  int GetNbLeader() override { return static_cast<int>(leaders.size()); }
  HRESULT RemoveLeader(int index) override;
  std::vector<Ref<ZYNBaseUnknown>> leaders;
  HRESULT removeAnswer = S_OK;
  std::vector<int> removed;  // the index of each removal asked for
};

// A new 2D leader ("DrwLeader") with the drafting leader facet (its links
// and recorded operations).
Ref<Object> NewDrwLeader(const std::string& name = "");
// A new 3D leader ("Ann3DLeader") answering ZYNIAnn3DLeader and
// ZYNISpecObject.
Ref<Object> NewAnn3DLeader(const std::string& name = "");

}  // namespace sim::leaders
