// User-interface components made from component description files and kept
// by instance name.
#pragma once

#include "ZYNICAfrComponent.h"
#include "ZYNString.h"

class ZYNCAfrComponentServices {
 public:
  // Makes an instance of the component described in the file, under the
  // instance name, and hands it out with a reference. E_FAIL, null, when the
  // file or the component is missing or unreadable, or the name is taken.
  static HRESULT ZYNCAfrInstantiateComponent(const ZYNString& file, const ZYNString& component,
                                             const ZYNString& instanceName, ZYNICAfrComponent** out);
  // The instance of that name, with a reference; E_FAIL, null, when none.
  static HRESULT ZYNCAfrGetComponent(const ZYNString& instanceName, ZYNICAfrComponent** out);
  // Deletes the instance: its frame shows nothing more and fires no more
  // reactions. E_FAIL when there is none.
  static HRESULT ZYNCAfrDeleteComponent(const ZYNString& instanceName);
};
