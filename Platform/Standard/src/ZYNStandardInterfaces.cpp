// Identifiers of the standard interfaces and the values of annotation
// standard entries.
#include <cstring>
#include <string>

#include "SimStandard.h"
#include "ZYNDrwSTDValue.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDftAnnDataFromStd.h"
#include "ZYNIDftStyleManager.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNIDrwStandard.h"

// Each interface's FindOwnInterface compares against these values, so two equal ones would make a
// query return the wrong pointer type.
const IID IID_ZYNIDrwStandard = {0x5A1C0001, 0x5C00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const IID IID_ZYNIAnnotationStandard = {0x5A1C0002, 0x5C00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};
const IID IID_ZYNIDibStandardContent = {0x5A1C0003, 0x5C00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}};
const IID IID_ZYNIDftStyleManager = {0x5A1C0004, 0x5C00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}};
const IID IID_ZYNIDftAnnDataFromStd = {0x5A1C0005, 0x5C00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05}};

namespace {
// Entries are plain objects that the caller deletes: counted so that tests see
// a forgotten delete.
long g_liveValues = 0;
}  // namespace

// The constructor fixes the stored type, and the readers below do not convert: a value made from
// the integer 1 answers AsInteger but gives E_FAIL from AsDouble.
ZYNDrwSTDValue::ZYNDrwSTDValue(int value) : _value(value) { ++g_liveValues; }
ZYNDrwSTDValue::ZYNDrwSTDValue(double value) : _value(value) { ++g_liveValues; }
ZYNDrwSTDValue::ZYNDrwSTDValue(const ZYNUnicodeString& value) : _value(value) { ++g_liveValues; }
// Copies must count too, since the destructor lowers the count for them as well.
ZYNDrwSTDValue::ZYNDrwSTDValue(const ZYNDrwSTDValue& other) : _value(other._value) { ++g_liveValues; }
ZYNDrwSTDValue::~ZYNDrwSTDValue() { --g_liveValues; }

// On a type mismatch `value` is left untouched, so a caller's default survives.
HRESULT ZYNDrwSTDValue::AsInteger(int& value) const {
  if (const int* v = std::get_if<int>(&_value)) {
    value = *v;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZYNDrwSTDValue::AsDouble(double& value) const {
  if (const double* v = std::get_if<double>(&_value)) {
    value = *v;
    return S_OK;
  }
  return E_FAIL;
}

namespace {
// Copies at most `size` bytes of the UTF-8 text and fails for numbers or a null buffer.
HRESULT CopyText(const std::variant<int, double, ZYNUnicodeString>& value, char* text, std::size_t size) {
  const ZYNUnicodeString* v = std::get_if<ZYNUnicodeString>(&value);
  if (!v || !text) return E_FAIL;
  std::string utf8 = v->ToUTF8();
  std::size_t n = utf8.size() < size ? utf8.size() : size;
  std::memcpy(text, utf8.data(), n);
  // Terminated only when there is room: in 8 bytes "ISO" gets a zero at index 3, while an 8-byte
  // text fills the buffer without one.
  if (n < size) text[n] = '\0';
  return S_OK;
}
}  // namespace

// The buffer must hold 8 bytes, and callers must not treat it as a terminated string.
HRESULT ZYNDrwSTDValue::AsCharX8(char* text) const { return CopyText(_value, text, 8); }
HRESULT ZYNDrwSTDValue::AsCharX16(char* text) const { return CopyText(_value, text, 16); }

long sim::standard::LiveEntries() { return g_liveValues; }
