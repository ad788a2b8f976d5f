// A dialog agent: a command that takes chosen notifications of chosen
// dialog controls, so that a state command can wait for them.
#pragma once

#include <utility>
#include <vector>

#include "ZYNCommand.h"

class ZYNDialogAgent : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNDialogAgent)
 public:
  explicit ZYNDialogAgent(const ZYNString& name);

  // From now on the agent takes `notification` when `sender` sends it; the
  // sender's own fathers no longer see it.
  void AcceptOnNotify(ZYNCommand* sender, ZYNNotification* notification);

  // Stand-in side: the pairs accepted, in order, and how many notifications
  // the agent took.
  const std::vector<std::pair<ZYNCommand*, ZYNNotification*>>& GetAccepted() const { return _accepted; }
  int GetReceivedCount() const { return _received; }

 protected:
  ~ZYNDialogAgent() override;

 private:
  std::vector<std::pair<ZYNCommand*, ZYNNotification*>> _accepted;
  std::vector<std::pair<ZYNCommand*, int>> _subscriptions;
  int _received = 0;
};
