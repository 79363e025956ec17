/*
 * Starts its tasks on the first frame; each then advances by yielding until the next frame,
 * alongside the two frame hooks.
 */
#include "battle/TestTasks.h"

#include <string>

#include "platform/engine/Log.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

}  // namespace

void TestTasks::FirstFrame() {
  // A0 is logged only after B has gone through B0, B1 and B2.
  StartRoutine("A", Waiting("A", "B"));
  StartRoutine("C", Letter("C"));
  StartRoutine("D", Waiting("D", "E"));
  StartRoutine("X", RunningX(info));
  StartRoutine("Forever", Forever());
}
void TestTasks::EveryFrame() { Log("update"); }
void TestTasks::LateFrame() { Log("LateFrame"); }

// The letter is taken by value, so the routine's frame owns it across yields.
plat::Routine TestTasks::Letter(std::string letter) {
  for (int i = 0; i < kSteps; ++i) {
    Log(letter + std::to_string(i));
    co_yield plat::NextFrame();
  }
}

plat::Routine TestTasks::Waiting(std::string letter, std::string waitFor) {
  // the awaited task runs to its end under this component first
  co_yield Letter(waitFor);
  for (int i = 0; i < kSteps; ++i) {
    Log(letter + std::to_string(i));
    co_yield plat::NextFrame();
  }
}

plat::Routine TestTasks::RunningX(std::shared_ptr<Info> i) {
  // The flag is read again on each resume, through an Info the routine shares with the component.
  while (i->running) {
    Log("runningX");
    co_yield plat::NextFrame();
  }
}

plat::Routine TestTasks::Forever() {
  for (;;) {
    Log("Forever");
    co_yield plat::NextFrame();
  }
}
