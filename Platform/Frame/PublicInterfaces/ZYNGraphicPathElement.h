// A path of graphic representations, as the viewer picks them. It may know
// the path of the objects that those representations show.
#pragma once

#include "ZYNPathElement.h"
#include "ZYNReservedSlots.h"

class ZYNGraphicPathElement : public ZYNReservedSlots<ZYNPathElement, 1> {
  ZYN_DECLARE_CLASS(ZYNGraphicPathElement)
 public:
  ZYNGraphicPathElement() = default;
  // The graphic path of those objects; `objectPath` (may be null, copied) is
  // the path of the objects that they show.
  explicit ZYNGraphicPathElement(const ZYNPathElement& graphic, const ZYNPathElement* objectPath = nullptr);
  ZYNGraphicPathElement(const ZYNGraphicPathElement&) = delete;
  ZYNGraphicPathElement& operator=(const ZYNGraphicPathElement&) = delete;
  ~ZYNGraphicPathElement() override;

  // 18th operation (the second this class adds): a new path (the caller
  // releases it) of the objects that the representations show, or null when
  // there is none.
  virtual ZYNPathElement* GetObjectPath();

 private:
  ZYNPathElement* _objectPath = nullptr;
};
