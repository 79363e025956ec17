#pragma once
// A battle model's animation clips played by small integer ids. Each model binds its clips (and
// the effects that go with them) to ids once; states then ask for an id. A clip plays once with
// start, per-frame and finish callbacks, which is how attacks time their hits and deaths wait for
// their clip. Every clip plays at its speed factor times DEF_ANI_SPEED, so a clip of length L
// played once at factor f lasts 2L / f seconds of game time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CoroutineBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/media/Animation.h"

namespace plat {
class ParticleSystem;
}

class AnimationBehaviour : public CoroutineBehaviour {
 public:
  // Frames per second of the animation data (frame numbers in tables are divided by it).
  static constexpr int32_t FRAME_RATE = 30;
  static constexpr float DEF_ANI_SPEED = 0.5f;

  // One binding.
  struct AniInfo {
    int32_t id = 0;
    std::string aniName;  // the clip's asset name, may be empty
    // The model's playing state of that clip; null when the name is empty or the clip is missing.
    std::shared_ptr<plat::AnimationState> state;
    float fadeLength = 0;  // kept with the binding; playing cross-fades over a fixed 0.2 s
    std::string fxName;     // the effect played with the clip, may be empty
    std::string subFxName;  // a second effect (the ranged attack plays it from the hand)
  };
  using AniInfoPtr = std::shared_ptr<AniInfo>;
  using StateCallback = std::function<void(const std::shared_ptr<plat::AnimationState>& state)>;
  // Whether the clip should go on.
  using UpdateCallback = std::function<bool(const std::shared_ptr<plat::AnimationState>& state)>;
  using FinishCallback = std::function<void()>;
  using FxStartCallback = std::function<void(plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>& systems)>;

  static constexpr float kCrossFadeSeconds = 0.2f;

  std::map<int32_t, AniInfoPtr> aniDict;
  // The binding now playing, or null.
  AniInfoPtr playing;
  bool paused = false;
  // Play counter: raised by every play of a binding, also one that leaves the clip as it is; a
  // once-play compares it to notice that another play has started.
  int32_t playingId = 0;

  // The object's AnimationBehaviour, added when missing; null for no object.
  static AnimationBehaviour* Decorate(plat::SceneObject* gb);

  // --- binding and queries ---
  void BindAni(int32_t id, const std::string& aniFullName, float fadeLength) {
    BindAniAndFx(id, aniFullName, fadeLength, {}, {});
  }
  // The same clip and effect under the id again change nothing; anything else replaces the
  // binding. A clip the model lacks is taken from the asset cache and added to the model's
  // animation (added when missing).
  void BindAniAndFx(int32_t id, const std::string& aniFullName, float fadeLength, const std::string& fxFullName = {},
                    const std::string& subFxName = {});
  bool Has(int32_t id) const { return aniDict.count(id) != 0; }
  // Bound with a clip name.
  bool HasAni(int32_t id) const;
  AniInfoPtr GetAniInfo(int32_t id) const;
  // The binding's effect name; nothing for an unbound id.
  std::optional<std::string> GetFxName(int32_t id) const;
  // The binding's clip state; null (an unbound id logged) otherwise.
  std::shared_ptr<plat::AnimationState> GetAniState(int32_t id) const;
  // A binding plays and its id is aniId.
  bool IsPlaying(int32_t aniId) const { return playing && playing->id == aniId; }
  // Nothing plays, or the playing clip's normalised time is below 1.
  bool bPlaying() const;
  std::string GetPlayingState() const;
  void PrintAniDict() const;

  // --- playing ---
  // Plays a bound clip at factor 1. The looping clip of the same id already playing is left
  // alone, the clamp-forever one rewound (neither raises playingId). An unbound id is ignored.
  void Play(int32_t id, bool randomStart, bool fade);
  // Raises playingId; then the same-id rule above, else plays from time 0 (a random time with
  // randomStart) at factor x DEF_ANI_SPEED (0 while paused), cross-faded or stopping the others.
  void Play(const AniInfoPtr& info, bool randomStart, bool fade, float speedFactor);
  // Plays the clip and its effect; the effect halts once another play starts. An unbound id or a
  // binding without state is logged.
  void PlayWithFx(int32_t id, bool randomStart, bool fade, float speedFactor);
  // The binding's effect under the model, when it names one.
  void PlayFx(const AniInfoPtr& info, std::function<bool()> userHalt, FinishCallback onFinish);
  plat::SceneObject* PlayFxWorld(int32_t id, plat::Vec3 worldPos, FxStartCallback onStart, std::function<bool()> userHalt,
                                 FinishCallback onFinish);
  // Starts the engine routine "PlayAniOnce". The clip ends when its time reaches its length,
  // another play starts, or onUpdate answers false; then onFinish. A missing clip is logged and
  // calls onFinish at once (not onUpdate), so a caller always gets its end.
  void PlayAnimationOnce(int32_t aniId, StateCallback afterStart, UpdateCallback onUpdate, FinishCallback onFinish,
                         bool fade, float speedFactor);
  // Starts the engine routine "PlayOnceWithFx": the effect first (with onFxStart, and with
  // controlFx halted once the routine has finished), then the clip as above.
  void PlayAniOnceWithFx(int32_t aniId, bool controlFx, FxStartCallback onFxStart, UpdateCallback everyUpdate,
                         FinishCallback onAniFinish, bool fade, float speedFactor);
  // Pausing sets the playing clip's speed to 0; resuming sets DEF_ANI_SPEED, whatever the clip's
  // factor was.
  void PauseAni();
  void ResumeAni();
  // The material float "_LocalIntensity" of the renderer of the model and of every descendant.
  void SetIntensity(float localIntensity);

  void OnDisable() override;

 private:
  plat::LegacyAnimation* Animation();
  // The same-id rule: true when the clip of that id plays on unchanged (looping) or was rewound
  // (clamp-forever).
  bool KeepsPlaying(int32_t id);
  plat::Routine PlayAniOnce(int32_t aniId, StateCallback afterStart, UpdateCallback onUpdate, FinishCallback onFinish,
                            bool fade, float speedFactor);
  plat::Routine PlayOnceWithFx(int32_t aniId, bool controlFx, FxStartCallback onFxStart, UpdateCallback everyUpdate,
                               FinishCallback onAniFinish, bool fade, float speedFactor);
  // Waits frame by frame while the play started at counter nowId goes on.
  bool GoesOn(int32_t nowId, float length, const UpdateCallback& onUpdate) const;
};
