// The icon part of a property panel: an icon between two blank labels.
#pragma once

#include "ZYNDialog.h"

class ZYNDrwPropertiesIcon : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDrwPropertiesIcon)
 public:
  ZYNDrwPropertiesIcon(ZYNDialog* parent, const ZYNString& name, const ZYNString& iconName);

  static const char* ClassName();
  // A class is known to the object modeler by its name.
  static const char* ClassId();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;

 protected:
  ~ZYNDrwPropertiesIcon() override;
};
