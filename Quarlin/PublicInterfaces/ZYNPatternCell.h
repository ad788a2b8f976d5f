// One area-fill pattern drawn as 2D representations: a swatch filled with
// the pattern in a bevelled frame, optionally labelled. In the classic
// pattern chooser a cell reacts to the pointer (tooltip, activation); a cell
// made with the default constructor only draws.
#pragma once

#include "ZYNCommand.h"
#include "ZYNGraphicAttributeSet.h"
#include "ZYNMathPoint2Df.h"
#include "ZYNPatternVisu.h"

class ZYN2DBagRep;
class ZYN2DCustomRep;
class ZYN2DLineRep;
class ZYN2DManipulator;
class ZYN2DViewer;
class ZYNPatternFrameChooser;

class ZYNPatternCell : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNPatternCell)
 public:
  // Builds the cell's representations over the swatch rectangle; the name is
  // not used. Nothing given is taken over.
  ZYNPatternCell(ZYNPatternFrameChooser* chooser, const ZYNString& name, ZYN2DViewer* viewer, ZYNPatternVisu* pattern,
                 const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum);
  // A cell that only draws.
  ZYNPatternCell();
  ZYNPatternCell(const ZYNPatternCell&) = delete;
  ZYNPatternCell& operator=(const ZYNPatternCell&) = delete;

  // Adds the swatch of the pattern over the rectangle to the bag.
  void AddDraw(ZYNPatternVisu* pattern, const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
               ZYN2DBagRep* bag, int trueColors);
  // Adds one family of parallel hatch lines, clipped to the rectangle.
  void DrawHatch(const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum, ZYN2DBagRep* bag,
                 const ZYNGraphicAttributeSet& attributes, float offset, float angle, float pitch);
  // Adds the vector motif of the description.
  void DrawVector(const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum, ZYN2DBagRep* bag,
                  const ZYNGraphicAttributeSet& attributes, double scale, const ZYNUnicodeString& text, double angle);

  // Callbacks of the manipulator's preactivate, end-of-preactivate and
  // activate notifications.
  void PatternPreactivate(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PatternEndPreactivate(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void PatternActivate(ZYNCommand* sender, ZYNNotification* notification, void* data);

  // Everything the cell draws (null when its construction failed).
  ZYN2DBagRep* GetBag() const { return _bag; }

 protected:
  ~ZYNPatternCell() override;

 private:
  friend class ZYNPatternFrameChooser;
  friend class ZYNPatternCellProbe;
  // The frame's colours and thickness; `raise` puts its sides on top again.
  void Bevel(int lowerColor, int upperColor, int thickness, bool raise);
  void ForgetOwner();

  ZYN2DBagRep* _bag = nullptr;
  ZYN2DManipulator* _manipulator = nullptr;
  ZYN2DLineRep* _bottom = nullptr;
  ZYN2DLineRep* _right = nullptr;
  ZYN2DLineRep* _top = nullptr;
  ZYN2DLineRep* _left = nullptr;
  ZYNPatternFrameChooser* _chooser = nullptr;
  ZYNPatternVisu* _pattern = nullptr;
  ZYN2DViewer* _viewer = nullptr;
  ZYN2DCustomRep* _tooltip = nullptr;
  ZYNMathPoint2Df _minimum, _maximum;
};
