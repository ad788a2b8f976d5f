// The editor manager: gives the Edit-Properties dialog a property editor by
// name, made by one of the factories attached to its late type.
#pragma once

#include "ZYNIEditProperties.h"

class ZYNEditorManager {
 public:
  // The editor of that name: the first factory on "ZYNEditorManager" (in the
  // dictionary's order) whose Support accepts the name is handed the name of
  // ZYNIEditProperties by Create, and what it makes is asked for that
  // interface. Null when no factory supports the name or it makes nothing.
  // Journalled as "editor.manager": name, factory (class, or empty), editor
  // ("yes" or "no").
  static ZYNIEditProperties_var GetEditor(const ZYNUnicodeString& name);
};
