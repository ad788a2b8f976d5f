/*
 * Narrows the context page to annotation sets: the chooser offers the type DIFAnnotationSet, and
 * the chosen object is kept in the proxy attribute of that same name.
 */
#include "ZYN3DMasterAnnotationSetContextTabPage.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYN3DMasterAnnotationSetContextTabPage, ZYN3DMasterContextCreationTabPage::MetaObject())

namespace {
constexpr const char* kAnnotationSet = "DIFAnnotationSet";
}

ZYN3DMasterAnnotationSetContextTabPage::ZYN3DMasterAnnotationSetContextTabPage(ZYNDialog* page)
    : ZYN3DMasterContextCreationTabPage(page) {}

// This class sits one level below the base, so levels 0 and 1 both give the base's file and level
// 2 becomes level 0 of ZYNDialog.
ZYNString ZYN3DMasterAnnotationSetContextTabPage::GetResourceFilename(int level) const {
  return level <= 1 ? ZYN3DMasterContextCreationTabPage::GetResourceFilename(0)
                    : ZYNDialog::GetResourceFilename(level - 2);
}

ZYNListValZYNUnicodeString ZYN3DMasterAnnotationSetContextTabPage::GetTypeNames() {
  return ZYNListValZYNUnicodeString{ZYNUnicodeString(kAnnotationSet)};
}

ZYNUnicodeString ZYN3DMasterAnnotationSetContextTabPage::GetAttributeName() { return ZYNUnicodeString(kAnnotationSet); }
