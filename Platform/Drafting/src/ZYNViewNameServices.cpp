/*
 * Reads and writes view names made of prefix, ident, suffix and a formula that joins them. The
 * public calls reach a ZYNViewNameData through the object's name owner and take its parts as named
 * members; the full name is worked out from the formula at each read, not stored. Further services
 * convert idents between letters and numbers, set formulas, journal tree redraws and answer rename
 * checks. The rename answers and their count are shared state that a simulation reset clears.
 */
#include <map>
#include <string>
#include <type_traits>

#include "SimJournal.h"
#include "SimNaming.h"
#include "SimReset.h"
#include "ZYNCkeTextParm.h"
#include "ZYNDbiCaptureToolbox.h"
#include "ZYNDbiFormulaToolbox.h"
#include "ZYNDbiSpecsTreeToolbox.h"
#include "ZYNDbiViewToolbox.h"
#include "ZYNFecRenamingCheckServices.h"
#include "ZYNViewNameData.h"

const IID IID_ZYNIViewNameOwner = {0x5A1D0C05, 0x1F00, 0x4A00, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x05}};
const IID IID_ZYNIViewNameObject = {0x5A1D0C06, 0x1F00, 0x4A00, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x06}};

namespace {

// Answers set per name, and how many checks were made since the last reset.
struct RenameState {
  std::map<std::string, HRESULT> answers;
  int checks = 0;
};
RenameState& Rename() {
  static RenameState state;
  return state;
}
const bool g_registered = sim::RegisterReset([] { Rename() = RenameState(); });

// Goes from the object to its name owner and on to the name object. Null means that the object
// owns no name or that the name object is of another class. The pointer carries no reference of
// its own, so the owner must keep the name object alive.
ZYNViewNameData* NameData(ZYNBaseUnknown* object) {
  ZYNIViewNameOwner_var owner(object);
  if (!owner) return nullptr;
  ZYNIViewNameObject_var name(owner->GetNameObject());
  return dynamic_cast<ZYNViewNameData*>(name.get());
}

// Finds a member by name and casts it to T, going through the parameter interface for a text
// parameter and the relation interface otherwise. A missing member or one of another class gives
// null.
template <class T>
T* Member(ZYNViewNameData& data, const char* name) {
  ZYNBaseUnknown_var member = data.GetMember(name);
  if (!member) return nullptr;
  if constexpr (std::is_same_v<T, ZYNCkeTextParm>) {
    ZYNICkeParm_var parm(member);
    return dynamic_cast<T*>(parm.get());
  } else {
    ZYNICkeRelation_var relation(member);
    return dynamic_cast<T*>(relation.get());
  }
}

ZYNUnicodeString Text(ZYNCkeTextParm* parm) { return parm ? parm->value : ZYNUnicodeString(); }

// The "+" chain of the formula, outside quotes.
ZYNUnicodeString Evaluate(const std::u16string& formula, const ZYNUnicodeString parts[3]) {
  // With parts "Front", "A" and "", the formula a1 + " - " + a2 gives "Front - A".
  ZYNUnicodeString out;
  std::u16string token;
  bool quoted = false;
  // Appends one operand: quoted text without its quotes, a1 to a3 as the matching part, anything
  // else as it stands. Stripping happens while the quotes are still there, so blanks inside them
  // survive.
  auto flush = [&] {
    ZYNUnicodeString t = ZYNUnicodeString(token).Strip();
    const std::u16string& u = t.u16();
    if (u.size() >= 2 && u.front() == u'"' && u.back() == u'"')
      out += ZYNUnicodeString(u.substr(1, u.size() - 2));
    else if (u == u"a1" || u == u"a2" || u == u"a3")
      out += parts[u[1] - u'1'];
    else
      out += t;
    token.clear();
  };
  for (char16_t c : formula) {
    // The quotes stay in the token because flush needs them to tell the text "a1" from the
    // reference a1. A plus sign between quotes is plain text.
    if (c == u'"') quoted = !quoted;
    if (c == u'+' && !quoted)
      flush();
    else
      token += c;
  }
  // No plus sign follows the last operand, so it has to be flushed here.
  flush();
  return out;
}

HRESULT ReadName(ZYNBaseUnknown* object, ZYNUnicodeString& prefix, ZYNUnicodeString& ident, ZYNUnicodeString& suffix,
                 ZYNUnicodeString& formula, ZYNUnicodeString& fullName) {
  ZYNViewNameData* data = NameData(object);
  if (!data || FAILED(data->readAnswer)) return E_FAIL;
  ZYNCkeTextRelation* relation = Member<ZYNCkeTextRelation>(*data, "Formula");
  prefix = Text(Member<ZYNCkeTextParm>(*data, "Prefix"));
  ident = Text(Member<ZYNCkeTextParm>(*data, "Ident"));
  suffix = Text(Member<ZYNCkeTextParm>(*data, "Suffix"));
  formula = relation ? relation->formula : ZYNUnicodeString();
  // The order matters: Evaluate takes a1, a2 and a3 as indexes 0, 1 and 2.
  const ZYNUnicodeString parts[3] = {prefix, ident, suffix};
  // A forced full name overrides the formula; the other outputs still show the stored parts.
  fullName = data->forcedFullName.IsNull() ? Evaluate(formula.u16(), parts) : data->forcedFullName;
  return S_OK;
}

}  // namespace

ZYNBaseUnknown_var ZYNViewNameData::GetMember(const ZYNString& name) {
  for (const auto& [key, member] : members)
    if (key == name) return member;
  return nullptr;
}

HRESULT ZYNDbiViewToolbox::GetViewNameValues(ZYNBaseUnknown* object, ZYNUnicodeString& prefix, ZYNUnicodeString& ident,
                                             ZYNUnicodeString& suffix, ZYNUnicodeString& formula,
                                             ZYNUnicodeString& fullName) {
  return ReadName(object, prefix, ident, suffix, formula, fullName);
}

ZYNUnicodeString ZYNDbiViewToolbox::ConvertToIdent(int number) { return ZYNDbiCaptureToolbox::ConvertToIdent(number); }

HRESULT ZYNDbiCaptureToolbox::GetViewNameValues(ZYNBaseUnknown* object, ZYNUnicodeString& prefix,
                                                ZYNUnicodeString& ident, ZYNUnicodeString& suffix,
                                                ZYNUnicodeString& formula, ZYNUnicodeString& fullName) {
  return ReadName(object, prefix, ident, suffix, formula, fullName);
}

// Reads letters as base 26 with digits 1 to 26, so "Z" is 26 and "AB" is 1 * 26 + 2 = 28. Zero
// stands for an empty ident, a character outside A to Z, or a value too large for int.
int ZYNDbiCaptureToolbox::ConvertIdent(const ZYNString& ident) {
  long long number = 0;
  for (char c : ident) {
    if (c < 'A' || c > 'Z') return 0;
    number = number * 26 + (c - 'A' + 1);
    // Testing in each round keeps the next multiplication within long long, however long the ident
    // is.
    if (number > 0x7FFFFFFF) return 0;
  }
  return static_cast<int>(number);
}

ZYNUnicodeString ZYNDbiCaptureToolbox::ConvertToIdent(int number) {
  std::string letters;
  // Subtracting 1 first is needed because there is no zero digit. For 28, 27 % 26 gives B and 27 /
  // 26 leaves 1, which gives A in front: "AB". Zero and negative numbers give an empty text.
  for (long long n = number; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return ZYNUnicodeString(letters);
}

HRESULT ZYNDbiCaptureToolbox::SetViewName(ZYNBaseUnknown* object, const ZYNUnicodeString& prefix,
                                          const ZYNUnicodeString& ident, const ZYNUnicodeString& suffix,
                                          const ZYNUnicodeString& formula) {
  ZYNViewNameData* data = NameData(object);
  if (!data || FAILED(data->writeAnswer)) return E_FAIL;
  const std::pair<const char*, const ZYNUnicodeString*> parts[] = {
      {"Prefix", &prefix}, {"Ident", &ident}, {"Suffix", &suffix}};
  // Members that do not exist are skipped, and the call still returns S_OK.
  for (const auto& [name, value] : parts)
    if (ZYNCkeTextParm* parm = Member<ZYNCkeTextParm>(*data, name)) parm->value = *value;
  if (ZYNCkeTextRelation* relation = Member<ZYNCkeTextRelation>(*data, "Formula")) relation->formula = formula;
  return S_OK;
}

ZYNString ZYNDbiFormulaToolbox::GetStringInParam(ZYNICkeParm* parameter) {
  auto* parm = dynamic_cast<ZYNCkeTextParm*>(parameter);
  return parm ? ZYNString(parm->value.ToUTF8()) : ZYNString();
}

HRESULT ZYNDbiFormulaToolbox::SetFormula(ZYNICkeRelation* relation, const ZYNUnicodeString& formula,
                                         const ZYNListValZYNBaseUnknown_var& parameters) {
  auto* data = dynamic_cast<ZYNCkeTextRelation*>(relation);
  if (!data) return E_FAIL;
  data->formula = formula;
  data->parameters.clear();
  // Keeps a marker per parameter, not the parameter itself, so the relation holds no references to
  // them.
  for (const ZYNBaseUnknown_var& p : parameters) data->parameters.push_back(p ? "parameter" : "null");
  sim::Journal::Record("formula.set",
                       {{"formula", formula.ToUTF8()}, {"parameters", std::to_string(parameters.Size())}});
  return S_OK;
}

HRESULT ZYNDbiSpecsTreeToolbox::RedrawSpecsTreeItem(ZYNBaseUnknown* object, unsigned char recursive) {
  if (!object) return E_FAIL;
  sim::Journal::Record("featureTree.redraw", {{"object", object->IsA()}, {"recursive", std::to_string(recursive)}});
  return S_OK;
}

HRESULT ZYNFecRenamingCheckServices::IsObjectNameValid(ZYNPathElement* path, const ZYNUnicodeString& name) {
  if (!path || path->GetSize() == 0) return E_FAIL;
  // Counted once the path is known to be non-empty; calls refused above do not count.
  ++Rename().checks;
  auto it = Rename().answers.find(name.ToUTF8());
  // A name without a set answer is accepted.
  return it == Rename().answers.end() ? S_OK : it->second;
}

namespace sim::naming {
void SetRenameCheck(const std::string& name, HRESULT answer) { Rename().answers[name] = answer; }
int RenameChecks() { return Rename().checks; }
}  // namespace sim::naming
