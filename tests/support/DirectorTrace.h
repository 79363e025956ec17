#pragma once
// What the battle director hands on, as the suites watch it: every set-up given to the field set-up
// and every call to the battle camera, noted through the director's observers from the trace's
// making to its end (the observers are emptied again).
#include <memory>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "records/LevelInfo.h"

namespace testing_support {

struct DirectorTrace {
  std::vector<std::shared_ptr<LevelInfo>> levels;
  std::vector<LevelBehaviour::CameraCall> cameraCalls;

  DirectorTrace() { Restart(); }
  // Empty again and watching (a fixture set up anew within one test).
  void Restart() {
    levels.clear();
    cameraCalls.clear();
    LevelBehaviour::observers().levelAccepted = [this](const std::shared_ptr<LevelInfo>& l) { levels.push_back(l); };
    LevelBehaviour::observers().cameraCalled = [this](const LevelBehaviour::CameraCall& c) { cameraCalls.push_back(c); };
  }
  ~DirectorTrace() { LevelBehaviour::ResetObservers(); }
  DirectorTrace(const DirectorTrace&) = delete;
  DirectorTrace& operator=(const DirectorTrace&) = delete;
};

}  // namespace testing_support
