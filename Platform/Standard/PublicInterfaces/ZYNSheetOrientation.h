// How a sheet is oriented, and the projection method of its views.
#pragma once

enum ZYNSheetOrientation { ZYNSheetPortrait = 0, ZYNSheetLandscape = 1 };

enum ZynSheetProjectionMethod { ZynFirstAngleProjection = 0, ZynThirdAngleProjection = 1 };
