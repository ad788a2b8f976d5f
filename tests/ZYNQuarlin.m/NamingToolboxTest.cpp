// View naming and name unicity: free names, idents and suffixes, comparison
// settings, and renaming with its boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimNaming.h"
#include "SimSettings.h"
#include "ZYNDocument.h"
#include "ZYNIAlias.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNILinkableObject.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNQrlNamingToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using namespace sim::drafting;

// Collects one field from the journalled notifications in the order they were raised, so a single
// vector comparison checks the number, order and content of the boxes. An empty result means no
// box was raised. Earlier entries stay in the journal, so loops that check boxes per row clear it
// first.
std::vector<std::string> Boxes(const char* field) {
  std::vector<std::string> out;
  for (const sim::Entry& e : sim::Journal::Of("notify")) out.push_back(e[field]);
  return out;
}

// Lets a test choose which document an object reports. The pointer is plain and not counted here,
// so the test must keep the document alive for as long as the object may be asked.
class LinkedFacet : public ZYNILinkableObject {
 public:
  ZYNBaseUnknown* GetDocument() override { return document; }
  ZYNBaseUnknown* document = nullptr;
};

// An alias that keeps only its first 3 characters.
class ShortAlias : public ZYNIAlias {
 public:
  // Storing "Longer" leaves "Lon", so the name read back differs from the one that was set.
  void SetAlias(const ZYNUnicodeString& name) override { alias = name.SubString(0, 3); }
  ZYNUnicodeString GetAlias() override { return alias; }
  ZYNUnicodeString alias;
};

// One drawing, one sheet; views named by alias or by name parts.
class Naming : public ::testing::Test {
 protected:
  Naming() : drawing(NewDrawing("Drawing1")) {
    sheet = AddSheet(*drawing, "Sheet.1");
    target = AddView(*sheet, "Target", 1);
    sim::settings::SetInt("DraftingOptions", "ViewNameUnicitySetting", 1);
  }
  // Gives the view the same text as its name and as its alias. The view joins the sheet that holds
  // the target, which makes it a sibling the unicity search has to consider.
  Object* Named(const std::string& name) {
    Object* v = AddView(*sheet, name, 1);
    sim::knowledge::SetAlias(*v, name);
    return v;
  }
  // Elements go in from root to leaf. The last one is the object being named, and its sheet comes
  // just before it.
  ZYNPathElement PathOf(Object* leaf) {
    ZYNPathElement path;
    path.AddChildElement(drawing);
    path.AddChildElement(sheet);
    path.AddChildElement(leaf);
    return path;
  }
  // The name goes in as the candidate and comes back as the corrected name. The target itself is
  // not renamed, so repeated calls in one test meet the same siblings.
  HRESULT Retrieve(std::string& name) {
    ZYNPathElement path = PathOf(target);
    ZYNUnicodeString u(name);
    HRESULT hr = ZYNQrlNamingToolbox::RetrieveCorrectedName(&path, u);
    name = u.ToUTF8();
    return hr;
  }
  sim::Ref<Object> drawing;
  Object* sheet;
  Object* target;
};

TEST_F(Naming, RetrieveGivesTheFirstFreeIndexAndTellsTheUser) {
  Named("View");
  Named("View.3");
  Named("View.2");
  std::string name = "View";
  EXPECT_EQ(Retrieve(name), S_FALSE);
  // "View" is taken, and so are .2 and .3, created out of order. The count starts at 1 and stops
  // at the first gap, so the highest index in use plays no part.
  EXPECT_EQ(name, "View.1");
  EXPECT_EQ(Boxes("text"), (std::vector<std::string>{"ZYNQrlNamingToolbox.WarningMessage"}));
  EXPECT_EQ(Boxes("title"), (std::vector<std::string>{"Information"}));
  EXPECT_EQ(Boxes("name"), (std::vector<std::string>{"Notification"}));
  name = "View.3";
  // The candidate's own index is dropped before counting: "View.3" is taken, its base is "View",
  // and 1 is still free because the earlier answer was never applied. The result is neither
  // "View.3.1" nor "View.4".
  EXPECT_EQ(Retrieve(name), S_FALSE);
  EXPECT_EQ(name, "View.1");
  name = "Free";
  EXPECT_EQ(Retrieve(name), S_OK);
  EXPECT_EQ(name, "Free");
}

// When the tail is an index, it is replaced: "View.12" gives "View.1", although plain "View" is
// free here. Otherwise the whole name becomes the base, so "View.3D" gives "View.3D.1" and the
// empty tail of "View." gives "View..1". The twenty-digit tail exceeds 64 bits and must still be
// recognised as digits.
TEST_F(Naming, IndexIsATailOfAsciiDigitsOnly) {
  struct Row {
    const char* taken;
    const char* expected;
  };
  // Only a tail of digits after the last dot is an index.
  const Row rows[] = {{"View.12", "View.1"},    {"View.3D", "View.3D.1"}, {"View. 5", "View. 5.1"},
                      {"View.+5", "View.+5.1"}, {"View.b", "View.b.1"},   {"View.-1", "View.-1.1"},
                      {"View.", "View..1"},     {"NoDot", "NoDot.1"},     {"View.99999999999999999999", "View.1"}};
  for (const Row& row : rows) {
    sim::Journal::Clear();
    Object* v = Named(row.taken);
    std::string name = row.taken;
    EXPECT_EQ(Retrieve(name), S_FALSE) << row.taken;
    EXPECT_EQ(name, row.expected) << row.taken;
    // Takes the view out of the sheet again, so the next row meets only its own taken name. The
    // sheet holds a counted reference, so v must not be used after the erase.
    auto& views = sheet->Get<SheetFacet>()->views;
    views.erase(std::find_if(views.begin(), views.end(), [&](const sim::Ref<Object>& o) { return o.get() == v; }));
  }
}

TEST_F(Naming, CaseAndCodeSettingsDecideWhatCollides) {
  Named("Front");
  Named("Caf\xC3\xA9");  // U+00E9
  struct Row {
    int code, caseOn;
    const char* candidate;
    bool collides;
  };
  // With the code setting off, trailing blanks and accents are ignored even when case counts:
  // "Front  " meets "Front" and "Cafe" meets the accented name. With both settings on, "Cafe" is
  // free and only the identical spelling collides. The case setting works under either code
  // setting, as the "FRONT" rows show.
  const Row rows[] = {{0, 0, "FRONT", true}, {0, 1, "FRONT", false},     {1, 1, "FRONT", false},
                      {1, 0, "FRONT", true}, {0, 1, "Front  ", true},    {0, 1, "Cafe", true},
                      {1, 1, "Cafe", false}, {1, 1, "Caf\xC3\xA9", true}};
  for (const Row& row : rows) {
    sim::settings::SetInt("DraftingOptions", "DistinguishCodeInUnicitySetting", row.code);
    sim::settings::SetInt("DraftingOptions", "DistinguishCaseInUnicitySetting", row.caseOn);
    std::string name = row.candidate;
    EXPECT_EQ(Retrieve(name), row.collides ? S_FALSE : S_OK) << row.candidate << " " << row.code << row.caseOn;
  }
}

TEST_F(Naming, UnreadCaseKeyIsFalseWhateverTheCodeKeySays) {
  Named("Front");
  sim::settings::SetInt("DraftingOptions", "DistinguishCodeInUnicitySetting", 1);
  // The key is removed instead of being set to 0, so the result depends on the default for a
  // missing value and not on a stored one.
  sim::settings::Remove("DraftingOptions", "DistinguishCaseInUnicitySetting");
  std::string name = "FRONT";
  EXPECT_EQ(Retrieve(name), S_FALSE);  // case not told apart
  // The index is added to the candidate's spelling, not to that of the sibling it collided with.
  EXPECT_EQ(name, "FRONT.1");
}

// The stored name has two blanks that the candidate lacks. The exact comparison keeps them
// significant, whereas with the code setting off a name differing only in trailing blanks
// collides.
TEST_F(Naming, StoredTrailingBlanksDoNotCollideUnderExactComparison) {
  Named("Side  ");
  sim::settings::SetInt("DraftingOptions", "DistinguishCodeInUnicitySetting", 1);
  std::string name = "Side";
  EXPECT_EQ(Retrieve(name), S_OK);
}

TEST_F(Naming, UnicityOffChangesNothing) {
  Named("View");
  sim::settings::SetInt("DraftingOptions", "ViewNameUnicitySetting", 0);
  std::string name = "View";
  EXPECT_EQ(Retrieve(name), S_OK);
  EXPECT_EQ(name, "View");
  sim::naming::SetViewName(*target, "", "A", "View");
  ZYNPathElement path = PathOf(target);
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&path), S_OK);
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
}

TEST_F(Naming, SiblingWithoutANameIsSkippedAndOneWithoutNamingReportedAtEverySearch) {
  Named("View");
  AddDetail(*sheet, "Detail");  // a view without a naming context
  Object* unnamed = AddView(*sheet, "", 1);
  // The view stays in the sheet, so the search still reaches it and has to get past the failed
  // name lookup to find the "View" collision.
  unnamed->Remove(IID_ZYNISpecObject);  // GetObjectName fails
  std::string name = "View";
  EXPECT_EQ(Retrieve(name), S_FALSE);
  EXPECT_EQ(name, "View.1");
  // Both assertions come from the detail view, one per candidate tried. The view whose name cannot
  // be read adds none.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);  // the candidates "View" and "View.1"
}

TEST_F(Naming, MissingPathContextOrRepositoryIsUnexpected) {
  ZYNUnicodeString name("View");
  EXPECT_EQ(ZYNQrlNamingToolbox::RetrieveCorrectedName(nullptr, name), E_UNEXPECTED);
  EXPECT_EQ(ZYNQrlNamingToolbox::InitializeViewName(nullptr), E_UNEXPECTED);
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(nullptr), E_UNEXPECTED);
  // One pointer assertion for each of the three calls without a path. The bare object below has a
  // path but no naming context, which is counted separately as a null handler.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  sim::Ref<Object> bare = Object::Make("Bare");
  ZYNPathElement barePath(bare.get());
  EXPECT_EQ(ZYNQrlNamingToolbox::InitializeViewName(&barePath), E_UNEXPECTED);
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&barePath), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  // Makes the candidate a taken name, so the unchanged text at the end shows that a failed
  // settings lookup leaves the caller's name alone.
  Named("View");
  sim::settings::SetMissing("DraftingOptions");
  ZYNPathElement path = PathOf(target);
  EXPECT_EQ(ZYNQrlNamingToolbox::RetrieveCorrectedName(&path, name), E_UNEXPECTED);
  EXPECT_EQ(name, ZYNUnicodeString("View"));
}

// A reference that is the view itself.
struct ReferenceFacet : ZYNIPLMNavReference {};
struct InstanceFacet : ZYNIPLMNavInstance {
  // The handle is assigned before the result is chosen, so a missing reference gives both a null
  // handle and E_FAIL.
  HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& ref) override {
    ref = ZYNIPLMNavReference_var(static_cast<ZYNBaseUnknown*>(reference));
    return reference ? S_OK : E_FAIL;
  }
  Object* reference = nullptr;
};

TEST_F(Naming, ProductDataInstanceIsAskedThroughItsReference) {
  Named("View");
  // Makes the target answer as a reference, which the instance's conversion to that interface
  // needs.
  target->Add<ReferenceFacet>();
  sim::Ref<Object> instance = Object::Make("Instance");
  instance->Add<InstanceFacet>()->reference = target;
  ZYNPathElement path = PathOf(target);
  // Swaps the leaf: the path now ends in the instance, which has no name of its own, so the
  // collision can only be found by going through its reference to the target.
  path.RemoveLeafElement();
  path.AddChildElement(instance.get());
  ZYNUnicodeString name("View");
  EXPECT_EQ(ZYNQrlNamingToolbox::RetrieveCorrectedName(&path, name), S_FALSE);
  EXPECT_EQ(name, ZYNUnicodeString("View.1"));
  // Without a reference there is no naming context.
  instance->Get<InstanceFacet>()->reference = nullptr;
  EXPECT_EQ(ZYNQrlNamingToolbox::InitializeViewName(&path), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

class ViewNaming : public Naming {
 protected:
  // Adds a peer of type 9, the view type whose names are initialised in these tests. ViewNameParts
  // later returns prefix, ident, suffix, formula and full name at positions 0 to 4.
  Object* Ident(const std::string& ident, const std::string& suffix = "") {
    Object* v = AddView(*sheet, "v", 9);
    sim::naming::SetViewName(*v, "View ", ident, suffix);
    return v;
  }
};

TEST_F(ViewNaming, InitializeTakesTheFirstFreeValidIdent) {
  Ident("A");
  Ident("B");
  Ident("D");
  Ident("C1");
  Ident("c");
  Ident("ABCDEFG");
  Ident("");
  target->Get<ViewFacet>()->viewType = 9;
  sim::naming::SetViewName(*target, "View ", "Q", "");
  ZYNPathElement path = PathOf(target);
  EXPECT_EQ(ZYNQrlNamingToolbox::InitializeViewName(&path), S_OK);
  // A, B and D are taken. "C1" and lower-case "c" do not occupy "C", and the long and empty idents
  // do not disturb the search, so the gap before D is used.
  EXPECT_EQ(sim::naming::ViewNameParts(*target)[1], "C");
  // With the unicity setting off the peers still count.
  sim::settings::SetInt("DraftingOptions", "ViewNameUnicitySetting", 0);
  // Now a peer holds C as well, so A to D are all taken and the next answer is E.
  Ident("C");
  EXPECT_EQ(ZYNQrlNamingToolbox::InitializeViewName(&path), S_OK);
  EXPECT_EQ(sim::naming::ViewNameParts(*target)[1], "E");
  // A view type that keeps its name.
  target->Get<ViewFacet>()->viewType = 1;
  EXPECT_EQ(ZYNQrlNamingToolbox::InitializeViewName(&path), S_FALSE);
}

TEST_F(ViewNaming, CorrectInIdentModeSkipsTheCurrentIdent) {
  Ident("A");
  Ident("B");
  Object* c = Ident("C");
  target->Get<ViewFacet>()->viewType = 9;
  sim::naming::SetViewName(*target, "View ", "A", "");
  ZYNPathElement path = PathOf(target);
  // S_FALSE reports that the name was changed: A, B and C are held by peers, which leaves D.
  // Exactly one box tells the user.
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&path), S_FALSE);
  EXPECT_EQ(sim::naming::ViewNameParts(*target)[4], "View D");
  EXPECT_EQ(sim::Journal::Count("notify"), 1);
  // Ident B: tries A, skips B, then C, D...
  sim::naming::SetViewName(*c, "View ", "E", "");
  sim::naming::SetViewName(*target, "View ", "B", "");
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&path), S_FALSE);
  EXPECT_EQ(sim::naming::ViewNameParts(*target)[4], "View C");
  // Already unique.
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&path), S_OK);
}

TEST_F(ViewNaming, CorrectInSuffixModeIndexesTheSuffixAndExtendsTheFormula) {
  Object* a = Ident("A", "Detail");
  sim::naming::SetViewName(*a, "", "", "Detail", "a1+a3");
  Object* b = Ident("A", "Detail.1");
  sim::naming::SetViewName(*b, "", "", "Detail.1", "a1+a3");
  sim::naming::SetViewName(*target, "", "", "Detail", "a1");
  // The formula "a1" shows the prefix only, so the full name is "Detail" and collides with the
  // first peer while the suffix stays hidden.
  sim::naming::SetViewName(*target, "Detail", "", "Detail", "a1");
  ZYNPathElement path = PathOf(target);
  EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&path), S_FALSE);
  std::vector<std::string> parts = sim::naming::ViewNameParts(*target);
  EXPECT_EQ(parts[2], "Detail.1");
  EXPECT_EQ(parts[3], "a1+a3");
  // Indexing a hidden suffix would not change the full name, so the formula gains "+a3". Prefix
  // "Detail" and suffix "Detail.1" then join into "DetailDetail.1". The second peer's "Detail.1"
  // does not block it, because full names are compared, not suffixes.
  EXPECT_EQ(parts[4], "DetailDetail.1");
}

TEST_F(ViewNaming, GivingUpPutsTheNameBackAsItWas) {
  sim::naming::SetViewName(*Ident("A"), "View ", "A", "S", "a1+a2");
  sim::naming::SetViewName(*Ident("B"), "View ", "B", "S", "a1+a2");
  for (Object* v : {target}) {
    ZYNViewNameData& data = sim::naming::SetViewName(*v, "View ", "A", "S", "a1+a2");
    // SetViewName returns a reference to the view's stored data, so this assignment takes effect
    // in the view. The forced name equals the first peer's full name, so no ident or suffix can
    // resolve the collision.
    data.forcedFullName = ZYNUnicodeString("View A");  // every try gives the same name
  }
  ZYNPathElement path = PathOf(target);
  // Ident mode needs a view type that is initialised; suffix mode otherwise.
  for (int type : {9, 1}) {
    target->Get<ViewFacet>()->viewType = type;
    EXPECT_EQ(ZYNQrlNamingToolbox::CorrectViewName(&path), E_FAIL) << type;
    // All five parts are compared because the attempts alter ident, suffix or formula depending on
    // the mode. The second pass starts from what the first one put back.
    EXPECT_EQ(sim::naming::ViewNameParts(*target), (std::vector<std::string>{"View ", "A", "S", "a1+a2", "View A"}))
        << type;
  }
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
}

class Rename : public Naming {
 protected:
  // Objects are renamed in the order given. The name is copied back afterwards, so a test can see
  // the trimming done by FeatRename.
  HRESULT Run(std::vector<Object*> objects, std::string& name) {
    ZYNRawCollPV coll;
    for (Object* o : objects) coll.Append(static_cast<ZYNBaseUnknown*>(o));
    ZYNUnicodeString u(name);
    HRESULT hr = ZYNQrlNamingToolbox::FeatRename(coll, u);
    name = u.ToUTF8();
    return hr;
  }
};

TEST_F(Rename, RefusedNamesShowABoxAndRenameNothing) {
  Object* v = Named("Old");
  struct Row {
    const char* name;
    const char* key;
  };
  const Row rows[] = {{"   ", "WarningWindow.Text"},
                      {"a\\b", "WarningWindow.SpecialCharacter"},
                      {"Price \xC2\xA5", "WarningWindow.SpecialCharacter"}};
  for (const Row& row : rows) {
    sim::Journal::Clear();
    std::string name = row.name;
    // A refused name still returns S_OK. Only the box and the unchanged alias show that nothing
    // was renamed.
    EXPECT_EQ(Run({v}, name), S_OK);
    EXPECT_EQ(Boxes("text"), (std::vector<std::string>{std::string("ZYNFeatPropEditor_msg.") + row.key}));
    EXPECT_EQ(Boxes("title"), (std::vector<std::string>{"ZYNFeatPropEditor_msg.WarningWindow.Title"}));
    EXPECT_EQ(Boxes("name"), (std::vector<std::string>{"ckeError"}));
    EXPECT_EQ(Boxes("parent"), (std::vector<std::string>{"MainApplication"}));
    EXPECT_EQ(v->Get<sim::knowledge::AliasFacet>()->alias, ZYNUnicodeString("Old"));
  }
}

TEST_F(Rename, UsedNameIsAppliedAfterTheBoxWhoseKeyFollowsTheDocument) {
  Object* inPart = Named("A");
  Object* inProduct = Named("B");
  Object* orphan = Named("C");
  sim::Ref<ZYNPart> part = sim::Ref<ZYNPart>::Adopt(new ZYNPart());
  sim::Ref<ZYNProduct> product = sim::Ref<ZYNProduct>::Adopt(new ZYNProduct());
  inPart->Add<LinkedFacet>()->document = part.get();
  inProduct->Add<LinkedFacet>()->document = product.get();
  // S_FALSE from the check means the name is in use but may still be applied, whereas E_FAIL stops
  // the renaming. The answer is registered for "Used", so the blanks around the typed name must be
  // gone before the check is made.
  sim::naming::SetRenameCheck("Used", S_FALSE);
  std::string name = "  Used ";
  EXPECT_EQ(Run({inPart, inProduct, orphan}, name), S_OK);
  EXPECT_EQ(name, "Used");
  // One box per object, in collection order. Only the product's document selects the "Other" text;
  // an object without any linked document gets the same text as one in a part.
  EXPECT_EQ(Boxes("text"), (std::vector<std::string>{"ZYNFeatPropEditor_msg.usedName.InfrastructurePart.Text[Used]",
                                                     "ZYNFeatPropEditor_msg.usedName.Other.Text[Used]",
                                                     "ZYNFeatPropEditor_msg.usedName.InfrastructurePart.Text[Used]"}));
  for (Object* o : {inPart, inProduct, orphan})
    EXPECT_EQ(o->Get<sim::knowledge::AliasFacet>()->alias, ZYNUnicodeString("Used"));
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 3);
}

TEST_F(Rename, InfrastructureStopIsAFailureAndEarlierObjectsStayRenamed) {
  Object* first = Named("A");
  Object* second = Named("B");
  std::string name = "Stop";
  EXPECT_EQ(Run({first}, name), S_OK);
  // The check answers per name: from now on it stops every renaming to it.
  sim::naming::SetRenameCheck("Stop", E_FAIL);
  // The object still named "B" comes first and is stopped, which ends the run with E_FAIL and
  // leaves it as it was. The other keeps "Stop" from the earlier successful run, since nothing is
  // rolled back.
  EXPECT_EQ(Run({second, first}, name), E_FAIL);
  EXPECT_EQ(first->Get<sim::knowledge::AliasFacet>()->alias, ZYNUnicodeString("Stop"));
  EXPECT_EQ(second->Get<sim::knowledge::AliasFacet>()->alias, ZYNUnicodeString("B"));
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
}

TEST_F(Rename, NameTheObjectDoesNotTakeIsReported) {
  Object* v = AddView(*sheet, "x", 1);
  // The view is made without Named, which would have given it the ordinary alias instead of this
  // truncating one.
  v->Add<ShortAlias>();
  std::string name = "Longer";
  EXPECT_EQ(Run({v}, name), S_OK);
  EXPECT_EQ(Boxes("text"), (std::vector<std::string>{"ZYNFeatPropEditor_msg.invalidName.Text"}));
  // The tree is redrawn only for a name that was really taken. Here the alias reads "Lon" instead
  // of "Longer", so the user gets a box and the call still returns S_OK.
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 0);
}

}  // namespace
