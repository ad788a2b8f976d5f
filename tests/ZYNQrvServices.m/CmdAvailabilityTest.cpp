// Availability of the reorder, sort and isolate commands, associative links,
// resulting views of callouts and the working supports of 3D grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimPLM.h"
#include "SimSketcher.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Toolbox = ZYNQrlCmdAvailabilityToolbox;

ZYNBaseUnknown_var Handle(ZYNBaseUnknown* object) { return ZYNBaseUnknown_var(object); }

// ---------------------------------------------------------------- reorder, sort

// How one object of a reorder or sort question behaves.
struct Member {
  char id = 'A';  // context identifier; 0: not reorderable at all (no interface)
  int context = 1;
  // What the object answers when asked whether it can be reordered; a failure code here is
  // reported, S_FALSE is not.
  HRESULT reorderable = S_OK;
  // Result code of reading the context. It is separate from nullContext, which lets the read
  // succeed but deliver no object.
  HRESULT contextAnswer = S_OK;
  bool nullContext = false;
};
// The helpers below fill Member by position, so a change in the order of its fields would silently
// change what they mean.
Member Id(char id, int context = 1) { return Member{id, context}; }
Member Lacking() { return Member{0}; }
Member Answering(HRESULT reorderable) { return Member{'A', 1, reorderable}; }
Member ContextFailing() { return Member{'A', 1, S_OK, E_FAIL}; }
Member NullContext() { return Member{'A', 1, S_OK, S_OK, true}; }

// Turns Member descriptions into simulated objects and lists of them. Two fixed contexts are
// shared by the objects of a test, so whether two members belong together depends on which context
// object they point to.
class Reordering : public ::testing::Test {
 protected:
  Object* Make(const Member& m) {
    Ref<Object> o = Object::Make("DrwText");
    o->Add<sim::drafting::SpecObjectFacet>();
    // With identifier 0 the facet is left off, so the object lacks the interface altogether
    // instead of answering no.
    if (m.id) {
      auto* r = o->Add<sim::drafting::ReorderableFacet>();
      r->reorderable = m.reorderable;
      r->contextAnswer = m.contextAnswer;
      r->context = m.nullContext ? nullptr : (m.context == 1 ? context1.get() : context2.get());
      r->contextId = sim::drafting::ContextId(static_cast<unsigned char>(m.id));
    }
    // The fixture keeps a reference until the test ends, so the plain pointer returned here stays
    // valid while lists are built from it.
    objects.push_back(o);
    return o.get();
  }
  ZYNListValZYNISpecObject_var SpecList(const std::vector<Member>& members) {
    ZYNListValZYNISpecObject_var list;
    for (const Member& m : members) list.Append(ZYNISpecObject_var(static_cast<ZYNBaseUnknown*>(Make(m))));
    return list;
  }
  ZYNListValZYNBaseUnknown_var BaseList(const std::vector<Member>& members) {
    ZYNListValZYNBaseUnknown_var list;
    for (const Member& m : members) list.Append(Handle(Make(m)));
    return list;
  }
  Ref<Object> context1 = Object::Make("Sheet");
  Ref<Object> context2 = Object::Make("Sheet");
  std::vector<Ref<Object>> objects;
};

// One set of members with the answers expected from both commands. The assertion counts apply to
// each command separately, since both questions must report the same problems.
struct AvailabilityCase {
  const char* name;
  std::vector<Member> members;
  HRESULT reorder;
  HRESULT sort;
  int falseAssertions;  // in each of the two questions
  int nullHandlerAssertions;
};

class ReorderAndSort : public Reordering, public ::testing::WithParamInterface<AvailabilityCase> {};

// Asks both commands about equal but separately built objects, so neither answer can depend on
// what the other call did to its list.
TEST_P(ReorderAndSort, Availability) {
  const AvailabilityCase& c = GetParam();
  ZYNListValZYNISpecObject_var specs = SpecList(c.members);
  EXPECT_EQ(Toolbox::ZYNDbcReorderObjectCommandAvailable(specs), c.reorder) << "reorder";
  // Assertions add up over the whole test, so the counts are taken between the questions and
  // subtracted later to get the share of the sort question.
  int falseAfterReorder = zyntest::FalseAssertions();
  int nullAfterReorder = zyntest::NullHandlerAssertions();
  ZYNListValZYNBaseUnknown_var list = BaseList(c.members);
  EXPECT_EQ(Toolbox::ZYNDbcSortObjectCommandAvailable(list), c.sort) << "sort";
  EXPECT_EQ(falseAfterReorder, c.falseAssertions);
  EXPECT_EQ(nullAfterReorder, c.nullHandlerAssertions);
  EXPECT_EQ(zyntest::FalseAssertions() - falseAfterReorder, c.falseAssertions);
  EXPECT_EQ(zyntest::NullHandlerAssertions() - nullAfterReorder, c.nullHandlerAssertions);
}

// Reordering needs every object to pass and to share one context and one identifier. Sorting drops
// the objects it cannot use, then needs one context for the rest and at least two with the same
// identifier. A, B, B therefore gives S_FALSE for reordering and S_OK for sorting, while A, A and
// an A of context 2 gives S_FALSE for both.
const AvailabilityCase kAvailabilityCases[] = {
    {"OneContextOneIdentifier", {Id('A'), Id('A'), Id('A')}, S_OK, S_OK, 0, 0},
    {"OneContextTwoIdentifiers", {Id('A'), Id('B')}, S_FALSE, S_FALSE, 0, 0},
    {"TwoShareAnIdentifierOfThree", {Id('A'), Id('A'), Id('B')}, S_FALSE, S_OK, 0, 0},
    {"SharedIdentifierLast", {Id('A'), Id('B'), Id('B')}, S_FALSE, S_OK, 0, 0},
    {"TwoContexts", {Id('A', 1), Id('A', 2)}, S_FALSE, S_FALSE, 0, 0},
    {"ALaterContextDiffers", {Id('A'), Id('A'), Id('A', 2)}, S_FALSE, S_FALSE, 0, 0},
    {"SortSkipsObjectsWithoutTheInterface", {Id('A'), Lacking(), Id('A')}, S_FALSE, S_OK, 0, 0},
    {"SortSkipsNotReorderable", {Id('A'), Answering(S_FALSE), Id('A')}, S_FALSE, S_OK, 0, 0},
    {"OnlyOneLeftAfterSkipping", {Id('A'), Answering(S_FALSE)}, S_FALSE, S_FALSE, 0, 0},
    {"ReorderTestFails", {Id('A'), Answering(E_FAIL), Id('A')}, E_UNEXPECTED, S_OK, 1, 0},
    {"ContextCannotBeRead", {Id('A'), ContextFailing(), Id('A')}, E_UNEXPECTED, S_OK, 1, 0},
    {"NullContextObject", {Id('A'), NullContext(), Id('A')}, E_UNEXPECTED, S_OK, 0, 1},
    {"NothingReorderable", {Lacking(), Lacking()}, S_FALSE, S_FALSE, 0, 0},
    // A success code other than S_FALSE counts as reorderable.
    {"OtherSuccessCodeIsReorderable", {Id('A'), Answering(2), Id('A')}, S_OK, S_OK, 0, 0},
    // When all pass, reordering answers the last reorder test's own code.
    {"LastReorderTestGivesTheAnswer", {Id('A'), Answering(2)}, 2, S_OK, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(CmdAvailability, ReorderAndSort, ::testing::ValuesIn(kAvailabilityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty list is a plain no for both commands, not an error, so nothing is reported.
TEST_F(Reordering, EmptyListsAreNotAvailable) {
  ZYNListValZYNISpecObject_var specs;
  ZYNListValZYNBaseUnknown_var list;
  EXPECT_EQ(Toolbox::ZYNDbcReorderObjectCommandAvailable(specs), S_FALSE);
  EXPECT_EQ(Toolbox::ZYNDbcSortObjectCommandAvailable(list), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// One object is enough for reordering, whereas sorting a list of one looks at the children of that
// object instead.
TEST_F(Reordering, ASingleReorderableObjectMayBeReordered) {
  ZYNListValZYNISpecObject_var specs = SpecList({Id('A')});
  EXPECT_EQ(Toolbox::ZYNDbcReorderObjectCommandAvailable(specs), S_OK);
  ZYNListValZYNISpecObject_var alone = SpecList({Answering(S_FALSE)});
  EXPECT_EQ(Toolbox::ZYNDbcReorderObjectCommandAvailable(alone), S_FALSE);
}

// A single object is sorted through its children.
class SortOfChildren : public Reordering {
 protected:
  // Asks about a list holding just one parent, which sends the sort question to the children. The
  // parent itself is not reorderable, so a yes can come from the children alone.
  HRESULT Sort(const std::vector<Member>& children, bool nullChild = false) {
    Object* parent = Make(Lacking());
    auto* navigate = parent->Add<sim::drafting::NavigateFacet>();
    for (const Member& m : children) navigate->children.emplace_back(Make(m));
    // Adds an empty handle after the real children.
    if (nullChild) navigate->children.emplace_back();
    ZYNListValZYNBaseUnknown_var list;
    list.Append(Handle(parent));
    return Toolbox::ZYNDbcSortObjectCommandAvailable(list);
  }
};

// Children follow the same rule as a list of several objects: A, B, A is sortable because two
// share an identifier, even though they are not neighbours, while two As from different contexts
// are not.
TEST_F(SortOfChildren, NeedsTwoChildrenOfOneIdentifier) {
  EXPECT_EQ(Sort({}), S_FALSE);
  EXPECT_EQ(Sort({Id('A')}), S_FALSE);
  EXPECT_EQ(Sort({Id('A'), Id('A')}), S_OK);
  EXPECT_EQ(Sort({Id('A'), Id('B')}), S_FALSE);
  EXPECT_EQ(Sort({Id('A'), Id('B'), Id('A')}), S_OK);
  EXPECT_EQ(Sort({Id('A'), Id('A', 2)}), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A null child does not count towards the two that are needed, so one A plus a null stays S_FALSE.
// Each of the two calls reports its null child once, which makes 2.
TEST_F(SortOfChildren, NullChildrenAreReportedAndSkipped) {
  EXPECT_EQ(Sort({Id('A')}, true), S_FALSE);
  EXPECT_EQ(Sort({Id('A'), Id('A')}, true), S_OK);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(SortOfChildren, AnObjectThatCannotGiveItsChildrenIsUnexpected) {
  // The object is reorderable but cannot be navigated, so having the reorder interface does not
  // help a list of one.
  ZYNListValZYNBaseUnknown_var notNavigable = BaseList({Id('A')});
  EXPECT_EQ(Toolbox::ZYNDbcSortObjectCommandAvailable(notNavigable), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  Object* parent = Make(Lacking());
  // Here the parent can be navigated but delivers no child list, which is reported as a null
  // pointer instead of a null handler.
  parent->Add<sim::drafting::NavigateFacet>()->noList = true;
  ZYNListValZYNBaseUnknown_var list;
  list.Append(Handle(parent));
  EXPECT_EQ(Toolbox::ZYNDbcSortObjectCommandAvailable(list), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(Reordering, ConversionKeepsTheObjectsInOrder) {
  ZYNListValZYNISpecObject_var specs = SpecList({Id('A'), Lacking(), Id('B')});
  ZYNListValZYNBaseUnknown_var list = Toolbox::ConvertToZYNBaseUnknown_varList(specs);
  // Stops the test on a wrong size before the loop reads elements that might not exist.
  ASSERT_EQ(list.Size(), 3);
  // These lists count from 1, and the object without the reorder interface must be carried over
  // like the others.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(list[i] == specs[i]) << i;
  EXPECT_EQ(Toolbox::ConvertToZYNBaseUnknown_varList(specs).Size(), 3);  // the source list is kept
  ZYNListValZYNISpecObject_var empty;
  EXPECT_EQ(Toolbox::ConvertToZYNBaseUnknown_varList(empty).Size(), 0);
}

// ---------------------------------------------------------------- associative links

struct LinkCase {
  const char* name;
  // Builds the annotation on an empty object.
  void (*build)(Object&);
  // Passed as the second argument of HasAssociativeLink; nonzero lets a text count as linked
  // without looking at its second name list.
  unsigned char skipSecond;
  unsigned char expected;
};

// Gives a text its two name lists and the result code of reading each, so a list can be filled and
// still fail to be read.
void AddText(Object& o, std::vector<std::string> first, std::vector<std::string> second, HRESULT firstAnswer = S_OK,
             HRESULT secondAnswer = S_OK) {
  auto* t = o.Add<sim::drafting::ApplicativeTextFacet>();
  t->attributeNames = std::move(first);
  t->parameterNames = std::move(second);
  t->attributeAnswer = firstAnswer;
  t->parameterAnswer = secondAnswer;
}

// Each source of a link is tried alone, then in combination. A text needs a name in its first list
// and, unless skipped, one in its second: "a" with an empty second list gives 0, and 1 when the
// second is skipped. An empty first list gives 0 either way.
const LinkCase kLinkCases[] = {
    {"Plain", [](Object&) {}, 0, 0},
    {"ParameterLinked", [](Object& o) { o.Add<sim::drafting::ParmLinksFacet>()->linked = 1; }, 0, 1},
    {"ParameterNotLinked", [](Object& o) { o.Add<sim::drafting::ParmLinksFacet>(); }, 0, 0},
    {"TextWithBothLists", [](Object& o) { AddText(o, {"a"}, {"p"}); }, 0, 1},
    {"TextSecondListEmpty", [](Object& o) { AddText(o, {"a"}, {}); }, 0, 0},
    {"TextSecondListEmptySkipped", [](Object& o) { AddText(o, {"a"}, {}); }, 1, 1},
    {"TextFirstListEmpty", [](Object& o) { AddText(o, {}, {"p"}); }, 0, 0},
    {"TextFirstListEmptySkipped", [](Object& o) { AddText(o, {}, {"p"}); }, 1, 0},
    {"TextFirstListFails", [](Object& o) { AddText(o, {"a"}, {"p"}, E_FAIL); }, 0, 0},
    {"TextSecondListFails", [](Object& o) { AddText(o, {"a"}, {"p"}, S_OK, E_FAIL); }, 0, 0},
    {"AttributeLinked", [](Object& o) { o.Add<sim::drafting::EAAttributeFacet>()->linked = 1; }, 0, 1},
    {"AttributeNotLinked", [](Object& o) { o.Add<sim::drafting::EAAttributeFacet>(); }, 0, 0},
    {"TemplateLinked", [](Object& o) { o.Add<sim::drafting::TextTemplateFacet>()->linked = 1; }, 0, 1},
    {"TemplateNotLinked", [](Object& o) { o.Add<sim::drafting::TextTemplateFacet>(); }, 0, 0},
    {"TemplateFailsToTell",
     [](Object& o) {
       auto* t = o.Add<sim::drafting::TextTemplateFacet>();
       t->linked = 1;
       t->answer = E_FAIL;
     },
     0, 0},
    // A later test still answers when an earlier one says no.
    {"UnlinkedParametersButLinkedTemplate",
     [](Object& o) {
       o.Add<sim::drafting::ParmLinksFacet>();
       AddText(o, {}, {});
       o.Add<sim::drafting::TextTemplateFacet>()->linked = 1;
     },
     0, 1},
};

class AssociativeLink : public ::testing::TestWithParam<LinkCase> {};

// Each case must pass without assertions, including those where reading a list or asking a
// template fails: such a failure just means no link from that source.
TEST_P(AssociativeLink, OfOneAnnotation) {
  const LinkCase& c = GetParam();
  Ref<Object> annotation = Object::Make("DrwText");
  c.build(*annotation);
  EXPECT_EQ(Toolbox::HasAssociativeLink(Handle(annotation.get()), c.skipSecond), c.expected);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

INSTANTIATE_TEST_SUITE_P(CmdAvailability, AssociativeLink, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssociativeLinks, NullAnnotationHasNone) {
  EXPECT_EQ(Toolbox::HasAssociativeLink(ZYNBaseUnknown_var(), 0), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// Tables are linked through their cells. All cells start with an unlinked template, so a test
// links one cell and sees its effect alone.
class TableLinks : public ::testing::Test {
 protected:
  // A 3 x 4 table whose cells are unlinked texts.
  void SetUp() override {
    table = Object::Make("DrwTable");
    facet = table->Add<sim::drafting::TableFacet>();
    facet->rows = 3;
    facet->columns = 4;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 4; ++c) {
        Ref<Object> cell = Object::Make("DrwText");
        cell->Add<sim::drafting::TextTemplateFacet>();
        facet->SetCell(r, c, cell.get());
        // Holds the cells for the length of the test and, by being filled row by row, fixes the
        // order that Cell relies on.
        cells.push_back(cell);
      }
  }
  // Turns a position counted from 1 into an index into the row-by-row vector: row 2, column 3
  // gives (2 - 1) * 4 + (3 - 1) = 6.
  Object* Cell(int r, int c) { return cells[static_cast<std::size_t>((r - 1) * 4 + (c - 1))].get(); }
  // Asks with the second list skipped, which matters for the test that shows the cells do not
  // inherit this.
  unsigned char Link() { return Toolbox::HasAssociativeLink(Handle(table.get()), 1); }
  Ref<Object> table;
  sim::drafting::TableFacet* facet = nullptr;
  std::vector<Ref<Object>> cells;
};

TEST_F(TableLinks, AnySingleCellLinksTheTable) {
  EXPECT_EQ(Link(), 0);
  // Covers the first cell, an inner one, the last one and the start of the last row, so a loop
  // that stops a row or column early would be noticed.
  for (auto [r, c] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 4}, std::pair{3, 1}}) {
    SCOPED_TRACE(testing::Message() << r << "," << c);
    Cell(r, c)->Get<sim::drafting::TextTemplateFacet>()->linked = 1;
    EXPECT_EQ(Link(), 1);
    // Unlinks the cell again; otherwise it would go on answering for the cells tested after it.
    Cell(r, c)->Get<sim::drafting::TextTemplateFacet>()->linked = 0;
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(TableLinks, CellsAreTestedWithTheSecondTextList) {
  // Top-level skipping does not reach the cells.
  AddText(*Cell(2, 2), {"a"}, {});
  // A text with these lists would be linked if skipping applied to it, as Link asks for. The 0
  // shows that cells are tested with both lists.
  EXPECT_EQ(Link(), 0);
  Cell(2, 2)->Get<sim::drafting::ApplicativeTextFacet>()->parameterNames = {"p"};
  EXPECT_EQ(Link(), 1);
}

// The linked cell in row 3, column 4 still exists, but falls outside once the table reports 3
// columns, and a table of 0 rows has no cells to read.
TEST_F(TableLinks, OnlyCellsWithinTheCountsAreRead) {
  Cell(3, 4)->Get<sim::drafting::TextTemplateFacet>()->linked = 1;
  facet->columns = 3;
  EXPECT_EQ(Link(), 0);
  facet->rows = 0;
  facet->columns = 4;
  EXPECT_EQ(Link(), 0);
}

TEST_F(TableLinks, AnEmptyCellIsReportedAndTheOthersStillCount) {
  // Position (1, 2) comes before the linked cell, so the search has to go on past the empty one to
  // find the link.
  facet->cells.erase({1, 2});
  Cell(3, 3)->Get<sim::drafting::TextTemplateFacet>()->linked = 1;
  EXPECT_EQ(Link(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// An annotation set is linked when one of its members is. Each position is tried alone, so neither
// the first nor the last member can be missed.
TEST(AssociativeLinks, AnyMemberLinksAnAnnotationSet) {
  Ref<Object> set = Object::Make("DrwSymbol");
  auto* members = set->Add<sim::drafting::AnnotationSetFacet>();
  // Keeps the members within reach by index, so their link state can be switched after they have
  // joined the set.
  std::vector<Ref<Object>> keep;
  for (int i = 0; i < 4; ++i) {
    Ref<Object> m = Object::Make("DrwText");
    m->Add<sim::drafting::ParmLinksFacet>();
    members->annotations.emplace_back(m.get());
    keep.push_back(m);
  }
  EXPECT_EQ(Toolbox::HasAssociativeLink(Handle(set.get()), 0), 0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    keep[static_cast<std::size_t>(i)]->Get<sim::drafting::ParmLinksFacet>()->linked = 1;
    EXPECT_EQ(Toolbox::HasAssociativeLink(Handle(set.get()), 0), 1);
    keep[static_cast<std::size_t>(i)]->Get<sim::drafting::ParmLinksFacet>()->linked = 0;
  }
  // A table inside a set is searched too.
  Ref<Object> table = Object::Make("DrwTable");
  auto* t = table->Add<sim::drafting::TableFacet>();
  t->rows = t->columns = 1;
  Ref<Object> cell = Object::Make("DrwText");
  cell->Add<sim::drafting::EAAttributeFacet>()->linked = 1;
  t->SetCell(1, 1, cell.get());
  // The four earlier members are unlinked again by now, so the link can come from the table's one
  // cell alone. The search therefore goes from the set through the table to the cell.
  members->annotations.emplace_back(table.get());
  EXPECT_EQ(Toolbox::HasAssociativeLink(Handle(set.get()), 0), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ---------------------------------------------------------------- callouts

struct CalloutCase {
  const char* name;
  HRESULT answer;
  bool withView;
  HRESULT expected;
};

class ResultingView : public ::testing::TestWithParam<CalloutCase> {};

// The code and the view must agree: S_OK with a view, or S_FALSE without one. Every other pairing
// becomes E_UNEXPECTED with one false assertion, and the caller gets no view even if the callout
// delivered one.
TEST_P(ResultingView, OnlyConsistentAnswersAreTrusted) {
  const CalloutCase& c = GetParam();
  Ref<Object> view = Object::Make("View");
  Ref<Object> callout = Object::Make("DrwCallout");
  auto* facet = callout->Add<sim::drafting::CalloutFacet>();
  facet->answer = c.answer;
  facet->view = c.withView ? view.get() : nullptr;
  // Starts with a handle to the callout, so a null result afterwards proves that the call cleared
  // it.
  ZYNBaseUnknown_var out = Handle(callout.get());  // cleared first
  EXPECT_EQ(Toolbox::HasResultingView(callout.get(), out), c.expected);
  if (c.expected == S_OK) {
    EXPECT_TRUE(out == Handle(view.get()));
  } else {
    EXPECT_TRUE(out == nullptr);
  }
  EXPECT_EQ(zyntest::FalseAssertions(), c.expected == E_UNEXPECTED ? 1 : 0);
}

// The code 2 is a success code, yet it is refused even with a view, so a simple success test would
// not be enough here.
INSTANTIATE_TEST_SUITE_P(CmdAvailability, ResultingView,
                         ::testing::Values(CalloutCase{"WithView", S_OK, true, S_OK},
                                           CalloutCase{"WithoutView", S_FALSE, false, S_FALSE},
                                           CalloutCase{"YesButNoView", S_OK, false, E_UNEXPECTED},
                                           CalloutCase{"NoButAView", S_FALSE, true, E_UNEXPECTED},
                                           CalloutCase{"OtherSuccessCode", 2, true, E_UNEXPECTED},
                                           CalloutCase{"Fails", E_FAIL, false, E_UNEXPECTED},
                                           CalloutCase{"FailsWithView", E_FAIL, true, E_UNEXPECTED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResultingViews, ANonCalloutIsUnexpectedAndClearsTheOutHandle) {
  Ref<Object> text = Object::Make("DrwText");
  // The handle starts out filled, so the null below shows clearing on the failure path as well.
  ZYNBaseUnknown_var out = Handle(text.get());
  EXPECT_EQ(Toolbox::HasResultingView(text.get(), out), E_UNEXPECTED);
  EXPECT_TRUE(out == nullptr);
  EXPECT_EQ(Toolbox::HasResultingView(nullptr, out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// ---------------------------------------------------------------- isolate

class Isolate : public ::testing::Test {
 protected:
  // Adds one path to the selection, listed from the root down; its last object is the one being
  // selected.
  void Select(std::initializer_list<ZYNBaseUnknown*> path) {
    auto p = Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
    for (ZYNBaseUnknown* o : path) p->AddChildElement(o);
    selection->AddElement(p.get());
  }
  HRESULT Ask() { return Toolbox::IsCSOValidForIsolateUseEdge(selection.get()); }
  Ref<ZYNCSO> selection = Ref<ZYNCSO>::Adopt(new ZYNCSO());
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
};

// A null selection is a reported error, while an empty one simply has nothing to isolate.
TEST_F(Isolate, NullAndEmptySelections) {
  EXPECT_EQ(Toolbox::IsCSOValidForIsolateUseEdge(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(Ask(), S_FALSE);
}

TEST_F(Isolate, ViewTypesThatCanBeIsolated) {
  for (int type = -1; type <= 18; ++type) {
    SCOPED_TRACE(type);
    // One valid view is enough for S_OK, so each type must be asked about alone; an earlier valid
    // view would hide an excluded one.
    selection->Empty();
    Object* view = sim::drafting::AddView(*sheet, "V", type);
    Select({drawing.get(), sheet, view});
    // Types around the excluded ones, such as -1, 7, 9, 11 and 15, can be isolated, so the rule is
    // a list of exclusions and not a range of permitted types.
    bool excluded = type == 0 || type == 8 || (type >= 12 && type <= 14);
    EXPECT_EQ(Ask(), excluded ? S_FALSE : S_OK);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A view that is locked, or whose lock cannot be read, does not count but does not end the search
// either: a free view added later still gives S_OK.
TEST_F(Isolate, LockedViewsAndUnreadableLocksAreSkipped) {
  Object* locked = sim::drafting::AddView(*sheet, "Locked", 1);
  locked->Add<sim::drafting::UpdateLockFacet>()->status = 1;
  Object* unknown = sim::drafting::AddView(*sheet, "Unknown", 1);
  unknown->Add<sim::drafting::UpdateLockFacet>()->answer = E_FAIL;
  Select({drawing.get(), sheet, locked});
  Select({drawing.get(), sheet, unknown});
  EXPECT_EQ(Ask(), S_FALSE);
  // The one assertion belongs to the unreadable lock; a locked view is a normal state.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  Object* free = sim::drafting::AddView(*sheet, "Free", 2);
  Select({drawing.get(), sheet, free});
  EXPECT_EQ(Ask(), S_OK);
}

TEST_F(Isolate, ASheetOrADrawingStandsForItsViews) {
  // Both views have excluded types, so the sheet is searched but offers nothing to isolate.
  sim::drafting::AddView(*sheet, "Background", 0);
  sim::drafting::AddView(*sheet, "Iso", 8);
  Select({drawing.get(), sheet});
  EXPECT_EQ(Ask(), S_FALSE);
  Object* second = sim::drafting::AddSheet(*drawing, "Sheet.2");
  sim::drafting::AddView(*second, "Top", 4);
  // The second sheet has a valid view, but only the first sheet is selected, so the answer stays
  // no until the drawing itself is chosen.
  EXPECT_EQ(Ask(), S_FALSE);
  selection->Empty();
  Select({drawing.get()});
  EXPECT_EQ(Ask(), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Views on a detail sheet do not count, whether the sheet is reached through its drawing or
// selected directly. The drawing's other sheet has no views at first, so it cannot affect the
// answer.
TEST_F(Isolate, DetailSheetsContributeNothing) {
  Object* details = sim::drafting::AddSheet(*drawing, "Details", true);
  sim::drafting::AddDetail(*details, "Detail", 1);
  Select({drawing.get()});
  EXPECT_EQ(Ask(), S_FALSE);
  selection->Empty();
  Select({drawing.get(), details});
  EXPECT_EQ(Ask(), S_FALSE);
  // A sheet that cannot tell is taken for a detail sheet.
  sim::drafting::AddView(*sheet, "Front", 1);
  sheet->Get<sim::drafting::SheetFacet>()->isDetailAnswer = E_FAIL;
  selection->Empty();
  Select({drawing.get()});
  EXPECT_EQ(Ask(), S_FALSE);
  // The selection and the view stay the same, so the change to S_OK is due to the sheet's answer
  // alone.
  sheet->Get<sim::drafting::SheetFacet>()->isDetailAnswer = S_OK;
  EXPECT_EQ(Ask(), S_OK);
}

// Places a wrong object at each level of the search: a drawing member that is no sheet, a sheet
// member that is no view and a selection element that is no path.
TEST_F(Isolate, ForeignMembersAreReportedAndSkipped) {
  Ref<Object> notASheet = Object::Make("Foreign");
  notASheet->Add<sim::drafting::SpecObjectFacet>();
  drawing->Get<sim::drafting::DrawingFacet>()->sheets.push_back(notASheet);
  sim::drafting::AddForeignMember(*sheet, "Text", "DrwText");
  Ref<Object> notAPath = Object::Make("Anything");
  selection->AddElement(notAPath.get());
  Select({drawing.get()});
  EXPECT_EQ(Ask(), S_FALSE);
  // The element that is no path is reported as a null pointer, and the two wrong members as null
  // handlers. The counts are read before the second question, which would report them all again.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  sim::drafting::AddView(*sheet, "Front", 1);
  // The wrong objects are still there, but a valid view beside them is enough.
  EXPECT_EQ(Ask(), S_OK);
}

// The path runs through a view that could be isolated but ends in a text, so the text is judged
// and the view above it is ignored.
TEST_F(Isolate, OnlyTheLeafOfAPathCounts) {
  Object* view = sim::drafting::AddView(*sheet, "Front", 1);
  Ref<Object> text = Object::Make("DrwText");
  Select({drawing.get(), sheet, view, text.get()});
  EXPECT_EQ(Ask(), S_FALSE);
  Select({});  // an empty path adds nothing
  EXPECT_EQ(Ask(), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ---------------------------------------------------------------- working supports

class WorkingSupport : public ::testing::Test {
 protected:
  // Builds the chain that both questions follow: the owner gives its working support, and the
  // support gives its grid. The tests break or replace one link at a time.
  void SetUp() override {
    ownerObject = Object::Make("View2DL");
    owner = ownerObject->Add<sim::drafting::BansenOwnerFacet>();
    grid = Object::Make("GSMGrid");
    support = Object::Make("GSMWorkingSupport");
    supportFacet = support->Add<sim::sketcher::WorkingSupportFacet>();
    supportFacet->grid = grid.get();
    owner->support = support.get();
  }
  ZYNIDibBansenOwner_var Owner() { return ZYNIDibBansenOwner_var(static_cast<ZYNBaseUnknown*>(ownerObject.get())); }
  Ref<Object> ownerObject, grid, support;
  sim::drafting::BansenOwnerFacet* owner = nullptr;
  sim::sketcher::WorkingSupportFacet* supportFacet = nullptr;
};

// Being finite is a question for Cartesian grids alone: for another grid it is E_INVALIDARG, not
// S_FALSE. Extent kinds other than the finite one, such as 2, count as not finite.
TEST_F(WorkingSupport, CartesianAndFiniteGrids) {
  struct Case {
    bool cartesian;
    int extent;
    HRESULT isCartesian;
    HRESULT isFinite;
  };
  const Case cases[] = {
      {true, ZYNGSMGridFinite, S_OK, S_OK},
      {true, ZYNGSMGridInfinite, S_OK, S_FALSE},
      {true, 2, S_OK, S_FALSE},
      {false, ZYNGSMGridFinite, S_FALSE, E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cartesian << " " << c.extent);
    // The grid is shared by all cases, so the facet of the previous case has to go before the next
    // one decides whether to add its own.
    grid->Remove(IID_ZYNIGSMCartesianGrid);
    if (c.cartesian) grid->Add<sim::sketcher::CartesianGridFacet>()->extentKind = c.extent;
    EXPECT_EQ(Toolbox::IsWOSCartesian(Owner()), c.isCartesian);
    EXPECT_EQ(Toolbox::IsWOSFinite(Owner()), c.isFinite);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The owner reports failure but still delivers a support, and the support itself is what counts.
// Checking the code would turn this S_OK into an error.
TEST_F(WorkingSupport, TheOwnersResultCodeIsNotConsulted) {
  grid->Add<sim::sketcher::CartesianGridFacet>();
  owner->answer = E_FAIL;
  EXPECT_EQ(Toolbox::IsWOSCartesian(Owner()), S_OK);
  // The owner records the option it was last asked with; the question must pass 1.
  EXPECT_EQ(owner->lastOption, 1);
}

// The owner may hand out a descriptor instead of the support. The object it describes is then
// used, with the same answers as for a support given directly.
TEST_F(WorkingSupport, ADescriptorStandsForTheSupportItDescribes) {
  grid->Add<sim::sketcher::CartesianGridFacet>();
  Ref<Object> occurrence = Object::Make("PLMOccurrence");
  occurrence->Add<sim::plm::VirtualObjectDescriptorFacet>()->object = support.get();
  owner->support = occurrence.get();
  EXPECT_EQ(Toolbox::IsWOSCartesian(Owner()), S_OK);
  EXPECT_EQ(Toolbox::IsWOSFinite(Owner()), S_OK);

  // A descriptor of something else is no working support.
  occurrence->Get<sim::plm::VirtualObjectDescriptorFacet>()->object = grid.get();
  EXPECT_EQ(Toolbox::IsWOSCartesian(Owner()), E_INVALIDARG);
  // A descriptor that fails to resolve ends the same way as one that describes the wrong object.
  occurrence->Get<sim::plm::VirtualObjectDescriptorFacet>()->answer = E_FAIL;
  EXPECT_EQ(Toolbox::IsWOSFinite(Owner()), E_INVALIDARG);
}

// The code tells where the chain broke: E_INVALIDARG when there is no owner or no usable support,
// E_FAIL when the support is there but its grid is not. None of these cases is reported as an
// assertion.
TEST_F(WorkingSupport, MissingOwnersSupportsAndGrids) {
  grid->Add<sim::sketcher::CartesianGridFacet>();
  EXPECT_EQ(Toolbox::IsWOSCartesian(ZYNIDibBansenOwner_var()), E_INVALIDARG);
  EXPECT_EQ(Toolbox::IsWOSFinite(ZYNIDibBansenOwner_var()), E_INVALIDARG);

  owner->support = grid.get();  // not a working support
  EXPECT_EQ(Toolbox::IsWOSCartesian(Owner()), E_INVALIDARG);
  owner->support = Ref<ZYNBaseUnknown>();
  EXPECT_EQ(Toolbox::IsWOSFinite(Owner()), E_INVALIDARG);

  // Restores a proper support, so the failures from here on come from the grid.
  owner->support = support.get();
  supportFacet->answer = E_FAIL;
  EXPECT_EQ(Toolbox::IsWOSCartesian(Owner()), E_FAIL);
  supportFacet->answer = S_OK;
  // The read succeeds but delivers no grid, which counts the same as a failed read.
  supportFacet->grid = Ref<ZYNBaseUnknown>();
  EXPECT_EQ(Toolbox::IsWOSFinite(Owner()), E_FAIL);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace
