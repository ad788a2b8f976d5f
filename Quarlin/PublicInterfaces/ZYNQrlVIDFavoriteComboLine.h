// One line of a favourite combo: a label, an icon or image, a star button and
// a style that gives its role in the combo. Clicks on its buttons become the
// line's own events, which the combo handles.
#pragma once

#include "ZYNPixelImage.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"
#include "ZYNVidCtl.h"

class ZYNQrlVIDFavoriteComboLine : public ZYNVidCtl {
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteComboLine)
 public:
  enum Style : int {
    TopLine = 0,
    UsualLine = 1,
    FavoriteCopy = 2,
    SectionHeader = 3,
    UsualHeader = 4,
    FavoritesHeader = 5,
    TopLineWithButton = 6,
  };

  ZYNQrlVIDFavoriteComboLine();

  Style GetStyle() const { return _style; }
  ZYNString GetLineName() const { return _lineName; }
  ZYNUnicodeString GetLabel() const { return _label; }
  ZYNUnicodeString GetIconName() const { return _iconName; }
  ZYNUnicodeString GetTopLineBtnTooltip() const { return _topLineBtnTooltip; }
  unsigned char GetFavoriteButtonState() const { return _favoriteButtonState; }
  unsigned char GetIconVisibility() const { return _iconVisibility; }
  // No reference added; null when the line has no image.
  ZYNPixelImage* GetImage() const { return _image; }

  // Every setter but SetStyle announces its property.
  void SetStyle(Style style);
  void SetLineName(const ZYNString& name);
  void SetLabel(const ZYNUnicodeString& label);
  // A name with a file extension that the platform finds loads that image,
  // unless the line already holds one.
  void SetIconName(const ZYNUnicodeString& name);
  void SetTopLineBtnTooltip(const ZYNUnicodeString& tooltip);
  void SetFavoriteButtonState(const unsigned char& state);
  void SetIconVisibility(const unsigned char& visibility);
  // Holds a reference to the image; null keeps the image held.
  void SetImage(ZYNPixelImage* image);

  // Handlers that the line's style-sheet template raises.
  void FavoriteButtonPress(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);
  void FavoriteButtonEntry(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);
  void HeaderLabelPress(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);
  void TopLineButtonPress(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);

  // The line's events, made once (null while the framework has no event
  // factory).
  static ZYNSYPEvent* FavoriteButtonPressEvent();
  static ZYNSYPEvent* FavoriteButtonEntryEvent();
  static ZYNSYPEvent* TopLineButtonPressEvent();

 protected:
  ~ZYNQrlVIDFavoriteComboLine() override;
  void DescribeProperties(Properties& out) const override;

 private:
  void DispatchNew(ZYNSYPEvent* event);

  Style _style = TopLine;
  ZYNString _lineName;
  ZYNUnicodeString _label;
  ZYNUnicodeString _iconName;
  ZYNUnicodeString _topLineBtnTooltip;
  unsigned char _favoriteButtonState = 0;
  unsigned char _iconVisibility = 0;
  ZYNPixelImage* _image = nullptr;  // a reference is held
};
