// Services over the assembly data of annotations (the objects of a product
// structure that an annotation designates) and over the reports of an
// object.
#pragma once

#include "ZYNLists.h"

class ZYNQrlAnnotationToolbox {
 public:
  // The status of the assembly data's one link: the platform's status answer.
  // S_FALSE when the object is not assembly data; E_UNEXPECTED for a null
  // handle or assembly data that does not hold exactly one link.
  static HRESULT CheckStatusOfAssemblyData(const ZYNBaseUnknown_var& assemblyData);

  // The element that the assembly data designates, as the only entry of
  // `elements` (a virtual-object descriptor). The list is emptied first.
  // S_FALSE when the object is not assembly data or designates nothing;
  // E_UNEXPECTED as for the status.
  static HRESULT GetElementsFromAssemblyData(const ZYNBaseUnknown_var& assemblyData,
                                             ZYNListValZYNBaseUnknown_var& elements);

  // Rebuilds every report of the object. S_OK once the reports were gone
  // through, whatever their builds answered; E_UNEXPECTED when the object has
  // no reports interface.
  static HRESULT UpdateReports(ZYNBaseUnknown* object);

  ZYNQrlAnnotationToolbox() = delete;
};
