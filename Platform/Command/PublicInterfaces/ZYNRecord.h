// The record-and-replay facility.
#pragma once

class ZYNRecord {
 public:
  // The main record, or null when the facility runs none.
  static ZYNRecord* GetMain();
  bool IsCapturing() const { return _capturing; }
  bool IsReplaying() const { return _replaying; }

  ZYNRecord(bool capturing, bool replaying) : _capturing(capturing), _replaying(replaying) {}

 private:
  bool _capturing;
  bool _replaying;
};
