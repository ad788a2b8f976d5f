// Keeps the product-data components opened into it loaded, as its
// life-cycle roots, until it is emptied or destroyed.
#pragma once

#include <vector>

#include "ZYNBaseUnknown.h"

class ZYNOmbLifeCycleRootsBag {
 public:
  ZYNOmbLifeCycleRootsBag() = default;
  ZYNOmbLifeCycleRootsBag(const ZYNOmbLifeCycleRootsBag&) = delete;
  ZYNOmbLifeCycleRootsBag& operator=(const ZYNOmbLifeCycleRootsBag&) = delete;
  virtual ~ZYNOmbLifeCycleRootsBag();

  // Gives every root up.
  HRESULT Empty();
  int GetRootCount() const { return static_cast<int>(_roots.size()); }
  // Platform side: the opener keeps the component as a root.
  void AddRoot(ZYNBaseUnknown* component);

 private:
  std::vector<ZYNBaseUnknown_var> _roots;
};

// The loading rules of an opening.
class ZYNOmbLoadingModeRuleSet {
 public:
  HRESULT ApplyPredefinedRules(int rules) {
    _rules = rules;
    return S_OK;
  }
  int GetPredefinedRules() const { return _rules; }

 private:
  int _rules = 0;
};
