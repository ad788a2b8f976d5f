// Product data of frame and title-block templates: representation
// references under unique keys, library classes whose items are templates,
// the library services, and the traces of the drafting application.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIAdpPLMIdentificator.h"

namespace sim::templates {

enum class TemplateKind { Frame, TitleBlock, None };

struct Item {
  std::string id;  // the item identifier the class gives
  TemplateKind kind = TemplateKind::TitleBlock;
  std::string mainName;       // the alias of its main object
  bool libraryAccess = true;  // answers ZYNIDifTemplateLibraryAccess
  bool alias = true;          // its main object answers ZYNIAlias
};

// A representation reference stored under that key text.
void AddRepresentation(const std::string& key);
// A library class stored under that key text, with its items in order.
void AddLibraryClass(const std::string& key, const std::vector<Item>& items);

// Faults of an element (of a key, or of an item identifier).
enum class Fault {
  None,
  QueryFails,        // the query of its key fails
  NoElement,         // the query succeeds without an element
  OpenFails,         // opening it fails
  OpenGivesNothing,  // opening succeeds without a component
  NotAComponent,     // its component does not answer ZYNIPLMComponent
  NoItemElement,     // the library services give no element for the item
};
void SetFault(const std::string& keyOrItemId, Fault fault);

// Whether PLMEGetLibraryServices answers (it does by default) and whether
// the authoring completion parameters exist (they do by default).
void SetLibraryServicesAvailable(bool available);
void SetAuthoringParametersAvailable(bool available);

// Product-data requests made since the reset: element queries and opens.
// Each open is journalled on "plm.open" (element: key or item identifier,
// switches: the completion switches turned on, "4,5", "" ...).
int Queries();
int Opens();
// Components opened and still loaded (held by a bag or anyone else).
int LoadedComponents();

// Configures a drafting trace; its lines go to the journal ("trace": name,
// line). None is configured after a reset.
void ConfigureTrace(const std::string& name, bool configured = true);

}  // namespace sim::templates
