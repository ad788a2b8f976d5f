// Sheet formats of the stand-in: formats (standard or custom), format
// sources, and the names the custom-format rule keeps for the platform.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIDibCustomFormat.h"
#include "ZYNIDibFormat.h"
#include "ZYNIDibFormatSource.h"

namespace sim::drafting {

// A format; each query can be told to fail.
class FormatFacet : public ZYNIDibFormat {
 public:
  HRESULT GetName(ZYNUnicodeString& out) override;
  HRESULT GetSize(double& w, double& h) override;
  HRESULT GetOrientationMode(int& out) override;
  std::string name;
  double width = 0, height = 0;
  int mode = 0;
  HRESULT nameAnswer = S_OK, sizeAnswer = S_OK, modeAnswer = S_OK;
};

// Sizing a custom format sets its FormatFacet (width the long side) and is
// journalled ("drafting.format.size": format, long, short).
class CustomFormatFacet : public ZYNIDibCustomFormat {
 public:
  HRESULT SetSize(double longSide, double shortSide) override;
};

// The formats a source offers; a created format (journalled as
// "drafting.format.create": name, mode) is a custom one of `newWidth` by
// `newHeight`, appended to the list.
class FormatSourceFacet : public ZYNIDibFormatSource {
 public:
  HRESULT GetFormats(ZYNListValZYNBaseUnknown_var& out) override;
  HRESULT CreateCustomFormat(const ZYNUnicodeString& name, ZYNBaseUnknown*& out, int mode) override;
  std::vector<Ref<ZYNBaseUnknown>> formats;
  double newWidth = 100.0, newHeight = 100.0;
  HRESULT listAnswer = S_OK, createAnswer = S_OK;
};

// A format object (late type "DibFormat", or "DibCustomFormat" with a
// CustomFormatFacet) named `name`.
Ref<Object> MakeFormat(const std::string& name, double width, double height, int mode = 0, bool custom = false);
// A source (late type "DibFormatSource") offering those formats.
Ref<Object> MakeFormatSource(const std::vector<Ref<Object>>& formats);
// A name that IsNameValidForCustomFormat refuses from now on (until reset).
void ReserveFormatName(const std::string& name);

}  // namespace sim::drafting
