// zynhost preview: the catalog browser's view of the default document's
// annotations. The platform's visualisation is stood in for here: each
// annotation is given the strokes it draws and the sheet its colour.
#include "zynhost_preview.h"

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "PLMICatalogPreview.h"
#include "HostControls.h"
#include "SimAnnotations.h"
#include "SimCatalogPreview.h"
#include "SimGraphics.h"
#include "SimSheetBackground.h"
#include "SimViewGeometry.h"
#include "SimVisu.h"
#include "ZYNPixelImage.h"

namespace host {
namespace {
using namespace sim::drafting;

// Dresses three named annotations with the facets a preview needs, asks each for its picture and
// saves it. RunPreview checks the size before it touches anything, then sets the image folders and
// the sheet's background, and handles the annotations one by one so that a missing one does not
// stop the rest. The facets are added to the document's own objects and stay there after the run.
// The size must be two numbers around the first x with nothing left over.
bool ParseSize(const std::string& text, float& width, float& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    width = std::stof(text.substr(0, x), &used);
    // Requires the number to fill everything before the x: "160 x120" stops at 3 of 4 characters
    // and is refused.
    if (used != x) return false;
    const std::string rest = text.substr(x + 1);
    height = std::stof(rest, &used);
    return used == rest.size() && !rest.empty();
  } catch (const std::exception&) {
    // Reached when a side has no number, as in "160x", or one too large for a float.
    return false;
  }
}

// What the annotation draws, in model units: a text as a row of letters, a
// table as a grid of cells, a label as a rounded tag.
void Strokes(GeoVisuFacet& visu, const std::string& lateType) {
  if (lateType == "DrwTable") {
    // The box with two lines each way makes three rows of 8 units and three columns of 20.
    visu.AddBox(0, 0, 60, 24);
    for (float y : {8.f, 16.f}) visu.lines.push_back({0, y, 60, y});
    for (float x : {20.f, 40.f}) visu.lines.push_back({x, 0, x, 24});
  } else if (lateType == "DrwAnnLabel") {
    visu.lines.push_back({4, 0, 36, 0});
    visu.lines.push_back({4, 14, 36, 14});
    visu.lines.push_back({4, 0, 0, 7});
    visu.lines.push_back({0, 7, 4, 14});
    visu.lines.push_back({36, 0, 40, 7});
    visu.lines.push_back({40, 7, 36, 14});
    visu.lines.push_back({10, 7, 30, 7});
  } else {
    // "ZYN": three letters of strokes.
    for (const auto& l : {std::array<float, 4>{0, 12, 8, 12},
                          {8, 12, 0, 0},
                          {0, 0, 8, 0},
                          {11, 12, 15, 6},
                          {19, 12, 15, 6},
                          {15, 6, 15, 0},
                          {22, 0, 22, 12},
                          {22, 12, 30, 0},
                          {30, 0, 30, 12}})
      visu.lines.push_back(l);
  }
}

// Each facet is added only when absent, so a repeated call neither doubles the strokes nor
// replaces a view already set.
void Visualise(sim::Object& annotation, sim::Object& view) {
  if (!annotation.Get<EltInViewFacet>()) annotation.Add<EltInViewFacet>()->view = &view;
  if (!annotation.Get<GeoVisuFacet>()) Strokes(*annotation.Add<GeoVisuFacet>(), annotation.GetLateType());
  // An annotation of a drawing answers for its leaders, none or some.
  if (!annotation.Get<EltWithLeaderFacet>()) annotation.Add<EltWithLeaderFacet>();
}
}  // namespace

PreviewOptions DemoPreviewOptions() {
  PreviewOptions options;
  options.folder = DemoFolder("zynhost-previews");
  return options;
}

int RunPreview(const Document& doc, const PreviewOptions& options) {
  float width = 0, height = 0;
  if (!ParseSize(options.size, width, height)) {
    std::fprintf(stderr, "zynhost: --size wants WIDTHxHEIGHT, not '%s'\n", options.size.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(options.folder, ec);
  sim::visu::SetImageFolders({ZYN_RESOURCE_DIR});
  sim::Object* front = FindObject(doc, "Front view");
  sim::Object* sheet = FindObject(doc, "Sheet.1");
  if (!front || !sheet) return 1;
  SetSheetBackground(*sheet, 0.96f, 0.96f, 0.90f);

  std::printf("Catalog previews of %gx%g pixels in %s:\n", width, height, options.folder.c_str());
  // Two flags, because success needs at least one file written and no failed write. Annotations
  // that are missing, lack the interface or return no image set neither.
  bool written = false, unwritten = false;
  for (const char* name : {"Text.1", "Table.1", "Label.1"}) {
    sim::Object* annotation = FindObject(doc, name);
    if (!annotation) {
      std::printf("  %-8s not in the document\n", name);
      continue;
    }
    Visualise(*annotation, *front);
    PLMICatalogPreview_var preview(static_cast<ZYNBaseUnknown*>(annotation));
    if (!preview) {
      std::printf("  %-8s (%s) gives no catalog preview\n", name, annotation->GetLateType());
      continue;
    }
    ZYNPixelImage* image = nullptr;
    const HRESULT hr = preview->GetPreview(width, height, &image);
    // The result code is only printed; whether there is a picture is decided by the image pointer
    // alone.
    std::printf("  %-8s (%s) 0x%08X", name, annotation->GetLateType(), static_cast<unsigned>(hr));
    if (image) {
      const std::string file = (std::filesystem::path(options.folder) / (std::string(name) + ".png")).string();
      const bool ok = sim::visu::WritePNG(*image, file);
      std::printf(" %dx%d %s%s", image->GetWidth(), image->GetHeight(), ok ? "-> " : "not written to ", file.c_str());
      (ok ? written : unwritten) = true;
      // The image belongs to this loop after GetPreview, and its size is printed above before it
      // is let go.
      image->Release();
    } else {
      std::printf(" no image");
    }
    std::printf("\n");
  }
  return written && !unwritten ? 0 : 1;
}
}  // namespace host
