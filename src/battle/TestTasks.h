#pragma once
// Nesting and ordering of frame-stepped tasks. Five tasks "A" to "E" log their letter and step
// number ("A0", "A1", ...) each frame for kSteps frames; A first waits for B to end, D for E. Task
// "X" logs "runningX" each frame while info->running is set; task "Forever" logs "Forever" every
// frame. The per-frame hook logs "update", the late hook "LateFrame".
#include <memory>
#include <string>

#include "core/BehaviourBase.h"
#include "platform/engine/Routine.h"

class TestTasks : public BehaviourBase {
 public:
  static constexpr int kSteps = 3;
  struct Info {
    bool running = true;
  };
  std::shared_ptr<Info> info = std::make_shared<Info>();

  void FirstFrame() override;
  void EveryFrame() override;
  void LateFrame() override;

 private:
  plat::Routine Letter(std::string letter);
  plat::Routine Waiting(std::string letter, std::string waitFor);
  plat::Routine RunningX(std::shared_ptr<Info> i);
  plat::Routine Forever();
};
