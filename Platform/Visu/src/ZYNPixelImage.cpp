/*
 * Holds an image as a pixel buffer in grey, RGB or RGBA, either owned or borrowed from the caller.
 * Duplicate converts between the formats through RGBA, SetTransparency clears the alpha of one
 * colour, and CreateFromFile loads a file as RGBA. Image folders and the counters of forced
 * failures are shared by the whole process, and a reset puts them back to their defaults.
 */
#include "ZYNPixelImage.h"

#include <stb_image.h>

#include <filesystem>

#include "SimJournal.h"
#include "SimPixelImages.h"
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
// Failures asked for by FailDuplicates and FailTransparency. A call to the matching method uses up
// one count and fails; at zero the method works normally.
struct ImageFailures {
  int duplicates = 0;
  int transparency = 0;
  int transparencyCode = -1;
};
ImageFailures& Failures() {
  static auto* failures = new ImageFailures();
  return *failures;
}
const bool g_reset = sim::RegisterReset([] {
  Folders().clear();
  Failures() = ImageFailures();
});

int BytesPerPixel(int format) {
  switch (format) {
    case ZYNPixelImage::FormatGrey:
      return 1;
    case ZYNPixelImage::FormatRGBA:
      return 4;
    case ZYNPixelImage::FormatRGB:
      return 3;
    default:
      // Zero marks an unknown format, which the constructor and Duplicate refuse.
      return 0;
  }
}

// One pixel as RGBA.
void ReadPixel(const std::uint8_t* p, int format, std::uint8_t out[4]) {
  switch (format) {
    case ZYNPixelImage::FormatGrey:
      out[0] = out[1] = out[2] = p[0], out[3] = 255;
      break;
    case ZYNPixelImage::FormatRGB:
      out[0] = p[0], out[1] = p[1], out[2] = p[2], out[3] = 255;
      break;
    default:
      out[0] = p[0], out[1] = p[1], out[2] = p[2], out[3] = p[3];
      break;
  }
}
void WritePixel(const std::uint8_t in[4], int format, std::uint8_t* p) {
  switch (format) {
    case ZYNPixelImage::FormatGrey:
      // The integer mean of the three colours, with alpha dropped: 10, 20, 40 gives 23.
      p[0] = static_cast<std::uint8_t>((in[0] + in[1] + in[2]) / 3);
      break;
    case ZYNPixelImage::FormatRGB:
      p[0] = in[0], p[1] = in[1], p[2] = in[2];
      break;
    default:
      p[0] = in[0], p[1] = in[1], p[2] = in[2], p[3] = in[3];
      break;
  }
}
}  // namespace

// The byte count is not checked against the size. Duplicate uses this constructor for other
// formats too and sets _format right after.
ZYNPixelImage::ZYNPixelImage(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)) {}

// A null buffer, unknown format or negative size gives a 0 by 0 image.
ZYNPixelImage::ZYNPixelImage(unsigned char* pixels, int width, int height, int format, int ownership)
    : _width(0), _height(0) {
  const int bytes = BytesPerPixel(format);
  if (!pixels || bytes == 0 || width < 0 || height < 0) {
    // With OwnershipTake the buffer is freed even when it is refused, so the caller must not free
    // it. It has to come from new[].
    if (ownership == OwnershipTake) delete[] pixels;
    return;
  }
  _width = width;
  _height = height;
  _format = format;
  if (ownership == OwnershipBorrow) {
    // No copy is made: the caller's buffer must outlive this image.
    _borrowed = pixels;
    return;
  }
  // Widened before multiplying, so a large image does not overflow int.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes;
  _rgba.assign(pixels, pixels + size);
  if (ownership == OwnershipTake) delete[] pixels;
}

// Empty for a borrowed buffer and for formats other than RGBA; GetRawPixels serves those.
const std::vector<std::uint8_t>& ZYNPixelImage::GetPixels() const {
  static const std::vector<std::uint8_t> none;
  return _format == FormatRGBA && !_borrowed ? _rgba : none;
}

const std::uint8_t* ZYNPixelImage::GetRawPixels() const {
  if (_borrowed) return _borrowed;
  return _rgba.empty() ? nullptr : _rgba.data();
}

// The copy owns its pixels even when this image borrows them, and belongs to the caller. Null
// means a forced failure or an unknown target format. Grey and RGB sources get alpha 255; without
// source pixels the copy is all zeros.
ZYNPixelImage* ZYNPixelImage::Duplicate(int format) const {
  ImageFailures& f = Failures();
  if (f.duplicates > 0) {
    --f.duplicates;
    return nullptr;
  }
  const int to = BytesPerPixel(format);
  if (to == 0) return nullptr;
  const int from = BytesPerPixel(_format);
  const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
  std::vector<std::uint8_t> out(count * to);
  if (const std::uint8_t* in = GetRawPixels())
    for (std::size_t i = 0; i < count; ++i) {
      std::uint8_t rgba[4];
      ReadPixel(in + i * from, _format, rgba);
      WritePixel(rgba, format, out.data() + i * to);
    }
  auto* copy = new ZYNPixelImage(_width, _height, std::move(out));
  copy->_format = format;
  copy->_xPixelSize = _xPixelSize;
  copy->_yPixelSize = _yPixelSize;
  return copy;
}

// The index is a pixel position counted row by row, not a palette entry: in an image 10 wide, 23
// is column 3 of row 2. All pixels of that colour get alpha 0 and keep their colour bytes.
int ZYNPixelImage::SetTransparency(int index) {
  ImageFailures& f = Failures();
  if (f.transparency > 0) {
    --f.transparency;
    return f.transparencyCode;
  }
  const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
  // A borrowed buffer is the caller's: it is never written.
  if (_format != FormatRGBA || _borrowed || index < 0 || static_cast<std::size_t>(index) >= count) return -1;
  const std::size_t key = static_cast<std::size_t>(index) * 4;
  const std::uint8_t r = _rgba[key], g = _rgba[key + 1], b = _rgba[key + 2];
  for (std::size_t i = 0; i < count * 4; i += 4)
    if (_rgba[i] == r && _rgba[i + 1] == g && _rgba[i + 2] == b) _rgba[i + 3] = 0;
  return 0;
}

ZYNPixelImage* ZYNPixelImage::CreateFromFile(const ZYNUnicodeString& path, int, int) {
  std::string file = path.ToUTF8();
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels gives RGBA whatever the file holds.
  stbi_uc* pixels = file.empty() ? nullptr : stbi_load(file.c_str(), &width, &height, &channels, 4);
  // Recorded before the null check, so failed loads are in the journal too.
  sim::Journal::Record("image.load", {{"path", file}, {"loaded", pixels ? "1" : "0"}});
  if (!pixels) return nullptr;
  std::vector<std::uint8_t> rgba(pixels,
                                 pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The buffer is stb's and must go back through its own function, hence the copy above.
  stbi_image_free(pixels);
  return new ZYNPixelImage(width, height, std::move(rgba));
}

ZYNUnicodeString ZYNGetImagePathName(const ZYNUnicodeString& name) {
  if (name.IsNull()) return ZYNUnicodeString();
  std::error_code ec;
  // The folders are tried in order and the first one with such a file wins; an empty string means
  // that none has it.
  for (const std::string& folder : Folders()) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name.ToUTF8();
    if (std::filesystem::is_regular_file(candidate, ec)) return ZYNUnicodeString(candidate.string());
  }
  return ZYNUnicodeString();
}

namespace sim::visu {
void SetImageFolders(std::vector<std::string> folders) { Folders() = std::move(folders); }
void FailDuplicates(int count) { Failures().duplicates = count; }
void FailTransparency(int count, int code) {
  Failures().transparency = count;
  Failures().transparencyCode = code;
}
}  // namespace sim::visu
