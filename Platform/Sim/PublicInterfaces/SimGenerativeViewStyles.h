// Generative view styles of a drawing for the stand-in: the style manager
// with its embedded, unused and XML styles, the styles with their users,
// and the owners of views' local style changes.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIDftGVSManager.h"
#include "ZYNIDftGVSOverloadOwner.h"
#include "ZYNIDftGVSProperties.h"

namespace sim::drafting {

class GVSPropertiesFacet : public ZYNIDftGVSProperties {
 public:
  ZYNUnicodeString GetName() override { return ZYNUnicodeString(name); }
  ZYNListValZYNBaseUnknown_var* GetUsers(ZYNBaseUnknown* container) override;
  std::string name;
  std::vector<ZYNBaseUnknown*> users;  // not owned
  // The containers the users were asked with, in order.
  std::vector<ZYNBaseUnknown*> containersSeen;
};

class GVSManagerFacet : public ZYNIDftGVSManager {
 public:
  ZYNIDftGVSProperties_var GetGVS(const ZYNUnicodeString& name) override;
  // Takes the style out of the embedded and unused ones; E_FAIL for a
  // style named in `refused` or not embedded.
  HRESULT RemoveGVS(ZYNIDftGVSProperties* style) override;
  ZYNListValZYNBaseUnknown_var GetEmbeddedGVS() override;
  ZYNListValZYNUnicodeString GetXMLGVSNames() override;
  ZYNListValZYNBaseUnknown_var GetUnusedEmbeddedGVS() override;

  std::vector<Ref<Object>> embedded;
  std::vector<Object*> unused;  // among `embedded`, or objects of their own
  std::vector<std::string> xmlNames;
  std::vector<std::string> refused;
  // The names of the styles removed, in order.
  std::vector<std::string> removed;
};

class GVSOverloadOwnerFacet : public ZYNIDftGVSOverloadOwner {
 public:
  HRESULT Update() override {
    ++updates;
    return S_OK;
  }
  int updates = 0;
};

// A style object ("DftGVS") of that name.
Ref<Object> NewGVS(const std::string& name);
// Gives the drawing a style container answering the manager; gives the
// manager.
GVSManagerFacet& GiveGVSManager(Object& drawing);

}  // namespace sim::drafting
