// The extent of an automatically sized 3D grid, shared by the grid bounds
// and the grid's default size.
#pragma once

#include "ZYNIDibBansenOwner.h"
#include "ZYNIDibBansenProperties.h"

// The owner's automatic 2D box (ZYNDibBansenToolbox::GetBansenOwner2DBoxAuto)
// enlarged on every side by the grid's overrun: S_OK with the corners;
// otherwise the platform's answer, the corners untouched.
HRESULT ZYNQrlGetAutomaticGridBox(ZYNIDibBansenOwner* owner, ZYNIDibBansenProperties* properties,
                                  ZYNMathPoint2D& corner1, ZYNMathPoint2D& corner2);
