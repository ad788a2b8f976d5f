// Makes the sheet editor for the editor manager.
#pragma once

#include "ZYNEditorFactory.h"

class ZYNDrwEditorSheetFactory : public ZYNEditorFactory {
  ZYN_DECLARE_CLASS(ZYNDrwEditorSheetFactory)
 public:
  ZYNDrwEditorSheetFactory() = default;
  ~ZYNDrwEditorSheetFactory() override = default;
  static ZYNBaseUnknown* CreateItself();

  // True for "ZYNDrwEditorSheet" alone.
  bool Support(const ZYNUnicodeString& name) override;
  // A new sheet editor asked for the interface named `name` (a new
  // reference), or null when it does not answer it.
  ZYNBaseUnknown* Create(const ZYNUnicodeString& name) override;

 protected:
  ZYNDrwEditorSheetFactory(const ZYNDrwEditorSheetFactory&) = default;
  ZYNDrwEditorSheetFactory& operator=(const ZYNDrwEditorSheetFactory&) = default;
};
