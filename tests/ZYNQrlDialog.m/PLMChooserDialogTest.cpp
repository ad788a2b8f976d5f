// The file-or-product-data chooser: the file dialog with its filters, the
// filter remembered per chooser name, the real path of the chosen file; the
// product-data chooser restricted to knowledge filters on the usage, and the
// one chosen object; calls made before a successful initialisation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "SimFileDialog.h"
#include "SimFiles.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeProxy.h"
#include "SimPLMChooser.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "ZYNDrwPLMChooserDialog.h"
#include "ZYNEnv.h"
#include "ZYNFrmDialog.h"
#include "ZYNIAlias.h"
#include "ZYNSysPreferenceRepository.h"
#include "ZynTempTree.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// Runs the chooser against simulated dialogs and checks both what it tells them and what it
// answers. The first fixture owns the parent window and the father command and shortens the long
// Initialize call, once with generated filters and once with usages; the second adds readers for
// what the simulated product-data chooser was told. A test initialises, shows the dialog, acts as
// the user through the simulation and then reads the selection; the simulated box takes no choice
// before it is shown. The filter position is kept in the preference repository named here and is
// stored at destruction, so tests that read it back close the chooser's scope first.
constexpr const char* kRepository = "ZYNDrwPLMChooserDialog";

// What the chooser's owner sees: a parent window and a father command that
// counts the notifications it is sent.
class ChooserDialogTest : public ::testing::Test {
 protected:
  ChooserDialogTest()
      : window(Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "DrawingCommand"))),
        father(Ref<ZYNCommand>::Adopt(new ZYNCommand(nullptr, "ImportCommand"))) {}

  // Builds two lists of equal length, so the check on list sizes cannot be what fails here. A
  // count of 3 gives the texts "Filter 0" to "Filter 2" with the patterns "*.f0" to "*.f2"; a
  // count of 0 leaves both lists empty, which is a case of its own for the chooser.
  HRESULT InitializeFiles(ZYNDrwPLMChooserDialog& chooser, const ZYNString& name, int filterCount,
                          int defaultFilter = 0, const ZYNUnicodeString& initialPath = ZYNUnicodeString()) {
    ZYNListValZYNUnicodeString texts;
    ZYNListValZYNString patterns;
    for (int i = 0; i < filterCount; ++i) {
      texts.Append(ZYNUnicodeString("Filter " + std::to_string(i)));
      patterns.Append("*.f" + std::to_string(i));
    }
    // The mode byte alone picks the kind of dialog: 1 asks for the file dialog, 0 in the next
    // helper for the product-data chooser.
    const unsigned char fileMode = 1;
    return chooser.Initialize(window.get(), father.get(), name, initialPath, texts, patterns, fileMode, defaultFilter);
  }
  // The usages travel in the argument that carries the file patterns in the other mode, while the
  // texts stay empty. The two lists therefore differ in length, which this mode accepts although
  // file mode refuses it.
  HRESULT InitializeProductData(ZYNDrwPLMChooserDialog& chooser, const ZYNListValZYNString& usages) {
    const unsigned char productData = 0;
    return chooser.Initialize(window.get(), father.get(), "PickReference", ZYNUnicodeString(),
                              ZYNListValZYNUnicodeString(), usages, productData, 0);
  }
  // Has to run before the chooser is initialised, because the starting filter is settled during
  // Initialize. It stores one integer under the chooser's name, in the form Remembered reads back.
  static void Remember(const std::string& name, int position) {
    sim::settings::Preferences(kRepository).WritePreference(name.c_str(), &position, 1);
  }
  // An empty result means the read did not succeed. A stored -1 comes back as -1, so it is not
  // mistaken for a missing preference.
  static std::optional<int> Remembered(const std::string& name) {
    int position = -1;
    if (sim::settings::Preferences(kRepository).ReadPreference(name.c_str(), &position, 1) != S_OK) return {};
    return position;
  }

  // Choosers are locals of the test bodies, so they are destroyed before these two members and can
  // still reach the window and the father while they close.
  Ref<ZYNDlgDialog> window;
  Ref<ZYNCommand> father;
};

// One whole file-mode session: the set-up is checked on the box's record, then a cancel and a
// confirmation are played, and the effects of destruction are checked after the inner scope has
// ended.
TEST_F(ChooserDialogTest, FileModeSetsTheDialogUpAndTheUsersChoiceReachesTheFather) {
  zyntest::TempTree tree;
  tree.File("parts/bracket.f1");
  // The path chosen later passes through this directory and back out of it, so the directory must
  // exist for that path to be resolved.
  tree.Dir("parts/sub");
  int confirmed = 0, cancelled = 0;
  {
    ZYNDrwPLMChooserDialog chooser;
    ASSERT_EQ(InitializeFiles(chooser, "ImportDrawing", 3, 1, ZYNUnicodeString(tree("parts"))), S_OK);
    ASSERT_EQ(sim::filedialog::Boxes().size(), 1u);
    const sim::filedialog::Record& box = sim::filedialog::Boxes()[0];
    EXPECT_EQ(box.name, "ImportDrawing");
    EXPECT_EQ(box.parent, window.get());
    EXPECT_EQ(box.style, 512);
    EXPECT_EQ(box.filterTexts, (std::vector<std::string>{"Filter 0", "Filter 1", "Filter 2"}));
    EXPECT_EQ(box.filterPatterns, (std::vector<std::string>{"*.f0", "*.f1", "*.f2"}));
    EXPECT_EQ(box.position, 1);
    EXPECT_EQ(box.initialPath, tree("parts"));
    // The box has two separate links: the window it is shown over, checked above, and the command
    // that its notifications are meant for, checked here.
    EXPECT_EQ(box.window->GetFather(), father.get());

    // Each getter fills in a notification and the command that sends it. Both senders are the
    // box's window, so only the notification objects tell a confirmation from a cancel.
    ZYNNotification* ok = nullptr;
    ZYNNotification* cancel = nullptr;
    ZYNCommand* okSender = nullptr;
    ZYNCommand* cancelSender = nullptr;
    ASSERT_EQ(chooser.GetDiaOKNotification(ok, okSender), S_OK);
    ASSERT_EQ(chooser.GetDiaCANCELNotification(cancel, cancelSender), S_OK);
    EXPECT_EQ(okSender, box.window);
    EXPECT_EQ(cancelSender, box.window);
    EXPECT_NE(ok, cancel);
    // The comparison adds 1 only if the notification received is the very object the getter
    // returned. Another object of the same class would leave the counter at 0.
    father->AddAnalyseNotificationCB(okSender, "ZYNDiaOKNotification",
                                     [&](ZYNCommand*, ZYNNotification* n, void*) { confirmed += n == ok; });
    father->AddAnalyseNotificationCB(cancelSender, "ZYNDiaCANCELNotification",
                                     [&](ZYNCommand*, ZYNNotification* n, void*) { cancelled += n == cancel; });

    EXPECT_FALSE(sim::filedialog::ChooseFile(box.box, tree("parts/bracket.f1")));  // not shown yet
    ASSERT_EQ(chooser.SetVisibility(ZYNDlgShow), S_OK);
    // The cancel comes first on purpose: the box still takes a file afterwards without being shown
    // again, so one cancel does not use up the dialog.
    ASSERT_TRUE(sim::filedialog::Cancel(box.box));
    // The detour through "sub/.." shows that the answer is the resolved path and not the text that
    // was chosen. The last argument moves the filter from the initial 1 to 2, and this 2 is what
    // must be remembered.
    ASSERT_TRUE(sim::filedialog::ChooseFile(box.box, tree("parts/sub/../bracket.f1"), 2));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
    ZYNUnicodeString path;
    ASSERT_EQ(chooser.GetPathFromSelection(path), S_OK);
    EXPECT_EQ(path.ToUTF8(), tree("parts/bracket.f1"));
  }
  // Destruction keeps the filter in use for the next time, hides and
  // releases the box.
  EXPECT_EQ(Remembered("ImportDrawing"), 2);
  // One save for the whole session, although the filter was set at the start and changed by the
  // user in between.
  EXPECT_EQ(sim::Journal::Count("preference.save"), 1);
  EXPECT_EQ(sim::filedialog::Alive(), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A stored position counts only if it is at least 0 and below the number of filters. With 3
// filters the positions 0 to 2 are good, so the row that stores 3 tests the first value past the
// end.
TEST_F(ChooserDialogTest, TheRememberedFilterIsUsedOnlyWhenItIsOneOfTheFilters) {
  struct Case {
    std::optional<int> stored;
    int filters;
    int defaultFilter;
    int expected;
  };
  const Case cases[] = {
      {2, 3, 0, 2},             // the user's last choice wins over the default
      {std::nullopt, 3, 1, 1},  // nothing remembered: the default
      {3, 3, 1, 1},             // remembered past the filters: the default
      {-1, 3, 2, 2},            // a negative position: the default
      {0, 1, 0, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case needs its own name because the chooser stores its position when the loop body
    // ends. Under a shared name the first case would leave 2 behind, and the second, which expects
    // nothing to be remembered, would find it.
    const std::string name = "Reuse" + std::to_string(++n);
    if (c.stored) Remember(name, *c.stored);
    ZYNDrwPLMChooserDialog chooser;
    ASSERT_EQ(InitializeFiles(chooser, name, c.filters, c.defaultFilter), S_OK);
    // The list keeps the records of the boxes made by earlier cases, so the last one belongs to
    // this case.
    EXPECT_EQ(sim::filedialog::Boxes().back().position, c.expected) << name;
  }
}

// The stored 2 and the default 1 are both different from 0, so the final check shows that neither
// survives: destruction writes 0 over the old value.
TEST_F(ChooserDialogTest, WithoutFiltersNothingIsRememberedOrParentedButThePositionIsStillStored) {
  Remember("NoFilters", 2);
  {
    ZYNDrwPLMChooserDialog chooser;
    ASSERT_EQ(InitializeFiles(chooser, "NoFilters", 0, 1), S_OK);
    const sim::filedialog::Record& box = sim::filedialog::Boxes()[0];
    EXPECT_EQ(box.setFiltersCalls, 0);
    EXPECT_EQ(box.setPositionCalls, 0);
    // A father was passed in, yet it is not linked when there are no filters. Code that waits for
    // notifications at the father must not count on this case.
    EXPECT_EQ(box.window->GetFather(), nullptr);
    EXPECT_FALSE(box.initialPathSet);  // no initial path either
  }
  EXPECT_EQ(Remembered("NoFilters"), 0);
}

// Calls Initialize directly because the helper can only make lists of equal length. Two texts
// against one pattern are refused before any box is created, and the refusal is also reported as
// an assertion.
TEST_F(ChooserDialogTest, FilterListsOfDifferentSizesMakeNoDialog) {
  ZYNDrwPLMChooserDialog chooser;
  ZYNListValZYNUnicodeString texts{ZYNUnicodeString("Drawings"), ZYNUnicodeString("All")};
  ZYNListValZYNString patterns{"*.drw"};
  const unsigned char fileMode = 1;
  EXPECT_EQ(
      chooser.Initialize(window.get(), father.get(), "Mismatch", ZYNUnicodeString(), texts, patterns, fileMode, 0),
      E_FAIL);
  EXPECT_TRUE(sim::filedialog::Boxes().empty());
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Invalid number of filters"), 1);
}

// Two kinds of refusal are kept apart. Calls that need the dialog answer E_FAIL and report
// "Invalid call"; reads of a selection answer E_UNEXPECTED and report a missing pointer.
TEST_F(ChooserDialogTest, CallsBeforeASuccessfulInitialisationAreRefused) {
  ZYNDrwPLMChooserDialog chooser;
  ZYNNotification* notification = nullptr;
  ZYNCommand* sender = nullptr;
  EXPECT_EQ(chooser.SetVisibility(ZYNDlgShow), E_FAIL);
  EXPECT_EQ(chooser.GetDiaOKNotification(notification, sender), E_FAIL);
  EXPECT_EQ(chooser.GetDiaCANCELNotification(notification, sender), E_FAIL);
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Invalid call"), 3);
  // The text is filled beforehand so that a failing read which cleared or overwrote it would be
  // noticed.
  ZYNUnicodeString path("kept");
  EXPECT_EQ(chooser.GetPathFromSelection(path), E_UNEXPECTED);
  EXPECT_EQ(path.ToUTF8(), "kept");
  void* object = nullptr;
  EXPECT_EQ(chooser.GetPLMObjChooserSelection(IID_ZYNBaseUnknown, &object, nullptr), E_UNEXPECTED);
  EXPECT_EQ(object, nullptr);

  // From here the chooser is initialised for real, but the box cannot be made. The same chooser
  // object is used, so the pointer assertions add up with those of the reads above.
  sim::filedialog::SetCreationFails(true);
  EXPECT_EQ(InitializeFiles(chooser, "NoBox", 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);  // the two reads above and the missing box
}

// Three ways to have no path, with two different answers: E_FAIL if nothing was chosen or the file
// does not exist, E_UNEXPECTED if resolving succeeds but yields no text. The caller's "previous"
// must outlive all three.
TEST_F(ChooserDialogTest, APathThatCannotBeResolvedIsNoAnswer) {
  zyntest::TempTree tree;
  ZYNDrwPLMChooserDialog chooser;
  ASSERT_EQ(InitializeFiles(chooser, "Missing", 1), S_OK);
  ASSERT_EQ(chooser.SetVisibility(ZYNDlgShow), S_OK);
  ZYNUnicodeString path("previous");
  // Confirmed without a file, then a file that is not there.
  EXPECT_EQ(chooser.GetPathFromSelection(path), E_FAIL);
  ASSERT_TRUE(sim::filedialog::ChooseFile(sim::filedialog::Current(), tree("absent.drw")));
  EXPECT_EQ(chooser.GetPathFromSelection(path), E_FAIL);
  EXPECT_EQ(path.ToUTF8(), "previous");
  // Resolved without a text: the platform's answer is broken.
  tree.File("there.drw");
  // The file really exists at this point, so the failure can only come from the empty answer
  // arranged here and not from a missing file.
  sim::files::RealPathGivesNothing(tree("there.drw"));
  ASSERT_TRUE(sim::filedialog::ChooseFile(sim::filedialog::Current(), tree("there.drw")));
  EXPECT_EQ(chooser.GetPathFromSelection(path), E_UNEXPECTED);
  EXPECT_EQ(path.ToUTF8(), "previous");
}

// An empty name does not stop the initialisation; it costs one assertion and the dialog is still
// made. The second call is made while the first dialog is showing, so replacing it must also work
// on a visible box.
TEST_F(ChooserDialogTest, ASecondInitialisationReplacesTheFirstDialogAndAnEmptyNameIsReported) {
  ZYNDrwPLMChooserDialog chooser;
  ASSERT_EQ(InitializeFiles(chooser, "", 1), S_OK);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  ASSERT_EQ(chooser.SetVisibility(ZYNDlgShow), S_OK);
  ASSERT_EQ(InitializeFiles(chooser, "Second", 2), S_OK);
  EXPECT_EQ(sim::filedialog::Alive(), 1);
  // The record of the first box stays in the list after the box itself is gone, with its pointer
  // cleared. That is why the second box is found at index 1 although only one is alive.
  EXPECT_EQ(sim::filedialog::Boxes()[0].box, nullptr);
  ZYNNotification* notification = nullptr;
  ZYNCommand* sender = nullptr;
  ASSERT_EQ(chooser.GetDiaOKNotification(notification, sender), S_OK);
  EXPECT_EQ(sender, sim::filedialog::Boxes()[1].window);
}

}  // namespace

namespace {

// Product-data mode: what the chooser is told, and the one object chosen.
class ProductDataChooserTest : public ChooserDialogTest {
 protected:
  static ZYNIPLMChooser* Chooser() { return sim::plmchooser::Current(); }
  // Takes the newest record, so it may be called only after an initialisation has created a
  // chooser; with an empty list there is no last element to refer to.
  static const sim::plmchooser::Record& Told() { return sim::plmchooser::Choosers().back(); }
  // The usages the chooser's filters hold, in order, each marked as a filter.
  static std::vector<std::string> FilterUsages() {
    std::vector<std::string> usages;
    for (const ZYNBaseUnknown* filter : Told().filters) {
      // A null entry or one that is not a simulated object makes the cast give null, and both
      // facets are then null as well.
      auto* owner = dynamic_cast<const Object*>(filter);
      auto* value = owner ? owner->Get<sim::knowledge::ParmValueFacet>() : nullptr;
      auto* parameter = owner ? owner->Get<sim::knowledge::ParmFacet>() : nullptr;
      if (!value || !parameter || value->name != "V_Usage" || parameter->filterMark != 1) {
        // A wrong filter leaves a "?" at its position instead of being skipped, so the comparison
        // in the test fails and shows which filter was wrong.
        usages.push_back("?");
        continue;
      }
      usages.push_back(value->text.ToUTF8());
    }
    return usages;
  }
};

TEST_F(ProductDataChooserTest, TheChooserOffersReferencesFilteredByUsage) {
  ZYNDrwPLMChooserDialog chooser;
  ASSERT_EQ(InitializeProductData(chooser, ZYNListValZYNString{"3DPart", "Drawing"}), S_OK);
  ASSERT_EQ(sim::plmchooser::Alive(), 1);
  const sim::plmchooser::Record& told = Told();
  EXPECT_EQ(told.name, "PickReference");
  EXPECT_EQ(told.parent, window.get());
  ASSERT_EQ(told.types.size(), 1u);
  EXPECT_EQ(sim::knowledge::TypeName(const_cast<ZYNBaseUnknown*>(told.types[0])), "PxrReference");
  EXPECT_EQ(FilterUsages(), (std::vector<std::string>{"3DPart", "Drawing"}));
  // Only a lower bound is checked, since the test does not depend on how often the literals are
  // initialised, only on its having happened.
  EXPECT_GE(sim::knowledge::LiteralsInitialisations(), 1);
  // This value holds while ZYN_WITHOUT_PLMCV2_LA is not set. With the variable set, the next test
  // expects 12, which is 128 less.
  EXPECT_EQ(told.openFlags, 140);
  EXPECT_EQ(told.selectionModes, (std::vector<int>{0, 1}));
  EXPECT_EQ(told.defaultSelectionMode, 0);
  EXPECT_EQ(told.dialog->GetFather(), father.get());

  ZYNNotification* ok = nullptr;
  ZYNCommand* sender = nullptr;
  ASSERT_EQ(chooser.GetDiaOKNotification(ok, sender), S_OK);
  EXPECT_EQ(sender, told.dialog);
  // The chooser passes on the notification of the inner dialog itself and does not make one of its
  // own.
  EXPECT_EQ(ok, told.dialog->GetDiaOKNotification());
  ASSERT_EQ(chooser.SetVisibility(ZYNDlgShow), S_OK);
  EXPECT_EQ(told.dialog->GetVisibility(), ZYNDlgShow);
}

TEST_F(ProductDataChooserTest, UsagesDecideTheFiltersAndTheEnvironmentTheOpenFlags) {
  {
    ZYNDrwPLMChooserDialog chooser;
    ASSERT_EQ(InitializeProductData(chooser, ZYNListValZYNString()), S_OK);
    // With no usages the filter call is left out altogether, which is not the same as setting an
    // empty list.
    EXPECT_EQ(Told().setFiltersCalls, 0);
  }
  // The filter parameter can no longer be made, yet the initialisation below still succeeds: the
  // failure is reported once and the chooser gets no filters.
  sim::knowledge::RefuseParameter("V_Usage");
  ZYNPutEnv("ZYN_WITHOUT_PLMCV2_LA", "1");
  {
    ZYNDrwPLMChooserDialog chooser;
    ASSERT_EQ(InitializeProductData(chooser, ZYNListValZYNString{"3DPart"}), S_OK);
    EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "CKE creation failed"), 1);
    EXPECT_EQ(Told().setFiltersCalls, 0);
    EXPECT_EQ(Told().openFlags, 12);
  }
  // The environment belongs to the process and not to the fixture. If the variable stayed set, a
  // later test that expects the open flags 140 would see 12.
  ZYNPutEnv("ZYN_WITHOUT_PLMCV2_LA", nullptr);
}

TEST_F(ProductDataChooserTest, TheSelectionMustHoldExactlyOneObject) {
  Ref<Object> part = Object::Make("PartReference");
  // Only this object gets the alias, so reading "Bracket" later proves that the returned interface
  // belongs to it.
  sim::knowledge::SetAlias(*part, "Bracket");
  Ref<Object> other = Object::Make("PartReference");
  ZYNDrwPLMChooserDialog chooser;
  ASSERT_EQ(InitializeProductData(chooser, ZYNListValZYNString{"3DPart"}), S_OK);
  ASSERT_EQ(chooser.SetVisibility(ZYNDlgShow), S_OK);

  struct Case {
    std::vector<ZYNBaseUnknown*> chosen;
    IID iid;
    HRESULT expected;
    bool object;
  };
  const Case cases[] = {
      {{}, IID_ZYNIAlias, E_FAIL, false},
      {{part.get()}, IID_ZYNIAlias, S_OK, true},
      {{part.get()}, IID_ZYNIPLMChooser, E_NOINTERFACE, false},
      {{part.get(), other.get()}, IID_ZYNIAlias, E_UNEXPECTED, false},
      {{nullptr}, IID_ZYNIAlias, E_UNEXPECTED, false},
  };
  for (const Case& c : cases) {
    // One chooser serves all the cases; each press replaces the earlier selection, so the cases do
    // not add up.
    ASSERT_TRUE(sim::plmchooser::PressOk(Chooser(), c.chosen));
    // Starting from a non-null value shows that every failing case sets the pointer to null
    // itself.
    void* object = reinterpret_cast<void*>(&chooser);  // never left as it was
    EXPECT_EQ(chooser.GetPLMObjChooserSelection(c.iid, &object, nullptr), c.expected) << c.chosen.size();
    EXPECT_EQ(object != nullptr, c.object);
    if (object) {
      EXPECT_EQ(static_cast<ZYNIAlias*>(object)->GetAlias().ToUTF8(), "Bracket");
      // The successful call hands over a reference that the caller must release. The casts are
      // valid because the one case that yields an object asked for IID_ZYNIAlias.
      static_cast<ZYNIAlias*>(object)->Release();
    }
  }
  EXPECT_EQ(zyntest::FalseAssertions(), 1);    // two chosen
  EXPECT_EQ(zyntest::PointerAssertions(), 1);  // a null entry
  // Placed after the two counts, so that nothing this call reports can change them.
  EXPECT_EQ(chooser.GetPLMObjChooserSelection(IID_ZYNIAlias, nullptr, nullptr), E_UNEXPECTED);
}

TEST_F(ProductDataChooserTest, AMissingFactoryChooserOrTypeFailsTheInitialisation) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* detail;
  };
  const Case cases[] = {
      {"no factory", [] { sim::plmchooser::SetFactoryAvailable(false); }, ""},
      {"no chooser", [] { sim::plmchooser::SetCreationFails(true); }, ""},
      {"no reference type", [] { sim::knowledge::UndefineType("PxrReference"); }, "NULL handler"},
  };
  for (const Case& c : cases) {
    // Takes back the switch thrown by the previous case, which would otherwise fail this one for
    // the wrong reason. The fixture's window and father stay in use across the reset.
    sim::Reset();
    c.arrange();
    {
      ZYNDrwPLMChooserDialog chooser;
      EXPECT_EQ(InitializeProductData(chooser, ZYNListValZYNString{"3DPart"}), E_UNEXPECTED) << c.what;
      EXPECT_EQ(zyntest::CountAssertions("ON POINTER ", c.detail), 1) << c.what;
    }
    // Checked after the inner scope: in the last case the chooser can be created before the type
    // is found missing, and it must not be left over either.
    EXPECT_EQ(sim::plmchooser::Alive(), 0) << c.what;
  }
}

// The inner chooser exists but does not give its window. Initialisation therefore succeeds, and
// the lack shows only when a call needs the window.
TEST_F(ProductDataChooserTest, WithoutTheChoosersWindowCallsAreRefusedAndNothingIsRemembered) {
  sim::plmchooser::SetFailure(sim::plmchooser::Operation::GetDialog, E_FAIL);
  {
    ZYNDrwPLMChooserDialog chooser;
    ASSERT_EQ(InitializeProductData(chooser, ZYNListValZYNString{"3DPart"}), S_OK);
    EXPECT_EQ(chooser.SetVisibility(ZYNDlgShow), E_FAIL);
    EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Invalid call"), 1);
  }
  // Hiding at destruction is refused the same way; nothing is stored.
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Invalid call"), 2);
  EXPECT_EQ(sim::plmchooser::Alive(), 0);
  EXPECT_EQ(sim::Journal::Count("preference.write"), 0);
}

}  // namespace
