// Facets of drafting objects for editability and command availability:
// view locks, sketches, clipping, captures, reordering, navigation,
// associative links of annotations, callouts, update locks and 3D-grid
// owners. Each holds the data its operations answer and can be told to fail.
#pragma once

#include "SimGuard.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SimLayoutClipping.h"  // the clipping facet
#include "SimObject.h"
#include "SimWorkingContext.h"
#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIAnnApplicativeText.h"
#include "ZYNIAnnCallout.h"
#include "ZYNIAnnEltWithEAAttribute.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDftReorderableObject.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDibView.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDrwParmLinks.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNINavigateObject.h"
#include "ZYNISketch.h"

namespace sim::drafting {

class InheritedViewLockFacet : public ZYNIDftInheritedViewLock {
 public:
  unsigned char IsLocked() override;
  unsigned char locked = 0;
};

class SketchFacet : public ZYNISketch {
 public:
  HRESULT GetAbsolutePosition(double originOut[3], double firstOut[3], double secondOut[3]) override;
  double origin[3] = {0, 0, 0};
  double first[3] = {1, 0, 0};
  double second[3] = {0, 1, 0};
  HRESULT answer = S_OK;
  HRESULT GetAbsoluteAxis(ZYNI2DAxis_var& axisOut) override;
  Ref<ZYNBaseUnknown> axis;  // the reference elements (an object answering ZYNI2DAxis), or none
  // Those of `components` that answer the named interface, in order.
  HRESULT GetComponents(const ZYNString& typeName, ZYNListValZYNBaseUnknown_var& out) override;
  std::vector<Ref<ZYNBaseUnknown>> components;
};

class CaptureFacet : public ZYNIDifCapture {
 public:
  DifViewType GetViewType() override;
  DifViewType viewType = 1;
};

class ReorderableFacet : public ZYNIDftReorderableObject {
 public:
  HRESULT IsReorderable() override;
  HRESULT GetReorderContext(ZYNBaseUnknown_var& contextOut, GUID& contextIdOut) override;
  HRESULT reorderable = S_OK;  // the reorder test's answer
  HRESULT contextAnswer = S_OK;
  ZYNBaseUnknown* context = nullptr;  // not owned
  GUID contextId{};
};
// A context identifier whose bytes are all `b`.
GUID ContextId(unsigned char b);

class NavigateFacet : public ZYNINavigateObject {
 public:
  ZYNListValZYNBaseUnknown_var* GetChildren() override;
  std::vector<Ref<ZYNBaseUnknown>> children;  // a null entry stands for a null child
  bool noList = false;                        // gives no list at all
};

class ParmLinksFacet : public ZYNIDrwParmLinks {
 public:
  unsigned char HasParmLinks() override;
  unsigned char linked = 0;
};

class ApplicativeTextFacet : public ZYNIAnnApplicativeText {
 public:
  HRESULT GetLinkedAttributeNames(ZYNListValZYNUnicodeString& names) override;
  HRESULT GetLinkedParameterNames(ZYNListValZYNUnicodeString& names) override;
  std::vector<std::string> attributeNames;
  std::vector<std::string> parameterNames;
  HRESULT attributeAnswer = S_OK;
  HRESULT parameterAnswer = S_OK;
  HRESULT GetApplicativeStrings(ZYNListValZYNUnicodeString& out) override;
  std::vector<std::string> strings;
  HRESULT stringsAnswer = S_OK;  // a failure appends nothing
};

class TableFacet : public ZYNIDrwTable {
 public:
  HRESULT GetNbOfRows(int& rowsOut) override;
  HRESULT GetNbOfColumns(int& columnsOut) override;
  using ZYNIDrwTable::GetCellObject;
  HRESULT GetCellObject(int row, int column, const IID& iid, void** object) override;
  void SetCell(int row, int column, ZYNBaseUnknown* object);
  int rows = 0;
  int columns = 0;
  std::map<std::pair<int, int>, Ref<ZYNBaseUnknown>> cells;
  HRESULT rowsAnswer = S_OK;  // a failure gives no count
  HRESULT columnsAnswer = S_OK;
  std::set<std::pair<int, int>> failingCells;  // cells whose object cannot be read
};

class AnnotationSetFacet : public ZYNIAnnAnnotationSet {
 public:
  HRESULT GetAnnotations(ZYNListValZYNBaseUnknown_var& out) override;
  std::vector<Ref<ZYNBaseUnknown>> annotations;
  HRESULT answer = S_OK;
};

class EAAttributeFacet : public ZYNIAnnEltWithEAAttribute {
 public:
  unsigned char HasAttributeLink() override;
  unsigned char linked = 0;
  unsigned char ShowsAttributeValue() override { return showsValue; }
  unsigned char showsValue = 0;
};

class TextTemplateFacet : public ZYNIDrwTextTemplate {
 public:
  HRESULT IsLinked(unsigned char& linkedOut) override;
  unsigned char linked = 0;
  HRESULT answer = S_OK;
  HRESULT IsSynchronized(unsigned char& synchronizedOut) override;
  unsigned char synchronized = 0;
  HRESULT GetLinkedObjects(ZYNOmxBaseVector& objects) override;
  std::vector<Ref<ZYNBaseUnknown>> linkedObjects;
};

// Gives `view` (possibly null) with `answer`, whatever the combination.
class CalloutFacet : public ZYNIAnnCallout {
 public:
  HRESULT GetResultingView(ZYNBaseUnknown_var& viewOut) override;
  ZYNBaseUnknown* view = nullptr;  // not owned
  HRESULT answer = S_FALSE;
};

// What ZYNDbiUpdateToolbox::GetLockStatus answers for the object (answers no
// interface). Without it a view is not locked.
class UpdateLockFacet : public ZYNBaseUnknown {
 public:
  int status = 0;
  HRESULT answer = S_OK;
};

class BansenOwnerFacet : public ZYNIDibBansenOwner {
 public:
  HRESULT GetWorkingSupport(ZYNBaseUnknown_var& supportOut, unsigned char option) override;
  Ref<ZYNBaseUnknown> support;
  HRESULT answer = S_OK;  // given with the support, whatever it is
  int lastOption = -1;    // the option of the last call
  bool GetGridDisplay() override { return displayed; }
  bool displayed = false;
  HRESULT GetPlane(ZYNMathPlane& planeOut) override;
  ZYNMathPlane plane;
  HRESULT planeAnswer = S_OK;  // a failure leaves the output untouched
  unsigned char IsGridDefined() override { return defined ? 1 : 0; }
  unsigned char IsGridActive() override { return active ? 1 : 0; }
  bool defined = true, active = true;
  // A failing answer changes nothing; each change is logged in `writes`
  // ("support", "display=1", "refresh").
  HRESULT SetWorkingSupport(const ZYNBaseUnknown_var& supportIn) override;
  HRESULT supportWriteAnswer = S_OK;
  HRESULT SetGridDisplay(bool displayedIn) override;
  HRESULT displayWriteAnswer = S_OK;
  HRESULT RefreshGrid() override;
  unsigned char HasOwnGridProperties() override { return ownProperties ? 1 : 0; }
  bool ownProperties = true;
  std::vector<std::string> writes;
};

}  // namespace sim::drafting
