#pragma once
// Resumes routines whose wait is over: next-frame waits in the order they were made, timed,
// routine-end and condition waits by polling, end-of-frame waits after the late-frame hooks.
// A next-frame or timed wait made in a frame is over in a later frame at the earliest. A routine
// waiting for another routine (a nested one included) resumes in the same pass in which that one
// ends, also when it ended at once on being started; condition waits are checked again within the
// pass after routines have resumed, so a chain of routines that complete at once costs no frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace plat {

class Component;
class Engine;

struct RoutineState {
  Routine routine;
  bool stopped = false;
  bool finished = false;
  Wait::Kind waitKind = Wait::Kind::NextFrame;
  int64_t yieldFrame = 0;
  double due = 0;
  Component* owner = nullptr;  // null: an engine-level routine
  std::shared_ptr<LiveBlock> ownerBlock;
  Wait wait;  // a copy of the last wait, except for next-frame waits
  std::string name;
  int64_t conditionFrame = -1;  // the frame in which it last resumed from a condition wait
  // Holds the record while a next-frame queue holds the routine's frame (the queues keep frames,
  // not records, so that the pass reads nothing but the frames).
  std::shared_ptr<RoutineState> queued;
};

class RoutineScheduler {
 public:
  RoutineRef Start(Component* owner, std::string name, Routine r);
  // Marks stopped; the body's frame is released now unless the routine is the one running.
  void Stop(const std::shared_ptr<RoutineState>& s);
  void RunDue(int64_t frame);       // routines whose wait is over (phase 7)
  void RunEndOfFrame(int64_t frame); // end-of-frame waits (phase 9)
  void BeginFrame();
  size_t waitingCount() const;
  void Clear();

 private:
  friend class Engine;
  // Both take the record and pass it on to the next queue (or drop it when the routine ended).
  void Advance(std::shared_ptr<RoutineState>&& s);
  void Schedule(std::shared_ptr<RoutineState>&& s);
  void Finish(const std::shared_ptr<RoutineState>& s);
  // A routine of the next-frame pass that ended, failed, was stopped or made another wait.
  void LeaveNextFramePass(RoutineFrameHeader* h);
  void QueueNextFrame(std::shared_ptr<RoutineState>&& s);
  void RunPolled(int64_t frame);
  // Whether the body is executing (it may be further down the call stack).
  bool Running(const RoutineState& s) const;
  bool WaitOver(RoutineState& s) const;
  bool DueInPass(RoutineState& s, int64_t frame) const;
  Engine* engine_ = nullptr;
  RoutineFrameHeader* passRunning_ = nullptr;  // the frame the next-frame pass is resuming
  // Next-frame waits, as their frames: due_ those made before this frame began, incoming_ those
  // made since. The buffers are kept from frame to frame.
  std::vector<RoutineFrameHeader*> due_, incoming_;
  std::vector<std::shared_ptr<RoutineState>> polled_, round_;
  std::vector<std::shared_ptr<RoutineState>> endOfFrame_, endBatch_;
};

}  // namespace plat
