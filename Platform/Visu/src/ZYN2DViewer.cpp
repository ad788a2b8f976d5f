/*
 * Keeps a list of 2D representations and a window in model units, and rasterizes them into an
 * image the viewer holds. Reframe and ReframeOn move the window; Draw turns the window and the
 * pixel size into a scale and a lower left origin and hands both to ZYNRasterReps. PixelToModel
 * and ModelToPixel use the same Scale and Origin, so positions agree with what is drawn. A changed
 * list, background or window reaches the image at the next Draw.
 */
#include "ZYN2DViewer.h"

#include <algorithm>
#include <string>
#include <utility>

#include <cmath>

#include "SimJournal.h"
#include "ZYN2DRep.h"
#include "ZYNPixelImage.h"
#include "ZYNRepRaster.h"

ZYN_IMPLEMENT_CLASS(ZYN2DViewer, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYN2DViewer", "Visu")

namespace {
// The fields come by value so that the viewer's name can be put in front of them.
void Record(const ZYN2DViewer& viewer, const char* what, std::vector<std::pair<std::string, std::string>> fields = {}) {
  fields.insert(fields.begin(), {"viewer", viewer.GetName().CastToCharPtr()});
  sim::Journal::Record(std::string("visu.viewer2D.") + what, std::move(fields));
}
std::string Number(double value) {
  std::string text = std::to_string(value);
  // std::to_string gives six decimals, so 2.500000 becomes "2.5". For 100.000000 the point stops
  // the trimming, and the next step drops it: "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

// The first window is centred on the model origin at one unit per pixel: 200 by 100 pixels give
// -100..100 and -50..50.
ZYN2DViewer::ZYN2DViewer(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int width, int height)
    : ZYNDlgControl(parent, name, style),
      _width(width),
      _height(height),
      _window{-width / 2.f, width / 2.f, -height / 2.f, height / 2.f} {}

ZYN2DViewer::~ZYN2DViewer() {
  if (_image) _image->Release();
}

void ZYN2DViewer::SetBackgroundColor(float red, float green, float blue, int mode) {
  _background[0] = red;
  _background[1] = green;
  _background[2] = blue;
  Record(*this, "background",
         {{"red", Number(red)}, {"green", Number(green)}, {"blue", Number(blue)}, {"mode", std::to_string(mode)}});
}

void ZYN2DViewer::AddRep(ZYN2DRep* rep) {
  // A rep is listed once at most, so one RemoveRep takes it out. List order is drawing order:
  // later reps cover earlier ones.
  if (!rep || std::find(_reps.begin(), _reps.end(), rep) != _reps.end()) return;
  _reps.push_back(rep);
  Record(*this, "addRep");
}

void ZYN2DViewer::RemoveRep(ZYN2DRep* rep) {
  auto found = std::find(_reps.begin(), _reps.end(), rep);
  if (found == _reps.end()) return;
  _reps.erase(found);
  Record(*this, "removeRep");
}

namespace {
// Larger images are not drawn: no dialog shows them.
constexpr int kMaxSide = 4096;
}  // namespace

void ZYN2DViewer::Draw() {
  Record(*this, "draw", {{"reps", std::to_string(_reps.size())}});
  // The old image goes before the size check, so a viewer of unusable size ends up with no image
  // instead of a stale one.
  if (_image) std::exchange(_image, nullptr)->Release();
  if (_width < 1 || _height < 1 || _width > kMaxSide || _height > kMaxSide) return;
  double x = 0, y = 0;
  Origin(x, y);
  // The background is kept on a 0 to 255 scale, while the rasterizer takes 0 to 1.
  const float background[3] = {_background[0] / 255, _background[1] / 255, _background[2] / 255};
  std::vector<const ZYN2DRep*> reps(_reps.begin(), _reps.end());
  _image = ZYNRasterReps(reps, x, y, Scale(), _width, _height, background);
}

void ZYN2DViewer::Reframe() {
  Record(*this, "reframe");
  ZYN2DBoundingBox box;
  for (const ZYN2DRep* rep : _reps) box += rep->GetBoundingBox();
  float xmin, xmax, ymin, ymax;
  box.GetParameter(xmin, xmax, ymin, ymax);
  // Testing the extents catches infinite bounds as well as a difference that overflows float; the
  // window then stays as it was.
  if (!box.IsEmpty() && std::isfinite(xmax - xmin) && std::isfinite(ymax - ymin)) {
    _window[0] = xmin;
    _window[1] = xmax;
    _window[2] = ymin;
    _window[3] = ymax;
  }
}

void ZYN2DViewer::ReframeOn(float xmin, float xmax, float ymin, float ymax) {
  // Recorded before the check, so a refused window is in the journal too.
  Record(*this, "reframeOn", {{"window", Number(xmin) + "," + Number(xmax) + "," + Number(ymin) + "," + Number(ymax)}});
  // A window without extent or not finite keeps the one shown.
  if (!(xmax > xmin) || !(ymax > ymin) || !std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin)) return;
  _window[0] = xmin;
  _window[1] = xmax;
  _window[2] = ymin;
  _window[3] = ymax;
}

void ZYN2DViewer::SetIndicator(ZYNCommand* indicator) {
  _hasIndicator = indicator != nullptr;
  _indicator = indicator;
  Record(*this, "indicator", {{"set", indicator ? "yes" : "none"}});
}

void ZYN2DViewer::GetWindow(float (&window)[4]) const {
  for (int i = 0; i < 4; ++i) window[i] = _window[i];
}

// Pixels per model unit. The smaller ratio makes the whole window fit: 400 by 200 pixels on a 100
// by 100 window give min(4, 2) = 2. The fallback of 1 keeps the result usable as a divisor.
double ZYN2DViewer::Scale() const {
  const double w = static_cast<double>(_window[1]) - _window[0], h = static_cast<double>(_window[3]) - _window[2];
  if (!(w > 0) || !(h > 0) || _width < 1 || _height < 1) return 1.0;
  return std::min(_width / w, _height / h);
}

// The model point at the image's lower left corner, with the window centred. In the example of
// Scale, a window 0..100 both ways gives x = 50 - 100 = -50 and y = 50 - 50 = 0.
void ZYN2DViewer::Origin(double& x, double& y) const {
  const double scale = Scale();
  x = (static_cast<double>(_window[0]) + _window[1]) / 2 - _width / scale / 2;
  y = (static_cast<double>(_window[2]) + _window[3]) / 2 - _height / scale / 2;
}

void ZYN2DViewer::PixelToModel(int px, int py, float (&point)[2]) const {
  double x = 0, y = 0;
  Origin(x, y);
  const double scale = Scale();
  // The half steps give the pixel's centre. Pixel rows count downwards and model y upwards, hence
  // the flip below.
  point[0] = static_cast<float>(x + (px + 0.5) / scale);
  point[1] = static_cast<float>(y + (_height - py - 0.5) / scale);
}

void ZYN2DViewer::ModelToPixel(float mx, float my, int (&pixel)[2]) const {
  double x = 0, y = 0;
  Origin(x, y);
  const double scale = Scale();
  // Floor, not truncation, so that a point just left of the image gives -1 and not 0. The result
  // is not clamped to the image.
  pixel[0] = static_cast<int>(std::floor((mx - x) * scale));
  pixel[1] = _height - 1 - static_cast<int>(std::floor((my - y) * scale));
}

void ZYN2DViewer::GetBackgroundColor(float (&rgb)[3]) const {
  rgb[0] = _background[0];
  rgb[1] = _background[1];
  rgb[2] = _background[2];
}
