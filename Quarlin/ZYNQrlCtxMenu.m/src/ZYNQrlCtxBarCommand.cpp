/*
 * Implements the model of the context bar: commands, lists of commands, separators, and an action
 * supplied by a plug-in. A command couples a name and a display condition with a counted action,
 * and copies of a command share that action. ZYNQrlCtxBarCommandActionCustom stores only a late
 * type and finds the real action when it is executed.
 */
#include "ZYNQrlCtxBarCommand.h"

#include <utility>

#include "ZYNDictionary.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCtxBarCommandActionCustom.h"
#include "ZYNQrlCtxBarCommandList.h"
#include "ZYNQrlCtxBarSeparator.h"
#include "ZYNQrlRegistration.h"

const IID IID_ZYNIQrlCtxBarCommandAction = {
    0x2546150B, 0x20A1, 0x4AEC, {0xB2, 0xAA, 0x13, 0xA8, 0xED, 0x5D, 0xD2, 0xB2}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlCtxBarCommandAction)

// The model's classes keep the late type they were published with.
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarCommand, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNnull", "Quarlin")
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarCommandList, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNnull", "Quarlin")
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarSeparator, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNnull", "Quarlin")
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarCommandActionCustom, ZYNMetaKind_Class,
                    ZYNInterfaceMeta(ZYNIQrlCtxBarCommandAction::InterfaceName(), IID_ZYNIQrlCtxBarCommandAction),
                    "ZYNnull", "Quarlin")

ZYNQrlCtxBarCommand::ZYNQrlCtxBarCommand(ZYNString name, unsigned char force,
                                         const ZYNQrlCtxBarConditionCollection& condition,
                                         ZYNIQrlCtxBarCommandAction* action)
    : name(std::move(name)), condition(condition), action(action), force(force) {}

ZYNQrlCtxBarCommand::ZYNQrlCtxBarCommand() = default;

ZYNQrlCtxBarCommand::ZYNQrlCtxBarCommand(const ZYNQrlCtxBarCommand& other)
    : ZYNBaseUnknown(other), name(other.name), condition(other.condition), action(other.action), force(other.force) {
  // The copy points at the same action as the source, so it needs a reference of its own for its
  // destructor to release.
  if (action) action->AddRef();
}

// Gives up the one reference the command holds. The constructor that takes an action adds none, so
// it takes over the caller's reference; the copy constructor adds its own.
ZYNQrlCtxBarCommand::~ZYNQrlCtxBarCommand() {
  if (action) action->Release();
}

// Only name and condition are compared. Two commands that differ in action or force alone count as
// the same.
unsigned char ZYNQrlCtxBarCommand::operator!=(const ZYNQrlCtxBarCommand& other) const {
  return name != other.name || condition != other.condition ? 1 : 0;
}

// Creation through the modeler yields nothing; commands are built with their constructors.
ZYNBaseUnknown* ZYNQrlCtxBarCommand::CreateItself() { return nullptr; }

ZYNQrlCtxBarCommandList::ZYNQrlCtxBarCommandList(ZYNString name) : name(std::move(name)) {}
ZYNQrlCtxBarCommandList::~ZYNQrlCtxBarCommandList() = default;
ZYNBaseUnknown* ZYNQrlCtxBarCommandList::CreateItself() { return nullptr; }

ZYNQrlCtxBarSeparator::ZYNQrlCtxBarSeparator(ZYNString name) : name(std::move(name)) {}
ZYNQrlCtxBarSeparator::~ZYNQrlCtxBarSeparator() = default;
ZYNBaseUnknown* ZYNQrlCtxBarSeparator::CreateItself() { return nullptr; }

ZYNQrlCtxBarCommandActionCustom::ZYNQrlCtxBarCommandActionCustom(const char* lateType) : _lateType(lateType) {}
ZYNQrlCtxBarCommandActionCustom::~ZYNQrlCtxBarCommandActionCustom() = default;
ZYNBaseUnknown* ZYNQrlCtxBarCommandActionCustom::CreateItself() { return nullptr; }

// Forwards the snapshot and the command name unchanged to the plug-in's action.
void ZYNQrlCtxBarCommandActionCustom::Execute(ZYNQrlCtxBarCSOState& snapshot, ZYNString command) {
  // The plug-in's implementation is attached to an object of its late type;
  // a new one serves each execution.
  ZYNBaseUnknown_var plugIn;
  plugIn.Attach(ZYNObject(_lateType));
  ZYNIQrlCtxBarCommandAction_var action(plugIn.get());
  // A late type that gives no action is reported and the command then does nothing; the caller
  // gets no result to test.
  if (!action) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  action->Execute(snapshot, command);
}
