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
  // A new value holding the text, unless `withValue` is off.
  ZYNIValue_var GetValue() override;
  ZYNUnicodeString value;
  bool withValue = true;
};

class ZYNCkeTextRelation : public ZYNICkeRelation {
 public:
  ZYNCke::Boolean IsActivated() override { return activated; }
  void SetActivated(ZYNCke::Boolean state) override { activated = state; }
  ZYNCke::Boolean activated = ZYNCke::True;
  ZYNUnicodeString formula;
  std::vector<std::string> parameters;
};
