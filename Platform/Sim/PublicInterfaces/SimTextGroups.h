// Drafting texts made of groups (runs of characters and engineering
// symbols), the range texts they hand out, and a text that answers what the
// font services of texts read.
#pragma once

#include "SimGuard.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNDrwTextGroup.h"
#include "ZYNIDftText.h"
#include "ZYNIDrwPrivateText.h"

namespace sim::drafting {

// One group of a text; `missing` hands out a null group in its place.
struct TextGroup {
  int end = 0;
  std::string font;
  std::string symbol;  // not empty: a symbol group showing this symbol
  bool missing = false;
};

using TextGroups = std::vector<std::unique_ptr<ZYNDrwTextGroup>>;

// The groups of a range text; they belong to the text it was taken from.
class PrivateTextFacet : public ZYNIDrwPrivateText {
 public:
  HRESULT GetTextGroups(ZYNListPtr<ZYNDrwTextGroup>& groups) override;
  std::shared_ptr<const TextGroups> groups;
};

// A text whose ranges are new objects ("DrwRangeText") answering
// ZYNIDrwPrivateText with all of the text's groups.
class DftTextFacet : public ZYNIDftText {
 public:
  HRESULT GetRangeText(ZYNBaseUnknown*& range, int first, int last) override;
  void SetGroups(const std::vector<TextGroup>& groups);

  std::shared_ptr<TextGroups> groups = std::make_shared<TextGroups>();
  HRESULT rangeAnswer = S_OK;  // a failure hands out nothing
  bool privateText = true;     // false: the range does not answer ZYNIDrwPrivateText
  // The positions of the last range asked for.
  std::optional<std::pair<int, int>> askedRange;
};

// A text ("DrwText") that answers ZYNIDrwTextProperties (`font`),
// ZYNIDrwSubString (no range selected), ZYNIDftText with these groups and,
// when `standard` is given, ZYNIDftElementWithStandard.
Ref<Object> NewGroupedText(const std::string& font, const std::vector<TextGroup>& groups,
                           ZYNBaseUnknown* standard = nullptr);

}  // namespace sim::drafting
