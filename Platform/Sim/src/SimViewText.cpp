/*
 * Facets answer interface calls from their own fields, and free functions build the objects that
 * carry those facets. AddAnnotationView makes a view on a sheet, AddViewTextElement puts a text on
 * it that refers back to the view, and SetHlrResult gives the view a result object whose box
 * Get2DBox later reads. Several facets keep a preset HRESULT: when it is a failure, the call
 * returns it and changes neither output nor state.
 */
#include "SimViewText.h"

#include <cstring>

#include "SimDrafting.h"
#include "SimViewGeometry.h"

namespace sim::drafting {

HRESULT EltInContextFacet::GetContext(ZYNBaseUnknown_var& contextOut) {
  // The output is overwritten even when there is no context. S_FALSE passes SUCCEEDED, so a caller
  // has to test the handle or compare with S_OK.
  contextOut = static_cast<ZYNBaseUnknown*>(context);
  return context ? S_OK : S_FALSE;
}

HRESULT TextPropertiesFacet::GetTextFont(ZYNUnicodeString& fontName) {
  if (SUCCEEDED(fontAnswer)) fontName = ZYNUnicodeString(font);
  return fontAnswer;
}

HRESULT TextPropertiesFacet::SetAnchorPoint(int& anchorPoint) {
  if (FAILED(answer)) return answer;
  anchor = anchorPoint;
  return answer;
}

HRESULT AnnotationPositionFacet::SetPosition(const ZYNMathPoint2D& positionIn, ZYNBaseUnknown* reference) {
  if (FAILED(answer)) return answer;
  position = positionIn;
  // Only the presence of a reference is kept, not the object itself.
  referenceGiven = reference != nullptr;
  return answer;
}

HRESULT SubStringFacet::GetSubString(int& firstOut, int& lastOut, int& kindOut) {
  if (!subStrings) return E_FAIL;
  firstOut = first;
  lastOut = last;
  kindOut = kind;
  return S_OK;
}

HRESULT SubStringFacet::GetSubStringRange(int& firstOut, int& lastOut, const int& mode) {
  // A range of 0 to 0 counts as no selection. With a range of 3 to 5, mode 0 answers 1 and 1 as a
  // mere flag, while any other mode answers 3 and 5.
  const bool selected = rangeFirst != 0 || rangeLast != 0;
  if (mode == 0) {
    firstOut = lastOut = selected ? 1 : 0;
  } else {
    firstOut = rangeFirst;
    lastOut = rangeLast;
  }
  return S_OK;
}

HRESULT SubStringFacet::GetText(ZYNUnicodeString& textOut) {
  if (SUCCEEDED(textAnswer)) textOut = ZYNUnicodeString(text);
  return textAnswer;
}

HRESULT DrwResultFacet::GetResult(ZYNBaseUnknown_var& resultOut) {
  resultOut = result.get();
  return result ? S_OK : E_FAIL;
}

// Each call allocates a new box that the facet does not keep, so the caller has to free it. Null
// means that no box was set.
ZYNDraftingBox2D* HlrViewFacet::Get2DBox() {
  if (!box) return nullptr;
  float xmin, xmax, ymin, ymax;
  box->GetParameter(xmin, xmax, ymin, ymax);
  return new ZYNDraftingBox2D(xmin, xmax, ymin, ymax);
}

wchar_t* DftStandardFacet::GetStandardName() {
  if (!name) return nullptr;
  auto* out = new wchar_t[name->size() + 1];
  // The count includes the terminator. The buffer comes from new[], so it must be freed with
  // delete[].
  std::wmemcpy(out, name->c_str(), name->size() + 1);
  return out;
}

Object* AddViewTextElement(Object& view, const std::string& text, const ZYN2DBoundingBox& extent) {
  Object* element = AddElement(view, "View text", extent, false, "AnnViewText");
  element->Add<EltInContextFacet>()->context = &view;
  element->Add<TextPropertiesFacet>();
  element->Add<AnnotationPositionFacet>();
  element->Add<SubStringFacet>()->text = text;
  return element;
}

Object* AddAnnotationView(Object& sheet, const std::string& name, const std::string& lateType) {
  Object* view = AddView(sheet, name, ZYNDrwViewFront, lateType);
  view->AddKind(lateType);
  return view;
}

Object* SetHlrResult(Object& view, std::optional<ZYN2DBoundingBox> box) {
  auto* result = view.Get<DrwResultFacet>();
  // An existing facet is reused, so a second call replaces the earlier result instead of adding
  // another facet.
  if (!result) result = view.Add<DrwResultFacet>();
  Ref<Object> hlr = Object::Make("HLRView");
  hlr->Add<HlrViewFacet>()->box = box;
  result->hasResult = true;
  result->result = hlr.get();
  return hlr.get();
}

}  // namespace sim::drafting
