/*
 * Manages the settings of a view's grid and finds the working supports that fit the view. Label
 * visibility is held as one code per axis, which the setters read, change for one side and write
 * back. Candidate supports are gathered from the part on the view's path, tested against the
 * view's plane and returned as two lists matched by index, support and grid. The naming step
 * merges those lists over several views into entries for a user to choose from, with one entry per
 * object.
 */
#include "ZYNQrlViewTools.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>

#include "ZYNDibBansenToolbox.h"
#include "ZYNDrwFontList.h"
#include "ZYNDrwStdServices.h"
#include "ZYNI2DLSection.h"
#include "ZYNI2DLView.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNIAlias.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDftStandard.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIGSM3DFurtiveGrid.h"
#include "ZYNIGSMCartesianGrid.h"
#include "ZYNIGSMWorkingSupport.h"
#include "ZYNIGSMWorkingSupportFactory.h"
#include "ZYNIIcon.h"
#include "ZYNIPrtPart.h"
#include "ZYNISpecObject.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlAutomaticGridBox.h"
#include "ZYNQrlWorkingSupportGrid.h"
#include "ZYNSettingRepository.h"

namespace {

constexpr const char* kOptionsRepository = "ZYN2DLToolsOptions";
constexpr double kSmallestFontSize = 0.2;
constexpr std::uint64_t kComputeBounds = 0x2;

// ------------------------------------------------------------------ labels

// A label code read into a variable preset to "none", so that a read that
// writes nothing counts as no labels; 4 and 5 are read as "both".
constexpr int kNoLabels = 3;
int Normalized(int code) { return code == 4 || code == 5 ? 2 : code; }

// The first side is bottom (horizontal code) or left (vertical code), the
// second top or right.
enum class Axis { Horizontal, Vertical };
enum class Side { First, Second };

bool Shows(int code, Side side) {
  switch (code) {
    case 0:
      return side == Side::First;
    case 1:
      return side == Side::Second;
    case 2:
      return true;
    default:
      return false;  // 3 and any other code: no labels
  }
}

// The new code when a side is switched on or off; for a code outside 0 to
// 3 switching off changes nothing.
struct Switch {
  int on;
  int off;
};
// Indexed by the current code: 0 shows the first side alone, 1 the second alone, 2 both and 3
// none. Switching the second side off at code 2 gives 0; switching the first side on at code 1
// gives 2. Asking for a state that already holds returns the same code.
constexpr Switch kFirstSide[4] = {{0, 3}, {2, 1}, {2, 1}, {0, 3}};
constexpr Switch kSecondSide[4] = {{2, 0}, {1, 3}, {2, 0}, {1, 3}};

int Switched(int code, Side side, bool on) {
  if (code >= 0 && code <= 3) {
    const Switch& s = (side == Side::First ? kFirstSide : kSecondSide)[code];
    return on ? s.on : s.off;
  }
  if (!on) return code;
  // From a code outside the table, switching a side on shows that side alone.
  return side == Side::First ? 0 : 1;
}

int ReadLabelCode(ZYNIDibBansenProperties* properties, Axis axis) {
  int code = kNoLabels;
  if (axis == Axis::Horizontal)
    properties->GetHorizontalLabels(code);
  else
    properties->GetVerticalLabels(code);
  return Normalized(code);
}

// The file and line come from the public method, so a failed query is reported there and not in
// this shared helper. An owner without grid properties counts as showing no label.
unsigned char IsLabelDisplayed(const ZYNBaseUnknown_var& owner, Axis axis, Side side, const char* file, int line) {
  ZYNIDibBansenProperties_var properties = ZYNQrlQueryOrAssert<ZYNIDibBansenProperties>(owner.get(), file, line);
  if (!properties) return 0;
  return Shows(ReadLabelCode(properties, axis), side) ? 1 : 0;
}

void SetLabel(const ZYNBaseUnknown_var& owner, Axis axis, Side side, unsigned char on, const char* file, int line) {
  ZYNIDibBansenProperties_var properties = ZYNQrlQueryOrAssert<ZYNIDibBansenProperties>(owner.get(), file, line);
  if (!properties) return;
  // Written even when unchanged: a 4 or 5 comes back as 0, 1 or 2.
  int code = Switched(ReadLabelCode(properties, axis), side, on != 0);
  if (axis == Axis::Horizontal)
    properties->SetHorizontalLabels(code);
  else
    properties->SetVerticalLabels(code);
}

// Only the grids of 2D-layout objects carry a label position reference.
bool IsLayoutObject(ZYNBaseUnknown* object) {
  // The handles query their interface on construction, so one non-null handle is enough to accept
  // the object.
  return ZYNI2DLSection_var(object) || ZYNI2DLViewInSection_var(object) || ZYNI2DLView_var(object);
}

// The toolbox's reference 1 is kept as 0, any other as 1.
int StoredReference(int reference) { return reference != 1 ? 1 : 0; }

// ----------------------------------------------------------------- options

ZYNUnicodeString FromWide(const wchar_t* text) {
  // Builds UTF-16 whatever the width of wchar_t. Where it has 32 bits, a character above 0xFFFF is
  // split into two units: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00. Where it
  // has 16 bits, existing pairs pass through unit by unit. Values beyond 0x10FFFF become the
  // replacement character, and a null text gives an empty string.
  std::u16string out;
  for (; text && *text; ++text) {
    auto c = static_cast<std::uint32_t>(*text);
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else if (c <= 0x10FFFF) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(u'\uFFFD');
    }
  }
  return ZYNUnicodeString(std::move(out));
}

struct FreeWide {
  void operator()(wchar_t* text) const { delete[] text; }
};

// The default drafting fonts that a mono-spaced 2D-layout grid replaces.
bool IsMonoDefaultFont(ZYNUnicodeString name) {
  // The name is taken by value, so lowering it here does not affect the caller's string.
  name.ToLower();
  return name == ZYNUnicodeString("monos.pfb") || name == ZYNUnicodeString("liberationmono-regular.ttf");
}

// A font size that is no size of at least the smallest one, NaN included.
bool TooSmall(double size) { return !(size >= kSmallestFontSize); }

// ---------------------------------------------------------- working supports

ZYNBaseUnknown* IdentityOf(const ZYNBaseUnknown_var& object) {
  // The pointer is meant for comparison and as a map key. It is returned raw, so the object must
  // be kept alive by a handle elsewhere while the key is in use.
  return object ? const_cast<ZYNBaseUnknown*>(object->Identity()) : nullptr;
}

// Candidates of one group: supports and, at the same index, their grids.
struct Group {
  ZYNListValZYNBaseUnknown_var supports;
  ZYNListValZYNBaseUnknown_var grids;
  // Both lists grow together, because callers pair a support with its grid by index alone.
  void Add(const ZYNBaseUnknown_var& support, const ZYNBaseUnknown_var& grid) {
    supports.Append(support);
    grids.Append(grid);
  }
};

// The alias of an object, after the null-handler assertion when it has none.
bool AliasOf(const ZYNBaseUnknown_var& object, ZYNUnicodeString& alias, const char* file, int line) {
  ZYNIAlias_var named = ZYNQrlQueryOrAssert<ZYNIAlias>(object.get(), file, line);
  if (!named) return false;
  alias = named->GetAlias();
  return true;
}

bool IconOf(const ZYNBaseUnknown_var& object, ZYNUnicodeString& icon, const char* file, int line) {
  ZYNIIcon_var iconic = ZYNQrlQueryOrAssert<ZYNIIcon>(object.get(), file, line);
  if (!iconic) return false;
  iconic->GetIconName(icon);
  return true;
}

}  // namespace

// The reference parameters are inputs as well as outputs, so callers must preset them. Only the
// font has a further fallback: an empty name is taken from the owner's drafting standard, and a
// size that is too small from the standard sizes. If the standard cannot be reached the call
// fails, although the options read so far have been written.
HRESULT ZYNQrlViewTools::Get3DGridToolsOptionsValues(const ZYNIDibBansenOwner_var& owner, int& display, int& top,
                                                     int& bottom, int& left, int& right, int& labelPosReference,
                                                     int& autoSize, double& fontSize, double& overrun,
                                                     ZYNUnicodeString& fontName) {
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(kOptionsRepository, 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  using Target = std::variant<int*, double*, ZYNUnicodeString*>;
  // The variant lets one table hold targets of three types; the visit below then calls ReadAttr
  // with a pointer of the right type for each key.
  const struct {
    const char* key;
    Target value;
  } options[] = {{"3DGridDisplay", &display},       {"3DGridLabelTop", &top},
                 {"3DGridLabelBottom", &bottom},    {"3DGridLabelLeft", &left},
                 {"3DGridLabelRight", &right},      {"3DGridLabelPosReference", &labelPosReference},
                 {"3DGridAutoGridSize", &autoSize}, {"3DGridOverrun", &overrun},
                 {"3DGridFontSize", &fontSize},     {"3DGridFontName", &fontName}};
  // A key that gives nothing leaves the caller's value.
  for (const auto& option : options)
    std::visit([&](auto* value) { repository->ReadAttr(option.key, value, 1); }, option.value);

  // The owner is consulted only when no font name is set, so an owner without a standard does no
  // harm as long as the options name a font.
  if (fontName.GetLengthInChar() < 1) {
    ZYNIDftElementWithStandard_var element = ZYNQRL_QUERY(ZYNIDftElementWithStandard, owner.get());
    if (!element) return E_UNEXPECTED;
    fontName = ZYNDrwStdServices::GetStdFontName(ZYNDrwStdServices::GetStdFontNameList(), element);
    ZYNBaseUnknown_var standard;
    {
      ZYNBaseUnknown* given = nullptr;
      element->GetStandard(given);
      standard.Attach(given);
    }
    if (!standard) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    ZYNIDftStandard_var named = ZYNQRL_QUERY(ZYNIDftStandard, standard.get());
    if (!named) return E_UNEXPECTED;
    std::unique_ptr<wchar_t[], FreeWide> buffer(named->GetStandardName());
    ZYNUnicodeString standardName = FromWide(buffer.get());
    // Under ASME and ANSI the standard's own font stays. Under another standard it is replaced
    // when the drafting default is one of the two mono-spaced fonts; without a font list it also
    // stays.
    if (standardName != ZYNUnicodeString("ASME") && standardName != ZYNUnicodeString("ANSI")) {
      if (ZYNDrwFontList* fonts = ZYNDrwFontList::sGetDrwFontList()) {
        if (IsMonoDefaultFont(fonts->GetDrwDefaultFontName())) fontName = fonts->ShortName("NVISO1.otf");
      }
    }
  }
  if (TooSmall(fontSize)) {
    fontSize = ZYNDrwStdServices::GetStdFontSize(ZYNDrwStdServices::GetStdFontSizeList());
    // The standard size is checked in turn: an option of 0.1 is replaced by the standard size, and
    // if that is below 0.2 as well, 0.2 is used.
    if (TooSmall(fontSize)) fontSize = kSmallestFontSize;
  }
  return S_OK;
}

unsigned char ZYNQrlViewTools::IsTop3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner) {
  return IsLabelDisplayed(owner, Axis::Horizontal, Side::Second, __FILE__, __LINE__);
}
unsigned char ZYNQrlViewTools::IsBottom3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner) {
  return IsLabelDisplayed(owner, Axis::Horizontal, Side::First, __FILE__, __LINE__);
}
unsigned char ZYNQrlViewTools::IsLeft3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner) {
  return IsLabelDisplayed(owner, Axis::Vertical, Side::First, __FILE__, __LINE__);
}
unsigned char ZYNQrlViewTools::IsRight3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner) {
  return IsLabelDisplayed(owner, Axis::Vertical, Side::Second, __FILE__, __LINE__);
}

// Each setter reads the current code again and changes its own side only, so the four can be
// called in any order. With the bottom label alone shown (0), switching the top on stores 2, and
// then switching the bottom off stores 1.
void ZYNQrlViewTools::SetTop3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on) {
  SetLabel(owner, Axis::Horizontal, Side::Second, on, __FILE__, __LINE__);
}
void ZYNQrlViewTools::SetBottom3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on) {
  SetLabel(owner, Axis::Horizontal, Side::First, on, __FILE__, __LINE__);
}
void ZYNQrlViewTools::SetLeft3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on) {
  SetLabel(owner, Axis::Vertical, Side::First, on, __FILE__, __LINE__);
}
void ZYNQrlViewTools::SetRight3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on) {
  SetLabel(owner, Axis::Vertical, Side::Second, on, __FILE__, __LINE__);
}

// Answers 1 whenever no reference can be read: without grid properties, for an object that is not
// a layout object, or after a failed read. Otherwise it reverses the stored form, so a stored 1 is
// 0 and anything else is 1.
int ZYNQrlViewTools::Get3DGridLabelPosReference(const ZYNBaseUnknown_var& owner) {
  ZYNIDibBansenProperties_var properties = ZYNQRL_QUERY(ZYNIDibBansenProperties, owner.get());
  if (!properties) return 1;
  if (!IsLayoutObject(owner)) return 1;
  int stored = 0;
  if (FAILED(properties->GetLabelPositionReference(stored))) {
    ZYNQRL_ASSERT_FALSE();
    return 1;
  }
  return stored == 1 ? 0 : 1;
}

void ZYNQrlViewTools::Set3DGridLabelPosReference(const ZYNBaseUnknown_var& owner, int reference) {
  ZYNIDibBansenProperties_var properties = ZYNQRL_QUERY(ZYNIDibBansenProperties, owner.get());
  if (!properties || !IsLayoutObject(owner)) return;
  int stored = 0;
  if (FAILED(properties->GetLabelPositionReference(stored))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  const int wanted = StoredReference(reference);
  // The properties are written only when the value changes. Both sides are in stored form here:
  // reference 1 against a stored 0 needs no write.
  if (stored == wanted) return;
  if (FAILED(properties->SetLabelPositionReference(wanted))) ZYNQRL_ASSERT_FALSE();
}

// Sets the grid size from the first source that answers: the automatic box, then the view's visual
// bounds, then a fixed square. Only the automatic box includes the overrun, as the helper adds it.
HRESULT ZYNQrlViewTools::Initialize3DGridSizeWithDefaultValue(const ZYNBaseUnknown_var& owner, ZYNPathElement& path) {
  if (!owner) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIDibBansenProperties_var properties = ZYNQRL_QUERY(ZYNIDibBansenProperties, owner.get());
  if (!properties) return E_UNEXPECTED;
  ZYNMathPoint2D p1(0, 0), p2(0, 0);
  ZYNIDibBansenOwner_var gridOwner = owner.get();
  if (ZYNQrlGetAutomaticGridBox(gridOwner, properties, p1, p2) != S_OK) {
    ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, owner.get());
    if (!context) return E_UNEXPECTED;
    ZYN2DBoundingBox box;
    // The path travels as an integer argument, so this must stay the address of the caller's path
    // object, valid for the duration of the call.
    HRESULT bounded = context->GetVisuBounds(kComputeBounds, reinterpret_cast<std::uintptr_t>(&path), box);
    if (FAILED(bounded)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // The square of 20 by 20 around the origin is set first and stands unless real bounds replace
    // it. A call that succeeds with S_FALSE or an empty box therefore still leaves a usable grid.
    p1 = ZYNMathPoint2D(-10, -10);
    p2 = ZYNMathPoint2D(10, 10);
    if (bounded == S_OK && !box.IsEmpty()) {
      float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
      box.GetParameter(xmin, xmax, ymin, ymax);
      p1 = ZYNMathPoint2D(xmin, ymin);
      p2 = ZYNMathPoint2D(xmax, ymax);
    }
  }
  properties->SetGridSize(p1, p2);
  return S_OK;
}

unsigned char ZYNQrlViewTools::IsWOSCompatibleWithView(const ZYNBaseUnknown_var& view,
                                                       const ZYNBaseUnknown_var& support) {
  if (!view || !support) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  ZYNBaseUnknown_var grid;
  // A support without a cartesian grid is simply not compatible, so this gives 0 without an
  // assertion. Planes that cannot be read, further down, do raise one.
  if (ZYNQrlGetWorkingSupportGrid(support, grid) != S_OK || !ZYNIGSMCartesianGrid_var(grid)) return 0;
  ZYNMathPlane supportPlane;
  if (FAILED(ZYNDibBansenToolbox::GetWosPlane(support, supportPlane))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  ZYNIDibBansenOwner_var owner = ZYNQRL_QUERY(ZYNIDibBansenOwner, view.get());
  if (!owner) return 0;
  ZYNMathPlane viewPlane;
  if (FAILED(owner->GetPlane(viewPlane))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  return ZYNDibBansenToolbox::CheckPlanesCompatibility(viewPlane, supportPlane) ? 1 : 0;
}

// Lists the working supports of the view's part whose plane fits the view. The two output lists
// have equal length, and the entry in `grids` is null for a support that does not belong to a 3D
// grid. They are cleared first, so they are empty after a failure and after S_FALSE.
HRESULT ZYNQrlViewTools::GetAllWOSFromView(ZYNPathElement* viewPath, ZYNListValZYNBaseUnknown_var& supports,
                                           ZYNListValZYNBaseUnknown_var& grids) {
  supports.RemoveAll();
  grids.RemoveAll();
  if (!viewPath) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // This resets the path's own iteration: a caller that is walking the same path loses its place.
  // The first element met from the leaf end is taken as the view.
  viewPath->InitToLeafElement();
  ZYNBaseUnknown_var view = viewPath->NextFatherElement();
  if (!view) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var part;
  {
    void* found = nullptr;
    viewPath->Search(ZYNIPrtPart::ClassId(), &found);
    part.Attach(static_cast<ZYNIPrtPart*>(found));
  }
  if (!part) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, part.get());
  if (!feature) return E_UNEXPECTED;
  ZYNBaseUnknown_var container;
  container.Attach(feature->GetContainer());
  ZYNIGSMWorkingSupportFactory_var factory = ZYNQRL_QUERY(ZYNIGSMWorkingSupportFactory, container.get());
  if (!factory) return E_UNEXPECTED;

  ZYNIGSMWorkingSupportSet_var set;
  factory->GetWorkingSupportSet(set, 0);
  // A part that has no working supports yet is no error; the lists stay empty.
  if (!set) return S_FALSE;
  // The returned list belongs to this method and is deleted on every way out.
  std::unique_ptr<ZYNListValZYNBaseUnknown_var> candidates(set->GetWorkingSupports());
  if (!candidates) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  // Planes of grids without a marker, planes of marked grids, standalone
  // supports.
  Group unmarked, marked, standalone;
  for (const ZYNBaseUnknown_var& candidate : *candidates) {
    ZYNIGSMWorkingSupport_var support = ZYNQRL_QUERY(ZYNIGSMWorkingSupport, candidate.get());
    if (!support) continue;
    if (ZYNIGSM3DFurtiveGrid_var grid = support.get()) {
      // Each of the three planes is tested by itself, so one grid can be entered several times,
      // once per fitting plane. A plane that cannot be read is skipped without dropping the other
      // two.
      for (int k = 1; k <= 3; ++k) {
        ZYNBaseUnknown_var marker;
        grid->GetMarker(marker);
        ZYNBaseUnknown_var plane;
        if (FAILED(grid->GetPlane(plane, k))) {
          ZYNQRL_ASSERT_FALSE();
          continue;
        }
        if (!IsWOSCompatibleWithView(view, plane)) continue;
        (marker ? marked : unmarked).Add(plane, candidate);
      }
    } else if (IsWOSCompatibleWithView(view, candidate)) {
      // The null grid keeps the two lists aligned and tells GetNamesOfWOS that this support stands
      // alone.
      standalone.Add(candidate, ZYNBaseUnknown_var());
    }
  }
  // The order of the groups is a ranking that GetMostCompatibleWOS depends on, since it takes the
  // first entry: planes of unmarked grids, then of marked grids, then standalone supports.
  for (const Group* group : {&unmarked, &marked, &standalone}) {
    supports.Append(group->supports);
    grids.Append(group->grids);
  }
  return S_OK;
}

HRESULT ZYNQrlViewTools::GetMostCompatibleWOS(ZYNPathElement* viewPath, ZYNBaseUnknown_var& support) {
  ZYNListValZYNBaseUnknown_var supports, grids;
  if (FAILED(GetAllWOSFromView(viewPath, supports, grids))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Covers both a part without working supports and one where none fits the view; `support` is not
  // changed.
  if (supports.Size() == 0) return S_FALSE;
  support = supports[1];
  return S_OK;
}

// Merges the fitting supports of several views into three lists matched by index. A standalone
// support is offered under its alias, a grid with one fitting plane as that plane, and a grid with
// several fitting planes as the grid itself. An entry lacking an alias or an icon is left out.
HRESULT ZYNQrlViewTools::GetNamesOfWOS(const ZYNListValZYNBaseUnknown_var& viewPaths, ZYNListValZYNUnicodeString& names,
                                       ZYNListValZYNBaseUnknown_var& objects, ZYNListValZYNString& iconNames) {
  names.RemoveAll();
  objects.RemoveAll();
  iconNames.RemoveAll();

  ZYNListValZYNBaseUnknown_var supports, grids;
  for (const ZYNBaseUnknown_var& entry : viewPaths) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(entry.get());
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNListValZYNBaseUnknown_var viewSupports, viewGrids;
    // A view that fails costs only its own supports; the other views are still used.
    if (FAILED(GetAllWOSFromView(path, viewSupports, viewGrids)) || viewSupports.Size() != viewGrids.Size()) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    supports.Append(viewSupports);
    grids.Append(viewGrids);
  }
  if (supports.Size() != grids.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  // By component identity: the first index of each grid in the running
  // list, and the position of each offered object.
  std::unordered_map<ZYNBaseUnknown*, int> firstIndexOfGrid;
  // Positions count from 1, like the lists. They stay valid because entries are replaced or
  // appended here, never removed.
  std::unordered_map<ZYNBaseUnknown*, int> offeredAt;
  for (int j = 1; j <= supports.Size(); ++j) {
    const ZYNBaseUnknown_var& support = supports[j];
    const ZYNBaseUnknown_var& grid = grids[j];
    ZYNUnicodeString name, icon;
    ZYNBaseUnknown_var offer;
    if (!grid) {
      if (!AliasOf(support, name, __FILE__, __LINE__) || !IconOf(support, icon, __FILE__, __LINE__)) continue;
      offer = support;
    } else {
      ZYNUnicodeString gridAlias;
      if (!AliasOf(grid, gridAlias, __FILE__, __LINE__)) continue;
      name = gridAlias;
      // An index already recorded is kept, so k equals j when the grid is first met and is smaller
      // later: a grid at indices 1 and 3 gives k = 1 for j = 3.
      const int k = firstIndexOfGrid.try_emplace(IdentityOf(grid), j).first->second;
      const ZYNBaseUnknown_var& first = supports[k];
      // Suppose planes A and B of grid G fit. At j = 1, A is offered as "G (A)" at position 1. At
      // j = 2, k is 1 and A differs from B, so position 1 becomes G under its own alias, and the
      // insertion at the end of the loop finds G there and appends nothing.
      if (k < j && first && first->IsEqual(support) == 0) {
        // Several planes of the grid fit: the grid is offered itself, where
        // its first plane was.
        auto at = offeredAt.find(IdentityOf(first));
        // The first plane may have no entry, because it had no alias or was replaced earlier. The
        // grid is then appended at the end of the loop, unless it is already offered.
        if (at != offeredAt.end()) {
          const int position = at->second;
          // The icon at this position needs no change, since a plane is offered with its grid's
          // icon from the start.
          objects[position] = grid;
          names[position] = gridAlias;
          // The position is copied before this, as erasing invalidates the iterator. The map must
          // follow the lists: the place now belongs to the grid.
          offeredAt.erase(at);
          offeredAt.try_emplace(IdentityOf(grid), position);
        }
        offer = grid;
      } else if (offeredAt.count(IdentityOf(grid))) {
        // The grid is offered itself already, as it fitted several planes:
        // its first plane, met again for another view, is not offered
        // besides it.
        offer = grid;
      } else {
        ZYNUnicodeString planeAlias;
        if (!AliasOf(support, planeAlias, __FILE__, __LINE__)) continue;
        name = gridAlias + ZYNUnicodeString(" (") + planeAlias + ZYNUnicodeString(")");
        offer = support;
      }
      if (!IconOf(grid, icon, __FILE__, __LINE__)) continue;
    }
    // An object that fits in several views is offered once. The position recorded is the one the
    // appends below will fill, so the three lists have to grow together and only here.
    if (offeredAt.try_emplace(IdentityOf(offer), objects.Size() + 1).second) {
      names.Append(name);
      objects.Append(offer);
      iconNames.Append(ZYNString(icon.ToUTF8()));
    }
  }
  return S_OK;
}
