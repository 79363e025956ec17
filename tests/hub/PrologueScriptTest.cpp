// The cinematic prologue on the booted client: the prologue window opened on the real window
// stack starts the real battle director's prologue from the packed sample content's level file;
// its script and the real scripted camera hand the phases back and forth in simulated time, the
// player's one tap goes to Zhao Yun's general icon through the widget harness, and the window takes
// over at event 126. The story dialogues are recorded; each closes three seconds after it opens,
// as a player reading it would (the camera's shots and the script's own steps are timed for
// dialogues that are read), and the skip button is pressed at chosen phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "login/prologueNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "ui/UIEvent.h"

namespace {

class PrologueScript : public HubTest {
 protected:
  struct Talk {
    std::string key;
    float timeScale = 1;     // when it opened
    float zhaoYunYOpen = 0;  // Zhao Yun's place along the road when it opened and when it closed
    float zhaoYunYClose = 0;
    int openFrames = 0;
  };
  static constexpr int kReadingFrames = 90;

  void SetUp() override {
    HubTest::SetUp();
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Idle());
    GlobalDelegate::debate = [this](const std::string& key, GlobalDelegate::Action, GlobalDelegate::Action onFinished,
                                    const std::string& player, bool redialog) {
      EXPECT_EQ(player, "") << key;
      EXPECT_TRUE(redialog) << key;
      talks.push_back({key, clock().timeScale(), ZhaoYunY(), 0, 0});
      closeTalk = std::move(onFinished);
    };
    auto* bus = MsgCenter::instance();
    bus->Subscribe(MsgDef::Notify_PrologueEnd, MsgAction::Named(this, "end", [this](const plat::Value&) {
      ++ends;
      endTime = clock().timeD();
      endCharges = Run() ? Run()->cnt : -1;
    }));
    bus->Subscribe(MsgDef::Notify_PrologueSkillReady, MsgAction::Named(this, "ready", [this](const plat::Value&) {
      ++readies;
    }));
  }
  void TearDown() override {
    GlobalDelegate::debate = nullptr;
    HubTest::TearDown();
  }

  plat::Clock& clock() { return engine->clock(); }
  LevelBehaviour* Director() const { return LevelBehaviour::instance(); }
  std::shared_ptr<LevelBehaviour::XzRun> Run() const { return Director() ? Director()->xzRun : nullptr; }
  float ZhaoYunY() const {
    auto run = Run();
    Soldier* s = run ? run->zhaoyun.get() : nullptr;
    return s ? s->Pos().y : 0;
  }
  prologueNimblyUIManager* Window() const {
    plat::SceneObject* o = ui->Find("root/ui_win_prologue");
    return o ? o->GetComponent<prologueNimblyUIManager>() : nullptr;
  }
  // Opens the prologue window as the nickname flow does and waits for the script's first step.
  bool OpenPrologue() {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), "ui_win_prologue",
                       plat::ValueArray{plat::Value(std::string("1005")), plat::Value(std::string("hostch"))}, true, nullptr);
    return StepUntil([&] { return Run() && Run()->prepare; });
  }
  // One frame: an open dialogue closes after kReadingFrames; the phases are noted as they change.
  void Frame() {
    Step();
    if (closeTalk && ++talks.back().openFrames >= kReadingFrames) {
      talks.back().zhaoYunYClose = ZhaoYunY();
      auto close = std::move(closeTalk);
      closeTalk = nullptr;
      close();
    }
    const int32_t phase = Director() ? Director()->SpecPhase : -1;
    if (phases.empty() || phases.back() != phase) {
      phases.push_back(phase);
      if (phase == 15 && phase15Time < 0) phase15Time = clock().timeD();
      if (phase == 16 && phase16Time < 0) phase16Time = clock().timeD();
    }
  }
  // Frames until the condition holds, within a generous bound.
  bool FramesUntil(const std::function<bool()>& pred, int bound = 20000) {
    for (int i = 0; i < bound && !pred(); ++i) Frame();
    return pred();
  }
  // A player's tap on Zhao Yun's general icon.
  void TapZhaoYun() {
    prologueNimblyUIManager* w = Window();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->fightWuJiangs.size(), 1u);
    NimblyFightWuJiang* card = w->fightWuJiangs[0].get();
    ASSERT_TRUE(card && card->clickWrapper);
    plat::SceneObject* target = card->clickWrapper->sceneObject();
    auto at = ui->ScreenCentreOf(target);
    ASSERT_TRUE(at);
    EXPECT_EQ(ui->ClickAt(*at), target);
  }

  std::vector<Talk> talks;
  GlobalDelegate::Action closeTalk;
  std::vector<int32_t> phases;
  int ends = 0, readies = 0, endCharges = -1;
  double endTime = -1, phase15Time = -1, phase16Time = -1;
};

TEST_F(PrologueScript, PlaysFromTheWindowToItsSingleEndWithTheOneTapAtPhaseSeven) {
  ASSERT_TRUE(OpenPrologue());
  const std::shared_ptr<LevelBehaviour::XzRun> run = Run();
  EXPECT_EQ(Director()->SpecId(), 5);

  // Phase 7: the general icon freezes time once the skill is ready, and nothing moves on until
  // the tap.
  ASSERT_TRUE(FramesUntil([&] { return readies > 0; }));
  EXPECT_EQ(Director()->SpecPhase, 7);
  EXPECT_EQ(clock().timeScale(), 0);
  EXPECT_TRUE(ui->Find("root/ui_win_prologue/battleWindow/hint")->activeInHierarchy());
  for (int i = 0; i < 150; ++i) Frame();
  EXPECT_EQ(Director()->SpecPhase, 7);
  EXPECT_EQ(run->steps.back(), 7);
  TapZhaoYun();
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_FALSE(ui->Find("root/ui_win_prologue/battleWindow/hint")->activeInHierarchy());

  ASSERT_TRUE(FramesUntil([&] { return ends > 0; }));
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(readies, 1);
  // Every step once, in the order the script and the camera hand the phases on (17 returns to 10,
  // whose step has run).
  EXPECT_EQ(run->steps, (std::vector<int32_t>{0, 1, 2, 4, 18, 5, 6, 7, 8, 19, 10, 17, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(run->nuqi, 100) << "fifty fills of 2";
  // The charge: the camera set phase 16 first; the end waited for all ten charges (Zhuge Liang's
  // clip of 1 s, then each general's of 2 s).
  EXPECT_EQ(endCharges, 10);
  ASSERT_GE(phase15Time, 0);
  ASSERT_GE(phase16Time, 0);
  EXPECT_GE(endTime - phase15Time, 3.0 - 1e-6);
  EXPECT_LT(phase16Time, endTime - 1.0);

  // The dialogues of the camera: the second one nearly stops game time while the march, on real
  // time, goes on.
  std::vector<std::string> keys;
  for (const Talk& t : talks) {
    SCOPED_TRACE(t.key);
    keys.push_back(t.key);
    EXPECT_FLOAT_EQ(t.timeScale, t.key == "PVE_DIALOG2" ? 0.0001f : 1.0f);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"PVE_DIALOG1", "PVE_DIALOG2", "PVE_DIALOG3", "PVE_DIALOG4", "PVE_DIALOG6",
                                            "PVE_DIALOG6_1", "PVE_DIALOG7", "PVE_DIALOG8"}));
  const auto second = std::find_if(talks.begin(), talks.end(), [](const Talk& t) { return t.key == "PVE_DIALOG2"; });
  ASSERT_NE(second, talks.end());
  EXPECT_GT(second->zhaoYunYClose, second->zhaoYunYOpen + 1);

  // Where the closing scene leaves the ten generals; the scripted enemy soldiers and the others
  // have left the field, the five enemy generals are its only enemies.
  struct Spot {
    plat::LiveRef<Soldier> LevelBehaviour::XzRun::*unit;
    const char* name;
    plat::Vec2 pos;
    float facingY;
  };
  using R = LevelBehaviour::XzRun;
  const Spot spots[] = {
      {&R::zhaoyun, "wujiang_zhaoyun", {-0.29f, 54.19f}, 1},      {&R::weiyan, "wujiang_weiyan", {5.68f, 54.75f}, 1},
      {&R::zhugeliang, "wujiang_zhugeliang", {2.22f, 57.86f}, 1}, {&R::huangyueyin, "wujiang_huangyueying", {0.74f, 56.17f}, 1},
      {&R::jiangwei, "wujiang_jiangwei", {4.16f, 56.11f}, 1},     {&R::simayi, "wujiang_simayi", {3.19f, 66.86f}, -1},
      {&R::guojia, "wujiang_guojia", {0.29f, 66.15f}, -1},        {&R::dianwei, "wujiang_dianwei", {5.8f, 69.53f}, -1},
      {&R::caiwenji, "wujiang_caiwenji", {6.61f, 67.04f}, -1},    {&R::xiahoudun, "wujiang_xiahoudun", {0.38f, 69.37f}, -1},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.name);
    Soldier* u = ((*run).*s.unit).get();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->sceneObject()->name(), s.name);
    EXPECT_TRUE(u->sceneObject()->activeInHierarchy());
    EXPECT_NEAR(u->Pos().x, s.pos.x, 1e-3);
    EXPECT_NEAR(u->Pos().y, s.pos.y, 1e-3);
    EXPECT_NEAR(u->sceneObject()->forward().z, s.facingY, 1e-3);
  }
  std::vector<std::string> enemies;
  for (const auto& e : Director()->activeEnemy)
    if (e) enemies.push_back(e->sceneObject()->name());
  std::sort(enemies.begin(), enemies.end());
  EXPECT_EQ(enemies, (std::vector<std::string>{"wujiang_caiwenji", "wujiang_dianwei", "wujiang_guojia", "wujiang_simayi",
                                               "wujiang_xiahoudun"}));
  for (const auto* bing : {&run->bingA, &run->bingB, &run->bingC}) EXPECT_FALSE((*bing)->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(run->xiaoBings.empty());
  for (const auto& x : run->xiaoBings) { EXPECT_FALSE(x->sceneObject()->activeInHierarchy()); }

  // The window takes over: its end panel, the story text and, on a tap, the nickname window.
  ASSERT_TRUE(StepUntil([&] { return Window()->phase == prologueNimblyUIManager::Phase::ContinueShown; }, 1200));
  ui->Click("root/ui_win_prologue/endWindow/background1");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_nickname" && Settled(); }));
  EXPECT_EQ(ends, 1);
}

// The skip ends every task of the director wherever the script stands: no later step runs, event
// 126 never comes, and the game's time runs again (also when the dialogue had nearly stopped it or
// the icon had frozen it).
struct SkipCase {
  const char* what;
  enum class At { Marching, WaitingForTap } at;
  float timeScale;  // when the skip comes
};

class PrologueScriptSkip : public PrologueScript, public testing::WithParamInterface<SkipCase> {};

TEST_P(PrologueScriptSkip, EndsTheScriptWithoutItsEnd) {
  const SkipCase& c = GetParam();
  ASSERT_TRUE(OpenPrologue());
  const std::shared_ptr<LevelBehaviour::XzRun> run = Run();
  ASSERT_TRUE(FramesUntil([&] {
    if (c.at == SkipCase::At::Marching)
      return closeTalk && talks.back().key == "PVE_DIALOG2" && ZhaoYunY() > -16 && ZhaoYunY() < -2;
    return readies > 0;
  }));
  EXPECT_FLOAT_EQ(clock().timeScale(), c.timeScale);
  const std::vector<int32_t> stepsBefore = run->steps;
  ui->Click("root/ui_win_prologue/battleWindow/SkipBtn");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_nickname" && Settled(); }));
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(run->steps, stepsBefore);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_EQ(engine->scene().FindObject(prologueNimblyUIManager::kHeroObject), nullptr);
  EXPECT_FALSE(Director()->specDeamon.Running());
}

INSTANTIATE_TEST_SUITE_P(, PrologueScriptSkip,
                         testing::Values(SkipCase{"DuringTheMarchWithTheSecondDialogueOpen", SkipCase::At::Marching, 0.0001f},
                                         SkipCase{"WhileTheIconWaitsForTheTap", SkipCase::At::WaitingForTap, 0}),
                         [](const testing::TestParamInfo<SkipCase>& i) { return std::string(i.param.what); });

}  // namespace
