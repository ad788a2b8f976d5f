// The context-bar conditions: their registration, the algebra of
// collections (evaluated over spies that log what they are asked), the
// marks, the inequalities of the kinds and what each built-in kind and the
// plug-in kind answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CtxBarFixture.h"
#include "SimFrameContext.h"
#include "SimViewGeometry.h"
#include "ZYNDictionary.h"
#include "ZYNQrlCtxBarConditionCustom.h"
#include "ZYNQrlCtxBarConditionIsCurrentSheetEmpty.h"
#include "ZYNQrlCtxBarConditionIsInCurrentSheet.h"
#include "ZYNQrlCtxBarConditionNumber.h"
#include "ZYNQrlCtxBarConditionTypeElem.h"
#include "ZYNQrlCtxBarConditionViewLock.h"

using namespace ctxbartest;

namespace {

using Collection = ZYNQrlCtxBarConditionCollection;
using Number = ZYNQrlCtxBarConditionNumber;

// Answers what it is told and logs each evaluation; clones share the log.
class Spy : public ZYNQrlCtxBarCondition {
 public:
  // Clones copy the raw log pointer, so the string a test passes in must outlive every collection
  // that is still evaluated. Each test declares its log before its spies and collections for that
  // reason.
  Spy(std::string name, unsigned char answer, std::string* log) : _name(std::move(name)), _answer(answer), _log(log) {}
  Spy(const Spy& other) = default;
  // The trailing space makes the log readable as a sequence: "a1 a2 " means a1 was asked, then a2,
  // and nothing after them. The answer takes no account of the negation mark.
  unsigned char Evaluate(ZYNQrlCtxBarCSOState&) override {
    *_log += _name + " ";
    return _answer;
  }
  ZYNIQrlCtxBarCondition* Clone() const override { return new Spy(*this); }
  unsigned char Negation() const { return _negation; }
  unsigned char Second() const { return _second; }

 private:
  std::string _name;
  unsigned char _answer;
  std::string* _log;
};

// A plug-in condition of another library: records the marks it is given
// and the objects made of it.
class PlugInCondition : public ZYNIQrlCtxBarCondition {
 public:
  PlugInCondition() { ++made; }
  void SetData(unsigned char negation, unsigned char second) override {
    // The marks are bytes, which to_string takes as integers, so negation 0 and second mark 1 are
    // recorded as "01".
    marks.push_back(std::to_string(negation) + std::to_string(second));
  }
  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override {
    evaluatedSize = snapshot.elements.Size();
    return answer;
  }
  ZYNIQrlCtxBarCondition* Clone() const override { return new PlugInCondition(); }
  // The tests never hold a pointer to a plug-in made through the dictionary, so everything they
  // want to know about it is kept in static members. These outlive the objects and must be reset
  // before each test.
  static inline int made = 0;
  static inline int destroyed = 0;
  static inline unsigned char answer = 1;
  static inline int evaluatedSize = -1;
  static inline std::vector<std::string> marks;

 protected:
  // With a protected destructor a plug-in cannot live on the stack or be deleted from outside; it
  // goes when its last reference is released. Comparing this count with made shows whether each
  // one was released.
  ~PlugInCondition() override { ++destroyed; }
};
ZYNBaseUnknown* MakePlugInCondition() { return new PlugInCondition(); }

const char kPlugIn[] = "TestCtxBarCondition";

// Appended rather than added: GCC 12 misreads a short literal plus a string.
std::string Numbered(const char* prefix, std::size_t n) {
  std::string name = prefix;
  name += std::to_string(n);
  return name;
}

class CtxBarConditions : public CtxBarTest {
 protected:
  static void SetUpTestSuite() {
    ZYNFillDictionary(kPlugIn, IID_ZYNIQrlCtxBarCondition, &MakePlugInCondition, nullptr);
  }
  void SetUp() override {
    PlugInCondition::made = PlugInCondition::destroyed = 0;
    PlugInCondition::answer = 1;
    // -1 stands for "never evaluated", since an evaluation over an empty snapshot records 0.
    PlugInCondition::evaluatedSize = -1;
    PlugInCondition::marks.clear();
  }
  static unsigned char Evaluate(ZYNIQrlCtxBarCondition& condition, std::initializer_list<Object*> objects) {
    // The Ref keeps the snapshot alive during the call. A null among the objects becomes an
    // element without a path, so it still counts in the snapshot's size.
    Ref<ZYNQrlCtxBarCSOState> snapshot = Snapshot(objects);
    return condition.Evaluate(*snapshot);
  }
  static const ZYNIQrlCtxBarCondition* Item(const ZYNOmxBaseVector& list, int index) {
    // The list hands out the common base type, and the cast is unchecked: it holds because these
    // lists contain conditions alone. The pointer is borrowed, so it is good only while the list
    // keeps the item.
    return static_cast<ZYNIQrlCtxBarCondition*>(list[index]);
  }
};

TEST_F(CtxBarConditions, TheInterfaceIsDeclaredAndTheBaseIsEnteredForItWithoutMakingConditions) {
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNIQrlCtxBarCondition), "{2E9A6BC1-B33D-4E72-B860-C652A78E7338}");
  const ZYNInterfaceEntry* entry = ZYNFindInterface(IID_ZYNIQrlCtxBarCondition);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "ZYNIQrlCtxBarCondition");
  EXPECT_EQ(entry->framework, "Quarlin");

  int entries = 0;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.iid == IID_ZYNIQrlCtxBarCondition && e.module == "ZYNQuarlin") {
      ++entries;
      EXPECT_EQ(e.implementation, "ZYNQrlCtxBarCondition");
      EXPECT_EQ(e.interfaceName, "ZYNIQrlCtxBarCondition");
    }
  EXPECT_EQ(entries, 1);
  // Being entered in the dictionary does not mean that an object can be had: both ways of making
  // one answer null.
  EXPECT_EQ(CreateBOAZYNIQrlCtxBarConditionZYNQrlCtxBarCondition(), nullptr);
  EXPECT_EQ(ZYNQrlCtxBarCondition::CreateItself(), nullptr);
}

TEST_F(CtxBarConditions, TheBaseAndTheCollectionHaveRecordsAndTheKindsAnswerTheBaseRecord) {
  // A collection can be used as a ZYNQrlCtxBarCondition in C++, yet its record names the interface
  // as its base, just like the record of the base class does. A walk up the records from a
  // collection therefore does not pass the base class.
  for (const ZYNMetaClass* meta : {ZYNQrlCtxBarCondition::MetaObject(), Collection::MetaObject()}) {
    SCOPED_TRACE(meta->GetClassName());
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Class);
    EXPECT_STREQ(meta->GetLateType(), "ZYNnull");
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIQrlCtxBarCondition");
  }
  Collection collection;
  EXPECT_STREQ(collection.IsA(), "ZYNQrlCtxBarConditionCollection");
  Number number(0, Number::Equal);
  ZYNQrlCtxBarConditionCustom custom(kPlugIn);
  ZYNQrlCtxBarConditionTypeElem type("ZYNIDrawing");
  ZYNQrlCtxBarConditionViewLock lock;
  ZYNQrlCtxBarConditionIsInCurrentSheet inSheet;
  ZYNQrlCtxBarConditionIsCurrentSheetEmpty empty;
  for (ZYNQrlCtxBarCondition* kind :
       std::initializer_list<ZYNQrlCtxBarCondition*>{&number, &custom, &type, &lock, &inSheet, &empty}) {
    // The kinds have no record of their own, so the class name cannot tell a number condition from
    // a lock condition. Code that needs the kind must know it in another way.
    EXPECT_STREQ(kind->IsA(), "ZYNQrlCtxBarCondition");
    EXPECT_TRUE(ZYNIQrlCtxBarCondition_var(static_cast<ZYNBaseUnknown*>(kind)));
  }
}

// A collection holds when all its AND items hold and, if it has OR items, at least one of those
// holds too. An empty OR list is no failure: no items at all gives 1, while a single OR item
// answering 0 gives 0. With AND {1} and OR {0, 0}, a1 passes, o1 and o2 both fail, and the answer
// is 0 after three questions.
TEST_F(CtxBarConditions, ACollectionAsksItsAndItemsUntilOneFailsThenItsOrItemsUntilOneHolds) {
  struct Case {
    std::vector<unsigned char> ands, ors;
    unsigned char holds;
    std::string asked;
  } cases[] = {
      {{}, {}, 1, ""},     {{1, 1}, {}, 1, "a1 a2 "},    {{1, 0, 1}, {1}, 0, "a1 a2 "},  // the OR items are not asked
      {{}, {0}, 0, "o1 "}, {{}, {0, 1, 0}, 1, "o1 o2 "}, {{1}, {0, 0}, 0, "a1 o1 o2 "},
  };
  for (const Case& c : cases) {
    std::string log;
    Collection collection;
    // The spy is a temporary that dies at the end of the statement, so the collection has to keep
    // a clone. The clone writes to the same log, which is how the order of questions can still be
    // seen.
    for (std::size_t i = 0; i < c.ands.size(); ++i) collection *= Spy(Numbered("a", i + 1), c.ands[i], &log);
    for (std::size_t i = 0; i < c.ors.size(); ++i) collection += Spy(Numbered("o", i + 1), c.ors[i], &log);
    EXPECT_EQ(Evaluate(collection, {}), c.holds) << c.asked;
    EXPECT_EQ(log, c.asked);
  }
}

TEST_F(CtxBarConditions, JoiningTwoConditionsMakesACollectionOfTheirClones) {
  std::string log;
  Spy a("a", 1, &log), b("b", 0, &log);
  Collection both = a * b;
  ASSERT_EQ(both.GetAndList().Size(), 2);
  EXPECT_EQ(both.GetOrList().Size(), 0);
  EXPECT_NE(Item(both.GetAndList(), 0), &a);  // clones
  EXPECT_NE(Item(both.GetAndList(), 1), &b);
  // The answers are chosen so that one pair serves both joins: a holds and b fails. The AND join
  // must go on to b before it can answer 0, while the OR join below can stop at a.
  EXPECT_EQ(Evaluate(both, {}), 0);
  EXPECT_EQ(log, "a b ");

  log.clear();
  Collection either = a + b;
  EXPECT_EQ(either.GetAndList().Size(), 0);
  ASSERT_EQ(either.GetOrList().Size(), 2);
  EXPECT_EQ(Evaluate(either, {}), 1);
  EXPECT_EQ(log, "a ");
  EXPECT_EQ(either.GetMode(), 0);

  // Later changes to an operand do not reach the joins.
  !a;
  // The clone of a Spy is again a Spy, which makes the cast valid. The toggle changed a alone,
  // since the join took its clones earlier.
  EXPECT_EQ(static_cast<const Spy*>(Item(both.GetAndList(), 0))->Negation(), 0);
  EXPECT_EQ(a.Negation(), 1);
}

TEST_F(CtxBarConditions, TwoCollectionsNestAndACollectionWithAConditionIsExtended) {
  std::string log;
  Collection left = Spy("l1", 1, &log) * Spy("l2", 1, &log);
  Collection right = Spy("r1", 0, &log) + Spy("r2", 1, &log);

  // Joining two collections does not merge their lists: each side becomes one item, so the size is
  // 2 although four spies are involved. This keeps the grouping, here (l1 and l2) and (r1 or r2).
  // Evaluation passes l1 and l2, gets 0 from r1 and 1 from r2, and so holds.
  Collection nested = left * right;
  ASSERT_EQ(nested.GetAndList().Size(), 2);
  auto* first = static_cast<const Collection*>(Item(nested.GetAndList(), 0));
  EXPECT_STREQ(first->IsA(), "ZYNQrlCtxBarConditionCollection");
  EXPECT_TRUE(*first == left);  // a copy: the same items
  EXPECT_EQ(Evaluate(nested, {}), 1);
  EXPECT_EQ(log, "l1 l2 r1 r2 ");
  // The left side's two AND items stay inside its copy, so the outer AND list remains empty.
  Collection nestedOr = left + right;
  EXPECT_EQ(nestedOr.GetOrList().Size(), 2);
  EXPECT_EQ(nestedOr.GetAndList().Size(), 0);

  // With a plain condition on the right the result is a flat copy of the left collection plus one
  // item: 2 + 1 = 3. The first two entries are the very objects that left holds, not clones, so a
  // change made to one of them would be seen through both collections.
  Collection extended = left * Spy("x", 1, &log);
  ASSERT_EQ(extended.GetAndList().Size(), 3);
  EXPECT_EQ(extended.GetAndList()[0], left.GetAndList()[0]);
  EXPECT_EQ(extended.GetAndList()[1], left.GetAndList()[1]);
  EXPECT_EQ(left.GetAndList().Size(), 2);  // the operand stays as it was
  Collection widened = right + Spy("y", 1, &log);
  EXPECT_EQ(widened.GetOrList().Size(), 3);
  EXPECT_EQ(widened.GetAndList().Size(), 0);

  // Through the base, a collection is one condition among others.
  const ZYNQrlCtxBarCondition& asCondition = left;
  // The operator is picked by the static type of the operand. Seen as the base type, left is
  // wrapped as a single item beside z, giving 2 items where the join with x above gave 3.
  Collection viaBase = asCondition * Spy("z", 1, &log);
  EXPECT_EQ(viaBase.GetAndList().Size(), 2);
}

TEST_F(CtxBarConditions, AssigningACollectionAppendsItsItemsAndCombiningOneWithItselfIsSafe) {
  std::string log;
  Collection target = Spy("t", 1, &log) + Spy("u", 0, &log);
  Collection source = Spy("s", 1, &log) * Spy("v", 1, &log);
  source += Spy("w", 1, &log);
  ZYNBaseUnknown* oldOr = target.GetOrList()[0];
  // Assignment does not replace. The target begins with no AND items and two OR items, the source
  // has two and one, so the result has 0 + 2 = 2 and 2 + 1 = 3. A caller who wants the source's
  // items alone has to construct a new collection from it.
  target = source;
  ASSERT_EQ(target.GetAndList().Size(), 2);
  ASSERT_EQ(target.GetOrList().Size(), 3);
  EXPECT_EQ(target.GetOrList()[0], oldOr);  // the old items come first
  // The appended entries are shared with the source, not cloned: both lists hold the same
  // pointers.
  EXPECT_EQ(target.GetOrList()[2], source.GetOrList()[0]);
  EXPECT_EQ(target.GetAndList()[0], source.GetAndList()[0]);
  // Assigning to itself has to be treated apart, because appending a list to itself would turn the
  // three OR items into six.
  target = target;  // nothing changes
  EXPECT_EQ(target.GetOrList().Size(), 3);

  Collection self = Spy("p", 1, &log) * Spy("q", 1, &log);
  Collection twice = self * self;
  // The right side must be copied before it is appended. If the collection held itself as an item,
  // evaluating it would never end. After this step the AND list is p, q and a copy of (p, q).
  self *= self;
  // The copy added here is taken of the collection with its three AND items and no OR item yet, so
  // it asks p q p q when evaluated.
  self += self;
  EXPECT_EQ(twice.GetAndList().Size(), 2);
  EXPECT_EQ(self.GetAndList().Size(), 3);
  EXPECT_EQ(self.GetOrList().Size(), 1);
  log.clear();
  EXPECT_EQ(Evaluate(self, {}), 1);
  // The first four questions come from the collection's own AND items, p, q and the nested pair.
  // They all hold, so the OR item is asked as well and repeats the same four.
  EXPECT_EQ(log, "p q p q p q p q ");
}

TEST_F(CtxBarConditions, CollectionsAreEqualWhenTheyHoldTheSameConditionObjects) {
  std::string log;
  Collection original = Spy("a", 1, &log) * Spy("b", 1, &log);
  Collection copy(original);
  ZYNIQrlCtxBarCondition* clone = original.Clone();
  Collection sameContent = Spy("a", 1, &log) * Spy("b", 1, &log);
  EXPECT_TRUE(copy == original);
  EXPECT_FALSE(copy != original);
  // Cloning a collection shares its items like copying does, otherwise this comparison of item
  // pointers would fail. The clone comes with a reference that the caller has to release.
  EXPECT_TRUE(*static_cast<Collection*>(clone) == original);
  // Names and answers are alike here, but each join cloned its own temporaries, so the item
  // pointers differ.
  EXPECT_TRUE(sameContent != original);
  Collection reordered;
  // Adding an item taken from another collection clones it again. This collection thus differs
  // from the original both in length and in the object it holds.
  reordered *= *Item(original.GetAndList(), 0);
  EXPECT_TRUE(reordered != original);
  // The base's comparison is by identity.
  const ZYNQrlCtxBarCondition& a = original;
  const ZYNQrlCtxBarCondition& b = copy;
  EXPECT_TRUE(a == a);
  // The same two objects compared equal above as collections. Through references to the base type
  // the other operator is chosen, so which comparison runs depends on the declared type and not on
  // the object.
  EXPECT_TRUE(a != b);
  EXPECT_FALSE(a == b);
  clone->Release();
}

TEST_F(CtxBarConditions, TheNegationMarkIsToggledAndHandedToPlugInsButBuiltInKindsIgnoreIt) {
  std::string log;
  Spy spy("s", 1, &log);
  EXPECT_EQ(spy.Negation(), 0);
  EXPECT_EQ(spy.Second(), 1);
  // The operator changes the object it is applied to and returns it, so even this comparison of
  // addresses toggles the mark. Writing !x inside an expression leaves x marked afterwards.
  EXPECT_EQ(&!spy, &spy);
  EXPECT_EQ(spy.Negation(), 1);
  !spy;
  EXPECT_EQ(spy.Negation(), 0);
  // The toggle is a test for 0 and not a bit flip: 0 becomes 1, and 7 becomes 0. The second mark
  // is left alone.
  spy.SetData(7, 0);
  !spy;
  EXPECT_EQ(spy.Negation(), 0);  // any other value becomes 0
  EXPECT_EQ(spy.Second(), 0);

  Number one(1, Number::Equal);
  !one;
  // One element is selected and one is asked for, so the answer is 1 with or without the negation
  // mark.
  EXPECT_EQ(Evaluate(one, {front2}), 1);

  ZYNQrlCtxBarConditionCustom custom(kPlugIn);
  EXPECT_EQ(Evaluate(custom, {front2, main1}), 1);
  !custom;
  // The custom condition passes its marks on but does not turn the answer round itself: the
  // plug-in says 1, and 1 comes back although the negation mark is set. Honouring the mark is up
  // to the plug-in.
  EXPECT_EQ(Evaluate(custom, {}), 1);
  custom.SetData(0, 0);
  EXPECT_EQ(Evaluate(custom, {}), 1);
  // One entry per evaluation, in order: the marks a new condition starts with, those after the
  // toggle, and those given by SetData.
  EXPECT_EQ(PlugInCondition::marks, (std::vector<std::string>{"01", "11", "00"}));
}

TEST_F(CtxBarConditions, ThePlugInKindMakesANewPlugInForEveryEvaluationAndAnswersItsAnswer) {
  ZYNQrlCtxBarConditionCustom custom(kPlugIn);
  PlugInCondition::answer = 0;
  EXPECT_EQ(Evaluate(custom, {front2}), 0);
  EXPECT_EQ(PlugInCondition::evaluatedSize, 1);
  PlugInCondition::answer = 1;
  Ref<ZYNQrlCtxBarCSOState> snapshot = Snapshot({});
  ZYNIQrlCtxBarCondition* clone = custom.Clone();
  EXPECT_EQ(clone->Evaluate(*snapshot), 1);
  clone->Release();
  // Two evaluations took place, one on the condition and one on its clone, and each made one
  // plug-in. Constructing or cloning the custom condition makes none.
  EXPECT_EQ(PlugInCondition::made, 2);
  EXPECT_EQ(PlugInCondition::destroyed, 2);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // The cast gives both entries the type const char*; a bare nullptr beside a string would leave
  // the list's type undeduced. An unregistered name and a null name must end the same way, with
  // answer 0 and one report each.
  for (const char* lateType : {"TestNoSuchCondition", static_cast<const char*>(nullptr)}) {
    ZYNQrlCtxBarConditionCustom missing(lateType);
    EXPECT_EQ(missing.Evaluate(*snapshot), 0);
  }
  ASSERT_EQ(zyntest::NullHandlerAssertions(), 2);
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrlCtxMenu.m/src/ZYNQrlCtxBarCondition:"), std::string::npos);
}

TEST_F(CtxBarConditions, EachKindDiffersFromAnotherOfItsKindByItsOwnFields) {
  // Two arrays are used because equal string literals may share one address. The custom condition
  // compares the pointers and not the text, so two conditions are equal only when they are given
  // the same pointer.
  static const char lateType[] = "TestCtxBarCondition";
  static const char sameText[] = "TestCtxBarCondition";
  // The parameter is taken by value, so the toggle marks a copy and the returned object can stand
  // next to an unmarked one.
  auto negated = [](auto condition) {
    !condition;
    return condition;
  };
  auto withSecond = [](auto condition, unsigned char second) {
    // A new condition has the second mark at 1, so 0 is the value that makes a difference. The
    // custom kind compares this mark, which it hands to its plug-in; the number kind leaves it
    // out.
    condition.SetData(0, second);
    return condition;
  };
  using Custom = ZYNQrlCtxBarConditionCustom;
  using Type = ZYNQrlCtxBarConditionTypeElem;
  ZYNQrlCtxBarConditionTypeList names{"ZYNIDrawing", "ZYNISheet"};
  ZYNQrlCtxBarConditionTypeList sameNames{"ZYNIDrawing", "ZYNISheet"};
  // The kinds have different types and could not share one column of objects. Each comparison is
  // therefore made while the table is built, and only its result is stored.
  struct Case {
    const char* what;
    bool differs;
    bool expected;
  } cases[] = {
      {"custom, same pointer", Custom(lateType) != Custom(lateType), false},
      {"custom, same text elsewhere", Custom(lateType) != Custom(sameText), true},
      {"custom, negation", Custom(lateType) != negated(Custom(lateType)), true},
      {"custom, second mark", Custom(lateType) != withSecond(Custom(lateType), 0), true},
      {"number, same", Number(1, Number::Equal) != Number(1, Number::Equal), false},
      {"number, count", Number(1, Number::Equal) != Number(2, Number::Equal), true},
      {"number, criteria", Number(1, Number::Equal) != Number(1, Number::Greater), true},
      {"number, negation", Number(1, Number::Equal) != negated(Number(1, Number::Equal)), true},
      {"number, second mark", Number(1, Number::Equal) != withSecond(Number(1, Number::Equal), 0), false},
      {"type, same names", Type(names) != Type(sameNames), false},
      {"type, other names", Type(names) != Type("ZYNIDrawing"), true},
      {"type, negation", Type("ZYNIDrawing") != negated(Type("ZYNIDrawing")), true},
      {"lock", ZYNQrlCtxBarConditionViewLock() != ZYNQrlCtxBarConditionViewLock(), false},
      {"lock, negation", ZYNQrlCtxBarConditionViewLock() != negated(ZYNQrlCtxBarConditionViewLock()), true},
      {"in sheet", ZYNQrlCtxBarConditionIsInCurrentSheet() != ZYNQrlCtxBarConditionIsInCurrentSheet(), false},
      {"in sheet, negation",
       ZYNQrlCtxBarConditionIsInCurrentSheet() != negated(ZYNQrlCtxBarConditionIsInCurrentSheet()), true},
      {"sheet empty", ZYNQrlCtxBarConditionIsCurrentSheetEmpty() != ZYNQrlCtxBarConditionIsCurrentSheetEmpty(), false},
      {"sheet empty, negation",
       ZYNQrlCtxBarConditionIsCurrentSheetEmpty() != negated(ZYNQrlCtxBarConditionIsCurrentSheetEmpty()), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.differs, c.expected) << c.what;

  // A clone has the same kind, marks and fields.
  Number counted(3, Number::Greater);
  // The mark is set before cloning so that a clone which lost it would compare as different.
  !counted;
  ZYNIQrlCtxBarCondition* clone = counted.Clone();
  // The cast to the exact kind matters: the base's comparison goes by identity and would call any
  // clone different.
  EXPECT_FALSE(*static_cast<Number*>(clone) != counted);
  clone->Release();
  Type typed(names);
  clone = typed.Clone();
  EXPECT_FALSE(*static_cast<Type*>(clone) != typed);
  clone->Release();
}

TEST_F(CtxBarConditions, TheCountConditionCountsEveryElement) {
  struct Case {
    int count;
    Number::Criteria criteria;
    std::vector<int> holdsForSizes;
  } cases[] = {
      {0, Number::Equal, {0}},
      {1, Number::Equal, {1}},
      {1, Number::Greater, {2, 3}},
      {0, static_cast<Number::Criteria>(5), {1, 2, 3}},
  };
  // Each selection sits at the index equal to its number of elements, which the loop below relies
  // on when it looks the index up in holdsForSizes. The nulls have no path and are counted all the
  // same: greater than 1 holds for {front2, nullptr}.
  std::vector<std::vector<Object*>> selections = {{}, {front2}, {front2, nullptr}, {front2, main1, nullptr}};
  for (const Case& c : cases)
    for (std::size_t size = 0; size < selections.size(); ++size) {
      Number number(c.count, c.criteria);
      bool expected =
          std::find(c.holdsForSizes.begin(), c.holdsForSizes.end(), static_cast<int>(size)) != c.holdsForSizes.end();
      EXPECT_EQ(number.Evaluate(*Snapshot(selections[size])), expected ? 1 : 0)
          << c.count << "/" << c.criteria << "/" << size;
    }
}

TEST_F(CtxBarConditions, TheTypeConditionHoldsWhenAnObjectAnswersOneOfTheNames) {
  // The unknown name comes first to show that a name no object answers does not stop the search:
  // with a sheet selected, the third name still matches.
  ZYNQrlCtxBarConditionTypeList drawingOrSheet{"ZYNIUnknownType", "ZYNIDrawing", "ZYNISheet"};
  ZYNQrlCtxBarConditionTypeList none;
  struct Case {
    const char* what;
    ZYNQrlCtxBarConditionTypeElem condition;
    std::vector<Object*> selected;
    unsigned char holds;
  } cases[] = {
      {"nothing selected", ZYNQrlCtxBarConditionTypeElem("ZYNIDrawing"), {}, 0},
      {"a drawing", ZYNQrlCtxBarConditionTypeElem("ZYNIDrawing"), {drawing.get()}, 1},
      {"a view", ZYNQrlCtxBarConditionTypeElem("ZYNIDrawing"), {front2}, 0},
      {"a view and a drawing", ZYNQrlCtxBarConditionTypeElem("ZYNIDrawing"), {front2, drawing.get()}, 1},
      {"one of the names", ZYNQrlCtxBarConditionTypeElem(drawingOrSheet), {front2, sheet2}, 1},
      {"unknown name", ZYNQrlCtxBarConditionTypeElem("ZYNIUnknownType"), {drawing.get()}, 0},
      {"no name", ZYNQrlCtxBarConditionTypeElem(none), {drawing.get()}, 0},
  };
  for (Case& c : cases) EXPECT_EQ(c.condition.Evaluate(*Snapshot(c.selected)), c.holds) << c.what;
  EXPECT_TRUE(zyntest::Assertions().empty());

  // An element without a path is reported and skipped.
  ZYNQrlCtxBarConditionTypeElem isDrawing("ZYNIDrawing");
  EXPECT_EQ(Evaluate(isDrawing, {nullptr, drawing.get()}), 1);
  // The null element is reported at least twice, once when it is appended to the snapshot and
  // again when the condition asks for its object. The search then goes on to the drawing.
  EXPECT_GE(zyntest::PointerAssertions(), 2);
}

TEST_F(CtxBarConditions, TheViewLockHoldsOnlyWhenTheObjectsThatTellTheirLockAreAllLocked) {
  Object* unlocked = sim::drafting::AddView(*sheet2, "Unlocked view");
  // The facet is left at its default, which counts as unlocked. This differs from having no facet:
  // beside a locked view, an unlocked one makes the answer 0, while the text below is passed over
  // and leaves it at 1.
  unlocked->Add<sim::drafting::InheritedViewLockFacet>();
  Object* locked = sim::drafting::AddView(*sheet2, "Locked view");
  locked->Add<sim::drafting::InheritedViewLockFacet>()->locked = 1;
  Object* text = sim::drafting::AddText(*front2, "Text.1");
  struct Case {
    const char* what;
    std::vector<Object*> selected;
    unsigned char holds;
  } cases[] = {
      {"nothing selected", {}, 0},
      {"one locked", {front2}, 1},
      {"two locked", {front2, locked}, 1},
      {"one unlocked", {unlocked}, 0},
      {"locked and unlocked", {front2, unlocked}, 0},
      {"unlocked and locked", {unlocked, front2}, 0},
      {"nothing tells its lock", {text}, 0},
      {"locked and one without lock", {text, front2}, 1},
  };
  ZYNQrlCtxBarConditionViewLock condition;
  // Two things are needed for a 1: no object says it is unlocked, and at least one says it is
  // locked. The text alone meets the first but not the second, so it gives 0.
  for (const Case& c : cases) EXPECT_EQ(condition.Evaluate(*Snapshot(c.selected)), c.holds) << c.what;
  // Nothing selected is no caller's error.
  EXPECT_TRUE(zyntest::Assertions().empty());

  EXPECT_EQ(Evaluate(condition, {nullptr}), 0);
  // An element without a path is passed over like an object without a lock, so the locked view
  // decides.
  EXPECT_EQ(Evaluate(condition, {nullptr, front2}), 1);
}

TEST_F(CtxBarConditions, TheCurrentSheetConditionHoldsWhenEveryObjectIsInAViewOfTheCurrentSheet) {
  Object* text = sim::drafting::AddText(*main1, "Text.1");
  text->Add<sim::drafting::EltInViewFacet>()->view = main1;
  SetCurrentSheet(sheet2);
  ZYNQrlCtxBarConditionIsInCurrentSheet condition;
  // With nothing selected there is no object to fail, so this condition holds, unlike the type and
  // lock conditions, which need a match.
  EXPECT_EQ(Evaluate(condition, {}), 1);
  EXPECT_EQ(Evaluate(condition, {front2}), 1);
  EXPECT_EQ(Evaluate(condition, {front2, main1}), 0);
  EXPECT_EQ(Evaluate(condition, {text}), 0);
  SetCurrentSheet(sheet1);
  EXPECT_EQ(Evaluate(condition, {text, main1}), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A sheet has no view context; the first such object decides.
  EXPECT_EQ(Evaluate(condition, {main1, sheet1, text}), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Here an element without a path makes the condition fail; the lock condition would pass it
  // over.
  EXPECT_EQ(Evaluate(condition, {nullptr}), 0);
  // A view that is on no sheet.
  Ref<Object> loose = Object::Make("View");
  loose->Add<sim::drafting::ViewFacet>();
  Ref<ZYNQrlCtxBarCSOState> snapshot = Snapshot({});
  ZYNPathElement* path = new ZYNPathElement(loose.get());
  snapshot->Append(path);
  // The snapshot's element holds its own reference to the path, so the one from new is given up
  // here.
  path->Release();
  // Earlier evaluations in this test have already been reported, so only the increase can be
  // checked.
  const int before = zyntest::NullHandlerAssertions();
  EXPECT_EQ(condition.Evaluate(*snapshot), 0);
  EXPECT_GT(zyntest::NullHandlerAssertions(), before);
}

TEST_F(CtxBarConditions, TheEmptySheetConditionLooksAtTheCurrentSheetOfTheUIActiveDrawing) {
  ZYNQrlCtxBarConditionIsCurrentSheetEmpty condition;
  // Whatever is selected.
  EXPECT_EQ(Evaluate(condition, {}), 1);
  EXPECT_EQ(Evaluate(condition, {front2}), 1);
  SetCurrentSheet(sheet2);
  // Sheet.2 has a third view besides its main and background views, and that is enough to make it
  // count as not empty.
  EXPECT_EQ(Evaluate(condition, {}), 0);
  // A detail sheet is empty while its main view holds no more than its axis
  // and no annotation.
  SetCurrentSheet(details);
  EXPECT_EQ(Evaluate(condition, {}), 1);
  Ref<Object> line = Object::Make("2DLine");
  line->Add<GeometryMarker>();
  detailSketch->components.emplace_back(line.get());
  EXPECT_EQ(Evaluate(condition, {}), 0);
  // Removing the axis leaves one component, as many as the empty sheet had. The answer stays 0, so
  // what the component is matters and not just how many there are.
  detailSketch->components.erase(detailSketch->components.begin());  // the line alone
  EXPECT_EQ(Evaluate(condition, {}), 0);
  detailSketch->components.clear();
  // An axis is not required: a sketch with no components counts as empty too. This also clears the
  // way for the next step, where the note alone can make the answer 0.
  EXPECT_EQ(Evaluate(condition, {}), 1);
  Ref<Object> note = Object::Make("DrwText");
  detailAnnotations->annotations.emplace_back(note.get());
  EXPECT_EQ(Evaluate(condition, {}), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(CtxBarConditions, TheEmptySheetConditionReportsWhatItCannotFindAndDoesNotHold) {
  ZYNQrlCtxBarConditionIsCurrentSheetEmpty condition;
  struct Case {
    const char* what;
    std::function<void(CtxBarDocument&)> spoil;
    int pointer, nullHandler, isFalse;
  } cases[] = {
      {"no frame context", [](CtxBarDocument&) { sim::frame::SetContextAvailable(false); }, 1, 0, 0},
      {"nothing UI-active", [](CtxBarDocument& t) { t.SetUIActive(nullptr); }, 0, 1, 0},
      {"a sheet UI-active", [](CtxBarDocument& t) { t.SetUIActive(t.sheet1); }, 0, 1, 0},
      {"no current sheet", [](CtxBarDocument& t) { t.SetCurrentSheet(nullptr); }, 0, 1, 0},
      {"a sheet of one view", [](CtxBarDocument& t) { t.sheet1->Get<sim::drafting::SheetFacet>()->views.pop_back(); },
       0, 0, 1},
      {"a current sheet without views", [](CtxBarDocument& t) { t.sheet1->Remove(IID_ZYNIDftSheetViews); }, 0, 1, 0},
      {"a detail sheet without main view",
       [](CtxBarDocument& t) {
         // A fresh document has Sheet.1 current, so each of the last three rows must switch to the
         // detail sheet first; otherwise the part it takes away would not be looked at.
         t.SetCurrentSheet(t.details);
         t.details->Get<sim::drafting::SheetFacet>()->mainView = nullptr;
       },
       0, 1, 0},
      {"a main view without sketch",
       [](CtxBarDocument& t) {
         t.SetCurrentSheet(t.details);
         t.detailMain->Remove(IID_ZYNISketch);
       },
       0, 1, 0},
      {"a main view without annotation set",
       [](CtxBarDocument& t) {
         t.SetCurrentSheet(t.details);
         t.detailMain->Remove(IID_ZYNIAnnAnnotationSet);
       },
       0, 1, 0},
  };
  for (const Case& c : cases) {
    // Each row damages its document, so it gets a new one, whose constructor also makes a new
    // current editor. That is how the condition finds this document and not the one of the test
    // class.
    CtxBarDocument fresh;
    sim::frame::SetContextAvailable(true);
    c.spoil(fresh);
    // Clearing comes after the damage and before the evaluation, so the exact counts below belong
    // to this row's evaluation alone.
    sim::Journal::Clear();
    EXPECT_EQ(Evaluate(condition, {}), 0) << c.what;
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointer) << c.what;
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandler) << c.what;
    EXPECT_EQ(zyntest::FalseAssertions(), c.isFalse) << c.what;
  }
  // Availability is kept outside the document and would stay as set for the tests that follow.
  sim::frame::SetContextAvailable(true);
}

}  // namespace
