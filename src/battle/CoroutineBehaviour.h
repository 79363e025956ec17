#pragma once
// Named states of a battle model as frame-stepped routines bound to integer routine ids: start and
// stop them, run one as the child of another (the parent waits, suspended, until the child ends),
// and queue messages through which other code asks a running state to change. A state decides for
// itself which message ids it honours; the others it reads and drops.
//
// Each start makes a fresh routine instance from the record's factory and a wrapper (the
// CoroutineHelper) that the engine runs as a routine of this component: the wrapper waits out its
// delay, then steps the instance once each time the instance's wait is over. A suspended record
// keeps its wrapper alive without stepping the instance. Halting only clears a record's running
// flag and its queue; the wrapper ends at its next step. Every start raises the record's
// generation, and a wrapper of an earlier start ends without stepping, so a record halted and
// started again before its old wrapper's next step never runs two instances.
//
// Order within a frame: the wrappers are engine routines, so they resume in the scheduler's order
// (platform/engine/RoutineScheduler.h): those waiting frame by frame in the order they began
// waiting (start order), then the timed, routine-end and condition waits in the order they were
// made. The order follows from the sequence of starts and waits alone, so a battle repeats.
//
// Everything runs on the main thread inside a frame.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "battle/DecorateBehaviour.h"
#include "battle/RoutineIds.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

class CoroutineBehaviour : public DecorateBehaviour {
 public:
  // A routine's parameters.
  using Params = plat::ValueArray;
  // A message's body: null or an array (a state's parameters).
  using MsgBody = std::optional<plat::ValueArray>;

  struct CorMsg {
    int32_t id = 0;
    MsgBody msg;
  };

  // Makes a new routine instance of a state from (routine id, parameters). A state takes its
  // parameters by value: the routine keeps them in its frame.
  using StateCoroutine = std::function<plat::Routine(int32_t routineId, Params param)>;

  enum class State : int32_t { Running = 0, Suspended = 1, Ended = 2 };

  class StateRec;
  class CoroutineHelper;

  // A condition carried in a parameter array (the first parameter of DoWaitFor).
  struct BoxedCondition : plat::Boxed {
    explicit BoxedCondition(std::function<bool()> t) : test(std::move(t)) {}
    std::function<bool()> test;
    static plat::Value Make(std::function<bool()> t);
    // The condition a parameter carries; empty when it carries none.
    static std::function<bool()> From(const plat::Value& v);
  };

  // Sub-routine counter; nothing depends on it.
  int32_t nowSubId = 0;
  // The bound routines by routine id. Changed only by Bind, UnBind and HaltAndClearAllRoutines,
  // which keep the table of small ids in step with it.
  std::map<int32_t, std::shared_ptr<StateRec>> routineDict;

  // --- binding ---
  // A new record (not running, not suspended, empty queue, no parent) under the id. A record
  // already there is replaced without being stopped: a running one goes on until its instance ends.
  void Bind(int32_t routineId, StateCoroutine routine, bool willReceiveMsg);
  void UnBind(int32_t routineId);
  void HaltAndClearAllRoutines();

  // --- starting: each gives the engine's handle of the started wrapper, or an empty one ---
  // Delay 1: the routine's first step runs in the next frame; delay 0: inside this call. A running
  // record is left as it is (the parameters are dropped). An unbound id is logged.
  plat::RoutineRef Run(int32_t routineId, uint32_t delayFrame, Params param);
  plat::RoutineRef Run(int32_t routineId, Params param = {}) { return Run(routineId, 1, std::move(param)); }
  plat::RoutineRef RunImmediate(int32_t routineId, Params param = {}) { return Run(routineId, 0, std::move(param)); }
  // Starts toRoutineId as a child of fromRoutineId, which is suspended until the child's wrapper
  // ends. With clearFromMsgBox the parent's queued messages of the child's id go first.
  plat::RoutineRef PushRun(int32_t fromRoutineId, int32_t toRoutineId, uint32_t delayFrame, bool clearFromMsgBox,
                           Params param);
  plat::RoutineRef PushRunImmediate(int32_t fromRoutineId, int32_t toRoutineId, Params param = {}) {
    return PushRun(fromRoutineId, toRoutineId, 0, true, std::move(param));
  }

  // --- messages ---
  // To every record that is running, not suspended and accepts messages: at the back / in front.
  void Post(int32_t msgId, MsgBody msgBody = std::nullopt);
  void PostFirst(int32_t msgId, MsgBody msgBody = std::nullopt);
  // The same for one record; an unbound id is logged.
  void PostTo(int32_t routineId, int32_t msgId, MsgBody msgBody = std::nullopt);
  // To the parent of routine nowId, which must be running and accept messages (it may be
  // suspended: this is how a child reaches its parent).
  void PendInParent(int32_t nowId, int32_t targetId, MsgBody param = std::nullopt);
  void PendFirstInParent(int32_t nowId, int32_t targetId, MsgBody param = std::nullopt);
  // Takes the oldest message of the record: false with id 0 and a null body when there is none.
  bool GetMessage(int32_t routineId, int32_t& msgId, MsgBody& msgBody);

  // --- control (the subId arguments are accepted and ignored) ---
  // Ended for an unbound id (logged as a warning).
  State GetState(int32_t routineId, int32_t subId = -1);
  void Suspend(int32_t routineId, int32_t subId = -1);
  void Resume(int32_t routineId, int32_t subId = -1);
  void SuspendAllExcept(int32_t routineId);
  void ResumeAll();
  // Starts the engine routine "DoSuspendAllExcept": suspends every record but that one at its first
  // step, waits one frame and ends.
  plat::RoutineRef WaitForSuspendAllExcept(int32_t routineId);
  void Halt(int32_t routineId, int32_t subId = -1);
  // Stops every record; the disable hook.
  void StopAll();
  // A bindable routine (for RoutineId_CB::WaitFor): calls its first parameter, a BoxedCondition,
  // at each step and ends once it answers true.
  plat::Routine DoWaitFor(int32_t routineId, int32_t subId, Params param);

  // --- engine routines of this component (no id, no queue) ---
  // A routine method by name, for the name forms of StartCoroutine.
  using NamedCoroutine = std::function<plat::Routine(const plat::Value& arg)>;
  void RegisterCoroutine(std::string name, NamedCoroutine make);
  plat::RoutineRef StartCoroutine(plat::Routine routine);
  // The registered method's routine under its name; an unknown name is logged.
  plat::RoutineRef StartCoroutine(const std::string& name);
  plat::RoutineRef StartCoroutine(const std::string& name, const plat::Value& arg);
  void StopCoroutine(const std::string& name);
  // Every engine routine of the component, the bound records' wrappers included (the records are
  // not stopped: StopAll does that).
  void StopAllCoroutines();

  void OnDisable() override;

  // The name of the wrappers' engine routines.
  static constexpr const char* kWrapperName = "CoroutineHelper";

 protected:
  CoroutineBehaviour() = default;

 private:
  StateRec* Find(int32_t routineId) const;
  StateRec* ParentOf(int32_t nowId);
  std::shared_ptr<StateRec> FindShared(int32_t routineId) const;
  void LogUnbound(int32_t routineId, const char* prefix, bool warning = false) const;
  plat::Routine DoSuspendAllExcept(int32_t routineId);
  std::unordered_map<std::string, NamedCoroutine> namedCoroutines_;
  // routineDict's records of the ids below kNearIds (the states' and the skills'), found by the
  // look-ups of every frame without a search.
  static constexpr int32_t kNearIds = 32;
  std::array<StateRec*, kNearIds> near_{};
};

// One bound routine.
class CoroutineBehaviour::StateRec : public std::enable_shared_from_this<CoroutineBehaviour::StateRec> {
 public:
  StateRec(CoroutineBehaviour* owner, int32_t routineId, StateCoroutine routine, bool willReceiveMsg);

  // The component on which the engine runs the routine.
  plat::LiveRef<CoroutineBehaviour> owner;
  int32_t routineId = 0;
  bool willReceiveMsg = false;
  // An instance of the routine is live.
  bool running = false;
  // Paused (a child runs, or Suspend).
  bool suspended = false;
  // Raised by every start; a wrapper made by an earlier start is stale. Beside the flags: each
  // step of a wrapper reads all three.
  uint64_t generation = 0;
  // Pending messages, oldest first.
  std::deque<CorMsg> msgBox;
  StateCoroutine _routine;
  // The parent record when started as a child, else null.
  std::shared_ptr<StateRec> from;

  const std::shared_ptr<StateRec>& From() const { return from; }

  // Starts the record (nothing when it runs): running, not suspended, a fresh instance and its
  // wrapper started on the owner. A start the engine refuses (an inactive object) is undone.
  plat::RoutineRef Run(int32_t subId, uint32_t delayFrame, Params param);
  plat::RoutineRef PushRun(std::shared_ptr<StateRec> fromRec, int32_t subId, uint32_t delayFrame, Params param);
  // Not running, queue cleared.
  void Stop(int32_t subId = -1);
  void Suspend(int32_t /*subId*/ = -1) { suspended = true; }
  void Resume(int32_t /*subId*/ = -1) { suspended = false; }
  bool Running(int32_t /*subId*/ = -1) const { return running; }
  bool Suspended(int32_t /*subId*/ = -1) const { return suspended; }
  // Takes the oldest message; false with id 0 and a null body when there is none.
  bool Fetch(int32_t& msgId, MsgBody& msgBody, int32_t subId = -1);
  // Queued only while running, awake and accepting messages: at the back / in front.
  void Push(int32_t msgId, MsgBody msgBody);
  void PushFirst(int32_t msgId, MsgBody msgBody);
  // Queued while running and accepting messages, suspended or not: at the back / in front.
  void Pend(int32_t msgId, MsgBody msgBody);
  void PendFirst(int32_t msgId, MsgBody msgBody);
  void ClearMsg() { msgBox.clear(); }
  // Removes the messages of that id; the others keep their order.
  void ClearMsg(int32_t msgId);

 private:
  plat::RoutineRef Start(std::shared_ptr<StateRec> fromRec, uint32_t delayFrame, Params param);
  bool Awake() const { return running && !suspended && willReceiveMsg; }
};

// The wrapper the engine runs for one start of a record.
class CoroutineBehaviour::CoroutineHelper {
 public:
  // With a parent, the parent is suspended at once.
  CoroutineHelper(std::shared_ptr<StateRec> rec, uint32_t delayFrame, plat::Routine routine,
                  std::shared_ptr<StateRec> fromRec, Params param);

  std::shared_ptr<StateRec> rec;
  int32_t subId = -1;
  // Frames still to wait before the routine's first step, and the delay it was made with.
  uint32_t delayFrame = 0;
  uint32_t defDelayFrame = 0;
  plat::Routine routine;
  std::shared_ptr<StateRec> fromRec;

  // One step; true while the wrapper goes on, its wait then in Current(). While the delay lasts
  // the wait is one frame, afterwards the routine's own (applied again while suspended).
  bool MoveNext();
  const plat::Wait& Current() const { return current_; }
  // Restores the initial delay and restarts the routine with a fresh instance (logged "Reset").
  void Reset();
  // Whether MoveNext ran at least once.
  bool Stepped() const { return stepped_; }
  // Clears the parent's suspended flag, unless the parent was started again since.
  void ReleaseParent();

  // The engine routine over a wrapper.
  static plat::Routine Drive(std::shared_ptr<CoroutineHelper> helper);

 private:
  bool Stale() const { return rec->generation != generation_; }
  bool EndStale();
  uint64_t generation_ = 0;
  uint64_t fromGeneration_ = 0;
  Params param_;
  plat::Wait current_;
  bool stepped_ = false;
};
