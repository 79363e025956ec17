#pragma once
// Runs one frame at a time, always in the same order:
//  1 clocks; 2 pumps (network polling, bundle and file completions, host callbacks, socket queues);
//  3 input and widget events; 4 first-frame hooks of new components (before their first fixed
//  step, so a component made before a frame takes part in all of its fixed steps); 5 fixed steps
//  with physics; 6 per-frame hooks; 7 routines whose wait is over; 8 late-frame hooks; 9 end-of-frame waits;
//  10 deferred destruction and scene loads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Engine;

enum class FramePhase { Idle, Clocks, Pumps, Input, FirstFrame, Fixed, EveryFrame, Routines, LateFrame, EndOfFrame, Destruction };

class FrameDriver {
 public:
  using HookId = uint64_t;
  enum class Slot { Pump, Input, Physics, AfterFrame };

  // Registers work for a slot of the frame; hooks of a slot run in registration order.
  HookId AddHook(Slot slot, std::string name, std::function<void()> fn);
  HookId AddPump(std::string name, std::function<void()> fn) { return AddHook(Slot::Pump, std::move(name), std::move(fn)); }
  void RemoveHook(HookId id);

  // One frame.
  void Step();
  void Run(int frames);
  // Steps until pred() holds (checked before each frame); false when maxFrames ran out first.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);
  FramePhase phase() const { return phase_; }
  bool inFrame() const { return phase_ != FramePhase::Idle; }

 private:
  friend class Engine;
  struct Hook {
    HookId id;
    Slot slot;
    std::string name;
    std::function<void()> fn;
    bool removed = false;
  };
  void RunSlot(Slot slot);
  Engine* engine_ = nullptr;
  std::vector<Hook> hooks_;
  HookId nextId_ = 1;
  FramePhase phase_ = FramePhase::Idle;
  bool hooksDirty_ = false;
};

}  // namespace plat
