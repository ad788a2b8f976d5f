// The stand-in's core services: module registration, settings, commands and
// notifications, notification boxes and catalogs, paths and selection sets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SimCommand.h"
#include "SimDialog.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimSettings.h"
#include "ZYNCommand.h"
#include "ZYNDialog.h"
#include "ZYNDictionary.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNPathElement.h"
#include "ZYNSettingRepository.h"

namespace {

const IID IID_ModuleProbe = {0x7E570010, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0x10}};
// A null factory is enough, because the tests look the entry up by its type name and never create
// an object through it.
ZYNBaseUnknown* MakeNothing() { return nullptr; }
void RegisterProbe() { ZYNFillDictionary("ProbeType", IID_ModuleProbe, &MakeNothing, nullptr); }
void DeclareProbe() { ZYNDeclareInterface("ZYNIModuleProbe", IID_ModuleProbe, "Probe", nullptr); }

// Scans the whole dictionary by late type, so the same check serves while the module lives and
// after it has gone.
bool HasProbeEntry() {
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.lateType == "ProbeType") return true;
  return false;
}

TEST(Module, RunsTheNullBoundedTableAndWithdrawsItsRegistrationsWhenUnloaded) {
  // Two functions stand before the null and one after it. A module that went by the array's length
  // would run RegisterProbe twice and not report 2.
  const ZYNRegistrationFunction table[] = {&RegisterProbe, &DeclareProbe, nullptr, &RegisterProbe};
  {
    // The inner block ends the module's life. Its destructor has to undo the dictionary entry, the
    // interface declaration and its own name, which the three checks after the block look up
    // again.
    ZYNOMModule module("Probe", table);
    EXPECT_EQ(module.GetRegistrationCount(), 2);  // stops at the null entry
    EXPECT_TRUE(HasProbeEntry());
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_NE(ZYNFindInterface(IID_ModuleProbe), nullptr);
    EXPECT_EQ(ZYNFindInterface(IID_ModuleProbe)->module, "Probe");
    EXPECT_EQ(ZYNOMModule::Find("Probe"), &module);
  }
  EXPECT_FALSE(HasProbeEntry());
  EXPECT_EQ(ZYNFindInterface(IID_ModuleProbe), nullptr);
  EXPECT_EQ(ZYNOMModule::Find("Probe"), nullptr);
}

TEST(Settings, ReadsTypedAttributesAndKeepsThePresetDefaultOtherwise) {
  sim::settings::SetInt("DraftingOptions", "DimForce2D", 0);
  sim::settings::SetDouble("DraftingOptions", "ManipRefSize", 3.5);
  sim::settings::SetText("DraftingOptions", "Path", std::vector<std::string>{"a", "b"});
  ZYNSysSettingRepository* repo = ZYNSysSettingRepository::GetRepository("DraftingOptions", 0);
  ASSERT_NE(repo, nullptr);
  // The start value differs from the stored 0, so reading 0 back proves that ReadAttr wrote to the
  // variable.
  int i = 7;
  EXPECT_EQ(repo->ReadAttr("DimForce2D", &i, 1), 1);
  EXPECT_EQ(i, 0);
  double d = 1;
  // DimForce2D was stored as an int. Asking for it as a double returns 0 and must leave d at 1,
  // which is how callers keep their preset defaults.
  EXPECT_EQ(repo->ReadAttr("DimForce2D", &d, 1), 0);  // another type: nothing read
  EXPECT_EQ(d, 1);
  EXPECT_EQ(repo->ReadAttr("ManipRefSize", &d, 1), 1);
  EXPECT_EQ(d, 3.5);
  int missing = 20;
  EXPECT_EQ(repo->ReadAttr("NoSuchKey", &missing, 1), 0);
  EXPECT_EQ(missing, 20);
  ZYNUnicodeString texts[3];
  // The array has room for three but two texts are stored. The return value counts what was read,
  // not the capacity.
  EXPECT_EQ(repo->ReadAttr("Path", texts, 3), 2);
  EXPECT_EQ(texts[1], ZYNUnicodeString("b"));
}

TEST(Settings, WritesAndSavesAreRecordedAndLocksAreInformation) {
  sim::settings::Lock("FrameGeneral", "Locked");
  ZYNSysSettingRepository* repo = ZYNSysSettingRepository::GetRepository("FrameGeneral", 0);
  ZYNSettingInfo info;
  ZYNString state;
  ASSERT_EQ(repo->GetInfo("Locked", &info, 0), S_OK);
  info.MapLock(state);
  EXPECT_EQ(state, "Locked");
  // Nothing has stored or locked Free yet, and GetInfo still succeeds and reports it as unlocked.
  ASSERT_EQ(repo->GetInfo("Free", &info, 0), S_OK);
  info.MapLock(state);
  EXPECT_EQ(state, "Unlocked");
  int value = 1;
  EXPECT_EQ(repo->WriteAttr("Free", &value, 1), 1);
  EXPECT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(sim::settings::GetInt("FrameGeneral", "Free"), std::vector<int>{1});
  // Exactly one write is expected, so neither the Lock call nor the GetInfo calls may be journaled
  // as writes. The int value is recorded as text.
  auto writes = sim::Journal::Of("setting.write");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0]["key"], "Free");
  EXPECT_EQ(writes[0]["value"], "1");
  EXPECT_EQ(sim::Journal::Count("setting.save"), 1);
  // The failure is switched on after the save count was checked, so the count of 1 covers the
  // successful save alone.
  repo->_failSave = true;
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  // Comes last because from here on the repository can no longer be looked up by name.
  sim::settings::SetMissing("FrameGeneral");
  EXPECT_EQ(ZYNSysSettingRepository::GetRepository("FrameGeneral", 0), nullptr);
}

// Looks for leftovers of the test that wrote Free and then marked FrameGeneral as missing. Neither
// may survive into this one. Run by itself the test has nothing to detect.
TEST(Settings, ResetForgetsEverything) {
  EXPECT_FALSE(sim::settings::Has("FrameGeneral", "Free"));
  EXPECT_NE(ZYNSysSettingRepository::GetRepository("FrameGeneral", 0), nullptr);
}

TEST(Preferences, ReadWriteAndPresence) {
  ZYNSysPreferenceRepository* prefs = ZYNSysPreferenceRepository::GetPreferenceRepository("DraftingSession");
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->IsPresent("ContextBarCustoAvailability", "int"), 0);
  const int values[] = {0, 5};
  EXPECT_EQ(prefs->WritePreference("ContextBarCustoAvailability", values, 2), S_OK);
  // Presence depends on the type as well as the name: the value was written from ints, so the same
  // name asked for as ZYNString is absent.
  EXPECT_EQ(prefs->IsPresent("ContextBarCustoAvailability", "int"), 1);
  EXPECT_EQ(prefs->IsPresent("ContextBarCustoAvailability", "ZYNString"), 0);
  int read[2] = {9, 9};
  EXPECT_EQ(prefs->ReadPreference("ContextBarCustoAvailability", read, 2), S_OK);
  EXPECT_EQ(read[1], 5);
  EXPECT_EQ(prefs->SaveRepository(nullptr), S_OK);
  EXPECT_EQ(sim::Journal::Count("preference.save"), 1);
}

// Records how often its handler ran and with which arguments, so a test can tell which command in
// a chain handled a notification and through which registration.
class Receiver : public ZYNCommand {
 public:
  using ZYNCommand::ZYNCommand;
  void OnNotification(ZYNCommand*, ZYNNotification* n, void* data) {
    ++received;
    lastData = data;
    last = n;
  }
  int received = 0;
  void* lastData = nullptr;
  ZYNNotification* last = nullptr;
};

// The chain is sender, middle, top. The climb starts at the command passed to SendNotification,
// here middle, and goes on to top because middle has no handler yet.
TEST(Commands, NotificationsGoUpTheFathersToTheFirstThatHandlesThem) {
  auto* top = new Receiver(nullptr, "Top");
  auto* middle = new Receiver(top, "Middle");
  auto* sender = new ZYNCommand(middle, "Sender");
  auto* notification = new ZYNNotification();
  int tag = 0;
  // This handler is filtered by sender and notification type. The cast turns a Receiver member
  // into a ZYNCommand member pointer, which is valid only because the command it is called on
  // really is a Receiver.
  top->AddAnalyseNotificationCB(sender, "ZYNNotification", static_cast<ZYNCommand::Method>(&Receiver::OnNotification),
                                &tag);
  sender->SendNotification(middle, notification);
  EXPECT_EQ(middle->received, 0);
  EXPECT_EQ(top->received, 1);
  EXPECT_EQ(top->lastData, &tag);
  EXPECT_EQ(top->last, notification);
  // A handler on the receiver itself stops the climb.
  int id = middle->AddAnalyseNotificationCB(nullptr, static_cast<ZYNNotification*>(nullptr),
                                            static_cast<ZYNCommand::Method>(&Receiver::OnNotification), nullptr);
  // The registration on middle names no sender and no notification, so it accepts this one. The
  // count of top stays at 1.
  sender->SendNotification(middle, notification);
  EXPECT_EQ(middle->received, 1);
  EXPECT_EQ(top->received, 1);
  // The id returned at registration selects the handler to remove. With it gone the next send
  // climbs to top again, whose count goes from 1 to 2.
  middle->RemoveAnalyseNotificationCB(id);
  sender->SendNotification(middle, notification);
  EXPECT_EQ(top->received, 2);
  EXPECT_EQ(sim::Journal::Of("notification.send")[0]["to"], "Middle");
  // The same notification served all three sends, so it is queued for deletion only now.
  // EndTransaction returns 1 for that single object.
  ZYNCleaner::DeleteOnTransactionEnd(notification);
  EXPECT_EQ(sim::EndTransaction(), 1);
  sender->Release();
  middle->Release();
  top->Release();
}

TEST(Dialogs, ChildrenDieWithTheirParentAndDelayedDestructionWaitsForTheOccasion) {
  // Later counts are taken relative to this one, so objects alive before the test do not disturb
  // them.
  long before = ZYNBaseUnknown::LiveObjects();
  auto* window = new ZYNDlgDialog(nullptr, "Window");
  auto* frame = new ZYNDlgFrame(window, "Frame");
  // The pointer is not kept, because the parent frame owns the control. FindChild on the window
  // reaches it although it is a grandchild.
  new ZYNDialog(frame, "Control");
  EXPECT_EQ(window->FindChild("Control")->GetDialogParent(), frame);
  EXPECT_EQ(frame->GetSensitivity(), ZYNDlgEnable);
  EXPECT_EQ(frame->GetVisibility(), ZYNDlgShow);
  // The frame leaves its parent's list at once but stays alive until the delayed destructions run.
  // That run returns 1 for the one request, yet the live count drops from 3 to 1 above the
  // baseline, because the control dies with the frame.
  frame->RequestDelayedDestruction();
  EXPECT_EQ(window->GetChildren().size(), 0u);
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before + 3);
  EXPECT_EQ(sim::RunDelayedDestructions(), 1);
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before + 1);
  window->Release();
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before);
}

TEST(Dialogs, NotificationBoxesAreRecordedAndAnswerWhatWasScripted) {
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  ASSERT_NE(frame, nullptr);
  // One answer is scripted for two displays. The first returns 2, and with the script used up the
  // second falls back to 1.
  sim::dialog::ScriptNotifyAnswers({2});
  auto* box = new ZYNDlgNotify(frame->GetMainWindow(), "Warning", 0x8200200);
  EXPECT_EQ(box->DisplayBlocked("text", "title"), 2);
  EXPECT_EQ(box->DisplayBlocked("again", "title"), 1);
  box->RequestDelayedDestruction();
  auto boxes = sim::Journal::Of("notify");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]["parent"], "MainWindow");
  EXPECT_EQ(boxes[0]["name"], "Warning");
  EXPECT_EQ(boxes[0]["style"], "0x8200200");
  EXPECT_EQ(boxes[0]["title"], "title");
  EXPECT_EQ(boxes[0]["text"], "text");
  EXPECT_EQ(boxes[0]["answer"], "2");
  sim::frame::SetFrameAvailable(false);
  EXPECT_EQ(ZYNApplicationFrame::GetFrame(), nullptr);
}

TEST(Dialogs, CatalogAnswersKeysWithParametersOrTheDefinedText) {
  ZYNUnicodeString params[] = {"Small", "Part1", "Normal"};
  // Without a defined text the answer is the catalog and key joined by a dot, with any parameters
  // listed in brackets, so callers can be checked without real catalogs.
  EXPECT_EQ(ZYNMsgCatalog::BuildMessage("ZYNQrlScaleToolbox", "NotCompatibleScale").ToUTF8(),
            "ZYNQrlScaleToolbox.NotCompatibleScale");
  EXPECT_EQ(ZYNMsgCatalog::BuildMessage("Cat", "Key", params, 3).ToUTF8(), "Cat.Key[Small|Part1|Normal]");
  // Placeholders count from 1, so /p1 takes Small and /p3 takes Normal. Part1 is not named by the
  // text and is dropped.
  sim::dialog::DefineMessage("Cat", "Key", "Drawing /p1 and /p3");
  EXPECT_EQ(ZYNMsgCatalog::BuildMessage("Cat", "Key", params, 3).ToUTF8(), "Drawing Small and Normal");
}

TEST(Paths, WalkFromTheLeafOrTheTopAndSearchFromTheLeaf) {
  sim::Ref<sim::Object> drawing = sim::drafting::NewDrawing();
  sim::Object* sheet = sim::drafting::AddSheet(*drawing, "S");
  sim::Object* view = sim::drafting::AddView(*sheet, "V");
  ZYNPathElement path(drawing.get());
  path.AddChildElement(sheet);
  path.AddChildElement(view);
  // The path keeps a cursor. It has to be placed at one end before walking, and a walk past the
  // other end gives null.
  path.InitToLeafElement();
  EXPECT_EQ(path.NextFatherElement(), view);
  EXPECT_EQ(path.NextFatherElement(), sheet);
  EXPECT_EQ(path.NextFatherElement(), drawing.get());
  EXPECT_EQ(path.NextFatherElement(), nullptr);
  path.InitToTopElement();
  EXPECT_EQ(path.NextChildElement(), drawing.get());
  void* found = nullptr;
  ASSERT_EQ(path.Search(IID_ZYNISpecObject, &found), S_OK);
  EXPECT_EQ(static_cast<ZYNBaseUnknown*>(found)->IsEqual(view), 1);  // nearest the leaf
  // The test releases what Search returned, while the result of FindElement below is used without
  // a release.
  static_cast<ZYNBaseUnknown*>(found)->Release();
  EXPECT_EQ(path.FindElement(IID_ZYNISheet), sheet);
  EXPECT_EQ(path.Search(IID_ZYNI2DDetail, &found), E_FAIL);
  ZYNPathElement* clone = path.Clone();
  EXPECT_TRUE(*clone == path);
  // Shortening the clone from three elements to two must leave the original path alone, which
  // makes the two unequal.
  clone->RemoveLeafElement();
  EXPECT_FALSE(*clone == path);
  EXPECT_EQ(clone->GetSize(), 2);

  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  ASSERT_EQ(ZYNFrmEditor::GetCurrentEditor(), editor);
  editor->GetCSO()->AddElement(clone);
  editor->GetCSO()->AddElement(&path);
  EXPECT_EQ(editor->GetCSO()->GetSize(), 2);
  // The copy is another object with the same elements as path. Removal goes by equality, so path
  // leaves the set, while the clone, one element shorter, stays. GetElement counts from 1 and
  // gives null past the end.
  ZYNPathElement copy(path);
  editor->GetCSO()->RemoveElement(&copy);  // an equal path goes
  EXPECT_EQ(editor->GetCSO()->GetSize(), 1);
  EXPECT_EQ(editor->GetCSO()->GetElement(1), clone);
  EXPECT_EQ(editor->GetCSO()->GetElement(2), nullptr);
  clone->Release();
}

TEST(Environment, ReadsLive) {
  EXPECT_EQ(ZYNPutEnv("ZYN_TEST_VARIABLE", "1"), 0);
  ASSERT_NE(ZYNGetEnv("ZYN_TEST_VARIABLE"), nullptr);
  EXPECT_STREQ(ZYNGetEnv("ZYN_TEST_VARIABLE"), "1");
  // A null value removes the variable, after which reading it gives null and not an empty text.
  EXPECT_EQ(ZYNPutEnv("ZYN_TEST_VARIABLE", nullptr), 0);
  EXPECT_EQ(ZYNGetEnv("ZYN_TEST_VARIABLE"), nullptr);
  EXPECT_EQ(ZYNPutEnv("BAD=NAME", "1"), -1);
}

}  // namespace
