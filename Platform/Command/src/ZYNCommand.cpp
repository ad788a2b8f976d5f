/*
 * Delivers notifications along the chain of command fathers and holds objects whose release is put
 * off. SendNotification starts at the receiver and climbs until Handle finds a matching
 * subscription. The commands share a list of live commands, through which a dying command or
 * notification erases the subscriptions that name it. Two further lists each hold references to
 * release later: RunDelayedDestructions empties one and EndTransaction the other.
 */
#include "ZYNCommand.h"

#include <algorithm>

#include "SimCommand.h"
#include "SimJournal.h"
#include "SimReset.h"

namespace {
// Shared by all commands, so an id is unique across them and not just within one.
int g_nextSubscription = 1;
std::vector<ZYNBaseUnknown*>& Delayed() {
  static auto* pending = new std::vector<ZYNBaseUnknown*>();
  return *pending;
}
std::vector<ZYNBaseUnknown*>& TransactionEnd() {
  static auto* pending = new std::vector<ZYNBaseUnknown*>();
  return *pending;
}
// Live commands: a command or notification that dies takes the subscriptions
// naming it with it, so that a new object at the same address never receives
// the old callbacks.
std::vector<ZYNCommand*>& LiveCommands() {
  static auto* live = new std::vector<ZYNCommand*>();
  return *live;
}
// The second call is made only when the first released nothing, so objects waiting for the
// transaction's end go once no delayed destruction is left. The loop ends when both lists are
// empty.
const bool g_reset = sim::RegisterReset(
    [] {
      // Destructions may request more of them: run until none is left.
      while (sim::RunDelayedDestructions() > 0 || sim::EndTransaction() > 0) {
      }
    },
    10);
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNNotification, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNNotification", "Command")
ZYN_IMPLEMENT_CLASS(ZYNCommand, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNCommand", "Command")

ZYNCommand::ZYNCommand(ZYNCommand* father, const ZYNString& name) : _father(father), _name(name) {
  LiveCommands().push_back(this);
}

ZYNCommand::~ZYNCommand() {
  std::erase(LiveCommands(), this);
  ForgetSubscriptionsOf(this);
}

// Compares addresses only and never uses `gone` as an object, because it is called from
// destructors.
void ZYNCommand::ForgetSubscriptionsOf(const ZYNBaseUnknown* gone) {
  for (ZYNCommand* c : LiveCommands())
    std::erase_if(c->_subscriptions, [gone](const Subscription& s) {
      return s.sender == gone || static_cast<const ZYNBaseUnknown*>(s.notification) == gone;
    });
}

ZYNNotification::~ZYNNotification() { ZYNCommand::ForgetSubscriptionsOf(this); }

// The stored wrapper passes the `data` given here and ignores the one from Handle, which is null.
// With a null method the subscription still matches, so it stops the notification from climbing
// further without running anything.
int ZYNCommand::AddAnalyseNotificationCB(ZYNCommand* sender, ZYNNotification* notification, Method method, void* data) {
  int id = g_nextSubscription++;
  Callback call;
  if (method) call = [this, method](ZYNCommand* s, ZYNNotification* n, void* d) { (this->*method)(s, n, d); };
  _subscriptions.push_back({id, sender, notification, {}, [call, data](ZYNCommand* s, ZYNNotification* n, void*) {
                              if (call) call(s, n, data);
                            }});
  return id;
}

// Adds a subscription open to any notification, then narrows it by class. This relies on the new
// entry being the last of the list. A null class name leaves it open.
int ZYNCommand::AddAnalyseNotificationCB(ZYNCommand* sender, const char* notificationClass, Method method, void* data) {
  int id = AddAnalyseNotificationCB(sender, static_cast<ZYNNotification*>(nullptr), method, data);
  _subscriptions.back().notificationClass = notificationClass ? notificationClass : "";
  return id;
}

// The callable is stored as it is, without the wrapper above, so its `data` argument is null.
int ZYNCommand::AddAnalyseNotificationCB(ZYNCommand* sender, const char* notificationClass, Callback callback) {
  int id = g_nextSubscription++;
  _subscriptions.push_back({id, sender, nullptr, notificationClass ? notificationClass : "", std::move(callback)});
  return id;
}

void ZYNCommand::RemoveAnalyseNotificationCB(int id) {
  std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
}

// Gathers copies of the matching callbacks before running them. A subscription added by a callback
// therefore first counts for the next notification. The answer comes from the local list, so no
// member is read after the callbacks have run.
bool ZYNCommand::Handle(ZYNCommand* sender, ZYNNotification* notification) {
  std::vector<Callback> matching;
  for (const Subscription& s : _subscriptions) {
    if (s.sender && s.sender != sender) continue;
    if (s.notification && s.notification != notification) continue;
    // A null notification never matches a subscription that names a class.
    if (!s.notificationClass.empty() && !(notification && notification->IsAKindOf(s.notificationClass.c_str())))
      continue;
    matching.push_back(s.callback);
  }
  // Callbacks may add or remove subscriptions, or destroy this command.
  for (const Callback& c : matching)
    if (c) c(sender, notification, nullptr);
  return !matching.empty();
}

// The journal entry is made before delivery, so a notification that nobody handles is recorded
// too. The father is asked for only after Handle answered false, which means that no callback ran
// and `c` is still there.
void ZYNCommand::SendNotification(ZYNCommand* receiver, ZYNNotification* notification) {
  sim::Journal::Record("notification.send",
                       {{"from", _name},
                        {"to", receiver ? std::string(receiver->GetName()) : std::string("(none)")},
                        {"class", notification ? notification->IsA() : "(none)"}});
  for (ZYNCommand* c = receiver; c; c = c->GetFather())
    if (c->Handle(this, notification)) return;
}

// A notification here carries itself.
ZYNBaseUnknown* ZYNCommand::SendObject(const char* className, ZYNNotification* notification) const {
  return className && notification && notification->IsAKindOf(className) ? notification : nullptr;
}

// The flag lets a command be queued once only; a second entry would release a reference twice.
void ZYNCommand::RequestDelayedDestruction() {
  if (_destructionRequested) return;
  _destructionRequested = true;
  sim::Journal::Record("command.delayedDestruction", {{"name", _name}, {"class", IsA()}});
  Delayed().push_back(this);
}

// Repeated calls are not merged: each one must bring a reference of its own, because each entry is
// released once.
void ZYNCleaner::DeleteOnTransactionEnd(ZYNBaseUnknown* object) {
  if (object) TransactionEnd().push_back(object);
}

namespace sim {
// The list is swapped out first because a release may queue more objects. Those go to the emptied
// list and wait for the next call; the count covers this batch only. EndTransaction works the same
// way.
int RunDelayedDestructions() {
  std::vector<ZYNBaseUnknown*> now;
  now.swap(Delayed());
  for (ZYNBaseUnknown* c : now) c->Release();
  return static_cast<int>(now.size());
}
int EndTransaction() {
  std::vector<ZYNBaseUnknown*> now;
  now.swap(TransactionEnd());
  for (ZYNBaseUnknown* o : now) o->Release();
  return static_cast<int>(now.size());
}
int PendingTransactionObjects() { return static_cast<int>(TransactionEnd().size()); }
}  // namespace sim
