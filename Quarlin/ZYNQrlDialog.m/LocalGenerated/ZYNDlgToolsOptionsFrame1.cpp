/*
 * Builds a section of an options page: a header with title and chevron, a body with an icon column
 * and an options frame, and some space below. Build creates the complete tree of controls, lays it
 * out, and then removes the parts that the style flags do not want. It reads _style and _iconName,
 * so both must be set before it is called. Pointers to removed parts are set to null, and the
 * methods that run later test them. The chevron calls Action_CollapseSection, which hides or shows
 * the body while the header stays.
 */
#include "ZYNDlgToolsOptionsFrame1.h"

#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDlgToolsOptionsFrame1, ZYNDlgFrame::MetaObject())

namespace {
constexpr ZYNDlgStyle kFrameStyle = 0xC0000;
// Used for the header title frame, the one frame here whose children are placed by grid
// constraints instead of attachments.
constexpr ZYNDlgStyle kGridFrameStyle = 0xC0001;
constexpr ZYNDlgStyle kChevronStyle = 0x80000;
// Attached on all four sides, with a constant height.
constexpr int kHeaderCellFlags = 0x5E;
// These two icon names also hold the state of the section: the toggle reads the button's icon to
// know whether it is expanded. Setting another icon on the button would make the next click take
// the expanding branch.
const char* const kExpanded = "I_ChevronsUncollapsed";
const char* const kCollapsed = "I_ChevronsCollapsed";

const ZYNUnicodeString kTwoBlanks("  ");

void SetIcon(ZYNDlgPushButton* button, const char* icon) { button->SetIconName(icon, "", "", "", 0); }

// The collapsible frame fills the body.
void AttachBody(ZYNDlgFrame* body, ZYNDlgFrame* collapsable) {
  body->SetHorizontalAttachment(0, ZYNDlgAttachStart, collapsable);
  body->SetHorizontalAttachment(1, ZYNDlgAttachEndStretched, collapsable);
  body->SetVerticalAttachment(0, ZYNDlgAttachStart, collapsable);
  body->SetVerticalAttachment(3, ZYNDlgAttachEndStretched, collapsable);
}
}  // namespace

// Creates the bare frame; the child pointers are filled by Build.
ZYNDlgToolsOptionsFrame1::ZYNDlgToolsOptionsFrame1(ZYNDialog* parent, const ZYNString& name)
    : ZYNDlgFrame(parent, name, kFrameStyle) {}

// Clears the pointers without deleting the controls, each of which was created with a parent
// frame.
ZYNDlgToolsOptionsFrame1::~ZYNDlgToolsOptionsFrame1() {
  _headerFrame = _headerTitleFrame = _headerCollapseFrame = nullptr;
  _pIconAndOptionsFrame = _pCollapsableFrame = _iconFrame = _optionsFrame = _spacingFrame = nullptr;
  _emptyHeaderLabel = _global = _beforeIconLabel = _iconLabel = _afterIconLabel = nullptr;
  _headerSeparator = _invisibleSeparator1 = _invisibleSeparator2 = nullptr;
  _pBtnCollapse = nullptr;
}

// Detaches the control from the layout of its frame before asking for its destruction. The
// destruction is delayed, so callers must set their pointers to null at once and not wait for the
// control to vanish. A null control is ignored.
void ZYNDlgToolsOptionsFrame1::Remove(ZYNDialog* frame, ZYNDialog* control) {
  if (!control) return;
  if (frame) frame->ResetAttachment(control);
  control->RequestDelayedDestruction();
}

void ZYNDlgToolsOptionsFrame1::Build() {
  // Each parent is created before its children, because it is their constructor argument. The
  // parts are all made here whatever the style, so the layout below can use them without tests.
  _headerFrame = new ZYNDlgFrame(this, "HeaderFrame", kFrameStyle);
  _headerTitleFrame = new ZYNDlgFrame(_headerFrame, "HeaderTitleFrame", kGridFrameStyle);
  _emptyHeaderLabel = new ZYNDlgLabel(_headerTitleFrame, "EmptyHeaderLabel", 0);
  _global = new ZYNDlgLabel(_headerTitleFrame, "Global", 0);
  _headerSeparator = new ZYNDlgSeparator(_headerTitleFrame, "HeaderSeparator", 0);
  _headerCollapseFrame = new ZYNDlgFrame(_headerFrame, "HeaderCollapseFrame", kFrameStyle);
  _pBtnCollapse = new ZYNDlgPushButton(_headerCollapseFrame, "pBtnCollapse", kChevronStyle);
  _pIconAndOptionsFrame = new ZYNDlgFrame(this, "pIconAndOptionsFrame", kFrameStyle);
  _pCollapsableFrame = new ZYNDlgFrame(_pIconAndOptionsFrame, "pCollapsableFrame", kFrameStyle);
  _iconFrame = new ZYNDlgFrame(_pCollapsableFrame, "IconFrame", kFrameStyle);
  _beforeIconLabel = new ZYNDlgLabel(_iconFrame, "BeforeIconLabel", 0);
  _iconLabel = new ZYNDlgLabel(_iconFrame, "IconLabel", 0);
  _afterIconLabel = new ZYNDlgLabel(_iconFrame, "AfterIconLabel", 0);
  _optionsFrame = new ZYNDlgFrame(_pCollapsableFrame, "OptionsFrame", kFrameStyle);
  _spacingFrame = new ZYNDlgFrame(this, "SpacingFrame", kFrameStyle);
  _invisibleSeparator1 = new ZYNDlgSeparator(_spacingFrame, "InvisibleSeparator1", 0);
  _invisibleSeparator2 = new ZYNDlgSeparator(_spacingFrame, "InvisibleSeparator2", 0);

  // Header, body and spacing one above the other, across the frame.
  SetTitle(ZYNUnicodeString("ZYNDlgToolsOptionsFrame1"));
  // Each frame has its own pair of horizontal positions, start and end: 0 and 1 for the header, 2
  // and 3 for the body, 4 and 5 for the spacing. The vertical pair 0 and 1 is common to the three.
  // The body alone has a stretched end in the horizontal pairs.
  SetHorizontalAttachment(0, ZYNDlgAttachStart, _headerFrame);
  SetHorizontalAttachment(1, ZYNDlgAttachEnd, _headerFrame);
  SetHorizontalAttachment(2, ZYNDlgAttachStart, _pIconAndOptionsFrame);
  SetHorizontalAttachment(3, ZYNDlgAttachEndStretched, _pIconAndOptionsFrame);
  SetHorizontalAttachment(4, ZYNDlgAttachStart, _spacingFrame);
  SetHorizontalAttachment(5, ZYNDlgAttachEnd, _spacingFrame);
  SetVerticalAttachment(0, ZYNDlgAttachStart, _headerFrame, _pIconAndOptionsFrame, _spacingFrame);
  SetVerticalAttachment(1, ZYNDlgAttachEndStretched, _headerFrame, _pIconAndOptionsFrame, _spacingFrame);

  // The chevron left of the title.
  _headerFrame->SetTitle(ZYNUnicodeString("HeaderFrame"));
  // Here the sharing is the other way round: one horizontal pair for both frames puts them in one
  // row, and separate vertical pairs put them side by side.
  _headerFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, _headerCollapseFrame, _headerTitleFrame);
  _headerFrame->SetHorizontalAttachment(1, ZYNDlgAttachEnd, _headerCollapseFrame, _headerTitleFrame);
  _headerFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, _headerCollapseFrame);
  _headerFrame->SetVerticalAttachment(1, ZYNDlgAttachEnd, _headerCollapseFrame);
  _headerFrame->SetVerticalAttachment(2, ZYNDlgAttachStart, _headerTitleFrame);
  _headerFrame->SetVerticalAttachment(3, ZYNDlgAttachEndStretched, _headerTitleFrame);

  // Title, blank and separator in one grid row; the separator's column grows.
  _headerTitleFrame->SetTitle(ZYNUnicodeString("HeaderTitleFrame"));
  _emptyHeaderLabel->SetTitle(kTwoBlanks);
  _global->SetGridConstraints(0, 0, 1, 1, kHeaderCellFlags);
  _emptyHeaderLabel->SetGridConstraints(0, 1, 1, 1, kHeaderCellFlags);
  _headerSeparator->SetGridConstraints(0, 2, 1, 1, kHeaderCellFlags);
  _headerTitleFrame->SetGridColumnResizable(2, 1);

  _headerCollapseFrame->SetTitle(ZYNUnicodeString("HeaderCollapseFrame"));
  _pBtnCollapse->SetTitle(ZYNUnicodeString(">>"));
  // The section starts expanded, and the icon must say so, as the first click relies on it.
  SetIcon(_pBtnCollapse, kExpanded);
  _headerCollapseFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, _pBtnCollapse);
  _headerCollapseFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, _pBtnCollapse);
  // The cast turns the method into the base class type that the callback takes. It holds because
  // the callback is registered on this object, which has the method.
  AddAnalyseNotificationCB(_pBtnCollapse, _pBtnCollapse->GetPushBActivateNotification(),
                           static_cast<ZYNCommand::Method>(&ZYNDlgToolsOptionsFrame1::Action_CollapseSection), nullptr);

  AttachBody(_pIconAndOptionsFrame, _pCollapsableFrame);

  // The icon column left of the options.
  _pCollapsableFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, _iconFrame, _optionsFrame);
  _pCollapsableFrame->SetHorizontalAttachment(1, ZYNDlgAttachEndStretched, _iconFrame, _optionsFrame);
  _pCollapsableFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, _iconFrame);
  _pCollapsableFrame->SetVerticalAttachment(1, ZYNDlgAttachEnd, _iconFrame);
  _pCollapsableFrame->SetVerticalAttachment(2, ZYNDlgAttachStart, _optionsFrame);
  _pCollapsableFrame->SetVerticalAttachment(3, ZYNDlgAttachEndStretched, _optionsFrame);

  _iconFrame->SetTitle(ZYNUnicodeString("IconFrame"));
  _beforeIconLabel->SetTitle(kTwoBlanks);
  _iconLabel->SetTitle(ZYNUnicodeString("IconLabel"));
  // A first icon that the one from _iconName replaces further down.
  _iconLabel->SetIconName("I_Empty", "", "", "", 0);
  _afterIconLabel->SetTitle(kTwoBlanks);
  _iconFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, _beforeIconLabel, _iconLabel, _afterIconLabel);
  _iconFrame->SetHorizontalAttachment(1, ZYNDlgAttachEnd, _beforeIconLabel, _iconLabel, _afterIconLabel);
  _iconFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, _beforeIconLabel);
  _iconFrame->SetVerticalAttachment(1, ZYNDlgAttachEnd, _beforeIconLabel);
  _iconFrame->SetVerticalAttachment(2, ZYNDlgAttachStart, _iconLabel);
  _iconFrame->SetVerticalAttachment(3, ZYNDlgAttachEnd, _iconLabel);
  _iconFrame->SetVerticalAttachment(4, ZYNDlgAttachStart, _afterIconLabel);
  _iconFrame->SetVerticalAttachment(5, ZYNDlgAttachEnd, _afterIconLabel);

  _optionsFrame->SetTitle(ZYNUnicodeString("OptionsFrame"));

  // Two hidden separators only give the space below the section.
  _spacingFrame->SetTitle(ZYNUnicodeString("SpacingFrame"));
  _invisibleSeparator1->SetTitle(ZYNUnicodeString("InvisibleSeparator1"));
  _invisibleSeparator2->SetTitle(ZYNUnicodeString("InvisibleSeparator2"));
  _spacingFrame->SetHorizontalAttachment(0, ZYNDlgAttachStart, _invisibleSeparator1);
  _spacingFrame->SetHorizontalAttachment(1, ZYNDlgAttachEnd, _invisibleSeparator1);
  _spacingFrame->SetHorizontalAttachment(2, ZYNDlgAttachStart, _invisibleSeparator2);
  _spacingFrame->SetHorizontalAttachment(3, ZYNDlgAttachEnd, _invisibleSeparator2);
  _spacingFrame->SetVerticalAttachment(0, ZYNDlgAttachStart, _invisibleSeparator1, _invisibleSeparator2);
  _spacingFrame->SetVerticalAttachment(1, ZYNDlgAttachEnd, _invisibleSeparator1, _invisibleSeparator2);
  _invisibleSeparator1->SetVisibility(ZYNDlgHide);
  _invisibleSeparator2->SetVisibility(ZYNDlgHide);

  // Must stay ahead of the removals: with NoIcon the label pointer is null after them.
  _iconLabel->SetIconName(_iconName, "", "", "", 0);

  // A removed control takes its children with it: their pointers go too.
  if (_style & NoIcon) {
    Remove(_pCollapsableFrame, _iconFrame);
    _iconFrame = nullptr;
    _beforeIconLabel = _iconLabel = _afterIconLabel = nullptr;
  }
  // NoIcon wins over InvisibleIcon, since the label is already null then. InvisibleIcon hides the
  // label but keeps its frame and the blanks beside it.
  if ((_style & InvisibleIcon) && _iconLabel) _iconLabel->SetVisibility(ZYNDlgHide);
  // BottomFrame and Collapsable keep a part, while NoIcon and NoHeader remove one. With none of
  // these flags set, the section has a header without chevron, an icon column and options, but no
  // spacing.
  if (!(_style & BottomFrame)) {
    Remove(this, _spacingFrame);
    _spacingFrame = nullptr;
    _invisibleSeparator1 = _invisibleSeparator2 = nullptr;
  }
  if (!(_style & Collapsable)) {
    Remove(_headerFrame, _headerCollapseFrame);
    _headerCollapseFrame = nullptr;
    _pBtnCollapse = nullptr;
  }
  // Comes last and takes the chevron along, so a section with both NoHeader and Collapsable has no
  // button to fold it.
  if (_style & NoHeader) {
    Remove(this, _headerFrame);
    _headerFrame = _headerTitleFrame = _headerCollapseFrame = nullptr;
    _emptyHeaderLabel = _global = nullptr;
    _headerSeparator = nullptr;
    _pBtnCollapse = nullptr;
  }
}

// Passes the state to the two outer frames rather than to single controls. The header is null
// after NoHeader, hence the test. The spacing frame is left out, as it holds just hidden
// separators.
void ZYNDlgToolsOptionsFrame1::SetSensitivity(const unsigned long& state) {
  if (_headerFrame) _headerFrame->SetSensitivity(static_cast<int>(state));
  if (_pIconAndOptionsFrame) _pIconAndOptionsFrame->SetSensitivity(static_cast<int>(state));
}

void ZYNDlgToolsOptionsFrame1::Action_CollapseSection(ZYNCommand*, ZYNNotification*, void*) {
  // The button is null when the style has no Collapsable or has NoHeader, so a call from elsewhere
  // ends here with a report.
  if (!_pBtnCollapse || !_pIconAndOptionsFrame || !_pCollapsableFrame || !_optionsFrame) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The first click after Build finds the expanded icon, so it hides the body and sets the
  // collapsed one; the second finds that icon and takes the other branch.
  if (_pBtnCollapse->GetIconName() == kExpanded) {
    SetIcon(_pBtnCollapse, kCollapsed);
    _pCollapsableFrame->SetVisibility(ZYNDlgHide);
    // Hiding alone would leave the frame attached in the body; resetting the attachment takes it
    // out of the layout as well.
    _pIconAndOptionsFrame->ResetAttachment(_pCollapsableFrame);
  } else {
    SetIcon(_pBtnCollapse, kExpanded);
    // The reverse of collapsing: the frame is attached again before it is shown, so it appears in
    // its place.
    AttachBody(_pIconAndOptionsFrame, _pCollapsableFrame);
    _pCollapsableFrame->SetVisibility(ZYNDlgShow);
  }
}
