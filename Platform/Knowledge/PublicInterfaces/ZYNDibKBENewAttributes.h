// Names of the knowledge attributes that a new drafting object's proxy
// carries into its creation. The orientation values are those of the sheet
// formats (DIB_SHEET_ORIENT_PORTRAIT, DIB_SHEET_ORIENT_LANDSCAPE).
#pragma once

// The named standard's name (a string).
inline constexpr const char* DIB_STANDARD = "DIBStandard";
// The product-data or embedded standard object (an object reference).
inline constexpr const char* DIB_STANDARDREP = "DIBStandardRep";
// The sheet style's name (a string).
inline constexpr const char* DIB_SHEETSTYLE = "DIBSheetStyle";
// The sheet orientation (a string).
inline constexpr const char* DIB_SHEETORIENT = "DIBSheetOrientation";
