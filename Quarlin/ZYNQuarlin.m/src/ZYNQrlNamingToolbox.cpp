/*
 * Keeps the names of views apart from those of their siblings, and renames objects while telling
 * the user what went wrong. The view routines take a path, work on its leaf or that leaf's
 * reference, and collect the siblings through GetListOfComponentToCompareWith. InitializeViewName
 * writes the lowest free ident, while CorrectViewName tries numbered candidates until the full
 * name meets no sibling's. FeatRename stands apart: it writes one alias to a list of objects.
 * S_FALSE is not a failure here and its meaning differs from method to method, so test for it
 * separately from FAILED.
 */
#include "ZYNQrlNamingToolbox.h"

#include <algorithm>
#include <vector>

#include "ZYNDbiCaptureToolbox.h"
#include "ZYNDbiFormulaToolbox.h"
#include "ZYNDbiSpecsTreeToolbox.h"
#include "ZYNDbiViewToolbox.h"
#include "ZYNDialog.h"
#include "ZYNFecRenamingCheckServices.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAlias.h"
#include "ZYNICkeParm.h"
#include "ZYNICkeRelation.h"
#include "ZYNIDbsComponentNaming.h"
#include "ZYNILinkableObject.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIViewNameObject.h"
#include "ZYNIViewNameOwner.h"
#include "ZYNInteractiveApplication.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlNameCorrector.h"
#include "ZYNQrlSettingsToolbox.h"
#include "ZYNQrlSiblingNames.h"

namespace {
constexpr const char* kRenameCatalog = "ZYNFeatPropEditor_msg";

// The leaf of the path answering the interface, or else the reference of the
// product-data instance that the leaf is.
template <class Itf>
ZYNVar<Itf> OnLeaf(const ZYNPathElement& path) {
  // Without this test an empty path would be indexed at -1.
  if (path.GetSize() == 0) return nullptr;
  ZYNBaseUnknown* leaf = path[path.GetSize() - 1];
  ZYNVar<Itf> found(leaf);
  if (found) return found;
  ZYNIPLMNavInstance_var instance(leaf);
  if (!instance) return nullptr;
  ZYNIPLMNavReference_var reference;
  if (FAILED(instance->GetReferenceInstanceOf(reference)) || !reference) return nullptr;
  return ZYNVar<Itf>(reference);
}

bool IsAsciiDigits(const std::u16string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The length limit keeps the number behind an ident within int: six capital letters give about 309
// million combinations, seven about 8 billion. Lower-case, accented or empty text is no ident.
bool IsIdentText(const ZYNString& text) {
  return !text.empty() && text.size() <= 6 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Indexed("View", 2) gives "View.2", the form that GetNameWithoutIndex takes apart again.
ZYNUnicodeString Indexed(const ZYNUnicodeString& base, int n) {
  ZYNUnicodeString number;
  number.BuildFromNum(n);
  return base + "." + number;
}

struct NameParts {
  ZYNUnicodeString prefix, ident, suffix, formula, full;
};

HRESULT ReadParts(ZYNBaseUnknown* object, NameParts& parts) {
  return ZYNDbiViewToolbox::GetViewNameValues(object, parts.prefix, parts.ident, parts.suffix, parts.formula,
                                              parts.full);
}

void Valuate(ZYNIViewNameObject* nameObject, const char* member, const ZYNUnicodeString& value) {
  // A member that is missing or is no parameter is passed over silently.
  if (ZYNICkeParm_var parm = ZYNICkeParm_var(nameObject->GetMember(member))) parm->Valuate(value);
}

// The formula over the name's three parameters.
void SetNameFormula(ZYNIViewNameObject* nameObject, ZYNICkeRelation* relation, const ZYNUnicodeString& formula) {
  // The order of this list fixes what the formula's arguments mean: a1 is the prefix, a2 the ident
  // and a3 the suffix. CorrectViewName searches formulas for "a2" and "a3" on that basis, so the
  // order must not change.
  ZYNListValZYNBaseUnknown_var parms;
  for (const char* m : {"Prefix", "Ident", "Suffix"}) parms.Append(nameObject->GetMember(m));
  ZYNDbiFormulaToolbox::SetFormula(relation, formula, parms);
}
}  // namespace

// Fills the list with the components whose names may clash with the leaf's. S_OK means at least
// one is left, S_FALSE that there is nothing to compare with, and any failure below comes back as
// E_UNEXPECTED.
HRESULT ZYNQrlNamingToolbox::GetListOfComponentToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                                             ZYNListValZYNBaseUnknown_var& siblings) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDbsComponentNaming_var context = OnLeaf<ZYNIDbsComponentNaming>(*path);
  if (!context) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT hr = context->GetComponentsToCompareWith(path, checkSetting, siblings);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (hr == S_FALSE) return S_FALSE;
  // Going from the last position down keeps the positions still to be visited valid when an entry
  // is removed. Null entries are reported but stay in the list, so users of the list must cope
  // with them.
  for (int i = siblings.Size(); i >= 1; --i) {
    if (!siblings[i]) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    // The component itself has to go, or its own current name would count as taken.
    if (siblings[i]->IsEqual(context.get()) == 1) siblings.RemovePosition(i);
  }
  return siblings.Size() == 0 ? S_FALSE : S_OK;
}

// The path decides which settings repository is read. Both outputs are written only on S_OK, as 0
// or 1.
HRESULT ZYNQrlNamingToolbox::GetCodeAndCaseSensitivityFromContext(ZYNPathElement* path, unsigned char& code,
                                                                  unsigned char& caseSensitive) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNString name = ZYNQrlSettingsToolbox::GetRepositoryName(ZYNQrlSettingsToolbox::GetSettingsLocation(path));
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(name.c_str(), 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Each key from 0 of its own: an unread one is false, never the other's value.
  int value = 0;
  repository->ReadAttr("DistinguishCodeInUnicitySetting", &value, 1);
  code = value != 0;
  value = 0;
  repository->ReadAttr("DistinguishCaseInUnicitySetting", &value, 1);
  caseSensitive = value != 0;
  return S_OK;
}

// An index is a non-empty tail of ASCII digits after the last dot; it is
// never converted, so long tails and signs cannot overflow or pass.
ZYNUnicodeString ZYNQrlNamingToolbox::GetNameWithoutIndex(const ZYNUnicodeString& name) {
  // "View.12" gives "View" and "View.2.3" gives "View.2", since one index is taken off at most.
  // "View.", "View.a" and "12" come back unchanged, while ".5" gives an empty name.
  const std::u16string& text = name.u16();
  std::size_t dot = text.rfind(u'.');
  if (dot == std::u16string::npos || !IsAsciiDigits(text.substr(dot + 1))) return name;
  return name.SubString(0, static_cast<int>(dot));
}

unsigned char ZYNQrlNamingToolbox::Search(ZYNListValZYNBaseUnknown_var& siblings, ZYNUnicodeString& name,
                                          unsigned char code, unsigned char caseSensitive) {
  // The sibling names are gathered anew on each call. A caller that tests many candidates against
  // one list does better to keep a ZYNQrlSiblingNames, as CorrectViewName does.
  return ZYNQrlSiblingNames(siblings, code, caseSensitive).Contains(name) ? 1 : 0;
}

unsigned char ZYNQrlNamingToolbox::Match(const ZYNUnicodeString& siblingName, const ZYNUnicodeString& candidate,
                                         unsigned char caseSensitive, unsigned char code) {
  // The candidate is stripped at both ends, the sibling name is compared as it stands. Both are
  // copies, so lowering the case does not reach the caller's strings.
  ZYNUnicodeString a = candidate.Strip(ZYNUnicodeString::ZYNStripModeBoth);
  ZYNUnicodeString b = siblingName;
  if (!caseSensitive) {
    a.ToLower();
    b.ToLower();
  }
  // With code set the strings must be equal character for character; otherwise SortCompare
  // decides, and its 0 counts as a match.
  if (code) return a == b ? 1 : 0;
  return a.SortCompare(b, 1) == 0 ? 1 : 0;
}

HRESULT ZYNQrlNamingToolbox::RetrieveCorrectedName(const ZYNPathElement* path, ZYNUnicodeString& name) {
  return ZYNQrlNameCorrector().Correct(path, name);
}

// Gives the view the lowest ident that no sibling uses, keeping its prefix, suffix and formula.
// S_FALSE means the view needs no initialization; S_OK also covers a view without siblings, whose
// name is left untouched.
HRESULT ZYNQrlNamingToolbox::InitializeViewName(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDbsComponentNaming_var context = OnLeaf<ZYNIDbsComponentNaming>(*path);
  if (!context) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (context->NeedsNameInitialization() != S_OK) return S_FALSE;
  ZYNListValZYNBaseUnknown_var siblings;
  HRESULT hr = GetListOfComponentToCompareWith(path, 0, siblings);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (hr == S_FALSE) return S_OK;
  std::vector<int> used;
  // A sibling without a name object or an ident parameter occupies no ident and is skipped, as is
  // one whose ident is not plain capital letters.
  for (const ZYNBaseUnknown_var& sibling : siblings) {
    ZYNIViewNameOwner_var owner = ZYNQRL_QUERY(ZYNIViewNameOwner, sibling.get());
    if (!owner) continue;
    ZYNIViewNameObject_var nameObject = ZYNQRL_QUERY(ZYNIViewNameObject, owner->GetNameObject().get());
    if (!nameObject) continue;
    ZYNICkeParm_var ident = ZYNQRL_QUERY(ZYNICkeParm, nameObject->GetMember("Ident").get());
    if (!ident) continue;
    ZYNString text = ZYNDbiFormulaToolbox::GetStringInParam(ident);
    if (IsIdentText(text)) used.push_back(ZYNDbiCaptureToolbox::ConvertIdent(text));
  }
  // The search for a gap below compares each value with its position, so it needs ascending values
  // without duplicates. With 1, 1, 2 left as they are it would find no gap and answer 4 instead of
  // 3.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  ZYNBaseUnknown* object = context->GetImpl();
  NameParts parts;
  if (FAILED(ZYNDbiCaptureToolbox::GetViewNameValues(object, parts.prefix, parts.ident, parts.suffix, parts.formula,
                                                     parts.full))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The default is the number after a list without gaps: 1, 2, 3 gives 4 and an empty list gives
  // 1. With 1, 2, 4 the third value exceeds its position, so 3 is free.
  int free = static_cast<int>(used.size()) + 1;
  for (std::size_t i = 0; i < used.size(); ++i)
    if (used[i] > static_cast<int>(i) + 1) {
      free = static_cast<int>(i) + 1;
      break;
    }
  ZYNUnicodeString ident = ZYNDbiCaptureToolbox::ConvertToIdent(free);
  if (FAILED(ZYNDbiCaptureToolbox::SetViewName(object, parts.prefix, ident, parts.suffix, parts.formula))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Changes the ident or the suffix until the full name is unique among the siblings. S_OK means the
// name could stay, S_FALSE that it was changed and the user was told, and E_FAIL that no candidate
// was free.
HRESULT ZYNQrlNamingToolbox::CorrectViewName(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIViewNameOwner_var owner = OnLeaf<ZYNIViewNameOwner>(*path);
  if (!owner) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNBaseUnknown_var siblings;
  HRESULT hr = GetListOfComponentToCompareWith(path, 1, siblings);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (hr == S_FALSE) return S_OK;
  unsigned char code = 0, caseSensitive = 0;
  if (FAILED(GetCodeAndCaseSensitivityFromContext(path, code, caseSensitive))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDbsComponentNaming_var context = ZYNQRL_QUERY(ZYNIDbsComponentNaming, owner.get());
  if (!context) return E_UNEXPECTED;
  ZYNBaseUnknown* view = owner->GetImpl();
  NameParts parts;
  ReadParts(view, parts);
  ZYNIViewNameObject_var nameObject = ZYNQRL_QUERY(ZYNIViewNameObject, owner->GetNameObject().get());
  if (!nameObject) return E_UNEXPECTED;
  const NameParts entry = parts;
  // The ident is varied only if the view takes part in ident naming, has an ident and shows it
  // through a2 in its formula; without a2 a new ident would not alter the full name. Otherwise the
  // suffix gets an index.
  const bool identMode =
      context->NeedsNameInitialization() == S_OK && !parts.ident.IsNull() && parts.formula.SearchSubString("a2") >= 0;
  ZYNICkeParm_var member = ZYNQRL_QUERY(ZYNICkeParm, nameObject->GetMember(identMode ? "Ident" : "Suffix").get());
  if (!member) return E_UNEXPECTED;
  ZYNQrlSiblingNames names(siblings, code, caseSensitive);
  // The old index comes off first, so that a taken "View.1" leads to "View.2" and not to
  // "View.1.1".
  const ZYNUnicodeString base = GetNameWithoutIndex(parts.suffix);
  // If each sibling blocks one name, 3 siblings can block at most three of the four candidates, so
  // one more try than there are siblings is enough. The bound also ends the loop when the full
  // name does not follow the changed member.
  const int bound = siblings.Size() + 1;
  bool formulaChanged = false;
  int n = 0;
  // Round 0 tests the name as it is, so a unique name is never written to. Later rounds use n as
  // the ident number or the index.
  for (;; ++n) {
    if (n > bound) {
      // Giving up leaves the name as it was on entry.
      Valuate(nameObject, "Ident", entry.ident);
      Valuate(nameObject, "Suffix", entry.suffix);
      if (formulaChanged)
        SetNameFormula(nameObject, ZYNICkeRelation_var(nameObject->GetMember("Formula")), entry.formula);
      return E_FAIL;
    }
    if (n > 0) {
      ZYNUnicodeString next = identMode ? ZYNDbiViewToolbox::ConvertToIdent(n) : Indexed(base, n);
      // This candidate is the value already in place, which an earlier round found taken.
      if (next == (identMode ? parts.ident : parts.suffix)) continue;
      member->Valuate(next);
      // A suffix that the formula leaves out would not show. For example "a1+a2" becomes
      // "a1+a2+a3"; the formula is read again below, so later rounds find a3 and do not append it
      // twice.
      if (!identMode && parts.formula.SearchSubString("a3") < 0) {
        ZYNICkeRelation_var relation = ZYNQRL_QUERY(ZYNICkeRelation, nameObject->GetMember("Formula").get());
        if (relation) {
          SetNameFormula(nameObject, relation, parts.formula + "+a3");
          formulaChanged = true;
        }
      }
      // The full name has to be fetched again after the change, because it is what the test below
      // compares.
      ReadParts(view, parts);
    }
    if (!names.Contains(parts.full)) break;
  }
  if (n == 0) return S_OK;
  DisplayWarning();
  return S_FALSE;
}

// Gives every object in the list the same alias. The caller's name is stripped in place. An empty
// name or one with a forbidden character renames nothing, yet returns S_OK after a message; E_FAIL
// comes only from the validity check.
HRESULT ZYNQrlNamingToolbox::FeatRename(ZYNRawCollPV& objects, ZYNUnicodeString& name) {
  name = name.Strip(ZYNUnicodeString::ZYNStripModeBoth);
  if (name.IsNull()) {
    DisplayNotify("WarningWindow.Text", ZYNUnicodeString());
    return S_OK;
  }
  // U+00A5 is the yen sign, which takes the backslash's place in some Japanese encodings, so both
  // are refused.
  if (name.SearchSubString("\\") >= 0 || name.SearchSubString(ZYNUnicodeString(std::u16string(1, u'\u00A5'))) >= 0) {
    DisplayNotify("WarningWindow.SpecialCharacter", ZYNUnicodeString());
    return S_OK;
  }
  for (int i = 1; i <= objects.Size(); ++i) {
    // The collection holds untyped pointers, so its entries must point to ZYNBaseUnknown for this
    // cast to be valid.
    auto* object = static_cast<ZYNBaseUnknown*>(objects[i]);
    if (!object) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNPathElement alone(object);
    HRESULT check = ZYNFecRenamingCheckServices::IsObjectNameValid(&alone, name);
    // A stop leaves the objects renamed so far as they are, and says so.
    if (check == E_FAIL) return E_FAIL;
    // A name already in use is only a warning: the user is told and the alias is still set below.
    // The wording changes when the object's document is of a type other than "ZYNPart".
    if (check == S_FALSE) {
      const char* key = "usedName.InfrastructurePart.Text";
      ZYNILinkableObject_var linkable(object);
      ZYNBaseUnknown* document = linkable ? linkable->GetDocument() : nullptr;
      if (document && ZYNString(document->IsA()) != "ZYNPart") key = "usedName.Other.Text";
      DisplayNotify(key, name);
    }
    ZYNIAlias_var alias(object);
    if (!alias) continue;
    alias->SetAlias(name);
    // Reading the alias back shows whether the object took the name. The tree item is redrawn only
    // if it did.
    if (alias->GetAlias() != name)
      DisplayNotify("invalidName.Text", ZYNUnicodeString());
    else
      ZYNDbiSpecsTreeToolbox::RedrawSpecsTreeItem(object, 1);
  }
  return S_OK;
}

// An empty parameter selects the message without a placeholder value, so an empty string cannot be
// shown as one.
void ZYNQrlNamingToolbox::DisplayNotify(const ZYNString& key, ZYNUnicodeString parameter) {
  ZYNUnicodeString title = ZYNMsgCatalog::BuildMessage(kRenameCatalog, "WarningWindow.Title");
  ZYNUnicodeString text = parameter.IsNull() ? ZYNMsgCatalog::BuildMessage(kRenameCatalog, key)
                                             : ZYNMsgCatalog::BuildMessage(kRenameCatalog, key, &parameter, 1);
  auto* box = new ZYNDlgNotify(ZYNInteractiveApplication::Of(ZYNApplication::MainApplication()), "ckeError", 0x100200);
  box->DisplayBlocked(text, title);
  // The box was shown blocking, so the user has answered by now; its destruction is left to the
  // framework, and it must not be deleted here as well.
  box->RequestDelayedDestruction();
}

// Needs an application frame to own the box. CorrectViewName does not use the result, so a view
// renamed without a frame still reports S_FALSE.
HRESULT ZYNQrlNamingToolbox::DisplayWarning() {
  ZYNUnicodeString text = ZYNMsgCatalog::BuildMessage("ZYNQrlNamingToolbox", "WarningMessage");
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  if (!frame) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  auto* box = new ZYNFrmNotify(frame->GetMainWindow(), "Notification", 0x4004000);
  box->DisplayBlocked(text, "Information");
  box->RequestDelayedDestruction();
  return S_OK;
}
