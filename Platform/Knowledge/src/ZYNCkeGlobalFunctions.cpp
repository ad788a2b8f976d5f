#include "ZYNCkeGlobalFunctions.h"

#include "SimObject.h"

const IID IID_ZYNICkeParmFactory = {0x5A200101, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};

namespace {
class VolatileValue : public ZYNIValue {
 public:
  ZYNUnicodeString GetValueText() override { return text; }
  ZYNUnicodeString text;
};

class VolatileFactory : public ZYNICkeParmFactory {
 public:
  ZYNIValue* CreateString(const ZYNString&, const ZYNUnicodeString& text) override {
    sim::Ref<sim::Object> value = sim::Object::Make("KweValue");
    value->Add<VolatileValue>()->text = text;
    ZYNIValue_var handle(value.get());
    return handle.Detach();
  }
};
}  // namespace

ZYNICkeParmFactory_var ZYNCkeGlobalFunctions::GetVolatileFactory() {
  sim::Ref<sim::Object> factory = sim::Object::Make("KweVolatileFactory");
  factory->Add<VolatileFactory>();
  return ZYNICkeParmFactory_var(factory.get());
}
