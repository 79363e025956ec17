/*
 * Runs a component's states by integer id, each through a record that holds its flags and message
 * queue. Run and PushRun find the record, whose Start makes an instance and a wrapper; Drive then
 * passes the wrapper's waits to the engine until MoveNext answers false. Record and wrapper
 * communicate only through the running and suspended flags and the generation, so stopping or
 * pausing takes effect at the wrapper's next step. A child's wrapper suspends the parent when it
 * is made and releases it when it ends.
 */
#include "battle/CoroutineBehaviour.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Format.h"
#include "platform/engine/Log.h"

// ---- BoxedCondition ----

plat::Value CoroutineBehaviour::BoxedCondition::Make(std::function<bool()> t) {
  return plat::Value(std::make_shared<BoxedCondition>(std::move(t)));
}

// A value that carries something else, or nothing, gives an empty function, so the caller must
// test the result before calling it.
std::function<bool()> CoroutineBehaviour::BoxedCondition::From(const plat::Value& v) {
  auto b = v.As<BoxedCondition>();
  return b ? b->test : std::function<bool()>();
}

// ---- StateRec ----

CoroutineBehaviour::StateRec::StateRec(CoroutineBehaviour* o, int32_t id, StateCoroutine routine, bool receive)
    : owner(o), routineId(id), willReceiveMsg(receive), _routine(std::move(routine)) {}

plat::RoutineRef CoroutineBehaviour::StateRec::Run(int32_t, uint32_t delayFrame, Params param) {
  return Start(nullptr, delayFrame, std::move(param));
}

plat::RoutineRef CoroutineBehaviour::StateRec::PushRun(std::shared_ptr<StateRec> fromRec, int32_t, uint32_t delayFrame,
                                                       Params param) {
  return Start(std::move(fromRec), delayFrame, std::move(param));
}

// The common path of Run and PushRun. The flags and the generation are set before the engine gets
// the wrapper, because with a delay of 0 the routine's first step already runs inside StartRoutine
// and reads them.
plat::RoutineRef CoroutineBehaviour::StateRec::Start(std::shared_ptr<StateRec> fromRec, uint32_t delayFrame,
                                                     Params param) {
  if (running) return {};
  running = true;
  suspended = false;
  from = fromRec;
  // Raised before the helper is made, since the helper copies the number as its own. The local
  // copy shows afterwards whether this start is still the latest one.
  const uint64_t gen = ++generation;
  plat::Routine instance = _routine ? _routine(routineId, param) : plat::Routine();
  // The wrapper shares ownership of the record, so the record must itself be held by a shared
  // pointer, as Bind arranges.
  auto helper = std::make_shared<CoroutineHelper>(shared_from_this(), delayFrame, std::move(instance),
                                                  std::move(fromRec), std::move(param));
  CoroutineBehaviour* o = owner.get();
  plat::RoutineRef ref = o ? o->StartRoutine(kWrapperName, CoroutineHelper::Drive(helper)) : plat::RoutineRef();
  // Having stepped once is the sign that the engine accepted the wrapper; even a delayed start
  // takes a first step at once, which only counts the delay down.
  if (!helper->Stepped()) {
    // The engine did not take the wrapper (the owner is gone or inactive): nothing runs, so the
    // record must not read as running, nor its parent stay suspended.
    if (generation == gen) {
      running = false;
      from = nullptr;
    }
    // The helper's constructor has already suspended the parent, and no wrapper will run to
    // release it.
    helper->ReleaseParent();
  }
  return ref;
}

// Leaves the suspended flag, the parent link and the generation alone. The wrapper notices at a
// later step that the record is not running, and only then releases the parent.
void CoroutineBehaviour::StateRec::Stop(int32_t) {
  running = false;
  msgBox.clear();
}

bool CoroutineBehaviour::StateRec::Fetch(int32_t& msgId, MsgBody& msgBody, int32_t) {
  if (msgBox.empty()) {
    msgId = 0;
    msgBody = std::nullopt;
    return false;
  }
  msgId = msgBox.front().id;
  // The body is moved out before the entry is popped, since popping destroys it.
  msgBody = std::move(msgBox.front().msg);
  msgBox.pop_front();
  return true;
}

// A message for a suspended record is dropped, not kept for later; Pend is the form that still
// reaches it.
void CoroutineBehaviour::StateRec::Push(int32_t msgId, MsgBody msgBody) {
  if (Awake()) msgBox.push_back(CorMsg{msgId, std::move(msgBody)});
}

void CoroutineBehaviour::StateRec::PushFirst(int32_t msgId, MsgBody msgBody) {
  if (Awake()) msgBox.push_front(CorMsg{msgId, std::move(msgBody)});
}

void CoroutineBehaviour::StateRec::Pend(int32_t msgId, MsgBody msgBody) {
  if (running && willReceiveMsg) msgBox.push_back(CorMsg{msgId, std::move(msgBody)});
}

void CoroutineBehaviour::StateRec::PendFirst(int32_t msgId, MsgBody msgBody) {
  if (running && willReceiveMsg) msgBox.push_front(CorMsg{msgId, std::move(msgBody)});
}

// PushRun uses this to discard requests for the child that it is about to start.
void CoroutineBehaviour::StateRec::ClearMsg(int32_t msgId) {
  msgBox.erase(std::remove_if(msgBox.begin(), msgBox.end(), [msgId](const CorMsg& m) { return m.id == msgId; }),
               msgBox.end());
}

// ---- CoroutineHelper ----

CoroutineBehaviour::CoroutineHelper::CoroutineHelper(std::shared_ptr<StateRec> r, uint32_t delay, plat::Routine inst,
                                                     std::shared_ptr<StateRec> parent, Params param)
    : rec(std::move(r)),
      delayFrame(delay),
      defDelayFrame(delay),
      routine(std::move(inst)),
      fromRec(std::move(parent)),
      generation_(rec->generation),
      param_(std::move(param)) {
  // The parent's generation is noted together with its suspension, so that ReleaseParent cannot
  // wake a later start of the parent that was suspended for another reason.
  if (fromRec) {
    fromGeneration_ = fromRec->generation;
    fromRec->suspended = true;
  }
}

void CoroutineBehaviour::CoroutineHelper::ReleaseParent() {
  if (fromRec && fromRec->generation == fromGeneration_) fromRec->suspended = false;
}

bool CoroutineBehaviour::CoroutineHelper::EndStale() {
  // The record was started again: that start owns it now. The parent is released unless the new
  // start is a child of the same parent (its wrapper releases it when it ends).
  if (!(rec->running && rec->from == fromRec)) ReleaseParent();
  return false;
}

// The order of the checks matters: staleness first, then the delay, then running and suspended,
// and only then the routine itself.
bool CoroutineBehaviour::CoroutineHelper::MoveNext() {
  // Set before any exit, so that a wrapper which ends on its first step still counts as accepted
  // by the engine.
  stepped_ = true;
  if (Stale()) return EndStale();
  // Each unit of delay costs one step, suspended or halted records included. A delay of 2 falls to
  // 1 in the starting call and to 0 in the next frame; the routine first runs in the frame after
  // that.
  if (delayFrame > 0) {
    --delayFrame;
    current_ = plat::Wait();
    return true;
  }
  if (rec->running) {
    if (rec->suspended) {
      // Kept alive without advancing; the last wait applies again (one already over, a finished
      // routine's end, becomes the next frame, so that the wrapper cannot resume within its pass).
      if (current_.kind == plat::Wait::Kind::RoutineEnd &&
          !(current_.extra && (current_.extra->nested || current_.extra->other.Running())))
        current_ = plat::Wait();
      return true;
    }
    bool more = false;
    // An exception leaves more false, so a failing routine ends like a finished one: it is logged,
    // the record stops and the parent is released. The error does not travel on into the engine.
    try {
      more = routine.Step();
    } catch (const std::exception& e) {
      plat::EngineLog::Error("Routine of id " + std::to_string(rec->routineId) + " failed: " + e.what(), rec->owner.get());
    } catch (...) {
      plat::EngineLog::Error("Routine of id " + std::to_string(rec->routineId) + " failed with an unknown exception",
                             rec->owner.get());
    }
    // The step may have halted and restarted its own record. Without this second check the old
    // wrapper would go on to stop the new start.
    if (Stale()) return EndStale();
    if (more) {
      current_ = routine.TakeCurrent();
      return true;
    }
    // Also empties the queue, so unread messages do not carry over into the next start.
    rec->Stop();
  }
  // Reached when the routine finished, failed or was halted, so in each of these cases the parent
  // can go on.
  ReleaseParent();
  return false;
}

void CoroutineBehaviour::CoroutineHelper::Reset() {
  plat::EngineLog::Warning("Reset", rec->owner.get());
  delayFrame = defDelayFrame;
  // The parameters kept from the start are used again. Neither the generation nor the running flag
  // changes, so a halted record is not revived by this.
  routine = rec->_routine ? rec->_routine(rec->routineId, param_) : plat::Routine();
  current_ = plat::Wait();
}

// The routine's frame holds the helper, and through it the record, so both outlive an UnBind until
// the wrapper ends.
plat::Routine CoroutineBehaviour::CoroutineHelper::Drive(std::shared_ptr<CoroutineHelper> helper) {
  while (helper->MoveNext()) {
    if (helper->current_.kind == plat::Wait::Kind::NextFrame)
      co_yield plat::NextFrame();
    else
      co_yield plat::Wait(helper->current_);
  }
}

// ---- CoroutineBehaviour ----

CoroutineBehaviour::StateRec* CoroutineBehaviour::Find(int32_t routineId) const {
  // Ids 0 to 31 are read straight from the array; 32 and above, and negative ids, go through the
  // map.
  if (routineId >= 0 && routineId < kNearIds) return near_[static_cast<size_t>(routineId)];
  auto it = routineDict.find(routineId);
  return it == routineDict.end() ? nullptr : it->second.get();
}

// For callers that must keep the record, such as a child holding its parent; Find gives only a
// borrowed pointer.
std::shared_ptr<CoroutineBehaviour::StateRec> CoroutineBehaviour::FindShared(int32_t routineId) const {
  auto it = routineDict.find(routineId);
  return it == routineDict.end() ? nullptr : it->second;
}

void CoroutineBehaviour::LogUnbound(int32_t routineId, const char* prefix, bool warning) const {
  const std::string text = prefix + std::to_string(routineId) + " has no corresponding coroutine.";
  if (warning)
    plat::EngineLog::Warning(text, this);
  else
    plat::EngineLog::Error(text, this);
}

void CoroutineBehaviour::Bind(int32_t routineId, StateCoroutine routine, bool willReceiveMsg) {
  // The old record leaves the map here but lives on while its wrapper holds it. The small table
  // keeps raw pointers, so it must be updated along with the map.
  auto& rec = routineDict[routineId];
  rec = std::make_shared<StateRec>(this, routineId, std::move(routine), willReceiveMsg);
  if (routineId >= 0 && routineId < kNearIds) near_[static_cast<size_t>(routineId)] = rec.get();
}

void CoroutineBehaviour::UnBind(int32_t routineId) {
  auto it = routineDict.find(routineId);
  if (it == routineDict.end()) return;
  // Stopped before the map lets go of it: a wrapper that still shares the record then ends instead
  // of running on unbound.
  it->second->Stop();
  routineDict.erase(it);
  if (routineId >= 0 && routineId < kNearIds) near_[static_cast<size_t>(routineId)] = nullptr;
}

void CoroutineBehaviour::HaltAndClearAllRoutines() {
  // Clearing the map alone would not end anything, because the wrappers keep their records alive;
  // the running flags must fall first.
  StopAll();
  routineDict.clear();
  near_.fill(nullptr);
}

plat::RoutineRef CoroutineBehaviour::Run(int32_t routineId, uint32_t delayFrame, Params param) {
  StateRec* rec = Find(routineId);
  if (!rec) {
    LogUnbound(routineId, "id ");
    return {};
  }
  if (rec->running) return {};
  return rec->Run(-1, delayFrame, std::move(param));
}

plat::RoutineRef CoroutineBehaviour::PushRun(int32_t fromRoutineId, int32_t toRoutineId, uint32_t delayFrame,
                                             bool clearFromMsgBox, Params param) {
  // Both ids are resolved before anything changes, so a refused start neither suspends the parent
  // nor touches its queue.
  std::shared_ptr<StateRec> fromRec = FindShared(fromRoutineId);
  if (!fromRec) {
    LogUnbound(fromRoutineId, "fromid ");
    return {};
  }
  StateRec* toRec = Find(toRoutineId);
  if (!toRec) {
    LogUnbound(toRoutineId, "toid ");
    return {};
  }
  if (toRec->running) return {};
  // Messages are matched by the child's routine id: when starting 5, queued messages with id 5 are
  // removed from the parent.
  if (clearFromMsgBox) fromRec->ClearMsg(toRoutineId);
  return toRec->PushRun(std::move(fromRec), -1, delayFrame, std::move(param));
}

void CoroutineBehaviour::Post(int32_t msgId, MsgBody msgBody) {
  // Each record gets its own copy of the body, and each decides by its own flags whether to take
  // it.
  for (auto& [id, rec] : routineDict) rec->Push(msgId, msgBody);
}

void CoroutineBehaviour::PostFirst(int32_t msgId, MsgBody msgBody) {
  for (auto& [id, rec] : routineDict) rec->PushFirst(msgId, msgBody);
}

void CoroutineBehaviour::PostTo(int32_t routineId, int32_t msgId, MsgBody msgBody) {
  if (StateRec* rec = Find(routineId))
    rec->Push(msgId, std::move(msgBody));
  else
    LogUnbound(routineId, "id ");
}

// The record that started nowId's, or null after logging why there is none.
CoroutineBehaviour::StateRec* CoroutineBehaviour::ParentOf(int32_t nowId) {
  StateRec* rec = Find(nowId);
  if (!rec) {
    plat::EngineLog::Error(StringFormatArgs("没有id为{0}的协程", nowId), this);
    return nullptr;
  }
  // A missing parent is logged and null is returned, which makes the two pending calls do nothing.
  if (!rec->from) plat::EngineLog::Error(StringFormatArgs("协程{0}没有父节点", nowId), this);
  return rec->from.get();
}

void CoroutineBehaviour::PendInParent(int32_t nowId, int32_t targetId, MsgBody param) {
  if (StateRec* parent = ParentOf(nowId)) parent->Pend(targetId, std::move(param));
}

void CoroutineBehaviour::PendFirstInParent(int32_t nowId, int32_t targetId, MsgBody param) {
  if (StateRec* parent = ParentOf(nowId)) parent->PendFirst(targetId, std::move(param));
}

// An unbound id looks the same as an empty queue and is not logged, so a state can poll every
// frame.
bool CoroutineBehaviour::GetMessage(int32_t routineId, int32_t& msgId, MsgBody& msgBody) {
  if (StateRec* rec = Find(routineId)) return rec->Fetch(msgId, msgBody);
  msgId = 0;
  msgBody = std::nullopt;
  return false;
}

CoroutineBehaviour::State CoroutineBehaviour::GetState(int32_t routineId, int32_t) {
  StateRec* rec = Find(routineId);
  if (!rec) {
    LogUnbound(routineId, "id ", true);
    return State::Ended;
  }
  // Checked before the suspended flag, because Stop leaves that flag set: a record halted while
  // suspended reads as ended.
  if (!rec->running) return State::Ended;
  return rec->suspended ? State::Suspended : State::Running;
}

// Suspension is a flag, not a count: one Resume undoes any number of Suspends, and it also wakes a
// parent that waits for its child.
void CoroutineBehaviour::Suspend(int32_t routineId, int32_t) {
  if (StateRec* rec = Find(routineId)) rec->Suspend();
}

void CoroutineBehaviour::Resume(int32_t routineId, int32_t) {
  if (StateRec* rec = Find(routineId)) rec->Resume();
}

void CoroutineBehaviour::SuspendAllExcept(int32_t routineId) {
  // The excepted record is left as it is, not resumed. Idle records are marked too, but their next
  // start clears the flag.
  for (auto& [id, rec] : routineDict)
    if (id != routineId) rec->Suspend();
}

void CoroutineBehaviour::ResumeAll() {
  for (auto& [id, rec] : routineDict) rec->Resume();
}

plat::Routine CoroutineBehaviour::DoSuspendAllExcept(int32_t routineId) {
  SuspendAllExcept(routineId);
  co_yield plat::NextFrame();
}

plat::RoutineRef CoroutineBehaviour::WaitForSuspendAllExcept(int32_t routineId) {
  return StartRoutine("DoSuspendAllExcept", DoSuspendAllExcept(routineId));
}

void CoroutineBehaviour::Halt(int32_t routineId, int32_t) {
  // Halting a child does not release its parent at once; that happens when the child's wrapper
  // next runs.
  if (StateRec* rec = Find(routineId)) rec->Stop();
}

void CoroutineBehaviour::StopAll() {
  for (auto& [id, rec] : routineDict) rec->Stop();
}

plat::Routine CoroutineBehaviour::DoWaitFor(int32_t routineId, int32_t, Params param) {
  std::function<bool()> test = param.empty() ? std::function<bool()>() : BoxedCondition::From(param.front());
  // No parameter, or a first one that is not a condition, ends the routine with an error instead
  // of calling an empty function.
  if (!test) {
    plat::EngineLog::Error("routine " + std::to_string(routineId) + " waits for no condition", this);
    co_return;
  }
  while (!test()) co_yield plat::NextFrame();
}

void CoroutineBehaviour::RegisterCoroutine(std::string name, NamedCoroutine make) {
  // Registering a name again replaces the earlier factory; routines already started from it are
  // not affected here.
  namedCoroutines_[std::move(name)] = std::move(make);
}

plat::RoutineRef CoroutineBehaviour::StartCoroutine(plat::Routine routine) { return StartRoutine(std::move(routine)); }

plat::RoutineRef CoroutineBehaviour::StartCoroutine(const std::string& name) { return StartCoroutine(name, plat::Value()); }

plat::RoutineRef CoroutineBehaviour::StartCoroutine(const std::string& name, const plat::Value& arg) {
  auto it = namedCoroutines_.find(name);
  // A name registered with an empty factory is treated like an unknown one, since calling it would
  // throw.
  if (it == namedCoroutines_.end() || !it->second) {
    plat::EngineLog::Error("no routine method named " + name, this);
    return {};
  }
  // Started under its name, which is what lets StopCoroutine find it later.
  return StartRoutine(name, it->second(arg));
}

void CoroutineBehaviour::StopCoroutine(const std::string& name) { StopRoutine(name); }

void CoroutineBehaviour::StopAllCoroutines() { StopAllRoutines(); }

// Disabling stops the records but keeps their bindings, so the same ids can be run again
// afterwards.
void CoroutineBehaviour::OnDisable() { StopAll(); }
