#pragma once
// Legacy animation clips on a model: a component holding named clip states that play, stop and
// cross-fade, each advancing with the game's frame time at its own speed. Headless there is no
// pose: a state's times and weights are what the game reads.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/AnimationClip.h"

namespace plat {

// One clip added to an animation under a name.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<const AnimationClipData>& clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length : 0; }

  // Seconds played; not wrapped (a looping clip's time keeps growing), set freely by the game.
  float time = 0;
  float speed = 1;
  float weight = 0;
  // Playing: set by the animation's Play and CrossFade, cleared when it stops.
  bool enabled() const { return enabled_; }
  WrapMode wrapMode = WrapMode::Default;  // the clip's when added

  // time / length (0 for a clip of no length).
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  // Where in the clip the time stands, under the wrap mode: 0..length.
  float clipTime() const;

 private:
  friend class LegacyAnimation;
  std::string name_;
  std::shared_ptr<const AnimationClipData> clip_;
  bool enabled_ = false;
  bool listed_ = false;  // in its animation's list of playing states
  bool fading_ = false;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;  // weight per second
};

enum class AnimationCulling : uint8_t { AlwaysAnimate, BasedOnRenderers };

class LegacyAnimation : public Component {
 public:
  // The default clip's name (Play without a name).
  std::string clip;
  // Kept as state: headless nothing is culled.
  AnimationCulling cullingType = AnimationCulling::AlwaysAnimate;

  // Adds a clip under a name, stopped at time 0 with the clip's wrap mode. A name already there
  // takes the new clip in its existing state, so handles to it stay good.
  void AddClip(std::shared_ptr<const AnimationClipData> clip, const std::string& name);
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // The state of that name, or null. A removed state keeps its values but no longer plays.
  std::shared_ptr<AnimationState> State(const std::string& name) const;
  const std::vector<std::shared_ptr<AnimationState>>& states() const { return states_; }

  // Plays the state at full weight from its time (a stopped once clip at its end starts over),
  // stopping every other state when asked; false when there is no state of that name.
  bool Play(const std::string& name, bool stopOthers = true);
  bool Play() { return Play(clip); }
  // Fades the state in to full weight and every other playing state out over fadeLength seconds;
  // the faded-out states stop. A fade of 0 or less is Play.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f);
  // Stopping rewinds the state to time 0.
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;

  // Every frame, by the frame's game time.
  void EveryFrame() override;
  // Advances every playing state by `seconds` times its speed, with its fade and wrap mode.
  void Advance(float seconds);

 private:
  static void StopState(AnimationState& s);
  // One playing state's advance: its fade, then its time under its wrap mode.
  static void Step(AnimationState& s, float seconds);
  // Starts s playing and lists it for Advance.
  void Enable(AnimationState& s);
  std::vector<std::shared_ptr<AnimationState>> states_;
  // The states that may be playing, each once (listed_), in the order they started: those that
  // started playing since the last Advance and were not dropped by it since. A state stopped in
  // between stays listed until the next Advance drops it. Most of a model's clips are stopped at
  // any time, so Advance walks this instead of every state. Each is one of states_.
  std::vector<AnimationState*> playing_;
};

}  // namespace plat
