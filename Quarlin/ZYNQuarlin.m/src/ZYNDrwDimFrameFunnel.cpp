// The funnel panel: controls and preview, reading a selection and writing
// one dimension.
#include "ZYNDrwDimFrameFunnel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "ZYN2DArcCircleRep.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DViewer.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgSeparator.h"
#include "ZYNDlgSpinner.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimExtensionLineLinear.h"
#include "ZYNIDrwDimFunnel.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

// Lets a user switch a dimension's funnel on or off and edit its mode, side, height, width and
// angle. Build creates either a full panel, with a check button and a preview drawing, or a
// reduced one with just the value controls. Initialize then filters a selection and shows the
// values its dimensions share, and Apply writes the panel into one dimension. Sensitivity carries
// meaning between them: Mixed stands for differing values, an edit turns a control back to
// enabled, and Apply takes values from enabled controls alone. Build has to run first, since the
// other two give up when its frames are absent.
ZYNQRL_IMPLEMENT_CLASS(ZYNDrwDimFrameFunnel, ZYNDlgFrame::MetaObject())

struct ZYNDrwDimFrameFunnel::Sketch {
  explicit Sketch(ZYN2DBagRep* root) : root(root) {}
  Sketch(const Sketch&) = delete;
  Sketch& operator=(const Sketch&) = delete;
  // The root leaves the viewer before it is destroyed, so the viewer is not left holding a dead
  // rep. A sketch that was never shown has no viewer and goes straight to destroying the root,
  // even a partly filled one.
  ~Sketch() {
    if (viewer) {
      viewer->RemoveRep(root);
      viewer->Release();
    }
    root->Destroy();
  }
  void Show(ZYN2DViewer* shower) {
    viewer = shower;
    // The extra reference keeps the viewer valid until the destructor has removed the root, even
    // if the dialog lets go of it earlier. Call Show once per sketch, as a second call would
    // overwrite the pointer and lose the first reference.
    viewer->AddRef();
    viewer->AddRep(root);
  }
  ZYN2DBagRep* root;
  ZYN2DViewer* viewer = nullptr;
};

namespace {
constexpr ZYNDlgStyle kPlainFrame = 0x80000;
constexpr ZYNDlgStyle kCombo = 0x40000;
constexpr ZYNDlgStyle kSpinner = 0x60000;
constexpr ZYNDlgStyle kSeparator = 0x40000;
constexpr ZYNDlgStyle kViewer = 0x40000;
constexpr int kAllSides = 30;
constexpr int kThick = 2;

// Funnel values a dimension without a funnel object counts with.
constexpr int kDefaultMode = 0;
// Apply also writes this value when the side is forced or the half-dimension mode is 1, so it must
// stay equal to the line number of that choice in the side combo.
constexpr int kDefaultSide = 2;  // both extension lines
// Height and width are in millimetres and the angle is in degrees, the units in which the funnel
// object is read and written. ShowNumber and Apply convert to and from the spinners' MKS values.
constexpr double kDefaultHeight = 10;
constexpr double kDefaultWidth = 5;
constexpr double kDefaultAngle = 45;

template <class Control>
Control* Place(Control* control, int row, int column, int columns = 1) {
  control->SetGridConstraints(row, column, columns, 1, kAllSides);
  return control;
}

// C++ does not convert a member pointer from derived to base class implicitly, hence the cast. The
// template accepts only handlers with these three arguments, and the result may be called only on
// an object that really is a Frame.
template <class Frame>
ZYNCommand::Method AsMethod(void (Frame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}

bool IsAt(const ZYNDialog* control, int state) { return control && control->GetSensitivity() == state; }

// Values that went through a unit round trip differ in their last bits.
bool Same(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// The elements of the preview sketch, in viewer coordinates.
enum class Shape { Line, Triangle, Arc, Text };
struct SketchElement {
  Shape shape;
  float p[6];        // line: two points; triangle: three; arc: centre, radius, start, end
  int thickness;     // 0: the attribute set's own
  const char* text;  // resource key of a text
  int layout[2];     // text layout options
};
// The thick rows draw the dimension: two extension lines, the second stepping from x = 20 to x =
// 80, and the arrowed line between x = 0 and x = 80. The thin rows mark the measures: width from
// 20 to 80, height from 120 to 160, and the angle of the slanted line. That line rises 40 over 60,
// about 0.588 radians, which the arc from 0 to 0.6 follows. The last row must remain a text,
// because Build casts it to a custom rep.
constexpr SketchElement kSketch[] = {
    {Shape::Line, {0, 20, 0, 170}, kThick, nullptr, {}},
    {Shape::Line, {20, 20, 20, 80}, kThick, nullptr, {}},
    {Shape::Line, {20, 80, 80, 120}, kThick, nullptr, {}},
    {Shape::Line, {80, 120, 80, 170}, kThick, nullptr, {}},
    {Shape::Line, {0, 160, 80, 160}, kThick, nullptr, {}},
    {Shape::Triangle, {0, 160, 5, 165, 5, 155}, kThick, nullptr, {}},
    {Shape::Triangle, {80, 160, 75, 165, 75, 155}, kThick, nullptr, {}},
    {Shape::Line, {20, 60, 80, 60}, 0, nullptr, {}},
    {Shape::Triangle, {20, 60, 23, 63, 23, 57}, 0, nullptr, {}},
    {Shape::Triangle, {80, 60, 77, 63, 77, 57}, 0, nullptr, {}},
    {Shape::Line, {100, 160, 100, 120}, 0, nullptr, {}},
    {Shape::Triangle, {100, 160, 97, 157, 103, 157}, 0, nullptr, {}},
    {Shape::Triangle, {100, 120, 97, 123, 103, 123}, 0, nullptr, {}},
    {Shape::Line, {20, 80, 80, 80}, 0, nullptr, {}},
    {Shape::Arc, {20, 80, 50, 0, 0.6f}, 0, nullptr, {}},
    {Shape::Text, {50, 50}, 0, "WidthString", {1, 0}},
    {Shape::Text, {110, 140}, 0, "HeightString", {0, 2}},
    {Shape::Text, {70, 100}, 0, "AngleString", {0, 2}},
};
constexpr float kTextHeight = 10;
constexpr int kPolygonMode = 1;
}  // namespace

ZYNDrwDimFrameFunnel::ZYNDrwDimFrameFunnel(ZYNDialog* parent, const ZYNString& name, int option)
    : ZYNDlgFrame(parent, name, kPlainFrame), _option(option) {}

ZYNDrwDimFrameFunnel::ZYNDrwDimFrameFunnel(const ZYNDrwDimFrameFunnel& original)
    : ZYNDlgFrame(nullptr, original.GetName(), original.GetStyle()) {
  *this = original;
}

// Copies pointers, not controls, so a copied panel refers to the same controls as the original,
// and the ZYNDlgFrame part of the target is not assigned. The members are listed by hand: a new
// one has to be added here, and a new control in NullControls as well.
ZYNDrwDimFrameFunnel& ZYNDrwDimFrameFunnel::operator=(const ZYNDrwDimFrameFunnel& o) {
  if (this == &o) return *this;
  _option = o._option;
  _forcedSide = o._forcedSide;
  _written = o._written;
  _frameFunnelTitle = o._frameFunnelTitle;
  _checkButtonFunnel = o._checkButtonFunnel;
  _separator = o._separator;
  _frameFunnelData = o._frameFunnelData;
  _frameFunnel = o._frameFunnel;
  _labelHeightSpace = o._labelHeightSpace;
  _labelHeight = o._labelHeight;
  _spinnerHeight = o._spinnerHeight;
  _labelWidth = o._labelWidth;
  _spinnerWidth = o._spinnerWidth;
  _labelAngle = o._labelAngle;
  _spinnerAngle = o._spinnerAngle;
  _comboFunnelMode = o._comboFunnelMode;
  _labelFunnelModeSpace = o._labelFunnelModeSpace;
  _labelFunnelMode = o._labelFunnelMode;
  _comboFunnelSide = o._comboFunnelSide;
  _labelFunnelSide = o._labelFunnelSide;
  _framePreview = o._framePreview;
  _viewer = o._viewer;
  _sketch = o._sketch;
  _modified = o._modified;
  // Sharing the owner means the drawing is taken down when the last panel holding it goes. A
  // sketch the target held before is let go here; it keeps its own viewer pointer, so having
  // overwritten _viewer already does no harm.
  _sketchOwner = o._sketchOwner;
  return *this;
}

ZYNDrwDimFrameFunnel::~ZYNDrwDimFrameFunnel() {
  _sketchOwner.reset();
  NullControls();
}

void ZYNDrwDimFrameFunnel::NullControls() {
  _frameFunnelTitle = nullptr;
  _checkButtonFunnel = nullptr;
  _separator = nullptr;
  _frameFunnelData = nullptr;
  _frameFunnel = nullptr;
  _labelHeightSpace = nullptr;
  _labelHeight = nullptr;
  _spinnerHeight = nullptr;
  _labelWidth = nullptr;
  _spinnerWidth = nullptr;
  _labelAngle = nullptr;
  _spinnerAngle = nullptr;
  _comboFunnelMode = nullptr;
  _labelFunnelModeSpace = nullptr;
  _labelFunnelMode = nullptr;
  _comboFunnelSide = nullptr;
  _labelFunnelSide = nullptr;
  _framePreview = nullptr;
  _viewer = nullptr;
  _sketch = nullptr;
}

const char* ZYNDrwDimFrameFunnel::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYNDrwDimFrameFunnel::ClassId() { return ClassName(); }
const char* ZYNDrwDimFrameFunnel::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYNDrwDimFrameFunnel::IsAKindOf(const char* className) const {
  return className && GetMetaObject()->IsAKindOf(className);
}

// Level 0 or below names this class. Each higher level hands on to the base class with one less,
// so level 1 gives whatever ZYNDlgFrame returns for level 0.
ZYNString ZYNDrwDimFrameFunnel::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(ClassName()) : ZYNDlgFrame::GetResourceFilename(level - 1);
}

// Parents are created before their children because each constructor takes its parent; layout,
// settings and callbacks need the finished controls. On the reduced panel the title row, the
// height spacer and the preview stay unbuilt, so code that touches them must test the option or
// the pointer first.
void ZYNDrwDimFrameFunnel::Build() {
  const bool full = _option != 0;
  // 1 and 2. The controls.
  if (full) {
    _frameFunnelTitle = new ZYNDlgFrame(this, "FrameFunnelTitle", kPlainFrame);
    _checkButtonFunnel = new ZYNDlgCheckButton(_frameFunnelTitle, "CheckButtonFunnel", 0);
    _separator = new ZYNDlgSeparator(_frameFunnelTitle, "Separator", kSeparator);
  }
  _frameFunnelData = new ZYNDlgFrame(this, "FrameFunnelData", kPlainFrame);
  _frameFunnel = new ZYNDlgFrame(_frameFunnelData, "FrameFunnel", kPlainFrame);
  if (full) _labelHeightSpace = new ZYNDlgLabel(_frameFunnel, "LabelHeightSpace", 0);
  _labelHeight = new ZYNDlgLabel(_frameFunnel, "LabelHeight", 0);
  _labelWidth = new ZYNDlgLabel(_frameFunnel, "LabelWidth", 0);
  _labelAngle = new ZYNDlgLabel(_frameFunnel, "LabelAngle", 0);
  _spinnerHeight = new ZYNDlgSpinner(_frameFunnel, "SpinnerHeight", kSpinner);
  _spinnerWidth = new ZYNDlgSpinner(_frameFunnel, "SpinnerWidth", kSpinner);
  _spinnerAngle = new ZYNDlgSpinner(_frameFunnel, "SpinnerAngle", kSpinner);
  _labelFunnelModeSpace = new ZYNDlgLabel(_frameFunnel, "LabelFunnelModeSpace", 0);
  _labelFunnelMode = new ZYNDlgLabel(_frameFunnel, "LabelFunnelMode", 0);
  _comboFunnelMode = new ZYNDlgCombo(_frameFunnel, "ComboFunnelMode", kCombo);
  _labelFunnelSide = new ZYNDlgLabel(_frameFunnel, "LabelFunnelSide", 0);
  _comboFunnelSide = new ZYNDlgCombo(_frameFunnel, "ComboFunnelSide", kCombo);
  if (full) {
    _framePreview = new ZYNDlgFrame(_frameFunnelData, "FramePreview", kPlainFrame);
    _viewer = new ZYN2DViewer(_framePreview, "Viewer", kViewer, 145, 130);
  }

  // 3. Layout.
  if (full) {
    Place(_frameFunnelTitle, 0, 0);
    Place(_checkButtonFunnel, 0, 0);
    Place(_separator, 0, 1);
    Place(_frameFunnelData, 1, 0);
    Place(_framePreview, 0, 1);
    _labelHeightSpace->SetTitle(ZYNUnicodeString(""));
    Place(_labelHeightSpace, 0, 0);
  } else {
    Place(_frameFunnelData, 0, 0);
  }
  Place(_frameFunnel, 0, 0);
  // The full panel keeps column 0 for the spacer label, so labels go to column 1 and controls to
  // column 2. The reduced panel has no spacer and uses 0 and 1.
  const int labels = full ? 1 : 0;
  const int controls = labels + 1;
  Place(_labelHeight, 0, labels);
  Place(_spinnerHeight, 0, controls);
  Place(_labelAngle, 1, labels);
  Place(_spinnerAngle, 1, controls);
  Place(_labelWidth, 2, labels);
  Place(_spinnerWidth, 2, controls);
  Place(_labelFunnelModeSpace, 3, labels);
  Place(_labelFunnelMode, 4, labels);
  Place(_comboFunnelMode, 4, controls);
  Place(_labelFunnelSide, 5, labels);
  Place(_comboFunnelSide, 5, controls);
  _labelFunnelModeSpace->SetTitle(ZYNUnicodeString(""));

  // 4. Spinners: lengths in millimetres, the angle in degrees.
  for (ZYNDlgSpinner* spinner : {_spinnerHeight, _spinnerWidth, _spinnerAngle}) spinner->SetVisibleTextWidth(4);
  for (ZYNDlgSpinner* spinner : {_spinnerHeight, _spinnerWidth}) {
    ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(spinner, 1, true, 3, 1);
    ZYNDfuFrameToolbox::SetLengthMinMaxStep(spinner, 0, 1000, 1, 1, true, 0);
  }
  ZYNDfuFrameToolbox::SetAngleUnitToDlgControl(_spinnerAngle, 3, 1);
  ZYNDfuFrameToolbox::SetAngleMinMaxStep(_spinnerAngle, 0.00001, 85, 5, 0);
  // Spinner values are in MKS units, so 45 degrees goes in as about 0.785 radians. Height and
  // width get their numbers from ShowNumber later.
  _spinnerAngle->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, kDefaultAngle));

  // 5. Combos.
  _comboFunnelMode->SetVisibleTextWidth(9);
  for (const char* key : {"ComboFunnelMode0", "ComboFunnelMode1"})
    _comboFunnelMode->SetLine(GetResourceValueFromKey(key), -1, ZYNDlgInsertLine);
  _comboFunnelSide->SetVisibleTextWidth(9);
  _comboFunnelSide->SetVisibleTextHeight(3);
  for (const char* key : {"ComboFunnelSide0", "ComboFunnelSide1", "ComboFunnelSide2"})
    _comboFunnelSide->SetLine(GetResourceValueFromKey(key), -1, ZYNDlgInsertLine);

  using Self = ZYNDrwDimFrameFunnel;
  // 6. The preview. A sketch that cannot be made whole is reported and left
  // out; the reactions are registered all the same, or Apply would find
  // every edit undefined.
  if (full) {
    Place(_viewer, 0, 0);
    _viewer->SetBackgroundColor(255, 255, 255, 1);
    if (ZYN2DBagRep* root = ZYN2DBagRep::CreateRep()) {
      _sketch = root;
      // The owner takes the root before any child is added, so the root is disposed of with the
      // panel even if filling it stops midway.
      _sketchOwner = std::make_shared<Sketch>(root);
      ZYNGraphicAttributeSet attributes;
      bool whole = true;
      constexpr std::size_t kBoxedText = std::size(kSketch) - 1;
      for (std::size_t n = 0; n < std::size(kSketch); ++n) {
        const SketchElement& e = kSketch[n];
        ZYN2DRep* rep = nullptr;
        switch (e.shape) {
          case Shape::Line:
            rep = ZYN2DLineRep::CreateRep(e.p[0], e.p[1], e.p[2], e.p[3]);
            break;
          case Shape::Triangle:
            if (ZYN2DCustomRep* custom = ZYN2DCustomRep::CreateRep()) {
              custom->AddGP(new ZYN2DPolygonGP(e.p, 3, kPolygonMode));
              custom->SetGraphicAttributeSet(attributes);
              rep = custom;
            }
            break;
          case Shape::Arc:
            rep = ZYN2DArcCircleRep::CreateRep({e.p[0], e.p[1]}, e.p[2], e.p[3], e.p[4]);
            break;
          case Shape::Text:
            if (ZYN2DCustomRep* custom = ZYN2DCustomRep::CreateRep()) {
              custom->AddGP(new ZYN2DTextGP(GetResourceValueFromKey(e.text), {e.p[0], e.p[1]}, kTextHeight, e.layout[0],
                                            e.layout[1]));
              custom->SetGraphicAttributeSet(attributes);
              rep = custom;
            }
            break;
        }
        // Whatever the shape, rep is still null if its creation call returned null. The break
        // below sits outside the switch and so ends the loop, leaving the root with the children
        // added so far.
        if (!rep) {
          ZYNQRL_ASSERT_POINTER();
          whole = false;
          break;
        }
        if (e.thickness) rep->SetThickness(e.thickness);
        // The cast holds because the last of the 18 rows is a text, and texts are created as
        // custom reps. A line or an arc put last would make it undefined behaviour.
        if (n == kBoxedText) static_cast<ZYN2DCustomRep*>(rep)->SetBoundingBox({0, 180, 15, 175});
        root->AddChild(*rep);
      }
      if (whole) _sketchOwner->Show(_viewer);
    } else {
      ZYNQRL_ASSERT_POINTER();
    }
    AddAnalyseNotificationCB(_checkButtonFunnel, _checkButtonFunnel->GetChkBModifyNotification(),
                             AsMethod(&Self::CheckButtonFunnel_GetChkBModifyNotification), nullptr);
  }

  // 7. Every value control marks the panel modified.
  for (ZYNDlgSpinner* spinner : {_spinnerHeight, _spinnerWidth, _spinnerAngle})
    AddAnalyseNotificationCB(spinner, spinner->GetSpinnerModifyNotification(), AsMethod(&Self::EnableWidget), nullptr);
  for (ZYNDlgCombo* combo : {_comboFunnelMode, _comboFunnelSide})
    AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification(), AsMethod(&Self::EnableWidget), nullptr);
}

// This is how an edit reaches Apply: it sets _modified and lifts the sender out of Mixed, since
// Apply reads only enabled controls. A call without a notification enables the sender but does not
// count as an edit.
void ZYNDrwDimFrameFunnel::EnableWidget(ZYNCommand* sender, ZYNNotification* notification, void*) {
  if (notification) _modified = 1;
  if (auto* control = dynamic_cast<ZYNDialog*>(sender)) control->SetSensitivity(ZYNDlgEnable);
}

// Disabling has two effects: the user cannot edit these controls, and Apply skips them, so the
// stored funnel values survive while the switch is off. The check button is left out so that it
// can be checked again, and the null test covers the preview, which the reduced panel lacks.
void ZYNDrwDimFrameFunnel::DisableValueControls() {
  for (ZYNDialog* control : std::initializer_list<ZYNDialog*>{
           _labelAngle, _spinnerAngle, _labelHeight, _spinnerHeight, _labelWidth, _spinnerWidth, _labelFunnelMode,
           _comboFunnelMode, _labelFunnelSide, _comboFunnelSide, _framePreview})
    if (control) control->SetSensitivity(ZYNDlgDisable);
}

// An unchecked button disables the values whether or not a notification came, while enabling them
// needs one. A call with a null notification can therefore only disable.
void ZYNDrwDimFrameFunnel::CheckButtonFunnel_GetChkBModifyNotification(ZYNCommand*, ZYNNotification* notification,
                                                                       void*) {
  if (!_checkButtonFunnel) return;
  if (notification) {
    _modified = 1;
    _checkButtonFunnel->SetSensitivity(ZYNDlgEnable);
  }
  if (!IsAt(_checkButtonFunnel, ZYNDlgMixed) && _checkButtonFunnel->GetState() == ZYNDlgUncheck) {
    DisableValueControls();
    return;
  }
  if (!notification) return;
  for (ZYNDialog* label : std::initializer_list<ZYNDialog*>{_labelAngle, _labelHeight, _labelWidth, _labelFunnelMode,
                                                            _labelFunnelSide, _framePreview})
    if (label) label->SetSensitivity(ZYNDlgEnable);
  for (ZYNDialog* control : std::initializer_list<ZYNDialog*>{_spinnerAngle, _spinnerHeight, _spinnerWidth,
                                                              _comboFunnelMode, _comboFunnelSide}) {
    // A value still shown as Mixed stays so; enabling it would make Apply write one value into
    // dimensions that differ.
    if (!control || IsAt(control, ZYNDlgMixed)) continue;
    if (control == _comboFunnelSide && _forcedSide) continue;
    control->SetSensitivity(ZYNDlgEnable);
  }
}

namespace {
// The linear form of a dimension's extension lines, with the extension-line
// object; null when the object is no dimension or its lines are not linear.
struct LinearLines {
  // Each field is filled only after the step before it succeeded, so a non-null linear implies
  // that the other two are set. Callers test linear alone.
  ZYNIDrwDimDimension_var dimension;
  ZYNBaseUnknown_var line;
  ZYNIDrwDimExtensionLineLinear_var linear;
};

LinearLines LinearLinesOf(const ZYNBaseUnknown_var& object) {
  LinearLines lines;
  lines.dimension = object;
  if (!lines.dimension) return lines;
  if (FAILED(lines.dimension->GetExtensionLine(lines.line)) || !lines.line) return lines;
  lines.linear = lines.line;
  return lines;
}

// A dimension's funnel values, each its default when there is no funnel
// object or the read fails.
struct FunnelValues {
  int mode = kDefaultMode;
  int side = kDefaultSide;
  double height = kDefaultHeight;
  double width = kDefaultWidth;
  double angle = kDefaultAngle;
};

// The extension line must not be null. Each value is read on its own, so a failing GetWidth gives
// the width 5 while the other four keep what the funnel holds.
FunnelValues ValuesOf(const ZYNIDrwDimExtensionLineLinear_var& linear) {
  FunnelValues values;
  ZYNBaseUnknown_var object;
  if (FAILED(linear->GetFunnel(object)) || !object) return values;
  ZYNIDrwDimFunnel_var funnel = object;
  if (!funnel) return values;
  int i = 0;
  double d = 0;
  if (SUCCEEDED(funnel->GetMode(i))) values.mode = i;
  if (SUCCEEDED(funnel->GetSide(i))) values.side = i;
  if (SUCCEEDED(funnel->GetHeight(d))) values.height = d;
  if (SUCCEEDED(funnel->GetWidth(d))) values.width = d;
  if (SUCCEEDED(funnel->GetAngle(d))) values.angle = d;
  return values;
}

// Shows a combo's common line, or the disagreement.
void ShowLine(ZYNDlgCombo* combo, int value, bool agree) {
  if (!agree) {
    combo->SetSensitivity(ZYNDlgMixed);
  } else if (value >= 0 && value < combo->GetLineCount()) {
    combo->SetSelect(value, 0);
  } else {
    // A stored value the combo has no line for cannot be shown as common.
    combo->ClearSelect();
    // The mode combo has two lines, so a stored mode of 2 ends here even when all dimensions
    // agree, and Apply leaves it alone until a line is picked.
    combo->SetSensitivity(ZYNDlgMixed);
  }
}

// Converts from the funnel's unit to the spinner's, for example 10 mm to 0.01 m. When the
// dimensions differ, or the value is infinite or NaN, the spinner keeps its old number and is
// marked Mixed, which stops Apply from writing that number.
void ShowNumber(ZYNDlgSpinner* spinner, ZYNDfuUnit unit, double value, bool agree) {
  if (agree && std::isfinite(value))
    spinner->SetValue(ZYNDfuFrameToolbox::ConvertUnitToMKS(unit, value));
  else
    spinner->SetSensitivity(ZYNDlgMixed);
}
}  // namespace

void ZYNDrwDimFrameFunnel::Initialize(ZYNListValZYNBaseUnknown_var& selection, int forcedSide) {
  if (!_frameFunnel) return;  // not built
  _forcedSide = forcedSide;
  // 1. Keep the dimensions with linear extension lines, in their order.
  std::vector<ZYNIDrwDimExtensionLineLinear_var> kept;
  // Positions start at 1, and walking down keeps a removal from shifting entries still to be
  // visited: of three entries, removing position 2 moves the third down, but the next visit is
  // position 1. Inserting at the front of kept undoes the backward order.
  for (int i = selection.Size(); i >= 1; --i) {
    LinearLines lines = LinearLinesOf(selection[i]);
    if (!lines.linear) {
      selection.RemovePosition(i);
      continue;
    }
    kept.insert(kept.begin(), lines.linear);
  }
  const bool full = _option != 0;
  // 2. Nothing to show.
  if (kept.empty()) {
    if (!full) return;
    _checkButtonFunnel->SetState(ZYNDlgUncheck, 0);
    for (ZYNDialog* control : std::initializer_list<ZYNDialog*>{
             _checkButtonFunnel, _spinnerHeight, _spinnerWidth, _spinnerAngle, _comboFunnelMode, _comboFunnelSide,
             _labelAngle, _labelHeight, _labelWidth, _labelFunnelMode, _labelFunnelSide})
      control->SetSensitivity(ZYNDlgDisable);
    return;
  }
  // 3 and 4. On or off.
  if (full) _checkButtonFunnel->SetSensitivity(ZYNDlgEnable);
  const unsigned char on = kept.front()->IsFunnelOn();
  bool sameOn = true;
  // Testing against zero makes all nonzero flags equal, so 1 and 255 both count as on. A single
  // dimension agrees with itself and skips the loop.
  for (std::size_t i = 1; i < kept.size() && sameOn; ++i) sameOn = (kept[i]->IsFunnelOn() != 0) == (on != 0);
  if (full) {
    if (sameOn)
      _checkButtonFunnel->SetState(on ? ZYNDlgCheck : ZYNDlgUncheck, 0);
    else
      _checkButtonFunnel->SetSensitivity(ZYNDlgMixed);
  } else if (!sameOn && _forcedSide) {
    _comboFunnelSide->SetSensitivity(ZYNDlgDisable);
  }
  // 5. The values: the first dimension's, unless another differs.
  std::vector<FunnelValues> values;
  values.reserve(kept.size());
  for (const auto& linear : kept) values.push_back(ValuesOf(linear));
  // Compares the later dimensions with the first through a pointer to member. Heights of 10, 10
  // and 12 fail at the third, and a single dimension agrees without a comparison.
  auto agree = [&](auto member, auto equal) {
    for (std::size_t i = 1; i < values.size(); ++i)
      if (!equal(values[i].*member, values[0].*member)) return false;
    return true;
  };
  auto exact = [](auto a, auto b) { return a == b; };
  // The tolerance is relative: 10 and 10.000000000001 count as equal, 10 and 10.001 do not, and
  // zero equals only zero.
  auto near = [](double a, double b) { return Same(a, b); };
  const FunnelValues& first = values.front();
  ShowLine(_comboFunnelMode, first.mode, agree(&FunnelValues::mode, exact));
  if (_forcedSide) {
    _comboFunnelSide->ClearSelect();
    _comboFunnelSide->SetSensitivity(ZYNDlgDisable);
  } else {
    ShowLine(_comboFunnelSide, first.side, agree(&FunnelValues::side, exact));
  }
  ShowNumber(_spinnerHeight, ZYNDfuMillimetre, first.height, agree(&FunnelValues::height, near));
  ShowNumber(_spinnerWidth, ZYNDfuMillimetre, first.width, agree(&FunnelValues::width, near));
  ShowNumber(_spinnerAngle, ZYNDfuDegree, first.angle, agree(&FunnelValues::angle, near));
  // 6. The switch's effect and the preview.
  if (!full) return;
  // This has to follow the value display, because ShowLine and ShowNumber may just have set
  // controls to Mixed, and an unchecked switch must leave them disabled.
  if (!IsAt(_checkButtonFunnel, ZYNDlgMixed) && _checkButtonFunnel->GetState() == ZYNDlgUncheck) DisableValueControls();
  _viewer->Draw();
  _viewer->Reframe();
}

// Returns 0 when it stops before step 4 and 1 otherwise, even if nothing changed or the dimension
// has no funnel object. _written is what records that a write succeeded.
int ZYNDrwDimFrameFunnel::Apply(ZYNBaseUnknown_var object) {
  // 1 and 2.
  ZYNApplicationFrame::SetBusyCursor();
  LinearLines lines = LinearLinesOf(object);
  if (!lines.linear || !_frameFunnel) return 0;
  const bool full = _option != 0;
  // 3. An untouched panel only switches funnels on, and only the reduced one.
  const bool on = lines.linear->IsFunnelOn() != 0;
  // A full panel without edits stops here, as does an unedited reduced one whose dimension already
  // has its funnel on. With the funnel off, an untouched reduced panel carries on through the
  // steps below.
  if (!_modified && (full || on)) return 0;
  // 4. On or off.
  ZYNIDrwDimExtensionLine_var line = lines.line;
  const bool forbidden = line && line->IsFunnelForbidden();
  auto wrote = [this](HRESULT rc) {
    if (SUCCEEDED(rc)) _written = 1;
  };
  if (full) {
    // A Mixed switch leaves each dimension's own on or off state as it is. Otherwise the flag is
    // written only when it changes: a checked button turns a funnel on that is off, and a
    // forbidden funnel that is on is turned off even with the button checked.
    if (!IsAt(_checkButtonFunnel, ZYNDlgMixed)) {
      if (forbidden || _checkButtonFunnel->GetState() != ZYNDlgCheck) {
        if (on) wrote(lines.linear->SetFunnelOn(0));
      } else if (!on) {
        wrote(lines.linear->SetFunnelOn(1));
      }
    }
  } else if (!on && !forbidden) {
    // A funnel the dimension forbids is not switched on.
    wrote(lines.linear->SetFunnelOn(1));
  }
  // 5. The funnel object.
  ZYNBaseUnknown_var funnelObject;
  // Fetched after the switch is written, so that the lookup sees the dimension in its new state.
  if (FAILED(lines.linear->GetFunnel(funnelObject)) || !funnelObject) return 1;
  ZYNIDrwDimFunnel_var funnel = funnelObject;
  if (!funnel) return 1;
  // 6 and 7. Mode and side; a combo with no line selected writes nothing.
  auto writeLine = [&](int wanted, HRESULT (ZYNIDrwDimFunnel::*get)(int&), HRESULT (ZYNIDrwDimFunnel::*set)(int)) {
    if (wanted < 0) return;
    int stored = 0;
    if (FAILED(((*funnel).*get)(stored)) || stored != wanted) wrote(((*funnel).*set)(wanted));
  };
  if (IsAt(_comboFunnelMode, ZYNDlgEnable))
    writeLine(_comboFunnelMode->GetSelect(), &ZYNIDrwDimFunnel::GetMode, &ZYNIDrwDimFunnel::SetMode);
  if (IsAt(_comboFunnelSide, ZYNDlgEnable)) {
    const bool both = _forcedSide || lines.dimension->GetHalfDimMode() == 1;
    writeLine(both ? kDefaultSide : _comboFunnelSide->GetSelect(), &ZYNIDrwDimFunnel::GetSide,
              &ZYNIDrwDimFunnel::SetSide);
  }
  // 8. The numbers, compared after their unit round trip.
  auto writeNumber = [&](ZYNDlgSpinner* spinner, ZYNDfuUnit unit, HRESULT (ZYNIDrwDimFunnel::*get)(double&),
                         HRESULT (ZYNIDrwDimFunnel::*set)(double)) {
    if (!IsAt(spinner, ZYNDlgEnable)) return;
    const double wanted = ZYNDfuFrameToolbox::ConvertMKSToUnit(unit, spinner->GetValue());
    if (!std::isfinite(wanted)) return;
    double stored = 0;
    // A stored 10 mm that comes back from metres as 10.000000000000002 is within the tolerance of
    // 1e-11, so it is not rewritten and _written stays as it was. A stored number that cannot be
    // read is replaced.
    if (FAILED(((*funnel).*get)(stored)) || !Same(stored, wanted)) wrote(((*funnel).*set)(wanted));
  };
  writeNumber(_spinnerHeight, ZYNDfuMillimetre, &ZYNIDrwDimFunnel::GetHeight, &ZYNIDrwDimFunnel::SetHeight);
  writeNumber(_spinnerWidth, ZYNDfuMillimetre, &ZYNIDrwDimFunnel::GetWidth, &ZYNIDrwDimFunnel::SetWidth);
  writeNumber(_spinnerAngle, ZYNDfuDegree, &ZYNIDrwDimFunnel::GetAngle, &ZYNIDrwDimFunnel::SetAngle);
  return 1;
}
