// The scripted levels of the battle director: the script task that runs beside the battle loop of
// a level with a scripted-level id, phase by phase (scripts 1 to 4 and the waves of every other
// id), the end of scripted level 1 and the prologue's tap on its general icon.
//
// Every wait of a script is a step of the one task (no nested routine), so that stopping the task
// (a new field, the clean-up) stops everything it was waiting on. Every step that resumes after a
// wait ends the task when the field has been unloaded meanwhile.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace {

// The dialogue keys of the scripts.
constexpr const char* kPrologueEnd = "PVE_PROLOGUE_END";
constexpr const char* kS2Talk[] = {"PVE_01_07_1", "PVE_01_07_2", "PVE_01_07_3", "PVE_01_07_4", "PVE_01_07_5", "PVE_01_07_6"};
constexpr const char* kS3Talk[] = {"PVE_01_S_1", "PVE_01_S_2", "PVE_01_S_3"};
// The general who joins the player's side in script 2.
constexpr const char* kJoiningGeneral = "sunshangxiang";
constexpr const char* kBossName = "boss";
constexpr float kFill = 100;
// Script 2: the front lines meet within this distance along the road.
constexpr float kFrontsMeet = 3;
// Script 2's joining general: the slow motion, her clip, her run and its length in real seconds.
constexpr float kJoinSlowScale = 0.02f;
constexpr int32_t kJoinClip = 5;
constexpr double kJoinRunSeconds = 2.3333333;
constexpr float kDialogueTimeScale = 0.0001f;

// A story dialogue the script waits on: always shown, no player name; with stopTime the time scale
// is kDialogueTimeScale while it is open and comes back after.
struct Talk {
  std::shared_ptr<bool> closed = std::make_shared<bool>(false);
  float savedScale = 1;
  bool stopTime = false;
};

Talk BeginTalk(const char* key, bool stopTime) {
  Talk t;
  t.stopTime = stopTime;
  if (!GlobalDelegate::debate) {
    plat::EngineLog::Warning(std::string("LevelBehaviour: no story dialogue for ") + key);
    *t.closed = true;
    return t;
  }
  plat::Clock& clock = plat::Engine::Current().clock();
  t.savedScale = clock.timeScale();
  if (stopTime) clock.SetTimeScale(kDialogueTimeScale);
  std::shared_ptr<bool> closed = t.closed;
  GlobalDelegate::debate(key, nullptr, [closed] { *closed = true; }, std::string(), true);
  return t;
}

void EndTalk(const Talk& t) {
  if (t.stopTime && GlobalDelegate::debate) plat::Engine::Current().clock().SetTimeScale(t.savedScale);
}

bool IsBossOfItsSide(const Soldier* s) { return s && LevelBehaviour::FlockBase::CountsAsBoss(s->camp, s->flag); }

// Fill: rage added to the main skill up to its trigger value. Release: the ready main skill asked to
// release.
void FillAndRelease(Soldier* s) {
  if (!Soldier::Alive(s)) return;
  s->SetMainQ(kFill);
  s->TryReleaseMainSkill();
}

// The flock at that place of the list (0 the first), or null.
std::shared_ptr<LevelBehaviour::FlockBase> FlockAt(const std::vector<std::shared_ptr<LevelBehaviour::FlockBase>>& list,
                                                   size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

// A dialogue step of the task: started, waited on frame by frame, the time scale restored, and the
// task ended when the field went meanwhile.
#define NIMBLY_SPEC_TALK(key, stopTime)            \
  do {                                             \
    const Talk talk_ = BeginTalk((key), (stopTime)); \
    while (!*talk_.closed) co_yield plat::NextFrame(); \
    EndTalk(talk_);                                \
    if (!leveling) co_return;                      \
  } while (0)
// A wait of game seconds, after which the task ends when the field went meanwhile.
#define NIMBLY_SPEC_WAIT(seconds)                    \
  do {                                               \
    co_yield plat::WaitSeconds(seconds);             \
    if (!leveling) co_return;                        \
  } while (0)

plat::Routine LevelBehaviour::DoSpecDeamon() {
  // The state of this run.
  bool talk2_1 = false;  // script 2: the opening dialogue
  bool talk2_2 = false;  // script 2: the dialogue once only bosses are left
  plat::LiveRef<Soldier> ssx;
  plat::Clock& clock = plat::Engine::Current().clock();
  // The task runs every frame from the field's set-up, but the waves it produces (scripts 1 and 2,
  // and the ordinary waves of script 4 and the others) wait until the battle has started (gaming):
  // no unit is produced into a field that is not open yet. The dialogues and phases do not wait.
  for (;;) {
    if (!leveling) co_return;
    switch (specId) {
      case 1: {
        // The first wave's soldiers come while the boss's wave is held back for its entrance.
        if (gaming && enemyFlock.size() == 2) {
          std::shared_ptr<FlockBase> wave = enemyFlock[1];
          if (!wave->PlaceSoldier(true) && enemyFlock.size() == 2 && enemyFlock[1] == wave)
            enemyFlock.erase(enemyFlock.begin() + 1);
        }
        break;
      }
      case 2: {
        switch (SpecPhase) {
          case 0: {
            if (!talk2_1) {
              talk2_1 = true;
              NIMBLY_SPEC_TALK(kS2Talk[0], true);
            }
            if (!gaming) break;
            std::shared_ptr<FlockBase> second = FlockAt(enemyFlock, enemyFlock.size() >= 2 ? 1 : 0);
            if (second && second->PlaceSoldier(true)) break;
            SpecPhase = 1;
            if (enemyFlock.size() >= 2)
              if (std::shared_ptr<FlockBase> first = FlockAt(enemyFlock, 0)) first->PlaceSoldier(true);
            enemyFlock.clear();
            break;
          }
          case 1: {
            if (!talk2_2 && static_cast<int32_t>(activeEnemy.size()) == activeEnemyBossCnt) {
              talk2_2 = true;
              NIMBLY_SPEC_TALK(kS2Talk[1], true);
            }
            plat::Vec2 pMin, pMax, eMin, eMax;
            if (!GetMaxMinOfLiveWujiangPlayers(pMin, pMax) || !GetMaxMinOfLiveWujiangEnemies(eMin, eMax)) break;
            if (eMin.y - pMax.y > kFrontsMeet) break;
            NIMBLY_SPEC_TALK(kS2Talk[2], true);
            {
              const SoldierList bosses = activeEnemy;
              for (const auto& ref : bosses) {
                Soldier* e = ref.get();
                if (!IsBossOfItsSide(e)) continue;
                FillAndRelease(e);
                NIMBLY_SPEC_WAIT(0.1);
              }
            }
            for (const auto& ref : player)
              if (Soldier* s = ref.get(); Soldier::Alive(s) && s->IsWujiang()) s->LoseHeart();
            SpecPhase = 2;
            break;
          }
          case 2: {
            NIMBLY_SPEC_WAIT(3);
            NIMBLY_SPEC_TALK(kS2Talk[3], true);
            NIMBLY_SPEC_WAIT(2);
            {
              const SoldierList bosses = activeEnemy;
              for (const auto& ref : bosses)
                if (IsBossOfItsSide(ref.get())) FillAndRelease(ref.get());
            }
            SpecPhase = 3;
            break;
          }
          case 3: {
            NIMBLY_SPEC_WAIT(0.1);
            std::shared_ptr<WarriorData> def;
            for (const auto& wd : playerData)
              if (wd && wd->warriorName.find(kJoiningGeneral) != std::string::npos) {
                def = wd;
                break;
              }
            Soldier* joining = def ? FlockBase::CreateSoldier(CampType::Red, *def, FightMode::Positive) : nullptr;
            if (!joining) {
              plat::EngineLog::Error(std::string("LevelBehaviour: scripted level 2 has no unit of ") + kJoiningGeneral +
                                         "; the script goes on without her",
                                     this);
              SpecPhase = 4;
              break;
            }
            ssx = plat::LiveRef<Soldier>(joining);
            plat::Vec2 pMin, pMax;
            if (!GetMaxMinOfLiveWujiangPlayers(pMin, pMax)) pMin = pMax = plat::Vec2{};
            const plat::Vec2 from{2, pMin.y - 5};
            const plat::Vec2 to{2, pMax.y - 3};
            joining->sceneObject()->SetActive(true);
            joining->Place(from.x, from.y, plat::Vec2{0, 1});
            joining->SetLocalIntensity(Highlight::normalFactor);
            for (const auto& ref : player)
              if (Soldier* s = ref.get(); Soldier::Alive(s) && !s->IsWujiang()) s->LoseHeart();
            LastSlow = ssx;
            clock.SetTimeScale(kJoinSlowScale);
            NIMBLY_SPEC_TALK(kS2Talk[4], true);
            if (Soldier* s = ssx.get()) {
              const float scale = clock.timeScale();
              s->PlayAnimationOnce(kJoinClip, nullptr, nullptr, nullptr, false, scale > 0 ? 1.0f / scale : 1.0f);
            }
            {
              const double start = battle_time::RealD();
              for (;;) {
                Soldier* s = ssx.get();
                if (!s) break;
                const double t = std::min(1.0, (battle_time::RealD() - start) / kJoinRunSeconds);
                const float k = static_cast<float>(t);
                s->Place(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, plat::Vec2{0, 1});
                if (t >= 1) break;
                co_yield plat::NextFrame();
                if (!leveling) co_return;
              }
            }
            if (Soldier* s = ssx.get()) {
              StartSoldier(s);
              s->SetMainQ(kFill);
              clock.SetTimeScale(1);
              s->TryReleaseMainSkill();
              player.emplace_back(s);
            } else {
              clock.SetTimeScale(1);
            }
            SpecPhase = 4;
            break;
          }
          case 4: {
            NIMBLY_SPEC_WAIT(1.5);
            NIMBLY_SPEC_TALK(kS2Talk[5], true);
            {
              const SoldierList bosses = activeEnemy;
              for (const auto& ref : bosses)
                if (IsBossOfItsSide(ref.get())) FillAndRelease(ref.get());
            }
            NIMBLY_SPEC_WAIT(0.6);
            if (!player.empty()) FillAndRelease(player.back().get());
            SpecPhase = 5;
            break;
          }
          default: break;
        }
        break;
      }
      case 3: {
        switch (SpecPhase) {
          case 0:
            NIMBLY_SPEC_WAIT(1);
            NIMBLY_SPEC_TALK(kS3Talk[0], true);
            SpecPhase = 1;
            break;
          case 1:
          case 2: {
            // Phase 1 waits on the second player unit, phase 2 on the first.
            const size_t at = SpecPhase == 1 ? 1 : 0;
            Soldier* s = at < player.size() ? player[at].get() : nullptr;
            if (!Soldier::Alive(s) || !s->IsMainSkillReady()) break;
            const int32_t phase = SpecPhase;
            NIMBLY_SPEC_TALK(kS3Talk[phase], true);
            s = at < player.size() ? player[at].get() : nullptr;
            if (Soldier::Alive(s)) s->TryReleaseMainSkill();
            SpecPhase = phase + 1;
            break;
          }
          default: break;
        }
        break;
      }
      case 5:
        // The cinematic prologue has a task of its own (battle/PrologueScript.cpp); nothing here.
        break;
      default:
        // Script 4 and every id without a script: the enemy waves as the battle loop makes them.
        if (gaming) ProduceSoldier(enemyFlock, true);
        break;
    }
    if (!leveling) co_return;
    co_yield plat::NextFrame();
  }
}

#undef NIMBLY_SPEC_TALK
#undef NIMBLY_SPEC_WAIT

plat::Routine LevelBehaviour::OnPrologueEnd() {
  {
    const SoldierList enemies = activeEnemy;
    for (const auto& ref : enemies)
      if (Soldier* e = ref.get(); Soldier::Alive(e) && e->sceneObject()->name().find(kBossName) != std::string::npos)
        e->Win(false, true);
  }
  co_yield plat::WaitSeconds(1.5);
  if (!leveling) co_return;
  const Talk talk = BeginTalk(kPrologueEnd, false);
  while (!*talk.closed) co_yield plat::NextFrame();
  EndTalk(talk);
  if (!leveling) co_return;
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PrologueEnd, plat::Value());
}

void LevelBehaviour::releaseMainSkill() {
  if (specId == 5 && SpecPhase == 7) SpecPhase = 8;
}
