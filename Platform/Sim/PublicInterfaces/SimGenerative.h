// The generative drafting of the stand-in: what its toolboxes answer for an
// object (3D model to load, reframing), whether the generative
// toolbox is loaded, and the generative data and make-up of views.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "SimObject.h"
#include "ZYNIDftGenView.h"
#include "ZYNIDftGenViewLinksAnalyzer.h"
#include "ZYNIDftView.h"
#include "ZYNIDibViewMakeUp.h"

namespace sim::drafting {

// What the generative services answer for the object (answers no interface).
// Without it an object has no 3D model to load and is not reframable.
class GenerativeDataFacet : public ZYNBaseUnknown {
 public:
  bool featureToLoad = false;      // ZYNDftGenModelToolbox::GetIfNeedToLoad3DSpec
  Ref<ZYNBaseUnknown> model;    // the 3D model it appends, if any
  HRESULT reframable = E_FAIL;  // the generative toolbox's reframe test
};

// Whether ZYNCreateZYNIDrwGenerativeToolBox gives a toolbox (it does by
// default and after each reset).
void SetGenerativeToolboxAvailable(bool available);
// Toolboxes made and not released yet.
int LiveGenerativeToolboxes();

// The view's generative view: `generativeView`, or the view itself.
class DftViewFacet : public ZYNIDftView {
 public:
  ZYNBaseUnknown_var GetGenerativeView() override;
  Object* generativeView = nullptr;  // not owned
  bool none = false;                 // gives no generative view
};

// The generative data: its own link and whether it offers the owner's
// analyzer (a LinksAnalyzerFacet of the same object).
class GenViewFacet : public ZYNIDftGenView {
 public:
  ZYNBaseUnknown_var GetLink() override { return link.get(); }
  ZYNIDftGenViewLinksAnalyzer_var GetLinksAnalyzer() override;
  Ref<ZYNBaseUnknown> link;
  bool withAnalyzer = true;
};

class LinksAnalyzerFacet : public ZYNIDftGenViewLinksAnalyzer {
 public:
  HRESULT GetLinks(ZYNDftGenContext& context, ZYNListValZYNBaseUnknown_var& found) override;
  std::vector<Ref<ZYNBaseUnknown>> links;
  HRESULT answer = S_OK;
  int runs = 0;
};

// A view's make-up (ZYNDftModelToolbox::FindMakeup gives the view's own
// ZYNIDibViewMakeUp).
class MakeUpFacet : public ZYNIDibViewMakeUp {
 public:
  HRESULT GetLinks(ZYNBaseUnknown_var& firstOut, ZYNBaseUnknown_var& secondOut) override;
  Ref<ZYNBaseUnknown> first;
  Ref<ZYNBaseUnknown> second;
  HRESULT answer = S_OK;

  // Queries answer `readAnswer` and write their output unless it is a
  // failure; scale and angle settings answer `writeAnswer` and change
  // nothing on a failure.
  HRESULT GetScale(double& scaleOut) override;
  HRESULT SetScale(double scaleIn) override;
  HRESULT GetAngle(double& angleOut) override;
  HRESULT SetAngle(double angleIn) override;
  HRESULT GetFrameVisibility(unsigned char& visibleOut) override;
  void SetFrameVisibility(unsigned char visibleIn) override;
  double scale = 1.0;
  double angle = 0.0;
  unsigned char frameVisible = 1;
  HRESULT readAnswer = S_OK;
  HRESULT writeAnswer = S_OK;
  int writes = 0;  // successful settings
};

}  // namespace sim::drafting
