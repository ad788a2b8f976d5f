// Commands, notifications and the end-of-transaction cleaner.
#pragma once

#include <functional>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNNotification : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNNotification)
 public:
  ZYNNotification() = default;

 protected:
  ~ZYNNotification() override;
};

class ZYNCommand : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNCommand)
 public:
  using Method = void (ZYNCommand::*)(ZYNCommand* sender, ZYNNotification* notification, void* data);
  using Callback = std::function<void(ZYNCommand* sender, ZYNNotification* notification, void* data)>;

  explicit ZYNCommand(ZYNCommand* father = nullptr, const ZYNString& name = ZYNString());

  ZYNCommand* GetFather() const { return _father; }
  void SetFather(ZYNCommand* father) { _father = father; }
  const ZYNString& GetName() const { return _name; }
  void SetName(const ZYNString& name) { _name = name; }

  // Runs `method` of this command (with `data`) when `sender` (null: any
  // sender) sends `notification` (null: any notification) to this command or
  // to one of its children that does not handle it. Gives the callback's id.
  int AddAnalyseNotificationCB(ZYNCommand* sender, ZYNNotification* notification, Method method, void* data);
  // The same, matching notifications by class name (kind-of test).
  int AddAnalyseNotificationCB(ZYNCommand* sender, const char* notificationClass, Method method, void* data);
  // Stand-in convenience for tests: any callable.
  int AddAnalyseNotificationCB(ZYNCommand* sender, const char* notificationClass, Callback callback);
  void RemoveAnalyseNotificationCB(int id);

  // Delivers the notification to `receiver`: the first command from the
  // receiver up its fathers that has a matching callback runs it.
  void SendNotification(ZYNCommand* receiver, ZYNNotification* notification);
  // The object of the named class that a notification of this command
  // carries (no reference added), or null.
  ZYNBaseUnknown* SendObject(const char* className, ZYNNotification* notification) const;

  // Asks the platform to destroy the command at the next occasion.
  virtual void RequestDelayedDestruction();

 protected:
  ~ZYNCommand() override;
  bool _destructionRequested = false;

 private:
  struct Subscription {
    int id;
    ZYNCommand* sender;
    ZYNNotification* notification;
    std::string notificationClass;
    Callback callback;
  };
  friend class ZYNNotification;
  static void ForgetSubscriptionsOf(const ZYNBaseUnknown* gone);
  bool Handle(ZYNCommand* sender, ZYNNotification* notification);
  ZYNCommand* _father = nullptr;
  ZYNString _name;
  std::vector<Subscription> _subscriptions;
};

// Frees objects at the end of the current transaction.
class ZYNCleaner {
 public:
  // Takes over one reference of the object and releases it then.
  static void DeleteOnTransactionEnd(ZYNBaseUnknown* object);
};
