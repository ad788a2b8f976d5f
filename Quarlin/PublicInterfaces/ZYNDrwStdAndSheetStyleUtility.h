// The rules by which the new-drawing pages find the standards to offer,
// remember the user's current standard and the product-data standards the
// user added, check a standard before it is used and find its sheet styles.
#pragma once

#include "ZYNDrwStdSheetStyle.h"
#include "ZYNIDftStandardManager.h"
#include "ZYNListValZYNDrwStdItem.h"
#include "ZYNSettingRepository.h"

class ZYNDrwStdAndSheetStyleUtility : public ZYNBaseUnknown {
 public:
  ZYNDrwStdAndSheetStyleUtility();
  ZYNDrwStdAndSheetStyleUtility(ZYNBaseUnknown_var context, ZYNIDftStandardManager_var& manager);
  ~ZYNDrwStdAndSheetStyleUtility() override;

  // Appends the standards to offer and gives the position of the current
  // one (0 for an empty list).
  HRESULT GetStandardList(ZYNListValZYNDrwStdItem& list, ZYNSysSettingRepository* repository, const ZYNString& key,
                          int& index, unsigned char withDocumentStandard, unsigned char withProductData, int namedKind,
                          unsigned char& documentStandardListed);
  HRESULT GetCurrentStandardOnSettingRepository(ZYNSysSettingRepository* repository, const ZYNString& key,
                                                ZYNDrwStdItem& item);
  // Writes the current standard and saves the repository.
  HRESULT SetCurrentStandardOnSettingRepository(ZYNSysSettingRepository* repository, const ZYNString& key,
                                                ZYNDrwStdItem& item);
  // Appends product-data standards to the stored ones and saves.
  HRESULT AddStandardRepresentationToSettingRepository(ZYNSysSettingRepository* repository,
                                                       ZYNListValZYNDrwStdItem& added);
  // A named standard's file must be well formed; the others are not checked.
  HRESULT CheckStandard(ZYNDrwStdItem& item);
  // S_OK when the representation is released, S_FALSE otherwise.
  HRESULT CheckStandardRepMaturity(const ZYNBaseUnknown_var& representation);
  // The standard's sheet styles sorted by name, as a new array (delete[]).
  HRESULT GetSortedSheetStyleList(ZYNDrwStdItem& item, ZYNDrwStdSheetStyle*& styles, int& count,
                                  unsigned char fromContext);
  // The style to preselect and its orientation text.
  HRESULT GetDefaultSheetStyle(ZYNDrwStdItem& item, const ZYNString& preferenceRepository,
                               const ZYNString& preferenceKey, ZYNUnicodeString& styleName,
                               ZYNUnicodeString& orientation);

 private:
  static int __CompareUnicodeString(const void* a, const void* b);

  ZYNIDftStandardManager_var _manager;
  ZYNBaseUnknown_var _context;
};
