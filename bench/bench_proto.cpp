// The record codec against libprotobuf's generated code, on the same bytes in the same run, and
// XXTEA throughput. Built twice: with NIMBLY_BENCH_SCHEMA_ONLY it only writes the .proto of the
// records below, from which protoc generates the libprotobuf side of the benchmark.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/ProtoSchema.h"
#include "platform/proto/Record.h"
#include "platform/proto/RecordDefinitions.h"

// C is negative, and protobuf sign-extends a negative enum value to 64 bits, so on the wire it
// takes a ten-byte varint where S takes one byte. MakeRoster uses both.
enum class BenchGrade : int32_t { C = -1, B = 0, A = 1, S = 2 };

struct BenchEquip : plat::proto::Record {
  NIMBLY_RECORD(BenchEquip);
  int32_t id = 0;
  int32_t level = 0;
  float rate = 0;
  std::string name;
  // The numbers given to PBF are the wire field numbers. The .proto for protoc is generated from
  // the same schema, so after a change here the libprotobuf side must be generated again, or the
  // check in Fixture aborts.
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, level), PBF(3, rate), PBF(4, name));
};

struct BenchSkill : plat::proto::Record {
  NIMBLY_RECORD(BenchSkill);
  int32_t skillId = 0;
  int32_t grade = 0;
  bool active = false;
  std::vector<int32_t> buffIds;
  static constexpr auto kFields = Fields(PBF(1, skillId), PBF(2, grade), PBF(3, active), PBF(4, buffIds));
};

// About thirty mixed fields, like a general as the server sends it.
struct BenchGeneral : plat::proto::Record {
  NIMBLY_RECORD(BenchGeneral);
  std::string name;
  int32_t level = 0;
  int32_t star = 0;
  int64_t exp = 0;
  int32_t country = 0;
  int32_t job = 0;
  bool isNew = false;
  // MakeRoster never sets this one, so it stays false in every general.
  bool locked = false;
  float hp = 0;
  float attack = 0;
  float defence = 0;
  float speed = 0;
  double fightValue = 0;
  int32_t quality = 0;
  std::string title;
  std::string iconName;
  int64_t obtainTime = 0;
  int32_t awakeLevel = 0;
  int32_t favour = 0;
  std::shared_ptr<BenchEquip> weapon;
  std::shared_ptr<BenchEquip> armour;
  std::shared_ptr<BenchEquip> accessory;
  std::vector<std::shared_ptr<BenchSkill>> skills;
  std::vector<int32_t> soulIds;
  std::vector<std::string> tags;
  std::vector<float> growth;
  BenchGrade grade = BenchGrade::B;
  int32_t horseId = 0;
  // Optional, so an absent mentor differs from an empty one. MakeRoster gives one to every fourth
  // general.
  std::optional<std::string> mentor;
  int32_t killLevel = 0;
  int32_t offset = 0;
  // Numbers 1 to 15 fit a one-byte tag and those from 16 up need two: 16 << 3 is 128, more than a
  // varint byte's seven bits. This record has both kinds.
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, level), PBF(3, star), PBF(4, exp), PBF(5, country), PBF(6, job), PBF(7, isNew),
             PBF(8, locked), PBF(9, hp), PBF(10, attack), PBF(11, defence), PBF(12, speed), PBF(13, fightValue),
             PBF(14, quality), PBF(15, title), PBF(16, iconName), PBF(17, obtainTime), PBF(18, awakeLevel),
             PBF(19, favour), PBF(20, weapon), PBF(21, armour), PBF(22, accessory), PBF(23, skills), PBF(24, soulIds),
             PBF(25, tags), PBF(26, growth), PBF(27, grade), PBF(28, horseId), PBF(29, mentor), PBF(30, killLevel),
             PBF(31, offset));
};

struct BenchRoster : plat::proto::Record {
  NIMBLY_RECORD(BenchRoster);
  std::vector<std::shared_ptr<BenchGeneral>> generals;
  int32_t total = 0;
  static constexpr auto kFields = Fields(PBF(1, generals), PBF(2, total));
};

NIMBLY_RECORD_IMPL(BenchEquip);
NIMBLY_RECORD_IMPL(BenchSkill);
NIMBLY_RECORD_IMPL(BenchGeneral);
NIMBLY_RECORD_IMPL(BenchRoster);

#ifdef NIMBLY_BENCH_SCHEMA_ONLY

// Only the root record's schema is passed. The package name "benchpb" becomes the C++ namespace of
// the generated classes, which the benchmark half of this file refers to.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.proto\n", argv[0]);
    return 2;
  }
  std::ofstream(argv[1]) << plat::proto::ProtoSchemaText({&BenchRoster::Schema()}, "benchpb");
  return 0;
}

#else

#include <benchmark/benchmark.h>

#include "PairedRatio.h"

#include <time.h>

#include <algorithm>

#include "bench_roster.pb.h"
#include "platform/crypto/Xxtea.h"

namespace {

// Every value depends only on the index, so each run encodes the same content. The remainders vary
// the values from record to record.
std::shared_ptr<BenchRoster> MakeRoster(int count) {
  auto roster = std::make_shared<BenchRoster>();
  for (int i = 0; i < count; ++i) {
    auto g = std::make_shared<BenchGeneral>();
    g->name = "wujiang_" + std::to_string(i);
    g->level = 1 + i % 90;
    g->star = i % 6;
    // The LL suffix makes the product 64-bit. With 1000 generals it runs from 0 to 999,000,000.
    g->exp = 1000000LL * i;
    g->country = i % 4;
    g->job = i % 7;
    g->isNew = i % 3 == 0;
    g->hp = 1500.5f + static_cast<float>(i);
    g->attack = 300.25f;
    g->defence = 120.0f;
    g->speed = 3.5f;
    g->fightValue = 12345.678 * i;
    g->quality = i % 5;
    g->title = "local_title_" + std::to_string(i % 50);
    g->iconName = "icon_general";
    g->obtainTime = 1700000000000LL + i;
    g->awakeLevel = i % 3;
    g->favour = 250;
    // The loop takes the addresses of the pointers because it replaces the pointers themselves.
    // Each slot gets an object of its own, so a general holds three separate equips even though
    // their contents are equal.
    for (auto* slot : {&g->weapon, &g->armour, &g->accessory}) {
      *slot = std::make_shared<BenchEquip>();
      (*slot)->id = 100 + i;
      (*slot)->level = 20;
      (*slot)->rate = 0.75f;
      (*slot)->name = "equip_sword";
    }
    for (int s = 0; s < 3; ++s) {
      auto skill = std::make_shared<BenchSkill>();
      skill->skillId = 5000 + s;
      skill->grade = s + 1;
      skill->active = s == 0;
      skill->buffIds = {1, 7, 12};
      g->skills.push_back(skill);
    }
    g->soulIds = {11, 22, 33, 44};
    g->tags = {"front", "cavalry"};
    g->growth = {1.1f, 1.2f, 1.3f};
    // Odd indexes get S (2) and even ones C (-1), so half the records carry the long negative
    // form.
    g->grade = i % 2 ? BenchGrade::S : BenchGrade::C;
    // Nine generals in ten have 0 here; the tenth gets 900 + i, so general 20 has 920.
    g->horseId = i % 10 ? 0 : 900 + i;
    if (i % 4 == 0) g->mentor = "teacher";
    g->killLevel = 2;
    // Runs from 0 down to -99 and starts again: general 250 gets -50.
    g->offset = -(i % 100);
    roster->generals.push_back(g);
  }
  roster->total = count;
  return roster;
}

// Members are initialised in the order they are declared, not in the order of the initialiser
// list: bytes needs roster, and text needs bytes. Keep the declarations in this order.
struct Fixture {
  Fixture() : roster(MakeRoster(1000)), bytes(plat::proto::Encode(*roster)), text(bytes.begin(), bytes.end()) {
    // The libprotobuf message is parsed from our encoding instead of being filled by hand, so both
    // sides hold the same data.
    if (!message.ParseFromString(text)) std::abort();
    // Equal bytes are what make the timings comparable, and they let every benchmark below use
    // bytes.size() as the throughput of either side.
    if (message.SerializeAsString() != text) {
      std::fprintf(stderr, "libprotobuf's bytes differ from ours\n");
      std::abort();
    }
  }
  std::shared_ptr<BenchRoster> roster;
  plat::Bytes bytes;
  std::string text;
  benchpb::BenchRoster message;
};

// Built on the first call and then shared by the record benchmarks and PrintRatios. Even a run
// filtered down to XXTEA builds it, in PrintRatios.
Fixture& F() {
  static Fixture f;
  return f;
}

void BM_Encode_Ours(benchmark::State& state) {
  plat::Bytes out;
  for (auto _ : state) {
    // The buffer outlives the iterations and is emptied before each one, so every EncodeTo starts
    // from an empty output. SerializeToString clears its string itself.
    out.clear();
    plat::proto::EncodeTo(*F().roster, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().bytes.size()));
}

void BM_Encode_Libprotobuf(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    F().message.SerializeToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().bytes.size()));
}

// Each decode fills a new record, as the client does with every reply.
void BM_Decode_Ours(benchmark::State& state) {
  for (auto _ : state) {
    // The record is destroyed at the end of each iteration, so freeing it is part of the measured
    // time. The same holds for the message in BM_Decode_Libprotobuf.
    auto r = plat::proto::Decode<BenchRoster>(F().bytes);
    benchmark::DoNotOptimize(r.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().bytes.size()));
}

void BM_Decode_Libprotobuf(benchmark::State& state) {
  for (auto _ : state) {
    benchpb::BenchRoster m;
    m.ParseFromString(F().text);
    benchmark::DoNotOptimize(&m);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().bytes.size()));
}

// libprotobuf's best case: parsing into a message whose sub-messages it keeps for reuse.
void BM_Decode_LibprotobufReused(benchmark::State& state) {
  benchpb::BenchRoster m;
  for (auto _ : state) {
    // ParseFromString clears the message first, so generals from earlier iterations don't pile up.
    m.ParseFromString(F().text);
    benchmark::DoNotOptimize(&m);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(F().bytes.size()));
}

const plat::Bytes& Plain4MiB() {
  static plat::Bytes data = [] {
    plat::Bytes d(4 << 20);
    // The cast keeps the low eight bits: the bytes start 7, 138, 13. As 131 is odd, all 256 values
    // occur before the pattern repeats.
    for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(i * 131 + 7);
    return d;
  }();
  return data;
}

void BM_XxteaEncrypt_4MiB(benchmark::State& state) {
  for (auto _ : state) {
    auto c = plat::crypto::XxteaEncrypt(Plain4MiB(), "0123456789abcdef");
    benchmark::DoNotOptimize(c.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Plain4MiB().size()));
}

void BM_XxteaDecrypt_4MiB(benchmark::State& state) {
  // Encrypted once, ahead of the timed loop, so that only decryption is measured.
  plat::Bytes cipher = plat::crypto::XxteaEncrypt(Plain4MiB(), "0123456789abcdef");
  for (auto _ : state) {
    auto p = plat::crypto::XxteaDecrypt(cipher, "0123456789abcdef");
    benchmark::DoNotOptimize(p->data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Plain4MiB().size()));
}

BENCHMARK(BM_Encode_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode_Libprotobuf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode_Libprotobuf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode_LibprotobufReused)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XxteaEncrypt_4MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XxteaDecrypt_4MiB)->Unit(benchmark::kMillisecond);

template <class Ours, class Theirs>
void PairedRatio(const char* what, Ours ours, Theirs theirs) {
  // The times are scaled by 1e6 for printing, so 0.0005 appears as 500.0 us.
  const benchsupport::Ratio r = benchsupport::PairedRatio(ours, theirs, 21, 20);
  std::printf("%-44s %.3f  (ours %.1f us, libprotobuf %.1f us)\n", what, r.ratio, r.ours * 1e+06, r.theirs * 1e+06);
}

void PrintRatios() {
  std::printf("\nRatio ours / libprotobuf, paired runs (at most 1.0: ours is no slower), %zu bytes:\n",
              F().bytes.size());
  // Captured by reference, so both buffers live on across the paired calls, as in the encode
  // benchmarks.
  plat::Bytes out;
  std::string text;
  PairedRatio(
      "encode 1000 records",
      [&] {
        out.clear();
        plat::proto::EncodeTo(*F().roster, out);
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        F().message.SerializeToString(&text);
        benchmark::DoNotOptimize(text.data());
      });
  PairedRatio(
      "decode 1000 records into a new message",
      [] {
        auto r = plat::proto::Decode<BenchRoster>(F().bytes);
        benchmark::DoNotOptimize(r.get());
      },
      [] {
        benchpb::BenchRoster m;
        m.ParseFromString(F().text);
        benchmark::DoNotOptimize(&m);
      });
  // Lives outside the lambda so that its sub-messages survive from call to call. Our side still
  // decodes into a new record each time, so this pair sets our usual case against libprotobuf's
  // best.
  benchpb::BenchRoster reused;
  PairedRatio(
      "decode, libprotobuf reusing its message",
      [] {
        auto r = plat::proto::Decode<BenchRoster>(F().bytes);
        benchmark::DoNotOptimize(r.get());
      },
      [&reused] {
        reused.ParseFromString(F().text);
        benchmark::DoNotOptimize(&reused);
      });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs whatever benchmark filter was given, after the normal table is complete.
  PrintRatios();
  return 0;
}

#endif
