/*
 * Declares the commands of the drafting context bar and the conditions under which they are
 * offered. The bar is described by a constant table that DeclareModel reads from top to bottom,
 * creating one object per row and storing it either in the model or in the list declared last. The
 * order of rows is therefore both the order of creation and the way a command finds its list. The
 * constructor declares the model only when its first flag asks for it.
 */
#include "ZYNEDrwWkAfrCtxBarCommandDescription.h"

#include "ZYNQrlCtxBarCommand.h"
#include "ZYNQrlCtxBarConditionCustom.h"
#include "ZYNQrlCtxBarConditionIsCurrentSheetEmpty.h"
#include "ZYNQrlCtxBarConditionNumber.h"
#include "ZYNQrlCtxBarConditionTypeElem.h"
#include "ZYNQrlCtxBarSeparator.h"

namespace {
// Plug-in conditions of the generative libraries. Conditions compare late
// types by address: each is named once.
const char* const kAllowProjView = "CondDrwGenCtxBar_AllowProjView";
const char* const kAllowSectionView = "CondDrwGenCtxBar_AllowSectionView";
const char* const kAllowDetailView = "CondDrwGenCtxBar_AllowDetailView";

// The kind decides where a row ends up: commands, separators and lists go directly into the model,
// a ListCommand goes into the latest list.
enum class Kind { Command, Separator, List, ListCommand };
// Rows carry a tag instead of a condition object, and ConditionOf builds the conditions anew for
// each command.
enum class When { OnEmptySheet, PageSetup, ProjViewAllowed, SectionViewAllowed, DetailViewAllowed };

// Separators and lists give only a kind and a name. Their force and when keep the defaults, which
// DeclareModel does not read for those kinds.
struct Item {
  Kind kind;
  const char* name;
  unsigned char force = 0;
  When when = When::OnEmptySheet;
};

// The main drafting bar; the commands of a list follow it.
const Item kModel[] = {
    {Kind::Command, "DrwFrontView", 0, When::OnEmptySheet},
    {Kind::Separator, "PageSetup"},
    {Kind::Command, "DrwPageSetup", 0, When::PageSetup},
    {Kind::Command, "ContextBar_DrwProjView", 1, When::ProjViewAllowed},
    {Kind::List, "SectionList"},
    {Kind::ListCommand, "ContextBar_DrwSectView", 1, When::SectionViewAllowed},
    {Kind::ListCommand, "ContextBar_DrwSectCutView", 1, When::SectionViewAllowed},
    {Kind::ListCommand, "ContextBar_DrwAlignedSectView", 1, When::SectionViewAllowed},
    {Kind::ListCommand, "ContextBar_DrwAlignedSectCutView", 1, When::SectionViewAllowed},
    {Kind::List, "DetailList"},
    {Kind::ListCommand, "ContextBar_DrwCircleDetailView", 1, When::DetailViewAllowed},
    {Kind::ListCommand, "ContextBar_DrwContourDetailView", 1, When::DetailViewAllowed},
};

// Turns a tag into the condition of a command. Each case pairs the number of selected elements, 0
// or 1, with a second condition through *; PageSetup joins two such pairs with +.
ZYNQrlCtxBarConditionCollection ConditionOf(When when) {
  const ZYNQrlCtxBarConditionNumber none(0, ZYNQrlCtxBarConditionNumber::Equal);
  const ZYNQrlCtxBarConditionNumber one(1, ZYNQrlCtxBarConditionNumber::Equal);
  switch (when) {
    case When::OnEmptySheet:
      return none * ZYNQrlCtxBarConditionIsCurrentSheetEmpty();
    case When::PageSetup:
      // Page setup has two ways in: nothing selected on an empty sheet, or a single selected
      // element of type ZYNIDrawing.
      return (none * ZYNQrlCtxBarConditionIsCurrentSheetEmpty()) + (one * ZYNQrlCtxBarConditionTypeElem("ZYNIDrawing"));
    case When::ProjViewAllowed:
      return one * ZYNQrlCtxBarConditionCustom(kAllowProjView);
    case When::SectionViewAllowed:
      return one * ZYNQrlCtxBarConditionCustom(kAllowSectionView);
    case When::DetailViewAllowed:
      return one * ZYNQrlCtxBarConditionCustom(kAllowDetailView);
  }
  // The cases above cover each tag of When; this gives a defined result for a value outside the
  // enumeration.
  return {};
}

// Appends the item to the vector, which takes the creation reference.
void AppendTo(ZYNOmxBaseVector& vector, ZYNBaseUnknown* item) {
  // The order matters: released first, a new object would lose its only reference before the
  // vector could hold it.
  vector.Append(item);
  item->Release();
}
}  // namespace

ZYNEDrwWkAfrCtxBarCommandDescription::ZYNEDrwWkAfrCtxBarCommandDescription(unsigned char model, unsigned char templates,
                                                                           unsigned char second)
    : ZYNQrlWksAfrCtxBarAdapt(templates, second) {
  // The base and the members are already built when this body runs, so the model can be filled
  // here.
  if (model) DeclareModel();
}

ZYNEDrwWkAfrCtxBarCommandDescription::~ZYNEDrwWkAfrCtxBarCommandDescription() = default;

ZYNString ZYNEDrwWkAfrCtxBarCommandDescription::GetPreferenceRepositoryName() { return "DraftingSession"; }

// The twelve rows give six entries in the model: two commands, a separator and the projection
// command first, counted as four, then the section and detail lists, which receive four and two
// commands of their own.
void ZYNEDrwWkAfrCtxBarCommandDescription::DeclareModel() {
  ZYNQrlCtxBarCommandList* list = nullptr;  // the last list declared; the model holds it
  for (const Item& item : kModel) {
    switch (item.kind) {
      case Kind::Command:
        AppendTo(_model, new ZYNQrlCtxBarCommand(item.name, item.force, ConditionOf(item.when), nullptr));
        break;
      case Kind::Separator:
        AppendTo(_model, new ZYNQrlCtxBarSeparator(item.name));
        break;
      case Kind::List:
        list = NewCommandList(item.name);
        // A list that cannot be created ends the whole declaration. If "SectionList" fails, the
        // four entries before it remain and the detail list is not declared either.
        if (!list) return;
        // The list enters the model while still empty; list stays usable after the release in
        // AppendTo because the model keeps a reference, and later rows fill it through this
        // pointer.
        AppendTo(_model, list);
        break;
      case Kind::ListCommand:
        // A list command placed ahead of the first list would be dropped, so a row must stay below
        // the list it belongs to.
        if (list)
          AppendTo(list->commands, new ZYNQrlCtxBarCommand(item.name, item.force, ConditionOf(item.when), nullptr));
        break;
    }
  }
}
