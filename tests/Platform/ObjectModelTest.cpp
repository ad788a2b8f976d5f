// The object model: reference counts, handles, queries, extensions and the
// dictionary.
#include <gtest/gtest.h>

#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "ZYNDictionary.h"
#include "ZYNIView.h"
#include "ZYNLists.h"
#include "ZYNPathElement.h"

namespace {

const IID IID_TestExtension = {0x7E570001, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 1}};
// Entered in the dictionary for no late type, so a query for it has to fail.
const IID IID_TestOther = {0x7E570002, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 2}};

class TestExtensionItf : public ZYNBaseUnknown {
 public:
  static const IID& ClassId() { return IID_TestExtension; }
  static constexpr const char* InterfaceName() { return "TestExtensionItf"; }
  // Answers the test identifier with a TestExtensionItf pointer, the type that the queried void
  // pointer is cast back to; other identifiers go to the base class.
  void* FindOwnInterface(const IID& iid) override {
    return iid == IID_TestExtension ? this : ZYNBaseUnknown::FindOwnInterface(iid);
  }
  virtual int Value() = 0;
};

int g_extensionsMade = 0;
int g_extensionsFreed = 0;

class TestExtension : public TestExtensionItf {
 public:
  TestExtension() { ++g_extensionsMade; }
  ~TestExtension() override { ++g_extensionsFreed; }
  int Value() override { return 42; }
};

ZYNBaseUnknown* MakeTestExtension() { return new TestExtension(); }

class ObjectModel : public ::testing::Test {
 protected:
  // Only TestBase gets the entry. TestDerived is merely declared as derived from it, so a query on
  // a TestDerived object succeeds by inheritance alone.
  static void SetUpTestSuite() {
    ZYNDeclareLateTypeBase("TestDerived", "TestBase");
    ZYNFillDictionary("TestBase", IID_TestExtension, &MakeTestExtension, nullptr);
  }
  void SetUp() override { g_extensionsMade = g_extensionsFreed = 0; }
};

TEST_F(ObjectModel, ReferenceCountsAreExactAndTheLastReleaseFrees) {
  // Objects may be alive already, so the test compares differences and not absolute counts.
  long before = ZYNBaseUnknown::LiveObjects();
  auto* object = new sim::Object("Anything");
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before + 1);
  EXPECT_EQ(object->GetRefCount(), 1u);
  {
    ZYNBaseUnknown_var a(object);
    ZYNBaseUnknown_var b = a;
    EXPECT_EQ(object->GetRefCount(), 3u);
    // A move hands the reference over: the count stays at 3, for the creator, a and now c, and b
    // is left null.
    ZYNBaseUnknown_var c = std::move(b);
    EXPECT_EQ(object->GetRefCount(), 3u);
    EXPECT_TRUE(b.IsNull());
  }
  EXPECT_EQ(object->GetRefCount(), 1u);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), before);
}

TEST_F(ObjectModel, HandleQueriesOnAssignmentAndTestsFalseWhenTheInterfaceIsMissing) {
  sim::Ref<sim::Object> drawing = sim::drafting::NewDrawing();
  sim::Object* sheet = sim::drafting::AddSheet(*drawing, "S");
  sim::Object* view = sim::drafting::AddView(*sheet, "V", 4);
  ZYNIView_var asView = static_cast<ZYNBaseUnknown*>(view);
  // Has to be an ASSERT: with a null handle the next line would throw.
  ASSERT_TRUE(asView);
  EXPECT_EQ(asView->GetViewType(), 4);
  ZYNIView_var notAView = static_cast<ZYNBaseUnknown*>(sheet);
  EXPECT_FALSE(notAView);
  EXPECT_TRUE(notAView == NULL_var);
  // Handles of different interfaces on one object compare equal.
  ZYNBaseUnknown_var base(view);
  EXPECT_TRUE(base == asView);
  EXPECT_FALSE(ZYNBaseUnknown_var(sheet) == asView);
}

TEST_F(ObjectModel, UsingANullHandleRaisesTheNullHandleError) {
  ZYNIView_var none;
  EXPECT_THROW(none->GetViewType(), ZYNNullHandleError);
  ASSERT_EQ(sim::Journal::Count("nullhandle"), 1);
  EXPECT_EQ(sim::Journal::Of("nullhandle")[0]["interface"], "ZYNIView");
}

TEST_F(ObjectModel, ExtensionIsMadeOncePerObjectAndFreedWithIt) {
  auto* object = new sim::Object("TestDerived");  // inherits the base late type's entries
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_TestExtension, &first), S_OK);
  // Each successful query adds a reference to the object, so the count goes from 1 over 2 to 3
  // although only one extension is made.
  ASSERT_EQ(object->QueryInterface(IID_TestExtension, &second), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(g_extensionsMade, 1);
  auto* extension = static_cast<TestExtensionItf*>(first);
  EXPECT_EQ(extension->Value(), 42);
  // The extension's references are the object's, and its implementation
  // object is the extended one.
  EXPECT_EQ(object->GetRefCount(), 3u);
  EXPECT_EQ(extension->GetImpl(), object);
  EXPECT_EQ(extension->IsEqual(object), 1);
  // Queried from the extension, the object's own answers come back.
  void* base = nullptr;
  ASSERT_EQ(extension->QueryInterface(IID_ZYNBaseUnknown, &base), S_OK);
  EXPECT_EQ(base, static_cast<ZYNBaseUnknown*>(object));
  // Gives back the fourth reference, which the query just above took. The two releases through the
  // extension then lower the shared count from 3 to 1, so nothing is freed until the object's own
  // release.
  static_cast<ZYNBaseUnknown*>(base)->Release();
  extension->Release();
  extension->Release();
  EXPECT_EQ(g_extensionsFreed, 0);
  object->Release();
  EXPECT_EQ(g_extensionsFreed, 1);
}

TEST_F(ObjectModel, UnknownInterfacesAndUnknownLateTypesAnswerNothingExtra) {
  ZYNBaseUnknown* bare = ZYNObject("NoSuchLateType_CtxMnu");
  ASSERT_NE(bare, nullptr);
  EXPECT_STREQ(bare->GetLateType(), "NoSuchLateType_CtxMnu");
  // Starts from a non-null value to show that a failed query clears the pointer.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(bare->QueryInterface(IID_TestOther, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(bare->QueryInterface(IID_TestExtension, &p), E_NOINTERFACE);
  EXPECT_EQ(bare->QueryInterface(IID_ZYNBaseUnknown, nullptr), E_INVALIDARG);
  bare->Release();
  ZYNBaseUnknown* known = ZYNObject("TestBase");
  ZYNVar<TestExtensionItf> extension(known);
  EXPECT_TRUE(extension);
  // Gives up the handle's reference first, so that the release below is the last one.
  extension = nullptr;
  known->Release();
}

TEST_F(ObjectModel, MetaClassIsCreatedOnceWithItsDescription) {
  const ZYNMetaClass* meta = sim::Object::MetaObject();
  // sim::Object has no meta class of its own and answers that of its base.
  EXPECT_EQ(meta, ZYNBaseUnknown::MetaObject());
  const ZYNMetaClass* path = ZYNPathElement::MetaObject();
  EXPECT_EQ(ZYNPathElement::MetaObject(), path);
  EXPECT_EQ(ZYNMetaClass::Find("ZYNPathElement"), path);
  EXPECT_STREQ(path->GetClassName(), "ZYNPathElement");
  EXPECT_EQ(path->GetKind(), ZYNMetaKind_Class);
  EXPECT_TRUE(path->IsAKindOf("ZYNBaseUnknown"));
  EXPECT_FALSE(path->IsAKindOf("ZYNCSO"));
}

TEST_F(ObjectModel, ListsCountFromOneAndRemoveDuplicatesByComponent) {
  ZYNListValZYNUnicodeString texts{"a", "b", "a"};
  EXPECT_EQ(texts.Size(), 3);
  EXPECT_EQ(texts[1], ZYNUnicodeString("a"));
  EXPECT_EQ(texts.Locate("b"), 2);
  // Positions start at 1, which leaves 0 free to mean "not found".
  EXPECT_EQ(texts.Locate("z"), 0);
  EXPECT_THROW(texts[0], std::out_of_range);
  EXPECT_THROW(texts[4], std::out_of_range);
  // Answers how many entries were removed, here the second "a".
  EXPECT_EQ(texts.RemoveDuplicates(), 1);
  EXPECT_EQ(texts.Size(), 2);

  sim::Ref<sim::Object> drawing = sim::drafting::NewDrawing();
  sim::Object* sheet = sim::drafting::AddSheet(*drawing, "S");
  sim::Object* view = sim::drafting::AddView(*sheet, "V");
  ZYNListValZYNBaseUnknown_var objects;
  objects.Append(ZYNBaseUnknown_var(view));
  objects.Append(ZYNIView_var(static_cast<ZYNBaseUnknown*>(view)));  // another interface, same component
  objects.Append(ZYNBaseUnknown_var(sheet));
  objects.Append(ZYNBaseUnknown_var(view));
  // Four handles name two components. The first handle of each stays in its place, so the view
  // comes before the sheet.
  EXPECT_EQ(objects.RemoveDuplicates(), 2);
  ASSERT_EQ(objects.Size(), 2);
  EXPECT_EQ(objects[1]->IsEqual(view), 1);
  EXPECT_EQ(objects[2]->IsEqual(sheet), 1);
}

TEST_F(ObjectModel, UnicodeTextConvertsExactly) {
  ZYNUnicodeString text("Ansicht \xC3\xA4 \xF0\x9F\x93\x90");  // a-umlaut and a four-byte character
  // Eight units for "Ansicht " with its space, one for the umlaut, one for the space after it and
  // two for the last character: 12.
  EXPECT_EQ(text.GetLengthInChar(), 12);                       // the last one takes two UTF-16 units
  EXPECT_EQ(text.ToUTF8(), "Ansicht \xC3\xA4 \xF0\x9F\x93\x90");
  // The literal is split because the "b" would otherwise be read as part of the hexadecimal
  // escape. The byte FF cannot occur in UTF-8 and comes back as the replacement character U+FFFD.
  ZYNUnicodeString invalid(
      "a\xFF"
      "b");
  EXPECT_EQ(invalid.ToUTF8(),
            "a\xEF\xBF\xBD"
            "b");
  // Compare answers 2 for equal texts, 1 when only the case differs and 0 for different ones.
  EXPECT_EQ(ZYNUnicodeString("Abc").Compare("Abc"), 2);
  EXPECT_EQ(ZYNUnicodeString("Abc").Compare("aBC"), 1);
  EXPECT_EQ(ZYNUnicodeString("Abc").Compare("Abd"), 0);
  ZYNUnicodeString padded("NUM,DIMM");
  // Eight characters grow to 16 by spaces at the end.
  padded.Resize(16);
  EXPECT_EQ(padded, ZYNUnicodeString("NUM,DIMM        "));
}

}  // namespace
