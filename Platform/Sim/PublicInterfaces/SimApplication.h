// Drives the application's idle time.
#pragma once

#include "SimGuard.h"

class ZYNCommand;

namespace sim::application {
// One idle time: every idle subscription present now is called once (those
// made meanwhile wait for the next one). A subscriber that is gone is not
// called: the journal gets "idle.deadSubscriber" and the subscription goes.
// Gives how many callbacks ran.
int RunIdle();
// Idle times until no subscription is left or `rounds` have run; gives how
// many ran.
int RunIdleUntilQuiet(int rounds = 100);
// Idle subscriptions of that subscriber now (of any kind).
int Subscriptions(const ZYNCommand* subscriber);
// Subscriptions alive now, of any subscriber.
int PendingSubscriptions();
// While on, MainApplication answers null (off at reset).
void SetAbsent(bool absent);
}  // namespace sim::application
