// The drafting editor list: the sheet editor by its record level, the hooks
// in their places, and nothing at all when the list is not available.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimRecords.h"
#include "ZYNDrwRootPropertiesAdapter.h"

namespace {

// Root properties whose hooks append a marker each and count their calls.
class Roots : public ZYNDrwRootPropertiesAdapter {
 public:
  // The three hooks leave different markers, so a marker's position in the finished list shows
  // when its hook ran.
  void AddEditorsAfterSheetEditor(ZYNListValZYNString& names) override { Hook(names, "afterSheet"); }
  void AddEditorsAtEnd(ZYNListValZYNString& names) override { Hook(names, "atEnd"); }
  void AddEditorsAfterDraftingEditors(ZYNListValZYNString& names) override { Hook(names, "afterDrafting"); }
  bool IsListOfEditorsAvailable() override { return available; }

  bool available = true;
  // When false the hooks are still recorded but add nothing, which leaves the adapter's own names
  // alone.
  bool marks = true;
  std::vector<std::string> hooks;

 private:
  // Records the call before looking at marks, so the order of the hooks can be checked even when
  // the list shows no trace of them.
  void Hook(ZYNListValZYNString& names, const char* hook) {
    hooks.emplace_back(hook);
    if (marks) names.Append(ZYNString(hook));
  }
};

// The list counts from 1 and the vector from 0, so list[1] becomes names[0]. The positions in the
// tests are those of the vector.
std::vector<std::string> Names(Roots& roots) {
  std::vector<std::string> out;
  const ZYNListValZYNString list = roots.GetListOfEditors();
  for (int i = 1; i <= list.Size(); ++i) out.push_back(list[i]);
  return out;
}

// Returns each position at which the name occurs. Comparing with {"10"} thus checks the place and
// that there is no duplicate, and an empty result means the name is absent.
std::vector<std::string> Index(const std::vector<std::string>& names, const std::string& name) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) out.push_back(std::to_string(i));
  return out;
}

TEST(RootPropertiesAdapter, SheetEditorThenTheDraftingEditorsAndTheClosingOnesWithTheHooksBetween) {
  auto* roots = new Roots();
  const std::vector<std::string> names = Names(*roots);
  // The sheet editor is at 0, its mark at 1, the 21 drafting editors at 2 to 22, their mark at 23,
  // the five closing editors at 24 to 28 and the last mark at 29.
  ASSERT_EQ(names.size(), 30u);  // 1 + 21 + 5 and the three marks
  EXPECT_EQ(names[0], "ZYNDrwEditorSheet");
  EXPECT_EQ(names[1], "afterSheet");
  EXPECT_EQ(names[2], "ZYNTPSEditor2DViewFrom3D");
  EXPECT_EQ(names[22], "ZYNDrwEditorArrow");
  EXPECT_EQ(names[23], "afterDrafting");
  EXPECT_EQ(names[24], "ZYNDrwEditGVSStyle");
  EXPECT_EQ(names[28], "ZYNFeatPropEditor");
  EXPECT_EQ(names[29], "atEnd");
  EXPECT_EQ(Index(names, "ZYNDrwDimEditorValueFormat"), (std::vector<std::string>{"10"}));
  EXPECT_EQ(Index(names, "ZYN2DLVisualizationEditor"), (std::vector<std::string>{}));
  EXPECT_EQ(roots->hooks, (std::vector<std::string>{"afterSheet", "afterDrafting", "atEnd"}));
  EXPECT_EQ(sim::records::DeclaredLevels(), (std::vector<std::string>{"ZYN_NewSheetEditor_Record"}));

  // Empty hooks: exactly the 27 names.
  roots->marks = false;
  EXPECT_EQ(Names(*roots).size(), 27u);
  // The object is given back through its reference count and not with delete.
  roots->Release();
}

TEST(RootPropertiesAdapter, OldSheetEditorWithoutTheRecordLevelAndNothingWhenUnavailable) {
  auto* roots = new Roots();
  // Without capturing, the new sheet editor's level does not apply and the old editor takes the
  // first place.
  sim::records::SetCapturing(false);
  std::vector<std::string> names = Names(*roots);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0], "GDPropEditSheet");

  roots->available = false;
  // The first call has already recorded its hooks. They are cleared so that the check below sees
  // only the unavailable case.
  roots->hooks.clear();
  EXPECT_TRUE(Names(*roots).empty());
  EXPECT_TRUE(roots->hooks.empty());
  roots->Release();
}

}  // namespace
