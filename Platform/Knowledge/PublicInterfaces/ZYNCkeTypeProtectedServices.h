// Knowledge types by name and their family tree.
#pragma once

#include "ZYNCke.h"
#include "ZYNIType.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNCkeTypeProtectedServices {
 public:
  // The knowledge type of that name; E_FAIL and null when there is none.
  static HRESULT RetrieveKnowledgeType(const ZYNString& name, ZYNIType_var& type);
  // Whether `type` is the type named `typeName` or descends from it (a name
  // that no type has: no). E_FAIL, answer False, when the test cannot be
  // made (a null type among others).
  static HRESULT IsaSortOf(const ZYNIType_var& type, const ZYNUnicodeString& typeName, ZYNCke::Boolean& answer);
};
