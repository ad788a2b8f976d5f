// Builds small drafting documents: drawings (or 2D layouts), their sheets,
// views and details, each a sim::Object whose facets answer the platform's
// drafting interfaces.
#pragma once

#include "SimGuard.h"

#include <array>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DLayout.h"
#include "ZYNIDftSheetViews.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"

namespace sim::drafting {

class SpecObjectFacet : public ZYNISpecObject {
 public:
  ZYNBaseUnknown* GetFather() override;
  ZYNUnicodeString GetDisplayName() override;
  ZYNBaseUnknown* GetContainer() override;
  ZYNBaseUnknown_var GetGVSContainer() override { return gvsContainer.get(); }
  Object* father = nullptr;  // not owned
  Ref<ZYNBaseUnknown> container;
  Ref<ZYNBaseUnknown> gvsContainer;
};

// What makes a drawing a 2D layout.
class Layout2DFacet : public ZYNI2DLayout {};

class DrawingFacet : public ZYNIDrawing {
 public:
  ZYNListValZYNISpecObject_var GetSheetList() override;
  ZYNBaseUnknown* GetCurrentSheet() override;
  std::vector<Ref<Object>> sheets;
  Object* current = nullptr;  // not owned
};

class SheetFacet : public ZYNISheet {
 public:
  HRESULT IsDetail(bool& isDetail) override;
  ZYNIView_var GetMainView() override;
  ZYNListValZYNISpecObject_var GetViewList() override;
  int IsActiveSheet() override;
  ZYNBaseUnknown* GetDrawing() override;
  ZYNIDrwSheetContents_var GetContents() override;
  ZYNListValZYNISpecObject_var GetAllViews() override;  // the same as GetViewList
  ZYNBaseUnknown_var GetComponent() override { return ZYNBaseUnknown_var(GetImpl()); }
  ZYNUnicodeString GetName() override;
  HRESULT GetScale(double& out) override {
    if (SUCCEEDED(scaleAnswer)) out = scale;
    return scaleAnswer;
  }
  std::vector<Ref<Object>> views;
  Ref<ZYNBaseUnknown> contents;  // an object answering ZYNIDrwSheetContents, or none
  Object* drawing = nullptr;     // not owned
  Object* mainView = nullptr;    // not owned: one of `views`, or none
  double scale = 1.0;
  HRESULT scaleAnswer = S_OK;
  bool detail = false;
  HRESULT isDetailAnswer = S_OK;
};

// Lists 1 to 4 give the sheet's views unless a list is set explicitly; a list
// can be told to fail.
class SheetViewsFacet : public ZYNIDftSheetViews {
 public:
  explicit SheetViewsFacet(SheetFacet* sheet) : _sheet(sheet) {}
  HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var& views) override { return List(0, views); }
  HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var& views) override { return List(1, views); }
  HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var& views) override { return List(2, views); }
  HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& views) override { return List(3, views); }
  std::array<bool, 4> explicitList{};
  std::array<std::vector<Ref<ZYNBaseUnknown>>, 4> lists;
  std::array<HRESULT, 4> failure{S_OK, S_OK, S_OK, S_OK};

 private:
  HRESULT List(int k, ZYNListValZYNBaseUnknown_var& views);
  SheetFacet* _sheet;
};

class ViewFacet : public ZYNIView {
 public:
  ZYNDrwViewType GetViewType() override { return viewType; }
  ZYNBaseUnknown* GetSheet() override;
  int GetStatus() override { return status; }
  HRESULT IsGenerated() override { return generated ? S_OK : S_FALSE; }
  ZYNDrwViewType viewType = ZYNDrwViewFront;
  Object* sheet = nullptr;  // not owned
  int status = 0;
  bool generated = false;
};

class DetailFacet : public ZYNI2DDetail {
 public:
  ZYNBaseUnknown* GetDetailSheet() override;
  Object* sheet = nullptr;  // not owned
};

// A drawing ("DrwDrawing") or 2D layout ("Layout2DL", which also answers
// ZYNI2DLayout).
Ref<Object> NewDrawing(const std::string& name = "Drawing", const std::string& lateType = "DrwDrawing");
// A sheet added to the drawing ("Sheet" or "Sheet2DL"); the first becomes current.
Object* AddSheet(Object& drawing, const std::string& name, bool detailSheet = false,
                 const std::string& lateType = "Sheet");
// A view added to the sheet ("View" or "View2DL").
Object* AddView(Object& sheet, const std::string& name, ZYNDrwViewType type = ZYNDrwViewFront,
                const std::string& lateType = "View");
// A 2D detail ("DrwDetail") added to the sheet: a view that answers ZYNI2DDetail.
Object* AddDetail(Object& sheet, const std::string& name, ZYNDrwViewType type = ZYNDrwViewFront,
                  const std::string& lateType = "DrwDetail");
// An object of any late type added to a sheet's view list without any facet
// of its own but ZYNISpecObject (to stand for foreign members).
Object* AddForeignMember(Object& sheet, const std::string& name, const std::string& lateType);

}  // namespace sim::drafting
