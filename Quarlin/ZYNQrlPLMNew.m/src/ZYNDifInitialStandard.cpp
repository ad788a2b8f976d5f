/*
 * Chooses the standard, and with it the sheet style, that a new drafting object starts with. The
 * hooks supply the decisions: an imposed standard wins, otherwise the current entry of the list
 * built from the settings is taken. Finding no standard is a valid outcome, returned as S_OK with
 * `found` unset, so callers must test both.
 */
#include "ZYNDifInitialStandard.h"

#include <memory>

#include "ZYNQrlAssertion.h"

namespace {
// The standards to offer and the current position, as the frame lists them.
HRESULT List(ZYNDifStandardHooks& hooks, ZYNDrwStdAndSheetStyleUtility& utility, ZYNSysSettingRepository* repository,
             const ZYNString& key, unsigned char withProductData, ZYNListValZYNDrwStdItem& list, int& index) {
  unsigned char allNamed = 1;
  // Hidden named standards give 0, all of them 1, a part of them 2. allNamed starts at 1, so a
  // hook that returns 0 without touching it gets 1.
  const int namedKind = hooks.HideNamedStandards(allNamed) ? 0 : (allNamed ? 1 : 2);
  unsigned char documentStandardListed = 0;
  return utility.GetStandardList(list, repository, key, index, 0, withProductData, namedKind, documentStandardListed);
}
}  // namespace

HRESULT ZYNDifChooseInitialStandard(ZYNDifStandardHooks& hooks, ZYNDifInitialStandard& choice) {
  choice = ZYNDifInitialStandard();
  struct Release {
    void operator()(ZYNBaseUnknown* object) const { object->Release(); }
  };
  // The utility is reference counted, so the deleter calls Release where a plain unique_ptr would
  // delete it.
  std::unique_ptr<ZYNDrwStdAndSheetStyleUtility, Release> utility(new ZYNDrwStdAndSheetStyleUtility());

  ZYNBaseUnknown_var imposed;
  // A nonzero answer rules out the settings even when no object comes with it; `found` then stays
  // unset.
  if (hooks.GetImposedStandard(imposed)) {
    if (imposed) {
      choice.item.SetStdRepOrEmbeddedFromComponent(imposed);
      choice.found = true;
    }
  } else {
    ZYNString repositoryName, key;
    if (FAILED(hooks.GetStandardSettingLocation(repositoryName, key))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(repositoryName.CastToCharPtr(), 0);
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    const unsigned char withProductData = hooks.IsStandardRepresentationExcluded() ? 0 : 1;
    ZYNListValZYNDrwStdItem list;
    int index = 0;
    if (FAILED(List(hooks, *utility, repository, key, withProductData, list, index))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // The index counts from 1. In a list of three, 3 takes the last entry, while 0 or 4 means no
    // current standard.
    if (index >= 1 && index <= list.Size()) {
      choice.item = list[index];
      choice.found = true;
    }
    // A stored product-data standard that no longer opens: the first of the
    // list without product data.
    if (choice.found && choice.item.GetType() == StdLocationProductData && !choice.item.GetStdRep()) {
      ZYNListValZYNDrwStdItem rebuilt;
      index = 0;
      const HRESULT listed = List(hooks, *utility, repository, key, 0, rebuilt, index);
      // Unlike in the first listing, an index outside the list is an error here.
      if (FAILED(listed) || index < 1 || index > rebuilt.Size()) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
      choice.item = rebuilt[index];
    }
  }

  choice.withSheetStyle = hooks.IsSheetStyleHidden() ? 0 : 1;
  // The default style depends on the standard; without one, the style fields keep the values from
  // the reset at the top.
  if (choice.withSheetStyle && choice.found) {
    ZYNString preferences, preferenceKey;
    if (FAILED(hooks.GetSheetStylePreferenceLocation(preferences, preferenceKey))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    utility->GetDefaultSheetStyle(choice.item, preferences, preferenceKey, choice.styleName, choice.orientation);
  }
  return S_OK;
}
