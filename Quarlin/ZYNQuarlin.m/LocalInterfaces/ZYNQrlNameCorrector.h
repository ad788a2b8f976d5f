// Corrects proposed names for a row of objects, as the naming toolbox's
// RetrieveCorrectedName does for one.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "ZYNPathElement.h"
#include "ZYNUnicodeString.h"

class ZYNBaseUnknown;

// Each object's name is corrected against its siblings as they stand after
// the previous objects of the row were renamed. The siblings of one object
// are read, and their names indexed, once for every object among them; the
// next free number of the name is carried from one object to the next. A row
// over the n sheets of one drawing thus costs n log n, not n².
class ZYNQrlNameCorrector {
 public:
  ZYNQrlNameCorrector();
  ~ZYNQrlNameCorrector();
  ZYNQrlNameCorrector(const ZYNQrlNameCorrector&) = delete;
  ZYNQrlNameCorrector& operator=(const ZYNQrlNameCorrector&) = delete;

  // Turns `name` into the first free "base.n" for the path's leaf, which the
  // caller then gives that name; S_FALSE (after an information box) when the
  // name was changed, as RetrieveCorrectedName answers.
  HRESULT Correct(const ZYNPathElement* path, ZYNUnicodeString& name);

 private:
  struct Group;
  static std::unique_ptr<Group> Build(const ZYNPathElement& path, HRESULT& hr);
  static void Freed(Group& group, const ZYNUnicodeString& key);

  std::vector<std::unique_ptr<Group>> _groups;
  std::unordered_map<const ZYNBaseUnknown*, Group*> _groupOf;
};
