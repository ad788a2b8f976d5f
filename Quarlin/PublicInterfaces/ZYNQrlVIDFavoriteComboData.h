// The data of one favourite-combo line, as callers give it to the combo.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNPixelImage.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNQrlVIDFavoriteComboData : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteComboData)
 public:
  ZYNQrlVIDFavoriteComboData() = default;

  // The setters only store.
  ZYNString GetLineName() const { return _lineName; }
  void SetLineName(const ZYNString& name) { _lineName = name; }
  ZYNUnicodeString GetLabel() const { return _label; }
  void SetLabel(const ZYNUnicodeString& label) { _label = label; }
  ZYNUnicodeString GetIconName() const { return _iconName; }
  void SetIconName(const ZYNUnicodeString& name) { _iconName = name; }
  // No reference added.
  ZYNPixelImage* GetImage() const { return _image; }
  // Holds a reference to the image; null clears it.
  void SetImage(ZYNPixelImage* image);

 protected:
  ~ZYNQrlVIDFavoriteComboData() override;

 private:
  ZYNString _lineName;
  ZYNUnicodeString _label;
  ZYNUnicodeString _iconName;
  ZYNPixelImage* _image = nullptr;
};

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboData();
