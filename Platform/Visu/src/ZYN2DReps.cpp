/*
 * Implements 2D representations that are made through CreateRep functions, which return null once
 * the budget of their kind is used up. Budgets and visual priorities are shared tables that tests
 * set through sim::visu and a reset clears; the count of live representations follows construction
 * and destruction instead. A created representation can be handed to a bag, which then owns it.
 * Boxes are worked out from the stored geometry when asked for, and text boxes are either the bare
 * anchor or an estimate from the character count.
 */
#include <algorithm>
#include <array>
#include <map>

#include "SimReps.h"
#include "SimReset.h"
#include "ZYN2DAnnotationTextRep.h"
#include "ZYN2DArcCircleRep.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DGeometricTextGP.h"
#include "ZYN2DImagePixelRep.h"
#include "ZYN2DImageVectorRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYN2DTextRep.h"
#include "ZYNDibVisuToolbox.h"
#include "ZYNDrwColoringRep.h"
#include "ZYNDrwDottingRep.h"
#include "ZYNDrwHatchingRep.h"
#include "ZYNPixelImage.h"
#include "ZYNVectorImage.h"

namespace {
// Raised and lowered by the ZYN2DRep constructor and destructor, so it covers the derived kinds
// without their help.
long g_live = 0;
// Creations each kind still allows; negative: no limit.
std::array<int, 11> g_budget = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Visual priority by visualisation object type; a type without an entry has priority 0.
std::map<int, int> g_priorities;
// The live count is left out, because representations that outlive the reset still lower it when
// they are destroyed.
const bool g_reset = sim::RegisterReset([] {
  g_budget.fill(-1);
  g_priorities.clear();
});

// Uses up one creation of the kind, so a CreateRep must call it exactly once per attempt. With a
// budget of 2, two calls return true and all later ones false, since 0 is not lowered further.
bool MayCreate(sim::visu::RepKind kind) {
  // The kind is the index, so a new kind needs a longer array. Its initial value must be written
  // as -1 too: an element left out would start at 0 and refuse creation until a reset.
  int& budget = g_budget[static_cast<std::size_t>(kind)];
  if (budget == 0) return false;
  if (budget > 0) --budget;
  return true;
}
}  // namespace

ZYN2DRep::ZYN2DRep() { ++g_live; }
ZYN2DRep::~ZYN2DRep() { --g_live; }

// Null when the budget is used up, as with the other CreateRep functions here, so callers must
// check the result.
ZYN2DLineRep* ZYN2DLineRep::CreateRep(float x1, float y1, float x2, float y2) {
  return MayCreate(sim::visu::RepKind::Line) ? new ZYN2DLineRep(x1, y1, x2, y2) : nullptr;
}
ZYN2DBoundingBox ZYN2DLineRep::GetBoundingBox() const {
  // The ends may come in either order, but a box needs its minimum first: a line from (5, 1) to
  // (2, 4) gives x 2 to 5 and y 1 to 4.
  return {std::min(_points[0], _points[2]), std::max(_points[0], _points[2]), std::min(_points[1], _points[3]),
          std::max(_points[1], _points[3])};
}
// Keeps the direction in which the line was created, which the bounding box loses.
void ZYN2DLineRep::GetPoints(float (&start)[2], float (&end)[2]) const {
  start[0] = _points[0];
  start[1] = _points[1];
  end[0] = _points[2];
  end[1] = _points[3];
}

ZYN2DPointRep* ZYN2DPointRep::CreateRep(const float (&point)[2], int symbol) {
  return MayCreate(sim::visu::RepKind::Point) ? new ZYN2DPointRep(point, symbol) : nullptr;
}
// A box without extent: the symbol's drawn size is not counted.
ZYN2DBoundingBox ZYN2DPointRep::GetBoundingBox() const { return {_point[0], _point[0], _point[1], _point[1]}; }
void ZYN2DPointRep::GetPoint(float (&point)[2]) const {
  point[0] = _point[0];
  point[1] = _point[1];
}

ZYN2DTextRep* ZYN2DTextRep::CreateRep(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint,
                                      float height) {
  return MayCreate(sim::visu::RepKind::Text) ? new ZYN2DTextRep(text, position, anchorPoint, height) : nullptr;
}
// The anchor alone: the stand-in does not lay texts out.
ZYN2DBoundingBox ZYN2DTextRep::GetBoundingBox() const {
  return {_position[0], _position[0], _position[1], _position[1]};
}
void ZYN2DTextRep::GetPosition(float (&position)[2]) const {
  position[0] = _position[0];
  position[1] = _position[1];
}

ZYN2DBagRep* ZYN2DBagRep::CreateRep() { return MayCreate(sim::visu::RepKind::Bag) ? new ZYN2DBagRep() : nullptr; }
ZYN2DBagRep::~ZYN2DBagRep() {
  // The bag owns its children and ends them through Destroy, not `delete`. A child must therefore
  // be removed from the bag before anyone else destroys it.
  for (ZYN2DRep* child : _children) child->Destroy();
}
void ZYN2DBagRep::AddChild(ZYN2DRep& child) {
  // A bag that held itself would never finish computing its box.
  if (&child == this) return;
  // Keeps a child listed once, so it is destroyed once. Adding it again moves it to the end of the
  // order.
  RemoveChild(child);
  _children.push_back(&child);
}
void ZYN2DBagRep::RemoveChild(ZYN2DRep& child) {
  // Only takes the child off the list; the caller has to destroy it or add it to another bag.
  _children.erase(std::remove(_children.begin(), _children.end(), &child), _children.end());
}
ZYN2DBoundingBox ZYN2DBagRep::GetBoundingBox() const {
  ZYN2DBoundingBox box;
  // Nested bags are merged through the same virtual call. A bag without children gives the default
  // box.
  for (const ZYN2DRep* child : _children) box += child->GetBoundingBox();
  return box;
}

ZYNDrwFillRep::ZYNDrwFillRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes) {
  // The attributes go through the base class's setter, as in ZYN2DAnnotationTextRep::CreateRep,
  // rather than into a field of the fill.
  SetGraphicAttributeSet(attributes);
  // Copies two floats per point, so the caller's array may go away afterwards. Null points or a
  // count below 1 give a fill without outline.
  if (points && pointCount > 0) _points.assign(points, points + 2 * static_cast<std::size_t>(pointCount));
}
ZYN2DBoundingBox ZYNDrwFillRep::GetBoundingBox() const {
  ZYN2DBoundingBox box;
  // Comparing i + 1 with the size, instead of i with size - 1, keeps an empty outline from
  // wrapping the unsigned subtraction.
  for (std::size_t i = 0; i + 1 < _points.size(); i += 2)
    box += ZYN2DBoundingBox(_points[i], _points[i], _points[i + 1], _points[i + 1]);
  return box;
}

ZYNDrwHatchingRep* ZYNDrwHatchingRep::CreateRep(const float* points, int pointCount,
                                                const ZYNGraphicAttributeSet& attributes, int singleLine, double angle,
                                                double pitch, double offset, int patternType, int number,
                                                ZYNBaseUnknown*, const ZYNUnicodeString& text, double factor) {
  // Checked before anything is built, so a refused creation leaves the live count unchanged.
  if (!MayCreate(sim::visu::RepKind::Hatching)) return nullptr;
  // The ZYNBaseUnknown argument is dropped here: no reference to it is taken or kept.
  return new ZYNDrwHatchingRep(points, pointCount, attributes, singleLine, angle, pitch, offset, patternType, number,
                               text, factor);
}
ZYNDrwHatchingRep::ZYNDrwHatchingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                     int single, double a, double p, double o, int type, int n,
                                     const ZYNUnicodeString& t, double f)
    : ZYNDrwFillRep(points, pointCount, attributes),
      singleLine(single),
      angle(a),
      pitch(p),
      offset(o),
      patternType(type),
      number(n),
      text(t),
      factor(f) {}

// Offset comes before pitch, the reverse of ZYNDrwHatchingRep::CreateRep. Both are doubles, so the
// compiler does not notice a swap.
ZYNDrwDottingRep* ZYNDrwDottingRep::CreateRep(const float* points, int pointCount,
                                              const ZYNGraphicAttributeSet& attributes, double offset, double pitch,
                                              int staggered, int patternType, int number, ZYNBaseUnknown*) {
  if (!MayCreate(sim::visu::RepKind::Dotting)) return nullptr;
  return new ZYNDrwDottingRep(points, pointCount, attributes, offset, pitch, staggered, patternType, number);
}
ZYNDrwDottingRep::ZYNDrwDottingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                   double o, double p, int s, int type, int n)
    : ZYNDrwFillRep(points, pointCount, attributes), offset(o), pitch(p), staggered(s), patternType(type), number(n) {}

ZYNDrwColoringRep* ZYNDrwColoringRep::CreateRep(const float* points, int pointCount,
                                                const ZYNGraphicAttributeSet& attributes, int patternType, int a, int b,
                                                int c) {
  if (!MayCreate(sim::visu::RepKind::Coloring)) return nullptr;
  // The three integers after the pattern type are stored as given, without a range check.
  return new ZYNDrwColoringRep(points, pointCount, attributes, patternType, a, b, c);
}
ZYNDrwColoringRep::ZYNDrwColoringRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                     int type, int a, int b, int c)
    : ZYNDrwFillRep(points, pointCount, attributes), patternType(type), first(a), second(b), third(c) {}

// The four unnamed integers have no effect on the representation.
ZYN2DImagePixelRep* ZYN2DImagePixelRep::CreateRep(const float (&origin)[2], ZYNPixelImage* image, int, int, int, int) {
  return MayCreate(sim::visu::RepKind::ImagePixel) ? new ZYN2DImagePixelRep(origin, image) : nullptr;
}
ZYN2DImagePixelRep::ZYN2DImagePixelRep(const float (&origin)[2], ZYNPixelImage* i)
    : x(origin[0]), y(origin[1]), image(i) {
  // The representation holds its own reference, so the caller may release the image after
  // creation. Null is allowed and gives a default box.
  if (image) image->AddRef();
}
ZYN2DImagePixelRep::~ZYN2DImagePixelRep() {
  if (image) image->Release();
}
ZYN2DBoundingBox ZYN2DImagePixelRep::GetBoundingBox() const {
  if (!image) return {};
  // The image is asked at each call, so setting its pixel size after creation still counts: 100
  // pixels of size 0.25 are 25 units wide.
  const auto w = static_cast<float>(image->GetWidth() * image->GetXPixelSize());
  const auto h = static_cast<float>(image->GetHeight() * image->GetYPixelSize());
  return {x, x + w, y, y + h};
}

ZYN2DImageVectorRep* ZYN2DImageVectorRep::CreateRep(const float (&origin)[2], ZYNVectorImage* image) {
  return MayCreate(sim::visu::RepKind::ImageVector) ? new ZYN2DImageVectorRep(origin, image) : nullptr;
}
ZYN2DImageVectorRep::ZYN2DImageVectorRep(const float (&origin)[2], ZYNVectorImage* i)
    : x(origin[0]), y(origin[1]), image(i) {
  // Paired with the Release in the destructor; the image stays alive as long as the
  // representation.
  if (image) image->AddRef();
}
ZYN2DImageVectorRep::~ZYN2DImageVectorRep() {
  if (image) image->Release();
}
ZYN2DBoundingBox ZYN2DImageVectorRep::GetBoundingBox() const {
  if (!image) return {};
  // The origin is the corner with the smallest x and y. A later SetSize on the image changes the
  // box.
  return {x, x + static_cast<float>(image->GetWidth()), y, y + static_cast<float>(image->GetHeight())};
}
ZYN2DRep* ZYN2DBagRep::GetChild(int index) const {
  // The sign is checked before the cast, which would turn a negative index into a huge one. The
  // child returned still belongs to the bag.
  return index >= 0 && index < GetChildrenCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

void ZYNDibVisuToolbox::SetVisualPriority(ZYNGraphicAttributeSet& attributes, int visuObjectType) {
  // Uses find, because operator[] would add an entry for each type asked about.
  auto it = g_priorities.find(visuObjectType);
  attributes.SetVisualPriority(it == g_priorities.end() ? 0 : it->second);
}

namespace sim::visu {
long LiveReps() { return g_live; }
// Counts from now on, replacing what was left: 0 refuses the next creation. Negative values are
// raised to 0, so only a reset lifts the limit again.
void FailRepCreation(RepKind kind, int successes) { g_budget[static_cast<std::size_t>(kind)] = std::max(successes, 0); }
// A second call for the same type replaces its priority. Attribute sets that already took the old
// one are not revisited.
void SetVisualPriority(int visuObjectType, int priority) { g_priorities[visuObjectType] = priority; }
}  // namespace sim::visu

ZYN2DCustomRep* ZYN2DCustomRep::CreateRep() {
  return MayCreate(sim::visu::RepKind::Custom) ? new ZYN2DCustomRep() : nullptr;
}

ZYN2DArcCircleRep* ZYN2DArcCircleRep::CreateRep(const float (&centre)[2], float radius, float start, float end) {
  return MayCreate(sim::visu::RepKind::Arc) ? new ZYN2DArcCircleRep(centre, radius, start, end) : nullptr;
}

ZYN2DBoundingBox ZYN2DPolygonGP::GetBoundingBox() const {
  ZYN2DBoundingBox box;
  for (std::size_t i = 0; i + 1 < _points.size(); i += 2)
    box += ZYN2DBoundingBox(_points[i], _points[i], _points[i + 1], _points[i + 1]);
  return box;
}

ZYN2DBoundingBox ZYN2DCustomRep::GetBoundingBox() const {
  // A box that was set explicitly wins, even when the primitives reach outside it. Otherwise the
  // primitives' boxes are merged anew on each call.
  if (_boxSet) return _box;
  ZYN2DBoundingBox box;
  for (const auto& primitive : _primitives) box += primitive->GetBoundingBox();
  return box;
}

ZYN2DAnnotationTextRep* ZYN2DAnnotationTextRep::CreateRep(const ZYNUnicodeString& text, const float (&position)[2],
                                                          int anchorPoint, float size,
                                                          const ZYNGraphicAttributeSet& attributes) {
  // Shares the Text budget with ZYN2DTextRep: after FailRepCreation(Text, 1), creating either of
  // the two makes the next creation of both fail.
  if (!MayCreate(sim::visu::RepKind::Text)) return nullptr;
  auto* rep = new ZYN2DAnnotationTextRep(text, position, anchorPoint, size);
  rep->SetGraphicAttributeSet(attributes);
  return rep;
}
void ZYN2DAnnotationTextRep::GetPosition(float (&position)[2]) const {
  position[0] = _position[0];
  position[1] = _position[1];
}
ZYN2DBoundingBox ZYN2DAnnotationTextRep::GetBoundingBox() const {
  // The anchor position alone, without extent; the text and its size do not enter.
  return {_position[0], _position[0], _position[1], _position[1]};
}

// The font is recorded only as given (1) or not (0); its pointer is not kept. The order of the
// values in `_options` must match the declaration of that member.
ZYN2DGeometricTextGP::ZYN2DGeometricTextGP(const ZYNUnicodeString& text, const float (&position)[2], float size,
                                           int horizontal, int vertical, int path, ZYNFont* font, int first, int second,
                                           int clipping, int third, int fourth, int fifth, unsigned int mask)
    : _text(text),
      _position{position[0], position[1]},
      _size(size),
      _horizontal(horizontal),
      _vertical(vertical),
      _options{path, font ? 1 : 0, first, second, clipping, third, fourth, fifth, mask} {}

void ZYN2DGeometricTextGP::GetBoundingBox(float (&corners)[8]) const {
  // An estimate that counts each character as 0.6 of the size: 4 characters of size 10 are 24
  // wide, whatever the font.
  const float width = 0.6f * _size * static_cast<float>(_text.GetLengthInChar());
  // 1 centres the text on the position and 2 ends it there; other values start it there. At x =
  // 100 with width 24 the left edge is 88, 76 or 100.
  const float x = _position[0] - (_horizontal == 1 ? width / 2 : _horizontal == 2 ? width : 0.f);
  // Top, middle, base line (a fifth of the size below it descends) and bottom.
  float y = _position[1];
  // Moves y from the anchor down to the bottom edge. With size 10 and y = 50, cases 0, 1 and 2
  // give 40, 45 and 48; other values take the position as the bottom, 50.
  switch (_vertical) {
    case 0:
      y -= _size;
      break;
    case 1:
      y -= _size / 2;
      break;
    case 2:
      y -= _size / 5;
      break;
    default:
      break;
  }
  // Corners as x, y pairs: lower left, lower right, upper right, upper left. The overload below
  // depends on this order.
  const float box[8] = {x, y, x + width, y, x + width, y + _size, x, y + _size};
  std::copy(box, box + 8, corners);
}

ZYN2DBoundingBox ZYN2DGeometricTextGP::GetBoundingBox() const {
  float c[8];
  GetBoundingBox(c);
  // The first and third corners are opposite, so they hold the extremes: corners (88, 48) and
  // (112, 58) give x 88 to 112 and y 48 to 58.
  return {c[0], c[4], c[1], c[5]};
}
