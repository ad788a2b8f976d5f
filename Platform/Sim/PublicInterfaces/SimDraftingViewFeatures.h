// Facets of drafting views and elements for the availability answers of the
// menus: the element's own lock, the view editor, the display area, catalog
// integration, the display-view check and the positioning link. Each holds
// the data its operations answer and can be told to fail.
#pragma once

#include "SimGuard.h"

#include <string>

#include "SimObject.h"
#include "ZYNIDbiViewPositioningLink.h"
#include "ZYNIDftCatalogIntegration.h"
#include "ZYNIDftCheckableObject.h"
#include "ZYNIDftReframeAreaDefinition.h"
#include "ZYNIDftViewEditor.h"
#include "ZYNIDrwLock.h"

namespace sim::drafting {

// Only the main lock (empty name) exists; another name fails.
class DrwLockFacet : public ZYNIDrwLock {
 public:
  HRESULT IsLocked(bool& lockedOut, const ZYNString& lockName) override;
  // Another name than the main lock's changes nothing.
  void SetLocked(bool lockedIn, const ZYNString& lockName) override;
  bool locked = false;
  HRESULT answer = S_OK;  // a failure leaves the output untouched
  int writes = 0;         // settings of the main lock
};

// Names `judge` as the judging interface; the view must answer it for the
// judge to be asked (tests attach one).
class ViewEditorFacet : public ZYNIDftViewEditor {
 public:
  HRESULT GetJudgeIID(IID& iid) override;
  IID judge{};
  HRESULT answer = S_OK;  // a failure leaves the output untouched
};

class ReframeAreaFacet : public ZYNIDftReframeAreaDefinition {
 public:
  // Defines the area unless `setAnswer` is not 0 (then nothing changes).
  HRESULT SetAreaDefinition(const ZYNMathPoint2D& originIn, double widthIn, double heightIn) override;
  HRESULT GetAreaDefinition(ZYNMathPoint2D& originOut, double& widthOut, double& heightOut) override;
  bool defined = false;
  ZYNMathPoint2D origin;
  double width = 0;
  double height = 0;
  HRESULT failure = S_OK;    // answered instead when it is a failure code
  HRESULT setAnswer = S_OK;  // the answer of SetAreaDefinition
  int writes = 0;            // areas defined through SetAreaDefinition
};

class CatalogIntegrationFacet : public ZYNIDftCatalogIntegration {};

class CheckableObjectFacet : public ZYNIDftCheckableObject {};

class ViewPositioningLinkFacet : public ZYNIDbiViewPositioningLink {
 public:
  HRESULT GetReferenceView(ZYNBaseUnknown_var& referenceOut) override;
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  HRESULT ReservedOperation3() override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT IsOrientationLinked(unsigned char& linkedOut) override;
  ZYNBaseUnknown* reference = nullptr;  // not owned; null: not linked
  unsigned char orientationLinked = 0;
  HRESULT orientationAnswer = S_OK;  // a failure leaves the output untouched
};

}  // namespace sim::drafting
