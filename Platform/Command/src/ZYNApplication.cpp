/*
 * Keeps the callbacks that commands want run when the application is idle, and runs them when
 * RunIdle is called. Subscribe and RemoveSubscribe edit one process-wide list, which RunIdle
 * walks; only subscriptions of kind 2 are run, again on each pass until they are removed. The list
 * refers to commands weakly, so a subscription does not keep its subscriber alive, and RunIdle
 * drops an entry whose subscriber is gone. Subscribing, unsubscribing and finding a dead
 * subscriber are written to the journal.
 */
#include "ZYNApplication.h"

#include <algorithm>
#include <vector>

#include "SimApplication.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "ZYNCommand.h"
#include "ZYNWeakRef.h"

// The friend that can reach the private constructor; it makes the single application on first use.
struct ZYNApplicationAccess {
  static ZYNApplication& Instance() {
    static ZYNApplication application;
    return application;
  }
};

namespace {
struct Subscription {
  long id;
  int kind;
  ZYNBaseUnknown_WR subscriber;
  ZYNBaseUnknown_WR other;
  ZYNApplication::Callback callback;
};
struct IdleState {
  std::vector<Subscription> subscriptions;
  long nextId = 1;
  bool absent = false;
};
// Allocated once and never freed, so the state can still be used while other static objects are
// being destroyed.
IdleState& State() {
  static auto* state = new IdleState();
  return *state;
}
// `nextId` is left running, so an id from before a reset is never given to a later subscription.
const bool g_reset = sim::RegisterReset([] {
  State().subscriptions.clear();
  State().absent = false;
});

std::string NameOf(const ZYNCommand* c) { return c ? std::string(c->GetName()) : std::string(); }
}  // namespace

ZYNApplication* ZYNApplication::MainApplication() {
  if (State().absent) return nullptr;
  return &ZYNApplicationAccess::Instance();
}

// Equal subscriptions are not merged: subscribing twice makes the callback run twice per pass.
// `other` may be null.
HRESULT ZYNApplication::Subscribe(int kind, ZYNCommand* subscriber, ZYNCommand* other, Callback callback) {
  if (!subscriber || !callback) return E_INVALIDARG;
  IdleState& s = State();
  s.subscriptions.push_back({s.nextId++, kind, ZYNBaseUnknown_WR(subscriber), ZYNBaseUnknown_WR(other), callback});
  sim::Journal::Record(
      "idle.subscribe",
      {{"kind", std::to_string(kind)}, {"subscriber", NameOf(subscriber)}, {"class", subscriber->IsA()}});
  return S_OK;
}

// Removes every subscription of that kind for the subscriber, whatever its callback; S_FALSE tells
// that there was none.
HRESULT ZYNApplication::RemoveSubscribe(int kind, ZYNCommand* subscriber) {
  if (!subscriber) return E_INVALIDARG;
  auto& list = State().subscriptions;
  auto removed =
      std::erase_if(list, [&](const Subscription& s) { return s.kind == kind && s.subscriber.Refers(subscriber); });
  sim::Journal::Record(
      "idle.unsubscribe",
      {{"kind", std::to_string(kind)}, {"subscriber", NameOf(subscriber)}, {"removed", std::to_string(removed)}});
  return removed ? S_OK : S_FALSE;
}

namespace sim::application {

// Works from the ids noted at the start. A subscription added by a callback waits for the next
// pass, and one removed before its turn is skipped.
int RunIdle() {
  IdleState& s = State();
  std::vector<long> now;
  for (const Subscription& sub : s.subscriptions)
    if (sub.kind == 2) now.push_back(sub.id);
  int ran = 0;
  for (long id : now) {
    // A callback may remove or add subscriptions, or destroy subscribers.
    auto it = std::find_if(s.subscriptions.begin(), s.subscriptions.end(),
                           [id](const Subscription& sub) { return sub.id == id; });
    if (it == s.subscriptions.end()) continue;
    // This reference keeps the subscriber alive until its callback has returned.
    ZYNBaseUnknown_var subscriber = it->subscriber.Get();
    if (!subscriber) {
      sim::Journal::Record("idle.deadSubscriber", {{"kind", std::to_string(it->kind)}});
      s.subscriptions.erase(it);
      continue;
    }
    ZYNBaseUnknown_var other = it->other.Get();
    // Copied out first, because the callback may change the list and so invalidate `it`.
    ZYNApplication::Callback callback = it->callback;
    int kind = it->kind;
    ++ran;
    callback(static_cast<ZYNCommand*>(subscriber.get()), kind, static_cast<ZYNCommand*>(other.get()));
  }
  return ran;
}

// `rounds` bounds the loop, since a subscription that is never removed would keep it going: one
// such callback of kind 2 with 3 rounds gives 3.
int RunIdleUntilQuiet(int rounds) {
  int ran = 0;
  for (int i = 0; i < rounds && !State().subscriptions.empty(); ++i) ran += RunIdle();
  return ran;
}

int Subscriptions(const ZYNCommand* subscriber) {
  return static_cast<int>(std::count_if(State().subscriptions.begin(), State().subscriptions.end(),
                                        [&](const Subscription& s) { return s.subscriber.Refers(subscriber); }));
}

int PendingSubscriptions() { return static_cast<int>(State().subscriptions.size()); }

void SetAbsent(bool absent) { State().absent = absent; }

}  // namespace sim::application
