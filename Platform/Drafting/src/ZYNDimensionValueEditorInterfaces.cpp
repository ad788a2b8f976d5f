/*
 * Defines the value editor's identifier and tells angular dimension types from the others.
 */
#include "ZYNIAnnDimensionValueEditor.h"
#include "ZYNIsLengthOrAngleDim.h"

const IID IID_ZYNIAnnDimensionValueEditor = {
    0x5A3E0001, 0x2F00, 0x4F00, {0x96, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x01}};

// The answer is 1 for the two angular types only; null gives 0.
int IsLengthOrAngleDim(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return 0;
  switch (dimension->GetDimType()) {
    case ZYNDrwDimAngle:
    case 21:  // the other angular type
      return 1;
    default:
      return 0;
  }
}
