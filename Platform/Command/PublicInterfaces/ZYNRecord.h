// The record-and-replay facility.
#pragma once

#include <map>
#include <string>

#include "ZYNBaseUnknown.h"

class ZYNRecord {
 public:
  // The main record, or null when the facility runs none.
  static ZYNRecord* GetMain();
  bool IsCapturing() const { return _capturing; }
  bool IsReplaying() const { return _replaying; }

  // Record levels are named integers kept in the recording: a captured
  // session stores what is written, a replayed one gives back what was
  // stored. Writing outside a capture stores nothing (E_FAIL).
  HRESULT SetLevel(const char* name, int level);
  // S_OK with the stored level; S_FALSE (level untouched) when none is
  // stored, E_INVALIDARG for a null name.
  HRESULT GetLevel(const char* name, int& level) const;

  ZYNRecord(bool capturing, bool replaying) : _capturing(capturing), _replaying(replaying) {}

  // Stand-in side: the levels the recording holds.
  std::map<std::string, int> _levels;

 private:
  bool _capturing;
  bool _replaying;
};
