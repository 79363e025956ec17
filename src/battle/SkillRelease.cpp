// The release routine of a skill (DoSkill): the half-rage rule, the wait for another skill of the
// unit, the aim, the main skill's preparation (with the battle's slow motion and close-up when the
// release can break an enemy main skill), the pre-enbuff wait, the action, the release effects, the
// delivery, the final wait and the end with its follow-up requests, grade effect and weapon change.
//
// The preparation counts real time, scaled by the time scale only while another unit holds the
// slow motion. Whatever way a preparation is left (broken, complete, the routine stopped because
// the unit was recycled or the battle cleared), the slow motion it started ends with it: a guard in
// the routine's frame restores the time scale when it is destroyed. The preparation sound's
// [unit, false] event is likewise sent when its routine is stopped before the sound has played out,
// so that other units do not stay muted.
#include <algorithm>
#include <array>

#include "battle/BattleTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "battle/RoutineIds.h"
#include "battle/SkillScopeHint.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierDub.h"
#include "battle/SoldierSkill.h"
#include "core/AudioManager.h"
#include "core/FXManager.h"
#include "core/InitBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/media/Particles.h"
#include "platform/media/Renderer.h"

namespace {

using RIds = RoutineId_Soldier;
// Animation and particles of a slowed preparation run at the inverse of this, 1 / 0.02 = 50, which
// cancels a clock slowed to the same factor.
constexpr float kSlowScale = 0.02f;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }
plat::Clock& Clock() { return plat::Engine::Current().clock(); }

// Moves from b to t, fast at first and slowing towards the end. From 1 to 1.2 at x = 0.5 the cube
// is -0.125, so the result is 1 + 0.2 * 0.875 = 1.175. The clamp keeps a late frame from
// overshooting t.
float EaseOutCubic(float b, float t, float x) {
  x = std::clamp(x, 0.0f, 1.0f) - 1;
  return (t - b) * (x * x * x + 1) + b;
}
float Linear(float b, float t, float x) { return b + (t - b) * std::clamp(x, 0.0f, 1.0f); }

// Ends the slow motion this unit holds (when it still holds it), at the end of a preparation and
// whenever the release routine's frame goes before that.
struct SlowGuard {
  plat::LiveRef<Soldier> unit;
  bool active = false;
  void Release() {
    // Runs once after the preparation loop and again from the destructor; clearing the flag first
    // makes the second call do nothing.
    if (!active) return;
    active = false;
    LevelBehaviour* d = Director();
    if (!d) {
      // Without a level there is no slow motion object to clear, so the time scale is put back
      // directly.
      LocalUtils::Utils::SetTimeScale(1.0f);
      return;
    }
    Soldier* u = unit.get();
    // If another unit has become LastSlow since, the slow motion is now that unit's and must stay.
    // An empty LastSlow is cleared as well, which covers a holder that no longer exists; the
    // close-up is then skipped when the unit is gone.
    if (!d->LastSlow.get() || d->LastSlow.get() == u) {
      d->LastSlow = nullptr;
      d->SkillSlow().Clear();
      d->SkillHighlight().Clear();
      if (u) d->CameraStopCloseup(u, 0.8f);
    }
  }
  ~SlowGuard() { Release(); }
};

// Hides the preparation hint on every way out of a preparation, also when the release is stopped.
struct HintGuard {
  std::shared_ptr<Soldier::Skill::ScopeHint> hint;
  void Release() {
    if (hint) hint->StopHint();
    // Dropping the pointer makes the destructor's call do nothing after an explicit Release.
    hint.reset();
  }
  ~HintGuard() { Release(); }
};

// Sends [unit, false] of event 135 once when [unit, true] went out.
struct SoundingGuard {
  plat::LiveRef<Soldier> unit;
  bool sent = false;
  void Done() {
    if (!sent) return;
    sent = false;
    if (auto* bus = MsgCenter::instance())
      bus->Broadcast(MsgDef::Notify_MainSkillSounding, plat::Value(plat::ValueArray{plat::Value(unit.get()), plat::Value(false)}));
  }
  ~SoundingGuard() { Done(); }
};

void ShowShadow(Soldier* o, bool show) {
  if (PlaneShadow* ps = o->planeShadow.get())
    if (plat::SceneObject* sh = ps->shadow.get()) sh->SetActive(show);
}

}  // namespace

// Adds one to runningCnt for the given time. DoSkill's final wait ends only when the count is down
// to 1, so the release cannot finish before this timer, even if the action is already over.
plat::Routine Soldier::Skill::CountBootTime(float sec) {
  const std::shared_ptr<Skill> self = shared_from_this();
  const int32_t gen = releaseCnt;
  ++runningCnt;
  co_yield plat::WaitSeconds(sec);
  // A timer left over from an earlier release finds a different releaseCnt and must not lower the
  // count of the new one.
  if (releaseCnt == gen && runningCnt > 0) --runningCnt;
}

plat::Routine Soldier::Skill::PlayPrepareSound() {
  const std::shared_ptr<Skill> self = shared_from_this();
  Soldier* o = owner.get();
  AudioManager* am = AudioManager::instance();
  // With sound switched off the routine ends before the [unit, true] event, so no [unit, false] is
  // owed either.
  if (!o || (am && !am->SoundEnabled())) co_return;
  // The audit window only mutes the sound: it is still played, and its length still sets the time
  // between the two events.
  const float volume = SysDelegate::showAuditWindow && SysDelegate::showAuditWindow() ? 0.0f : 1.0f;
  float len = 0;
  if (!prepareSoundFullName.empty()) {
    // A global static collider skill plays its sound as a one-shot without the configured delay.
    len = isSCGlobal ? o->PlaySoundOneShoot(o->actChannel.get(), prepareSoundFullName, volume, false)
                     : o->PlaySound(o->actChannel.get(), prepareSoundFullName, prepareSoundDelaySec, volume, false);
  }
  if (o->dubManager) o->dubManager->DubMainSkill();
  // The guard lives in the routine's frame, so its destructor sends the closing event if the
  // routine is stopped during the wait. It is armed only after the opening event went out.
  SoundingGuard guard{plat::LiveRef<Soldier>(o)};
  if (auto* bus = MsgCenter::instance())
    bus->Broadcast(MsgDef::Notify_MainSkillSounding, plat::Value(plat::ValueArray{plat::Value(o), plat::Value(true)}));
  guard.sent = true;
  float elapsed = 0;
  // Without a sound name len stays 0, the loop is skipped and the two events follow each other in
  // the same frame.
  while (elapsed < len) {
    co_yield plat::NextFrame();
    elapsed += Clock().deltaTime();
  }
  guard.Done();
}

namespace {

// The four anchors of the preparation effects, in play order.
std::array<std::pair<const std::string*, plat::SceneObject*>, 4> PrepareAnchors(const Soldier::Skill& sk, Soldier* o) {
  // The entries point at the skill's own strings, so the array must not outlive the skill. Hand
  // and chest objects may be null; both callers skip those and empty names.
  return {{{&sk.prepareFxFullName, o->sceneObject()},
           {&sk.prepareLeftHandFxFullName, o->leftHand.get()},
           {&sk.prepareRightHandFxFullName, o->rightHand.get()},
           {&sk.prepareChestFxFullName, o->chest.get()}}};
}

}  // namespace

// slowScale 1 plays ordinary effects that stop when the skill halts. Any other value takes the
// slow path, where isSlow says whether the clock was already slowed before this release: if so the
// effects start at once, otherwise a routine waits for the slowdown. The sound routine is started
// in each case.
void Soldier::Skill::PlayPrepareFx(float slowScale, bool isSlow) {
  Soldier* o = owner.get();
  if (!o) return;
  if (slowScale != 1) {
    if (isSlow) {
      PlaySlowPrepareFX(slowScale);
    } else {
      o->StartCoroutine(PlaySlowPrepareWhenTimeScaleIsReady(slowScale));
    }
  } else if (FXManager* m = FXManager::instance()) {
    // The callback holds the skill weakly, so a playing effect does not keep it alive, and a skill
    // that is gone counts as halted.
    std::weak_ptr<Skill> weak = weak_from_this();
    auto halt = [weak] {
      auto sk = weak.lock();
      return !sk || sk->SkillHalted();
    };
    for (const auto& [name, root] : PrepareAnchors(*this, o))
      if (!name->empty() && root) m->PlayLocal(*name, root, halt, nullptr);
  }
  o->StartCoroutine(PlayPrepareSound());
}

void Soldier::Skill::PlaySlowPrepareFX(float slowScale) {
  Soldier* o = owner.get();
  if (!o) return;
  for (const auto& [name, root] : PrepareAnchors(*this, o))
    if (!name->empty() && root) PlayFxWhileSlowTime(*name, root, slowScale, true);
}

// Waits until the clock has left normal speed. Started earlier, the particles would run at 50
// times their speed with nothing to cancel it.
plat::Routine Soldier::Skill::PlaySlowPrepareWhenTimeScaleIsReady(float slowScale) {
  while (Clock().timeScale() == 1) co_yield plat::NextFrame();
  PlaySlowPrepareFX(slowScale);
}

void Soldier::Skill::PlayFxWhileSlowTime(const std::string& fxName, plat::SceneObject* root, float timeScale,
                                         bool controled) {
  FXManager* m = FXManager::instance();
  if (!m || fxName.empty()) return;
  // The start and finish callbacks share this list, so the finish can undo the speed on the very
  // systems the start changed. The live references let it pass over systems destroyed in between.
  auto systems = std::make_shared<std::vector<plat::LiveRef<plat::ParticleSystem>>>();
  auto onStart = [systems, timeScale](plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>& list) {
    for (plat::ParticleSystem* ps : list) {
      if (!ps) continue;
      ps->simulationSpeed = 1 / timeScale;
      systems->emplace_back(ps);
    }
    const InitBehaviour* scene = InitBehaviour::instance();
    const float intensity = scene ? scene->Intensity() : 1.0f;
    // The factor is the inverse of the scene's intensity, so at an intensity of 2 the material
    // gets 0.5. Without a scene it is 1.
    if (fx)
      for (plat::Renderer* r : fx->GetComponentsInChildren<plat::Renderer>(true))
        if (std::shared_ptr<plat::Material> mat = r->material()) mat->SetFloat("_LocalIntensity", 1 / intensity);
  };
  std::weak_ptr<Skill> weak = weak_from_this();
  auto halt = [weak, controled] {
    auto sk = weak.lock();
    if (!sk) return true;
    // A controlled effect ends with the preparation; an uncontrolled one goes on until the skill
    // itself is gone.
    return controled && sk->IsNotPreparing();
  };
  // Puts the speed back to 1, so that an effect object that is used again does not keep the raised
  // one.
  auto onFinish = [systems] {
    for (const auto& ps : *systems)
      if (plat::ParticleSystem* p = ps.get()) p->simulationSpeed = 1;
  };
  m->PlayLocal(fxName, root, onStart, halt, onFinish);
}

void Soldier::Skill::PlayShootFx() {
  Soldier* o = owner.get();
  FXManager* m = FXManager::instance();
  if (!o || !m) return;
  std::weak_ptr<Skill> weak = weak_from_this();
  auto halt = [weak] {
    auto sk = weak.lock();
    return !sk || sk->SkillHalted();
  };
  if (aniId >= 0 && aniId <= 19) {
    // Animation 16 shares slot 3. Ids 0 to 3 use their own slot, and the rest of the range has no
    // effect of this kind.
    const int k = aniId == 16 ? 3 : aniId;
    if (k >= 0 && k <= 3 && !shootAtkFxFullName[static_cast<size_t>(k)].empty())
      m->PlayLocal(shootAtkFxFullName[static_cast<size_t>(k)], o->sceneObject(), halt, nullptr);
  }
  // A TRIGGER_BEGIN skill passes an empty halt, so its halo is not cut off when the skill halts,
  // unlike the other effects here.
  if (!shootHaloFxFullName.empty())
    m->PlayLocal(shootHaloFxFullName, o->sceneObject(),
                 sData->triggerType == SkillData::TRIGGER_BEGIN ? FXManager::UserHalt{} : FXManager::UserHalt{halt}, nullptr);
  if (!shootFxFullName.empty()) m->PlayWorld(shootFxFullName, o->sceneObject()->position(), halt, nullptr);
  if (!shootLeftHandFxFullName.empty() && o->leftHand) m->PlayLocal(shootLeftHandFxFullName, o->leftHand.get(), halt, nullptr);
  if (!shootRightHandFxFullName.empty() && o->rightHand)
    m->PlayLocal(shootRightHandFxFullName, o->rightHand.get(), halt, nullptr);
  if (!shootChestFxFullName.empty() && o->chest) m->PlayLocal(shootChestFxFullName, o->chest.get(), halt, nullptr);
  if (!shootSoundFullName.empty()) o->PlaySound(o->actChannel.get(), shootSoundFullName, shootSoundDelaySec, 1, false);
}

// param may hold the target, the animation id and the index of a melee frame test, in that order.
// Once toEnd is set the remaining phases are skipped, but the end section still runs, so state is
// cleared and pending requests are passed on. Only a second start or a missing unit leaves the
// routine without it.
plat::Routine Soldier::Skill::DoSkill(int32_t routineId, Params param) {
  const std::shared_ptr<Skill> self = shared_from_this();
  Soldier* o = owner.get();
  if (!o) co_return;
  // The raw pointer o may dangle after a suspension, so this reference is tested after each
  // co_yield before o is used again.
  const plat::LiveRef<Soldier> unit(o);
  LevelBehaviour* d = Director();
  // A second start while the skill is running must leave before it resets the count and the
  // pending requests of the first.
  if (routining) co_return;
  routining = true;
  nextSkills.clear();
  o->peaceTime = 0;
  // Has to be read before the culling type is switched to AlwaysAnimate further down.
  if (plat::LegacyAnimation* anim = o->animation()) originCullingType = anim->cullingType;
  Skill* mainSkill = o->skills ? o->skills->MainSkill() : nullptr;
  // The final wait treats 1 as finished, so the 2 leaves one step for the action. In the earlier
  // phases a count of 0 or less means the release was called off.
  runningCnt = 2;
  int32_t lastMsgId = 0;
  CoroutineBehaviour::MsgBody lastMsgBody;
  bool toEnd = false;

  // The halving changes the skill data itself and therefore adds up: 800 becomes 400, 200 and 100
  // while halfQiCnt goes from 0 to 3, and then stays.
  if (mainSkill == this && d && d->IsHalfQiLevel() && halfQiCnt <= 2) {
    sData->triggerVal *= 0.5f;
    ++halfQiCnt;
  }
  // A refused release does not get a new number. It goes straight to the end section, which still
  // does its cleanup.
  if (canNotSkill()) {
    beInterrupted = true;
    toEnd = true;
  } else {
    beInterrupted = false;
    ++releaseCnt;
  }
  // The number of this release: parts that finish after a later release has begun leave it alone.
  const int32_t gen = releaseCnt;
  // isSkilling still belongs to another skill of the unit here; this release sets it for itself
  // only after the loop.
  while (!toEnd && o->isSkilling) {
    if (!Alive(o)) {
      o->Run(RIds::Dead, Params{});
      toEnd = true;
      break;
    }
    if (runningCnt <= 0) {
      toEnd = true;
      break;
    }
    co_yield plat::NextFrame();
    if (!unit) co_return;
  }
  Soldier* target = nullptr;
  if (!toEnd) {
    // Comes after the half-rage rule, so in this phase 200 replaces the halved value.
    if (d && d->SpecId() == 1 && d->SpecPhase == 0) sData->triggerVal = 200;
    // The weapon collision windows are driven by animation callbacks, so the animation has to
    // advance while the unit is out of view too.
    if (plat::LegacyAnimation* anim = o->animation()) anim->cullingType = plat::AnimationCulling::AlwaysAnimate;
    o->isSkilling = true;
    o->lastAtkTime = battle_time::Game();
    lastReleaseTime = battle_time::Game();
    Soldier* nowTarget = nullptr;
    // A therion passed as target is dropped, which leaves the choice to AimPerson.
    if (!param.empty())
      if (Soldier* t = param[0].AsEngine<Soldier>(); t && !t->IsTherion()) nowTarget = t;
    // Animation and frame test are taken from the request only while the skill has no animation
    // id. An index outside meleeTest leaves weaponFrameTest as it is.
    if (aniId < 0) {
      if (param.size() > 1 && param[1].IsNumber()) aniId = static_cast<int32_t>(param[1].ToInt64());
      if (param.size() > 2 && param[2].IsNumber()) {
        const int64_t k = param[2].ToInt64();
        if (k >= 0 && static_cast<size_t>(k) < o->meleeTest.size())
          weaponFrameTest = std::make_unique<LocalUtils::FrameTest>(o->meleeTest[static_cast<size_t>(k)]);
      }
    }
    if (sData->delayReleaseSec > 0) {
      co_yield plat::WaitSeconds(sData->delayReleaseSec);
      if (!unit) co_return;
    }
    if (o->IsWise())
      if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_WiseSkill,
                       plat::Value(plat::ValueArray{plat::Value(sData->name), plat::Value(o->camp == CampType::Red)}));
    // kNoPos marks a release without an aim point. Turning the unit and placing the target effect
    // both test for it, so it must be reset before aiming.
    targetPos = {kNoPos, kNoPos};
    if (sData->TargetEnemy()) {
      if (sData->LockPosition()) {
        targetPos = AimPos(sData->lockType);
      } else {
        target = AimPerson(nowTarget);
        // A door is aimed at on its edge, not at its centre: at (3, 10) with a body radius of 2
        // the aim point is (3, 8).
        if (target) targetPos = target->IsDoor() ? target->pos - plat::Vec2{0, target->bodyRadius} : target->pos;
      }
      if (targetPos.x != kNoPos) {
        const plat::Vec2 dir = targetPos - o->pos;
        // Ground positions are 2D, with y standing for world z. An aim point on the unit itself
        // gives no direction, so the unit then keeps its rotation.
        if (dir.SqrLength() > 1e-12f) o->sceneObject()->SetRotation(plat::Quat::LookRotation({dir.x, 0, dir.y}));
      }
    }
  }
  // The main skill's preparation
  if (!toEnd && mainSkill == this) {
    // Declared before the hint guard, so if the routine's frame is destroyed the hint is hidden
    // first and the slow motion ends after it.
    SlowGuard slow{unit};
    if (d) d->AddMainSkilling(o);
    const bool toSlow = MayInterruptEnemyMainSkill();
    isPreparing = true;
    HintGuard hint;
    if (prepareHint) {
      hint.hint = prepareHint;
      prepareHint->HintScope(target, targetPos);
    }
    if (d) d->SkillHighlight().Enable(o, LevelBehaviour::Highlight::Type::Release);
    const float prepareSec = sData->prepareSec;
    if (toSlow && d) {
      // Taking over LastSlow tells the guard of an earlier holder to leave the slow motion alone.
      d->LastSlow = o;
      // Must be read before SlowOne: it shows whether the clock was already slowed, which decides
      // if the effects start at once or wait.
      const float t0 = Clock().timeScale();
      d->SkillSlow().SlowOne();
      slow.active = true;
      d->CameraStartCloseup(o, prepareSec);
      PlayPrepareFx(kSlowScale, t0 < 1);
    } else {
      PlayPrepareFx(1, false);
    }
    if (prepareAniId >= 0) {
      std::weak_ptr<Skill> weak = self;
      // The frame callback returns true while isPreparing holds and so keeps the animation going.
      // Once it is false, the callback resets the raised speed and ends the animation.
      o->PlayAnimationOnce(
          prepareAniId,
          [toSlow](const std::shared_ptr<plat::AnimationState>& st) {
            if (toSlow && st) st->speed = 1 / kSlowScale;
          },
          [weak, toSlow](const std::shared_ptr<plat::AnimationState>& st) {
            auto sk = weak.lock();
            if (sk && sk->isPreparing) return true;
            if (toSlow && st) st->speed = 1;
            return false;
          },
          nullptr, false, 1);
    }
    float elapsed = 0;
    float lastReal = battle_time::Real();
    // The pulse of a Black unit grows during the first 80 percent and shrinks in the rest: with 2
    // seconds, 1.6 up and 0.4 down.
    const float halfTime = 0.8f * prepareSec;
    o->RenderLastQueue();
    bool broken = false;
    while (true) {
      // Leaving here destroys the frame, and the guards then do the cleanup that the lines after
      // the loop would have done.
      if (!unit) co_return;
      if (!Alive(o)) {
        o->Run(RIds::Dead, Params{});
        broken = true;
        break;
      }
      if (runningCnt <= 0) {
        broken = true;
        break;
      }
      if (canNotSkill()) {
        beInterrupted = true;
        broken = true;
        break;
      }
      int32_t id = 0;
      CoroutineBehaviour::MsgBody body;
      bool floatUp = false;
      // Messages are read until a FloatUp turns up. Stopping there keeps it as the last message,
      // and the end section passes it on with its body.
      while (o->GetMessage(routineId, id, body)) {
        lastMsgId = id;
        lastMsgBody = body;
        if (id == RIds::FloatUp) {
          floatUp = true;
          break;
        }
      }
      if (floatUp) {
        beInterrupted = true;
        broken = true;
        break;
      }
      float step = battle_time::Real() - lastReal;
      // While another unit holds the slow motion at a time scale of 0.02, one real second advances
      // this preparation by only 0.02 seconds.
      if (d && d->LastSlow.get() && d->LastSlow.get() != o) step *= Clock().timeScale();
      elapsed += step;
      if (elapsed >= prepareSec) break;
      lastReal = battle_time::Real();
      if (o->camp == CampType::Black) {
        // The first part eases from 1 to 1.2, the second runs back to 1. The test on halfTime and
        // the lower bound of the divisor avoid a division by zero for very short preparations.
        const float f = elapsed < halfTime ? EaseOutCubic(1, 1.2f, halfTime > 0 ? elapsed / halfTime : 1)
                                           : Linear(1.2f, 1, (elapsed - halfTime) / std::max(prepareSec - halfTime, 1e-6f));
        // The factor is applied to the stored localScale and not to the current scale, so the
        // frames do not multiply up.
        o->sceneObject()->SetLocalScale(o->localScale * f);
      }
      co_yield plat::NextFrame();
    }
    // 7.5
    o->RenderNormalQueue();
    // Needed on a broken preparation too, since the pulse may have been stopped halfway.
    o->sceneObject()->SetLocalScale(o->localScale);
    // The preparation animation polls this flag, so clearing it is what ends it.
    isPreparing = false;
    hint.Release();
    // Normal time has to be back before the action starts, because its animation and delays are
    // not sped up.
    slow.Release();
    if (d) d->SkillHighlight().DisableOne();
    if (broken) toEnd = true;
  }
  if (!toEnd) {
    mayBeInterrupted = sData->breakableAfterPrepare;
    if (HasPreEnbuff(target)) {
      while (WaitPreEnbuff()) {
        if (!Alive(o)) {
          o->Run(RIds::Dead, Params{});
          toEnd = true;
          break;
        }
        co_yield plat::NextFrame();
        if (!unit) co_return;
      }
    }
  }
  if (!toEnd) {
    // 10.1
    if (bootTime > 0) o->StartCoroutine(CountBootTime(bootTime));
    // 10.2
    std::weak_ptr<Skill> weak = self;
    // Shared by the action branches below. The number check keeps an animation that ends late from
    // finishing a newer release of the same skill.
    auto finishOne = [weak, gen] {
      if (auto sk = weak.lock(); sk && sk->releaseCnt == gen && sk->runningCnt > 0) sk->FinishOne();
    };
    if (sData->scopeType == SkillData::SCOPE_MELEE_WEAPON_BOX) {
      // The frame test keeps state between calls, so the windows of an earlier release must be
      // forgotten first.
      if (weaponFrameTest) weaponFrameTest->Clear();
      // The weapons carry the skill only for the length of the swing; the finish callback takes it
      // away again.
      if (WeaponBinder* w = o->leftWeapon.get()) w->skill = self;
      if (WeaponBinder* w = o->rightWeapon.get()) w->skill = self;
      plat::LiveRef<Soldier> u(o);
      o->PlayAnimationOnce(
          aniId,
          [weak, u](const std::shared_ptr<plat::AnimationState>&) {
            auto sk = weak.lock();
            // Without a frame test the weapons can hit during the whole animation; with one, the
            // windows below switch the collision.
            if (sk && !sk->weaponFrameTest)
              if (Soldier* s = u.get()) s->EnableWeaponCollision(true);
          },
          [weak, u](const std::shared_ptr<plat::AnimationState>& st) {
            auto sk = weak.lock();
            Soldier* s = u.get();
            // Returning false stops the swing as soon as the skill is no longer running.
            if (!sk || !s || !sk->IsRunning()) return false;
            if (!sk->weaponFrameTest || !st) return true;
            switch (sk->weaponFrameTest->Test(st->time, true)) {
              case LocalUtils::FrameTest::FirstDisable: s->EnableWeaponCollision(false); break;
              // Each opened window starts a new round, so a swing with two windows counts as two.
              case LocalUtils::FrameTest::FirstEnable:
                s->EnableWeaponCollision(true);
                s->IncRound(false);
                break;
              default: break;
            }
            return true;
          },
          [u, finishOne] {
            if (Soldier* s = u.get()) {
              s->EnableWeaponCollision(false);
              if (WeaponBinder* w = s->leftWeapon.get()) w->skill.reset();
              if (WeaponBinder* w = s->rightWeapon.get()) w->skill.reset();
            }
            finishOne();
          },
          false, o->atkSpeedFactor());
    } else if (aniId < 0) {
      // Without an animation the action counts as done at once, and only a boot time can still
      // hold the final wait.
      finishOne();
    } else {
      o->PlayAnimationOnce(
          aniId, nullptr,
          [weak](const std::shared_ptr<plat::AnimationState>&) {
            auto sk = weak.lock();
            return sk && sk->IsRunning();
          },
          finishOne, true, 1);
    }
    // 10.3
    PlayShootFx();
    // 10.4: delivery
    if (sData->IsFlySkill()) {
      // The target may disappear while the projectile is under way, so the flight gets a live
      // reference instead of the pointer.
      const plat::LiveRef<Soldier> aimed(target);
      const std::vector<float>& fly = sData->flyInfo;
      if (fly.size() >= 2) {
        multiSkillRound = 0;
        // flyInfo holds pairs of start and speed: {0, 10, 0.5, 12} launches two flights, (0, 10)
        // and (0.5, 12). A single value left over at the end is ignored. Each flight is given the
        // round number current at its launch.
        for (size_t k = 0; k + 1 < fly.size(); k += 2) {
          o->IncRound(false);
          IncMultiSkillRound();
          o->StartCoroutine(DoSkillFly(aimed, targetPos, fly[k], fly[k + 1], o->Round()));
        }
      } else {
        o->IncRound(false);
        o->StartCoroutine(DoSkillFly(aimed, targetPos, sData->flyStart, sData->flySpeed, o->Round()));
      }
    } else if (sData->scopeType == SkillData::SCOPE_STATIC_COLLIDER_BOX) {
      if (ISkillCollider* c = skillCollider.get()) {
        // A global collider is moved to the aim point before its test starts; any other stays
        // where it is.
        if (isSCGlobal && targetPos.x != kNoPos) {
          c->sceneObject()->SetPosition({targetPos.x, 0, targetPos.y});
          PlayTargetFx(targetPos);
        }
        multiSkillRound = 0;
        c->StartTest();
      }
    } else if (sData->WillDirectHitEnemy()) {
      o->IncRound(false);
      DirectHit(sData->scopeType, target, sData->hitTime, false);
      if (targetPos.x != kNoPos) PlayTargetFx(targetPos);
    }
    // 10.5
    if (!sData->IsMultiStage()) {
      // The enbuff is delayed by the hit time and looks the skill up weakly, so nothing happens if
      // the skill is gone by then.
      if (sData->TargetFriend()) DelayAction(sData->hitTime, [weak] {
          if (auto sk = weak.lock()) sk->DoEnbuff();
        }, false, false);
      if (specParams->Param().summonParam) DoSummon(targetPos);
    }
    // 10.6
    if (sData->name == "xinzhangliao1") ShowShadow(o, false);
    // The final wait
    while (true) {
      if (!unit) co_return;
      if (!Alive(o)) {
        o->Run(RIds::Dead, Params{});
        break;
      }
      if (canNotSkill()) {
        beInterrupted = true;
        break;
      }
      // The action and a boot timer, if there is one, are both done at this point.
      if (runningCnt <= 1) break;
      int32_t id = 0;
      CoroutineBehaviour::MsgBody body;
      bool leave = false;
      while (o->GetMessage(routineId, id, body)) {
        lastMsgId = id;
        lastMsgBody = body;
        if (id == RIds::FloatUp) {
          leave = true;
          break;
        }
        if (o->skills && o->skills->IsSkillMsg(id)) {
          // A request for the main skill breaks off another skill: it is stored for the parent and
          // the wait ends at once. Other skill requests are only collected, and the skill runs on.
          if (mainSkill && mainSkill != this && id == mainSkill->doSkillId) {
            nextSkills.push_back(NextSkill{id, {}});
            beInterrupted = true;
            leave = true;
            break;
          }
          const NextSkill req{id, {}};
          // The same request arriving several times is passed on once.
          if (std::find(nextSkills.begin(), nextSkills.end(), req) == nextSkills.end()) nextSkills.push_back(req);
        }
      }
      if (leave) break;
      co_yield plat::NextFrame();
    }
  }
  // The end
  if (!unit) co_return;
  if (sData->name == "xinzhangliao1") ShowShadow(o, true);
  ClearSkillState();
  // Requests read during the final wait were taken out of this routine's messages, so they have to
  // be handed to the parent or they would be lost.
  for (const NextSkill& n : nextSkills) o->PendInParent(routineId, n.skillId);
  nextSkills.clear();
  if (o->buff && o->skills) {
    int32_t next = -1;
    // Only origin skills 0 to 2 can have a follow-up from a buff. The -1 stands for none and fails
    // the test below.
    switch (o->skills->GetOriginSkillId(this)) {
      case 0: next = o->buff->trigger().WillTriggerAfterSK0(); break;
      case 1: next = o->buff->trigger().WillTriggerAfterSK1(); break;
      case 2: next = o->buff->trigger().WillTriggerAfterSK2(); break;
      default: break;
    }
    if (next >= 0 && o->skills->IsSkillMsg(next)) o->PendFirstInParent(routineId, next);
  }
  if (lastMsgId == RIds::FloatUp) o->PendFirstInParent(routineId, RIds::FloatUp, lastMsgBody);
  if (Alive(o) && d) {
    if (gradeType == GradeType::Up && d->WouldHappen(gradeUpP)) {
      o->GradeUp(gradeUp);
      // The amount is used up here, so a later release does not apply it again.
      gradeUp = 0;
    } else if (gradeType == GradeType::Clear && d->WouldHappen(gradeClearP)) {
      o->GradeClear();
    }
  }
  // The flag lets the weapon change happen only once for this skill object.
  if (!weaponChanged) {
    weaponChanged = true;
    o->ChangeWeapon(sData->leftWeaponName, sData->rightWeaponName);
  }
}
