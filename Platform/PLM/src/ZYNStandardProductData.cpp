// Product-data standards of the stand-in: the store of standard components,
// physical identifiers, unique keys of their elements, and the open service.
#include "ZYNStandardProductData.h"

#include <cstdio>
#include <deque>
#include <unordered_map>

#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimReset.h"
#include "SimStandard.h"
#include "SimStandardProductData.h"
#include "SimViewText.h"
#include "ZYNAdpComponentQuery.h"
#include "ZYNContextOpen.h"
#include "ZYNIInstance.h"
#include "ZYNIPLMComponent.h"
#include "ZYNPLMID.h"
#include "ZYNPLMServices.h"

const IID IID_ZYNIPLMOpen = {0x5A2C9101, 0x7B68, 0x4D28, {0x95, 0x01, 0x00, 0x00, 0x00, 0x00, 0x91, 0x01}};

namespace {

using sim::stdplm::OpenResult;
using sim::stdplm::StandardComponent;

struct Record {
  StandardComponent data;
  // Made by AddStandard and handed out again at each open, unless the standard asks for a new
  // object every time.
  sim::Ref<sim::Object> loaded;
};

// The maps hold positions in records, not pointers. Records are only appended, so a position keeps
// its meaning until the reset replaces the whole store.
struct Store {
  std::deque<Record> records;  // stable addresses
  std::unordered_map<std::string, std::size_t> byPhysicalId;
  std::unordered_map<std::string, std::size_t> byKey;
  bool openServices = true;
  int opens = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}
const bool g_reset = sim::RegisterReset([] { TheStore() = Store(); }, 50);

class StdIdentificator : public ZYNIAdpPLMIdentificator {
 public:
  explicit StdIdentificator(std::size_t record) : record(record) {}
  std::size_t record;
};

// Gives null for a null identificator, for one of another class, and for a position beyond the
// records, as can happen when the store was reset after the identificator was made.
Record* RecordOf(ZYNIAdpPLMIdentificator* id) {
  auto* own = dynamic_cast<StdIdentificator*>(id);
  if (!own || own->record >= TheStore().records.size()) return nullptr;
  return &TheStore().records[own->record];
}

class StdComponentFacet : public ZYNIPLMComponent {
 public:
  explicit StdComponentFacet(std::size_t record) : record(record) {}
  HRESULT GetAdpType(ZYNIAdpType*& type) override {
    type = nullptr;
    return E_FAIL;
  }
  HRESULT GetAdpID(ZYNIAdpPLMIdentificator*& id) override {
    // Each call makes a new identificator, but it carries the record's position, so RecordOf leads
    // back to the same standard.
    id = new StdIdentificator(record);
    return S_OK;
  }
  std::size_t record;
};

class MaturityValue : public ZYNIValue {
 public:
  explicit MaturityValue(ZYNUnicodeString text) : text(std::move(text)) {}
  ZYNUnicodeString GetValueText() override { return text; }
  ZYNUnicodeString text;
};

class StdInstanceFacet : public ZYNIInstance {
 public:
  ZYNIValue* GetValue(const ZYNString& attribute) override { return GetAttributeValue(attribute); }
  ZYNIValue* GetAttributeValue(const ZYNString& attribute) override {
    auto it = values.find(attribute.CastToCharPtr());
    // An unknown attribute gives null; a known one gives a new value object at each call.
    return it == values.end() ? nullptr : new MaturityValue(ZYNUnicodeString(it->second));
  }
  std::unordered_map<std::string, std::string> values;
};

// The embedded flag picks the late type, and the other facets are added only when their flag is
// set, so asking the object for a facet that was switched off finds nothing.
sim::Ref<sim::Object> Load(std::size_t index) {
  const StandardComponent& c = TheStore().records[index].data;
  sim::Ref<sim::Object> object = sim::Object::Make(c.embedded ? "DifStandardDefinition" : "PCCMemDIFStandardRep");
  // Its implementation is a kind of its late type.
  object->AddKind(object->GetLateType());
  object->name = c.alias;
  if (c.drawingStandard) {
    object->Add<sim::standard::StandardFacet>();
    object->Add<sim::drafting::DftStandardFacet>()->name = std::wstring(c.alias.begin(), c.alias.end());
  }
  if (c.withAlias) object->Add<sim::knowledge::AliasFacet>()->alias = ZYNUnicodeString(c.alias);
  if (c.component) object->Add<StdComponentFacet>(index);
  if (c.withMaturity) object->Add<StdInstanceFacet>()->values["V_maturity"] = c.maturity;
  return object;
}

bool IsHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

class OpenService : public ZYNIPLMOpen {
 public:
  // Takes the roots in order and appends to the results without clearing them. A failure returns
  // at once, and what earlier roots appended stays in the list.
  HRESULT Open(const ZYNListPtrZYNIAdpPLMIdentificator& roots, const ZYNListPtrZYNIAdpPLMIdentificator&,
               const ZYNPxrNavOpenParameters& parameters, const ZYNListValZYNString&, const ZYNString&,
               ZYNListPtrZYNBaseUnknown& results, int, int) override {
    Store& s = TheStore();
    for (ZYNIAdpPLMIdentificator* id : roots) {
      Record* record = RecordOf(id);
      if (!record) {
        HRESULT context = E_FAIL;
        // An identificator that does not belong to this store goes to the context opener. The loop
        // goes on only if that opener both takes it and reports success.
        if (!ZYNOpenContextComponent(id, parameters.GetModeValue(), results, context) || FAILED(context)) return E_FAIL;
        continue;
      }
      // Counted and journaled before the outcome is chosen, so opens that fail or give nothing
      // show up as well.
      ++s.opens;
      char mode[16];
      // A mode of 26 is written as 0x1A. Sixteen characters have room for the prefix, eight hex
      // digits and the terminator.
      std::snprintf(mode, sizeof mode, "0x%X", parameters.GetModeValue());
      sim::Journal::Record("plm.openStandard", {{"element", record->data.physicalId}, {"mode", mode}});
      const std::size_t index = static_cast<std::size_t>(record - &s.records[0]);
      switch (record->data.open) {
        case OpenResult::Fails:
          return E_FAIL;
        case OpenResult::Nothing:
          break;
        case OpenResult::Two:
          for (int i = 0; i < 2; ++i) {
            sim::Ref<sim::Object> object = Load(index);
            // The list receives a bare pointer, so this extra reference keeps the object alive
            // once the local one ends; it passes to the caller.
            object->AddRef();
            results.Append(object.get());
          }
          break;
        case OpenResult::One: {
          sim::Ref<sim::Object> object = record->data.newObjectEachOpen ? Load(index) : record->loaded;
          object->AddRef();
          results.Append(object.get());
          break;
        }
      }
    }
    return S_OK;
  }
};

}  // namespace

HRESULT ZYNStandardElementOfKey(const ZYNUnicodeString& keyText, ZYNIAdpPLMIdentificator*& out) {
  out = nullptr;
  auto it = TheStore().byKey.find(keyText.ToUTF8());
  if (it == TheStore().byKey.end()) return E_FAIL;
  out = new StdIdentificator(it->second);
  return S_OK;
}

HRESULT ZYNAdpComponentQuery::GetUniqueKey(ZYNIAdpPLMIdentificator* element, ZYNAdpComponentUniqueKey& key,
                                           ZYNUnicodeString* text) {
  // Emptied first, so that a failure cannot leave an earlier key behind. The optional text is
  // written only on failure and stays untouched on success.
  key.Set(ZYNUnicodeString(), true);
  Record* record = RecordOf(element);
  if (!record || record->data.keyText.empty()) {
    if (text) *text = ZYNUnicodeString("no unique key");
    return E_FAIL;
  }
  key.Set(ZYNUnicodeString(record->data.keyText), record->data.uniqueKey);
  return S_OK;
}

HRESULT ZYNPLMID_Any::FromString(const ZYNUnicodeString& text) {
  _text = ZYNUnicodeString();
  const std::u16string& t = text.u16();
  // Exactly 32 hex digits pass, in upper or lower case. Any other text leaves the identifier
  // empty, because it was cleared above.
  if (t.size() != 32) return E_FAIL;
  for (char16_t c : t)
    if (!IsHex(c)) return E_FAIL;
  _text = text;
  return S_OK;
}

HRESULT ZYNAdpQueryPLMIDByPhysicalId(const ZYNPLMID_Any& physicalId, ZYNPLMID& out) {
  out.SetPhysicalId(ZYNUnicodeString());
  // The lookup compares the exact text, so the letter case has to match that of the stored
  // identifier. The output was cleared first and stays empty on failure.
  if (physicalId.GetText().IsNull() || !TheStore().byPhysicalId.contains(physicalId.GetText().ToUTF8())) return E_FAIL;
  out.SetPhysicalId(physicalId.GetText());
  return S_OK;
}

HRESULT ZYNPLMID::GetAdpIdentificatorFromPLMID(const ZYNPLMID& id, ZYNIAdpPLMIdentificator*& out) {
  out = nullptr;
  auto it = TheStore().byPhysicalId.find(id.GetPhysicalId().ToUTF8());
  if (id.GetPhysicalId().IsNull() || it == TheStore().byPhysicalId.end()) return E_FAIL;
  out = new StdIdentificator(it->second);
  return S_OK;
}

HRESULT ZYNPLMServices::GetOpenServices(ZYNIPLMOpen*& out) {
  out = TheStore().openServices ? new OpenService : nullptr;
  return out ? S_OK : E_FAIL;
}

namespace sim::stdplm {

Ref<Object> AddStandard(const StandardComponent& component) {
  Store& s = TheStore();
  // Taken before the append, so it is the position the new record will get: 2 for the third
  // standard.
  const std::size_t index = s.records.size();
  s.records.push_back({component, {}});
  // An empty identifier is not indexed. A repeated one leads to the newer record from now on,
  // while the older record stays in the store.
  if (!component.physicalId.empty()) s.byPhysicalId[component.physicalId] = index;
  if (!component.keyText.empty()) s.byKey[component.keyText] = index;
  // Load reads the record through the store by position, so it has to come after the append.
  s.records[index].loaded = Load(index);
  return s.records[index].loaded;
}

void SetOpenServicesAvailable(bool available) { TheStore().openServices = available; }

int Opens() { return TheStore().opens; }

}  // namespace sim::stdplm
