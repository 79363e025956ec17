// The battle camera's modes, set-up and life: the camera mode of each battle mode, the PVP poses,
// the PVP hold before following, the PVE state machine with its boss shot, the visible stretch of
// the road, and what Close restores.
#include <gtest/gtest.h>

#include <limits>

#include "CameraFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"

using plat::Vec2;
using plat::Vec3;
using CamMode = BattleCamera::CamMode;
using PVECamState = BattleCamera::PVECamState;

using BattleCameraSuite = CameraTest;

TEST_F(BattleCameraSuite, CameraModeAndThemeOfEveryBattleMode) {
  struct Case {
    Mode mode;
    CamMode camMode;
    const char* theme;
  };
  const Case cases[] = {
      {Mode::None, CamMode::PVE, ""},
      {Mode::PVE, CamMode::PVE, "camseq_pve_atk"},
      {Mode::PVP, CamMode::PVP, ""},
      {Mode::PVE_ART, CamMode::PVE, ""},
      {Mode::PVE_SHOWSKILL, CamMode::PVP, ""},
      {Mode::PVE_ALLWAYSATTACK, CamMode::PVE, "camseq_pve_always"},
      {Mode::PVE_PROLOGUE, CamMode::PVE, ""},
      {Mode::PVE_LIEZHUAN, CamMode::PVP, ""},
      {Mode::PVE_WORLDBOSS, CamMode::Boss, ""},
      {Mode::PVP_TONGTIAN, CamMode::PVP, ""},
      {Mode::PVE_DEF, CamMode::PVE, "camseq_pve_def"},
      {Mode::PVE_SIEGE, CamMode::PVE, "camseq_pve_atk"},
      {Mode::PVE_HEROS, CamMode::PVP, ""},
      {Mode::PVE_GUOGUAN, CamMode::PVE, "camseq_pve_always"},
      {Mode::PVE_LIMIT_WORLDBOSS, CamMode::Boss, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(BattleCamera::GetCamMode(c.mode), c.camMode);
    EXPECT_EQ(BattleCamera::PveThemeOf(c.mode), c.theme);
  }
}

TEST_F(BattleCameraSuite, InitSetsTheProjectionAndThePvpPoses) {
  struct Case {
    const char* name;
    Mode mode;
    float firstRangeSpeed;
    Vec3 at;
  };
  const Case cases[] = {
      {"PVP", Mode::PVP, 0, {10, 10, -9.5f}},
      {"skill show, ranged first unit", Mode::PVE_SHOWSKILL, 12, {9.5f, 10, -14.5f}},
      {"skill show, melee first unit", Mode::PVE_SHOWSKILL, 0, {9.5f, 10, -10.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = std::make_shared<WarriorData>(General("first"));
    first->rangeSpeed1 = c.firstRangeSpeed;
    director->playerData = {first};
    cam->ClearStates();
    cam->Init(c.mode, "");
    plat::Camera* camera = cam->Camera();
    EXPECT_EQ(camera->fieldOfView, 38);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
    EXPECT_EQ(camera->farClipPlane, 800);
    EXPECT_EQ(cam->camMode, CamMode::PVP);
    EXPECT_EQ(CamPosition(), c.at);
    EXPECT_EQ(cam->pos, c.at);
    EXPECT_LT(plat::Quat::Angle(cam->sceneObject()->rotation(), plat::Quat::Euler(35, 315, 0)), 0.01f);
    // The focus is where the view ray meets the ground.
    EXPECT_NEAR(cam->focusPos.y, 0, 1e-4);
    const Vec3 toFocus = (cam->focusPos - cam->pos).Normalized();
    EXPECT_NEAR(Vec3::Dot(toFocus, cam->sceneObject()->forward()), 1, 1e-5);
    EXPECT_NEAR((cam->focusPos + cam->focusToPos - cam->pos).Length(), 0, 1e-4);
  }
  // Only the PVP mode is placed by Init; the gesture records follow the mode's rows.
  cam->sceneObject()->SetPosition(Vec3{1, 2, 3});
  cam->Init(Mode::PVE, "");
  EXPECT_EQ(CamPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(cam->rotateInfo, nullptr);
  EXPECT_EQ(cam->zoomInfo, nullptr);
  cam->Init(Mode::PVP, "");
  ASSERT_TRUE(cam->rotateInfo && cam->zoomInfo);
  EXPECT_EQ(cam->rotateInfo->maxX, 90);
  EXPECT_EQ(cam->zoomInfo->maxZoomDist, 6);
  EXPECT_EQ(cam->zoomInfo->tweenType, BattleCamera::TweenType::EaseOutQuad);
  // An easing given by its number.
  EXPECT_EQ(BattleCamera::CamZoomInfo::GetInfo(Mode::PVE_WORLDBOSS)->tweenType, BattleCamera::TweenType::Linear);
}

TEST_F(BattleCameraSuite, PvpHoldsItsPoseBeforeFollowingTheUnits) {
  struct Case {
    const char* name;
    Mode mode;
    double hold;
    Vec3 followed;  // the mean the camera moves to
  };
  const Case cases[] = {
      {"PVP: all live units", Mode::PVP, 3.0, {0, 0, 8}},
      {"skill show: the player's units only", Mode::PVE_SHOWSKILL, 2.0, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    director->player.clear();
    director->activeEnemy.clear();
    Units(c.mode, {{Camp::Red, General("r1"), {-2, 0}},
                   {Camp::Red, General("r2"), {2, 4}},
                   {Camp::Black, General("b1"), {0, 20}}});
    cam->Close();
    Open(c.mode);
    ASSERT_TRUE(cam->IsOpen());
    const Vec3 start = cam->focusPos;
    const double opened = clock().timeD();
    ASSERT_TRUE(StepUntil([&] { return cam->focusPos != start; }, 200));
    const double held = clock().timeD() - opened;
    EXPECT_GE(held, c.hold - 1e-6);
    EXPECT_LE(held, c.hold + 2.0 / 30);
    // The placement follows pos every frame; the focus settles on the mean.
    StepUntil([&] { return (cam->focusPos - c.followed).Length() < 1e-3f; }, 30);
    EXPECT_NEAR((cam->focusPos - c.followed).Length(), 0, 1e-3);
    Step();
    EXPECT_NEAR((CamPosition() - (cam->focusPos + cam->focusToPos)).Length(), 0, 1e-4);
  }
  // Open on an open camera does nothing: the same main routine runs on.
  const plat::RoutineRef main = cam->nowMainRoutine;
  cam->Open(false);
  EXPECT_TRUE(cam->nowMainRoutine == main);
  EXPECT_TRUE(main.Running());
  // PVP has no camera state: nothing is culled.
  EXPECT_EQ(cam->CamHalfLenZ(), std::numeric_limits<float>::max());
  EXPECT_LT(cam->GetInvisibleBeginZ(), -1e30f);
}

TEST_F(BattleCameraSuite, PveStateMachineTurnsToTheBossOnceItComesNear) {
  auto seqs = UseSequences({{"begin", "cam_pve_normal"}, {"boss", "cam_pve_boss"}, {"normal", "cam_pve_normal"}});
  int bossEvents = 0;
  MsgCenter::instance()->Subscribe(MsgDef::Notify_Boss,
                                   MsgAction::Named(this, "boss", [&bossEvents](const plat::Value&) { ++bossEvents; }));
  auto units = Units(Mode::PVE, {{Camp::Red, General("g1"), {0, 0}},
                                 {Camp::Black, Boss("boss"), {0, 8.0f}},
                                 {Camp::Black, Trooper("t1"), {1, 30}}});
  director->activeEnemyBossCnt = 1;
  Open(Mode::PVE);
  EXPECT_EQ(themes, (std::vector<std::string>{"camseq_pve_atk"}));
  EXPECT_EQ(seqs->played, (std::vector<std::string>{"begin"}));
  // 8.0 units in front of the foremost general: no boss shot.
  Step(5);
  EXPECT_EQ(cam->pveState(), PVECamState::Alarm);
  EXPECT_EQ(bossEvents, 0);
  // 7.9: the boss shot, event 124 once.
  units[1]->Place(0, 7.9f, {0, -1});
  Step();
  EXPECT_EQ(cam->pveState(), PVECamState::Boss);
  EXPECT_EQ(seqs->played.back(), "boss");
  EXPECT_EQ(cam->nowCam->name, "cam_pve_boss");
  Step(10);
  EXPECT_EQ(bossEvents, 1);
  // The boss gone but enemies left: back to normal.
  director->activeEnemyBossCnt = 0;
  director->activeEnemy.erase(director->activeEnemy.begin());
  Step();
  EXPECT_EQ(cam->pveState(), PVECamState::Normal);
  EXPECT_EQ(seqs->played, (std::vector<std::string>{"begin", "boss", "normal"}));
  // The last enemy dies: the routine ends, the camera stays and answers from its last state.
  director->activeEnemy.clear();
  director->enemyFlock.clear();
  Step();
  EXPECT_FALSE(cam->nowMainRoutine.Running());
  EXPECT_EQ(cam->nowCamSeqDict, nullptr);
  ASSERT_TRUE(cam->nowCam);
  const Vec3 stayed = CamPosition();
  Step(5);
  EXPECT_EQ(CamPosition(), stayed);
  EXPECT_LT(cam->CamHalfLenZ(), std::numeric_limits<float>::max());
  EXPECT_GT(cam->CamHalfLenZ(), 0);
  EXPECT_FLOAT_EQ(cam->GetInvisibleEndZ() - cam->GetInvisibleBeginZ(), 2 * cam->CamHalfLenZ());
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_Boss, MsgAction::Named(this, "boss", nullptr));
}

TEST_F(BattleCameraSuite, PveBeginEndingOnTheBossShotAndMissingSequences) {
  // "begin" ends on the boss state with no active boss and enemies left: "normal" plays at once.
  auto seqs = UseSequences({{"begin", "cam_pve_boss"}, {"normal", "cam_pve_normal"}});
  Units(Mode::PVE, {{Camp::Red, General("g1"), {0, 0}}, {Camp::Black, Trooper("t1"), {0, 30}}});
  Open(Mode::PVE, "map_theme", true);
  EXPECT_EQ(themes, (std::vector<std::string>{"map_theme"}));
  EXPECT_TRUE(cam->CamSeqWait());
  cam->SetCamSeqWait(false);
  EXPECT_FALSE(cam->CamSeqWait());
  Step();
  EXPECT_EQ(seqs->played, (std::vector<std::string>{"begin", "normal"}));
  EXPECT_EQ(cam->pveState(), PVECamState::Normal);

  // A theme that names no table: the routine ends at once and the camera keeps its pose; without
  // a state there is no culling. The theme is reported once, however often it is asked for.
  BattleCamera::ResetSeams();
  auto reports = [this] {
    int n = 0;
    for (const std::string& line : log().texts()) n += line.find("camseq_none") != std::string::npos;
    return n;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    cam->Close();
    cam->sceneObject()->SetPosition(Vec3{3, 4, 5});
    Open(Mode::PVE, "camseq_none");
    EXPECT_TRUE(cam->IsOpen());
    EXPECT_FALSE(cam->nowMainRoutine.Running());
    EXPECT_EQ(cam->nowCam, nullptr);
    Step(3);
    EXPECT_EQ(CamPosition(), (Vec3{3, 4, 5}));
    EXPECT_EQ(cam->CamHalfLenZ(), std::numeric_limits<float>::max());
    EXPECT_EQ(reports(), 1);
  }
  // Writing the hold without a sequence set does nothing.
  cam->SetCamSeqWait(true);
  EXPECT_FALSE(cam->CamSeqWait());
}

TEST_F(BattleCameraSuite, CloseRestoresTimeAndStopsEverything) {
  const float bootStep = clock().fixedDeltaTime();
  Open(Mode::PVP);
  cam->SlowTime(0.2f, 5);
  cam->Shake(30, 5);
  cam->Zoom(3, 1, BattleCamera::TweenType::Linear, false);
  Step(2);
  EXPECT_FLOAT_EQ(clock().timeScale(), 0.2f);
  EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), bootStep * 0.2f);
  cam->Close();
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_EQ(clock().fixedDeltaTime(), bootStep);
  EXPECT_FALSE(cam->slowing);
  EXPECT_FALSE(cam->IsZooming());
  EXPECT_FALSE(cam->shake.Running());
  EXPECT_EQ(cam->zoomDist, 0);
  EXPECT_EQ(cam->RunningRoutineCount(), 0u);
  EXPECT_FALSE(cam->IsOpen());
  EXPECT_FALSE(cam->enabled());
  EXPECT_TRUE(BattleCamera::LastFocusUnset(cam->lastFocusPos));
}

TEST_F(BattleCameraSuite, TheDirectorsCallsReachTheCamera) {
  BattleCamera::BindDirectorSeams();
  auto units = Units(Mode::PVE, {{Camp::Red, General("g1"), {3, 6}}});
  director->CameraStartCloseup(units[0], 0.5f);
  EXPECT_EQ(cam->closeupTarget.get(), units[0]);
  EXPECT_TRUE(cam->IsZooming());
  director->CameraShake(30, 0.5f);
  EXPECT_TRUE(cam->shake.Running());
  director->CameraWorldBossFocusLength(18);
  EXPECT_EQ(cam->WorldBossFocusLength(), 18);
  // The director's depth queries read the camera.
  cam->focusPos = Vec3{0, 0, 12};
  EXPECT_EQ(LevelBehaviour::seams().camFocusZ(), 12);
  EXPECT_EQ(LevelBehaviour::seams().camHalfLenZ(), std::numeric_limits<float>::max());
  EXPECT_EQ(LevelBehaviour::seams().battleCamera(), cam->Camera());
  EXPECT_EQ(LevelBehaviour::seams().camInvisibleBeginZ(), cam->GetInvisibleBeginZ());
  LevelBehaviour::ResetSeams();
}
