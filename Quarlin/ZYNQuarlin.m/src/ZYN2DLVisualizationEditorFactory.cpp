/*
 * Makes the 2DL visualization editor available by name: the registration block files the factory
 * under "ZYNEditorManager", callers reach it through the tie, which forwards Support and Create to
 * it, and Create hands out a new editor. Support answers for one editor name; Create does not
 * repeat that test.
 */
#include "ZYN2DLVisualizationEditorFactory.h"

#include "ZYN2DLVisualizationEditor.h"
#include "ZYNDictionary.h"
#include "ZYNI2DLVisualizationEditorFactory.h"
#include "ZYNQrlRegistration.h"
#include "ZYNTie.h"

const IID IID_ZYNI2DLVisualizationEditorFactory = {
    0xA9E7C204, 0x3DF9, 0x4602, {0xA2, 0x1F, 0x2D, 0x32, 0x9D, 0xCF, 0x86, 0xB4}};

ZYN_IMPLEMENT_CLASS(ZYN2DLVisualizationEditorFactory, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNEditorManager", "Quarlin")

namespace {
template <class Impl>
class TIEZYNI2DLVisualizationEditorFactory : public ZYNTieBase<ZYNI2DLVisualizationEditorFactory, Impl> {
 public:
  TIEZYNI2DLVisualizationEditorFactory(Impl* impl, ZYNTieKind kind)
      : ZYNTieBase<ZYNI2DLVisualizationEditorFactory, Impl>(impl, kind) {}
  bool Support(const ZYNUnicodeString& name) override { return this->TieImpl()->Support(name); }
  ZYNBaseUnknown* Create(const ZYNUnicodeString& name) override { return this->TieImpl()->Create(name); }
};
}  // namespace

ZYNBaseUnknown* CreateTIEZYNI2DLVisualizationEditorFactoryZYN2DLVisualizationEditorFactory(
    ZYNBaseUnknown* implementation) {
  return ZYNTie<TIEZYNI2DLVisualizationEditorFactory, ZYN2DLVisualizationEditorFactory, ZYNTieKind::Plain>::Create(
      implementation);
}

ZYNBaseUnknown* ZYN2DLVisualizationEditorFactory::CreateItself() { return new ZYN2DLVisualizationEditorFactory(); }

bool ZYN2DLVisualizationEditorFactory::Support(const ZYNUnicodeString& name) {
  return name == ZYNUnicodeString("ZYN2DLVisualizationEditor");
}

// The editor starts with its creator's reference. The query is expected to add one for the pointer
// it returns, so releasing the first leaves the caller as the owner; when the query writes
// nothing, answer is still null and the Release lets the unused editor go.
ZYNBaseUnknown* ZYN2DLVisualizationEditorFactory::Create(const ZYNUnicodeString& name) {
  auto* editor = new ZYN2DLVisualizationEditor();
  void* answer = nullptr;
  editor->QueryInterfaceByName(name.ToUTF8().c_str(), &answer);
  editor->Release();
  return static_cast<ZYNBaseUnknown*>(answer);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYN2DLVisualizationEditorFactory) {
  // Declares the interface and its parent before the dictionary entry below refers to its IID.
  ZYNDeclareInterface(ZYNI2DLVisualizationEditorFactory::InterfaceName(), IID_ZYNI2DLVisualizationEditorFactory,
                      "Quarlin", ZYNInterfaceMeta(ZYNIGenericFactory::InterfaceName(), IID_ZYNIGenericFactory));
  ZYNFillDictionary("ZYNEditorManager", IID_ZYNI2DLVisualizationEditorFactory,
                    &ZYN2DLVisualizationEditorFactory::CreateItself, ZYN2DLVisualizationEditorFactory::MetaObject(),
                    &CreateTIEZYNI2DLVisualizationEditorFactoryZYN2DLVisualizationEditorFactory);
}
