/*
 * Simulates a text split into groups, from which callers take a range text and read its groups.
 * The groups sit in a shared block that range texts share with the source text.
 */
#include "SimTextGroups.h"

#include "SimStandard.h"
#include "SimViewText.h"

namespace sim::drafting {

HRESULT PrivateTextFacet::GetTextGroups(ZYNListPtr<ZYNDrwTextGroup>& out) {
  // A group marked missing is appended as null, so readers must test each entry.
  if (groups)
    for (const std::unique_ptr<ZYNDrwTextGroup>& group : *groups) out.Append(group.get());
  return S_OK;
}

HRESULT DftTextFacet::GetRangeText(ZYNBaseUnknown*& range, int first, int last) {
  // Recorded before the answer is checked, so a failed request can still be inspected.
  askedRange = std::pair{first, last};
  range = nullptr;
  if (FAILED(rangeAnswer)) return rangeAnswer;
  Ref<Object> made = Object::Make("DrwRangeText");
  if (privateText) made->Add<PrivateTextFacet>()->groups = groups;
  range = made.get();
  // The local reference ends on return, so the caller needs this one and must release it.
  range->AddRef();
  return rangeAnswer;
}

void DftTextFacet::SetGroups(const std::vector<TextGroup>& in) {
  // The range texts handed out so far keep the groups they were given.
  groups = std::make_shared<TextGroups>();
  for (const TextGroup& g : in)
    groups->push_back(g.missing ? nullptr
                                : std::make_unique<ZYNDrwTextGroup>(g.end, !g.symbol.empty(), ZYNUnicodeString(g.font),
                                                                    ZYNUnicodeString(g.symbol)));
}

Ref<Object> NewGroupedText(const std::string& font, const std::vector<TextGroup>& groups, ZYNBaseUnknown* standard) {
  Ref<Object> text = Object::Make("DrwText");
  text->Add<TextPropertiesFacet>()->font = font;
  text->Add<SubStringFacet>();
  text->Add<DftTextFacet>()->SetGroups(groups);
  if (standard) sim::standard::SetStandard(*text, standard);
  return text;
}

}  // namespace sim::drafting
