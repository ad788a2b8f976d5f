// Base of the factories of property editors that libraries attach to the
// editor manager's late type "ZYNEditorManager".
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNEditorFactory : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNEditorFactory)
 public:
  ZYNEditorFactory() = default;
  virtual bool Support(const ZYNUnicodeString& name) = 0;
  virtual ZYNBaseUnknown* Create(const ZYNUnicodeString& name) = 0;

 protected:
  ~ZYNEditorFactory() override = default;
  ZYNEditorFactory(const ZYNEditorFactory&) = default;
  ZYNEditorFactory& operator=(const ZYNEditorFactory&) = default;
};
