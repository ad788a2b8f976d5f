// The host's embedded default document.
#pragma once

#include "SimDrafting.h"

namespace host {
struct Document {
  sim::Ref<sim::Object> drawing;
};
// A drawing with two sheets of views of several types and a detail sheet.
Document BuildDefaultDocument();
}  // namespace host
