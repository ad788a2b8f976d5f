// The root properties of drafting objects: the ordered list of the drafting
// property editors, with hooks where a derived class adds its own.
#pragma once

#include "ZYNIRootProperties.h"

class ZYNDrwRootPropertiesAdapter : public ZYNIRootProperties {
 public:
  // The sheet editor (the new one while its record level is defined), the
  // drafting editors, then the closing ones, each group followed by its
  // hook; empty when the list is not available.
  ZYNListValZYNString GetListOfEditors() override;
  void GetAssociatedObject() override;
  virtual void AddEditorsAfterSheetEditor(ZYNListValZYNString& names) = 0;
  virtual void AddEditorsAtEnd(ZYNListValZYNString& names) = 0;
  virtual void AddEditorsAfterDraftingEditors(ZYNListValZYNString& names) = 0;
  virtual bool IsListOfEditorsAvailable() = 0;
};
