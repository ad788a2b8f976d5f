/*
 * Defaults the constructor and destructor here, outside the class definition.
 */
#include "ZYN2DLVisualizationValues.h"

ZYN2DLVisualizationValues::ZYN2DLVisualizationValues() = default;
ZYN2DLVisualizationValues::~ZYN2DLVisualizationValues() = default;
