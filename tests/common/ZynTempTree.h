// A temporary folder tree for tests on the real file system; removed, and the
// process's current directory restored, when the fixture goes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zyntest {
class TempTree {
 public:
  TempTree() {
    std::random_device random;
    std::filesystem::path base = std::filesystem::temp_directory_path() /
                                 ("zyntest-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(base);
    // Real-path form, as the library resolves directories.
    _root = std::filesystem::canonical(base);
    _cwd = std::filesystem::current_path();
  }
  ~TempTree() {
    std::error_code ec;
    std::filesystem::current_path(_cwd, ec);
    std::filesystem::remove_all(_root, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // Absolute path of a relative one below the root.
  std::string operator()(const std::string& relative = "") const {
    return relative.empty() ? _root.string() : (_root / relative).string();
  }
  std::string Dir(const std::string& relative) const {
    std::filesystem::create_directories(_root / relative);
    return (*this)(relative);
  }
  std::string File(const std::string& relative) const {
    std::filesystem::path p = _root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << relative;
    return p.string();
  }
  void ChangeTo(const std::string& relative) const { std::filesystem::current_path(Dir(relative)); }

 private:
  std::filesystem::path _root;
  std::filesystem::path _cwd;
};
}  // namespace zyntest
