// The stand-in's view-name data: an owner keeps a name object, whose members
// "Prefix", "Ident", "Suffix" (text parameters) and "Formula" (a relation)
// make the full name. The formula is a "+" chain of "a1" (prefix), "a2"
// (ident), "a3" (suffix) and quoted texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZYNIViewNameObject.h"
#include "ZYNIViewNameOwner.h"
#include "ZYNUnicodeString.h"

class ZYNViewNameData : public ZYNIViewNameObject {
 public:
  ZYNBaseUnknown_var GetMember(const ZYNString& name) override;
  std::vector<std::pair<std::string, ZYNBaseUnknown_var>> members;
  // When not empty, the full name whatever the parts are.
  ZYNUnicodeString forcedFullName;
  HRESULT readAnswer = S_OK;
  HRESULT writeAnswer = S_OK;
};

class ZYNViewNameOwnerData : public ZYNIViewNameOwner {
 public:
  ZYNBaseUnknown_var GetNameObject() override { return nameObject; }
  ZYNBaseUnknown_var nameObject;
  // A failure leaves the mode alone.
  HRESULT GetNamingMode(int& mode) override {
    if (SUCCEEDED(namingModeAnswer)) mode = namingMode;
    return namingModeAnswer;
  }
  int namingMode = 1;
  HRESULT namingModeAnswer = S_OK;
};
