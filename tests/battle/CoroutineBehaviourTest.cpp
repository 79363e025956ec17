// The routine state machine through the real frame driver in simulated time: states bound to ids
// on a test unit, each step of each instance written to a journal, children, messages, halting,
// restarts and the order of routines within a frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/CoroutineBehaviour.h"
#include "battle/DecorateBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Params = CoroutineBehaviour::Params;
using State = CoroutineBehaviour::State;

// Drives CoroutineBehaviour through the frame driver and compares what its states wrote with the
// exact lines expected. Unit supplies the states: a test binds them to ids, starts them and
// advances time with Step, and each state notes its progress in a journal that the fixture owns.
// All units of a test share that journal, so the order of its lines is the order in which steps
// ran, within a frame as well as across frames. Starts that run "immediate" write their first line
// inside the call; delayed ones write nothing until a later Step. The last test covers
// DecorateBehaviour and builds its own engine.
class Unit : public CoroutineBehaviour {
 public:
  // Not owned. MakeUnit sets it before a state can run, and Note uses it without a null check.
  std::vector<std::string>* journal = nullptr;
  // Instances counted per id, raised when a body takes its first step. A start that is halted
  // during its delay therefore uses up no number: the halted "c" start of id 5 below leaves "u5#1"
  // to the "d" start.
  std::map<int32_t, int> instances;

  void Note(const std::string& line) { journal->push_back(name() + line); }

  // A state of `steps` steps, one a frame, each noted as "<id>#<instance> <first param> s<k>".
  StateCoroutine Steps(int steps) {
    // Only forwards to DoSteps. A lambda that is itself a coroutine reads its captures through the
    // closure object, which would have to outlive the routine; DoSteps keeps its arguments in its
    // own coroutine frame.
    return [this, steps](int32_t id, Params p) { return DoSteps(id, std::move(p), steps); };
  }
  // With steps = 2 a body needs three resumptions: s0, s1 and then "end", which falls one frame
  // after the last numbered step. The waits in the tests count on that extra frame.
  plat::Routine DoSteps(int32_t id, Params p, int steps) {
    const std::string tag = std::to_string(id) + "#" + std::to_string(++instances[id]) +
                            (p.empty() ? std::string() : " " + p.front().AsText());
    for (int k = 0; k < steps; ++k) {
      Note(tag + " s" + std::to_string(k));
      co_yield plat::NextFrame();
    }
    Note(tag + " end");
  }

  // A state that starts child `childId` with PushRunImmediate, waits for it and then takes one
  // more step.
  StateCoroutine Parent(int32_t childId) {
    return [this, childId](int32_t id, Params) { return DoParent(id, childId); };
  }
  // The child takes its first step inside PushRunImmediate, so its s0 line stands directly after
  // "push". "after" appears only once the child has ended, and the further wait keeps this state
  // Running for one more frame so that a test can look at it.
  plat::Routine DoParent(int32_t id, int32_t childId) {
    Note(std::to_string(id) + " push");
    co_yield plat::WaitFor(PushRunImmediate(id, childId));
    Note(std::to_string(id) + " after");
    co_yield plat::NextFrame();
    Note(std::to_string(id) + " end");
  }

  // The ids queued in the record, oldest first.
  std::vector<int32_t> Queue(int32_t routineId) const {
    // Copies the ids and leaves the messages queued, unlike GetMessage. The id must be bound,
    // since at() throws for a missing key.
    std::vector<int32_t> ids;
    for (const CorMsg& m : routineDict.at(routineId)->msgBox) ids.push_back(m.id);
    return ids;
  }
};

class CoroutineBehaviourTest : public testing_support::EngineTest {
 protected:
  // Every unit writes to the same journal, so tests with several units need different names to
  // tell their lines apart.
  Unit* MakeUnit(const std::string& name = "u") {
    Unit* u = plat::SceneObject::Create(name)->AddComponent<Unit>();
    u->SetName(name);
    u->journal = &journal;
    return u;
  }
  std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(CoroutineBehaviourTest, EdgeCasesOfStartingChildrenMessagesAndHalting) {
  struct Case {
    const char* name;
    std::function<void(Unit&)> run;
  };
  // Each case gets a new unit, an empty journal and an empty log from the loop below, so the cases
  // don't depend on their order and instance numbers start again at 1.
  const std::vector<Case> cases = {
      {"delay 1 steps first in the next frame, delay 0 inside the call",
       [this](Unit& u) {
         u.Bind(4, u.Steps(2), false);
         u.Bind(5, u.Steps(2), false);
         EXPECT_TRUE(u.Run(4, {}));
         EXPECT_EQ(journal, Lines{});
         EXPECT_EQ(u.GetState(4), State::Running);
         EXPECT_TRUE(u.RunImmediate(5, {}));
         EXPECT_EQ(journal, Lines{"u5#1 s0"});
         Step();
         // In the new frame 4 steps before 5 although 5 took its first step earlier: the order
         // follows the starts, and 4 was started first.
         EXPECT_EQ(journal, (Lines{"u5#1 s0", "u4#1 s0", "u5#1 s1"}));
       }},
      {"starting a running routine keeps its instance and parameters",
       [this](Unit& u) {
         u.Bind(4, u.Steps(3), false);
         u.RunImmediate(4, {plat::Value("a")});
         // A refused start must also drop its parameters. If "b" or "c" reached the running
         // instance, the second line would not read "a s1".
         EXPECT_FALSE(u.RunImmediate(4, {plat::Value("b")}));
         EXPECT_FALSE(u.Run(4, {plat::Value("c")}));
         Step();
         EXPECT_EQ(journal, (Lines{"u4#1 a s0", "u4#1 a s1"}));
         EXPECT_EQ(u.instances[4], 1);
       }},
      {"a message posted while a child runs reaches the child only",
       [this](Unit& u) {
         u.Bind(4, u.Parent(11), true);
         u.Bind(11, u.Steps(2), true);
         u.Bind(12, u.Steps(5), false);  // running but not accepting messages
         u.RunImmediate(12, {});
         u.RunImmediate(4, {});
         EXPECT_EQ(u.GetState(4), State::Suspended);
         u.Post(8, Params{plat::Value(1)});
         u.PostFirst(9);
         EXPECT_EQ(u.Queue(4), std::vector<int32_t>{});
         // Post appends and PostFirst goes to the front, so 8 and then 9 gives {9, 8}. The
         // suspended parent accepts messages by its binding but is passed over while the child
         // runs.
         EXPECT_EQ(u.Queue(11), (std::vector<int32_t>{9, 8}));
         EXPECT_EQ(u.Queue(12), std::vector<int32_t>{});
         // Once the child has ended the parent is awake again and takes messages.
         Step(2);
         EXPECT_EQ(u.GetState(11), State::Ended);
         // The child noted s0 in the call, s1 in the first frame and "end" in the second. The
         // parent is then in its final one-frame wait, so it is Running and not yet Ended.
         EXPECT_EQ(u.GetState(4), State::Running);
         u.Post(8);
         EXPECT_EQ(u.Queue(4), std::vector<int32_t>{8});
       }},
      {"the push removes the child's id from the parent's queue and keeps the rest in order",
       [](Unit& u) {
         u.Bind(4, u.Steps(5), true);
         u.Bind(11, u.Steps(5), true);
         u.RunImmediate(4, {});
         // Id 11 is bound but not running, so these land in the queue of 4 alone. It appears twice
         // to show that the push removes every match: {8, 11, 9, 11, 7} becomes {8, 9, 7}.
         for (int32_t id : {8, 11, 9, 11, 7}) u.Post(id);
         EXPECT_TRUE(u.PushRunImmediate(4, 11));
         EXPECT_EQ(u.Queue(4), (std::vector<int32_t>{8, 9, 7}));
         EXPECT_EQ(u.GetState(4), State::Suspended);
         // Without clearing, the queue is left as it is.
         u.Bind(12, u.Steps(1), true);
         // Reaches 4 as the parent of 11, even though 4 is suspended and an ordinary Post would
         // pass it over.
         u.PendInParent(11, 12);
         u.PushRun(4, 12, 1, false, {});
         EXPECT_EQ(u.Queue(4), (std::vector<int32_t>{8, 9, 7, 12}));
       }},
      {"PostFirst on [A, B] gives [X, A, B], read oldest first",
       [](Unit& u) {
         u.Bind(4, u.Steps(5), true);
         u.RunImmediate(4, {});
         u.Post(1, Params{plat::Value("A")});
         u.Post(2, Params{plat::Value("B")});
         u.PostFirst(3, Params{plat::Value("X")});
         std::vector<std::string> read;
         int32_t id = -1;
         // Each message here carries one parameter, which the loop relies on when it reads
         // body->front(). GetMessage takes the message off the queue, so the loop ends when it
         // returns false.
         CoroutineBehaviour::MsgBody body;
         while (u.GetMessage(4, id, body)) read.push_back(std::to_string(id) + body->front().AsText());
         EXPECT_EQ(read, (std::vector<std::string>{"3X", "1A", "2B"}));
       }},
      {"halting a parent while its child runs: the child finishes, the parent never steps again",
       [this](Unit& u) {
         u.Bind(4, u.Parent(11), true);
         u.Bind(11, u.Steps(3), true);
         u.RunImmediate(4, {});
         Step();
         // Comes after the child's s1. The child still writes s2 and "end" in the next two frames,
         // and the absence of "u4 after" shows that its end did not wake the halted parent.
         u.Halt(4);
         EXPECT_EQ(u.GetState(4), State::Ended);
         Step(5);
         EXPECT_EQ(journal, (Lines{"u4 push", "u11#1 s0", "u11#1 s1", "u11#1 s2", "u11#1 end"}));
         EXPECT_FALSE(u.routineDict.at(4)->suspended) << "the child's end clears the halted parent's flag";
         EXPECT_EQ(u.RunningRoutineCount(), 0u);
       }},
      {"GetState of an unbound id is Ended with a warning",
       [this](Unit& u) {
         EXPECT_EQ(u.GetState(99), State::Ended);
         bool warned = false;
         for (const plat::LogLine& l : log().lines())
           warned |= l.severity == plat::LogSeverity::Warning && l.text == "id 99 has no corresponding coroutine.";
         EXPECT_TRUE(warned);
       }},
      {"GetMessage on an empty queue gives false, 0 and a null body",
       [](Unit& u) {
         u.Bind(4, u.Steps(2), true);
         u.RunImmediate(4, {});
         // The id and body start with values other than the expected ones, so the checks prove
         // that a failed read overwrites both.
         int32_t id = 7;
         CoroutineBehaviour::MsgBody body = Params{plat::Value(1)};
         EXPECT_FALSE(u.GetMessage(4, id, body));
         EXPECT_EQ(id, 0);
         EXPECT_FALSE(body.has_value());
       }},
      {"a record replaced by Bind while it runs keeps its old instance running",
       [this](Unit& u) {
         u.Bind(4, u.Steps(2), false);
         u.RunImmediate(4, {plat::Value("old")});
         u.Bind(4, u.Steps(1), false);
         // The state is read from the new record, which has not been started, while the old
         // instance goes on to its own end. The later start is numbered 2 because the count
         // belongs to the unit, not to the record.
         EXPECT_EQ(u.GetState(4), State::Ended);
         Step(2);
         EXPECT_EQ(journal, (Lines{"u4#1 old s0", "u4#1 old s1", "u4#1 old end"}));
         u.RunImmediate(4, {plat::Value("new")});
         EXPECT_EQ(journal.back(), "u4#2 new s0");
       }},
      {"halted and started again before the old wrapper's next step, only the new instance steps",
       [this](Unit& u) {
         u.Bind(4, u.Steps(3), false);
         u.RunImmediate(4, {plat::Value("a")});
         // Halt and restart fall in the same frame, so the old wrapper has had no chance to see
         // the halt before the id is running again. It must recognise that the run is no longer
         // its own; otherwise "u4#1 a s1" would turn up beside the lines of instance 2.
         u.Halt(4);
         u.RunImmediate(4, {plat::Value("b")});
         Step();
         // Delayed starts too: the first start's wrapper is still in its delay.
         u.Bind(5, u.Steps(3), false);
         u.Run(5, {plat::Value("c")});
         u.Halt(5);
         u.Run(5, {plat::Value("d")});
         Step();
         EXPECT_EQ(journal, (Lines{"u4#1 a s0", "u4#2 b s0", "u4#2 b s1", "u4#2 b s2", "u5#1 d s0"}));
         EXPECT_EQ(u.GetState(4), State::Running);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    log().Clear();
    Unit* u = MakeUnit();
    c.run(*u);
    plat::Destroy(u->sceneObject());
    // Lets the destruction take effect before the next case clears the journal and the log, so
    // nothing from this unit can show up there.
    Step();
  }
}

TEST_F(CoroutineBehaviourTest, RoutinesOfAFrameRunInStartOrderAcrossUnits) {
  Unit* a = MakeUnit("a");
  Unit* b = MakeUnit("b");
  for (Unit* u : {a, b}) {
    u->Bind(4, u->Steps(10), false);
    u->Bind(5, u->Steps(10), false);
  }
  // The starts are b5, a4, b4, which follows neither the order of creation nor that of the ids or
  // bindings, so the expected lines can't come about by one of those orders.
  b->RunImmediate(5, {});
  a->RunImmediate(4, {});
  b->Run(4, {});
  Step();
  journal.clear();
  Step();
  // b4 is one step behind because its delayed start wrote s0 only in the first Step, when the
  // other two were already at s1.
  EXPECT_EQ(journal, (Lines{"b5#1 s2", "a4#1 s2", "b4#1 s1"}));
  // A restarted routine takes its place at the end.
  a->Halt(4);
  a->RunImmediate(4, {});
  journal.clear();
  Step();
  EXPECT_EQ(journal, (Lines{"b5#1 s3", "b4#1 s2", "a4#2 s1"}));
}

TEST_F(CoroutineBehaviourTest, ASuspendedStateKeepsItsWaitAndResumesWithoutLosingAStep) {
  Unit* u = MakeUnit();
  std::vector<double> steps;
  u->Bind(4, [&](int32_t, Params) -> plat::Routine {
    // The inner lambda captures nothing and receives the vector as a parameter, so the routine
    // doesn't depend on a closure staying alive. The vector itself must outlive it.
    return [](std::vector<double>* out) -> plat::Routine {
      for (;;) {
        out->push_back(plat::Engine::Current().clock().timeD());
        co_yield plat::WaitSeconds(0.5);
      }
    }(&steps);
  }, false);
  u->RunImmediate(4, {});
  u->Suspend(4);
  EXPECT_EQ(u->GetState(4), State::Suspended);
  Step(60);
  EXPECT_EQ(steps.size(), 1u) << "suspended: the wrapper lives, the routine does not step";
  EXPECT_EQ(u->RunningRoutineCount(), 1u);
  u->Resume(4);
  ASSERT_TRUE(engine().driver().RunUntil([&] { return steps.size() == 2; }, 30));
  // 2.0 is the clock time at the resume, after the 60 frames. The second step may come at once or
  // after a full wait, but no later than 2.5.
  EXPECT_LE(steps[1] - 2.0, 0.5 + 1e-6) << "at most one wait of 0.5 s after the resume";

  // A state suspended while it waits for a routine that has ended waits frame by frame (it does
  // not spin within the frame) and goes on after the resume.
  Unit* w = MakeUnit("w");
  int after = 0;
  w->Bind(5, [&](int32_t, Params) -> plat::Routine {
    return [](Unit* self, int* n) -> plat::Routine {
      // "short" lasts one frame, so for most of the five suspended frames the state is waiting on
      // a routine that has already ended.
      co_yield plat::WaitFor(self->StartRoutine("short", []() -> plat::Routine { co_yield plat::NextFrame(); }()));
      ++*n;
    }(w, &after);
  }, false);
  w->RunImmediate(5, {});
  w->Suspend(5);
  Step(5);
  EXPECT_EQ(after, 0);
  w->Resume(5);
  Step();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(w->GetState(5), State::Ended);
}

TEST_F(CoroutineBehaviourTest, MessagesForTheParentGoThroughPendAndUnboundIdsAreLogged) {
  Unit* u = MakeUnit();
  u->Bind(4, u->Parent(11), true);
  u->Bind(11, u->Steps(3), true);
  // Bound with false, so 6 takes no messages although it is a parent like 4.
  u->Bind(6, u->Parent(12), false);
  u->Bind(12, u->Steps(3), true);
  u->RunImmediate(4, {});
  u->RunImmediate(6, {});
  // A suspended parent that accepts messages takes them; one that does not drops them.
  u->PendInParent(11, 8);
  u->PendFirstInParent(11, 9);
  u->PendInParent(12, 8);
  EXPECT_EQ(u->Queue(4), (std::vector<int32_t>{9, 8}));
  EXPECT_EQ(u->Queue(6), std::vector<int32_t>{});
  // A halted parent takes nothing.
  u->Halt(4);
  u->PendInParent(11, 8);
  // The halt also emptied the queue, which held {9, 8} a moment ago, so an empty result covers
  // both the old messages and the new one.
  EXPECT_EQ(u->Queue(4), std::vector<int32_t>{});

  struct Case {
    std::function<void()> call;
    const char* error;
  };
  // The Chinese texts say that there is no coroutine with id 99 and that coroutine 4 or 6 has no
  // parent node. Both 4 and 6 were started directly and not pushed, so they have none.
  const std::vector<Case> cases = {
      {[&] { u->PendInParent(99, 8); }, "没有id为99的协程"},
      {[&] { u->PendFirstInParent(99, 8); }, "没有id为99的协程"},
      {[&] { u->PendInParent(4, 8); }, "协程4没有父节点"},
      {[&] { u->PendFirstInParent(6, 8); }, "协程6没有父节点"},
      {[&] { EXPECT_FALSE(u->Run(99, {})); }, "id 99 has no corresponding coroutine."},
      {[&] { EXPECT_FALSE(u->RunImmediate(98, {})); }, "id 98 has no corresponding coroutine."},
      {[&] { EXPECT_FALSE(u->PushRunImmediate(97, 11)); }, "fromid 97 has no corresponding coroutine."},
      {[&] { EXPECT_FALSE(u->PushRunImmediate(4, 96)); }, "toid 96 has no corresponding coroutine."},
      {[&] { u->PostTo(95, 8); }, "id 95 has no corresponding coroutine."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    log().Clear();
    c.call();
    const auto lines = log().lines();
    // Exactly one line per call, and an assertion because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, plat::LogSeverity::Error);
    EXPECT_EQ(lines[0].text, c.error);
  }
  // Unbound ids are otherwise ignored.
  log().Clear();
  u->Suspend(99);
  u->Resume(99);
  u->Halt(99);
  u->UnBind(99);
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(CoroutineBehaviourTest, ControlOverAllRecords) {
  Unit* u = MakeUnit();
  // A hundred steps are far more than the frames of this test, so no state ends by itself and each
  // Ended below comes from a control call.
  for (int32_t id : {4, 5, 6}) u->Bind(id, u->Steps(100), true);
  for (int32_t id : {4, 5, 6}) u->RunImmediate(id, {});

  // Suspending all but one, at once and through the engine routine.
  u->SuspendAllExcept(5);
  EXPECT_EQ(u->GetState(4), State::Suspended);
  EXPECT_EQ(u->GetState(5), State::Running);
  u->ResumeAll();
  EXPECT_EQ(u->GetState(4), State::Running);
  plat::RoutineRef waiting = u->WaitForSuspendAllExcept(6);
  EXPECT_TRUE(waiting);
  // The suspension happens within the call, before any frame has passed; only the returned routine
  // takes a frame to finish.
  EXPECT_EQ(u->GetState(5), State::Suspended);
  Step();
  EXPECT_FALSE(waiting) << "it waits one frame";
  u->ResumeAll();

  // The wait state ends once its condition holds.
  bool ready = false;
  u->Bind(RoutineId_CB::WaitFor, [u](int32_t id, Params p) { return u->DoWaitFor(id, -1, std::move(p)); }, false);
  // The condition reads the local variable by reference each time it is tested, so the state has
  // to end before the test returns.
  u->RunImmediate(RoutineId_CB::WaitFor, {CoroutineBehaviour::BoxedCondition::Make([&] { return ready; })});
  Step(3);
  EXPECT_EQ(u->GetState(RoutineId_CB::WaitFor), State::Running);
  ready = true;
  Step();
  EXPECT_EQ(u->GetState(RoutineId_CB::WaitFor), State::Ended);

  // Unbinding stops the record first; deactivating the object stops every record; the records
  // stay bound and start afresh.
  u->UnBind(6);
  EXPECT_FALSE(u->routineDict.count(6));
  EXPECT_FALSE(u->RunImmediate(6, {})) << "an unbound id starts nothing";
  EXPECT_EQ(u->GetState(6), State::Ended);
  // Gives 4 and 5 a queued message, so that the empty queue checked after the deactivation means
  // it was cleared.
  u->Post(8);
  u->sceneObject()->SetActive(false);
  EXPECT_EQ(u->GetState(4), State::Ended);
  EXPECT_EQ(u->GetState(5), State::Ended);
  EXPECT_TRUE(u->routineDict.at(4)->msgBox.empty());
  // Starting on an inactive object is refused by the engine, and the record is left not running.
  EXPECT_FALSE(u->RunImmediate(4, {}));
  EXPECT_EQ(u->GetState(4), State::Ended);
  u->sceneObject()->SetActive(true);
  journal.clear();
  EXPECT_TRUE(u->RunImmediate(4, {}));
  // Instance 2, not 3: the start refused on the inactive object ran no step and so was not
  // counted.
  EXPECT_EQ(journal, Lines{"u4#2 s0"});
  u->HaltAndClearAllRoutines();
  EXPECT_TRUE(u->routineDict.empty());
  for (int32_t id : {4, 5}) EXPECT_FALSE(u->RunImmediate(id, {})) << id;
  Step();
  EXPECT_EQ(u->RunningRoutineCount(), 0u);
  // Bound again, an id starts its new record.
  u->Bind(5, u->Steps(1), true);
  journal.clear();
  EXPECT_TRUE(u->RunImmediate(5, {}));
  EXPECT_EQ(journal, Lines{"u5#2 s0"});  // its second instance in this test
}

TEST_F(CoroutineBehaviourTest, AStateThatFailsEndsItsRecordAndReleasesItsParent) {
  Unit* u = MakeUnit();
  u->Bind(4, u->Parent(11), false);
  u->Bind(11, [](int32_t, Params) -> plat::Routine {
    co_yield plat::NextFrame();
    throw std::runtime_error("bad state");
  }, false);
  u->RunImmediate(4, {});
  Step(3);
  EXPECT_TRUE(log().Contains("bad state"));
  EXPECT_EQ(u->GetState(11), State::Ended);
  // The throw comes in the child's second step. The parent is woken as by a normal end and
  // completes its own two remaining lines within the three frames.
  EXPECT_EQ(journal, (Lines{"u4 push", "u4 after", "u4 end"}));
}

TEST_F(CoroutineBehaviourTest, EngineRoutinesByMethodName) {
  Unit* u = MakeUnit();
  std::vector<std::string> got;
  u->RegisterCoroutine("Say", [&](const plat::Value& arg) -> plat::Routine {
    return [](std::vector<std::string>* out, plat::Value v) -> plat::Routine {
      for (;;) {
        out->push_back(v.IsNull() ? "-" : v.AsText());
        co_yield plat::NextFrame();
      }
    }(&got, arg);
  });
  EXPECT_TRUE(u->StartCoroutine("Say"));
  EXPECT_TRUE(u->StartCoroutine("Say", plat::Value("hi")));
  EXPECT_FALSE(u->StartCoroutine("Nothing"));
  EXPECT_TRUE(log().Contains("no routine method named Nothing"));
  Step();
  u->StopCoroutine("Say");
  Step();
  // Two starts under one name run side by side, one with a null argument noted as "-". A single
  // StopCoroutine ends both, so the last Step adds nothing.
  EXPECT_EQ(got, (std::vector<std::string>{"-", "hi", "-", "hi"}));
  EXPECT_TRUE(u->StartCoroutine([]() -> plat::Routine { co_yield plat::NextFrame(); }()));
  u->StopAllCoroutines();
  EXPECT_EQ(u->RunningRoutineCount(), 0u);
}

class Marker : public DecorateBehaviour {};

TEST(DecorateBehaviourTest, DecorateSwitchesTheHierarchyOnAndAlwaysAddsANewComponent) {
  // There is no fixture here, so the test makes its own engine before it creates scene objects.
  plat::Engine engine;
  plat::SceneObject* root = plat::SceneObject::Create("root");
  plat::SceneObject* mid = plat::SceneObject::Create("mid", root);
  plat::SceneObject* leaf = plat::SceneObject::Create("leaf", mid);
  root->SetActive(false);
  mid->SetActive(false);
  Marker* first = DecorateBehaviour::Decorate<Marker>(leaf);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Checks the ancestor's own flag: the leaf can only be active in the hierarchy if both root and
  // mid were switched on themselves.
  EXPECT_TRUE(root->activeSelf());
  Marker* second = DecorateBehaviour::Decorate<Marker>(leaf);
  EXPECT_NE(first, second);
  EXPECT_EQ(leaf->GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(DecorateBehaviour::Decorate<Marker>(nullptr), nullptr);
}

}  // namespace
