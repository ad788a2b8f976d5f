// How a class describes its properties, events and event handlers to the
// styled-widget framework: a builder, made through its class factory by name
// ("<class>SYPMetaClassBuilder"), passes its records and creates the class
// description that the framework reads and sets properties through.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNSYPEvent;
class ZYNSYPEventHandler;

// A property whose value travels as a component object (boxed numbers and
// strings, or object references).
struct ZYNSYPMetaClassBuilderPropertyStruct {
  const char* name;
  const char* secondText;
  const char* typeName;
  int readOnly;
  const char* shownAs;
  int valueFlag;
  ZYNBaseUnknown_var (*getter)(ZYNBaseUnknown* object);
  void (*setter)(ZYNBaseUnknown* object, const ZYNBaseUnknown_var& value);
  int last;
};

// An integer property (flags as 0 or 1).
struct ZYNSYPMetaClassBuilderPropertyStruct_int {
  const char* name;
  const char* secondText;
  const char* typeName;
  int readOnly;
  const char* shownAs;
  int valueFlag;
  int (*getter)(ZYNBaseUnknown* object);
  void (*setter)(ZYNBaseUnknown* object, unsigned char value);
  int last;
};

// A user-text property.
struct ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString {
  const char* name;
  const char* secondText;
  const char* typeName;
  int readOnly;
  const char* shownAs;
  int valueFlag;
  ZYNUnicodeString (*getter)(ZYNBaseUnknown* object);
  void (*setter)(ZYNBaseUnknown* object, ZYNUnicodeString value);
  int last;
};

struct ZYNSYPMetaClassBuilderEventStruct {
  ZYNUnicodeString name;
  ZYNSYPEvent* (*event)();
};

struct ZYNSYPMetaClassBuilderEventHandlerStruct {
  ZYNUnicodeString name;
  const ZYNMetaClass* argumentClass;
  // A handler calling the member function of that name on the object (the
  // caller owns the reference), or null.
  ZYNSYPEventHandler* (*factory)(ZYNBaseUnknown* object);
};

// One property of a class description, whatever its kind.
struct ZYNSYPPropertyRecord {
  enum class Kind { Object, Integer, Text };
  Kind kind;
  std::string name;
  std::string secondText;
  std::string typeName;
  int readOnly;
  std::string shownAs;
  int valueFlag;
  int last;
  ZYNBaseUnknown_var (*getObject)(ZYNBaseUnknown*) = nullptr;
  void (*setObject)(ZYNBaseUnknown*, const ZYNBaseUnknown_var&) = nullptr;
  int (*getInteger)(ZYNBaseUnknown*) = nullptr;
  void (*setInteger)(ZYNBaseUnknown*, unsigned char) = nullptr;
  ZYNUnicodeString (*getText)(ZYNBaseUnknown*) = nullptr;
  void (*setText)(ZYNBaseUnknown*, ZYNUnicodeString) = nullptr;
};

// What the framework knows of a class. Kept for the process's life.
class ZYNSYPClassDescription {
 public:
  // The description of the class: the framework's own, or one made by
  // creating the class's builder by name. Null when the class has none.
  static const ZYNSYPClassDescription* Find(const char* className);

  const std::string& GetClassName() const { return _className; }
  // The framework class it derives from; empty for a class that is not a
  // widget.
  const std::string& GetBaseClassName() const { return _baseClassName; }
  bool HasBaseClassName() const { return _hasBase; }
  // Property records in the order given (general, integer, then text records).
  const std::vector<ZYNSYPPropertyRecord>& GetProperties() const { return _properties; }
  const std::vector<ZYNSYPMetaClassBuilderEventStruct>& GetEvents() const { return _events; }
  const std::vector<ZYNSYPMetaClassBuilderEventHandlerStruct>& GetEventHandlers() const { return _handlers; }
  const ZYNSYPPropertyRecord* FindProperty(const std::string& name) const;
  const ZYNSYPMetaClassBuilderEventHandlerStruct* FindEventHandler(const std::string& name) const;
  // A new object of the class (the caller owns the reference), or null.
  ZYNBaseUnknown* CreateInstance() const { return _factory ? _factory() : nullptr; }

 private:
  friend class ZYNSYPMetaClassBuilder;
  friend struct ZYNSYPDescriptions;
  std::string _className;
  std::string _baseClassName;
  bool _hasBase = false;
  ZYNFactory _factory = nullptr;
  std::vector<ZYNSYPPropertyRecord> _properties;
  std::vector<ZYNSYPMetaClassBuilderEventStruct> _events;
  std::vector<ZYNSYPMetaClassBuilderEventHandlerStruct> _handlers;
};

class ZYNSYPMetaClassBuilder : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNSYPMetaClassBuilder)
 protected:
  ZYNSYPMetaClassBuilder();
  ~ZYNSYPMetaClassBuilder() override;

  void SetProperties(int count, const ZYNSYPMetaClassBuilderPropertyStruct* records);
  void SetProperties_int(int count, const ZYNSYPMetaClassBuilderPropertyStruct_int* records);
  void SetProperties_ZYNUnicodeString(int count, const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString* records);
  void SetEvents(int count, const ZYNSYPMetaClassBuilderEventStruct* records);
  void SetEventHandlers(int count, const ZYNSYPMetaClassBuilderEventHandlerStruct* records);
  // Enters the description of the class named `_className`: `factory` makes
  // new objects of it, `baseClassName` is the framework class a widget
  // derives from (null for a class that is not a widget).
  void CreateMetaClass(ZYNFactory factory, const char* baseClassName);

  // The described class's name, and two further texts of the description
  // that the stand-in keeps without reading.
  ZYNString _className;
  ZYNString _secondText;
  ZYNString _thirdText;

 private:
  std::unique_ptr<ZYNSYPClassDescription> _building;
};
