/*
 * Draws trees of 2D representations into RGBA images with cairo. Rasterize derives scale, origin
 * and pixel size from a rep's bounding box, and ZYNRasterReps sets up the surface and a transform
 * with y upwards, sends each rep through Draw and converts the result. Draw picks a drawing
 * function by the rep's dynamic type and recurses into bags. The functions share one cairo
 * context, so each must set the colour and line state it uses and undo changes to clip or matrix.
 */
#include "ZYNPrint2DRepImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SimGraphics.h"
#include "SimReset.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DImagePixelRep.h"
#include "ZYN2DImageVectorRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYNDrwColoringRep.h"
#include "ZYNDrwDottingRep.h"
#include "ZYNDrwHatchingRep.h"
#include "ZYNPixelImage.h"
#include "ZYNRepRaster.h"
#include "ZYNVectorImage.h"

namespace {
// While set, Rasterize returns null; a reset clears it.
bool g_fail = false;
const bool g_reset = sim::RegisterReset([] { g_fail = false; });

// More would only be a hang on a pitch far below a pixel.
constexpr long kMaxLinesPerFamily = 100000;
// Above this limit a dotting is left out as a whole, not cut short.
constexpr long kMaxDots = 1000000;
constexpr double kPi = 3.14159265358979323846;

// The colour is 0xRRGGBBAA, so 0x330033FF has red 0.2 and alpha 1.
void SetColor(cairo_t* cr, std::uint32_t rgba) {
  cairo_set_source_rgba(cr, (rgba >> 24 & 0xFF) / 255.0, (rgba >> 16 & 0xFF) / 255.0, (rgba >> 8 & 0xFF) / 255.0,
                        (rgba & 0xFF) / 255.0);
}

void PolygonPath(cairo_t* cr, const std::vector<float>& points) {
  cairo_new_path(cr);
  // Points lie in pairs of x and y; an odd value at the end is ignored.
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    if (i == 0)
      cairo_move_to(cr, points[i], points[i + 1]);
    else
      cairo_line_to(cr, points[i], points[i + 1]);
  }
  cairo_close_path(cr);
}

// The dashes of a line type, in device pixels per unit of thickness.
std::vector<double> Dashes(int lineType) {
  switch (lineType) {
    case 2: return {6, 3};
    case 3: return {1, 2};
    case 4: return {8, 2, 1, 2};
    default: return {};
  }
}

// What the drawing functions need: scale must match the context's matrix, since line widths are
// divided by it, and width and height bound the single pixels of dots and points.
struct Canvas {
  cairo_t* cr;
  double scale;  // device pixels per model unit
  int width, height;
};

void StrokeWidth(const Canvas& c, const ZYNGraphicAttributeSet& attributes) {
  const int thickness = std::max(1, attributes.GetThickness());
  // Cairo measures widths in model units here, while thickness counts pixels: 2 at a scale of 4
  // gives 0.5 units, which is 2 pixels.
  cairo_set_line_width(c.cr, thickness / c.scale);
  std::vector<double> dashes = Dashes(attributes.GetLineType());
  for (double& d : dashes) d *= thickness / c.scale;
  // An empty list switches dashing off, which is needed because the dashes of an earlier rep stay
  // in the context.
  cairo_set_dash(c.cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}

// Works in axes turned by the angle: u runs along the lines and t across them. Lines lie at t =
// offset + k * pitch for the k that meet the polygon, reach over its whole u range and are trimmed
// by clipping.
void DrawHatching(const Canvas& c, const ZYNDrwHatchingRep& rep) {
  const std::vector<float>& poly = rep.GetPolygon();
  if (poly.size() < 6 || !(rep.pitch > 0) || !std::isfinite(rep.pitch) || !std::isfinite(rep.angle) ||
      !std::isfinite(rep.offset))
    return;
  // Whole turns are removed first, so 450 degrees is treated as 90.
  const double a = std::fmod(rep.angle, 360.0) * kPi / 180.0;
  const double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
  double tmin = HUGE_VAL, tmax = -HUGE_VAL, umin = HUGE_VAL, umax = -HUGE_VAL;
  for (std::size_t i = 0; i + 1 < poly.size(); i += 2) {
    const double t = nx * poly[i] + ny * poly[i + 1], u = dx * poly[i] + dy * poly[i + 1];
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
    umin = std::min(umin, u);
    umax = std::max(umax, u);
  }
  // For t from 0 to 10 with pitch 3 and offset 1, k runs from 0 to 3 and the lines lie at 1, 4, 7
  // and 10.
  const double first = std::ceil((tmin - rep.offset) / rep.pitch), last = std::floor((tmax - rep.offset) / rep.pitch);
  // The negated test refuses NaN as well. A polygon that fits between two lines has last below
  // first and gets none.
  if (!(last >= first) || last - first >= kMaxLinesPerFamily) return;
  cairo_t* cr = c.cr;
  cairo_save(cr);
  PolygonPath(cr, poly);
  // The clip takes up the path and stays until cairo_restore, so without the save and restore it
  // would cut off the reps that follow.
  cairo_clip(cr);
  SetColor(cr, rep.GetGraphicAttributeSet().GetDrawnColor());
  StrokeWidth(c, rep.GetGraphicAttributeSet());
  cairo_new_path(cr);
  for (double k = first; k <= last; ++k) {
    const double t = rep.offset + k * rep.pitch;
    cairo_move_to(cr, nx * t + dx * umin, ny * t + dy * umin);
    cairo_line_to(cr, nx * t + dx * umax, ny * t + dy * umax);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Fills the polygon with a grid of single pixels that starts at the lower left corner of its
// bounding box.
void DrawDotting(const Canvas& c, const ZYNDrwDottingRep& rep) {
  const std::vector<float>& poly = rep.GetPolygon();
  if (poly.size() < 6 || !(rep.pitch > 0) || !std::isfinite(rep.pitch) || !std::isfinite(rep.offset)) return;
  float xmin, xmax, ymin, ymax;
  rep.GetBoundingBox().GetParameter(xmin, xmax, ymin, ymax);
  // Upper bounds for the loops: an extent of 10 with pitch 3 gives 4 rows and 5 columns, and the
  // breaks below stop at the far edges. The product is taken in double, so a tiny pitch cannot
  // overflow it.
  const double rows = std::floor((ymax - ymin) / rep.pitch) + 1, columns = std::floor((xmax - xmin) / rep.pitch) + 2;
  if (rows * columns > kMaxDots) return;
  cairo_t* cr = c.cr;
  cairo_save(cr);
  PolygonPath(cr, poly);
  cairo_clip(cr);
  SetColor(cr, rep.GetGraphicAttributeSet().GetDrawnColor());
  // A dot is the pixel its centre falls in; the box is half open (a dot on
  // its far edges is not drawn), and one on its lower edge is in the last row.
  cairo_matrix_t toDevice;
  cairo_get_matrix(cr, &toDevice);
  // From here on rectangles are in device pixels, so a dot stays one pixel at any scale. The clip
  // was set under the old matrix and keeps its place.
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  for (long j = 0; j < static_cast<long>(rows); ++j) {
    const double y = ymin + rep.offset + static_cast<double>(j) * rep.pitch;
    if (y >= ymax) break;
    // Staggered rows alternate: with pitch 4 the even ones start at 0 and the odd ones at 2.
    const double shift = rep.staggered && (j % 2) ? rep.pitch / 2 : 0.0;
    for (long i = 0; i < static_cast<long>(columns); ++i) {
      // The transform overwrites both coordinates, so dy is a fresh copy and y stays valid for the
      // rest of the row.
      double x = xmin + shift + static_cast<double>(i) * rep.pitch, dy = y;
      if (x >= xmax) break;
      cairo_matrix_transform_point(&toDevice, &x, &dy);
      const double px = std::clamp(std::floor(x), 0.0, c.width - 1.0), py = std::clamp(std::floor(dy), 0.0, c.height - 1.0);
      cairo_rectangle(cr, px, py, 1, 1);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawColoring(const Canvas& c, const ZYNDrwColoringRep& rep) {
  if (rep.GetPolygon().size() < 6) return;
  SetColor(c.cr, rep.GetGraphicAttributeSet().GetDrawnColor());
  PolygonPath(c.cr, rep.GetPolygon());
  cairo_fill(c.cr);
}

// Copies the image into a cairo surface and paints it with its lower left corner at the rep's
// position.
void DrawPixels(const Canvas& c, const ZYN2DImagePixelRep& rep) {
  const ZYNPixelImage* image = rep.image;
  if (!image || image->GetWidth() <= 0 || image->GetHeight() <= 0) return;
  const int w = image->GetWidth(), h = image->GetHeight();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Cairo requires a flush before its pixel memory is touched directly and
  // cairo_surface_mark_dirty after it.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::vector<std::uint8_t>& rgba = image->GetPixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
      // Pixels beyond the buffer are skipped and stay transparent, as a new surface starts out
      // cleared.
      if (i + 3 >= rgba.size()) continue;
      const std::uint32_t a = rgba[i + 3];
      // ARGB32 holds colours already multiplied by alpha: red 255 with alpha 128 becomes
      // 0x80800000.
      const std::uint32_t pixel = a << 24 | (rgba[i] * a / 255) << 16 | (rgba[i + 1] * a / 255) << 8 | rgba[i + 2] * a / 255;
      *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) = pixel;
    }
  cairo_surface_mark_dirty(surface);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  // Row 0 is the top of the image but model y points up, so the origin moves to the top edge and y
  // is flipped. With rep.y = 2, 10 rows and a pixel height of 0.5, row 0 starts at 7 and the last
  // row ends at 2.
  cairo_translate(cr, rep.x, rep.y + h * image->GetYPixelSize());
  cairo_scale(cr, image->GetXPixelSize(), -image->GetYPixelSize());
  cairo_set_source_surface(cr, surface, 0, 0);
  // The filter belongs to the current source, so it must be set after the surface. Nearest keeps
  // pixels sharp when the image is scaled.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

// Strokes the segments in black, one pixel wide and undashed, whatever the reps before it have
// set.
void DrawVector(const Canvas& c, const ZYN2DImageVectorRep& rep) {
  if (!rep.image) return;
  cairo_t* cr = c.cr;
  SetColor(cr, 0x000000FF);
  cairo_set_line_width(cr, 1.0 / c.scale);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
  const double w = rep.image->GetWidth(), h = rep.image->GetHeight();
  for (const auto& s : rep.image->GetSegments()) {
    // Segment coordinates are fractions of the image's size: 0.5 with a width of 40 and rep.x = 10
    // lands at 30.
    cairo_move_to(cr, rep.x + s[0] * w, rep.y + s[1] * h);
    cairo_line_to(cr, rep.x + s[2] * w, rep.y + s[3] * h);
  }
  cairo_stroke(cr);
}

void DrawLine(const Canvas& c, const ZYN2DLineRep& rep) {
  float start[2], end[2];
  rep.GetPoints(start, end);
  SetColor(c.cr, rep.GetGraphicAttributeSet().GetDrawnColor());
  StrokeWidth(c, rep.GetGraphicAttributeSet());
  cairo_new_path(c.cr);
  cairo_move_to(c.cr, start[0], start[1]);
  cairo_line_to(c.cr, end[0], end[1]);
  cairo_stroke(c.cr);
}

// A point is the pixel it falls in.
void DrawPoint(const Canvas& c, const ZYN2DPointRep& rep) {
  float p[2];
  rep.GetPoint(p);
  double x = p[0], y = p[1];
  // Must come before the identity matrix, or model coordinates would be taken for pixels.
  cairo_user_to_device(c.cr, &x, &y);
  cairo_save(c.cr);
  cairo_identity_matrix(c.cr);
  SetColor(c.cr, rep.GetGraphicAttributeSet().GetDrawnColor());
  // A point on the lower edge maps to y = height, one past the last row; the clamp puts it into
  // that row.
  cairo_rectangle(c.cr, std::clamp(std::floor(x), 0.0, c.width - 1.0), std::clamp(std::floor(y), 0.0, c.height - 1.0),
                  1, 1);
  cairo_fill(c.cr);
  cairo_restore(c.cr);
}

// Polygons of mode 1 are filled; others are stroked through their points.
// Texts are not drawn: the stand-in has no fonts.
void DrawCustom(const Canvas& c, const ZYN2DCustomRep& rep) {
  for (int i = 0; i < rep.GetGPCount(); ++i) {
    const auto* polygon = dynamic_cast<const ZYN2DPolygonGP*>(rep.GetGP(i));
    // Items that are not polygons, and polygons with fewer than two points, are skipped.
    if (!polygon || polygon->GetPointCount() < 2) continue;
    const std::vector<float>& points = polygon->GetPoints();
    const ZYNGraphicAttributeSet& attributes = rep.GetGPAttributes(i);
    SetColor(c.cr, attributes.GetDrawnColor());
    cairo_new_path(c.cr);
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
      if (k == 0)
        cairo_move_to(c.cr, points[k], points[k + 1]);
      else
        cairo_line_to(c.cr, points[k], points[k + 1]);
    }
    // A filled polygon is closed first; a stroked one stays open unless its last point repeats the
    // first.
    if (polygon->GetMode() == 1) {
      cairo_close_path(c.cr);
      cairo_fill(c.cr);
    } else {
      StrokeWidth(c, attributes);
      cairo_stroke(c.cr);
    }
  }
}

// The first matching type wins, so a class derived from another one listed here must be tested
// before its base. Types not listed draw nothing.
void Draw(const Canvas& c, const ZYN2DRep& rep) {
  if (const auto* custom = dynamic_cast<const ZYN2DCustomRep*>(&rep)) {
    DrawCustom(c, *custom);
  } else if (const auto* bag = dynamic_cast<const ZYN2DBagRep*>(&rep)) {
    // Children are drawn in order, so later ones cover earlier ones.
    for (const ZYN2DRep* child : bag->GetChildren()) Draw(c, *child);
  } else if (const auto* hatching = dynamic_cast<const ZYNDrwHatchingRep*>(&rep)) {
    // A vector motif's description is kept, not drawn.
    if (hatching->patternType == 0) DrawHatching(c, *hatching);
  } else if (const auto* dotting = dynamic_cast<const ZYNDrwDottingRep*>(&rep)) {
    DrawDotting(c, *dotting);
  } else if (const auto* coloring = dynamic_cast<const ZYNDrwColoringRep*>(&rep)) {
    DrawColoring(c, *coloring);
  } else if (const auto* pixels = dynamic_cast<const ZYN2DImagePixelRep*>(&rep)) {
    DrawPixels(c, *pixels);
  } else if (const auto* vector = dynamic_cast<const ZYN2DImageVectorRep*>(&rep)) {
    DrawVector(c, *vector);
  } else if (const auto* line = dynamic_cast<const ZYN2DLineRep*>(&rep)) {
    DrawLine(c, *line);
  } else if (const auto* point = dynamic_cast<const ZYN2DPointRep*>(&rep)) {
    DrawPoint(c, *point);
  }
}
}  // namespace

namespace sim::visu {
void FailRasterize(bool fail) { g_fail = fail; }
}  // namespace sim::visu

ZYN_IMPLEMENT_CLASS(ZYN2DViewpoint, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYN2DViewpoint", "Visu")

ZYNPrint2DRepImage::ZYNPrint2DRepImage(ZYN2DRep* rep) : _rep(rep), _viewpoint(new ZYN2DViewpoint()) {}
// Gives up the reference to the viewpoint that the constructor made.
ZYNPrint2DRepImage::~ZYNPrint2DRepImage() { _viewpoint->Release(); }

// Gives the extent of the bounding box in model units and returns 1. Without a rep, with an empty
// box or with an extent that is not finite it returns 0 and both sizes are 0.
int ZYNPrint2DRepImage::GetSize(float& width, float& height) const {
  width = height = 0;
  if (!_rep) return 0;
  const ZYN2DBoundingBox box = _rep->GetBoundingBox();
  if (box.IsEmpty()) return 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  box.GetParameter(xmin, xmax, ymin, ymax);
  const float w = xmax - xmin, h = ymax - ymin;
  if (!std::isfinite(w) || !std::isfinite(h)) return 0;
  width = w;
  height = h;
  return 1;
}

// The longer side gets size pixels and the other follows in proportion: 200 by 50 units at size
// 100 give a scale of 0.5 and 100 by 25 pixels. Null means no rep, a size below 1 or a forced
// failure.
ZYNPixelImage* ZYNPrint2DRepImage::Rasterize(int size) {
  if (!_rep || size < 1 || g_fail) return nullptr;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  const ZYN2DBoundingBox box = _rep->GetBoundingBox();
  box.GetParameter(xmin, xmax, ymin, ymax);
  const double w = box.IsEmpty() ? 0 : static_cast<double>(xmax) - xmin;
  const double h = box.IsEmpty() ? 0 : static_cast<double>(ymax) - ymin;
  const double longer = std::max(w, h);
  int width = size, height = size;
  double scale = 1.0;
  if (longer > 0 && std::isfinite(longer)) {
    scale = size / longer;
    width = std::max(1, static_cast<int>(std::lround(w * scale)));
    // A flat rep, such as a horizontal line, still gets one row.
    height = std::max(1, static_cast<int>(std::lround(h * scale)));
  } else {
    // Without a usable extent the image is a square at one pixel per unit, from the model origin.
    xmin = ymin = 0;
  }
  float background[3] = {0, 0, 0};
  if (_support.HasBackground()) {
    const float* bg = _support.GetBackgroundColor();
    std::copy(bg, bg + 3, background);
  }
  const ZYN2DRep* reps[] = {_rep};
  // A null background leaves undrawn pixels transparent.
  return ZYNRasterReps(reps, xmin, ymin, scale, width, height, _support.HasBackground() ? background : nullptr);
}

// The point (xmin, ymin) is the image's lower left corner, scale is in pixels per model unit and
// the background runs from 0 to 1. The image returned is new and the caller must release it.
ZYNPixelImage* ZYNRasterReps(std::span<const ZYN2DRep* const> reps, double xmin, double ymin, double scale, int width,
                             int height, const float* background) {
  if (width < 1 || height < 1) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Without antialiasing a pixel is either covered or not, so edges bring in no mixed colours.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  if (background) {
    const float* bg = background;
    auto unit = [](float v) { return v > 0 ? std::min(v, 1.f) : 0.f; };  // NaN as 0
    cairo_set_source_rgb(cr, unit(bg[0]), unit(bg[1]), unit(bg[2]));
    cairo_paint(cr);
  }
  // Cairo applies the last of these calls first: a point is moved by the origin, scaled with y
  // flipped, then shifted down by the height. With height 100, scale 2 and ymin 0, y = 10 lands at
  // 100 - 20 = 80.
  cairo_translate(cr, 0, height);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, -xmin, -ymin);
  for (const ZYN2DRep* rep : reps)
    if (rep) Draw({cr, scale, width, height}, *rep);
  cairo_destroy(cr);
  // Pending drawing must reach the memory before it is read below.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows may be padded, so they are stepped by the stride and not by width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      const std::uint32_t a = p >> 24;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
      // Undoes the multiplication by alpha: 0x80800000 gives red 128 * 255 / 128 = 255. Alpha 0
      // gives black and avoids a division by zero.
      out[0] = static_cast<std::uint8_t>(a ? (p >> 16 & 0xFF) * 255 / a : 0);
      out[1] = static_cast<std::uint8_t>(a ? (p >> 8 & 0xFF) * 255 / a : 0);
      out[2] = static_cast<std::uint8_t>(a ? (p & 0xFF) * 255 / a : 0);
      out[3] = static_cast<std::uint8_t>(a);
    }
  cairo_surface_destroy(surface);
  return new ZYNPixelImage(width, height, std::move(rgba));
}
