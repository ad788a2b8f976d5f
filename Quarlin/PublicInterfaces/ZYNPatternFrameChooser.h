// The classic pattern chooser: a dialog frame that shows the patterns of a
// table, of one kind or of all, page by page as a grid of pattern cells in a
// 2D viewer, with a kind filter and Previous and Next buttons. The holder
// reads the number of the pattern the user activated.
#pragma once

#include "ZYNFrmDialog.h"
#include "ZYNLists.h"
#include "ZYNMathPoint2Df.h"
#include "ZYNPatternTable.h"
#include "ZYNPatternVisu.h"

class ZYN2DBagRep;
class ZYN2DViewer;
class ZYNDlgCombo;
class ZYNDlgPushButton;
class ZYNPatternCell;

class ZYNPatternFrameChooser : public ZYNFrmDialog {
  ZYN_DECLARE_CLASS(ZYNPatternFrameChooser)
 public:
  // Nothing is built yet. The chooser holds a reference to the table while
  // it lives. Columns and rows below 1 count as 1; a size not finite or
  // below 0 as 0. The last integer is not used.
  ZYNPatternFrameChooser(ZYNPatternTable* table, ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style,
                         float width, float height, int columns, int rows, int interactive, int labels, int trueColors,
                         int unused);
  ZYNPatternFrameChooser(const ZYNPatternFrameChooser&) = delete;
  ZYNPatternFrameChooser& operator=(const ZYNPatternFrameChooser&) = delete;

  // Builds the controls and shows the first page; once.
  void Build();
  // The number of the activated pattern, -1 for none.
  int GetCurrentNumpat() const { return _activatedNumber; }
  ZYNString GetResourceFilename(int level) const override;

  // Draws the pattern's swatch over the rectangle into the target bag.
  static void AddPatternViewer(ZYN2DBagRep* target, ZYNPatternVisu* pattern, const ZYNMathPoint2Df& minimum,
                               const ZYNMathPoint2Df& maximum, int trueColors);

  // Callbacks of the filter combo and of the two buttons.
  void ModifType(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PreviousPage(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void NextPage(ZYNCommand* sender, ZYNNotification* notification, void* data);
  // Shows one page of the current filter.
  void TracePage(int page);

 protected:
  ~ZYNPatternFrameChooser() override;

 private:
  friend class ZYNPatternCell;
  friend class ZYNPatternFrameChooserProbe;
  void Filter();
  void DropCells();
  void UpdateButtons();

  ZYNPatternTable* _table = nullptr;
  PatternType _kind = PatternTypeAll;
  ZYNPatternCell** _cells = nullptr;
  int _interactive = 0;
  int _activatedNumber = -1;
  int _labels = 0;
  int _columns = 1, _rows = 1;
  int _cellsPerPage = 1;
  int _width = 0, _height = 0;
  int _page = 0;
  int _pageCount = 0;
  int _trueColors = 0;
  float _cellWidth = 0, _cellHeight = 0;
  float _halfCellWidth = 0, _halfCellHeight = 0;
  ZYNRawCollint _indices;
  ZYNDlgCombo* _filterCombo = nullptr;
  ZYN2DViewer* _viewer = nullptr;
  ZYNDlgPushButton* _previous = nullptr;
  ZYNDlgPushButton* _next = nullptr;
  bool _built = false;
};
