// What a 2D manipulator sends when the user moves what it manipulates: the
// step since the previous notification.
#pragma once

#include "ZYNCommand.h"
#include "ZYNMathTransformation2D.h"

class ZYNTransformation2DNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNTransformation2DNotification)
 public:
  explicit ZYNTransformation2DNotification(const ZYNMathTransformation2D& step) : _step(step) {}
  const ZYNMathTransformation2D& GetTransformation() const { return _step; }

 protected:
  ~ZYNTransformation2DNotification() override;

 private:
  ZYNMathTransformation2D _step;
};
