/*
 * Drives coroutine routines through the engine and checks in which frame, and at which point of
 * it, a wait lets its routine go on. Tests usually put a Host component on a scene object, start
 * routines on it and call Step, which runs whole frames of 1/30 s. The routines write to counters,
 * flags and journals owned by the test, so these must outlive the last resume. StartRoutine runs a
 * body to its first co_yield at once, so a per-frame counter stands at 1 before any Step.
 * HandSteppedRoutineReportsItsWaits steps a Routine directly, without the scheduler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace plat;
using testing_support::EngineTest;

namespace {

// The component that owns the routines under test. It leaves one "late" per frame in its journal,
// so a test can place a resume before or after the late hooks and can count the frames that got
// that far.
class Host : public Component {
 public:
  void LateFrame() override { journal.push_back("late"); }
  std::vector<std::string> journal;
};

// Counts before it yields, so the counter reads 1 plus the number of resumes. It has no end of its
// own: only a stop, or the loss of its object, finishes it.
Routine CountFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_yield NextFrame();
  }
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  int n = 0;
  RoutineRef r = h->StartRoutine("count", CountFrames(&n));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(r.Running());
  Step();
  EXPECT_EQ(n, 2);
  Step(3);
  EXPECT_EQ(n, 5);
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepGivesAnEmptyHandle) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  bool ran = false;
  // The pointer comes in as a parameter rather than a capture: parameters are copied into the
  // coroutine frame, while captures stay in the closure object and are gone when that is.
  auto body = [](bool* r) -> Routine {
    *r = true;
    co_return;
  };
  RoutineRef r = h->StartRoutine("once", body(&ran));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(r.Running());
  // A routine that is over after its first step must not stay listed on its component.
  EXPECT_EQ(h->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, GameSecondsStopAtTimeScaleZeroRealSecondsGoOn) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  bool game = false, real = false;
  auto waitGame = [](bool* f) -> Routine {
    co_yield WaitSeconds(0.5);
    *f = true;
  };
  auto waitReal = [](bool* f) -> Routine {
    co_yield WaitRealSeconds(0.5);
    *f = true;
  };
  // Scale 0 freezes game time before either wait is made, so only the real-time wait can run out.
  clock().SetTimeScale(0);
  h->StartRoutine("g", waitGame(&game));
  h->StartRoutine("r", waitReal(&real));
  Step(14);  // 14/30 s
  EXPECT_FALSE(real);
  Step(1);  // 15/30 s = 0.5 s of real time
  EXPECT_TRUE(real);
  // Two more seconds of frames add nothing to the game clock, so the 0.5 s of the game wait is
  // still wholly ahead.
  Step(60);
  EXPECT_FALSE(game);
  EXPECT_FLOAT_EQ(clock().time(), 0.0f);
  clock().SetTimeScale(1);
  // From here game time runs at 1/30 s a frame: 14 frames give 0.467 s, too little, and the
  // fifteenth reaches 0.5 s.
  Step(14);
  EXPECT_FALSE(game);
  Step(1);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ANextFrameWaitNeverResumesInTheFrameItWasMade) {
  // Started from a per-frame hook (phase 6): the routine phase of the same frame must not resume it.
  class Starter : public Component {
   public:
    int steps = 0;
    bool started = false;
    void EveryFrame() override {
      // The hook runs every frame, so without this guard a second routine would add to steps and
      // the count would no longer show when the first one resumed.
      if (started) return;
      started = true;
      StartRoutine("r", [](int* s) -> Routine {
        for (;;) {
          ++*s;
          co_yield NextFrame();
        }
      }(&steps));
    }
  };
  auto* s = SceneObject::Create("s")->AddComponent<Starter>();
  Step();
  // 1 is the step made inside StartRoutine; 2 here would mean that the routine phase of the same
  // frame had resumed it.
  EXPECT_EQ(s->steps, 1);
  Step();
  EXPECT_EQ(s->steps, 2);
}

TEST_F(RoutineTest, StoppingByNameStopsEveryRoutineOfThatName) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  int a = 0, b = 0, c = 0;
  h->StartRoutine("tick", CountFrames(&a));
  h->StartRoutine("tick", CountFrames(&b));
  h->StartRoutine("other", CountFrames(&c));
  h->StopRoutine("tick");
  h->StopRoutine("not-running");  // nothing to stop: no effect
  Step(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // The untouched routine shows that the stop goes by name: 1 from its start plus 3 frames.
  EXPECT_EQ(c, 4);
  EXPECT_EQ(h->RunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfByName) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  int n = 0;
  auto body = [](Host* self, int* n) -> Routine {
    for (;;) {
      // The third step is the first of the loop after two frames. The call is made while the body
      // is running, so the body still goes on to the co_yield below, and the stop shows in that it
      // is never resumed from there.
      if (++*n == 3) self->StopRoutine("self");
      co_yield NextFrame();
    }
  };
  h->StartRoutine("self", body(h, &n));
  Step(5);
  EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  auto* parent = SceneObject::Create("parent");
  auto* h = SceneObject::Create("h", parent)->AddComponent<Host>();
  int n = 0;
  RoutineRef r = h->StartRoutine("count", CountFrames(&n));
  // Only the parent is switched off; the routine on the child stops too, and at once, before the
  // next frame.
  parent->SetActive(false);
  EXPECT_FALSE(r.Running());
  Step(2);
  EXPECT_EQ(n, 1);
  parent->SetActive(true);
  Step(2);
  EXPECT_EQ(n, 1);  // not restarted

  int m = 0;
  RoutineRef r2 = h->StartRoutine("count", CountFrames(&m));
  Destroy(parent);
  Step(3);
  EXPECT_EQ(m, 2);  // the frame of the destroy request still ran it
  EXPECT_FALSE(r2.Running());

  // and an inactive object cannot start one
  auto* sleeper = SceneObject::Create("sleeper");
  auto* h2 = sleeper->AddComponent<Host>();
  sleeper->SetActive(false);
  int k = 0;
  // The refused start returns an empty handle without running the body even to its first co_yield,
  // which is why k stays 0.
  EXPECT_FALSE(h2->StartRoutine("count", CountFrames(&k)).Running());
  EXPECT_EQ(k, 0);
  EXPECT_TRUE(log().Contains("inactive"));
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedWithItsNameAndTheFrameGoesOn) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  int n = 0;
  auto bad = []() -> Routine {
    co_yield NextFrame();
    throw std::runtime_error("bad data");
  };
  // Started before the counter, so that the throw in the first frame comes ahead of a routine that
  // must still get its turn.
  RoutineRef r = h->StartRoutine("Loader", bad());
  h->StartRoutine("count", CountFrames(&n));
  Step(3);
  EXPECT_FALSE(r.Running());
  // One step at the start and one in each of 3 frames: the frame of the throw is not lost to the
  // other routine.
  EXPECT_EQ(n, 4);
  EXPECT_TRUE(log().Contains("Loader"));
  EXPECT_TRUE(log().Contains("bad data"));
  EXPECT_EQ(h->journal.size(), 3u);  // late-frame hooks ran every frame
}

TEST_F(RoutineTest, WaitingForAnotherRoutineAndForANestedOne) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  std::vector<std::string> order;
  auto child = [](std::vector<std::string>* o) -> Routine {
    o->push_back("child1");
    co_yield NextFrame();
    o->push_back("child2");
  };
  // Takes the child as a function pointer because it needs two separate Routine objects from it:
  // one started on the component and awaited by handle, one yielded directly as a nested routine.
  auto parent = [](Host* self, std::vector<std::string>* o, Routine (*mk)(std::vector<std::string>*)) -> Routine {
    o->push_back("parent1");
    RoutineRef c = self->StartRoutine("c", mk(o));
    co_yield WaitFor(c);
    o->push_back("parent2");
    co_yield mk(o);  // run a fresh one to its end
    o->push_back("parent3");
  };
  // The unary plus turns the captureless lambda into the plain function pointer that the parent
  // expects.
  h->StartRoutine("p", parent(h, &order, +child));
  Step(8);
  EXPECT_EQ(order, (std::vector<std::string>{"parent1", "child1", "child2", "parent2", "child1", "child2", "parent3"}));
  EXPECT_EQ(h->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterTheLateFrameHooks) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  auto body = [](Host* self) -> Routine {
    for (int i = 0; i < 2; ++i) {
      // The second wait is made during the end-of-frame pass itself and must hold until the next
      // frame, or both "eof" entries would follow the first "late".
      co_yield WaitEndOfFrame();
      self->journal.push_back("eof");
    }
  };
  h->StartRoutine("e", body(h));
  Step(2);
  EXPECT_EQ(h->journal, (std::vector<std::string>{"late", "eof", "late", "eof"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  bool flag = false, done = false;
  auto body = [](bool* f, bool* d) -> Routine {
    co_yield WaitUntil([f] { return *f; });
    *d = true;
  };
  h->StartRoutine("u", body(&flag, &done));
  Step(3);
  EXPECT_FALSE(done);
  flag = true;
  Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, HandSteppedRoutineReportsItsWaits) {
  auto body = []() -> Routine {
    co_yield WaitSeconds(2);
    co_yield WaitEndOfFrame();
  };
  Routine r = body();
  // Calling body() runs nothing yet. Step runs to the next co_yield and returns true with the wait
  // in Current(), or false once the body has ended, and goes on returning false after that.
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.Current().kind, Wait::Kind::GameSeconds);
  EXPECT_DOUBLE_EQ(r.Current().seconds, 2);
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.Current().kind, Wait::Kind::EndOfFrame);
  EXPECT_FALSE(r.Step());
  EXPECT_TRUE(r.Done());
  EXPECT_FALSE(r.Step());

  auto thrower = []() -> Routine {
    throw std::logic_error("x");
    // Never reached, but it is what makes the lambda a coroutine; without it the exception would
    // leave the thrower() call instead of Step.
    co_return;
  };
  Routine t = thrower();
  EXPECT_THROW(t.Step(), std::logic_error);
  EXPECT_TRUE(t.Done());
}

TEST_F(RoutineTest, StoppingAStaleHandleIsHarmless) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  int n = 0;
  RoutineRef r = h->StartRoutine("count", CountFrames(&n));
  h->StopRoutine(r);
  // The handle is already stale here, and the next call passes one that never named a routine;
  // both must pass without effect.
  h->StopRoutine(r);
  h->StopRoutine(RoutineRef{});
  EXPECT_FALSE(r.Running());
  Step();
  EXPECT_EQ(n, 1);
}

// When a routine waiting for another one resumes, against the frame in which the awaited routine
// ended (or the condition came to hold): in the same pass, whatever the place of the two in the
// scheduler's lists; a frame later only when the end came after the routine pass; never when the
// waiting routine was stopped.
TEST_F(RoutineTest, AWaitForAnotherRoutineEndsInThePassInWhichThatRoutineEnds) {
  struct Journal {
    // Filled in before any routine starts, since Now() reads the frame counter through it.
    Engine* engine = nullptr;
    int64_t ended = -1;    // the frame in which the awaited routine ended
    int64_t resumed = -1;  // the frame in which the waiting routine went on
    bool flag = false;
    int64_t Now() const { return engine->clock().frameCount(); }
  };
  using Setup = std::function<void(Host*, Journal*)>;
  // The awaited routines.
  auto endsAtOnce = [](Journal* j) -> Routine {
    j->ended = j->Now();
    co_return;
  };
  auto endsNextFrame = [](Journal* j) -> Routine {
    co_yield NextFrame();
    j->ended = j->Now();
  };
  auto endsAfterATimedWait = [](Journal* j) -> Routine {
    co_yield NextFrame();  // the timed wait is made after the waiter's, so it is listed after it
    co_yield WaitSeconds(2.0 / 30);
    j->ended = j->Now();
  };
  auto endsBeforeInTheList = [](Journal* j) -> Routine {
    co_yield WaitSeconds(2.0 / 30);
    j->ended = j->Now();
  };
  auto endsAtTheEndOfTheFrame = [](Journal* j) -> Routine {
    co_yield NextFrame();
    co_yield WaitEndOfFrame();
    j->ended = j->Now();
  };
  // The waiting routines.
  auto waitsForNested = [](Journal* j, Routine nested) -> Routine {
    co_yield std::move(nested);
    j->resumed = j->Now();
  };
  auto waitsFor = [](Journal* j, RoutineRef other) -> Routine {
    co_yield WaitFor(other);
    j->resumed = j->Now();
  };
  // A lambda cannot name itself, so it receives itself as a parameter. The reference must stay
  // valid while any level is suspended or still to run.
  auto chain = [](Journal* j, int depth, auto& self) -> Routine {
    if (depth == 0) {
      j->ended = j->Now();
      co_return;
    }
    co_yield self(j, depth - 1, self);
  };
  struct Case {
    const char* name;
    Setup setup;
    int lag;  // frames from the end to the resume; -1: never resumes
  };
  const std::vector<Case> cases = {
      {"nested, ends at once", [&](Host* h, Journal* j) { h->StartRoutine("p", waitsForNested(j, endsAtOnce(j))); }, 0},
      {"nested three deep, all end at once",
       [&](Host* h, Journal* j) {
         // Depth 3 nests through 2 and 1 down to 0, where the end is noted; all the levels have to
         // unwind within one pass for a lag of 0.
         auto body = [](Journal* j, decltype(chain)* c) -> Routine {
           co_yield (*c)(j, 3, *c);
           j->resumed = j->Now();
         };
         h->StartRoutine("p", body(j, &chain));
       },
       0},
      {"nested, ends in a later frame's next-frame pass",
       [&](Host* h, Journal* j) { h->StartRoutine("p", waitsForNested(j, endsNextFrame(j))); }, 0},
      {"other routine, ends in the same pass before its waiter in the list",
       [&](Host* h, Journal* j) {
         // Started first, so its timed wait is listed ahead of the wait that p makes next.
         RoutineRef c = h->StartRoutine("c", endsBeforeInTheList(j));
         h->StartRoutine("p", waitsFor(j, c));
       },
       0},
      {"other routine, ends in the same pass after its waiter in the list",
       [&](Host* h, Journal* j) {
         RoutineRef c = h->StartRoutine("c", endsAfterATimedWait(j));
         h->StartRoutine("p", waitsFor(j, c));
       },
       0},
      {"other routine, ends at the end of a frame",
       [&](Host* h, Journal* j) {
         // This one ends when the routine pass of its frame is already over, so its waiter goes on
         // in the next frame.
         RoutineRef c = h->StartRoutine("c", endsAtTheEndOfTheFrame(j));
         h->StartRoutine("p", waitsFor(j, c));
       },
       1},
      {"condition made true by a routine after its waiter in the list",
       [&](Host* h, Journal* j) {
         // This wait is listed first and finds the flag still false in the pass that sets it; a
         // lag of 0 therefore needs another look at the condition after the other routine has run.
         h->StartRoutine("p", [](Journal* j) -> Routine {
           co_yield WaitUntil([j] { return j->flag; });
           j->resumed = j->Now();
         }(j));
         h->StartRoutine("c", [](Journal* j) -> Routine {
           co_yield NextFrame();
           co_yield WaitSeconds(2.0 / 30);
           j->flag = true;
           j->ended = j->Now();
         }(j));
       },
       0},
      {"the waiter is stopped while its nested routine runs",
       [&](Host* h, Journal* j) {
         h->StartRoutine("p", waitsForNested(j, endsAfterATimedWait(j)));
         h->StopRoutine("p");
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* h = SceneObject::Create(c.name)->AddComponent<Host>();
    Journal j;
    j.engine = &engine();
    // set up from inside a routine pass, so that "at once" means within that pass
    h->StartRoutine("starter", [](std::function<void()> go) -> Routine {
      co_yield NextFrame();
      go();
    }([&] { c.setup(h, &j); }));
    Step(8);
    if (c.lag < 0) {
      EXPECT_EQ(j.resumed, -1);
      continue;
    }
    // Without this check a routine that never ended would pass a case of lag 0, as both fields
    // would still hold -1.
    ASSERT_GE(j.ended, 0);
    EXPECT_EQ(j.resumed, j.ended + c.lag);
  }
}

TEST_F(RoutineTest, ARoutineResumesFromAConditionAtMostOnceAPass) {
  auto* h = SceneObject::Create("h")->AddComponent<Host>();
  int steps = 0;
  h->StartRoutine("spin", [](int* n) -> Routine {
    for (;;) {
      ++*n;
      // A condition that already holds still costs a pass; otherwise this loop would never give
      // the frame back. Hence 1 step at the start and 1 in each of 3 frames.
      co_yield WaitUntil([] { return true; });
    }
  }(&steps));
  EXPECT_EQ(steps, 1);
  Step(3);
  EXPECT_EQ(steps, 4);
}

}  // namespace
