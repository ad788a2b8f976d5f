/*
 * Defines one interface identifier and the metaclass entries of three classes, chained so that
 * ZYNPart and ZYNProduct both have ZYNDocument as their base.
 */
#include "ZYNDocument.h"

#include "ZYNILinkableObject.h"

const IID IID_ZYNILinkableObject = {0x5A1D0C04, 0x1F00, 0x4A00, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x04}};

ZYN_IMPLEMENT_CLASS(ZYNDocument, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNDocument", "System")
ZYN_IMPLEMENT_CLASS(ZYNPart, ZYNMetaKind_Class, ZYNDocument::MetaObject(), "ZYNPart", "System")
ZYN_IMPLEMENT_CLASS(ZYNProduct, ZYNMetaKind_Class, ZYNDocument::MetaObject(), "ZYNProduct", "System")
