// A fly-out image item for an area-fill pattern, whose image comes from a
// pattern preview item when the item is first shown.
#pragma once

#include "ZYNQrlFlyoutDataItemImage.h"
#include "ZYNQrlPatternVisuProxy.h"

class ZYNQrlFlyoutDataItemPatternVisu : public ZYNQrlFlyoutDataItemImage {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemPatternVisu)
 public:
  ZYNQrlFlyoutDataItemPatternVisu() = default;

  // Holds the preview item and takes the pattern's name as label and
  // identifier; null is reported and changes nothing.
  void SetPatternVisuProxy(ZYNQrlPatternVisuProxy* proxy);
  // No reference added.
  ZYNQrlPatternVisuProxy* GetPatternVisuProxy() const;

  // Asks the preview item for its image once.
  void Initialize() override;
  // Pattern items on preview items compare their patterns.
  unsigned char IsEqual(ZYNQrlFlyoutData* other) override;

 protected:
  ~ZYNQrlFlyoutDataItemPatternVisu() override;

 private:
  ZYNQrlPatternVisuProxy* _proxy = nullptr;
};
