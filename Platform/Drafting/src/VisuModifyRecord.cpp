/*
 * Turns a modified object and an interface id into one journal entry of readable names; a null
 * object records nothing.
 */
#include "VisuModifyRecord.h"

#include <string>

#include "SimJournal.h"
#include "ZYNDictionary.h"
#include "ZYNISpecObject.h"

HRESULT RecordVisuModify(const char* channel, ZYNBaseUnknown* object, const CLSID& kind) {
  if (!object) return E_INVALIDARG;
  ZYNISpecObject_var feature = object;
  std::string name = feature ? feature->GetDisplayName().ToUTF8() : std::string(object->GetLateType());
  // Starts from the GUID's text, so an interface without a declared entry is still journalled.
  std::string interfaceName =
      kind == ZYNBaseUnknown::ClassId() ? std::string(ZYNBaseUnknown::InterfaceName()) : ZYNGUIDToString(kind);
  if (const ZYNInterfaceEntry* declared = ZYNFindInterface(kind)) interfaceName = declared->name;
  sim::Journal::Record(channel, {{"object", name}, {"interface", interfaceName}});
  return S_OK;
}
