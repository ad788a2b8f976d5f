// The styled-widget framework's introspection: class descriptions made by the
// builders, properties read and set by name through their records, the
// adapters that announce changes, bindings between properties, and boxing.
#include <map>
#include <set>
#include <unordered_map>

#include "PLMICatalogPreview.h"
#include "SimIntrospection.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "ZYNBoxingOfZYNString.h"
#include "ZYNBoxingOfdouble.h"
#include "ZYNDictionary.h"
#include "ZYNISYPCollection.h"
#include "ZYNSYP.h"
#include "ZYNSYPIntrospectableAdapter.h"
#include "ZYNSYPMetaClassBuilder.h"
#include "ZYNSysCheck.h"
#include "ZYNVidCtlButton.h"
#include "ZYNVidWidget.h"
#include "ZYNWeakRef.h"

// Describes widget classes by name and moves property values through those descriptions. A builder
// collects records and enters them in a process-wide registry, which Find fills on demand by
// creating the builder of the class asked for. Connect stores a binding between two properties and
// copies once; later, an adapter's DispatchModifyProperty runs the bindings of the changed
// property, whose setters may announce changes in turn. The functions of sim::syp read and write
// the same records from outside.
const IID IID_ZYNISYPIntrospectable = {0x5E9A1C01, 0x4B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x7E, 0x13, 0x52, 0xA0, 0x01}};
const IID IID_ZYNISYPCollection = {0x5E9A1C02, 0x4B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x7E, 0x13, 0x52, 0xA0, 0x02}};

ZYN_IMPLEMENT_CLASS(ZYNSYPMetaClassBuilder, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNSYPMetaClassBuilder",
                    "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNSYPIntrospectableAdapter, ZYNMetaKind_Class,
                    ZYNInterfaceMeta("ZYNISYPIntrospectable", IID_ZYNISYPIntrospectable), "ZYNSYPIntrospectableAdapter",
                    "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNBoxingOfZYNString, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNBoxingOfZYNString",
                    "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNBoxingOfdouble, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNBoxingOfdouble", "Widgets")

struct ZYNSYPDescriptions {
  // The registry owns the descriptions, and Find hands out plain pointers to them. Entering a
  // class again replaces its description and ends the life of the former one.
  std::map<std::string, std::unique_ptr<ZYNSYPClassDescription>> byName;
  std::set<std::string> without;  // classes that had no builder when asked

  // Allocated once and not deleted, so it can still be used while other statics are being
  // destroyed.
  static ZYNSYPDescriptions& Get() {
    static auto* all = new ZYNSYPDescriptions();
    return *all;
  }
  void Enter(std::unique_ptr<ZYNSYPClassDescription> d) {
    // The class may have been looked up before its builder could run; a name must not stay on both
    // lists.
    without.erase(d->_className);
    byName[d->_className] = std::move(d);
  }
  // The framework's own classes.
  void EnterBuiltIns();
};

namespace {

// A null setter makes the record read-only. The getter yields an int but the setter takes one
// byte, so only 0 to 255 pass through unchanged.
ZYNSYPPropertyRecord IntegerRecord(const char* name, int (*get)(ZYNBaseUnknown*),
                                   void (*set)(ZYNBaseUnknown*, unsigned char)) {
  ZYNSYPPropertyRecord r{ZYNSYPPropertyRecord::Kind::Integer, name, "", "int", set ? 0 : 1, "bool", 1, 0};
  r.getInteger = get;
  r.setInteger = set;
  return r;
}

// Both ends are weak, so a binding keeps neither object alive; whoever uses one must check that
// both still exist.
struct Binding {
  ZYNBaseUnknown_WR source;
  std::string sourceProperty;
  ZYNBaseUnknown_WR target;
  std::string targetProperty;
  // True while this binding's copy runs, which is what ends a cycle of bindings.
  bool copying = false;
};
// Grouped by the weak link of the source, the key that Connect stores under and RunBindings
// searches with.
struct Bindings {
  std::unordered_map<const void*, std::vector<Binding>> bySource;
  // The number of sources at which Connect next sweeps out dead bindings.
  std::size_t prunedAt = 64;
};
Bindings& AllBindings() {
  static auto* all = new Bindings();
  return *all;
}
// Class descriptions survive a reset. Forgetting the failed lookups gives those classes another
// try at finding a builder.
const bool g_reset = sim::RegisterReset([] {
  AllBindings().bySource.clear();
  ZYNSYPDescriptions::Get().without.clear();
});

void PruneBindings() {
  Bindings& b = AllBindings();
  for (auto it = b.bySource.begin(); it != b.bySource.end();) {
    std::erase_if(it->second, [](const Binding& x) { return x.source.IsExpired() || x.target.IsExpired(); });
    // Erasing returns the next iterator; advancing an erased one would be invalid.
    it = it->second.empty() ? b.bySource.erase(it) : std::next(it);
  }
  // The limit follows what survived: 100 remaining sources put the next sweep at 200, while 10 put
  // it at the floor of 64. This keeps Connect from sweeping on each call when many sources are
  // alive.
  b.prunedAt = std::max<std::size_t>(64, 2 * b.bySource.size());
}

// The property record of the object's class or of one of its bases.
const ZYNSYPPropertyRecord* FindProperty(ZYNBaseUnknown* object, const std::string& name) {
  if (!object) return nullptr;
  // Climbs from the object's own class to its bases, so a record in a derived class hides one of
  // the same name higher up. Classes without a description are passed over.
  for (const ZYNMetaClass* m = object->GetMetaObject(); m; m = m->GetBase())
    if (const ZYNSYPClassDescription* d = ZYNSYPClassDescription::Find(m->GetClassName()))
      if (const ZYNSYPPropertyRecord* r = d->FindProperty(name)) return r;
  return nullptr;
}

bool Copy(ZYNBaseUnknown* source, const std::string& sourceProperty, ZYNBaseUnknown* target,
          const std::string& targetProperty) {
  const ZYNSYPPropertyRecord* from = FindProperty(source, sourceProperty);
  const ZYNSYPPropertyRecord* to = FindProperty(target, targetProperty);
  // No conversion takes place between kinds: an integer property cannot feed a text property, and
  // the target is left as it was.
  if (!from || !to || from->kind != to->kind || to->readOnly) return false;
  switch (from->kind) {
    case ZYNSYPPropertyRecord::Kind::Object:
      if (!from->getObject || !to->setObject) return false;
      to->setObject(target, from->getObject(source));
      return true;
    case ZYNSYPPropertyRecord::Kind::Integer:
      if (!from->getInteger || !to->setInteger) return false;
      // The value is narrowed to the byte the setter takes, so a getter result of 256 would arrive
      // as 0.
      to->setInteger(target, static_cast<unsigned char>(from->getInteger(source)));
      return true;
    case ZYNSYPPropertyRecord::Kind::Text:
      if (!from->getText || !to->setText) return false;
      to->setText(target, from->getText(source));
      return true;
  }
  return false;
}

// Copies a changed property to the targets bound to it. Setters called on the way can announce
// their own changes and enter this function again.
void RunBindings(ZYNBaseUnknown* object, const std::string& property) {
  Bindings& all = AllBindings();
  // Connect takes a weak reference to its source, so an object without a weak link has no bindings
  // to run.
  const ZYNWeakLink* link = object ? object->PeekWeakLink() : nullptr;
  if (!link || all.bySource.empty()) return;
  auto found = all.bySource.find(link);
  if (found == all.bySource.end()) return;
  // Copies may make or drop bindings: work on positions, checked each time.
  for (std::size_t i = 0; i < found->second.size(); ++i) {
    Binding& b = found->second[i];
    // Take two buttons bound both ways on CheckState. A change of the first is copied to the
    // second, whose announcement copies it back; the first announces again, finds its binding
    // still copying, and the round ends.
    if (b.copying || b.sourceProperty != property) continue;
    // Strong references for the length of the copy, since a setter may cause either object to be
    // released.
    ZYNBaseUnknown_var source = b.source.Get();
    ZYNBaseUnknown_var target = b.target.Get();
    if (!source || !target) continue;
    b.copying = true;  // a binding that leads back to its source stops here
    // Taken by value because the copy may add bindings and move the vector, which would leave b
    // dangling.
    std::string targetProperty = b.targetProperty;
    Copy(source, property, target, targetProperty);
    // The lookup is repeated because the map may have changed during the copy, and the source's
    // entry may be gone altogether.
    found = all.bySource.find(link);
    if (found == all.bySource.end()) return;
    if (i < found->second.size()) found->second[i].copying = false;
  }
}

}  // namespace

// Enters by hand the two classes whose properties are described here instead of by a builder. Each
// accessor casts first, so an object of another class reads as 0 and ignores a write.
void ZYNSYPDescriptions::EnterBuiltIns() {
  auto widget = std::make_unique<ZYNSYPClassDescription>();
  widget->_className = "ZYNVidWidget";
  widget->_properties.push_back(IntegerRecord(
      "EnableFlag",
      [](ZYNBaseUnknown* o) -> int {
        auto* w = ZYNSysDynamicCast<ZYNVidWidget>(o);
        return w ? w->GetEnableState() : 0;
      },
      [](ZYNBaseUnknown* o, unsigned char v) {
        if (auto* w = ZYNSysDynamicCast<ZYNVidWidget>(o)) w->SetEnableFlag(v);
      }));
  Enter(std::move(widget));
  auto button = std::make_unique<ZYNSYPClassDescription>();
  button->_className = "ZYNVidCtlButton";
  button->_baseClassName = "ZYNVidCtl";
  button->_hasBase = true;
  // EnableFlag is not repeated for buttons: FindProperty reaches it by climbing to ZYNVidWidget.
  button->_properties.push_back(IntegerRecord(
      "CheckState",
      [](ZYNBaseUnknown* o) -> int {
        auto* b = ZYNSysDynamicCast<ZYNVidCtlButton>(o);
        return b ? b->GetCheckState() : 0;
      },
      [](ZYNBaseUnknown* o, unsigned char v) {
        if (auto* b = ZYNSysDynamicCast<ZYNVidCtlButton>(o)) b->SetCheckState(v);
      }));
  Enter(std::move(button));
}

// Looks in the registry, then tries once to create a builder named after the class, such as
// ZYNVidLabelSYPMetaClassBuilder for ZYNVidLabel. Returns null for an empty name or a class that
// has no description.
const ZYNSYPClassDescription* ZYNSYPClassDescription::Find(const char* className) {
  if (!className || !*className) return nullptr;
  ZYNSYPDescriptions& all = ZYNSYPDescriptions::Get();
  // The static initialiser runs EnterBuiltIns exactly once, before the first search; the comma
  // expression merely gives it a value to store.
  static const bool builtIns = (all.EnterBuiltIns(), true);
  (void)builtIns;
  auto it = all.byName.find(className);
  if (it != all.byName.end()) return it->second.get();
  // Without this list, each property lookup that climbs past an undescribed class would try to
  // create its builder again.
  if (all.without.count(className)) return nullptr;
  // The builder enters the description while it is constructed.
  std::string builderName = std::string(className) + "SYPMetaClassBuilder";
  // Only the side effect of construction is wanted, so the instance is released at once and the
  // registry searched again.
  if (ZYNBaseUnknown* builder = ZYNCreateInstance(builderName.c_str())) builder->Release();
  it = all.byName.find(className);
  if (it != all.byName.end()) return it->second.get();
  all.without.insert(className);
  return nullptr;
}

const ZYNSYPPropertyRecord* ZYNSYPClassDescription::FindProperty(const std::string& name) const {
  // Records are searched in the order they were added, so the first of two with the same name
  // wins.
  for (const ZYNSYPPropertyRecord& r : _properties)
    if (r.name == name) return &r;
  return nullptr;
}

const ZYNSYPMetaClassBuilderEventHandlerStruct* ZYNSYPClassDescription::FindEventHandler(
    const std::string& name) const {
  for (const ZYNSYPMetaClassBuilderEventHandlerStruct& h : _handlers)
    if (h.name == ZYNUnicodeString(name)) return &h;
  return nullptr;
}

// The description belongs to the builder until CreateMetaClass moves it into the registry.
ZYNSYPMetaClassBuilder::ZYNSYPMetaClassBuilder() : _building(std::make_unique<ZYNSYPClassDescription>()) {}
ZYNSYPMetaClassBuilder::~ZYNSYPMetaClassBuilder() = default;

namespace {
// Turns the fields shared by the record structs into a property record. Null texts become empty
// ones, because a std::string must not be built from a null pointer.
template <class Struct>
ZYNSYPPropertyRecord Common(ZYNSYPPropertyRecord::Kind kind, const Struct& s) {
  return ZYNSYPPropertyRecord{kind,
                              s.name ? s.name : "",
                              s.secondText ? s.secondText : "",
                              s.typeName ? s.typeName : "",
                              s.readOnly,
                              s.shownAs ? s.shownAs : "",
                              s.valueFlag,
                              s.last};
}
}  // namespace

// This and the other Set functions append, so several calls add up. They must come before
// CreateMetaClass, which leaves _building null. A null array adds nothing, whatever the count.
void ZYNSYPMetaClassBuilder::SetProperties(int count, const ZYNSYPMetaClassBuilderPropertyStruct* records) {
  for (int i = 0; records && i < count; ++i) {
    ZYNSYPPropertyRecord r = Common(ZYNSYPPropertyRecord::Kind::Object, records[i]);
    r.getObject = records[i].getter;
    r.setObject = records[i].setter;
    _building->_properties.push_back(std::move(r));
  }
}

void ZYNSYPMetaClassBuilder::SetProperties_int(int count, const ZYNSYPMetaClassBuilderPropertyStruct_int* records) {
  for (int i = 0; records && i < count; ++i) {
    ZYNSYPPropertyRecord r = Common(ZYNSYPPropertyRecord::Kind::Integer, records[i]);
    r.getInteger = records[i].getter;
    r.setInteger = records[i].setter;
    _building->_properties.push_back(std::move(r));
  }
}

void ZYNSYPMetaClassBuilder::SetProperties_ZYNUnicodeString(
    int count, const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString* records) {
  for (int i = 0; records && i < count; ++i) {
    ZYNSYPPropertyRecord r = Common(ZYNSYPPropertyRecord::Kind::Text, records[i]);
    r.getText = records[i].getter;
    r.setText = records[i].setter;
    _building->_properties.push_back(std::move(r));
  }
}

void ZYNSYPMetaClassBuilder::SetEvents(int count, const ZYNSYPMetaClassBuilderEventStruct* records) {
  for (int i = 0; records && i < count; ++i) _building->_events.push_back(records[i]);
}

void ZYNSYPMetaClassBuilder::SetEventHandlers(int count, const ZYNSYPMetaClassBuilderEventHandlerStruct* records) {
  for (int i = 0; records && i < count; ++i) _building->_handlers.push_back(records[i]);
}

void ZYNSYPMetaClassBuilder::CreateMetaClass(ZYNFactory factory, const char* baseClassName) {
  // A second call finds the description already moved away and does nothing; without a class name
  // there is no key to enter it under.
  if (!_building || _className.empty()) return;
  _building->_className = _className;
  _building->_factory = factory;
  // Kept apart from the name so that no base and an empty base name can be told apart.
  _building->_hasBase = baseClassName != nullptr;
  _building->_baseClassName = baseClassName ? baseClassName : "";
  sim::Journal::Record("syp.describe", {{"class", _className}, {"base", _building->_baseClassName}});
  ZYNSYPDescriptions::Get().Enter(std::move(_building));
}

// Journals the change, then passes it on to bound properties. The setter must have stored the new
// value before calling this, because the bindings read it back through the getter.
void ZYNSYPIntrospectableAdapter::DispatchModifyProperty(const char* propertyName, int) {
  ZYNBaseUnknown* object = GetIntrospectedObject();
  std::string property = propertyName ? propertyName : "";
  // Only commands carry a name; other objects are journaled with an empty one.
  auto* command = dynamic_cast<ZYNCommand*>(object);
  sim::Journal::Record("syp.modify", {{"class", object ? object->IsA() : ""},
                                      {"name", command ? std::string(command->GetName()) : std::string()},
                                      {"property", property}});
  RunBindings(object, property);
}

ZYNBaseUnknown* ToCreateBOA(ZYNBaseUnknown*, void*, const ZYNMetaClass* adapterMeta, const IID& iid,
                            ZYNSYPAdapterCreator creator) {
  // Each adapter makes the one interface it implements.
  const bool introspectable =
      iid == IID_ZYNISYPIntrospectable && adapterMeta && adapterMeta->IsAKindOf("ZYNSYPIntrospectableAdapter");
  const bool catalogPreview =
      iid == IID_PLMICatalogPreview && adapterMeta && adapterMeta->IsAKindOf("PLMECatalogPreviewAdapter");
  // The creator runs only when interface and adapter class belong together; other pairs yield
  // null.
  if (!(introspectable || catalogPreview) || !creator) return nullptr;
  return creator();
}

// Binds two properties and brings the target up to date at once. S_OK means that the binding is
// stored, not that the first copy took effect: a read-only target keeps its value.
HRESULT ZYNSYP::Connect(ZYNBaseUnknown* source, const char* sourceProperty, ZYNBaseUnknown* target,
                        const char* targetProperty, int) {
  if (!source || !target || !sourceProperty || !targetProperty) return E_INVALIDARG;
  // Both names must resolve now, so a misspelt property fails here and not silently at a later
  // change.
  if (!FindProperty(source, sourceProperty) || !FindProperty(target, targetProperty)) return E_FAIL;
  Bindings& all = AllBindings();
  // Sweeping before the insertion leaves the new entry out of the sweep.
  if (all.bySource.size() >= all.prunedAt) PruneBindings();
  ZYNBaseUnknown_WR weakSource(source);
  all.bySource[weakSource.Key()].push_back({weakSource, sourceProperty, ZYNBaseUnknown_WR(target), targetProperty});
  Copy(source, sourceProperty, target, targetProperty);
  return S_OK;
}

ZYNBaseUnknown_var ZYNBoxingOfZYNString::Box(const ZYNString& value) {
  ZYNBaseUnknown_var box;
  box.Attach(new ZYNBoxingOfZYNString(value));
  return box;
}

HRESULT ZYNBoxingOfZYNString::Unbox(const ZYNBaseUnknown_var& box, ZYNString& value) {
  auto* boxed = ZYNSysDynamicCast<ZYNBoxingOfZYNString>(box.get());
  // Reached for an object of another class; value is then left alone.
  if (!boxed) return E_FAIL;
  value = boxed->_value;
  return S_OK;
}

ZYNBaseUnknown_var ZYNBoxingOfdouble::Box(double value) {
  ZYNBaseUnknown_var box;
  box.Attach(new ZYNBoxingOfdouble(value));
  return box;
}

HRESULT ZYNBoxingOfdouble::Unbox(const ZYNBaseUnknown_var& box, double& value) {
  auto* boxed = ZYNSysDynamicCast<ZYNBoxingOfdouble>(box.get());
  if (!boxed) return E_FAIL;
  value = boxed->_value;
  return S_OK;
}

namespace sim::syp {

namespace {
// Finds a record only if it has the wanted kind, so the typed accessors below cannot call a
// function pointer belonging to another kind.
const ZYNSYPPropertyRecord* Record(ZYNBaseUnknown* object, const std::string& name, ZYNSYPPropertyRecord::Kind kind) {
  const ZYNSYPPropertyRecord* r = FindProperty(object, name);
  return r && r->kind == kind ? r : nullptr;
}
}  // namespace

// Like the other getters here, returns false without touching value when the property is missing,
// of another kind or without a getter.
bool GetInt(ZYNBaseUnknown* object, const std::string& property, int& value) {
  const ZYNSYPPropertyRecord* r = Record(object, property, ZYNSYPPropertyRecord::Kind::Integer);
  if (!r || !r->getInteger) return false;
  value = r->getInteger(object);
  return true;
}
bool SetInt(ZYNBaseUnknown* object, const std::string& property, int value) {
  const ZYNSYPPropertyRecord* r = Record(object, property, ZYNSYPPropertyRecord::Kind::Integer);
  // Read-only is tested apart from the setter, since a builder's record may be marked read-only
  // and still carry one.
  if (!r || r->readOnly || !r->setInteger) return false;
  r->setInteger(object, static_cast<unsigned char>(value));
  return true;
}
bool GetText(ZYNBaseUnknown* object, const std::string& property, ZYNUnicodeString& value) {
  const ZYNSYPPropertyRecord* r = Record(object, property, ZYNSYPPropertyRecord::Kind::Text);
  if (!r || !r->getText) return false;
  value = r->getText(object);
  return true;
}
bool SetText(ZYNBaseUnknown* object, const std::string& property, const ZYNUnicodeString& value) {
  const ZYNSYPPropertyRecord* r = Record(object, property, ZYNSYPPropertyRecord::Kind::Text);
  if (!r || r->readOnly || !r->setText) return false;
  r->setText(object, value);
  return true;
}
bool GetObject(ZYNBaseUnknown* object, const std::string& property, ZYNBaseUnknown_var& value) {
  const ZYNSYPPropertyRecord* r = Record(object, property, ZYNSYPPropertyRecord::Kind::Object);
  if (!r || !r->getObject) return false;
  value = r->getObject(object);
  return true;
}
bool SetObject(ZYNBaseUnknown* object, const std::string& property, const ZYNBaseUnknown_var& value) {
  const ZYNSYPPropertyRecord* r = Record(object, property, ZYNSYPPropertyRecord::Kind::Object);
  if (!r || r->readOnly || !r->setObject) return false;
  r->setObject(object, value);
  return true;
}
const ZYNSYPClassDescription* Describe(const std::string& className) {
  return ZYNSYPClassDescription::Find(className.c_str());
}
// Tests both ends of each binding because dead ones stay in the lists until the next sweep.
int LiveBindings() {
  int n = 0;
  for (const auto& [key, list] : AllBindings().bySource)
    for (const Binding& b : list)
      if (!b.source.IsExpired() && !b.target.IsExpired()) ++n;
  return n;
}
}  // namespace sim::syp
