// 2D representations: a bag of representations and the drafting fills
// (hatching, dotting, colouring) over a polygon, and raster and vector images
// placed at a point. They record what they were made with; ZYNPrint2DRepImage
// draws them.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "ZYN2DBoundingBox.h"
#include "ZYNBaseUnknown.h"
#include "ZYNGraphicAttributeSet.h"
#include "ZYNUnicodeString.h"

class ZYNPixelImage;
class ZYNVectorImage;

class ZYN2DRep {
 public:
  virtual ~ZYN2DRep();
  ZYN2DRep(const ZYN2DRep&) = delete;
  ZYN2DRep& operator=(const ZYN2DRep&) = delete;
  // Representations are made with `new (std::nothrow)`: null when the
  // stand-in is told to refuse the allocation.
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
  // What the representation covers, in model coordinates (empty: nothing).
  virtual ZYN2DBoundingBox GetBoundingBox() const = 0;
  // Deletes the representation (and a bag's children).
  void Destroy() { delete this; }

 protected:
  ZYN2DRep() = default;
};

// Holds each child once; adding a child again moves it on top. Deleting the
// bag deletes its children.
class ZYN2DBagRep : public ZYN2DRep {
 public:
  ZYN2DBagRep() = default;
  ~ZYN2DBagRep() override;
  void AddChild(ZYN2DRep& child);
  void RemoveChild(ZYN2DRep& child);
  const std::vector<ZYN2DRep*>& GetChildren() const { return _children; }
  ZYN2DBoundingBox GetBoundingBox() const override;

 private:
  std::vector<ZYN2DRep*> _children;
};

// A fill over a closed polygon (x, y pairs).
class ZYNDrwFillRep : public ZYN2DRep {
 public:
  ZYN2DBoundingBox GetBoundingBox() const override;
  const std::vector<float>& GetPolygon() const { return _points; }
  const ZYNGraphicAttributeSet& GetAttributes() const { return _attributes; }

 protected:
  ZYNDrwFillRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes);

 private:
  std::vector<float> _points;
  ZYNGraphicAttributeSet _attributes;
};

// Parallel lines at `angle` degrees, `pitch` apart, the first `offset` from
// the origin across them; pattern type 1 is a vector motif described by
// `text` at scale `factor` (recorded; the rasteriser does not draw it).
class ZYNDrwHatchingRep : public ZYNDrwFillRep {
 public:
  ZYNDrwHatchingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes, int singleLine,
                    double angle, double pitch, double offset, int patternType, int number, ZYNBaseUnknown* handle,
                    const ZYNUnicodeString& text, double factor);
  int singleLine;
  double angle, pitch, offset;
  int patternType, number;
  ZYNUnicodeString text;
  double factor;
};

// Dots `pitch` apart in rows; staggered: every second row half a pitch aside.
class ZYNDrwDottingRep : public ZYNDrwFillRep {
 public:
  ZYNDrwDottingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes, double offset,
                   double pitch, int staggered, int patternType, int number, ZYNBaseUnknown* handle);
  double offset, pitch;
  int staggered, patternType, number;
};

// The polygon filled with the drawn colour.
class ZYNDrwColoringRep : public ZYNDrwFillRep {
 public:
  ZYNDrwColoringRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes, int patternType,
                    int first, int second, int third);
  int patternType, first, second, third;
};

// A raster image with its lower-left corner at the point, each pixel its
// pixel sizes wide and high; holds a reference to the image.
class ZYN2DImagePixelRep : public ZYN2DRep {
 public:
  ZYN2DImagePixelRep(const float origin[2], ZYNPixelImage* image, int first, int second, int third, int fourth);
  ~ZYN2DImagePixelRep() override;
  ZYN2DBoundingBox GetBoundingBox() const override;
  float x, y;
  ZYNPixelImage* image;
};

// A vector image with its lower-left corner at the point, at its own size;
// holds a reference to the image.
class ZYN2DImageVectorRep : public ZYN2DRep {
 public:
  ZYN2DImageVectorRep(const float origin[2], ZYNVectorImage* image);
  ~ZYN2DImageVectorRep() override;
  ZYN2DBoundingBox GetBoundingBox() const override;
  float x, y;
  ZYNVectorImage* image;
};
