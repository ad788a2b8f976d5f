/*
 * Builds a dialog frame that shows one title row, made of a label, a blank gap and a horizontal
 * separator, with optional empty space above it. The constructor creates the child controls and
 * then places them by column and row attachments, so the controls must exist before the attachment
 * calls. Later title changes go through the one label pointer the frame keeps.
 */
#include "ZYNDrwPropertiesTitle.h"

#include "ZYNDlgSeparator.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwPropertiesTitle, ZYNDlgFrame::MetaObject())

ZYNDrwPropertiesTitle::ZYNDrwPropertiesTitle(ZYNDialog* parent, const ZYNString& name, int withSpacing)
    : ZYNDlgFrame(parent, name, ZYNDlgFramePlain) {
  // The hidden separators only add vertical space above the row.
  ZYNDlgSeparator* spaceSep1 = nullptr;
  ZYNDlgSeparator* spaceSep2 = nullptr;
  if (withSpacing) {
    spaceSep1 = new ZYNDlgSeparator(this, "spaceSep1", ZYNDlgSeparatorHorizontal);
    spaceSep2 = new ZYNDlgSeparator(this, "spaceSep2", ZYNDlgSeparatorHorizontal);
    spaceSep1->SetVisibility(ZYNDlgHide);
    spaceSep2->SetVisibility(ZYNDlgHide);
  }
  _labelTitle = new ZYNDlgLabel(this, "labelTitle", 0);
  auto* labelSpace = new ZYNDlgLabel(this, "labelSpace", 0);
  labelSpace->SetTitle(ZYNUnicodeString(" "));
  auto* separatorTitle = new ZYNDlgSeparator(this, "separatorTitle", ZYNDlgSeparatorHorizontal);
  // The label starts with the frame's own title; SetTitle later changes the label alone and does
  // not pass the text to the base frame.
  _labelTitle->SetTitle(ZYNUnicodeString(GetTitle()));

  // The spacers are attached only when they were created, since both pointers stay null without
  // spacing.
  if (withSpacing)
    SetVerticalAttachment(0, ZYNDlgAttachStart, spaceSep1, spaceSep2, _labelTitle);
  else
    SetVerticalAttachment(0, ZYNDlgAttachStart, _labelTitle);
  SetVerticalAttachment(1, ZYNDlgAttachEnd, _labelTitle);
  SetVerticalAttachment(2, ZYNDlgAttachStart, labelSpace);
  SetVerticalAttachment(3, ZYNDlgAttachEnd, labelSpace);
  SetVerticalAttachment(4, ZYNDlgAttachStart, separatorTitle);
  SetVerticalAttachment(5, ZYNDlgAttachEndStretched, separatorTitle);
  if (withSpacing) {
    SetHorizontalAttachment(0, ZYNDlgAttachAligned, spaceSep1);
    SetHorizontalAttachment(1, ZYNDlgAttachAligned, spaceSep2);
  }
  // The title row keeps index 2 in both layouts; without spacing, rows 0 and 1 get no attachment.
  SetHorizontalAttachment(2, ZYNDlgAttachAligned, _labelTitle, labelSpace, separatorTitle);
}

ZYNDrwPropertiesTitle::~ZYNDrwPropertiesTitle() { _labelTitle = nullptr; }

const char* ZYNDrwPropertiesTitle::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYNDrwPropertiesTitle::ClassId() { return ClassName(); }
const char* ZYNDrwPropertiesTitle::IsA() const { return GetMetaObject()->GetClassName(); }

// A null class name answers false before the meta object is asked.
bool ZYNDrwPropertiesTitle::IsAKindOf(const char* className) const {
  return className && MetaObject()->IsAKindOf(className);
}

void ZYNDrwPropertiesTitle::SetTitle(const ZYNUnicodeString& text) {
  if (_labelTitle) _labelTitle->SetTitle(text);
}
