/*
 * Drives the battle camera from set-up through the per-frame loop of the running fight to closing.
 * ClearStates has to come before Init, because it wipes the theme that Init stores, and Init
 * before Open, because Open picks the main routine by the stored camera mode. That routine then
 * runs once a frame, either moving the focus itself or letting the current camera state act on the
 * camera, and LateFrame places the object from the result. A PVE battle instead goes through
 * Normal, Alarm and Boss, playing a sequence to its end at some of the changes.
 */
#include "battle/BattleCamera.h"

#include <cmath>

#include "battle/CamStates.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "records/BattleUnit.h"
#include "resources/ResourceManager.h"

using plat::Quat;
using plat::Vec2;
using plat::Vec3;

namespace {

plat::Clock& TheClock() { return plat::Engine::Current().clock(); }

constexpr const char* kMainRoutine = "BattleCameraMain";

}  // namespace

BattleCamera::Seams& BattleCamera::seams() {
  static Seams s;
  return s;
}

void BattleCamera::RegisterComponent() { plat::TypeRegistry::Instance().Register<BattleCamera>(kClassName); }

// Each query looks the camera up when it is called, so one binding stays valid when the singleton
// is replaced or gone. Without a camera the focus depth and the invisible edge are 0 and the half
// length is the largest float.
void BattleCamera::BindDirectorSeams() {
  LevelBehaviour::seams().camFocusZ = [] {
    BattleCamera* bc = instance();
    return bc ? bc->focusPos.z : 0.0f;
  };
  LevelBehaviour::seams().camHalfLenZ = [] {
    BattleCamera* bc = instance();
    return bc ? bc->CamHalfLenZ() : kMaxFloat;
  };
  LevelBehaviour::seams().camInvisibleBeginZ = [] {
    BattleCamera* bc = instance();
    return bc ? bc->GetInvisibleBeginZ() : 0.0f;
  };
  LevelBehaviour::seams().battleCamera = []() -> plat::Camera* {
    BattleCamera* bc = instance();
    return bc ? bc->Camera() : nullptr;
  };
}

void BattleCamera::AfterAwake() {
  vec3Filter = LocalUtils::AdditionalMath::Vec3MeanFilter(5);
  // Taken at wake-up as the physics step that ClearStates later puts back.
  defFixedDeltaTime = TheClock().fixedDeltaTime();
  angleSpeed = maxAngle / defRotateSec;
  zoomDeltaDs.clear();
}

plat::Camera* BattleCamera::Camera() const { return GetComponent<plat::Camera>(); }

BattleCamera::CamMode BattleCamera::GetCamMode(Mode mode) {
  if (LevelBehaviour::IsPVPLikeBattleLevel(mode)) return CamMode::PVP;
  if (mode == Mode::PVE_WORLDBOSS || mode == Mode::PVE_LIMIT_WORLDBOSS) return CamMode::Boss;
  return CamMode::PVE;
}

// Routines stop first, so none can write to the fields after they are reset. The pose (pos,
// focusPos, focusToPos), the camera mode and the gesture records survive.
void BattleCamera::ClearStates() {
  StopAllRoutines();
  zoomDist = 0;
  nowCam.reset();
  nowCamSeqDict.reset();
  nowMainRoutine = zoom = lookAt = shake = plat::RoutineRef();
  closeupTarget = plat::LiveRef<Soldier>();
  camTheme.clear();
  shakeOffSet = Vec3{};
  lastFocusPos = Vec3{kMaxFloat, kMaxFloat, kMaxFloat};
  slowing = rotating = false;
  TheClock().SetTimeScale(1);
  TheClock().SetFixedDeltaTime(defFixedDeltaTime);
  zoomDeltaDs.clear();
}

void BattleCamera::PlaceAndFocusGround(Vec3 at, Vec3 euler) {
  plat::SceneObject* o = sceneObject();
  o->SetRotation(Quat::Euler(euler));
  o->SetPosition(at);
  pos = at;
  const Vec3 dir = o->forward().Normalized();
  if (dir.y >= 0) return;  // the view never meets the ground
  // Distance along the unit view direction to height 0: from height 10 with dir.y -0.5 it is 20,
  // so the focus lies 20 ahead of the camera.
  const float e = -at.y / dir.y;
  focusToPos = -dir * e;
  focusPos = pos - focusToPos;
}

void BattleCamera::Init(Mode mode, const std::string& theme) {
  camTheme = theme;
  if (plat::Camera* cam = Camera()) {
    cam->fieldOfView = 38;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 800;
    cam->clearFlags = plat::Camera::ClearFlags::Skybox;
  }
  battleMode = mode;
  camMode = GetCamMode(mode);
  if (camMode == CamMode::PVP) {
    Vec3 at{10, 10, -9.5f};
    if (mode == Mode::PVE_SHOWSKILL) {
      bool ranged = false;
      if (LevelBehaviour* d = LevelBehaviour::instance()) {
        const auto data = d->GetWarriorData(Soldier::CampType::Red);
        // Only the first red warrior decides; an empty list or a null first entry counts as not
        // ranged.
        ranged = !data.empty() && data.front() && data.front()->rangeSpeed1 > 0;
      }
      at = ranged ? Vec3{9.5f, 10, -14.5f} : Vec3{9.5f, 10, -10.5f};
    }
    PlaceAndFocusGround(at, Vec3{35, 315, 0});
  }
  rotateInfo = CamRotationInfo::GetInfo(mode);
  zoomInfo = CamZoomInfo::GetInfo(mode);
}

// The camera component's flag decides; this behaviour's own flag counts only when the component is
// missing.
bool BattleCamera::IsOpen() const {
  const plat::Camera* cam = Camera();
  return cam ? cam->enabled() : enabled();
}

void BattleCamera::Open(bool openWait) {
  // Keeps a second call from starting another main routine beside the running one.
  if (IsOpen()) return;
  if (plat::Camera* cam = Camera()) cam->SetEnabled(true);
  SetEnabled(true);
  plat::Routine main;
  switch (camMode) {
    case CamMode::PVP:
      main = DoPVPCam();
      break;
    case CamMode::Boss:
      main = DoStartWorldBoss();
      break;
    case CamMode::PVE: {
      const int32_t spec = LevelBehaviour::instance() ? LevelBehaviour::instance()->SpecId() : 0;
      if (spec == 5)
        main = DoPVESpecCam5(openWait);
      else if (spec == 4)
        main = DoPVESpecCam4();
      else if (spec == 1)
        main = DoPVESpecCam1(openWait);
      else
        main = DoPVECam(openWait);
      break;
    }
  }
  nowMainRoutine = StartRoutine(kMainRoutine, std::move(main));
}

void BattleCamera::Close() {
  ClearStates();
  if (plat::Camera* cam = Camera()) cam->SetEnabled(false);
  SetEnabled(false);
}

float BattleCamera::CamHalfLenZ() const {
  if (!nowCam) return kMaxFloat;
  const plat::Camera* cam = Camera();
  return cam ? Cam::GetCamHalfLenZ(*cam) : kMaxFloat;
}

void BattleCamera::LateFrame() {
  // Until a PVE sequence has set a camera state, the object stays where it is.
  if (camMode == CamMode::PVE && !nowCam) return;
  plat::SceneObject* o = sceneObject();
  if (rotating) o->SetRotation(Quat::LookRotation(-focusToPos, Vec3::Up()));
  // Rebuilt from pos every frame, so zoom and shake never add up: a zoomDist of 4 stays 4 units
  // ahead of pos.
  Vec3 at = pos + (o->rotation() * Vec3::Forward()) * zoomDist;
  if (shake.Running()) at += shakeOffSet;
  o->SetPosition(at);
}

// ---- main routines ----

std::string BattleCamera::PveThemeOf(Mode mode) {
  switch (mode) {
    case Mode::PVE:
      if (SysDelegate::showAuditWindow && SysDelegate::showAuditWindow())
        if (ResourceManager* rm = ResourceManager::instance()) {
          rm->LoadConfig();
          if (auto v = rm->ConfigString("auditPVECam", std::string("camseq_pve_atk"))) return *v;
        }
      return "camseq_pve_atk";
    case Mode::PVE_SIEGE:
      return "camseq_pve_atk";
    case Mode::PVE_ALLWAYSATTACK:
    case Mode::PVE_GUOGUAN:
      return "camseq_pve_always";
    case Mode::PVE_DEF:
      return "camseq_pve_def";
    default:
      return std::string();
  }
}

plat::Routine BattleCamera::PlaySituation(std::string situation) {
  // The local reference keeps the set alive while it plays, even if nowCamSeqDict is reset
  // meanwhile.
  std::shared_ptr<CamSeqDict> dict = nowCamSeqDict;
  if (!dict) co_return;
  co_yield dict->PlaySeqs(*this, situation);
}

void BattleCamera::ApplyNowCam() {
  if (nowCam) nowCam->UpdateCamera(*this);
}

void BattleCamera::FollowUnits() {
  // A running look task owns the focus, so following waits for it.
  if (lookAt.Running()) return;
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!d) return;
  Vec2 avg;
  const bool any = battleMode == Mode::PVE_SHOWSKILL ? d->GetAvgPosOf(Soldier::CampType::Red, true, false, avg)
                                                     : d->GetAvgPosOfLiveAll(avg);
  // With no units to average, the last focus and position are held.
  if (!any) return;
  focusPos = vec3Filter.Filter(Vec3{avg.x, 0, avg.y});
  pos = focusPos + focusToPos;
}

plat::Routine BattleCamera::DoPVPCam() {
  // Seeds the filter with the opening focus, so smoothing starts from there. Units and touches are
  // ignored until the wait below is over.
  vec3Filter.Prewarm(focusPos);
  co_yield plat::WaitSeconds(battleMode == Mode::PVE_SHOWSKILL ? 2.0 : 3.0);
  while (true) {
    FollowUnits();
    CheckTouch();
    co_yield plat::NextFrame();
  }
}

plat::Routine BattleCamera::DoPVECam(bool openWait) {
  LevelBehaviour* d = LevelBehaviour::instance();
  if (camTheme.empty()) camTheme = PveThemeOf(d ? d->GameMode() : battleMode);
  nowCamSeqDict = LoadSeqs(camTheme);
  if (!nowCamSeqDict) co_return;
  nowCamSeqDict->WaitFlag = openWait;
  co_yield PlaySituation("begin");
  // An opening that already ends on the boss shot skips Alarm, so neither the broadcast nor the
  // "boss" sequence happens for it.
  camState_ = nowCam && nowCam->name == "cam_pve_boss" ? PVECamState::Boss : PVECamState::Normal;
  // A missing director counts as no enemies, which ends the loop.
  auto noEnemy = [] {
    LevelBehaviour* l = LevelBehaviour::instance();
    return !l || l->NoEnemy(Soldier::CampType::Red);
  };
  auto bossCnt = [] {
    LevelBehaviour* l = LevelBehaviour::instance();
    return l ? l->GetActiveEnemyBossCnt(Soldier::CampType::Red) : 0;
  };
  while (true) {
    if (camState_ == PVECamState::Normal) {
      if (bossCnt() > 0) {
        camState_ = PVECamState::Alarm;  // the alarm rule runs in this frame
      } else {
        if (noEnemy()) break;
        ApplyNowCam();
        co_yield plat::NextFrame();
        continue;
      }
    }
    if (camState_ == PVECamState::Alarm) {
      float frontZ = 0;
      LevelBehaviour* l = LevelBehaviour::instance();
      // With no live boss to measure, Alarm is kept, and only the absence of enemies ends the
      // routine.
      if (!l || !l->GetFrontZPosOfLiveBossEnemy(frontZ)) {
        if (noEnemy()) break;
        ApplyNowCam();
        co_yield plat::NextFrame();
        continue;
      }
      Vec2 mn, mx;
      // Compares depth only, in either direction: a boss front at z 30 triggers with the foremost
      // general at 23 (7 apart), but not at 22 (exactly 8).
      if (nowCam && nowCam->GetActivePlayerMaxMin(mn, mx) && std::fabs(frontZ - mx.y) < kBossAlarmDist) {
        // Set before the sequence is awaited, so pveState already answers Boss while it plays.
        camState_ = PVECamState::Boss;
        if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_Boss, plat::Value());
        co_yield PlaySituation("boss");
      }
      ApplyNowCam();
      co_yield plat::NextFrame();
      continue;
    }
    // Boss
    if (bossCnt() == 0) {
      if (noEnemy()) break;
      // Back in Normal, a later boss goes through Alarm again, with a new broadcast and sequence.
      camState_ = PVECamState::Normal;
      co_yield PlaySituation("normal");
    }
    ApplyNowCam();
    co_yield plat::NextFrame();
  }
  // Only the sequences go; nowCam stays, so LateFrame keeps placing the camera from the last pos.
  nowCamSeqDict.reset();
}

plat::Routine BattleCamera::DoStartWorldBoss() {
  if (camTheme.empty()) camTheme = "camseq_world_boss";
  nowCamSeqDict = LoadSeqs(camTheme);
  if (nowCamSeqDict) nowCamSeqDict->WaitFlag = false;
  co_yield PlaySituation("begin");
  plat::SceneObject* o = sceneObject();
  // Must follow the opening sequence, since the focus is derived from the pose it leaves: a length
  // of 20 puts it 20 units ahead of pos.
  focusToPos = o->forward() * -worldBossFocusLength_;
  focusPos = pos - focusToPos;
  while (true) {
    // Recomputed each frame so that a changed offset or focus moves the camera, except while a
    // look task runs.
    if (!lookAt.Running()) pos = focusPos + focusToPos;
    CheckTouch();
    co_yield plat::NextFrame();
  }
}
