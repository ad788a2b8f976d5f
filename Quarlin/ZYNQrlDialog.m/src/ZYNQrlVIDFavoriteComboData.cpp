/*
 * Describes one combo entry by its line name, label, icon name and image. The combo reads these
 * through the getters when it turns the entry into lines. The image is held by a counted
 * reference, taken in SetImage and given up there or in the destructor. The builder publishes the
 * four values as readable and writable properties, while the registrations let the class be
 * created by name and queried for ZYNISYPIntrospectable.
 */
#include "ZYNQrlVIDFavoriteComboData.h"

#include <new>
#include <utility>

#include "ZYNISYPIntrospectable.h"
#include "ZYNQrlDialogIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboData, ZYNBaseUnknown::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYN_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboDataSYPIntro, ZYNMetaKind_CodeExtension,
                    ZYNSYPIntrospectableAdapter::MetaObject(), "ZYNQrlVIDFavoriteComboData", "Quarlin")
ZYNQRL_REGISTER_BUILDER(ZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder)

ZYNQRL_REGISTRATION(ZYNQrlRegisterFavoriteComboDataFactory) {
  ZYNRegisterClassFactory("ZYNQrlVIDFavoriteComboData", &fctCreateZYNQrlVIDFavoriteComboData);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterFavoriteComboDataIntro) {
  const ZYNMetaClass* adapter = ZYNQrlVIDFavoriteComboDataSYPIntro::MetaObject();
  // Files the adapter under the type it extends, as given by GetLateType, so a query on a data
  // object leads to the creator function below.
  ZYNFillDictionary(adapter->GetLateType(), IID_ZYNISYPIntrospectable,
                    &CreateBOAZYNISYPIntrospectableZYNQrlVIDFavoriteComboDataSYPIntro, adapter);
}

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboData() { return new (std::nothrow) ZYNQrlVIDFavoriteComboData(); }

ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlVIDFavoriteComboDataSYPIntro() {
  return ToCreateBOA(nullptr, nullptr, ZYNQrlVIDFavoriteComboDataSYPIntro::MetaObject(), IID_ZYNISYPIntrospectable,
                     []() -> ZYNBaseUnknown* { return new (std::nothrow) ZYNQrlVIDFavoriteComboDataSYPIntro(); });
}

ZYNQrlVIDFavoriteComboData::~ZYNQrlVIDFavoriteComboData() {
  // The member is emptied before Release, so nothing run by that call can find the old pointer in
  // it.
  if (_image) std::exchange(_image, nullptr)->Release();
}

void ZYNQrlVIDFavoriteComboData::SetImage(ZYNPixelImage* image) {
  // The reference first: the image given may be the one held.
  if (image) image->AddRef();
  // When the held image is given again at a count of 1, AddRef makes it 2 and this Release brings
  // it back to 1. Null empties the member and still releases the old image.
  if (ZYNPixelImage* old = std::exchange(_image, image)) old->Release();
}

ZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder::ZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder() {
  using D = ZYNQrlVIDFavoriteComboData;
  using namespace zynqrl;
  static constexpr char kPixelImage[] = "ZYNPixelImage";
  _className = "ZYNQrlVIDFavoriteComboData";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"LineName", "", "ZYNString", 0, "", 1, &StringGetter<&D::GetLineName>, &StringSetter<&D::SetLineName>, 0},
      {"Image", "", "ZYNPixelImage", 0, "", 0, &ObjectGetter<&D::GetImage>, &ObjectSetter<&D::SetImage, kPixelImage>,
       0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"Label", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&D::GetLabel>, &TextSetter<&D::SetLabel>, 0},
      {"IconName", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&D::GetIconName>, &TextSetter<&D::SetIconName>, 0},
  };
  SetProperties(2, general);
  SetProperties_ZYNUnicodeString(2, texts);
  // The same function is registered with the class factory above, so both ways of creating an
  // entry give the same kind of object.
  CreateMetaClass(&fctCreateZYNQrlVIDFavoriteComboData, nullptr);
}

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder() {
  return new (std::nothrow) ZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder();
}
