/*
 * Backs a property tab for selected sheets: values are read from the selection into one
 * ZYNDrwSheetEditorValues, shown in the frame, and later fetched from the frame and written back.
 * BuildEditorFrame has to run first, since reading and committing both stop without _frame. Both
 * directions turn the selected paths into sheets, then run one Read or Apply step per property.
 * The Read steps merge the sheets into a value with a state, and a value on which the sheets
 * disagree is marked kMixed so that the matching Apply step leaves it alone.
 */
#include "ZYNDrwEditorSheet.h"

#include <cmath>
#include <cstdio>

#include "DIFILayout.h"
#include "HalvardDrawingSheet.h"
#include "TIE_ZYNIEditProperties.h"
#include "ZYNCkeGlobalFunctions.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwFrameSheet.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNEditorPage.h"
#include "ZYNIAlias.h"
#include "ZYNIDftSheet.h"
#include "ZYNIDibCustomFormat.h"
#include "ZYNIDibFormat.h"
#include "ZYNIDibPrintArea.h"
#include "ZYNIDibRedrawNode.h"
#include "ZYNIDifSheetInstance.h"
#include "ZYNIGenerativeSheet.h"
#include "ZYNIInstance.h"
#include "ZYNISheet.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlNameCorrector.h"
#include "ZYNQrlRegistration.h"

ZYN_IMPLEMENT_CLASS(ZYNDrwEditorSheet, ZYNMetaKind_Class, ZYNEditor::MetaObject(), "ZYNnull", "Quarlin")

ZYNBaseUnknown* CreateTIEZYNIEditPropertiesZYNDrwEditorSheet(ZYNBaseUnknown* implementation) {
  return ZYNTie<TIEZYNIEditProperties, ZYNDrwEditorSheet, ZYNTieKind::Chained>::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNDrwEditorSheet) {
  ZYNFillDictionary("ZYNnull", IID_ZYNIEditProperties, nullptr, ZYNDrwEditorSheet::MetaObject(),
                    &CreateTIEZYNIEditPropertiesZYNDrwEditorSheet);
}

namespace {
// The visibility fields take kShown or kHidden, the state fields one of the other three. They are
// compared as whole values, not combined as bits. kMixed has to stay the largest, because the name
// readers test a state with "< kMixed".
constexpr int kShown = 2, kHidden = 4, kDefined = 8, kReadOnly = 16, kMixed = 32;

// A null format with a successful hr means that the sheet has no current format, so callers check
// hr first and the pointer second.
ZYNIDibFormat_var CurrentFormat(ZYNIDibSheetFormat* sheet, HRESULT& hr) {
  void* p = nullptr;
  hr = sheet->GetFormat(IID_ZYNIDibFormat, &p);
  ZYNIDibFormat_var format(static_cast<ZYNIDibFormat*>(p));
  // GetFormat hands out a reference of its own and the smart pointer holds another; releasing the
  // first leaves the returned format with exactly one owner.
  if (p) static_cast<ZYNBaseUnknown*>(p)->Release();
  return format;
}

// Formats are matched by content, not by identity, because each source can hand out its own
// objects. A null argument or a failed getter counts as different.
bool AreSameFormats(ZYNIDibFormat* a, ZYNIDibFormat* b) {
  if (!a || !b) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  ZYNUnicodeString na, nb;
  double wa = 0, ha = 0, wb = 0, hb = 0;
  int ma = 0, mb = 0;
  if (FAILED(a->GetName(na)) || FAILED(b->GetName(nb)) || FAILED(a->GetSize(wa, ha)) || FAILED(b->GetSize(wb, hb)) ||
      FAILED(a->GetOrientationMode(ma)) || FAILED(b->GetOrientationMode(mb))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  // Sizes are compared exactly, without a tolerance. Two formats with the same name and size but
  // another orientation mode are different formats.
  return na == nb && wa == wb && ha == hb && ma == mb;
}

// The 2D-layout instance's sheet object when its layout offers scale and
// projection; `hide` when the layout refuses them.
ZYNIDifSheet_var LayoutSheetObject(ZYNIDifSheetInstance* instance, bool& hide) {
  hide = false;
  ZYNBaseUnknown_var layout;
  instance->GetLayout(layout);
  // A missing layout returns null with hide still false, so the callers skip this one sheet
  // without hiding the field.
  if (!layout) return nullptr;
  DIFILayout_var typed(layout.get());
  if (!typed || typed->IsFor3DAnnotation() == 0) {
    hide = true;
    return nullptr;
  }
  ZYNIDifSheet_var sheet;
  instance->GetSheetObject(sheet);
  if (!sheet) ZYNQRL_ASSERT_NULL_HANDLER();
  return sheet;
}
}  // namespace

ZYNDrwEditorSheet::ZYNDrwEditorSheet() : _frame(nullptr) {}

// The frame is not deleted here; the editor only forgets its pointer to it.
ZYNDrwEditorSheet::~ZYNDrwEditorSheet() { _frame = nullptr; }

ZYNUnicodeString ZYNDrwEditorSheet::GetEditorTitle() {
  return ZYNMsgCatalog::BuildMessage("ZYNDrwEditorSheet", "TabPage.Title", nullptr, 0, ZYNString());
}

// Keeps the frame in _frame as well as returning it, since ReadSheetValues and CommitSheetValues
// reach the dialog through that member.
ZYNDialog* ZYNDrwEditorSheet::BuildEditorFrame(ZYNEditorPage* page) {
  if (!page) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  _frame = new ZYNDrwFrameSheet(page, "ZYNDrwFrameSheet");
  _frame->Build();
  return _frame;
}

// Returns null for an element that is no path, for an empty path, and for a path whose last
// element is not a sheet format. FilterSelection and SheetsOf use that null to drop the element.
ZYNIDibSheetFormat_var ZYNDrwEditorSheet::GetSheetOfPath(const ZYNBaseUnknown_var& element) {
  if (!element) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  auto* path = ZYNSysDynamicCast<ZYNPathElement>(element.get());
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  if (path->GetSize() < 1) return nullptr;
  // Path elements are indexed from 0, while the lists in this class run from 1: a path of size 3
  // has its last element at index 2.
  return ZYNIDibSheetFormat_var((*path)[path->GetSize() - 1]);
}

// Keeps the paths themselves, not their sheets, because the later calls take paths and do the
// conversion again through SheetsOf.
void ZYNDrwEditorSheet::FilterSelection(ZYNListValZYNBaseUnknown_var& kept,
                                        const ZYNListValZYNBaseUnknown_var* selected) {
  // Cleared before the null check, so a missing selection leaves an empty result and not an old
  // one.
  kept = ZYNListValZYNBaseUnknown_var();
  if (!selected) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  for (int i = 1; i <= selected->Size(); ++i) {
    const ZYNBaseUnknown_var& element = (*selected)[i];
    if (!element) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    if (GetSheetOfPath(element)) kept.Append(element);
  }
}

// Elements without a sheet are dropped, so the result can be shorter than the input and its
// positions need not match those in paths. Two paths to the same sheet give two entries.
ZYNListValZYNBaseUnknown_var ZYNDrwEditorSheet::SheetsOf(const ZYNListValZYNBaseUnknown_var& paths) {
  ZYNListValZYNBaseUnknown_var sheets;
  for (int i = 1; i <= paths.Size(); ++i) {
    if (!paths[i]) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    if (ZYNIDibSheetFormat_var sheet = GetSheetOfPath(paths[i])) sheets.Append(ZYNBaseUnknown_var(sheet.get()));
  }
  return sheets;
}

// Loads the dialog from the selection and writes nothing to the sheets. The mode argument is not
// consulted.
void ZYNDrwEditorSheet::SetPropertyValue(ZYNListValZYNBaseUnknown_var& paths, ModeReadWrite) { ReadSheetValues(paths); }

void ZYNDrwEditorSheet::ApplyModification(ZYNListValZYNBaseUnknown_var& paths) { CommitSheetValues(paths); }

void ZYNDrwEditorSheet::ReadSheetValues(ZYNListValZYNBaseUnknown_var& paths) {
  if (!_frame) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (paths.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNListValZYNBaseUnknown_var sheets = SheetsOf(paths);
  if (sheets.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNDrwSheetEditorValues v;
  // The first sheet decides for the whole selection whether the name is an alias or an attribute.
  // CommitSheetValues repeats the same test, so the name is written back to the place it was read
  // from; change the two together.
  if (ZYNIDftSheet_var(sheets[1].get()))
    ReadSheetName(sheets, v);
  else
    ReadSheetNameAttribute(sheets, v);
  ReadSheetScale(sheets, v);
  ReadGenerativePositioning(sheets, v);
  ReadProjectionMethod(sheets, v);
  ReadPrintArea(sheets, v);
  ReadSheetFormat(sheets, v);
  // The frame is filled once, after the last reader, so it gets one consistent set of values.
  _frame->SetValues(v);
}

void ZYNDrwEditorSheet::CommitSheetValues(ZYNListValZYNBaseUnknown_var& paths) {
  if (!_frame) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNListValZYNBaseUnknown_var sheets = SheetsOf(paths);
  if (sheets.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNDrwSheetEditorValues v;
  // A failure here ends the commit before a sheet has been touched. Past this point the Apply
  // steps are independent: one that gives up does not stop those after it or undo those before it.
  if (_frame->GetValues(v) < 0) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  if (ZYNIDftSheet_var(sheets[1].get()))
    ApplySheetName(sheets, v);
  else
    ApplySheetNameAttribute(sheets, v);
  ApplySheetScale(sheets, v);
  ApplyGenerativePositioning(sheets, v);
  ApplyProjectionMethod(sheets, v);
  ApplyPrintArea(sheets, v);
  ApplySheetFormat(sheets, v);
}

// Starts as kReadOnly, becomes kDefined at the first alias and kMixed at the first different one.
// Aliases A, A, B give defined, defined, mixed, and the name is then left empty. Sheets without an
// alias are skipped; if none has one, the state stays kReadOnly.
void ZYNDrwEditorSheet::ReadSheetName(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v) {
  v._nameState = kReadOnly;
  v._nameLabel = ZYNMsgCatalog::BuildMessage("ZYNDrwFrameSheet", "NameLabel.Title", nullptr, 0, ZYNString());
  v._nameVisibility = kShown;
  ZYNUnicodeString reference;
  bool first = true;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIAlias_var alias = ZYNQRL_QUERY(ZYNIAlias, sheets[i].get());
    if (!alias) continue;
    ZYNUnicodeString name = alias->GetAlias();
    if (first) {
      reference = name;
      first = false;
    } else if (!(name == reference)) {
      v._nameState = kMixed;
      break;
    }
    v._nameState = kDefined;
  }
  v._name = v._nameState < kMixed ? reference : ZYNUnicodeString();
}

// Merges an attribute value in the way ReadSheetName merges aliases. The attribute is chosen from
// the first sheet and then looked up by the same name on the others.
void ZYNDrwEditorSheet::ReadSheetNameAttribute(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v) {
  ZYNUnicodeString attribute, displayName;
  // Without both an attribute and a display name there is nothing to label or edit, so the field
  // is hidden and ApplySheetNameAttribute will skip it.
  if (FAILED(ZYNDrwPropertiesServices::GetAttributeUsedForLogicalName(sheets[1], attribute, displayName)) ||
      attribute.GetLengthInChar() == 0 || displayName.GetLengthInChar() == 0) {
    v._nameVisibility = kHidden;
    return;
  }
  v._nameLabel =
      ZYNUnicodeString(displayName.ToUTF8() + ZYNMsgCatalog::BuildMessage("ZYNDrwFrameSheet", "Colon").ToUTF8());
  v._nameState = kReadOnly;
  const ZYNString name(attribute.ToUTF8().c_str());
  ZYNUnicodeString reference;
  bool first = true;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIInstance_var instance = ZYNQRL_QUERY(ZYNIInstance, sheets[i].get());
    if (!instance) continue;
    ZYNIValue_var value;
    // Attach takes over the reference returned by the call, so no separate Release is needed.
    value.Attach(instance->GetAttributeValue(name));
    if (!value) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNUnicodeString text = value->GetValueText();
    if (first) {
      reference = text;
      first = false;
    } else if (!(text == reference)) {
      v._nameState = kMixed;
      break;
    }
    v._nameState = kDefined;
  }
  v._nameVisibility = kShown;
  v._name = v._nameState < kMixed ? reference : ZYNUnicodeString();
}

void ZYNDrwEditorSheet::ApplySheetNameAttribute(const ZYNListValZYNBaseUnknown_var& sheets,
                                                const ZYNDrwSheetEditorValues& v) {
  // A mixed name has no single value to write; going on would overwrite differing names with the
  // empty string that the reader left.
  if (v._nameVisibility == kHidden || v._nameState == kMixed) return;
  ZYNUnicodeString attribute, displayName;
  if (sheets.Size() == 0 ||
      FAILED(ZYNDrwPropertiesServices::GetAttributeUsedForLogicalName(sheets[1], attribute, displayName)) ||
      attribute.GetLengthInChar() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  const ZYNString name(attribute.ToUTF8().c_str());
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIInstance_var instance = ZYNQRL_QUERY(ZYNIInstance, sheets[i].get());
    if (!instance) continue;
    ZYNIValue_var current;
    current.Attach(instance->GetAttributeValue(name));
    if (!current) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Writing only on a difference spares sheets that already have the name from a new value and a
    // SetValue call.
    if (!(current->GetValueText() == v._name)) {
      ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
      ZYNIValue_var made;
      if (factory) made.Attach(factory->CreateString(name, v._name));
      if (!made) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      instance->SetValue(name, made.get());
    }
    // Reached for unchanged sheets too, but not when the attribute is missing or the new value
    // could not be made.
    if (ZYNIDibRedrawNode_var redraw = ZYNQRL_QUERY(ZYNIDibRedrawNode, sheets[i].get())) redraw->Redraw();
  }
}

// The first positive scale becomes the reference and later ones are compared with it. A sheet
// whose scale cannot be read is skipped. If no sheet gives a scale, the state stays kReadOnly and
// ApplySheetScale writes nothing.
void ZYNDrwEditorSheet::ReadSheetScale(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v) {
  v._scale = 1.0;
  v._scaleState = kReadOnly;
  const double tolerance = ZYNDibTolerances(sheets[1].get()).GetTolerance(1);
  bool first = true;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNISheet_var sheet(sheets[i].get());
    ZYNIDifSheetInstance_var instance(sheets[i].get());
    // One sheet of neither kind hides the scale for the whole selection, even if earlier sheets
    // had given one.
    if (!sheet && !instance) {
      v._scaleVisibility = kHidden;
      return;
    }
    double scale = 0.0;
    bool throughInstance = false;
    if (sheet) {
      if (FAILED(sheet->GetScale(scale))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
    } else {
      bool hide = false;
      ZYNIDifSheet_var object = LayoutSheetObject(instance.get(), hide);
      if (hide) {
        v._scaleVisibility = kHidden;
        continue;
      }
      if (!object || FAILED(object->GetScale(scale))) continue;
      throughInstance = true;
    }
    // Written as a negated test so that NaN is rejected along with zero and negative scales.
    if (!(scale > 0.0)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (first) {
      v._scale = scale;
      v._scaleVisibility = kShown;
      v._scaleState = kDefined;
      first = false;
      continue;
    }
    // Scales read through a layout instance may differ by the tolerance, while those of plain
    // sheets must match exactly. With a tolerance of 0.001, a reference of 0.5 and a scale of
    // 0.5005 agree through an instance but are mixed for a plain sheet.
    const bool differs = throughInstance ? std::fabs(scale - v._scale) > tolerance : scale != v._scale;
    if (differs) {
      v._scaleState = kMixed;
      v._scale = 1.0;
      break;
    }
  }
}

// The field is offered only if each sheet is a ZYNIGenerativeSheet. When the sheets disagree, the
// first value read is still passed on, and the kMixed state is what keeps
// ApplyGenerativePositioning from writing it.
void ZYNDrwEditorSheet::ReadGenerativePositioning(const ZYNListValZYNBaseUnknown_var& sheets,
                                                  ZYNDrwSheetEditorValues& v) {
  v._generativeState = kReadOnly;
  bool first = true;
  int reference = 0;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIGenerativeSheet_var sheet(sheets[i].get());
    if (!sheet) {
      v._generativeVisibility = kHidden;
      return;
    }
    int value = 0;
    if (FAILED(sheet->GetGenerativePositioning(value))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (first) {
      reference = value;
      first = false;
    } else if (value != reference) {
      v._generativeState = kMixed;
      break;
    }
    v._generativeState = kDefined;
  }
  v._generativeVisibility = kShown;
  v._generativePositioning = reference;
}

// Merges the method as an integer for both kinds of sheet, so plain sheets and layout instances
// can be compared within one selection.
void ZYNDrwEditorSheet::ReadProjectionMethod(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v) {
  v._projectionMethod = 0;
  v._projectionState = kReadOnly;
  bool first = true;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDftSheet_var sheet(sheets[i].get());
    ZYNIDifSheetInstance_var instance(sheets[i].get());
    if (!sheet && !instance) {
      v._projectionVisibility = kHidden;
      return;
    }
    int value = 0;
    if (sheet) {
      sheet->GetProjectionMethod(value);
    } else {
      bool hide = false;
      ZYNIDifSheet_var object = LayoutSheetObject(instance.get(), hide);
      if (hide) {
        v._projectionVisibility = kHidden;
        continue;
      }
      if (!object) continue;
      // Layout sheets give the method as text. "ThirdAngle" becomes 1 and other text 0; the preset
      // means that a call which leaves the text untouched also reads as 0.
      ZYNUnicodeString text("FirstAngle");
      object->GetProjectionMethod(text);
      value = text == ZYNUnicodeString("ThirdAngle") ? 1 : 0;
    }
    if (first) {
      v._projectionMethod = value;
      v._projectionVisibility = kShown;
      first = false;
    } else if (value != v._projectionMethod) {
      v._projectionState = kMixed;
      break;
    }
    v._projectionState = kDefined;
  }
}

// Activation and the four numbers are merged separately, so one can be mixed while the rest stay
// usable. Areas {0, 0, 210, 297} and {0, 0, 420, 297} make only the width mixed.
void ZYNDrwEditorSheet::ReadPrintArea(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v) {
  int activeState = kDefined;
  int states[4] = {kReadOnly, kReadOnly, kReadOnly, kReadOnly};
  bool refActive = false;
  double ref[4] = {0, 0, 0, 0};
  bool first = true;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDibPrintArea_var area(sheets[i].get());
    if (!area) {
      v._printAreaVisibility = kHidden;
      return;
    }
    bool active = false;
    double values[4] = {0, 0, 0, 0};
    if (FAILED(area->IsActive(active)) || FAILED(area->GetArea(values))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (first) {
      refActive = active;
      for (int k = 0; k < 4; ++k) ref[k] = values[k];
      first = false;
      continue;
    }
    // There is no early exit on a difference, because the other fields still have to be compared
    // on the remaining sheets.
    if (active != refActive) activeState = kMixed;
    for (int k = 0; k < 4; ++k)
      if (!(values[k] == ref[k])) states[k] = kMixed;
  }
  v._printAreaActivationState = activeState;
  v._printAreaXState = states[0];
  v._printAreaYState = states[1];
  v._printAreaWidthState = states[2];
  v._printAreaHeightState = states[3];
  // A mixed field is not assigned, so v keeps the value it was constructed with; readers of v must
  // look at the state first.
  if (activeState != kMixed) v._printAreaActive = refActive;
  double* fields[4] = {&v._printAreaX, &v._printAreaY, &v._printAreaWidth, &v._printAreaHeight};
  for (int k = 0; k < 4; ++k)
    if (states[k] != kMixed) *fields[k] = ref[k];
}

// Narrows formats to those that source offers too. A failure returns before formats is changed, so
// the caller can skip that source and keep its list.
HRESULT ZYNDrwEditorSheet::KeepCommonFormats(ZYNListValZYNBaseUnknown_var& formats,
                                             const ZYNIDibFormatSource_var& source) {
  if (!source) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNBaseUnknown_var offered;
  if (FAILED(source->GetFormats(offered))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Both loops run backwards because RemovePosition shifts the later entries down; going down, the
  // positions still to be visited stay valid.
  for (int i = formats.Size(); i >= 1; --i) {
    ZYNIDibFormat_var member(formats[i].get());
    if (!member) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    bool matched = false;
    for (int j = offered.Size(); j >= 1; --j) {
      ZYNIDibFormat_var candidate(offered[j].get());
      if (candidate && AreSameFormats(member.get(), candidate.get())) {
        // Each offered format can match only once, so duplicates are counted. With A3 twice in
        // formats and once in offered, position 2 uses up the match and position 1 is removed,
        // leaving one A3.
        offered.RemovePosition(j);
        matched = true;
        break;
      }
    }
    if (!matched) formats.RemovePosition(i);
  }
  return S_OK;
}

// The first sheet with readable settings, a format source and a current format supplies the
// reference values. Each later one narrows the common format list and is compared with that
// reference. Formats, display, size and orientation have separate states, so a difference in one
// leaves the others editable.
void ZYNDrwEditorSheet::ReadSheetFormat(const ZYNListValZYNBaseUnknown_var& sheets, ZYNDrwSheetEditorValues& v) {
  int formatState = kDefined, displayState = kDefined, orientationState = kDefined;
  int widthState = kReadOnly, heightState = kReadOnly;
  ZYNListValZYNBaseUnknown_var common;
  ZYNIDibFormat_var firstFormat;
  ZYNUnicodeString firstName;
  bool namesIdentical = true, firstRead = false;
  double width0 = 0, height0 = 0;
  int orientation0 = 0;
  bool display0 = false;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDibSheetFormat_var sheet = ZYNQRL_QUERY(ZYNIDibSheetFormat, sheets[i].get());
    if (!sheet) continue;
    double width = 0, height = 0;
    int orientation = 0;
    bool display = false;
    if (FAILED(sheet->GetSize(width, height)) || FAILED(sheet->GetOrientation(orientation)) ||
        FAILED(sheet->GetFormatDisplay(display))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYNIDibFormatSource_var source;
    sheet->GetFormatSource(source);
    // A sheet without a format source hides the whole format section, and the values gathered so
    // far are dropped.
    if (!source) {
      v._formatVisibility = kHidden;
      return;
    }
    HRESULT hr = S_OK;
    ZYNIDibFormat_var current = CurrentFormat(sheet.get(), hr);
    if (FAILED(hr)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (!current) continue;
    if (!firstRead) {
      firstRead = true;
      width0 = width;
      height0 = height;
      orientation0 = orientation;
      display0 = display;
      if (FAILED(source->GetFormats(common))) continue;
      if (FAILED(current->GetName(firstName))) continue;
      if (firstName.GetLengthInChar() == 0) ZYNQRL_ASSERT_FALSE();
      // Looks in the source's own list for the entry with the current format's name, so that the
      // format shown comes from the list offered. Empty names never match.
      for (int j = 1; j <= common.Size() && !firstFormat; ++j) {
        ZYNIDibFormat_var candidate(common[j].get());
        if (!candidate) {
          ZYNQRL_ASSERT_NULL_HANDLER();
          continue;
        }
        ZYNUnicodeString name;
        if (SUCCEEDED(candidate->GetName(name)) && name.GetLengthInChar() > 0 && name == firstName)
          firstFormat = candidate;
      }
      if (!firstFormat) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      v._formatSource = ZYNBaseUnknown_var(source.get());
      v._customFormatAllowed = true;
      // The entry was found by name alone, so its size or orientation mode can still differ from
      // the format in use; the state is then mixed even for a single sheet.
      if (!AreSameFormats(firstFormat.get(), current.get())) formatState = kMixed;
      const bool custom = static_cast<bool>(ZYNIDibCustomFormat_var(current.get()));
      // Width and height are open to editing only when the first sheet uses a custom format. For
      // other formats they stay read-only until a later sheet with another size makes them mixed.
      widthState = heightState = custom ? kDefined : kReadOnly;
      continue;
    }
    if (FAILED(KeepCommonFormats(common, source))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYNUnicodeString name;
    // Tracked apart from formatState, because formats of the same name can still differ in size or
    // orientation mode.
    if (FAILED(current->GetName(name)) || !(name == firstName)) namesIdentical = false;
    if (!firstFormat || !AreSameFormats(firstFormat.get(), current.get())) formatState = kMixed;
    if (display != display0) displayState = kMixed;
    if (!(width == width0)) widthState = kMixed;
    if (!(height == height0)) heightState = kMixed;
    if (orientation != orientation0) orientationState = kMixed;
  }
  v._formatState = formatState;
  v._formatDisplayState = displayState;
  v._orientationState = orientationState;
  v._formatWidthState = widthState;
  v._formatHeightState = heightState;
  v._formats = common;
  // Sheets that share a format name still show that format when its details differ. Two sheets on
  // A3 with different orientation modes give kMixed with the A3 entry filled in, and
  // ApplySheetFormat writes no format because of the state.
  if (formatState != kMixed || namesIdentical) v._format = ZYNBaseUnknown_var(firstFormat.get());
  if (displayState != kMixed) v._formatDisplay = display0;
  if (widthState != kMixed) v._formatWidth = width0;
  if (heightState != kMixed) v._formatHeight = height0;
  if (orientationState != kMixed) v._orientation = orientation0;
}

// An empty name is never written. The name asked for is only a starting point: each sheet gets
// what the corrector makes of it among its siblings.
void ZYNDrwEditorSheet::ApplySheetName(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v) {
  if (v._nameVisibility == kHidden || v._nameState == kMixed || v._name.GetLengthInChar() == 0) return;
  // One corrector for the row: each sheet's siblings are read and indexed once.
  ZYNQrlNameCorrector corrector;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIAlias_var alias = ZYNQRL_QUERY(ZYNIAlias, sheets[i].get());
    // A sheet that already has the name is passed over, so it is neither corrected nor redrawn.
    if (!alias || alias->GetAlias() == v._name) continue;
    ZYNISheet_var sheet = ZYNQRL_QUERY(ZYNISheet, sheets[i].get());
    if (!sheet) continue;
    ZYNBaseUnknown* parent = sheet->GetDrawing();
    if (!parent) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    // The corrector needs the sheet in its context, so a path of drawing and sheet is built for
    // it. GetDrawing's reference is given up once the path has been built, and the path itself is
    // released after the correction.
    auto* path = new ZYNPathElement(parent);
    path->AddChildElement(sheets[i].get());
    parent->Release();
    // Correct works on a copy, so each sheet starts from the name asked for and not from the
    // correction made for the sheet before it.
    ZYNUnicodeString name = v._name;
    corrector.Correct(path, name);
    path->Release();
    alias->SetAlias(name);
    if (ZYNIDibRedrawNode_var redraw = ZYNQRL_QUERY(ZYNIDibRedrawNode, sheets[i].get())) redraw->Redraw();
  }
}

void ZYNDrwEditorSheet::ApplySheetScale(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v) {
  // A scale no sheet gave (read-only) is not the user's: never written.
  if (v._scaleVisibility == kHidden || v._scaleState == kMixed || v._scaleState == kReadOnly) return;
  ZYNDibTolerances tolerances(sheets[1].get());
  const double low = tolerances.GetTolerance(6), high = tolerances.GetTolerance(7);
  // The finite test is needed for NaN: both comparisons with it are false, so it would otherwise
  // pass as within range. Both bounds themselves are accepted.
  if (!std::isfinite(v._scale) || v._scale < low || v._scale > high) {
    // The limits are shown with one decimal and an exponent: 0.0001 becomes "1.0e-04", which fits
    // well within the 32 characters.
    char bounds[2][32];
    std::snprintf(bounds[0], sizeof bounds[0], "%1.1e", low);
    std::snprintf(bounds[1], sizeof bounds[1], "%1.1e", high);
    ZYNUnicodeString parameters[2] = {ZYNUnicodeString(bounds[0]), ZYNUnicodeString(bounds[1])};
    auto* box = new ZYNDlgNotify(_frame, "Value", 0x8000200);
    box->DisplayBlocked(ZYNMsgCatalog::BuildMessage("ZYNDrwFrameSheet", "InvalidScaleText", parameters, 2),
                        ZYNMsgCatalog::BuildMessage("ZYNDrwFrameSheet", "InvalidInputTitle"));
    box->RequestDelayedDestruction();
    // Only the scale is given up; CommitSheetValues still goes on to the remaining properties.
    return;
  }
  for (int i = 1; i <= sheets.Size(); ++i) {
    // The automation interface is tried first, and the layout instance serves sheets that lack it.
    // A sheet with neither is left as it is.
    if (HalvardDrawingSheet_var automation{sheets[i].get()}) {
      automation->put_Scale(v._scale);
    } else if (ZYNIDifSheetInstance_var instance{sheets[i].get()}) {
      ZYNIDifSheet_var object;
      instance->GetSheetObject(object);
      if (!object) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      object->SetScale(v._scale);
    }
  }
}

void ZYNDrwEditorSheet::ApplyGenerativePositioning(const ZYNListValZYNBaseUnknown_var& sheets,
                                                   const ZYNDrwSheetEditorValues& v) {
  if (v._generativeVisibility == kHidden || v._generativeState == kMixed) return;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIGenerativeSheet_var sheet = ZYNQRL_QUERY(ZYNIGenerativeSheet, sheets[i].get());
    if (!sheet) continue;
    int value = 0;
    if (FAILED(sheet->GetGenerativePositioning(value))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // The setter is called only for a real change, so committing an untouched dialog does not
    // modify the sheets here.
    if (value != v._generativePositioning && FAILED(sheet->SetGenerativePositioning(v._generativePositioning)))
      ZYNQRL_ASSERT_FALSE();
  }
}

void ZYNDrwEditorSheet::ApplyProjectionMethod(const ZYNListValZYNBaseUnknown_var& sheets,
                                              const ZYNDrwSheetEditorValues& v) {
  if (v._projectionVisibility == kHidden || v._projectionState == kMixed) return;
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDftSheet_var sheet(sheets[i].get());
    ZYNIDifSheetInstance_var instance(sheets[i].get());
    // A sheet of neither kind ends the whole pass, not just its own turn; sheets handled before it
    // keep what was written.
    if (!sheet && !instance) return;
    if (sheet) {
      int value = 0;
      if (FAILED(sheet->GetProjectionMethod(value))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      if (value != v._projectionMethod && FAILED(sheet->SetProjectionMethod(v._projectionMethod)))
        ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYNIDifSheet_var object;
    instance->GetSheetObject(object);
    if (!object) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    ZYNUnicodeString text("FirstAngle");
    if (FAILED(object->GetProjectionMethod(text))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // Uses the same mapping as ReadProjectionMethod, 1 for "ThirdAngle" and 0 otherwise. The
    // reader, this comparison and the text written below have to agree, or unchanged sheets would
    // be written.
    const int value = text == ZYNUnicodeString("ThirdAngle") ? 1 : 0;
    if (value == v._projectionMethod) continue;
    if (FAILED(object->SetProjectionMethod(ZYNUnicodeString(v._projectionMethod == 1 ? "ThirdAngle" : "FirstAngle"))))
      ZYNQRL_ASSERT_FALSE();
  }
}

// Mixed numbers keep each sheet's own value. With x mixed and 0, 420 and 297 wanted for the rest,
// a sheet at {10, 0, 210, 297} becomes {10, 0, 420, 297}.
void ZYNDrwEditorSheet::ApplyPrintArea(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v) {
  if (v._printAreaVisibility == kHidden) return;
  const int states[4] = {v._printAreaXState, v._printAreaYState, v._printAreaWidthState, v._printAreaHeightState};
  const double wanted[4] = {v._printAreaX, v._printAreaY, v._printAreaWidth, v._printAreaHeight};
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDibPrintArea_var area = ZYNQRL_QUERY(ZYNIDibPrintArea, sheets[i].get());
    if (!area) continue;
    // SetArea takes all four numbers together, so the current ones are read first and only those
    // that are not mixed are replaced.
    double values[4] = {0, 0, 0, 0};
    if (FAILED(area->GetArea(values))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    bool changed = false;
    for (int k = 0; k < 4; ++k)
      if (states[k] != kMixed && !(values[k] == wanted[k])) {
        values[k] = wanted[k];
        changed = true;
      }
    if (changed && FAILED(area->SetArea(values))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // Activation comes after the area, and a sheet whose area could not be read or set does not
    // get this far.
    bool active = false;
    if (FAILED(area->IsActive(active))) continue;
    if (v._printAreaActivationState != kMixed && active != v._printAreaActive &&
        FAILED(area->SetActive(v._printAreaActive)))
      ZYNQRL_ASSERT_FALSE();
  }
}

// Works per sheet in the order display, orientation, format. A failure skips the rest of that
// sheet only, and the settings already written to it remain.
void ZYNDrwEditorSheet::ApplySheetFormat(const ZYNListValZYNBaseUnknown_var& sheets, const ZYNDrwSheetEditorValues& v) {
  if (v._formatVisibility == kHidden) return;
  ZYNIDibFormat_var wanted(v._format.get());
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNIDibSheetFormat_var sheet = ZYNQRL_QUERY(ZYNIDibSheetFormat, sheets[i].get());
    if (!sheet) continue;
    bool display = false;
    if (FAILED(sheet->GetFormatDisplay(display))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (v._formatDisplayState != kMixed && display != v._formatDisplay &&
        FAILED(sheet->SetFormatDisplay(v._formatDisplay))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    int orientation = 0;
    if (FAILED(sheet->GetOrientation(orientation))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (v._orientationState != kMixed && orientation != v._orientation &&
        FAILED(sheet->SetOrientation(v._orientation))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    HRESULT hr = S_OK;
    // Read after the orientation has been set, so the comparison below sees any effect that had on
    // the current format.
    ZYNIDibFormat_var current = CurrentFormat(sheet.get(), hr);
    if (FAILED(hr)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // Display and orientation have been handled by now, so they are applied even when the format
    // is mixed or none was chosen.
    if (!current || v._formatState == kMixed || !wanted) continue;
    // Compares by content, so choosing another object that describes the same format does not set
    // it again.
    if (AreSameFormats(current.get(), wanted.get())) continue;
    if (FAILED(sheet->SetFormat(v._format.get()))) ZYNQRL_ASSERT_FALSE();
  }
}
