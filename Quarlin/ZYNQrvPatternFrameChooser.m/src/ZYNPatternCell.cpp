// A pattern cell: the swatch drawing, its frame and label, and its reactions
// to the pointer in the classic pattern chooser.
#include "ZYNPatternCell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ZYN2DAnnotationTextGP.h"
#include "ZYN2DAnnotationTextRep.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DGeometricTextGP.h"
#include "ZYN2DImagePixelRep.h"
#include "ZYN2DImageVectorRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DManipulator.h"
#include "ZYN2DPointRep.h"
#include "ZYN2DViewer.h"
#include "ZYNDftGenEScaleServices.h"
#include "ZYNDialog.h"
#include "ZYNDibDressUpPatternToolBox.h"
#include "ZYNDrwMotifPattern.h"
#include "ZYNEnv.h"
#include "ZYNImage.h"
#include "ZYNPatternFrameChooser.h"
#include "ZYNPixelImage.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNVectorImage.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNPatternCell, ZYNCommand::MetaObject())

namespace {
// Read once when the library loads.
const bool g_noAutoBackColor = ZYNGetEnv("DRW_PATTERN_NO_AUTO_BACK_COLOR") != nullptr;
// Compared with angles in radians: DrawHatch treats a line this close to horizontal or vertical as
// exactly so.
const float g_angleTolerance = static_cast<float>(ZYNDftGenEScaleServices::GetNewDftGenTolerance(4, 4, nullptr));

constexpr double kPi = 3.14159265358979323846;
// These are palette indexes for Colored. Bevel called with the dark and light ones exchanged marks
// the chosen cell.
constexpr int kBevelDark = 240;
constexpr int kBevelLight = 248;
constexpr int kBackground = 248;
constexpr int kLightBackground = 249;
constexpr int kTooltipFrame = 244;
constexpr int kTooltipText = 249;
constexpr int kDotSymbol = 8;
// A pitch far below the swatch would only make lines nobody can see.
constexpr int kMaxLinesPerSweep = 5000;
// Both caps apply to one running count: the even rows stop at 1001 dots at the latest, the odd
// rows when the total reaches 2001, so the odd rows have room left even after a full first pass.
constexpr int kEvenRowDots = 1000;
constexpr int kAllDots = 2000;

// Line types up to 63 pass unchanged; 64 and above are drawn as type 1. DrawnThickness does the
// same with its limit of 55.
int DrawnLineType(int lineType) { return lineType > 63 ? 1 : lineType; }
int DrawnThickness(int thickness) { return thickness > 55 ? 1 : thickness; }

// The attributes of a pattern colour: its own RGBA (opaque) in true colours,
// else the palette index the colour stands for.
ZYNGraphicAttributeSet PatternColor(std::uint32_t color, int trueColors) {
  ZYNGraphicAttributeSet attributes;
  if (trueColors) {
    attributes.SetColor(255);
    // The low byte is the alpha: 0x33669900 becomes 0x336699FF, opaque whatever alpha was stored.
    attributes.SetColorRGBA(color | 0xFF);
  } else {
    // A value above 255 cannot be a palette index, so an RGBA colour such as 0x336699FF is drawn
    // with index 253.
    attributes.SetColor(color <= 255 ? static_cast<int>(color) : 253);
  }
  return attributes;
}

ZYNGraphicAttributeSet Colored(int index, int thickness = 1) {
  ZYNGraphicAttributeSet attributes;
  attributes.SetColor(index);
  attributes.SetThickness(thickness);
  return attributes;
}

// The closed rectangle, 5 points.
ZYN2DPolygonGP* Rectangle(float x0, float y0, float x1, float y1, int mode) {
  const float points[10] = {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0};
  return new ZYN2DPolygonGP(points, 5, mode);
}

// A filled rectangle in its own representation; null when it cannot be made.
ZYN2DCustomRep* FilledRectangle(const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
                                const ZYNGraphicAttributeSet& attributes) {
  ZYN2DCustomRep* rep = ZYN2DCustomRep::CreateRep();
  if (!rep) return nullptr;
  rep->SetGraphicAttributeSet(attributes);
  rep->AddGP(Rectangle(minimum.x, minimum.y, maximum.x, maximum.y, 1));
  return rep;
}

bool Finite(const ZYNMathPoint2Df& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Liang-Barsky: the part of the segment inside the rectangle.
bool Clip(double (&s)[4], double xmin, double xmax, double ymin, double ymax) {
  // t0 and t1 bound the part still inside, as fractions of the segment. From (-5, 5) to (15, 5) in
  // a rectangle of 0 to 10 both ways, the left edge raises t0 to 0.25 and the right edge lowers t1
  // to 0.75, which leaves x from 0 to 10.
  double t0 = 0, t1 = 1;
  const double dx = s[2] - s[0], dy = s[3] - s[1];
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s[0] - xmin, xmax - s[0], s[1] - ymin, ymax - s[1]};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either outside as a whole or not limited by
    // the edge at all. Lying exactly on the edge counts as inside. The test also avoids a division
    // by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means that the segment enters across this edge, a positive one that it leaves.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The start is copied first because s[0] and s[1] are overwritten before the end point is worked
  // out from them.
  const double x = s[0], y = s[1];
  s[0] = x + t0 * dx;
  s[1] = y + t0 * dy;
  s[2] = x + t1 * dx;
  s[3] = y + t1 * dy;
  return true;
}

// Adds the part of the line inside the swatch; a line that cannot be made
// is skipped.
struct HatchSink {
  // The bag is borrowed and the attributes are held by reference, so both must outlive the sink;
  // DrawHatch keeps it on its own stack.
  ZYN2DBagRep* bag;
  const ZYNGraphicAttributeSet& attributes;
  double xmin, xmax, ymin, ymax;
  void Line(double x1, double y1, double x2, double y2) const {
    double s[4] = {x1, y1, x2, y2};
    // A line that only touches a corner is no line.
    if (!Clip(s, xmin, xmax, ymin, ymax) || (s[0] == s[2] && s[1] == s[3])) return;
    ZYN2DLineRep* line = ZYN2DLineRep::CreateRep(static_cast<float>(s[0]), static_cast<float>(s[1]),
                                                 static_cast<float>(s[2]), static_cast<float>(s[3]));
    if (!line) return;
    line->SetGraphicAttributeSet(attributes);
    bag->AddChild(*line);
  }
};

// The lightness of the pattern's first colour decides the background.
int BackgroundIndex(const ZYNPatternVisu& pattern) {
  if (g_noAutoBackColor) return kBackground;
  // Patterns other than hatchings and dottings keep this black, whose lightness of 0 gives the
  // plain background.
  std::uint32_t color = 0;
  if (const auto* hatching = dynamic_cast<const ZYNHatchingPattern*>(&pattern)) {
    if (hatching->hatchCount > 0 && !hatching->color.empty()) color = hatching->color[0];
  } else if (const auto* dotting = dynamic_cast<const ZYNDottingPattern*>(&pattern)) {
    color = dotting->color;
  }
  const std::uint32_t r = color >> 24 & 0xFF, g = color >> 16 & 0xFF, b = color >> 8 & 0xFF;
  // The mean of the strongest and weakest channel, scaled to 0 to 1. Channels 240, 240 and 230
  // give 235 / 255, about 0.92, and so the light background; pure yellow gives 0.5 and keeps the
  // plain one.
  const double lightness = (std::max({r, g, b}) + std::min({r, g, b})) * 0.5 / 255;
  return lightness > 0.9 ? kLightBackground : kBackground;
}

void DrawDots(const ZYNDottingPattern& dotting, const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
              ZYN2DBagRep* bag, int trueColors) {
  const double q = dotting.pitch;
  // Written as a negation so that a NaN pitch is refused too.
  if (!(q > 0) || !std::isfinite(q)) return;
  // Small pitches are enlarged so that the dots stay apart: 0.5 and 5 both give a step of about
  // 20, while 50 stays about 50.
  const double k = q < 1 ? 40 : q < 10 ? 4 : 1;
  const double g = q * k + ZYNDftGenEScaleServices::GetNewDftGenTolerance(4, 10, 0.1, nullptr);
  if (!(g > 0) || !std::isfinite(g)) return;
  const ZYNGraphicAttributeSet attributes = PatternColor(dotting.color, trueColors);
  const double x0 = minimum.x + 1.0, y0 = minimum.y + 1.0;
  // Every row holds a dot, so the dot count bounds the rows too.
  if (!(x0 < maximum.x)) return;
  int count = 0;
  auto dot = [&](double x, double y) {
    const float point[2] = {static_cast<float>(x), static_cast<float>(y)};
    if (ZYN2DPointRep* rep = ZYN2DPointRep::CreateRep(point, kDotSymbol)) {
      rep->SetGraphicAttributeSet(attributes);
      bag->AddChild(*rep);
    }
    ++count;
  };
  // Each pass stops when the count passes its cap, tested at every dot.
  auto rows = [&](double yStart, double xStart, int cap) {
    // A pass draws every second row, hence the step of 2 * g; the two calls below interleave.
    for (double y = yStart; y < maximum.y && count <= cap; y += 2 * g) {
      for (double x = xStart; x < maximum.x; x += g) {
        dot(x, y);
        // When g is too small to change x in double precision the loop would not advance, so it is
        // left. The test on y below does the same for the rows.
        if (count > cap || x + g == x) break;
      }
      if (y + 2 * g == y) break;
    }
  };
  rows(y0, x0, kEvenRowDots);
  // With g = 20 the even rows lie at y0, y0 + 40 and so on, the odd ones at y0 + 20, y0 + 60. A
  // staggered pattern starts its odd rows 10 further right.
  rows(y0 + g, dotting.staggered ? x0 + g / 2 : x0, kAllDots);
}

void DrawMotif(const ZYNMotifPattern& motif, const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
               ZYN2DBagRep* bag) {
  ZYNUnicodeString path;
  ZYNPixelImage* image = nullptr;
  if (const ZYNPixelImage* own = motif.GetImage()) {
    // The work is done on a copy because the pixel sizes are changed below, and the pattern's own
    // image must keep its values.
    image = own->Duplicate(ZYNPixelImage::FormatRGBA);
  } else {
    ZYNDrwMotifPattern::SearchFullPath(motif.fileName, path);
    // A file result of 1 is loaded as a pixel image and a result of 2 as a vector image; others
    // draw nothing.
    if (ZYNImage::IsValidFile(path) == 1) image = ZYNPixelImage::CreateFromFile(path, 0, 0);
  }
  double w = static_cast<double>(maximum.x) - minimum.x, h = static_cast<double>(maximum.y) - minimum.y;
  // A swatch without width or height would give a zero image size, so a unit square is used
  // instead.
  if (w == 0 || h == 0) w = h = 1;
  const double m = std::min(w, h);
  const float origin[2] = {minimum.x, minimum.y};
  if (image) {
    image->SetXPixelSize(1);
    image->SetYPixelSize(1);
    const int width = image->GetWidth(), height = image->GetHeight();
    // An image without pixels has no size to fit.
    if (width > 0 && height > 0) {
      // Wide swatches keep the image's proportions: 50 x 50 pixels in 200 x 100 get the size 2 and
      // cover 100 x 100. Narrower ones stretch it to a square of the shorter side: 20 x 10 pixels
      // in 60 x 40 get 2 and 4 and cover 40 x 40.
      if (w > 100) {
        const double size = std::min(w / width, h / height);
        image->SetXPixelSize(size);
        image->SetYPixelSize(size);
      } else {
        image->SetXPixelSize(m / width);
        image->SetYPixelSize(m / height);
      }
      if (ZYN2DImagePixelRep* rep = ZYN2DImagePixelRep::CreateRep(origin, image, 1, 0, 0, 0)) bag->AddChild(*rep);
    }
    image->Release();
  } else if (ZYNImage::IsValidFile(path) == 2) {
    if (ZYNVectorImage* vector = ZYNVectorImage::CreateFromFile(path)) {
      vector->SetSize(m, m);
      if (ZYN2DImageVectorRep* rep = ZYN2DImageVectorRep::CreateRep(origin, vector)) bag->AddChild(*rep);
      vector->Release();
    }
  }
}

ZYNUnicodeString TooltipText(const ZYNPatternVisu* pattern) {
  if (!pattern) return ZYNUnicodeString();
  // The order matters: number 0 means no pattern and reads "None" even if it has a name. Other
  // patterns show their own name, and the kind is used when that name is empty.
  if (pattern->number == 0) return ZYNMsgCatalog::BuildMessage("ZYNPatternTable", "None");
  if (pattern->name.GetLengthInChar() > 0) return pattern->name;
  switch (pattern->kind) {
    case PatternTypeHatching:
      return ZYNMsgCatalog::BuildMessage("ZYNPatternTable", "Hatching");
    case PatternTypeDotting:
      return ZYNMsgCatalog::BuildMessage("ZYNPatternTable", "Dotting");
    case PatternTypeColoring:
      return ZYNMsgCatalog::BuildMessage("ZYNPatternTable", "Coloring");
    case PatternTypeMotif:
      return ZYNMsgCatalog::BuildMessage("ZYNPatternTable", "Motif");
    default:
      return ZYNUnicodeString("Type None");
  }
}

// Turns a handler of a derived class into the base class's pointer type that the callback
// registration takes. The language allows the call only on an object that really is a Cell.
template <class Cell>
ZYNCommand::Method AsMethod(void (Cell::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}
}  // namespace

ZYNPatternCell::ZYNPatternCell() : ZYNCommand(nullptr, ZYNString()) {}

// Builds the background, the four sides and the label, then the bag that takes them in. A piece
// that cannot be made ends the construction early without a bag, which is why the other methods
// test _bag. The chooser, pattern and viewer are borrowed: the destructor frees none of them.
ZYNPatternCell::ZYNPatternCell(ZYNPatternFrameChooser* chooser, const ZYNString&, ZYN2DViewer* viewer,
                               ZYNPatternVisu* pattern, const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum)
    : ZYNCommand(nullptr, ZYNString()),
      _chooser(chooser),
      _pattern(pattern),
      _viewer(viewer),
      _minimum(minimum),
      _maximum(maximum) {
  const float w = maximum.x - minimum.x, h = maximum.y - minimum.y;
  ZYN2DCustomRep* background = FilledRectangle(minimum, maximum, Colored(kBackground));
  if (!background) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The frame stands off from the swatch by a fifteenth of its size: a swatch from 0 to 30 gets
  // sides from -2 to 32.
  const float x0 = minimum.x - w / 15, x1 = maximum.x + w / 15, y0 = minimum.y - h / 15, y1 = maximum.y + h / 15;
  _bottom = ZYN2DLineRep::CreateRep(x0, y0, x1, y0);
  _right = ZYN2DLineRep::CreateRep(x1, y0, x1, y1);
  _top = ZYN2DLineRep::CreateRep(x1, y1, x0, y1);
  _left = ZYN2DLineRep::CreateRep(x0, y1, x0, y0);
  // Pointers to the members rather than copies, so that dropMade can null the members themselves
  // and leave no side pointing to a destroyed line.
  ZYN2DLineRep** sides[] = {&_bottom, &_right, &_top, &_left};
  // Meant for failures before the bag has taken the pieces. Until then nothing else would free
  // them, since the destructor destroys just the bag.
  auto dropMade = [&] {
    background->Destroy();
    for (ZYN2DLineRep** side : sides)
      if (*side) std::exchange(*side, nullptr)->Destroy();
  };
  if (!_bottom || !_right || !_top || !_left) {
    ZYNQRL_ASSERT_POINTER();
    dropMade();
    return;
  }
  // The sides cannot be raised yet because there is no bag; they are added to it below.
  Bevel(kBevelDark, kBevelLight, 1, false);

  ZYN2DCustomRep* label = nullptr;
  if (pattern && chooser && chooser->_labels) {
    // Number 0 is labelled "NONE"; another pattern without a name gets no label. A label that
    // cannot be made is left out and does not stop the cell.
    const ZYNUnicodeString text = pattern->number == 0 ? ZYNUnicodeString("NONE") : pattern->name;
    if (text.GetLengthInChar() > 0 && (label = ZYN2DCustomRep::CreateRep())) {
      label->SetGraphicAttributeSet(Colored(kBevelLight));
      const float at[2] = {minimum.x - w / 15, minimum.y - 6 * h / 15};
      label->AddGP(new ZYN2DAnnotationTextGP(text, at, 0, 0.f));
    }
  }

  _bag = ZYN2DBagRep::CreateRep();
  if (!_bag) {
    ZYNQRL_ASSERT_POINTER();
    dropMade();
    if (label) label->Destroy();
    return;
  }
  _bag->AddChild(*background);
  for (ZYN2DLineRep** side : sides) _bag->AddChild(**side);
  if (label) _bag->AddChild(*label);
  // Without a chooser the drawing falls back to palette colours.
  AddDraw(pattern, minimum, maximum, _bag, chooser ? chooser->_trueColors : 0);

  if (chooser && chooser->_interactive) {
    // A cell of a chooser that is not interactive has no manipulator and so does not react to the
    // pointer. The cell is the manipulator's father, a link that both ForgetOwner and the
    // destructor must cut.
    _manipulator = new ZYN2DManipulator(this, "PatternManipulator", _bag, 0, 0);
    // Preactivation shows the tooltip, its end removes it, and activation makes the cell the
    // chosen one.
    AddAnalyseNotificationCB(_manipulator, ZYNManipulator::GetZYNPreactivate(),
                             AsMethod(&ZYNPatternCell::PatternPreactivate), nullptr);
    AddAnalyseNotificationCB(_manipulator, ZYNManipulator::GetZYNEndPreactivate(),
                             AsMethod(&ZYNPatternCell::PatternEndPreactivate), nullptr);
    AddAnalyseNotificationCB(_manipulator, ZYNManipulator::GetZYNActivate(), AsMethod(&ZYNPatternCell::PatternActivate),
                             nullptr);
  }
}

ZYNPatternCell::~ZYNPatternCell() {
  if (_manipulator) {
    // It outlives the cell until its destruction: it must tell no one.
    _manipulator->SetFather(nullptr);
    _manipulator->RequestDelayedDestruction();
  }
  // The sides, the drawing and a tooltip still on show are children of the bag, so they are not
  // destroyed one by one here.
  if (_bag) _bag->Destroy();
}

// A cell whose chooser goes first keeps no way back to it.
void ZYNPatternCell::ForgetOwner() {
  // The bag is kept for the destructor. With _pattern null, PatternActivate returns at once, and
  // the tests on _viewer skip the redraws.
  _chooser = nullptr;
  _viewer = nullptr;
  _pattern = nullptr;
  if (_manipulator) _manipulator->SetFather(nullptr);
}

// Colours the bottom and right sides with one colour and the top and left with the other, which
// gives the look of relief; exchanging the two inverts it. With raise, the four sides are also
// added to the bag again. Sides that are null are passed over.
void ZYNPatternCell::Bevel(int lowerColor, int upperColor, int thickness, bool raise) {
  ZYN2DLineRep* lower[] = {_bottom, _right};
  ZYN2DLineRep* upper[] = {_top, _left};
  for (ZYN2DLineRep* side : lower)
    if (side) side->SetGraphicAttributeSet(Colored(lowerColor, thickness));
  for (ZYN2DLineRep* side : upper)
    if (side) side->SetGraphicAttributeSet(Colored(upperColor, thickness));
  if (!raise || !_bag) return;
  for (ZYN2DLineRep* side : {_bottom, _right, _top, _left})
    if (side) _bag->AddChild(*side);
}

// Uses its arguments alone and no member of the cell. The concrete class of the pattern, not its
// kind field, decides how it is drawn; a class not handled here shows just the background.
void ZYNPatternCell::AddDraw(ZYNPatternVisu* pattern, const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum,
                             ZYN2DBagRep* bag, int trueColors) {
  if (!pattern || !bag) return;
  if (ZYN2DCustomRep* background = FilledRectangle(minimum, maximum, Colored(BackgroundIndex(*pattern))))
    bag->AddChild(*background);
  if (const auto* hatching = dynamic_cast<const ZYNHatchingPattern*>(pattern)) {
    // Arrays shorter than the count stand for fewer lines.
    const std::size_t lines = std::min({static_cast<std::size_t>(std::max(hatching->hatchCount, 0)),
                                        hatching->offset.size(), hatching->angle.size(), hatching->pitch.size(),
                                        hatching->lineType.size(), hatching->thickness.size(), hatching->color.size()});
    for (std::size_t i = 0; i < lines; ++i) {
      ZYNGraphicAttributeSet attributes = PatternColor(hatching->color[i], trueColors);
      attributes.SetLineType(DrawnLineType(hatching->lineType[i]));
      attributes.SetThickness(DrawnThickness(hatching->thickness[i]));
      DrawHatch(minimum, maximum, bag, attributes, hatching->offset[i], hatching->angle[i], hatching->pitch[i]);
    }
  } else if (const auto* dotting = dynamic_cast<const ZYNDottingPattern*>(pattern)) {
    DrawDots(*dotting, minimum, maximum, bag, trueColors);
  } else if (const auto* coloring = dynamic_cast<const ZYNColoringPattern*>(pattern)) {
    if (ZYN2DCustomRep* fill = FilledRectangle(minimum, maximum, PatternColor(coloring->color, trueColors)))
      bag->AddChild(*fill);
  } else if (const auto* motif = dynamic_cast<const ZYNMotifPattern*>(pattern)) {
    DrawMotif(*motif, minimum, maximum, bag);
  } else if (const auto* vector = dynamic_cast<const ZYNVectorPattern*>(pattern)) {
    ZYNGraphicAttributeSet attributes = PatternColor(vector->color, trueColors);
    attributes.SetLineType(DrawnLineType(vector->lineType));
    attributes.SetThickness(DrawnThickness(vector->thickness));
    DrawVector(minimum, maximum, bag, attributes, vector->scale, vector->text, vector->angle);
  }
}

// Draws one family of parallel lines. The angle is in degrees; the pitch and the offset are
// measured at right angles to the lines, the offset starting from the lower left corner of the
// swatch.
void ZYNPatternCell::DrawHatch(const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum, ZYN2DBagRep* bag,
                               const ZYNGraphicAttributeSet& attributes, float offset, float angle, float pitch) {
  // A pitch not above 0 or a value not finite would never end the sweeps.
  if (!bag || !(pitch > 0) || !std::isfinite(pitch) || !std::isfinite(offset) || !std::isfinite(angle) ||
      !Finite(minimum) || !Finite(maximum))
    return;
  const double p = pitch;
  double o = offset;
  // Whole pitches are taken off because they lead to the same family of lines: with a pitch of 10
  // an offset of 25 becomes 5 and -25 becomes -5.
  if (std::fabs(o) > std::fabs(p)) o -= std::trunc(o / p) * p;
  // The lines of a and a + pi are the same: a is brought into [0, pi).
  double a = std::fmod(angle * kPi / 180.0, 2 * kPi);
  // fmod keeps the sign of its argument, so negative angles are shifted up: -30 degrees becomes
  // 330 and then 150, while 225 becomes 45.
  if (a < 0) a += 2 * kPi;
  if (a >= kPi) a -= kPi;
  // Rounding can leave a at pi itself, for instance after 2 * pi is added to a tiny negative
  // angle; such a line is horizontal.
  if (a >= kPi || a < 0) a = 0;

  const double xmin = minimum.x, xmax = maximum.x, ymin = minimum.y, ymax = maximum.y;
  // Every line is clipped to the swatch: an offset may put one outside it.
  const HatchSink sink{bag, attributes, xmin, xmax, ymin, ymax};
  const double tolerance = g_angleTolerance;
  const double s = std::sin(a);
  // The sine test also catches angles just below pi, where the step p / s further down would
  // become enormous.
  if (std::fabs(a) <= tolerance || !(s > 1e-12)) {
    int n = 0;
    // With ymin 0, ymax 30, pitch 10 and offset 5 the lines lie at 5, 15 and 25. A negative offset
    // starts below the swatch, and the sink drops that line.
    for (double y = ymin + o; y < ymax && n < kMaxLinesPerSweep; y += p, ++n) sink.Line(xmin, y, xmax, y);
    n = 0;
    for (double y = ymin + o - p; y > ymin && n < kMaxLinesPerSweep; y -= p, ++n) sink.Line(xmin, y, xmax, y);
    return;
  }
  // The tangent grows without bound near pi / 2, so upright lines are swept along x instead.
  if (std::fabs(a - kPi / 2) <= tolerance) {
    int n = 0;
    for (double x = xmin + o; x < xmax && n < kMaxLinesPerSweep; x += p, ++n) sink.Line(x, ymin, x, ymax);
    n = 0;
    for (double x = xmin + o - p; x > xmin && n < kMaxLinesPerSweep; x -= p, ++n) sink.Line(x, ymin, x, ymax);
    return;
  }
  // Slanted lines are counted by where they cross the height of the bottom edge. A pitch of 10 at
  // 30 degrees gives crossings 20 apart. run is the shift in x from bottom to top: in a swatch 30
  // high it is 30 at 45 degrees and -30 at 135.
  const double t = std::tan(a), step = p / s, run = (ymax - ymin) / t;
  const bool rising = a < kPi / 2;
  // Lines that cross that height outside the swatch may still pass through it. For a swatch from 0
  // to 30 both ways, the crossings that matter run from -30 to 30 at 45 degrees and from 0 to 60
  // at 135.
  const double start = rising ? xmin - run : xmin, end = rising ? xmax : xmax - run;
  // Finds where the line with crossing x leaves the swatch: by the right side, the left side or
  // the top. At 45 degrees in the same swatch, x = 10 would reach 40 at the top, so it ends on the
  // right side at (30, 20).
  auto top = [&](double x, double& tx, double& ty) {
    if (x + run > xmax) {
      tx = xmax;
      ty = (xmax - x) * t + ymin;
    } else if (x + run < xmin) {
      tx = xmin;
      ty = ymin - (x - xmin) * t;
    } else {
      tx = x + run;
      ty = ymax;
    }
  };
  int n = 0;
  for (double x = xmin + o / s; x < end && n < kMaxLinesPerSweep; x += step, ++n) {
    double bx = x, by = ymin, tx = 0, ty = 0;
    // A falling line that crosses to the right of the swatch enters by the right side: at 135
    // degrees x = 40 starts at (30, 10) and ends at (10, 30).
    if (!rising && x > xmax) {
      bx = xmax;
      by = ymin - (x - xmax) * t;
    }
    top(x, tx, ty);
    sink.Line(bx, by, tx, ty);
  }
  n = 0;
  // Sweeps left from the crossing before the first one, for the rising lines that enter by the
  // left side.
  for (double x = xmin + (o - p) / s; x > start && n < kMaxLinesPerSweep; x -= step, ++n) {
    double bx = x, by = ymin, tx = 0, ty = 0;
    // At 45 degrees x = -10 starts at (0, 10) and ends at (20, 30).
    if (rising && x < xmin) {
      bx = xmin;
      by = (xmin - x) * t + ymin;
    }
    top(x, tx, ty);
    sink.Line(bx, by, tx, ty);
  }
}

void ZYNPatternCell::DrawVector(const ZYNMathPoint2Df& minimum, const ZYNMathPoint2Df& maximum, ZYN2DBagRep* bag,
                                const ZYNGraphicAttributeSet& attributes, double scale, const ZYNUnicodeString& text,
                                double angle) {
  if (!bag) return;
  // The four corners form a single contour, described by the one entry in counts; the first corner
  // is not repeated, unlike in Rectangle.
  const double points[8] = {minimum.x, minimum.y, maximum.x, minimum.y, maximum.x, maximum.y, minimum.x, maximum.y};
  const int counts[1] = {4};
  int valid = 0;
  ZYN2DCustomRep* rep = nullptr;
  ZYNDibDressUpPatternToolBox::GetRepFromPattern(1, counts, points, angle, 0, 0, nullptr, 0, text, attributes, scale,
                                                 valid, rep);
  // The message does not replace the result: a representation that came back is added below in
  // either case.
  if (!valid) {
    const float at[2] = {0, 0};
    if (ZYN2DAnnotationTextRep* invalid =
            ZYN2DAnnotationTextRep::CreateRep(ZYNUnicodeString("*** INVALID DESCRIPTION ***"), at, 4, 30, attributes))
      bag->AddChild(*invalid);
  }
  if (rep) bag->AddChild(*rep);
}

void ZYNPatternCell::PatternPreactivate(ZYNCommand*, ZYNNotification*, void*) {
  // One tooltip at a time: if it is already on show, or the cell has no bag to hold it, the view
  // is just redrawn.
  if (_tooltip || !_bag) {
    if (_viewer) _viewer->Draw();
    return;
  }
  ZYN2DCustomRep* tooltip = ZYN2DCustomRep::CreateRep();
  if (!tooltip) return;
  const float w = _maximum.x - _minimum.x, h = _maximum.y - _minimum.y;
  // The outline reaches a tenth of the width and a ninth of the height beyond the swatch, and so
  // encloses the bevel, which stands off by a fifteenth.
  tooltip->AddGP(Rectangle(_minimum.x - w / 10, _minimum.y - h / 9, _maximum.x + w / 10, _maximum.y + h / 9, 0),
                 Colored(kTooltipFrame, 2));
  const float at[2] = {_minimum.x + w / 2, _minimum.y + 0.4f * h};
  auto* text =
      new ZYN2DGeometricTextGP(TooltipText(_pattern), at, 10, 1, 3, 0, nullptr, 0, 0, -10000, 1, 0, 0, 0xFFFFFFFF);
  float box[8];
  // The text is measured before it is added so that a filled rectangle of its size can go in
  // first, behind it. Points 0 and 2 of the box serve as opposite corners.
  text->GetBoundingBox(box);
  tooltip->AddGP(Rectangle(box[0], box[1], box[4], box[5], 1), Colored(kTooltipFrame, 2));
  tooltip->AddGP(text, Colored(kTooltipText, 2));
  _tooltip = tooltip;
  _bag->AddChild(*_tooltip);
  if (_viewer) _viewer->Draw();
}

void ZYNPatternCell::PatternEndPreactivate(ZYNCommand*, ZYNNotification*, void*) {
  if (_bag && _tooltip) {
    // The tooltip leaves the bag before it is destroyed, so the bag keeps no dead child. Nulling
    // _tooltip lets the next preactivation build a new one.
    _bag->RemoveChild(*_tooltip);
    std::exchange(_tooltip, nullptr)->Destroy();
  }
  if (_viewer) _viewer->Draw();
}

void ZYNPatternCell::PatternActivate(ZYNCommand*, ZYNNotification*, void*) {
  // A cell that could not be built shows nothing to choose.
  if (!_bag || !_pattern) return;
  const int previous = _chooser ? _chooser->_activatedNumber : 0;
  if (_chooser) _chooser->_activatedNumber = _pattern->number;
  // The cell takes the chosen look before the previous one is reset. When both are the same cell,
  // the reset below comes last and wins.
  Bevel(kBevelLight, kBevelDark, 3, true);
  // -1 means that nothing was chosen before.
  if (previous != -1 && _chooser) {
    ZYNPatternFrameChooser& chooser = *_chooser;
    // The previous choice may be off this page, or its slot empty.
    const int position = chooser._indices.Locate(previous);
    // Locate counts from 1, with lower values meaning not found. Position 14 on page 1 with 12
    // cells a page gives 14 - 1 - 12 = slot 1; a slot outside the page belongs to a cell that is
    // not on show.
    const int slot = position - 1 - chooser._page * chooser._cellsPerPage;
    if (position >= 1 && slot >= 0 && slot < chooser._cellsPerPage && chooser._cells && chooser._cells[slot])
      chooser._cells[slot]->Bevel(kBevelDark, kBevelLight, 1, true);
    // Activating the chosen cell again takes the choice back: the number is the same as before, so
    // it returns to -1.
    if (chooser._activatedNumber == previous) chooser._activatedNumber = -1;
  }
  if (_viewer) _viewer->Draw();
}
