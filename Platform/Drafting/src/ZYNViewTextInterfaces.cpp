// Identifiers of the interfaces of view texts and generated results, and of
// the 2D-layout markers.
#include "ZYNI2DLSection.h"
#include "ZYNI2DLView.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNIAnnEltInContext.h"
#include "ZYNIDftAnnotation.h"
#include "ZYNIDrwResult.h"
#include "ZYNIDrwSubString.h"
#include "ZYNIDrwTextProperties.h"
#include "ZYNIHlrView.h"

namespace {
// The number n goes into both the first field and the last byte: n = 0x09 gives 0x5A1F0A19 and a
// final 0x09. Each n may be used once, or two interfaces would share an identifier.
constexpr IID ViewTextIID(std::uint8_t n) {
  return IID{0x5A1F0A10u + n, 0x9B0A, 0x4D11, {0x95, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, n}};
}
}  // namespace

// A namespace-scope const is internal to its file unless an extern declaration comes first.
const IID IID_ZYNIAnnEltInContext = ViewTextIID(0x01);
const IID IID_ZYNIDrwTextProperties = ViewTextIID(0x02);
const IID IID_ZYNIDftAnnotation = ViewTextIID(0x03);
const IID IID_ZYNIDrwSubString = ViewTextIID(0x04);
const IID IID_ZYNIDrwResult = ViewTextIID(0x05);
const IID IID_ZYNIHlrView = ViewTextIID(0x06);
const IID IID_ZYNI2DLView = ViewTextIID(0x07);
const IID IID_ZYNI2DLSection = ViewTextIID(0x08);
const IID IID_ZYNI2DLViewInSection = ViewTextIID(0x09);
