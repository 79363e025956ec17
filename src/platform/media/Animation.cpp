/*
 * Plays named clip states as plain numbers: Play and CrossFade enable a state and list it in
 * playing_, and Advance then steps each listed state's fade and time. Stopping only resets the
 * state itself, and the next Advance takes it off the list. playing_ holds raw pointers into
 * states_, so a state must leave it before states_ lets go of it. listed_ has to match membership
 * in playing_ at every change.
 */
#include "platform/media/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace plat {

namespace {

// v mod m in [0, m), for m > 0.
float Wrap(float v, float m) {
  // fmod keeps the sign of v, so a negative time needs the shift below: Wrap(-0.5, 2) gets -0.5
  // and returns 1.5.
  const float r = std::fmod(v, m);
  return r < 0 ? r + m : r;
}

bool StopsAtEnd(WrapMode m) { return m == WrapMode::Default || m == WrapMode::Once; }

}  // namespace

// Not limited to 0..1: a looping clip of length 2 at time 5 gives 2.5.
float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0 ? time / len : 0;
}

void AnimationState::SetNormalizedTime(float t) { time = t * length(); }

float AnimationState::clipTime() const {
  const float len = length();
  if (!(len > 0)) return 0;
  switch (wrapMode) {
    case WrapMode::Loop: return Wrap(time, len);
    case WrapMode::PingPong: {
      const float m = Wrap(time, 2 * len);
      // The second half of a round trip runs backwards: with length 2, time 3 gives m = 3 and the
      // result 4 - 3 = 1.
      return m <= len ? m : 2 * len - m;
    }
    // ClampForever lands here too: Step lets its time run past the end, and the clamp holds the
    // last frame.
    default: return std::clamp(time, 0.0f, len);
  }
}

void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClipData> data, const std::string& name) {
  std::shared_ptr<AnimationState> s = State(name);
  if (!s) {
    s = std::make_shared<AnimationState>();
    s->name_ = name;
    states_.push_back(s);
  }
  s->clip_ = std::move(data);
  s->wrapMode = s->clip_ ? s->clip_->wrapMode : WrapMode::Default;
  // Also stops a state that was playing the old clip; its speed is kept.
  StopState(*s);
}

void LegacyAnimation::RemoveClip(const std::string& name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name_ == name; });
  if (it == states_.end()) return;
  StopState(**it);
  if ((*it)->listed_) {
    (*it)->listed_ = false;
    // Must happen before the erase below: that may free the state, and Advance would then follow a
    // dangling pointer.
    playing_.erase(std::find(playing_.begin(), playing_.end(), it->get()));
  }
  states_.erase(it);
}

std::shared_ptr<AnimationState> LegacyAnimation::State(const std::string& name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s;
  return nullptr;
}

void LegacyAnimation::StopState(AnimationState& s) {
  s.enabled_ = false;
  s.time = 0;
  s.weight = 0;
  s.fading_ = false;
}

bool LegacyAnimation::Play(const std::string& name, bool stopOthers) {
  std::shared_ptr<AnimationState> s = State(name);
  if (!s) return false;
  if (stopOthers)
    for (const auto& o : states_)
      if (o != s) StopState(*o);
  // Only a state that is not playing starts over; one that is playing keeps its time. With speed
  // -1 and length 2, a stopped state at time 0 starts from 2.
  if (!s->enabled_ && StopsAtEnd(s->wrapMode) &&
      (s->speed >= 0 ? s->time >= s->length() : s->time <= 0))
    s->time = s->speed >= 0 ? 0 : s->length();
  Enable(*s);
  s->weight = 1;
  s->fading_ = false;
  return true;
}

bool LegacyAnimation::CrossFade(const std::string& name, float fadeLength) {
  if (!(fadeLength > 0)) return Play(name);
  std::shared_ptr<AnimationState> s = State(name);
  if (!s) return false;
  // The rate covers a full 0 to 1 change, so a state at weight 0.5 fades out in half of
  // fadeLength.
  const float rate = 1 / fadeLength;
  for (const auto& o : states_) {
    if (o == s || !o->enabled_) continue;
    o->fading_ = true;
    o->fadeTarget_ = 0;
    o->fadeRate_ = rate;
  }
  if (!s->enabled_) {
    if (StopsAtEnd(s->wrapMode) && (s->speed >= 0 ? s->time >= s->length() : s->time <= 0))
      s->time = s->speed >= 0 ? 0 : s->length();
    Enable(*s);
  }
  // The fade starts from the current weight, so a state that was fading out turns round without a
  // jump.
  s->fading_ = true;
  s->fadeTarget_ = 1;
  s->fadeRate_ = rate;
  return true;
}

void LegacyAnimation::Stop() {
  for (const auto& s : states_) StopState(*s);
}

void LegacyAnimation::Stop(const std::string& name) {
  if (auto s = State(name)) StopState(*s);
}

bool LegacyAnimation::IsPlaying(const std::string& name) const {
  auto s = State(name);
  return s && s->enabled_;
}

bool LegacyAnimation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

void LegacyAnimation::EveryFrame() { Advance(Engine::Current().clock().deltaTime()); }

void LegacyAnimation::Enable(AnimationState& s) {
  s.enabled_ = true;
  // A state stopped and played again before the next Advance is still listed; a second entry would
  // step it twice a frame.
  if (!s.listed_) {
    s.listed_ = true;
    playing_.push_back(&s);
  }
}

void LegacyAnimation::Advance(float seconds) {
  // Each state advances on its own, so the order of the list does not matter. A state that is
  // not playing afterwards leaves the list.
  size_t kept = 0;
  // Compacts in place: kept never passes the entry being read, so no unread pointer is
  // overwritten.
  for (AnimationState* s : playing_) {
    Step(*s, seconds);
    if (s->enabled_)
      playing_[kept++] = s;
    else
      s->listed_ = false;
  }
  playing_.resize(kept);
}

void LegacyAnimation::Step(AnimationState& s, float seconds) {
  if (!s.enabled_) return;
  if (s.fading_) {
    const float step = s.fadeRate_ * seconds;
    if (s.weight < s.fadeTarget_)
      s.weight = std::min(s.fadeTarget_, s.weight + step);
    else
      s.weight = std::max(s.fadeTarget_, s.weight - step);
    // The exact comparison holds because min and max return the target itself on overshoot: 0.9
    // plus a step of 0.2 gives 1.
    if (s.weight == s.fadeTarget_) {
      s.fading_ = false;
      if (s.fadeTarget_ == 0) {
        StopState(s);
        // Returning here keeps the rewound time at 0.
        return;
      }
    }
  }
  s.time += seconds * s.speed;
  if (StopsAtEnd(s.wrapMode)) {
    const float len = s.length();
    if (s.speed >= 0 && s.time >= len) {
      // Unlike StopState, this leaves time at the end and the weight as it was; Play recognises
      // the finished clip by that time.
      s.time = len;
      s.enabled_ = false;
    } else if (s.speed < 0 && s.time <= 0) {
      s.time = 0;
      s.enabled_ = false;
    }
  }
}

}  // namespace plat
