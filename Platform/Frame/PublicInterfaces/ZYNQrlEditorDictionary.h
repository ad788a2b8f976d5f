// A map from editors to values that their owner derives from
// ZYNQrlEditorDictionaryValue. The dictionary owns its values: removing an
// entry, or destroying the dictionary, destroys the value. Each key editor is
// held by a reference while its entry lives, so that an editor freed meanwhile
// can never be mistaken for a new one at the same address.
#pragma once

#include <memory>
#include <vector>

#include "ZYNBaseUnknown.h"

class ZYNFrmEditor;

class ZYNQrlEditorDictionaryValue {
 public:
  ZYNQrlEditorDictionaryValue() = default;
  ZYNQrlEditorDictionaryValue(const ZYNQrlEditorDictionaryValue&) = delete;
  ZYNQrlEditorDictionaryValue& operator=(const ZYNQrlEditorDictionaryValue&) = delete;
  virtual ~ZYNQrlEditorDictionaryValue();
};

class ZYNQrlEditorDictionary {
 public:
  ZYNQrlEditorDictionary() = default;
  ZYNQrlEditorDictionary(const ZYNQrlEditorDictionary&) = delete;
  ZYNQrlEditorDictionary& operator=(const ZYNQrlEditorDictionary&) = delete;
  ~ZYNQrlEditorDictionary();

  // Enters the value for the editor and takes it over: S_OK. A null editor
  // or value, an editor already entered, or a refused insertion: E_FAIL, and
  // the value stays the caller's.
  HRESULT Insert(ZYNFrmEditor* editor, ZYNQrlEditorDictionaryValue* value);
  // The editor's value (still owned by the dictionary), or null.
  ZYNQrlEditorDictionaryValue* Locate(ZYNFrmEditor* editor) const;
  // Destroys the editor's value and forgets the editor: S_OK, or S_FALSE
  // when it had no entry.
  HRESULT Remove(ZYNFrmEditor* editor);
  int Size() const { return static_cast<int>(_entries.size()); }

 private:
  struct Entry {
    ZYNBaseUnknown_var editor;
    std::unique_ptr<ZYNQrlEditorDictionaryValue> value;
  };
  std::vector<Entry> _entries;
};
