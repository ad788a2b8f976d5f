// The factory interface through which the editor manager makes the
// 2D-layout visualisation editor ("ZYN2DLVisualizationEditor"). Its
// identifier stays inside the library.
#pragma once

#include "ZYNIGenericFactory.h"

extern const IID IID_ZYNI2DLVisualizationEditorFactory;

class ZYNI2DLVisualizationEditorFactory : public ZYNIGenericFactory {
  ZYN_INTERFACE(ZYNI2DLVisualizationEditorFactory, ZYNIGenericFactory)
};
