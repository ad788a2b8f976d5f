/*
 * Makes an object's name unique among its siblings by appending the first free number to the
 * name's base. Build lists the siblings once into a group, which later calls for other members
 * share. Correct takes the object's own key out, searches for a free name and enters the chosen
 * one, so later calls take it into account. Names changed by other means are not noticed, and
 * objects are recognised by address, so they must outlive the corrector's use.
 */
#include "ZYNQrlNameCorrector.h"

#include <algorithm>
#include <optional>

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlNamingToolbox.h"
#include "ZYNQrlSiblingNames.h"

namespace {
ZYNUnicodeString Indexed(const ZYNUnicodeString& base, int n) {
  ZYNUnicodeString number;
  number.BuildFromNum(n);
  return base + "." + number;
}

// Identity gives one address per object whichever interface the path holds, which makes it usable
// as a map key.
const ZYNBaseUnknown* LeafOf(const ZYNPathElement& path) {
  if (path.GetSize() == 0 || !path[path.GetSize() - 1]) return nullptr;
  return path[path.GetSize() - 1]->Identity();
}
}  // namespace

// The objects that are siblings of one another, with the key each holds in
// the index (none when it has no readable name).
struct ZYNQrlNameCorrector::Group {
  Group(unsigned char code, unsigned char caseSensitive) : names(code, caseSensitive) {}
  ZYNQrlSiblingNames names;
  std::unordered_map<const ZYNBaseUnknown*, std::optional<ZYNUnicodeString>> keys;
  int siblings = 0;
  // "base.1" to "base.(next - 1)" are known to be taken.
  std::u16string base;
  int next = 1;
};

ZYNQrlNameCorrector::ZYNQrlNameCorrector() = default;
ZYNQrlNameCorrector::~ZYNQrlNameCorrector() = default;

std::unique_ptr<ZYNQrlNameCorrector::Group> ZYNQrlNameCorrector::Build(const ZYNPathElement& path, HRESULT& hr) {
  ZYNVar<ZYNPathElement> clone;
  clone.Attach(path.Clone());
  ZYNListValZYNBaseUnknown_var siblings;
  // Any other failure goes on over what was listed.
  hr = ZYNQrlNamingToolbox::GetListOfComponentToCompareWith(clone.get(), 1, siblings);
  // Correct turns this S_FALSE into S_OK and leaves the name as it is.
  if (hr == S_FALSE) return nullptr;
  unsigned char code = 0, caseSensitive = 0;
  if (FAILED(ZYNQrlNamingToolbox::GetCodeAndCaseSensitivityFromContext(clone.get(), code, caseSensitive))) {
    ZYNQRL_ASSERT_FALSE();
    hr = E_UNEXPECTED;
    return nullptr;
  }
  auto group = std::make_unique<Group>(code, caseSensitive);
  group->siblings = siblings.Size();
  for (int i = siblings.Size(); i >= 1; --i) {
    ZYNUnicodeString key;
    const bool named = group->names.Add(siblings[i].get(), &key);
    if (!siblings[i]) continue;
    // A sibling without a readable name gets an empty entry, which Correct uses to tell it from a
    // named one.
    std::optional<ZYNUnicodeString>& entry = group->keys[siblings[i]->Identity()];
    if (named) entry = key;
  }
  return group;
}

// A name given up may be one of the numbered names known to be taken.
void ZYNQrlNameCorrector::Freed(Group& group, const ZYNUnicodeString& key) {
  if (group.next <= 1) return;
  const ZYNUnicodeString prefix =
      group.names.KeyOfName(ZYNUnicodeString(group.base).Strip(ZYNUnicodeString::ZYNStripModeLeading) + ".");
  const int length = prefix.GetLengthInChar();
  // The key must be longer than the prefix, which also guarantees that tail[0] below exists.
  if (key.GetLengthInChar() <= length || !group.names.SameKey(key.SubString(0, length), prefix)) return;
  const std::u16string tail = key.u16().substr(static_cast<std::size_t>(length));
  // Nine digits at most keep the number within an int, and a leading zero is refused because
  // "Bolt.07" is not the name that Indexed builds for 7.
  const bool canonical = tail.size() <= 9 && tail[0] != u'0' &&
                         std::all_of(tail.begin(), tail.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  if (canonical) {
    int n = 0;
    for (char16_t c : tail) n = n * 10 + (c - u'0');
    // With next at 6, giving up "Bolt.3" moves the search back to 3, while giving up "Bolt.9"
    // changes nothing.
    group.next = std::min(group.next, n);
  } else if (!group.names.ExactRule()) {
    // The collating order may read other characters as digits.
    group.next = 1;
  }
}

HRESULT ZYNQrlNameCorrector::Correct(const ZYNPathElement* path, ZYNUnicodeString& name) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const ZYNBaseUnknown* leaf = LeafOf(*path);
  Group* group = nullptr;
  auto found = leaf ? _groupOf.find(leaf) : _groupOf.end();
  // A member without a name of its own lists nothing: it is looked at alone.
  if (found != _groupOf.end() && found->second->keys[leaf]) group = found->second;
  std::unique_ptr<Group> alone;
  if (!group) {
    HRESULT hr = S_OK;
    std::unique_ptr<Group> built = Build(*path, hr);
    if (!built) return hr == S_FALSE ? S_OK : hr;
    group = built.get();
    // Only a complete list serves the other siblings.
    if (hr == S_OK && leaf && !_groupOf.count(leaf)) {
      // Creates an entry for the leaf if the listing left it out, so that its chosen name is
      // recorded below.
      built->keys[leaf];
      for (const auto& member : built->keys) _groupOf[member.first] = group;
      // Moving the owner does not move the Group, so the plain pointers in _groupOf stay valid.
      _groups.push_back(std::move(built));
    } else {
      alone = std::move(built);
    }
  }
  std::optional<ZYNUnicodeString>* own = nullptr;
  if (leaf && group->keys.count(leaf)) {
    own = &group->keys[leaf];
    if (*own) {
      // The object must not collide with its own present name.
      group->names.RemoveKey(**own);
      Freed(*group, **own);
    }
  }
  const ZYNUnicodeString base = ZYNQrlNamingToolbox::GetNameWithoutIndex(name);
  if (base.u16() != group->base) {
    group->base = base.u16();
    group->next = 1;
  }
  int n = 0;
  ZYNUnicodeString chosen = name;
  if (group->names.Contains(name)) {
    // If "Bolt" and "Bolt.1" are taken, a request for "Bolt" tries 1, settles on "Bolt.2" and sets
    // next to 3.
    for (n = std::max(1, group->next);; ++n) {
      // Three siblings with one name each cannot fill the four numbers 1 to 4, so the search is
      // bounded by one more than their count. On failure the object's own key is put back.
      if (n > group->siblings + 1) {
        if (own && *own) group->names.AddKey(**own);
        return E_FAIL;
      }
      chosen = Indexed(base, n);
      if (!group->names.Contains(chosen)) break;
    }
    group->next = n + 1;
  }
  if (own) {
    *own = group->names.KeyOfName(chosen);
    group->names.AddKey(**own);
  }
  name = chosen;
  // n is still 0 when the requested name was free; otherwise the user is warned and S_FALSE
  // reports the changed name.
  if (n == 0) return S_OK;
  ZYNQrlNamingToolbox::DisplayWarning();
  return S_FALSE;
}
