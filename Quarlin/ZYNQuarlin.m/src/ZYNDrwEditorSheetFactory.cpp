/*
 * Supplies the factory through which drawing sheet editors are made. The registration block at the
 * end ties the parts together: it declares the factory interface and enters CreateItself and the
 * TIE creator in the dictionary under ZYNEditorManager. Calls on the interface then reach the TIE
 * class, which passes them on to the implementation's Support and Create.
 */
#include "ZYNDrwEditorSheetFactory.h"

#include "ZYNDictionary.h"
#include "ZYNDrwEditorSheet.h"
#include "ZYNIDrwEditorSheetFactory.h"
#include "ZYNQrlRegistration.h"
#include "ZYNTie.h"

const IID IID_ZYNIDrwEditorSheetFactory = {
    0x0F8D9884, 0x157E, 0x4988, {0xAA, 0x83, 0x51, 0x68, 0xA8, 0x26, 0x05, 0x39}};

ZYN_IMPLEMENT_CLASS(ZYNDrwEditorSheetFactory, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNEditorManager", "Quarlin")

namespace {
template <class Impl>
class TIEZYNIDrwEditorSheetFactory : public ZYNTieBase<ZYNIDrwEditorSheetFactory, Impl> {
 public:
  TIEZYNIDrwEditorSheetFactory(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIDrwEditorSheetFactory, Impl>(impl, kind) {}
  bool Support(const ZYNUnicodeString& name) override { return this->TieImpl()->Support(name); }
  ZYNBaseUnknown* Create(const ZYNUnicodeString& name) override { return this->TieImpl()->Create(name); }
};
}  // namespace

ZYNBaseUnknown* CreateTIEZYNIDrwEditorSheetFactoryZYNDrwEditorSheetFactory(ZYNBaseUnknown* implementation) {
  return ZYNTie<TIEZYNIDrwEditorSheetFactory, ZYNDrwEditorSheetFactory, ZYNTieKind::Chained>::Create(implementation);
}

ZYNBaseUnknown* ZYNDrwEditorSheetFactory::CreateItself() { return new ZYNDrwEditorSheetFactory(); }

bool ZYNDrwEditorSheetFactory::Support(const ZYNUnicodeString& name) {
  return name == ZYNUnicodeString("ZYNDrwEditorSheet");
}

// The name is taken as the interface to ask of a new editor. A successful query gives the caller
// its own reference, so Release drops just the one that came from new. If the query fails, answer
// stays null, Release lets the editor go and the caller gets null.
ZYNBaseUnknown* ZYNDrwEditorSheetFactory::Create(const ZYNUnicodeString& name) {
  auto* editor = new ZYNDrwEditorSheet();
  void* answer = nullptr;
  editor->QueryInterfaceByName(name.ToUTF8().c_str(), &answer);
  editor->Release();
  return static_cast<ZYNBaseUnknown*>(answer);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNDrwEditorSheetFactory) {
  ZYNDeclareInterface(ZYNIDrwEditorSheetFactory::InterfaceName(), IID_ZYNIDrwEditorSheetFactory, "Quarlin",
                      ZYNInterfaceMeta(ZYNIGenericFactory::InterfaceName(), IID_ZYNIGenericFactory));
  ZYNFillDictionary("ZYNEditorManager", IID_ZYNIDrwEditorSheetFactory, &ZYNDrwEditorSheetFactory::CreateItself,
                    ZYNDrwEditorSheetFactory::MetaObject(),
                    &CreateTIEZYNIDrwEditorSheetFactoryZYNDrwEditorSheetFactory);
}
