/*
 * Implements the chooser's two notifications: the activation one owns a copy of a pattern, while
 * the close one carries no data here.
 */
#include "ZYNQrlPatternActivationNotif.h"

#include "ZYNQrlAssertion.h"
#include "ZYNQrlPatternChooserCloseNotif.h"

ZYN_IMPLEMENT_CLASS(ZYNQrlPatternActivationNotif, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNQrlPatternActivationNotif", "Quarlin")
ZYN_IMPLEMENT_CLASS(ZYNQrlPatternChooserCloseNotif, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNQrlPatternChooserCloseNotif", "Quarlin")

ZYNQrlPatternActivationNotif::ZYNQrlPatternActivationNotif() = default;
ZYNQrlPatternActivationNotif::~ZYNQrlPatternActivationNotif() { delete _pattern; }

ZYNPatternVisu* ZYNQrlPatternActivationNotif::GetActivatedPattern() const {
  if (!_pattern) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  // The caller gets a clone of its own to delete, and the notification keeps its pattern.
  return _pattern->Clone();
}

void ZYNQrlPatternActivationNotif::SetActivatedPattern(const ZYNPatternVisu* pattern) {
  if (!pattern) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Cloned before the old pattern is deleted, so passing the pattern already held works.
  ZYNPatternVisu* kept = pattern->Clone();
  delete _pattern;
  _pattern = kept;
}

ZYNQrlPatternChooserCloseNotif::ZYNQrlPatternChooserCloseNotif() = default;
ZYNQrlPatternChooserCloseNotif::~ZYNQrlPatternChooserCloseNotif() = default;
