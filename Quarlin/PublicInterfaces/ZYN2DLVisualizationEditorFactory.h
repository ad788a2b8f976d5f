// Makes the 2D-layout visualisation editor for the editor manager.
#pragma once

#include "ZYNEditorFactory.h"

class ZYN2DLVisualizationEditorFactory : public ZYNEditorFactory {
  ZYN_DECLARE_CLASS(ZYN2DLVisualizationEditorFactory)
 public:
  ZYN2DLVisualizationEditorFactory() = default;
  ~ZYN2DLVisualizationEditorFactory() override = default;
  static ZYNBaseUnknown* CreateItself();

  // True for "ZYN2DLVisualizationEditor" alone.
  bool Support(const ZYNUnicodeString& name) override;
  // A new visualisation editor asked for the interface named `name` (a new
  // reference), or null when it does not answer it.
  ZYNBaseUnknown* Create(const ZYNUnicodeString& name) override;

 protected:
  ZYN2DLVisualizationEditorFactory(const ZYN2DLVisualizationEditorFactory&) = default;
  ZYN2DLVisualizationEditorFactory& operator=(const ZYN2DLVisualizationEditorFactory&) = default;
};
