/*
 * Gives a text parameter's value as a new object with its own copy of the text, which later
 * Valuate calls leave unchanged.
 */
#include "ZYNCkeTextParm.h"

#include "SimObject.h"

namespace {
class TextValue : public ZYNIValue {
 public:
  ZYNUnicodeString GetValueText() override { return text; }
  ZYNUnicodeString text;
};
}  // namespace

ZYNIValue_var ZYNCkeTextParm::GetValue() {
  if (!withValue) return ZYNIValue_var();
  sim::Ref<sim::Object> object = sim::Object::Make("KweValue");
  object->Add<TextValue>()->text = value;
  return ZYNIValue_var(object.get());
}
