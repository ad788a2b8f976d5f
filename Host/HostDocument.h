// The host's embedded default document.
#pragma once

#include <string>
#include <vector>

#include "SimDrafting.h"

namespace host {
struct Document {
  sim::Ref<sim::Object> drawing;
  // Objects of the drawing that no object of it holds (dimensions and their
  // systems).
  std::vector<sim::Ref<sim::Object>> unheld;
};
// A drawing with two sheets of views of several types and a detail sheet;
// texts, dimensions, a table, a label, an area fill and a ditto in its front
// view; beside it, unheld, a 2D layout with three views.
Document BuildDefaultDocument();
// The object of that name in the document, or null.
sim::Object* FindObject(const Document& doc, const std::string& name);
}  // namespace host
