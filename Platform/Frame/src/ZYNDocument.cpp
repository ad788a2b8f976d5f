/*
 * Registers the document class with the meta-class system, derived from the base object.
 */
#include "ZYNDocument.h"

ZYN_IMPLEMENT_CLASS(ZYNDocument, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNDocument", "Frame")
