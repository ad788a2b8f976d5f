// Which views a views-of-component query keeps.
#pragma once

class ZYNDbsViewsOfComponentFilter {
 public:
  ZYNDbsViewsOfComponentFilter() = default;
  virtual ~ZYNDbsViewsOfComponentFilter() = default;

  // Rejects detail views; a detail sheet then contributes nothing.
  bool ExcludeDetails = false;
  bool ExcludeViewType13 = false;
  bool ExcludeViewType0 = false;
  bool ExcludeViewTypes12And14 = true;
};
