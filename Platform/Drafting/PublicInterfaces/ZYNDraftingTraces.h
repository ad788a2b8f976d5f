// Named traces of the drafting application: a trace writes only when it is
// configured, each line flushed and dumped at once.
#pragma once

#include <string>

#include "ZYNUnicodeString.h"

class ZYNDraftingTraces {
 public:
  explicit ZYNDraftingTraces(const char* name) : _name(name) {}
  bool IsConfigured() const;
  // Writes one line when configured.
  void WriteLine(const ZYNUnicodeString& line) const;
  const std::string& GetName() const { return _name; }

 private:
  std::string _name;
};

// The trace of frame and title-block templates.
extern const ZYNDraftingTraces ZYNFrameAndTitleBlockTrace;
