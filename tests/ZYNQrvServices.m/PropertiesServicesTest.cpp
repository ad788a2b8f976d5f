// Reading and writing one property over many selected objects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "PropertyFixture.h"
#include "SimTolerances.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZynTest.h"

using props::Element;
using props::Kind;
using props::Objects;
using S = ZYNDrwPropertiesServices;

namespace {

// Runs the property services over lists and selections of test objects and checks the status, the
// value shown and the side effects. A table row describes objects as elements, Objects builds
// them, and small reader and writer structs send the same rows through the service call of each
// value type. The services reach the data through props::Get and props::Set, which count their
// calls on the facet, so a test can prove that a getter or setter was left alone. Assertions
// gather in a shared journal, so loops over a table clear it before each row.
constexpr Kind M = Kind::Modifiable;
constexpr Kind RO = Kind::ReadOnly;

// ---------------------------------------------------------------- readers

// One reader per value type, with the value it writes before reading.
struct BooleanReader {
  using T = unsigned char;
  // The list call takes a getter of the same value type. Get<T> converts the facet's double to T,
  // which lets one table of doubles serve all the readers.
  static HRESULT Read(ZYNListValZYNBaseUnknown_var& l, T& out) {
    return S::GetPropertyStatusAsBoolean(l, IID_ZYNITestProperty, &props::Get<T>, out);
  }
  // Zero is a starting value like the others: the tests ask whether the optional holds something,
  // not whether the number is nonzero.
  static std::optional<double> Start() { return 0; }
};
struct IntegerReader {
  using T = int;
  static HRESULT Read(ZYNListValZYNBaseUnknown_var& l, T& out) {
    return S::GetPropertyStatusAsInteger(l, IID_ZYNITestProperty, &props::Get<T>, out);
  }
  static std::optional<double> Start() { return 1; }
};
struct UnsignedIntReader {
  using T = unsigned int;
  static HRESULT Read(ZYNListValZYNBaseUnknown_var& l, T& out) {
    return S::GetPropertyStatusAsUnsignedInt(l, IID_ZYNITestProperty, &props::Get<T>, out);
  }
  static std::optional<double> Start() { return 1; }
};
struct DoubleReader {
  using T = double;
  static HRESULT Read(ZYNListValZYNBaseUnknown_var& l, T& out) {
    return S::GetPropertyStatusAsDouble(l, IID_ZYNITestProperty, &props::Get<T>, out);
  }
  static std::optional<double> Start() { return 0.1; }
};
struct StringReader {
  using T = ZYNUnicodeString;
  static HRESULT Read(ZYNListValZYNBaseUnknown_var& l, T& out) {
    return S::GetPropertyStatusAsString(l, IID_ZYNITestProperty, &props::Get<T>, out);
  }
  // Having no starting value means that the caller's text must still be there when no element
  // supplies one.
  static std::optional<double> Start() { return std::nullopt; }
};

// One row for all five readers. The numbers must be whole and fit an unsigned char, as the largest
// one, 40, does; a value such as 0.5 would turn into 0 for the integer types and change the
// meaning of the row.
struct ReadCase {
  const char* name;
  std::vector<Element> elements;
  // One modifiable element is enough for S_OK or ZYNDrwPropertyDiffer; the read-only statuses need
  // all the counted elements to be read-only. If nothing is counted, a lacking element gives
  // E_NOTIMPL, while only failing, odd or null elements give E_FAIL.
  HRESULT status;
  // The value shown; nullopt: the value before the loop (the starting value,
  // or for readers without one what the caller had).
  std::optional<double> shown;
  // Expected number of assertions for null elements; the next field does the same for getter
  // answers outside the known ones.
  int nullHandlers = 0;
  int falseAssertions = 0;
};

// Fallbacks are told apart from values so that the shown one is known.
const ReadCase kReadCases[] = {
    {"OneModifiable", {{M, 1, 0}}, S_OK, 1},
    {"ModifiablesAgree", {{M, 1, 0}, {M, 1, 0}}, S_OK, 1},
    {"ModifiablesDifferShowFirstModifiableFallback", {{M, 5, 9}, {M, 5, 8}, {M, 7, 6}}, ZYNDrwPropertyDiffer, 9},
    {"FallbackOfFirstModifiableNotOfFirstElement", {{RO, 4, 40}, {M, 3, 30}, {M, 3, 31}}, ZYNDrwPropertyDiffer, 30},
    {"ReadOnlyAgree", {{RO, 2, 0}, {RO, 2, 0}}, ZYNDrwPropertyReadOnly, 2},
    {"ReadOnlyDifferShowFirstReadOnlyFallback", {{RO, 1, 11}, {RO, 2, 12}}, ZYNDrwPropertyReadOnlyDiffer, 11},
    {"ModifiableAndReadOnlyAgree", {{M, 3, 0}, {RO, 3, 0}}, S_OK, 3},
    {"ModifiableAndReadOnlyDiffer", {{M, 3, 30}, {RO, 4, 40}}, ZYNDrwPropertyDiffer, 30},
    {"AllLackTheInterface", {{Kind::Lacking}, {Kind::Lacking}}, E_NOTIMPL, std::nullopt},
    {"OnlyGetterFails", {{Kind::Fails, 5, 5}}, E_FAIL, std::nullopt},
    {"FailingAndLacking", {{Kind::Fails, 5, 5}, {Kind::Lacking}}, E_NOTIMPL, std::nullopt},
    {"FailingElementIsNotCounted", {{M, 5, 0}, {Kind::Fails, 7, 0}, {M, 5, 0}}, S_OK, 5},
    {"LackingElementIsNotCounted", {{Kind::Lacking}, {RO, 6, 0}}, ZYNDrwPropertyReadOnly, 6},
    {"OddAnswerIsReportedAndSkipped", {{Kind::Odd, 9, 9}, {M, 6, 0}}, S_OK, 6, 0, 1},
    {"OnlyOddAnswers", {{Kind::Odd, 9, 9}}, E_FAIL, std::nullopt, 0, 1},
    {"NullElementIsReportedAndSkipped", {{Kind::Null}, {M, 4, 0}}, S_OK, 4, 1, 0},
    {"OnlyNullElements", {{Kind::Null}}, E_FAIL, std::nullopt, 1, 0},
};

template <class Reader>
class StatusReader : public ::testing::Test {};
using Readers = ::testing::Types<BooleanReader, IntegerReader, UnsignedIntReader, DoubleReader, StringReader>;
// Each TYPED_TEST of this suite is built once per reader, so a new reader in the list gets all the
// tests without further code.
TYPED_TEST_SUITE(StatusReader, Readers);

TYPED_TEST(StatusReader, AggregatesEveryMixOfAnswers) {
  using T = typename TypeParam::T;
  // 77 is neither a value nor a fallback in the table nor a starting value, so finding it
  // afterwards proves that nothing was written.
  const T before = props::As<T>(77);
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    // Without this, the single assertion of OddAnswerIsReportedAndSkipped would still be counted
    // in OnlyOddAnswers, which expects one and would see two.
    sim::Journal::Clear();
    Objects objects(c.elements);
    T out = before;
    EXPECT_EQ(TypeParam::Read(objects.list, out), c.status);
    std::optional<double> start = TypeParam::Start();
    // The row's value wins, then the reader's starting value, then what the caller had. For
    // OnlyGetterFails this gives 0.1 with DoubleReader, 1 with IntegerReader and the text of 77
    // with StringReader.
    T expected = c.shown ? props::As<T>(*c.shown) : start ? props::As<T>(*start) : before;
    EXPECT_TRUE(out == expected) << props::FromValue(out) << " instead of " << props::FromValue(expected);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

// A missing getter is refused before anything else happens: even the starting value is not
// written, so 77 stays for all types.
TYPED_TEST(StatusReader, WithoutGetterReportsAndLeavesTheValue) {
  using T = typename TypeParam::T;
  Objects objects({{M, 1, 0}});
  T out = props::As<T>(77);
  // Starts with a code other than the expected one, so a branch that assigned nothing would fail
  // the check.
  HRESULT status = E_FAIL;
  // The Read wrappers pass a getter of their own, so the null getter needs a direct call, and the
  // type decides which service takes it.
  if constexpr (std::is_same_v<T, unsigned char>)
    status = S::GetPropertyStatusAsBoolean(objects.list, IID_ZYNITestProperty, nullptr, out);
  else if constexpr (std::is_same_v<T, int>)
    status = S::GetPropertyStatusAsInteger(objects.list, IID_ZYNITestProperty, nullptr, out);
  else if constexpr (std::is_same_v<T, unsigned int>)
    status = S::GetPropertyStatusAsUnsignedInt(objects.list, IID_ZYNITestProperty, nullptr, out);
  else if constexpr (std::is_same_v<T, double>)
    status = S::GetPropertyStatusAsDouble(objects.list, IID_ZYNITestProperty, nullptr, out);
  else
    status = S::GetPropertyStatusAsString(objects.list, IID_ZYNITestProperty, nullptr, out);
  EXPECT_EQ(status, E_UNEXPECTED);
  EXPECT_TRUE(out == props::As<T>(77));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(objects.facets[0]->reads, 0);
}

// Here the order is the other way round from the missing getter: the starting value is written
// first and the empty list is found afterwards. An int therefore goes from 77 to 1 although the
// call fails, while a text keeps 77.
TYPED_TEST(StatusReader, EmptyListReportsAfterWritingTheStartingValue) {
  using T = typename TypeParam::T;
  ZYNListValZYNBaseUnknown_var empty;
  T out = props::As<T>(77);
  EXPECT_EQ(TypeParam::Read(empty, out), E_UNEXPECTED);
  std::optional<double> start = TypeParam::Start();
  EXPECT_TRUE(out == (start ? props::As<T>(*start) : props::As<T>(77)));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// The five elements cover the ways an element can leave the loop: counted, failing, odd and
// lacking. Each has to give back what it took.
TEST(StatusReading, ReleasesEveryInterfaceAndElementItTook) {
  Objects objects({{M, 1, 0}, {RO, 2, 0}, {Kind::Fails}, {Kind::Odd}, {Kind::Lacking}});
  std::vector<ULONG> before;
  // Counted after the list was built, so the references of the list and of the fixture are already
  // included and any difference comes from the call. There is no null element here, because
  // Objects adds no entry to its objects for one and the indexes would shift.
  for (auto& o : objects.objects) before.push_back(o->GetRefCount());
  int out = 0;
  S::GetPropertyStatusAsInteger(objects.list, IID_ZYNITestProperty, &props::Get<int>, out);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(objects.objects[i]->GetRefCount(), before[i]) << i;
}

// A single NaN has nothing to be compared with and is shown as it is, with S_OK. Two of them count
// as different, because NaN is not equal to itself, and the fallback of the first, 0.5, is shown.
TEST(StatusReading, NaNValuesNeverAgree) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  {
    Objects one({{M, nan, 0.5}});
    double out = 0;
    EXPECT_EQ(S::GetPropertyStatusAsDouble(one.list, IID_ZYNITestProperty, &props::Get<double>, out), S_OK);
    // An equality check would fail here even for the right result, since NaN compares unequal to
    // NaN.
    EXPECT_TRUE(std::isnan(out));
  }
  Objects two({{M, nan, 0.5}, {M, nan, 0.25}});
  double out = 0;
  EXPECT_EQ(S::GetPropertyStatusAsDouble(two.list, IID_ZYNITestProperty, &props::Get<double>, out),
            ZYNDrwPropertyDiffer);
  EXPECT_EQ(out, 0.5);
}

TEST(StatusReading, ComparesTextsExactly) {
  // Texts that differ only in letter case differ.
  struct CaseGetter {
    // Derives the text from the facet's number, 0 or 1, so that two elements give the same letters
    // in different case. The fallback is the same for both and can only appear if the texts were
    // found to differ.
    static HRESULT Get(ZYNBaseUnknown* itf, ZYNUnicodeString& value, ZYNUnicodeString& fallback) {
      value = props::FacetOf(itf)->value == 0 ? "Text" : "TEXT";
      fallback = "mixed";
      return S_OK;
    }
  };
  Objects objects({{M, 0}, {M, 1}});
  ZYNUnicodeString out;
  EXPECT_EQ(S::GetPropertyStatusAsString(objects.list, IID_ZYNITestProperty, &CaseGetter::Get, out),
            ZYNDrwPropertyDiffer);
  EXPECT_TRUE(out == ZYNUnicodeString("mixed"));
}

// ---------------------------------------------------------------- selection

// A selection of paths; each path ends on an object of `objects` under a
// root that never answers the property.
class SelectionRead : public ::testing::Test {
 protected:
  // Puts the root first and the leaf after it, so a search of the path can meet the interface on
  // either object. Each call makes a path of its own, and all of them share the root.
  void AddPath(sim::Object* leaf) {
    sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement(root.get()));
    path->AddChildElement(leaf);
    selection->AddElement(path.get(), 0);
  }
  sim::Ref<sim::Object> root = sim::Object::Make("TestSheet");
  sim::Ref<ZYNCSO> selection = sim::Ref<ZYNCSO>::Adopt(new ZYNCSO());
};

// The lacking leaf adds nothing, and 5 against 7 differ, so the fallback of the first path, 9, is
// shown. The text variant has to reach the same result from the same selection.
TEST_F(SelectionRead, SearchesEachPathAndAggregates) {
  Objects objects({{M, 5, 9}, {M, 7, 8}, {Kind::Lacking}});
  for (auto& o : objects.objects) AddPath(o.get());
  std::vector<ULONG> before;
  for (auto& o : objects.objects) before.push_back(o->GetRefCount());
  // The path's own count is watched as well as those of the leaves, since the service handles both
  // kinds of object.
  ULONG pathRefs = selection->GetElement(1)->GetRefCount();
  int out = 0;
  EXPECT_EQ(S::GetPropertyStatusAsInt(selection.get(), IID_ZYNITestProperty, &props::Get<int>, out),
            ZYNDrwPropertyDiffer);
  EXPECT_EQ(out, 9);
  ZYNUnicodeString text;
  EXPECT_EQ(S::GetPropertyStatusAsString(selection.get(), IID_ZYNITestProperty, &props::Get<ZYNUnicodeString>, text),
            ZYNDrwPropertyDiffer);
  EXPECT_TRUE(text == ZYNUnicodeString("9"));
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(objects.objects[i]->GetRefCount(), before[i]);
  EXPECT_EQ(selection->GetElement(1)->GetRefCount(), pathRefs);
}

// If only the leaf were asked, the status would be E_NOTIMPL and out would stay 0.
TEST_F(SelectionRead, FindsTheInterfaceAboveTheLeaf) {
  // The property belongs to the root here; the leaf lacks it.
  root->Add<PropertyFacet>()->value = 4;
  sim::Ref<sim::Object> leaf = sim::Object::Make("TestText");
  AddPath(leaf.get());
  int out = 0;
  EXPECT_EQ(S::GetPropertyStatusAsInt(selection.get(), IID_ZYNITestProperty, &props::Get<int>, out), S_OK);
  EXPECT_EQ(out, 4);
}

// The element that is no path does offer the property, with value 3, yet it is reported and not
// read. The remaining path has no answer, and out keeps 77, where the integer reader for lists
// would have written its starting value 1.
TEST_F(SelectionRead, NonPathElementsAreReportedAndNoAnswerLeavesTheValue) {
  sim::Ref<sim::Object> notAPath = sim::Object::Make("TestText");
  notAPath->Add<PropertyFacet>()->value = 3;
  selection->AddElement(notAPath.get(), 0);
  sim::Ref<sim::Object> lacking = sim::Object::Make("TestText");
  AddPath(lacking.get());
  int out = 77;
  EXPECT_EQ(S::GetPropertyStatusAsInt(selection.get(), IID_ZYNITestProperty, &props::Get<int>, out), E_NOTIMPL);
  EXPECT_EQ(out, 77);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(notAPath->Get<PropertyFacet>()->reads, 0);
}

// Missing arguments raise pointer assertions, while an empty selection raises a false assertion.
// In all of these calls the caller's value survives, which is where selections and lists part for
// the empty case.
TEST_F(SelectionRead, BadArguments) {
  int out = 77;
  ZYNUnicodeString text("kept");
  EXPECT_EQ(S::GetPropertyStatusAsInt(nullptr, IID_ZYNITestProperty, &props::Get<int>, out), E_UNEXPECTED);
  EXPECT_EQ(S::GetPropertyStatusAsInt(selection.get(), IID_ZYNITestProperty, nullptr, out), E_UNEXPECTED);
  EXPECT_EQ(S::GetPropertyStatusAsString(nullptr, IID_ZYNITestProperty, &props::Get<ZYNUnicodeString>, text),
            E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  // Only a part of the message is compared, so what follows the colon may change freely.
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrvServices.m/src/ZYNDrwPropertiesServices:"), std::string::npos)
      << zyntest::Assertions()[0];
  // An empty selection.
  EXPECT_EQ(S::GetPropertyStatusAsInt(selection.get(), IID_ZYNITestProperty, &props::Get<int>, out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(out, 77);
  EXPECT_TRUE(text == ZYNUnicodeString("kept"));
}

// ---------------------------------------------------------------- writers

struct BooleanWriter {
  using T = unsigned char;
  // Hands over both functions: the getter tells whether an element is modifiable and already holds
  // the value, and the setter runs only if it has to.
  static HRESULT Write(ZYNListValZYNBaseUnknown_var& l, T v) {
    return S::SetBooleanProperty(l, IID_ZYNITestProperty, &props::Get<T>, &props::Set<T>, v);
  }
};
struct IntegerWriter {
  using T = int;
  static HRESULT Write(ZYNListValZYNBaseUnknown_var& l, T v) {
    return S::SetIntegerProperty(l, IID_ZYNITestProperty, &props::Get<T>, &props::Set<T>, v);
  }
};
struct UnsignedIntWriter {
  using T = unsigned int;
  static HRESULT Write(ZYNListValZYNBaseUnknown_var& l, T v) {
    return S::SetUnsignedIntProperty(l, IID_ZYNITestProperty, &props::Get<T>, &props::Set<T>, v);
  }
};
struct DoubleWriter {
  using T = double;
  static HRESULT Write(ZYNListValZYNBaseUnknown_var& l, T v) {
    return S::SetDoubleProperty(l, IID_ZYNITestProperty, &props::Get<T>, &props::Set<T>, v);
  }
};

// One row for all four writers. The setter calls are listed apart from the result, because several
// mixes lead to the same result.
struct WriteCase {
  const char* name;
  std::vector<Element> elements;  // every case writes the value 1
  HRESULT result;
  // Needs one entry per element, also for null and lacking ones, to keep the indexes aligned;
  // those entries are not compared.
  std::vector<int> writes;  // setter calls per element
  int nullHandlers = 0;
  int falseAssertions = 0;
};

// A negative code, so props::Set counts the call but leaves the facet's value as it was.
const HRESULT kSetFails = E_FAIL;
// Something written gives S_OK if nothing else was counted and ZYNDrwPropertyDiffer otherwise.
// With nothing written, a failure comes before read-only, and read-only before S_FALSE for values
// already held. If nothing was counted the result is E_NOTIMPL, also for null elements alone,
// where the readers answer E_FAIL.
const WriteCase kWriteCases[] = {
    {"AllWritten", {{M, 0}, {M, 0}}, S_OK, {1, 1}},
    {"AllHoldTheValue", {{M, 1}, {M, 1}}, S_FALSE, {0, 0}},
    {"AllReadOnly", {{RO, 0}, {RO, 0}}, ZYNDrwPropertyReadOnly, {0, 0}},
    {"ReadOnlyAndHolding", {{RO, 0}, {M, 1}}, ZYNDrwPropertyReadOnly, {0, 0}},
    {"SomeWrittenOthersHolding", {{M, 0}, {M, 1}}, ZYNDrwPropertyDiffer, {1, 0}},
    {"SomeWrittenOthersReadOnly", {{M, 0}, {RO, 0}}, ZYNDrwPropertyDiffer, {1, 0}},
    {"SomeWrittenOneSetterFails", {{M, 0}, {M, 0, 0, kSetFails}}, ZYNDrwPropertyDiffer, {1, 1}, 0, 1},
    {"OnlySetterFails", {{M, 0, 0, kSetFails}}, E_FAIL, {1}, 0, 1},
    {"GetterFailsIsLeftAlone", {{Kind::Fails, 0}}, E_FAIL, {0}},
    {"OddGetterAnswerIsLeftAlone", {{Kind::Odd, 0}}, E_FAIL, {0}},
    {"FailureOutweighsHolding", {{M, 1}, {Kind::Fails, 0}}, E_FAIL, {0, 0}},
    {"FailureOutweighsReadOnly", {{RO, 0}, {Kind::Fails, 0}}, E_FAIL, {0, 0}},
    {"NoObjectOffers", {{Kind::Lacking}, {Kind::Lacking}}, E_NOTIMPL, {0, 0}},
    {"LackingIsNotCounted", {{Kind::Lacking}, {M, 0}}, S_OK, {0, 1}},
    {"NullIsReportedAndSkipped", {{Kind::Null}, {M, 0}}, S_OK, {0, 1}, 1, 0},
    {"OnlyNull", {{Kind::Null}}, E_NOTIMPL, {0}, 1, 0},
};

template <class Writer>
class PropertyWriter : public ::testing::Test {};
using Writers = ::testing::Types<BooleanWriter, IntegerWriter, UnsignedIntWriter, DoubleWriter>;
TYPED_TEST_SUITE(PropertyWriter, Writers);

TYPED_TEST(PropertyWriter, ResultFollowsTheCounts) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    Objects objects(c.elements);
    EXPECT_EQ(TypeParam::Write(objects.list, 1), c.result);
    for (std::size_t i = 0; i < c.elements.size(); ++i) {
      PropertyFacet* facet = objects.facets[i];
      // Null and lacking elements have no facet, so there are no counters to look at.
      if (!facet) continue;
      EXPECT_EQ(facet->writes, c.writes[i]) << "element " << i;
      // A modifiable element ends with 1 whether it was written or held 1 from the start. With a
      // failing setter it must keep its old value, for example 0 in OnlySetterFails.
      bool modified = c.elements[i].kind == M && c.elements[i].setAnswer >= 0;
      EXPECT_EQ(facet->value, modified ? 1.0 : c.elements[i].value) << "element " << i;
    }
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

// Covers an element that is written and three that are left early, since each way out of the loop
// has to release what it took.
TYPED_TEST(PropertyWriter, ReleasesWhatItTook) {
  Objects objects({{M, 0}, {RO, 0}, {M, 1}, {Kind::Lacking}});
  std::vector<ULONG> before;
  for (auto& o : objects.objects) before.push_back(o->GetRefCount());
  TypeParam::Write(objects.list, 1);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(objects.objects[i]->GetRefCount(), before[i]);
}

// The usable list is passed with one function missing at a time. As the getter was not called even
// when only the setter was missing, both are checked before the first element is touched.
TEST(PropertyWriting, BadArgumentsWriteNothing) {
  Objects objects({{M, 0}});
  ZYNListValZYNBaseUnknown_var empty;
  EXPECT_EQ(S::SetIntegerProperty(objects.list, IID_ZYNITestProperty, nullptr, &props::Set<int>, 1), E_UNEXPECTED);
  EXPECT_EQ(S::SetIntegerProperty(objects.list, IID_ZYNITestProperty, &props::Get<int>, nullptr, 1), E_UNEXPECTED);
  EXPECT_EQ(S::SetDoubleProperty(objects.list, IID_ZYNITestProperty, &props::Get<double>, nullptr, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  EXPECT_EQ(
      S::SetBooleanProperty(empty, IID_ZYNITestProperty, &props::Get<unsigned char>, &props::Set<unsigned char>, 1),
      E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(objects.facets[0]->writes, 0);
  EXPECT_EQ(objects.facets[0]->reads, 0);
}

// Half a tolerance to either side of 10 counts as holding 10, and three tolerances do not. An
// element that is written receives exactly 10.
TEST(PropertyWriting, DoublesWithinTheLengthToleranceAreHeld) {
  const double t = ZYNDibTolerances().GetTolerance(DibLengthTolerance);
  // With a tolerance of zero the three objects would all hold exactly 10 and the test would show
  // nothing about distances.
  ASSERT_GT(t, 0.0);
  Objects objects({{M, 10.0 + t / 2}, {M, 10.0 - t / 2}});
  EXPECT_EQ(DoubleWriter::Write(objects.list, 10.0), S_FALSE);
  EXPECT_EQ(objects.facets[0]->writes + objects.facets[1]->writes, 0);
  Objects further({{M, 10.0 + 3 * t}});
  EXPECT_EQ(DoubleWriter::Write(further.list, 10.0), S_OK);
  EXPECT_EQ(further.facets[0]->value, 10.0);
}

// With a tolerance of 0.5, going from 2.0 to 2.5 is a distance of exactly 0.5 and writes nothing.
// Going to 2.625 is a distance of 0.625 and is written.
TEST(PropertyWriting, DoubleToleranceBoundaryCountsAsHeld) {
  // Exact binary values make the boundary itself testable.
  sim::drafting::SetTolerance(DibLengthTolerance, 0.5);
  Objects atBoundary({{M, 2.0}});
  EXPECT_EQ(DoubleWriter::Write(atBoundary.list, 2.5), S_FALSE);
  Objects past({{M, 2.0}});
  EXPECT_EQ(DoubleWriter::Write(past.list, 2.625), S_OK);
}

// Any ordered comparison with NaN is false, so the distance test must be phrased to let NaN fall
// on the side that writes. This holds for a NaN in the object as well as for one being written.
TEST(PropertyWriting, NaNIsNeverHeldAndIsWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Objects current({{M, nan}});
  EXPECT_EQ(DoubleWriter::Write(current.list, 1.0), S_OK);
  EXPECT_EQ(current.facets[0]->value, 1.0);
  Objects wanted({{M, 1.0}});
  EXPECT_EQ(DoubleWriter::Write(wanted.list, nan), S_OK);
  EXPECT_TRUE(std::isnan(wanted.facets[0]->value));
}

// Both 2 and 1 mean true, but the bytes are compared as they are, so the setter is called once.
TEST(PropertyWriting, BooleansCompareExactly) {
  // A getter that answers 2 for "true" does not hold the value 1.
  Objects objects({{M, 2}});
  EXPECT_EQ(BooleanWriter::Write(objects.list, 1), S_OK);
  EXPECT_EQ(objects.facets[0]->writes, 1);
}

}  // namespace
