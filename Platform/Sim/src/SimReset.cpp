/*
 * Keeps reset actions sorted by order; Reset runs them in that sequence and then clears the
 * journal.
 */
#include "SimReset.h"

#include <algorithm>
#include <vector>

#include "SimJournal.h"

namespace {
struct Action {
  int order;
  std::function<void()> run;
};
std::vector<Action>& Actions() {
  // Built on first use and never freed, so static initialisers in other files can register in
  // whatever sequence they run.
  static auto* actions = new std::vector<Action>();
  return *actions;
}
}  // namespace

namespace sim {
void OnReset(std::function<void()> action, int order) {
  auto& actions = Actions();
  // upper_bound puts equal orders in registration sequence: adding 2 to 1, 2, 5 gives 1, 2, 2, 5
  // with the new one third.
  auto at = std::upper_bound(actions.begin(), actions.end(), order, [](int o, const Action& a) { return o < a.order; });
  actions.insert(at, Action{order, std::move(action)});
}
bool RegisterReset(std::function<void()> action, int order) {
  OnReset(std::move(action), order);
  return true;
}
void Reset() {
  for (auto& action : Actions()) action.run();
  // Cleared last, so records written by the actions themselves are removed too.
  Journal::Clear();
}
}  // namespace sim
