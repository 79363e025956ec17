// Camera sequences: loading a theme's table, playing a sequence's holds, blends and cuts in game
// time, the first-step rule without a current state, the opening hold, and a PVE battle through the
// camera's own routine with the sequence tables of the sample content.
#include <gtest/gtest.h>

#include <limits>

#include "CameraFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"

using plat::Vec3;
using PVECamState = BattleCamera::PVECamState;
using TweenType = BattleCamera::TweenType;

namespace {

std::shared_ptr<BattleCamera::Cam> State(const std::string& name) {
  auto c = BattleCamera::CamDict::NewInstance(name);
  EXPECT_TRUE(c) << name;
  return c;
}

std::vector<std::string> NamesOf(const std::vector<BattleCamera::CamSeq>& steps) {
  std::vector<std::string> out;
  for (const auto& s : steps) out.push_back(s.cam ? s.cam->name : "-");
  return out;
}

}  // namespace

using CamSeq = CameraTest;

TEST_F(CamSeq, StepsHoldBlendAndCutInGameTime) {
  // 15 frames of blend to the first step, a hold of 1 s and a cut to the second, 30 frames of
  // blend to the third, played while another state is in charge.
  PutSequences("seq_three", {{"1", "three", "cam_pve_open", "15", "Linear", "0"},
                             {"2", "three", "cam_world_boss", "0", "", "1"},
                             {"3", "three", "cam_pve_boss", "30", "Linear", "0"}});
  auto dict = BattleCamera::LoadSeqs("seq_three");
  ASSERT_TRUE(dict);
  cam->Init(Mode::PVE, "");
  // A tracking state with no general to follow stands still.
  auto from = State("cam_pve_normal");
  cam->nowCam = from;
  const auto a = State("cam_pve_open");
  const auto b = State("cam_world_boss");
  const auto c = State("cam_pve_boss");

  struct Frame {
    double t;
    Vec3 pos;
    float fov;
  };
  std::vector<Frame> frames;
  const double t0 = clock().timeD();
  auto note = [&] { frames.push_back({clock().timeD() - t0, cam->pos, cam->Camera()->fieldOfView}); };
  const plat::RoutineRef play = cam->StartRoutine(dict->PlaySeqs(*cam, "three"));
  note();
  for (int i = 0; i < 200 && play.Running(); ++i) {
    Step();
    note();
  }
  ASSERT_FALSE(play.Running());

  const double frame = 1.0 / 30;
  // The cut: the first frame that shows the second step's pose.
  size_t cut = 0;
  while (cut < frames.size() && (frames[cut].pos - b->pos).Length() > 1e-4f) ++cut;
  ASSERT_LT(cut, frames.size());
  EXPECT_NEAR(frames[cut].t, 1.5, frame + 1e-6);
  for (size_t i = 0; i < cut; ++i) {
    SCOPED_TRACE(frames[i].t);
    if (frames[i].t < 0.5 - 1e-6) {
      // The blend: linear from the state in charge to the first step.
      const float s = static_cast<float>(frames[i].t / 0.5);
      EXPECT_NEAR((frames[i].pos - Vec3::Lerp(from->pos, a->pos, s)).Length(), 0, 1e-3);
      EXPECT_NEAR(frames[i].fov, from->fov + (a->fov - from->fov) * s, 1e-3);
    } else {
      // The hold: the blend's last pose, at most one frame's step short of the first step.
      EXPECT_EQ(frames[i].pos, frames[cut - 1].pos);
      EXPECT_LE((frames[i].pos - a->pos).Length(), (a->pos - from->pos).Length() / 15 + 1e-3f);
    }
  }
  // The last blend starts at the cut and runs 1 s.
  for (size_t i = cut; i < frames.size(); ++i) {
    SCOPED_TRACE(frames[i].t);
    const float s = std::min(1.0f, static_cast<float>(frames[i].t - frames[cut].t));
    EXPECT_LE((frames[i].pos - Vec3::Lerp(b->pos, c->pos, s)).Length(), (c->pos - b->pos).Length() / 30 + 1e-3f);
  }
  EXPECT_NEAR(frames.back().t - frames[cut].t, 1.0, frame + 1e-6);
  // The third step's state is in charge (a fresh clone, not the one that was).
  ASSERT_TRUE(cam->nowCam);
  EXPECT_EQ(cam->nowCam->name, "cam_pve_boss");
  EXPECT_NE(cam->nowCam, from);
}

TEST_F(CamSeq, LoadingOrdersTheStepsAndTheFirstStepRule) {
  // Ids 3, 1, 2 play as 1, 2, 3; ids that are not whole numbers 0 or above are left out.
  PutSequences("seq_order", {{"3", "s", "cam_world_boss", "", "", ""},
                             {"1", "s", "cam_pve_open", "30", "EaseOutCubic", "2"},
                             {"2.5", "s", "cam_pve_wide", "0", "", "0"},
                             {"x", "s", "cam_pve_wide", "0", "", "0"},
                             {"-1", "s", "cam_pve_wide", "0", "", "0"},
                             {"2", "s", "cam_pve_boss", "6", "2", "0.25"},
                             {"4", "other", "cam_pve_normal", "", "", ""}});
  auto dict = BattleCamera::LoadSeqs("seq_order");
  ASSERT_TRUE(dict);
  ASSERT_EQ(dict->camTopics.size(), 2u);
  const auto& s = dict->camTopics.at("s");
  EXPECT_EQ(NamesOf(s), (std::vector<std::string>{"cam_pve_open", "cam_pve_boss", "cam_world_boss"}));
  EXPECT_EQ(s[0].tweenType, TweenType::EaseOutCubic);
  EXPECT_EQ(s[1].tweenType, TweenType::EaseInOutQuad);  // by its number
  EXPECT_EQ(s[2].tweenType, TweenType::EaseInQuad);     // empty
  EXPECT_EQ(s[1].transFrame, 6);
  EXPECT_FLOAT_EQ(s[1].waitSec, 0.25f);
  EXPECT_EQ(s[2].transFrame, 0);
  EXPECT_EQ(s[2].waitSec, 0);

  // Without a state in charge the first step is applied at once, its own hold and blend unused.
  cam->Init(Mode::PVE, "");
  ASSERT_EQ(cam->nowCam, nullptr);
  const double t0 = clock().timeD();
  const plat::RoutineRef play = cam->StartRoutine(dict->PlaySeqs(*cam, "s"));
  ASSERT_TRUE(cam->nowCam);
  EXPECT_EQ(cam->nowCam->name, "cam_pve_open");
  EXPECT_EQ(cam->pos, State("cam_pve_open")->pos);
  ASSERT_TRUE(StepUntil([&] { return !play.Running(); }, 100));
  // 0.25 s of hold and 6 frames of blend, then the cut to the last step.
  EXPECT_NEAR(clock().timeD() - t0, 0.45, 1.0 / 30 + 1e-6);
  EXPECT_EQ(cam->nowCam->name, "cam_world_boss");
  EXPECT_EQ(cam->pos, State("cam_world_boss")->pos);

  // A situation the theme lacks ends at once and changes nothing.
  const auto before = cam->nowCam;
  EXPECT_FALSE(cam->StartRoutine(dict->PlaySeqs(*cam, "missing")).Running());
  EXPECT_EQ(cam->nowCam, before);

  // A step that names no usable camera state makes the whole set fail to load.
  PutOrbitState();
  struct Bad {
    const char* why;
    const char* camName;
  };
  for (const Bad& bad : {Bad{"no such state", "cam_nowhere"}, Bad{"a type that yields no state", "cam_pve_orbit"}}) {
    SCOPED_TRACE(bad.why);
    const std::string theme = std::string("seq_bad_") + bad.camName;
    PutSequences(theme, {{"1", "begin", "cam_pve_open", "", "", ""}, {"2", "begin", bad.camName, "", "", ""}});
    EXPECT_EQ(BattleCamera::LoadSeqs(theme), nullptr);
  }
}

TEST_F(CamSeq, TheOpeningHoldShowsTheFirstPoseUntilCleared) {
  Units(Mode::PVE, {{Camp::Red, General("g1"), {0, 0}}, {Camp::Black, Trooper("t1"), {0, 60}}});
  Open(Mode::PVE, "", true);
  ASSERT_TRUE(cam->nowCam);
  EXPECT_EQ(cam->nowCam->name, "cam_pve_open");
  const Vec3 first = State("cam_pve_open")->pos;
  const double t0 = clock().timeD();
  // However long it takes; the game runs on meanwhile.
  for (int i = 0; i < 600; ++i) {
    Step();
    if (cam->nowCam->name != "cam_pve_open" || CamPosition() != first) break;
  }
  EXPECT_EQ(cam->nowCam->name, "cam_pve_open");
  EXPECT_EQ(CamPosition(), first);
  EXPECT_TRUE(cam->CamSeqWait());
  EXPECT_NEAR(clock().timeD() - t0, 20.0, 1e-6);
  EXPECT_EQ(clock().timeScale(), 1);
  // Cleared: the rest of "begin" (a 1 s hold and a 1.5 s blend) plays.
  cam->SetCamSeqWait(false);
  EXPECT_FALSE(cam->CamSeqWait());
  const double t1 = clock().timeD();
  ASSERT_TRUE(StepUntil([&] { return cam->nowCam->name == "cam_pve_normal"; }, 200));
  EXPECT_NEAR(clock().timeD() - t1, 2.5, 2.0 / 30);
}

TEST_F(CamSeq, APveBattleWithTheSampleSequences) {
  BattleCamera::BindDirectorSeams();
  int bossEvents = 0;
  MsgCenter::instance()->Subscribe(MsgDef::Notify_Boss,
                                   MsgAction::Named(this, "boss", [&bossEvents](const plat::Value&) { ++bossEvents; }));
  auto units = Units(Mode::PVE, {{Camp::Red, General("g1"), {0, 0}},
                                 {Camp::Black, Boss("boss"), {0, 8.0f}},
                                 {Camp::Black, Trooper("t1"), {1, 30}}});
  director->activeEnemyBossCnt = 1;
  Open(Mode::PVE);
  EXPECT_EQ(cam->camTheme, "camseq_pve_atk");
  // "begin" ends on the following state; the boss 8.0 units ahead does not turn the camera.
  ASSERT_TRUE(StepUntil([&] { return cam->nowCam && cam->nowCam->name == "cam_pve_normal"; }, 200));
  Step(5);
  EXPECT_EQ(cam->pveState(), PVECamState::Alarm);
  EXPECT_EQ(bossEvents, 0);
  const float normalHalf = cam->CamHalfLenZ();
  ASSERT_LT(normalHalf, std::numeric_limits<float>::max());
  EXPECT_EQ(LevelBehaviour::seams().camHalfLenZ(), normalHalf);

  // At 7.9 units: event 124 once and the "boss" sequence.
  units[1]->Place(0, 7.9f, {0, -1});
  Step();
  EXPECT_EQ(cam->pveState(), PVECamState::Boss);
  ASSERT_TRUE(StepUntil([&] { return cam->nowCam->name == "cam_pve_boss"; }, 200));
  Step(3);
  EXPECT_EQ(bossEvents, 1);
  // The wave placement depth follows the state in charge.
  const float bossHalf = cam->CamHalfLenZ();
  EXPECT_GT(std::fabs(bossHalf - normalHalf), 0.1f);
  EXPECT_EQ(LevelBehaviour::seams().camHalfLenZ(), bossHalf);
  EXPECT_EQ(cam->GetInvisibleEndZ(), cam->focusPos.z + bossHalf);

  // The boss dies with enemies left: "normal" brings the following state back.
  director->activeEnemyBossCnt = 0;
  director->activeEnemy.erase(director->activeEnemy.begin());
  Step();
  EXPECT_EQ(cam->pveState(), PVECamState::Normal);
  ASSERT_TRUE(StepUntil([&] { return cam->nowCam->name == "cam_pve_normal"; }, 200));
  Step(10);
  EXPECT_NEAR(cam->CamHalfLenZ(), normalHalf, 1e-3);
  EXPECT_EQ(bossEvents, 1);
  EXPECT_TRUE(cam->nowMainRoutine.Running());
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_Boss, MsgAction::Named(this, "boss", nullptr));
  LevelBehaviour::ResetSeams();
}
