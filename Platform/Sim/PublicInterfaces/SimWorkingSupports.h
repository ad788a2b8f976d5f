// The working supports of a part for the stand-in: the part's container
// with its working-support factory and set, standalone supports and 3D
// grids of three planar supports, their aliases and icons, and the markers
// that make a view a 2D-layout one.
#pragma once

#include "SimGuard.h"

#include <array>
#include <string>
#include <vector>

#include "SimLayoutClipping.h"  // the section facet
#include "SimObject.h"
#include "ZYNI2DLSection.h"
#include "ZYNI2DLView.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNIGSM3DFurtiveGrid.h"
#include "ZYNIGSMWorkingSupportFactory.h"
#include "ZYNIGSMWorkingSupportSet.h"
#include "ZYNIIcon.h"
#include "ZYNMathPlane.h"

namespace sim::drafting {
class Layout2DViewFacet : public ZYNI2DLView {};
// A section with no sub-views unless told.
using Layout2DSectionFacet = LayoutSectionFacet;
class Layout2DViewInSectionFacet : public ZYNI2DLViewInSection {
 public:
  ZYNBaseUnknown_var GetSection() override { return ZYNBaseUnknown_var(section.get()); }
  Ref<ZYNBaseUnknown> section;  // none unless told
};
}  // namespace sim::drafting

namespace sim::sketcher {

class WorkingSupportSetFacet : public ZYNIGSMWorkingSupportSet {
 public:
  ZYNListValZYNBaseUnknown_var* GetWorkingSupports() override;
  std::vector<Ref<ZYNBaseUnknown>> supports;  // a null entry stands for a null support
  bool noList = false;                        // gives no list at all
};

class WorkingSupportFactoryFacet : public ZYNIGSMWorkingSupportFactory {
 public:
  HRESULT GetWorkingSupportSet(ZYNIGSMWorkingSupportSet_var& setOut, int create) override;
  Ref<ZYNBaseUnknown> set;  // none: the part has no set
  int lastCreate = -1;      // the flag of the last call
};

class FurtiveGridFacet : public ZYNIGSM3DFurtiveGrid {
 public:
  HRESULT GetMarker(ZYNBaseUnknown_var& markerOut) override;
  HRESULT GetPlane(ZYNBaseUnknown_var& planeOut, int index) override;
  Ref<ZYNBaseUnknown> marker;
  std::array<Ref<ZYNBaseUnknown>, 3> planes;
  std::array<HRESULT, 3> planeAnswers{S_OK, S_OK, S_OK};  // a failure gives no plane
  int markerCalls = 0;
};

class IconFacet : public ZYNIIcon {
 public:
  HRESULT GetIconName(ZYNUnicodeString& nameOut) override;
  std::string name;
};

// A mechanical part (late type "MechanicalPart", answering ZYNIPrtPart and
// ZYNISpecObject) whose container answers ZYNIGSMWorkingSupportFactory with
// an empty set of working supports.
Ref<Object> NewPart(const std::string& name = "Part1");
// The part's working-support set and factory.
WorkingSupportSetFacet& SupportSetOf(Object& part);
WorkingSupportFactoryFacet& SupportFactoryOf(Object& part);
// A working support (late type "GSMWorkingSupport") lying on `plane`, with a
// cartesian grid, the alias `name` and the icon `icon` (empty: no ZYNIIcon).
Ref<Object> NewWorkingSupport(const std::string& name, const ZYNMathPlane& plane, const std::string& icon = "I_Plane");
// A 3D grid (late type "GSM3DGrid"): a working support made of three planar
// supports named "<name>.XY", "<name>.YZ" and "<name>.ZX" on the three
// planes, with the alias `name`, the icon `icon` and, when `marked`, a
// marker.
Ref<Object> New3DGrid(const std::string& name, const std::array<ZYNMathPlane, 3>& planes, bool marked = false,
                      const std::string& icon = "I_3DGrid");
// Appends a support to the part's set; gives it.
Object* AddSupport(Object& part, Ref<Object> support);
// The planar support k (1 to 3) of a 3D grid.
Object* PlaneOf(Object& grid, int k);

// Planes through the origin: the XY plane, the YZ plane, the ZX plane.
ZYNMathPlane PlaneXY();
ZYNMathPlane PlaneYZ();
ZYNMathPlane PlaneZX();

}  // namespace sim::sketcher
