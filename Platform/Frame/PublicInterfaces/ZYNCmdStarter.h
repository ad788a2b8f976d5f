// A command-access item bound by name to a command header: a menu item.
#pragma once

#include "ZYNCmdAccess.h"
#include "ZYNCommandHeader.h"

class ZYNCmdStarter : public ZYNCmdAccess {
  ZYN_DECLARE_CLASS(ZYNCmdStarter)
 public:
  ZYNCmdStarter(const ZYNString& name, Persistence persistence);

  // Binds the starter to the header of that name; the second argument is the
  // platform's and changes nothing in the stand-in.
  void SetCommand(const ZYNString& headerName, int = 0) { _command = headerName; }
  const ZYNString& GetCommand() const { return _command; }
  // The registered header the starter is bound to (no reference added), or
  // null when none of that name is registered now. The argument is the
  // platform's; the stand-in always searches the list.
  ZYNCommandHeader* GetHeader(int = 0) const;

 protected:
  ~ZYNCmdStarter() override = default;

 private:
  ZYNString _command;
};
