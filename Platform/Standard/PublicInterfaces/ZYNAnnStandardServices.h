// One named drafting standard, read from its file.
#pragma once

#include "ZYNDrwStdSheetStyle.h"

class ZYNAnnStandardServices {
 public:
  explicit ZYNAnnStandardServices(const ZYNUnicodeString& name) : _name(name) {}
  // S_OK when the standard's file is found and well formed; E_FAIL
  // otherwise.
  HRESULT CheckXMLStructure();
  // The standard's sheet styles as a new array (the caller frees it with
  // delete[]). S_OK with the styles; S_FALSE, and no array, when the
  // standard defines none; E_FAIL when its file cannot be read.
  HRESULT GetAvailableSheetStyles(ZYNDrwStdSheetStyle*& styles, int& count);
  // The name of the standard it derives from. E_FAIL when unreadable.
  HRESULT GetStandardParentName(ZYNUnicodeString& parent);

 private:
  ZYNUnicodeString _name;
};
