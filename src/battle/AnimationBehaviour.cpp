/*
 * Plays legacy animation clips and their effects on a scene object by integer id. BindAniAndFx
 * fills aniDict, and the play calls look ids up there, so an id has to be bound before it can
 * play. Playing by id or by entry ends in the same Play overload, which records the entry in
 * playing and raises playingId. The waiting routines and the effect started by PlayWithFx remember
 * that number and end once it has changed, so a newer play takes over from an older one.
 */
#include "battle/AnimationBehaviour.h"

#include <utility>

#include "core/FXManager.h"
#include "core/Format.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Renderer.h"
#include "resources/ObjectCache.h"

namespace {

// The wrap mode as the playing-state text shows it.
const char* WrapModeDisplayName(plat::WrapMode m) {
  switch (m) {
    case plat::WrapMode::Once: return "Once";
    case plat::WrapMode::Loop: return "Loop";
    case plat::WrapMode::PingPong: return "PingPong";
    case plat::WrapMode::ClampForever: return "ClampForever";
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case plat::WrapMode::Default: break;
  }
  return "Default";
}

}  // namespace

// Reuses a behaviour already on the object, so decorating twice keeps the existing bindings.
AnimationBehaviour* AnimationBehaviour::Decorate(plat::SceneObject* gb) {
  return gb ? LocalUtils::Utils::GetOrAddComponent<AnimationBehaviour>(gb) : nullptr;
}

// Adds the animation component on first need. The result is null only when there was none and no
// object to add it to, or adding it failed, so callers test it.
plat::LegacyAnimation* AnimationBehaviour::Animation() {
  plat::LegacyAnimation* anim = animation();
  if (!anim && sceneObject()) anim = sceneObject()->AddComponent<plat::LegacyAnimation>();
  return anim;
}

// ---- binding and queries ----

void AnimationBehaviour::BindAniAndFx(int32_t id, const std::string& aniFullName, float fadeLength,
                                      const std::string& fxFullName, const std::string& subFxName) {
  if (auto it = aniDict.find(id); it != aniDict.end()) {
    // The animation and effect names decide whether a binding is the same. A call that differs
    // only in fadeLength or subFxName leaves the stored entry as it is.
    if (it->second->aniName == aniFullName && it->second->fxName == fxFullName) return;
    aniDict.erase(it);
  }
  // Stays null for an empty name or a clip that cannot be found. The entry is stored all the same,
  // so an id can carry an effect alone.
  std::shared_ptr<plat::AnimationState> state;
  if (!aniFullName.empty()) {
    if (plat::LegacyAnimation* anim = Animation()) {
      state = anim->State(aniFullName);
      if (!state) {
        ObjectCache* cache = ObjectCache::instance();
        if (auto clip = cache ? cache->SharedAnimationClip(aniFullName) : nullptr) {
          anim->AddClip(std::move(clip), aniFullName);
          // The state is asked for again because it can exist only after the clip has been added
          // under this name.
          state = anim->State(aniFullName);
        }
      }
    }
  }
  auto info = std::make_shared<AniInfo>();
  info->id = id;
  info->aniName = aniFullName;
  info->state = std::move(state);
  info->fadeLength = fadeLength;
  info->fxName = fxFullName;
  info->subFxName = subFxName;
  aniDict[id] = std::move(info);
}

bool AnimationBehaviour::HasAni(int32_t id) const {
  auto it = aniDict.find(id);
  // Tests the bound name and not the state, so true does not promise that the clip was found.
  return it != aniDict.end() && !it->second->aniName.empty();
}

AnimationBehaviour::AniInfoPtr AnimationBehaviour::GetAniInfo(int32_t id) const {
  auto it = aniDict.find(id);
  return it == aniDict.end() ? nullptr : it->second;
}

std::optional<std::string> AnimationBehaviour::GetFxName(int32_t id) const {
  auto it = aniDict.find(id);
  // nullopt means an unknown id, while an empty string means an id bound without an effect.
  if (it == aniDict.end()) return std::nullopt;
  return it->second->fxName;
}

// Null has two causes: an unknown id, which is logged, and a bound entry without a state, which is
// not.
std::shared_ptr<plat::AnimationState> AnimationBehaviour::GetAniState(int32_t id) const {
  auto it = aniDict.find(id);
  if (it == aniDict.end()) {
    plat::EngineLog::Warning("no fx of id " + std::to_string(id), this);
    return nullptr;
  }
  return it->second->state;
}

bool AnimationBehaviour::bPlaying() const {
  return !playing || !playing->state || playing->state->normalizedTime() < 1;
}

std::string AnimationBehaviour::GetPlayingState() const {
  if (!playing || !playing->state) return "Nothing Playing";
  const plat::AnimationState& s = *playing->state;
  return StringFormatArgs("aniName {0}, wrapMode {1}, nowTime {2}, nowNormalizedTime {3}, length {4}, speed {5}",
                          playing->aniName, WrapModeDisplayName(s.wrapMode), s.time, s.normalizedTime(), s.length(), s.speed);
}

void AnimationBehaviour::PrintAniDict() const {
  plat::EngineLog::Info("----------PrintAniDict----------", this);
  for (const auto& [id, info] : aniDict)
    plat::EngineLog::Info(StringFormatArgs("({0}, {1}, {2})", id, info->aniName,
                                           info->state ? plat::Value(info->state->name()) : plat::Value()),
                          this);
  plat::EngineLog::Info("----------EndAniDict----------", this);
}

// ---- playing ----

bool AnimationBehaviour::KeepsPlaying(int32_t id) {
  // Answers whether a new play of this id can leave the running clip alone. Only the entry in
  // playing counts, and it must have a state.
  if (!playing || playing->id != id || !playing->state) return false;
  plat::AnimationState& s = *playing->state;
  if (s.wrapMode == plat::WrapMode::ClampForever) {
    // A clip that holds its last frame is rewound in place and so shows again without a new start.
    // Modes other than this and Loop answer false and start afresh.
    s.time = 0;
    return true;
  }
  return s.wrapMode == plat::WrapMode::Loop;
}

void AnimationBehaviour::Play(int32_t id, bool randomStart, bool fade) {
  // Returns before playingId is raised, so a routine waiting on the running clip goes on. The
  // overload below raises it in the same case.
  if (KeepsPlaying(id)) return;
  AniInfoPtr info = GetAniInfo(id);
  if (info && info->state) Play(info, randomStart, fade, 1);
}

void AnimationBehaviour::Play(const AniInfoPtr& info, bool randomStart, bool fade, float speedFactor) {
  if (!info) return;
  // Raised before the checks, so an older routine ends even when a looping clip is kept. Callers
  // read the number after this call to get their own.
  ++playingId;
  if (KeepsPlaying(info->id) || !info->state) return;
  playing = info;
  plat::AnimationState& s = *info->state;
  // A play begun during a pause is set up at speed 0 and gets its speed from ResumeAni.
  s.speed = paused ? 0 : speedFactor * DEF_ANI_SPEED;
  // A random start spreads objects that share a clip over its length, so they do not move in step.
  s.time = randomStart ? plat::Random::Range(0.0f, s.length()) : 0;
  plat::LegacyAnimation* anim = Animation();
  if (!anim) return;
  if (fade)
    anim->CrossFade(s.name(), kCrossFadeSeconds);
  else
    anim->Play(s.name(), true);
}

void AnimationBehaviour::PlayWithFx(int32_t id, bool randomStart, bool fade, float speedFactor) {
  AniInfoPtr info = GetAniInfo(id);
  if (!info || !info->state) {
    plat::EngineLog::Error("no animation of id " + std::to_string(id), this);
    return;
  }
  Play(info, randomStart, fade, speedFactor);
  // Must be read after Play. If playingId was 4, Play makes it 5 and the effect runs under 5; the
  // next play makes it 6 and the effect halts.
  const int32_t nowId = playingId;
  // The effect may still ask its halt condition after this behaviour is destroyed. The LiveRef
  // then tests false and the effect halts too.
  plat::LiveRef<AnimationBehaviour> self(this);
  PlayFx(info, [self, nowId] { return !self || self->playingId != nowId; }, nullptr);
}

void AnimationBehaviour::PlayFx(const AniInfoPtr& info, std::function<bool()> userHalt, FinishCallback onFinish) {
  // Having no effect is a normal binding and is not logged. Nothing starts then, and onFinish is
  // not called.
  if (!info || info->fxName.empty()) return;
  if (FXManager* fx = FXManager::instance()) fx->PlayLocal(info->fxName, sceneObject(), std::move(userHalt), std::move(onFinish));
}

plat::SceneObject* AnimationBehaviour::PlayFxWorld(int32_t id, plat::Vec3 worldPos, FxStartCallback onStart,
                                                   std::function<bool()> userHalt, FinishCallback onFinish) {
  AniInfoPtr info = GetAniInfo(id);
  // Only the entry is required, not its animation state, so an id bound for its effect alone works
  // here.
  if (!info) {
    plat::EngineLog::Error("no fx of id " + std::to_string(id), this);
    return nullptr;
  }
  if (info->fxName.empty()) return nullptr;
  FXManager* fx = FXManager::instance();
  return fx ? fx->PlayWorld(info->fxName, worldPos, std::move(onStart), std::move(userHalt), std::move(onFinish)) : nullptr;
}

bool AnimationBehaviour::GoesOn(int32_t nowId, float length, const UpdateCallback& onUpdate) const {
  // The order matters: the number is compared first, so a routine that has been replaced does not
  // test the newer clip's time, and onUpdate runs only while its own clip is still going. An
  // onUpdate that answers false ends the wait early.
  return nowId == playingId && playing && playing->state && playing->state->time < length &&
         (!onUpdate || onUpdate(playing->state));
}

void AnimationBehaviour::PlayAnimationOnce(int32_t aniId, StateCallback afterStart, UpdateCallback onUpdate,
                                           FinishCallback onFinish, bool fade, float speedFactor) {
  // The routine reads the object's name for its error text, so a missing object is turned away
  // here, and no callback runs.
  if (!alive() || !sceneObject()) return;
  StartRoutine("PlayAniOnce", PlayAniOnce(aniId, std::move(afterStart), std::move(onUpdate), std::move(onFinish), fade,
                                          speedFactor));
}

// The callbacks are taken by value because the coroutine lives on over many frames, long after the
// caller's own arguments are gone.
plat::Routine AnimationBehaviour::PlayAniOnce(int32_t aniId, StateCallback afterStart, UpdateCallback onUpdate,
                                              FinishCallback onFinish, bool fade, float speedFactor) {
  AniInfoPtr info = GetAniInfo(aniId);
  if (!info || !info->state) {
    if (!info)
      plat::EngineLog::Error("no animation of id " + std::to_string(aniId) + "," + sceneObject()->name(), this);
    else
      plat::EngineLog::Error(StringFormatArgs("id {0}, aniName {1} fxName {2}. info.state == null", aniId, info->aniName,
                                              info->fxName),
                             this);
    // Nothing plays; the caller still gets its end (a state waiting for it would wait forever).
    if (onFinish) onFinish();
    co_return;
  }
  Play(info, false, fade, speedFactor);
  if (afterStart) afterStart(info->state);
  const int32_t nowId = playingId;
  const float length = info->state->length();
  while (GoesOn(nowId, length, onUpdate)) co_yield plat::NextFrame();
  // Reached when the clip ends, when a newer play takes over and when onUpdate answers false, so
  // it does not prove that the clip was played to its end.
  if (onFinish) onFinish();
}

void AnimationBehaviour::PlayAniOnceWithFx(int32_t aniId, bool controlFx, FxStartCallback onFxStart,
                                           UpdateCallback everyUpdate, FinishCallback onAniFinish, bool fade,
                                           float speedFactor) {
  if (!alive() || !sceneObject()) return;
  StartRoutine("PlayOnceWithFx", PlayOnceWithFx(aniId, controlFx, std::move(onFxStart), std::move(everyUpdate),
                                                std::move(onAniFinish), fade, speedFactor));
}

plat::Routine AnimationBehaviour::PlayOnceWithFx(int32_t aniId, bool controlFx, FxStartCallback onFxStart,
                                                 UpdateCallback everyUpdate, FinishCallback onAniFinish, bool fade,
                                                 float speedFactor) {
  AniInfoPtr info = GetAniInfo(aniId);
  if (!info || !info->state) {
    plat::EngineLog::Error("no animation of id " + std::to_string(aniId), this);
    // As in PlayAniOnce, a missing animation still reports its end, and no effect is started.
    if (onAniFinish) onAniFinish();
    co_return;
  }
  // Set when the routine ends, also when it is stopped: a controlled effect halts then.
  auto finished = std::make_shared<bool>(false);
  // Destroying a coroutine frame runs the destructors of its locals, which covers a routine
  // stopped between two frames. The flag is shared because the effect may ask for it after the
  // frame is gone.
  struct MarkFinished {
    std::shared_ptr<bool> flag;
    ~MarkFinished() { *flag = true; }
  } mark{finished};
  // The effect is started before the clip and is optional. With controlFx false it gets an empty
  // halt condition, so the end of this routine does not stop it.
  if (!info->fxName.empty())
    if (FXManager* fx = FXManager::instance())
      fx->PlayLocal(info->fxName, sceneObject(), std::move(onFxStart),
                    controlFx ? FXManager::UserHalt([finished] { return *finished; }) : FXManager::UserHalt(), nullptr);
  Play(info, false, fade, speedFactor);
  const int32_t nowId = playingId;
  const float length = info->state->length();
  while (GoesOn(nowId, length, everyUpdate)) co_yield plat::NextFrame();
  *finished = true;
  // The flag is already set here, so a callback that starts the next animation finds the
  // controlled effect due to halt.
  if (onAniFinish) onAniFinish();
}

void AnimationBehaviour::PauseAni() {
  if (paused) return;
  paused = true;
  // Only the speed changes. playing and playingId stay, so a waiting routine is not ended by the
  // pause and still calls its update each frame.
  if (playing && playing->state) playing->state->speed = 0;
}

void AnimationBehaviour::ResumeAni() {
  // Without a pause nothing is touched, so a speed that Play set with another factor is not
  // overwritten.
  if (!paused) return;
  paused = false;
  if (playing && playing->state) playing->state->speed = DEF_ANI_SPEED;
}

void AnimationBehaviour::SetIntensity(float localIntensity) {
  LocalUtils::Utils::Traverse(sceneObject(), [localIntensity](plat::SceneObject* o) {
    // Objects in the tree without a renderer or material are passed over.
    if (auto* r = o->GetComponent<plat::Renderer>())
      if (auto m = r->material()) m->SetFloat("_LocalIntensity", localIntensity);
  });
}

void AnimationBehaviour::OnDisable() {
  // With playing cleared, GoesOn and KeepsPlaying both answer false, so the next play of the same
  // id starts its clip anew.
  playing = nullptr;
  CoroutineBehaviour::OnDisable();
}
