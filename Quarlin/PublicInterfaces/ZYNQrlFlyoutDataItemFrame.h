// A fly-out item for a text frame: an icon with a suffix of up to three
// parts (top right, middle right, bottom right).
#pragma once

#include "ZYNQrlFlyoutDataItem.h"
#include "ZYNUnicodeString.h"

class ZYNQrlFlyoutDataItemFrame : public ZYNQrlFlyoutDataItem {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemFrame)
 public:
  ZYNQrlFlyoutDataItemFrame() = default;

  ZYNUnicodeString GetIconName() const { return _iconName; }
  void SetIconName(const ZYNUnicodeString& name) { _iconName = name; }
  void SetShortHelp(const ZYNUnicodeString& help) { _shortHelp = help; }
  ZYNUnicodeString GetSuffixTR() const { return _suffixTR; }
  ZYNUnicodeString GetSuffixMR() const { return _suffixMR; }
  ZYNUnicodeString GetSuffixBR() const { return _suffixBR; }
  // TR, MR and BR joined by single blanks, empty parts included.
  ZYNUnicodeString GetSuffix() const;
  // Takes the parts between blanks: the first is TR; MR and BR only when the
  // text has a second and third part (else they keep their value); further
  // parts are dropped.
  void SetSuffix(const ZYNUnicodeString& suffix);
  unsigned char GetVisibleFlagOfLabelTR() const { return _suffixTR.IsNull() ? 0 : 1; }
  unsigned char GetVisibleFlagOfLabelMR() const { return _suffixMR.IsNull() ? 0 : 1; }
  unsigned char GetVisibleFlagOfLabelBR() const { return _suffixBR.IsNull() ? 0 : 1; }

  ZYNUnicodeString GetShortHelp() override { return _shortHelp; }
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
