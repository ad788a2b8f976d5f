// A description of an annotation standard's section (a numerical display, a
// tolerance): its parameters by key, each with a label and a comment. The
// standard hands out a new record that the caller gives back with Release.
#pragma once

#include <map>
#include <string>

#include "ZYNDrwSTDValue.h"

class ZYNDrwDescription {
 public:
  ZYNDrwDescription();
  ZYNDrwDescription(const ZYNDrwDescription&) = delete;
  ZYNDrwDescription& operator=(const ZYNDrwDescription&) = delete;
  virtual ~ZYNDrwDescription();

  // The value of the parameter, or null when the description has no such key
  // (or no key); it lives as long as the description.
  const ZYNDrwSTDValue* GetValue(const char* key) const;
  // Non-zero when the description holds the key; then its label and comment.
  int GetParameterTexts(const char* key, ZYNUnicodeString& label, ZYNUnicodeString& comment) const;
  // Gives the record back: it is deleted.
  void Release();

  // Stand-in side: defines a parameter.
  void SetParameter(const std::string& key, const ZYNDrwSTDValue& value, const ZYNUnicodeString& label = {},
                    const ZYNUnicodeString& comment = {});

 private:
  struct Parameter {
    ZYNDrwSTDValue value;
    ZYNUnicodeString label, comment;
  };
  std::map<std::string, Parameter> _parameters;
};

// A description of the section "NUMERICAL_DISPLAY".
class ZYNDrwNumDispDescr : public ZYNDrwDescription {};
