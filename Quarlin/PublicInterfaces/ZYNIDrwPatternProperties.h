// The pattern of an area fill and the object that owns the fill.
#pragma once

#include "ZYNBaseUnknown.h"

// Reads and replaces an area fill's pattern through generic object handles, whereas the owner can
// only be read, since the interface has no setter for it.
extern const IID IID_ZYNIDrwPatternProperties;

class ZYNIDrwPatternProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwPatternProperties, ZYNBaseUnknown)
 public:
  ZYNIDrwPatternProperties();
  ZYNIDrwPatternProperties(const ZYNIDrwPatternProperties& other);
  ZYNIDrwPatternProperties& operator=(const ZYNIDrwPatternProperties& other);

  virtual HRESULT GetPattern(ZYNBaseUnknown_var& pattern) = 0;
  virtual HRESULT SetPattern(const ZYNBaseUnknown_var& pattern) = 0;
  virtual HRESULT GetOwner(ZYNBaseUnknown_var& owner) = 0;

 protected:
  // Protected, so code holding an interface pointer cannot delete the object directly.
  ~ZYNIDrwPatternProperties() override;
};
ZYN_DECLARE_HANDLE(ZYNIDrwPatternProperties);
