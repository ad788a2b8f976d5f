// The callout properties the callout menus read: whether the text is free.
#pragma once

#include "SimGuard.h"

#include "ZYNIAnnCalloutProperties.h"

namespace sim::callouts {

// Gives `free` with `answer`; a failure leaves the byte untouched.
class CalloutPropertiesFacet : public ZYNIAnnCalloutProperties {
 public:
  HRESULT GetTextFree(unsigned char& freeOut) override {
    ++queries;
    if (SUCCEEDED(answer)) freeOut = free ? 1 : 0;
    return answer;
  }
  bool free = false;
  HRESULT answer = S_OK;
  int queries = 0;
};

}  // namespace sim::callouts
