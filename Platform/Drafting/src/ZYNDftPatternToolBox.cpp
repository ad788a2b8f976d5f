/*
 * Lists the patterns of an element's standard, or replaces a caller's pattern with a copy of a
 * named one. Both go from the element to its standard and on to the patterns facet.
 */
#include "ZYNDftPatternToolBox.h"

#include "SimPatterns.h"

namespace {
const sim::standard::PatternsFacet* PatternsOfElement(const ZYNIDftElementWithStandard_var& element) {
  if (!element) return nullptr;
  ZYNBaseUnknown* standard = nullptr;
  if (FAILED(element->GetStandard(standard)) || !standard) return nullptr;
  auto* object = dynamic_cast<sim::Object*>(standard->GetImpl());
  const sim::standard::PatternsFacet* facet = object ? object->Get<sim::standard::PatternsFacet>() : nullptr;
  standard->Release();  // the standard outlives the call: it is held by its element
  return facet;
}
}  // namespace

HRESULT ZYNDftPatternToolBox::GetStdPatternList(ZYNListValZYNUnicodeString& names, ZYNRawCollint& kinds,
                                                const ZYNIDftElementWithStandard_var& element) {
  // Cleared before anything can fail, so a failure gives empty lists.
  names.RemoveAll();
  kinds.RemoveAll();
  const sim::standard::PatternsFacet* facet = PatternsOfElement(element);
  if (!facet) return E_FAIL;
  if (FAILED(facet->listAnswer)) return facet->listAnswer;
  std::size_t k = 0;
  for (const sim::standard::PatternDefinition& p : facet->patterns) {
    names.Append(ZYNUnicodeString(p.name));
    // kindCount limits the kinds but not the names: five patterns with a count of 3 give five
    // names and three kinds. Without a count the lists match.
    if (!facet->kindCount || k < *facet->kindCount) kinds.Append(p.kindCode);
    ++k;
  }
  return S_OK;
}

HRESULT ZYNDftPatternToolBox::GetStdPattern(const ZYNUnicodeString& name, ZYNPatternVisu** pattern,
                                            const ZYNIDftElementWithStandard_var& element) {
  if (!pattern) return E_INVALIDARG;
  const sim::standard::PatternsFacet* facet = PatternsOfElement(element);
  if (!facet) return E_FAIL;
  for (const sim::standard::PatternDefinition& p : facet->patterns) {
    if (ZYNUnicodeString(p.name) != name) continue;
    // Such a pattern frees the caller's object and nulls the pointer although the call fails, so
    // after E_FAIL the caller must look at the pointer again.
    if (p.deletes) {
      delete *pattern;
      *pattern = nullptr;
      return E_FAIL;
    }
    if (!p.definition) return E_FAIL;
    // The caller must bring a pattern, because its number is carried over to the copy.
    if (!*pattern) return E_INVALIDARG;
    ZYNPatternVisu* made = p.definition->Clone();
    made->number = (*pattern)->number;
    // The old pattern goes last, once its number has been read.
    delete *pattern;
    *pattern = made;
    return S_OK;
  }
  return E_FAIL;
}
