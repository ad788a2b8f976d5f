/*
 * Computes and draws one extension line of a dimension, straight or as an arc, along with the
 * candidate anchor points among which an ambiguity is resolved. Update does the main work: it
 * reads the dimension's points, converts them to sheet coordinates, picks the form and stores the
 * start and end points; the anchors are then rated and placed from these. The Build methods turn
 * the stored state into representations and so need an earlier Update. The object owns its points,
 * funnel data and anchor list, and copies them deeply.
 */
#include "ZYNExtensionLineSkeleton.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <unordered_set>

#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYN2DTextRep.h"
#include "ZYNDibTolerances.h"
#include "ZYNDibVisuToolbox.h"
#include "ZYNDrwDimDimensionGraphicServices.h"
#include "ZYNGraphicAttributeSet.h"
#include "ZYNIAnnDimLine.h"
#include "ZYNIAnnDimension.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNNewDimActivation.h"
#include "ZYNQrlAssertion.h"

namespace {

using Types = std::initializer_list<ZYNDrwDimType>;
// A type listed here is drawn as a straight line and one in the next list as an arc; a type in
// neither, such as 15, gets no form from InitType.
constexpr Types kStraightTypes = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 22, 26};
constexpr Types kArcTypes = {5, 9, 23};
// Radius-like dimensions measure their extension line from the second points.
constexpr Types kSecondPointTypes = {5, 6, 7, 8, 23};

// Blanking and overrun when the dimension's graphics give none.
constexpr double kDefaultGap = 2.0;
// What the anchor and extension-line representations are drawn with.
constexpr unsigned int kAttributeWord0 = 0xF5041400u;
constexpr unsigned int kAttributeWord1 = 0x000000FFu;
constexpr int kVisuObjectType = 18;
// A line drawn at an offset is shown as a moved copy.
constexpr unsigned int kOffsetClearedBits = 0x00E40000u;
// Applied to kAttributeWord0 as it stands, clearing and then setting turns 0xF5041400 into
// 0xF5181400.
constexpr unsigned int kOffsetSetBits = 0x00180000u;
constexpr int kPointSymbol = 1;
constexpr int kNumberAnchorPoint = 2;
constexpr float kNumberHeight = 3.0f;

bool In(ZYNDrwDimType type, Types types) {
  for (ZYNDrwDimType t : types)
    if (t == type) return true;
  return false;
}

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
double SquaredLength(V a) { return a.x * a.x + a.y * a.y; }
// A zero vector stays as it is.
V Unit(V a) {
  // The length is tested before dividing, so coinciding points give a zero direction instead of
  // NaN values. Callers rely on this to detect a missing direction.
  const double length = std::sqrt(SquaredLength(a));
  return length > 0 ? V{a.x / length, a.y / length} : a;
}
// The angle is in radians and a positive one turns from x towards y: (1, 0) turned by a quarter
// turn becomes (0, 1).
V Rotated(V a, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}
V Of(const double* p) { return {p[0], p[1]}; }
void Store(double* out, V a) {
  out[0] = a.x;
  out[1] = a.y;
}

// View to sheet coordinates with a converter; a point the converter cannot
// take stays as it is.
V ToSheet(ZYNDrwCoordConverter* converter, V a) {
  if (!converter) return a;
  ZYNMathPoint2D sheet(a.x, a.y);
  // The result is used only on success, so a failing converter cannot leave half-converted
  // coordinates behind.
  if (FAILED(converter->ViewToSheet(ZYNMathPoint2D(a.x, a.y), sheet))) return a;
  return {sheet.x, sheet.y};
}

// The caller owns the array and must free it with delete[], as Release does.
double* NewPoint(V a) {
  double* p = new double[2];
  Store(p, a);
  return p;
}
// Null stays null, so a copied skeleton lacks the same optional points as its source.
double* Duplicate(const double* p) { return p ? NewPoint(Of(p)) : nullptr; }

void FreeNode(AmbiguitySolving* node) {
  // The node comes from malloc, so its associativity member has to be destroyed by hand before the
  // raw memory is freed; delete would not match the allocation.
  node->associativity.~ZYNAnnAssociativity();
  std::free(node);
}

void FreeList(AmbiguitySolving* node) {
  while (node) {
    // Read before the node is freed, since the link disappears with it.
    AmbiguitySolving* next = node->next;
    FreeNode(node);
    node = next;
  }
}

// A deep copy, nodes made the way callers make them; null when out of memory
// (nothing of the copy is left then).
AmbiguitySolving* DuplicateList(const AmbiguitySolving* source) {
  AmbiguitySolving* head = nullptr;
  // Points at the link to be filled next, first the head and then the last node's next. Copies are
  // thereby appended in the original order without a special case for the first one.
  AmbiguitySolving** tail = &head;
  for (; source; source = source->next) {
    auto* node = static_cast<AmbiguitySolving*>(std::malloc(sizeof(AmbiguitySolving)));
    if (!node) {
      FreeList(head);
      return nullptr;
    }
    node->attached = source->attached;
    node->point[0] = source->point[0];
    node->point[1] = source->point[1];
    // The memory is raw, so the member is constructed in place; assigning to it would work on an
    // object that does not exist yet.
    new (&node->associativity) ZYNAnnAssociativity(source->associativity);
    node->repPosition[0] = source->repPosition[0];
    node->repPosition[1] = source->repPosition[1];
    // Set before the node is linked in, so that the list is properly ended if the next allocation
    // fails and FreeList walks it.
    node->next = nullptr;
    *tail = node;
    tail = &node->next;
  }
  return head;
}

ZYNGraphicAttributeSet RepAttributes() {
  ZYNGraphicAttributeSet attributes(kAttributeWord0, kAttributeWord1);
  // The priority is set after the two words, on the finished attribute set.
  ZYNDibVisuToolbox::SetVisualPriority(attributes, kVisuObjectType);
  return attributes;
}

}  // namespace

ZYNExtensionLineSkeleton::ZYNExtensionLineSkeleton(int ldrNumber, ZYNIDrwDimDimension_var& dimension,
                                                   ZYNDrwCoordConverter* converter, unsigned char useSecondPoints)
    : _ldrNumber(ldrNumber), _blankingPoint(NewPoint({})), _endPoint(NewPoint({})) {
  // A type outside the form table gives no extension line.
  if (dimension) InitType(dimension->GetDimType());
  // The form must be known by now, because Update chooses its computation from it. A failed update
  // is not signalled; the points then remain at the origin.
  Update(dimension, converter, useSecondPoints);
}

ZYNExtensionLineSkeleton::ZYNExtensionLineSkeleton(const ZYNExtensionLineSkeleton& other) { CopyFrom(other); }

// CopyFrom overwrites pointers without freeing them, hence the Release before it. The self test is
// essential: releasing first would destroy the very data to be copied.
ZYNExtensionLineSkeleton& ZYNExtensionLineSkeleton::operator=(const ZYNExtensionLineSkeleton& other) {
  if (this != &other) {
    Release();
    CopyFrom(other);
  }
  return *this;
}

ZYNExtensionLineSkeleton::~ZYNExtensionLineSkeleton() { Release(); }

void ZYNExtensionLineSkeleton::Release() {
  delete[] _blankingPoint;
  delete[] _endPoint;
  delete[] _ldrDirection;
  delete[] _ambiguityDirectionInView;
  // The funnel data is freed with free and the points with delete[]; whatever is stored in these
  // members must be allocated to match.
  std::free(_funnelData);
  FreeList(_anchorPossibility);
  // Cleared so that a second Release, or the destructor after an assignment, frees nothing twice.
  _blankingPoint = _endPoint = _ldrDirection = _ambiguityDirectionInView = nullptr;
  _funnelData = nullptr;
  _anchorPossibility = nullptr;
}

void ZYNExtensionLineSkeleton::CopyFrom(const ZYNExtensionLineSkeleton& other) {
  _formType = other._formType;
  _ldrNumber = other._ldrNumber;
  _blankingPoint = Duplicate(other._blankingPoint);
  _endPoint = Duplicate(other._endPoint);
  _ldrDirection = Duplicate(other._ldrDirection);
  _ambiguityDirectionInView = Duplicate(other._ambiguityDirectionInView);
  _ambiguityOffsetDistance = other._ambiguityOffsetDistance;
  _funnelData = nullptr;
  if (other._funnelData) {
    // Allocated with malloc to suit Release. If memory runs out the copy simply has no funnel.
    _funnelData = static_cast<FunnelData*>(std::malloc(sizeof(FunnelData)));
    if (_funnelData) *_funnelData = *other._funnelData;
  }
  // The copied nodes are new, so neither skeleton depends on the lifetime of the other's list.
  _anchorPossibility = DuplicateList(other._anchorPossibility);
}

// A type in neither list leaves the form unchanged; it does not reset it.
void ZYNExtensionLineSkeleton::InitType(ZYNDrwDimType type) {
  if (In(type, kStraightTypes))
    _formType = StraightLine;
  else if (In(type, kArcTypes))
    _formType = CircularArc;
}

HRESULT ZYNExtensionLineSkeleton::Update(ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter,
                                         unsigned char useSecondPoints) {
  // The two points are required as storage for the result and are not created here.
  if (!dimension || !_blankingPoint || !_endPoint) return E_FAIL;
  ZYNBaseUnknown_var extensionObject, lineObject;
  dimension->GetExtensionLine(extensionObject);
  dimension->GetDimensionLine(lineObject);
  ZYNIDrwDimExtensionLine_var extensionLine(extensionObject.get());
  ZYNIDrwDimDimensionLine_var dimensionLine(lineObject.get());
  if (!extensionLine || !dimensionLine) return E_FAIL;

  const ZYNDrwDimType type = dimension->GetDimType();
  double e1[2] = {0, 0}, e2[2] = {0, 0}, e3[2] = {0, 0};
  double d1[2] = {0, 0}, d2[2] = {0, 0}, unused[2] = {0, 0};
  extensionLine->GetPoints(e1, e2, e3);
  dimensionLine->GetPoints(d1, d2, unused);
  // For an annotation dimension the line's own points replace those just read. The extension
  // points e1 to e3 are kept.
  if (ZYNIAnnDimension_var annotation(dimension.get()); annotation) {
    ZYNBaseUnknown* annotationLine = nullptr;
    annotation->GetDimensionLine(annotationLine);
    ZYNIAnnDimLine_var line(annotationLine);
    // The pointer received above carries a reference. It is given back once the smart pointer has
    // been made, and also when that pointer turned out null.
    if (annotationLine) annotationLine->Release();
    if (!line) return E_FAIL;
    // Reset so that no coordinate of the other dimension line survives if the call leaves some
    // unset.
    d1[0] = d1[1] = d2[0] = d2[1] = 0;
    line->GetPoints(d1, d2);
  }
  V E1 = Of(e1), E2 = Of(e2), E3 = Of(e3), D1 = Of(d1), D2 = Of(d2);

  // In view coordinates: along the extension line, or across the dimension
  // line when there is no such direction.
  if (!_ambiguityDirectionInView) _ambiguityDirectionInView = NewPoint({});
  V ambiguity;
  if (_formType == StraightLine) ambiguity = Unit(D1 - E1);
  // The perpendicular is used for arcs and when D1 lies on E1. With D1 = (0, 0) and D2 = (4, 0), u
  // is (1, 0) and the direction becomes (0, 1).
  if (_formType != StraightLine || (ambiguity.x == 0 && ambiguity.y == 0)) {
    const V u = Unit(D2 - D1);
    ambiguity = {-u.y, u.x};
  }
  Store(_ambiguityDirectionInView, ambiguity);

  // The conversion follows the ambiguity direction on purpose: that one is kept in view
  // coordinates, while everything below works on the sheet.
  E1 = ToSheet(converter, E1);
  E2 = ToSheet(converter, E2);
  E3 = ToSheet(converter, E3);
  D1 = ToSheet(converter, D1);
  D2 = ToSheet(converter, D2);

  const bool firstPoints = _ldrNumber == 0 && !In(type, kSecondPointTypes);
  const double tolerance = ZYNDibTolerances(dimension.get()).GetTolerance(DibDistanceTolerance);
  // Squared values avoid a root. A line no longer than the tolerance counts as missing: the stored
  // start and end points are not updated, and the result is still S_OK.
  if (SquaredLength(firstPoints ? D1 - E1 : D2 - E2) <= tolerance * tolerance) {
    _formType = NoExtensionLine;
    return S_OK;
  }
  // An earlier update may have found the line too short and dropped the form; it is restored from
  // the type now that there is a line again.
  if (_formType == NoExtensionLine) InitType(type);

  double blankings[2] = {kDefaultGap, kDefaultGap}, overruns[2] = {kDefaultGap, kDefaultGap};
  // The arrays are preset with 2.0, which stays in force where the services supply no value.
  ZYNDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(dimension.get(), blankings[0], blankings[1]);
  ZYNDrwDimDimensionGraphicServices::GetExtLineVisualOverruns(dimension.get(), overruns[0], overruns[1]);
  const double blanking = _ldrNumber == 1 ? blankings[1] : blankings[0];
  const double overrun = _ldrNumber == 1 ? overruns[1] : overruns[0];

  const bool second = useSecondPoints || _ldrNumber == 1;
  const V S = second ? E2 : E1, T = second ? D2 : D1;
  if (_formType == StraightLine) {
    if (!_ldrDirection) _ldrDirection = NewPoint({});
    const V direction = Unit(T - S);
    Store(_ldrDirection, direction);
    // The line starts a gap away from the measured point and ends beyond the dimension line. With
    // S = (0, 0), T = (0, 10) and both distances 2, it runs from (0, 2) to (0, 12).
    Store(_blankingPoint, S + blanking * direction);
    Store(_endPoint, T + overrun * direction);
  } else if (_formType == CircularArc) {
    // E3 is the centre of the arc; u and w lead from it to the start point and to the point on the
    // dimension line.
    const V C = E3, u = S - C, w = T - C;
    const double r = std::sqrt(SquaredLength(u));
    // A length along the arc divided by the radius gives the angle: a gap of 2 at radius 10 is 0.2
    // radian. The test keeps a zero radius from being a divisor.
    double a = r > 0 ? blanking / r : kDefaultGap;
    double b = r > 0 ? overrun / r : kDefaultGap;
    // Turn the way the arc runs from the start point to the line point.
    if (w.y * u.x - w.x * u.y < 0) {
      // The sign of the cross product of u and w gives the turning sense. For u = (1, 0) and w =
      // (0, -1) it is -1, so both angles turn negative and the gap still opens towards the
      // dimension line.
      a = -a;
      b = -b;
    }
    Store(_blankingPoint, C + Rotated(u, a));
    Store(_endPoint, C + Rotated(w, b));
  } else {
    // Reached for a dimension type without a form; the ambiguity direction has been refreshed by
    // then, but the end points have not.
    return E_FAIL;
  }

  if (_anchorPossibility) {
    // The rating needs the blanking point and direction just stored, so it comes after them; the
    // same gap is passed so that it can be taken back out.
    DetermineCurrentlyAttached(blanking, converter);
    PlaceAnchorReps(converter);
  }
  return S_OK;
}

int ZYNExtensionLineSkeleton::GetFormType() { return _formType; }
int ZYNExtensionLineSkeleton::GetLdrNumber() { return _ldrNumber; }

HRESULT ZYNExtensionLineSkeleton::GetBlankingPoint(double*& point) {
  // The caller receives the skeleton's own array, which it must not free and which is lost on
  // Release.
  point = _blankingPoint;
  return point ? S_OK : E_FAIL;
}

HRESULT ZYNExtensionLineSkeleton::GetLdrDirection(double*& direction) {
  // The new dimension behaviour draws every extension line upright.
  if (ZYNNewDimActivation::IsNewDimActivated()) {
    if (!_ldrDirection) _ldrDirection = NewPoint({});
    // This overwrites the stored direction, so later anchor ratings and placements use the upright
    // one as well, until the next update of a straight line.
    Store(_ldrDirection, {0, 1});
  }
  direction = _ldrDirection;
  return direction ? S_OK : E_FAIL;
}

HRESULT ZYNExtensionLineSkeleton::GetAnchorPossibility(AmbiguitySolving*& anchors) {
  // Hands out the owned list itself, so changes made by the caller take effect here.
  anchors = _anchorPossibility;
  return anchors ? S_OK : E_FAIL;
}

HRESULT ZYNExtensionLineSkeleton::GetAmbiguityDirectionInView(double* direction) {
  if (!_ambiguityDirectionInView || !direction) return E_FAIL;
  // Copies into the caller's array of two values, in contrast to the getters that hand out
  // internal pointers.
  Store(direction, Of(_ambiguityDirectionInView));
  return S_OK;
}

// Takes ownership of the list. Its nodes must come from malloc, with the associativity constructed
// in place, because FreeNode later destroys them that way. Passing the current list again changes
// nothing, and null empties it.
HRESULT ZYNExtensionLineSkeleton::SetAnchorPossibility(AmbiguitySolving* anchors) {
  if (anchors != _anchorPossibility) {
    // The new list may reuse nodes of the old one: those stay.
    std::unordered_set<const AmbiguitySolving*> kept;
    // Collects the nodes to keep. The insertion fails on a node already seen, which also ends the
    // walk if the list loops back on itself.
    for (const AmbiguitySolving* node = anchors; node && kept.insert(node).second; node = node->next) {
    }
    for (AmbiguitySolving* node = _anchorPossibility; node;) {
      // The old list is followed by its current links, read before a node may be freed. Nodes
      // found in the new list are walked over but not destroyed.
      AmbiguitySolving* next = node->next;
      if (!kept.count(node)) FreeNode(node);
      node = next;
    }
    _anchorPossibility = anchors;
  }
  return S_OK;
}

HRESULT ZYNExtensionLineSkeleton::SetFunnelShapeData(FunnelData* funnel) {
  // The skeleton owns the data from here on and frees it with free. Setting the same pointer again
  // must not free it, hence the comparison.
  if (funnel != _funnelData) std::free(_funnelData);
  _funnelData = funnel;
  return S_OK;
}

HRESULT ZYNExtensionLineSkeleton::DetermineCurrentlyAttached(double distance, ZYNDrwCoordConverter* converter) {
  if (!_anchorPossibility || !_blankingPoint) return E_FAIL;
  V reference = Of(_blankingPoint);
  // Steps back over the gap to the measured point: from a blanking point (0, 2) with direction (0,
  // 1) and distance 2 it arrives at (0, 0). Without a direction the blanking point itself is the
  // reference.
  if (_ldrDirection) reference = reference - distance * Of(_ldrDirection);

  AmbiguitySolving* best = nullptr;
  double bestCriterion = 0, bestSquared = 0;
  for (AmbiguitySolving* node = _anchorPossibility; node; node = node->next) {
    const V offset = ToSheet(converter, Of(node->point)) - reference;
    const double squared = SquaredLength(offset);
    double criterion = squared;
    // Across the line: the squared distance to the line through the
    // reference point (a zero direction gives no line).
    if (_ldrDirection) {
      const V direction = Of(_ldrDirection);
      if (const double norm = SquaredLength(direction); norm > 0) {
        // The cross product ignores any shift along the line. For direction (0, 1) and offset (3,
        // 4) it is 3, so the criterion is 9 although the squared distance to the reference is 25.
        const double cross = offset.x * direction.y - offset.y * direction.x;
        criterion = cross * cross / norm;
      }
    }
    // The first node is taken whatever its distance, so a list that is not empty always gets an
    // attached anchor.
    if (!best || criterion < bestCriterion) {
      best = node;
      bestCriterion = criterion;
      bestSquared = squared;
    } else if (criterion == bestCriterion && squared < bestSquared) {
      // Among anchors equally far from the line, the one nearer to the reference wins; on a full
      // tie the earlier node stays.
      best = node;
      bestSquared = squared;
      // Nothing can beat an anchor that lies on the reference point, so the search may end early.
      if (squared == 0) break;
    }
  }
  // Only one anchor is attached at a time.
  for (AmbiguitySolving* node = _anchorPossibility; node; node = node->next) node->attached = node == best ? 1 : 0;
  return S_OK;
}

void ZYNExtensionLineSkeleton::PlaceAnchorReps(ZYNDrwCoordConverter* converter) {
  for (AmbiguitySolving* node = _anchorPossibility; node; node = node->next) {
    // Recomputed from the anchor's own point on each call, so repeated placements do not add up
    // their offsets.
    V position = ToSheet(converter, Of(node->point));
    // Moves the mark against the line's direction, away from the dimension line. With an offset of
    // 5 and direction (0, 1), an anchor at (3, 0) is shown at (3, -5).
    if (_ldrDirection) position = position - _ambiguityOffsetDistance * Of(_ldrDirection);
    Store(node->repPosition, position);
  }
}

HRESULT ZYNExtensionLineSkeleton::ComputeAmbiguityRepPosition(ZYNDrwCoordConverter* converter, double distance) {
  if (!_anchorPossibility) return E_FAIL;
  // A distance of 0 means that the previous offset still applies; it does not reset it.
  if (distance != 0) _ambiguityOffsetDistance = distance;
  // Without an extension line the marks keep their positions, but the new offset is remembered for
  // a later placement.
  if (_formType != NoExtensionLine) PlaceAnchorReps(converter);
  return S_OK;
}

HRESULT ZYNExtensionLineSkeleton::ComputeOverRunRepPosition(double* direction, double** point) {
  // Point must lead to a caller's array of at least two values; the result is written into it and
  // nothing is allocated.
  if (!direction || !point || !*point || !_endPoint) return E_FAIL;
  double* out = *point;
  Store(out, Of(_endPoint));
  // Without a funnel or a line direction, the plain end point is the full answer and counts as
  // success.
  if (!_funnelData || !_ldrDirection) return S_OK;
  V along = Of(direction);
  // The funnel opens away from the dimension on the side its mode names.
  const bool opensBack = (_ldrNumber == 0 && _funnelData->mode == 0) || (_ldrNumber == 1 && _funnelData->mode == 1);
  // The direction is turned round only if it does not already point to negative x, so a caller
  // passing either sense gets the same side.
  if (opensBack && along.x >= 0) along = -1.0 * along;
  // For an end point (10, 0), width 3 and direction (1, 0), the result is (7, 0) when the funnel
  // opens back and (13, 0) otherwise.
  Store(out, Of(out) + _funnelData->width * along);
  return S_OK;
}

ZYN2DRep* ZYNExtensionLineSkeleton::BuildRep(float* offset) {
  ZYNGraphicAttributeSet attributes = RepAttributes();
  // Arcs get no representation from this method; the caller receives null without a report, as for
  // a missing line.
  if (_formType != StraightLine || !_blankingPoint || !_endPoint) return nullptr;
  float x1 = static_cast<float>(_blankingPoint[0]), y1 = static_cast<float>(_blankingPoint[1]);
  float x2 = static_cast<float>(_endPoint[0]), y2 = static_cast<float>(_endPoint[1]);
  // The offset holds two values and moves both ends alike; the stored points are not touched, so
  // the skeleton itself stays in place.
  if (offset) {
    x1 += offset[0];
    y1 += offset[1];
    x2 += offset[0];
    y2 += offset[1];
    attributes.SetWord(0, (attributes.GetWord(0) & ~kOffsetClearedBits) | kOffsetSetBits);
  }
  ZYN2DLineRep* line = ZYN2DLineRep::CreateRep(x1, y1, x2, y2);
  if (!line) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  // The attributes are applied last, after the offset has had its chance to alter word 0.
  line->SetGraphicAttributeSet(attributes);
  return line;
}

ZYN2DBagRep* ZYNExtensionLineSkeleton::BuildAnchorPointRep(ZYNDrwCoordConverter* converter) {
  if (!_anchorPossibility) return nullptr;
  const ZYNGraphicAttributeSet attributes = RepAttributes();
  ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
  if (!bag) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  // Shift of about 1.41 in x and in y, which puts the number at a distance of 2 from its point.
  const float numberShift = std::sqrt(2.0f);
  long number = 1;
  for (const AmbiguitySolving* node = _anchorPossibility; node; node = node->next, ++number) {
    // Taken from the anchor's point and not from repPosition, so the offset set for the ambiguity
    // display has no effect here.
    const V at = ToSheet(converter, Of(node->point));
    const float point[2] = {static_cast<float>(at.x), static_cast<float>(at.y)};
    ZYN2DPointRep* mark = ZYN2DPointRep::CreateRep(point, kPointSymbol);
    if (!mark) {
      ZYNQRL_ASSERT_POINTER();
      // Stops at the first failure; the bag with the marks and labels made so far is still
      // returned.
      break;
    }
    mark->SetGraphicAttributeSet(attributes);
    // The number is created after the mark has joined the bag, so a failing label leaves its point
    // displayed without a number.
    bag->AddChild(*mark);

    // Room enough for a 64-bit long: 19 digits, a sign and the closing null take 21 characters.
    char text[24];
    std::snprintf(text, sizeof text, "%ld", number);
    // Up and to the left of the mark: the number of a point at (10, 5) goes to about (8.59, 6.41).
    const float position[2] = {point[0] - numberShift, point[1] + numberShift};
    ZYN2DTextRep* label = ZYN2DTextRep::CreateRep(text, position, kNumberAnchorPoint, kNumberHeight);
    if (!label) {
      ZYNQRL_ASSERT_POINTER();
      break;
    }
    label->SetGraphicAttributeSet(attributes);
    bag->AddChild(*label);
  }
  return bag;
}
