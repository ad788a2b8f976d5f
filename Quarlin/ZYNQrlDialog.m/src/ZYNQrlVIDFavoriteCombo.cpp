/*
 * Shows a combo list where a favourite item appears twice: as a copy in a block at the top and as
 * a usual line below. Items given before the idle fill wait in a cache; InitializeFromCache
 * replays them through Append, and later ones go straight to the list. The first item to reach the
 * list triggers InitializeCombo, which reads the saved names, so the preference file and key must
 * be set by then. Rows run: favourites header, copies, usual header, usual lines, the first two
 * only while there are copies. Pressing a star changes the block and saves the names.
 */
#include "ZYNQrlVIDFavoriteCombo.h"

#include <new>

#include "TIEZYNISYPCollection.h"
#include "ZYNApplication.h"
#include "ZYNDialog.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlIdleFill.h"
#include "ZYNQrlDialogIntrospection.h"
#include "ZYNQrlFavComboCacheData.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlVIDFavoriteComboData.h"
#include "ZYNQrlVIDFavoriteComboLine.h"
#include "ZYNQrlVIDFavoriteComboSection.h"
#include "ZYNSYP.h"
#include "ZYNSysPreferenceRepository.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteCombo, ZYNVidCtlCombo::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFavComboCacheData, ZYNBaseUnknown::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDFavoriteComboSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYNQRL_REGISTER_BUILDER(ZYNQrlVIDFavoriteComboSYPMetaClassBuilder)

namespace {
using Line = ZYNQrlVIDFavoriteComboLine;
using ComboCollection = ZYNTie<TIEZYNISYPCollection, ZYNQrlVIDFavoriteCombo, ZYNTieKind::Chained>;
const char* const kCatalog = "ZYNQrlVIDFavoriteCombo";

// Duplicates go, the first of equal names stays.
void RemoveDuplicateNames(ZYNListValZYNString& names) {
  // For a name already seen, insert gives false in second, which marks that entry for removal: A,
  // B, A becomes A, B. The order of the rest is kept, and it matters because the place in the list
  // is the rank of a favourite.
  std::unordered_set<std::string> seen;
  std::erase_if(names.Items(), [&seen](const ZYNString& n) { return !seen.insert(n).second; });
}

// Numbers start at 1: key "K" with i = 2 gives "K.Favorites.2". Reader and writer both build their
// keys here, so the stored layout stays the same for both.
ZYNString NumberedKey(const ZYNString& key, int i) { return key + ZYNString(".Favorites." + std::to_string(i)); }

ZYNBaseUnknown* NewCombo() { return new (std::nothrow) ZYNQrlVIDFavoriteCombo(); }
}  // namespace

ZYNQRL_REGISTRATION(ZYNQrlRegisterFavoriteComboCollection) {
  // Ties the collection interface to the combo's class, so that a collection user reaches Append,
  // GetAt and the rest on the combo itself. GetItems relies on it.
  ZYNFillDictionary(ZYNQrlVIDFavoriteCombo::MetaObject()->GetClassName(), IID_ZYNISYPCollection, nullptr,
                    ZYNQrlVIDFavoriteCombo::MetaObject(), &CreateTIEZYNISYPCollectionZYNQrlVIDFavoriteCombo);
}

ZYNBaseUnknown* CreateTIEZYNISYPCollectionZYNQrlVIDFavoriteCombo(ZYNBaseUnknown* combo) {
  return ComboCollection::Create(combo);
}

// Both header texts come from the catalogue and can be replaced later by their setters. A failed
// allocation leaves the combo without this top line, so the methods that use GetTopLine test it
// first.
ZYNQrlVIDFavoriteCombo::ZYNQrlVIDFavoriteCombo() {
  _favoriteHeaderName = ZYNMsgCatalog::BuildMessage(kCatalog, "FavoriteHeader", nullptr, 0, "");
  _usualHeaderName = ZYNMsgCatalog::BuildMessage(kCatalog, "UsualHeader", nullptr, 0, "");
  if (Held<Line> top{new (std::nothrow) Line()}) {
    top->SetStyle(Line::TopLine);
    SetTopLine(top.get());
  }
  // Enabling the widget asks for the fill.
  ZYNSYP::Connect(this, "EnableFlag", this, "InitFlag", 1);
}

ZYNQrlVIDFavoriteCombo::~ZYNQrlVIDFavoriteCombo() {
  // A pending idle callback must never reach a destroyed combo.
  ZYNQrlCancelIdleFill(this, _idleRequested);
}

ZYNQrlVIDFavoriteComboLine* ZYNQrlVIDFavoriteCombo::LineAt(int index) const {
  return ZYNSysDynamicCast<Line>(GetLine(index));
}

// Created on first use. It is null when the allocation fails, so callers test it, and the item
// they were given is then dropped.
ZYNQrlFavComboCacheData* ZYNQrlVIDFavoriteCombo::Cache() {
  if (!_cache) _cache.reset(new (std::nothrow) ZYNQrlFavComboCacheData());
  return _cache.get();
}

// ---- idle-time fill

void ZYNQrlVIDFavoriteCombo::SetInitFlag(unsigned char flag) {
  // Reached through the connection to EnableFlag made in the constructor. Zero is ignored, and so
  // is any flag once the fill is done, so disabling and enabling again does not replay the items.
  if (_filled || !flag) return;
  RequestDelayedInit();
}

HRESULT ZYNQrlVIDFavoriteCombo::RequestDelayedInit() {
  return ZYNQrlRequestIdleFill(this, _idleRequested, &ZYNQrlVIDFavoriteCombo::OnIdleStaticCB, __FILE__, __LINE__);
}

// The callback receives its subscriber as a plain ZYNCommand; the cast recovers the combo, and any
// other object is ignored.
void ZYNQrlVIDFavoriteCombo::OnIdleStaticCB(ZYNCommand* subscriber, int, ZYNCommand*) {
  if (auto* combo = ZYNSysDynamicCast<ZYNQrlVIDFavoriteCombo>(subscriber)) combo->InitializeFromCache();
}

void ZYNQrlVIDFavoriteCombo::InitializeFromCache() {
  if (!ZYNQrlEndIdleFill(this, _idleRequested, __FILE__, __LINE__)) return;
  // A combo disabled again before idle time keeps its cache and stays unfilled, so a later
  // InitFlag can request another fill.
  if (!GetEnableState()) return;
  // Set before the replay: with _filled still 0, Append would put each item back into a cache
  // instead of the list.
  _filled = 1;
  if (_cache) {
    // Moved to a local, so the combo has no cache of its own during the replay and the cached
    // items are let go at the end of the block.
    Held<ZYNQrlFavComboCacheData> cache = std::move(_cache);
    for (const ZYNBaseUnknown_var& item : cache->_items) Append(item);
    // These setters may have run while the list had no rows to change. Running them again puts the
    // texts on the headers just made and the label of the selected name on the top line.
    SetFavoriteHeaderName(_favoriteHeaderName);
    SetUsualHeaderName(_usualHeaderName);
    SetNameOfSelectedLine(_nameOfSelectedLine);
  }
}

// ---- items

void ZYNQrlVIDFavoriteCombo::Append(const ZYNBaseUnknown_var& item) {
  if (!item) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  // The item is stored as it is. Its type is checked only when the fill replays it through this
  // same method.
  if (!_filled) {
    if (ZYNQrlFavComboCacheData* cache = Cache()) cache->_items.Append(item);
    return;
  }
  auto* data = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboData>(item.get());
  auto* section = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboSection>(item.get());
  if (!data && !section) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  InitializeCombo();
  if (data) {
    SetLine(data->GetLineName(), data->GetLabel(), data->GetIconName(), data->GetImage(), -1, 0);
    return;
  }
  ZYNString name(section->GetLabel().ToUTF8());
  // A section header takes its own label, as UTF-8, for its name. If the header cannot be made,
  // the elements are still added.
  if (Held<Line> header{NewHeader(section->GetLabel(), Line::SectionHeader, name)}) {
    header->SetLineName(name);
    ZYNVidCtlCombo::SetLine(header.get(), -1, 0);
  }
  // Sections count from 1. An element of another type is skipped and the rest still go in, each
  // appended by index -1 so that they follow their header in order.
  for (int i = 1; i <= section->GetCount(); ++i) {
    ZYNBaseUnknown_var element = section->GetAt(i);
    auto* elementData = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboData>(element.get());
    if (!elementData) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    SetLine(elementData->GetLineName(), elementData->GetLabel(), elementData->GetIconName(), elementData->GetImage(),
            -1, 0);
  }
}

void ZYNQrlVIDFavoriteCombo::AppendList(const ZYNSYPConstArray<ZYNBaseUnknown_var>& items) {
  for (const ZYNBaseUnknown_var& item : items) Append(item);
}

void ZYNQrlVIDFavoriteCombo::SetLine(const ZYNBaseUnknown_var& item, int index, unsigned char replace) {
  if (!_filled) {
    ZYNQrlFavComboCacheData* cache = Cache();
    if (!cache) return;
    ZYNListValZYNBaseUnknown_var& items = cache->_items;
    // The cached list counts from 1 while index counts from 0. With 2 items cached, index 2 gives
    // position 3: an insertion then appends, while a replacement has nothing to replace and
    // asserts. A section counts here as one item, whatever it contains.
    int position = index + 1;
    // -1 appends here as it does once the combo is filled.
    if (index == -1 || (!replace && position > items.Size())) {
      items.Append(item);
    } else if (position >= 1 && position <= items.Size()) {
      if (replace)
        items[position] = item;
      else
        items.InsertAt(position, item);
    } else {
      ZYNQRL_ASSERT_FALSE();
    }
    return;
  }
  if (!item) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  auto* data = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboData>(item.get());
  if (!data) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  InitializeCombo();
  SetLine(data->GetLineName(), data->GetLabel(), data->GetIconName(), data->GetImage(), index, replace);
}

// What is derived from the rows goes with them: the copy count and the saved ranks that have
// copies. Resetting _initialised makes the next item add the usual header again and reread the
// saved names. _filled is left alone, so after the fill new items still go straight to the list.
void ZYNQrlVIDFavoriteCombo::Clear() {
  if (!_filled) _cache.reset();
  ZYNVidCtlCombo::Clear();
  _initialised = 0;
  _copyCount = 0;
  _savedWithCopy.clear();
}

// The index is a raw row counted from 0, so headers and favourite copies are included, as they are
// in GetCount.
ZYNBaseUnknown_var ZYNQrlVIDFavoriteCombo::GetAt(int index) { return ZYNBaseUnknown_var(GetLine(index)); }

int ZYNQrlVIDFavoriteCombo::GetCount() { return GetLineCount(); }

void ZYNQrlVIDFavoriteCombo::Append(const ZYNListValZYNBaseUnknown_var&) { ZYNQRL_ASSERT("", ""); }

int ZYNQrlVIDFavoriteCombo::Contains(const ZYNBaseUnknown_var&) {
  ZYNQRL_ASSERT("", "");
  return 0;
}

void ZYNQrlVIDFavoriteCombo::Remove(const ZYNBaseUnknown_var&) { ZYNQRL_ASSERT("", ""); }

void ZYNQrlVIDFavoriteCombo::RemoveList(const ZYNSYPConstArray<ZYNBaseUnknown_var>&) { ZYNQRL_ASSERT("", ""); }

// The combo serves as its own collection, through the tie registered above, so no separate
// container has to be kept in step with the rows.
ZYNISYPCollection_var ZYNQrlVIDFavoriteCombo::GetItems() {
  return ZYNISYPCollection_var(static_cast<ZYNBaseUnknown*>(this));
}

// ---- the list

HRESULT ZYNQrlVIDFavoriteCombo::InitializeCombo() {
  // Each path that adds an item to the list calls this, and S_FALSE tells that an earlier call did
  // the work.
  if (_initialised) return S_FALSE;
  // Set before anything can fail, so missing preferences are reported once and not for every item,
  // until Clear resets it.
  _initialised = 1;
  // The usual header goes in before the preference check, so the items have a header above them
  // even when no favourites can be read.
  if (Held<Line> header{NewHeader(_usualHeaderName, Line::UsualHeader, "AllHeaderLine")}) {
    header->SetLineName("AllHeaderLine");
    ZYNVidCtlCombo::SetLine(header.get(), -1, 0);
  }
  if (_preferenceFile.empty() || _preferenceKey.empty()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  GetListOfSavedFavorites(_savedList);
  _currentList = _savedList;
  // _savedPositions maps a saved name to its rank, from 1, and stays as read while the user
  // clicks. _currentList and _currentNames follow the clicks; they hold the same names, one for
  // order and one for quick lookup, and must change together.
  _savedPositions.clear();
  _currentNames.clear();
  for (int i = 1; i <= _savedList.Size(); ++i) _savedPositions.emplace(_savedList[i], i);
  for (const ZYNString& name : _currentList) _currentNames.insert(name);
  return S_OK;
}

HRESULT ZYNQrlVIDFavoriteCombo::GetListOfSavedFavorites(ZYNListValZYNString& out) {
  out.RemoveAll();
  if (_preferenceFile.empty() || _preferenceKey.empty()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNSysPreferenceRepository* repository = ZYNSysPreferenceRepository::GetPreferenceRepository(_preferenceFile.c_str());
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNString countKey = _preferenceKey + ".Number";
  // A stored count, even 0, means the defaults are not used: a user who removed every favourite
  // does not get them back. Missing keys are passed over, so with a count of 3 and key 2 absent
  // the first and third names remain.
  if (repository->IsPresent(countKey.c_str(), "int")) {
    int count = 0;
    repository->ReadPreference(countKey.c_str(), &count, 1);
    // A count beyond the keys the repository holds names nothing more: the
    // bound keeps an absurd count from running for ever.
    count = std::min(count, repository->GetKeyCount());
    for (int i = 1; i <= count; ++i) {
      ZYNString key = NumberedKey(_preferenceKey, i);
      if (!repository->IsPresent(key.c_str(), "ZYNString")) continue;
      ZYNString name;
      if (SUCCEEDED(repository->ReadPreference(key.c_str(), name)) && !name.empty()) out.Append(name);
    }
  } else {
    ZYNListValZYNString defaults = _defaultFavorites ? _defaultFavorites->GetList() : ZYNListValZYNString();
    // On first use the defaults are written to the repository as if they had been chosen. Without
    // defaults no count is written either, so a later call looks for them again.
    if (defaults.Size() > 0) {
      for (int i = 1; i <= defaults.Size(); ++i) {
        if (defaults[i].empty()) continue;
        out.Append(defaults[i]);
        repository->WritePreference(NumberedKey(_preferenceKey, i).c_str(), defaults[i]);
      }
      RemoveDuplicateNames(out);
      // The full size is stored because blanks leave gaps in the numbering: for A, "", B the keys
      // 1 and 3 are written, and a count of 2 would stop the next reading before B.
      int size = defaults.Size();
      repository->WritePreference(countKey.c_str(), &size, 1);
    }
  }
  // Stored names can repeat too, and a name must have a single rank in _savedPositions.
  RemoveDuplicateNames(out);
  return S_OK;
}

void ZYNQrlVIDFavoriteCombo::GetCurrentListOfFavorites(ZYNListValZYNString& out) {
  out.RemoveAll();
  // Read from the rows and not from _currentList, so a saved name whose item was never added is
  // absent here. Row 0 is the favourites header, which is why the copies start at row 1.
  int copies = CopyCount();
  for (int i = 1; i <= copies; ++i)
    if (Line* copy = LineAt(i)) out.Append(copy->GetLineName());
}

HRESULT ZYNQrlVIDFavoriteCombo::SavePreferences() {
  ZYNSysPreferenceRepository* repository = ZYNSysPreferenceRepository::GetPreferenceRepository(_preferenceFile.c_str());
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Keys without a prefix are never read back: refuse them as the reader does.
  if (_preferenceKey.empty()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // _currentList also holds saved names whose items were never added, so they survive a save. When
  // the list shrinks from 3 to 2, the third key is not removed here, but the count of 2 keeps it
  // from being read.
  int size = _currentList.Size();
  repository->WritePreference((_preferenceKey + ".Number").c_str(), &size, 1);
  for (int i = 1; i <= size; ++i) repository->WritePreference(NumberedKey(_preferenceKey, i).c_str(), _currentList[i]);
  repository->SaveRepository(nullptr);
  return S_OK;
}

// Gives the number of copies under the favourites header, which is also the row of the last copy.
// Looking at rows 0, n and n + 1 confirms the kept count at the same cost however long the list
// is.
int ZYNQrlVIDFavoriteCombo::CopyCount() {
  int count = GetLineCount();
  auto styleAt = [this](int i) {
    Line* line = LineAt(i);
    return line ? static_cast<int>(line->GetStyle()) : -1;
  };
  // The count kept is checked against the lines: anything else that moved
  // them makes it count again.
  int n = _copyCount;
  bool valid = n == 0 ? (count == 0 || styleAt(0) != Line::FavoritesHeader)
                      : (n < count && styleAt(0) == Line::FavoritesHeader && styleAt(n) == Line::FavoriteCopy &&
                         styleAt(n + 1) != Line::FavoriteCopy);
  // If the rows are favourites header, copy, copy, usual header and the kept count is 1, row 2 is
  // a copy as well, so the check fails and the recount gives 2.
  if (!valid) {
    n = 0;
    if (count > 0 && styleAt(0) == Line::FavoritesHeader)
      while (n + 1 < count && styleAt(n + 1) == Line::FavoriteCopy) ++n;
    _copyCount = n;
  }
  return n;
}

// Returns the row of the copy or 0 for none, which cannot be mistaken for a copy because row 0 is
// the header. The last copy is tried first, since items arriving in saved order look for exactly
// that one.
int ZYNQrlVIDFavoriteCombo::CopyPosition(const ZYNString& name, int copies) {
  if (copies > 0)
    if (Line* last = LineAt(copies); last && last->GetLineName() == name) return copies;
  for (int t = 1; t <= copies; ++t)
    if (Line* copy = LineAt(t); copy && copy->GetLineName() == name) return t;
  return 0;
}

void ZYNQrlVIDFavoriteCombo::AddCurrent(const ZYNString& name) {
  // The set tells whether the name is new, so starring a name already listed does not store it
  // twice.
  if (_currentNames.insert(name).second) _currentList.Append(name);
}

// The caller owns the line returned, which is null when the allocation fails. The line name is
// left to the caller, as the favourites header goes without one.
ZYNQrlVIDFavoriteComboLine* ZYNQrlVIDFavoriteCombo::NewHeader(const ZYNUnicodeString& label, int style,
                                                              const ZYNString& name) {
  auto* header = new (std::nothrow) Line();
  if (!header) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  header->SetLabel(label);
  header->SetIconVisibility(_iconVisibility);
  header->SetStyle(static_cast<Line::Style>(style));
  header->SetName(name);
  return header;
}

ZYNQrlVIDFavoriteComboLine* ZYNQrlVIDFavoriteCombo::CreateLine(const ZYNString& name, const ZYNUnicodeString& label,
                                                               const ZYNUnicodeString& iconName, ZYNPixelImage* image) {
  auto* line = new (std::nothrow) Line();
  if (!line) return nullptr;
  line->SetLineName(name);
  line->SetLabel(label);
  line->SetImage(image);
  line->SetIconName(iconName);
  // The first line with an icon or image switches icon visibility on for the whole combo. Rows
  // already in the list are updated here; the new line is not among them yet, so it takes the flag
  // below, after the switch. Clear does not switch it off again.
  if ((!iconName.IsNull() || image) && !_iconVisibility) {
    _iconVisibility = 1;
    UpdateExistingLinesWithIconVisibility();
  }
  line->SetIconVisibility(_iconVisibility);
  using Handler = ZYNSYPMemberEventHandler<ZYNQrlVIDFavoriteCombo>;
  // Usual lines and favourite copies are both made here, so a press or an entry on either reaches
  // the combo. An event that is null is passed over and the line is still returned.
  const std::pair<ZYNSYPEvent*, Handler::Method> handlers[] = {
      {Line::FavoriteButtonPressEvent(), &ZYNQrlVIDFavoriteCombo::CB_FavoriteButtonPress},
      {Line::FavoriteButtonEntryEvent(), &ZYNQrlVIDFavoriteCombo::CB_FavoriteButtonEntry},
  };
  for (const auto& [event, method] : handlers) {
    if (!event) continue;
    if (ZYNSYPEventHandler* handler = Handler::Create(this, method)) {
      line->AddHandler(event, handler, 0);
      handler->Release();
    }
  }
  return line;
}

void ZYNQrlVIDFavoriteCombo::UpdateExistingLinesWithIconVisibility() {
  for (int i = 0; i < GetLineCount(); ++i) {
    Line* line = LineAt(i);
    if (!line) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    line->SetIconVisibility(1);
  }
}

int ZYNQrlVIDFavoriteCombo::SetLine(const ZYNString& name, const ZYNUnicodeString& label,
                                    const ZYNUnicodeString& iconName, ZYNPixelImage* image, int index,
                                    unsigned char replace) {
  // The saved names must be loaded before the lookup below, also when this overload is called
  // without going through Append.
  InitializeCombo();
  Held<Line> line{CreateLine(name, label, iconName, image)};
  if (!line) {
    ZYNQRL_ASSERT_POINTER();
    return -1;
  }
  line->SetStyle(Line::UsualLine);
  line->SetName(name);
  auto saved = _savedPositions.find(name);
  // A saved name gets its star lit and its copy placed in the block before the usual line goes in.
  if (saved != _savedPositions.end()) {
    line->SetFavoriteButtonState(1);
    int copies = CopyCount();
    int place = 1;
    // Just under the copy of the nearest earlier saved name that has one, so
    // the copies keep the saved order whatever order the items come in.
    for (auto before = _savedWithCopy.lower_bound(saved->second); before != _savedWithCopy.begin();) {
      // Example with saved A, B, C and items arriving as C, A, B: C takes row 1. A finds no
      // earlier rank and takes row 1, pushing C down. For B the ranks with copies are 1 and 3, so
      // the step back from 3 reaches A at row 1, and B goes to row 2.
      --before;
      int t = CopyPosition(_savedList[*before], copies);
      if (t > 0) {
        place = t + 1;
        break;
      }
      // The iterator returned is the entry after the erased one, so the step back at the top of
      // the loop reaches the next earlier rank.
      before = _savedWithCopy.erase(before);  // its copy went some other way
    }
    SetFavoriteLine(name, label, iconName, image, place);
  }
  if (index == -1) return ZYNVidCtlCombo::SetLine(line.get(), -1, replace);
  // The usual lines start under the usual header, itself under the
  // favourites block when there is one.
  int copies = CopyCount();
  // With 2 copies, index 0 gives 0 + 1 + 3 = 4, just after the favourites header, two copies and
  // the usual header; without copies it gives 1. The copies are counted after SetFavoriteLine,
  // which may just have added one.
  return ZYNVidCtlCombo::SetLine(line.get(), index + 1 + (copies > 0 ? copies + 1 : 0), replace);
}

int ZYNQrlVIDFavoriteCombo::SetFavoriteLine(const ZYNString& name, const ZYNUnicodeString& label,
                                            const ZYNUnicodeString& iconName, ZYNPixelImage* image, int place) {
  // The place is a row: 1 is the first under the favourites header, and -1 asks for the end of the
  // block. The result is the row taken, or -1 on failure.
  Held<Line> copy{CreateLine(name, label, iconName, image)};
  if (!copy) {
    ZYNQRL_ASSERT_POINTER();
    return -1;
  }
  copy->SetStyle(Line::FavoriteCopy);
  // The copy keeps the line name of its usual line, by which presses pair the two; only the name
  // set here tells them apart.
  copy->SetName(ZYNString("Favorite") + name);
  int copies = CopyCount();
  bool needsHeader = copies == 0;
  if (place == -1) place = copies + 1;
  // Checked before the header goes in, so that a refused copy leaves no
  // header without copies.
  if (place > GetLineCount() + (needsHeader ? 1 : 0)) {
    ZYNQRL_ASSERT_FALSE();
    return -1;
  }
  // The header takes row 0 before the copy goes in, so that place means a row below it.
  if (needsHeader)
    if (Held<Line> header{NewHeader(_favoriteHeaderName, Line::FavoritesHeader, "FavoriteHeaderLine")})
      ZYNVidCtlCombo::SetLine(header.get(), 0, 0);
  int at = ZYNVidCtlCombo::SetLine(copy.get(), place, 0);
  if (at >= 0) {
    // The kept state changes only once the row is in. A name that was not among the saved ones has
    // no rank and stays out of _savedWithCopy.
    _copyCount = copies + 1;
    if (auto saved = _savedPositions.find(name); saved != _savedPositions.end()) _savedWithCopy.insert(saved->second);
  }
  return at;
}

// ---- events of the lines

void ZYNQrlVIDFavoriteCombo::CB_FavoriteButtonPress(ZYNBaseUnknown*, ZYNSYPEventArgs* args) {
  Line* pressed = args ? ZYNSysDynamicCast<Line>(args->GetOrigin()) : nullptr;
  if (!pressed) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (pressed->GetStyle() != Line::UsualLine && pressed->GetStyle() != Line::FavoriteCopy) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Holds the pressed line through the handler, since unstarring a copy removes the very row that
  // was pressed.
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(pressed));
  // The button state is taken as the one wanted: set adds a copy, clear removes it.
  unsigned char starred = pressed->GetFavoriteButtonState();
  ZYNString name = pressed->GetLineName();
  // Both are read before the list changes, because rows added or removed above would alter what
  // these indexes point at.
  int first = GetFirstElementInList();
  int highlighted = GetPreselectedIndex();
  if (starred) {
    // A new favourite joins the end of the block, in line with AddCurrent, which puts its name at
    // the end of _currentList.
    SetFavoriteLine(name, pressed->GetLabel(), pressed->GetIconName(), pressed->GetImage(), -1);
    pressed->SetFavoriteButtonState(1);
    SetFirstElementInList(first + 1);
    SetPreselectedIndex(highlighted + 1);
    AddCurrent(name);
  } else {
    int count = GetLineCount();
    int copyIndex = -1;
    // Copies lie above the usual lines, so the copy is met first and the scan can stop at the
    // usual line. Its row is only noted, because removing it here would shift the rows still to be
    // scanned.
    for (int i = 0; i < count; ++i) {
      Line* line = LineAt(i);
      if (!line) {
        ZYNQRL_ASSERT_POINTER();
        continue;
      }
      if ((line->GetStyle() != Line::UsualLine && line->GetStyle() != Line::FavoriteCopy) ||
          line->GetLineName() != name)
        continue;
      if (line->GetStyle() == Line::FavoriteCopy) {
        _currentList.RemoveValue(name);
        _currentNames.erase(name);
        copyIndex = i;
      } else {
        line->SetFavoriteButtonState(0);
        break;
      }
    }
    if (copyIndex >= 0 && copyIndex < count) {
      // Counted while the copy is still there, then lowered by one to agree with the rows after
      // ClearLine.
      int copies = CopyCount();
      ClearLine(copyIndex);
      _copyCount = copies > 0 ? copies - 1 : 0;
      if (auto saved = _savedPositions.find(name); saved != _savedPositions.end()) _savedWithCopy.erase(saved->second);
      // Once the last copy is gone, the favourites header stands alone at row 0 and goes too.
      if (CopyCount() == 0) ClearLine(0);
      // For a list already at its top, first - 1 would be -1, so there the view and the
      // highlighted row number stay as they were.
      if (first != 0) {
        SetFirstElementInList(first - 1);
        SetPreselectedIndex(highlighted - 1);
      } else {
        SetPreselectedIndex(highlighted);
      }
    }
  }
  // Both branches end here, so the stored names follow the stars without a separate save by the
  // client.
  SavePreferences();
}

void ZYNQrlVIDFavoriteCombo::CB_FavoriteButtonEntry(ZYNBaseUnknown*, ZYNSYPEventArgs* args) {
  Line* entered = args ? ZYNSysDynamicCast<Line>(args->GetOrigin()) : nullptr;
  if (!entered) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  for (int i = 0; i < GetLineCount(); ++i) {
    Line* line = LineAt(i);
    if (!line) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Compared by address and not by name, as a favourite's copy and its usual line share a line
    // name.
    if (line == entered) {
      SetPreselectedIndex(i);
      return;
    }
  }
}

void ZYNQrlVIDFavoriteCombo::CB_TopLineButtonPress(ZYNBaseUnknown*, ZYNSYPEventArgs*) {
  // Raises the press again as the combo's own event, so clients can listen to the combo without
  // knowing its top line. The reference from new is given up after the dispatch.
  auto* raised = new (std::nothrow) ZYNSYPEventArgs(TopLineBtnPressed());
  if (!raised) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (!Dispatch(raised)) ZYNQRL_ASSERT_FALSE();
  raised->Release();
}

ZYNSYPEvent* ZYNQrlVIDFavoriteCombo::TopLineBtnPressed() {
  static std::atomic<ZYNSYPEvent*> event{nullptr};
  return ZYNQrlEventOnce(event, "TopLineBtnPressed", MetaObject());
}

// ---- selection and properties

void ZYNQrlVIDFavoriteCombo::OnSelect() {
  Line* selected = LineAt(GetSelectedIndex());
  if (!selected) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  auto* top = ZYNSysDynamicCast<Line>(GetTopLine());
  if (!top) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Headers are refused before the top line or the stored name changes, and the base class is not
  // told of the selection.
  if (selected->GetStyle() != Line::UsualLine && selected->GetStyle() != Line::FavoriteCopy) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  top->SetLabel(selected->GetLabel());
  // Stored before the base OnSelect runs, so whatever that call triggers reads the new name.
  _nameOfSelectedLine = selected->GetLineName();
  ZYNVidCtlCombo::OnSelect();
}

void ZYNQrlVIDFavoriteCombo::SetNameOfSelectedLine(const ZYNString& name) {
  // An empty name is ignored here; SetUndefinedFlag is the way to clear the choice.
  if (name.empty()) return;
  for (int i = 0; i < GetLineCount(); ++i) {
    Line* line = LineAt(i);
    if (!line) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (line->GetLineName() != name) continue;
    auto* top = ZYNSysDynamicCast<Line>(GetTopLine());
    if (!top) {
      ZYNQRL_ASSERT_POINTER();
      return;
    }
    top->SetLabel(line->GetLabel());
    break;
  }
  // A name that matches no row is stored and announced all the same, so it can be set before the
  // items arrive; the fill calls this method again to find the label.
  _nameOfSelectedLine = name;
  ZYNQrlAnnounce(this, "NameOfSelectedLine");
}

unsigned char ZYNQrlVIDFavoriteCombo::GetUndefinedFlag() {
  return GetSelectedIndex() == -1 && _nameOfSelectedLine.Compare(ZYNString()) == 1 ? 1 : 0;
}

void ZYNQrlVIDFavoriteCombo::SetUndefinedFlag() {
  auto* top = ZYNSysDynamicCast<Line>(GetTopLine());
  if (!top) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  top->SetLabel(ZYNUnicodeString());
  SetSelectedIndex(-1);
  _nameOfSelectedLine = ZYNString();
  ZYNQrlAnnounce(this, "NameOfSelectedLine");
}

void ZYNQrlVIDFavoriteCombo::SetPreferenceFile(const ZYNString& name) {
  // The file is read when the first item reaches the list. A change after that leaves the
  // favourites shown as they are until Clear, while the next star press saves to the new file. The
  // key behaves the same way.
  _preferenceFile = name;
  ZYNQrlAnnounce(this, "PreferenceFile");
}

void ZYNQrlVIDFavoriteCombo::SetPreferenceKey(const ZYNString& key) {
  _preferenceKey = key;
  ZYNQrlAnnounce(this, "PreferenceKey");
}

ZYNQrlVIDFavoriteComboDefaultList* ZYNQrlVIDFavoriteCombo::GetDefaultFavorites() const {
  // The caller receives its own reference and must release it; with no list held it gets null.
  if (_defaultFavorites) _defaultFavorites->AddRef();
  return _defaultFavorites.get();
}

void ZYNQrlVIDFavoriteCombo::SetDefaultFavorites(ZYNQrlVIDFavoriteComboDefaultList* list) {
  if (!list) {
    _defaultFavorites.reset();
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The names first: the list given may be the one held.
  ZYNListValZYNString names = list->GetList();
  // A new list is built from the names, so later changes to the list given do not reach the combo.
  _defaultFavorites.reset(new (std::nothrow) ZYNQrlVIDFavoriteComboDefaultList(names));
  ZYNQrlAnnounce(this, "DefaultFavorites");
}

void ZYNQrlVIDFavoriteCombo::SetShowTopLineWithButton(unsigned char show) {
  _showTopLineWithButton = show;
  auto* top = ZYNSysDynamicCast<Line>(GetTopLine());
  if (!top) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (show) {
    top->SetStyle(Line::TopLineWithButton);
    // One handler for the combo's life: turning the button off and on again
    // must not raise the combo's event twice per click.
    ZYNSYPEvent* event = Line::TopLineButtonPressEvent();
    if (event && !_topLineHandlerAdded) {
      if (ZYNSYPEventHandler* handler = ZYNSYPMemberEventHandler<ZYNQrlVIDFavoriteCombo>::Create(
              this, &ZYNQrlVIDFavoriteCombo::CB_TopLineButtonPress)) {
        top->AddHandler(event, handler, 0);
        handler->Release();
        // Set only after a handler was added, so a failed creation is tried again the next time
        // the button is shown.
        _topLineHandlerAdded = true;
      }
    }
  } else {
    top->SetStyle(Line::TopLine);
  }
  SetTopLine(top);
  ZYNQrlAnnounce(this, "ShowTopLineWithButton");
}

void ZYNQrlVIDFavoriteCombo::SetFavoriteHeaderName(const ZYNUnicodeString& text) {
  // Kept even while no favourites header is shown, as SetFavoriteLine uses it to create one.
  _favoriteHeaderName = text;
  ZYNQrlAnnounce(this, "FavoriteHeaderName");
  if (GetLineCount() < 1) return;
  Line* first = LineAt(0);
  if (!first) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (first->GetStyle() == Line::FavoritesHeader) first->SetLabel(text);
}

void ZYNQrlVIDFavoriteCombo::SetUsualHeaderName(const ZYNUnicodeString& text) {
  _usualHeaderName = text;
  ZYNQrlAnnounce(this, "UsualHeaderName");
  // Passes over the favourites block and looks at just the first row after it, which is where the
  // usual header sits.
  for (int i = 0; i < GetLineCount(); ++i) {
    Line* line = LineAt(i);
    if (!line) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (line->GetStyle() == Line::FavoritesHeader || line->GetStyle() == Line::FavoriteCopy) continue;
    if (line->GetStyle() == Line::UsualHeader) line->SetLabel(text);
    return;
  }
}

void ZYNQrlVIDFavoriteCombo::SetTopLineBtnToolTip(const ZYNUnicodeString& text) {
  _topLineBtnToolTip = text;
  auto* top = ZYNSysDynamicCast<Line>(GetTopLine());
  if (!top) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  top->SetTopLineBtnTooltip(text);
  ZYNQrlAnnounce(this, "TopLineBtnToolTip");
}

ZYNString ZYNQrlVIDFavoriteCombo::GetResourceFilename(int i) {
  // Index 0 names this class's own catalogue, and higher ones go to the base class lowered by one:
  // 2 here asks the base for 1.
  return i <= 0 ? ZYNString(kCatalog) : ZYNVidCtlCombo::GetResourceFilename(i - 1);
}

// ---- introspection

ZYNQrlVIDFavoriteComboSYPMetaClassBuilder::ZYNQrlVIDFavoriteComboSYPMetaClassBuilder() {
  using C = ZYNQrlVIDFavoriteCombo;
  using namespace zynqrl;
  // ObjectSetter takes the class name as a template argument, which a string literal cannot be, so
  // it needs a static array.
  static constexpr char kDefaultList[] = "ZYNQrlVIDFavoriteComboDefaultList";
  _className = "ZYNQrlVIDFavoriteCombo";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"NameOfSelectedLine", "", "ZYNString", 0, "", 1, &StringGetter<&C::GetNameOfSelectedLine>,
       &StringSetter<&C::SetNameOfSelectedLine>, 0},
      {"PreferenceFile", "", "ZYNString", 0, "", 1, &StringGetter<&C::GetPreferenceFile>,
       &StringSetter<&C::SetPreferenceFile>, 0},
      {"PreferenceKey", "", "ZYNString", 0, "", 1, &StringGetter<&C::GetPreferenceKey>,
       &StringSetter<&C::SetPreferenceKey>, 0},
      {"DefaultFavorites", "", "ZYNQrlVIDFavoriteComboDefaultList", 0, "", 0,
       &ObjectGetter<&C::GetDefaultFavorites, true>, &ObjectSetter<&C::SetDefaultFavorites, kDefaultList>, 0},
      {"Items", "", "ZYNISYPCollection", 1, "", 0,
       [](ZYNBaseUnknown* o) -> ZYNBaseUnknown_var {
         // An object of another class gives an empty handle.
         auto* c = dynamic_cast<C*>(o);
         return c ? ZYNBaseUnknown_var(c->GetItems()) : ZYNBaseUnknown_var();
       },
       nullptr, 0},
  };
  // The constructor connects EnableFlag to InitFlag by name, so the spelling here and there must
  // agree.
  static const ZYNSYPMetaClassBuilderPropertyStruct_int integers[] = {
      {"ShowTopLineWithButton", "", "int", 0, "bool", 1, &IntegerGetter<&C::GetShowTopLineWithButton>,
       &IntegerSetter<&C::SetShowTopLineWithButton>, 0},
      {"InitFlag", "", "int", 0, "bool", 1, &IntegerGetter<&C::GetInitFlag>, &IntegerSetter<&C::SetInitFlag>, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"FavoriteHeaderName", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&C::GetFavoriteHeaderName>,
       &TextSetter<&C::SetFavoriteHeaderName>, 0},
      {"UsualHeaderName", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&C::GetUsualHeaderName>,
       &TextSetter<&C::SetUsualHeaderName>, 0},
      {"TopLineBtnToolTip", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&C::GetTopLineBtnToolTip>,
       &TextSetter<&C::SetTopLineBtnToolTip>, 0},
  };
  const ZYNSYPMetaClassBuilderEventStruct events[] = {{"TopLineBtnPressed", &C::TopLineBtnPressed}};
  // 5, 2, 3 and 1 are the numbers of rows in the tables above and have to follow any row added or
  // removed.
  SetProperties(5, general);
  SetProperties_int(2, integers);
  SetProperties_ZYNUnicodeString(3, texts);
  SetEvents(1, events);
  CreateMetaClass(&NewCombo, "ZYNVidCtlCombo");
}

ZYNBaseUnknown* fctCreateZYNQrlVIDFavoriteComboSYPMetaClassBuilder() {
  return new (std::nothrow) ZYNQrlVIDFavoriteComboSYPMetaClassBuilder();
}
