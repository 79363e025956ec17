/*
 * Reports the end of a window's open through one of two callbacks, onDone or onDropped, and the
 * called flag settles which. Calling the object takes the first, while destroying or overwriting
 * it uncalled takes the second.
 */
#include "ui/InitShowDone.h"

#include <utility>

#include "core/Debuger.h"

InitShowDone::InitShowDone(std::function<void()> onDone, std::function<void()> onDropped, std::string owner)
    : s_(std::make_unique<State>()) {
  s_->onDone = std::move(onDone);
  s_->onDropped = std::move(onDropped);
  s_->owner = std::move(owner);
}

InitShowDone& InitShowDone::operator=(InitShowDone&& o) noexcept {
  if (this != &o) {
    DropIfUncalled();
    s_ = std::move(o.s_);
  }
  return *this;
}

InitShowDone::~InitShowDone() { DropIfUncalled(); }

void InitShowDone::DropIfUncalled() {
  if (!s_ || s_->called) return;
  // taken out first: the handler may destroy what holds this completion
  auto state = std::move(s_);
  state->called = true;
  if (state->onDropped) state->onDropped();
}

void InitShowDone::operator()() {
  if (!s_) return;
  if (s_->called) {
    if (!s_->reportedTwice) {
      s_->reportedTwice = true;
      Debuger::Log(s_->owner + ": NimblyDoInitShow completed more than once; the later calls are ignored", LogLevel::Warning);
    }
    return;
  }
  s_->called = true;
  // Moved to a local because the callback may destroy this object; the flag set above makes a
  // nested call count as a repeat.
  auto done = std::move(s_->onDone);
  s_->onDropped = nullptr;
  if (done) done();
}
