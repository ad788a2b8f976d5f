// The classic pattern chooser: its controls, its pages of pattern cells and
// the static swatch drawing other libraries use.
#include "ZYNPatternFrameChooser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "ZYN2DBagRep.h"
#include "ZYN2DViewer.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNPatternCell.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNPatternFrameChooser, ZYNFrmDialog::MetaObject())

namespace {
constexpr ZYNDlgStyle kPlainFrame = 0x80000;
constexpr ZYNDlgStyle kFilterCombo = 0x200000;
constexpr ZYNDlgStyle kViewer = 0x40000;
const char* const kCatalog = "ZYNPatternFrameChooser";
// A grid larger than this is no chooser anyone could read, and its product
// must stay an int.
constexpr int kMaxColumnsOrRows = 1024;

// The filter of each line of the combo, in line order.
struct FilterLine {
  // Message key in the chooser's own catalog; Build asks for the text of this key when it fills
  // the combo.
  const char* key;
  PatternType kind;
};
// The row number is the combo line number: Build adds the lines in this order and ModifType
// indexes the table with the selected line. Reordering the rows therefore moves text and filter
// together, but row 0 must stay the unfiltered one, because ModifType falls back to PatternTypeAll
// for it without reading the row.
constexpr FilterLine kFilters[] = {{"TypeAllTypes", PatternTypeAll},    {"TypeHatching", PatternTypeHatching},
                                   {"TypeDotting", PatternTypeDotting}, {"TypeColoring", PatternTypeColoring},
                                   {"TypePicture", PatternTypeMotif},   {"TypeVector", PatternTypeVector}};

// Cuts a size down to whole pixels: 250.9 gives 250, while zero, negative, infinite and NaN sizes
// give 0. The upper bound is tested before the cast, since converting a float beyond the int range
// is undefined.
int Truncated(float size) {
  if (!std::isfinite(size) || !(size > 0)) return 0;
  return size >= static_cast<float>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(size);
}

// A label of blanks that serves as spacing in the layout; `count` must not be negative, as it is
// cast to an unsigned size.
ZYNDlgLabel* Spaces(ZYNDialog* parent, const char* name, int count) {
  auto* label = new ZYNDlgLabel(parent, name);
  label->SetTitle(ZYNUnicodeString(std::string(static_cast<std::size_t>(count), ' ')));
  return label;
}

// Callbacks are registered with the base command's method type. The downcast of the member pointer
// holds only while the method is called on an object that really is a Frame, which is so here
// because the chooser registers its own methods on itself.
template <class Frame>
ZYNCommand::Method AsMethod(void (Frame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}
}  // namespace

ZYNPatternFrameChooser::ZYNPatternFrameChooser(ZYNPatternTable* table, ZYNDialog* parent, const ZYNString& name,
                                               ZYNDlgStyle style, float width, float height, int columns, int rows,
                                               int interactive, int labels, int trueColors, int)
    : ZYNFrmDialog(parent, name, style),
      _table(table),
      _interactive(interactive),
      _labels(labels),
      _columns(std::clamp(columns, 1, kMaxColumnsOrRows)),
      _rows(std::clamp(rows, 1, kMaxColumnsOrRows)),
      _width(Truncated(width)),
      _height(Truncated(height)),
      _trueColors(trueColors) {
  // The cells point into the table: it must live as long as the chooser.
  if (_table) _table->AddRef();
  // Both factors were clamped to 1..1024, so the product is at most 1,048,576 and the divisions
  // below never meet a zero.
  _cellsPerPage = _columns * _rows;
  // Integer division on purpose of whole-pixel cells: a width of 250 over 4 columns gives 62, and
  // the 2 pixels left over stay unused at the right edge.
  _cellWidth = static_cast<float>(_width / _columns);
  _cellHeight = static_cast<float>(_height / _rows);
  _halfCellWidth = 0.5f * _cellWidth;
  _halfCellHeight = 0.5f * _cellHeight;
}

// The cells go first, while the viewer pointer and the table are still there for DropCells; the
// array is freed after its slots were emptied, and the table reference taken in the constructor is
// given back last.
ZYNPatternFrameChooser::~ZYNPatternFrameChooser() {
  DropCells();
  delete[] _cells;
  _cells = nullptr;
  if (_table) _table->Release();
}

// Level 0 names this class's own catalog; higher levels are handed to the base class one step
// lower, so level 2 here is level 1 there.
ZYNString ZYNPatternFrameChooser::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(kCatalog) : ZYNFrmDialog::GetResourceFilename(level - 1);
}

void ZYNPatternFrameChooser::Build() {
  // The controls exist once.
  if (_built) return;
  // Set before anything is created, so a second call, even one arriving during the construction
  // below, adds no second set of controls.
  _built = true;

  auto* filterFrame = new ZYNDlgFrame(this, "FilterFrame", kPlainFrame);
  auto* filterLabel = new ZYNDlgLabel(filterFrame, "FilterLabel");
  ZYNDlgLabel* filterSpace = Spaces(filterFrame, "FilterSpace", 4);
  _filterCombo = new ZYNDlgCombo(filterFrame, "FilterCombo", kFilterCombo);
  filterFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, filterLabel, filterSpace, _filterCombo);
  filterFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, filterLabel);
  filterFrame->SetVerticalAttachment(1, ZYNDlgAttachStart, filterSpace);
  filterFrame->SetVerticalAttachment(2, ZYNDlgAttachStart, _filterCombo);

  ZYNDlgLabel* viewerSpace = Spaces(this, "ViewerSpace", 4);
  _viewer = new ZYN2DViewer(this, "Viewer2D", kViewer, _width, _height);
  _viewer->SetIndicator(nullptr);

  auto* pushFrame = new ZYNDlgFrame(this, "PushFrame", kPlainFrame);
  // Each 23-blank label shares its start and end attachments with the button beneath it, so the
  // two are lined up on both sides.
  ZYNDlgLabel* underPrevious = Spaces(pushFrame, "PreviousSpace", 23);
  ZYNDlgLabel* between = Spaces(pushFrame, "MiddleSpace", 4);
  ZYNDlgLabel* underNext = Spaces(pushFrame, "NextSpace", 23);
  _previous = new ZYNDlgPushButton(pushFrame, "Previous");
  _next = new ZYNDlgPushButton(pushFrame, "Next");
  pushFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, underPrevious, between, underNext);
  pushFrame->SetHorizontalAttachment(1, ZYNDlgAttachStart, _previous, _next);
  pushFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, underPrevious, _previous);
  pushFrame->SetVerticalAttachment(1, ZYNDlgAttachEnd, underPrevious, _previous);
  pushFrame->SetVerticalAttachment(2, ZYNDlgAttachStart, between);
  pushFrame->SetVerticalAttachment(3, ZYNDlgAttachStart, underNext, _next);
  pushFrame->SetVerticalAttachment(4, ZYNDlgAttachEnd, underNext, _next);

  SetVerticalAttachment(0, ZYNDlgAttachStart, filterFrame, viewerSpace, _viewer, pushFrame);
  SetHorizontalAttachment(0, ZYNDlgAttachStart, filterFrame, viewerSpace, _viewer, pushFrame);

  for (const FilterLine& line : kFilters) _filterCombo->SetLine(ZYNMsgCatalog::BuildMessage(kCatalog, line.key));
  _filterCombo->SetSelect(0, 0);

  // Filter draws the first page and so needs the viewer and the buttons created above. It updates
  // the buttons through TracePage; the call after it covers a chooser without a table.
  if (_table) Filter();
  UpdateButtons();
  SetVisibility(ZYNDlgShow);

  // The callbacks are connected last, when the controls their handlers use exist and the first
  // page is in place.
  AddAnalyseNotificationCB(_previous, _previous->GetPushBActivateNotification(),
                           AsMethod(&ZYNPatternFrameChooser::PreviousPage), nullptr);
  AddAnalyseNotificationCB(_next, _next->GetPushBActivateNotification(), AsMethod(&ZYNPatternFrameChooser::NextPage),
                           nullptr);
  AddAnalyseNotificationCB(_filterCombo, _filterCombo->GetComboSelectNotification(),
                           AsMethod(&ZYNPatternFrameChooser::ModifType), nullptr);
}

// The indices of the filter, their pages, and the first page shown.
void ZYNPatternFrameChooser::Filter() {
  _table->Query(_kind, 0, _indices);
  // The page count is rounded up: 25 patterns at 12 per page give (25 + 11) / 12 = 3 pages, the
  // last one with a single cell.
  const int count = _indices.Size();
  // An empty filter still shows one (empty) page.
  _pageCount = std::max(1, (count + _cellsPerPage - 1) / _cellsPerPage);
  _page = 0;
  TracePage(0);
}

void ZYNPatternFrameChooser::ModifType(ZYNCommand*, ZYNNotification*, void*) {
  const int line = _filterCombo ? _filterCombo->GetSelect() : -1;
  _kind = line >= 1 && line < static_cast<int>(std::size(kFilters)) ? kFilters[line].kind : PatternTypeAll;
  if (_table) Filter();
}

void ZYNPatternFrameChooser::PreviousPage(ZYNCommand*, ZYNNotification*, void*) {
  if (_page > 0) TracePage(_page - 1);
}

void ZYNPatternFrameChooser::NextPage(ZYNCommand*, ZYNNotification*, void*) {
  if (_page < _pageCount - 1) TracePage(_page + 1);
}

// Empties the slots but keeps the array, which the callers free. Unfilled slots are null and
// skipped, so a partly filled last page needs no count of its own.
void ZYNPatternFrameChooser::DropCells() {
  if (!_cells) return;
  for (int i = 0; i < _cellsPerPage; ++i) {
    // The slot is cleared before the cell is touched, so nothing reached from the calls below can
    // find a cell that is on its way out.
    ZYNPatternCell* cell = std::exchange(_cells[i], nullptr);
    if (!cell) continue;
    // The drawing leaves the viewer before the cell is given up. Destruction is only requested and
    // may come later, hence the cell is first told to forget its owner.
    if (_viewer && cell->GetBag()) _viewer->RemoveRep(cell->GetBag());
    cell->ForgetOwner();
    cell->RequestDelayedDestruction();
  }
}

// Replaces the cells with those of one page: old cells out, new cells built and added to the
// viewer, then one redraw and the button states. Filter must have set the indices and the page
// count before.
void ZYNPatternFrameChooser::TracePage(int page) {
  _activatedNumber = -1;
  // A page outside the filter's pages shows its nearest one.
  _page = std::clamp(page, 0, std::max(_pageCount - 1, 0));
  // Centre of the top left cell, with the viewer's origin in the middle. For 400 by 300 pixels in
  // 4 columns and 3 rows the cells are 100 by 100, so the first centre is (-150, 100); rows go
  // down as y decreases.
  const float x0 = _cellWidth * 0.5f - _width * 0.5f, y0 = _height * 0.5f - _cellHeight * 0.5f;

  DropCells();
  delete[] _cells;
  // The trailing parentheses set every slot to null, which DropCells relies on for slots this page
  // does not fill.
  _cells = new ZYNPatternCell*[static_cast<std::size_t>(_cellsPerPage)]();

  const long long first = static_cast<long long>(_page) * _cellsPerPage;
  for (int i = 0; i < _cellsPerPage && first + i < _indices.Size(); ++i) {
    // The index list counts from 1, the table's entries from 0. Page 2 with 12 cells starts at
    // first = 24, thus at list position 25. An index outside the table still gets a cell, with a
    // null pattern.
    const int index = _indices[static_cast<int>(first + i) + 1];
    ZYNPatternVisu* pattern = _table && index >= 0 && index < _table->count ? _table->entries[index] : nullptr;
    const int column = i % _columns, row = i / _columns;
    const float cx = x0 + column * _cellWidth, cy = y0 - row * _cellHeight;
    // A quarter of the cell size on each side of the centre: a 100-pixel cell holds a 50-pixel
    // swatch with 25 pixels of margin all round.
    const ZYNMathPoint2Df minimum(cx - _halfCellWidth * 0.5f, cy - _halfCellHeight * 0.5f);
    const ZYNMathPoint2Df maximum(cx + _halfCellWidth * 0.5f, cy + _halfCellHeight * 0.5f);
    auto* cell = new ZYNPatternCell(this, "PatternCell", _viewer, pattern, minimum, maximum);
    _cells[i] = cell;
    if (_viewer && cell->GetBag()) _viewer->AddRep(cell->GetBag());
  }
  if (_viewer) {
    _viewer->ReframeOn(-_width / 2.f, _width / 2.f, -_height / 2.f, _height / 2.f);
    _viewer->Draw();
  }
  UpdateButtons();
}

// Each button is enabled only when its handler would change the page; on a single page both are
// disabled.
void ZYNPatternFrameChooser::UpdateButtons() {
  if (!_previous || !_next) return;
  // Without a table there is no page to go to.
  _previous->SetSensitivity(_table && _page != 0 ? ZYNDlgEnable : ZYNDlgDisable);
  _next->SetSensitivity(_table && _page < _pageCount - 1 ? ZYNDlgEnable : ZYNDlgDisable);
}

// Draws one swatch without a chooser: a temporary cell fills a new bag, which then goes to
// `target`. Without a target the bag is destroyed here, as nothing else would take it.
void ZYNPatternFrameChooser::AddPatternViewer(ZYN2DBagRep* target, ZYNPatternVisu* pattern,
                                              const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
                                              int trueColors) {
  ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
  if (!bag) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  auto* cell = new ZYNPatternCell();
  cell->AddDraw(pattern, minimum, maximum, bag, trueColors);
  if (target)
    target->AddChild(*bag);
  else
    bag->Destroy();
  cell->RequestDelayedDestruction();
}
