/*
 * Lists the drawing standards a user can choose from, keeps the current one in a setting
 * repository and gives the sheet styles of a standard. The current standard is stored as one text
 * plus a flag that tells an ID from a name, and added product-data standards as two parallel
 * arrays with a count, so the reading and writing methods must agree on this layout. Listing joins
 * the named standards, the stored ones and, on request, the document's own, then finds the
 * position of the current one. Sheet styles come back as a sorted array that the caller owns, and
 * the default style is picked from that same array.
 */
#include "ZYNDrwStdAndSheetStyleUtility.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ZYNAnnStandardServices.h"
#include "ZYNDftFormatToolbox.h"
#include "ZYNDftStandardServices.h"
#include "ZYNDftStandardToolbox.h"
#include "ZYNIInstance.h"
#include "ZYNQrlAssertion.h"
#include "ZYNRawCollPV.h"
#include "ZYNSysPreferenceRepository.h"

namespace {

// Goes with the current standard's text: 1 means the text is an ID, other values that it is a
// name.
constexpr const char* kIsStandardPLM = "IsStandardPLM";
// Count of the two arrays below, in which the entries at one index describe the same standard.
constexpr const char* kNumOfStandardPLM = "NumOfStandardPLM";
constexpr const char* kStandardPLMID = "StandardPLMID";
constexpr const char* kStandardPLM = "StandardPLM";

// Reads up to `count` texts of the attribute, allocating no more than it
// holds: a stored count larger than the array must not exhaust memory.
std::vector<ZYNUnicodeString> ReadTexts(ZYNSysSettingRepository& repository, const char* key, unsigned int count,
                                        int& read) {
  // With a count of 200 the buffer grows 64, 128, 200. If the attribute holds 100 texts, the
  // second pass reads 100, less than 128, and the loop stops there. A count of 0 reads nothing.
  std::vector<ZYNUnicodeString> texts;
  read = 0;
  std::size_t size = std::min<std::size_t>(count, 64);
  while (size > 0) {
    texts.assign(size, ZYNUnicodeString());
    read = repository.ReadAttr(key, texts.data(), static_cast<int>(size));
    if (static_cast<std::size_t>(read) < size || size == count) break;
    size = std::min<std::size_t>(static_cast<std::size_t>(count), size * 2);
  }
  texts.resize(static_cast<std::size_t>(std::max(read, 0)));
  return texts;
}

// Takes ownership of an array made with new[] and frees it on return, so the caller must not use
// the pointer afterwards. Null gives an empty string, just as an empty text does; a caller that
// must tell them apart tests the pointer first.
ZYNUnicodeString TakeWide(wchar_t* text) {
  std::unique_ptr<wchar_t[]> owned(text);
  ZYNUnicodeString result;
  if (!owned) return result;
  std::u16string converted;
  for (const wchar_t* c = owned.get(); *c; ++c) converted.push_back(static_cast<char16_t>(*c));
  return ZYNUnicodeString(converted);
}

}  // namespace

ZYNDrwStdAndSheetStyleUtility::ZYNDrwStdAndSheetStyleUtility() = default;

ZYNDrwStdAndSheetStyleUtility::ZYNDrwStdAndSheetStyleUtility(ZYNBaseUnknown_var context,
                                                             ZYNIDftStandardManager_var& manager)
    : _manager(manager), _context(std::move(context)) {}

ZYNDrwStdAndSheetStyleUtility::~ZYNDrwStdAndSheetStyleUtility() = default;

// Appends to the list without clearing it: first named standards (kind 1 or 2, none for other
// kinds), then stored product-data ones, then the document's if it is not among the named. `index`
// is a 1-based position. The setting's standard gives it first, and the document's standard, when
// asked for and named, overrides it.
HRESULT ZYNDrwStdAndSheetStyleUtility::GetStandardList(ZYNListValZYNDrwStdItem& list,
                                                       ZYNSysSettingRepository* repository, const ZYNString& key,
                                                       int& index, unsigned char withDocumentStandard,
                                                       unsigned char withProductData, int namedKind,
                                                       unsigned char& documentStandardListed) {
  documentStandardListed = 0;
  // Set on every path, so that no caller keeps a stale position.
  index = 0;
  ZYNListValZYNUnicodeString found;
  if (namedKind == 1) ZYNDftStandardServices::ListStandards(found, 0);
  if (namedKind == 2) ZYNDftStandardServices::ListOOTBStandards(found);
  // Hashing keeps the duplicate removal linear over long listings.
  std::unordered_map<ZYNUnicodeString, int> namedPosition;
  // The position is taken before Append, hence Size() + 1. Names A, B, A on an empty list give A
  // at 1 and B at 2; the second A is already in the map and is skipped.
  for (ZYNUnicodeString& name : found) {
    if (!namedPosition.emplace(name, list.Size() + 1).second) continue;
    ZYNDrwStdItem item;
    item.SetStdRTVFromName(name);
    list.Append(item);
  }

  if (withProductData) {
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    unsigned int count = 0;
    if (repository->ReadAttr(kNumOfStandardPLM, &count, 1) == 1 && count > 0) {
      int idsRead = 0, namesRead = 0;
      std::vector<ZYNUnicodeString> ids = ReadTexts(*repository, kStandardPLMID, count, idsRead);
      std::vector<ZYNUnicodeString> names = ReadTexts(*repository, kStandardPLM, count, namesRead);
      // IDs and names are paired by index, so arrays of different lengths are ignored as a whole.
      if (idsRead == namesRead) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
          if (ids[i].IsNull()) {
            ZYNQRL_ASSERT_FALSE();
            continue;
          }
          ZYNDrwStdItem item;
          // An item that did not open is left out: product-data items are compared by their opened
          // object, so Locate could not find it again.
          if (item.SetStdRepFromID(ids[i], names[i]) == S_OK) list.Append(item);
        }
      }
    }
  }

  ZYNDrwStdItem current;
  GetCurrentStandardOnSettingRepository(repository, key, current);
  // Gives 0 when the setting's standard is not in the list; the document's standard or the
  // fallback at the end may still replace that.
  index = list.Locate(current, 1);

  HRESULT result = S_OK;
  if (withDocumentStandard) {
    if (!_manager) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      result = E_UNEXPECTED;
    } else {
      wchar_t* raw = nullptr;
      _manager->GetCurrentStandardName(raw);
      // Tested before TakeWide frees the array, because null means no name at all while an empty
      // text still counts as a name.
      const bool named = raw != nullptr;
      ZYNUnicodeString name = TakeWide(raw);
      if (!named) {
        ZYNQRL_ASSERT(ZYNQrlKindFalse, "Failed to retrieve the current standard name.");
      } else {
        // The map holds just the named standards listed above, so a product-data standard with the
        // same name is not taken for the document's. An unlisted name is appended and becomes
        // current, with documentStandardListed left at 0.
        auto it = namedPosition.find(name);
        if (it != namedPosition.end()) {
          index = it->second;
          documentStandardListed = 1;
        } else {
          ZYNDrwStdItem item;
          item.SetStdRTVFromName(name);
          list.Append(item);
          index = list.Size();
        }
      }
    }
  }
  // With no current standard found, the first one is proposed. An index of 0 is thus left for an
  // empty list or a failure.
  if (result == S_OK && index == 0 && list.Size() > 0) index = 1;
  return result;
}

// Returns S_OK once the text is read, even if the product-data standard it names could not be
// opened. The item then carries the ID without an opened object, so callers test GetStdRep.
HRESULT ZYNDrwStdAndSheetStyleUtility::GetCurrentStandardOnSettingRepository(ZYNSysSettingRepository* repository,
                                                                             const ZYNString& key,
                                                                             ZYNDrwStdItem& item) {
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  int isProductData = 0;
  repository->ReadAttr(kIsStandardPLM, &isProductData, 1);
  ZYNUnicodeString text;
  if (repository->ReadAttr(key.CastToCharPtr(), &text, 1) != 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (isProductData == 1)
    item.SetStdRepFromID(text);
  else
    item.SetStdRTVFromName(text);
  return S_OK;
}

HRESULT ZYNDrwStdAndSheetStyleUtility::SetCurrentStandardOnSettingRepository(ZYNSysSettingRepository* repository,
                                                                             const ZYNString& key,
                                                                             ZYNDrwStdItem& item) {
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The same choice as in the reader: an ID goes with flag 1, a name with flag 0. Storing one
  // without the other would make the text be read as the wrong kind.
  const bool productData = item.GetType() == StdLocationProductData;
  const ZYNUnicodeString text = productData ? item.GetID() : item.GetName();
  // A text that cannot be written returns before the flag is touched, so the flag still fits the
  // text stored earlier.
  if (repository->WriteAttr(key.CastToCharPtr(), &text, 1) != 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const int flag = productData ? 1 : 0;
  repository->WriteAttr(kIsStandardPLM, &flag, 1);
  repository->SaveRepository();
  return S_OK;
}

// Rewrites the count and both arrays in full, stored standards first and the added ones after
// them. It does not look for duplicates; the caller passes standards that are new.
HRESULT ZYNDrwStdAndSheetStyleUtility::AddStandardRepresentationToSettingRepository(ZYNSysSettingRepository* repository,
                                                                                    ZYNListValZYNDrwStdItem& added) {
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // A repository that never held the count holds no added standard yet:
  // start from none rather than drop the new ones.
  unsigned int count = 0;
  if (repository->ReadAttr(kNumOfStandardPLM, &count, 1) != 1) count = 0;
  int idsRead = 0, namesRead = 0;
  std::vector<ZYNUnicodeString> ids = ReadTexts(*repository, kStandardPLMID, count, idsRead);
  std::vector<ZYNUnicodeString> names = ReadTexts(*repository, kStandardPLM, count, namesRead);
  // Without equal lengths no ID can be matched to its name, so the stored entries are dropped and
  // the arrays start again from the added ones.
  if (idsRead != namesRead) {
    ids.clear();
    names.clear();
  }
  // The list counts from 1. An entry lacking a name or an ID is skipped in both arrays, which
  // keeps them in step: two stored and three added, one of them without an ID, give 4 written.
  for (int i = 1; i <= added.Size(); ++i) {
    const ZYNUnicodeString name = added[i].GetName(), id = added[i].GetID();
    if (name.IsNull() || id.IsNull()) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    names.push_back(name);
    ids.push_back(id);
  }
  const unsigned int written = static_cast<unsigned int>(ids.size());
  const int n = static_cast<int>(written);
  // All three attributes must be written in full before the repository is saved; a short write
  // returns without saving.
  if (repository->WriteAttr(kNumOfStandardPLM, &written, 1) != 1 ||
      repository->WriteAttr(kStandardPLM, names.data(), n) != n ||
      repository->WriteAttr(kStandardPLMID, ids.data(), n) != n) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  repository->SaveRepository();
  return S_OK;
}

// Just named standards have an XML structure to check here; product-data and embedded ones pass at
// once.
HRESULT ZYNDrwStdAndSheetStyleUtility::CheckStandard(ZYNDrwStdItem& item) {
  if (item.GetType() != StdLocationNamed) return S_OK;
  ZYNAnnStandardServices services(item.GetName());
  return services.CheckXMLStructure();
}

// S_OK is given for "RELEASED" alone. The other answers are S_FALSE, which SUCCEEDED would accept,
// so callers must compare with S_OK.
HRESULT ZYNDrwStdAndSheetStyleUtility::CheckStandardRepMaturity(const ZYNBaseUnknown_var& representation) {
  ZYNIInstance_var instance = ZYNQRL_QUERY(ZYNIInstance, representation.get());
  if (!instance) return S_FALSE;
  ZYNIValue_var value;
  value.Attach(instance->GetValue(ZYNString("V_maturity")));
  if (!value) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return S_FALSE;
  }
  return value->AsString() == ZYNUnicodeString("RELEASED") ? S_OK : S_FALSE;
}

// Comparison for QuickSort. It receives the stored element pointers themselves, not pointers to
// them, so the list being sorted must hold ZYNDrwStdSheetStyle pointers.
int ZYNDrwStdAndSheetStyleUtility::__CompareUnicodeString(const void* a, const void* b) {
  if (!a || !b) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  const ZYNUnicodeString& first = static_cast<const ZYNDrwStdSheetStyle*>(a)->name;
  const ZYNUnicodeString& second = static_cast<const ZYNDrwStdSheetStyle*>(b)->name;
  if (first < second) return -1;
  return first == second ? 0 : 1;
}

// Deletes the incoming array, so `styles` must be null or come from new[], and gives a new one
// that the caller frees with delete[]. On success the count is at least 1, since a standard
// without styles is given as a single nameless style. On failure `styles` is null and the count 0.
HRESULT ZYNDrwStdAndSheetStyleUtility::GetSortedSheetStyleList(ZYNDrwStdItem& item, ZYNDrwStdSheetStyle*& styles,
                                                               int& count, unsigned char fromContext) {
  delete[] styles;
  styles = nullptr;
  count = 0;
  ZYNDrwStdSheetStyle* found = nullptr;
  int foundCount = 0;
  HRESULT listed = S_OK;
  ZYNUnicodeString parent;
  bool mayTakeDefaultFormat = true;
  if (fromContext) {
    if (!_context) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    listed = ZYNDftStandardToolbox::GetImbeddedSheetStyles(_context.get(), found, foundCount);
    void* raw = nullptr;
    // The standard's name is wanted just for looking up default format properties further down; if
    // it cannot be had, `parent` stays empty and the listing goes on.
    if (SUCCEEDED(ZYNDftStandardToolbox::GetCurrentStandard(_context.get(), IID_ZYNIDftStandard, &raw)) && raw) {
      ZYNIDftStandard_var standard;
      standard.Attach(static_cast<ZYNIDftStandard*>(raw));
      parent = TakeWide(standard->GetStandardName());
    }
  } else if (item.GetType() == StdLocationNamed) {
    ZYNAnnStandardServices services(item.GetName());
    listed = services.GetAvailableSheetStyles(found, foundCount);
    services.GetStandardParentName(parent);
  } else {
    // Styles of a product-data or embedded standard keep the formats they came with.
    mayTakeDefaultFormat = false;
    ZYNIDrwStandard_var drawingStandard = item.GetStdRep();
    ZYNIDftStandard_var namedStandard(drawingStandard.get());
    if (!drawingStandard || !namedStandard) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (FAILED(ZYNDftStandardToolbox::GetStandardSheetStyles(drawingStandard.get(), namedStandard.get(), found,
                                                             foundCount))) {
      // `found` has no owner yet at this point, so an early return has to free it by hand.
      delete[] found;
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  std::unique_ptr<ZYNDrwStdSheetStyle[]> owned(found);
  // The nameless style is the agreed sign for no sheet style: the frame disables its style combo
  // when it meets one. Scale 1.0 keeps the entry usable like a real style.
  if (!owned || foundCount <= 0) {
    owned.reset(new ZYNDrwStdSheetStyle[1]);
    owned[0].name = ZYNUnicodeString();
    owned[0].scale = 1.0;
    foundCount = 1;
  }
  ZYNDrwStdSheetFormat defaultFormat;
  // The comparison is with S_OK, not FAILED, so S_FALSE leads to the default format too. The
  // format then replaces that of every style found, not just of the placeholder.
  if (mayTakeDefaultFormat && listed != S_OK &&
      SUCCEEDED(ZYNDftFormatToolbox::GetDefaultFormatPropertiesForStandard(parent, defaultFormat))) {
    for (int i = 0; i < foundCount; ++i) {
      owned[i].orientation = 1;
      owned[i].flag = 0;
      owned[i].format = defaultFormat;
    }
  }
  // Pointers are sorted rather than the styles, which are then copied out in order. They point
  // into `owned`, which must live until the copy is done. The collection counts from 1, so
  // styles[0] is order[1].
  ZYNRawCollPV order;
  order.Reserve(foundCount);
  for (int i = 0; i < foundCount; ++i) order.Append(&owned[i]);
  order.QuickSort(&__CompareUnicodeString);
  styles = new ZYNDrwStdSheetStyle[static_cast<std::size_t>(foundCount)];
  for (int i = 0; i < foundCount; ++i) styles[i] = *static_cast<ZYNDrwStdSheetStyle*>(order[i + 1]);
  count = foundCount;
  return S_OK;
}

// Picks the style named by the stored preference, or the first in sorted order when there is no
// preference or the standard has no such style.
HRESULT ZYNDrwStdAndSheetStyleUtility::GetDefaultSheetStyle(ZYNDrwStdItem& item, const ZYNString& preferenceRepository,
                                                            const ZYNString& preferenceKey, ZYNUnicodeString& styleName,
                                                            ZYNUnicodeString& orientation) {
  ZYNDrwStdSheetStyle* raw = nullptr;
  int count = 0;
  GetSortedSheetStyleList(item, raw, count, 0);
  // Takes over the array at once, so that each return below frees it. The list call's result is
  // not needed: a failure shows as a null array.
  std::unique_ptr<ZYNDrwStdSheetStyle[]> styles(raw);
  if (!styles || count <= 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNSysPreferenceRepository* preferences =
      ZYNSysPreferenceRepository::GetPreferenceRepository(preferenceRepository.CastToCharPtr());
  if (!preferences) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  int chosen = 0;
  ZYNString stored;
  if (SUCCEEDED(preferences->ReadPreference(preferenceKey.CastToCharPtr(), stored))) {
    const ZYNUnicodeString wanted = ZYNUnicodeString(stored);
    for (int i = 0; i < count; ++i)
      if (styles[i].name == wanted) {
        chosen = i;
        break;
      }
  }
  styleName = styles[chosen].name;
  orientation = ZYNUnicodeString(styles[chosen].orientation ? DIB_SHEET_ORIENT_LANDSCAPE : DIB_SHEET_ORIENT_PORTRAIT);
  return S_OK;
}
