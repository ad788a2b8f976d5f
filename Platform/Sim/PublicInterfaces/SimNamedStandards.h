// Named drafting standards as XML files in the folders of the standards
// path, documents' standard managers, sheet styles embedded in documents and
// held by standard objects, and the default formats of standards.
#pragma once

#include "SimGuard.h"

#include <optional>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIDftStandardManager.h"

namespace sim::standards {

struct SheetStyle {
  std::string name;
  double scale = 1.0;
  int orientation = 0;
  bool flag = true;
  std::string format;
  double width = 0.0;
  double height = 0.0;
  int orientationMode = 0;
  int projection = 0;
};

struct NamedStandard {
  std::string name;
  bool outOfTheBox = false;
  std::string parent;
  std::vector<SheetStyle> styles;
  // The folder of the standards path that holds its file (0 the first).
  int folder = 0;
};

// Writes the standard's file "<name>.xml".
void AddNamedStandard(const NamedStandard& standard);
// Writes a file of that name that is not well-formed XML.
void AddMalformedStandard(const std::string& name, int folder = 0);
// The default format the format toolbox gives for a standard name.
void SetDefaultFormat(const std::string& standard, const SheetStyle& format);

// A document's standard manager: the name of its current standard (none:
// it answers no name).
class StandardManagerFacet : public ZYNIDftStandardManager {
 public:
  HRESULT GetCurrentStandardName(wchar_t*& name) override;
  std::optional<std::string> current;
};

// What a document or a standard object holds of sheet styles (no interface:
// the standard toolbox reads it). Without `styles` the toolbox finds none.
class SheetStylesFacet : public ZYNBaseUnknown {
 public:
  std::optional<std::vector<SheetStyle>> styles;
  // The document's current standard (answers ZYNIDftStandard).
  Ref<ZYNBaseUnknown> currentStandard;
};
SheetStylesFacet& SheetStylesOf(Object& object);

// A standard object answering ZYNIDrwStandard and ZYNIDftStandard, of that
// name.
Ref<Object> NewNamedStandardObject(const std::string& name);

}  // namespace sim::standards
