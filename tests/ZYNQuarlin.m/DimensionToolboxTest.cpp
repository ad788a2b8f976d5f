// Adding to, removing from and grouping into dimension systems: which
// dimensions form a system, of which type, on which reference element.
#include "DimensionFixture.h"
#include "SimAssembly.h"

namespace {

using zyntest::FalseAssertions;
using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

// Results of one call to GiveInfoToCreateSystem. The starting values are ones no test expects from
// a successful call, so an output that was not written shows up in a comparison: E_FAIL, type -1
// and the text "(untouched)".
struct Info {
  HRESULT hr = E_FAIL;
  std::vector<std::string> ordered;
  ZYNDrwDimSystemType type = -1;
  std::string reference = "(untouched)";
};

// Runs the call with fresh, empty outputs and turns the objects into names, so tests can compare
// plain strings. The names are read whatever the result code is. A reference that comes back null
// keeps "(untouched)", so that text means no reference was given.
Info Give(const ZYNListValZYNBaseUnknown_var& dims) {
  Info info;
  ZYNListValZYNBaseUnknown_var ordered;
  ZYNBaseUnknown_var reference;
  info.hr = Toolbox::GiveInfoToCreateSystem(dims, ordered, info.type, reference);
  info.ordered = Names(ordered);
  if (reference) info.reference = NameOf(reference.get());
  return info;
}

// The answer depends on the last object of the path and on its father. A dimension directly under
// the view can be added but not removed, while one reached through its system can be both.
TEST_F(DimensionTest, AddAndRemoveByTheLeafAndItsFather) {
  // inSystem and radius share one father, so the differing answers for their two rows come from
  // the dimension itself: being listed under a system is not enough when the leaf is the radius.
  Ref<Object> inSystem = Linear("inSystem", Point(0, 0), Point(10, 0), 5, {"g0", "g1"});
  Ref<Object> radius = sim::dims::NewDimension("radius", 5, view, Gs({"g2"}));
  Ref<Object> system = sim::dims::NewSystem("system", 1, {inSystem, radius}, view);
  Ref<Object> length = sim::dims::NewDimension("length", ZYNDrwDimLength, view, Gs({"g3"}));
  Ref<Object> angle = sim::dims::NewDimension("angle", ZYNDrwDimAngle, view, Gs({"g4"}));
  Ref<Object> text = Object::Make("DrwText");
  struct Row {
    std::vector<ZYNBaseUnknown*> tail;
    unsigned char add, remove;
  } rows[] = {
      {{system.get()}, 1, 1},
      {{system.get(), inSystem.get()}, 1, 1},
      {{system.get(), radius.get()}, 0, 0},
      {{length.get()}, 1, 0},
      {{angle.get()}, 1, 0},
      {{text.get()}, 0, 0},
      {{}, 0, 0},  // the view itself
  };
  for (const Row& row : rows) {
    // Every path starts with drawing, sheet and view, and the row's tail follows. With an empty
    // tail the view is the leaf, so chain.back() is valid for the failure message in every row.
    sim::drafting::Chain chain = {drawing.get(), sheet, view};
    chain.insert(chain.end(), row.tail.begin(), row.tail.end());
    ZYNPathElement path = sim::drafting::PathOf(chain);
    EXPECT_EQ(Toolbox::AllowAddToASystem(&path), row.add) << NameOf(chain.back());
    EXPECT_EQ(Toolbox::AllowRemoveFromASystem(&path), row.remove) << NameOf(chain.back());
  }
  // An empty path is refused quietly, while a null path is refused with a pointer assertion. The
  // total of 2 checked below is therefore one for each of the two null calls.
  ZYNPathElement empty;
  EXPECT_EQ(Toolbox::AllowAddToASystem(&empty), 0);
  EXPECT_EQ(Toolbox::AllowRemoveFromASystem(&empty), 0);
  EXPECT_EQ(Toolbox::AllowAddToASystem(nullptr), 0);
  EXPECT_EQ(Toolbox::AllowRemoveFromASystem(nullptr), 0);
  EXPECT_EQ(PointerAssertions(), 2);
}

TEST_F(DimensionTest, AChainIsFoundLinkByLinkWhateverTheOrder) {
  std::vector<Ref<Object>> d = Chain(4);
  // d3 comes second in the list but has no element in common with d0, so it can be placed only
  // after d1 and d2 have been. A single pass in list order would stop short; the result must still
  // run d0, d1, d2, d3.
  Info info = Give(List({d[0].get(), d[3].get(), d[1].get(), d[2].get()}));
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_EQ(info.ordered, (std::vector<std::string>{"d0", "d1", "d2", "d3"}));
  EXPECT_EQ(info.type, 1);
  EXPECT_EQ(info.reference, "(untouched)");

  // A dimension that links to no other leaves the chain open.
  Ref<Object> apart = Linear("apart", Point(100, 0), Point(110, 0), 5, {"g8", "g9"});
  // The outputs are filled beforehand with values the call would not produce here, a list holding
  // d1 and type 7. Both must survive S_FALSE, which shows that a refused list leaves the caller's
  // variables alone.
  ZYNListValZYNBaseUnknown_var ordered = List({d[1].get()});
  ZYNDrwDimSystemType type = 7;
  ZYNBaseUnknown_var reference;
  EXPECT_EQ(Toolbox::GiveInfoToCreateSystem(List({d[0].get(), d[1].get(), apart.get()}), ordered, type, reference),
            S_FALSE);
  EXPECT_EQ(Names(ordered), (std::vector<std::string>{"d1"}));
  EXPECT_EQ(type, 7);
  // A member sharing both its elements with the chain is no link.
  Ref<Object> twice = Linear("twice", Point(0, 0), Point(20, 0), 8, {"g0", "g2"});
  EXPECT_EQ(Give(List({d[0].get(), d[1].get(), twice.get()})).hr, S_FALSE);
}

// Type 2 is the system in which all members hold one common element. The order of the list is
// kept, since no member follows from another as in a chain.
TEST_F(DimensionTest, DimensionsFromOneReferenceShareItAndNothingElse) {
  // Baseline dimensions from x = 0, their lines stacked above each other.
  Ref<Object> a = Linear("a", Point(0, 0), Point(10, 0), 5, {"origin", "g1"});
  Ref<Object> b = Linear("b", Point(0, 0), Point(20, 0), 10, {"origin", "g2"});
  Ref<Object> c = Linear("c", Point(0, 0), Point(30, 0), 15, {"origin", "g3"});
  Info info = Give(List({a.get(), b.get(), c.get()}));
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_EQ(info.ordered, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(info.type, 2);
  EXPECT_EQ(info.reference, "origin");

  // The reference may be the first dimension's second element.
  Ref<Object> a2 = Linear("a2", Point(10, 0), Point(0, 0), 5, {"g1", "origin"});
  info = Give(List({a2.get(), b.get(), c.get()}));
  EXPECT_EQ(info.type, 2);
  EXPECT_EQ(info.reference, "origin");

  // A member that also shares another element with the others is refused:
  // they then link as a chain, or not at all.
  Ref<Object> d = Linear("d", Point(10, 0), Point(0, 0), 20, {"g1", "origin"});
  EXPECT_EQ(Give(List({a.get(), b.get(), d.get()})).hr, S_FALSE);
}

// For cumulated dimensions the common element gives type 3 instead of 2, and the search for it is
// narrower: the first dimension offers its first element and not its second.
TEST_F(DimensionTest, CumulatedDimensionsTakeTheirReferenceFromTheFirstElement) {
  // Mode 0 makes a dimension cumulated. The change is made on the object itself and lasts, which
  // is why b is still cumulated in the second call below without passing through this helper
  // again.
  auto cumulated = [](Ref<Object>& d) {
    d->Get<sim::dims::CumulateFacet>()->mode = 0;
    return d.get();
  };
  Ref<Object> a = Linear("a", Point(0, 0), Point(10, 0), 5, {"origin", "g1"});
  Ref<Object> b = Linear("b", Point(0, 0), Point(20, 0), 10, {"origin", "g2"});
  Info info = Give(List({cumulated(a), cumulated(b)}));
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_EQ(info.type, 3);
  EXPECT_EQ(info.reference, "origin");

  // The second element is no candidate for cumulated dimensions: the pair is
  // then found as a chain of two.
  Ref<Object> a2 = Linear("a2", Point(10, 0), Point(0, 0), 5, {"g1", "origin"});
  info = Give(List({cumulated(a2), b.get()}));
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_EQ(info.type, 1);
  EXPECT_EQ(info.reference, "(untouched)");
}

// All dimensions here hold "origin", so a missing link cannot explain a refusal. Each row is
// refused for the difference it names, and a single odd member is enough to refuse the whole list.
TEST_F(DimensionTest, DimensionsThatCannotFormOneSystem) {
  Ref<Object> a = Linear("a", Point(0, 0), Point(10, 0), 5, {"origin", "g1"});
  Ref<Object> b = Linear("b", Point(0, 0), Point(20, 0), 10, {"origin", "g2"});
  Ref<Object> length = sim::dims::NewDimension("length", ZYNDrwDimLength, view, Gs({"origin", "g3"}));
  Ref<Object> cumulated = Linear("cumulated", Point(0, 0), Point(20, 0), 10, {"origin", "g4"});
  // Same view and same dimension type as a; just the cumulate mode sets it apart.
  cumulated->Get<sim::dims::CumulateFacet>()->mode = 0;
  Ref<Object> elsewhere = Linear("elsewhere", Point(0, 0), Point(30, 0), 15, {"origin", "g5"}, otherView);
  Ref<Object> radius = sim::dims::NewDimension("radius", 5, view, Gs({"origin", "g6"}));
  struct Row {
    const char* what;
    std::vector<Object*> dims;
  } rows[] = {
      {"types differ", {a.get(), b.get(), length.get()}},
      {"cumulate answers differ", {a.get(), cumulated.get()}},
      {"views differ", {a.get(), elsewhere.get()}},
      {"no system of that type", {radius.get(), a.get()}},
      {"a dimension listed twice", {a.get(), b.get(), a.get()}},
  };
  for (const Row& row : rows) {
    // The list is built entry by entry so that the order and any repetition in the row are kept.
    // The row with a listed twice depends on this.
    ZYNListValZYNBaseUnknown_var list;
    for (Object* o : row.dims) list.Append(ZYNBaseUnknown_var(o));
    EXPECT_EQ(Give(list).hr, S_FALSE) << row.what;
  }
  // These refusals are ordinary answers to a valid question: S_FALSE comes back without any
  // assertion being raised.
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(DimensionTest, ADimensionOnOneElementIsNotPlacedTwice) {
  // Alone on its element, a dimension would share only the reference with
  // itself: listed twice it would be placed twice in one system.
  Ref<Object> single = sim::dims::NewDimension("single", ZYNDrwDimDistance, view, Gs({"g0"}));
  EXPECT_EQ(Give(List({single.get(), single.get()})).hr, S_FALSE);
  // The same dimension is selected through two separate paths, so the repetition has to be noticed
  // by comparing the objects at the end of the paths, not the paths themselves.
  ZYNVar<ZYNSO> selection = Select({{single.get()}, {single.get()}});
  EXPECT_EQ(Toolbox::AllowToGroup(selection.get()), 0);
}

// The first dimension sets what the others are compared with, so a list whose first entry cannot
// be read mostly gives E_UNEXPECTED. Trouble that merely leaves a dimension without usable
// elements gives S_FALSE, the same answer as for dimensions that do not fit together.
TEST_F(DimensionTest, BadListsAndFirstDimensions) {
  Ref<Object> a = Linear("a", Point(0, 0), Point(10, 0), 5, {"origin", "g1"});
  Ref<Object> b = Linear("b", Point(0, 0), Point(20, 0), 10, {"origin", "g2"});
  Ref<Object> text = Object::Make("DrwText");
  // At least two entries are needed. One entry and no entry are both treated as a wrong call, each
  // raising an assertion, and not as a list that forms no system.
  EXPECT_EQ(Give(List({a.get()})).hr, E_UNEXPECTED);
  EXPECT_EQ(Give({}).hr, E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 2);
  // Here the text stands first and the call fails; in the list further down it stands last and is
  // passed over. The position of a foreign object decides between E_UNEXPECTED and S_FALSE.
  EXPECT_EQ(Give(List({text.get(), a.get()})).hr, E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 1);

  // Further entries that are not dimensions are skipped: the list is then not
  // all placed.
  EXPECT_EQ(Give(List({a.get(), b.get(), text.get()})).hr, S_FALSE);

  struct Row {
    const char* what;
    // A plain function pointer, so the lambdas in the table capture nothing and reach all they
    // change through the dimension passed in.
    void (*spoil)(Object& first);
    HRESULT expected;
  } rows[] = {
      {"no cumulate interface", [](Object& d) { d.Remove(IID_ZYNIDftDimCumulate); }, E_UNEXPECTED},
      {"no view", [](Object& d) { d.Get<sim::dims::EltInViewFacet>()->view = nullptr; }, E_UNEXPECTED},
      {"no presentation", [](Object& d) { d.Remove(IID_ZYNIAnnPresentation); }, E_UNEXPECTED},
      {"no connection", [](Object& d) { d.Get<sim::dims::DimensionFacet>()->connection = nullptr; }, S_FALSE},
      {"unreadable geometry",
       [](Object& d) {
         // The geometry stays in place but reading it fails. That is an error, unlike a missing
         // connection or an empty geometry list, which count as having no elements to share.
         d.Get<sim::dims::DimensionFacet>()->connection->Get<sim::dims::GeometryConnectionFacet>()->geometryAnswer =
             E_FAIL;
       },
       E_UNEXPECTED},
      {"three geometry data",
       [](Object& d) {
         auto& geometry =
             d.Get<sim::dims::DimensionFacet>()->connection->Get<sim::dims::GeometryConnectionFacet>()->geometry;
         geometry.push_back(geometry.front());
         geometry.push_back(geometry.front());
       },
       S_FALSE},
      {"no geometry data",
       [](Object& d) {
         d.Get<sim::dims::DimensionFacet>()->connection->Get<sim::dims::GeometryConnectionFacet>()->geometry.clear();
       },
       S_FALSE},
  };
  for (const Row& row : rows) {
    // Made anew for each row because the damage is not undone. Left intact, it would share
    // "origin" with a and the two would form a system, so the result can be put down to the row's
    // change.
    Ref<Object> first = Linear("first", Point(0, 0), Point(30, 0), 15, {"origin", "g3"});
    row.spoil(*first);
    EXPECT_EQ(Give(List({first.get(), a.get()})).hr, row.expected) << row.what;
  }
}

// A selection is first sorted into whole systems and loose dimensions, and what remains must then
// combine into one system. Fewer than two parts leave nothing to group.
TEST_F(DimensionTest, GroupingASelection) {
  std::vector<Ref<Object>> d = Chain(4);
  Ref<Object> system = sim::dims::NewSystem("system", 1, {d[0], d[1], d[2]}, view);
  Object* s = system.get();
  // Builds the selection from paths given as lists of objects and holds it in a local variable, so
  // it stays alive for the whole call.
  auto allow = [&](std::initializer_list<std::initializer_list<ZYNBaseUnknown*>> paths) {
    ZYNVar<ZYNSO> selection = Select(paths);
    return Toolbox::AllowToGroup(selection.get());
  };
  // One system alone, or all its dimensions (which count as the system).
  EXPECT_EQ(allow({{s}}), 0);
  // All three members are selected, so they count as the system itself. This gives the same answer
  // as the row above, although d0, d1 and d2 would link as a chain.
  EXPECT_EQ(allow({{s, d[0].get()}, {s, d[1].get()}, {s, d[2].get()}}), 0);
  // Some of its dimensions are loose dimensions: they may form a chain.
  EXPECT_EQ(allow({{s, d[0].get()}, {s, d[1].get()}}), 1);
  // Without d1 between them, d0 and d2 have no element in common, so as loose dimensions they
  // cannot be linked.
  EXPECT_EQ(allow({{s, d[0].get()}, {s, d[2].get()}}), 0);
  // One loose dimension alone; with a system it joins.
  EXPECT_EQ(allow({{d[3].get()}}), 0);
  EXPECT_EQ(allow({{s}, {d[3].get()}}), 1);
  EXPECT_EQ(allow({{s, d[0].get()}, {s, d[1].get()}, {s, d[2].get()}, {d[3].get()}}), 1);
  // A system and one of its own dimensions would list it twice.
  EXPECT_EQ(allow({{s}, {s, d[2].get()}, {d[3].get()}}), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(DimensionTest, GroupingReadsEachSystemOnceAndSurvivesBadEntries) {
  std::vector<Ref<Object>> d = Chain(3);
  Ref<Object> system = sim::dims::NewSystem("system", 1, {d[0], d[1], d[2]}, view);
  // A plain pointer into the system, used both to count how often its member list is read and,
  // further down, to make that reading fail. The system must outlive it.
  auto* facet = system->Get<sim::dims::DimSystemFacet>();
  ZYNVar<ZYNSO> whole = Select({{system.get(), d[0].get()}, {system.get(), d[1].get()}, {system.get(), d[2].get()}});
  EXPECT_EQ(Toolbox::AllowToGroup(whole.get()), 0);
  // Three selected paths lead to the same system, yet its list is read once for all of them.
  // Reading it per path would give 3.
  EXPECT_EQ(facet->listReads, 1);

  // Not a path, a null selection, an unreadable list.
  Ref<Object> loose = Linear("loose", Point(30, 0), Point(40, 0), 5, {"g3", "g4"});
  // d2 and loose meet at g3, so this pair can be grouped by itself. The bare object added next,
  // which is not a path, must be skipped without spoiling that answer.
  ZYNVar<ZYNSO> odd = Select({{system.get(), d[2].get()}, {loose.get()}});
  odd->AddElement(loose.get());
  EXPECT_EQ(Toolbox::AllowToGroup(odd.get()), 1);
  EXPECT_EQ(PointerAssertions(), 2);  // the entry that is no path, in both passes
  EXPECT_EQ(Toolbox::AllowToGroup(nullptr), 0);
  EXPECT_EQ(PointerAssertions(), 3);

  // An unreadable system contributes nothing: what is left forms a chain.
  facet->listAnswer = E_FAIL;
  // The system is present twice: as father of d2, where its failed list leaves d2 a loose
  // dimension, and by itself, where it adds no members. Because it adds none, d2 is not counted
  // twice, and d2 with loose still gives 1.
  ZYNVar<ZYNSO> unreadable = Select({{system.get(), d[2].get()}, {loose.get()}, {system.get()}});
  EXPECT_EQ(Toolbox::AllowToGroup(unreadable.get()), 1);
  EXPECT_EQ(FalseAssertions(), 2);  // once splitting, once listing
}

// Checks one dimension against an existing system. The system's own data decide which test
// applies: a free end for a chain, or the common reference for the other types, after view,
// dimension type and cumulate mode have been compared.
TEST_F(DimensionTest, JoiningAnExistingSystem) {
  std::vector<Ref<Object>> d = Chain(4);
  Ref<Object> chain = sim::dims::NewSystem("chain", 1, {d[0], d[1]}, view);
  ZYNIDrwDimSystem_var chainSystem(chain.get());
  // The further dimensions are candidates that are to join in the same step. They default to none,
  // so most calls test the dimension against the system alone.
  auto valid = [&](Object* dimension, const ZYNIDrwDimSystem_var& system, ZYNListValZYNBaseUnknown_var further = {}) {
    return Toolbox::IsValidCombination(ZYNIDrwDimDimension_var(dimension), system, further);
  };
  EXPECT_EQ(valid(d[2].get(), chainSystem), 1);
  EXPECT_EQ(valid(d[3].get(), chainSystem), 0);                      // no link
  // The chain ends with d1, which d3 does not touch. d2 touches both d1 and d3, so together they
  // extend the chain, while d3 alone was refused just before.
  EXPECT_EQ(valid(d[3].get(), chainSystem, List({d[2].get()})), 1);  // linked through a further one
  EXPECT_EQ(valid(d[1].get(), chainSystem), 0);                      // already in it

  // Placed and linked just like d2, which was accepted, so the other view is the sole reason for
  // the refusal.
  Ref<Object> onTop = Linear("onTop", Point(20, 0), Point(30, 0), 5, {"g2", "g3"}, otherView);
  EXPECT_EQ(valid(onTop.get(), chainSystem), 0);  // another view
  Ref<Object> length = sim::dims::NewDimension("length", ZYNDrwDimLength, view, Gs({"g2", "g3"}));
  EXPECT_EQ(valid(length.get(), chainSystem), 0);  // another type
  d[2]->Get<sim::dims::CumulateFacet>()->mode = 0;
  EXPECT_EQ(valid(d[2].get(), chainSystem), 0);  // cumulated dimensions only join their own systems
  // The mode must go back before the next check; otherwise d2 would be refused for being cumulated
  // and the missing dimension type would go untested. The later check against the stacked system
  // also needs d2 to be not cumulated.
  d[2]->Get<sim::dims::CumulateFacet>()->mode = 1;
  chain->Get<sim::dims::DimSystemMdlFacet>()->dimensionType.reset();
  EXPECT_EQ(valid(d[2].get(), chainSystem), 0);  // a system that gives no dimension type
  EXPECT_EQ(zyntest::Assertions().size(), 0u);

  // Systems of a shared reference: the dimension must hold it.
  Ref<Object> a = Linear("a", Point(0, 0), Point(10, 0), 5, {"origin", "h1"});
  Ref<Object> b = Linear("b", Point(0, 0), Point(20, 0), 10, {"origin", "h2"});
  Ref<Object> stacked = sim::dims::NewSystem("stacked", 2, {a, b}, view, G("origin"));
  ZYNIDrwDimSystem_var stackedSystem(stacked.get());
  Ref<Object> c = Linear("c", Point(0, 0), Point(30, 0), 15, {"origin", "h3"});
  // off shares h1 with a and would link to it in a chain. In a system of type 2 that does not
  // count: it lacks "origin" and is refused.
  Ref<Object> off = Linear("off", Point(10, 0), Point(30, 0), 15, {"h1", "h3"});
  EXPECT_EQ(valid(c.get(), stackedSystem), 1);
  EXPECT_EQ(valid(off.get(), stackedSystem), 0);
  c->Get<sim::dims::CumulateFacet>()->mode = 0;
  EXPECT_EQ(valid(c.get(), stackedSystem), 0);
  // Changing the system's type is enough to let the cumulated c in, although a and b keep their
  // modes. The dimension is thus compared with the type the system reports, not with its members.
  stacked->Get<sim::dims::DimSystemMdlFacet>()->systemType = 3;
  EXPECT_EQ(valid(c.get(), stackedSystem), 1);
  EXPECT_EQ(valid(d[2].get(), stackedSystem), 0);  // not cumulated

  // c was accepted just above, so the refusal comes from the reference that cannot be read. This
  // is reported as an assertion, unlike the ordinary refusals before it.
  stacked->Get<sim::dims::DimSystemMdlFacet>()->referenceAnswer = E_FAIL;
  EXPECT_EQ(valid(c.get(), stackedSystem), 0);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(valid(nullptr, stackedSystem), 0);
  EXPECT_EQ(valid(c.get(), nullptr), 0);
  EXPECT_EQ(PointerAssertions(), 2);
}

// Geometry data behind which the elements are found: two dimensions on
// distinct connectors share what stands behind them.
TEST_F(DimensionTest, ElementsBehindConnectors) {
  struct Row {
    // Called twice per row with the same object, giving two different connectors whose one common
    // point is what lies behind them.
    const char* what;
    // Makes a connector standing for `behind`.
    Ref<Object> (*connector)(Object* behind);
    bool shared;
  } rows[] = {
      {"connected topology",
       [](Object* behind) {
         // This facet is what makes the connected object comparable. The row for an object of
         // another kind connects the same sort of element without it, and the two dimensions then
         // share nothing.
         behind->Add<sim::dims::BRepAccessFacet>();
         return sim::dims::NewConnector("c", behind);
       },
       true},
      {"connected modeler geometry",
       [](Object* behind) {
         behind->Add<sim::dims::BRepAccessFacet>();
         Ref<Object> geometry = sim::dims::NewElement("geometry");
         geometry->Add<sim::dims::GeometryAccessFacet>()->access = behind;
         return sim::dims::NewConnector("c", geometry.get());
       },
       true},
      {"connected object of another kind", [](Object* behind) { return sim::dims::NewConnector("c", behind); }, false},
      {"generated items",
       [](Object* behind) {
         behind->Add<sim::dims::DrawItemFacet>();
         Ref<Object> c = sim::dims::NewConnector("c");
         c->Get<sim::dims::ConnectorFacet>()->generatedItems.emplace_back(behind);
         return c;
       },
       true},
      {"path of objects",
       [](Object* behind) {
         Ref<Object> path = sim::dims::NewElement("path");
         path->Add<sim::dims::PathObjectFacet>()->objects.emplace_back(behind);
         Ref<Object> c = sim::dims::NewConnector("c");
         auto* facet = c->Get<sim::dims::ConnectorFacet>();
         // This value is what separates this row from the last one, which is built the same way
         // but leaves the type as it was. There the path is not looked into, so the object in it
         // is not found.
         facet->connectorType = 4;
         facet->connectors.emplace_back(path.get());
         return c;
       },
       true},
      {"path of objects of a connector of another type",
       [](Object* behind) {
         Ref<Object> path = sim::dims::NewElement("path");
         path->Add<sim::dims::PathObjectFacet>()->objects.emplace_back(behind);
         Ref<Object> c = sim::dims::NewConnector("c");
         c->Get<sim::dims::ConnectorFacet>()->connectors.emplace_back(path.get());
         return c;
       },
       false},
  };
  for (const Row& row : rows) {
    // A new object for every row, so facets added by one row cannot make a later one succeed.
    Ref<Object> behind = sim::dims::NewElement("edge");
    Ref<Object> c1 = row.connector(behind.get()), c2 = row.connector(behind.get());
    c1->name = "c1";
    // The second elements, g1 and g2, differ on purpose. The dimensions can be linked only through
    // what stands behind c1 and c2.
    Ref<Object> d1 = sim::dims::NewDimension("d1", ZYNDrwDimDistance, view, {c1.get(), G("g1")});
    sim::dims::SetLinear(*d1, Point(0, 0), Point(10, 0), 5);
    Ref<Object> d2 = sim::dims::NewDimension("d2", ZYNDrwDimDistance, view, {c2.get(), G("g2")});
    sim::dims::SetLinear(*d2, Point(0, 0), Point(20, 0), 10);
    Info info = Give(List({d1.get(), d2.get()}));
    EXPECT_EQ(info.hr, row.shared ? S_OK : S_FALSE) << row.what;
    if (row.shared) {
      // The reference given back is the first dimension's own connector, not the "edge" object
      // that made the two comparable.
      EXPECT_EQ(info.reference, "c1") << row.what;
    }
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

// Each dimension has one connector from which nothing can be obtained and one plain element, g1 or
// g2. The failures are reported as assertions, but the answer is still S_FALSE: the dimensions
// simply share no element.
TEST_F(DimensionTest, ConnectorsThatGiveNothing) {
  Ref<Object> edge = sim::dims::NewElement("edge");
  Ref<Object> geometry = sim::dims::NewElement("geometry");
  auto* access = geometry->Add<sim::dims::GeometryAccessFacet>();
  access->answer = E_FAIL;
  Ref<Object> failing = sim::dims::NewConnector("failing", geometry.get());
  Ref<Object> items = sim::dims::NewConnector("items");
  // Two kinds of unusable item: an element without the draw item facet, and a null entry. Neither
  // may end the search or be taken for an element.
  items->Get<sim::dims::ConnectorFacet>()->generatedItems = {Ref<ZYNBaseUnknown>(edge.get()), Ref<ZYNBaseUnknown>()};
  auto* cf = items->Get<sim::dims::ConnectorFacet>();
  cf->connectorType = 4;
  cf->connectorsAnswer = E_FAIL;
  Ref<Object> d1 = sim::dims::NewDimension("d1", ZYNDrwDimDistance, view, {failing.get(), G("g1")});
  Ref<Object> d2 = sim::dims::NewDimension("d2", ZYNDrwDimDistance, view, {items.get(), G("g2")});
  EXPECT_EQ(Give(List({d1.get(), d2.get()})).hr, S_FALSE);
  // The failing modeler geometry and the connector collection, read by the
  // first and the chain pass; the generated items that are no draw items.
  EXPECT_GE(FalseAssertions(), 2);
  EXPECT_GE(PointerAssertions(), 2);
}

// The assembly case: elements are descriptors of what the assembly data
// designate, and distinct descriptors of one object are one element.
TEST_F(DimensionTest, AssemblyDimensionsCompareWhatTheirDataDesignate) {
  // One part per name, made on first use and reused afterwards. Using the same name twice
  // therefore designates the same object, which is what makes two dimensions share an element
  // here.
  std::map<std::string, Ref<Object>> parts;
  auto part = [&](const std::string& n) -> ZYNBaseUnknown* {
    Ref<Object>& p = parts[n];
    if (!p) p = sim::dims::NewElement(n, "PrdPart");
    return p.get();
  };
  std::vector<Ref<Object>> data;
  // Makes new assembly data on every call, even for a name used before. The data objects of two
  // dimensions thus differ while the part behind them may be the same, so comparing the data
  // themselves would find no link.
  auto on = [&](std::initializer_list<const char*> names) {
    std::vector<Ref<ZYNBaseUnknown>> out;
    for (const char* n : names) {
      data.push_back(sim::assembly::NewAssemblyData(n, {part(n)}));
      out.emplace_back(data.back().get());
    }
    return out;
  };
  std::vector<Ref<Object>> d;
  for (int i = 0; i < 3; ++i) {
    // Neighbours meet at one part: d0 is on p0 and p1, d1 on p1 and p2, d2 on p2 and p3. The names
    // must stay in local variables because on() is given pointers to their characters.
    std::string a = Numbered("p", i), b = Numbered("p", i + 1);
    d.push_back(Linear(Numbered("d", i), Point(10.0 * i, 0), Point(10.0 * (i + 1), 0), 5, {}));
    sim::dims::SetAssemblyCase(*d.back(), on({a.c_str(), b.c_str()}));
  }
  Info info = Give(List({d[0].get(), d[2].get(), d[1].get()}));
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_EQ(info.ordered, (std::vector<std::string>{"d0", "d1", "d2"}));
  EXPECT_EQ(info.type, 1);

  // From one reference: the reference output is the first one's connection.
  Ref<Object> a = Linear("a", Point(0, 0), Point(10, 0), 5, {});
  // The connection is kept and named because it is the expected reference here, where the plain
  // case gives back the shared element itself.
  Object* connection = sim::dims::SetAssemblyCase(*a, on({"p0", "q1"}));
  connection->name = "a's connection";
  Ref<Object> b = Linear("b", Point(0, 0), Point(20, 0), 10, {});
  sim::dims::SetAssemblyCase(*b, on({"p0", "q2"}));
  Ref<Object> c = Linear("c", Point(0, 0), Point(30, 0), 15, {});
  // p0 comes second here and first in a and b. The place of the common element does not matter for
  // the members after the first.
  sim::dims::SetAssemblyCase(*c, on({"q3", "p0"}));
  info = Give(List({a.get(), b.get(), c.get()}));
  EXPECT_EQ(info.hr, S_OK);
  EXPECT_EQ(info.type, 2);
  EXPECT_EQ(info.reference, "a's connection");
  EXPECT_EQ(zyntest::Assertions().size(), 0u);

  // Assembly data that designate nothing give no element.
  Ref<Object> e = Linear("e", Point(0, 0), Point(40, 0), 20, {});
  Ref<Object> nothing = sim::assembly::NewAssemblyData("nothing", {});
  // e is left with q4 as its one usable element, which a does not hold. The empty data raise an
  // assertion but do not turn the refusal into an error.
  sim::dims::SetAssemblyCase(*e, {nothing.get(), on({"q4"}).front()});
  EXPECT_EQ(Give(List({a.get(), e.get()})).hr, S_FALSE);
  EXPECT_GE(FalseAssertions(), 1);
}

}  // namespace
