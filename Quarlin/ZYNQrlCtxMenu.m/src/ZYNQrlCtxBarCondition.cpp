/*
 * Decides whether a context bar command applies, by evaluating conditions against a snapshot of
 * the selection or against the current sheet. Simple conditions test count, type, lock or sheet,
 * and the operators * and + join them into a ZYNQrlCtxBarConditionCollection, which is itself a
 * condition and can be nested. Operands are cloned when joined, while copies of a collection share
 * their items by reference. Evaluation goes down from the collection to its items, and a custom
 * condition passes it on to a plug-in object.
 */
#include "ZYNQrlCtxBarCondition.h"

#include "ZYNDictionary.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNFrmContext.h"
#include "ZYNI2DAxis.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDftSheetViews.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNISketch.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCtxBarCSOState.h"
#include "ZYNQrlCtxBarConditionCustom.h"
#include "ZYNQrlCtxBarConditionIsCurrentSheetEmpty.h"
#include "ZYNQrlCtxBarConditionIsInCurrentSheet.h"
#include "ZYNQrlCtxBarConditionNumber.h"
#include "ZYNQrlCtxBarConditionTypeElem.h"
#include "ZYNQrlCtxBarConditionViewLock.h"
#include "ZYNQrlRegistration.h"

const IID IID_ZYNIQrlCtxBarCondition = {0x2E9A6BC1, 0xB33D, 0x4E72, {0xB8, 0x60, 0xC6, 0x52, 0xA7, 0x8E, 0x73, 0x38}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlCtxBarCondition)

namespace {
const ZYNMetaClass* InterfaceRecord() {
  return ZYNInterfaceMeta(ZYNIQrlCtxBarCondition::InterfaceName(), IID_ZYNIQrlCtxBarCondition);
}

// The element at `index` of the snapshot, or null after a report.
ZYNQrlCtxBarCSOElem* ElementAt(ZYNQrlCtxBarCSOState& snapshot, int index) {
  // The cast is unchecked and relies on the snapshot holding only elements made by
  // ZYNQrlCtxBarCSOState::Append. The index must lie within the vector's size.
  auto* element = static_cast<ZYNQrlCtxBarCSOElem*>(snapshot.elements[index]);
  if (!element) ZYNQRL_ASSERT_POINTER();
  return element;
}
}  // namespace

// The model's classes keep the late type they were published with. The
// kinds answer the base's record.
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarCondition, ZYNMetaKind_Class, InterfaceRecord(), "ZYNnull", "Quarlin")
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarConditionCollection, ZYNMetaKind_Class, InterfaceRecord(), "ZYNnull", "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIQrlCtxBarConditionZYNQrlCtxBarCondition() { return ZYNQrlCtxBarCondition::CreateItself(); }

// Enters the creator for the base condition in the dictionary. That creator returns what
// CreateItself returns, which is null, so usable conditions come from constructors and Clone.
ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNQrlCtxBarCondition) {
  const ZYNMetaClass* meta = ZYNQrlCtxBarCondition::MetaObject();
  ZYNFillDictionary(meta->GetClassName(), IID_ZYNIQrlCtxBarCondition,
                    &CreateBOAZYNIQrlCtxBarConditionZYNQrlCtxBarCondition, meta);
}

// ---------------------------------------------------------------------------
// Base

ZYNQrlCtxBarCondition::ZYNQrlCtxBarCondition() : _negation(0), _second(1) {}
// Both settings travel with the copy; the derived kinds that call this from their copy
// constructors depend on it for Clone.
ZYNQrlCtxBarCondition::ZYNQrlCtxBarCondition(const ZYNQrlCtxBarCondition& other)
    : ZYNIQrlCtxBarCondition(other), _negation(other._negation), _second(other._second) {}
ZYNQrlCtxBarCondition::~ZYNQrlCtxBarCondition() = default;

ZYNBaseUnknown* ZYNQrlCtxBarCondition::CreateItself() { return nullptr; }

// Lets ZYNQrlCtxBarConditionCustom hand its own two settings to the plug-in's condition before
// evaluating it.
void ZYNQrlCtxBarCondition::SetData(unsigned char negation, unsigned char second) {
  _negation = negation;
  _second = second;
}

// The base compares identity, not content: a condition equals only itself, and its clone is
// already different. Derived kinds that compare content bring their own operator.
bool ZYNQrlCtxBarCondition::operator!=(const ZYNQrlCtxBarCondition& other) const { return this != &other; }

bool ZYNQrlCtxBarCondition::operator==(const ZYNQrlCtxBarCondition& other) const { return !(*this != other); }

// Puts clones of both operands in the list of which all must hold. Later changes to the operands
// do not reach the result.
ZYNQrlCtxBarConditionCollection ZYNQrlCtxBarCondition::operator*(const ZYNQrlCtxBarCondition& other) const {
  ZYNQrlCtxBarConditionCollection joined;
  joined *= *this;
  joined *= other;
  return joined;
}

// Puts clones of both operands in the list of which one is enough.
ZYNQrlCtxBarConditionCollection ZYNQrlCtxBarCondition::operator+(const ZYNQrlCtxBarCondition& other) const {
  ZYNQrlCtxBarConditionCollection joined;
  joined += *this;
  joined += other;
  return joined;
}

// Flips the operand itself instead of returning a changed copy, so applying it twice restores the
// setting. Clones made earlier keep the value they were made with.
ZYNQrlCtxBarCondition& ZYNQrlCtxBarCondition::operator!() {
  _negation = _negation == 0 ? 1 : 0;
  return *this;
}

// ---------------------------------------------------------------------------
// Collection

ZYNQrlCtxBarConditionCollection::ZYNQrlCtxBarConditionCollection() = default;

ZYNQrlCtxBarConditionCollection::ZYNQrlCtxBarConditionCollection(const ZYNQrlCtxBarConditionCollection& other)
    : ZYNQrlCtxBarCondition(), _mode(other._mode) {
  // The items are shared, not cloned: afterwards both collections hold the same condition objects,
  // which is also what makes a copy compare equal to its source.
  AppendShared(_and, other._and);
  AppendShared(_or, other._or);
}

ZYNQrlCtxBarConditionCollection::~ZYNQrlCtxBarConditionCollection() = default;

// Clone hands over one reference and the list takes its own, so releasing here leaves the list as
// the only owner. A null clone is still appended, and Evaluate passes over it.
void ZYNQrlCtxBarConditionCollection::AppendClone(ZYNOmxBaseVector& list, const ZYNIQrlCtxBarCondition& condition) {
  ZYNIQrlCtxBarCondition* clone = condition.Clone();
  list.Append(clone);
  if (clone) clone->Release();
}

void ZYNQrlCtxBarConditionCollection::AppendShared(ZYNOmxBaseVector& list, const ZYNOmxBaseVector& items) {
  // A copy of the count first: the lists may be one.
  const int count = items.Size();
  // Testing items.Size() in the loop would never end if a list were appended to itself, since it
  // grows at each step. With the fixed count a list of 2 becomes 4.
  for (int i = 0; i < count; ++i) list.Append(items[i]);
}

// The result is 1 when no item of _and fails and, if _or has items, at least one of those passes.
// With A and B in _and and C and D in _or this reads A and B and (C or D). An empty collection
// gives 1.
unsigned char ZYNQrlCtxBarConditionCollection::Evaluate(ZYNQrlCtxBarCSOState& snapshot) {
  for (int i = 0; i < _and.Size(); ++i) {
    auto* item = static_cast<ZYNIQrlCtxBarCondition*>(_and[i]);
    // An answer equal to _mode counts as failing. With _mode 0 an item must be true to pass; with
    // _mode 1 it must be false. The answer is reduced to 0 or 1 first, because a condition may
    // return another nonzero value.
    if (item && (item->Evaluate(snapshot) ? 1 : 0) == _mode) return 0;
  }
  // Without this exit a collection holding only _and items would fall through the empty loop and
  // give 0.
  if (_or.Size() == 0) return 1;
  for (int i = 0; i < _or.Size(); ++i) {
    auto* item = static_cast<ZYNIQrlCtxBarCondition*>(_or[i]);
    // Null items are passed over, so an _or list holding nothing but nulls gives 0, unlike an
    // empty one.
    if (item && (item->Evaluate(snapshot) ? 1 : 0) != _mode) return 1;
  }
  return 0;
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionCollection::Clone() const {
  return new ZYNQrlCtxBarConditionCollection(*this);
}

// Each operand becomes one nested item, which keeps its inner grouping: (A + B) * (C + D) needs
// one of A and B as well as one of C and D. Merging the lists would lose that.
ZYNQrlCtxBarConditionCollection ZYNQrlCtxBarConditionCollection::operator*(
    const ZYNQrlCtxBarConditionCollection& other) const {
  ZYNQrlCtxBarConditionCollection joined;
  AppendClone(joined._and, *this);
  AppendClone(joined._and, other);
  return joined;
}

// Nests both operands as whole items, so (A * B) + (C * D) holds when either pair holds.
ZYNQrlCtxBarConditionCollection ZYNQrlCtxBarConditionCollection::operator+(
    const ZYNQrlCtxBarConditionCollection& other) const {
  ZYNQrlCtxBarConditionCollection joined;
  AppendClone(joined._or, *this);
  AppendClone(joined._or, other);
  return joined;
}

// Starts from a copy that shares this collection's items and adds the new condition to the copy
// alone, so this collection stays unchanged. The added condition joins the existing _and items
// without a further level of nesting.
ZYNQrlCtxBarConditionCollection ZYNQrlCtxBarConditionCollection::operator*(const ZYNIQrlCtxBarCondition& other) const {
  ZYNQrlCtxBarConditionCollection joined(*this);
  AppendClone(joined._and, other);
  return joined;
}

// Adds to _or of a copy. Items already in _and must still all hold, because Evaluate checks both
// lists.
ZYNQrlCtxBarConditionCollection ZYNQrlCtxBarConditionCollection::operator+(const ZYNIQrlCtxBarCondition& other) const {
  ZYNQrlCtxBarConditionCollection joined(*this);
  AppendClone(joined._or, other);
  return joined;
}

// Changes this collection in place. The clone is made before the list grows, so adding a
// collection to itself nests its earlier contents and not an endless loop.
ZYNQrlCtxBarConditionCollection& ZYNQrlCtxBarConditionCollection::operator*=(const ZYNIQrlCtxBarCondition& other) {
  AppendClone(_and, other);
  return *this;
}

ZYNQrlCtxBarConditionCollection& ZYNQrlCtxBarConditionCollection::operator+=(const ZYNIQrlCtxBarCondition& other) {
  AppendClone(_or, other);
  return *this;
}

ZYNQrlCtxBarConditionCollection& ZYNQrlCtxBarConditionCollection::operator=(
    const ZYNQrlCtxBarConditionCollection& other) {
  if (&other == this) return *this;
  AppendShared(_and, other._and);
  AppendShared(_or, other._or);
  return *this;
}

namespace {
// Compares the pointers in order, not what the conditions mean. Collections built separately from
// the same operands hold different clones and so differ, while a copy shares its items and
// matches.
bool SameItems(const ZYNOmxBaseVector& a, const ZYNOmxBaseVector& b) {
  if (a.Size() != b.Size()) return false;
  for (int i = 0; i < a.Size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}
}  // namespace

bool ZYNQrlCtxBarConditionCollection::operator==(const ZYNQrlCtxBarConditionCollection& other) const {
  return SameItems(_and, other._and) && SameItems(_or, other._or) && _mode == other._mode;
}

// ZYNQrlCtxBarCommand::operator!= relies on this, so commands whose conditions were built
// separately count as different even if the conditions read alike.
bool ZYNQrlCtxBarConditionCollection::operator!=(const ZYNQrlCtxBarConditionCollection& other) const {
  return !(*this == other);
}

// ---------------------------------------------------------------------------
// Plug-in

ZYNQrlCtxBarConditionCustom::ZYNQrlCtxBarConditionCustom(const char* lateType) : _lateType(lateType) {}
ZYNQrlCtxBarConditionCustom::ZYNQrlCtxBarConditionCustom(const ZYNQrlCtxBarConditionCustom& other)
    : ZYNQrlCtxBarCondition(other), _lateType(other._lateType) {}
ZYNQrlCtxBarConditionCustom::~ZYNQrlCtxBarConditionCustom() = default;

unsigned char ZYNQrlCtxBarConditionCustom::Evaluate(ZYNQrlCtxBarCSOState& snapshot) {
  // The plug-in's implementation is attached to an object of its late type;
  // a new one serves each evaluation.
  ZYNBaseUnknown_var plugIn;
  plugIn.Attach(ZYNObject(_lateType));
  ZYNIQrlCtxBarCondition_var condition(plugIn.get());
  // A plug-in that cannot be found is reported and counts as a condition that does not hold.
  if (!condition) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  // The object is new on each evaluation and knows nothing of this condition's settings, so they
  // must be set before Evaluate.
  condition->SetData(_negation, _second);
  return condition->Evaluate(snapshot);
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionCustom::Clone() const { return new ZYNQrlCtxBarConditionCustom(*this); }

// Also compares _second, which the other kinds leave out of their comparison; here it is passed to
// the plug-in and may change its answer.
bool ZYNQrlCtxBarConditionCustom::operator!=(const ZYNQrlCtxBarConditionCustom& other) const {
  return _lateType != other._lateType || _negation != other._negation || _second != other._second;
}

// ---------------------------------------------------------------------------
// Count

ZYNQrlCtxBarConditionNumber::ZYNQrlCtxBarConditionNumber(int count, Criteria criteria)
    : _count(count), _criteria(criteria) {}
ZYNQrlCtxBarConditionNumber::ZYNQrlCtxBarConditionNumber(const ZYNQrlCtxBarConditionNumber& other)
    : ZYNQrlCtxBarCondition(other), _count(other._count), _criteria(other._criteria) {}
ZYNQrlCtxBarConditionNumber::~ZYNQrlCtxBarConditionNumber() = default;

unsigned char ZYNQrlCtxBarConditionNumber::Evaluate(ZYNQrlCtxBarCSOState& snapshot) {
  const int n = snapshot.elements.Size();
  // Any criterion other than Equal means strictly more: with _count 1, a selection of 1 gives 0
  // and a selection of 2 gives 1.
  return (_criteria == Equal ? n == _count : n > _count) ? 1 : 0;
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionNumber::Clone() const { return new ZYNQrlCtxBarConditionNumber(*this); }

bool ZYNQrlCtxBarConditionNumber::operator!=(const ZYNQrlCtxBarConditionNumber& other) const {
  return _count != other._count || _negation != other._negation || _criteria != other._criteria;
}

// ---------------------------------------------------------------------------
// Type

ZYNQrlCtxBarConditionTypeElem::ZYNQrlCtxBarConditionTypeElem(const char* typeName) {
  _typeNames.Append(ZYNString(typeName));
}
ZYNQrlCtxBarConditionTypeElem::ZYNQrlCtxBarConditionTypeElem(ZYNQrlCtxBarConditionTypeList& typeNames)
    : _typeNames(typeNames) {}
ZYNQrlCtxBarConditionTypeElem::ZYNQrlCtxBarConditionTypeElem(const ZYNQrlCtxBarConditionTypeElem& other)
    : ZYNQrlCtxBarCondition(other), _typeNames(other._typeNames) {}
ZYNQrlCtxBarConditionTypeElem::~ZYNQrlCtxBarConditionTypeElem() = default;

// One match is enough: a single leaf that answers a single one of the names gives 1, whatever else
// is selected. An empty snapshot or an empty list of names gives 0.
unsigned char ZYNQrlCtxBarConditionTypeElem::Evaluate(ZYNQrlCtxBarCSOState& snapshot) {
  for (int i = 0; i < snapshot.elements.Size(); ++i) {
    ZYNQrlCtxBarCSOElem* element = ElementAt(snapshot, i);
    ZYNBaseUnknown* leaf = element ? element->GetLeafElement() : nullptr;
    if (!leaf) {
      // ElementAt has already reported a null element, so only a missing leaf is reported here.
      if (element) ZYNQRL_ASSERT_POINTER();
      continue;
    }
    for (const ZYNString& name : _typeNames) {
      void* answer = nullptr;
      if (SUCCEEDED(leaf->QueryInterfaceByName(name.c_str(), &answer)) && answer) {
        // Only the fact of an answer matters. The query returned it with a reference, which has to
        // be given back before leaving.
        static_cast<ZYNBaseUnknown*>(answer)->Release();
        return 1;
      }
    }
  }
  return 0;
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionTypeElem::Clone() const {
  return new ZYNQrlCtxBarConditionTypeElem(*this);
}

bool ZYNQrlCtxBarConditionTypeElem::operator!=(const ZYNQrlCtxBarConditionTypeElem& other) const {
  return _negation != other._negation || !(_typeNames == other._typeNames);
}

// ---------------------------------------------------------------------------
// View lock

ZYNQrlCtxBarConditionViewLock::ZYNQrlCtxBarConditionViewLock() = default;
ZYNQrlCtxBarConditionViewLock::ZYNQrlCtxBarConditionViewLock(const ZYNQrlCtxBarConditionViewLock& other)
    : ZYNQrlCtxBarCondition(other) {}
ZYNQrlCtxBarConditionViewLock::~ZYNQrlCtxBarConditionViewLock() = default;

// Callback for GetPropertyStatusAsInteger, called for single objects. Both outputs are set before
// the query, so they are defined even when the object has no lock and E_UNEXPECTED is returned.
HRESULT ZYNQrlCtxBarConditionViewLock::GetLockViewStatus(ZYNBaseUnknown* object, int& value, int& readOnly) {
  value = 0;
  readOnly = 0;
  ZYNIDftInheritedViewLock_var lock = ZYNQRL_QUERY(ZYNIDftInheritedViewLock, object);
  if (!lock) return E_UNEXPECTED;
  value = lock->IsLocked() ? 1 : 0;
  return S_OK;
}

unsigned char ZYNQrlCtxBarConditionViewLock::Evaluate(ZYNQrlCtxBarCSOState& snapshot) {
  ZYNListValZYNBaseUnknown_var leaves;
  for (int i = 0; i < snapshot.elements.Size(); ++i) {
    ZYNQrlCtxBarCSOElem* element = ElementAt(snapshot, i);
    // An element without a leaf still adds an empty handle, so the size test below finds only a
    // snapshot with no usable elements at all.
    if (element) leaves.Append(ZYNBaseUnknown_var(element->GetLeafElement()));
  }
  // Nothing selected is nothing locked; the status reader would report the
  // empty list as a caller's error.
  if (leaves.Size() == 0) return 0;
  // Locked only when the objects that tell their lock agree on it: a status
  // that is a failure (none told it) or a mix holds no lock.
  int value = 0;
  HRESULT status = ZYNDrwPropertiesServices::GetPropertyStatusAsInteger(leaves, IID_ZYNIDftInheritedViewLock,
                                                                        &GetLockViewStatus, value);
  // Success alone is not enough, since objects that agree on being unlocked also succeed, with
  // value 0.
  return SUCCEEDED(status) && value != 0 ? 1 : 0;
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionViewLock::Clone() const {
  return new ZYNQrlCtxBarConditionViewLock(*this);
}

// This kind has no data of its own, so the negation is the only setting left to tell two of them
// apart.
bool ZYNQrlCtxBarConditionViewLock::operator!=(const ZYNQrlCtxBarConditionViewLock& other) const {
  return _negation != other._negation;
}

// ---------------------------------------------------------------------------
// In the current sheet

ZYNQrlCtxBarConditionIsInCurrentSheet::ZYNQrlCtxBarConditionIsInCurrentSheet() = default;
ZYNQrlCtxBarConditionIsInCurrentSheet::ZYNQrlCtxBarConditionIsInCurrentSheet(
    const ZYNQrlCtxBarConditionIsInCurrentSheet& other)
    : ZYNQrlCtxBarCondition(other) {}
ZYNQrlCtxBarConditionIsInCurrentSheet::~ZYNQrlCtxBarConditionIsInCurrentSheet() = default;

// Gives 1 only if all selected elements lie in the active sheet. An empty snapshot also gives 1,
// because 0 equals 0; combine it with a count condition where a selection is required.
unsigned char ZYNQrlCtxBarConditionIsInCurrentSheet::Evaluate(ZYNQrlCtxBarCSOState& snapshot) {
  const int size = snapshot.elements.Size();
  int counted = 0;
  for (int i = 0; i < size; ++i) {
    ZYNQrlCtxBarCSOElem* element = ElementAt(snapshot, i);
    // A null element is not counted but remains in size, so it makes the result 0: of 3 elements
    // with 1 null, at most 2 can be counted.
    if (!element) continue;
    ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, element->GetLeafElement());
    // An object that cannot name its sheet ends the test without a report, whereas a context that
    // returns no sheet is reported.
    if (!context) return 0;
    ZYNISheet_var sheet = context->GetSheet();
    if (!sheet) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return 0;
    }
    if (sheet->IsActiveSheet()) ++counted;
  }
  return counted == size ? 1 : 0;
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionIsInCurrentSheet::Clone() const {
  return new ZYNQrlCtxBarConditionIsInCurrentSheet(*this);
}

bool ZYNQrlCtxBarConditionIsInCurrentSheet::operator!=(const ZYNQrlCtxBarConditionIsInCurrentSheet& other) const {
  return _negation != other._negation;
}

// ---------------------------------------------------------------------------
// Empty current sheet

ZYNQrlCtxBarConditionIsCurrentSheetEmpty::ZYNQrlCtxBarConditionIsCurrentSheetEmpty() = default;
ZYNQrlCtxBarConditionIsCurrentSheetEmpty::ZYNQrlCtxBarConditionIsCurrentSheetEmpty(
    const ZYNQrlCtxBarConditionIsCurrentSheetEmpty& other)
    : ZYNQrlCtxBarCondition(other) {}
ZYNQrlCtxBarConditionIsCurrentSheetEmpty::~ZYNQrlCtxBarConditionIsCurrentSheetEmpty() = default;

namespace {
// Every sheet has its main and background views; a detail sheet's main view
// holds the details' sketch and annotations.
constexpr int kViewsOfAnEmptySheet = 2;

// What the main view of a detail sheet holds, besides the axis of its sketch.
bool MainViewHoldsNothing(const ZYNISheet_var& sheet) {
  ZYNIView_var mainView = sheet->GetMainView();
  if (!mainView) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  ZYNISketch_var sketch = ZYNQRL_QUERY(ZYNISketch, mainView.get());
  // A view whose sketch cannot be reached is not taken for empty, and the same holds for its
  // annotations further down.
  if (!sketch) return false;
  ZYNListValZYNBaseUnknown_var geometry;
  sketch->GetComponents(ZYNI2DWFGeometry::InterfaceName(), geometry);
  int components = geometry.Size();
  // The list counts from 1. A lone axis is treated as no geometry, but an axis with a line makes 2
  // components and the view is not empty.
  if (components == 1 && ZYNI2DAxis_var(geometry[1].get())) components = 0;
  if (components > 0) return false;
  ZYNIAnnAnnotationSet_var annotations = ZYNQRL_QUERY(ZYNIAnnAnnotationSet, mainView.get());
  if (!annotations) return false;
  ZYNListValZYNBaseUnknown_var list;
  annotations->GetAnnotations(list);
  return list.Size() == 0;
}
}  // namespace

// Ignores the snapshot and looks at the current sheet of the active drawing. Anything that cannot
// be found on the way gives 0, so a command depending on this condition does not appear on a
// guess.
unsigned char ZYNQrlCtxBarConditionIsCurrentSheetEmpty::Evaluate(ZYNQrlCtxBarCSOState&) {
  ZYNFrmContext* frame = ZYNFrmContext::GetContext();
  if (!frame) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  ZYNPathElement uiActive = frame->GetUIActivePath();
  // The path is a local object, so moving its position to the leaf does not disturb the frame.
  uiActive.InitToLeafElement();
  ZYNIDrawing_var drawing = ZYNQRL_QUERY(ZYNIDrawing, uiActive.NextFatherElement());
  if (!drawing) return 0;
  ZYNBaseUnknown_var current;
  current.Attach(drawing->GetCurrentSheet());
  if (!current) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  ZYNIDftSheetViews_var sheetViews = ZYNQRL_QUERY(ZYNIDftSheetViews, current.get());
  if (!sheetViews) return 0;
  ZYNListValZYNBaseUnknown_var views;
  sheetViews->GetViewList1(views);
  // Fewer than two views contradicts the rule that a sheet has a main and a background view, so it
  // is reported and not taken as empty.
  if (views.Size() < kViewsOfAnEmptySheet) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  // A third view is already content, so the sheet kind and the main view need no look.
  if (views.Size() > kViewsOfAnEmptySheet) return 0;
  ZYNISheet_var sheet = ZYNQRL_QUERY(ZYNISheet, current.get());
  if (!sheet) return 0;
  bool detail = false;
  sheet->IsDetail(detail);
  // An ordinary sheet is judged by its number of views alone; only a detail sheet has its main
  // view searched for geometry and annotations.
  if (!detail) return 1;
  return MainViewHoldsNothing(sheet) ? 1 : 0;
}

ZYNIQrlCtxBarCondition* ZYNQrlCtxBarConditionIsCurrentSheetEmpty::Clone() const {
  return new ZYNQrlCtxBarConditionIsCurrentSheetEmpty(*this);
}

bool ZYNQrlCtxBarConditionIsCurrentSheetEmpty::operator!=(const ZYNQrlCtxBarConditionIsCurrentSheetEmpty& other) const {
  return _negation != other._negation;
}
