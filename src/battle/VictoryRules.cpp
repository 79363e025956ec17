// The end of a battle in the director: deaths and the modes' end rules, the end routine with the
// battle-end record and the poses, and the clean-up of the field when the battle is left.
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "battle/UnitOfValue.h"
#include "core/AudioManager.h"
#include "core/BattleDelegate.h"
#include "core/FXManager.h"
#include "core/InitBehaviour.h"
#include "core/LightmapWrapper.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "core/SysDelegate.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleEnd.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceUpdateManager.h"

namespace {

// The end routine waits this long in game time before it hands the record on.
constexpr double kEndDelaySeconds = 2;

using battle_values::UnitOf;

void Remove(LevelBehaviour::SoldierList& list, const Soldier* unit) {
  std::erase_if(list, [unit](const plat::LiveRef<Soldier>& s) { return s.get() == unit; });
}

// A 64-bit life difference in a 32-bit field: saturated at the field's range.
int32_t Saturate32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

plat::Routine EndAtOnce() { co_return; }

std::shared_ptr<PlayerInfoOnBattleEnd> PlayerEntry(const Soldier& s, bool alive) {
  auto e = std::make_shared<PlayerInfoOnBattleEnd>();
  e->name = s.sceneObject()->name();
  e->killCnt = s.KillCnt();
  e->bloodLoss = Saturate32(alive ? s.TotalLife() - s.Hp() : s.TotalLife());
  if (alive) e->lq = s.RageVal();
  e->totalDam = s.TotalDam();
  e->normalDam = s.NormalDam();
  e->totalTreatmen = s.TotalTreatment();
  e->skillTotalDams = s.GetSkillDamage();
  e->star = s.Star();
  e->breakLevel = s.breakLevel();
  e->alive = alive;
  return e;
}

std::shared_ptr<EnemyInfoOnBattleEnd> EnemyEntry(const Soldier& s, bool alive) {
  auto e = std::make_shared<EnemyInfoOnBattleEnd>();
  e->name = s.sceneObject()->name();
  if (alive) {
    e->bloodLoss = s.TotalLife() - s.Hp();
    e->bloodLossThisRound = s.StartLife() - s.Hp();
    e->flockId = s.FlockId;
    e->rowId = s.RowId;
    e->colId = s.ColId;
    e->lq = s.RageVal();
    e->isWujiang = s.IsWujiang() || s.IsTherion();
  } else {
    e->bloodLoss = s.TotalLife();
    e->bloodLossThisRound = s.StartLife();
    e->isWujiang = true;
  }
  e->alive = alive;
  e->totalDam = s.TotalDam();
  e->normalDam = s.NormalDam();
  e->totalTreatmen = s.TotalTreatment();
  e->skillTotalDams = s.GetSkillDamage();
  e->star = s.Star();
  e->breakLevel = s.breakLevel();
  return e;
}

}  // namespace

// ---- deaths ----

void LevelBehaviour::OnSoldierDead(const plat::Value& msg) {
  Soldier* unit = UnitOf(msg);
  if (!unit) return;
  auto* bus = MsgCenter::instance();
  if (unit->camp == CampType::Black) {
    PlaySoulFx(unit->Pos());
    if (unit->IsCastleAttacker()) --enemyCastleAttackerCnt;
    if (FlockBase::CountsAsBoss(unit->camp, unit->flag)) {
      --activeEnemyBossCnt;
      if (!deadEnemyBossFirst) {
        deadEnemyBossFirst = true;
        if (bus) bus->Broadcast(MsgDef::Notify_TeamFirstDead, plat::Value(CampType::Black));
      }
    }
    Remove(activeEnemy, unit);
  } else {
    if (FlockBase::CountsAsBoss(unit->camp, unit->flag)) {
      --playerBossCnt;
      if (!deadPlayerBossFirst) {
        deadPlayerBossFirst = true;
        if (bus) bus->Broadcast(MsgDef::Notify_TeamFirstDead, plat::Value(CampType::Red));
      }
    }
    Remove(player, unit);
  }
  deading.emplace_back(unit);
  if (specId == 5) {
    OnSoldierVanish(msg);
    return;
  }
  if (specId == 1) {
    if (SpecPhase == 1 && playerBossCnt <= 0) StartRoutine("OnPrologueEnd", OnPrologueEnd());
    if (SpecPhase == 0 && activeEnemy.empty() && enemyFlock.size() == 1)
      StartRoutine("DoWaitBossZhangJiao", DoWaitBossZhangJiao());
    return;
  }
  TestEndRule();
}

void LevelBehaviour::TestEndRule() {
  const bool doorDown = defTarget.get() && !defTarget->IsAlive();
  switch (mode) {
    case Mode::PVP:
    case Mode::PVE_LIEZHUAN:
    case Mode::PVP_TONGTIAN:
    case Mode::PVE_HEROS:
      if (playerBossCnt <= 0) return OnGameOver(GameOverType::Lose);
      if (activeEnemyBossCnt <= 0) return OnGameOver(GameOverType::Win);
      return;
    case Mode::PVE_DEF:
      if (doorDown) return OnGameOver(GameOverType::Lose);
      if (enemyCastleAttackerCnt <= 0) return OnGameOver(GameOverType::Win);
      return;
    case Mode::PVE_SIEGE:
      if (doorDown) return OnGameOver(GameOverType::Win);
      if (playerBossCnt <= 0) return OnGameOver(GameOverType::Lose);
      return;
    default:
      if (playerBossCnt < 1) return OnGameOver(GameOverType::Lose);
      if (NoEnemy(CampType::Red)) return OnGameOver(GameOverType::Win);
      return;
  }
}

void LevelBehaviour::OnSoldierVanish(const plat::Value& msg) {
  if (Soldier* unit = UnitOf(msg)) Cache(unit);
}

bool LevelBehaviour::NoActiveEnemy(CampType camp) const {
  return camp == CampType::Red ? activeEnemy.empty() : player.empty();
}

int32_t LevelBehaviour::GetActiveEnemyBossCnt(CampType camp) const {
  return camp == CampType::Red ? activeEnemyBossCnt : playerBossCnt;
}

// ---- the end of the battle ----

void LevelBehaviour::OnGameOver(GameOverType goType) {
  if (!gaming) return;
  if (BattleDelegate::setGaming) BattleDelegate::setGaming(false);
  gaming = false;
  StartRoutine("DoGameOver", DoGameOver(goType));
}

std::shared_ptr<BattleEndInfo> LevelBehaviour::MakeBattleEndInfo(GameOverType goType) {
  auto end = std::make_shared<BattleEndInfo>();
  end->info = info;
  end->isWin = goType == GameOverType::Win;
  end->bSkip = goType == GameOverType::Skip;
  end->url = url;

  // The player's generals and therions; the kills of the other units are shared among them.
  int32_t soldierKills = 0;
  for (const auto& ref : player) {
    Soldier* s = ref.get();
    if (!s) continue;
    if (s->IsWujiang() || s->IsTherion())
      end->playerInfo.push_back(PlayerEntry(*s, true));
    else
      soldierKills += s->KillCnt();
  }
  auto fallen = [&](Soldier* s) {
    if (!s || s->camp != CampType::Red) return;
    if (s->IsWujiang() || s->IsTherion())
      end->playerInfo.push_back(PlayerEntry(*s, false));
    else
      soldierKills += s->KillCnt();
  };
  for (const auto& ref : deading) fallen(ref.get());
  for (const auto& [key, list] : inactive)
    for (const auto& ref : list) fallen(ref.get());
  end->alivePlayerCnt = static_cast<int32_t>(
      std::count_if(end->playerInfo.begin(), end->playerInfo.end(), [](const auto& e) { return e->alive; }));

  // The enemies: the current wave's unplaced units, the field, then the fallen generals.
  if (!enemyFlock.empty()) enemyFlock.back()->ExtractInactiveTo(end->enemyInfo);
  for (const auto& ref : activeEnemy)
    if (Soldier* s = ref.get()) end->enemyInfo.push_back(EnemyEntry(*s, true));
  auto fallenEnemy = [&](Soldier* s) {
    if (s && s->camp == CampType::Black && (s->IsWujiang() || s->IsTherion()))
      end->enemyInfo.push_back(EnemyEntry(*s, false));
  };
  for (const auto& ref : deading) fallenEnemy(ref.get());
  for (const auto& [key, list] : inactive)
    for (const auto& ref : list) fallenEnemy(ref.get());
  std::stable_sort(end->enemyInfo.begin(), end->enemyInfo.end(), [](const auto& a, const auto& b) {
    return std::tie(a->flockId, a->rowId, a->colId) < std::tie(b->flockId, b->rowId, b->colId);
  });
  end->nowEnemyFlockId = totalEnemyFlockCnt - static_cast<int32_t>(enemyFlock.size());

  // K soldier kills over n entries: K / n each, the remainder one each from the last entry back.
  const auto n = static_cast<int32_t>(end->playerInfo.size());
  if (n > 0) {
    const int32_t share = soldierKills / n;
    const int32_t rest = soldierKills % n;
    for (int32_t i = 0; i < n; ++i) end->playerInfo[static_cast<size_t>(i)]->killCnt += share + (i >= n - rest ? 1 : 0);
  }
  return end;
}

plat::Routine LevelBehaviour::DoGameOver(GameOverType goType) {
  std::shared_ptr<BattleEndInfo> end = MakeBattleEndInfo(goType);
  int32_t kills = 0;
  for (const auto& e : end->playerInfo) kills += e->killCnt;
  auto* bus = MsgCenter::instance();
  if (bus) bus->Broadcast(MsgDef::Notify_EndCombo, plat::Value(kills));

  if (goType == GameOverType::Win) {
    const SoldierList enemies = activeEnemy;
    for (const auto& ref : enemies)
      if (Soldier* e = ref.get()) e->Lose();
    if (IsSpecialWinBattle()) {
      co_yield PlaySpecialWin();
    } else {
      // Named first: GCC 12 destroys a routine made in a conditional expression of a co_yield
      // twice (a freed routine frame handed out again, found in the release build).
      plat::Routine flash = gameOverFx ? gameOverFx->DoGameOverShowWin() : EndAtOnce();
      co_yield std::move(flash);
      ClearFX();
      const SoldierList units = player;
      const auto cnt = static_cast<int32_t>(units.size());
      // The speaker, by the engine's unseeded random; a therion hands it to the first unit, or, when
      // it is the first, to another one. A side of one therion has nobody to speak.
      int32_t speaker = -1;
      if (cnt > 0) {
        speaker = plat::Random::Range(0, cnt);
        Soldier* picked = units[static_cast<size_t>(speaker)].get();
        if (picked && picked->IsTherion()) {
          if (speaker != 0)
            speaker = 0;
          else
            speaker = cnt > 1 ? plat::Random::Range(1, cnt) : -1;
        }
      }
      for (int32_t i = cnt - 1; i >= 0; --i)
        if (Soldier* s = units[static_cast<size_t>(i)].get()) s->Win(i == speaker, true);
    }
  } else if (goType == GameOverType::Lose || goType == GameOverType::TimeOut || goType == GameOverType::Skip) {
    ClearFX();
    const SoldierList units = player;
    for (const auto& ref : units)
      if (Soldier* s = ref.get()) s->Lose();
    const SoldierList enemies = activeEnemy;
    for (const auto& ref : enemies)
      if (Soldier* e = ref.get()) e->Win(false, false);
  }
  co_yield plat::WaitSeconds(kEndDelaySeconds);
  if ((bus = MsgCenter::instance())) bus->Broadcast(MsgDef::Notify_BattleEnd, plat::Value(end));
}

// ---- clean-up ----

void LevelBehaviour::ClearFX() {
  skillSlow.Clear();
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (SysDelegate::clearHudText) SysDelegate::clearHudText();
  highlight.Clear();
}

void LevelBehaviour::ClearState() {
  if (specDeamon.Running()) StopRoutine(specDeamon);
  specDeamon = plat::RoutineRef();
  // The souls in flight and the boss entrance of scripted level 1 belong to the field.
  StopRoutine(kSoulFlight);
  StopRoutine("DoWaitBossZhangJiao");
  // So does the end of a battle left before its end record went out: run on, it would end the next
  // battle with this one's record.
  StopRoutine("DoGameOver");
  playerBossCnt = activeEnemyBossCnt = enemyCastleAttackerCnt = soulPlayingCnt = 0;
  crowdPlayer.clear();
  crowdEnemy.clear();
  // Every unit of the battle goes back: the field, the pool and the dying.
  auto recycleAll = [](SoldierList& list) {
    const SoldierList units = std::move(list);
    list.clear();
    for (const auto& ref : units)
      if (Soldier* s = ref.get()) s->Recycle();
  };
  recycleAll(activeEnemy);
  recycleAll(player);
  for (auto& [key, list] : inactive) recycleAll(list);
  inactive.clear();
  recycleAll(deading);
  playerMainSkilling.clear();
  enemyMainSkilling.clear();
  playerData.clear();
  enemyData.clear();
  playerFlock.clear();
  enemyFlock.clear();
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (SysDelegate::clearHudText) SysDelegate::clearHudText();
  if (AudioManager* audio = AudioManager::instance()) audio->HaltAll();
  skillSlow.Clear();
  LastSlow = plat::LiveRef<Soldier>();
  defTarget = plat::LiveRef<Soldier>();
  SpecPhase = 0;
  DestroyWise();
  deadPlayerBossFirst = deadEnemyBossFirst = false;
}

void LevelBehaviour::Recycle(const plat::Value& msg) {
  ClearState();
  leveling = false;
  // The battle's set-up goes with its field.
  levelInfo.reset();
  if (InitBehaviour* init = InitBehaviour::instance()) {
    init->ShowMode(true);
    init->LightmapOn(!QualityManager::NoLightmap());
  }
  QualityManager::ClearDetectState();
  if (!keepScene) {
    LightmapWrapper::Clear();
    DestroyScene();
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!msg.IsNull()) {
    if (cache) cache->ClearGroup(kFightResources, false);
  } else {
    if (cache) {
      cache->ClearGroup(kFightResources, true);
      cache->ForceClearUseless();
      cache->EnableGC(true);
    }
    if (ResourceUpdateManager* up = ResourceUpdateManager::instance()) up->SetCanDown(true);
  }
  ResManager::bInFight = false;
}
