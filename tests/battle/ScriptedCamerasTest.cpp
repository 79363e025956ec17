// The scripted cameras and the world-boss camera with the sequence tables of the sample content: the
// script of level 5 walked through its phases and dialogues (the test plays the level's script by
// writing phases), the boss watch of levels 1 and 4 with level 4's opening dialogues, and the
// world-boss camera's hold at its focus length.
#include <gtest/gtest.h>

#include "CameraFixture.h"

using plat::Vec3;
using SpecCamState = BattleCamera::SpecCamState;
using SpecXzState = BattleCamera::SpecXzState;

using ScriptedCameras = CameraTest;

TEST_F(ScriptedCameras, LevelFiveFollowsThePhasesAndItsDialogues) {
  RecordDialogues();
  auto units = Units(Mode::PVE, {{Camp::Red, General("zhaoyun"), {0, 0}}, {Camp::Black, Trooper("t1"), {0, 60}}});
  director->specId = 5;
  Open(Mode::PVE, "", false);
  EXPECT_EQ(cam->camTheme, "camseq_xz_s1");

  std::vector<int32_t> phases{director->SpecPhase};
  std::vector<SpecXzState> states{cam->xzState()};
  int openFor = 0;
  // One frame, noting what changed; an open dialogue closes after 3 frames.
  auto frame = [&] {
    Step();
    if (phases.back() != director->SpecPhase) phases.push_back(director->SpecPhase);
    if (states.back() != cam->xzState()) states.push_back(cam->xzState());
    if (DialogueOpen() && ++openFor >= 3) {
      openFor = 0;
      CloseDialogue();
    }
  };
  for (int i = 0; i < 600 && cam->xzState() != SpecXzState::SeeWeiYan; ++i) frame();
  ASSERT_EQ(cam->xzState(), SpecXzState::SeeWeiYan);
  // Waiting for the level's phase 2, applying its state every frame: the camera follows the general.
  for (int i = 0; i < 150; ++i) frame();
  EXPECT_EQ(cam->xzState(), SpecXzState::SeeWeiYan);
  EXPECT_EQ(director->SpecPhase, 1);
  ASSERT_EQ(dialogues.size(), 1u);
  const float focusZ = cam->focusPos.z;
  units[0]->Place(0, 5, {0, 1});
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(cam->focusPos.z - focusZ, 5, 1e-3);
  EXPECT_EQ(cam->xzState(), SpecXzState::SeeWeiYan);

  // Phase 2: "PVE_DIALOG2" with time stopped while it shows, the scale restored after it.
  director->updateSpecPhase(2);
  Step();
  phases.push_back(2);
  ASSERT_EQ(dialogues.size(), 2u);
  EXPECT_EQ(dialogues[1].key, "PVE_DIALOG2");
  EXPECT_FLOAT_EQ(clock().timeScale(), 0.0001f);
  Step(20);
  EXPECT_FLOAT_EQ(clock().timeScale(), 0.0001f);
  CloseDialogue();
  Step();
  EXPECT_EQ(clock().timeScale(), 1);

  // The rest of the script, with the level's phases 6, 9 and the return to 10 written when the
  // camera waits for them.
  for (int i = 0; i < 4000 && cam->xzState() != SpecXzState::End; ++i) {
    frame();
    const SpecXzState s = cam->xzState();
    auto level = [&](int32_t phase) {
      director->updateSpecPhase(phase);
      phases.push_back(phase);
    };
    if (s == SpecXzState::ZhaoYunKillXiaoBing && director->SpecPhase == 5) level(6);
    if (s == SpecXzState::KillXiaoBing && director->SpecPhase == 7) level(9);
    if (s == SpecXzState::WeiYanDaoQian && director->SpecPhase == 17) level(10);
  }
  ASSERT_EQ(cam->xzState(), SpecXzState::End);
  std::vector<SpecXzState> all;
  for (int i = 0; i <= static_cast<int>(SpecXzState::End); ++i) all.push_back(static_cast<SpecXzState>(i));
  EXPECT_EQ(states, all);
  EXPECT_EQ(phases, (std::vector<int32_t>{0, 1, 2, 4, 18, 5, 6, 7, 9, 19, 10, 17, 10, 11, 12, 13, 14, 15, 16}));
  std::vector<std::string> keys;
  for (const Dialogue& d : dialogues) {
    SCOPED_TRACE(d.key);
    keys.push_back(d.key);
    EXPECT_EQ(d.player, "");
    EXPECT_TRUE(d.redialog);
    EXPECT_FLOAT_EQ(d.timeScale, d.key == "PVE_DIALOG2" ? 0.0001f : 1.0f);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"PVE_DIALOG1", "PVE_DIALOG2", "PVE_DIALOG3", "PVE_DIALOG4", "PVE_DIALOG6",
                                            "PVE_DIALOG6_1", "PVE_DIALOG7", "PVE_DIALOG8"}));
  // It never ends by itself; closing the camera stops it.
  Step(60);
  EXPECT_TRUE(cam->nowMainRoutine.Running());
  cam->Close();
  EXPECT_EQ(cam->RunningRoutineCount(), 0u);
}

TEST_F(ScriptedCameras, LevelsOneAndFourTurnToTheBossAtPhaseOne) {
  struct Case {
    int32_t specId;
    const char* theme;
    const char* firstPose;
  };
  for (const Case& c : {Case{1, "camseq_pve_s1", "cam_pve_open"}, Case{4, "camseq_pve_s4", "cam_pve_wide"}}) {
    SCOPED_TRACE(c.specId);
    dialogues.clear();
    RecordDialogues();
    director->player.clear();
    director->activeEnemy.clear();
    cam->Close();
    Units(Mode::PVE, {{Camp::Red, General("g1"), {0, 0}}, {Camp::Black, Trooper("t1"), {0, 60}}});
    director->specId = c.specId;
    director->gaming = false;
    // Both are opened holding; level 4 has no opening hold.
    Open(Mode::PVE, "", true);
    EXPECT_EQ(cam->camTheme, c.theme);
    ASSERT_TRUE(cam->nowCam);
    EXPECT_EQ(cam->nowCam->name, c.firstPose);
    if (c.specId == 1) {
      Step(90);
      EXPECT_EQ(cam->nowCam->name, "cam_pve_open");
      EXPECT_TRUE(cam->CamSeqWait());
      director->CameraClearSeqWait();
    } else {
      // The two opening dialogues with time stopped, then the battle starts.
      EXPECT_FALSE(cam->CamSeqWait());
      ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 10));
      EXPECT_EQ(dialogues.back().key, "PVE_01_01_DAQIAO");
      EXPECT_FLOAT_EQ(dialogues.back().timeScale, 0.0001f);
      Step(5);
      CloseDialogue();
      ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 200));
      EXPECT_EQ(cam->nowCam->name, "cam_pve_boss");  // the end of "begin_sunjian"
      EXPECT_EQ(dialogues.back().key, "PVE_01_01_SUNJIAN");
      EXPECT_FLOAT_EQ(dialogues.back().timeScale, 0.0001f);
      EXPECT_FALSE(director->gaming);
      CloseDialogue();
      Step();
      EXPECT_TRUE(director->gaming);
      EXPECT_EQ(clock().timeScale(), 1);
      EXPECT_EQ(dialogues.size(), 2u);
    }
    ASSERT_TRUE(StepUntil([&] { return cam->nowCam->name == "cam_pve_normal"; }, 200));
    Step(60);
    EXPECT_EQ(cam->specCamState(), SpecCamState::Begin);
    director->updateSpecPhase(1);
    Step();
    EXPECT_EQ(cam->specCamState(), SpecCamState::MeetBoss);
    ASSERT_TRUE(StepUntil([&] { return cam->nowCam->name == "cam_pve_boss"; }, 200));
    Step(60);
    EXPECT_TRUE(cam->nowMainRoutine.Running());
    director->updateSpecPhase(0);
  }
}

TEST_F(ScriptedCameras, WorldBossHoldsTheOpeningShotAtItsFocusLength) {
  Units(Mode::PVE_WORLDBOSS, {{Camp::Red, General("g1"), {0, 0}}, {Camp::Black, Boss("boss"), {0, 20}}});
  cam->SetWorldBossFocusLength(18);
  // The opening hold is not used in this mode.
  Open(Mode::PVE_WORLDBOSS, "", true);
  EXPECT_EQ(cam->camMode, BattleCamera::CamMode::Boss);
  EXPECT_EQ(cam->camTheme, "camseq_world_boss");
  EXPECT_FALSE(cam->CamSeqWait());
  ASSERT_TRUE(StepUntil([&] { return cam->nowCam && cam->nowCam->name == "cam_world_boss"; }, 200));
  Step();
  const Vec3 at = CamPosition();
  const Vec3 forward = cam->sceneObject()->forward();
  EXPECT_NEAR((cam->focusPos - (at + forward * 18)).Length(), 0, 1e-3);
  EXPECT_NEAR((cam->pos - at).Length(), 0, 1e-4);
  // It holds still until closed.
  Step(90);
  EXPECT_EQ(CamPosition(), at);
  EXPECT_TRUE(cam->nowMainRoutine.Running());
}

TEST_F(ScriptedCameras, TheDialogueStepStopsTimeOnlyWhileItShows) {
  struct Case {
    const char* name;
    bool slot;
    bool stopTime;
    bool closesAtOnce;  // a key without lines
    float scaleWhileOpen;
  };
  const Case cases[] = {
      {"time stopped until it closes", true, true, false, 0.0001f},
      {"time running", true, false, false, 0.5f},
      {"a key without lines ends at once", true, true, true, 0.0001f},
      {"no dialogue slot: nothing", false, true, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogues.clear();
    GlobalDelegate::debate = nullptr;
    if (c.slot) RecordDialogues();
    if (c.closesAtOnce && c.slot)
      GlobalDelegate::debate = [this](const std::string& key, GlobalDelegate::Action, GlobalDelegate::Action done,
                                      const std::string&, bool) {
        dialogues.push_back(Dialogue{key, "", true, clock().timeScale(), nullptr, true});
        done();
      };
    // A slow motion's scale is the one that comes back.
    clock().SetTimeScale(0.5f);
    const plat::RoutineRef step = director->StartRoutine(director->DebuteInBattle("KEY", "liubei", c.stopTime));
    EXPECT_EQ(dialogues.size(), c.slot ? 1u : 0u);
    if (c.slot) { EXPECT_FLOAT_EQ(dialogues[0].timeScale, c.scaleWhileOpen); }
    if (!c.closesAtOnce) {
      EXPECT_EQ(dialogues[0].player, "liubei");
      Step(10);
      EXPECT_TRUE(step.Running());
      EXPECT_FLOAT_EQ(clock().timeScale(), c.scaleWhileOpen);
      CloseDialogue();
      Step();
    }
    EXPECT_FALSE(step.Running());
    EXPECT_FLOAT_EQ(clock().timeScale(), 0.5f);
  }
  clock().SetTimeScale(1);
}
