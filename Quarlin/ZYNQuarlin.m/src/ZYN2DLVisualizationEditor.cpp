/*
 * Connects the property page to the views of a selection: it filters out elements without a view,
 * builds the page's frame, reads the views into a ZYN2DLVisualizationValues record for display and
 * writes the user's changes back. BuildEditorFrame has to run before SetPropertyValue or
 * ApplyModification, since both go through BuildLists, which refuses to work without _frame. The
 * frame and the views do not meet directly; the values record carries the data in both directions.
 */
#include "ZYN2DLVisualizationEditor.h"

#include "TIE_ZYNIEditProperties.h"
#include "ZYN2DLVisualizationEdit.h"
#include "ZYN2DLVisualizationFrame.h"
#include "ZYNEditorPage.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYN_IMPLEMENT_CLASS(ZYN2DLVisualizationEditor, ZYNMetaKind_Class, ZYNEditor::MetaObject(), "ZYNNull", "Quarlin")

// Chained, as the sheet editor's: the page keeps talking to one forwarder
// whatever the number of queries.
ZYNBaseUnknown* CreateTIEZYNIEditPropertiesZYN2DLVisualizationEditor(ZYNBaseUnknown* implementation) {
  return ZYNTie<TIEZYNIEditProperties, ZYN2DLVisualizationEditor, ZYNTieKind::Chained>::Create(implementation);
}

// Without a late type of its own the editor is looked up by its class name.
ZYNQRL_REGISTRATION(ZYNQrlRegisterZYN2DLVisualizationEditor) {
  // The null stands where a creation function could be given; instances come from
  // ZYN2DLVisualizationEditorFactory::Create instead.
  ZYNFillDictionary("ZYN2DLVisualizationEditor", IID_ZYNIEditProperties, nullptr,
                    ZYN2DLVisualizationEditor::MetaObject(), &CreateTIEZYNIEditPropertiesZYN2DLVisualizationEditor);
}

namespace {
ZYNPathElement* PathOf(const ZYNBaseUnknown_var& element) {
  return element ? ZYNSysDynamicCast<ZYNPathElement>(element.get()) : nullptr;
}

// The view is taken from the last element of the path: with three elements, index 2 is asked. An
// empty path gives null before that index would become -1.
ZYNIDrwVisuEditProperties_var VisuOfLeaf(ZYNPathElement& path) {
  if (path.GetSize() < 1) return nullptr;
  return GetVisuEditProperties(ZYNBaseUnknown_var(path[path.GetSize() - 1]));
}
}  // namespace

ZYN2DLVisualizationEditor::ZYN2DLVisualizationEditor() : _frame(nullptr) {}

ZYN2DLVisualizationEditor::~ZYN2DLVisualizationEditor() { _frame = nullptr; }

ZYNUnicodeString ZYN2DLVisualizationEditor::GetEditorTitle() {
  return ZYNMsgCatalog::BuildMessage("ZYN2DLVisualizationFrame", "TabTitle", nullptr, 0, ZYNString());
}

ZYNDialog* ZYN2DLVisualizationEditor::BuildEditorFrame(ZYNEditorPage* page) {
  if (!page) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  _frame = new ZYN2DLVisualizationFrame(page, "ZYN2DLVisualizationFrame", 0);
  _frame->Build();
  return _frame;
}

void ZYN2DLVisualizationEditor::FilterSelection(ZYNListValZYNBaseUnknown_var& kept,
                                                const ZYNListValZYNBaseUnknown_var* selected) {
  if (!selected) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  for (const ZYNBaseUnknown_var& element : *selected) {
    ZYNPathElement* path = PathOf(element);
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (VisuOfLeaf(*path)) kept.Append(element);
  }
}

// The two output lists stay parallel: an element is appended to both or to neither, so each view
// has its path at the same place. True means that the inputs were usable, not that a view was
// found, so both lists can still be empty.
bool ZYN2DLVisualizationEditor::BuildLists(const ZYNListValZYNBaseUnknown_var& selection,
                                           ZYNListValZYNBaseUnknown_var& views,
                                           ZYNListValZYNBaseUnknown_var& paths) const {
  if (!_frame) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  if (selection.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  for (const ZYNBaseUnknown_var& element : selection) {
    ZYNPathElement* path = PathOf(element);
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (ZYNIDrwVisuEditProperties_var visu = VisuOfLeaf(*path)) {
      views.Append(ZYNBaseUnknown_var(visu.get()));
      paths.Append(element);
    }
  }
  return true;
}

void ZYN2DLVisualizationEditor::SetPropertyValue(ZYNListValZYNBaseUnknown_var& selection, ModeReadWrite) {
  ZYNListValZYNBaseUnknown_var views, paths;
  if (!BuildLists(selection, views, paths)) return;
  ZYN2DLVisualizationValues values;
  if (FAILED(ReadVisualizationValues(views, paths, values))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  _frame->SetValues(values);
}

void ZYN2DLVisualizationEditor::ApplyModification(ZYNListValZYNBaseUnknown_var& selection) {
  ZYNListValZYNBaseUnknown_var views, paths;
  if (!BuildLists(selection, views, paths)) return;
  ZYN2DLVisualizationValues values;
  // A record that a missing control left part-filled holds defaults under
  // defined states: writing it would overwrite what the views hold.
  if (FAILED(_frame->GetValues(values))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  if (!_frame->_modified || _frame->GetSensitivity() != ZYNDlgEnable) return;
  if (SUCCEEDED(ApplyVisualizationValues(views, paths, values))) return;
  // Show the views again as they now are.
  ZYN2DLVisualizationValues again;
  // A fresh record is read because the one just written may no longer match what the views hold.
  // SetValues keeps the modified flags, so the user's edits still count as pending.
  if (SUCCEEDED(ReadVisualizationValues(views, paths, again))) _frame->SetValues(again);
}
