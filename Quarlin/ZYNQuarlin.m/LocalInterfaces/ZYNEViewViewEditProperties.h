// The view properties of drafting views ("View"): the drafting adapter's,
// with the clipping of the view through its framing and the platform's rule
// on turning generated views.
#pragma once

#include "ZYNViewDrwEditPropertiesAdapt.h"

class ZYNEViewViewEditProperties : public ZYNViewDrwEditPropertiesAdapt {
  ZYN_DECLARE_CLASS(ZYNEViewViewEditProperties)
 public:
  HRESULT IsClippingActivated(unsigned char& activated) override;
  // Switching on a view without framing first frames its visual bounds,
  // inset by a twentieth on each side.
  HRESULT SetClipping(unsigned char activated) override;

 protected:
  HRESULT DoBeforeAngle() override;
};
