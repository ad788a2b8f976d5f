/*
 * Holds the items of one labelled section of the combo and gives them out as a collection. The
 * section is its own collection: GetItems returns the same object seen through ZYNISYPCollection,
 * which works through the tie that the registration below enters in the dictionary. Items come in
 * through Append, which lets in only ZYNQrlVIDFavoriteComboData, and are read by position from 1.
 * Searching and removing single items are not supported. The builder at the end publishes "Items"
 * and "Label" by name.
 */
#include "ZYNQrlVIDFavoriteComboSection.h"

#include <new>

#include "TIEZYNISYPCollection.h"
#include "ZYNISYPIntrospectable.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlDialogIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlVIDFavoriteComboData.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboSection, ZYNBaseUnknown::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYN_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboSectionSYPIntro, ZYNMetaKind_CodeExtension,
                    ZYNSYPIntrospectableAdapter::MetaObject(), "ZYNQrlVIDFavoriteComboSection", "Quarlin")
ZYNQRL_REGISTER_BUILDER(ZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder)

namespace {
using SectionCollection = ZYNTie<TIEZYNISYPCollection, ZYNQrlVIDFavoriteComboSection, ZYNTieKind::Chained>;
}

// Makes three entries: the factory that creates a section from its class name, the tie that
// answers for ZYNISYPCollection on a section, and the adapter that answers for
// ZYNISYPIntrospectable. The class name in the factory entry must match the one the builder uses.
ZYNQRL_REGISTRATION(ZYNQrlRegisterFavoriteComboSection) {
  ZYNRegisterClassFactory("ZYNQrlVIDFavoriteComboSection", &fctCreateZYNQrlVIDFavoriteComboSection);
  ZYNFillDictionary(ZYNQrlVIDFavoriteComboSection::MetaObject()->GetClassName(), IID_ZYNISYPCollection, nullptr,
                    ZYNQrlVIDFavoriteComboSection::MetaObject(),
                    &CreateTIEZYNISYPCollectionZYNQrlVIDFavoriteComboSection);
  const ZYNMetaClass* adapter = ZYNQrlVIDFavoriteComboSectionSYPIntro::MetaObject();
  // The adapter is entered under its late type, the name of the section class, so the interface is
  // found on sections and not on the adapter.
  ZYNFillDictionary(adapter->GetLateType(), IID_ZYNISYPIntrospectable,
                    &CreateBOAZYNISYPIntrospectableZYNQrlVIDFavoriteComboSectionSYPIntro, adapter);
}

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboSection() { return new (std::nothrow) ZYNQrlVIDFavoriteComboSection(); }

ZYNBaseUnknown* CreateTIEZYNISYPCollectionZYNQrlVIDFavoriteComboSection(ZYNBaseUnknown* section) {
  return SectionCollection::Create(section);
}

ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlVIDFavoriteComboSectionSYPIntro() {
  return ToCreateBOA(nullptr, nullptr, ZYNQrlVIDFavoriteComboSectionSYPIntro::MetaObject(), IID_ZYNISYPIntrospectable,
                     []() -> ZYNBaseUnknown* { return new (std::nothrow) ZYNQrlVIDFavoriteComboSectionSYPIntro(); });
}

// An item of another class is reported and dropped, so the list holds nothing but combo data and
// its readers can rely on that.
void ZYNQrlVIDFavoriteComboSection::Append(const ZYNBaseUnknown_var& item) {
  if (!ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboData>(item.get())) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _items.Append(item);
}

// Goes through Append so that each item gets the same check; a refused item does not stop the ones
// after it.
void ZYNQrlVIDFavoriteComboSection::AppendList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items) {
  for (const ZYNBaseUnknown_var& item : items) Append(item);
}

// Positions run from 1 to the count: with three items, 1 to 3 are valid, while 0 and 4 are
// reported and give an empty pointer.
ZYNBaseUnknown_var ZYNQrlVIDFavoriteComboSection::GetAt(int i) {
  if (i < 1 || i > _items.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return ZYNBaseUnknown_var();
  }
  return _items[i];
}

int ZYNQrlVIDFavoriteComboSection::GetCount() { return _items.Size(); }

void ZYNQrlVIDFavoriteComboSection::Clear() { _items.RemoveAll(); }

// The cast hands over the section as a plain object, from which the interface is then obtained.
// The result is no copy: what is appended or cleared through it changes this section.
ZYNISYPCollection_var ZYNQrlVIDFavoriteComboSection::GetItems() {
  return ZYNISYPCollection_var(static_cast<ZYNBaseUnknown*>(this));
}

// The collection interface asks for this method, but the section does not support it: it only
// reports the call and adds nothing. Use AppendList for several items.
void ZYNQrlVIDFavoriteComboSection::Append(const ZYNListValZYNBaseUnknown_var&) { ZYNQRL_ASSERT("", ""); }

// Reports the call and gives 0 without looking at the list, so 0 says nothing about whether the
// item is there.
int ZYNQrlVIDFavoriteComboSection::Contains(const ZYNBaseUnknown_var&) {
  ZYNQRL_ASSERT("", "");
  return 0;
}

// Reports the call and leaves the list as it is, like RemoveList below. Clear is the way to take
// items out, all at once.
void ZYNQrlVIDFavoriteComboSection::Remove(const ZYNBaseUnknown_var&) { ZYNQRL_ASSERT("", ""); }

void ZYNQrlVIDFavoriteComboSection::RemoveList(const ZYNSYPConstArray<ZYNBaseUnknown_var>&) { ZYNQRL_ASSERT("", ""); }

ZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder::ZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder() {
  using S = ZYNQrlVIDFavoriteComboSection;
  using namespace zynqrl;
  _className = "ZYNQrlVIDFavoriteComboSection";
  _secondText = "";
  _thirdText = "";
  // "Items" has no setter: the collection is changed through its own methods and cannot be
  // replaced. The getter gives an empty pointer for an object that is no section.
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"Items", "", "ZYNISYPCollection", 1, "", 0,
       [](ZYNBaseUnknown* o) -> ZYNBaseUnknown_var {
         auto* s = dynamic_cast<S*>(o);
         return s ? ZYNBaseUnknown_var(s->GetItems()) : ZYNBaseUnknown_var();
       },
       nullptr, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"Label", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&S::GetLabel>, &TextSetter<&S::SetLabel>, 0},
  };
  SetProperties(1, general);
  SetProperties_ZYNUnicodeString(1, texts);
  CreateMetaClass(&fctCreateZYNQrlVIDFavoriteComboSection, nullptr);
}

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder() {
  return new (std::nothrow) ZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder();
}
