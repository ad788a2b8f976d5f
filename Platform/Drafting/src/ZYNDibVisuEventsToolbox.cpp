/*
 * Writes requested changes of visual properties to the journal, one record per call.
 */
#include "ZYNDibVisuEventsToolbox.h"

#include <string>

#include "SimJournal.h"
#include "ZYNISpecObject.h"

HRESULT ZYNDibVisuEventsToolbox::DispatchModifyVisProperties(ZYNIVisProperties* object, int option,
                                                             ZYNVisPropertyType type, ZYNVisPropertiesValues& values) {
  if (!object) return E_INVALIDARG;
  ZYNISpecObject_var feature = static_cast<ZYNBaseUnknown*>(object);
  // An object that is not a spec object is recorded under its late type instead of a display name.
  std::string name = feature ? feature->GetDisplayName().ToUTF8() : std::string(object->GetLateType());
  ZYNShowAttribut show = -1;
  // The show field stays empty when no show attribute can be read.
  std::string shown = SUCCEEDED(values.GetShowAttr(show)) ? std::to_string(show) : std::string();
  sim::Journal::Record(
      "visu.modifyVisProperties",
      {{"object", name}, {"option", std::to_string(option)}, {"type", std::to_string(type)}, {"show", shown}});
  return S_OK;
}
