/*
 * Checks the entry that stands for one drawing standard, and the list that holds such entries by
 * value. An entry is filled from a name, an identifier or a component, through Named, FromId and
 * SetStdRepOrEmbeddedFromComponent. Simulated standards have to be registered with AddStandard
 * first, because an identifier is opened as soon as it is set. The simulation's counts of opens
 * and assertions then show how a result was reached, and loops that check them per case call
 * sim::Reset first, so that one case does not add to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimStandardProductData.h"
#include "ZYNDrwStdItem.h"
#include "ZYNListValZYNDrwStdItem.h"
#include "ZynTest.h"

namespace {

using sim::stdplm::OpenResult;
using sim::stdplm::StandardComponent;

// Both constants name the one component that Rep builds by default, so entries made from either
// are expected to compare equal.
constexpr const char* kPid = "0123456789ABCDEF0123456789ABCDEF";
constexpr const char* kKey = "PCCMemDIFStandardRep/STD-001";

StandardComponent Rep(const std::string& pid = kPid, const std::string& key = kKey) {
  StandardComponent c;
  c.physicalId = pid;
  c.keyText = key;
  c.alias = "Company ISO";
  return c;
}

// Returns the item even when setting it failed, since failed items are tested too; pass result to
// tell the two apart.
ZYNDrwStdItem FromId(const std::string& id, const std::string& name = "", HRESULT* result = nullptr) {
  ZYNDrwStdItem item;
  ZYNUnicodeString uid(id.c_str()), uname(name.c_str());
  const HRESULT hr = item.SetStdRepFromID(uid, uname);
  if (result) *result = hr;
  return item;
}

ZYNDrwStdItem Named(const std::string& name) {
  ZYNDrwStdItem item;
  ZYNUnicodeString uname(name.c_str());
  item.SetStdRTVFromName(uname);
  return item;
}

TEST(StdItem, OpensAProductDataStandardByPhysicalIdOrUniqueKeyOnce) {
  for (const std::string& id : {std::string(kPid), std::string(kKey)}) {
    sim::Reset();
    sim::Ref<sim::Object> loaded = sim::stdplm::AddStandard(Rep());
    // Starts as a failure, so S_OK must come from the call; the test of failures below starts from
    // S_OK for the same reason.
    HRESULT hr = E_FAIL;
    ZYNDrwStdItem item = FromId(id, "Shown", &hr);
    EXPECT_EQ(hr, S_OK) << id;
    EXPECT_EQ(item.GetType(), StdLocationProductData);
    EXPECT_EQ(item.GetID().ToUTF8(), id);
    EXPECT_EQ(item.GetName().ToUTF8(), "Shown");
    ZYNIDrwStandard_var standard = item.GetStdRep();
    ASSERT_TRUE(standard) << id;
    EXPECT_EQ(standard->IsEqual(loaded.get()), 1);
    EXPECT_EQ(sim::stdplm::Opens(), 1) << "the open standard is kept, not reopened";
    auto opens = sim::Journal::Of("plm.openStandard");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0]["mode"], "0x4200000");
    // Even when the item was made from the key, the open is recorded with the physical identifier:
    // the key is resolved first.
    EXPECT_EQ(opens[0]["element"], kPid);
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
}

// Whatever way opening fails, the item keeps its location, identifier and
// name, holds no standard, and tries again each time it is asked.
TEST(StdItem, AFailedOpenKeepsTheItemAndRetriesOnEachAsk) {
  struct Case {
    const char* label;
    std::string id;
    OpenResult open;
    bool services;
    HRESULT expected;
  } cases[] = {
      {"unknown physical id", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", OpenResult::One, true, E_FAIL},
      {"unknown key", "PCCMemDIFStandardRep/NONE", OpenResult::One, true, E_FAIL},
      {"neither form", "not a key", OpenResult::One, true, E_FAIL},
      {"open fails", kPid, OpenResult::Fails, true, E_FAIL},
      {"open gives nothing", kPid, OpenResult::Nothing, true, E_FAIL},
      {"open gives two", kKey, OpenResult::Two, true, E_FAIL},
      {"no open service", kPid, OpenResult::One, false, E_FAIL},
      {"empty id", "", OpenResult::One, true, E_UNEXPECTED},
  };
  for (const Case& c : cases) {
    sim::Reset();
    StandardComponent rep = Rep();
    rep.open = c.open;
    sim::stdplm::AddStandard(rep);
    sim::stdplm::SetOpenServicesAvailable(c.services);
    HRESULT hr = S_OK;
    ZYNDrwStdItem item = FromId(c.id, "Kept", &hr);
    EXPECT_EQ(hr, c.expected) << c.label;
    EXPECT_EQ(item.GetType(), StdLocationProductData) << c.label;
    EXPECT_EQ(item.GetID().ToUTF8(), c.id) << c.label;
    EXPECT_EQ(item.GetName().ToUTF8(), "Kept") << c.label;
    // Taken after FromId, which has already tried once, so the difference counts just the two asks
    // below.
    const int opensBefore = sim::stdplm::Opens();
    EXPECT_FALSE(item.GetStdRep()) << c.label;
    EXPECT_FALSE(item.GetStdRep()) << c.label;
    // An open is attempted only once a component has been found and the service is there. The rows
    // with OpenResult::One fail earlier, at the identifier or the service, so the count is checked
    // just for the other three: each ask adds one, two in all.
    if (c.open != OpenResult::One && c.services) {
      EXPECT_EQ(sim::stdplm::Opens(), opensBefore + 2) << c.label;
    }
    EXPECT_GE(zyntest::FalseAssertions(), 2) << c.label;
  }
}

TEST(StdItem, EqualityFollowsLocationNameAndOpenedObject) {
  sim::stdplm::AddStandard(Rep());
  StandardComponent fresh = Rep("00000000000000000000000000000002", "PCCMemDIFStandardRep/FRESH");
  // Each open gives a new object, so fresh1 and fresh2 share an identifier but hold different
  // standards and must differ.
  fresh.newObjectEachOpen = true;
  sim::stdplm::AddStandard(fresh);
  StandardComponent embedded;
  embedded.embedded = true;
  embedded.alias = "ISO";
  sim::Ref<sim::Object> embeddedObject = sim::stdplm::AddStandard(embedded);
  ZYNBaseUnknown_var component(embeddedObject.get());
  ZYNDrwStdItem inDocument;
  ASSERT_EQ(inDocument.SetStdRepOrEmbeddedFromComponent(component), S_OK);

  const ZYNDrwStdItem byPid = FromId(kPid), byKey = FromId(kKey);
  const ZYNDrwStdItem fresh1 = FromId("PCCMemDIFStandardRep/FRESH"), fresh2 = FromId("PCCMemDIFStandardRep/FRESH");
  const ZYNDrwStdItem unopened = FromId("PCCMemDIFStandardRep/NONE");
  struct Case {
    const char* label;
    // The braces of the table extend the life of the temporaries made by Named to that of cases. A
    // constructor taking references would not, and the loop would then read destroyed items.
    const ZYNDrwStdItem& a;
    const ZYNDrwStdItem& b;
    bool equal;
  } cases[] = {
      {"two identifiers of one object", byPid, byKey, true},
      {"one identifier, two objects", fresh1, fresh2, false},
      {"an unopened item, itself", unopened, unopened, false},
      {"named, same name", Named("ISO"), Named("ISO"), true},
      {"named, other name", Named("ISO"), Named("ANSI"), false},
      {"named and embedded of one name", Named("ISO"), inDocument, false},
      {"embedded, itself", inDocument, inDocument, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.label;
    // An unopened item holds no object to compare, so it is unequal even to itself; != has to stay
    // the plain negation there as well.
    EXPECT_EQ(c.a != c.b, !c.equal) << c.label;
  }
}

TEST(StdItem, FromComponentTellsEmbeddedFromProductData) {
  StandardComponent embedded;
  embedded.embedded = true;
  embedded.alias = "Embedded ISO";
  sim::Ref<sim::Object> embeddedObject = sim::stdplm::AddStandard(embedded);
  sim::Ref<sim::Object> repObject = sim::stdplm::AddStandard(Rep());
  StandardComponent noStandard = Rep("00000000000000000000000000000003", "PCCMemDIFStandardRep/NOSTD");
  noStandard.drawingStandard = false;
  sim::Ref<sim::Object> noStandardObject = sim::stdplm::AddStandard(noStandard);

  ZYNDrwStdItem item;
  ZYNBaseUnknown_var component(embeddedObject.get());
  EXPECT_EQ(item.SetStdRepOrEmbeddedFromComponent(component), S_OK);
  EXPECT_EQ(item.GetType(), StdLocationEmbedded);
  EXPECT_EQ(item.GetName().ToUTF8(), "Embedded ISO");
  EXPECT_TRUE(item.GetID().IsNull());
  EXPECT_EQ(item.GetStdRep()->IsEqual(embeddedObject.get()), 1);

  component = repObject.get();
  EXPECT_EQ(item.SetStdRepOrEmbeddedFromComponent(component), S_OK);
  EXPECT_EQ(item.GetType(), StdLocationProductData);
  EXPECT_EQ(item.GetID().ToUTF8(), kKey);
  EXPECT_EQ(item.GetName().ToUTF8(), "Company ISO");
  EXPECT_EQ(item.GetStdRep()->IsEqual(repObject.get()), 1);
  EXPECT_EQ(sim::stdplm::Opens(), 0) << "the component is the standard: nothing to open";

  // A component that is not the standard itself opens it from its key.
  component = noStandardObject.get();
  EXPECT_EQ(item.SetStdRepOrEmbeddedFromComponent(component), S_OK);
  EXPECT_EQ(item.GetID().ToUTF8(), "PCCMemDIFStandardRep/NOSTD");
  EXPECT_EQ(sim::stdplm::Opens(), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A null component does more than return an error: the item loses its product data and ends as a
  // named one without a name.
  component = nullptr;
  EXPECT_EQ(item.SetStdRepOrEmbeddedFromComponent(component), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(item.GetType(), StdLocationNamed);
  EXPECT_TRUE(item.GetName().IsNull());
}

TEST(StdItem, FromComponentWithoutKeyLeavesTheIdentifierEmpty) {
  // Each row removes one condition for the identifier: the component side, the key text, or its
  // uniqueness. The rest still succeeds, because the object is itself the standard and needs no
  // opening.
  struct Case {
    const char* label;
    bool component;
    std::string key;
    bool unique;
  } cases[] = {
      {"no product-data component", false, kKey, true},
      {"no unique key", true, "", true},
      {"key not unique", true, kKey, false},
  };
  for (const Case& c : cases) {
    sim::Reset();
    StandardComponent rep = Rep(kPid, c.key);
    rep.component = c.component;
    rep.uniqueKey = c.unique;
    ZYNBaseUnknown_var component(sim::stdplm::AddStandard(rep).get());
    ZYNDrwStdItem item;
    EXPECT_EQ(item.SetStdRepOrEmbeddedFromComponent(component), S_OK) << c.label;
    EXPECT_TRUE(item.GetID().IsNull()) << c.label;
    EXPECT_EQ(item.GetName().ToUTF8(), "Company ISO") << c.label;
    EXPECT_TRUE(item.GetStdRep()) << c.label;
    EXPECT_EQ(zyntest::Assertions().size(), 1u) << c.label;
  }
}

TEST(StdItem, IconOnlyForProductData) {
  sim::stdplm::AddStandard(Rep());
  // The starting text shows whether GetIcon wrote: a named item must leave it alone.
  ZYNString icon("kept");
  Named("ISO").GetIcon(icon);
  EXPECT_EQ(std::string(icon.CastToCharPtr()), "kept");
  FromId(kPid).GetIcon(icon);
  EXPECT_EQ(std::string(icon.CastToCharPtr()), "I_Z3K_Database");
}

TEST(StdItem, CopySharesTheStandardAndMoveTakesIt) {
  sim::Ref<sim::Object> loaded = sim::stdplm::AddStandard(Rep());
  ZYNDrwStdItem original = FromId(kPid, "Shown");
  ZYNDrwStdItem copy(original);
  EXPECT_TRUE(copy == original);
  EXPECT_EQ(copy.GetID().ToUTF8(), kPid);

  ZYNDrwStdItem moved(std::move(copy));
  EXPECT_TRUE(moved == original);
  // Reading copy after the move is intended: move construction empties its strings and takes its
  // standard but leaves the location.
  EXPECT_TRUE(copy.GetName().IsNull());
  EXPECT_TRUE(copy.GetID().IsNull());
  EXPECT_EQ(copy.GetType(), StdLocationProductData) << "the location stays";
  EXPECT_FALSE(copy == original) << "its standard went";

  ZYNDrwStdItem target = Named("ISO");
  target = std::move(moved);
  EXPECT_EQ(target.GetName().ToUTF8(), "Shown");
  EXPECT_EQ(target.GetType(), StdLocationProductData);
  EXPECT_EQ(moved.GetName().ToUTF8(), "ISO") << "move assignment exchanges the strings";
  EXPECT_TRUE(target == original);
  // Only FromId opened the standard; copying, moving and comparing reuse the object already held.
  EXPECT_EQ(sim::stdplm::Opens(), 1);
}

TEST(StdItemList, OwnsCopiesAndLocatesByItemEquality) {
  sim::stdplm::AddStandard(Rep());
  // Positions count from 1. After the appends they are ISO, the product data item, one that did
  // not open, and ISO again.
  ZYNListValZYNDrwStdItem list(4);
  ZYNDrwStdItem iso = Named("ISO");
  list.Append(iso);
  list.Append(FromId(kPid));
  list.Append(FromId("PCCMemDIFStandardRep/NONE"));
  list.Append(iso);
  ZYNUnicodeString other("ANSI");
  iso.SetStdRTVFromName(other);
  EXPECT_EQ(list[1].GetName().ToUTF8(), "ISO") << "the list holds its own copy";
  EXPECT_EQ(list.Size(), 4);

  // A start below 1 counts as 1, and a result of 0 means not found. From 2 the search passes the
  // first ISO and finds position 4; from 5 it is past the end. The key finds position 2, filled
  // from the physical identifier, as both open one object.
  struct Case {
    ZYNDrwStdItem item;
    int start;
    int expected;
  } cases[] = {
      {Named("ISO"), 1, 1}, {Named("ISO"), 2, 4}, {Named("ISO"), 0, 1}, {Named("ISO"), -3, 1},
      {Named("ISO"), 5, 0}, {FromId(kKey), 1, 2}, {list[3], 1, 0},      {Named("ANSI"), 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(list.Locate(c.item, c.start), c.expected) << c.start;

  EXPECT_THROW(list[0], std::out_of_range);
  EXPECT_THROW(list[5], std::out_of_range);
  EXPECT_THROW(list.RemovePosition(9), std::out_of_range);

  ZYNListValZYNDrwStdItem copy(list);
  // Removes the item that did not open. With it the two lists below could not compare equal, as it
  // matches nothing.
  copy.RemovePosition(3);
  ZYNListValZYNDrwStdItem openedOnly(copy);
  EXPECT_TRUE(openedOnly == copy);
  EXPECT_EQ(openedOnly.Size(), 3);
  copy.RemovePosition(1);
  EXPECT_EQ(copy.Size(), 2);
  EXPECT_EQ(copy[1].GetType(), StdLocationProductData);
  EXPECT_TRUE(copy != openedOnly);
  // Self-assignment must not empty the list before copying from it.
  copy = copy;
  EXPECT_EQ(copy.Size(), 2);
  copy = list;
  EXPECT_EQ(copy.Size(), 4);
  EXPECT_EQ(copy[4].GetName().ToUTF8(), "ISO");
  // The unopened item equals nothing, so lists holding one differ even from
  // a copy of themselves; only the same list is equal to itself.
  EXPECT_FALSE(copy == list);
  EXPECT_TRUE(list == list);
  copy.RemoveAll(ZYNRawCollPV::ReleaseAllocation);
  EXPECT_EQ(copy.Size(), 0);
  // The constructor's numbers add no items, so this list is empty too and the two are equal.
  EXPECT_TRUE(copy == ZYNListValZYNDrwStdItem(2, 5));
}

}  // namespace
