/*
 * Checks how a standard's node name is cut from its path and how a selected tree node is turned
 * into a name and a value. Small fake interfaces, added to simulated objects, supply the node, its
 * attribute and its value. The node lookup succeeds if either part is found, but an attribute that
 * fails to give its name stops it before the value is handed out.
 */
#include <gtest/gtest.h>

#include <string>

#include "SimObject.h"
#include "ZYNDrwStandardServices.h"
#include "ZynTest.h"

namespace {

TEST(StandardServices, NodeNameIsTheTextAfterTheLastDot) {
  // Text without a dot gives an empty name, not the whole text: "Font" gives "", while ".x" gives
  // "x".
  const struct {
    const char* path;
    const char* name;
  } cases[] = {{"Drafting.Dimension.Font", "Font"}, {"Font", ""}, {"", ""}, {"a.b.", ""}, {".x", "x"}};
  for (const auto& c : cases)
    EXPECT_EQ(ZYNDrwStandardServices::GetNodeName(ZYNUnicodeString(c.path)).ToUTF8(), c.name) << c.path;
}

class Attribute : public ZYNIStandardUIAttribute {
 public:
  HRESULT GetName(ZYNUnicodeString& name) override {
    // The name is set even when the answer is a failure, which is why the "attribute fails" case
    // still expects "Font".
    name = ZYNUnicodeString("Font");
    return answer;
  }
  HRESULT answer = S_OK;
};
class Value : public ZYNIStandardValue {};

class Node : public ZYNIStandardUIObject {
 public:
  ZYNIStandardUIAttribute* GetAttribute() override {
    // The caller receives a reference of its own, as it does from GetValueObject.
    if (attribute) attribute->AddRef();
    return attribute.get();
  }
  ZYNBaseUnknown* GetValueObject() override {
    if (value) value->AddRef();
    return value.get();
  }
  ZYNIStandardUIAttribute_var attribute;
  ZYNBaseUnknown_var value;
};

TEST(StandardServices, SelectedNodeGivesItsAttributeNameAndValue) {
  sim::Ref<sim::Object> valueObject = sim::Object::Make("StdValue");
  valueObject->Add<Value>();
  // Carries no Value, so as a node's value it counts as none.
  sim::Ref<sim::Object> plainObject = sim::Object::Make("Plain");
  struct Case {
    const char* label;
    bool attribute;
    HRESULT nameAnswer;
    ZYNBaseUnknown* value;
    HRESULT expected;
    const char* name;
    bool gotValue;
  } cases[] = {
      {"both", true, S_OK, valueObject.get(), S_OK, "Font", true},
      {"value only", false, S_OK, valueObject.get(), S_OK, "", true},
      {"attribute only", true, S_OK, nullptr, S_OK, "Font", false},
      {"value of another kind", true, S_OK, plainObject.get(), S_OK, "Font", false},
      {"neither", false, S_OK, nullptr, E_FAIL, "", false},
      {"attribute fails", true, E_FAIL, valueObject.get(), E_UNEXPECTED, "Font", false},
  };
  for (const Case& c : cases) {
    sim::Ref<sim::Object> nodeObject = sim::Object::Make("StdNode");
    Node* node = nodeObject->Add<Node>();
    if (c.attribute) {
      sim::Ref<sim::Object> attributeObject = sim::Object::Make("StdAttribute");
      attributeObject->Add<Attribute>()->answer = c.nameAnswer;
      node->attribute = attributeObject.get();
    }
    node->value = c.value;
    ZYNUnicodeString name;
    ZYNIStandardValue* value = nullptr;
    EXPECT_EQ(ZYNDrwStandardServices::GetSelectedNodeAttributes(node, name, value), c.expected) << c.label;
    EXPECT_EQ(name.ToUTF8(), c.name) << c.label;
    EXPECT_EQ(value != nullptr, c.gotValue) << c.label;
    if (value) {
      // The value must lead back to the object put in the node, and the caller owns the reference
      // it got.
      EXPECT_EQ(value->IsEqual(valueObject.get()), 1);
      value->Release();
    }
    node->attribute = nullptr;
    node->value = nullptr;
  }
  ZYNUnicodeString name;
  ZYNIStandardValue* value = nullptr;
  // A null node is refused with one pointer assertion.
  EXPECT_EQ(ZYNDrwStandardServices::GetSelectedNodeAttributes(nullptr, name, value), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

}  // namespace
