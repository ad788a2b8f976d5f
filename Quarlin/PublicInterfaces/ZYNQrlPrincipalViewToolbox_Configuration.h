// The arrangement of principal views around a main view: the main view and
// the views placed above, left of, right of, below and behind it, and the
// isometric view.
#pragma once

#include "ZYNIView.h"

class ZYNQrlPrincipalViewToolbox_Configuration {
 public:
  // All seven at 0 (no view type), so that a configuration never holds
  // indeterminate values.
  ZYNQrlPrincipalViewToolbox_Configuration() = default;
  // Constant, so that the exported configurations are ready before any
  // initialiser of another library reads them.
  constexpr ZYNQrlPrincipalViewToolbox_Configuration(ZYNDrwViewType principal, ZYNDrwViewType above,
                                                     ZYNDrwViewType left, ZYNDrwViewType right, ZYNDrwViewType below,
                                                     ZYNDrwViewType behind, ZYNDrwViewType isometric)
      : Principal(principal),
        Above(above),
        Left(left),
        Right(right),
        Below(below),
        Behind(behind),
        Isometric(isometric) {}
  ZYNQrlPrincipalViewToolbox_Configuration(const ZYNQrlPrincipalViewToolbox_Configuration& other);
  ZYNQrlPrincipalViewToolbox_Configuration(ZYNQrlPrincipalViewToolbox_Configuration&& other) noexcept;
  ZYNQrlPrincipalViewToolbox_Configuration& operator=(const ZYNQrlPrincipalViewToolbox_Configuration& other);
  ZYNQrlPrincipalViewToolbox_Configuration& operator=(ZYNQrlPrincipalViewToolbox_Configuration&& other) noexcept;
  bool operator==(const ZYNQrlPrincipalViewToolbox_Configuration&) const = default;

  ZYNDrwViewType Principal = 0;
  ZYNDrwViewType Above = 0;
  ZYNDrwViewType Left = 0;
  ZYNDrwViewType Right = 0;
  ZYNDrwViewType Below = 0;
  ZYNDrwViewType Behind = 0;
  ZYNDrwViewType Isometric = 0;
};

extern const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_FrontConfiguration;
extern const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_LeftConfiguration;
extern const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_RightConfiguration;
extern const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_TopConfiguration;
extern const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_BottomConfiguration;
extern const ZYNQrlPrincipalViewToolbox_Configuration ZYNQrlPrincipalViewToolbox_RearConfiguration;
