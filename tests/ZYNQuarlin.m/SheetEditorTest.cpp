// The sheet editor as the Edit-Properties dialog drives it through the editor
// manager: reading the selected sheets into the page, writing the groups
// shown and not mixed, the scale range and the format lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ZYNQrvServices.m/RecordingManager.h"
#include "SimDialog.h"
#include "SimDialogControls.h"
#include "SimDrafting.h"
#include "SimFormats.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeTypes.h"
#include "SimSettings.h"
#include "SimSheetProperties.h"
#include "SimTolerances.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDrwEditorSheet.h"
#include "ZYNDrwEditorSheetFactory.h"
#include "ZYNDrwFrameSheet.h"
#include "ZYNEditPropertiesDialog.h"
#include "ZYNEditorPage.h"
#include "ZYNIAlias.h"
#include "ZYNIInstance.h"
#include "ZynTest.h"

using namespace sim::drafting;

// Runs the sheet editor against simulated sheets and checks what reaches them. A typical test adds
// sheets to one drawing, opens them as paths in the dialog, inspects the record the page gives
// back, and confirms with OK. The outcome is then read from the facets of the sheets, whose write
// counters tell a value written back unchanged from one never written, and from the journal of
// message boxes. The scale range test bypasses the dialog and calls the editor and its frame
// directly. In the records, state 8 is a defined value and 32 a mixed one, while visibility 2 is
// shown and 4 hidden.
class SheetEditorTest : public ::testing::Test {
 protected:
  // The two tolerances are the lower and upper bound of the scale range, 1e-3 and 1e3, which the
  // text of the range box repeats. The source offers all three formats, so a sheet made with
  // default arguments sits on a format its own source contains.
  void SetUp() override {
    manager = RecordingManager::AttachTo(sim::frame::NewCurrentEditor());
    SetTolerance(6, 1e-3);
    SetTolerance(7, 1e3);
    drawing = NewDrawing("Drawing");
    a4 = MakeFormat("A4", 210, 297, 1);
    a3 = MakeFormat("A3", 297, 420, 1);
    custom = MakeFormat("Mine", 400, 300, 0, true);
    source = MakeFormatSource({a4, a3, custom});
    dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  }
  // A null format means A4. The source is the shared one whatever format is passed, so a format
  // made elsewhere gives a sheet whose format its source does not offer. The scale is set on the
  // facet directly and therefore does not count as a write of the automation facet.
  sim::Object* Sheet(const std::string& name, double scale = 1.0, sim::Object* format = nullptr) {
    sim::Object* s = AddSheet(*drawing, name);
    AddSheetProperties(*s, format ? format : a4.get(), source.get());
    s->Get<SheetFacet>()->scale = scale;
    return s;
  }
  // Builds drawing, optional father, leaf, in that order, so the leaf is the last element, the one
  // the editor's filter looks at. The handle must hold its own reference before Release gives up
  // the one that came with new.
  ZYNBaseUnknown_var Path(sim::Object* leaf, sim::Object* father = nullptr) {
    auto* path = new ZYNPathElement(drawing.get());
    if (father) path->AddChildElement(father);
    path->AddChildElement(leaf);
    ZYNBaseUnknown_var handle(path);
    path->Release();
    return handle;
  }
  ZYNListValZYNBaseUnknown_var Paths(std::initializer_list<sim::Object*> sheets) {
    ZYNListValZYNBaseUnknown_var out;
    for (sim::Object* s : sheets) out.Append(Path(s));
    return out;
  }
  // Opens the sheet page; true when the manager gave the editor and the page
  // was built.
  bool Open(const ZYNListValZYNBaseUnknown_var& selection) {
    return dialog->Open({"ZYNDrwEditorSheet"}, selection) == 1 && Frame() != nullptr;
  }
  // Looked up again on each call, so after a second Open it answers for the new page. It is null
  // without a first page or without the frame on it; Shown and Control use the result unchecked,
  // so call them only after an Open that succeeded.
  ZYNDrwFrameSheet* Frame() {
    ZYNEditorPage* page = dialog->GetTabPage(1);
    return page ? dynamic_cast<ZYNDrwFrameSheet*>(page->FindChild("ZYNDrwFrameSheet")) : nullptr;
  }
  // Holds only what GetValues reads from the controls. Fields that merely travel to the frame,
  // such as the list of formats, keep their defaults here.
  ZYNDrwSheetEditorValues Shown() {
    ZYNDrwSheetEditorValues v;
    Frame()->GetValues(v);
    return v;
  }
  template <class T = ZYNDialog>
  T* Control(const char* name) {
    // Null both for an unknown name and for a control of another class than T.
    return dynamic_cast<T*>(Frame()->FindChild(name));
  }
  static std::string Alias(sim::Object* o) {
    return ZYNIAlias_var(static_cast<ZYNBaseUnknown*>(o))->GetAlias().ToUTF8();
  }

  RecordingManager* manager = nullptr;
  sim::Ref<sim::Object> drawing, a4, a3, custom, source;
  sim::Ref<ZYNEditPropertiesDialog> dialog;
};

TEST_F(SheetEditorTest, FactoryMakesTheEditorForItsNameOnly) {
  auto factory = sim::Ref<ZYNDrwEditorSheetFactory>::Adopt(
      static_cast<ZYNDrwEditorSheetFactory*>(ZYNDrwEditorSheetFactory::CreateItself()));
  EXPECT_TRUE(factory->Support(ZYNUnicodeString("ZYNDrwEditorSheet")));
  EXPECT_FALSE(factory->Support(ZYNUnicodeString("ZYN2DLVisualizationEditor")));
  // An interface the editor does not have must yield null and also leave the count of live objects
  // as it was, so an editor made just to be asked for it has to be released again.
  const long before = sim::LiveObjects();
  EXPECT_EQ(factory->Create(ZYNUnicodeString("ZYNINotAnInterface")), nullptr);
  EXPECT_EQ(sim::LiveObjects(), before);
  ZYNBaseUnknown_var made;
  // Create hands over a reference, and Attach takes it without adding another.
  made.Attach(factory->Create(ZYNUnicodeString("ZYNIEditProperties")));
  ZYNIEditProperties_var editor(made.get());
  ASSERT_TRUE(editor);
  // The tie is chained: the same editor answers with the same forwarder.
  ZYNIEditProperties_var again(made.get());
  EXPECT_EQ(again.get(), editor.get());
  EXPECT_STREQ(ZYNDrwEditorSheet::MetaObject()->GetLateType(), "ZYNnull");
  EXPECT_EQ(ZYNDrwEditorSheet::MetaObject()->GetBase(), ZYNEditor::MetaObject());
}

TEST_F(SheetEditorTest, FilterKeepsOnlyPathsEndingOnASheet) {
  sim::Object* sheet = Sheet("Sheet.1");
  sim::Object* view = AddView(*sheet, "Front");
  // Of the three elements, a path ending on a view, a path ending on a sheet and a null one, just
  // the second may survive. The view's path does contain the sheet, so containing one is not
  // enough.
  ASSERT_TRUE(Open({Path(view, sheet), Path(sheet), ZYNBaseUnknown_var()}));
  const ZYNListValZYNBaseUnknown_var* kept = dialog->GetTabObjects(1);
  ASSERT_EQ(kept->Size(), 1);
  // The list counts from 1, whereas the path below counts from 0 and has its last element at
  // GetSize() - 1.
  auto* keptPath = ZYNSysDynamicCast<ZYNPathElement>((*kept)[1].get());
  ASSERT_NE(keptPath, nullptr);
  EXPECT_EQ((*keptPath)[keptPath->GetSize() - 1], static_cast<ZYNBaseUnknown*>(sheet));
  EXPECT_FALSE(ZYNDrwEditorSheet::GetSheetOfPath(Path(view, sheet)));
  EXPECT_TRUE(ZYNDrwEditorSheet::GetSheetOfPath(Path(sheet)));
  // An element that is not a path is refused.
  const std::size_t before = zyntest::Assertions().size();
  EXPECT_FALSE(ZYNDrwEditorSheet::GetSheetOfPath(ZYNBaseUnknown_var(sheet)));
  EXPECT_FALSE(ZYNDrwEditorSheet::GetSheetOfPath(ZYNBaseUnknown_var()));
  EXPECT_EQ(zyntest::Assertions().size(), before + 2);
}

TEST_F(SheetEditorTest, CommonValuesAreShownAndMixedOnesMarked) {
  sim::Object* s1 = Sheet("Sheet.1", 1.0);
  sim::Object* s2 = Sheet("Sheet.2", 2.0);
  s2->Get<DftSheetFacet>()->projection = 0;
  // One differing coordinate is enough to mark its own field: 5 against 6 makes the X position
  // mixed.
  s1->Get<PrintAreaFacet>()->area[0] = 5;
  s2->Get<PrintAreaFacet>()->area[0] = 6;
  ASSERT_TRUE(Open(Paths({s1, s2})));
  ZYNDrwSheetEditorValues v = Shown();
  EXPECT_EQ(v._nameState, 32);
  EXPECT_EQ(v._name.ToUTF8(), "");
  EXPECT_EQ(v._scaleState, 32);
  EXPECT_EQ(v._projectionState, 8);
  EXPECT_EQ(v._printAreaXState, 32);
  EXPECT_EQ(v._formatState, 8);
  // Both sides are turned into the same interface before comparing, because pointers to different
  // interfaces of one object need not be equal.
  EXPECT_EQ(ZYNIDibFormat_var(v._format.get()).get(), ZYNIDibFormat_var(a4.get()).get());
}

TEST_F(SheetEditorTest, ConfirmWritesTypedValuesAndSkipsMixedGroups) {
  sim::Object* s1 = Sheet("Sheet.1", 1.0);
  sim::Object* s2 = Sheet("Sheet.2", 2.0);
  ASSERT_TRUE(Open(Paths({s1, s2})));
  // Mixed scale, untouched: nothing written. Generative positioning is common.
  ZYNDrwSheetEditorValues v = Shown();
  EXPECT_EQ(v._generativeState, 8);
  dialog->OK();
  // The scales 1 and 2 are mixed and must both survive OK; writing the page's single value would
  // make the sheets alike. The names are mixed too, so the aliases stay as they were.
  EXPECT_EQ(s1->Get<SheetFacet>()->scale, 1.0);
  EXPECT_EQ(s2->Get<SheetFacet>()->scale, 2.0);
  EXPECT_EQ(s1->Get<AutomationSheetFacet>()->writes, 0);
  EXPECT_EQ(Alias(s1), "Sheet.1");
  EXPECT_EQ(Alias(s2), "Sheet.2");
  // Both sheets are on A4, so the format is common and defined, yet confirming it unchanged must
  // not write it again.
  EXPECT_EQ(s1->Get<SheetFormatFacet>()->formatWrites, 0);
  // The update is launched even though neither scale, name nor format was written.
  EXPECT_TRUE(manager->Called("LaunchDifUpdate(true,false)"));
}

TEST_F(SheetEditorTest, CommonScaleIsWrittenToEverySheetWithinRange) {
  sim::Object* s1 = Sheet("Sheet.1", 0.5);
  sim::Object* s2 = Sheet("Sheet.2", 0.5);
  ASSERT_TRUE(Open(Paths({s1, s2})));
  EXPECT_EQ(Shown()._scaleState, 8);
  EXPECT_EQ(Shown()._scale, 0.5);
  dialog->OK();
  // A common scale is written back even when the user did not touch it: the value stays 0.5 but
  // the counter goes to 1. Compare the mixed case, where it stays 0.
  EXPECT_EQ(s1->Get<AutomationSheetFacet>()->writes, 1);
  EXPECT_EQ(s2->Get<SheetFacet>()->scale, 0.5);
  EXPECT_TRUE(sim::Journal::Of("notify").empty());
}

// The scale applier as the frame hands it over: out of range and non-finite
// scales show the box and write nothing; a scale no sheet gave is not written.
TEST_F(SheetEditorTest, ScaleOutsideTheRangeShowsTheBoxAndWritesNone) {
  struct Case {
    double scale;
    int state;
    bool box;
  };
  // The bounds belong to the range: 1e-3 and 1e3 are accepted, 1e-4 and 1e4 show the box. The last
  // case is well inside the range but carries state 16, so it must be neither written nor
  // reported.
  const Case cases[] = {{1e-4, 8, true}, {1e4, 8, true}, {1e-3, 8, false}, {1e3, 8, false}, {5.0, 16, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // Without this the box of an earlier case would still be in the journal and be counted for the
    // next one.
    sim::Journal::Clear();
    sim::Object* s = Sheet("S", 1.0);
    // The editor is taken through its steps by hand: build the frame, read the sheets into it,
    // change the record, apply. Reading has to come before the change, since it fills the frame
    // from the sheet and would overwrite it.
    ZYNDrwEditorSheet* editor = new ZYNDrwEditorSheet();
    sim::Ref<ZYNDlgDialog> window = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "W"));
    auto* page = new ZYNEditorPage(window.get(), "P");
    editor->BuildEditorFrame(page);
    ZYNListValZYNBaseUnknown_var paths = Paths({s});
    editor->SetPropertyValue(paths, ZYNModeRead);
    auto* frame = dynamic_cast<ZYNDrwFrameSheet*>(page->FindChild("ZYNDrwFrameSheet"));
    ZYNDrwSheetEditorValues v;
    frame->GetValues(v);
    // Only scale and state are replaced in the record just read, so the other groups go back to
    // the frame as the sheet gave them.
    v._scale = c.scale;
    v._scaleState = c.state;
    frame->SetValues(v);
    editor->ApplyModification(paths);
    const bool written = s->Get<AutomationSheetFacet>()->writes > 0;
    EXPECT_EQ(!sim::Journal::Of("notify").empty(), c.box);
    // For 1e-3 with state 8 there is no box and a write is expected; for 5.0 with state 16 there
    // is no box either, but no write.
    EXPECT_EQ(written, !c.box && c.state == 8);
    if (c.box) {
      EXPECT_EQ(sim::Journal::Of("notify")[0]["text"], "ZYNDrwFrameSheet.InvalidScaleText[1.0e-03|1.0e+03]");
    }
    // Gives up the reference from new while the window, and with it the page, is still alive; the
    // window goes at the end of the loop body.
    editor->Release();
  }
}

TEST_F(SheetEditorTest, TypedNameIsCorrectedAgainstSiblings) {
  sim::Object* s1 = Sheet("Sheet.1");
  sim::Object* s2 = Sheet("Sheet.2");
  // With this setting on, one name typed for two sheets may not end up identical on both.
  sim::settings::SetInt("DraftingOptions", "SheetNameUnicitySetting", 1);
  ASSERT_TRUE(Open(Paths({s1, s2})));
  ASSERT_TRUE(sim::dialog::TypeText(Control<ZYNDlgEditor>("NameEditor"), ZYNUnicodeString("Main")));
  dialog->OK();
  EXPECT_NE(Alias(s1), Alias(s2));
  // A prefix test: rfind from position 0 can match only at the start. The text added to make the
  // names differ is left open, so its form can change without breaking this test.
  EXPECT_EQ(Alias(s1).rfind("Main", 0), 0u);
  EXPECT_EQ(Alias(s2).rfind("Main", 0), 0u);
  EXPECT_GE(s1->Get<RedrawFacet>()->redraws, 1);
}

TEST_F(SheetEditorTest, FormatListsKeepOnlySharedFormats) {
  sim::Object* s1 = Sheet("Sheet.1");
  sim::Object* s2 = AddSheet(*drawing, "Sheet.2");
  // A second A4 object with the same name, size and mode as the first. The sources share no object
  // at all, so formats have to be matched by what they describe and not by identity; A3, Mine and
  // B5 each occur in one source only and drop out, which leaves one line.
  auto otherA4 = MakeFormat("A4", 210, 297, 1);
  auto otherSource = MakeFormatSource({otherA4, MakeFormat("B5", 176, 250, 1)});
  AddSheetProperties(*s2, otherA4.get(), otherSource.get());
  ASSERT_TRUE(Open(Paths({s1, s2})));
  ZYNDrwSheetEditorValues v = Shown();
  EXPECT_EQ(Control<ZYNDlgCombo>("FormatCombo")->GetLineCount(), 1);
  EXPECT_EQ(v._formatState, 8);
}

TEST_F(SheetEditorTest, SheetWithoutFormatSourceHidesTheFormatGroup) {
  sim::Object* s1 = Sheet("Sheet.1");
  // The sheet keeps its A4 format and loses just the source. That alone must hide the group, and a
  // hidden group is not written on OK.
  s1->Get<SheetFormatFacet>()->source = sim::Ref<ZYNBaseUnknown>();
  ASSERT_TRUE(Open(Paths({s1})));
  EXPECT_EQ(Shown()._formatVisibility, 4);
  dialog->OK();
  EXPECT_EQ(s1->Get<SheetFormatFacet>()->formatWrites, 0);
}

TEST_F(SheetEditorTest, LayoutSheetInstancesFollowTheirLayout) {
  auto good = NewLayoutSheet("L1", true);
  auto refused = NewLayoutSheet("L2", false);
  ASSERT_TRUE(Open({Path(good.get()), Path(refused.get())}));
  ZYNDrwSheetEditorValues v = Shown();
  EXPECT_EQ(v._scaleVisibility, 4);
  EXPECT_EQ(v._projectionVisibility, 4);
  // The same two sheets in reverse order turn the scale group from hidden to shown, so the order
  // of the selection matters and must not be changed on the way to the editor.
  ASSERT_TRUE(Open({Path(refused.get()), Path(good.get())}));
  EXPECT_EQ(Shown()._scaleVisibility, 2);
}

TEST_F(SheetEditorTest, ScaleNoSheetGaveIsNeverWritten) {
  sim::Object* failing = Sheet("Sheet.1", 1.0);
  // Two ways of giving no scale: a query that fails and one that succeeds with 0. Neither may
  // count as a value, or OK would write a made-up scale to both sheets.
  failing->Get<SheetFacet>()->scaleAnswer = E_FAIL;
  sim::Object* zero = Sheet("Sheet.2", 0.0);
  ASSERT_TRUE(Open(Paths({failing, zero})));
  dialog->OK();
  EXPECT_EQ(failing->Get<AutomationSheetFacet>()->writes, 0);
  EXPECT_EQ(zero->Get<AutomationSheetFacet>()->writes, 0);
  EXPECT_EQ(zero->Get<SheetFacet>()->scale, 0.0);
}

TEST_F(SheetEditorTest, FormatMissingFromItsSourceLeavesTheOtherGroupsWritable) {
  // Not in the source that Sheet attaches, so the format combo has no line for it. The scale must
  // still be written once, and the sheet must keep this format rather than fall back to one that
  // is offered.
  auto stray = MakeFormat("Stray", 100, 100, 0);
  sim::Object* s = Sheet("Sheet.1", 0.5, stray.get());
  ASSERT_TRUE(Open(Paths({s})));
  dialog->OK();
  EXPECT_EQ(s->Get<AutomationSheetFacet>()->writes, 1);
  EXPECT_EQ(s->Get<SheetFormatFacet>()->formatWrites, 0);
  EXPECT_EQ(ZYNIDibFormat_var(s->Get<SheetFormatFacet>()->format.get()).get(), ZYNIDibFormat_var(stray.get()).get());
}

// A first sheet that is not a drafting sheet names the sheets by their
// product-data logical name.
TEST_F(SheetEditorTest, LayoutSheetsAreNamedByTheirLogicalNameAttribute) {
  auto knowledgeType = sim::knowledge::NewType("V_Name", {{"V_Name", "Title"}});
  auto adpType = sim::plm::NewAdpType(knowledgeType.get());
  auto l1 = NewLayoutSheet("L1");
  auto l2 = NewLayoutSheet("L2");
  sim::plm::MakeComponent(*l1, adpType.get(), {{"V_Name", "Same"}});
  sim::plm::MakeComponent(*l2, adpType.get(), {{"V_Name", "Same"}});
  // Attach takes over the reference returned by the lookup. A missing attribute becomes a readable
  // marker instead of a null access.
  auto logicalName = [](sim::Object* o) {
    ZYNIValue_var value;
    value.Attach(ZYNIInstance_var(static_cast<ZYNBaseUnknown*>(o))->GetAttributeValue("V_Name"));
    return value ? value->GetValueText().ToUTF8() : std::string("<none>");
  };
  ASSERT_TRUE(Open({Path(l1.get()), Path(l2.get())}));
  ZYNDrwSheetEditorValues v = Shown();
  EXPECT_EQ(v._name.ToUTF8(), "Same");
  EXPECT_EQ(v._nameVisibility, 2);
  ASSERT_TRUE(sim::dialog::TypeText(Control<ZYNDlgEditor>("NameEditor"), ZYNUnicodeString("Renamed")));
  dialog->OK();
  // Both sheets get the typed text as it is. The new name goes to the attribute, which is why the
  // alias checked below is still L1.
  EXPECT_EQ(logicalName(l1.get()), "Renamed");
  EXPECT_EQ(logicalName(l2.get()), "Renamed");
  EXPECT_EQ(l2->Get<RedrawFacet>()->redraws, 1);
  EXPECT_EQ(Alias(l1.get()), "L1");
  // Without the attribute lookup the name group is hidden.
  auto plain = NewLayoutSheet("Plain");
  ASSERT_TRUE(Open({Path(plain.get())}));
  EXPECT_EQ(Shown()._nameVisibility, 4);
}
