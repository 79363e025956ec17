// The battle loading screen on the view that the second start-up stage makes from the packed
// sample content, reached through the slots and seams start-up points at it: the fade counted in
// frames with the continuation after its last step, the picture and tip drawn from their tables,
// the bar that never moves back, the tip hidden on a zone whose database name holds "-", the
// background-download offer and its progress text, the fade-out, and tables without rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "login/prologueNimblyUIManager.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceUpdateManager.h"
#include "script/ScriptServices.h"
#include "ui/UIController.h"

namespace {

class NimblyBattleLoadingTest : public HubTest {
 protected:
  void TearDown() override {
    SysDelegate::showAlertView = nullptr;
    HubTest::TearDown();
  }
  NimblyBattleLoading* Screen() const { return NimblyBattleLoading::instance(); }
  float Alpha() const { return Screen()->panel.get()->alpha; }
  float Fill() const { return Screen()->bar.get()->fillAmount(); }
  bool TipShown() const { return Screen()->tip.get()->sceneObject()->activeInHierarchy(); }
  std::string TipText() const { return Screen()->tip.get()->text(); }
  std::string Picture() const {
    const auto& t = Screen()->background.get()->mainTexture();
    return t ? t->name : std::string();
  }
  // Shows the screen and records the panel's alpha each frame until the continuation ran; the
  // alphas of the frames from the first at which the screen was up.
  std::vector<float> ShowAndWatch(bool* called) {
    *called = false;
    alphasAtCall.clear();
    Screen()->NimblyResetShow([this, called] {
      *called = true;
      alphasAtCall.push_back(Alpha());
    });
    std::vector<float> alphas;
    for (int i = 0; i < 120 && !*called; ++i) {
      if (Screen()->NimblyisShowing()) alphas.push_back(Alpha());
      Step();
    }
    return alphas;
  }
  std::vector<float> alphasAtCall;
};

TEST_F(NimblyBattleLoadingTest, AShowFadesInOverSevenFramesAndCallsBackAfterTheLastAboveEveryWindow) {
  ASSERT_TRUE(OpenMain());
  ASSERT_NE(Screen(), nullptr) << "the view's class is the loading screen, not a stand-in";
  EXPECT_FALSE(Screen()->NimblyisShowing());
  for (plat::SceneObject* c : Screen()->sceneObject()->children()) { EXPECT_FALSE(c->activeSelf()) << c->name(); }

  bool called = false;
  std::vector<float> alphas = ShowAndWatch(&called);
  ASSERT_TRUE(called);
  // Seven steps i / 6, one a frame; the continuation runs once the last (alpha 1) is set, never
  // before.
  ASSERT_EQ(alphas.size(), 6u) << "steps 0 to 5 were seen on frames before the call";
  for (size_t i = 0; i < alphas.size(); ++i) { EXPECT_FLOAT_EQ(alphas[i], static_cast<float>(i) / 6.0f) << i; }
  EXPECT_EQ(alphasAtCall, std::vector<float>{1.0f});
  EXPECT_TRUE(Screen()->NimblyisShowing());
  for (plat::SceneObject* c : Screen()->sceneObject()->children()) { EXPECT_TRUE(c->activeSelf()) << c->name(); }
  EXPECT_EQ(Screen()->panel.get()->depth, UIController::instance()->CalcDepthOffset() + 50);
  // A picture of "battleloading" and a tip of "tips" rows 1 to N - 1 (the sample has 3 tips).
  EXPECT_TRUE(Picture() == "loading_01" || Picture() == "loading_02") << Picture();
  EXPECT_TRUE(TipShown());
  EXPECT_TRUE(TipText() == "Generals of one country fight better side by side." ||
              TipText() == "A strategist's skill can turn a lost battle.")
      << TipText();

  // The fade-out: the screen counts as showing until its seventh step has passed.
  SysDelegate::hideBattleLoading();
  std::vector<float> out;
  for (int i = 0; i < 120 && Screen()->NimblyisShowing(); ++i) {
    out.push_back(Alpha());
    Step();
  }
  EXPECT_FALSE(Screen()->NimblyisShowing());
  // Steps 0 to 5 while showing; the seventh (alpha 0) ends it.
  ASSERT_EQ(out.size(), 6u);
  for (size_t i = 0; i < out.size(); ++i) { EXPECT_FLOAT_EQ(out[i], 1.0f - static_cast<float>(i) / 6.0f) << i; }
  EXPECT_EQ(Alpha(), 0.0f);
  for (plat::SceneObject* c : Screen()->sceneObject()->children()) { EXPECT_FALSE(c->activeSelf()) << c->name(); }
}

TEST_F(NimblyBattleLoadingTest, TheBarNeverMovesBackUntilTheNextShowAndTheTipHidesOnAZoneWithADash) {
  ASSERT_TRUE(Boot());
  ASSERT_NE(Screen(), nullptr);
  bool called = false;
  ShowAndWatch(&called);
  ASSERT_TRUE(called);
  EXPECT_EQ(Fill(), 0.0f);
  // The level's loading reports through the slot start-up bound.
  SysDelegate::onBattleLoading(0.5f);
  SysDelegate::onBattleLoading(0.3f);
  EXPECT_EQ(Fill(), 0.5f);
  SysDelegate::onBattleLoading(0.8f);
  EXPECT_EQ(Fill(), 0.8f);
  // A new show starts the bar at 0; on a zone whose database name holds "-" it shows no tip.
  Holder()->NimblyserverDbName = "s-1";
  ShowAndWatch(&called);
  ASSERT_TRUE(called);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_FALSE(TipShown());
  Holder()->NimblyserverDbName = "1017";
  ShowAndWatch(&called);
  EXPECT_TRUE(TipShown()) << "the next show on another zone shows its tip again";
}

TEST_F(NimblyBattleLoadingTest, TheSeamsOfThePrologueTheScriptsAndTheMainWindowReachTheScreen) {
  ASSERT_TRUE(Boot());
  ASSERT_NE(Screen(), nullptr);
  struct Case {
    const char* name;
    std::function<void(std::function<void()>)> show;
    std::function<void()> hide;
  };
  const Case cases[] = {
      {"prologue", prologueNimblyUIManager::seams().showBattleLoading, prologueNimblyUIManager::seams().hideBattleLoading},
      {"scripts", Client::Library::ScriptServices::Get().battleLoadingResetShow,
       Client::Library::ScriptServices::Get().battleLoadingHide},
      {"main window", [](std::function<void()>) { MainWindowSeams::Current().battleLoadingShow(); },
       MainWindowSeams::Current().battleLoadingHide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.show && c.hide);
    int shown = 0;
    c.show([&shown] { ++shown; });
    ASSERT_TRUE(StepUntil([&] { return Screen()->NimblyisShowing() && Alpha() == 1.0f; }, 120));
    Step();
    EXPECT_EQ(shown, std::string(c.name) == "main window" ? 0 : 1);
    c.hide();
    ASSERT_TRUE(StepUntil([&] { return !Screen()->NimblyisShowing(); }, 120));
  }
}

TEST_F(NimblyBattleLoadingTest, ABackgroundDownloadIsOfferedAndItsProgressShownWithOneDecimal) {
  ASSERT_TRUE(Boot());
  ASSERT_NE(Screen(), nullptr);
  ResourceUpdateManager* m = ResourceUpdateManager::instance();
  if (!m) m = plat::SceneObject::Create(ResourceUpdateManager::kObjectName)->AddComponent<ResourceUpdateManager>();
  m->backDownSize = 5 * 1048576 + 1048575;  // 5 whole megabytes, the rest dropped
  m->SetShowBlackUpdate(true);
  std::map<std::string, std::string> texts = {{"Hint", "Hint"},
                                              {"DownTips", "{0} MB to download"},
                                              {"LatterDown", "Later"},
                                              {"BeginDown", "Download"},
                                              {"DownPress", "Downloading {0}%"}};
  SysDelegate::getLocalStr = [texts](const std::string& key) {
    auto it = texts.find(key);
    return it != texts.end() ? it->second : key;
  };
  struct Alert {
    std::string title, content, cancel, sure;
    SysDelegate::Action onCancel, onSure;
    bool black = false, forced = true;
  };
  std::vector<Alert> alerts;
  SysDelegate::showAlertView = [&alerts](const std::string& t, const std::string& c, const std::string& cancel,
                                         SysDelegate::Action onCancel, const std::string& sure,
                                         SysDelegate::Action onSure, bool, bool black, bool forced,
                                         SysDelegate::Action) {
    alerts.push_back({t, c, cancel, sure, std::move(onCancel), std::move(onSure), black, forced});
  };
  bool called = false;
  ShowAndWatch(&called);
  ASSERT_TRUE(called);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Hint");
  EXPECT_EQ(alerts[0].content, "5 MB to download");
  EXPECT_EQ(alerts[0].cancel, "Later");
  EXPECT_EQ(alerts[0].sure, "Download");
  EXPECT_TRUE(alerts[0].black);
  EXPECT_FALSE(alerts[0].forced);

  plat::ui::Label* press = Screen()->PressLabel.get();
  ASSERT_NE(press, nullptr);
  EXPECT_TRUE(press->sceneObject()->activeInHierarchy());
  struct Progress {
    float p;
    const char* text;
  };
  for (const Progress& c : {Progress{0.12345f, "Downloading 12.3%"}, Progress{0.5f, "Downloading 50%"},
                            Progress{0.0f, "Downloading 0%"}, Progress{1.0f, "Downloading 100%"}}) {
    SysDelegate::onBattleLoading(c.p);
    EXPECT_EQ(press->text(), c.text) << c.p;
  }
  // "Later": the offer closes for good and the download goes on unseen; "Download" only starts it.
  alerts[0].onSure();
  EXPECT_TRUE(m->bBeginBackDown);
  EXPECT_TRUE(m->bShowBlackUpdate());
  alerts[0].onCancel();
  EXPECT_TRUE(m->bCloseBackDownTips);
  EXPECT_FALSE(m->bShowBlackUpdate());
  // Without the download display there is no offer and no progress text.
  ShowAndWatch(&called);
  EXPECT_EQ(alerts.size(), 1u);
  EXPECT_FALSE(press->sceneObject()->activeInHierarchy());
}

TEST_F(NimblyBattleLoadingTest, TablesWithoutRowsGiveNoPictureAndNoTip) {
  // The table store lives for the process: the tables are read again from the changed content.
  ResTableContainer::UnloadAll();
  InstallChangedContent([](const fs::path& uiFolder) {
    const fs::path tables = uiFolder.parent_path().parent_path().parent_path().parent_path() / "tables";
    std::ofstream(tables / "battleloading.json") << R"({"columns": ["id", "texture"], "rows": []})";
    std::ofstream(tables / "tips.json") << R"({"columns": ["id", "tip"], "rows": []})";
  });
  ASSERT_TRUE(Boot());
  ASSERT_NE(Screen(), nullptr);
  bool called = false;
  ShowAndWatch(&called);
  ASSERT_TRUE(called) << "the screen still shows and calls back";
  EXPECT_EQ(Picture(), "");
  EXPECT_EQ(TipText(), "");
}

}  // namespace
