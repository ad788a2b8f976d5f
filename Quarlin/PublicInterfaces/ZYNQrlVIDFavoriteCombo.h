// A drop-down list whose lines the user can star. A starred line gets a copy
// in a favourites block at the top; the starred names are kept in a named
// preference repository under "<PreferenceKey>.Number" and
// "<PreferenceKey>.Favorites.<i>". Items given before the combo is filled
// wait in a cache; the combo fills itself at the first idle time after it
// has been enabled. Lines count from 0.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ZYNISYPCollection.h"
#include "ZYNLists.h"
#include "ZYNPixelImage.h"
#include "ZYNQrlVIDFavoriteComboDefaultList.h"
#include "ZYNSYPConstArray.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNVidCtlCombo.h"

class ZYNQrlFavComboCacheData;
class ZYNQrlVIDFavoriteComboLine;

class ZYNQrlVIDFavoriteCombo : public ZYNVidCtlCombo {
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteCombo)
 public:
  ZYNQrlVIDFavoriteCombo();

  // One item data or one section.
  void Append(const ZYNBaseUnknown_var& item);
  void AppendList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items);
  // Item data at a position among the usual lines (from 0; -1 appends), or
  // in place of the line there with `replace`.
  void SetLine(const ZYNBaseUnknown_var& item, int index, unsigned char replace);
  // Removes every line (the top line stays); the next item sets the list up
  // again.
  void Clear() override;
  // The line at that index with a reference added, or a null handle.
  ZYNBaseUnknown_var GetAt(int index);
  int GetCount();

  // Not supported: each is reported.
  void Append(const ZYNListValZYNBaseUnknown_var& items);
  int Contains(const ZYNBaseUnknown_var& item);
  void Remove(const ZYNBaseUnknown_var& item);
  void RemoveList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items);

  ZYNString GetNameOfSelectedLine() const { return _nameOfSelectedLine; }
  void SetNameOfSelectedLine(const ZYNString& name);
  ZYNString GetPreferenceFile() const { return _preferenceFile; }
  void SetPreferenceFile(const ZYNString& name);
  ZYNString GetPreferenceKey() const { return _preferenceKey; }
  void SetPreferenceKey(const ZYNString& key);
  // The list held, with a reference added for the caller, or null.
  ZYNQrlVIDFavoriteComboDefaultList* GetDefaultFavorites() const;
  // Keeps a copy of the names (the argument stays the caller's).
  void SetDefaultFavorites(ZYNQrlVIDFavoriteComboDefaultList* list);
  ZYNISYPCollection_var GetItems();
  unsigned char GetShowTopLineWithButton() const { return _showTopLineWithButton; }
  void SetShowTopLineWithButton(unsigned char show);
  // The combo has filled itself.
  unsigned char GetInitFlag() const { return _filled; }
  // True asks for the fill at the next idle time (enabling sets it).
  void SetInitFlag(unsigned char flag);
  ZYNUnicodeString GetFavoriteHeaderName() const { return _favoriteHeaderName; }
  void SetFavoriteHeaderName(const ZYNUnicodeString& text);
  ZYNUnicodeString GetUsualHeaderName() const { return _usualHeaderName; }
  void SetUsualHeaderName(const ZYNUnicodeString& text);
  ZYNUnicodeString GetTopLineBtnToolTip() const { return _topLineBtnToolTip; }
  void SetTopLineBtnToolTip(const ZYNUnicodeString& text);

  // No line selected and no selected line name.
  unsigned char GetUndefinedFlag();
  void SetUndefinedFlag();
  HRESULT GetListOfSavedFavorites(ZYNListValZYNString& out);
  unsigned char ShouldEventsBeHandled() const { return _cache ? 0 : 1; }
  static ZYNSYPEvent* TopLineBtnPressed();
  ZYNString GetResourceFilename(int i) override;

 protected:
  ~ZYNQrlVIDFavoriteCombo() override;

 private:
  struct Releaser {
    void operator()(ZYNBaseUnknown* p) const { p->Release(); }
  };
  template <class T>
  using Held = std::unique_ptr<T, Releaser>;

  void OnSelect() override;
  HRESULT InitializeCombo();
  void InitializeFromCache();
  HRESULT RequestDelayedInit();
  static void OnIdleStaticCB(ZYNCommand* subscriber, int kind, ZYNCommand* other);
  void GetCurrentListOfFavorites(ZYNListValZYNString& out);
  HRESULT SavePreferences();
  ZYNQrlVIDFavoriteComboLine* CreateLine(const ZYNString& name, const ZYNUnicodeString& label,
                                         const ZYNUnicodeString& iconName, ZYNPixelImage* image);
  int SetFavoriteLine(const ZYNString& name, const ZYNUnicodeString& label, const ZYNUnicodeString& iconName,
                      ZYNPixelImage* image, int place);
  int SetLine(const ZYNString& name, const ZYNUnicodeString& label, const ZYNUnicodeString& iconName,
              ZYNPixelImage* image, int index, unsigned char replace);
  void UpdateExistingLinesWithIconVisibility();
  void CB_FavoriteButtonPress(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);
  void CB_FavoriteButtonEntry(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);
  void CB_TopLineButtonPress(ZYNBaseUnknown* sender, ZYNSYPEventArgs* args);

  // Index helpers: the favourite copies are lines 1 to N under the
  // favourites header, found again from the lines when anything else moved
  // them.
  ZYNQrlVIDFavoriteComboLine* LineAt(int index) const;
  int CopyCount();
  int CopyPosition(const ZYNString& name, int copies);
  ZYNQrlVIDFavoriteComboLine* NewHeader(const ZYNUnicodeString& label, int style, const ZYNString& name);
  void AddCurrent(const ZYNString& name);
  ZYNQrlFavComboCacheData* Cache();

  unsigned char _showTopLineWithButton = 0;
  ZYNUnicodeString _topLineBtnToolTip;
  ZYNString _nameOfSelectedLine;
  ZYNString _preferenceFile;
  ZYNString _preferenceKey;
  ZYNUnicodeString _favoriteHeaderName;
  ZYNUnicodeString _usualHeaderName;
  ZYNListValZYNString _savedList;
  ZYNListValZYNString _currentList;
  unsigned char _initialised = 0;
  unsigned char _iconVisibility = 0;
  Held<ZYNQrlVIDFavoriteComboDefaultList> _defaultFavorites;
  unsigned char _filled = 0;
  unsigned char _idleRequested = 0;
  Held<ZYNQrlFavComboCacheData> _cache;

  bool _topLineHandlerAdded = false;
  std::unordered_map<std::string, int> _savedPositions;  // name -> first position in the saved list
  std::set<int> _savedWithCopy;                          // saved positions whose names have a copy
  std::unordered_set<std::string> _currentNames;
  int _copyCount = 0;
};

ZYNBaseUnknown* CreateTIEZYNISYPCollectionZYNQrlVIDFavoriteCombo(ZYNBaseUnknown* combo);
