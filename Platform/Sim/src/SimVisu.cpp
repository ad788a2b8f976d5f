/*
 * Keeps a show attribute and a list of filter entries in memory. SetPropertiesAtt writes the same
 * field that GetPropertiesAtt reads, so a successful write shows in the next read. The filter
 * clones paths both when they are added and when they are handed out, so callers never hold an
 * entry's own path.
 */
#include "SimVisu.h"

namespace sim::visu {

namespace {
// The properties that carry the show attribute.
constexpr ZYNVisPropertyType kShowProperties = 7;
}  // namespace

HRESULT VisPropertiesFacet::GetPropertiesAtt(ZYNVisPropertiesValues& values, ZYNVisPropertyType type, int option1,
                                             int option2, int option3) {
  if (FAILED(answer)) return answer;
  if (type != kShowProperties || option1 != 0 || option2 != 0 || option3 != 0) return E_INVALIDARG;
  values.SetShowAttr(show);
  return answer;
}

HRESULT VisPropertiesFacet::SetPropertiesAtt(ZYNVisPropertiesValues& values, ZYNVisPropertyType type, int option1,
                                             int option2, int option3) {
  if (FAILED(answer)) return answer;
  // A separate answer lets writes fail while reads still succeed.
  if (FAILED(setAnswer)) return setAnswer;
  if (type != kShowProperties || option1 != 0 || option2 != 0 || option3 != 0) return E_INVALIDARG;
  values.GetShowAttr(show);
  // Counts only the writes that passed every check above.
  ++writes;
  return answer;
}

void AnnotationFilter::GetPath(int index, ZYNPathElement*& path, ZYNBaseUnknown*& shared) {
  path = nullptr;
  shared = nullptr;
  // Indexes start at 0; one out of range leaves both outputs null.
  if (index < 0 || index >= GetNumPaths()) return;
  const Entry& entry = entries[static_cast<std::size_t>(index)];
  if (entry.path) path = entry.path->Clone();
  if (entry.shared) {
    shared = entry.shared.get();
    // The caller receives its own reference and must release it, as it must the cloned path.
    shared->AddRef();
  }
}

HRESULT AnnotationFilter::IsPathVisible(ZYNPathElement* path) {
  if (!path) return E_INVALIDARG;
  // One visible entry with an equal path is enough, even if a hidden duplicate exists.
  for (const Entry& entry : entries)
    if (entry.visible && entry.path && *entry.path == *path) return S_OK;
  return S_FALSE;
}

void AnnotationFilter::AddPath(const ZYNPathElement* path, bool visible, ZYNBaseUnknown* shared) {
  Entry entry;
  // Adopt takes over the reference that the clone was born with; adding another would leak the
  // path.
  if (path) entry.path = Ref<ZYNPathElement>::Adopt(path->Clone());
  entry.visible = visible;
  entry.shared = Ref<ZYNBaseUnknown>(shared);
  entries.push_back(std::move(entry));
}

}  // namespace sim::visu
