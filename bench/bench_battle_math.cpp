// The inner loops of battle maths.
//   XSRandom: ns per draw of Randl, Randf and Randd, beside std::mt19937_64 for scale.
//   Range shapes: ns per containment test (point and circle) over 1,000,000 random points, each shape
//   placed once and called through the shape base as battle calls it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "battle/XSRandom.h"
#include "core/RangeBox2D.h"

namespace {

using namespace LocalUtils::AdditionalMath;
using plat::Vec2;

constexpr int kDraws = 1 << 16;

void PerItem(benchmark::State& state, double itemsPerIteration, const char* name) {
  state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * itemsPerIteration,
                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each loop folds its draws into a sum, as a caller uses them, rather than forcing every draw out
// to memory.
void BM_XSRandom_Randl(benchmark::State& state) {
  XSRandom r(12345);
  uint64_t acc = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) acc += r.Randl();
    benchmark::DoNotOptimize(acc);
  }
  PerItem(state, kDraws, "ns_per_draw");
}
BENCHMARK(BM_XSRandom_Randl);

void BM_XSRandom_Randf(benchmark::State& state) {
  XSRandom r(12345);
  float acc = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) acc += r.Randf();
    benchmark::DoNotOptimize(acc);
  }
  PerItem(state, kDraws, "ns_per_draw");
}
BENCHMARK(BM_XSRandom_Randf);

void BM_XSRandom_Randd(benchmark::State& state) {
  XSRandom r(12345);
  double acc = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) acc += r.Randd();
    benchmark::DoNotOptimize(acc);
  }
  PerItem(state, kDraws, "ns_per_draw");
}
BENCHMARK(BM_XSRandom_Randd);

// The standard library's 64-bit Mersenne twister, for comparison.
void BM_Mt19937_64(benchmark::State& state) {
  std::mt19937_64 r(12345);
  uint64_t acc = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) acc += r();
    benchmark::DoNotOptimize(acc);
  }
  PerItem(state, kDraws, "ns_per_draw");
}
BENCHMARK(BM_Mt19937_64);

constexpr int kPoints = 1000000;

const std::vector<Vec2>& Points() {
  static const std::vector<Vec2> pts = [] {
    std::vector<Vec2> v;
    v.reserve(kPoints);
    XSRandom r(7);
    for (int i = 0; i < kPoints; ++i) v.push_back({r.Randf() * 20.0f - 10.0f, r.Randf() * 20.0f - 10.0f});
    return v;
  }();
  return pts;
}

// Kinds and parameters as a skill record gives them; placed at a pivot facing along a diagonal.
std::unique_ptr<RangeBox2D> Shape(int64_t kind) {
  std::unique_ptr<RangeBox2D> s;
  switch (kind) {
    case ParamBoxKind::TYPE_CIRCLE: s = CreateRangeBox(kind, std::vector<float>{4}); break;
    case ParamBoxKind::TYPE_SECTOR: s = CreateRangeBox(kind, std::vector<float>{120, 1, 6}); break;
    case ParamBoxKind::TYPE_AABB: s = CreateRangeBox(kind, std::vector<float>{4, 8}); break;
    case ParamBoxKind::TYPE_RECT: s = CreateRangeBox(kind, std::vector<float>{8, 3}); break;
    default: s = CreateRangeBox(kind, std::vector<float>{5}); break;
  }
  s->SetPivot({1, -1}, Vec2{0.6f, 0.8f});
  return s;
}

void BM_ShapePointTest(benchmark::State& state) {
  auto shape = Shape(state.range(0));
  const RangeBox2D& box = *shape;
  const auto& pts = Points();
  int64_t inside = 0;
  for (auto _ : state) {
    for (const Vec2& p : pts) inside += box.IsPointInBox(p);
    benchmark::DoNotOptimize(inside);
  }
  PerItem(state, kPoints, "ns_per_test");
}

void BM_ShapeCircleTest(benchmark::State& state) {
  auto shape = Shape(state.range(0));
  const RangeBox2D& box = *shape;
  const auto& pts = Points();
  int64_t hits = 0;
  for (auto _ : state) {
    for (const Vec2& p : pts) hits += box.IsCircleInterBox(p, 0.5f);
    benchmark::DoNotOptimize(hits);
  }
  PerItem(state, kPoints, "ns_per_test");
}

void ShapeArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("kind");
  for (int k : {ParamBoxKind::TYPE_CIRCLE, ParamBoxKind::TYPE_SECTOR, ParamBoxKind::TYPE_AABB, ParamBoxKind::TYPE_RECT,
                ParamBoxKind::TYPE_SEMICIRCLE})
    b->Arg(k);
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ShapePointTest)->Apply(ShapeArgs);
BENCHMARK(BM_ShapeCircleTest)->Apply(ShapeArgs);

}  // namespace

BENCHMARK_MAIN();
