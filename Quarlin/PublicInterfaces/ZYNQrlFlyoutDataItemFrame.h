// A fly-out item for a text frame: an icon with a suffix of up to three
// parts (top right, middle right, bottom right).
#pragma once

#include "ZYNQrlFlyoutDataItem.h"
#include "ZYNUnicodeString.h"

class ZYNQrlFlyoutDataItemFrame : public ZYNQrlFlyoutDataItem {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemFrame)
 public:
  ZYNQrlFlyoutDataItemFrame() = default;

  ZYNUnicodeString GetIconName() const;
  void SetIconName(const ZYNUnicodeString& name);
  void SetShortHelp(const ZYNUnicodeString& help);
  ZYNUnicodeString GetSuffixTR() const;
  ZYNUnicodeString GetSuffixMR() const;
  ZYNUnicodeString GetSuffixBR() const;
  // TR, MR and BR joined by single blanks, empty parts included.
  ZYNUnicodeString GetSuffix() const;
  // Takes the parts between blanks: the first is TR; MR and BR only when the
  // text has a second and third part (else they keep their value); further
  // parts are dropped.
  void SetSuffix(const ZYNUnicodeString& suffix);
  unsigned char GetVisibleFlagOfLabelTR() const;
  unsigned char GetVisibleFlagOfLabelMR() const;
  unsigned char GetVisibleFlagOfLabelBR() const;

  ZYNUnicodeString GetShortHelp() override;
  ZYNUnicodeString GetStyleSheet() override;
  ZYNUnicodeString GetUsualDataTemplate(int kind) override;
  ZYNUnicodeString GetTopLineDataTemplate(int kind) override;

 protected:
  ~ZYNQrlFlyoutDataItemFrame() override = default;

 private:
  ZYNUnicodeString _suffixTR;
  ZYNUnicodeString _suffixMR;
  ZYNUnicodeString _suffixBR;
  ZYNUnicodeString _iconName;
  ZYNUnicodeString _shortHelp;
};

ZYNBaseUnknown* fctCreateZYNQrlFlyoutDataItemFrame();
