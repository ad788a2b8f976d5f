// Capture levels of the platform's record-and-replay facility.
#pragma once

class ZYNDbiRecordToolbox {
 public:
  // Declares the level; it is then defined while the facility captures
  // (the state after a reset; the stand-in's sim::records switches it).
  static void DefineRecordCaptureLevel(const char* level);
  static bool IsLevelDefined(const char* level);

  ZYNDbiRecordToolbox() = delete;
};
