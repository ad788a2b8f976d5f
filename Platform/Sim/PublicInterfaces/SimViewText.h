// View texts of the stand-in and what their placement reads: the text's
// context, anchor, position and characters, the generated result of a view
// with its hidden-line-removal box, and the standard's name.
#pragma once

#include "SimGuard.h"

#include <optional>
#include <string>

#include "SimObject.h"
#include "ZYN2DBoundingBox.h"
#include "ZYNIAnnEltInContext.h"
#include "ZYNIDftAnnotation.h"
#include "ZYNIDftStandard.h"
#include "ZYNIDrwResult.h"
#include "ZYNIDrwSubString.h"
#include "ZYNIDrwTextProperties.h"
#include "ZYNIHlrView.h"

namespace sim::drafting {

class EltInContextFacet : public ZYNIAnnEltInContext {
 public:
  HRESULT GetContext(ZYNBaseUnknown_var& contextOut) override;
  Object* context = nullptr;  // not owned; null: the annotation lies in no context
};

class TextPropertiesFacet : public ZYNIDrwTextProperties {
 public:
  // Gives `font` with `fontAnswer`; a failure leaves the name untouched.
  HRESULT GetTextFont(ZYNUnicodeString& fontName) override;
  HRESULT SetAnchorPoint(int& anchorPoint) override;
  std::string font;
  HRESULT fontAnswer = S_OK;
  int anchor = 0;         // 0: never set
  HRESULT answer = S_OK;  // a failure changes nothing
};

class AnnotationPositionFacet : public ZYNIDftAnnotation {
 public:
  HRESULT SetPosition(const ZYNMathPoint2D& positionIn, ZYNBaseUnknown* reference) override;
  std::optional<ZYNMathPoint2D> position;  // none: never moved
  bool referenceGiven = false;             // the last move named a reference element
  HRESULT answer = S_OK;                   // a failure changes nothing
};

// A plain text has no sub-string: the query fails and leaves the integers
// alone. `subStrings` makes it a text of sub-strings (the query answers S_OK
// with first, last and kind).
class SubStringFacet : public ZYNIDrwSubString {
 public:
  HRESULT GetSubString(int& first, int& last, int& kind) override;
  HRESULT GetText(ZYNUnicodeString& textOut) override;
  // Mode 1 gives the selected range (both 0: none); mode 0 gives 0 and 0
  // without a range and 1 and 1 with one (it tells only whether).
  HRESULT GetSubStringRange(int& firstOut, int& lastOut, const int& mode) override;
  std::string text;
  int rangeFirst = 0, rangeLast = 0;
  HRESULT textAnswer = S_OK;  // a failure leaves the output untouched
  bool subStrings = false;
  int first = 1, last = 1, kind = 0;
};

// The generated result of a view.
class DrwResultFacet : public ZYNIDrwResult {
 public:
  bool HasResult() override { return hasResult; }
  HRESULT GetResult(ZYNBaseUnknown_var& resultOut) override;
  bool hasResult = false;
  Ref<ZYNBaseUnknown> result;
};

// Hands out a new box of the result, or none.
class HlrViewFacet : public ZYNIHlrView {
 public:
  ZYNDraftingBox2D* Get2DBox() override;
  std::optional<ZYN2DBoundingBox> box;
};

class DftStandardFacet : public ZYNIDftStandard {
 public:
  wchar_t* GetStandardName() override;
  std::optional<std::wstring> name;  // none: no name
};

// Marks an object that ZYNDftModelToolbox::DeleteSpec refuses to delete.
class UndeletableFacet : public ZYNBaseUnknown {};

// A new view text of the view (owned by it, not yet the view's own text):
// an element of late type "AnnViewText" with `extent` that answers
// ZYNIAnnEltInContext (the view), ZYNIDrwTextProperties, ZYNIDftAnnotation
// and ZYNIDrwSubString (`text`).
Object* AddViewTextElement(Object& view, const std::string& text, const ZYN2DBoundingBox& extent = {0, 10, -5, 0});
// Gives the view a generated result: a hidden-line-removal view with that
// box (none: the result has no box). Gives the result's object.
Object* SetHlrResult(Object& view, std::optional<ZYN2DBoundingBox> box);
// A 3D-annotation view added to the sheet (late type "ZYNTPSView" or
// "ZYNTPSExtractionView"): a view whose class is a kind of its late type.
Object* AddAnnotationView(Object& sheet, const std::string& name, const std::string& lateType = "ZYNTPSView");
// Boxes handed out by hidden-line-removal views and not yet deleted.
long LiveDraftingBoxes();

}  // namespace sim::drafting
