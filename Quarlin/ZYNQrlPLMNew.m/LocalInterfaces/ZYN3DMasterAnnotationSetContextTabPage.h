// The 3D context page of new 2D layouts: the context is an annotation set,
// kept in the proxy attribute "DIFAnnotationSet".
#pragma once

#include "ZYN3DMasterContextCreationTabPage.h"

class ZYN3DMasterAnnotationSetContextTabPage : public ZYN3DMasterContextCreationTabPage {
  ZYN_DECLARE_CLASS(ZYN3DMasterAnnotationSetContextTabPage)
 public:
  explicit ZYN3DMasterAnnotationSetContextTabPage(ZYNDialog* page);

  // Levels 0 and 1 both give the base's file: the two classes share their
  // control texts.
  ZYNString GetResourceFilename(int level) const override;
  ZYNListValZYNUnicodeString GetTypeNames() override;
  ZYNUnicodeString GetAttributeName() override;

 protected:
  ~ZYN3DMasterAnnotationSetContextTabPage() override = default;
};
