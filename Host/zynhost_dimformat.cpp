// zynhost dimformat: the value-format panel of the dimension dialog on
// dimensions of the default document. The host stands in for the library
// whose dialog embeds the panel. It keeps no link-time dependency on the
// panel's exported class: it resolves the class's constructor, Build,
// Initialize and Apply in the loaded library by their symbol names and calls
// them as members (the object as first argument, the platform ABI's
// convention); the panel's own virtual operations go through its vtable.
#include "zynhost_dimformat.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "HostControls.h"
#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimDimensionPanels.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimStandard.h"
#include "SimWorkingContext.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDimFrameValueFormat.h"

namespace host {
namespace {
using Panel = ZYNDrwDimFrameValueFormat;

// The exported operations the host calls, found by name at run time.
struct PanelClass {
  void (*construct)(void* storage, ZYNDialog* parent, const ZYNString& name, int option) = nullptr;
  void (*build)(Panel* panel) = nullptr;
  void (*initialize)(Panel* panel, ZYNListValZYNBaseUnknown_var& selection) = nullptr;
  int (*apply)(Panel* panel, ZYNBaseUnknown_var object) = nullptr;

  bool Resolve() {
    construct = reinterpret_cast<decltype(construct)>(
        dlsym(RTLD_DEFAULT, "_ZN25ZYNDrwDimFrameValueFormatC1EP9ZYNDialogRK9ZYNStringi"));
    build = reinterpret_cast<decltype(build)>(dlsym(RTLD_DEFAULT, "_ZN25ZYNDrwDimFrameValueFormat5BuildEv"));
    initialize = reinterpret_cast<decltype(initialize)>(
        dlsym(RTLD_DEFAULT, "_ZN25ZYNDrwDimFrameValueFormat10InitializeER10ZYNListValI6ZYNVarI14ZYNBaseUnknownEE"));
    apply = reinterpret_cast<decltype(apply)>(
        dlsym(RTLD_DEFAULT, "_ZN25ZYNDrwDimFrameValueFormat5ApplyE6ZYNVarI14ZYNBaseUnknownE"));
    return construct && build && initialize && apply;
  }
  // A new panel kept by `parent`, as the library's own `new` would make it:
  // the dialog tree deletes it through its virtual destructor.
  Panel* New(ZYNDialog* parent, const ZYNString& name, int option) const {
    void* storage = ::operator new(sizeof(Panel));
    construct(storage, parent, name, option);
    return static_cast<Panel*>(storage);
  }
};

// The numerical displays of the front view's standard: name, base unit
// (1 millimetre, 2 inch, 4 degree) and field factors.
struct Display {
  const char* name;
  int baseUnit;
  std::vector<double> factors;
};
const Display kDisplays[] = {
    {"NUM.MM", 1, {1.0}},
    {"NUM.INCH", 2, {1.0}},
    {"NUM.FT-IN", 2, {12.0, 1.0}},
    {"NUM.DEG", 4, {1.0}},
    {"NUM.DMS", 4, {1.0, 60.0, 3600.0}},
};

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string FormatText(const sim::dims::NumericalFormatFacet* format) {
  if (!format) return "-";
  return "\"" + format->name + "\" order " + std::to_string(format->unitOrder) + " format " +
         std::to_string(format->displayFormat) + " precision " + Number(format->precision);
}

const char* Placement(const sim::dims::DimensionFacet& d) {
  if (d.positionState != 1) return "automatic";
  return d.inOutPosition == 2 ? "outside" : "inside";
}

void PrintDimension(sim::Object& dimension) {
  auto* d = dimension.Get<sim::dims::DimensionFacet>();
  sim::dims::ValueFacet* value = sim::dims::ValueOf(dimension);
  if (!d || !value) return;
  std::printf("  %s (type %d, measured %s):\n", dimension.name.c_str(), d->type, Number(value->value).c_str());
  std::printf("    reference %d, orientation %d, angle %s, offsets %s/%s, placement %s\n", value->reference,
              value->orientation, Number(value->angle).c_str(), Number(value->along).c_str(),
              Number(value->across).c_str(), Placement(*d));
  std::printf("    dual mode %d; main %s; dual %s", value->dualMode, FormatText(sim::dims::FormatOf(dimension)).c_str(),
              FormatText(sim::dims::FormatOf(dimension, true)).c_str());
  if (d->type == 14) std::printf("; second format %s", FormatText(sim::dims::FormatOf(dimension, false, 2)).c_str());
  std::printf("\n");
  std::string fake = "none";
  if (auto* e = dimension.Get<sim::dims::ValueEditorFacet>()) {
    if (e->mode == 1) fake = "number " + Number(e->valueMain) + " / " + Number(e->valueDual);
    if (e->mode == 2) fake = "text \"" + e->textMain.ToUTF8() + "\" / \"" + e->textDual.ToUTF8() + "\"";
  }
  auto* cst = dimension.Get<sim::dims::CstFacet>();
  auto* model = dimension.Get<sim::dimmenu::ModelFacet>();
  std::printf("    %s, break %s, fake value %s\n", cst ? cst->mode.c_str() : "no constraint",
              model ? std::to_string(model->breakTaken).c_str() : "-", fake.c_str());
}

// The view the panel reads its standard from: the drawing's working view
// in the current editor.
void MakeWorkingView(const Document& doc, sim::Object* view) {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) editor = sim::frame::NewCurrentEditor();
  auto* context = doc.drawing->Get<sim::drafting::ContextManagerFacet>();
  if (!context) context = doc.drawing->Add<sim::drafting::ContextManagerFacet>();
  context->view = view;
  editor->GetUIActiveObject() = ZYNPathElement(doc.drawing.get());
}
}  // namespace

void AddFormattedDimensions(Document& doc, sim::Object& front) {
  using namespace sim::dims;
  sim::Ref<sim::Object> standard = sim::standard::NewStandard();
  sim::Ref<sim::Object> annotation = sim::standard::NewAnnotationStandard();
  sim::standard::SetStandard(front, standard.get());
  sim::standard::StandardOf(*standard).annotationStandard = annotation.get();
  auto* older = annotation->Get<sim::standard::AnnotationStandardFacet>();
  for (const Display& display : kDisplays) {
    older->sections["NUMERICAL_DISPLAY"].entries.push_back({display.name, display.baseUnit >= 3 ? 2 : 1});
    older->AddNumericalDisplay(display.name, display.baseUnit, 1.0, display.factors);
  }
  doc.unheld.push_back(standard);
  doc.unheld.push_back(annotation);

  auto add = [&](const std::string& name, ZYNDrwDimType type, const char* description) {
    sim::Ref<sim::Object> dimension = NewDimension(name, type, &front, {});
    MakePanel(*dimension, description);
    doc.unheld.push_back(dimension);
    return dimension;
  };
  // A length with a numerical fake value.
  sim::Ref<sim::Object> length = add("Dimension.4", ZYNDrwDimLength, "NUM.MM");
  SetLinear(*length, {0, 0}, {50, 0}, 10);
  auto* fake = length->Get<ValueEditorFacet>();
  fake->mode = 1;
  fake->valueMain = 52.5;
  // A cumulated length with a dual value in inches, placed outside.
  sim::Ref<sim::Object> cumulated = add("Dimension.5", ZYNDrwDimLength, "NUM.MM");
  SetLinear(*cumulated, {0, 0}, {80, 0}, 20);
  cumulated->Get<CumulateFacet>()->mode = 0;
  ValueOf(*cumulated)->dualMode = 1;
  ValueOf(*cumulated)->across = 4;
  AddDualPart(*cumulated, "NUM.INCH").precision = 0.001;
  FormatOf(*cumulated)->precision = 0.1;
  auto* placed = cumulated->Get<DimensionFacet>();
  placed->positionState = 1;
  placed->inOutPosition = 2;
  // An angle with a text fake value.
  sim::Ref<sim::Object> angle = add("Angle.1", ZYNDrwDimAngle, "NUM.DEG");
  SetAngular(*angle, {0, 0}, 30, 0, 30);
  fake = angle->Get<ValueEditorFacet>();
  fake->mode = 2;
  fake->textMain = "approx. 30";
  // A chamfer: a length and an angle in one value.
  sim::Ref<sim::Object> chamfer = add("Chamfer.1", ZYNDrwDimLength, "NUM.MM");
  MakeChamfer(*chamfer, 2);
  AddFormat(*chamfer, false, 2).name = "NUM.DEG";
}

int PlayDimFormat(const Document& doc, const std::vector<std::string>& arguments) {
  std::vector<sim::Object*> dimensions;
  Changes changes;
  for (const std::string& argument : SplitChanges(arguments, changes)) {
    sim::Object* object = FindObject(doc, argument);
    if (!object || !object->Get<sim::dims::DimensionFacet>()) {
      std::fprintf(stderr, "zynhost: no dimension named '%s' in the document\n", argument.c_str());
      return 2;
    }
    dimensions.push_back(object);
  }
  if (dimensions.empty())
    for (const char* name : {"Dimension.4", "Dimension.5"})
      if (sim::Object* object = FindObject(doc, name)) dimensions.push_back(object);

  PanelClass panelClass;
  if (!panelClass.Resolve()) {
    std::printf("The library exports no complete value-format panel.\n");
    return 1;
  }
  MakeWorkingView(doc, FindObject(doc, "Front view"));

  ZYNListValZYNBaseUnknown_var selection;
  std::string names;
  for (sim::Object* dimension : dimensions) {
    selection.Append(ZYNBaseUnknown_var(dimension));
    names += (names.empty() ? "" : ", ") + dimension->name;
  }
  std::printf("Dimensions before:\n");
  for (sim::Object* dimension : dimensions) PrintDimension(*dimension);

  auto page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPropertiesPage", 0x80000));
  Panel* panel = panelClass.New(page.get(), "ValueFormat", 0);
  panelClass.build(panel);
  panelClass.initialize(panel, selection);
  std::printf("Value-format panel of %s:\n", names.c_str());
  PrintIndented(sim::dialog::PrintTree(panel));
  if (changes.empty()) return 0;

  int status = ApplyChanges(panel, "panel", changes);
  std::printf("Panel after the changes:\n");
  PrintIndented(sim::dialog::PrintTree(panel));
  std::printf("Apply:\n");
  for (int i = 1; i <= selection.Size(); ++i) {
    sim::Journal::Clear();
    const int result = panelClass.apply(panel, selection[i]);
    std::string ending = "nothing refreshed";
    for (const sim::Entry& e : sim::Journal::Entries()) {
      if (e.channel == "dimension.refresh") ending = "properties refreshed";
      if (e.channel == "dimension.update") ending = "model updated (level " + e["level"] + ")";
    }
    auto* dimension = dynamic_cast<sim::Object*>(selection[i] ? selection[i]->GetImpl() : nullptr);
    std::printf("  %s: %d, %s\n", dimension ? dimension->name.c_str() : "?", result, ending.c_str());
  }
  std::printf("Dimensions now:\n");
  for (sim::Object* dimension : dimensions) PrintDimension(*dimension);
  return status;
}

}  // namespace host
