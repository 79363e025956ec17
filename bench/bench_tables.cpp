// The table file of a large build: 200 tables, about 4 MiB deciphered, stored column by column and
// enciphered under the table key.
//  - reading it: decipher + decode with the client's reader, decode alone, and libprotobuf parsing
//    the same deciphered bytes as the equivalent generated message (bench_tables.proto); the ratios
//    come from paired runs: decode against libprotobuf's parse, and decipher + decode against the
//    floor the file format sets, the same XXTEA decipher + libprotobuf's parse (target: at most 1.0,
//    the last line);
//  - building the tables from the decoded root (the table map, each table's columns);
//  - ns per Get(table, key, column) over 100,000 random lookups through the table store (table by
//    name, row by key, cell by column; one cell in ten a "local_" key translated through "location").
#include <benchmark/benchmark.h>

#include "PairedRatio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_tables.pb.h"
#include "core/SysDelegate.h"
#include "pack/PackTables.h"
#include "platform/crypto/ByteView.h"
#include "platform/engine/Log.h"
#include "platform/proto/Record.h"
#include "resources/LocalizationHelper.h"
#include "resources/MyPBFileHelper.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int kTables = 200;
constexpr int kColumns = 8;
constexpr int kRows = 136;
constexpr int kLocalKeys = 500;
constexpr int kLookups = 100000;

struct Fixture {
  std::shared_ptr<ResRoot> root;
  std::string plain;   // the deciphered bytes
  std::string cipher;  // the file's bytes
  std::vector<std::string> tableNames;
  std::vector<std::string> columnNames;

  Fixture() {
    std::mt19937 rng(20261225);
    auto text = [&rng](size_t minLen, size_t maxLen) {
      static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
      std::uniform_int_distribution<size_t> len(minLen, maxLen), ch(0, sizeof(kChars) - 2);
      std::string s(len(rng), ' ');
      for (char& c : s) c = kChars[ch(rng)];
      return s;
    };
    std::vector<pack::TableSource> tables;
    for (int c = 0; c < kColumns; ++c) columnNames.push_back(c == 0 ? "key" : "col" + std::to_string(c));
    std::uniform_int_distribution<int> tenth(0, 9), local(0, kLocalKeys - 1);
    for (int t = 0; t < kTables - 1; ++t) {
      pack::TableSource s{"table" + std::to_string(t), columnNames, {}};
      for (int r = 0; r < kRows; ++r) {
        std::vector<std::string> row{"row" + std::to_string(r)};
        for (int c = 1; c < kColumns; ++c)
          row.push_back(tenth(rng) == 0 ? "local_k" + std::to_string(local(rng)) : text(8, 32));
        s.rows.push_back(std::move(row));
      }
      tableNames.push_back(s.name);
      tables.push_back(std::move(s));
    }
    pack::TableSource location{"location", {"key", "zh-hans", "en"}, {}};
    for (int k = 0; k < kLocalKeys; ++k)
      location.rows.push_back({"local_k" + std::to_string(k), text(4, 12), text(8, 24)});
    tables.push_back(std::move(location));
    root = pack::BuildRoot(tables);
    plat::Bytes bytes = plat::proto::Encode(*root);
    plain.assign(bytes.begin(), bytes.end());
    plat::Bytes enciphered = MyPBFileHelper::Encipher(bytes);
    cipher.assign(enciphered.begin(), enciphered.end());
  }
};

const Fixture& F() {
  static Fixture f;
  return f;
}

void BM_DecipherAndDecode_Ours(benchmark::State& state) {
  for (auto _ : state) {
    auto root = MyPBFileHelper::DecodeBytes<ResRoot>(F().cipher, true, "resRoot");
    benchmark::DoNotOptimize(root.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().plain.size()));
}

void BM_Decipher_Ours(benchmark::State& state) {
  for (auto _ : state) {
    auto plain = MyPBFileHelper::Decipher(F().cipher);
    benchmark::DoNotOptimize(plain->data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().plain.size()));
}

void BM_Decode_Ours(benchmark::State& state) {
  for (auto _ : state) {
    auto root = MyPBFileHelper::DecodeBytes<ResRoot>(F().plain, false, "resRoot");
    benchmark::DoNotOptimize(root.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().plain.size()));
}

void BM_Decode_Libprotobuf(benchmark::State& state) {
  for (auto _ : state) {
    benchtables::ResRoot m;
    m.ParseFromString(F().plain);
    benchmark::DoNotOptimize(&m);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().plain.size()));
}

// The store over the decoded root: the tables built, then every row map made by a first lookup.
void UseRoot(const std::shared_ptr<ResRoot>& root) {
  SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
}

void BM_BuildTables(benchmark::State& state) {
  UseRoot(F().root);
  for (auto _ : state) {
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    benchmark::DoNotOptimize(ResTableContainer::storeState().table.size());
  }
  ResTableContainer::UnloadAll();
}

struct Lookup {
  const std::string* table;
  std::string key;
  const std::string* column;
};

std::vector<Lookup> RandomLookups() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<size_t> t(0, F().tableNames.size() - 1), c(1, F().columnNames.size() - 1);
  std::uniform_int_distribution<int> r(0, kRows - 1);
  std::vector<Lookup> out;
  out.reserve(kLookups);
  for (int i = 0; i < kLookups; ++i)
    out.push_back({&F().tableNames[t(rng)], "row" + std::to_string(r(rng)), &F().columnNames[c(rng)]});
  return out;
}

void BM_Get_100000RandomLookups(benchmark::State& state) {
  UseRoot(F().root);
  ResTableContainer::UnloadAll();
  LocalizationHelper::ResetLanguage();
  const std::vector<Lookup> lookups = RandomLookups();
  // One pass first, so that every row map is made (the first lookup of a table makes its map).
  for (const Lookup& l : lookups) (void)ResTableContainer::GetTable(*l.table)->Get(l.key, *l.column);
  size_t found = 0;
  for (auto _ : state) {
    for (const Lookup& l : lookups) {
      std::optional<std::string> cell = ResTableContainer::GetTable(*l.table)->Get(l.key, *l.column);
      found += cell.has_value();
      benchmark::DoNotOptimize(cell);
    }
  }
  if (found != static_cast<size_t>(kLookups) * state.iterations()) state.SkipWithError("a lookup missed");
  // Seconds per lookup (printed with its SI prefix, e.g. "40n" for 40 ns).
  state.counters["per_Get"] = benchmark::Counter(static_cast<double>(kLookups) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ResTableContainer::UnloadAll();
}

BENCHMARK(BM_DecipherAndDecode_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decipher_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_Libprotobuf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Get_100000RandomLookups)->Unit(benchmark::kMillisecond);

template <class Ours, class Theirs>
void PairedRatio(const char* what, Ours ours, Theirs theirs) {
  const benchsupport::Ratio r = benchsupport::PairedRatio(ours, theirs, 15, 3);
  std::printf("%-46s %.3fx  (ours %.2f ms, peer %.2f ms)\n", what, r.ratio, r.ours * 1000, r.theirs * 1000);
}

void PrintRatios() {
  std::printf("\nTable file of %d tables, %zu bytes deciphered (%.2f MiB), %zu bytes enciphered\n", kTables, F().plain.size(),
              static_cast<double>(F().plain.size()) / (1024.0 * 1024.0), F().cipher.size());
  std::printf("Ratio ours / libprotobuf parsing the deciphered bytes, paired runs (target at most 1.0):\n");
  auto libprotobuf = [] {
    benchtables::ResRoot m;
    m.ParseFromString(F().plain);
    benchmark::DoNotOptimize(&m);
  };
  PairedRatio(
      "decode the deciphered bytes",
      [] {
        auto root = MyPBFileHelper::DecodeBytes<ResRoot>(F().plain, false, "resRoot");
        benchmark::DoNotOptimize(root.get());
      },
      libprotobuf);
  // The cipher is fixed by the file format: the floor is the same XXTEA decipher followed by
  // libprotobuf parsing what it gives.
  std::printf("Ratio ours / (XXTEA decipher + libprotobuf parse) of the file's bytes (target at most 1.0):\n");
  PairedRatio(
      "decipher + decode the file's bytes",
      [] {
        auto root = MyPBFileHelper::DecodeBytes<ResRoot>(F().cipher, true, "resRoot");
        benchmark::DoNotOptimize(root.get());
      },
      [] {
        auto plain = MyPBFileHelper::Decipher(
            plat::crypto::ByteView(reinterpret_cast<const uint8_t*>(F().cipher.data()), F().cipher.size()));
        benchtables::ResRoot m;
        if (plain) m.ParseFromArray(plain->data(), static_cast<int>(plain->size()));
        benchmark::DoNotOptimize(&m);
      });
}

}  // namespace

int main(int argc, char** argv) {
  plat::EngineLog::SetSink([](const plat::LogLine&) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Both sides read the same bytes: check once that they agree on what the bytes hold.
  benchtables::ResRoot check;
  auto ours = MyPBFileHelper::DecodeBytes<ResRoot>(F().cipher, true, "resRoot");
  if (!check.ParseFromString(F().plain) || !ours || check.filenames_size() != kTables ||
      static_cast<int>(ours->files.size()) != kTables || check.files(0).items(1).value(3) != ours->files[0]->items[1]->value[3]) {
    std::fprintf(stderr, "bench_tables: the two decoders disagree on the table file\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  return 0;
}
