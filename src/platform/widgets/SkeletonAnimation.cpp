#include "platform/widgets/SkeletonAnimation.h"

namespace plat::ui {

bool SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
  if (track < 0) return false;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  tracks_[static_cast<size_t>(track)] = Play{track, animation, loop};
  log_.push_back(Play{track, animation, loop});
  return true;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(track)] = Play{track, {}, false};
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
