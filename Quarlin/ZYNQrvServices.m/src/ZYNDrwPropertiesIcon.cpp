/*
 * Builds a frame that shows one icon between two blank labels, and answers class-name questions
 * from its meta object. All the layout is done in the constructor, which keeps no pointer to the
 * labels.
 */
#include "ZYNDrwPropertiesIcon.h"

#include "ZYNDlgLabel.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwPropertiesIcon, ZYNDlgFrame::MetaObject())

ZYNDrwPropertiesIcon::ZYNDrwPropertiesIcon(ZYNDialog* parent, const ZYNString& name, const ZYNString& iconName)
    : ZYNDlgFrame(parent, name, ZYNDlgFramePlain) {
  const ZYNUnicodeString blank("   ");
  // The frame is passed as parent of the three labels, and they are not deleted here.
  auto* labelBefore = new ZYNDlgLabel(this, "labelBefore", 0);
  auto* labelIcon = new ZYNDlgLabel(this, "labelIcon", 0);
  auto* labelAfter = new ZYNDlgLabel(this, "labelAfter", 0);
  labelBefore->SetTitle(blank);
  labelAfter->SetTitle(blank);
  labelIcon->SetIconName(iconName, "", "", "", 0);

  // Each label gets its own vertical index, and the single horizontal attachment then aligns all
  // three with one another.
  SetVerticalAttachment(0, ZYNDlgAttachStart, labelBefore);
  SetVerticalAttachment(1, ZYNDlgAttachStart, labelIcon);
  SetVerticalAttachment(2, ZYNDlgAttachStart, labelAfter);
  SetHorizontalAttachment(0, ZYNDlgAttachAligned, labelBefore, labelIcon, labelAfter);
}

ZYNDrwPropertiesIcon::~ZYNDrwPropertiesIcon() = default;

const char* ZYNDrwPropertiesIcon::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYNDrwPropertiesIcon::ClassId() { return ClassName(); }
const char* ZYNDrwPropertiesIcon::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYNDrwPropertiesIcon::IsAKindOf(const char* className) const {
  // A null name answers false before the meta object is asked.
  return className && MetaObject()->IsAKindOf(className);
}
