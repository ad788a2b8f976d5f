// Image files: which kind a file is, vector images, motif files and PNG
// writing.
#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SimGraphics.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "ZYNDrwMotifPattern.h"
#include "ZYNImage.h"
#include "ZYNPixelImage.h"
#include "ZYNVectorImage.h"

ZYN_IMPLEMENT_CLASS(ZYNVectorImage, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNVectorImage", "Visu")

namespace {
std::vector<std::string>& MotifFolders() {
  static auto* folders = new std::vector<std::string>();
  return *folders;
}
// The folder list is emptied at each reset, so SetMotifFolders has to be called again afterwards.
const bool g_reset = sim::RegisterReset([] { MotifFolders().clear(); });

constexpr const char* kVectorHeader = "ZYNVECTOR 1";

// The segments of a vector image file; false when it is not one.
bool ReadVector(const std::string& path, std::vector<std::array<float, 4>>& segments) {
  // The first line must equal the header exactly. Then a line such as "L 0 0 1 0.5" adds one
  // segment, and empty lines and # lines are skipped. Segments read before a bad line stay in the
  // vector, so callers must drop it on false.
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line) || line != kVectorHeader) return false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string tag;
    std::array<float, 4> s{};
    if (!(fields >> tag >> s[0] >> s[1] >> s[2] >> s[3]) || tag != "L") return false;
    std::string rest;
    // A further word after the four numbers makes the whole file invalid.
    if (fields >> rest) return false;
    segments.push_back(s);
  }
  return true;
}
}  // namespace

// Gives 1 for a raster image, 2 for a vector image and 0 for neither. stbi_info reads just the
// header, so 1 does not promise that the pixels decode.
int ZYNImage::IsValidFile(const ZYNUnicodeString& path) {
  const std::string file = path.ToUTF8();
  if (file.empty()) return 0;
  int w = 0, h = 0, channels = 0;
  if (stbi_info(file.c_str(), &w, &h, &channels) && w > 0 && h > 0) return 1;
  std::vector<std::array<float, 4>> segments;
  return ReadVector(file, segments) ? 2 : 0;
}

ZYNVectorImage::ZYNVectorImage(std::vector<std::array<float, 4>> segments) : _segments(std::move(segments)) {}

ZYNVectorImage* ZYNVectorImage::CreateFromFile(const ZYNUnicodeString& path) {
  std::vector<std::array<float, 4>> segments;
  if (!ReadVector(path.ToUTF8(), segments)) return nullptr;
  return new ZYNVectorImage(std::move(segments));
}

// The segments are not touched: drawing multiplies their coordinates by this size.
void ZYNVectorImage::SetSize(double width, double height) {
  _width = width;
  _height = height;
}

HRESULT ZYNDrwMotifPattern::SearchFullPath(const ZYNUnicodeString& name, ZYNUnicodeString& fullPath) {
  // Emptied first, so a failure leaves no path behind.
  fullPath = ZYNUnicodeString();
  const std::string file = name.ToUTF8();
  // A motif is a file of the motif folders: never a path that leaves them.
  if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos)
    return E_INVALIDARG;
  // With an error code, is_regular_file reports a bad folder without throwing, and the search goes
  // on. The first folder that has the file wins.
  std::error_code ec;
  for (const std::string& folder : MotifFolders()) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / file;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      fullPath = ZYNUnicodeString(candidate.string());
      return S_OK;
    }
  }
  return E_FAIL;
}

namespace sim::visu {
void SetMotifFolders(std::vector<std::string> folders) { MotifFolders() = std::move(folders); }

bool WritePNG(const ZYNPixelImage& image, const std::string& path) {
  if (image.GetWidth() <= 0 || image.GetHeight() <= 0) return false;
  // Four bytes a pixel and rows without padding, hence the stride of width * 4.
  return stbi_write_png(path.c_str(), image.GetWidth(), image.GetHeight(), 4, image.GetPixels().data(),
                        image.GetWidth() * 4) != 0;
}
}  // namespace sim::visu
