// What the knowledge services know of one attribute of a type: a record
// that the one who asked for it deletes.
#pragma once

#include "ZYNIType.h"
#include "ZYNUnicodeString.h"

class ZYNAttributeInfos {
 public:
  ZYNAttributeInfos(const ZYNUnicodeString& name, const ZYNUnicodeString& nlsName);
  ZYNAttributeInfos(const ZYNAttributeInfos&) = delete;
  ZYNAttributeInfos& operator=(const ZYNAttributeInfos&) = delete;
  ~ZYNAttributeInfos();

  const ZYNUnicodeString& GetName() const { return _name; }

  // The name users read for the attribute of `type` that `infos` describes;
  // E_FAIL, `name` untouched, without a record.
  static HRESULT GetNLSName(const ZYNIType_var& type, const ZYNAttributeInfos* infos, ZYNUnicodeString& name);

 private:
  ZYNUnicodeString _name, _nlsName;
};
