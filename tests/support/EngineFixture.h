#pragma once
// A fresh engine per test, in simulated time, with the engine's log captured.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  plat::Engine& engine() { return *engine_; }
  plat::Clock& clock() { return engine_->clock(); }
  plat::Scene& scene() { return engine_->scene(); }
  void Step(int frames = 1) { engine_->driver().Run(frames); }
  plat::LogCapture& log() { return *log_; }

 private:
  std::unique_ptr<plat::LogCapture> log_;
  std::unique_ptr<plat::Engine> engine_;
};

}  // namespace testing_support
