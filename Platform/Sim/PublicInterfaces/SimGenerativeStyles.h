// Generative view styles of the stand-in: a drawing's style container with
// its style manager, embedded styles and their users, the styles that XML
// files offer, and the overload owners of views that record their updates.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIDftGVSManager.h"
#include "ZYNIDftGVSOverloadOwner.h"

namespace sim::gvs {

// An embedded style: its name and the objects that use it.
class StyleFacet : public ZYNIDftGVSProperties {
 public:
  ZYNUnicodeString GetName() override { return name; }
  // The users, when asked with the container of the style's own drawing;
  // none for any other container.
  ZYNListValZYNBaseUnknown_var* GetUsers(ZYNBaseUnknown* styleContainer) override;
  ZYNUnicodeString name;
  std::vector<Ref<ZYNBaseUnknown>> users;
  ZYNBaseUnknown* container = nullptr;  // not owned
  // What the manager answers when asked to remove the style (a failure
  // keeps it).
  HRESULT removeAnswer = S_OK;
};

// The manager on a drawing's style container. XML styles are the files
// "*.xml" of `xmlDirectory`, in the order of their file names, each an
// element "GenerativeViewStyle" with the attribute "Name"; a file that cannot
// be read or parsed, or that names no style, is journalled on "gvs.xmlError"
// (file, message, offset) and left out.
class ManagerFacet : public ZYNIDftGVSManager {
 public:
  ZYNIDftGVSProperties_var GetGVS(const ZYNUnicodeString& name) override;
  // Journalled as "gvs.remove" (name) when it succeeds.
  HRESULT RemoveGVS(ZYNIDftGVSProperties* style) override;
  ZYNListValZYNBaseUnknown_var GetEmbeddedGVS() override;
  ZYNListValZYNUnicodeString GetXMLGVSNames() override;
  ZYNListValZYNBaseUnknown_var GetUnusedEmbeddedGVS() override;
  std::vector<Ref<Object>> embedded;
  std::string xmlDirectory;
};

// Journals "gvs.update" (view: the owner's object name) on each update.
class OverloadOwnerFacet : public ZYNIDftGVSOverloadOwner {
 public:
  HRESULT UpdateFromStyle() override;
  int updates = 0;
};

// Gives the drawing a style container (late type "DftGVSContainer", the
// drawing's 15th feature-object operation) whose manager starts empty.
ManagerFacet* AttachStyleManager(Object& drawing);
// The drawing's manager, or null.
ManagerFacet* ManagerOf(Object& drawing);
// A style embedded in the drawing (late type "DftGVS"), after the others;
// attaches a style manager first when the drawing has none.
Object* AddEmbeddedStyle(Object& drawing, const std::string& name);
// The style is used by `user` (a view, or any object).
void UseStyle(Object& style, Object& user);
// The view owns its local style changes: updates are counted.
OverloadOwnerFacet* MakeOverloadOwner(Object& view);
// A hidden-line-removal object of the view (late type "HLRView", answering
// ZYNIHlrView, its feature father the view).
Ref<Object> NewHlrViewOf(Object& view);

}  // namespace sim::gvs
