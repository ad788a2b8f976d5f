// A value-format panel built in a page frame of the current editor, whose
// standard offers numerical displays, and the tests' view of the panel's
// private state.
#pragma once

#include <string>
#include <vector>

#include "DescriptionFixture.h"
#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimDialogWindows.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDescriptionWnd.h"
#include "ZYNDrwDimFrameValueFormat.h"

// Reads the panel's state and sets what reading a selection gives it.
class ZYNDrwDimFrameValueFormatProbe {
 public:
  using Frame = ZYNDrwDimFrameValueFormat;
  // Access to the private members depends on the panel's class naming this one as a friend, so the
  // probe has to keep its name and stay outside any namespace.
  static int Modified(const Frame& f) { return f._modified; }
  static int CumulReferenceFlag(const Frame& f) { return f._cumulReferenceFlag; }
  static int ReducedPage(const Frame& f) { return f._reducedPage; }
  // A non-zero value stands for a selection made of chamfers only, which lets a test reach that
  // state without reading any dimension.
  static void SetChamfer(Frame& f, int chamfer) { f._chamferDim = chamfer; }
  // Returned by reference so that a test can fill it. Entry i is the number of factors of the
  // description on line i of the main and dual combos; the linear combo has its own list below.
  static ZYNRawCollint& FactorCounts(Frame& f) { return f._descriptionFactorCounts; }
  static ZYNRawCollint& LinearFactorCounts(Frame& f) { return f._linearFactorCounts; }
  static ZYNListValZYNUnicodeString& DescriptionNames(Frame& f) { return f._descriptionNames; }
  // The reduced page makes no description window, so tests that use this need a panel made with
  // option 0.
  static ZYNDrwDescriptionWnd* Window(const Frame& f) { return f._descriptionWnd; }
  static ZYNDlgLabel* FractionMain(const Frame& f) { return f._labelDualValueFracMain; }
  static ZYNDlgLabel* FractionDual(const Frame& f) { return f._labelDualValueFracDual; }
  static ZYNDlgLabel* LinearMoreInfoLabel(const Frame& f) { return f._labelMoreInfoDual; }
  static ZYNDlgCombo* Reference(const Frame& f) { return f._comboReference; }
  static ZYNDlgCombo* PrecisionMain(const Frame& f) { return f._comboValuePrecision; }
  // Members that only the full page makes.
  static std::vector<const void*> FullPageMembers(const Frame& f) {
    // The members have different types. As plain addresses they fit in one list, which a test can
    // go through to see which were made.
    return {f._titleDimType,      f._frameDimType,           f._checkDriving,        f._frameLayoutTitle,
            f._frameDualValue,    f._comboDescriptionMain,   f._pushMoreInfoDual,    f._descriptionWnd,
            f._comboUnitOrder,    f._labelDualValueFracDual, f._comboValuePrecision, f._frameFake,
            f._editorFakeNumDual, f._editorFakeAlphaDual};
  }
  static HRESULT DisableForChamfer(Frame& f, ZYNDlgCombo* combo) { return f.DisableFormatComboForChamferDim(combo); }
  static void FillUnitOrder(Frame& f, ZYNDlgCombo* combo, int factors) { f.FillUnitOrder(combo, factors); }
  // Calls the reaction directly with a chosen sender, including one that no user action could
  // give, such as null or a control of another kind.
  static void MoreInfo(Frame& f, ZYNCommand* sender) { f.MoreInfo(sender, nullptr, nullptr); }
  static void EditorFake(Frame& f, ZYNCommand* sender) {
    f.EditorFake_GetEditFocusInNotification(sender, nullptr, nullptr);
  }
  // The notification is passed on because the reaction depends on it: without one the sender is
  // still enabled, but the panel is not marked modified.
  static void EnableWidget(Frame& f, ZYNCommand* sender, ZYNNotification* notification) {
    f.EnableWidget(sender, notification, nullptr);
  }
  static void SetDescription(Frame& f, ZYNCommand* sender, ZYNNotification* notification) {
    f.SetDescription(sender, notification, nullptr);
  }
  static void InitializeFake(Frame& f, const ZYNListValZYNBaseUnknown_var& d) { f.InitializeFakeValue(d); }
  static int InOutMode(Frame& f, ZYNIDrwDimDimension* d) { return f.GetInOutValueMode(d); }
  static ZYNListValZYNUnicodeString& LinearNames(Frame& f) { return f._linearDescriptionNames; }
  static int Chamfer(const Frame& f) { return f._chamferDim; }
  // The rounding is a static function of the panel, so it can be tested without a page or a frame.
  static double RoundFake(double value) { return Frame::RoundFakeForDisplay(value); }
  // The sender selects the set of controls: the main format combo refreshes the main precision
  // list, and another sender, even null, the dual one.
  static void RefreshFormat(Frame& f, ZYNCommand* sender) {
    f.ComboValueFormat_GetComboSelectNotification(sender, nullptr, nullptr);
  }
  // What applying the panel reads and calls.
  static void SetModified(Frame& f) { f._modified = 1; }
  static HRESULT SetInOut(Frame& f, const ZYNIDrwDimDimension_var& d, int mode) { return f.SetInOutValueMode(d, mode); }
};

namespace valfmt {

using Probe = ZYNDrwDimFrameValueFormatProbe;
using Strings = std::vector<std::string>;

// The page is a member with an initializer, so it exists before the constructor body of a derived
// fixture runs. That is why those constructors can call Make.
class ValueFormatFixture : public desctest::DescriptionFixture {
 protected:
  // Makes the panel (the reduced page for a non-zero option) and builds it.
  ZYNDrwDimFrameValueFormat* Make(int option = 0) {
    // The page is the parent and keeps the panel. A second call does not delete the first panel
    // but moves the member frame to the new one, so control pointers fetched earlier still belong
    // to the old panel and must be looked up again.
    frame = new ZYNDrwDimFrameValueFormat(page.get(), "ValueFormat", option);
    frame->Build();
    return frame;
  }
  template <class T = ZYNDialog>
  T* Control(const char* name) const {
    // Gives null both for an unknown name and for a control of another type. Make must have run
    // first, as frame is null until then.
    return dynamic_cast<T*>(frame->FindChild(name));
  }
  ZYNDlgCombo* Combo(const char* name) const { return Control<ZYNDlgCombo>(name); }
  int Modified() const { return Probe::Modified(*frame); }
  // The lines of a combo as numbers written with "%g", a selected one
  // marked with "*".
  static Strings Lines(const ZYNDlgCombo* combo) { return desctest::Lines(combo); }

  // Adopt takes over the reference that comes with new, so the page lives as long as the fixture.
  sim::Ref<ZYNDlgFrame> page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
  ZYNDrwDimFrameValueFormat* frame = nullptr;  // kept by the page
};

}  // namespace valfmt
