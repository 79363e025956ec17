// The battle effects of the director: the win flash, the win show of the stage modes, the souls of
// dead enemies flying to the kill counter and the boss entrance of scripted level 1.
//
// The waits of the win show and the boss entrance count game time; the flash runs on the camera's
// slow motion (real time), a soul's flight on game time. A show or entrance whose battle is left
// meanwhile ends at its next step.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/BattleTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "battle/ModelComponents.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/FXManager.h"
#include "core/GlobalDelegate.h"
#include "core/InitBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/media/Animation.h"
#include "platform/media/Camera.h"
#include "platform/media/Particles.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "resources/ResTableContainer.h"

namespace {

using plat::Vec2;
using plat::Vec3;
using Tween = LocalUtils::Animations::MyTween;

// The win show.
constexpr double kPoseSeconds = 0.5;
constexpr const char* kS2Winner = "sunshangxiang";
constexpr const char* kS3Talk = "PVE_01_S_4";
constexpr double kS3PoseSeconds = 1;
constexpr const char* kS4Winners[] = {"sunjian", "zhaoyun"};
constexpr const char* kS4Partner = "wangyi";
constexpr double kS4PartnerPoseSeconds = 1.5;
// A run of 8 units takes 2 seconds.
constexpr float kS4RunSecondsPerUnit = 0.25f;
constexpr float kS4MeetAhead = 3;
constexpr double kS4BowSeconds = 1;
constexpr const char* kS4Talk = "PVE_01_01_OVER";
// The clips of the shows: the prepare pose, the win pose, the partner's run and her bow.
constexpr int32_t kPrepareClip = 6;
constexpr int32_t kWinClip = 7;
constexpr int32_t kRunClip = 13;
constexpr int32_t kBowClip = 100;

// The boss entrance of scripted level 1.
constexpr const char* kBossEntranceFx = "fx_scene_dlzd_JY2_nlq";
constexpr const char* kBossEntranceSound = "sound_baozha";
constexpr double kEntranceFxSeconds = 1.5;
constexpr double kBossShowSeconds = 3.5;
constexpr int32_t kBossShowClip = 5;
constexpr const char* kBossTalk = "PVE_PROLOGUE_WAR";
constexpr float kLinedUpVision = 1;
constexpr float kMarchVision = 12;
// The first five player units' places, in list order.
constexpr Vec2 kLineUp[] = {{-3, 41}, {0, 41}, {3, 41}, {-1.25f, 38}, {1.25f, 38}};
// Far outside the line-up, where the boss spends one frame before it appears.
constexpr Vec2 kBossHidden{100000, 100000};
constexpr Vec2 kBossAt{0, 53};

// The souls: raised above the dead unit's feet, the arc's further rise, the corner's inset.
constexpr float kSoulRise = 2;
// Added to kSoulRise, these bounds put the arc's point between -3 and 5 above the ground.
constexpr float kSoulArcLow = -5;
constexpr float kSoulArcHigh = 3;
constexpr float kSoulCornerInset = 65;

constexpr Vec2 kForward{0, 1};
constexpr Vec2 kBackward{0, -1};

bool NameHas(const Soldier* s, const char* part) {
  return s && s->sceneObject()->name().find(part) != std::string::npos;
}

// The live units of a list, in order.
std::vector<Soldier*> Live(const LevelBehaviour::SoldierList& list) {
  // The copy lets callers loop while the member list changes. The raw pointers hold only until the
  // next wait, so the routines fetch the list again or keep a LiveRef after one.
  std::vector<Soldier*> out;
  for (const auto& ref : list)
    if (Soldier* s = ref.get()) out.push_back(s);
  return out;
}

// Every state and routine of the unit stops.
void StopTasks(Soldier* s) {
  if (!s) return;
  s->HaltAndClearAllRoutines();
  s->StopAllCoroutines();
}

void Face(Soldier* s, Vec2 dir) {
  // A zero direction has no heading, so the unit keeps its rotation. The field's y is the world's
  // z.
  if (s && !(dir == Vec2{})) s->sceneObject()->SetRotation(plat::Quat::LookRotation({dir.x, 0, dir.y}));
}

void DisableColliders(Soldier* s) {
  if (plat::Collider* c = s->collider()) c->SetEnabled(false);
  if (plat::CharacterController* cc = s->cc.get()) cc->SetEnabled(false);
}

// The exposure of the flash at progress t.
float ExposeOf(float t, float peak, float begin) {
  // Rises from 1 to the peak at begin, then falls back to 1. With peak 3 and begin 0.25, progress
  // 0.125 gives 2, 0.25 gives 3 and 0.625 gives 2 again. A begin of 0 skips this branch, so
  // nothing is divided by zero.
  if (t < begin) return 1 + (peak - 1) * (t / begin);
  // A show that spends all of its time brightening (begin 1) is back at 1 when it ends.
  if (!(begin < 1)) return 1;
  return peak + (1 - peak) * ((t - begin) / (1 - begin));
}

// Without the delegate, sizes count as unscaled.
float PixelScale() { return GlobalDelegate::getPixelScale.IsSet() ? GlobalDelegate::getPixelScale() : 1.0f; }

}  // namespace

// ---- the win flash ----

LevelBehaviour::GameOverFX::GameOverFX(LevelBehaviour& d) : director(&d) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  if (!table) return;
  // A missing cell gives the column's default, and so does text that does not parse. A missing
  // table has already returned above, which leaves the members at their initial values.
  auto num = [&table](const char* column, float def) {
    const std::optional<std::string> cell = table->Get(std::string_view(kRow), column);
    return cell ? LocalUtils::Utils::TryParse(std::string_view(*cell), def) : def;
  };
  beginSlowF = num("beginSlowF", def_beginSlowF);
  exposeFactor = num("exposeFactor", def_exposeFactor);
  slowFactor = num("slowFactor", def_slowFactor);
  slowTime = num("slowSec", def_slowTime);
  zoomInDist = num("zoomInDist", def_zoomInDist);
  if (const std::optional<std::string> cell = table->Get(std::string_view(kRow), "zoomTweenType")) {
    // The fallback of -1 lies outside the range, so unreadable text, a negative number and one
    // past the last type all leave the tween as it was.
    const int32_t n = LocalUtils::Utils::TryParse(std::string_view(*cell), -1);
    if (n >= 0 && n < Tween::kTypeCount) zoomInTween = static_cast<TweenType>(n);
  }
}

float LevelBehaviour::GameOverFX::ExposeAt(float t) const { return ExposeOf(t, exposeFactor, beginSlowF); }

plat::Routine LevelBehaviour::GameOverFX::DoGameOverShowWin() {
  BattleCamera* bc = BattleCamera::instance();
  if (!bc || bc->slowing) {
    // A slow motion already running would refuse this one, whose end the flash would never see.
    plat::EngineLog::Warning(bc ? "LevelBehaviour: the battle camera is slowing time already; no win flash"
                                : "LevelBehaviour: no battle camera; no win flash");
    co_return;
  }
  const plat::LiveRef<BattleCamera> cam(bc);
  // The camera's callback holds this flag together with copies of peak and begin, not the routine
  // or the flash object, so it can still be called after either is gone.
  const std::shared_ptr<bool> showing = showing_;
  *showing = true;
  if (InitBehaviour* scene = InitBehaviour::instance()) scene->Overexpose(true);
  const float peak = exposeFactor;
  const float begin = beginSlowF;
  bc->SlowTime(slowFactor, slowTime, [showing, peak, begin](float t) {
    InitBehaviour* scene = InitBehaviour::instance();
    // Only a progress of exactly 1 counts as the end. The flag drops there, which lets the loop
    // below finish.
    if (t == 1) {
      *showing = false;
      if (scene) scene->Overexpose(false);
    }
    if (scene) scene->ExposeFactor(ExposeOf(t, peak, begin));
  });
  // Distance over slowTime is the speed that covers the zoom in the length of the slow motion: 6
  // units in 1.5 seconds make 4 per second.
  bc->Zoom(zoomInDist, zoomInDist / slowTime, zoomInTween, false);
  while (*showing) {
    // Looked up again each frame, since the camera can be destroyed during the wait.
    BattleCamera* c = cam.get();
    if (!c || !c->slowing) {
      // The camera's slow motion was stopped before it reported its end (the camera cleared or
      // gone): the flash ends here.
      *showing = false;
      if (InitBehaviour* scene = InitBehaviour::instance()) {
        scene->Overexpose(false);
        scene->ExposeFactor(1);
      }
      break;
    }
    co_yield plat::NextFrame();
  }
}

// ---- the win show ----

plat::Routine LevelBehaviour::PlaySpecialWin() {
  if (Live(player).empty()) co_return;
  if (gameOverFx) co_yield gameOverFx->DoGameOverShowWin();
  // The battle can be left during any wait, so this test follows each one before units are touched
  // again.
  if (!leveling) co_return;

  auto winAll = [this] {
    for (Soldier* s : Live(player)) s->Win(false, false);
  };
  plat::LiveRef<Soldier> winner;
  // Stays separate from the branches below because level 4 can still fall back to the ordinary
  // show when its units are missing.
  bool ordinary = specId != 2 && specId != 3 && specId != 4;
  if (specId == 2) {
    winAll();
    co_yield plat::WaitSeconds(kPoseSeconds);
    if (!leveling) co_return;
    const std::vector<Soldier*> units = Live(player);
    // If no unit has the name, the first live one wins. With none left the winner stays empty, and
    // the check after the branches ends the show.
    auto it = std::find_if(units.begin(), units.end(), [](Soldier* s) { return NameHas(s, kS2Winner); });
    if (it != units.end())
      winner = plat::LiveRef<Soldier>(*it);
    else if (!units.empty())
      winner = plat::LiveRef<Soldier>(units.front());
  } else if (specId == 3) {
    co_yield DebuteInBattle(kS3Talk, std::string(), true);
    if (!leveling) co_return;
    // All units take the prepare pose after the talk, and the first one still alive after the wait
    // becomes the winner.
    for (Soldier* s : Live(player)) {
      StopTasks(s);
      s->Play(kPrepareClip, false, true);
    }
    co_yield plat::WaitSeconds(kS3PoseSeconds);
    if (!leveling) co_return;
    const std::vector<Soldier*> units = Live(player);
    if (!units.empty()) winner = plat::LiveRef<Soldier>(units.front());
  } else if (specId == 4) {
    Soldier* hero = nullptr;
    Soldier* partner = nullptr;
    for (Soldier* s : Live(player)) {
      // The loop does not stop at a match, so when several units fit, the last in the list is
      // taken.
      if (NameHas(s, kS4Winners[0]) || NameHas(s, kS4Winners[1])) hero = s;
      if (NameHas(s, kS4Partner)) partner = s;
    }
    if (!hero || !partner) {
      plat::EngineLog::Warning(
          "LevelBehaviour: scripted level 4 lacks its winner or her partner; the ordinary win show plays", this);
      ordinary = true;
    } else {
      winner = plat::LiveRef<Soldier>(hero);
      const plat::LiveRef<Soldier> daQiao(partner);
      StopTasks(partner);
      partner->Play(kPrepareClip, false, true);
      co_yield plat::WaitSeconds(kS4PartnerPoseSeconds);
      // Either unit may have gone during the wait, and the run needs both.
      if (!leveling || !winner || !daQiao) co_return;
      StopTasks(winner.get());
      DisableColliders(winner.get());
      DisableColliders(daQiao.get());
      winner->Play(kWinClip, false, true);
      daQiao->Play(kRunClip, false, true);
      if (FXManager* fx = FXManager::instance()) fx->HaltAll();
      const Vec2 from = daQiao->Pos();
      // The meeting point lies 3 units in front of the winner, who is turned forward: a winner at
      // (0, 40) is met at (0, 43).
      const Vec2 to = winner->Pos() + kForward * kS4MeetAhead;
      Face(winner.get(), kForward);
      // She runs facing straight along y, whatever the sideways offset, and turns to the winner
      // only on arrival.
      const Vec2 heading = from.y > to.y ? kBackward : kForward;
      Face(daQiao.get(), heading);
      const double during = static_cast<double>(kS4RunSecondsPerUnit * (to - from).Length());
      const double start = battle_time::GameD();
      for (;;) {
        // A partner who already stands on the meeting point has a duration of 0, which counts as
        // arrived and avoids the division.
        const double t = during > 0 ? std::min(1.0, (battle_time::GameD() - start) / during) : 1.0;
        const Vec2 at = from + (to - from) * static_cast<float>(t);
        daQiao->Place(at.x, at.y, heading);
        // Tested after placing, so the last placement is at progress 1, on the meeting point
        // itself.
        if (t >= 1) break;
        co_yield plat::NextFrame();
        if (!leveling || !winner || !daQiao) co_return;
      }
      Face(daQiao.get(), winner->Pos() - daQiao->Pos());
      daQiao->PlayAnimationOnce(
          kBowClip, nullptr, nullptr,
          [daQiao] {
            // The callback holds its own LiveRef, because the bow may end after this routine has
            // stopped or the unit is gone.
            if (Soldier* d = daQiao.get()) d->Play(kWinClip, false, true);
          },
          true, 1);
      co_yield plat::WaitSeconds(kS4BowSeconds);
      if (!leveling) co_return;
      co_yield DebuteInBattle(kS4Talk, std::string(), false);
      if (!leveling) co_return;
    }
  }
  // Reached by the levels without a show of their own and by level 4 without its pair.
  if (ordinary) {
    winAll();
    co_yield plat::WaitSeconds(kPoseSeconds);
    if (!leveling) co_return;
    // A random general that is no door: drawn among those only, so that a side without one ends.
    std::vector<Soldier*> generals;
    for (Soldier* s : Live(player))
      if (s->IsWujiang() && !s->IsDoor()) generals.push_back(s);
    if (!generals.empty())
      winner = plat::LiveRef<Soldier>(generals[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(generals.size())))]);
  }
  // The winner was chosen before one or more waits in some branches, so it may be gone by now. The
  // field is then left as it is and only the effects are cleared.
  Soldier* won = winner.get();
  if (!won) {
    plat::EngineLog::Warning("LevelBehaviour: no unit to take the winner's pose", this);
    ClearFX();
    co_return;
  }

  // Only the winner stays on the field.
  {
    // Each list is moved out and emptied before its units are recycled, so the loop does not
    // depend on what Recycle does to the member list.
    const SoldierList units = std::move(player);
    player.clear();
    for (const auto& ref : units)
      if (Soldier* s = ref.get(); s && s != won) s->Recycle();
    player.emplace_back(won);
    const SoldierList dying = std::move(deading);
    deading.clear();
    for (const auto& ref : dying)
      if (Soldier* s = ref.get()) s->Recycle();
    const SoldierList enemies = std::move(activeEnemy);
    activeEnemy.clear();
    for (const auto& ref : enemies)
      if (Soldier* s = ref.get()) s->Recycle();
  }
  CameraPlaySpecialWin(won);
  // Comes before ReloadSoldierFx, so that clearing cannot take away the effects loaded for the
  // winner.
  ClearFX();
  StopTasks(won);
  // The player data is matched by the scene object's name; without a match the winner poses with
  // the effects it has.
  const std::string& name = won->sceneObject()->name();
  for (const auto& wd : playerData)
    if (wd && wd->warriorName == name) won->ReloadSoldierFx(*wd);
  won->Win(true, false);
}

// ---- souls ----

bool LevelBehaviour::IsShowSoulLevel() const {
  return mode != Mode::PVP && mode != Mode::PVE_WORLDBOSS && mode != Mode::PVE_LIMIT_WORLDBOSS && specId != 1;
}

void LevelBehaviour::PlaySoulFx(Vec2 deadPos) {
  auto* bus = MsgCenter::instance();
  // A death without a soul reports the combo at once with false; one with a soul reports true when
  // the soul lands. Either way the kill is announced once, provided the flight runs to its end.
  auto noSoul = [bus] {
    if (bus) bus->Broadcast(MsgDef::Notify_ShowCombo, plat::Value(false));
  };
  if (!IsShowSoulLevel() || !QualityManager::SoulFx() || !gaming || soulPlayingCnt >= kMaxSoulsInFlight)
    return noSoul();
  BattleCamera* bc = BattleCamera::instance();
  plat::Camera* cam = bc ? bc->Camera() : nullptr;
  if (!cam) return noSoul();
  // Screen points relative to the screen's centre, depth 0.
  const plat::Screen& screen = plat::Screen::Current();
  const auto width = static_cast<float>(screen.width());
  const auto height = static_cast<float>(screen.height());
  // The field position's y goes into the world's z, and rise is the height. On a 1280 by 720
  // screen the point (700, 400) becomes (60, 40).
  auto onScreen = [&](float rise) {
    const Vec3 p = cam->WorldToScreenPoint({deadPos.x, rise, deadPos.y});
    return Vec3{p.x - width / 2, p.y - height / 2, 0};
  };
  const Vec3 start = onScreen(kSoulRise);
  const Vec3 arc = onScreen(kSoulRise + plat::Random::Range(kSoulArcLow, kSoulArcHigh));
  const float inset = kSoulCornerInset * PixelScale();
  // The upper left corner, moved inwards: on a 1280 by 720 screen at scale 1 this is (-575, 295).
  const Vec3 target{inset - width / 2, height / 2 - inset, 0};
  // A flight takes 4 seconds per screen width, so half a width takes 2 seconds.
  StartRoutine(kSoulFlight, SoulFlight(start, arc, target, 4 * (target - start).Length() / width));
}

plat::Routine LevelBehaviour::SoulFlight(Vec3 start, Vec3 arc, Vec3 target, float duringSec) {
  // Paired with the decrement after the loop. The loop has no early return, even when the battle
  // stops, because a skipped decrement would use up one of the kMaxSoulsInFlight places.
  ++soulPlayingCnt;
  // Shared with the effect's end condition, which may be asked after this routine's frame is gone.
  auto finished = std::make_shared<bool>(false);
  plat::LiveRef<plat::SceneObject> fx;
  const std::string& fxName = SpecialFX::sf_name()[SpecialFX::sf_deadSoul];
  if (FXManager* m = FXManager::instance(); m && !fxName.empty()) {
    const float scale = PixelScale();
    fx = plat::LiveRef<plat::SceneObject>(m->PlayWorld(
        fxName, start,
        [scale](plat::SceneObject*, const std::vector<plat::ParticleSystem*>& systems) {
          // Positions here are in screen points, so the particles are scaled with the pixels too.
          for (plat::ParticleSystem* ps : systems) ps->startSize *= scale;
        },
        [finished] { return *finished; }, nullptr));
    LocalUtils::Utils::SetLayer(fx.get(), plat::Layers::NameToLayer("HudText"));
  }
  const double from = battle_time::GameD();
  for (;;) {
    const float t = duringSec > 0 ? static_cast<float>(std::min(1.0, (battle_time::GameD() - from) / duringSec)) : 1.0f;
    // The first point moves evenly from start to arc, and the soul is drawn from it to the target
    // with a quadratic ease, which bends the path. On one axis with start 0, arc 40 and target
    // 100, half-way gives a point of 20, an ease of 0.25 and a position of 40.
    const Vec3 p = Vec3::Lerp(start, arc, t);
    const float e = Tween::EaseInQuad(0, 1, t);
    if (plat::SceneObject* o = fx.get(); o && gaming) o->SetPosition(Vec3::Lerp(p, target, e));
    if (t >= 1) break;
    co_yield plat::NextFrame();
  }
  *finished = true;
  --soulPlayingCnt;
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_ShowCombo, plat::Value(true));
}

// ---- the boss entrance of scripted level 1 ----

plat::Routine LevelBehaviour::DoWaitBossZhangJiao() {
  if (gameOverFx) co_yield gameOverFx->DoGameOverShowWin();
  if (!leveling) co_return;
  for (;;) {
    const std::vector<Soldier*> units = Live(player);
    // Running main skills must finish first, since the units are about to be moved and all effects
    // halted.
    if (std::none_of(units.begin(), units.end(), [](Soldier* s) { return s->IsMainSkillRunning(); })) break;
    co_yield plat::NextFrame();
    if (!leveling) co_return;
  }
  CameraStopSpecialEffect();
  highlight.Clear();
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (SysDelegate::clearHudText) SysDelegate::clearHudText();
  {
    const std::vector<Soldier*> units = Live(player);
    // Units past the fifth keep their places, but they too get the short vision and the prepare
    // call below.
    for (size_t i = 0; i < units.size() && i < std::size(kLineUp); ++i) units[i]->Place(kLineUp[i].x, kLineUp[i].y, kForward);
    for (Soldier* s : units) {
      s->SetVisionRange(kLinedUpVision);
      s->Prepare();
    }
  }
  updateSpecPhase(1);
  if (FXManager* fx = FXManager::instance()) fx->PlayWorld(kBossEntranceFx, Vec3{}, nullptr, nullptr);
  co_yield plat::WaitSeconds(kEntranceFxSeconds);
  if (!leveling) co_return;

  if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(AudioManager::enemyChannel, kBossEntranceSound);
  // The placement comes before the boss is looked up, because the boss is taken from the front of
  // the active enemies.
  if (!enemyFlock.empty()) enemyFlock.back()->PlaceSoldier(false);
  plat::LiveRef<Soldier> boss(activeEnemy.empty() ? nullptr : activeEnemy.front().get());
  if (Soldier* b = boss.get()) {
    // The hidden boss is out of the camera's view, where a culled animation would not advance.
    if (plat::LegacyAnimation* anim = b->animation()) anim->cullingType = plat::AnimationCulling::AlwaysAnimate;
    b->Place(kBossHidden.x, kBossHidden.y, kForward);
    b->Play(kBossShowClip, false, true);
  } else {
    plat::EngineLog::Warning("LevelBehaviour: scripted level 1 has no boss to come in", this);
  }
  // One frame in hiding lets the show clip take hold, so the boss does not appear in its earlier
  // pose.
  co_yield plat::NextFrame();
  if (!leveling) co_return;
  // Set 12 units beyond the front row of the line-up and turned to face it.
  if (Soldier* b = boss.get()) b->Place(kBossAt.x, kBossAt.y, kBackward);
  co_yield plat::WaitSeconds(kBossShowSeconds);
  if (!leveling) co_return;

  // The boss is started before the dialogue opens, while the player's units wait until it closes.
  if (Soldier* b = boss.get()) StartSoldier(b);
  if (GlobalDelegate::debate) {
    // The dialogue keeps its own share of the flag, so closing it after the battle was left, when
    // this routine has ended, still writes to live memory.
    auto closed = std::make_shared<bool>(false);
    GlobalDelegate::debate(kBossTalk, nullptr, [closed] { *closed = true; }, std::string(), true);
    while (!*closed) {
      co_yield plat::NextFrame();
      if (!leveling) co_return;
    }
  } else {
    plat::EngineLog::Warning(std::string("LevelBehaviour: no story dialogue for ") + kBossTalk, this);
  }
  // Undoes the short vision of the line-up and sends the units forward. Without a dialogue this
  // follows at once.
  for (Soldier* s : Live(player)) {
    s->SetVisionRange(kMarchVision);
    s->Forward();
  }
}
