// The engineering-symbol icon box: its buttons for a list of symbols (pixel
// images in the icon size, icons named by image files, skipped symbols), the
// no-symbol button, tooltips, a contextual menu kept first, and selection
// and visibility by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimDialog.h"
#include "SymbolStandardFixture.h"
#include "ZYNDlgContextualMenu.h"
#include "ZYNDrwEngineeringSymbolsIconBox.h"
#include "ZynTest.h"

namespace {

using symboltest::Pixels;
using Box = ZYNDrwEngineeringSymbolsIconBox;

class SymbolIconBox : public symboltest::SymbolStandard {
 protected:
  SymbolIconBox() {
    sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "FLAT", "Flatness");
    sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "NoSymbol", "No symbol");
    sim::dialog::DefineMessage("ZYNDrwEngineeringSymbolsIconBox", "ROUND", "");
  }
  ~SymbolIconBox() override {
    parent = nullptr;
    sim::RunDelayedDestructions();
  }

  HRESULT Update(std::vector<std::string> symbols, unsigned char withNoSymbol, ZYNIDftStandard* on = nullptr) {
    ZYNListValZYNUnicodeString list;
    for (const std::string& s : symbols) list.Append(ZYNUnicodeString(s));
    return box->UpdateWithSymbolList(on ? on : standard.get(), list, withNoSymbol);
  }
  std::vector<std::string> ButtonNames() const {
    std::vector<std::string> out;
    for (ZYNDialog* child : box->GetChildren())
      if (child->IsAKindOf("ZYNDlgPushButton")) out.push_back(child->GetName());
    return out;
  }
  ZYNDlgPushButton* Button(const std::string& name) const {
    return dynamic_cast<ZYNDlgPushButton*>(box->FindChild(ZYNString(name)));
  }

  sim::Ref<ZYNDialog> parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgDialog(nullptr, "Dialog"));
  Box* box = new Box(parent, "Symbols", 0x10, 6);
};

TEST_F(SymbolIconBox, IsAnIconBoxOfItsOwn) {
  EXPECT_STREQ(box->IsA(), "ZYNDrwEngineeringSymbolsIconBox");
  EXPECT_TRUE(box->IsAKindOf("ZYNDlgIconBox"));
  EXPECT_EQ(box->GetNumIconPerRow(), 6);
  EXPECT_EQ(box->GetStyle(), 0x10);
  EXPECT_EQ(box->GetChildCount(), 0);
  EXPECT_EQ(box->GetResourceFilename(0), "ZYNDrwEngineeringSymbolsIconBox");
  EXPECT_EQ(box->GetResourceFilename(1), "ZYNDlgIconBox");
  EXPECT_EQ(box->GetResourceFilename(2), "ZYNDialog");
  EXPECT_EQ(Box::NoSymbol.ToUTF8(), "NoSymbol");
}

TEST_F(SymbolIconBox, OneButtonPerSymbolAfterTheNoSymbolButton) {
  AddPixelSymbol("<FLAT>", 10);
  AddFileSymbol("ROUND", "Round");
  AddPixelSymbol("PLAIN", 20);
  ASSERT_EQ(Update({"<FLAT>", "ROUND", "PLAIN"}, 1), S_OK);
  EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"push0", "push1", "push2", "push3"}));

  ZYNDlgPushButton* none = Button("push0");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetStyle(), 0x80080000);
  EXPECT_EQ(none->GetIconName(), "I_Z3K_InsertSymbol");
  EXPECT_EQ(none->GetSelectedIconName(), "");
  EXPECT_EQ(none->GetShortHelp().ToUTF8(), "No symbol");

  // Pixels in the normal size; the tooltip keyed without the brackets.
  ZYNDlgPushButton* flat = Button("push1");
  EXPECT_EQ(flat->GetPixelImageWidth(), 22);
  EXPECT_EQ(flat->GetPixelImageHeight(), 22);
  EXPECT_EQ(flat->GetPixelImage(), Pixels(22, 10));
  EXPECT_EQ(flat->GetShortHelp().ToUTF8(), "Flatness");
  // An image file: its base name is the icon; an empty catalog text leaves
  // the name as the tooltip.
  ZYNDlgPushButton* round = Button("push2");
  EXPECT_EQ(round->GetIconName(), "Round");
  EXPECT_TRUE(round->GetPixelImage().empty());
  EXPECT_EQ(round->GetShortHelp().ToUTF8(), "ROUND");
  EXPECT_EQ(Button("push3")->GetPixelImage(), Pixels(22, 20));
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Selection by name, in the order of the buttons.
  box->SetSelect(ZYNUnicodeString("ROUND"), 0);
  EXPECT_EQ(box->ZYNDlgIconBox::GetSelect(), 2);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "ROUND");
  box->SetSelect(Box::NoSymbol, 0);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "NoSymbol");
}

TEST_F(SymbolIconBox, TheIconSizeSettingChoosesTheSmallImages) {
  AddPixelSymbol("FLAT", 10);
  AddFileSymbol("ROUND", "Round");
  SetIconSize("small");
  ASSERT_EQ(Update({"FLAT", "ROUND"}, 0), S_OK);
  EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"push1", "push2"}));
  EXPECT_EQ(Button("push1")->GetPixelImageWidth(), 16);
  EXPECT_EQ(Button("push1")->GetPixelImage(), Pixels(16, 11));
  EXPECT_EQ(Button("push2")->GetIconName(), "Round_s");
}

TEST_F(SymbolIconBox, SymbolsWithoutUsableDataGetNoButton) {
  AddPixelSymbol("A", 1);
  AddPixelSymbol("NODATA", 1);
  data->symbols["NODATA"].imageAnswer = 2;
  AddPixelSymbol("FAILING", 1);
  data->symbols["FAILING"].imageAnswer = E_FAIL;
  AddPixelSymbol("SHORT", 1);
  std::vector<unsigned char> shortData = Pixels(22, 1);
  shortData.resize(22 * 3);
  data->symbols["SHORT"].normal = symboltest::Base64(shortData);
  AddPixelSymbol("GARBLED", 1);
  data->symbols["GARBLED"].normal = "====";
  AddPixelSymbol("B", 2);
  ASSERT_EQ(Update({"A", "NODATA", "FAILING", "SHORT", "GARBLED", "B"}, 0), S_OK);
  // The neighbours keep the numbers of their places in the list.
  EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"push1", "push6"}));
  EXPECT_EQ(Button("push6")->GetPixelImage(), Pixels(22, 2));
  // No data is no failure; the failing standard (reported by the read and
  // here), the short data and the undecodable data are.
  EXPECT_EQ(zyntest::FalseAssertions(), 4);
  box->SetSelect(ZYNUnicodeString("B"), 0);
  EXPECT_EQ(box->ZYNDlgIconBox::GetSelect(), 1);
}

TEST_F(SymbolIconBox, AContextualMenuStaysFirstAcrossUpdates) {
  auto* menu = new ZYNDlgContextualMenu(box, "Menu");
  AddPixelSymbol("FLAT", 1);
  AddPixelSymbol("PLAIN", 2);
  ASSERT_EQ(Update({"FLAT", "PLAIN", "FLAT"}, 1), S_OK);
  ASSERT_EQ(Update({"FLAT", "PLAIN"}, 0), S_OK);
  ASSERT_EQ(box->GetChildCount(), 3);
  EXPECT_EQ(box->GetChild(0), menu);
  EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"push1", "push2"}));
  // The replaced buttons left the box and wait for their destruction.
  EXPECT_EQ(sim::RunDelayedDestructions(), 4);

  // The first symbol's button is child 1.
  box->SetSelect(ZYNUnicodeString("FLAT"), 0);
  EXPECT_EQ(box->ZYNDlgIconBox::GetSelect(), 1);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "FLAT");
  box->SetSelect(ZYNUnicodeString("PLAIN"), 0);
  EXPECT_EQ(box->ZYNDlgIconBox::GetSelect(), 2);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "PLAIN");
  // The menu itself selected is no symbol.
  box->ZYNDlgIconBox::SetSelect(0);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "");

  box->SetVisibility(ZYNUnicodeString("PLAIN"), ZYNDlgHide);
  EXPECT_EQ(Button("push2")->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(Button("push1")->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(menu->GetVisibility(), ZYNDlgShow);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(SymbolIconBox, NamesNotInTheBoxChangeNothing) {
  AddPixelSymbol("FLAT", 1);
  ASSERT_EQ(Update({"FLAT"}, 0), S_OK);
  box->SetSelect(ZYNUnicodeString("FLAT"), 0);
  box->SetSelect(ZYNUnicodeString("OTHER"), 1);
  box->SetSelect(Box::NoSymbol, 1);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "FLAT");
  box->SetVisibility(ZYNUnicodeString("OTHER"), ZYNDlgHide);
  EXPECT_EQ(Button("push1")->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // Nothing selected: no name.
  box->ZYNDlgIconBox::SetSelect(-1);
  EXPECT_EQ(box->GetSelect().ToUTF8(), "");
}

TEST_F(SymbolIconBox, SelectingByNameNotifiesWhenAsked) {
  AddPixelSymbol("FLAT", 1);
  ASSERT_EQ(Update({"FLAT"}, 1), S_OK);
  int notified = 0;
  parent->AddAnalyseNotificationCB(box, "ZYNIconBoxSelectNotification",
                                   [&](ZYNCommand*, ZYNNotification*, void*) { ++notified; });
  box->SetSelect(ZYNUnicodeString("FLAT"), 0);
  EXPECT_EQ(notified, 0);
  box->SetSelect(Box::NoSymbol, 1);
  EXPECT_EQ(notified, 1);
}

TEST_F(SymbolIconBox, ANameWithNothingInsideTheBracketsHasNoTooltip) {
  for (const char* name : {"<>", "<", ">"}) AddPixelSymbol(name, 1);
  AddPixelSymbol("<<>>", 2);
  ASSERT_EQ(Update({"<>", "<", ">", "<<>>"}, 0), S_OK);
  EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"push1", "push2", "push3", "push4"}));
  for (const char* button : {"push1", "push2", "push3"}) EXPECT_EQ(Button(button)->GetShortHelp().ToUTF8(), "");
  EXPECT_EQ(zyntest::CountAssertions("", "Empty string"), 3);
  // Only one bracket goes at each end.
  EXPECT_EQ(Button("push4")->GetShortHelp().ToUTF8(), "ZYNDrwEngineeringSymbolsIconBox.<>");
}

TEST_F(SymbolIconBox, StandardsAndSettingsThatCannotBeRead) {
  // No symbols: the standard is not needed.
  EXPECT_EQ(box->UpdateWithSymbolList(nullptr, ZYNListValZYNUnicodeString(), 1), S_OK);
  EXPECT_EQ(ButtonNames(), std::vector<std::string>{"push0"});
  ZYNListValZYNUnicodeString one;
  one.Append("FLAT");
  EXPECT_EQ(box->UpdateWithSymbolList(nullptr, one, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The no-symbol button was made before the failure.
  EXPECT_EQ(ButtonNames(), std::vector<std::string>{"push0"});

  // Without the settings repository each symbol is skipped, reported.
  AddPixelSymbol("FLAT", 1);
  sim::settings::SetMissing("FrameGeneral");
  EXPECT_EQ(Update({"FLAT"}, 0), S_OK);
  EXPECT_TRUE(ButtonNames().empty());
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(SymbolIconBox, TwoContextualMenusAreNotABox) {
  new ZYNDlgContextualMenu(box, "Menu1");
  new ZYNDlgContextualMenu(box, "Menu2");
  AddPixelSymbol("FLAT", 1);
  EXPECT_EQ(Update({"FLAT"}, 0), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(box->GetChildCount(), 2);
}

}  // namespace
