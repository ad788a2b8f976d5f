// The view text of a view (the annotation that names it): created and
// placed next to the view's visualisation bounds, at one of six places the
// caller chooses or at the place that the view's drafting standard
// prescribes ("View.ViewText.Alignment"). For views whose standard is older
// than view texts, the creation can instead centre the text below the
// view's hidden-line-removal result.
//
// Results: S_OK; the positive answers of the view's view-text access passed
// on (S_FALSE, 0x00040201); 0x00040201 when alignment is refused or the
// standard is too old; E_FAIL for a rejected alignment or an unknown
// standard value; E_UNEXPECTED for any other failure. A view text that was
// created stays when a later step fails.
#pragma once

#include "ZYN2DBoundingBox.h"
#include "ZYNPathElement.h"

class ZYNDlcViewTextToolbox {
 public:
  // Where the text goes, numbered like a three-by-three grid read row by row
  // from the top; the middle row (4 to 6) is not offered.
  enum ViewTextAlignment : int {
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 3,
    BottomLeft = 7,
    BottomCenter = 8,
    BottomRight = 9
  };

  // Creates the view's view text and places it by the standard, next to the
  // bounds of the view shown in `path` (null: no context). With
  // `removeIfEmpty` a new text without characters is deleted again; with
  // `fallback` a view whose standard is too old gets its text centred below
  // its generated result.
  static HRESULT CreateAndPositionViewText(const ZYNBaseUnknown_var& view, const ZYNPathElement* path,
                                           unsigned char removeIfEmpty, unsigned char fallback);
  // The same next to the given box (sheet coordinates).
  static HRESULT CreateAndPositionViewText(const ZYNBaseUnknown_var& view, ZYN2DBoundingBox box,
                                           unsigned char removeIfEmpty, unsigned char fallback);
  // Places the view's existing view text at `alignment` of the view's bounds.
  static HRESULT PositionViewText(const ZYNBaseUnknown_var& view, const ZYNPathElement& path,
                                  ViewTextAlignment alignment);
  // Places it where the view's standard says, next to the view's bounds
  // (S_OK without placing it when nothing bounds the view) or next to the
  // given box.
  static HRESULT PositionViewTextAccordingToStandard(const ZYNBaseUnknown_var& view, const ZYNPathElement& path);
  static HRESULT PositionViewTextAccordingToStandard(const ZYNBaseUnknown_var& view, ZYN2DBoundingBox box);

  ZYNDlcViewTextToolbox() = delete;

 private:
  static HRESULT CreateAndPositionViewText(const ZYNBaseUnknown_var& view, unsigned char usePath,
                                           const ZYNPathElement* path, ZYN2DBoundingBox box,
                                           unsigned char removeIfEmpty, unsigned char fallback);
  static HRESULT PositionViewText(const ZYNBaseUnknown_var& viewText, const ZYN2DBoundingBox& box,
                                  ViewTextAlignment alignment);
  static HRESULT PositionViewTextAccordingToStandard(const ZYNBaseUnknown_var& view, unsigned char usePath,
                                                     const ZYNPathElement& path, ZYN2DBoundingBox box);
  // The view's visualisation bounds shown in `path`, on the sheet.
  static HRESULT ComputeBoundingBox(const ZYNBaseUnknown_var& view, const ZYNPathElement& path, ZYN2DBoundingBox& box);
};
