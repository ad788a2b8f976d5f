// The host's preview command: the catalog previews of the default
// document's text, table and label written as PNG files.
#pragma once

#include <string>

#include "HostDocument.h"

namespace host {
struct PreviewOptions {
  std::string size = "160x120";  // WxH in pixels
  std::string folder = ".";      // where the PNG files go
};
// Asks each annotation for its catalog preview of that size, writes it as
// "<name>.png" and prints what came back. Answers the exit status: 2 for a
// size that is no WxH, 1 when a file cannot be written or no annotation
// gave a preview.
int RunPreview(const Document& doc, const PreviewOptions& options);
// The demo's options: the default size, files in a folder of the system's
// temporary folder.
PreviewOptions DemoPreviewOptions();
}  // namespace host
