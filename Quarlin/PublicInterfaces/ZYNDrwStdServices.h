// The drafting standard of the current editor's working view, and the fonts,
// sizes, descriptions, tolerance values and fixed-size frames it allows, each
// with a built-in fallback. The caller owns and releases every interface
// pointer it receives.
#pragma once

#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDftStyleManager.h"
#include "ZYNIDrwStandard.h"
#include "ZYNLists.h"

class ZYNDrwStdServices {
 public:
  enum NumDispType : std::int32_t { AllNumDisp = 0, LengthNumDisp = 1, AngleNumDisp = 2 };
  enum TolerType : std::int32_t {
    AllToler = 0,
    NumericalToler = 1,
    AlphanumericalToler = 2,
    BiAlphanumericalToler = 3,
    MultipleToler = 4
  };

  static HRESULT GetStandardFromCurrentView(ZYNIDrwStandard** out);
  // The annotation standard of the current view's standard.
  static HRESULT GetAnnotStdFromEditor(ZYNBaseUnknown** out);
  static HRESULT GetStyleManagerFromCurrentView(ZYNIDftStyleManager** out);
  static HRESULT GetStyleManagerFromEditor(ZYNIDftStyleManager** out);

  // The default font, chosen within `allowed`; the element's standard when an
  // element is given, else the current view's.
  static ZYNUnicodeString GetStdFontName(const ZYNListValZYNUnicodeString& allowed,
                                         ZYNIDftElementWithStandard* element);
  // The short names of the installed fonts that the current standard allows.
  static ZYNListValZYNUnicodeString GetStdFontNameList();
  // The default text size, chosen within `allowed`.
  static double GetStdFontSize(const ZYNRawColldouble& allowed);
  // The text sizes the current standard allows.
  static ZYNRawColldouble GetStdFontSizeList();

  // The default numerical-display description, chosen within `names`.
  static ZYNUnicodeString GetStdNumDispDescr(const ZYNListValZYNUnicodeString& names, NumDispType kind);
  // The same; `builtIn` tells whether the standard gave no default of its own.
  static ZYNUnicodeString GetStdNumDispDescr(const ZYNListValZYNUnicodeString& names, NumDispType kind, bool& builtIn);
  static ZYNListValZYNUnicodeString GetStdNumDispDescrList(NumDispType kind);
  // The default tolerance description, chosen within `names`.
  static ZYNUnicodeString GetStdTolerDescr(const ZYNListValZYNUnicodeString& names, TolerType kind);
  static ZYNListValZYNUnicodeString GetStdTolerDescrList(TolerType kind);
  // The tolerance values of the current standard and the position of the
  // default among them (0 when none).
  static ZYNListValZYNUnicodeString GetStdToleranceList(const TolerType& kind, int& defaultPosition);

  // The fixed-size frames of the current standard: names, types (1 to 21)
  // and, for each, the sizes that tell it apart from the frames of its type.
  static HRESULT GetStdFixedFrameList(ZYNListValZYNUnicodeString& names, ZYNRawCollint& types,
                                      ZYNListValZYNUnicodeString& sizeTexts);

  ZYNDrwStdServices() = delete;

 private:
  static ZYNListValZYNUnicodeString GetToleranceList(ZYNIDrwStandard* standard, const char* key, int& defaultPosition);
  static double GetPrecisionValue(double value, int digits);
};
