// The challenge tab bar on the windows that show it (the tower window here, and the HengSao
// window): the tabs shown by the player's unlocks, the HengSao stage refusal, the hint dots, a
// second showing under the same window, a mode outside the modes, and every tab's click: its
// refusal with the threshold, the window it opens and how (the window stack cleared, or kept for
// the array), and the biographies' tutorial general.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/stages/hengsaoNimblyUIManager.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/UI3DFX.h"

namespace {

using Strip = NimblyHuoDongBottomView;
using Mode = NimblyEHuoDongType;

class HuoDongBottomView : public ChallengeTest {
 protected:
  void TearDown() override {
    NavigationSeams::Reset();
    ChallengeTest::TearDown();
  }
  // Every threshold of the tabs at 0 (and no stage requirement), so every tab shows.
  static void OpenEverything(NimblySysInfo& s) {
    for (int32_t* level : {&s.huodongLevel, &s.unlockLilianLevel, &s.unLockQunXiongLevel, &s.unlockMoWangLevel,
                           &s.unLockHuBaoLevel, &s.unlockTongTianLevel, &s.unlockXianRenLevel, &s.unlockGuoGuan,
                           &s.unlockLiezhuanLevel, &s.unlockBaGuaLevel})
      *level = 0;
    for (int32_t* stage : {&s.huodongLevelId, &s.unlockLilianLevelId, &s.unLockQunXiongLevelId, &s.unlockMoWangLevelId,
                           &s.unLockHuBaoLevelId, &s.unlockXianRenLevelId, &s.unlockLiezhuanLevelId,
                           &s.unlockBaGuaLevelId})
      *stage = -1;
  }
  Strip* StripOf(const std::string& window) const {
    plat::SceneObject* w = WindowObject(window);
    return w ? w->GetComponentInChildren<Strip>(true) : nullptr;
  }
  size_t StripsUnder(const std::string& window) const {
    plat::SceneObject* w = WindowObject(window);
    return w ? w->GetComponentsInChildren<Strip>(true).size() : 0;
  }
  // The tab buttons shown, by name, in the order of the modes.
  std::vector<std::string> TabsShown(Strip* s) const {
    std::vector<std::string> out;
    for (int32_t m = 0; m < kHuoDongTypeCount; ++m)
      if (plat::SceneObject* t = s->TabObject(m); t && t->activeSelf()) out.push_back(t->name());
    return out;
  }
  static bool Dot(plat::SceneObject* tab) { return tab && tab->childCount() > 0 && tab->GetChild(0)->activeSelf(); }
  // Shows the strip again under the window, as the window's opening does, and waits until it has.
  bool ShowAgain(const std::string& window, int32_t mode) {
    bool done = false;
    Strip::NimblyShow(Strip::FirstPanelOf(WindowObject(window)), mode, [&] { done = true; });
    return StepUntil([&] { return done; }, 600);
  }
  NimblySysInfo& Settings() const { return *Holder()->NimblySysInfo(); }
};

TEST_F(HuoDongBottomView, TabsShowByTheUnlocksAndALockedTabShowsAtTheNextShowingOnceReached) {
  shapeSync = [](NimblyMainPBRespExt& r) {
    OpenEverything(*r.sysInfo);
    r.sysInfo->huodongLevelId = 48;       // a stage beyond the player's (5-6)
    r.sysInfo->unlockTongTianLevel = 50;  // above the player's level 42
    r.sysInfo->unlockGuoGuan = 43;
  };
  ASSERT_TRUE(OpenTower());
  Strip* s = StripOf(Tower::kWindowName);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(TabsShown(s), (std::vector<std::string>{"LiLian", "QunXiong", "MoWang", "HuBao", "XianRen", "Liezhuan",
                                                    "bazhentu"}));
  // The level reaches the tower's and the gates' thresholds: their tabs show at the next showing,
  // the tower's whatever the stage; the HengSao tab still waits for its stage.
  Holder()->NimblyPlayerInfo()->Level = 50;
  ASSERT_TRUE(ShowAgain(Tower::kWindowName, static_cast<int32_t>(Mode::TongTian)));
  ASSERT_TRUE(StepUntil([&] { return s->tongTianObj->activeSelf() && s->GuoGuanObj->activeSelf(); }, 300));
  EXPECT_FALSE(s->hengSaoObj->activeSelf());
  EXPECT_EQ(StripsUnder(Tower::kWindowName), 1u);
}

TEST_F(HuoDongBottomView, TheHengSaoTabRefusesByLevelThenByStageNamingTheStage) {
  shapeSync = [](NimblyMainPBRespExt& r) { OpenEverything(*r.sysInfo); };
  formats["hengsaoClick"] = "Lv.{0} first";
  formats["hengsaoClickLevelId"] = "Pass {0} first";
  ASSERT_TRUE(OpenTower());
  Strip* s = StripOf(Tower::kWindowName);
  ASSERT_NE(s, nullptr);
  struct Case {
    const char* what;
    int32_t level, stage;
    std::string toast;
  } const cases[] = {
      {"below the level", 43, -1, "Lv.43 first"},
      {"the level, not the stage", 42, 48, "Pass 5-8  The River Crossing first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings().huodongLevel = c.level;
    Settings().huodongLevelId = c.stage;
    ClearToast();
    Tap(PathOf(s->hengSaoObj.get()));
    EXPECT_EQ(NextToast(), c.toast);
    EXPECT_EQ(Current(), Tower::kWindowName);
  }
}

TEST_F(HuoDongBottomView, TheHintDotsASecondShowingAndAModeOutsideTheModes) {
  shapeSync = [](NimblyMainPBRespExt& r) {
    OpenEverything(*r.sysInfo);
    r.resp->playerInfo->guoGuanRewarded = false;
  };
  ASSERT_TRUE(OpenTower());
  Strip* s = StripOf(Tower::kWindowName);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Dot(s->tongTianObj.get())) << "a run under way";
  EXPECT_TRUE(Dot(s->GuoGuanObj.get())) << "the gates' reward not taken";
  EXPECT_FALSE(Dot(s->liezhuanObj.get())) << "as the asset has it";
  UI3DFX* tower = s->fx.get();
  ASSERT_EQ(tower, s->tongTianObj->GetComponentInChildren<UI3DFX>(true));
  EXPECT_TRUE(tower->IsPlaying() || tower->isPlayed);
  // A second showing under the same window reuses the strip and selects the new mode.
  ASSERT_TRUE(ShowAgain(Tower::kWindowName, static_cast<int32_t>(Mode::HengSao)));
  EXPECT_EQ(StripsUnder(Tower::kWindowName), 1u);
  EXPECT_EQ(StripOf(Tower::kWindowName), s);
  UI3DFX* hengSao = s->hengSaoObj->GetComponentInChildren<UI3DFX>(true);
  EXPECT_EQ(s->fx.get(), hengSao);
  EXPECT_TRUE(hengSao->IsPlaying() || hengSao->isPlayed);
  // A mode outside the modes keeps the selection; the dots follow the state all the same.
  for (const bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded ? "the gates' reward taken" : "not taken");
    Holder()->NimblyPlayerInfo()->guoGuanRewarded = rewarded;
    ASSERT_TRUE(ShowAgain(Tower::kWindowName, 42));
    EXPECT_EQ(s->fx.get(), hengSao);
    EXPECT_EQ(Dot(s->GuoGuanObj.get()), !rewarded);
  }
}

// Every tab from the tower window: refused below its threshold, then opening its window.
class HuoDongBottomViewClicks : public HuoDongBottomView {
 protected:
  static constexpr const char* kWindows[] = {"ui_win_alwaysattack", "ui_win_xianren", "ui_win_GuoGuan",
                                             "ui_win_bazhentu", "ui_win_hubao", "ui_win_mowang"};
  void SetUp() override {
    HuoDongBottomView::SetUp();
    // The windows of the other modes, stood in as plain templates that keep their parameters.
    InstallChangedContent([](const fs::path& ui) {
      for (const char* w : kWindows)
        std::ofstream(ui / (std::string(w) + ".prefab"))
            << R"({"name": ")" << w << R"(", "layer": "UILayer", "components": [{"type": "Panel"}]})";
    });
    Keep({"alwaysattackNimblyUIManager", "xianrenNimblyUIManager", "GuoGuanNimblyUIManager", "bazhentuNimblyUIManager",
          "hubaoNimblyUIManager", "mowangNimblyUIManager", "liezhuanNimblyUIManager"});
  }
};

TEST_F(HuoDongBottomViewClicks, EachTabRefusesBelowItsLevelThenOpensItsWindow) {
  shapeSync = [](NimblyMainPBRespExt& r) { OpenEverything(*r.sysInfo); };
  for (const char* key : {"hengsaoClick", "lilianUnlock", "qunxiongNimblyClick", "mowangClick", "hubaoClick",
                          "tongtianNimblyClick", "xianrenClick", "GuoGuanClick", "liezhuanUnlock", "bazhentuUnlock"})
    formats[key] = std::string(key) + " {0}";
  ASSERT_TRUE(ChangeTo(hengsaoNimblyUIManager::kWindowName));
  struct Case {
    Mode mode;
    std::string window;
    std::string refusal;
    int32_t NimblySysInfo::*threshold;
    bool keepsStack;  // in place of the current window, the stack kept: going back returns to it
  } const cases[] = {
      {Mode::AlwaysAttack, "ui_win_alwaysattack", "lilianUnlock", &NimblySysInfo::unlockLilianLevel, false},
      {Mode::QunXiong, "ui_win_qunxiong", "qunxiongNimblyClick", &NimblySysInfo::unLockQunXiongLevel, false},
      {Mode::MoWang, "ui_win_mowang", "mowangClick", &NimblySysInfo::unlockMoWangLevel, false},
      {Mode::HuBao, "ui_win_hubao", "hubaoClick", &NimblySysInfo::unLockHuBaoLevel, false},
      {Mode::XianRen, "ui_win_xianren", "xianrenClick", &NimblySysInfo::unlockXianRenLevel, false},
      {Mode::GuoGuan, "ui_win_GuoGuan", "GuoGuanClick", &NimblySysInfo::unlockGuoGuan, false},
      {Mode::liezhuan, "ui_win_liezhuan", "liezhuanUnlock", &NimblySysInfo::unlockLiezhuanLevel, false},
      {Mode::BaZhenTu, "ui_win_bazhentu", "bazhentuUnlock", &NimblySysInfo::unlockBaGuaLevel, true},
      {Mode::HengSao, "ui_win_hengsao", "hengsaoClick", &NimblySysInfo::huodongLevel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    // The tower window over the HengSao window.
    if (Current() != hengsaoNimblyUIManager::kWindowName) { ASSERT_TRUE(ChangeTo(hengsaoNimblyUIManager::kWindowName)); }
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Tower::kWindowName, std::nullopt, true, nullptr);
    ASSERT_TRUE(WaitFor(Tower::kWindowName));
    CloseRuleDialog(Tower::kWindowName);
    Strip* s = StripOf(Tower::kWindowName);
    ASSERT_NE(s, nullptr);
    const std::string tab = PathOf(s->TabObject(static_cast<int32_t>(c.mode)));
    // Refused one level short.
    Settings().*c.threshold = 43;
    ClearToast();
    Tap(tab);
    EXPECT_EQ(NextToast(), c.refusal + " 43");
    EXPECT_EQ(Current(), Tower::kWindowName);
    // Opened at the level.
    Settings().*c.threshold = 42;
    KeptWindow::opened.erase(c.window);
    Tap(tab);
    ASSERT_TRUE(WaitFor(c.window));
    CloseRuleDialog(c.window);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Current(), c.keepsStack ? Tower::kWindowName : mainNimblyUIManager::kWindowName);
  }
  // The biographies open on the tutorial's general while a hint shows.
  NavigationSeams::Current().isHinting = [] { return true; };
  ASSERT_TRUE(OpenTower());
  Tap(PathOf(StripOf(Tower::kWindowName)->liezhuanObj.get()));
  ASSERT_TRUE(WaitFor("ui_win_liezhuan"));
  const plat::ValueArray& pars = KeptWindow::opened["ui_win_liezhuan"];
  ASSERT_EQ(pars.size(), 1u);
  EXPECT_EQ(pars[0].AsText(), "wujiang_zhaoyun");
  // The tab of the window shown does nothing.
  ASSERT_TRUE(OpenTower());
  plat::SceneObject* tower = WindowObject(Tower::kWindowName);
  Tap(PathOf(StripOf(Tower::kWindowName)->tongTianObj.get()));
  Step(30);
  EXPECT_EQ(Current(), Tower::kWindowName);
  EXPECT_EQ(WindowObject(Tower::kWindowName), tower) << "no reload";
}

}  // namespace
