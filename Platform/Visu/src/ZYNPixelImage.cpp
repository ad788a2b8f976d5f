#include "ZYNPixelImage.h"

#include <stb_image.h>

#include <filesystem>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimVisu.h"
#include "ZYNGetImagePathName.h"

ZYN_IMPLEMENT_CLASS(ZYNPixelImage, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNPixelImage", "Visu")

namespace {
// The meta-class exists from load on, so that property records can find it by
// name before the first image is made.
const ZYNMetaClass* const g_meta = ZYNPixelImage::MetaObject();

std::vector<std::string>& Folders() {
  static auto* folders = new std::vector<std::string>();
  return *folders;
}
const bool g_reset = sim::RegisterReset([] { Folders().clear(); });
}  // namespace

ZYNPixelImage::ZYNPixelImage(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)) {}

ZYNPixelImage* ZYNPixelImage::CreateFromFile(const ZYNUnicodeString& path, int, int) {
  std::string file = path.ToUTF8();
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = file.empty() ? nullptr : stbi_load(file.c_str(), &width, &height, &channels, 4);
  sim::Journal::Record("image.load", {{"path", file}, {"loaded", pixels ? "1" : "0"}});
  if (!pixels) return nullptr;
  std::vector<std::uint8_t> rgba(pixels,
                                 pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return new ZYNPixelImage(width, height, std::move(rgba));
}

ZYNUnicodeString ZYNGetImagePathName(const ZYNUnicodeString& name) {
  if (name.IsNull()) return ZYNUnicodeString();
  std::error_code ec;
  for (const std::string& folder : Folders()) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name.ToUTF8();
    if (std::filesystem::is_regular_file(candidate, ec)) return ZYNUnicodeString(candidate.string());
  }
  return ZYNUnicodeString();
}

namespace sim::visu {
void SetImageFolders(std::vector<std::string> folders) { Folders() = std::move(folders); }
}  // namespace sim::visu
