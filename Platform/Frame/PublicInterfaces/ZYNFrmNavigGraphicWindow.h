// A document window that shows its editor in a navigable graphic viewer.
#pragma once

#include "ZYNFrmLayout.h"

class ZYNFrmNavigGraphicWindow : public ZYNFrmWindow {
  ZYN_DECLARE_CLASS(ZYNFrmNavigGraphicWindow)
 public:
  ZYNFrmNavigGraphicWindow(const std::string& className, ZYNFrmEditor* editor, ZYNViewer* viewer);

 protected:
  ~ZYNFrmNavigGraphicWindow() override = default;
};
