// The wise-skill window "ui_win_WiseSkill" of the packed sample content over the sample server's
// wise skills: opening over the cached states in rank order, activation at the activation count
// and one below, the success view with its animation played once, and no fight gain when the top
// fight does not rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/AllRecords.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillIntesifyItem.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

namespace {

constexpr const char* kWindow = "ui_win_WiseSkill";
constexpr int32_t kSeals = 3;  // what "wiseskill_wind" takes to activate

std::shared_ptr<NimblyWiseSkillData> State(const std::string& id, int32_t state, int32_t level) {
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = id;
  d->state = state;
  d->intensifyLevel = level;
  return d;
}

std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

class WiseSkillWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    NimblyWiseskillUpgradeDesp::Reset();
    RegisterWiseSkillDisplayComponents();
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    SysDelegate::getLocalStr = [](const std::string& key) {
      return key == "wiseSkillIntensify_totalAddExp" ? std::string("exp +{0}") : "<" + key + ">";
    };
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    server.game().Handle("InitWiseSkill", [](const sample::GameServer::Command&) {
      NimblyInitWiseSkillResp reply;
      // Out of rank order: the window sorts the cached list itself.
      reply.wiseSkillDatas = {State("wiseskill_stone", 2, 5), State("wiseskill_wind", 0, 0), State("wiseskill_fire", 1, 3)};
      const char* ids[] = {"wiseskill_fire", "wiseskill_wind", "wiseskill_stone"};
      for (const char* id : ids) {
        auto def = std::make_shared<NimblyWiseSkill>();
        def->skillId = id;
        def->activateItemId = std::string(id) + "_seal";
        def->activateItemNum = kSeals;
        def->fragmentItemId = std::string("wiseskillChip_") + id;
        def->fragmentExp = 5;
        reply.wiseSkills.push_back(def);
      }
      auto pill = [](const char* id, int32_t exp) {
        auto i = std::make_shared<NimblyIntensifyItem>();
        i->itemId = id;
        i->exp = exp;
        return i;
      };
      reply.intensifyItems = {pill("pill_big", 30), pill("pill_small", 10)};
      auto cost = std::make_shared<NimblyAdvanceConsume>();
      cost->skillId = "wiseskill_fire";
      cost->level = 0;  // only advance level 0 has a next step
      cost->consume1Id = "book";
      cost->consume1Num = 2;
      cost->consume2Id = "scroll";
      cost->consume2Num = 1;
      reply.advanceConsumes = {cost};
      return sample::GameServer::Answer::Ok(reply);
    });
    server.game().Handle("ActivateWiseSkill", [this](const sample::GameServer::Command& c) {
      fightBoost += raiseBy;  // what the activation adds to each general's fight
      auto req = c.Decode<NimblyActivateWiseSkillReq>();
      NimblyActivateWiseSkillResp reply;
      reply.wiseSkillData = State(req ? req->skillId : "", 1, 1);
      reply.items = {Item(reply.wiseSkillData->skillId + "_seal", 0)};
      reply.wiseSkillPassiveInfo = std::make_shared<WiseSkillPassiveInfo>();
      reply.wiseSkillPassiveInfo->skillId = reply.wiseSkillData->skillId;
      return sample::GameServer::Answer::Ok(reply);
    });
    server.game().Handle("IntensifyWiseSkill", [this](const sample::GameServer::Command& c) {
      auto req = c.Decode<NimblyIntensifyWiseSkillReq>();
      {
        std::lock_guard<std::mutex> lock(seenMutex);
        seenIntensify = req ? *req : NimblyIntensifyWiseSkillReq();
      }
      NimblyIntensifyWiseSkillResp reply;
      reply.wiseSkillData = State(req ? req->skillId : "", nextState.load(), nextLevel.load());
      reply.totalAddExp = 10;
      return sample::GameServer::Answer::Ok(reply);
    });
    server.game().Handle("AdvanceWiseSkill", [](const sample::GameServer::Command& c) {
      auto req = c.Decode<NimblyAdvanceWiseSkillReq>();
      NimblyAdvanceWiseSkillResp reply;
      reply.wiseSkillData = State(req ? req->skillId : "", 1, 3);
      reply.wiseSkillData->advanceLevel = 1;
      return sample::GameServer::Answer::Ok(reply);
    });
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    StartController();
    ASSERT_FALSE(HasFatalFailure());
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {NimblyFloatView::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    NimblyFloatView::ResetInstance();
    toast = cache->CreateObject(NimblyFloatView::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyFloatView>();
    // The window opens over the cached states, as the feature bar's button makes sure of.
    bool fetched = false;
    server.holder->NimblyCheckWiseSkillResp([&](std::shared_ptr<NimblyInitWiseSkillResp>) { fetched = true; });
    ASSERT_TRUE(StepUntil([&] { return fetched; }));
    server.holder->wuJiangFight = [this](const WuJiangBase& g) { return g.fight + fightBoost.load(); };
  }
  void TearDown() override {
    PresentationDelegate::Reset();
    server.Stop();
    ResTableContainer::UnloadAll();
    NimblyWiseskillUpgradeDesp::Reset();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    UiTest::TearDown();
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) Step();
    return pred();
  }
  WiseSkillNimblyUIManager* Open() {
    ctrl->ShowWindow(nullptr, kWindow, std::nullopt, false, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == kWindow && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the window is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    return Window(kWindow)->GetComponent<WiseSkillNimblyUIManager>();
  }
  plat::SceneObject* Find(const std::string& path) { return ui->Find(std::string("root/") + kWindow + "/" + path); }
  void Click(const std::string& path) {
    Step(4);  // past the click guard of the last click
    plat::SceneObject* want = Find(path);
    plat::SceneObject* got = ui->Click(std::string("root/") + kWindow + "/" + path);
    EXPECT_EQ(got, want) << path << " went to " << (got ? got->Path() : "nothing");
  }
  std::string Toast() {
    std::string t = toast->content ? toast->content->text() : std::string();
    if (toast->content) toast->content->SetText(std::string());
    return t;
  }

  OverlayServer server;
  NimblyFloatView* toast = nullptr;
  // Added to every general's own fight; the server's activation raises it by raiseBy.
  std::atomic<int32_t> fightBoost{0};
  int32_t raiseBy = 0;
  // The state and level the server's next intensify answers.
  std::atomic<int32_t> nextState{1};
  std::atomic<int32_t> nextLevel{3};
  std::mutex seenMutex;
  NimblyIntensifyWiseSkillReq seenIntensify;  // the last intensify request
  NimblyIntensifyWiseSkillReq LastIntensify() {
    std::lock_guard<std::mutex> lock(seenMutex);
    return seenIntensify;
  }
};

using WiseSkillWindow = WiseSkillWindowTest;

TEST_F(WiseSkillWindow, OpensOverTheCachedStatesInRankOrderWithTheFirstCurrent) {
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  const auto& datas = server.holder->NimblyCheckWiseSkillResp()->wiseSkillDatas;
  ASSERT_EQ(w->_wiseSkillDatas, &datas) << "the window shows the cached list itself";
  std::vector<std::string> order;
  for (const auto& d : datas) order.push_back(d->skillId);
  EXPECT_EQ(order, (std::vector<std::string>{"wiseskill_fire", "wiseskill_wind", "wiseskill_stone"}));
  ASSERT_NE(w->CurrentWiseSkill(), nullptr);
  EXPECT_EQ(w->CurrentWiseSkill()->skillId, "wiseskill_fire");
  EXPECT_EQ(w->oldLevel, 3);
  // No passive information in the cache: the skill is current without it.
  EXPECT_EQ(w->_curWiseSkillInfo.skillPassiveInfo, nullptr);
  EXPECT_FALSE(Find("Window/IntensifyWindow")->activeSelf());
  EXPECT_FALSE(Find("Window/ActiveSuccessPanel")->activeSelf());
}

TEST_F(WiseSkillWindow, ActivationSendsAtExactlyTheCountAndRefusesOneFewer) {
  const struct {
    int32_t seals;
    bool sends;
  } cases[] = {{kSeals - 1, false}, {kSeals, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seals);
    server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_wind_seal", c.seals)});
    WiseSkillNimblyUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnWiseSkillItemNimblyClick(server.holder->NimblyGetWiseskillData("wiseskill_wind"));
    EXPECT_EQ(WiseSkillNimblyUIManager::CheckWiseSkillIsCanActive(*w->CurrentWiseSkill()), c.sends);
    auto* skeleton = Find("Window/ActiveSuccessPanel/Window/content/Activelog/Activelog")
                         ->GetComponent<plat::ui::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    const size_t before = server.Sent("ActivateWiseSkill");
    Toast();
    Click("Window/Selected/ActiveBtn");
    if (!c.sends) {
      EXPECT_EQ(Toast(), "<e_tips_materialLack>");
      Step(30);
      EXPECT_EQ(server.Sent("ActivateWiseSkill"), before);
      EXPECT_FALSE(Find("Window/ActiveSuccessPanel")->activeSelf());
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return Find("Window/ActiveSuccessPanel")->activeSelf(); }));
    EXPECT_EQ(server.Sent("ActivateWiseSkill"), before + 1);
    EXPECT_EQ(Toast(), "");
    // The cached state changed in place and stays current; the view shows the skill.
    auto state = server.holder->NimblyGetWiseskillData("wiseskill_wind");
    EXPECT_EQ(state->state, 1);
    EXPECT_EQ(w->CurrentWiseSkill(), state);
    EXPECT_EQ(w->oldLevel, 1);
    EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Window/ActiveSuccessPanel/Name"),
              NimblyWiseSkillTbl::getName("wiseskill_wind"));
    // The reply's passive information is cached for the skill and is the current one.
    ASSERT_NE(w->_curWiseSkillInfo.skillPassiveInfo, nullptr);
    EXPECT_EQ(w->_curWiseSkillInfo.skillPassiveInfo->skillId, "wiseskill_wind");
    EXPECT_EQ(skeleton->playLog(),
              (std::vector<plat::ui::SkeletonAnimation::Play>{{0, WiseSkillNimblyUIManager::kSuccessAnimation, false}}));
    // The top fight did not rise: no gain is shown.
    EXPECT_FALSE(Find("Window/FightAddPanel")->activeSelf());
    Click("Window/ActiveSuccessPanel/ConfirmBtn");
    EXPECT_FALSE(Find("Window/ActiveSuccessPanel")->activeSelf());
  }
}

TEST_F(WiseSkillWindow, ARisenTopFightShowsItsGainRisingOnRealTimeAndThenHides) {
  raiseBy = 7;
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_wind_seal", kSeals)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnWiseSkillItemNimblyClick(server.holder->NimblyGetWiseskillData("wiseskill_wind"));
  const int64_t before = server.holder->NimblyTopFight();
  ASSERT_GT(before, 0) << "the sample player has generals";
  engine().clock().SetTimeScale(0);  // the gain rises on real time, also while the game is paused
  Click("Window/Selected/ActiveBtn");
  plat::SceneObject* panel = Find("Window/FightAddPanel");
  ASSERT_TRUE(StepUntil([&] { return panel->activeSelf(); }));
  const int64_t gain = server.holder->NimblyTopFight() - before;
  ASSERT_GT(gain, 0);
  EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Window/FightAddPanel/fightAdd"), "+" + std::to_string(gain));
  EXPECT_EQ(w->newFight - w->oldFight, gain);
  float highest = 0;
  EXPECT_TRUE(StepUntil([&] {
    highest = std::max(highest, panel->localPosition().y);
    return !panel->activeSelf();
  })) << "the view stays after its second";
  EXPECT_GT(highest, 80.0f) << "the rise overshoots its height before settling";
  EXPECT_EQ(panel->localPosition().x, 0.0f);
  engine().clock().SetTimeScale(1);
}

TEST_F(WiseSkillWindow, TheIntensifyCellsShowThePieceThenTheItemsAndHideTheCellsBeyond) {
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("pill_small", 2)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->_wiseSkillIntesifyItems.size(), 8u);
  Click("Window/Selected/IntensifyBtn");
  EXPECT_TRUE(Find("Window/IntensifyWindow")->activeSelf());
  const struct {
    const char* item;
    const char* exp;
    const char* own;  // empty: hidden
    bool shade, piece;
    plat::Vec3 at;
  } cells[] = {{"wiseskillChip_wiseskill_fire", "【Exp+5】", "", true, true, {-160, 170, 0}},
               {"pill_small", "【Exp+10】", "x2", false, false, {0, 170, 0}},
               {"pill_big", "【Exp+30】", "", true, false, {160, 170, 0}}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cells[i].item);
    NimblyWiseSkillIntesifyItem* c = w->_wiseSkillIntesifyItems[i].get();
    EXPECT_TRUE(c->sceneObject()->activeSelf());
    EXPECT_EQ(c->_itemId, cells[i].item);
    EXPECT_EQ(c->_exp->text(), cells[i].exp);
    EXPECT_EQ(c->_own->sceneObject()->activeSelf(), *cells[i].own != 0);
    if (*cells[i].own) { EXPECT_EQ(c->_own->text(), cells[i].own); }
    EXPECT_EQ(c->_shade->activeSelf(), cells[i].shade);
    EXPECT_EQ(c->_addBtn->activeSelf(), cells[i].shade);
    EXPECT_EQ(c->_hint->activeSelf(), cells[i].piece);
    EXPECT_EQ(c->sceneObject()->localPosition(), cells[i].at);
  }
  for (size_t i = 3; i < 8; ++i) EXPECT_FALSE(w->_wiseSkillIntesifyItems[i]->sceneObject()->activeSelf()) << i;
  EXPECT_EQ(w->_wiseSkillIntesifyItems[7]->sceneObject()->localPosition(), (plat::Vec3{0, -110, 0}));

  // An item the bag lacks is refused without a request.
  Toast();
  w->_wiseSkillIntesifyItems[2]->OnIntensifyItemNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "<wiseSkill_materialLack>");
  Step(30);
  EXPECT_EQ(server.Sent("IntensifyWiseSkill"), 0u);
  Click("Window/IntensifyWindow/CloseIntesifyWindowBtn");
  EXPECT_FALSE(Find("Window/IntensifyWindow")->activeSelf());
}

TEST_F(WiseSkillWindow, AnIntensifyToastsItsExpShowsALevelUpOnlyWhenTheLevelRoseAndClosesOnceNotIntensify) {
  const struct {
    const char* what;
    int32_t state, level;
    bool levelUp, windowStays;
  } cases[] = {{"below a new level", 1, 3, false, true},
               {"a new level, still intensifying", 1, 4, true, true},
               {"reaching advance", 2, 5, true, false}};
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("pill_small", 9)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  auto* skeleton = Find("Window/IntensifySuccessPanel/success/content/LevelUp/Uplog")
                       ->GetComponent<plat::ui::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  plat::SceneObject* levelUp = Find("Window/IntensifySuccessPanel");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nextState = c.state;
    nextLevel = c.level;
    skeleton->ClearLog();
    Click("Window/Selected/IntensifyBtn");
    ASSERT_TRUE(Find("Window/IntensifyWindow")->activeSelf());
    const size_t sent = server.Sent("IntensifyWiseSkill");
    Toast();
    w->_wiseSkillIntesifyItems[1]->OnIntensifyItemNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return server.Sent("IntensifyWiseSkill") == sent + 1 && !toast->content->text().empty(); }));
    EXPECT_EQ(Toast(), "exp +10");
    const NimblyIntensifyWiseSkillReq req = LastIntensify();
    EXPECT_EQ(req.skillId, "wiseskill_fire");
    ASSERT_NE(req.item, nullptr);
    EXPECT_EQ(req.item->itemId, "pill_small");
    EXPECT_EQ(req.levelUpType, 0);
    EXPECT_EQ(levelUp->activeSelf(), c.levelUp);
    EXPECT_EQ(skeleton->PlayCount(WiseSkillNimblyUIManager::kSuccessAnimation), c.levelUp ? 1 : 0);
    if (c.levelUp) {
      EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Window/IntensifySuccessPanel/Level"),
                std::to_string(c.level));
    }
    EXPECT_EQ(w->oldLevel, c.level);
    EXPECT_EQ(Find("Window/IntensifyWindow")->activeSelf(), c.windowStays);
    if (c.levelUp) Click("Window/IntensifySuccessPanel/LevelupClose");
    EXPECT_FALSE(levelUp->activeSelf());
  }
}

TEST_F(WiseSkillWindow, LevelUpOnceAndOneKeySendNoItemAndAskFirstWithoutPieces) {
  struct Alert {
    std::string title, content;
    UIManager::Action cancel, sure;
  };
  std::optional<Alert> alert;
  SysDelegate::showAlertView = [&](const std::string& title, const std::string& content, const std::string&,
                                   UIManager::Action cancel, const std::string&, UIManager::Action sure, bool, bool,
                                   bool, UIManager::Action) { alert = Alert{title, content, cancel, sure}; };
  const struct {
    const char* what;
    const char* button;
    int32_t type;
    int32_t pieces, pills;
    const char* tips;  // empty: sent at once (or refused without pieces and pills)
  } cases[] = {
      {"nothing in the bag", "OneKeyIntensifyBtn", 2, 0, 0, ""},
      {"pieces: one-key at once", "OneKeyIntensifyBtn", 2, 1, 0, ""},
      {"pieces: up to the next level at once", "LevelUpOnceBtn", 1, 2, 3, ""},
      {"only other items: one-key asks", "OneKeyIntensifyBtn", 2, 0, 3, "<wiseSkill_oneKeyIntensifyTips>"},
      {"only other items: level up once asks", "LevelUpOnceBtn", 1, 0, 3, "<wiseSkill_levelUpOnceTips>"},
  };
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.holder->wuJCache.NimblyUpdatePackageItems(
        {Item("wiseskillChip_wiseskill_fire", c.pieces), Item("pill_small", c.pills), Item("pill_big", 0)});
    alert.reset();
    Toast();
    Click("Window/Selected/IntensifyBtn");
    const size_t sent = server.Sent("IntensifyWiseSkill");
    Click(std::string("Window/IntensifyWindow/") + c.button);
    if (c.pieces == 0 && c.pills == 0) {
      EXPECT_EQ(Toast(), "<wiseSkill_materialLack>");
      EXPECT_FALSE(alert.has_value());
      Step(30);
      EXPECT_EQ(server.Sent("IntensifyWiseSkill"), sent);
      continue;
    }
    if (*c.tips) {
      ASSERT_TRUE(alert.has_value());
      EXPECT_EQ(alert->title, "<wiseSkill_tips>");
      EXPECT_EQ(alert->content, c.tips);
      // Cancelling closes the intensify window and sends nothing.
      alert->cancel();
      EXPECT_FALSE(Find("Window/IntensifyWindow")->activeSelf());
      Step(30);
      EXPECT_EQ(server.Sent("IntensifyWiseSkill"), sent);
      alert->sure();
    } else {
      EXPECT_FALSE(alert.has_value());
    }
    ASSERT_TRUE(StepUntil([&] { return server.Sent("IntensifyWiseSkill") == sent + 1; }));
    const NimblyIntensifyWiseSkillReq req = LastIntensify();
    EXPECT_EQ(req.levelUpType, c.type);
    EXPECT_TRUE(!req.item || req.item->itemId.empty()) << "the server chooses the items";
    ASSERT_TRUE(StepUntil([&] { return !toast->content->text().empty(); }));
    if (Find("Window/IntensifyWindow")->activeSelf()) Click("Window/IntensifyWindow/CloseIntesifyWindowBtn");
  }
  SysDelegate::showAlertView = nullptr;
}

TEST_F(WiseSkillWindow, AdvanceNeedsBothMaterialsShowsTenTimesTheLevelPlusTenAndStopsAtTheLast) {
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->CurrentWiseSkill()->skillId, "wiseskill_fire");
  auto* skeleton = Find("Window/AdvanceSuccessPanel/Window/Upgradelog/Upgradelog")->GetComponent<plat::ui::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  // One material short: refused.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("book", 2), Item("scroll", 0)});
  Toast();
  Click("Window/Selected/AdvanceBtn");
  EXPECT_EQ(Toast(), "<e_tips_materialLack>");
  Step(30);
  EXPECT_EQ(server.Sent("AdvanceWiseSkill"), 0u);

  server.holder->wuJCache.NimblyUpdatePackageItems({Item("scroll", 1)});
  Click("Window/Selected/AdvanceBtn");
  plat::SceneObject* view = Find("Window/AdvanceSuccessPanel");
  ASSERT_TRUE(StepUntil([&] { return view->activeSelf(); }));
  EXPECT_EQ(server.Sent("AdvanceWiseSkill"), 1u);
  const std::string at = std::string("root/") + kWindow + "/Window/AdvanceSuccessPanel/";
  EXPECT_EQ(ui->LabelText(at + "LevelPre"), "10");
  EXPECT_EQ(ui->LabelText(at + "LevelLater"), "20");
  EXPECT_EQ(ui->LabelText(at + "Later/levelObj/Label_level"), "3");
  EXPECT_EQ(ui->LabelText(at + "Pre/Label_wiseskillName"), NimblyWiseSkillTbl::getName("wiseskill_fire"));
  EXPECT_EQ(skeleton->PlayCount(WiseSkillNimblyUIManager::kSuccessAnimation), 1);
  EXPECT_FALSE(Find("Window/FightAddPanel")->activeSelf());
  EXPECT_EQ(w->CurrentWiseSkill()->advanceLevel, 1);
  w->OnConfirmBtnNimblyClick(nullptr);
  EXPECT_FALSE(view->activeSelf());

  // Advance level 1 has no cost: only the log line.
  log().Clear();
  Click("Window/Selected/AdvanceBtn");
  EXPECT_EQ(log().Count("Max advance level"), 1u);
  Step(30);
  EXPECT_EQ(server.Sent("AdvanceWiseSkill"), 1u);
  EXPECT_FALSE(view->activeSelf());
}

}  // namespace
