#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIAnnApplicativeText.h"
#include "ZYNIAnnCallout.h"
#include "ZYNIAnnEltWithEAAttribute.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDftReorderableObject.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDrwParmLinks.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNI2DLClipping.h"
#include "ZYNINavigateObject.h"
#include "ZYNISketch.h"

#define ZYN_DRAFTING_IID(n) {0x5A1B0200 + (n), 0x2B00, 0x4C00, {0x92, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, (n)}}

const IID IID_ZYNIDftInheritedViewLock = ZYN_DRAFTING_IID(0x02);
const IID IID_ZYNISketch = ZYN_DRAFTING_IID(0x03);
const IID IID_ZYNI2DLClipping = ZYN_DRAFTING_IID(0x04);
const IID IID_ZYNIDifCapture = ZYN_DRAFTING_IID(0x05);
const IID IID_ZYNIDftReorderableObject = ZYN_DRAFTING_IID(0x06);
const IID IID_ZYNINavigateObject = ZYN_DRAFTING_IID(0x07);
const IID IID_ZYNIDrwParmLinks = ZYN_DRAFTING_IID(0x08);
const IID IID_ZYNIAnnApplicativeText = ZYN_DRAFTING_IID(0x09);
const IID IID_ZYNIDrwTable = ZYN_DRAFTING_IID(0x0A);
const IID IID_ZYNIAnnAnnotationSet = ZYN_DRAFTING_IID(0x0B);
const IID IID_ZYNIAnnEltWithEAAttribute = ZYN_DRAFTING_IID(0x0C);
const IID IID_ZYNIDrwTextTemplate = ZYN_DRAFTING_IID(0x0D);
const IID IID_ZYNIAnnCallout = ZYN_DRAFTING_IID(0x0E);
const IID IID_ZYNIDibBansenOwner = ZYN_DRAFTING_IID(0x0F);
