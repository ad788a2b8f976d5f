/*
 * Keeps an ordered menu as a singly linked list threaded through the children's own next pointers.
 * Find yields a match together with the node before it, which RemoveChild needs for unlinking. The
 * container takes over the caller's reference on a child and releases it on removal or
 * destruction.
 */
#include "ZYNCmdContainer.h"

ZYN_IMPLEMENT_CLASS(ZYNCmdContainer, ZYNMetaKind_Class, ZYNCmdAccess::MetaObject(), "ZYNCmdContainer", "Frame")

ZYNCmdContainer::ZYNCmdContainer(const ZYNString& name, Persistence persistence) : ZYNCmdAccess(name, persistence) {}

ZYNCmdContainer::~ZYNCmdContainer() {
  // Unlink first: releasing a child must not leave a link into freed items.
  while (ZYNCmdAccess* child = _first) {
    _first = child->GetNext();
    child->SetNext(nullptr);
    child->Release();
  }
}

// The search starts behind after, so that node itself is not tested. On a match, a null previous
// means the match is the first child; without a match it is not written.
ZYNCmdAccess* ZYNCmdContainer::Find(const ZYNString& name, ZYNCmdAccess* after, ZYNCmdAccess** previous) const {
  ZYNCmdAccess* before = after;
  for (ZYNCmdAccess* child = after ? after->GetNext() : _first; child; before = child, child = child->GetNext()) {
    if (child->GetName() == name) {
      if (previous) *previous = before;
      return child;
    }
  }
  return nullptr;
}

// The child may head a chain, which goes in whole: adding X->Y behind A in A->B gives A->X->Y->B.
// A position that is not found falls back to the end.
void ZYNCmdContainer::AddChild(ZYNCmdAccess* child, const ZYNString* position) {
  if (!child) return;
  ZYNCmdAccess* last = child;
  while (last->GetNext()) last = last->GetNext();
  ZYNCmdAccess* after = position ? Find(*position, nullptr, nullptr) : nullptr;
  if (!after && _first) {
    after = _first;
    while (after->GetNext()) after = after->GetNext();
  }
  if (after) {
    last->SetNext(after->GetNext());
    after->SetNext(child);
  } else {
    _first = child;
  }
}

int ZYNCmdContainer::RemoveChild(const ZYNString& name, const ZYNString* position) {
  ZYNCmdAccess* after = nullptr;
  if (position) {
    after = Find(*position, nullptr, nullptr);
    if (!after) return 0;
  }
  ZYNCmdAccess* previous = nullptr;
  ZYNCmdAccess* child = Find(name, after, &previous);
  if (!child) return 0;
  if (previous)
    previous->SetNext(child->GetNext());
  else
    _first = child->GetNext();
  child->SetNext(nullptr);
  child->Release();
  return 1;
}
