/*
 * Maps editors to value objects, with at most one value per editor. An entry holds a counted
 * reference on its editor and owns its value, which Locate only lends. A global switch, cleared on
 * reset, makes Insert fail.
 */
#include "ZYNQrlEditorDictionary.h"

#include <algorithm>

#include "SimReset.h"
#include "SimViewDrag.h"
#include "ZYNFrmEditor.h"
#include "ZYNIInSelect.h"

const IID IID_ZYNIInSelect = {0x5A7D2101, 0x2E21, 0x4E21, {0x97, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0x01}};

namespace {
bool g_refuseInserts = false;
const bool g_reset = sim::RegisterReset([] { g_refuseInserts = false; });
}  // namespace

ZYNQrlEditorDictionaryValue::~ZYNQrlEditorDictionaryValue() = default;

ZYNQrlEditorDictionary::~ZYNQrlEditorDictionary() {
  // A value's destructor may look at the dictionary: take the entries out
  // first.
  std::vector<Entry> entries;
  entries.swap(_entries);
  entries.clear();
}

HRESULT ZYNQrlEditorDictionary::Insert(ZYNFrmEditor* editor, ZYNQrlEditorDictionaryValue* value) {
  // On E_FAIL the value still belongs to the caller; ownership passes only on success. A second
  // insert for the same editor fails and leaves the first value in place.
  if (!editor || !value || g_refuseInserts || Locate(editor)) return E_FAIL;
  _entries.push_back(
      {ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(editor)), std::unique_ptr<ZYNQrlEditorDictionaryValue>(value)});
  return S_OK;
}

ZYNQrlEditorDictionaryValue* ZYNQrlEditorDictionary::Locate(ZYNFrmEditor* editor) const {
  if (!editor) return nullptr;
  for (const Entry& e : _entries)
    if (e.editor.get() == editor) return e.value.get();
  return nullptr;
}

HRESULT ZYNQrlEditorDictionary::Remove(ZYNFrmEditor* editor) {
  auto it =
      std::find_if(_entries.begin(), _entries.end(), [editor](const Entry& e) { return e.editor.get() == editor; });
  // S_FALSE passes the SUCCEEDED test, so compare with S_OK to learn whether an entry was removed.
  if (!editor || it == _entries.end()) return S_FALSE;
  // Moving the entry out delays the value's destructor until return, when the list no longer
  // contains it.
  Entry gone = std::move(*it);
  _entries.erase(it);
  return S_OK;
}

namespace sim::frame {
void RefuseEditorDictionaryInserts(bool refuse) { g_refuseInserts = refuse; }
}  // namespace sim::frame
