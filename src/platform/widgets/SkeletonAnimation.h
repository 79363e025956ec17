#pragma once
// A skeletal-animation player that keeps only its state: the animation set on each track, whether
// it loops, and a log of every play. Nothing is drawn or stepped; windows set an animation to show
// an effect once (loop off) or for as long as they stay open (loop on), and tests read what was
// played. An animation set while the object is inactive is still recorded.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace plat {
class Asset;
}

namespace plat::ui {

class SkeletonAnimation : public Component {
 public:
  struct Play {
    int track = 0;
    std::string animation;
    bool loop = false;
    bool operator==(const Play&) const = default;
  };

  // The skeleton data the animations come from (kept, never read); Initialize rebuilds the player
  // from it: every track is emptied (overwrite) and the rebuilds are counted.
  std::shared_ptr<Asset> skeletonDataAsset;
  void Initialize(bool overwrite);
  int rebuilds() const { return rebuilds_; }

  // Sets the animation of a track, replacing what it played; recorded in the play log. A negative
  // track is refused (nothing changes, false).
  bool SetAnimation(int track, const std::string& animation, bool loop);
  // Empties a track (its entry reads empty afterwards); the log keeps its plays.
  void ClearTrack(int track);

  // The animation on a track, empty when the track holds none.
  std::string AnimationName(int track = 0) const;
  bool Loops(int track = 0) const;
  const std::vector<Play>& playLog() const { return log_; }
  // How many plays of that animation the log holds, on any track.
  int PlayCount(const std::string& animation) const;
  void ClearLog() { log_.clear(); }

 private:
  std::vector<Play> tracks_;
  std::vector<Play> log_;
  int rebuilds_ = 0;
};

}  // namespace plat::ui
