// The context of one generative computation (what the generation reads and
// keeps while it runs).
#pragma once

class ZYNDftGenContext {
 public:
  ZYNDftGenContext() = default;
  ZYNDftGenContext(const ZYNDftGenContext&) = delete;
  ZYNDftGenContext& operator=(const ZYNDftGenContext&) = delete;
  ~ZYNDftGenContext() = default;
};
