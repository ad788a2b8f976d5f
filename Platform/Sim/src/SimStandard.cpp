/*
 * Serves drafting standards from in-memory tables. StandardFacet answers keyed text, real and
 * integer parameters; AnnotationStandardFacet serves sections of entries and their descriptions;
 * StandardContentFacet holds shared description records; AnnDataFromStdFacet covers frames and
 * symbols. Tables are filled first, through the Set and Add methods or directly, and then queried
 * by key, name or a position counted from 1. Flags and preset answers in the data make single
 * reads fail, so a caller's error paths can be exercised.
 */
#include "SimStandard.h"

#include <algorithm>
#include <cstring>

namespace sim::standard {

namespace {
// Adds the reference that the receiver of an output pointer has to release; null passes through
// unchanged.
ZYNBaseUnknown* NewReference(ZYNBaseUnknown* o) {
  if (o) o->AddRef();
  return o;
}
// The parameter when it exists, has that type and may be read.
const Parameter* Readable(const std::map<std::string, Parameter>& parameters, const char* key, int typeCode) {
  if (!key) return nullptr;
  auto it = parameters.find(key);
  if (it == parameters.end() || it->second.typeCode != typeCode || it->second.failReads) return nullptr;
  return &it->second;
}
// Fills as many values as the description gives from those held; S_OK when
// every described value was there.
template <class T, class Out>
HRESULT Fill(const Parameter& p, const std::vector<T>& held, Out write) {
  // The described count decides the result, not the number held. With valueCount 3 and two values
  // held, two are written, the third slot stays untouched and E_FAIL comes back. A negative count
  // is treated as 0 and succeeds without writing.
  int n = std::max(p.valueCount, 0);
  for (int i = 0; i < n && i < static_cast<int>(held.size()); ++i) write(i, held[static_cast<std::size_t>(i)]);
  return static_cast<int>(held.size()) >= n ? S_OK : E_FAIL;
}
}  // namespace

HRESULT StandardFacet::GetTextValue(const char* key, int position, ZYNUnicodeString& text) {
  const Parameter* p = Readable(parameters, key, ZYNDrwStdParameterText);
  // The position has to lie within both the described count and the texts held: with valueCount 3
  // and two texts, position 2 reads texts[1] and position 3 fails.
  if (!p || position < 1 || position > p->valueCount || position > static_cast<int>(p->texts.size())) return E_FAIL;
  text = p->texts[static_cast<std::size_t>(position - 1)];
  return S_OK;
}

HRESULT StandardFacet::GetTextValues(const char* key, ZYNUnicodeString** texts, int) {
  const Parameter* p = Readable(parameters, key, ZYNDrwStdParameterText);
  if (!p || !texts) return E_FAIL;
  return Fill(*p, p->texts, [&](int i, const ZYNUnicodeString& v) {
    // A null slot is skipped without turning the result into a failure.
    if (texts[i]) *texts[i] = v;
  });
}

// The unnamed last argument is not consulted, so values needs room for as many numbers as
// GetDescription reports for the key.
HRESULT StandardFacet::GetRealValues(const char* key, double* values, int) {
  const Parameter* p = Readable(parameters, key, ZYNDrwStdParameterReal);
  if (!p || !values) return E_FAIL;
  return Fill(*p, p->reals, [&](int i, double v) { values[i] = v; });
}

HRESULT StandardFacet::GetIntValue(const char* key, int* value, int) {
  // Integers live in their own map, so GetDescription does not know a key that is held only here.
  auto it = key ? integers.find(key) : integers.end();
  if (it == integers.end() || !value) return E_FAIL;
  *value = it->second;
  return S_OK;
}

// Does not look at failReads, so a parameter can be described successfully and still refuse to
// give its values.
HRESULT StandardFacet::GetDescription(const char* key, int& typeCode, int& valueCount) {
  if (!key) return E_FAIL;
  auto it = parameters.find(key);
  if (it == parameters.end()) return E_FAIL;
  typeCode = it->second.typeCode;
  valueCount = it->second.valueCount;
  return S_OK;
}

HRESULT StandardFacet::GetIdentifierText(wchar_t*& text) {
  text = nullptr;
  if (!identifier) return E_FAIL;
  // The extra element is for the terminator: an identifier of 3 characters takes 4. The array
  // comes from new[] and passes to the caller.
  text = new wchar_t[identifier->size() + 1];
  std::copy(identifier->begin(), identifier->end(), text);
  text[identifier->size()] = L'\0';
  return S_OK;
}

HRESULT StandardFacet::GetAnnotationStandard(ZYNBaseUnknown*& out) {
  out = NewReference(annotationStandard.get());
  return out ? S_OK : E_FAIL;
}

// Starts from a fresh Parameter, so an earlier one under the same key is replaced whole, including
// its type and its failReads flag.
void StandardFacet::SetTexts(const std::string& key, const std::vector<std::string>& values) {
  Parameter p;
  p.typeCode = ZYNDrwStdParameterText;
  p.valueCount = static_cast<int>(values.size());
  for (const std::string& v : values) p.texts.emplace_back(v);
  parameters[key] = std::move(p);
}

void StandardFacet::SetReals(const std::string& key, const std::vector<double>& values) {
  Parameter p;
  p.typeCode = ZYNDrwStdParameterReal;
  p.valueCount = static_cast<int>(values.size());
  p.reals = values;
  parameters[key] = std::move(p);
}

// The lookup shared by GetEntryName and GetEntry. Position 1 is entries[0]; a null or unknown
// section and a position out of range all give null.
const Entry* AnnotationStandardFacet::Find(const char* section, int position) const {
  if (!section) return nullptr;
  auto it = sections.find(section);
  if (it == sections.end() || position < 1 || position > static_cast<int>(it->second.entries.size())) return nullptr;
  return &it->second.entries[static_cast<std::size_t>(position - 1)];
}

int AnnotationStandardFacet::GetNumberOfEntries(const char* section) {
  if (!section) return 0;
  auto it = sections.find(section);
  if (it == sections.end()) return 0;
  // The override can make the count disagree with the contents: set to 5 over two entries, it
  // reports 5 while Find still refuses position 3. Zero is a valid override; a negative value
  // turns it off.
  return it->second.countOverride >= 0 ? it->second.countOverride : static_cast<int>(it->second.entries.size());
}

HRESULT AnnotationStandardFacet::GetEntryName(const char* section, int position, ZYNUnicodeString& name) {
  const Entry* e = Find(section, position);
  if (!e || e->failName) return E_FAIL;
  name = ZYNUnicodeString(e->name);
  return S_OK;
}

namespace {
void Fill(ZYNDrwDescription& record, const Description& description) {
  // No structured binding: clang before 16 cannot capture one in the lambda.
  for (const auto& entry : description) {
    const auto& key = entry.first;
    // The type held in the variant selects the branch at compile time. Text has to become a
    // ZYNUnicodeString first, while other values go straight into ZYNDrwSTDValue. The key serves
    // as both the first and the last argument.
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>)
            record.SetParameter(key, ZYNDrwSTDValue(ZYNUnicodeString(v)), ZYNUnicodeString(key));
          else
            record.SetParameter(key, ZYNDrwSTDValue(v), ZYNUnicodeString(key));
        },
        entry.second);
  }
}
}  // namespace

ZYNDrwDescription* AnnotationStandardFacet::GetEntry(const char* section, int position) {
  const Entry* e = Find(section, position);
  if (!e || e->null) return nullptr;
  // strcmp may read section here because Find has already returned null for a null one.
  const bool numerical = std::strcmp(section, "NUMERICAL_DISPLAY") == 0;
  ZYNDrwDescription* record = numerical ? new ZYNDrwNumDispDescr() : new ZYNDrwDescription();
  // The stored description is looked up by the entry's name, not its position. Its absence is not
  // an error: the record then carries just the kind and perhaps the factor count.
  if (auto inSection = descriptions.find(section); inSection != descriptions.end())
    if (auto found = inSection->second.find(e->name); found != inSection->second.end()) Fill(*record, found->second);
  const char* kindKey = numerical ? "FTYFOR" : "TolType";
  if (e->integer)
    record->SetParameter(kindKey, ZYNDrwSTDValue(e->kind));
  else
    record->SetParameter(kindKey, ZYNDrwSTDValue(ZYNUnicodeString("not an integer")));
  if (e->factors) record->SetParameter("FNBFAC", ZYNDrwSTDValue(*e->factors));
  return record;
}

HRESULT AnnotationStandardFacet::ReadParameter(ZYNDrwStdParameterDescriptor* descriptor, int* value, int* work, int) {
  if (!descriptor || !value) return E_INVALIDARG;
  // Logged before the fields are overwritten below, so the copy shows what the caller sent.
  parameterReads.push_back(*descriptor);
  // Takes the full width of the name array, padding included, so a key in integerParameters has to
  // have that same length and padding to match.
  std::string name(descriptor->name, sizeof descriptor->name);
  // The caller's descriptor does not keep its fields, even when the lookup then fails, so they
  // must be set again before it is reused.
  for (std::int32_t& field : descriptor->fields) field = -7;
  if (work) *work = 0;
  auto it = integerParameters.find(name);
  if (it == integerParameters.end()) return E_FAIL;
  *value = it->second.value;
  // The value has been written by now even if this stored answer is a failure code.
  return it->second.answer;
}

// Needs only a stored description, not an entry in the section, and unlike GetEntry adds no kind
// or factor count of its own. A successful call allocates a new record.
ZYNDrwDescription* AnnotationStandardFacet::GetDescription(const char* section, const ZYNUnicodeString& name) {
  if (!section) return nullptr;
  auto inSection = descriptions.find(section);
  if (inSection == descriptions.end()) return nullptr;
  auto found = inSection->second.find(name.ToUTF8());
  if (found == inSection->second.end()) return nullptr;
  ZYNDrwDescription* description =
      std::strcmp(section, "NUMERICAL_DISPLAY") == 0 ? new ZYNDrwNumDispDescr() : new ZYNDrwDescription();
  Fill(*description, found->second);
  return description;
}

Description& AnnotationStandardFacet::AddNumericalDisplay(const std::string& name, int baseUnit, double factor,
                                                          std::vector<double> fieldFactors) {
  // An existing description of that name is updated in place, so keys not set here survive. The
  // returned reference lets the caller add more.
  Description& d = descriptions["NUMERICAL_DISPLAY"][name];
  d["FNBFAC"] = static_cast<int>(fieldFactors.size());
  d["FUNITE"] = baseUnit;
  // Base units from 3 upwards give 2 and lower ones give 1, so 2 gives 1 and 3 gives 2.
  d["FTYFOR"] = baseUnit >= 3 ? 2 : 1;
  d["FAMUAS"] = factor;
  // Only the first three factors get a key, numbered from 1, though FNBFAC holds the full count:
  // four factors give FNBFAC 4 and FFACTR_1 to FFACTR_3.
  for (std::size_t i = 0; i < fieldFactors.size() && i < 3; ++i) d["FFACTR_" + std::to_string(i + 1)] = fieldFactors[i];
  return d;
}

Description& AnnotationStandardFacet::AddTolerance(const std::string& name, int format, double displayFactor) {
  Description& d = descriptions["TOLERANCE"][name];
  d["TolType"] = format;
  d["TolDispFact"] = displayFactor;
  return d;
}

namespace {
HRESULT FindRecord(const ZYNDibStdDescriptionList& records, const ZYNUnicodeString& name,
                   ZYNDibStdDescriptionRecordPtr& out) {
  // Cleared first, so a failed search cannot leave an earlier record in the output.
  out.reset();
  for (const ZYNDibStdDescriptionRecordPtr& r : records)
    if (r && r->name == name) {
      out = r;
      return S_OK;
    }
  return E_FAIL;
}
}  // namespace

HRESULT StandardContentFacet::GetNumericalDisplayDescription(const ZYNUnicodeString& name,
                                                             ZYNDibStdDescriptionRecordPtr& record) {
  return FindRecord(numericalDisplays, name, record);
}
HRESULT StandardContentFacet::GetToleranceDescription(const ZYNUnicodeString& name,
                                                      ZYNDibStdDescriptionRecordPtr& record) {
  return FindRecord(tolerances, name, record);
}
void StandardContentFacet::AddNumericalDisplay(const ZYNDibStdDescriptionRecord& record) {
  // The record is copied into a shared const object, so later changes to the caller's record do
  // not reach the list.
  numericalDisplays.push_back(std::make_shared<const ZYNDibStdDescriptionRecord>(record));
}
void StandardContentFacet::AddTolerance(const ZYNDibStdDescriptionRecord& record) {
  tolerances.push_back(std::make_shared<const ZYNDibStdDescriptionRecord>(record));
}

HRESULT StandardContentFacet::GetNumericalDisplays(ZYNDibStdDescriptionList& records) {
  // Hands over the whole list with its null records, so a caller has to test each pointer.
  records = numericalDisplays;
  return S_OK;
}
HRESULT StandardContentFacet::GetTolerances(ZYNDibStdDescriptionList& records) {
  records = tolerances;
  return S_OK;
}

namespace {
std::shared_ptr<const ZYNDibStdDescriptionRecord> Record(const std::string& name, int kind, bool null) {
  // A null record still takes a place in the list, which lets callers meet a gap among the valid
  // ones.
  if (null) return nullptr;
  ZYNDibStdDescriptionRecord record;
  record.name = ZYNUnicodeString(name);
  record.kind = kind;
  return std::make_shared<const ZYNDibStdDescriptionRecord>(record);
}
}  // namespace

void StandardContentFacet::AddNumericalDisplay(const std::string& name, int kind, bool null) {
  numericalDisplays.push_back(Record(name, kind, null));
}
void StandardContentFacet::AddTolerance(const std::string& name, int kind, bool null) {
  tolerances.push_back(Record(name, kind, null));
}

const Frame* AnnDataFromStdFacet::Find(const ZYNUnicodeString& name) const {
  for (const Frame& f : frames)
    if (ZYNUnicodeString(f.name) == name) return &f;
  return nullptr;
}

HRESULT AnnDataFromStdFacet::GetFrameType(const ZYNUnicodeString& name, int& type) {
  const Frame* f = Find(name);
  if (!f || f->failType) return E_FAIL;
  type = f->type;
  return S_OK;
}

HRESULT AnnDataFromStdFacet::GetFrameDescription(const ZYNUnicodeString& name, int& type, int& value,
                                                 double (&lengths)[4], double (&extra)[2]) {
  const Frame* f = Find(name);
  if (!f || f->failDescription) return E_FAIL;
  // describedType lets the description report a type that differs from GetFrameType; when unset,
  // both give the same type.
  type = f->describedType.value_or(f->type);
  value = f->value;
  std::copy(std::begin(f->lengths), std::end(f->lengths), lengths);
  std::copy(std::begin(f->extra), std::end(f->extra), extra);
  return S_OK;
}

HRESULT AnnDataFromStdFacet::GetFixedSizeFrameNames(ZYNListValZYNUnicodeString& names) {
  if (failNames) return E_FAIL;
  for (const Frame& f : frames)
    if (f.listed) names.Append(ZYNUnicodeString(f.name));
  return S_OK;
}

HRESULT AnnDataFromStdFacet::GetSymbolFontAndCharacter(const ZYNUnicodeString& symbol, ZYNUnicodeString& font,
                                                       ZYNUnicodeString& character) {
  auto found = symbols.find(symbol.ToUTF8());
  if (found == symbols.end()) return E_FAIL;
  // The preset code is returned as it stands and, on failure, both outputs keep their values. The
  // font and image answers are separate, so one can fail while the other succeeds.
  if (FAILED(found->second.fontAnswer)) return found->second.fontAnswer;
  font = ZYNUnicodeString(found->second.font);
  character = ZYNUnicodeString(found->second.character);
  return found->second.fontAnswer;
}

HRESULT AnnDataFromStdFacet::GetSymbolImageData(const ZYNUnicodeString& symbol, ZYNUnicodeString& small,
                                                ZYNUnicodeString& normal) {
  auto found = symbols.find(symbol.ToUTF8());
  if (found == symbols.end()) return E_FAIL;
  if (FAILED(found->second.imageAnswer)) return found->second.imageAnswer;
  small = ZYNUnicodeString(found->second.small);
  normal = ZYNUnicodeString(found->second.normal);
  return found->second.imageAnswer;
}

HRESULT ElementWithStandardFacet::GetStandard(ZYNBaseUnknown*& out) {
  out = NewReference(standard.get());
  return out ? S_OK : E_FAIL;
}

// Kinds are passed on to the object, where IsAKindOf consults them. The style manager facet exists
// only on request, so its absence can be tried as well.
Ref<Object> NewStandard(int version, bool styleManager, std::vector<std::string> kinds) {
  Ref<Object> standard = Object::Make("DrwStandard", std::move(kinds));
  standard->Add<StandardFacet>()->version = version;
  if (styleManager) standard->Add<StyleManagerFacet>();
  return standard;
}

// Adds the facet when it is missing, so the result is usable on an object that did not come from
// NewStandard.
StandardFacet& StandardOf(Object& standard) {
  StandardFacet* facet = standard.Get<StandardFacet>();
  if (!facet) facet = standard.Add<StandardFacet>();
  return *facet;
}

Ref<Object> NewAnnotationStandard() {
  Ref<Object> standard = Object::Make("DrwAnnotationStandard");
  standard->Add<AnnotationStandardFacet>();
  return standard;
}

void SetStandard(Object& element, ZYNBaseUnknown* standard) {
  auto* facet = element.Get<ElementWithStandardFacet>();
  if (!facet) facet = element.Add<ElementWithStandardFacet>();
  // Replaces a standard set earlier. After a null one, GetStandard clears its output and returns
  // E_FAIL.
  facet->standard = Ref<ZYNBaseUnknown>(standard);
}

}  // namespace sim::standard
