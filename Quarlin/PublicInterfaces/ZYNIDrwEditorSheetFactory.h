// The factory interface through which the editor manager makes the sheet
// editor ("ZYNDrwEditorSheet"). Its identifier stays inside the library.
#pragma once

#include "ZYNIGenericFactory.h"

extern const IID IID_ZYNIDrwEditorSheetFactory;

class ZYNIDrwEditorSheetFactory : public ZYNIGenericFactory {
  ZYN_INTERFACE(ZYNIDrwEditorSheetFactory, ZYNIGenericFactory)
};
ZYN_DECLARE_HANDLE(ZYNIDrwEditorSheetFactory);
