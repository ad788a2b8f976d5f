/*
 * Holds a path as counted references from the root at the front to the leaf at the back, with one
 * cursor for walking it in either direction. Searches by interface start at the leaf, so the
 * deepest object that answers wins. The object sets keep their elements in insertion order and
 * journal changes. Null objects are turned away when added, to paths and sets alike.
 */
#include "ZYNPathElement.h"

#include <algorithm>

#include "SimJournal.h"

ZYN_IMPLEMENT_CLASS(ZYNPathElement, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNPathElement", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNSO, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNSO", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNCSO, ZYNMetaKind_Class, ZYNSO::MetaObject(), "ZYNCSO", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNPSO, ZYNMetaKind_Class, ZYNSO::MetaObject(), "ZYNPSO", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNHSO, ZYNMetaKind_Class, ZYNSO::MetaObject(), "ZYNHSO", "Frame")

ZYNPathElement::ZYNPathElement(ZYNBaseUnknown* root) {
  if (root) _objects.emplace_back(root);
}

ZYNPathElement::ZYNPathElement(const ZYNPathElement& other) : ZYNBaseUnknown(other), _objects(other._objects) {}

ZYNPathElement& ZYNPathElement::operator=(const ZYNPathElement& other) {
  if (this != &other) {
    _objects = other._objects;
    // The old index may not fit the new list; at -1 both walks return null until an Init call
    // starts one.
    _cursor = -1;
  }
  return *this;
}

ZYNPathElement* ZYNPathElement::Clone() const { return new ZYNPathElement(*this); }

ZYNBaseUnknown* ZYNPathElement::operator[](int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return _objects[static_cast<std::size_t>(index)].get();
}

void ZYNPathElement::AddChildElement(ZYNBaseUnknown* object) {
  if (object) _objects.emplace_back(object);
}

// Existing elements move up one index while the cursor stays put, so a walk under way has to be
// started anew.
void ZYNPathElement::AddFatherElement(ZYNBaseUnknown* object) {
  if (object) _objects.insert(_objects.begin(), ZYNBaseUnknown_var(object));
}

void ZYNPathElement::RemoveLeafElement() {
  if (!_objects.empty()) _objects.pop_back();
}

// Removes only the first match, counted from the root.
void ZYNPathElement::RemoveElement(ZYNBaseUnknown* object) {
  for (auto it = _objects.begin(); it != _objects.end(); ++it)
    if ((*it)->IsEqual(object)) {
      _objects.erase(it);
      return;
    }
}

void ZYNPathElement::InitToLeafElement() {
  _walkUp = true;
  _cursor = GetSize() - 1;
}

// With three elements the cursor starts at 2, yields indexes 2, 1 and 0, and ends at -1. After
// InitToTopElement this returns null, since the two walks share the cursor.
ZYNBaseUnknown* ZYNPathElement::NextFatherElement() {
  if (!_walkUp || _cursor < 0 || _cursor >= GetSize()) return nullptr;
  return _objects[static_cast<std::size_t>(_cursor--)].get();
}

void ZYNPathElement::InitToTopElement() {
  _walkUp = false;
  _cursor = 0;
}

// With three elements this yields indexes 0, 1 and 2, and ends when the cursor reaches 3.
ZYNBaseUnknown* ZYNPathElement::NextChildElement() {
  if (_walkUp || _cursor < 0 || _cursor >= GetSize()) return nullptr;
  return _objects[static_cast<std::size_t>(_cursor++)].get();
}

// On success the caller owns the reference that QueryInterface put into out, unlike FindElement,
// which lends its result.
HRESULT ZYNPathElement::Search(const IID& iid, void** out) const {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  for (auto it = _objects.rbegin(); it != _objects.rend(); ++it)
    if ((*it) && SUCCEEDED((*it)->QueryInterface(iid, out)) && *out) return S_OK;
  return E_FAIL;
}

int ZYNPathElement::FindElement(ZYNBaseUnknown* object) const {
  if (!object) return 0;
  for (const auto& o : _objects)
    if (o->IsEqual(object)) return 1;
  return 0;
}

ZYNBaseUnknown* ZYNPathElement::FindElement(const IID& iid) const {
  for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
    void* p = nullptr;
    if ((*it) && SUCCEEDED((*it)->QueryInterface(iid, &p)) && p) {
      // The query only tests for the interface, so its reference is given back at once. The result
      // is the element itself, kept alive by the path, and not the interface pointer.
      static_cast<ZYNBaseUnknown*>(p)->Release();
      return it->get();
    }
  }
  return nullptr;
}

// Cuts the path behind the deepest object that has the interface. For A/B/C where B has it and C
// does not, end stops at 2 and the result is A/B. The caller owns the new path; an unknown
// interface name gives null.
ZYNPathElement* ZYNPathElement::GetSubPath(const char* interfaceName) const {
  const ZYNMetaClass* meta = ZYNMetaClass::Find(interfaceName);
  const IID* iid = meta ? meta->GetIID() : nullptr;
  if (!iid) return nullptr;
  for (std::size_t end = _objects.size(); end > 0; --end) {
    ZYNBaseUnknown* object = _objects[end - 1].get();
    void* p = nullptr;
    if (!object || FAILED(object->QueryInterface(*iid, &p)) || !p) continue;
    static_cast<ZYNBaseUnknown*>(p)->Release();
    auto* sub = new ZYNPathElement();
    sub->_objects.assign(_objects.begin(), _objects.begin() + static_cast<long>(end));
    return sub;
  }
  return nullptr;
}

// Elements are compared pairwise by position, so order counts and a path does not equal its own
// prefix.
bool ZYNPathElement::operator==(const ZYNPathElement& other) const {
  if (_objects.size() != other._objects.size()) return false;
  for (std::size_t i = 0; i < _objects.size(); ++i)
    if (!_objects[i]->IsEqual(other._objects[i].get())) return false;
  return true;
}

// Positions count from 1 here, while the path's operator[] counts from 0.
ZYNBaseUnknown* ZYNSO::GetElement(int position) const {
  if (position < 1 || position > GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(position - 1)].get();
}

void ZYNSO::AddElement(ZYNBaseUnknown* object) {
  if (!object) return;
  // Duplicates are not checked: an object added twice takes two places, and RemoveElement frees
  // one of them per call.
  _elements.emplace_back(object);
  sim::Journal::Record("so.add", {{"set", IsA()}});
}

void ZYNSO::RemoveElement(ZYNBaseUnknown* object) {
  if (!object) return;
  for (auto it = _elements.begin(); it != _elements.end(); ++it) {
    // A path is removed when an equal path is in the set.
    auto* a = ZYNSysDynamicCast<ZYNPathElement>(it->get());
    auto* b = ZYNSysDynamicCast<ZYNPathElement>(object);
    // Content is compared only when both sides are paths; a path against another kind of object
    // falls back to IsEqual.
    if ((a && b) ? (*a == *b) : ((*it)->IsEqual(object) == 1)) {
      _elements.erase(it);
      sim::Journal::Record("so.remove", {{"set", IsA()}});
      return;
    }
  }
}

void ZYNSO::Empty() {
  _elements.clear();
  sim::Journal::Record("so.empty", {{"set", IsA()}});
}

// The int is ignored in these three overloads; they forward to the base class.
void ZYNCSO::AddElement(ZYNBaseUnknown* object, int) { ZYNSO::AddElement(object); }
void ZYNCSO::RemoveElement(ZYNBaseUnknown* object, int) { ZYNSO::RemoveElement(object); }
void ZYNCSO::Empty(int) { ZYNSO::Empty(); }
