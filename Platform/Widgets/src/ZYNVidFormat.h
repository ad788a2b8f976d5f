// Formatting of widget properties for listings. Streams rather than string
// concatenation: the latter trips a false -Wrestrict of optimised builds.
#pragma once

#include <sstream>
#include <string>

namespace zynvid {
template <class... A>
std::string Format(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}
inline std::string Quoted(const std::string& text) { return Format('"', text, '"'); }
}  // namespace zynvid
