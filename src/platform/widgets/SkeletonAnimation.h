#pragma once
// A skeletal-animation player that keeps only its state: the animation set on each track, whether
// it loops, and a log of every play. Nothing is drawn; windows set an animation to show
// an effect once (loop off) or for as long as they stay open (loop on), and tests read what was
// played. An animation set while the object is inactive is still recorded.
//
// A play may also ask to be told when it ends (PlayOnce): the player keeps each animation's length
// as a value of its own (given with the play, set by name, or read from the template's "lengths"
// field, "name=seconds;name=seconds") and counts it down in game time while it is active.
#include <cstdint>
#include <functional>
#include <map>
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

  // Plays an animation once on a track (as SetAnimation with loop off) and calls onEnd once when it
  // ends: after `length` seconds of game time, or with no length given (below 0) after the length
  // held for that name. A play without any known length calls back in the next frame and logs once.
  // Playing or clearing the track again drops the call of the play it replaced; a looping play never
  // ends. A negative track is refused (false, never called back).
  bool PlayOnce(int track, const std::string& animation, std::function<void()> onEnd, float length = -1.0f);
  // The length of an animation by name, below 0 when none is held.
  void SetLength(const std::string& animation, float seconds);
  float Length(const std::string& animation) const;
  // The lengths as the template writes them ("play=1.5;loop2=2"); a part that is no name=number
  // pair is skipped.
  std::string lengths() const;
  void SetLengths(const std::string& text);
  // Plays waiting for their end.
  bool Waiting(int track = 0) const;

  void EveryFrame() override;

  // The animation on a track, empty when the track holds none.
  std::string AnimationName(int track = 0) const;
  bool Loops(int track = 0) const;
  const std::vector<Play>& playLog() const { return log_; }
  // How many plays of that animation the log holds, on any track.
  int PlayCount(const std::string& animation) const;
  void ClearLog() { log_.clear(); }

 private:
  struct Pending {
    std::function<void()> onEnd;
    double left = 0;  // seconds to run; below 0: no length known, ends in the next frame
    int64_t startFrame = 0;
  };
  std::vector<Play> tracks_;
  std::vector<Play> log_;
  int rebuilds_ = 0;
  std::vector<Pending> pending_;  // by track
  std::map<std::string, float> lengths_;
};

}  // namespace plat::ui
