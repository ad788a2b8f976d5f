// The object modeler: the dictionary of implementations per late type, the
// declared interfaces, class factories by name, objects made from a late-type
// name and the module object that runs a library's registration table.
#pragma once

#include <string>
#include <vector>

#include "ZYNBaseUnknown.h"

// The factory of a generated forwarder: the forwarder of the implementation
// object, as a reference the caller owns, or null.
using ZYNTieFactory = ZYNBaseUnknown* (*)(ZYNBaseUnknown* implementation);
// An implementation condition: 1 when the implementation applies to the
// drafting object, 0 when it does not.
using ZYNImplementationCondition = int (*)(ZYNBaseUnknown* object);

// Enters an implementation of `iid` for objects of `lateType`: `factory`
// makes the extension, `impl` is its meta-class (its kind, data or code
// extension, decides how long the extension lives). With `tie` the interface
// is answered by the forwarder that factory makes over the extension; with a
// forwarder and no factory, by the forwarder over the object itself. With a
// condition the dictionary asks it about each object before it uses the
// implementation; several conditional implementations may share one pair.
// A condition may also be given by its exported name alone (no pointer): the
// dictionary looks the function up in the library whose module object is
// registering (the program itself outside any module) the first time it
// needs it; a name that cannot be found there lets the implementation apply
// to no object.
HRESULT ZYNFillDictionary(const char* lateType, const IID& iid, ZYNFactory factory, const ZYNMetaClass* impl,
                          ZYNTieFactory tie = nullptr, ZYNImplementationCondition condition = nullptr,
                          const char* conditionName = nullptr);

// Declares an interface to the object modeler (name, identifier, framework).
// Gives the interface's meta-class (created once).
const ZYNMetaClass* ZYNDeclareInterface(const char* name, const IID& iid, const char* framework,
                                        const ZYNMetaClass* base);

// The meta-class of an interface by name: the declared one, or one made for
// it (kind interface) the first time it is asked.
const ZYNMetaClass* ZYNInterfaceMeta(const char* name, const IID& iid);

// Registers a factory that makes instances of `className`.
HRESULT ZYNRegisterClassFactory(const char* className, ZYNFactory factory);
// A new object of a class registered by name (the caller owns the reference),
// or null.
ZYNBaseUnknown* ZYNCreateInstance(const char* className);

// Declares that objects of `lateType` also answer what `baseLateType` answers.
void ZYNDeclareLateTypeBase(const char* lateType, const char* baseLateType);

// A bare object of the given late type. It answers ZYNBaseUnknown and whatever
// the dictionary holds for its late type; the caller owns the reference.
ZYNBaseUnknown* ZYNObject(const char* lateType);

// What the object modeler holds, for listings.
struct ZYNDictionaryEntry {
  std::string lateType;
  std::string interfaceName;
  IID iid;
  std::string implementation;
  std::string module;
  bool forwarded = false;  // answered through a forwarder
  std::string condition;   // the condition's name, if any
};
struct ZYNInterfaceEntry {
  std::string name;
  IID iid;
  std::string framework;
  std::string module;
};
std::vector<ZYNDictionaryEntry> ZYNListDictionary();
std::vector<ZYNInterfaceEntry> ZYNListInterfaces();
std::vector<std::string> ZYNListClassFactories();
// The declared interface of that identifier, or null.
const ZYNInterfaceEntry* ZYNFindInterface(const IID& iid);

// A library's registration function: enters implementations, interfaces or
// class factories.
using ZYNRegistrationFunction = void (*)();

// The module object of a loaded library. Constructed by the library's first
// static initialiser with its null-bounded registration table, which it runs
// at once; what the table registered is withdrawn when the module object is
// destroyed (the library is unloaded).
class ZYNOMModule {
 public:
  ZYNOMModule(const char* name, const ZYNRegistrationFunction* table);
  ~ZYNOMModule();
  ZYNOMModule(const ZYNOMModule&) = delete;
  ZYNOMModule& operator=(const ZYNOMModule&) = delete;

  const char* GetName() const { return _name.c_str(); }
  int GetRegistrationCount() const { return _count; }
  // The file of the library that holds the registration functions ("" for
  // the program itself), where conditions named at registration are found.
  const char* GetLibrary() const { return _library.c_str(); }
  static const ZYNOMModule* Find(const char* name);

 private:
  std::string _name;
  std::string _library;
  int _count = 0;
};
