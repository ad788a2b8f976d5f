// The host's favourites command.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "HostDocument.h"

namespace host {
struct FavouritesOptions {
  std::vector<std::pair<std::string, bool>> changes;  // line name, starred
  std::string settingsFolder;                         // empty: the user's
};
int RunFavourites(const Document& doc, const FavouritesOptions& options);
}  // namespace host
