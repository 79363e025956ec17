/*
 * Advances game, real and since-mark time by one step per BeginFrame, taken from a fixed length or
 * the steady clock. TakeFixedStep then pays out the game time gathered since the mark in fixed
 * steps.
 */
#include "platform/engine/Clock.h"

#include <thread>

namespace plat {

void Clock::SetMode(Mode m) {
  mode_ = m;
  // Keeps time spent before the switch out of the first real-time frame.
  lastFrameStart_ = std::chrono::steady_clock::now();
}

void Clock::BeginFrame() {
  ++frameCount_;
  double step;
  if (mode_ == Mode::Simulated) {
    step = simFrame_;
  } else {
    auto now = std::chrono::steady_clock::now();
    step = std::chrono::duration<double>(now - lastFrameStart_).count();
    lastFrameStart_ = now;
  }
  // Real time takes the whole step: a 2 s hitch adds 2 s here but at most 1/3 s, before scaling,
  // to game time.
  real_ += step;
  realSinceMark_ += step;
  // A long real-time hitch is clipped; a simulated frame is exactly the length it was given.
  unscaledDelta_ = (mode_ == Mode::RealTime && step > maxDelta_) ? static_cast<double>(maxDelta_) : step;
  delta_ = unscaledDelta_ * static_cast<double>(timeScale_);
  time_ += delta_;
  sinceMark_ += delta_;
}

void Clock::Mark() {
  sinceMark_ = 0;
  realSinceMark_ = 0;
  fixedSinceMark_ = 0;
  ++marks_;
}

void Clock::ThrottleToTarget() {
  if (mode_ != Mode::RealTime || targetFrameRate_ <= 0) return;
  ++throttledFrames_;
  auto frame = std::chrono::duration<double>(1.0 / targetFrameRate_);
  auto due = lastFrameStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
  const auto before = std::chrono::steady_clock::now();
  if (before >= due) return;
  std::this_thread::sleep_until(due);
  throttleSlept_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

bool Clock::TakeFixedStep() {
  double step = fixedDelta_;
  // Call until false; the remainder carries over. Frames of 1/30 s with a 0.02 s step yield 1, 2
  // and 2 steps. The tolerance absorbs rounding in the sums.
  if (fixedSinceMark_ + step <= sinceMark_ + 1e-9) {
    fixedTime_ += step;
    fixedSinceMark_ += step;
    return true;
  }
  return false;
}

}  // namespace plat
