// Lets another library decide, for the new-drawing pages, where the current
// standard and the default sheet style are stored, which standard is imposed
// and which objects may serve as 3D context. The library declares and calls
// it; other libraries implement it on "ZYNDifDelegateAttributesForNew_3DM".
#pragma once

#include "ZYNDictionary.h"
#include "ZYNLists.h"
#include "ZYNString.h"

extern const IID IID_ZYNIDifDelegateAttributesForNew;

class ZYNIDifDelegateAttributesForNew : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifDelegateAttributesForNew, ZYNBaseUnknown)
 public:
  static const char* ClassName() { return InterfaceName(); }
  static const ZYNMetaClass* MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }

  // What the 3D context object must answer, and the knowledge types it may
  // have.
  virtual HRESULT GetContextTypes(IID& contextInterface, ZYNListValZYNUnicodeString& types) = 0;
  // The setting repository and attribute key of the current standard.
  virtual HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) = 0;
  // The preference repository and key of the default sheet-style name.
  virtual HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) = 0;
  // A non-zero result: the new object's standard is imposed.
  virtual HRESULT GetImposedStandard(ZYNBaseUnknown_var& standard) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifDelegateAttributesForNew);
