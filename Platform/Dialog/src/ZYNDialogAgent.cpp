#include "ZYNDialogAgent.h"

#include "SimJournal.h"

ZYN_IMPLEMENT_CLASS(ZYNDialogAgent, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYNDialogAgent", "Dialog")

ZYNDialogAgent::ZYNDialogAgent(const ZYNString& name) : ZYNCommand(nullptr, name) {}

ZYNDialogAgent::~ZYNDialogAgent() {
  // A sender that outlives the agent must not call into it; the agent held
  // each sender so that the sender could not go first.
  for (auto& [sender, id] : _subscriptions) {
    sender->RemoveAnalyseNotificationCB(id);
    sender->Release();
  }
}

void ZYNDialogAgent::AcceptOnNotify(ZYNCommand* sender, ZYNNotification* notification) {
  if (!sender || !notification) return;
  _accepted.emplace_back(sender, notification);
  // The stand-in delivers a notification first to its sender: the agent
  // listens there, which keeps it from the sender's fathers as the platform
  // does.
  ZYNString className = notification->IsA();
  int id = sender->AddAnalyseNotificationCB(
      sender, className.c_str(), [this, sender, notification](ZYNCommand* from, ZYNNotification* received, void*) {
        if (from != sender || received != notification) return;
        ++_received;
        sim::Journal::Record("dialogAgent.accept",
                             {{"agent", GetName()}, {"sender", sender->GetName()}, {"class", received->IsA()}});
      });
  sender->AddRef();
  _subscriptions.emplace_back(sender, id);
}
