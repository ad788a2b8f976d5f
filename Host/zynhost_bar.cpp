// zynhost bar: the drafting workbench's context bar refilled for a
// selection, as the frame does on each selection change. The host stands in
// for the libraries the bar calls: the sketcher's bar (no item of its own)
// and the generative libraries' plug-in conditions, which allow projections,
// sections and details of a selected view other than a sheet's main view.
#include "zynhost_bar.h"

#include <cstdio>

#include "SimAnnotations.h"
#include "SimCtxBar.h"
#include "SimFrame.h"
#include "SimMenu.h"
#include "ZYNAdapterAfrCtxBar.h"
#include "ZYNDictionary.h"
#include "ZYNIQrlCtxBarCondition.h"
#include "ZYNIView.h"
#include "ZYNQrlCtxBarCSOState.h"

// A plug-in library carries the published identifier of the interface it
// implements; the host checks it against the library's declaration before
// it registers anything.
const IID IID_ZYNIQrlCtxBarCondition = {0x2E9A6BC1, 0xB33D, 0x4E72, {0xB8, 0x60, 0xC6, 0x52, 0xA7, 0x8E, 0x73, 0x38}};

namespace host {
namespace {

const char* const kBarHeaders[] = {
    "DrwFrontView",
    "DrwPageSetup",
    "ContextBar_DrwProjView",
    "ContextBar_DrwSectView",
    "ContextBar_DrwSectCutView",
    "ContextBar_DrwAlignedSectView",
    "ContextBar_DrwAlignedSectCutView",
    "ContextBar_DrwCircleDetailView",
    "ContextBar_DrwContourDetailView",
};

// A generative library's condition: the one selected object is a view that
// is not its sheet's main view. It reads the selection from the editor.
class AllowFromView : public ZYNIQrlCtxBarCondition {
 public:
  void SetData(unsigned char, unsigned char) override {}
  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override {
    ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
    if (snapshot.elements.Size() != 1 || !editor || editor->GetCSO()->GetSize() != 1) return 0;
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(editor->GetCSO()->GetElement(1));
    if (!path || path->GetSize() == 0) return 0;
    ZYNIView_var view((*path)[path->GetSize() - 1]);
    return view && view->GetViewType() != 0 ? 1 : 0;
  }
  ZYNIQrlCtxBarCondition* Clone() const override { return new AllowFromView(); }
};
ZYNBaseUnknown* MakeAllowFromView() { return new AllowFromView(); }

// The sketcher's bar: nothing of its own in the drafting workbench.
class SketcherBar : public ZYNAdapterAfrCtxBar {};
ZYNBaseUnknown* MakeSketcherBar() { return new SketcherBar(); }

bool RegisterPlugIns() {
  ZYNFillDictionary("CS0WKS_AfrCtxBar", IID_ZYNIAfrCtxBar, &MakeSketcherBar, nullptr);
  const ZYNInterfaceEntry* declared = ZYNFindInterface(IID_ZYNIQrlCtxBarCondition);
  if (!declared || declared->name != "ZYNIQrlCtxBarCondition") return false;
  for (const char* lateType :
       {"CondDrwGenCtxBar_AllowProjView", "CondDrwGenCtxBar_AllowSectionView", "CondDrwGenCtxBar_AllowDetailView"})
    ZYNFillDictionary(lateType, IID_ZYNIQrlCtxBarCondition, &MakeAllowFromView, nullptr);
  return true;
}

}  // namespace

bool PlayBar(const Document& doc, const std::vector<std::string>& names) {
  std::vector<sim::Object*> objects;
  for (const std::string& name : names) {
    sim::Object* object = FindObject(doc, name);
    if (!object) {
      std::fprintf(stderr, "zynhost: no object named '%s' in the document\n", name.c_str());
      return false;
    }
    objects.push_back(object);
  }
  static const bool plugIns = RegisterPlugIns();
  if (!plugIns) std::printf("(the library declares no ZYNIQrlCtxBarCondition: no plug-in condition)\n");

  for (const char* header : kBarHeaders) sim::menu::RegisterHeader(header);
  sim::frame::Frame()->SetCurrentWorkbench("Drw");
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) editor = sim::frame::NewCurrentEditor();
  editor->GetUIActiveObject().RemoveAll();
  editor->GetUIActiveObject().AddChildElement(doc.drawing.get());
  editor->GetCSO()->Empty();
  std::string selected;
  for (sim::Object* object : objects) {
    ZYNPathElement* path = sim::drafting::PathTo(object).Clone();
    editor->GetCSO()->AddElement(path);
    path->Release();
    selected += (selected.empty() ? "" : ", ") + object->name;
  }

  auto* drawing = doc.drawing->Get<sim::drafting::DrawingFacet>();
  std::printf("Context bar of the drafting workbench (selected: %s; current sheet %s):\n",
              selected.empty() ? "nothing" : selected.c_str(),
              drawing && drawing->current ? drawing->current->name.c_str() : "none");
  sim::ctxbar::Clear();
  ZYNBaseUnknown_var object;
  object.Attach(ZYNObject("Drw_AfrCtxBar"));
  ZYNIAfrCtxBar_var bar(object.get());
  HRESULT hr = bar ? bar->FillCtxBar("MainViewer_CtxId") : E_NOINTERFACE;
  if (FAILED(hr)) {
    std::printf("  the bar was not filled (0x%08X)\n", static_cast<unsigned>(hr));
    return true;
  }
  std::string row = sim::ctxbar::Items();
  if (row.empty()) row = "(no item)\n";
  for (std::size_t at = 0; at < row.size();) {
    std::size_t end = row.find('\n', at);
    std::printf("  %s\n", row.substr(at, end - at).c_str());
    at = end + 1;
  }
  return true;
}

}  // namespace host
