/*
 * Builds a message key as key.kind, so Open and Help give Open.Help, and looks it up in the
 * catalog.
 */
#include "ZYNAfrGetHelpResource.h"

#include <string>

#include "ZYNDialog.h"

ZYNUnicodeString ZYNAfrGetHelpResource(const ZYNString& catalog, const ZYNString& key, const ZYNString& kind) {
  std::string resource = std::string(key.c_str()) + "." + kind.c_str();
  return ZYNMsgCatalog::BuildMessage(catalog, ZYNString(resource.c_str()));
}
