/*
 * Implements the fill patterns: a common base with number, kind, name and description, and
 * hatching, dotting, coloring, motif and vector kinds on top. Each kind clones itself through its
 * copy constructor, compares the base part through SameBase before its own fields, and resets its
 * own fields in InitPattern. The motif pattern also holds a counted reference to an image, which
 * SetImage manages.
 */
#include "ZYNPatternVisu.h"

#include "ZYNPixelImage.h"

ZYNPatternVisu::ZYNPatternVisu(int n) : ZYNPatternVisu(n, PatternTypeNone) {}
ZYNPatternVisu::ZYNPatternVisu(int n, PatternType k) : number(n), kind(k) {}
ZYNPatternVisu::~ZYNPatternVisu() = default;

// The copy is a new object that the caller must dispose of.
ZYNPatternVisu* ZYNPatternVisu::Clone() const { return new ZYNPatternVisu(*this); }

// The part of equality shared by the kinds; a null other is unequal.
bool ZYNPatternVisu::SameBase(const ZYNPatternVisu* other) const {
  return other && number == other->number && kind == other->kind && name == other->name &&
         description == other->description;
}

int ZYNPatternVisu::IsEqual(const ZYNPatternVisu* other) const { return SameBase(other) ? 1 : 0; }

int ZYNPatternVisu::IsEqual(const ZYNPatternVisu* first, const ZYNPatternVisu* second) const {
  // Two null patterns do not count as equal.
  return first && second && first->IsEqual(second) ? 1 : 0;
}

void ZYNPatternVisu::InitPattern() {}

ZYNHatchingPattern::ZYNHatchingPattern(int n) : ZYNPatternVisu(n, PatternTypeHatching) {}

ZYNPatternVisu* ZYNHatchingPattern::Clone() const { return new ZYNHatchingPattern(*this); }

// The cast yields null for a null pattern or another kind, so both compare as unequal. Floating
// values are compared exactly, without a tolerance.
int ZYNHatchingPattern::IsEqual(const ZYNPatternVisu* other) const {
  const auto* o = dynamic_cast<const ZYNHatchingPattern*>(other);
  return o && SameBase(o) && hatchCount == o->hatchCount && offset == o->offset && angle == o->angle &&
                 pitch == o->pitch && lineType == o->lineType && thickness == o->thickness && color == o->color
             ? 1
             : 0;
}

void ZYNHatchingPattern::InitPattern() { InitHatch(0); }

// The six arrays run in parallel, one entry per hatch, and must keep the length hatchCount.
// InitHatch(3) gives three zeroed entries in each; a negative count is taken as 0 and empties
// them.
void ZYNHatchingPattern::InitHatch(int count) {
  hatchCount = count > 0 ? count : 0;
  const auto n = static_cast<std::size_t>(hatchCount);
  offset.assign(n, 0.f);
  angle.assign(n, 0.f);
  pitch.assign(n, 0.f);
  lineType.assign(n, 0);
  thickness.assign(n, 0);
  color.assign(n, 0);
}

ZYNDottingPattern::ZYNDottingPattern(int n) : ZYNPatternVisu(n, PatternTypeDotting) {}

ZYNPatternVisu* ZYNDottingPattern::Clone() const { return new ZYNDottingPattern(*this); }

int ZYNDottingPattern::IsEqual(const ZYNPatternVisu* other) const {
  const auto* o = dynamic_cast<const ZYNDottingPattern*>(other);
  return o && SameBase(o) && pitch == o->pitch && reserved == o->reserved && color == o->color &&
                 staggered == o->staggered
             ? 1
             : 0;
}

// Resets the dotting fields alone; number, kind, name and description of the base stay.
void ZYNDottingPattern::InitPattern() {
  pitch = 0.f;
  reserved = 0;
  color = 0x000000FF;
  staggered = 0;
}

ZYNColoringPattern::ZYNColoringPattern(int n) : ZYNPatternVisu(n, PatternTypeColoring) {}

ZYNPatternVisu* ZYNColoringPattern::Clone() const { return new ZYNColoringPattern(*this); }

int ZYNColoringPattern::IsEqual(const ZYNPatternVisu* other) const {
  const auto* o = dynamic_cast<const ZYNColoringPattern*>(other);
  return o && SameBase(o) && color == o->color ? 1 : 0;
}

void ZYNColoringPattern::InitPattern() { color = 0x000000FF; }

ZYNMotifPattern::ZYNMotifPattern(int n) : ZYNPatternVisu(n, PatternTypeMotif) {}

// The image is left out of the initialiser list so that SetImage takes a reference for the copy.
// Copying the bare pointer would make two patterns release one reference.
ZYNMotifPattern::ZYNMotifPattern(const ZYNMotifPattern& other)
    : ZYNPatternVisu(other), fileName(other.fileName) {
  SetImage(other.image);
}

// Gives back the reference held on the image.
ZYNMotifPattern::~ZYNMotifPattern() { SetImage(nullptr); }

ZYNPatternVisu* ZYNMotifPattern::Clone() const { return new ZYNMotifPattern(*this); }

int ZYNMotifPattern::IsEqual(const ZYNPatternVisu* other) const {
  const auto* o = dynamic_cast<const ZYNMotifPattern*>(other);
  // Images are compared by pointer, so two separate images with the same pixels make the patterns
  // unequal.
  return o && SameBase(o) && fileName == o->fileName && image == o->image ? 1 : 0;
}

void ZYNMotifPattern::InitPattern() {
  fileName = ZYNUnicodeString();
  SetImage(nullptr);
}

void ZYNMotifPattern::SetImage(ZYNPixelImage* newImage) {
  // The new image is referenced before the old one is released; in the other order, setting the
  // image already held could destroy it.
  if (newImage) newImage->AddRef();
  if (image) image->Release();
  image = newImage;
}

ZYNVectorPattern::ZYNVectorPattern(int n) : ZYNPatternVisu(n, PatternTypeVector) {}

ZYNPatternVisu* ZYNVectorPattern::Clone() const { return new ZYNVectorPattern(*this); }

int ZYNVectorPattern::IsEqual(const ZYNPatternVisu* other) const {
  const auto* o = dynamic_cast<const ZYNVectorPattern*>(other);
  return o && SameBase(o) && text == o->text && scale == o->scale && angle == o->angle &&
                 thickness == o->thickness && color == o->color && lineType == o->lineType
             ? 1
             : 0;
}

void ZYNVectorPattern::InitPattern() {
  text = ZYNUnicodeString();
  scale = 1.0;
  angle = 0.0;
  thickness = 1;
  color = 0x000000FF;
  lineType = 1;
}
