// The properties a sheet shows on its property page: projection, generative
// positioning, print area, format, scale setter, redraw, and 2D-layout sheet
// instances. Every facet keeps its values in public fields; reads can be told
// to fail, and writes are counted.
#pragma once

#include "SimGuard.h"

#include <string>

#include "HalvardDrawingSheet.h"
#include "SimObject.h"
#include "ZYNIDftSheet.h"
#include "ZYNIDibPrintArea.h"
#include "ZYNIDibRedrawNode.h"
#include "ZYNIDibSheetFormat.h"
#include "ZYNIDifSheet.h"
#include "ZYNIDifSheetInstance.h"
#include "ZYNIGenerativeSheet.h"

namespace sim::drafting {

class DftSheetFacet : public ZYNIDftSheet {
 public:
  HRESULT GetProjectionMethod(int& out) override;
  HRESULT SetProjectionMethod(int method) override;
  int projection = 0;
  int writes = 0;
};

class GenerativeSheetFacet : public ZYNIGenerativeSheet {
 public:
  HRESULT GetGenerativePositioning(int& out) override;
  HRESULT SetGenerativePositioning(int positioning) override;
  int positioning = 0;
  HRESULT readAnswer = S_OK;
  int writes = 0;
};

class PrintAreaFacet : public ZYNIDibPrintArea {
 public:
  HRESULT IsActive(bool& out) override;
  HRESULT SetActive(bool on) override;
  HRESULT GetArea(double out[4]) override;
  HRESULT SetArea(const double in[4]) override;
  bool active = false;
  double area[4] = {0, 0, 0, 0};
  HRESULT readAnswer = S_OK;
  int areaWrites = 0, activeWrites = 0;
};

class SheetFormatFacet : public ZYNIDibSheetFormat {
 public:
  HRESULT GetFormat(const IID& iid, void** out) override;
  HRESULT SetFormat(ZYNBaseUnknown* f) override;
  HRESULT GetOrientation(int& out) override;
  HRESULT SetOrientation(int o) override;
  HRESULT GetFormatDisplay(bool& out) override;
  HRESULT SetFormatDisplay(bool on) override;
  HRESULT GetSize(double& w, double& h) override;
  HRESULT GetFormatSource(ZYNIDibFormatSource_var& out) override;
  Ref<ZYNBaseUnknown> format, source;
  int orientation = 0;
  bool display = true;
  double width = 0, height = 0;
  int formatWrites = 0;
};

// Setting the scale through it sets the sheet's SheetFacet scale.
class AutomationSheetFacet : public HalvardDrawingSheet {
 public:
  HRESULT put_Scale(double scale) override;
  int writes = 0;
};

class RedrawFacet : public ZYNIDibRedrawNode {
 public:
  HRESULT Redraw() override {
    ++redraws;
    return S_OK;
  }
  int redraws = 0;
};

class DifSheetFacet : public ZYNIDifSheet {
 public:
  HRESULT GetScale(double& out) override;
  HRESULT SetScale(double s) override;
  HRESULT GetProjectionMethod(ZYNUnicodeString& out) override;
  HRESULT SetProjectionMethod(const ZYNUnicodeString& m) override;
  double scale = 1.0;
  std::string projection = "FirstAngle";
};

class SheetInstanceFacet : public ZYNIDifSheetInstance {
 public:
  HRESULT GetLayout(ZYNBaseUnknown_var& out) override;
  HRESULT GetSheetObject(ZYNIDifSheet_var& out) override;
  Ref<ZYNBaseUnknown> layout, sheetObject;
};

// Gives a drafting sheet (from AddSheet) its page properties: projection,
// generative positioning, print area, the format `format` of `source`,
// automation scale and redraw. Answers the format facet.
SheetFormatFacet* AddSheetProperties(Object& sheet, Object* format, Object* source);
// A 2D-layout sheet instance (late type "DifSheetInstance") named `name` with
// a sheet object and a layout whose first query answers `scaleUsed`.
Ref<Object> NewLayoutSheet(const std::string& name, bool scaleUsed = true);

}  // namespace sim::drafting
