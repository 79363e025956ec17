// The cinematic prologue (scripted level 5): the level's own script, played together with its
// scripted camera (battle/ScriptedCameras.cpp). Zhao Yun marches in and reaches Wei Yan among three
// enemy soldiers; after their scripted duel the open fight begins and Zhao Yun's main skill,
// released by the player's one tap on his general icon, ends it; five enemy generals come through a
// gate; Zhuge Liang, Huang Yueying and Jiang Wei join the player's side; all ten generals charge.
// The script and the camera hand the phase (SpecPhase) back and forth; the script ends with event
// 126, and the prologue window takes over.
//
// As in the other scripts, every wait and every movement is a step of the one task, so that stopping
// the task (a new field, the clean-up, the prologue's skip) stops everything it was waiting on, and
// every step that resumes after a wait ends the task when the field has been unloaded meanwhile.
// Movements are placed every frame along a straight line in real time; waits count game time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/BattleTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "battle/RoutineIds.h"
#include "core/FXManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/physics/CharacterController.h"

namespace {

using XzRun = LevelBehaviour::XzRun;
using Ref = plat::LiveRef<Soldier>;

constexpr plat::Vec2 kUp{0, 1};
constexpr plat::Vec2 kDown{0, -1};
constexpr float kFade = 0.15f;
constexpr float kVision = 0.1f;
constexpr float kFillStep = 2;
constexpr int32_t kFillSteps = 50;
constexpr double kFillInterval = 0.05;
constexpr float kShakeStrength = 30;

// The clips of the script by their ids.
constexpr int32_t kClipPrepare = 6;
constexpr int32_t kClipIdle = 7;
constexpr int32_t kClipFly = 9;

// Units a step moves together: each from its start to its end over its own seconds of real time.
struct Move {
  Ref unit;
  plat::Vec2 from, to, dir;
  double seconds;
};

// Places every unit at its share of the way after elapsed seconds; true once the longest movement
// is over (each unit then stands at its end).
bool StepMoves(const std::vector<Move>& moves, double elapsed) {
  bool done = true;
  for (const Move& m : moves) {
    const double t = m.seconds > 0 ? elapsed / m.seconds : 1.0;
    const float k = t >= 1 ? 1.0f : static_cast<float>(t);
    if (t < 1) done = false;
    if (Soldier* s = m.unit.get()) s->Place(m.from.x + (m.to.x - m.from.x) * k, m.from.y + (m.to.y - m.from.y) * k, m.dir);
  }
  return done;
}

// Stop: every running task of the unit ends (its states with them) and its character collider is
// switched off.
void Halt(Soldier* s) {
  if (!s) return;
  s->StopAll();
  s->StopAllCoroutines();
  if (plat::CharacterController* c = s->cc.get()) c->SetEnabled(false);
}

void Collide(Soldier* s) {
  if (plat::CharacterController* c = s ? s->cc.get() : nullptr) c->SetEnabled(true);
}

void Clip(Soldier* s, int32_t clip) {
  if (s) s->Play(clip, false, true);
}

// The clip once, then the other one.
void ClipOnceThen(Soldier* s, int32_t clip, int32_t then) {
  if (!s) return;
  Ref ref(s);
  s->PlayAnimationOnce(clip, nullptr, nullptr, [ref, then] { Clip(ref.get(), then); }, true, 1);
}

void Place(Soldier* s, plat::Vec2 p, plat::Vec2 dir) {
  if (s) s->Place(p.x, p.y, dir);
}

void Show(Soldier* s, bool on) {
  if (s) s->sceneObject()->SetActive(on);
}

void Bind(Soldier* s, int32_t id, const char* clip) {
  if (s) s->BindAni(id, clip, kFade);
}

void Bind(Soldier* s, std::initializer_list<std::pair<int32_t, const char*>> clips) {
  for (const auto& [id, clip] : clips) Bind(s, id, clip);
}

void AlwaysAnimate(Soldier* s) {
  if (auto* ani = s ? s->sceneObject()->GetComponent<plat::LegacyAnimation>() : nullptr)
    ani->cullingType = plat::AnimationCulling::AlwaysAnimate;
}

void FxAt(const char* fx, plat::Vec2 p) {
  if (FXManager* m = FXManager::instance()) m->PlayWorld(fx, {p.x, 0, p.y}, nullptr, nullptr);
}

void FxOn(const char* fx, Soldier* s) {
  FXManager* m = FXManager::instance();
  if (m && s) m->PlayLocal(fx, s->sceneObject(), nullptr, nullptr);
}

// An enemy that the script has finished off: the director treats it as dead (it leaves the field,
// and in this level goes to the pool at once). Once only: a unit that has already left the field
// is left alone.
void TreatAsDead(const Ref& ref) {
  LevelBehaviour* d = LevelBehaviour::instance();
  Soldier* s = ref.get();
  if (!d || !s) return;
  bool onField = false;
  for (const auto& e : d->activeEnemy) onField = onField || e.get() == s;
  if (onField) d->OnSoldierDead(plat::Value(s->sceneObject()));
}

void ClipOnceThenDead(Soldier* s, int32_t clip) {
  if (!s) return;
  Ref ref(s);
  s->PlayAnimationOnce(clip, nullptr, nullptr, [ref] { TreatAsDead(ref); }, true, 1);
}

// A named general of the player's side: the first definition whose name contains the text, made
// as a wave makes its units (positive fight mode), shown and lit to look normal in a dimmed scene.
// Null (logged) when the level has no such definition.
Soldier* CreateNamed(LevelBehaviour& d, const char* fragment) {
  for (const auto& wd : d.playerData) {
    if (!wd || wd->warriorName.find(fragment) == std::string::npos) continue;
    Soldier* s = LevelBehaviour::FlockBase::CreateSoldier(Soldier::CampType::Red, *wd, FightMode::Positive);
    if (!s) return nullptr;
    s->sceneObject()->SetActive(true);
    s->SetLocalIntensity(LevelBehaviour::Highlight::normalFactor);
    return s;
  }
  plat::EngineLog::Error(std::string("LevelBehaviour: the prologue has no general named ") + fragment +
                             "; the script goes on without him",
                         &d);
  return nullptr;
}

// The enemy generals by the names they carry, tested in this order.
struct EnemyGeneral {
  const char* name;
  Ref XzRun::*slot;
  const char* entrance;  // clip 121
  const char* charge;    // clip 180
  int32_t after;         // the clip after the entrance
};
constexpr EnemyGeneral kEnemyGenerals[] = {
    {"guojia", &XzRun::guojia, "job40_guojia_camera1_2_1", "job40_guojia_camera1_8_0", kClipIdle},
    {"simayi", &XzRun::simayi, "job72_simayi_camera1_2_1", "job72_simayi_camera1_8_0", kClipIdle},
    {"dianwei", &XzRun::dianwei, "job70_dianwei_camera1_2_1", "job70_dianwei_camera1_8_0", 122},
    {"caiwenji", &XzRun::caiwenji, "job73_caiwenji_camera1_2_1", "job73_caiwenji_camera1_8_0", 122},
    {"xiahoudun", &XzRun::xiahoudun, "job38_xiahoudun_camera1_2_1", "job38_xiahoudun_camera1_8_0", kClipIdle},
};

// Phase 0: Zhao Yun at the far end of the road, the initial enemies named, every clip bound.
void Prepare(LevelBehaviour& d, XzRun& r) {
  Soldier* zy = CreateNamed(d, "zhaoyun");
  r.zhaoyun = Ref(zy);
  Place(zy, {0, -17}, kUp);
  Clip(zy, kClipIdle);
  Bind(zy, {{102, "job80_zhaoyun_camera1_1_2"},
            {140, "job80_zhaoyun_camera1_4_0"},
            {180, "job80_zhaoyun_camera1_8_0"},
            {123, "job80_zhaoyun_camera1_3_0"},
            {124, "job80_zhaoyun_camera1_3_0_1"}});
  Ref* bings[] = {&r.bingA, &r.bingB, &r.bingC};
  size_t named = 0;
  const LevelBehaviour::SoldierList enemies = d.activeEnemy;
  for (const auto& ref : enemies) {
    Soldier* e = ref.get();
    if (!e) continue;
    if (named < 3) {
      *bings[named++] = ref;
      continue;
    }
    const std::string& name = e->sceneObject()->name();
    bool general = false;
    for (const EnemyGeneral& g : kEnemyGenerals)
      if (name.find(g.name) != std::string::npos) {
        r.*g.slot = ref;
        general = true;
        break;
      }
    if (!general) r.xiaoBings.push_back(ref);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = "job13_xiaobing" + std::to_string(i + 1) + "_camera1_1_";
    for (int32_t k = 0; k < 4; ++k) Bind(bings[i]->get(), 100 + k, (n + std::to_string(k)).c_str());
  }
  for (const EnemyGeneral& g : kEnemyGenerals) {
    Soldier* s = (r.*g.slot).get();
    Bind(s, 121, g.entrance);
    Bind(s, 180, g.charge);
  }
  Bind(r.caiwenji.get(), 122, "job73_idle");
  Bind(r.dianwei.get(), 122, "job70_prepare1");
  Bind(r.simayi.get(), {{131, "job72_simayi_camera1_3_1"}, {160, "job72_simayi_camera1_6_0"}});
}

// The ten generals of the closing charge that stand on the field.
std::vector<Ref> ChargingGenerals(const XzRun& r) {
  std::vector<Ref> out;
  for (const Ref* g : {&r.zhaoyun, &r.weiyan, &r.zhugeliang, &r.huangyueyin, &r.jiangwei, &r.guojia, &r.simayi,
                       &r.dianwei, &r.caiwenji, &r.xiahoudun})
    if (Soldier* s = g->get(); s && s->sceneObject()->activeInHierarchy()) out.push_back(*g);
  return out;
}

}  // namespace

// A wait of game seconds, after which the task ends when the field went meanwhile.
#define NIMBLY_XZ_WAIT(seconds)          \
  do {                                   \
    co_yield plat::WaitSeconds(seconds); \
    if (!leveling) co_return;            \
  } while (0)
// The movements placed frame by frame until the longest is over; every placement is followed by
// the statement given (a step may change the phase as it goes).
#define NIMBLY_XZ_MOVE(moves, eachStep)                                      \
  do {                                                                       \
    const double start_ = battle_time::RealD();                              \
    for (;;) {                                                               \
      const bool done_ = StepMoves((moves), battle_time::RealD() - start_);  \
      eachStep;                                                              \
      if (done_) break;                                                      \
      co_yield plat::NextFrame();                                            \
      if (!leveling) co_return;                                              \
    }                                                                        \
  } while (0)

plat::Routine LevelBehaviour::DoXzDeamon() {
  auto run = std::make_shared<XzRun>();
  xzRun = run;
  XzRun& r = *run;
  // Marks a step as run: false when it has run before in this run.
  auto once = [&r](bool& flag, int32_t phase) {
    if (flag) return false;
    flag = true;
    r.steps.push_back(phase);
    return true;
  };
  for (;;) {
    if (!leveling) co_return;
    switch (SpecPhase) {
      case 0:
        if (once(r.prepare, 0)) Prepare(*this, r);
        break;
      case 1: {
        if (!once(r.run, 1)) break;
        if (Soldier* zy = r.zhaoyun.get()) {
          player.emplace_back(zy);
          StartSoldier(zy);
        }
        const std::vector<Move> march{{r.zhaoyun, {0, -17}, {0, -1.9f}, kUp, 2.0}};
        NIMBLY_XZ_MOVE(march, SpecPhase = 2);
        break;
      }
      case 2: {
        if (r.seeWeiYan) break;
        if (Soldier* zy = r.zhaoyun.get(); zy && !(zy->Pos().y > -2)) break;
        once(r.seeWeiYan, 2);
        NIMBLY_XZ_WAIT(0.5);
        if (Soldier* zy = r.zhaoyun.get()) {
          zy->SetVisionRange(kVision);
          zy->Prepare();
          Clip(zy, kClipIdle);
        }
        Soldier* wy = CreateNamed(*this, "weiyan");
        r.weiyan = Ref(wy);
        if (wy) {
          wy->SetVisionRange(kVision);
          player.emplace_back(wy);
        }
        Place(wy, {-0.1f, 52.85f}, kUp);
        Clip(wy, kClipPrepare);
        const std::pair<Ref*, plat::Vec2> spots[] = {
            {&r.bingA, {-1.53f, 55.437f}}, {&r.bingB, {0.133f, 55.927f}}, {&r.bingC, {1.287f, 55.026f}}};
        for (const auto& [bing, p] : spots) {
          Soldier* s = bing->get();
          Place(s, p, kDown);
          Show(s, true);
          AlwaysAnimate(s);
        }
        for (const auto& x : r.xiaoBings) Show(x.get(), true);
        Bind(wy, {{100, "job35_weiyan_camera1_1_0"},
                  {101, "job35_weiyan_camera1_1_1"},
                  {102, "job35_weiyan_camera1_1_2"},
                  {121, "job35_weiyan_camera1_2_0_1"},
                  {122, "job35_weiyan_camera1_2_0_2"},
                  {140, "job35_weiyan_camera1_4_0"},
                  {180, "job35_weiyan_camera1_8_0"},
                  {123, "job35_weiyan_camera1_3_0"},
                  {124, "job35_weiyan_camera1_3_0_1"}});
        std::vector<Ref> still{r.weiyan, r.bingA, r.bingB, r.bingC};
        still.insert(still.end(), r.xiaoBings.begin(), r.xiaoBings.end());
        for (const auto& u : still) {
          Halt(u.get());
          Clip(u.get(), kClipPrepare);
        }
        SpecPhase = 3;
        break;
      }
      case 4:
        if (!once(r.specZhanDou, 4)) break;
        for (Ref* u : {&r.weiyan, &r.bingA, &r.bingB, &r.bingC}) {
          Halt(u->get());
          ClipOnceThen(u->get(), 100, 101);
        }
        FxOn("fx_person_job13_xiaobing1_camera1_1_0", r.bingA.get());
        FxOn("fx_person_job13_xiaobing2_camera1_1_0", r.bingB.get());
        FxOn("fx_person_job13_xiaobing3_camera1_1_0", r.bingC.get());
        break;
      case 18:
        if (once(r.weiyanjiangchi, 18)) Clip(r.weiyan.get(), 102);
        break;
      case 5: {
        if (!once(r.waitZhaoYun, 5)) break;
        for (Ref* u : {&r.weiyan, &r.bingA, &r.bingB, &r.bingC}) {
          Halt(u->get());
          Clip(u->get(), 102);
        }
        Soldier* zy = r.zhaoyun.get();
        Place(zy, {-0.819f, 33.595f}, kUp);
        Halt(zy);
        Clip(zy, 102);
        FxAt("fx_person_job80_zhaoyun_camera1_1_2", {0.82f, 55.5f});
        for (Ref* u : {&r.bingA, &r.bingB, &r.bingC}) {
          Halt(u->get());
          ClipOnceThenDead(u->get(), 102);
        }
        const std::vector<Move> strike{{r.zhaoyun, {-0.819f, 33.594f}, {0.82f, 55.5f}, kUp, 0.8666667}};
        NIMBLY_XZ_MOVE(strike, (void)0);
        Halt(r.weiyan.get());
        Clip(r.weiyan.get(), kClipIdle);
        CameraShake(kShakeStrength, 0.5f);
        NIMBLY_XZ_WAIT(0.5);
        SpecPhase = 6;
        break;
      }
      case 6:
        once(r.xiaoBingFly, 6);
        break;
      case 7: {
        if (!once(r.normalBattle, 7)) break;
        Soldier* zy = r.zhaoyun.get();
        Collide(zy);
        Collide(r.weiyan.get());
        if (zy) zy->Run(RoutineId_Soldier::Move, CoroutineBehaviour::Params{plat::Value(Soldier::MoveState::Forward)});
        if (Soldier* wy = r.weiyan.get()) wy->Begin();
        for (const auto& x : r.xiaoBings)
          if (Soldier* s = x.get()) {
            Collide(s);
            s->Run(RoutineId_Soldier::Move, CoroutineBehaviour::Params{plat::Value(Soldier::MoveState::Forward)});
          }
        for (int32_t i = 0; i < kFillSteps; ++i) {
          NIMBLY_XZ_WAIT(kFillInterval);
          if (Soldier* s = r.zhaoyun.get()) s->SetMainQ(kFillStep);
          r.nuqi += kFillStep;
        }
        break;
      }
      case 8: {
        if (!once(r.doSkill, 8)) break;
        NIMBLY_XZ_WAIT(0.7);
        for (const auto& x : r.xiaoBings) {
          Halt(x.get());
          ClipOnceThenDead(x.get(), kClipFly);
        }
        NIMBLY_XZ_WAIT(1.8);
        for (const auto& x : r.xiaoBings) {
          // Hiding ends the clip: a soldier whose clip is still playing has not been taken off the
          // field yet, and would stay on the enemies' list hidden. It leaves now.
          TreatAsDead(x);
          Halt(x.get());
          Show(x.get(), false);
        }
        NIMBLY_XZ_WAIT(0.4);
        Halt(r.zhaoyun.get());
        Halt(r.weiyan.get());
        Clip(r.zhaoyun.get(), kClipIdle);
        ClipOnceThen(r.weiyan.get(), 121, 122);
        NIMBLY_XZ_WAIT(1.5);
        SpecPhase = 9;
        for (Ref* u : {&r.zhaoyun, &r.weiyan})
          if (Soldier* s = u->get()) s->Terminate();
        ClearFX();
        break;
      }
      case 19:
        if (!once(r.moveZhaoYun, 19)) break;
        Place(r.zhaoyun.get(), {0.52f, 52.85f}, kUp);
        Place(r.weiyan.get(), {2.21f, 52.77f}, kUp);
        if (Soldier* s = r.zhaoyun.get()) s->sceneObject()->SetLocalRotation(plat::Quat::Euler(0, 20, 0));
        if (Soldier* s = r.weiyan.get()) s->sceneObject()->SetLocalRotation(plat::Quat::Euler(0, -45, 0));
        break;
      case 10: {
        if (!once(r.showsimayi, 10)) break;
        for (const EnemyGeneral& g : kEnemyGenerals) {
          Soldier* s = (r.*g.slot).get();
          Show(s, true);
          ClipOnceThen(s, 121, g.after);
        }
        CameraShake(kShakeStrength, 1);
        FxAt("fx_xuzhang_chuansongmen1", {3.52f, 69.5f});
        const std::vector<Move> gate{{r.simayi, {3.19f, 67.65f}, {3.209f, 64.683f}, kDown, 2.0},
                                     {r.guojia, {1.77f, 68.12f}, {1.898f, 65.422f}, kDown, 2.0},
                                     {r.dianwei, {5.8f, 68.03f}, {6.157f, 65.957f}, kDown, 2.0},
                                     {r.caiwenji, {4.53f, 67.83f}, {4.565f, 65.088f}, kDown, 2.0},
                                     {r.xiahoudun, {0.38f, 68.89f}, {0.461f, 66.41f}, kDown, 2.0}};
        NIMBLY_XZ_MOVE(gate, (void)0);
        break;
      }
      case 17:
        if (!once(r.simayi1p1, 17)) break;
        ClipOnceThen(r.zhaoyun.get(), 123, 124);
        ClipOnceThen(r.weiyan.get(), 123, 124);
        SpecPhase = 10;
        break;
      case 11:
        if (once(r.simayihuishou, 11)) ClipOnceThen(r.simayi.get(), 131, kClipIdle);
        // Every frame of this phase.
        Place(r.weiyan.get(), {5.07f, 51.68f}, kUp);
        Place(r.zhaoyun.get(), {-0.68f, 52.2f}, kUp);
        break;
      case 12:
        if (!once(r.beforeShowZhuGeLiang, 12)) break;
        for (Ref* u : {&r.zhaoyun, &r.weiyan}) {
          Halt(u->get());
          ClipOnceThen(u->get(), 140, kClipIdle);
        }
        break;
      case 13: {
        if (!once(r.doShowZhuGeLiang, 13)) break;
        FxAt("fx_xuzhang_guangzhu01", {0.68f, 49.05f});
        NIMBLY_XZ_WAIT(1);
        const std::pair<Ref XzRun::*, const char*> joining[] = {
            {&XzRun::zhugeliang, "zhugeliang"}, {&XzRun::huangyueyin, "huangyueying"}, {&XzRun::jiangwei, "jiangwei"}};
        for (const auto& [slot, name] : joining) {
          Soldier* s = CreateNamed(*this, name);
          r.*slot = Ref(s);
          if (s) s->SetVisionRange(kVision);
        }
        Bind(r.zhugeliang.get(), {{150, "job39_zhugeliang_camera1_5_0"},
                                  {170, "job39_zhugeliang_camera1_7_0"},
                                  {180, "job39_zhugeliang_camera1_8_0"}});
        Bind(r.huangyueyin.get(), {{150, "job29_huangyueying_camera1_5_0"}, {180, "job29_huangyueying_camera1_8_0"}});
        Bind(r.jiangwei.get(), {{150, "job71_jiangwei_camera1_5_0"}, {180, "job71_jiangwei_camera1_8_0"}});
        for (const auto& [slot, name] : joining)
          if (Soldier* s = (r.*slot).get()) {
            player.emplace_back(s);
            ClipOnceThen(s, 150, kClipIdle);
          }
        const std::vector<Move> arrive{{r.jiangwei, {3.77f, 49.19f}, {3.77f, 49.742f}, kUp, 0.2},
                                       {r.zhugeliang, {2.22f, 49.2f}, {2.208f, 51.17f}, kUp, 1.3333334},
                                       {r.huangyueyin, {0.78f, 49.75f}, {0.727f, 51.587f}, kUp, 1.3333334}};
        NIMBLY_XZ_MOVE(arrive, (void)0);
        Place(r.simayi.get(), {3.19f, 66.86f}, kDown);
        Place(r.guojia.get(), {0.29f, 66.15f}, kDown);
        Place(r.dianwei.get(), {5.8f, 69.53f}, kDown);
        Place(r.caiwenji.get(), {6.61f, 67.04f}, kDown);
        Place(r.xiahoudun.get(), {0.38f, 69.37f}, kDown);
        break;
      }
      case 14:
        if (!once(r.simayiShengQi, 14)) break;
        ClipOnceThen(r.simayi.get(), 160, kClipIdle);
        Place(r.zhugeliang.get(), {2.22f, 57.86f}, kUp);
        Place(r.huangyueyin.get(), {0.74f, 56.17f}, kUp);
        Place(r.jiangwei.get(), {4.16f, 56.11f}, kUp);
        Place(r.zhaoyun.get(), {-0.29f, 54.19f}, kUp);
        Place(r.weiyan.get(), {5.68f, 54.75f}, kUp);
        break;
      case 15: {
        if (!once(r.chongfeng, 15)) break;
        ClearFX();
        const std::vector<Ref> ten = ChargingGenerals(r);
        for (const auto& g : ten) Halt(g.get());
        r.cnt = 0;
        // Each general on the field charges once; a general the level lacks is not waited for.
        const auto charging = static_cast<int32_t>(ten.size());
        if (charging < 10)
          plat::EngineLog::Warning("LevelBehaviour: the prologue's charge has " + std::to_string(charging) + " generals",
                                   this);
        std::weak_ptr<XzRun> weak = run;
        auto charge = [weak, ten] {
          for (const auto& g : ten)
            if (Soldier* s = g.get())
              s->PlayAnimationOnce(180, nullptr, nullptr, [weak] {
                if (auto live = weak.lock()) ++live->cnt;
              }, true, 1);
        };
        if (Soldier* zgl = r.zhugeliang.get(); zgl && zgl->sceneObject()->activeInHierarchy())
          zgl->PlayAnimationOnce(170, nullptr, nullptr, charge, true, 1);
        else
          charge();
        NIMBLY_XZ_WAIT(1);
        FxAt("fx_scene_by_fire_xz", {3.6f, 41.3f});
        while (r.cnt < charging) {
          co_yield plat::NextFrame();
          if (!leveling) co_return;
        }
        SpecPhase = 16;
        break;
      }
      case 16:
        if (once(r.prologueEnd, 16))
          if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PrologueEnd, plat::Value());
        break;
      default:
        break;
    }
    if (!leveling) co_return;
    co_yield plat::NextFrame();
  }
}

#undef NIMBLY_XZ_WAIT
#undef NIMBLY_XZ_MOVE
