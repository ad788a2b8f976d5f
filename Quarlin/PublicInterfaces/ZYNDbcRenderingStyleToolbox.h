// Rendering styles (bit sets of view modes) of 2D-layout views, kept
// compatible with the mode of the layout viewer: a style the viewer cannot
// show is reported in a warning box and, when the user agrees or the setting
// "ForceRenderStyleOnLayoutViewer" says so, added to the viewer's mode.
#pragma once

#include "ZYNI2DLRenderingMode.h"
#include "ZYNLists.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNDbcRenderingStyleToolbox {
 public:
  // How a style is applied to a view. Callers may pass other values (they
  // change no view), hence the fixed underlying type.
  enum Mode : int {
    // The view's style becomes the given one.
    ReplaceStyle = 0,
    // The given bits are added to a view's style that has none of them.
    AddStyle = 1
  };

  // Warns when the new style, replacing the old one on the object's views,
  // conflicts with their viewers' modes. Writes nothing. S_OK, or
  // E_UNEXPECTED when the object has no views.
  static HRESULT CheckRenderingStylesCompatibility(const ZYNI2DLRenderingMode_var& object, const int& oldStyle,
                                                   const int& newStyle);
  // Applies the style to the views (style 0 resets them) and, when it
  // changed a view and the layout viewer lacks some of its bits, asks to
  // extend the viewer of the first view; `viewerMode` receives the extended
  // mode, else -1. S_OK; S_FALSE when the user declined; E_UNEXPECTED when
  // the setting cannot be read (the views written stay written).
  static HRESULT SetRenderingStyleOnView(ZYNListValZYNBaseUnknown_var& views, const int& style, const Mode& mode,
                                         int& viewerMode);

  ZYNDbcRenderingStyleToolbox() = delete;

 private:
  // The text of the key in the toolbox's catalog; the appearance view modes
  // have texts of their own (the key suffixed "_New").
  static ZYNUnicodeString GetRenderingStyleText(const ZYNString& key);
};
