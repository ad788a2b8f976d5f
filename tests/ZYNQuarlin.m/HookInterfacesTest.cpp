// The hook and property interfaces that other libraries implement: their
// identifiers, their declaration at load and queries through their handles.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "SimObject.h"
#include "ZYNDictionary.h"
#include "ZYNI2DLChangeViewSupport.h"
#include "ZYNIDbcCalloutManipulatable.h"
#include "ZYNIDbsLiveUIActivate.h"
#include "ZYNIDrwViewEditProperties.h"
#include "ZYNIDrwVisuEditProperties.h"
#include "ZynTest.h"

namespace {

// The page's flags are one byte, as the implementing libraries build them.
static_assert(
    std::is_same_v<decltype(&ZYNIDrwViewEditProperties::IsValid), unsigned char (ZYNIDrwViewEditProperties::*)()>);
// Comparing member pointer types checks the parameters as well as the result. If IsLocked took
// bool& or int& instead of unsigned char&, the two types would differ and this file would not
// compile.
static_assert(std::is_same_v<decltype(&ZYNIDrwViewEditProperties::IsLocked),
                             HRESULT (ZYNIDrwViewEditProperties::*)(unsigned char&, unsigned char&)>);

// Concrete implementation for the two tests that read the angle. Only GetAngle hands a value back;
// the other HRESULT operations answer E_NOTIMPL and leave their arguments alone. With no
// constructors declared here, default construction and copying both run through the interface's
// own constructors, which the last test depends on.
class ViewEditProperties : public ZYNIDrwViewEditProperties {
 public:
  unsigned char IsValid() override { return 1; }
  unsigned char WithAngleScaleRatioFrame() override { return 1; }
  // The tests preset their variable to 0, so reading 30 proves that the call landed here. GetScale
  // and GetRatio have the same shape, but would leave the 0 and answer E_NOTIMPL.
  HRESULT GetAngle(double& angle) override {
    angle = 30;
    return S_OK;
  }
  HRESULT SetAngle(const double&) override { return E_NOTIMPL; }
  HRESULT GetScale(double&) override { return E_NOTIMPL; }
  HRESULT SetScale(const double&) override { return E_NOTIMPL; }
  HRESULT GetRatio(double&) override { return E_NOTIMPL; }
  HRESULT SetRatio(const double&) override { return E_NOTIMPL; }
  unsigned char WithAttributesFrame() override { return 0; }
  HRESULT IsFrameVisible(unsigned char&, unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetFrameVisibility(unsigned char) override { return E_NOTIMPL; }
  HRESULT IsLocked(unsigned char&, unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetLock(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetViewName(ZYNUnicodeString&, ZYNUnicodeString&, ZYNUnicodeString&, unsigned char&) override {
    return E_NOTIMPL;
  }
  HRESULT SetViewName(const ZYNUnicodeString&, const ZYNUnicodeString&, const ZYNUnicodeString&) override {
    return E_NOTIMPL;
  }
  HRESULT IsClippingActivated(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetClipping(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetLayoutableInfo(int&) override { return E_NOTIMPL; }
  HRESULT SetLayoutableInfo(int) override { return E_NOTIMPL; }
};

// Same scheme as ViewEditProperties, with GetRenderingMode as the one operation that succeeds and
// writes its argument.
class VisuEditProperties : public ZYNIDrwVisuEditProperties {
 public:
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var&, unsigned char) override { return E_NOTIMPL; }
  HRESULT GetFilter(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT SetFilter(const ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT IsVisibleIn3D(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetVisibleIn3D(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetBckgndDisplayModeIndex(int&) override { return E_NOTIMPL; }
  HRESULT SetBckgndDisplayModeIndex(int) override { return E_NOTIMPL; }
  HRESULT GetBckgnd2DMode(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetBckgnd2DMode(unsigned char) override { return E_NOTIMPL; }
  HRESULT ManageBoundariesOnSection(ZYNPathElement&, unsigned char, unsigned char) override { return E_NOTIMPL; }
  HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement&, unsigned char, unsigned char, unsigned char,
                                           unsigned char) override {
    return E_NOTIMPL;
  }
  HRESULT GetVisuModeOfAnnotation(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetVisuModeOfAnnotation(unsigned char) override { return E_NOTIMPL; }
  // Two other operations take an int& too, GetBckgndDisplayModeIndex and
  // GetRenderingModeOfLayoutViewer. They answer E_NOTIMPL and write nothing, so a call that
  // reached the wrong one would show as 0 instead of 4.
  HRESULT GetRenderingMode(int& mode) override {
    mode = 4;
    return S_OK;
  }
  HRESULT HasRenderingMode(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetRenderingMode(const int&) override { return E_NOTIMPL; }
  HRESULT ResetRenderingMode() override { return E_NOTIMPL; }
  HRESULT GetRenderingModeOfLayoutViewer(int&) override { return E_NOTIMPL; }
  HRESULT SetRenderingModeOfLayoutViewer(const int&) override { return E_NOTIMPL; }
  HRESULT GetAvailableRenderingModes(ZYNListValZYNString&) override { return E_NOTIMPL; }
};

// CanChangeViewSupport is the operation that the handle test calls. The others are here because
// the class could not be instantiated while a pure virtual function was left without an override.
class ChangeViewSupport : public ZYNI2DLChangeViewSupport {
 public:
  HRESULT CanChangeViewSupport(unsigned char& canChange) override {
    canChange = 1;
    return S_OK;
  }
  // The override keyword ties each of these to a virtual function of the same name and signature
  // in the interface. Renaming or removing one there stops the build here.
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  HRESULT ReservedOperation3() override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT ReservedOperation5() override { return E_NOTIMPL; }
  HRESULT ReservedOperation6() override { return E_NOTIMPL; }
  HRESULT ReservedOperation7() override { return E_NOTIMPL; }
  HRESULT ReservedOperation8() override { return E_NOTIMPL; }
  HRESULT ReservedOperation9() override { return E_NOTIMPL; }
  HRESULT ReservedOperation10() override { return E_NOTIMPL; }
  HRESULT ReservedOperation11() override { return E_NOTIMPL; }
  HRESULT ReservedOperation12() override { return E_NOTIMPL; }
  HRESULT ReservedOperation13() override { return E_NOTIMPL; }
  HRESULT ReservedOperation14() override { return E_NOTIMPL; }
  HRESULT ReservedOperation15() override { return E_NOTIMPL; }
  HRESULT ReservedOperation16() override { return E_NOTIMPL; }
  HRESULT ReservedOperation17() override { return E_NOTIMPL; }
  HRESULT ReservedOperation18() override { return E_NOTIMPL; }
  HRESULT ReservedOperation19() override { return E_NOTIMPL; }
  HRESULT ReservedOperation20() override { return E_NOTIMPL; }
  HRESULT ReservedOperation21() override { return E_NOTIMPL; }
  HRESULT ReservedOperation22() override { return E_NOTIMPL; }
  HRESULT ReservedOperation23() override { return E_NOTIMPL; }
  HRESULT ReservedOperation24() override { return E_NOTIMPL; }
  HRESULT ReservedOperation25() override { return E_NOTIMPL; }
};

// No operation of this class is called. The handle test compares the address of its instance with
// what a query returns, and that needs an object that can be built.
class CalloutManipulatable : public ZYNIDbcCalloutManipulatable {
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  HRESULT ReservedOperation3() override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT ReservedOperation5() override { return E_NOTIMPL; }
  HRESULT ReservedOperation6() override { return E_NOTIMPL; }
  HRESULT ReservedOperation7() override { return E_NOTIMPL; }
  HRESULT ReservedOperation8() override { return E_NOTIMPL; }
  HRESULT ReservedOperation9() override { return E_NOTIMPL; }
  HRESULT ReservedOperation10() override { return E_NOTIMPL; }
  HRESULT ReservedOperation11() override { return E_NOTIMPL; }
  HRESULT ReservedOperation12() override { return E_NOTIMPL; }
  HRESULT ReservedOperation13() override { return E_NOTIMPL; }
  HRESULT ReservedOperation14() override { return E_NOTIMPL; }
  HRESULT ReservedOperation15() override { return E_NOTIMPL; }
  HRESULT ReservedOperation16() override { return E_NOTIMPL; }
  HRESULT ReservedOperation17() override { return E_NOTIMPL; }
  HRESULT ReservedOperation18() override { return E_NOTIMPL; }
};

// Used in the same way as CalloutManipulatable: what counts is the address of the instance, not
// the answer of its operation.
class LiveUIActivate : public ZYNIDbsLiveUIActivate {
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
};

// One row of expectations per interface. The identifier is present twice, as the value the header
// gives and as text written out by hand; the text is an independent check, because the header and
// the registry could agree on the same wrong value.
struct Declared {
  const char* name;
  const IID& iid;
  // Compared character by character with the result of ZYNGUIDToString, so the braces, the hyphens
  // and the upper-case digits are part of the expectation.
  const char* identifier;
};
// A row added here is covered by the declaration test only. The handle test names its interfaces
// one by one and needs its own lines for a new one.
const Declared kDeclared[] = {
    {"ZYNIDrwViewEditProperties", ZYNIDrwViewEditProperties::ClassId(), "{1227DAFE-DEB3-4853-8D71-7282068A613C}"},
    {"ZYNIDrwVisuEditProperties", ZYNIDrwVisuEditProperties::ClassId(), "{0AE8CC01-60BB-4204-BB3A-26B4C4CEEF81}"},
    {"ZYNI2DLChangeViewSupport", ZYNI2DLChangeViewSupport::ClassId(), "{24136913-D4B4-4298-8303-618842DFBF71}"},
    {"ZYNIDbcCalloutManipulatable", ZYNIDbcCalloutManipulatable::ClassId(), "{48484EBA-7106-422D-A514-9232E1D8278B}"},
    {"ZYNIDbsLiveUIActivate", ZYNIDbsLiveUIActivate::ClassId(), "{8EEC94DF-5368-4C81-B8E5-5BC69C947E1A}"},
};

// Nothing is registered or created in the body, so the entries and metaclasses must already be in
// place when the test starts. Each interface is looked up twice, by identifier and by name.
TEST(HookInterfaces, DeclaredAtLoadWithTheirIdentifiers) {
  for (const Declared& d : kDeclared) {
    EXPECT_EQ(ZYNGUIDToString(d.iid), d.identifier) << d.name;
    // First route, from the identifier to the registry entry. The entry is dereferenced right
    // after the assertion, so a missing one ends the whole test, and the rows after it are not
    // checked.
    const ZYNInterfaceEntry* entry = ZYNFindInterface(d.iid);
    ASSERT_NE(entry, nullptr) << d.name;
    EXPECT_EQ(entry->name, d.name);
    EXPECT_EQ(entry->framework, "Quarlin") << d.name;
    EXPECT_EQ(entry->module, "ZYNQuarlin") << d.name;
    // Second route, from the name to the metaclass. Comparing its identifier with the row's shows
    // that both routes lead to the same interface.
    const ZYNMetaClass* meta = ZYNMetaClass::Find(d.name);
    ASSERT_NE(meta, nullptr) << d.name;
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Interface) << d.name;
    ASSERT_NE(meta->GetIID(), nullptr) << d.name;
    EXPECT_EQ(*meta->GetIID(), d.iid) << d.name;
    // The base recorded for the interface must be ZYNBaseUnknown itself, with no other interface
    // in between. A null base stops the test before its name is read.
    ASSERT_NE(meta->GetBase(), nullptr) << d.name;
    EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNBaseUnknown") << d.name;
  }
  // Wrapping the expected name in std::string makes this a comparison of the text, even if
  // InterfaceName returns a plain character pointer.
  EXPECT_EQ(ZYNIDrwViewEditProperties::InterfaceName(), std::string("ZYNIDrwViewEditProperties"));
}

// Both objects have the late type View2DL and differ only in the implementations added to the
// first. What the queries answer therefore depends on those additions and not on the type.
TEST(HookInterfaces, HandlesQueryByTheIdentifier) {
  sim::Ref<sim::Object> view = sim::Object::Make("View2DL");
  sim::Ref<sim::Object> bare = sim::Object::Make("View2DL");
  // The pointers that Add returns are kept for comparison with what the handles find.
  auto* edit = view->Add<ViewEditProperties>();
  auto* visu = view->Add<VisuEditProperties>();
  auto* support = view->Add<ChangeViewSupport>();
  auto* callout = view->Add<CalloutManipulatable>();
  auto* live = view->Add<LiveUIActivate>();
  // The handles are built from plain ZYNBaseUnknown pointers, whose static type says nothing about
  // the interfaces added, so each one has to be found by a query.
  ZYNBaseUnknown* object = view.get();
  ZYNBaseUnknown* other = bare.get();

  {
    // The named handles in this block hold references until its closing brace. Without the block
    // they would still be alive when the reference count is read at the end of the test, and the
    // count would be above 1.
    ZYNIDrwViewEditProperties_var editHandle(object);
    // Equal addresses prove that the query found the very instance added above. The assertion is a
    // fatal one because the handle is dereferenced two lines further on.
    ASSERT_EQ(editHandle.get(), edit);
    double angle = 0;
    EXPECT_EQ(editHandle->GetAngle(angle), S_OK);
    EXPECT_EQ(angle, 30);
    ZYNIDrwVisuEditProperties_var visuHandle(object);
    ASSERT_EQ(visuHandle.get(), visu);
    int mode = 0;
    EXPECT_EQ(visuHandle->GetRenderingMode(mode), S_OK);
    EXPECT_EQ(mode, 4);
    ZYNI2DLChangeViewSupport_var supportHandle(object);
    ASSERT_EQ(supportHandle.get(), support);
    unsigned char canChange = 0;
    EXPECT_EQ(supportHandle->CanChangeViewSupport(canChange), S_OK);
    EXPECT_EQ(canChange, 1);
    // This handle and the next are temporaries. They are destroyed at the end of their own
    // statement, so they need no name or scope to give their references back.
    EXPECT_EQ(ZYNIDbcCalloutManipulatable_var(object).get(), callout);
    EXPECT_EQ(ZYNIDbsLiveUIActivate_var(object).get(), live);
  }

  // The object without implementations must yield an empty handle for each of the five interfaces.
  EXPECT_FALSE(ZYNIDrwViewEditProperties_var(other));
  EXPECT_FALSE(ZYNIDrwVisuEditProperties_var(other));
  EXPECT_FALSE(ZYNI2DLChangeViewSupport_var(other));
  EXPECT_FALSE(ZYNIDbcCalloutManipulatable_var(other));
  EXPECT_FALSE(ZYNIDbsLiveUIActivate_var(other));
  EXPECT_EQ(view->GetRefCount(), 1u);  // the handles gave their references back
}

}  // namespace

namespace {

// Implementations in other libraries are built on the library's own
// constructors of the view property interface: a copy is a new object.
TEST(HookInterfaces, ViewEditPropertiesConstructorsAreTheLibrarysAndACopyIsANewObject) {
  // RTLD_NOLOAD loads nothing: dlopen returns a handle only if the library is already in the
  // process. A null here means that the test program is not running against the shared library
  // under that name.
  void* library = dlopen("libZYNQuarlin.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  // In the Itanium C++ ABI, 25 is the length of the class name, C2 the constructor used for a base
  // subobject and Ev an empty parameter list. A derived class in another library calls this
  // variant, so it has to be exported.
  EXPECT_NE(dlsym(library, "_ZN25ZYNIDrwViewEditPropertiesC2Ev"), nullptr);
  // The copy constructor in the same form: RKS_ stands for a const reference to the class itself.
  EXPECT_NE(dlsym(library, "_ZN25ZYNIDrwViewEditPropertiesC2ERKS_"), nullptr);
  // A successful dlopen adds to the library's count even with RTLD_NOLOAD. This takes that
  // addition back, and the library stays loaded.
  dlclose(library);

  // Adopt takes over the reference that the new object starts with and adds none, so the count is
  // 1 here and 2 after the AddRef below.
  sim::Ref<ViewEditProperties> original = sim::Ref<ViewEditProperties>::Adopt(new ViewEditProperties);
  // The extra reference makes the original's count differ from that of a fresh object. A copy
  // constructor that copied the count would give the copy 2 and fail the check for 1.
  original->AddRef();
  // Taken after the original exists, so the copy alone accounts for the increase of one.
  const long live = ZYNBaseUnknown::LiveObjects();
  sim::Ref<ViewEditProperties> copy = sim::Ref<ViewEditProperties>::Adopt(new ViewEditProperties(*original));
  EXPECT_EQ(ZYNBaseUnknown::LiveObjects(), live + 1);
  EXPECT_EQ(copy->GetRefCount(), 1u);
  EXPECT_EQ(original->GetRefCount(), 2u);  // the handle and the extra reference: copying took none
  // Balances the AddRef above. Otherwise the original would outlive its handle and still count as
  // a live object after the test.
  original->Release();
  // The copy has an identity of its own, yet answers the angle in the same way, as the next lines
  // show.
  EXPECT_FALSE(copy->IsEqual(original.get()));
  double angle = 0;
  EXPECT_EQ(copy->GetAngle(angle), S_OK);
  EXPECT_EQ(angle, 30);
}

}  // namespace
