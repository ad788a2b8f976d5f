/*
 * Defines identifiers for a group of drafting interfaces, all built by DraftingIID from a single
 * number each.
 */
#include "ZYNI2DLClipping.h"
#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIAnnApplicativeText.h"
#include "ZYNIAnnCallout.h"
#include "ZYNIAnnEltWithEAAttribute.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDftReorderableObject.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDrwParmLinks.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNINavigateObject.h"
#include "ZYNISketch.h"

namespace {
// Identifiers of the stand-in's drafting interfaces differ in one byte.
constexpr IID DraftingIID(std::uint8_t n) {
  // The number fills the low byte of the first field and the last byte, so 0x0F gives 0x5A1B020F.
  // Being eight bits wide, it can never carry into the 0x02 above it.
  return IID{0x5A1B0200u + n, 0x2B00, 0x4C00, {0x92, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, n}};
}
}  // namespace

// The list runs from 0x02 to 0x0F without gaps or repeats; a new entry needs a number not yet
// taken.
const IID IID_ZYNIDftInheritedViewLock = DraftingIID(0x02);
const IID IID_ZYNISketch = DraftingIID(0x03);
const IID IID_ZYNI2DLClipping = DraftingIID(0x04);
const IID IID_ZYNIDifCapture = DraftingIID(0x05);
const IID IID_ZYNIDftReorderableObject = DraftingIID(0x06);
const IID IID_ZYNINavigateObject = DraftingIID(0x07);
const IID IID_ZYNIDrwParmLinks = DraftingIID(0x08);
const IID IID_ZYNIAnnApplicativeText = DraftingIID(0x09);
const IID IID_ZYNIDrwTable = DraftingIID(0x0A);
const IID IID_ZYNIAnnAnnotationSet = DraftingIID(0x0B);
const IID IID_ZYNIAnnEltWithEAAttribute = DraftingIID(0x0C);
const IID IID_ZYNIDrwTextTemplate = DraftingIID(0x0D);
const IID IID_ZYNIAnnCallout = DraftingIID(0x0E);
const IID IID_ZYNIDibBansenOwner = DraftingIID(0x0F);
