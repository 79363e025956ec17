/*
 * Each test's engine lives inside its log capture: the capture is made first and released last,
 * with the singletons and Debuger reset in between.
 */
#include "support/EngineFixture.h"

#include "core/Debuger.h"
#include "core/Singleton.h"
#include "platform/engine/Random.h"

namespace testing_support {

void EngineTest::SetUp() {
  log_ = std::make_unique<plat::LogCapture>();
  engine_ = std::make_unique<plat::Engine>();
  plat::Random::Seed(12345);
}

void EngineTest::TearDown() {
  engine_.reset();
  SingletonScriptableRegistry::ResetAll();
  Debuger::ResetForTests();
  log_.reset();
}

}  // namespace testing_support
