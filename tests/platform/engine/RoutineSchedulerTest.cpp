// The scheduler's queues: the order of the next-frame pass, next-frame waits for a counter to move,
// stopping routines whose frames a queue holds (from before or after them in the pass, from a hook,
// from themselves), failures inside the pass, and the engine's end with routines in every queue.
// Frames' locals are counted, so a body that is not released at its stop (or released twice)
// shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace plat;
using testing_support::EngineTest;

namespace {

// Counts the live locals of routine bodies.
struct Local {
  explicit Local(int* live) : live(live) { ++*live; }
  Local(const Local&) = delete;
  ~Local() { --*live; }
  int* live;
};

Routine Tick(std::vector<std::string>* journal, std::string name, int* live) {
  Local local(live);
  for (;;) {
    journal->push_back(name);
    co_yield NextFrame();
  }
}

class Host : public Component {
 public:
  std::function<void()> onFrame;
  void EveryFrame() override {
    if (onFrame) onFrame();
  }
};

// The counters outlive the engine, whose end releases the bodies still waiting.
class RoutineSchedulerTest : public EngineTest {
 protected:
  std::vector<std::string> journal;
  int live = 0;
};

TEST_F(RoutineSchedulerTest, TheNextFramePassKeepsTheOrderOfTheWaitsAndPutsNewOnesAfter) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  h->StartRoutine("a", Tick(&journal, "a", &live));
  // b leaves the next-frame queue for a timed wait and comes back after the others
  h->StartRoutine("b", [](std::vector<std::string>* j) -> Routine {
    j->push_back("b");
    co_yield NextFrame();
    j->push_back("b");
    co_yield WaitSeconds(2.0 / 30);
    for (;;) {
      j->push_back("b");
      co_yield NextFrame();
    }
  }(&journal));
  // c starts d during the pass: d's first step runs at once, its next one a frame later, after c
  h->StartRoutine("c", [](Host* self, std::vector<std::string>* j, int* live) -> Routine {
    j->push_back("c");
    co_yield NextFrame();
    j->push_back("c");
    self->StartRoutine("d", Tick(j, "d", live));
    for (;;) {
      co_yield NextFrame();
      j->push_back("c");
    }
  }(h, &journal, &live));
  h->StartRoutine("e", Tick(&journal, "e", &live));
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "e"}));
  const std::vector<std::vector<std::string>> frames = {
      {"a", "b", "c", "d", "e"},  // b waits a frame's time; d's first step inside c's
      {"a", "c", "e", "d"},       // d after the waits made before the pass
      {"a", "c", "e", "d", "b"},  // b's timed wait is over in the polled pass, after the next-frame one
      {"a", "c", "e", "d", "b"},
  };
  for (size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    journal.clear();
    Step();
    EXPECT_EQ(journal, frames[f]);
  }
  EXPECT_EQ(engine().routines().waitingCount(), 5u);
  EXPECT_EQ(live, 3);
}

// Each case stops "victim" (its frame held by the next-frame queue) at some point of a frame; the
// victim never runs again, its locals are released at once (not at the end of the pass), the
// others go on in order, and a routine started afterwards runs normally.
TEST_F(RoutineSchedulerTest, StoppingARoutineWhoseFrameAQueueHoldsReleasesItAtOnce) {
  struct World {
    Host* host = nullptr;
    std::vector<std::string> journal;
    int live = 0;
    bool armed = false;  // the stop comes in the frame after the one that arms it
    int liveAtStop = -1;
    void StopVictim() {
      if (!armed || liveAtStop >= 0) return;
      host->StopRoutine("victim");
      liveAtStop = live;
    }
  };
  using Setup = std::function<void(World&)>;
  auto stopper = [](World* w) -> Routine {
    for (;;) {
      w->journal.push_back("stopper");
      w->StopVictim();
      co_yield NextFrame();
    }
  };
  struct Case {
    const char* name;
    Setup setup;
    std::vector<std::string> secondFrame;  // the journal of the frame in which the stop comes
  };
  const std::vector<Case> cases = {
      {"by a routine before it in the pass",
       [&](World& w) {
         w.host->StartRoutine("stopper", stopper(&w));
         w.host->StartRoutine("victim", Tick(&w.journal, "victim", &w.live));
         w.host->StartRoutine("other", Tick(&w.journal, "other", &w.live));
       },
       {"stopper", "other"}},
      {"by a routine after it in the pass",
       [&](World& w) {
         w.host->StartRoutine("victim", Tick(&w.journal, "victim", &w.live));
         w.host->StartRoutine("stopper", stopper(&w));
         w.host->StartRoutine("other", Tick(&w.journal, "other", &w.live));
       },
       {"victim", "stopper", "other"}},
      {"by a per-frame hook",
       [&](World& w) {
         w.host->StartRoutine("victim", Tick(&w.journal, "victim", &w.live));
         w.host->StartRoutine("other", Tick(&w.journal, "other", &w.live));
         w.host->onFrame = [&w] { w.StopVictim(); };
       },
       {"other"}},
      {"by itself",
       [&](World& w) {
         w.host->StartRoutine("victim", [](World* w) -> Routine {
           Local local(&w->live);
           for (;;) {
             w->journal.push_back("victim");
             w->StopVictim();
             co_yield NextFrame();
           }
         }(&w));
         w.host->StartRoutine("other", Tick(&w.journal, "other", &w.live));
       },
       {"victim", "other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.host = SceneObject::Create(c.name)->AddComponent<Host>();
    c.setup(w);
    Step();  // the first frame: everyone's second step (the stop comes in the next)
    const int liveBefore = w.live;
    w.journal.clear();
    w.armed = true;
    Step();
    EXPECT_EQ(w.journal, c.secondFrame);
    // the victim's locals went at its stop unless it was running then (it ends after its step)
    if (std::string(c.name) != "by itself") {
      EXPECT_EQ(w.liveAtStop, liveBefore - 1);
    }
    EXPECT_EQ(w.live, liveBefore - 1);
    w.host->onFrame = nullptr;
    std::vector<std::string> later;
    int laterLive = 0;
    w.host->StartRoutine("later", Tick(&later, "later", &laterLive));
    w.journal.clear();
    Step(2);
    EXPECT_EQ(later.size(), 3u);
    EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "victim"), 0);
    w.host->StopRoutine("later");
    EXPECT_EQ(laterLive, 0);
    Destroy(w.host->sceneObject());
    Step();
    EXPECT_EQ(w.live, 0);
  }
  EXPECT_EQ(engine().routines().waitingCount(), 0u);
}

TEST_F(RoutineSchedulerTest, ARoutineThatThrowsInTheNextFramePassIsReleasedAndTheOthersGoOn) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  h->StartRoutine("first", Tick(&journal, "first", &live));
  RoutineRef bad = h->StartRoutine("Loader", [](int* live) -> Routine {
    Local local(live);
    co_yield NextFrame();
    throw std::runtime_error("bad data");
  }(&live));
  h->StartRoutine("last", Tick(&journal, "last", &live));
  EXPECT_EQ(live, 3);
  journal.clear();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
  EXPECT_FALSE(bad.Running());
  EXPECT_EQ(live, 2);
  EXPECT_EQ(h->RunningRoutineCount(), 2u);
  EXPECT_TRUE(log().Contains("Routine 'Loader' failed: bad data"));
}

// A routine waiting for a counter to move is passed over while the counter stands, and resumes in
// its own place in the pass in the first frame whose pass finds it moved: in the same frame when
// a routine before it moves it, in the next when one after it does. Stopped while it waits, it is
// released at once; a plain next-frame wait afterwards resumes every frame again.
TEST_F(RoutineSchedulerTest, AWaitForACounterToMovePassesOverTheFramesInWhichItStands) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  uint64_t counter = 0;
  int bumpBefore = -1, bumpAfter = -1, frame = 0;
  h->StartRoutine("before", [](std::vector<std::string>* j, uint64_t* c, int* f, int* at) -> Routine {
    for (;;) {
      ++*f;
      j->push_back("before");
      if (*f == *at) ++*c;
      co_yield NextFrame();
    }
  }(&journal, &counter, &frame, &bumpBefore));
  h->StartRoutine("watcher", [](std::vector<std::string>* j, const uint64_t* c, int* live) -> Routine {
    Local local(live);
    for (int i = 0; i < 2; ++i) {
      co_yield NextChangeOf(*c);
      j->push_back("watcher");
    }
    for (;;) {
      co_yield NextFrame();
      j->push_back("watcher");
    }
  }(&journal, &counter, &live));
  h->StartRoutine("after", [](std::vector<std::string>* j, uint64_t* c, int* f, int* at) -> Routine {
    for (;;) {
      j->push_back("after");
      if (*f == *at) ++*c;
      co_yield NextFrame();
    }
  }(&journal, &counter, &frame, &bumpAfter));
  // "before" counts its steps, the first of them inside its start: it moves the counter in the
  // second frame, "after" in the fourth.
  bumpBefore = 3;
  bumpAfter = 5;
  const std::vector<std::string> still = {"before", "after"}, woken = {"before", "watcher", "after"};
  const std::vector<std::vector<std::string>> frames = {still, woken, still, still, woken, woken, woken};
  for (size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    journal.clear();
    Step();
    EXPECT_EQ(journal, frames[f]);
  }

  // Stopped while it waits for a counter that never moves.
  auto* g = SceneObject::Create("g")->AddComponent<Host>();
  const uint64_t never = 7;
  int gone = 0;
  g->StartRoutine("idle", [](const uint64_t* c, int* live) -> Routine {
    Local local(live);
    for (;;) co_yield NextChangeOf(*c);
  }(&never, &gone));
  Step(2);
  EXPECT_EQ(gone, 1);
  g->StopRoutine("idle");
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(g->RunningRoutineCount(), 0u);
  Step();
}

// Many routines on many objects: every one resumes once a frame, and destroying the objects
// releases every frame.
TEST_F(RoutineSchedulerTest, ManyRoutinesResumeOnceAFrameAndGoWithTheirObjects) {
  constexpr int kObjects = 1000, kEach = 20;
  std::vector<int> steps(kObjects * kEach, 0);
  std::vector<SceneObject*> objects;
  for (int o = 0; o < kObjects; ++o) {
    objects.push_back(SceneObject::Create("unit"));
    auto* c = objects.back()->AddComponent<Host>();
    for (int i = 0; i < kEach; ++i)
      c->StartRoutine("r", [](int* n, int* live) -> Routine {
        Local local(live);
        for (;;) {
          ++*n;
          co_yield NextFrame();
        }
      }(&steps[o * kEach + i], &live));
  }
  Step(3);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 4), kObjects * kEach);
  for (int o = 0; o < kObjects; o += 2) Destroy(objects[o]);
  Step(2);
  EXPECT_EQ(live, kObjects * kEach / 2);
  EXPECT_EQ(engine().routines().waitingCount(), static_cast<size_t>(kObjects * kEach / 2));
  for (int o = 1; o < kObjects; o += 2) { EXPECT_EQ(steps[o * kEach], 6); }
}

// The engine's end with routines in every queue (next frame, made before and after the frame
// began; timed; end of frame; a stopped one whose frame the queue still holds), engine-level ones
// and ones of objects, releases every body.
TEST(RoutineSchedulerEnd, TheEngineEndReleasesTheBodiesOfEveryQueue) {
  int live = 0;
  {
    Engine local;
    RoutineScheduler& s = local.routines();
    auto* h = SceneObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> journal;
    s.Start(nullptr, "due", Tick(&journal, "due", &live));
    h->StartRoutine("stopped", Tick(&journal, "stopped", &live));
    h->StartRoutine("of the object", Tick(&journal, "of the object", &live));
    local.driver().Step();
    s.Start(nullptr, "incoming", Tick(&journal, "incoming", &live));
    for (auto wait : {+[] { return WaitSeconds(5); }, +[] { return WaitEndOfFrame(); }})
      s.Start(nullptr, "w", [](int* live, Wait (*w)()) -> Routine {
        Local l(live);
        co_yield w();
      }(&live, wait));
    h->StopRoutine("stopped");
    EXPECT_EQ(live, 5);
    EXPECT_EQ(s.waitingCount(), 5u);
  }
  EXPECT_EQ(live, 0);
}

TEST_F(RoutineSchedulerTest, AHandSteppedRoutineReportsAYieldedRoutineAndNothingOnceEnded) {
  auto inner = []() -> Routine { co_return; };
  auto outer = [](Routine (*mk)()) -> Routine {
    co_yield mk();
    co_yield WaitFor(RoutineRef{});
  };
  Routine r = outer(+inner);
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.Current().kind, Wait::Kind::RoutineEnd);
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.Current().kind, Wait::Kind::RoutineEnd);
  ASSERT_NE(r.Current().extra, nullptr);
  EXPECT_FALSE(r.Step());
  EXPECT_EQ(r.Current().kind, Wait::Kind::NextFrame);
}

}  // namespace
