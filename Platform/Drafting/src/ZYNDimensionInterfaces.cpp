/*
 * Defines the identifiers of the dimension, annotation and path interfaces, and enters the
 * dimension system in the dictionary by name. The registration runs as the initialiser of a
 * file-level constant, so nothing has to call it.
 */
#include "ZYNDictionary.h"
#include "ZYNIAnnGeometryConnection.h"
#include "ZYNIAnnPresentation.h"
#include "ZYNIBRepAccess.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrawItem.h"
#include "ZYNIDrwConnector.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwDimSystemMdl.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIMmiGeometryAccess.h"
#include "ZYNIPathObject.h"

// Expands to a braced initialiser, so it only works where an IID is being initialised. The number
// n goes into both the first field and the last byte: 0x0A gives 0x5A3D000A and a final 0x0A.
#define ZYN_DIM_IID(n)                                                                  \
  {                                                                                     \
    0x5A3D0000 + (n), 0x2D00, 0x4D00, { 0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, (n) } \
  }

// Each number may be used once in this list; a repeated one would make two interfaces
// indistinguishable.
const IID IID_ZYNIDrwDimDimension = ZYN_DIM_IID(0x01);
const IID IID_ZYNIDrwDimExtensionLine = ZYN_DIM_IID(0x02);
const IID IID_ZYNIDrwDimDimensionLine = ZYN_DIM_IID(0x03);
const IID IID_ZYNIDrwDimValue = ZYN_DIM_IID(0x04);
const IID IID_ZYNIDrwDimSystem = ZYN_DIM_IID(0x05);
const IID IID_ZYNIDrwDimSystemMdl = ZYN_DIM_IID(0x06);
const IID IID_ZYNIDftDimCumulate = ZYN_DIM_IID(0x07);
const IID IID_ZYNIAnnPresentation = ZYN_DIM_IID(0x08);
const IID IID_ZYNIAnnGeometryConnection = ZYN_DIM_IID(0x09);
const IID IID_ZYNIDrwConnector = ZYN_DIM_IID(0x0A);
const IID IID_ZYNIPathObject = ZYN_DIM_IID(0x0B);
const IID IID_ZYNIDrawItem = ZYN_DIM_IID(0x0C);
const IID IID_ZYNIBRepAccess = ZYN_DIM_IID(0x0D);
const IID IID_ZYNIMmiGeometryAccess = ZYN_DIM_IID(0x0E);

namespace {
// Paths find their sub-paths by the name of an interface: the platform knows
// the dimension system by name.
const bool g_named = ZYNInterfaceMeta(ZYNIDrwDimSystem::InterfaceName(), IID_ZYNIDrwDimSystem) != nullptr;
}  // namespace
