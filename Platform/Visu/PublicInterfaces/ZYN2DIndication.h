// What a 2D manipulator sends when the user indicates a point.
#pragma once

#include "ZYNCommand.h"
#include "ZYNMathPlane.h"

class ZYN2DIndication : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYN2DIndication)
 public:
  explicit ZYN2DIndication(const ZYNMathPoint2D& point) : _point(point) {}
  // The indicated point, in the viewer's model coordinates.
  const ZYNMathPoint2D& GetPoint() const { return _point; }

 protected:
  ~ZYN2DIndication() override;

 private:
  ZYNMathPoint2D _point;
};
