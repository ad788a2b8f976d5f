// Annotation data of a standard: its fixed-size frames and engineering
// symbols.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDftAnnDataFromStd;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDftAnnDataFromStd : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftAnnDataFromStd, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT Slot9() { return E_NOTIMPL; }
  virtual HRESULT Slot10() { return E_NOTIMPL; }
  virtual HRESULT Slot11() { return E_NOTIMPL; }
  virtual HRESULT Slot12() { return E_NOTIMPL; }
  virtual HRESULT Slot13() { return E_NOTIMPL; }
  virtual HRESULT Slot14() { return E_NOTIMPL; }
  virtual HRESULT Slot15() { return E_NOTIMPL; }
  virtual HRESULT Slot16() { return E_NOTIMPL; }
  virtual HRESULT Slot17() { return E_NOTIMPL; }
  virtual HRESULT Slot18() { return E_NOTIMPL; }
  virtual HRESULT Slot19() { return E_NOTIMPL; }
  virtual HRESULT Slot20() { return E_NOTIMPL; }
  virtual HRESULT Slot21() { return E_NOTIMPL; }
  virtual HRESULT Slot22() { return E_NOTIMPL; }
  virtual HRESULT Slot23() { return E_NOTIMPL; }
  // 24: the standard's frame type of a frame.
  virtual HRESULT GetFrameType(const ZYNUnicodeString& name, int& type) = 0;
  virtual HRESULT Slot25() { return E_NOTIMPL; }
  // 26: the description of a frame: its frame type, an integer, four lengths
  // and two further reals, lengths in millimetres.
  virtual HRESULT GetFrameDescription(const ZYNUnicodeString& name, int& type, int& value, double (&lengths)[4],
                                      double (&extra)[2]) = 0;
  // 27: the names of the standard's fixed-size frames, appended to `names`.
  virtual HRESULT GetFixedSizeFrameNames(ZYNListValZYNUnicodeString& names) = 0;
  // 28: the font and the character(s) that draw a symbol as text.
  virtual HRESULT GetSymbolFontAndCharacter(const ZYNUnicodeString& symbol, ZYNUnicodeString& font,
                                            ZYNUnicodeString& character) {
    (void)symbol, (void)font, (void)character;
    return E_NOTIMPL;
  }
  virtual HRESULT Slot29() { return E_NOTIMPL; }
  // 30: the image data of a symbol in the small and normal sizes: with 0,
  // Base64 pixels; with 0x00040201, the base name of an image file; another
  // non-negative code: no image data.
  virtual HRESULT GetSymbolImageData(const ZYNUnicodeString& symbol, ZYNUnicodeString& small,
                                     ZYNUnicodeString& normal) {
    (void)symbol, (void)small, (void)normal;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIDftAnnDataFromStd);
