/*
 * Registers the preview adapter class and its interface identifier, with a default preview that
 * answers E_NOTIMPL and leaves the caller's image pointer untouched.
 */
#include "PLMECatalogPreviewAdapter.h"

const IID IID_PLMICatalogPreview = {0x5A7D2201, 0x2E22, 0x4E22, {0x97, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x01}};

ZYN_IMPLEMENT_CLASS(PLMECatalogPreviewAdapter, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNNull", "PLM")

PLMECatalogPreviewAdapter::PLMECatalogPreviewAdapter() = default;
PLMECatalogPreviewAdapter::~PLMECatalogPreviewAdapter() = default;

HRESULT PLMECatalogPreviewAdapter::GetPreview(float, float, ZYNPixelImage**) { return E_NOTIMPL; }
