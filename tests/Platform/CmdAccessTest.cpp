// Command-access items, command headers and the printed menu tree.
#include <gtest/gtest.h>

#include "SimMenu.h"
#include "SimObject.h"
#include "SimReset.h"
#include "ZYNCheckHeader.h"
#include "ZYNCmdContainer.h"
#include "ZYNCmdSeparator.h"
#include "ZYNCmdStarter.h"
#include "ZYNRadioHeader.h"

namespace {

using sim::Ref;

constexpr auto kTransient = ZYNCmdAccess::Transient;

// The caller receives the reference that comes with new and must hand it on, either to AddChild,
// which takes it over, or to Ref::Adopt. Without a header name the starter stays unbound and
// prints as "(no command)".
ZYNCmdStarter* Starter(const char* name, const char* header = nullptr) {
  auto* starter = new ZYNCmdStarter(name, kTransient);
  if (header) starter->SetCommand(header);
  return starter;
}

// IsA gives the exact class, while IsAKindOf also accepts a base, so the loop can treat the three
// items alike through ZYNCmdAccess pointers.
TEST(CmdAccess, ItemsAreKindsOfAccessByClassName) {
  Ref<ZYNCmdContainer> container = Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("C", kTransient));
  Ref<ZYNCmdStarter> starter = Ref<ZYNCmdStarter>::Adopt(Starter("S"));
  Ref<ZYNCmdSeparator> separator = Ref<ZYNCmdSeparator>::Adopt(new ZYNCmdSeparator("P", kTransient));
  EXPECT_STREQ(container->IsA(), "ZYNCmdContainer");
  EXPECT_STREQ(starter->IsA(), "ZYNCmdStarter");
  EXPECT_STREQ(separator->IsA(), "ZYNCmdSeparator");
  for (ZYNCmdAccess* item : {static_cast<ZYNCmdAccess*>(container.get()), static_cast<ZYNCmdAccess*>(starter.get()),
                             static_cast<ZYNCmdAccess*>(separator.get())}) {
    EXPECT_TRUE(item->IsAKindOf("ZYNCmdAccess"));
    EXPECT_EQ(item->GetPersistence(), ZYNCmdAccess::Transient);
  }
  // Starter and container share a base but neither derives from the other, so the cast answers
  // null instead of reinterpreting the object.
  EXPECT_EQ(ZYNSysDynamicCast<ZYNCmdContainer>(starter.get()), nullptr);
  EXPECT_EQ(ZYNSysDynamicCast<ZYNCmdStarter>(container.get()), nullptr);
}

// Children keep the order of AddChild, a position puts a child after the
// named one, and RemoveChild unlinks and releases exactly one child.
TEST(CmdContainer, KeepsChildrenInOrderAndRemovesByName) {
  // The header is registered before the count is taken, so the differences below cover only the
  // menu and its items.
  sim::menu::RegisterHeader("H");
  long before = sim::LiveObjects();
  Ref<ZYNCmdContainer> menu = Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("Menu", kTransient));
  menu->AddChild(Starter("A", "H"));
  menu->AddChild(new ZYNCmdSeparator("Sep", kTransient));
  menu->AddChild(Starter("B", "H"));
  // A second child named "A" is allowed; it lets the removals below tell a search with a position
  // from one without.
  menu->AddChild(Starter("A", "H"));
  ZYNString sep = "Sep";
  // The position names the separator, so this starter lands between Sep and B although B was added
  // earlier.
  menu->AddChild(Starter("AfterSep", "H"), &sep);
  ZYNString missing = "Missing";
  // An unknown position is no error: the child goes to the end of the list.
  menu->AddChild(Starter("Last", "H"), &missing);
  // A null child is ignored; neither the printed tree nor the object count shows a trace of it.
  menu->AddChild(nullptr);
  EXPECT_EQ(sim::menu::Print(menu.get()),
            "container Menu\n"
            "  starter A -> H available\n"
            "  separator Sep\n"
            "  starter AfterSep -> H available\n"
            "  starter B -> H available\n"
            "  starter A -> H available\n"
            "  starter Last -> H available\n");
  // Seven is the menu itself plus its six children: two A, Sep, B, AfterSep and Last.
  EXPECT_EQ(sim::LiveObjects(), before + 7);

  // Given a position, the search covers the children behind it, so the A in front of Sep is still
  // there for the next call to remove. The answer is 1 for a removal and 0 when nothing matched.
  EXPECT_EQ(menu->RemoveChild("A", &sep), 1);  // the second A only
  EXPECT_EQ(menu->RemoveChild("A"), 1);
  EXPECT_EQ(menu->RemoveChild("A"), 0);
  // Unlike AddChild, which falls back to the end, RemoveChild does nothing when the position is
  // unknown, even though a B exists.
  EXPECT_EQ(menu->RemoveChild("B", &missing), 0);
  EXPECT_EQ(menu->RemoveChild("Last"), 1);
  EXPECT_EQ(sim::menu::Print(menu.get()),
            "container Menu\n"
            "  separator Sep\n"
            "  starter AfterSep -> H available\n"
            "  starter B -> H available\n");
  // What is left is the menu, Sep, AfterSep and B.
  EXPECT_EQ(sim::LiveObjects(), before + 4);
  EXPECT_EQ(menu->GetChild()->GetName(), "Sep");
}

TEST(CmdContainer, TakesAChainOfItemsAndReleasesItsChildrenWithItself) {
  long before = sim::LiveObjects();
  auto* menu = new ZYNCmdContainer("Menu", kTransient);
  auto* sub = new ZYNCmdContainer("Sub", kTransient);
  sub->AddChild(new ZYNCmdSeparator("Inner", kTransient));
  ZYNCmdAccess* first = new ZYNCmdSeparator("One", kTransient);
  // Linking Sub behind One before AddChild makes a chain, and the single AddChild(first) below
  // takes both. Two must then be placed behind the end of that chain, not behind One.
  first->SetNext(sub);
  menu->AddChild(new ZYNCmdSeparator("Zero", kTransient));
  menu->AddChild(first);
  menu->AddChild(new ZYNCmdSeparator("Two", kTransient));
  EXPECT_EQ(sim::menu::Print(menu),
            "container Menu\n"
            "  separator Zero\n"
            "  separator One\n"
            "  container Sub\n"
            "    separator Inner\n"
            "  separator Two\n");
  // Six objects were alive: the menu, Zero, One, Sub, Inner and Two. Removing Sub takes Inner
  // along but leaves Two, its next sibling, in the menu, hence four.
  EXPECT_EQ(menu->RemoveChild("Sub"), 1);  // with its own child
  EXPECT_EQ(sim::LiveObjects(), before + 4);
  // No Ref holds this menu, so this Release drops its only reference and the remaining children go
  // with it.
  menu->Release();
  EXPECT_EQ(sim::LiveObjects(), before);
}

// Availability and the check and radio states belong to the header: every
// starter bound to it shows the same.
TEST(CommandHeader, RegisteredByNameAndKindAndSharedByItsStarters) {
  ZYNCommandHeader* plain = sim::menu::RegisterHeader("Plain");
  auto* check = ZYNSysDynamicCast<ZYNCheckHeader>(sim::menu::RegisterHeader("Check", sim::menu::HeaderKind::Check));
  auto* radio = ZYNSysDynamicCast<ZYNRadioHeader>(sim::menu::RegisterHeader("Radio", sim::menu::HeaderKind::Radio));
  ASSERT_NE(check, nullptr);
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(ZYNCommandHeader::GetHeaderFromList("Plain", 0), plain);
  EXPECT_EQ(ZYNCommandHeader::GetHeaderFromList("Check", 0), check);
  // The lookup is case-sensitive.
  EXPECT_EQ(ZYNCommandHeader::GetHeaderFromList("plain", 0), nullptr);
  EXPECT_EQ(ZYNSysDynamicCast<ZYNCheckHeader>(plain), nullptr);
  EXPECT_EQ(ZYNSysDynamicCast<ZYNRadioHeader>(check), nullptr);

  Ref<ZYNCmdContainer> menu = Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("Menu", kTransient));
  ZYNCmdStarter* first = Starter("First", "Plain");
  menu->AddChild(first);
  menu->AddChild(Starter("Second", "Plain"));
  menu->AddChild(Starter("Checked", "Check"));
  menu->AddChild(Starter("Choice", "Radio"));
  EXPECT_EQ(first->GetHeader(1), plain);
  // The states are changed after the starters were added, and the printout still shows them
  // because it reads through the header. One call therefore turns both First and Second
  // unavailable.
  plain->BecomeUnavailable();
  check->SetState(1, 0);
  // The selected entry and the availability are independent: the line for Choice shows entry 3 and
  // unavailable together.
  radio->SetSelectedEntry(3, 0);
  radio->BecomeUnavailable();
  EXPECT_EQ(sim::menu::Print(menu.get()),
            "container Menu\n"
            "  starter First -> Plain unavailable\n"
            "  starter Second -> Plain unavailable\n"
            "  starter Checked -> Check available check on\n"
            "  starter Choice -> Radio unavailable radio 3\n");
  plain->BecomeAvailable();
  check->SetState(0, 0);
  radio->SetSelectedEntry(-1, 0);
  // Registering a name again replaces its header. Choice finds its header by name, so it loses the
  // radio part and the unavailable state without being touched. The radio pointer belongs to the
  // replaced header and is not used after this.
  sim::menu::RegisterHeader("Radio");  // now a plain header, available
  EXPECT_EQ(sim::menu::Print(menu.get()),
            "container Menu\n"
            "  starter First -> Plain available\n"
            "  starter Second -> Plain available\n"
            "  starter Checked -> Check available check off\n"
            "  starter Choice -> Radio available\n");
}

TEST(CommandHeader, UnregisteredAndResetHeadersAreNotFound) {
  sim::menu::RegisterHeaders({"A", "B"}, sim::menu::HeaderKind::Radio);
  Ref<ZYNCmdStarter> starter = Ref<ZYNCmdStarter>::Adopt(Starter("S", "A"));
  // The first lookup succeeds so that the null answer after UnregisterHeader shows that the
  // starter does not hold on to a header found earlier.
  EXPECT_NE(starter->GetHeader(0), nullptr);
  sim::menu::UnregisterHeader("A");
  sim::menu::UnregisterHeader("NeverRegistered");
  EXPECT_EQ(starter->GetHeader(1), nullptr);
  EXPECT_EQ(sim::menu::Print(starter.get()), "starter S -> A (not registered)\n");
  // A is already gone at this point, so B is the one header that Reset can release. The exact
  // difference of one also requires that no header from another test is still in the list.
  long before = sim::LiveObjects();
  sim::Reset();
  EXPECT_EQ(ZYNCommandHeader::GetHeaderFromList("B", 0), nullptr);
  EXPECT_EQ(sim::LiveObjects(), before - 1);  // the list held the last header
}

// One line per item, two spaces per level, the next links of the root first.
TEST(MenuPrint, ShowsKindsHeadersStatesAndTitles) {
  sim::menu::RegisterHeader("Hdr");
  sim::menu::RegisterHeader("Radio", sim::menu::HeaderKind::Radio);
  ZYNCmdAccess* root = new ZYNCmdContainer("Top", kTransient);
  auto* top = static_cast<ZYNCmdContainer*>(root);
  top->SetTitle("Positioning (Front view)", 0);
  auto* sub = new ZYNCmdContainer("Sub", kTransient);
  top->AddChild(sub);
  sub->AddChild(Starter("Choice", "Radio"));
  sub->AddChild(new ZYNCmdSeparator("SubSep", kTransient));
  ZYNCmdStarter* titled = Starter("Titled", "Hdr");
  titled->SetTitle("Ünïcode", 0);
  top->AddChild(titled);
  top->AddChild(Starter("Unbound"));
  auto* after = new ZYNCmdSeparator("After", kTransient);
  // After is linked beside the root and is not its child, so it prints last and without
  // indentation.
  root->SetNext(after);
  EXPECT_EQ(sim::menu::Print(root),
            "container Top title \"Positioning (Front view)\"\n"
            "  container Sub\n"
            "    starter Choice -> Radio available radio none\n"
            "    separator SubSep\n"
            "  starter Titled -> Hdr available title \"Ünïcode\"\n"
            "  starter Unbound -> (no command)\n"
            "separator After\n");
  EXPECT_EQ(sim::menu::Print(nullptr), "");
  // The link is cut before the releases so that root never points to a released item; the test
  // owns both objects and releases each one itself.
  root->SetNext(nullptr);
  after->Release();
  root->Release();
}

}  // namespace
