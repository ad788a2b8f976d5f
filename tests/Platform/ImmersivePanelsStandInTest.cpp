// The stand-in's user-interface components: instances made from description
// files, their frames, and what a deleted instance still does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SimImmersivePanels.h"
#include "SimReset.h"
#include "ZYNCAfrComponentServices.h"
#include "ZYNIAfrULMImmersiveView.h"
#include "ZYNIULMTreeViewFrame.h"

namespace {

// Makes component instances by name from small description files and follows them through
// creation, use, deletion and reset. The fixture writes a good, a corrupt and an empty file into a
// folder of its own and registers that folder for the lookup, which has to happen before a test
// calls Make. Make gives back its reference at once, so an instance lives on only because the
// platform keeps it under its name; the tests find it again by that name and drive its frame
// through sim::panels.
class ImmersivePanels : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running at the same time from deleting
  // each other's files.
  ImmersivePanels() : folder(std::filesystem::temp_directory_path() / ("zyn-panels-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "good.xml") << "<UIComponents><Component name=\"Panel\"/></UIComponents>";
    // The Component element is never closed, so the file exists but is not well-formed.
    std::ofstream(folder / "corrupt.xml") << "<UIComponents><Component name=\"Panel\">";
    std::ofstream(folder / "empty.xml") << "";
    // The folder that does not exist comes first, so the search must pass over it to reach the
    // real one.
    sim::panels::SetComponentFolders({(folder / "missing").string(), folder.string()});
  }
  ~ImmersivePanels() override { std::filesystem::remove_all(folder); }
  static HRESULT Make(const char* file, const char* component, const char* instance) {
    ZYNICAfrComponent* made = nullptr;
    HRESULT hr = ZYNCAfrComponentServices::ZYNCAfrInstantiateComponent(file, component, instance, &made);
    // The out pointer must be set exactly when the call succeeds; a failure that left an object
    // behind would be caught here for every case.
    EXPECT_EQ(SUCCEEDED(hr), made != nullptr);
    if (made) made->Release();
    return hr;
  }
  std::filesystem::path folder;
};

TEST_F(ImmersivePanels, OnlyADescribedComponentUnderAFreeNameIsMade) {
  struct Case {
    const char* file;
    const char* component;
    const char* instance;
    HRESULT expected;
  } cases[] = {
      {"good.xml", "Panel", "One", S_OK},     {"good.xml", "Panel", "One", E_FAIL},  // the name is taken
      {"good.xml", "Other", "Two", E_FAIL},   {"corrupt.xml", "Panel", "Three", E_FAIL},
      {"empty.xml", "Panel", "Four", E_FAIL}, {"none.xml", "Panel", "Five", E_FAIL},
  };
  // The order of the cases matters: the second fails only because the first has already taken the
  // name One.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.component + " " + c.instance);
    EXPECT_EQ(Make(c.file, c.component, c.instance), c.expected);
  }
  // None of the failed attempts may leave a name registered.
  EXPECT_EQ(sim::panels::Instances(), std::vector<std::string>{"One"});
}

TEST_F(ImmersivePanels, ADeletedInstanceReactsNoMoreThoughItsFrameIsHeld) {
  ASSERT_EQ(Make("good.xml", "Panel", "One"), S_OK);
  ZYNICAfrComponent* found = nullptr;
  ASSERT_EQ(ZYNCAfrComponentServices::ZYNCAfrGetComponent("One", &found), S_OK);
  ZYNICAfrComponent_var component;
  // Attach takes over the reference returned in found, which is why found is not released
  // separately.
  component.Attach(found);
  ZYNIAfrULMImmersiveView_var view(component.get());
  ASSERT_TRUE(view);
  ZYNBaseUnknown* frame = nullptr;
  ASSERT_EQ(view->GetFrame(&frame), S_OK);
  ZYNIULMTreeViewFrame_var treeView(frame);
  // The reference from GetFrame can go now because treeView holds the frame through its own
  // interface.
  frame->Release();
  ASSERT_TRUE(treeView);

  int calls = 0;
  auto count = [](ZYNBaseUnknown*, void* data) { ++*static_cast<int*>(data); };
  // Both callbacks count into the same variable, so one activation and one closing make 2.
  treeView->AddCallback(1, count, &calls);
  treeView->SetCloseCallback(count, &calls);
  ZYNBaseUnknown_var item(static_cast<ZYNBaseUnknown*>(view.get()));
  treeView->SetItems({item});
  ASSERT_TRUE(sim::panels::ActivateItem("One", 1));
  ASSERT_TRUE(sim::panels::ClosePanel("One"));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sim::panels::ActivateItem("One", 2));  // no such item

  EXPECT_EQ(ZYNCAfrComponentServices::ZYNCAfrDeleteComponent("One"), S_OK);
  EXPECT_EQ(ZYNCAfrComponentServices::ZYNCAfrDeleteComponent("One"), E_FAIL);
  EXPECT_FALSE(sim::panels::ActivateItem("One", 1));
  EXPECT_FALSE(sim::panels::ClosePanel("One"));
  // The frame is still held and its callbacks were never removed, yet the count must not move
  // after the deletion.
  EXPECT_EQ(calls, 2);
  treeView->SetItems({});  // the item held the view: let both go
}

TEST_F(ImmersivePanels, InstancesLeftBehindGoAtReset) {
  // One of them without a view, so without a frame either.
  sim::panels::SetInstanceFailure("Bare", sim::panels::InstanceFailure::NoView);
  ASSERT_EQ(Make("good.xml", "Panel", "Bare"), S_OK);
  ASSERT_EQ(Make("good.xml", "Panel", "Full"), S_OK);
  EXPECT_EQ(sim::panels::FrameOf("Bare"), nullptr);
  EXPECT_NE(sim::panels::FrameOf("Full"), nullptr);
  // Counted while both instances exist. The check after the reset asks only for fewer objects, as
  // the number behind an instance is not fixed here.
  const long before = ZYNBaseUnknown::LiveObjects();
  sim::Reset();
  EXPECT_TRUE(sim::panels::Instances().empty());
  EXPECT_LT(ZYNBaseUnknown::LiveObjects(), before);
}

}  // namespace
