// How a unit leaves the battle: the dead state (the death the killing blow asked for, event 112,
// the body sinking, event 113), the revival of the one summon that stays bound to its general, the
// victory and defeat poses the director asks for at the end of a battle, and the voice lines.
//
// Random draws: only the engine's unseeded source (the start time of the defeat pose and of the
// revival's follow clip), never the battle's seeded generator.
#include <cmath>
#include <memory>

#include "battle/BuffFxPlayer.h"
#include "battle/FightHUDInfoType.h"
#include "battle/InternalTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierDub.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/FXManager.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/ResDelegate.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/physics/CharacterController.h"
#include "resources/ResTableContainer.h"

namespace {

using RTC = ResTableContainer;

using Ids = RoutineId_Soldier;
using Params = CoroutineBehaviour::Params;
using DieType = Soldier::DieType;

constexpr const char* kLinkedGeneral = "wujiang_huangyueying";
constexpr const char* kLinkedSummon = "zhaohuan_huangyueying2_huli";
// Searched for anywhere in the model name, so it also matches kLinkedSummon, which is otherwise
// compared in full.
constexpr const char* kLinkedSummonPrefix = "zhaohuan_huangyueying2";
constexpr float kDefaultPushDist = 3;
constexpr float kDefaultPushSec = 0.3f;
// Eight frames of 0.1 lower the body by 0.8 in all. The sinking is counted in frames, so its
// duration follows the frame rate.
constexpr int32_t kSinkFrames = 8;
constexpr float kSinkStep = 0.1f;
constexpr float kReviveRunSec = 0.6f;
constexpr float kReviveFollowSec = 5;
constexpr float kBehindOwner = 1.5f;
constexpr float kRightOfOwner = 1;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }

void BroadcastUnit(int32_t id, Soldier* s) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(id, plat::Value(s->sceneObject()));
}

// A missing or non-numeric entry gives the default, so a death request may leave out its trailing
// values.
double Num(const Params& p, size_t i, double def) { return i < p.size() && p[i].IsNumber() ? p[i].ToDouble(def) : def; }

// A ground direction carried as [x, y]; def when the entry is not one.
plat::Vec2 Dir(const Params& p, size_t i) {
  // A malformed entry gives the zero vector, which the blow-away case takes as no direction and so
  // keeps the unit's rotation.
  if (i >= p.size() || !p[i].IsArray()) return {};
  const plat::ValueArray& a = p[i].AsArray();
  if (a.size() < 2 || !a[0].IsNumber() || !a[1].IsNumber()) return {};
  return {static_cast<float>(a[0].ToDouble()), static_cast<float>(a[1].ToDouble())};
}

// The last unit of the list whose model name passes the test, alive or not as asked.
template <class Test>
Soldier* LastOf(const LevelBehaviour::SoldierList& list, Test test) {
  // Counts down with an unsigned index: the test happens before the decrement takes effect in the
  // body, so an empty list is skipped and index 0 is still visited.
  for (size_t i = list.size(); i-- > 0;)
    if (Soldier* u = list[i].get(); u && test(u)) return u;
  return nullptr;
}

std::shared_ptr<const plat::AudioClip> CachedClip(const std::string& name) {
  if (name.empty() || !ResDelegate::sharedAudioClip) return nullptr;
  std::shared_ptr<plat::AudioClipAsset> a = ResDelegate::sharedAudioClip(name);
  // A clip that is not available leaves the voice line null, and Say then skips it silently.
  if (!a || !a->alive()) return nullptr;
  return std::make_shared<const plat::AudioClip>(plat::AudioClip{name, a->length, a->frequency, a->channels});
}

bool SoundOn() {
  AudioManager* m = AudioManager::instance();
  // With no audio manager, sound counts as on.
  return !m || m->SoundEnabled();
}

}  // namespace

// ---- voices ----

Soldier::DubManager::DubManager(std::string name, plat::AudioSource* channel)
    : soldierName(std::move(name)), dubChannel(channel) {
  std::shared_ptr<IResTable> t = RTC::GetTable(RTC::dub_tbl);
  std::optional<IResTable::Texts> row = t ? t->GetRowAll(soldierName) : std::nullopt;
  // A unit without a row keeps its clips unset, so each of its lines answers 0.
  if (!row) return;
  // The order of both arrays follows the table columns, which come in pairs of clip and delay:
  // index 2 reads columns 4 and 5 for dubAtk1. Reordering one array alone would mix up lines and
  // delays.
  std::shared_ptr<const plat::AudioClip>* clips[] = {&dubMainSkill, &dubWin, &dubAtk1, &dubAtk2,
                                                     &dubAtk3,      &dubAtk4, &dubHurt, &dubDie};
  float* delays[] = {&dubMainSkillDelay, &dubWinDelay, &dubAtk1Delay, &dubAtk2Delay,
                     &dubAtk3Delay,      &dubAtk4Delay, &dubHurtDelay, &dubDieDelay};
  for (size_t k = 0; k < 8; ++k) {
    const size_t c = 2 * k;
    if (c >= row->size() || (*row)[c].empty()) continue;
    *clips[k] = CachedClip((*row)[c]);
    // The delay is read when its clip was found; text that does not parse gives 0.
    if (*clips[k] && c + 1 < row->size()) *delays[k] = LocalUtils::Utils::TryParse((*row)[c + 1], 0.0f);
  }
}

// The unit has one voice channel, so a new line cuts off the one playing. The answer is the clip
// length without the delay, or 0 when nothing was played.
float Soldier::DubManager::Say(const std::shared_ptr<const plat::AudioClip>& clip, float delay, float volume) {
  plat::AudioSource* ch = dubChannel.get();
  if (!clip || !ch || !SoundOn()) return 0;
  ch->Stop();
  ch->clip = clip;
  ch->volume = volume;
  ch->PlayDelayed(delay);
  return clip->length;
}

float Soldier::DubManager::DubAtk(int32_t atkAniId) {
  // Keyed by animation id, not by attack number: the fourth line belongs to clip 16. Other clips
  // have no attack line.
  switch (atkAniId) {
    case 0:
      return Say(dubAtk1, dubAtk1Delay, ATK_VOLUME);
    case 1:
      return Say(dubAtk2, dubAtk2Delay, ATK_VOLUME);
    case 2:
      return Say(dubAtk3, dubAtk3Delay, ATK_VOLUME);
    case 16:
      return Say(dubAtk4, dubAtk4Delay, ATK_VOLUME);
    default:
      return 0;
  }
}

float Soldier::DubManager::DubHurt() { return Say(dubHurt, dubHurtDelay, ATK_VOLUME); }
float Soldier::DubManager::DubDie() { return Say(dubDie, dubDieDelay, LINE_VOLUME); }
float Soldier::DubManager::DubWin() { return Say(dubWin, dubWinDelay, LINE_VOLUME); }
float Soldier::DubManager::DubMainSkill() { return Say(dubMainSkill, dubMainSkillDelay, LINE_VOLUME); }

void Soldier::DubManager::StopDub() {
  if (plat::AudioSource* ch = dubChannel.get()) ch->Stop();
}

// ---- death ----

plat::Routine Soldier::DoDead(int32_t routineId, Params param) {
  LevelBehaviour* d = Director();
  const std::string& name = sceneObject()->name();
  // The linked pair.
  if (d && name == kLinkedGeneral) {
    // When the general dies, the last matching summon of its camp has its life set to 0, so it
    // does not outlive the general.
    if (Soldier* s = LastOf(d->GetUs(camp), [](Soldier* u) {
          return u->sceneObject()->name().find(kLinkedSummonPrefix) != std::string::npos;
        }))
      if (s->fightData) s->SetLife(0);
  }
  if (d && name == kLinkedSummon) {
    // While its general lives, the summon turns to the revival instead of dying. This comes before
    // the dead event, so no death is announced.
    if (Soldier* g = LastOf(d->GetUs(camp), [](Soldier* u) { return u->sceneObject()->name() == kLinkedGeneral && Alive(u); })) {
      Run(Ids::AutoRevive, Params{plat::Value(g)});
      co_return;
    }
  }
  // The death body. Castle attackers and an empty body die where they stand.
  DieType type = DieType::Normal;
  if (!param.empty() && !IsCastleAttacker()) {
    // The death type may arrive as the enum or as a plain number; anything else keeps the normal
    // death.
    if (param[0].IsEnumOf<DieType>())
      type = param[0].AsEnum<DieType>();
    else if (param[0].IsNumber())
      type = static_cast<DieType>(param[0].ToInt64());
  }
  if (type == DieType::FloatUp) {
    // A unit not yet in the air is sent up first, with force, seconds and gravity from entries 1
    // to 3. The yield lets that routine take over before the wait below.
    if (GetState(Ids::FloatUp) != State::Running) {
      PushRunImmediate(routineId, Ids::FloatUp,
                       Params{plat::Value(static_cast<float>(Num(param, 1, 0))), plat::Value(static_cast<float>(Num(param, 2, 0))),
                              plat::Value(static_cast<float>(Num(param, 3, 0)))});
      co_yield plat::NextFrame();
    }
    // Already in the air: the running float-up lands the unit first; the death goes on then (a
    // fixed wait here would hold the end of the battle with a unit neither dead nor removed).
    while (GetState(Ids::FloatUp) == State::Running) co_yield plat::NextFrame();
  }
  // State is cleared after landing, since clearing it earlier could disturb the float-up this
  // routine waits for.
  ClearState();
  if (plat::AudioSource* ch = dubChannel.get()) ch->Stop();
  BroadcastUnit(MsgDef::Notify_SoldierDead, this);
  // A door plays its broken clip and stays: it does not sink and sends no vanish event.
  if (IsDoor()) {
    Play(2, false, true);
    co_return;
  }
  int32_t clip = 8;
  switch (type) {
    case DieType::Push:
    case DieType::CirclePush:
      // The push runs beside the death clip, not before it, with default distance and time when
      // the request gives none.
      StartCoroutine(DoPushback(Dir(param, 1), static_cast<float>(Num(param, 2, kDefaultPushDist)),
                                static_cast<float>(Num(param, 3, kDefaultPushSec)), false));
      break;
    case DieType::BlowAway:
    case DieType::CircleBlowAway: {
      clip = 9;
      const plat::Vec2 dir = Dir(param, 1);
      // A direction of almost zero length cannot be normalised, so the unit keeps its rotation.
      if (dir.SqrLength() > 1e-12f) {
        const plat::Vec2 n = dir.Normalized();
        // The body faces back against the direction it is blown: for (1, 0) it looks along (-1, 0,
        // 0).
        sceneObject()->SetRotation(plat::Quat::LookRotation({-n.x, 0, -n.y}));
      }
      break;
    }
    case DieType::FloatUp:
      clip = 9;
      break;
    default:
      break;
  }
  // The flag is shared with the callback, which may still exist after this routine has been
  // stopped and its locals are gone.
  auto done = std::make_shared<bool>(false);
  PlayAniOnceWithFx(clip, true, nullptr, nullptr, [done] { *done = true; }, true, 1);
  PlaySound(clip);
  while (!*done) co_yield plat::NextFrame();
  // Hidden before the body sinks, so that no shadow stays on the ground above it.
  if (PlaneShadow* sh = planeShadow.get()) sh->Hide();
  for (int32_t k = 0; k < kSinkFrames; ++k) {
    // The position is read again each frame, so sideways movement from a push still running is
    // kept.
    const plat::Vec3 p = sceneObject()->position();
    sceneObject()->SetPosition({p.x, p.y - kSinkStep, p.z});
    co_yield plat::NextFrame();
  }
  if (plat::LegacyAnimation* anim = animation()) anim->Stop();
  // Sent last, after the body has sunk and its animation has stopped; Notify_SoldierDead went out
  // before the death clip.
  BroadcastUnit(MsgDef::Notify_SoldierVanish, this);
}

// ---- revival of the linked summon ----

plat::Routine Soldier::DoAutoRevive(int32_t, Params param) {
  // Serves as both the length of the follow phase and the number of healing steps in OnReviveHp.
  autoReviveSec = kReviveFollowSec;
  if (sceneObject()->name() != kLinkedSummon) co_return;
  plat::LiveRef<Soldier> owner(param.empty() ? nullptr : param[0].AsEngine<Soldier>());
  // One point makes the unit alive again. OnReviveHp allows for this point in its last step.
  if (fightData) SetLife(1);
  if (buff)
    buff->Enable(SkillData::BuffIds::invincible, this, nullptr, 0, -1);
  // The controller is off while the unit is placed directly on its spot; it is switched on again
  // after the follow phase.
  if (cc) cc->SetEnabled(false);
  Play(5, false, true);
  const plat::Vec2 start = pos;
  // The spot is 1.5 behind and 1 to the right of the owner, measured by the camp's directions and
  // not by where the owner faces.
  auto spotBehind = [this](Soldier* o) {
    return o->pos - LevelBehaviour::GetForward(camp) * kBehindOwner + LevelBehaviour::GetRight(camp) * kRightOfOwner;
  };
  // The logical position and the scene object must move together; the ground position's y becomes
  // the scene's z.
  auto placeAt = [this](plat::Vec2 p) {
    pos = p;
    sceneObject()->SetPosition({p.x, 0, p.y});
  };
  // DoDead turns back to a revival when it finds a living general, so starting it after the
  // owner's death lets the summon really die.
  auto dieForGood = [this] {
    if (fightData) SetLife(0);
    Run(Ids::Dead, Params{});
  };
  for (float elapsed = 0; elapsed < kReviveRunSec; elapsed += InternalTime::deltaTime()) {
    Soldier* o = owner.get();
    if (!Alive(o)) {
      dieForGood();
      co_return;
    }
    const plat::Vec2 spot = spotBehind(o);
    if (pos == spot) break;
    // The target is recomputed each frame because the owner may move. After 0.3 of the 0.6 seconds
    // the unit is halfway between its start and the current spot.
    placeAt(start + (spot - start) * (elapsed / kReviveRunSec));
    co_yield plat::NextFrame();
  }
  // Set before the healing routine starts, so that its finish callback cannot be overwritten by
  // this line.
  reviving = true;
  StartCoroutine(OnReviveHp(owner.get(), [this] { reviving = false; }));
  // Ends when the time is up or when healing finishes, whichever comes first.
  for (float elapsed = 0; elapsed < autoReviveSec && reviving; elapsed += InternalTime::deltaTime()) {
    Soldier* o = owner.get();
    if (!Alive(o)) {
      dieForGood();
      co_return;
    }
    // The summon copies its owner's movement, with clip 13 while the owner advances or seeks and
    // clip 6 otherwise.
    if (o->moveState == MoveState::Forward || o->moveState == MoveState::Seek)
      Play(13, false, true);
    else
      Play(6, true, true);
    const plat::Vec2 spot = spotBehind(o);
    // No facing can be derived when both stand on the same point, so the turn is skipped.
    if (!(pos == o->pos)) FaceTo(o->pos - pos);
    placeAt(spot);
    co_yield plat::NextFrame();
  }
  if (buff)
    buff->Terminate(SkillData::BuffIds::invincible);
  if (cc) cc->SetEnabled(true);
  LevelBehaviour* d = Director();
  // With no enemies left the summon idles; otherwise it rejoins the advance.
  if (d && d->NoEnemy(camp))
    Run(Ids::Idle, Params{});
  else
    Run(Ids::Move, Params{plat::Value(MoveState::Forward)});
}

plat::Routine Soldier::OnReviveHp(Soldier* ownerUnit, std::function<void()> onFinish) {
  plat::LiveRef<Soldier> owner(ownerUnit);
  const int32_t n = static_cast<int32_t>(autoReviveSec);
  const int64_t startLife = StartLife();
  const auto step = static_cast<int64_t>(static_cast<double>(startLife) / n);
  // The last step takes up the division remainder, less the one point already given. With a start
  // life of 1003 and 5 steps, four steps of 200 and one of 202 raise life from 1 to 1003.
  const int64_t lastStep = startLife - step * (n - 1) - 1;
  if (buff && buff->bufFx) buff->bufFx->Play(SkillData::BuffIds::heal);
  for (int32_t i = 0; i < n; ++i) {
    // The owner is checked before each step, so a revival whose owner has fallen ends in death
    // without calling onFinish.
    if (!Alive(owner.get())) {
      if (fightData) SetLife(0);
      if (buff && buff->bufFx) buff->bufFx->Stop(SkillData::BuffIds::heal);
      Run(Ids::Dead, Params{});
      co_return;
    }
    const int64_t amount = i == n - 1 ? lastStep : step;
    if (!fightData) break;
    SetLife(fightData->life + amount);
    // Life gained from elsewhere may push the sum past the start life. It is then cut back and
    // healing ends early, still reaching the cleanup and onFinish below.
    if (fightData->life > startLife) {
      SetLife(startLife);
      break;
    }
    if (GlobalDelegate::showFightHUDText) {
      LevelBehaviour* d = Director();
      GlobalDelegate::showFightHUDText(this, d ? d->FromLeftToRight(camp) : camp == CampType::Red,
                                       FightHUDInfoType::HealHp, static_cast<int32_t>(amount));
    }
    if (auto* bus = MsgCenter::instance())
      bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                     plat::Value(plat::ValueArray{plat::Value(sceneObject()), plat::Value(HitDamType::Normal),
                                                  plat::Value(static_cast<int32_t>(-amount))}));
    // The wait follows the last step too, so a full revival reports its end about one second after
    // the final gain.
    co_yield plat::WaitSeconds(1);
  }
  if (buff && buff->bufFx) buff->bufFx->Stop(SkillData::BuffIds::heal);
  if (onFinish) onFinish();
}

// ---- victory and defeat ----

void Soldier::Win(bool dub, bool waitSkillToFinish) { StartCoroutine(DoWin(dub, waitSkillToFinish)); }

plat::Routine Soldier::DoWin(bool dub, bool waitSkillToFinish) {
  if (!IsAlive()) co_return;
  if (waitSkillToFinish)
    while (isSkilling) co_yield plat::NextFrame();
  RecycleState(false);
  if (dub && dubManager) dubManager->DubWin();
  // Clip 11 is an optional lead-in, played to its end; models without it go straight to the clip
  // in PlayWin2.
  if (HasAni(11)) {
    auto done = std::make_shared<bool>(false);
    PlayAniOnceWithFx(11, true, nullptr, nullptr, [done] { *done = true; }, true, 1);
    while (!*done) co_yield plat::NextFrame();
  }
  PlayWin2();
}

void Soldier::PlayWin2() {
  Play(12, false, true);
  // All victors take the pose, but the effect is kept to the Red camp and to bosses.
  if (camp != CampType::Red && !IsBoss()) return;
  std::optional<std::string> fx = GetFxName(12);
  if (fx && !fx->empty())
    if (FXManager* m = FXManager::instance()) m->PlayLocal(*fx, sceneObject(), nullptr, nullptr);
}

void Soldier::Lose() {
  // The dead keep their death state and take no defeat pose.
  if (!IsAlive()) return;
  RecycleState(true);
  Play(6, true, true);
}
