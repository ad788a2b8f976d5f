// Product-data components of a 3D model that may serve as the context of a
// new drafting object: components of a knowledge type with an identificator
// that the open service opens, occurrences standing for a component, and
// sets of components that an editor edits.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIPLMComponent.h"
#include "ZYNIPLMComponentsSet.h"
#include "ZYNIPLMNavOccurrence.h"

namespace sim::plm {

// What opening a context component gives.
enum class OpenAnswer {
  Loaded,   // its loaded object
  Fails,    // the open service fails
  Nothing,  // the open succeeds without an object
  Two,      // the open gives two objects (its loaded object twice)
};

// The component side of a context component: its product-data type and an
// identificator that the open service knows.
class ContextComponentFacet : public ZYNIPLMComponent {
 public:
  HRESULT GetAdpType(ZYNIAdpType*& type) override;
  HRESULT GetAdpID(ZYNIAdpPLMIdentificator*& id) override;
  Ref<ZYNBaseUnknown> adpType;  // answers ZYNIAdpType; null: none
  // GetAdpID fails (with this code) or gives no identificator.
  HRESULT idAnswer = S_OK;
  bool withIdentificator = true;
  OpenAnswer open = OpenAnswer::Loaded;
  // What the open hands back (made by NewContextComponent).
  Ref<Object> loaded;
};

// A component named `name` ("ContextComponent" late type) of the knowledge
// type `knowledgeType` (a name of the type tree; "" for a product-data type
// without knowledge type). Its loaded object is another object of the same
// name and late type, answering the same interfaces, and an alias of that
// name unless `withAlias` is false.
Ref<Object> NewContextComponent(const std::string& name, const std::string& knowledgeType, bool withAlias = true);
ContextComponentFacet& ContextComponent(Object& component);

// The occurrence side of an object: the component it stands for.
class OccurrenceOfFacet : public ZYNIPLMNavOccurrence {
 public:
  HRESULT GetComponent(ZYNBaseUnknown_var& out) override;
  Ref<ZYNBaseUnknown> component;  // null: it stands for nothing
};
// An occurrence ("ContextOccurrence") standing for `component`.
Ref<Object> NewOccurrence(const std::string& name, ZYNBaseUnknown* component);

class ComponentsSetFacet : public ZYNIPLMComponentsSet {
 public:
  HRESULT GetComponents(ZYNListValZYNBaseUnknown_var& out) override;
  std::vector<Ref<ZYNBaseUnknown>> components;  // null entries allowed
};
// A set ("ContextComponentsSet") of those components, in order.
Ref<Object> NewComponentsSet(const std::vector<ZYNBaseUnknown*>& components);

// Opens of context components since the reset; each is journalled on
// "plm.open" (element: the component's name, mode: the open mode in
// hexadecimal).
int ContextOpens();

}  // namespace sim::plm
