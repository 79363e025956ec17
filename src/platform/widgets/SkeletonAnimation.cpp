#include "platform/widgets/SkeletonAnimation.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace plat::ui {

bool SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
  if (track < 0) return false;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  tracks_[static_cast<size_t>(track)] = Play{track, animation, loop};
  log_.push_back(Play{track, animation, loop});
  if (static_cast<size_t>(track) < pending_.size()) pending_[static_cast<size_t>(track)] = Pending{};
  return true;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(track)] = Play{track, {}, false};
  if (static_cast<size_t>(track) < pending_.size()) pending_[static_cast<size_t>(track)] = Pending{};
}

bool SkeletonAnimation::PlayOnce(int track, const std::string& animation, std::function<void()> onEnd, float length) {
  if (!SetAnimation(track, animation, false)) return false;
  if (!onEnd) return true;
  if (length < 0) length = Length(animation);
  if (length < 0)
    EngineLog::Warning("SkeletonAnimation: no length for \"" + animation + "\"; it ends in the next frame");
  if (static_cast<size_t>(track) >= pending_.size()) pending_.resize(static_cast<size_t>(track) + 1);
  Pending& p = pending_[static_cast<size_t>(track)];
  p.onEnd = std::move(onEnd);
  p.left = length;
  p.startFrame = Engine::Exists() ? Engine::Current().clock().frameCount() : 0;
  return true;
}

void SkeletonAnimation::SetLength(const std::string& animation, float seconds) {
  if (animation.empty()) return;
  if (seconds < 0) {
    lengths_.erase(animation);
  } else {
    lengths_[animation] = seconds;
  }
}

float SkeletonAnimation::Length(const std::string& animation) const {
  auto it = lengths_.find(animation);
  return it == lengths_.end() ? -1.0f : it->second;
}

std::string SkeletonAnimation::lengths() const {
  std::string out;
  for (const auto& [name, seconds] : lengths_) {
    if (!out.empty()) out += ';';
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(seconds));
    out += name + "=" + buf;
  }
  return out;
}

void SkeletonAnimation::SetLengths(const std::string& text) {
  lengths_.clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    const size_t eq = part.find('=');
    if (eq != std::string::npos && eq > 0) {
      const std::string number = part.substr(eq + 1);
      char* stop = nullptr;
      const float v = std::strtof(number.c_str(), &stop);
      if (!number.empty() && stop && *stop == '\0' && v >= 0) lengths_[part.substr(0, eq)] = v;
    }
    start = end + 1;
  }
}

bool SkeletonAnimation::Waiting(int track) const {
  return track >= 0 && static_cast<size_t>(track) < pending_.size() && pending_[static_cast<size_t>(track)].onEnd;
}

void SkeletonAnimation::EveryFrame() {
  if (!Engine::Exists()) return;
  const Clock& clock = Engine::Current().clock();
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending& p = pending_[i];
    if (!p.onEnd || clock.frameCount() <= p.startFrame) continue;
    if (p.left >= 0) {
      p.left -= clock.deltaTime();
      if (p.left > 1e-6) continue;
    }
    // the call may play again on this track: take it out first
    std::function<void()> call = std::move(p.onEnd);
    p = Pending{};
    call();
  }
}

std::string SkeletonAnimation::AnimationName(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
  return tracks_[static_cast<size_t>(track)].animation;
}

bool SkeletonAnimation::Loops(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return false;
  return tracks_[static_cast<size_t>(track)].loop;
}

int SkeletonAnimation::PlayCount(const std::string& animation) const {
  int n = 0;
  for (const Play& p : log_) n += p.animation == animation;
  return n;
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (overwrite) tracks_.clear();
  ++rebuilds_;
}

}  // namespace plat::ui
