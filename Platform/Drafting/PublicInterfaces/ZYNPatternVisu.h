// The area-fill pattern family: a plain (none) pattern and its hatching,
// dotting, colouring, motif and vector kinds. Colours are packed RGBA (red in
// bits 24-31, alpha in 0-7).
#pragma once

#include <cstdint>
#include <vector>

#include "ZYNUnicodeString.h"

class ZYNPixelImage;

// The kind of a pattern; 5 only filters "every kind", no pattern has it.
enum PatternType {
  PatternTypeNone = 0,
  PatternTypeHatching = 1,
  PatternTypeDotting = 2,
  PatternTypeColoring = 3,
  PatternTypeMotif = 4,
  PatternTypeAll = 5,
  PatternTypeVector = 6,
};

class ZYNPatternVisu {
 public:
  explicit ZYNPatternVisu(int number);
  virtual ~ZYNPatternVisu();
  // A new copy that the caller owns.
  virtual ZYNPatternVisu* Clone() const;
  // Non-zero when both patterns have one number, kind, name, description and
  // definition.
  virtual int IsEqual(const ZYNPatternVisu* other) const;
  // The comparison of two patterns: non-zero when both exist and the first
  // is equal to the second.
  int IsEqual(const ZYNPatternVisu* first, const ZYNPatternVisu* second) const;
  // Back to the definition the pattern was made with (name, description and
  // number kept).
  virtual void InitPattern();

  int number;
  ZYNUnicodeString name;
  ZYNUnicodeString description;
  PatternType kind;

 protected:
  ZYNPatternVisu(int number, PatternType kind);
  ZYNPatternVisu(const ZYNPatternVisu&) = default;
  ZYNPatternVisu& operator=(const ZYNPatternVisu&) = default;
  bool SameBase(const ZYNPatternVisu* other) const;
};

class ZYNHatchingPattern : public ZYNPatternVisu {
 public:
  explicit ZYNHatchingPattern(int number);
  ZYNPatternVisu* Clone() const override;
  int IsEqual(const ZYNPatternVisu* other) const override;
  void InitPattern() override;
  // Makes room for `count` hatch lines (all zero); a count below 0 is 0.
  void InitHatch(int count);

  int hatchCount = 0;
  std::vector<float> offset;
  std::vector<float> angle;  // degrees
  std::vector<float> pitch;
  std::vector<int> lineType;
  std::vector<int> thickness;
  std::vector<std::uint32_t> color;
};

class ZYNDottingPattern : public ZYNPatternVisu {
 public:
  explicit ZYNDottingPattern(int number);
  ZYNPatternVisu* Clone() const override;
  int IsEqual(const ZYNPatternVisu* other) const override;
  void InitPattern() override;

  float pitch = 0.f;
  int reserved = 0;  // kept with the definition, read by no drawing
  std::uint32_t color = 0x000000FF;
  int staggered = 0;  // 1: every second row half a pitch aside
};

class ZYNColoringPattern : public ZYNPatternVisu {
 public:
  explicit ZYNColoringPattern(int number);
  ZYNPatternVisu* Clone() const override;
  int IsEqual(const ZYNPatternVisu* other) const override;
  void InitPattern() override;

  std::uint32_t color = 0x000000FF;
};

class ZYNMotifPattern : public ZYNPatternVisu {
 public:
  explicit ZYNMotifPattern(int number);
  ~ZYNMotifPattern() override;
  ZYNMotifPattern(const ZYNMotifPattern& other);
  ZYNMotifPattern& operator=(const ZYNMotifPattern&) = delete;
  ZYNPatternVisu* Clone() const override;
  int IsEqual(const ZYNPatternVisu* other) const override;
  void InitPattern() override;
  // Holds a reference to the image (null allowed).
  void SetImage(ZYNPixelImage* image);
  ZYNPixelImage* GetImage() const { return image; }

  ZYNUnicodeString fileName;
  ZYNPixelImage* image = nullptr;  // a reference held, or null
};

class ZYNVectorPattern : public ZYNPatternVisu {
 public:
  explicit ZYNVectorPattern(int number);
  ZYNPatternVisu* Clone() const override;
  int IsEqual(const ZYNPatternVisu* other) const override;
  void InitPattern() override;

  ZYNUnicodeString text;  // the description of the vector motif
  double scale = 1.0;
  double angle = 0.0;  // degrees
  int thickness = 1;
  std::uint32_t color = 0x000000FF;
  int lineType = 1;
};
