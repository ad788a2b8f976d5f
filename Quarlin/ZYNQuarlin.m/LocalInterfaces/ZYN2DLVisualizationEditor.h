// The editor of the visualisation tab page of 2D-layout views: reads the
// selected views into the page frame and writes back the groups the user
// defined, on unlocked views only.
#pragma once

#include "ZYNQrlEditPropAdapt.h"

class ZYN2DLVisualizationFrame;

class ZYN2DLVisualizationEditor : public ZYNQrlEditPropAdapt {
  ZYN_DECLARE_CLASS(ZYN2DLVisualizationEditor)
 public:
  ZYN2DLVisualizationEditor();
  ~ZYN2DLVisualizationEditor() override;

  ZYNUnicodeString GetEditorTitle() override;
  void SetPropertyValue(ZYNListValZYNBaseUnknown_var& paths, ModeReadWrite mode) override;
  ZYNDialog* BuildEditorFrame(ZYNEditorPage* page) override;
  // Appends the paths whose leaf has a visualisation interface; the kept
  // list is not emptied first.
  void FilterSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) override;
  void ApplyModification(ZYNListValZYNBaseUnknown_var& paths) override;

 private:
  // The visualisation interface of each path's leaf and the path, at the
  // same position; paths whose leaf has none are left out. False, reported,
  // without a frame or with an empty selection.
  bool BuildLists(const ZYNListValZYNBaseUnknown_var& selection, ZYNListValZYNBaseUnknown_var& views,
                  ZYNListValZYNBaseUnknown_var& paths) const;

  // Belongs to the page's dialog tree.
  ZYN2DLVisualizationFrame* _frame;
};
