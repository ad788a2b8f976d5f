// The product-data chooser of the stand-in: it records what it is told,
// delivers "the user's" OK and Cancel to the command that listens through
// the window's father, hands out its selection with references, survives a
// callback that releases it, and fails on request.
#include <gtest/gtest.h>

#include <vector>

#include "SimJournal.h"
#include "SimKnowledgeTypes.h"
#include "SimObject.h"
#include "SimPLMChooser.h"
#include "SlotPosition.h"
#include "ZYNPLMUIBasicServices.h"

namespace {

using sim::plmchooser::Operation;

// Plays a command that opens the product-data chooser. The fixture gets the factory, makes a
// chooser over a parent window and makes a listener the father of the chooser's dialog, so that
// PressOk and PressCancel reach the listener's callbacks as notifications. The tests then compare
// the chooser's record, its selection and the number of living choosers. Failures are switched on
// from outside and stay on until they are switched off again.
class PLMChooserStandInTest : public ::testing::Test {
 protected:
  // Makes a chooser over `parent` through the factory.
  ZYNIPLMChooser_var Make(const char* name) {
    ZYNIPLMChooserFactory* factory = nullptr;
    // Google Test allows the fatal ASSERT only in functions that return void, so this one uses
    // EXPECT and answers a null handle when there is no factory; the tests check the handle
    // themselves.
    EXPECT_EQ(ZYNPLMUIBasicServices::GetPLMChooserFactory(factory), S_OK);
    ZYNIPLMChooser_var chooser;
    if (!factory) return chooser;
    ZYNIPLMChooser* made = nullptr;
    EXPECT_EQ(factory->CreateChooser(parent.get(), name, made), S_OK);
    factory->Release();
    // Attach takes over the reference that CreateChooser handed out without adding another, so the
    // chooser goes when the last handle does.
    chooser.Attach(made);
    return chooser;
  }
  // Listens on `listener` for the chooser window's OK and Cancel.
  void Listen(ZYNIPLMChooser* chooser, ZYNCommand* listener, std::function<void(bool)> onAnswer) {
    ZYNDialog* dialog = nullptr;
    // A failing ASSERT leaves only this helper; the calling test goes on without its listener.
    ASSERT_EQ(chooser->GetDialog(dialog), S_OK);
    // The notifications travel from the window to its father, so without this line the callbacks
    // below would not be reached.
    dialog->SetFather(listener);
    ZYNNotification* ok = nullptr;
    ZYNNotification* cancel = nullptr;
    ASSERT_EQ(chooser->GetOKNotification(ok), S_OK);
    ASSERT_EQ(chooser->GetCancelNotification(cancel), S_OK);
    // The callbacks run long after this helper has returned, so they hold their own copy of
    // onAnswer.
    listener->AddAnalyseNotificationCB(dialog, "ZYNDiaOKNotification",
                                       [onAnswer](ZYNCommand*, ZYNNotification*, void*) { onAnswer(true); });
    listener->AddAnalyseNotificationCB(dialog, "ZYNDiaCANCELNotification",
                                       [onAnswer](ZYNCommand*, ZYNNotification*, void*) { onAnswer(false); });
    EXPECT_TRUE(ok && ok->IsAKindOf("ZYNDiaOKNotification"));
    EXPECT_TRUE(cancel && cancel->IsAKindOf("ZYNDiaCANCELNotification"));
  }
  // Adopt takes the reference that comes with new, and the parent window lives as long as the
  // fixture.
  sim::Ref<ZYNDialog> parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Parent"));
};

TEST_F(PLMChooserStandInTest, OperationsKeepTheirSlots) {
  // Callers depend on the order of the virtual functions: one inserted before SetFilters would
  // move it and all the operations after it by one.
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::SetTypes), 1);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::SetFilters), 2);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::SetOpenParameters), 3);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::SetSelectionModes), 4);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::GetDialog), 5);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::GetOKNotification), 6);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::GetCancelNotification), 7);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::GetSelection), 8);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooser::SetVisibility), 9);
  EXPECT_EQ(zyntest::Position(&ZYNIPLMChooserFactory::CreateChooser), 1);
}

TEST_F(PLMChooserStandInTest, RecordsWhatItIsToldAndKeepsItsFiltersAlive) {
  sim::Ref<sim::Object> type = sim::Object::Make("KweType");
  type->Add<sim::knowledge::TypeFacet>();
  ZYNIPLMChooser_var chooser = Make("PLMChooser");
  ASSERT_TRUE(chooser);

  ZYNListValZYNIType_var types;
  types.Append(ZYNIType_var(type.get()));
  ASSERT_EQ(chooser->SetTypes(types), S_OK);

  // The caller releases its filter at once: the chooser's reference keeps it.
  auto* filter = new sim::Object("Filter");
  ZYNRawCollPV filters;
  filters.Append(static_cast<ZYNBaseUnknown*>(filter));
  ASSERT_EQ(chooser->SetFilters(filters), S_OK);
  // Taken before the release, so an equal count after it means that the filter was not freed.
  const long liveWithFilter = sim::LiveObjects();
  filter->Release();
  EXPECT_EQ(sim::LiveObjects(), liveWithFilter);

  ZYNPxrNavOpenParameters parameters;
  parameters.SetModeValue(0x2000000);
  ASSERT_EQ(chooser->SetOpenParameters(parameters, 0x400092), S_OK);
  ASSERT_EQ(chooser->SetSelectionModes(ZYNRawCollint{0, 0, 1}, 1), S_OK);

  // The newest chooser has the last record. The record holds plain addresses for comparison and
  // outlives the chooser, as the end of this test shows.
  const sim::plmchooser::Record& r = sim::plmchooser::Choosers().back();
  EXPECT_EQ(r.name, "PLMChooser");
  EXPECT_EQ(r.parent, parent.get());
  EXPECT_EQ(r.types, std::vector<const ZYNBaseUnknown*>{type.get()});
  EXPECT_EQ(r.filters, std::vector<const ZYNBaseUnknown*>{filter});
  EXPECT_EQ(r.setTypesCalls, 1);
  EXPECT_EQ(r.setFiltersCalls, 1);
  EXPECT_TRUE(r.openParametersSet);
  EXPECT_EQ(r.openMode, 0x2000000u);
  EXPECT_EQ(r.openFlags, 0x400092);
  EXPECT_EQ(r.selectionModes, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(r.defaultSelectionMode, 1);
  EXPECT_EQ(sim::plmchooser::Current(), chooser.get());
  EXPECT_EQ(sim::plmchooser::Alive(), 1);

  // Drops the only handle, which frees the chooser. Its record stays in the list with a null
  // chooser, and the journal holds one creation and one release.
  chooser = ZYNIPLMChooser_var();
  EXPECT_EQ(sim::plmchooser::Alive(), 0);
  EXPECT_EQ(sim::plmchooser::Current(), nullptr);
  EXPECT_EQ(sim::plmchooser::Choosers().back().chooser, nullptr);
  EXPECT_EQ(sim::Journal::Count("plm.chooser.create"), 1);
  EXPECT_EQ(sim::Journal::Count("plm.chooser.release"), 1);
}

TEST_F(PLMChooserStandInTest, TheUsersOkDeliversTheSelectionWithAReferenceEach) {
  sim::Ref<sim::Object> a = sim::Object::Make("A");
  sim::Ref<sim::Object> b = sim::Object::Make("B");
  ZYNIPLMChooser_var chooser = Make("PLMChooser");
  ASSERT_TRUE(chooser);
  std::vector<bool> answers;
  sim::Ref<ZYNCommand> listener = sim::Ref<ZYNCommand>::Adopt(new ZYNCommand());
  // The callback writes to answers by reference, so the vector has to outlive the presses.
  Listen(chooser.get(), listener.get(), [&](bool ok) { answers.push_back(ok); });

  // The null in the middle has to keep its place: three entries go in and three come out, with
  // null at position 2.
  ASSERT_TRUE(sim::plmchooser::PressOk(chooser.get(), {a.get(), nullptr, b.get()}));
  ZYNListPtrZYNBaseUnknown selection;
  ASSERT_EQ(chooser->GetSelection(selection), S_OK);
  ASSERT_EQ(selection.Size(), 3);
  EXPECT_EQ(selection[1], a.get());
  EXPECT_EQ(selection[2], nullptr);
  EXPECT_EQ(selection[3], b.get());
  // GetSelection adds a reference for each object it hands out; the receiver gives them back and
  // skips the null entry.
  for (ZYNBaseUnknown* object : selection)
    if (object) object->Release();

  ASSERT_TRUE(sim::plmchooser::PressCancel(chooser.get()));
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));

  // Hidden, the window takes no press.
  ASSERT_EQ(chooser->SetVisibility(ZYNDlgHide), S_OK);
  EXPECT_FALSE(sim::plmchooser::PressOk(chooser.get(), {}));
  // Without a chooser there is nothing to press, and the answer is false as for a hidden window.
  EXPECT_FALSE(sim::plmchooser::PressCancel(nullptr));
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(PLMChooserStandInTest, ACallbackMayReleaseTheChooserThatCalledIt) {
  sim::Ref<sim::Object> a = sim::Object::Make("A");
  // Detach takes the reference out of the handle, so the release in the callback is the last one
  // and no handle releases a second time.
  ZYNIPLMChooser* chooser = Make("PLMChooser").Detach();
  ASSERT_TRUE(chooser);
  int delivered = 0;
  sim::Ref<ZYNCommand> listener = sim::Ref<ZYNCommand>::Adopt(new ZYNCommand());
  Listen(chooser, listener.get(), [&](bool) {
    ++delivered;
    chooser->Release();
  });
  // PressOk must get through its own work after the callback has freed the chooser, and still
  // answer true. From here on the pointer is dangling and must not be used.
  ASSERT_TRUE(sim::plmchooser::PressOk(chooser, {a.get()}));
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(sim::plmchooser::Alive(), 0);
}

TEST_F(PLMChooserStandInTest, FailuresPlayAsRequested) {
  sim::plmchooser::SetFactoryAvailable(false);
  // Starts from a non-null value to show that the failing call clears it; the chooser pointer
  // below does the same for CreateChooser.
  ZYNIPLMChooserFactory* factory = reinterpret_cast<ZYNIPLMChooserFactory*>(1);
  EXPECT_EQ(ZYNPLMUIBasicServices::GetPLMChooserFactory(factory), E_FAIL);
  EXPECT_EQ(factory, nullptr);
  sim::plmchooser::SetFactoryAvailable(true);

  sim::plmchooser::SetCreationFails(true);
  // The factory itself is available again; only the creation of a chooser fails.
  ASSERT_EQ(ZYNPLMUIBasicServices::GetPLMChooserFactory(factory), S_OK);
  ZYNIPLMChooser* made = reinterpret_cast<ZYNIPLMChooser*>(1);
  EXPECT_EQ(factory->CreateChooser(parent.get(), "PLMChooser", made), E_FAIL);
  EXPECT_EQ(made, nullptr);
  factory->Release();
  // Must be switched off before Make, which needs a successful creation.
  sim::plmchooser::SetCreationFails(false);

  ZYNIPLMChooser_var chooser = Make("PLMChooser");
  ASSERT_TRUE(chooser);
  // Pairs the switch of one operation with a call of the same operation. The calls capture by
  // reference and put their results into the locals below.
  struct Case {
    Operation operation;
    std::function<HRESULT()> call;
  };
  ZYNDialog* dialog = nullptr;
  ZYNNotification* notification = nullptr;
  ZYNListPtrZYNBaseUnknown selection;
  const std::vector<Case> cases = {
      {Operation::SetTypes, [&] { return chooser->SetTypes({}); }},
      {Operation::SetFilters, [&] { return chooser->SetFilters({}); }},
      {Operation::SetOpenParameters, [&] { return chooser->SetOpenParameters({}, 0); }},
      {Operation::SetSelectionModes, [&] { return chooser->SetSelectionModes({}, 0); }},
      {Operation::GetDialog, [&] { return chooser->GetDialog(dialog); }},
      {Operation::GetOKNotification, [&] { return chooser->GetOKNotification(notification); }},
      {Operation::GetCancelNotification, [&] { return chooser->GetCancelNotification(notification); }},
      {Operation::GetSelection, [&] { return chooser->GetSelection(selection); }},
      {Operation::SetVisibility, [&] { return chooser->SetVisibility(ZYNDlgHide); }},
  };
  for (const Case& c : cases) {
    // Each operation runs twice, first failing and then succeeding, which shows that a switch can
    // be taken back and that no earlier one is still on.
    sim::plmchooser::SetFailure(c.operation, E_UNEXPECTED);
    EXPECT_EQ(c.call(), E_UNEXPECTED) << static_cast<int>(c.operation);
    sim::plmchooser::SetFailure(c.operation, S_OK);
    EXPECT_EQ(c.call(), S_OK) << static_cast<int>(c.operation);
  }
  const sim::plmchooser::Record& r = sim::plmchooser::Choosers().back();
  // SetTypes and SetFilters were called twice each, but the failing call is not counted.
  EXPECT_EQ(r.setTypesCalls, 1);
  EXPECT_EQ(r.setFiltersCalls, 1);
  // The successful second calls filled both pointers; notification is shared by the OK and Cancel
  // cases.
  EXPECT_TRUE(dialog != nullptr && notification != nullptr);
}

}  // namespace
