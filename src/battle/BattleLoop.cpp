// The battle loop of the director: its subscriptions, the start of a loaded battle, and the work
// of every frame while a battle runs (crowds, waves, tap picking, the endless road) with the count
// of marching generals after the units have moved.
#include <string>

#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "battle/UnitOfValue.h"
#include "core/AudioManager.h"
#include "core/BattleDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/InitBehaviour.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace {

constexpr const char* kBattleMusic = "music_boss";
constexpr float kMusicFadeSeconds = 1.5f;
constexpr const char* kPrologueBegin = "PVE_PROLOGUE_BEGIN";
constexpr int32_t kBowAniId = 100;
constexpr const char* kBowAni = "job10_bow1";
constexpr float kBowFade = 0.15f;
// The road copies of the endless road are this long.
constexpr float kRoadCopyLength = 40;

// The unit of an event payload: the unit, or its object.
using battle_values::UnitOf;

// The unit whose body the collider belongs to (on the object or one of its parents).
Soldier* UnitOfBody(plat::SceneObject* o) {
  // A null object, or a chain of parents with no unit on it up to the root, gives null.
  for (; o; o = o->parent())
    if (Soldier* s = o->GetComponent<Soldier>()) return s;
  return nullptr;
}

}  // namespace

// ---- subscriptions ----

void LevelBehaviour::RegisterMsgCenter() {
  auto* bus = MsgCenter::instance();
  if (!bus) {
    plat::EngineLog::Error("LevelBehaviour: no event bus; the director hears no deaths, recycles or skill hints", this);
    return;
  }
  bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction(this, &LevelBehaviour::Recycle));
  bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction(this, &LevelBehaviour::OnSoldierDead));
  bus->Subscribe(MsgDef::Notify_SoldierVanish, MsgAction(this, &LevelBehaviour::OnSoldierVanish));
  bus->Subscribe(MsgDef::Notify_IfCanUseMainSkill, MsgAction(this, &LevelBehaviour::OnIfCanUseMainSkill));
  // Set only after all four subscriptions, so UnRegisterMsgCenter does nothing when there was no
  // bus to subscribe to.
  registered_ = true;
}

void LevelBehaviour::UnRegisterMsgCenter() {
  if (!registered_) return;
  // Cleared before the bus is looked up, so a second call returns at once even if the first one
  // found no bus.
  registered_ = false;
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  bus->Unsubscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction(this, &LevelBehaviour::Recycle));
  bus->Unsubscribe(MsgDef::Notify_SoldierDead, MsgAction(this, &LevelBehaviour::OnSoldierDead));
  bus->Unsubscribe(MsgDef::Notify_SoldierVanish, MsgAction(this, &LevelBehaviour::OnSoldierVanish));
  bus->Unsubscribe(MsgDef::Notify_IfCanUseMainSkill, MsgAction(this, &LevelBehaviour::OnIfCanUseMainSkill));
}

void LevelBehaviour::FirstFrame() { gameOverFx = std::make_shared<GameOverFX>(*this); }

void LevelBehaviour::OnDestroy() {
  // Done before the base tears down, so that the bus keeps no action bound to this object.
  UnRegisterMsgCenter();
  SingletonBehaviour<LevelBehaviour>::OnDestroy();
}

void LevelBehaviour::OnIfCanUseMainSkill(const plat::Value& msg) {
  // The payload is the unit followed by a number, where non-zero means true. Shorter arrays and
  // units that are not alive are ignored.
  if (!msg.IsArray() || msg.AsArray().size() < 2) return;
  const plat::ValueArray& a = msg.AsArray();
  Soldier* unit = UnitOf(a[0]);
  if (Soldier::Alive(unit)) unit->HintUseMainSkill(a[1].ToInt64() != 0);
}

// ---- the start of a loaded battle ----

void LevelBehaviour::StartBattle() {
  if (AudioManager* audio = AudioManager::instance()) {
    audio->HaltAll();
    InitBehaviour* init = InitBehaviour::instance();
    audio->PlayBg(kBattleMusic, true, kMusicFadeSeconds, init ? init->BatMusicVolume() : 1.0f);
  }
  // specId picks the way in: 5 starts the battle here, 4 leaves the start to the camera, 1 starts
  // it when the dialogue ends. Otherwise a PVE level only broadcasts its start, and the rest start
  // at once.
  if (specId == 5) {
    CameraOpen(false);
    DoStartBattle();
    return;
  }
  if (specId == 4) {
    Soldier* bowman = nullptr;
    // Searched from the back, so of several matching units the last one in the list is taken.
    for (auto it = player.rbegin(); it != player.rend() && !bowman; ++it)
      if (Soldier* s = it->get(); s && s->sceneObject()->name().find("wangyi") != std::string::npos) bowman = s;
    if (bowman) {
      bowman->BindAni(kBowAniId, kBowAni, kBowFade);
      for (const auto& ref : activeEnemy)
        if (Soldier* e = ref.get()) {
          const plat::Vec2 d = bowman->Pos() - e->Pos();
          // Turns the enemy towards the bowman on the ground plane. Two units on the same point
          // give no direction, so the old rotation stays.
          if (!(d == plat::Vec2{})) e->sceneObject()->SetRotation(plat::Quat::LookRotation({d.x, 0, d.y}));
        }
    }
    // The scripted camera starts the battle.
    CameraOpen(false);
    return;
  }
  if (specId == 1) {
    CameraOpen(true);
    // The dialogue may end after the director is gone; the live reference then gives null and
    // nothing is started.
    plat::LiveRef<LevelBehaviour> self(this);
    auto start = [self] {
      if (LevelBehaviour* d = self.get()) {
        d->DoStartBattle();
        d->CameraClearSeqWait();
      }
    };
    if (!GlobalDelegate::debate) {
      // No dialogue to play: the battle does not wait for one.
      plat::EngineLog::Warning("LevelBehaviour: no story dialogue; the prologue starts without its opening lines", this);
      start();
      return;
    }
    GlobalDelegate::debate(kPrologueBegin, nullptr, start, std::string(), true);
    return;
  }
  if (IsPVELevel()) {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PVEStart, info);
    return;
  }
  DoStartBattle();
}

void LevelBehaviour::DoStartBattle() {
  // Set before the units start, so that code run by their start already sees a running battle.
  // EveryFrame does nothing until this is true.
  gaming = true;
  if (BattleDelegate::setGaming) BattleDelegate::setGaming(true);
  // Copies: a unit's start may change the lists.
  for (const SoldierList* list : {&player, &activeEnemy, &wisePlayer, &wiseEnemy}) {
    const SoldierList units = *list;
    for (const auto& s : units) StartSoldier(s.get());
  }
  if (specId != 5) return;
  for (const auto& ref : activeEnemy)
    if (Soldier* e = ref.get()) {
      // These enemies were started above with the others, so routines begun by that start are
      // stopped here too before the object is switched off.
      e->StopAllRoutines();
      if (plat::CharacterController* c = e->cc.get()) c->SetEnabled(false);
      e->sceneObject()->SetActive(false);
    }
}

// ---- every frame ----

void LevelBehaviour::ProduceSoldier(std::vector<std::shared_ptr<FlockBase>>& flocks, bool createStart) {
  // Works from the back of the list: a wave that returns false is finished and the one before it
  // gets its turn in the same frame. With waves A, B, C, where C returns false and B true, C is
  // removed, B stays last and A is not asked.
  while (!flocks.empty()) {
    // The wave may be dropped by what it starts (a clean-up): keep it alive for its own call.
    std::shared_ptr<FlockBase> last = flocks.back();
    if (last->PlaceSoldier(createStart)) break;
    // The call may have emptied the list or added a wave behind this one, so the last entry is
    // removed only if it is still the wave that was asked.
    if (!flocks.empty() && flocks.back() == last) flocks.pop_back();
  }
}

void LevelBehaviour::EveryFrame() {
  if (!gaming) return;
  QualityManager::DetectOnUpdate();
  DealWithCrowd(crowdPlayer);
  DealWithCrowd(crowdEnemy);
  ProduceSoldier(playerFlock, true);
  if (specId == 0) ProduceSoldier(enemyFlock, true);
  // This gate covers the endless road as well, which moves only in a mode that also allows tap
  // picking.
  if (!CanTapPick(mode)) return;
  PickTapped();
  if (mode == Mode::PVE_ALLWAYSATTACK) LeapfrogRoad();
}

void LevelBehaviour::PickTapped() {
  plat::InputState& input = plat::InputState::Current();
  const bool touching = input.touchCount() > 0;
  if (!touching && !input.GetMouseButton(0)) return;
  plat::Camera* camera = seams().battleCamera ? seams().battleCamera() : nullptr;
  if (!camera) return;
  // A touch wins over the mouse. There is no check for a new press, so the broadcast below repeats
  // in each frame while a finger stays on a unit.
  const plat::Vec2 pointer = touching ? input.GetTouch(0).position : input.mousePosition();
  const auto hit = plat::Physics::Raycast(camera->ScreenPointToRay(pointer), plat::Physics::kInfinity,
                                          LayerManager::GetLayerMask(LayerManager::Body));
  if (!hit || !hit->collider) return;
  Soldier* unit = UnitOfBody(hit->collider->sceneObject());
  if (!Soldier::Alive(unit)) return;
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_ClickWujiang, plat::Value(unit->sceneObject()));
}

void LevelBehaviour::LeapfrogRoad() {
  plat::SceneObject* root = scene.get();
  if (!root || !pveATSceneTest.IsReady()) return;
  const float z = seams().camInvisibleBeginZ ? seams().camInvisibleBeginZ() : 0.0f;
  for (size_t i = root->childCount(); i-- > 0;) {
    plat::SceneObject* child = root->GetChild(i);
    // A copy at local z 80 ends at 120 and moves once the camera's z is more than INVISIBLE_OFFSET
    // beyond that. With zOffset at 200 it lands at 200 and zOffset becomes 240, so a second copy
    // moved in the same pass lines up behind it.
    if (child->localPosition().z + kRoadCopyLength < z - INVISIBLE_OFFSET) {
      child->SetLocalPosition({0, 0, zOffset});
      zOffset += kRoadCopyLength;
    }
  }
}

void LevelBehaviour::LateFrame() {
  int32_t n = 0;
  for (const auto& ref : player)
    if (Soldier* s = ref.get(); Soldier::Alive(s) && s->IsWujiang() && s->StateOfMove() == Soldier::MoveState::Forward &&
                                s->Movable())
      ++n;
  // Stored once after the loop, so readers never see a partial count.
  forwardBossPlayerCnt = n;
}
