// Listing the files of a search path of 10 directories as the number of files
// grows. Half the names of each directory are shared with the other nine, so
// the duplicate check along the path sees many equal relative paths.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ZYNDrwConcatenationPath.h"

namespace {

constexpr int kDirectories = 10;

struct Tree {
  std::filesystem::path root;
  ZYNUnicodeString searchPath;
  int unique = 0;
};

// One tree per total number of files, made on first use and removed at exit.
class Trees {
 public:
  ~Trees() {
    std::error_code ec;
    for (auto& [n, tree] : _trees) std::filesystem::remove_all(tree.root, ec);
  }
  const Tree& Get(int totalFiles) {
    auto it = _trees.find(totalFiles);
    if (it != _trees.end()) return it->second;
    Tree tree;
    tree.root = std::filesystem::temp_directory_path() /
                ("zynbench-" + std::to_string(::getpid()) + "-" + std::to_string(totalFiles));
    int perDirectory = totalFiles / kDirectories;
    std::string text;
    for (int d = 0; d < kDirectories; ++d) {
      std::filesystem::path dir = tree.root / ("dir" + std::to_string(d));
      std::filesystem::create_directories(dir / "std");
      for (int k = 0; k < perDirectory; ++k) {
        bool shared = k < perDirectory / 2;
        std::string name(shared ? "shared_" : "d");
        if (!shared) name.append(std::to_string(d)).append("_");
        name.append(std::to_string(k)).append(k % 5 == 0 ? ".bak" : ".txt");
        std::ofstream(dir / "std" / name);
      }
      if (d) text += ';';
      text += dir.string();
    }
    tree.searchPath = ZYNUnicodeString(text);
    ZYNListValZYNDrwFile files;
    ZYNDrwConcatenationPath(tree.searchPath).GetFiles("std", &files, ".txt");
    tree.unique = files.Size();
    return _trees.emplace(totalFiles, std::move(tree)).first->second;
  }

 private:
  std::map<int, Tree> _trees;
};
Trees g_trees;

void BM_SearchPathGetFiles(benchmark::State& state) {
  const Tree& tree = g_trees.Get(static_cast<int>(state.range(0)));
  ZYNDrwConcatenationPath path(tree.searchPath);
  ZYNListValZYNDrwFile files;
  for (auto _ : state) {
    path.GetFiles("std", &files, ".txt");
    benchmark::DoNotOptimize(files.Size());
  }
  state.SetComplexityN(state.range(0));
  state.counters["files_found"] = tree.unique;
  state.counters["time_per_file"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchPathGetFiles)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The same directories listed one by one, without the check along the path:
// what the duplicate check adds is the difference.
void BM_DirectoriesGetFilesOnly(benchmark::State& state) {
  const Tree& tree = g_trees.Get(static_cast<int>(state.range(0)));
  ZYNListValZYNDrwDirectory directories;
  ZYNDrwConcatenationPath(tree.searchPath).GetDirectories("std", &directories);
  ZYNListValZYNDrwFile files;
  for (auto _ : state) {
    int total = 0;
    for (const ZYNDrwDirectory& d : directories) {
      d.GetFiles(&files, ".txt");
      total += files.Size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DirectoriesGetFilesOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
