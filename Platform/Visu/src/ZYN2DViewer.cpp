#include "ZYN2DViewer.h"

#include <algorithm>
#include <string>

#include "SimJournal.h"

ZYN_IMPLEMENT_CLASS(ZYN2DViewer, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYN2DViewer", "Visu")

namespace {
void Record(const ZYN2DViewer& viewer, const char* what, std::vector<std::pair<std::string, std::string>> fields = {}) {
  fields.insert(fields.begin(), {"viewer", viewer.GetName().CastToCharPtr()});
  sim::Journal::Record(std::string("visu.viewer2D.") + what, std::move(fields));
}
std::string Number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

ZYN2DViewer::ZYN2DViewer(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int width, int height)
    : ZYNDlgControl(parent, name, style), _width(width), _height(height) {}

ZYN2DViewer::~ZYN2DViewer() = default;

void ZYN2DViewer::SetBackgroundColor(float red, float green, float blue, int mode) {
  _background[0] = red;
  _background[1] = green;
  _background[2] = blue;
  Record(*this, "background",
         {{"red", Number(red)}, {"green", Number(green)}, {"blue", Number(blue)}, {"mode", std::to_string(mode)}});
}

void ZYN2DViewer::AddRep(ZYN2DRep* rep) {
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

void ZYN2DViewer::Draw() { Record(*this, "draw", {{"reps", std::to_string(_reps.size())}}); }
void ZYN2DViewer::Reframe() { Record(*this, "reframe"); }

void ZYN2DViewer::GetBackgroundColor(float (&rgb)[3]) const {
  rgb[0] = _background[0];
  rgb[1] = _background[1];
  rgb[2] = _background[2];
}
