/*
 * Finds a property editor by name. It walks the dictionary entries of the manager's late type,
 * queries the manager for each entry's interface, and lets the first factory that supports the
 * name create the editor. The outcome is journaled, also when the result is null.
 */
#include "ZYNEditorManager.h"

#include "SimJournal.h"
#include "ZYNDictionary.h"
#include "ZYNIGenericFactory.h"

namespace {
constexpr const char* kManagerLateType = "ZYNEditorManager";
}

ZYNIEditProperties_var ZYNEditorManager::GetEditor(const ZYNUnicodeString& name) {
  // A manager object per request: the factories it makes live no longer.
  ZYNBaseUnknown_var manager;
  manager.Attach(ZYNObject(kManagerLateType));
  ZYNIEditProperties_var editor;
  std::string factoryClass;
  for (const ZYNDictionaryEntry& entry : ZYNListDictionary()) {
    if (entry.lateType != kManagerLateType) continue;
    void* p = nullptr;
    if (FAILED(manager->QueryInterface(entry.iid, &p)) || !p) continue;
    ZYNBaseUnknown_var answered;
    // Attach takes over the reference from QueryInterface, so a rejected answer is released when
    // its loop pass ends.
    answered.Attach(static_cast<ZYNBaseUnknown*>(p));
    auto* factory = dynamic_cast<ZYNIGenericFactory*>(answered.get());
    if (!factory || !factory->Support(name)) continue;
    factoryClass = entry.implementation;
    ZYNBaseUnknown_var made;
    made.Attach(factory->Create(ZYNUnicodeString(ZYNIEditProperties::InterfaceName())));
    editor = made.get();
    // The first supporting factory decides: if it creates nothing, no later entry is tried.
    break;
  }
  sim::Journal::Record("editor.manager",
                       {{"name", name.ToUTF8()}, {"factory", factoryClass}, {"editor", editor ? "yes" : "no"}});
  return editor;
}
