// The physics step as a battle runs it: n units of two camps marching through each other on a
// road 10 wide and n / 4 long (the same crowding whatever n), each a controller on its camp's body
// layer with a trigger capsule (its hit body, with a kinematic rigid body) riding on it. 2,700
// steps of each, one fixed step a frame:
//   BM_PhysicsStep/n: the units moved by their transforms, then the physics step (every shape
//   placed again, the grid's pairs tested, the trigger contacts delivered); µs per step.
//   BM_PhysicsStepAllPairs/n: the same moves, then an all-pairs overlap pass over the same shapes
//   (the brute force the grid replaces).
//   BM_PhysicsStepWithMoves/n: the units moved through their controllers (each move a sweep
//   against the bodies around it), then the physics step.
// Printed at the end: the cost ratio 400 / 100 of each (4.0 is linear; the target for the physics
// step is at most 4.4), from the least of three runs and again from alternating runs of both
// sizes (the figure to judge by on a shared machine), and ours against the brute force at each
// size in alternating batches on one road (ours should win from 100 units, 200 shapes, on).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

using plat::Vec3;

constexpr int kSteps = 2700;

struct Unit {
  plat::SceneObject* object;
  plat::CharacterController* cc;
  Vec3 velocity;
};

// Moves every unit once a frame (one fixed step a frame here), through its controller or (for the
// brute force) by its transform: each camp marches its way at one speed, swaying from side to side between the road's
// edges, and comes in again at the far end of the road when it leaves it.
class Walkers : public plat::Component {
 public:
  std::vector<Unit> units;
  float roadLength = 0;
  bool byTransform = false;
  void EveryFrame() override {
    const float dt = plat::Engine::Current().clock().fixedDeltaTime();  // the frame's length here
    for (Unit& u : units) {
      if (byTransform)
        u.object->SetPosition(u.object->position() + u.velocity * dt);
      else
        u.cc->Move(u.velocity * dt);
      const Vec3 p = u.object->position();
      if ((p.x < -5 && u.velocity.x < 0) || (p.x > 5 && u.velocity.x > 0)) u.velocity.x = -u.velocity.x;
      if (p.z > roadLength) u.object->SetPosition({p.x, p.y, p.z - roadLength});
      if (p.z < 0) u.object->SetPosition({p.x, p.y, p.z + roadLength});
    }
  }
};

struct Road {
  std::unique_ptr<plat::Engine> engine = std::make_unique<plat::Engine>();
  Walkers* walkers = nullptr;
  std::vector<plat::Collider*> shapes;

  Road(int n, bool byTransform) {
    auto& clock = engine->clock();
    clock.SetSimulatedFrameSeconds(clock.fixedDeltaTime());  // one fixed step a frame
    plat::RandomSource random;
    random.Seed(1);
    walkers = plat::SceneObject::Create("walkers")->AddComponent<Walkers>();
    walkers->roadLength = static_cast<float>(n) / 4;
    walkers->byTransform = byTransform;
    for (int i = 0; i < n; ++i) {
      const int camp = i % 2;
      plat::SceneObject* u = plat::SceneObject::Create("unit" + std::to_string(i));
      u->SetLayer(plat::Layers::NameToLayer(camp ? "Body1" : "Body"));
      u->SetPosition({random.Range(-5.0f, 5.0f), 0, random.Range(0.0f, walkers->roadLength)});
      auto* cc = u->AddComponent<plat::CharacterController>();
      cc->center = {0, 1, 0};
      cc->radius = 0.4f;
      plat::SceneObject* hit = plat::SceneObject::Create("hitListener", u);
      hit->SetLayer(plat::Layers::NameToLayer(camp ? "SBody1" : "SBody"));
      auto* cap = hit->AddComponent<plat::CapsuleCollider>();
      cap->center = {0, 1, 0};
      cap->height = 2.4f;
      cap->radius = 0.4f;
      cap->isTrigger = true;
      hit->AddComponent<plat::Rigidbody>()->isKinematic = true;
      walkers->units.push_back({u, cc, {random.Range(-0.5f, 0.5f), 0, camp ? -2.0f : 2.0f}});
      shapes.push_back(cc);
      shapes.push_back(cap);
    }
  }
};

// The brute force: every shape's world form, then every pair through the same tests as the
// contact step (a trigger in the pair, layers that meet, boxes that meet, the exact overlap).
int64_t AllPairs(const std::vector<plat::Collider*>& shapes, std::vector<plat::WorldShape>& forms) {
  forms.resize(shapes.size());
  std::vector<plat::Bounds> boxes(shapes.size());
  for (size_t i = 0; i < shapes.size(); ++i) {
    shapes[i]->GetWorldShape(forms[i]);
    boxes[i] = forms[i].bounds();
  }
  const plat::LayerMatrix& m = plat::Physics::Matrix();
  int64_t overlaps = 0;
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      if (!shapes[i]->isTrigger && !shapes[j]->isTrigger) continue;
      if (!m.Collides(shapes[i]->sceneObject()->layer(), shapes[j]->sceneObject()->layer())) continue;
      if (boxes[i].Intersects(boxes[j]) && plat::Overlaps(forms[i], forms[j])) ++overlaps;
    }
  return overlaps;
}

std::map<std::string, std::map<int64_t, double>> g_usPerStep;

// Keeps the least time of the repetitions.
void Note(benchmark::State& state, const char* what, double seconds) {
  const double us = seconds * 1e6 / kSteps;
  auto [at, fresh] = g_usPerStep[what].emplace(state.range(0), us);
  if (!fresh && us < at->second) at->second = us;
  state.counters["us_per_step"] = us;
}

void RunSteps(benchmark::State& state, bool byTransform, const char* what) {
  const int n = static_cast<int>(state.range(0));
  Road road(n, byTransform);
  road.engine->driver().Run(10);
  double seconds = 0;
  for (auto _ : state) {
    plat::Physics::Stats().Clear();
    const double t0 = benchsupport::ThreadCpuSeconds();
    road.engine->driver().Run(kSteps);
    seconds += benchsupport::ThreadCpuSeconds() - t0;
  }
  const plat::PhysicsStats& s = plat::Physics::Stats();
  if (s.steps != kSteps) state.SkipWithError("the frames did not take one fixed step each");
  state.counters["pair_tests_per_step"] = static_cast<double>(s.pairTests) / kSteps;
  if (!byTransform)
    state.counters["cast_tests_per_move"] = static_cast<double>(s.castShapeTests) / (static_cast<double>(kSteps) * n);
  Note(state, what, seconds);
}

void BM_PhysicsStep(benchmark::State& state) { RunSteps(state, true, "physics step"); }
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(200)->Arg(400)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_PhysicsStepWithMoves(benchmark::State& state) { RunSteps(state, false, "physics step with controller moves"); }
BENCHMARK(BM_PhysicsStepWithMoves)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_PhysicsStepAllPairs(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Road road(n, true);
  std::vector<plat::WorldShape> forms;
  int64_t overlaps = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = benchsupport::ThreadCpuSeconds();
    for (int i = 0; i < kSteps; ++i) {
      road.walkers->EveryFrame();
      overlaps += AllPairs(road.shapes, forms);
    }
    seconds += benchsupport::ThreadCpuSeconds() - t0;
  }
  benchmark::DoNotOptimize(overlaps);
  state.counters["pair_tests_per_step"] = static_cast<double>(road.shapes.size() * (road.shapes.size() - 1) / 2);
  Note(state, "all-pairs pass", seconds);
}
BENCHMARK(BM_PhysicsStepAllPairs)->Arg(100)->Arg(200)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

// The cost ratio 400 / 100 measured on alternating fresh roads (300 steps each, nine rounds,
// the order swapped every round), so that both sizes see the same load on a shared machine: the
// median of the rounds' ratios. (One engine at a time: each round builds its roads anew.)
double PairedRatio400To100(bool byTransform) {
  const bool smoke = benchsupport::SmokeRun();
  const int steps = smoke ? 1 : 300, rounds = smoke ? 1 : 9;
  auto perStep = [byTransform, steps](int n) {
    Road road(n, byTransform);
    road.engine->driver().Run(10);
    const double t0 = benchsupport::ThreadCpuSeconds();
    road.engine->driver().Run(steps);
    return (benchsupport::ThreadCpuSeconds() - t0) / steps;
  };
  std::vector<double> ratios;
  for (int r = 0; r < rounds; ++r) {
    double large, small;
    if (r % 2) {
      small = perStep(100);
      large = perStep(400);
    } else {
      large = perStep(400);
      small = perStep(100);
    }
    ratios.push_back(large / small);
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 2];
}

// Ours against the brute force on one road of n units, in alternating batches of 60 steps.
benchsupport::Ratio OursAgainstAllPairs(int n) {
  Road road(n, true);
  road.engine->driver().Run(10);
  std::vector<plat::WorldShape> forms;
  int64_t overlaps = 0;
  auto ours = [&road] { road.engine->driver().Run(60); };
  auto theirs = [&] {
    for (int i = 0; i < 60; ++i) {
      road.walkers->EveryFrame();
      overlaps += AllPairs(road.shapes, forms);
    }
  };
  const benchsupport::Ratio r = benchsupport::PairedRatio(ours, theirs, 9, 1);
  benchmark::DoNotOptimize(overlaps);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [what, bySize] : g_usPerStep) {
    auto small = bySize.find(100), large = bySize.find(400);
    if (small == bySize.end() || large == bySize.end() || small->second <= 0) continue;
    std::printf("%s, cost at 400 units / at 100 (4.0: linear): %.2fx (%.1f us / %.1f us per step)\n", what.c_str(),
                large->second / small->second, large->second, small->second);
  }
  for (const auto& [what, byTransform] : {std::pair<const char*, bool>{"physics step", true},
                                          std::pair<const char*, bool>{"physics step with controller moves", false}})
    if (g_usPerStep.count(what))
      std::printf("%s, cost at 400 units / at 100, paired (median of 9 alternating rounds): %.2fx%s\n", what,
                  PairedRatio400To100(byTransform), byTransform ? " (target: at most 4.4)" : "");
  if (g_usPerStep.count("physics step") && g_usPerStep.count("all-pairs pass"))
    for (int n : {100, 200, 400}) {
      const benchsupport::Ratio r = OursAgainstAllPairs(n);
      std::printf("physics step at %d units (%d shapes), ours / all pairs, paired (median of 9 rounds): %.2fx "
                  "(%.1f us / %.1f us per step)\n",
                  n, 2 * n, r.ratio, r.ours * 1e6 / 60, r.theirs * 1e6 / 60);
    }
  return 0;
}
