/*
 * Runs the frame as a fixed series of phases, handing each to the engine, the routine scheduler or
 * the hooks registered for a slot. phase_ is the shared signal: while it is not Idle, removed
 * hooks are only marked and destroyed objects are kept, and both are cleaned up as the frame
 * closes.
 */
#include "platform/engine/FrameDriver.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace plat {

FrameDriver::HookId FrameDriver::AddHook(Slot slot, std::string name, std::function<void()> fn) {
  // Ids start at 1 and are not reused, so a stale id cannot remove a later hook.
  HookId id = nextId_++;
  hooks_.push_back(Hook{id, slot, std::move(name), std::move(fn)});
  return id;
}

void FrameDriver::RemoveHook(HookId id) {
  for (auto& h : hooks_)
    if (h.id == id) {
      // Only marked here, because RunSlot may be walking hooks_ by index and an erase would shift
      // the hooks after it. Step erases the marked ones once idle.
      h.removed = true;
      hooksDirty_ = true;
    }
  if (!inFrame() && hooksDirty_) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
    hooksDirty_ = false;
  }
}

void FrameDriver::RunSlot(Slot slot) {
  // A hook added to the running slot goes to the back and is reached in the same pass.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].removed || hooks_[i].slot != slot) continue;
    auto fn = hooks_[i].fn;  // the vector may grow while it runs
    GuardedCall(hooks_[i].name.c_str(), fn);
  }
}

void FrameDriver::Step() {
  Engine& e = *engine_;
  phase_ = FramePhase::Clocks;
  e.clock_.BeginFrame();
  e.routines_.BeginFrame();
  phase_ = FramePhase::Pumps;
  RunSlot(Slot::Pump);
  phase_ = FramePhase::Input;
  RunSlot(Slot::Input);
  phase_ = FramePhase::FirstFrame;
  e.RunFirstFrame();
  phase_ = FramePhase::Fixed;
  e.RunFixed();
  phase_ = FramePhase::EveryFrame;
  e.RunEveryFrame();
  phase_ = FramePhase::Routines;
  e.routines_.RunDue(e.clock_.frameCount());
  phase_ = FramePhase::LateFrame;
  e.RunLateFrame();
  phase_ = FramePhase::EndOfFrame;
  e.routines_.RunEndOfFrame(e.clock_.frameCount());
  // Comes after the end-of-frame routines, so they still see this frame's input before InputState
  // clears it.
  RunSlot(Slot::AfterFrame);
  phase_ = FramePhase::Destruction;
  e.RunDestruction();
  phase_ = FramePhase::Idle;
  if (hooksDirty_) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
    hooksDirty_ = false;
  }
  e.clock_.ThrottleToTarget();
}

void FrameDriver::Run(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

// With maxFrames 3, pred is asked up to four times, so a condition met by the third frame still
// counts.
bool FrameDriver::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

}  // namespace plat
