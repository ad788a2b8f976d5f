// The stand-in's knowledge data: a parameter holding a text and a relation
// holding its formula text and parameter names.
#pragma once

#include <string>
#include <vector>

#include "ZYNICkeParm.h"
#include "ZYNICkeRelation.h"

class ZYNCkeTextParm : public ZYNICkeParm {
 public:
  HRESULT Valuate(const ZYNUnicodeString& text) override {
    value = text;
    return S_OK;
  }
  ZYNUnicodeString value;
};

class ZYNCkeTextRelation : public ZYNICkeRelation {
 public:
  ZYNUnicodeString formula;
  std::vector<std::string> parameters;
};
