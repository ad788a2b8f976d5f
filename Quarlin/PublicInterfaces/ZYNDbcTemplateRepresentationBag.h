// A cache of frame and title-block templates: the template object of a key
// is opened once into the bag, kept loaded, and later requests for the same
// key are answered from the cache. Library classes are introspected on each
// request, their items answered from the cache. Emptying or destroying the
// bag gives every template up.
#pragma once

#include <unordered_map>

#include "ZYNIPLMNavRepReference.h"
#include "ZYNIPsiRepresentationReference.h"
#include "ZYNListPtrZYNIPLMComponent.h"
#include "ZYNOmbLifeCycleRootsBag.h"

class ZYNDbcTemplateRepresentationBag : public ZYNOmbLifeCycleRootsBag {
 public:
  ZYNDbcTemplateRepresentationBag();
  ~ZYNDbcTemplateRepresentationBag() override;

  // Releases every cached template and gives the bag's roots up; always S_OK.
  HRESULT Empty();
  ZYNIPsiRepresentationReference_var GetRepRef(ZYNUnicodeString& key);
  ZYNIPLMNavRepReference_var GetDifRepRef(ZYNUnicodeString& key);
  // `context` asks for title-block templates when it contains "TitleBlock",
  // for frame templates when it contains "Frame"; a library class answers
  // the first such template whose main object's name holds the format and
  // the orientation, else its first such template.
  ZYNIPLMNavRepReference_var GetDifRepRef(ZYNUnicodeString& key, ZYNUnicodeString& context, ZYNUnicodeString format,
                                          ZYNUnicodeString orientation);

 private:
  ZYNBaseUnknown_var GetInternalRepRef(const ZYNUnicodeString& key, const ZYNUnicodeString& context,
                                       const ZYNUnicodeString& format, const ZYNUnicodeString& orientation);
  HRESULT OpenLib(const ZYNUnicodeString& key, ZYNBaseUnknown*& out);
  HRESULT Open(const ZYNUnicodeString& key, ZYNBaseUnknown*& out);
  ZYNBaseUnknown_var IntrospectGeneralClass(ZYNBaseUnknown* generalClass, const ZYNUnicodeString& context,
                                            const ZYNUnicodeString& format, const ZYNUnicodeString& orientation);
  // Appends the component (its reference kept) under the key.
  void Cache(const ZYNUnicodeString& key, ZYNIPLMComponent_var component);

  ZYNListPtrZYNIPLMComponent _components;
  ZYNListValZYNUnicodeString _keys;
  // Position in both lists of each key: lookups stay constant however many
  // templates are cached.
  std::unordered_map<ZYNUnicodeString, int> _positions;
};
