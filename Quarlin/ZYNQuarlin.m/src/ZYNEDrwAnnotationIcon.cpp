/*
 * Picks an icon name for an annotation by testing it against an ordered table of interfaces.
 * GetIconName stops at the first interface the object answers.
 */
#include "ZYNEDrwAnnotationIcon.h"

#include "ZYNIAnnViewText.h"
#include "ZYNIDftAnnotation.h"
#include "ZYNIDftText.h"
#include "ZYNIDrwTable.h"
#include "ZYNQrlRegistration.h"

namespace {
const char* const g_lateTypes[] = {"DrwText", "DrwTable", "DrwAnnLabel", nullptr};

// The first row the object answers gives its icon: a view text is also a
// text, and a table or a text is also an annotation.
struct IconRule {
  // A reference is kept and not a copy, so the identifier must live as long as the table.
  const IID& kind;
  const char* icon;
};
// The order carries the rule. A view text tested against the text row first would get the template
// text icon, so the narrower kinds have to stay above the wider ones.
const IconRule g_rules[] = {
    {IID_ZYNIAnnViewText, "I_Z3K_Text"},
    {IID_ZYNIDftText, "I_Z3K_TemplateText"},
    {IID_ZYNIDrwTable, "I_Z3K_TemplateTable"},
    {IID_ZYNIDftAnnotation, "I_Z3K_TemplateLabel"},
};
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEDrwAnnotationIcon, ZYNMetaKind_CodeExtension,
                    ZYNInterfaceMeta(ZYNIIcon::InterfaceName(), ZYNIIcon::ClassId()), g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIIconZYNEDrwAnnotationIcon() { return new ZYNEDrwAnnotationIcon(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEDrwAnnotationIcon) {
  ZYNQrlRegisterExtension(ZYNEDrwAnnotationIcon::MetaObject(), ZYNIIcon::ClassId(),
                          &CreateBOAZYNIIconZYNEDrwAnnotationIcon, g_lateTypes);
}

HRESULT ZYNEDrwAnnotationIcon::GetIconName(ZYNUnicodeString& name) {
  ZYNBaseUnknown* object = GetImpl();
  for (const IconRule& rule : g_rules) {
    void* answer = nullptr;
    if (object->QueryInterface(rule.kind, &answer) != S_OK) continue;
    // Only the yes or no matters, but a successful QueryInterface hands over a counted reference
    // that must be released.
    static_cast<ZYNBaseUnknown*>(answer)->Release();
    name = ZYNUnicodeString(rule.icon);
    break;
  }
  // Finding no match is also a success, and the name then keeps the caller's value.
  return S_OK;
}

HRESULT ZYNEDrwAnnotationIcon::ReservedOperation2() { return E_NOTIMPL; }
