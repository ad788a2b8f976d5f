/*
 * Decides whether the editing page applies to an object, and reads and writes the three knowledge
 * parameters that make up a view's name. IsValid first asks the DoPreIsValid hook, then the judge
 * that the object's editor points to, if there is one. The name methods go from the object to its
 * name owner, to the name object and on to the parameters. A write changes only the parts that
 * differ, then has the name corrected in the current editor and its formula switched on.
 */
#include "ZYNViewEditPropertiesAdapt.h"

#include <array>
#include <memory>

#include "ZYNCke.h"
#include "ZYNDictionary.h"
#include "ZYNFrmEditor.h"
#include "ZYNICkeParm.h"
#include "ZYNICkeRelation.h"
#include "ZYNIDftViewEditor.h"
#include "ZYNIValue.h"
#include "ZYNIViewNameObject.h"
#include "ZYNIViewNameOwner.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNQrlNamingToolbox.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNViewEditPropertiesAdapt, ZYNInterfaceMeta(ZYNIDrwViewEditProperties::InterfaceName(),
                                                                    ZYNIDrwViewEditProperties::ClassId()))

namespace {
// The knowledge parameters of a view's name, in the order they are read and
// written.
constexpr std::array<const char*, 3> kNameParts = {"Prefix", "Ident", "Suffix"};

// Lets a unique_ptr give back the reference that QueryInterface took, whichever way IsValid is
// left.
struct ReleaseJudge {
  void operator()(ZYNIDftViewEditorJudge* judge) const { judge->Release(); }
};

// The name parameters of the object: E_NOTIMPL without a view-name owner,
// E_UNEXPECTED (reported) when the set or a parameter is missing.
HRESULT NameParameters(ZYNBaseUnknown* object, std::array<ZYNICkeParm_var, 3>& parameters,
                       ZYNIViewNameObject_var& nameObject) {
  ZYNIViewNameOwner_var owner(object);
  if (!owner) return E_NOTIMPL;
  nameObject = ZYNQRL_QUERY(ZYNIViewNameObject, owner->GetNameObject().get());
  if (!nameObject) return E_UNEXPECTED;
  for (std::size_t i = 0; i < kNameParts.size(); ++i) {
    parameters[i] = ZYNQRL_QUERY(ZYNICkeParm, nameObject->GetMember(kNameParts[i]).get());
    // Parameters found before the missing one stay in the array, so a caller may use it only after
    // S_OK.
    if (!parameters[i]) return E_UNEXPECTED;
  }
  return S_OK;
}

// The value of a parameter; null (reported) when it has none.
ZYNIValue_var ValueOf(const ZYNICkeParm_var& parameter) {
  ZYNIValue_var value = parameter->GetValue();
  if (!value) ZYNQRL_ASSERT_NULL_HANDLER();
  return value;
}
}  // namespace

// Validity is the default: no editor, no judge IID or no such interface on the object each give 1.
// Only DoPreIsValid or a judge that answers with a failure gives 0.
unsigned char ZYNViewEditPropertiesAdapt::IsValid() {
  if (!DoPreIsValid()) return 0;
  ZYNBaseUnknown* object = GetImpl();
  ZYNIDftViewEditor_var editor(object);
  if (!editor) return 1;
  IID judgeIID{};
  if (FAILED(editor->GetJudgeIID(judgeIID))) return 1;
  void* found = nullptr;
  if (FAILED(object->QueryInterface(judgeIID, &found)) || !found) return 1;
  // The cast from void* holds only if the IID given by the editor names an interface derived from
  // ZYNIDftViewEditorJudge; the compiler cannot check this.
  std::unique_ptr<ZYNIDftViewEditorJudge, ReleaseJudge> judge(static_cast<ZYNIDftViewEditorJudge*>(found));
  // The judge may change the name it is handed.
  ZYNUnicodeString page("FeatureTabPage");
  return SUCCEEDED(judge->IsItemAllowed(page)) ? 1 : 0;
}

// Like the attributes frame below, this depends on IsValid alone, which is worked out afresh at
// each call.
unsigned char ZYNViewEditPropertiesAdapt::WithAngleScaleRatioFrame() { return IsValid(); }
unsigned char ZYNViewEditPropertiesAdapt::WithAttributesFrame() { return IsValid(); }
HRESULT ZYNViewEditPropertiesAdapt::GetLayoutableInfo(int&) { return E_NOTIMPL; }
HRESULT ZYNViewEditPropertiesAdapt::SetLayoutableInfo(int) { return E_NOTIMPL; }
bool ZYNViewEditPropertiesAdapt::DoPreIsValid() { return true; }

HRESULT ZYNViewEditPropertiesAdapt::DoGetViewNameForCKE(ZYNUnicodeString& prefix, ZYNUnicodeString& ident,
                                                        ZYNUnicodeString& suffix) {
  ZYNIViewNameOwner_var owner(GetImpl());
  if (!owner) return E_NOTIMPL;
  ZYNIViewNameObject_var nameObject = ZYNQRL_QUERY(ZYNIViewNameObject, owner->GetNameObject().get());
  if (!nameObject) return E_UNEXPECTED;
  // Same order as kNameParts, since one index serves both. The outputs are written one by one: if
  // Suffix fails, prefix and ident are already replaced, so they count only after S_OK.
  ZYNUnicodeString* outputs[] = {&prefix, &ident, &suffix};
  for (std::size_t i = 0; i < kNameParts.size(); ++i) {
    ZYNICkeParm_var parameter = ZYNQRL_QUERY(ZYNICkeParm, nameObject->GetMember(kNameParts[i]).get());
    if (!parameter) return E_UNEXPECTED;
    ZYNIValue_var value = ValueOf(parameter);
    if (!value) return E_UNEXPECTED;
    *outputs[i] = value->GetValueText();
  }
  return S_OK;
}

HRESULT ZYNViewEditPropertiesAdapt::DoSetViewNameForCKE(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                                                        const ZYNUnicodeString& suffix) {
  ZYNBaseUnknown* object = GetImpl();
  std::array<ZYNICkeParm_var, 3> parameters;
  ZYNIViewNameObject_var nameObject;
  HRESULT found = NameParameters(object, parameters, nameObject);
  if (found != S_OK) return found;
  // Every current value is read before anything is written, so that a
  // missing one leaves the name whole.
  std::array<ZYNUnicodeString, 3> current;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    ZYNIValue_var value = ValueOf(parameters[i]);
    if (!value) return E_UNEXPECTED;
    current[i] = value->GetValueText();
  }
  const ZYNUnicodeString* wanted[] = {&prefix, &ident, &suffix};
  bool changed = false;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // Equal parts are skipped. Going from Front, A, x to Front, B, x valuates Ident alone and sets
    // changed; asking for Front, A, x again writes nothing.
    if (current[i] == *wanted[i]) continue;
    parameters[i]->Valuate(*wanted[i]);
    changed = true;
  }
  // Leaves before the correction and the formula, so an unchanged name has no side effects.
  if (!changed) return S_FALSE;

  // The correction needs a path through an editor, so it is skipped when none is current. Its
  // failure is reported but does not alter the result, because the parameters have been written by
  // then.
  if (ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor()) {
    ZYNPathElement path;
    if (FAILED(ZYNQrlEditorToolbox::GetViewPath(editor, ZYNBaseUnknown_var(object), path,
                                                ZYNQrlEditorToolbox::FirstNonDraftingWindow, false)) ||
        FAILED(ZYNQrlNamingToolbox::CorrectViewName(&path)))
      ZYNQRL_ASSERT_FALSE();
  }
  // A name whose formula was switched off would not show the new parts.
  ZYNICkeRelation_var relation(nameObject->GetMember("Formula").get());
  // A name object without a formula is accepted. Activation comes last, once the new parts are in
  // place.
  if (relation && relation->IsActivated() == ZYNCke::False) relation->SetActivated(ZYNCke::True);
  return S_OK;
}
