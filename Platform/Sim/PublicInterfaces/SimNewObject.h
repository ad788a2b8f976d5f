// Making the object the new-object dialog describes: a drawing sheet or a 2D
// layout built from the attributes its proxy carries.
#pragma once

#include "SimGuard.h"

#include <map>
#include <string>
#include <vector>

#include "SimNamedStandards.h"
#include "SimObject.h"
#include "ZYNPLMNewObjectDialog.h"

namespace sim::newobject {

// The sheet styles of the standards, by standard name: a named standard's
// name, or the sim name of a product-data standard object.
using StyleCatalog = std::map<std::string, std::vector<standards::SheetStyle>>;

// What a made sheet was given (read from its facets).
struct SheetRecord {
  std::string standard;  // the name, or the standard object's sim name
  std::string style;
  std::string format;  // "" when the style is not in the catalog
  double width = 0.0, height = 0.0;
  int orientation = 0;  // 1 landscape
};
SheetRecord RecordOf(Object& sheet);

// The dialog's creation over a document: a sort of "DIFSheet" adds a sheet
// "Sheet.<n>" to `drawing`; a sort of "DIFLayout" makes a new 2D layout
// "Layout.<n>" with one such sheet and keeps it in `layouts`, its annotation
// set (the proxy's "DIFAnnotationSet") as the knowledge attribute
// "AnnotationSet"; any other type makes nothing and answers E_FAIL. Each
// made object is journalled on "newobject.made" (type, name).
ZYNPLMNewObjectDialog::Creation Creation(Object& drawing, StyleCatalog catalog, std::vector<Ref<Object>>& layouts);

}  // namespace sim::newobject
