// Extraction of one 50 MiB archive of 2,000 files by the extractor on 1 and on 3 worker threads,
// against the `unzip` command-line tool on the same archive, the two alternated in each iteration.
// Reports MB/s of extracted bytes and the median speed ratio to unzip (vs_unzip > 1: faster than
// unzip), the ratios again as the last lines. The same files split over six archives show the pool
// sharing archives among its workers.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PairedRatio.h"
#include "platform/engine/Log.h"
#include "platform/io/ZipArchive.h"
#include "resources/Unzip.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 2000;
constexpr int kFolders = 40;

struct Corpus {
  fs::path dir;
  std::string single;               // the one archive
  std::vector<std::string> split;   // the same files in six archives
  uint64_t bytes = 0;               // uncompressed bytes of all files
};

std::string Content(std::mt19937_64& rng, size_t size) {
  // three quarters of noise (like packed assets), a quarter of text that compresses
  static const char* words[] = {"sprite ", "atlas ", "bundle ", "general ", "formation ", "battle ", "{\"id\":", "12, "};
  std::string s;
  s.reserve(size);
  while (s.size() < size) {
    if (rng() % 4 == 0) {
      for (int k = 0; k < 16 && s.size() < size; ++k) s += words[rng() % 8];
    } else {
      for (int k = 0; k < 64 && s.size() < size; ++k) s.push_back(static_cast<char>(rng()));
    }
  }
  s.resize(size);
  return s;
}

bool WriteZip(const std::string& path, const std::deque<std::pair<std::string, std::string>>& files, size_t from,
              size_t to) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return false;
  for (size_t i = from; i < to; ++i) {
    zip_source_t* src = zip_source_buffer(z, files[i].second.data(), files[i].second.size(), 0);
    if (!src || zip_file_add(z, files[i].first.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) return false;
  }
  return zip_close(z) == 0;
}

Corpus& TheCorpus() {
  static Corpus c = [] {
    Corpus k;
    k.dir = fs::temp_directory_path() / ("nimbly-bench-extract-" + std::to_string(::getpid()));
    fs::create_directories(k.dir);
    std::mt19937_64 rng(7);
    std::deque<std::pair<std::string, std::string>> files;
    for (int i = 0; i < kFiles; ++i) {
      size_t size = 22000 + rng() % 30000;  // about 37 KB on average: a 50 MiB archive
      std::string name = "res/f" + std::to_string(i % kFolders) + "/资源" + std::to_string(i) + ".bundle";
      files.emplace_back(name, Content(rng, size));
      k.bytes += size;
    }
    k.single = (k.dir / "1.0.0-all.zip").string();
    if (!WriteZip(k.single, files, 0, files.size())) std::abort();
    for (int a = 0; a < 6; ++a) {
      k.split.push_back((k.dir / ("1.0.0-part" + std::to_string(a) + ".zip")).string());
      if (!WriteZip(k.split.back(), files, files.size() * a / 6, files.size() * (a + 1) / 6)) std::abort();
    }
    std::printf("archive: %.1f MiB holding %d files of %.1f MiB\n", fs::file_size(k.single) / 1048576.0, kFiles,
                k.bytes / 1048576.0);
    return k;
  }();
  return c;
}

fs::path OutDir() { return TheCorpus().dir / "out"; }

void Clean() {
  std::error_code ec;
  fs::remove_all(OutDir(), ec);
  fs::create_directories(OutDir());
}

double RunUnzipTool(const std::string& archive) {
  Clean();
  const std::string cmd = "unzip -q -o '" + archive + "' -d '" + OutDir().string() + "'";
  auto t0 = std::chrono::steady_clock::now();
  if (std::system(cmd.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double RunOurs(const std::vector<std::string>& archives, int threads, bool* failed) {
  Clean();
  auto t0 = std::chrono::steady_clock::now();
  Unzip unzip;
  unzip.ThreadingUnzip(archives, OutDir().string(), nullptr, threads, false, true);
  while (!unzip.IsDone()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    unzip.Pump();
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (unzip.failedCnt != 0) *failed = true;
  return s;
}

// The last lines: unzip's time over ours for each case (above 1: faster than unzip).
std::vector<std::pair<std::string, double>> g_ratios;

// Each iteration extracts with our extractor and with unzip on the single archive of the same
// files, the order swapped every iteration; the ratio is the median of the iterations' ratios.
void RunExtractor(benchmark::State& state, const std::vector<std::string>& archives, const char* what) {
  Corpus& c = TheCorpus();
  const int threads = static_cast<int>(state.range(0));
  std::vector<double> ratios;
  bool oursFirst = true;
  for (auto _ : state) {
    bool failed = false;
    double ours = 0, theirs = 0;
    if (oursFirst) {
      ours = RunOurs(archives, threads, &failed);
      theirs = RunUnzipTool(c.single);
    } else {
      theirs = RunUnzipTool(c.single);
      ours = RunOurs(archives, threads, &failed);
    }
    oursFirst = !oursFirst;
    if (failed) state.SkipWithError("extraction failed");
    if (theirs < 0) state.SkipWithError("unzip failed");
    state.SetIterationTime(ours);
    ratios.push_back(theirs / ours);
  }
  state.SetBytesProcessed(static_cast<int64_t>(c.bytes) * state.iterations());
  if (!ratios.empty()) {
    std::sort(ratios.begin(), ratios.end());
    double median = ratios[ratios.size() / 2];
    state.counters["vs_unzip"] = median;
    g_ratios.emplace_back(std::string(what) + " on " + std::to_string(threads) + " thread(s)", median);
  }
}

void BM_ExtractOneArchive(benchmark::State& state) { RunExtractor(state, {TheCorpus().single}, "one archive"); }
void BM_ExtractSixArchives(benchmark::State& state) { RunExtractor(state, TheCorpus().split, "six archives"); }

}  // namespace

BENCHMARK(BM_ExtractOneArchive)
    ->Arg(1)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchsupport::SmokeRun() ? 1 : 6);
BENCHMARK(BM_ExtractSixArchives)
    ->Arg(1)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchsupport::SmokeRun() ? 1 : 6);

int main(int argc, char** argv) {
  plat::ZipArchive::SetDefaultCodePage(plat::ZipArchive::kCodePageUtf8);
  plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Warning);  // the workers' end lines
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheCorpus();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(TheCorpus().dir, ec);
  for (const auto& [what, ratio] : g_ratios)
    std::printf("extraction, %s, unzip's time / ours: %.2fx\n", what.c_str(), ratio);
  return 0;
}
