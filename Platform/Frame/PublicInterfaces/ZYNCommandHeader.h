// Command headers: what a menu item starts, found by name in the platform's
// list of registered headers. Availability is the header's, so every item
// bound to a header shows it.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNCommandHeader : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNCommandHeader)
 public:
  ZYNCommandHeader() = default;

  // The registered header of that name (no reference added: the list keeps
  // it), or null. The second argument is the platform's; the stand-in's list
  // has a single search.
  static ZYNCommandHeader* GetHeaderFromList(const ZYNString& name, int = 0);

  // These two keep adjacent slots, the unavailable one following.
  virtual void BecomeAvailable() { _available = true; }
  virtual void BecomeUnavailable() { _available = false; }
  // Starts what the header starts, as when the user picks it.
  virtual HRESULT StartCommand();

  bool IsAvailable() const { return _available; }

  // The text and icon shown for every item bound to the header, in place of
  // its resources; the second arguments are the platform's and change
  // nothing in the stand-in.
  void SetTitle(const ZYNUnicodeString& title, int = 0) { _title = title; }
  const ZYNUnicodeString& GetTitle() const { return _title; }
  void SetIconName(const ZYNUnicodeString& name, int = 0) { _iconName = name; }
  const ZYNUnicodeString& GetIconName() const { return _iconName; }

 protected:
  ~ZYNCommandHeader() override = default;

 private:
  bool _available = true;
  ZYNUnicodeString _title;
  ZYNUnicodeString _iconName;
};
