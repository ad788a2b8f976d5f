// The sketcher's settings that apply to a container of sketches.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNSktSketcherSettings {
 public:
  // Non-zero when objects of the container may be moved by the select
  // command's manipulation.
  virtual int IsSelectManipulationOn() const;

 protected:
  virtual ~ZYNSktSketcherSettings() = default;
};

class ZYNSktSketcherSettingsToolbox {
 public:
  // The settings of the container; they belong to the sketcher (never
  // freed by the caller). Null for a null container or when the sketcher has
  // none for it.
  static ZYNSktSketcherSettings* GetSettingsFromCont(ZYNBaseUnknown* container);
};
