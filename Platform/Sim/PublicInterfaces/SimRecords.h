// The record-and-replay facility of the stand-in.
#pragma once

#include "SimGuard.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ZYNRecord;

namespace sim::records {

// Whether declared capture levels become defined (true after a reset).
void SetCapturing(bool capturing);
// The levels declared so far, in order.
std::vector<std::string> DeclaredLevels();

// Stores a level in the main record, as a recording being replayed holds it
// (nothing without a main record).
void StoreLevel(const std::string& name, int level);
// Every level written into a recording since the process started, in order;
// kept across resets, so that what the library wrote while loading stays
// visible.
std::vector<std::pair<std::string, int>> WrittenLevels();
// The main record a process starts with, and gets back at each reset, from
// the environment variable "ZYN_SIM_MAIN_RECORD": "idle" (neither capturing
// nor replaying), "capture", "replay", or "replay:NAME=LEVEL" (a replayed
// recording that holds that level); none without it or for another value.
std::unique_ptr<ZYNRecord> MainRecordFromEnvironment();

}  // namespace sim::records
