// Data-backed drafting standards for the stand-in: a standard with typed
// parameters, its style manager, older annotation standards with sections,
// the newer standard content, fixed-size frames, elements governed by a
// standard, the installed fonts and the session's length unit.
#pragma once

#include "SimGuard.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "SimObject.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDrwFontList.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDftAnnDataFromStd.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDftStyleManager.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNIDrwStandard.h"

namespace sim::standard {

// One parameter of a standard. `valueCount` is what its description gives;
// it may differ from the number of values held (an inconsistent standard).
// The read operations fill as many values as the description gives, from the
// values held; values missing are left as the caller preset them.
struct Parameter {
  int typeCode = ZYNDrwStdParameterText;
  int valueCount = 0;
  std::vector<ZYNUnicodeString> texts;
  std::vector<double> reals;
  bool failReads = false;  // the value reads answer E_FAIL
};

class StandardFacet : public ZYNIDrwStandard {
 public:
  HRESULT GetIdentifierText(wchar_t*& text) override;
  HRESULT GetTextValue(const char* key, int position, ZYNUnicodeString& text) override;
  HRESULT GetTextValues(const char* key, ZYNUnicodeString** texts, int flag) override;
  HRESULT GetRealValues(const char* key, double* values, int flag) override;
  // From `integers`; E_FAIL (value untouched) for a key not there.
  HRESULT GetIntValue(const char* key, int* value, int flag) override;
  HRESULT GetDescription(const char* key, int& typeCode, int& valueCount) override;
  int GetVersion() override { return version; }
  HRESULT GetAnnotationStandard(ZYNBaseUnknown*& annotationStandard) override;

  // A text parameter (type 6) with its values.
  void SetTexts(const std::string& key, const std::vector<std::string>& values);
  // A real parameter (type 4) with its values.
  void SetReals(const std::string& key, const std::vector<double>& values);

  std::map<std::string, Parameter> parameters;
  std::map<std::string, int> integers;
  int version = 120;
  // The identifier text; none: the operation fails. (A text the caller
  // does not free shows in the leak check of the sanitizer build.)
  std::optional<std::wstring> identifier;
  // What the 24th operation answers; must not be the standard's own object.
  Ref<ZYNBaseUnknown> annotationStandard;
};

// A marker: the standard is its own style manager.
class StyleManagerFacet : public ZYNIDftStyleManager {};

// Sections of an older annotation standard.
struct Entry {
  std::string name;
  int kind = 0;
  bool integer = true;    // false: the value is a text that cannot be read as an integer
  bool null = false;      // the entry operation answers null at this position
  bool failName = false;  // the name operation fails at this position
  // The entry's number of factors ("FNBFAC"); none: the record lacks it.
  std::optional<int> factors = std::nullopt;
};
struct Section {
  std::vector<Entry> entries;
  int countOverride = -1;  // when 0 or more, the number of entries the section claims
};

// A description's parameters by key; each is read back with AsInteger,
// AsDouble or neither (a text).
using DescriptionValue = std::variant<int, double, std::string>;
using Description = std::map<std::string, DescriptionValue>;

// An integer parameter read through a descriptor. A failing answer still
// writes the value, as a read that failed half-way may.
struct IntegerParameter {
  int value = 0;
  HRESULT answer = S_OK;
};

class AnnotationStandardFacet : public ZYNIAnnotationStandard {
 public:
  HRESULT ReadParameter(ZYNDrwStdParameterDescriptor* descriptor, int* value, int* work, int flag) override;
  int GetNumberOfEntries(const char* section) override;
  HRESULT GetEntryName(const char* section, int position, ZYNUnicodeString& name) override;
  // The entry's record: the description of its name in `descriptions`, if
  // any, with the entry's kind and factors over it.
  ZYNDrwDescription* GetEntry(const char* section, int position) override;
  ZYNDrwDescription* GetDescription(const char* section, const ZYNUnicodeString& name) override;

  // A numerical-display description ("FNBFAC" fields, "FUNITE" base unit,
  // "FAMUAS" factor, "FFACTR_1".."FFACTR_3" field factors, "FTYFOR" 1 for a
  // length and 2 for an angle base unit); gives it for further keys.
  Description& AddNumericalDisplay(const std::string& name, int baseUnit, double factor,
                                   std::vector<double> fieldFactors = {1.0});
  // A tolerance description ("TolType" format, "TolDispFact" display factor).
  Description& AddTolerance(const std::string& name, int format, double displayFactor = 1.0);

  std::map<std::string, Section> sections;
  // Descriptions by section and name (names compare exactly).
  std::map<std::string, std::map<std::string, Description>> descriptions;
  // Integer parameters by their 8-character name.
  std::map<std::string, IntegerParameter> integerParameters;
  // Each descriptor as it reached the platform, in order. After copying it
  // the platform scribbles over the descriptor's integers.
  std::vector<ZYNDrwStdParameterDescriptor> parameterReads;

 private:
  const Entry* Find(const char* section, int position) const;
};

class StandardContentFacet : public ZYNIDibStandardContent {
 public:
  HRESULT GetNumericalDisplays(ZYNDibStdDescriptionList& records) override;
  HRESULT GetNumericalDisplayDescription(const ZYNUnicodeString& name, ZYNDibStdDescriptionRecordPtr& record) override;
  HRESULT GetTolerances(ZYNDibStdDescriptionList& records) override;
  HRESULT GetToleranceDescription(const ZYNUnicodeString& name, ZYNDibStdDescriptionRecordPtr& record) override;
  // Appends a whole record.
  void AddNumericalDisplay(const ZYNDibStdDescriptionRecord& record);
  void AddTolerance(const ZYNDibStdDescriptionRecord& record);
  // Appends a record (`null` appends a null record).
  void AddNumericalDisplay(const std::string& name, int kind, bool null = false);
  void AddTolerance(const std::string& name, int kind, bool null = false);
  ZYNDibStdDescriptionList numericalDisplays;
  ZYNDibStdDescriptionList tolerances;
};

struct Frame {
  std::string name;
  int type = 51;                     // the standard's frame type (51 to 71 are fixed-size frames)
  double lengths[4] = {0, 0, 0, 0};  // millimetres
  double extra[2] = {0, 0};
  int value = 0;
  bool listed = true;            // appears among the fixed-size frame names
  bool failType = false;         // the frame-type operation fails for it
  bool failDescription = false;  // the description operation fails for it
  // When set, the frame type the description gives instead of `type` (a
  // standard whose two answers disagree).
  std::optional<int> describedType;
};

// An engineering symbol of a standard: how it is drawn as text and its
// image data. The answers are what the two operations return; a failing
// answer leaves the outputs untouched.
struct Symbol {
  std::string font;
  std::string character;
  HRESULT fontAnswer = S_OK;
  HRESULT imageAnswer = S_OK;  // 0: Base64 pixels; 0x00040201: file base names
  std::string small;
  std::string normal;
};

class AnnDataFromStdFacet : public ZYNIDftAnnDataFromStd {
 public:
  HRESULT GetFrameType(const ZYNUnicodeString& name, int& type) override;
  HRESULT GetFrameDescription(const ZYNUnicodeString& name, int& type, int& value, double (&lengths)[4],
                              double (&extra)[2]) override;
  HRESULT GetFixedSizeFrameNames(ZYNListValZYNUnicodeString& names) override;
  // Unknown symbols answer E_FAIL.
  HRESULT GetSymbolFontAndCharacter(const ZYNUnicodeString& symbol, ZYNUnicodeString& font,
                                    ZYNUnicodeString& character) override;
  HRESULT GetSymbolImageData(const ZYNUnicodeString& symbol, ZYNUnicodeString& small,
                             ZYNUnicodeString& normal) override;
  std::vector<Frame> frames;
  bool failNames = false;
  std::map<std::string, Symbol> symbols;

 private:
  const Frame* Find(const ZYNUnicodeString& name) const;
};

// An element governed by a standard.
class ElementWithStandardFacet : public ZYNIDftElementWithStandard {
 public:
  HRESULT GetStandard(ZYNBaseUnknown*& out) override;
  Ref<ZYNBaseUnknown> standard;
};

// A standard ("DrwStandard") answering ZYNIDrwStandard and, unless told
// otherwise, ZYNIDftStyleManager; `kinds` are kind names of its object
// ("PCCMemDIFStandardRep", "DifStandard").
Ref<Object> NewStandard(int version = 120, bool styleManager = true, std::vector<std::string> kinds = {});
StandardFacet& StandardOf(Object& standard);
// An older annotation standard ("DrwAnnotationStandard").
Ref<Object> NewAnnotationStandard();
// Makes `element` governed by `standard` (adds the facet if needed).
void SetStandard(Object& element, ZYNBaseUnknown* standard);

// Installs drafting fonts: the font list then exists (even when empty).
void InstallFonts(std::vector<ZYNDrwFontList::Font> fonts, const std::string& defaultFontName);
// No font list at all (the state after a reset).
void RemoveFontList();

// The unit GetLengthUnit answers (millimetre after a reset).
void SetLengthUnit(ZYNDfuUnit unit);

// Entries of annotation standards handed out and not yet deleted (values of
// descriptions included).
long LiveEntries();
// Descriptions handed out and not yet given back.
long LiveDescriptions();
// Makes ZYNAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor
// answer `failure` for descriptions it would read (S_OK: read them).
void FailToleranceDisplayFactor(HRESULT failure);

}  // namespace sim::standard
