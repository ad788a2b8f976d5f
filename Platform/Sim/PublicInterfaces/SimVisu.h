// Visualisation of the stand-in: visualisation properties of displayed
// objects, visualisation-annotation filters, and where images are found.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIVisProperties.h"
#include "ZYNVisAnnotation.h"

namespace sim::visu {

// Answers the show attribute for property type 7 of the object itself
// (options 0, 0, 0); any other request is refused with E_INVALIDARG.
class VisPropertiesFacet : public ZYNIVisProperties {
 public:
  HRESULT GetPropertiesAtt(ZYNVisPropertiesValues& values, ZYNVisPropertyType type, int option1, int option2,
                           int option3) override;
  // Takes the record's show attribute (a record without one changes nothing).
  HRESULT SetPropertiesAtt(ZYNVisPropertiesValues& values, ZYNVisPropertyType type, int option1, int option2,
                           int option3) override;
  ZYNShowAttribut show = 0;
  HRESULT answer = S_OK;     // a failure fills nothing
  HRESULT setAnswer = S_OK;  // a failing write takes nothing
  int writes = 0;            // writes that were taken
};

// A filter listing paths, each shown or not. IsPathVisible answers S_OK for
// a path equal to a listed, shown one.
class AnnotationFilter : public ZYNVisAnnotation {
 public:
  int GetNumPaths() override { return static_cast<int>(entries.size()); }
  // Hands out a copy of the listed path and the shared value.
  void GetPath(int index, ZYNPathElement*& path, ZYNBaseUnknown*& shared) override;
  HRESULT IsPathVisible(ZYNPathElement* path) override;

  // Lists a copy of the path; a null path stands for an entry that the
  // filter cannot give.
  void AddPath(const ZYNPathElement* path, bool visible, ZYNBaseUnknown* shared = nullptr);

  struct Entry {
    Ref<ZYNPathElement> path;
    bool visible = false;
    Ref<ZYNBaseUnknown> shared;
  };
  std::vector<Entry> entries;
};

// The folders ZYNGetImagePathName searches, in order (none at reset).
void SetImageFolders(std::vector<std::string> folders);

}  // namespace sim::visu
