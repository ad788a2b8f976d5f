// Principal views of view boxes: their arrangement around each main view,
// view types between the drawing and the model enumerations, the planes of
// the eight isometric views of a box, and view names from the standard or
// the view catalog.
#pragma once

#include "ZYNIDibViewBox.h"
#include "ZYNIDifCapture.h"
#include "ZYNQrlPrincipalViewToolbox_Configuration.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNQrlPrincipalViewToolbox {
 public:
  enum ZYNQrlIsometricViewVariant {
    Variant0 = 0,
    Variant1,
    Variant2,
    Variant3,
    Variant4,
    Variant5,
    Variant6,
    Variant7
  };

  // The arrangement around a main view of type 1 to 6; the front one, after
  // the assertion, for any other type.
  static ZYNQrlPrincipalViewToolbox_Configuration GetConfig(ZYNDrwViewType principal);
  // 1 to 6 and 8 keep their number; any other type gives 1 after the
  // assertion.
  static ZYNDrwViewType GetDrwFromDifViewType(DifViewType type);
  // The capture's view type; 1 for a null capture.
  static ZYNDrwViewType GetDrwViewType(const ZYNIDifCapture_var& capture);
  // The plane of an isometric view of the box: the box's principal plane
  // turned by the variant's frame, through the box's axis position.
  // E_UNEXPECTED for a null or unreadable box, E_INVALIDARG for a variant
  // outside 0 to 7; the plane is written only on success.
  static HRESULT GetIsoPlane(const ZYNIDibViewBox_var& box, ZYNQrlIsometricViewVariant variant, ZYNMathPlane& plane);
  // The name of a view: from the object's standard when the object is named
  // from it and the standard has a name for the key, else the view
  // catalog's message of the key (the standard is asked for the key without
  // "View").
  static ZYNUnicodeString GetViewName(const ZYNBaseUnknown_var& object, const ZYNString& key);
  static ZYNUnicodeString GetViewName(const ZYNBaseUnknown_var& object, ZYNDrwViewType type);

  ZYNQrlPrincipalViewToolbox() = delete;

 private:
  static ZYNUnicodeString ViewName(const ZYNBaseUnknown_var& object, const ZYNString& catalogKey,
                                   const ZYNString& standardKey);
};
