// Base of the manipulators: commands that follow the pointer over what they
// manipulate and tell their father of it. The three notifications are named
// by the class names the getters give, to subscribe to with
// AddAnalyseNotificationCB: the pointer came over the manipulated object
// (preactivate, sent again while it moves there), left it (end of
// preactivate), or the object was picked (activate).
#pragma once

#include "ZYNCommand.h"

class ZYNManipulator : public ZYNCommand {
  ZYN_DECLARE_CLASS(ZYNManipulator)
 public:
  using ZYNCommand::ZYNCommand;

  static const char* GetZYNPreactivate();
  static const char* GetZYNEndPreactivate();
  static const char* GetZYNActivate();

 protected:
  ~ZYNManipulator() override;
};

// The notifications a manipulator sends to its father.
class ZYNPreactivate : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNPreactivate)
};
class ZYNEndPreactivate : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNEndPreactivate)
};
class ZYNActivate : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNActivate)
};
