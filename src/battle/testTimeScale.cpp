/*
 * Each hook and the endless task pass their own last-time field to Note, which logs the difference
 * in game time and stores the new reading.
 */
#include "battle/testTimeScale.h"

#include <string>

#include "battle/BattleTime.h"
#include "core/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

float Now() { return battle_time::Game(); }

}  // namespace

void testTimeScale::FirstFrame() {
  plat::Engine::Current().clock().SetTimeScale(0);
  StartRoutine("Task", Task());
}

void testTimeScale::Note(const char* hook, float& last) {
  const float now = Now();
  // The fields start at -1, so a hook's first call only stores its time and logs nothing.
  if (last >= 0) Log(std::string(hook) + " " + FloatToString(now - last) + " sec");
  last = now;
}

void testTimeScale::EveryFrame() { Note("EveryFrame", lastUpdate_); }
void testTimeScale::FixedStep() { Note("FixedStep", lastFixed_); }
void testTimeScale::LateFrame() { Note("LateFrame", lastLate_); }

plat::Routine testTimeScale::Task() {
  for (;;) {
    Note("Task", lastTask_);
    co_yield plat::NextFrame();
  }
}
