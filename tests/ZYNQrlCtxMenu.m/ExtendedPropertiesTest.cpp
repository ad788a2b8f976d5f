// The extended dimension and text property interfaces: declared at load with
// their identifiers, meta-classes and handles that query by identifier.
#include <gtest/gtest.h>

#include <string>

#include "SimObject.h"
#include "ZYNDictionary.h"
#include "ZYNIQrlExtendedDimProperties.h"
#include "ZYNIQrlExtendedTextProperties.h"

namespace {

// A memory-backed implementation for the handle test: each setter stores its value in a public
// member and the matching getter copies it out. The trailing int is ignored and every call answers
// S_OK, so a failure in the test points to the query or the handle, not to this class.
class DimProperties : public ZYNIQrlExtendedDimProperties {
 public:
  HRESULT GetLinearDescriptionName(ZYNUnicodeString& n, int) override {
    n = name;
    return S_OK;
  }
  HRESULT SetLinearDescriptionName(const ZYNUnicodeString& n, int) override {
    name = n;
    return S_OK;
  }
  HRESULT GetLinearDisplayFactor(int& f, int) override {
    f = factor;
    return S_OK;
  }
  HRESULT SetLinearDisplayFactor(const int& f, int) override {
    factor = f;
    return S_OK;
  }
  HRESULT GetLinearPrecision(int& p, int) override {
    p = precision;
    return S_OK;
  }
  HRESULT SetLinearPrecision(int p, int) override {
    precision = p;
    return S_OK;
  }
  ZYNUnicodeString name{"NUM.DIMM"};
  int factor = 1;
  int precision = 0;
};

TEST(ExtendedProperties, DeclaredAtLoadWithTheirIdentifiersAndMetaClasses) {
  struct Declared {
    const char* name;
    // A reference, so the table compares the declared identifier constants themselves and makes no
    // copies of them.
    const IID& iid;
    const char* identifier;
    const char* className;
    const ZYNMetaClass* meta;
  };
  const Declared declared[] = {
      {"ZYNIQrlExtendedDimProperties", IID_ZYNIQrlExtendedDimProperties, "{0460235A-BAD6-45A2-AC58-B0BAEA801386}",
       ZYNIQrlExtendedDimProperties::ClassName(), ZYNIQrlExtendedDimProperties::MetaObject()},
      {"ZYNIQrlExtendedTextProperties", IID_ZYNIQrlExtendedTextProperties, "{16126F0E-0271-4CB6-9639-5AB230A4FD3E}",
       ZYNIQrlExtendedTextProperties::ClassName(), ZYNIQrlExtendedTextProperties::MetaObject()},
  };
  for (const Declared& d : declared) {
    SCOPED_TRACE(d.name);
    // The identifier is compared as literal text because clients query by it; a changed digit
    // would break them even though the names still matched.
    EXPECT_EQ(ZYNGUIDToString(d.iid), d.identifier);
    EXPECT_STREQ(d.className, d.name);
    const ZYNInterfaceEntry* entry = ZYNFindInterface(d.iid);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, d.name);
    EXPECT_EQ(entry->framework, "Quarlin");
    ASSERT_NE(d.meta, nullptr);
    EXPECT_EQ(d.meta, ZYNMetaClass::Find(d.name));  // the declared one, made once
    EXPECT_EQ(d.meta->GetKind(), ZYNMetaKind_Interface);
    // The pointer is asserted before the next line dereferences it, so a meta-class without an
    // identifier ends the test instead of crashing it.
    ASSERT_NE(d.meta->GetIID(), nullptr);
    EXPECT_EQ(*d.meta->GetIID(), d.iid);
    EXPECT_STREQ(d.meta->GetFramework(), "Quarlin");
  }
  EXPECT_EQ(ZYNIQrlExtendedDimProperties::ClassId(), IID_ZYNIQrlExtendedDimProperties);
}

TEST(ExtendedProperties, HandleFindsTheDimensionPropertiesAndReadsThroughThem) {
  auto dimension = sim::Object::Make("AnnDimension");
  // Both objects have the same late type and only the first gets the facet, so the empty handle
  // below shows that the type name alone does not provide the interface.
  auto plain = sim::Object::Make("AnnDimension");
  DimProperties* facet = dimension->Add<DimProperties>();
  ZYNIQrlExtendedDimProperties_var props(static_cast<ZYNBaseUnknown*>(dimension.get()));
  // The handle must hold the facet's own address, with no forwarder in between.
  ASSERT_EQ(props.get(), facet);
  EXPECT_FALSE(ZYNIQrlExtendedDimProperties_var(static_cast<ZYNBaseUnknown*>(plain.get())));
  EXPECT_FALSE(ZYNIQrlExtendedTextProperties_var(static_cast<ZYNBaseUnknown*>(dimension.get())));
  // The facet starts at 1 and the local variable at 0, so reading 3 proves that both the write and
  // the read went through the handle to the same object.
  EXPECT_EQ(props->SetLinearDisplayFactor(3, 1), S_OK);
  int factor = 0;
  EXPECT_EQ(props->GetLinearDisplayFactor(factor, 1), S_OK);
  EXPECT_EQ(factor, 3);
}

}  // namespace
