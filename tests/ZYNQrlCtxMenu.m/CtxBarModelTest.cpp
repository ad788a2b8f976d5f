// The context-bar model: the selection snapshot, commands, command lists,
// separators and the plug-in action, their class records and who holds
// which reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDrafting.h"
#include "ZYNDictionary.h"
#include "ZYNQrlCtxBarCSOState.h"
#include "ZYNQrlCtxBarCommand.h"
#include "ZYNQrlCtxBarCommandActionCustom.h"
#include "ZYNQrlCtxBarCommandList.h"
#include "ZYNQrlCtxBarConditionNumber.h"
#include "ZYNQrlCtxBarSeparator.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// An action that counts the objects made of it and what it was asked.
class RecordingAction : public ZYNIQrlCtxBarCommandAction {
 public:
  RecordingAction() { ++made; }
  void Execute(ZYNQrlCtxBarCSOState& snapshot, ZYNString command) override {
    // An entry joins the command name and the number of elements, so "FirstHdr/1" means that
    // FirstHdr was executed on a snapshot of one element.
    calls.push_back(std::string(command) + "/" + std::to_string(snapshot.elements.Size()));
    // Only the address is kept, without a reference. It serves for comparison while the test still
    // holds the snapshot and must not be followed later.
    lastSnapshot = &snapshot;
  }
  static inline int made = 0;
  static inline int destroyed = 0;
  static inline std::vector<std::string> calls;
  static inline ZYNQrlCtxBarCSOState* lastSnapshot = nullptr;
  static void Clear() {
    made = destroyed = 0;
    calls.clear();
    lastSnapshot = nullptr;
  }

 protected:
  // Actions can end only through Release, so this counter shows when the last holder let go.
  ~RecordingAction() override { ++destroyed; }
};
ZYNBaseUnknown* MakeRecordingAction() { return new RecordingAction(); }

class CtxBarModel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ZYNFillDictionary("TestCtxBarAction", IID_ZYNIQrlCtxBarCommandAction, &MakeRecordingAction, nullptr);
  }
  void SetUp() override { RecordingAction::Clear(); }

  static Ref<ZYNQrlCtxBarCSOState> NewSnapshot() {
    // Adopt takes over the reference that comes with new instead of adding one, so the snapshot
    // goes when the last Ref does.
    return Ref<ZYNQrlCtxBarCSOState>::Adopt(new ZYNQrlCtxBarCSOState());
  }
  static ZYNQrlCtxBarCSOElem* ElementOf(ZYNQrlCtxBarCSOState& snapshot, int index) {
    // The cast is unchecked and adds no reference: the element belongs to the snapshot's vector
    // and must not be used after the snapshot is gone.
    return static_cast<ZYNQrlCtxBarCSOElem*>(snapshot.elements[index]);
  }
};

TEST_F(CtxBarModel, EveryModelClassHasAPlainRecordOnItsPublishedLateTypeAndIsNotMadeByName) {
  struct Case {
    const ZYNMetaClass* meta;
    const char* name;
    const char* base;
    // A static function cannot be called through the record, so each row carries a pointer to its
    // class's own CreateItself and the loop can check them all alike.
    ZYNBaseUnknown* (*createItself)();
  } cases[] = {
      {ZYNQrlCtxBarCSOElem::MetaObject(), "ZYNQrlCtxBarCSOElem", "ZYNBaseUnknown", &ZYNQrlCtxBarCSOElem::CreateItself},
      {ZYNQrlCtxBarCSOState::MetaObject(), "ZYNQrlCtxBarCSOState", "ZYNBaseUnknown",
       &ZYNQrlCtxBarCSOState::CreateItself},
      {ZYNQrlCtxBarCommand::MetaObject(), "ZYNQrlCtxBarCommand", "ZYNBaseUnknown", &ZYNQrlCtxBarCommand::CreateItself},
      {ZYNQrlCtxBarCommandList::MetaObject(), "ZYNQrlCtxBarCommandList", "ZYNBaseUnknown",
       &ZYNQrlCtxBarCommandList::CreateItself},
      {ZYNQrlCtxBarSeparator::MetaObject(), "ZYNQrlCtxBarSeparator", "ZYNBaseUnknown",
       &ZYNQrlCtxBarSeparator::CreateItself},
      {ZYNQrlCtxBarCommandActionCustom::MetaObject(), "ZYNQrlCtxBarCommandActionCustom", "ZYNIQrlCtxBarCommandAction",
       &ZYNQrlCtxBarCommandActionCustom::CreateItself},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.meta, nullptr);
    // Looking the class up by name must find the same record object, not an equal one, so records
    // can be compared by address.
    EXPECT_EQ(ZYNMetaClass::Find(c.name), c.meta);
    EXPECT_STREQ(c.meta->GetClassName(), c.name);
    EXPECT_EQ(c.meta->GetKind(), ZYNMetaKind_Class);
    EXPECT_STREQ(c.meta->GetLateType(), "ZYNnull");
    EXPECT_STREQ(c.meta->GetFramework(), "Quarlin");
    ASSERT_NE(c.meta->GetBase(), nullptr);
    EXPECT_STREQ(c.meta->GetBase()->GetClassName(), c.base);
    EXPECT_EQ(c.createItself(), nullptr);
  }
  // Objects answer their records, which the bar tells items apart by.
  Ref<ZYNQrlCtxBarSeparator> separator = Ref<ZYNQrlCtxBarSeparator>::Adopt(new ZYNQrlCtxBarSeparator("S"));
  EXPECT_STREQ(separator->IsA(), "ZYNQrlCtxBarSeparator");
  // The cast goes by the object's record: a separator asked for as a command gives null, and asked
  // for as a separator gives its own address.
  EXPECT_EQ(ZYNSysDynamicCast<ZYNQrlCtxBarCommand>(separator.get()), nullptr);
  EXPECT_EQ(ZYNSysDynamicCast<ZYNQrlCtxBarSeparator>(separator.get()), separator.get());
}

TEST_F(CtxBarModel, TheActionInterfaceIsDeclaredWithItsPublishedIdentifier) {
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNIQrlCtxBarCommandAction), "{2546150B-20A1-4AEC-B2AA-13A8ED5DD2B2}");
  const ZYNInterfaceEntry* entry = ZYNFindInterface(IID_ZYNIQrlCtxBarCommandAction);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "ZYNIQrlCtxBarCommandAction");
  EXPECT_EQ(entry->framework, "Quarlin");
  EXPECT_EQ(entry->module, "ZYNQuarlin");
  // The handle queries an object for it.
  ZYNBaseUnknown_var plugIn;
  plugIn.Attach(ZYNObject("TestCtxBarAction"));
  EXPECT_TRUE(ZYNIQrlCtxBarCommandAction_var(plugIn.get()));
}

TEST_F(CtxBarModel, TheSnapshotHoldsOneElementPerPathInOrderAndEachElementAReferenceToItsPath) {
  Ref<Object> drawing = sim::drafting::NewDrawing("Drawing");
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
  Object* view = sim::drafting::AddView(*sheet, "Front view");
  Object* text = sim::drafting::AddText(*view, "Text.1");
  ZYNPathElement* viewPath = sim::drafting::PathTo(view).Clone();
  ZYNPathElement* textPath = sim::drafting::PathTo(text).Clone();
  // The checks compare with this count instead of a fixed number, so they state only what the
  // snapshot adds and later gives back.
  const ULONG before = textPath->GetRefCount();
  {
    // The inner block ends the snapshot's life before the last checks, so that the count after it
    // shows whether the elements released their paths.
    Ref<ZYNQrlCtxBarCSOState> snapshot = NewSnapshot();
    snapshot->Append(textPath);
    snapshot->Append(viewPath);
    EXPECT_EQ(textPath->GetRefCount(), before + 1);
    ASSERT_EQ(snapshot->elements.Size(), 2);
    ZYNQrlCtxBarCSOElem* first = ElementOf(*snapshot, 0);
    EXPECT_EQ(first->GetRefCount(), 1u);  // the vector's only
    EXPECT_EQ(first->GetPathElement(), textPath);
    // Asking for the leaf moves the position of a path that other holders share. Code that is in
    // the middle of walking the same path would have to start again after this call.
    EXPECT_EQ(first->GetLeafElement(), text);
    EXPECT_EQ(ElementOf(*snapshot, 1)->GetLeafElement(), view);
    // The leaf is taken by walking the shared path: its walk goes on from
    // the leaf's father.
    EXPECT_EQ(textPath->NextFatherElement(), view);
  }
  EXPECT_EQ(textPath->GetRefCount(), before);
  EXPECT_TRUE(zyntest::Assertions().empty());
  textPath->Release();
  viewPath->Release();
}

TEST_F(CtxBarModel, ANullPathStillCountsAsAnElementWhoseGettersReportAndAnswerNull) {
  Ref<ZYNQrlCtxBarCSOState> snapshot = NewSnapshot();
  ZYNPathElement* empty = new ZYNPathElement();
  snapshot->Append(nullptr);
  snapshot->Append(empty);
  // The snapshot's element keeps the path alive, so the local reference can go before the element
  // is used.
  empty->Release();
  ASSERT_EQ(snapshot->elements.Size(), 2);
  // Appending the null path is reported once; the empty path, which is a real object, adds
  // nothing. Both become elements.
  ASSERT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrlCtxMenu.m/src/ZYNQrlCtxBarCSOState:"), std::string::npos);

  ZYNQrlCtxBarCSOElem* pathless = ElementOf(*snapshot, 0);
  EXPECT_EQ(pathless->GetPathElement(), nullptr);
  EXPECT_EQ(pathless->GetLeafElement(), nullptr);
  // One report from the append and one from each of the two getters make three.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  // An empty path has no leaf, and is no caller's error.
  EXPECT_EQ(ElementOf(*snapshot, 1)->GetLeafElement(), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
}

TEST_F(CtxBarModel, CommandsCompareTheirNamesAndConditionsOnly) {
  // The two collections are built from the same values but clone their own temporaries, so they
  // hold different objects. That is what separates the row with equal content from the row with
  // the shared condition.
  const ZYNQrlCtxBarConditionCollection shared =
      ZYNQrlCtxBarConditionNumber(1, ZYNQrlCtxBarConditionNumber::Equal) * ZYNQrlCtxBarConditionNumber(0, {});
  const ZYNQrlCtxBarConditionCollection sameContent =
      ZYNQrlCtxBarConditionNumber(1, ZYNQrlCtxBarConditionNumber::Equal) * ZYNQrlCtxBarConditionNumber(0, {});
  Ref<ZYNQrlCtxBarCommand> base = Ref<ZYNQrlCtxBarCommand>::Adopt(new ZYNQrlCtxBarCommand("Hdr", 0, shared, nullptr));
  struct Case {
    const char* what;
    // The commands are held by plain pointers, and the loop releases each one after its last
    // comparison.
    ZYNQrlCtxBarCommand* other;
    unsigned char differs;
  } cases[] = {
      {"force and action differ", new ZYNQrlCtxBarCommand("Hdr", 1, shared, new RecordingAction()), 0},
      {"other name", new ZYNQrlCtxBarCommand("Other", 0, shared, nullptr), 1},
      // Conditions are equal when they hold the same condition objects.
      {"equal content, other objects", new ZYNQrlCtxBarCommand("Hdr", 0, sameContent, nullptr), 1},
      {"empty condition", new ZYNQrlCtxBarCommand("Hdr", 0, ZYNQrlCtxBarConditionCollection(), nullptr), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(*base != *c.other, c.differs) << c.what;
    // The comparison is made in both directions, since each side's operator reads the other's
    // fields.
    EXPECT_EQ(*c.other != *base, c.differs) << c.what;
    c.other->Release();
  }
  EXPECT_EQ(*base != *base, 0);
  // Only the first row has an action. Releasing its command must have released that action too,
  // although the comparison never looked at it.
  EXPECT_EQ(RecordingAction::destroyed, 1);

  Ref<ZYNQrlCtxBarCommand> empty = Ref<ZYNQrlCtxBarCommand>::Adopt(new ZYNQrlCtxBarCommand());
  EXPECT_EQ(empty->name, "");
  EXPECT_EQ(empty->action, nullptr);
  EXPECT_EQ(empty->force, 0);
  EXPECT_EQ(empty->condition.GetAndList().Size() + empty->condition.GetOrList().Size(), 0);
}

TEST_F(CtxBarModel, ACommandReleasesItsActionOnceAndACopyHoldsItsOwnReference) {
  auto* action = new RecordingAction();
  // The command takes over the reference from new, so the caller must not release the action
  // afterwards. The count goes from 1 to 2 when the command is copied, back to 1 when the first
  // command goes, and to 0 with the copy.
  auto* command = new ZYNQrlCtxBarCommand("Hdr", 0, ZYNQrlCtxBarConditionCollection(), action);
  EXPECT_EQ(action->GetRefCount(), 1u);  // taken over, not added
  auto* copy = new ZYNQrlCtxBarCommand(*command);
  EXPECT_EQ(copy->action, action);
  EXPECT_EQ(copy->name, "Hdr");
  EXPECT_EQ(action->GetRefCount(), 2u);
  command->Release();
  // The copy still holds the action here; had it merely copied the pointer, the action would
  // already be gone.
  EXPECT_EQ(RecordingAction::destroyed, 0);
  copy->Release();
  EXPECT_EQ(RecordingAction::destroyed, 1);
}

TEST_F(CtxBarModel, TheConditionOfACommandSharesTheConditionObjectsOfTheCallers) {
  ZYNQrlCtxBarConditionCollection condition =
      ZYNQrlCtxBarConditionNumber(1, ZYNQrlCtxBarConditionNumber::Equal) * ZYNQrlCtxBarConditionNumber(2, {});
  // A borrowed pointer: it stays good to the end of the test because the local collection keeps
  // the item.
  ZYNBaseUnknown* item = condition.GetAndList()[0];
  const ULONG before = item->GetRefCount();
  condition.SetData(1, 0);  // the collection's own marks are not carried over
  Ref<ZYNQrlCtxBarCommand> command =
      Ref<ZYNQrlCtxBarCommand>::Adopt(new ZYNQrlCtxBarCommand("Hdr", 0, condition, nullptr));
  EXPECT_TRUE(command->condition == condition);
  // The command's condition refers to the same item instead of cloning it, which adds exactly one
  // reference. Changing the item's marks later would therefore also change what the command asks.
  EXPECT_EQ(item->GetRefCount(), before + 1);
  // Emptying the Ref releases the only reference to the command, and its condition then gives the
  // item's reference back.
  command = nullptr;
  EXPECT_EQ(item->GetRefCount(), before);
}

TEST_F(CtxBarModel, AListHoldsItsCommandsInOrder) {
  Ref<ZYNQrlCtxBarCommandList> list = Ref<ZYNQrlCtxBarCommandList>::Adopt(new ZYNQrlCtxBarCommandList("Group"));
  EXPECT_EQ(list->name, "Group");
  EXPECT_EQ(list->commands.Size(), 0);
  for (const char* name : {"A", "B"}) {
    auto* command = new ZYNQrlCtxBarCommand(name, 0, ZYNQrlCtxBarConditionCollection(), nullptr);
    list->commands.Append(command);
    // The vector holds its own reference after Append, so the local one is released and the list
    // alone keeps the command.
    command->Release();
  }
  ASSERT_EQ(list->commands.Size(), 2);
  EXPECT_EQ(static_cast<ZYNQrlCtxBarCommand*>(list->commands[1])->name, "B");
}

TEST_F(CtxBarModel, ThePlugInActionRunsOnANewObjectOfItsLateTypeForEachExecution) {
  static const char lateType[] = "TestCtxBarAction";
  Ref<ZYNQrlCtxBarCommandActionCustom> custom =
      Ref<ZYNQrlCtxBarCommandActionCustom>::Adopt(new ZYNQrlCtxBarCommandActionCustom(lateType));
  Ref<ZYNQrlCtxBarCSOState> snapshot = NewSnapshot();
  snapshot->Append(nullptr);
  // Appending the null path above was itself reported. Without clearing the journal the check for
  // no reports at the end would fail.
  sim::Journal::Clear();
  custom->Execute(*snapshot, "FirstHdr");
  custom->Execute(*snapshot, "SecondHdr");
  EXPECT_EQ(RecordingAction::calls, (std::vector<std::string>{"FirstHdr/1", "SecondHdr/1"}));
  // The plug-in is handed the caller's snapshot itself and not a copy.
  EXPECT_EQ(RecordingAction::lastSnapshot, snapshot.get());
  // Each Execute makes one action and releases it afterwards, so two executions give two of each.
  // An action cannot carry state from one execution to the next in its own fields.
  EXPECT_EQ(RecordingAction::made, 2);
  EXPECT_EQ(RecordingAction::destroyed, 2);
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_TRUE(ZYNIQrlCtxBarCommandAction_var(static_cast<ZYNBaseUnknown*>(custom.get())));
}

TEST_F(CtxBarModel, APlugInActionWithoutAnImplementationReportsAndRunsNothing) {
  Ref<ZYNQrlCtxBarCSOState> snapshot = NewSnapshot();
  // The cast makes both entries const char*, so the list has one type. An unknown name and a null
  // name must each lead to one report and no execution, which gives the two reports counted below.
  for (const char* lateType : {"TestNoSuchAction", static_cast<const char*>(nullptr)}) {
    Ref<ZYNQrlCtxBarCommandActionCustom> custom =
        Ref<ZYNQrlCtxBarCommandActionCustom>::Adopt(new ZYNQrlCtxBarCommandActionCustom(lateType));
    custom->Execute(*snapshot, "Hdr");
  }
  EXPECT_TRUE(RecordingAction::calls.empty());
  ASSERT_EQ(zyntest::NullHandlerAssertions(), 2);
  // The text is matched up to the colon after the source name, so the check does not depend on the
  // place within that source. The report names the source of the command, not one named after the
  // plug-in action.
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrlCtxMenu.m/src/ZYNQrlCtxBarCommand:"), std::string::npos);
}

}  // namespace
