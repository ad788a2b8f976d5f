// The cache of frame and title-block templates: representation keys opened
// once into the bag and answered from it afterwards, library classes
// introspected for the template of a context, format and orientation, the
// trace lines, bad keys and faults of the product data, and emptying.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimTemplates.h"
#include "ZYNDbcTemplateRepresentationBag.h"
#include "ZYNIPLMComponent.h"
#include "ZynTest.h"

namespace {

using sim::templates::Fault;
using sim::templates::Item;
using sim::templates::TemplateKind;

// The three leading blanks are part of each traced line. The expected lists that go through
// TraceLinesWith start after this prefix, at the method name.
const std::string kPrefix = "   ZYNDbcTemplateRepresentationBag::";

// Reads the journal in recorded order, so comparing the whole vector also checks the order of the
// steps.
std::vector<std::string> TraceLines() {
  std::vector<std::string> out;
  for (const auto& e : sim::Journal::Of("trace")) out.push_back(e["line"]);
  return out;
}

// The lines of the trace that hold `part`, without the common prefix.
std::vector<std::string> TraceLinesWith(const std::string& part) {
  // The prefix is cut by length without being compared; a matching line shorter than it would make
  // substr throw. Only the test that compares full TraceLines checks the prefix text itself.
  std::vector<std::string> out;
  for (const auto& line : TraceLines())
    if (line.find(part) != std::string::npos) out.push_back(line.substr(kPrefix.size()));
  return out;
}

// The name of the component that a handle denotes (its element's key).
template <class Handle>
std::string NameOf(const Handle& handle) {
  // A null handle and an implementation that is not a simulated object both give "", so an
  // expected "" in the tests stands for no template.
  auto* object = handle ? dynamic_cast<sim::Object*>(handle->GetImpl()) : nullptr;
  return object ? object->name : std::string();
}

class TemplateBagTest : public ::testing::Test {
 public:
  ZYNIPLMNavRepReference_var Ask(const std::string& key, const std::string& context = "",
                                 const std::string& format = "", const std::string& orientation = "") {
    ZYNUnicodeString k(key), c(context);
    return bag->GetDifRepRef(k, c, ZYNUnicodeString(format), ZYNUnicodeString(orientation));
  }
  // Held by pointer so that a test can destroy the bag midway or replace it. After bag.reset() Ask
  // must not be called until a new bag is set, because it dereferences the pointer.
  std::unique_ptr<ZYNDbcTemplateRepresentationBag> bag = std::make_unique<ZYNDbcTemplateRepresentationBag>();
};

TEST_F(TemplateBagTest, ARepresentationKeyIsOpenedOnceAndThenAnsweredFromTheBag) {
  sim::templates::AddRepresentation("Tpl/Rep1");
  sim::templates::AddRepresentation("Tpl/Rep2");
  ZYNUnicodeString key("Tpl/Rep1");
  ZYNIPLMNavRepReference_var first = bag->GetDifRepRef(key);
  ASSERT_TRUE(first);
  EXPECT_EQ(NameOf(first), "Tpl/Rep1");
  // One request gives one open. A representation key is opened with switches "4,5", whereas the
  // items of a library class are opened with an empty switch list.
  const auto opens = sim::Journal::Of("plm.open");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["switches"], "4,5");
  EXPECT_EQ(opens[0]["rules"], "5");
  EXPECT_EQ(bag->GetRootCount(), 1);

  // Opened before the query count is taken and the trace is configured, so that everything
  // measured below concerns keys already in the bag.
  EXPECT_TRUE(Ask("Tpl/Rep2"));
  const int queries = sim::templates::Queries();
  // Configured only after both keys are open: "Component NOT Found !!" also contains "Found", so
  // the two misses would otherwise appear in the list compared below.
  sim::templates::ConfigureTrace("ZYNFrameAndTitleBlockTrace");
  // The key was opened through GetDifRepRef and is asked for through GetRepRef; both methods
  // answer from the same entries.
  ZYNIPsiRepresentationReference_var again = bag->GetRepRef(key);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->IsEqual(first.get()), 1);
  EXPECT_TRUE(Ask("Tpl/Rep2"));
  EXPECT_EQ(sim::templates::Opens(), 2);
  EXPECT_EQ(sim::templates::Queries(), queries);  // no product-data request
  // The index counts from 1 in the order of opening: Tpl/Rep1 was opened first and gives 1,
  // Tpl/Rep2 gives 2.
  EXPECT_EQ(TraceLinesWith("Found"), (std::vector<std::string>{"GetInternalRepRef    Component Found !!   Index: 1",
                                                               "GetInternalRepRef    Component Found !!   Index: 2"}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(TemplateBagTest, TracesEachStepOnlyWhenTheTraceIsConfigured) {
  sim::templates::AddRepresentation("Tpl/Rep1");
  // Runs through the same opening steps as the traced request below, so a count of 0 shows that
  // none of them writes without the configuration.
  EXPECT_TRUE(Ask("Tpl/Rep1", "Frame", "A3", "Landscape"));
  EXPECT_EQ(sim::Journal::Count("trace"), 0);

  // Without emptying, the second request would be answered from the bag and the lines for the miss
  // and for OpenLib would be absent.
  bag->Empty();
  sim::templates::ConfigureTrace("ZYNFrameAndTitleBlockTrace");
  EXPECT_TRUE(Ask("Tpl/Rep1", "Frame", "A3", "Landscape"));
  // GetDifRepRef traces only format and orientation; key and context appear once GetInternalRepRef
  // takes over. The miss comes before OpenLib, and the kind of the opened object is known only
  // after it.
  const std::vector<std::string> expected = {
      kPrefix + "GetDifRepRef",
      kPrefix + "GetDifRepRef    iFormat: A3",
      kPrefix + "GetDifRepRef    iOrientation: Landscape",
      kPrefix + "GetInternalRepRef    iTemplateUniqueKey: Tpl/Rep1",
      kPrefix + "GetInternalRepRef    iContextStr: Frame",
      kPrefix + "GetInternalRepRef    iFormat: A3",
      kPrefix + "GetInternalRepRef    iOrientation: Landscape",
      kPrefix + "GetInternalRepRef    Component NOT Found !!",
      kPrefix + "OpenLib",
      kPrefix + "GetInternalRepRef   RepRef case !!",
  };
  EXPECT_EQ(TraceLines(), expected);
  for (const auto& e : sim::Journal::Of("trace")) EXPECT_EQ(e["name"], "ZYNFrameAndTitleBlockTrace");
}

TEST_F(TemplateBagTest, EmptyingGivesTheTemplatesUpAndTheyAreOpenedAgain) {
  sim::templates::AddRepresentation("Tpl/Rep1");
  EXPECT_TRUE(Ask("Tpl/Rep1"));
  EXPECT_EQ(sim::templates::LoadedComponents(), 1);
  // Emptying must release the loaded component as well as forget the entry: the loaded and root
  // counts both fall to 0, and the roots are given up in one call.
  EXPECT_EQ(bag->Empty(), S_OK);
  EXPECT_EQ(sim::templates::LoadedComponents(), 0);
  EXPECT_EQ(bag->GetRootCount(), 0);
  EXPECT_EQ(sim::Journal::Count("plm.rootsGivenUp"), 1);

  // The first of these two requests opens the key again and the second is a hit, so the total is
  // 2: one open before emptying and one after.
  EXPECT_TRUE(Ask("Tpl/Rep1"));
  EXPECT_TRUE(Ask("Tpl/Rep1"));
  EXPECT_EQ(sim::templates::Opens(), 2);
  bag.reset();  // destruction empties too
  EXPECT_EQ(sim::templates::LoadedComponents(), 0);
}

// Every failure answers a null handle and caches nothing: the next request
// does not find the key.
TEST_F(TemplateBagTest, BadKeysAndProductDataFaultsAnswerNullAndCacheNothing) {
  // The three counts are those of a single request, taken before the second one is made. The first
  // five rows break the form "type/identifier" and are reported just like a well-formed key that
  // is unknown.
  const struct {
    const char* name;
    std::string key;
    std::function<void()> setUp;
    int falseAssertions;
    int pointerAssertions;
    int nullHandlerAssertions;
  } cases[] = {
      {"empty text", "", [] {}, 2, 0, 0},
      {"no separator", "TplRep1", [] {}, 2, 0, 0},
      {"no type", "/Rep1", [] {}, 2, 0, 0},
      {"no identifier", "Tpl/", [] {}, 2, 0, 0},
      {"a blank inside", "Tpl/Rep 1", [] {}, 2, 0, 0},
      {"unknown key", "Tpl/Unknown", [] {}, 2, 0, 0},
      {"query fails", "Tpl/Rep1", [] { sim::templates::SetFault("Tpl/Rep1", Fault::QueryFails); }, 2, 0, 0},
      {"no element", "Tpl/Rep1", [] { sim::templates::SetFault("Tpl/Rep1", Fault::NoElement); }, 0, 2, 0},
      {"open fails", "Tpl/Rep1", [] { sim::templates::SetFault("Tpl/Rep1", Fault::OpenFails); }, 1, 0, 0},
      {"open gives nothing", "Tpl/Rep1", [] { sim::templates::SetFault("Tpl/Rep1", Fault::OpenGivesNothing); }, 0, 0,
       0},
      {"not a component", "Tpl/Rep1", [] { sim::templates::SetFault("Tpl/Rep1", Fault::NotAComponent); }, 0, 1, 0},
      {"no completion parameters", "Tpl/Rep1", [] { sim::templates::SetAuthoringParametersAvailable(false); }, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old bag goes first, because its destruction gives templates back to the simulation.
    // Resetting the simulation before that would pull the state from under components the bag
    // still holds.
    bag.reset();
    sim::Reset();
    bag = std::make_unique<ZYNDbcTemplateRepresentationBag>();
    // The good representation is present in each row, so a null answer comes from the key or the
    // fault of that row and not from an empty simulation.
    sim::templates::AddRepresentation("Tpl/Rep1");
    c.setUp();
    EXPECT_FALSE(Ask(c.key));
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointerAssertions);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlerAssertions);
    // Only the second request is traced. Had the first failure left an entry under the key, this
    // request would trace "Component Found !!" and the count of misses would be 0.
    sim::templates::ConfigureTrace("ZYNFrameAndTitleBlockTrace");
    EXPECT_FALSE(Ask(c.key));
    EXPECT_EQ(TraceLinesWith("NOT Found").size(), 1u);
  }
}

// A class of frame and title-block templates whose names tell format and
// orientation; "A10" comes before "A1" so that a plain substring search
// would pick it for "A1".
class TemplateClassTest : public TemplateBagTest {
 public:
  TemplateClassTest() {
    // The order of the items matters, since they are walked from first to last. The name of it5
    // tells a format and an orientation too, but its kind is None, so no context picks it.
    sim::templates::AddLibraryClass("Lib/Formats", {
                                                       {"it1", TemplateKind::Frame, "Frame_A1_Landscape"},
                                                       {"it2", TemplateKind::TitleBlock, "TB_A10_Landscape"},
                                                       {"it3", TemplateKind::TitleBlock, "TB_A1_Portrait"},
                                                       {"it4", TemplateKind::TitleBlock, "TB_A1_Landscape"},
                                                       {"it5", TemplateKind::None, "Notes_A1_Landscape"},
                                                   });
  }
};

TEST_F(TemplateClassTest, PicksTheTemplateOfContextFormatAndOrientation) {
  // "MyFrameAndTitleBlock" names both kinds and gives it3, so the context is searched for the kind
  // inside it and the title block wins over the frame. The fallback stays within the kind: "Frame"
  // with A3 and Portrait gives it1, the only frame. "Notes" and an empty context have no
  // candidates, hence no fallback.
  const struct {
    const char* context;
    const char* format;
    const char* orientation;
    const char* expected;  // item identifier, "" for none
  } cases[] = {
      {"TitleBlock", "A1", "Landscape", "it4"},
      {"TitleBlock", "A10", "Landscape", "it2"},
      {"TitleBlock", "A1", "Portrait", "it3"},
      {"TitleBlock", "A0", "Landscape", "it2"},  // none matches: the first title block
      {"Frame", "A1", "Landscape", "it1"},
      {"Frame", "A3", "Portrait", "it1"},
      {"MyFrameAndTitleBlock", "A1", "Portrait", "it3"},
      {"Notes", "A1", "Landscape", ""},
      {"", "", "", ""},
  };
  // The rows share one bag. The first row stops at its match it4, having opened it1 to it4; the A0
  // row matches nothing, walks to the end and opens it5. That makes five opens for nine requests.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.context) + " " + c.format + " " + c.orientation);
    EXPECT_EQ(NameOf(Ask("Lib/Formats", c.context, c.format, c.orientation)), c.expected);
  }
  // Each item was opened once, with the completion switches left off; the
  // class itself is never cached under its key.
  const auto opens = sim::Journal::Of("plm.open");
  ASSERT_EQ(opens.size(), 5u);
  for (const auto& e : opens) EXPECT_EQ(e["switches"], "");
  EXPECT_TRUE(zyntest::Assertions().empty());

  // The class is walked again for both requests, but its items come from the bag, so the number of
  // opens stays at 5.
  ZYNUnicodeString key("Lib/Formats");
  EXPECT_FALSE(bag->GetRepRef(key));  // no context: no candidate
  EXPECT_FALSE(bag->GetDifRepRef(key));
  EXPECT_EQ(sim::templates::Opens(), 5);
}

TEST_F(TemplateClassTest, TracesTheCandidatesAndTheTemplateFound) {
  sim::templates::ConfigureTrace("ZYNFrameAndTitleBlockTrace");
  EXPECT_EQ(NameOf(Ask("Lib/Formats", "TitleBlock", "A1", "Landscape")), "it4");
  // The number in brackets is the item's place in the class, counted from 1. The frame it1 is
  // passed over without a line, so the candidates start at 2, and the lines for format and
  // orientation come after the candidate that fulfils both.
  EXPECT_EQ(
      TraceLinesWith("IntrospectGeneralClass"),
      (std::vector<std::string>{"IntrospectGeneralClass", "IntrospectGeneralClass mainObjName[2]: TB_A10_Landscape",
                                "IntrospectGeneralClass mainObjName[3]: TB_A1_Portrait",
                                "IntrospectGeneralClass mainObjName[4]: TB_A1_Landscape",
                                "IntrospectGeneralClass Template found: Format: A1",
                                "IntrospectGeneralClass Template found: Orientation: Landscape"}));
  EXPECT_EQ(TraceLinesWith("GeneralClass case"),
            (std::vector<std::string>{"OpenLib   GeneralClass case !!", "GetInternalRepRef   GeneralClass case !!"}));
}

TEST_F(TemplateClassTest, ItemsOpenedBeforeAFailingItemStayCached) {
  // The walk opens it1, it2 and then it3, where it gives up. The failed open counts, which makes
  // 3, and it4 is not reached although it would match.
  sim::templates::SetFault("it3", Fault::NotAComponent);
  EXPECT_FALSE(Ask("Lib/Formats", "TitleBlock", "A1", "Landscape"));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(sim::templates::Opens(), 3);

  sim::templates::SetFault("it3", Fault::None);
  // The total is 3 + 2 = 5. An open of it5 would make it 6, so the walk ends at the match.
  EXPECT_EQ(NameOf(Ask("Lib/Formats", "TitleBlock", "A1", "Landscape")), "it4");
  // it1 and it2 came from the bag; it3 (not cached) and it4 were opened.
  EXPECT_EQ(sim::templates::Opens(), 5);
}

TEST_F(TemplateClassTest, ItemsWithoutElementOrNameAreSkippedOrOnlyAFallback) {
  // The fourth value of sp3 takes its library access away and the fifth of sp2 its name. The names
  // of sp1 and sp3 would match A1 and Landscape, so a walk that did not skip them would answer one
  // of them.
  sim::templates::AddLibraryClass("Lib/Sparse", {
                                                    {"sp1", TemplateKind::TitleBlock, "TB_A1_Landscape"},
                                                    {"sp2", TemplateKind::TitleBlock, "", true, false},
                                                    {"sp3", TemplateKind::TitleBlock, "TB_A1_Landscape", false},
                                                    {"sp4", TemplateKind::TitleBlock, "TB_A2_Landscape"},
                                                });
  sim::templates::SetFault("sp1", Fault::NoItemElement);
  // sp1 has no element, sp2 no name (the fallback), sp3 no library access.
  EXPECT_EQ(NameOf(Ask("Lib/Sparse", "TitleBlock", "A2", "Landscape")), "sp4");
  EXPECT_EQ(NameOf(Ask("Lib/Sparse", "TitleBlock", "A1", "Landscape")), "sp2");
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A class without items and one with items of the other kind both give null: the fallback needs
  // at least one candidate of the requested kind.
  sim::templates::AddLibraryClass("Lib/Empty", {});
  EXPECT_FALSE(Ask("Lib/Empty", "TitleBlock", "A1", "Landscape"));
  sim::templates::AddLibraryClass("Lib/Frames", {{"fr1", TemplateKind::Frame, "Frame_A1_Landscape"}});
  EXPECT_FALSE(Ask("Lib/Frames", "TitleBlock", "A1", "Landscape"));
}

TEST_F(TemplateClassTest, WithoutLibraryServicesNoClassIsIntrospected) {
  // Without the services the class cannot be recognised. This is reported once as a pointer
  // assertion, and the key then goes the way of a representation key.
  sim::templates::SetLibraryServicesAvailable(false);
  Ask("Lib/Formats", "TitleBlock", "A1", "Landscape");
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // Only the key's own element was opened, as a representation.
  const auto opens = sim::Journal::Of("plm.open");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["element"], "Lib/Formats");
}

}  // namespace
