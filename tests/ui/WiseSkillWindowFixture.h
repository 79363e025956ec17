#pragma once
// The wise-skill window "ui_win_WiseSkill" of the packed sample content over the sample server's
// wise skills: three skills out of rank order (fire intensifying at level 3, wind not activated,
// stone ready to advance), two intensify items, one advance cost, a level table, and the server's
// answers to the three change commands; the item-source window is a recording window.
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
#include "ui/NimblyWiseskillUpgradeDesp.h"
#include "ui/WiseSkillList.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

namespace wiseskill_test {

inline constexpr const char* kWindow = "ui_win_WiseSkill";
inline constexpr int32_t kSeals = 3;        // what "wiseskill_wind" and "wiseskill_fire" take to activate
inline constexpr int32_t kStoneSeals = 10;  // what "wiseskill_stone" takes
inline constexpr int32_t kExpCoefficient = 2;
inline constexpr int32_t kLevel3Exp = 50;  // the level table's requiredExp of level 3, the only row
inline constexpr const char* kDropGuide = "ui_win_dropguide";

inline std::shared_ptr<NimblyWiseSkillData> State(const std::string& id, int32_t state, int32_t level) {
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = id;
  d->state = state;
  d->intensifyLevel = level;
  return d;
}

inline std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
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
    plat::TypeRegistry::Instance().Register<RecordingWindow>("dropguideNimblyUIManager");
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    SysDelegate::getLocalStr = [](const std::string& key) {
      return key == "wiseSkillIntensify_totalAddExp" ? std::string("exp +{0}") : "<" + key + ">";
    };
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    server.game().Replace("InitWiseSkill", [](const sample::GameServer::Command&) {
      NimblyInitWiseSkillResp reply;
      // Out of rank order: the window sorts the cached list itself.
      reply.wiseSkillDatas = {State("wiseskill_stone", 2, 5), State("wiseskill_wind", 0, 0), State("wiseskill_fire", 1, 3)};
      const char* ids[] = {"wiseskill_fire", "wiseskill_wind", "wiseskill_stone"};
      for (const char* id : ids) {
        auto def = std::make_shared<NimblyWiseSkill>();
        def->skillId = id;
        def->activateItemId = std::string(id) + "_seal";
        def->activateItemNum = std::string(id) == "wiseskill_stone" ? kStoneSeals : kSeals;
        def->expCoefficient = kExpCoefficient;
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
      auto level3 = std::make_shared<NimblyIntensify>();
      level3->level = 3;
      level3->requiredExp = kLevel3Exp;
      reply.skillIntensifys = {level3};
      auto cost = std::make_shared<NimblyAdvanceConsume>();
      cost->skillId = "wiseskill_stone";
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
      // Advanced once and ready for the next step, which the costs do not hold.
      reply.wiseSkillData = State(req ? req->skillId : "", 2, 5);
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
    plat::TypeRegistry::Instance().Unregister("dropguideNimblyUIManager");
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }
  WiseSkillNimblyUIManager* Open() {
    // Before the 3D layer, as the home window: the home window stays active below and would take
    // the clicks on its own camera otherwise.
    ctrl->ShowWindow(nullptr, kWindow, std::nullopt, true, nullptr);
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
  // The list cell showing the cached state of the skill (null when none does).
  plat::SceneObject* CellOf(WiseSkillNimblyUIManager* w, const std::string& id) {
    WiseSkillList* list = w->_wiseSkillList.get();
    return list ? list->NimblyFindObjOfVal(server.holder->NimblyGetWiseskillData(id)) : nullptr;
  }
  void ClickCell(WiseSkillNimblyUIManager* w, const std::string& id) {
    Step(4);
    plat::SceneObject* cell = CellOf(w, id);
    ASSERT_NE(cell, nullptr) << id;
    // The cells share one name: clicked at the cell's place.
    const std::optional<plat::Vec2> at = ui->ScreenCentreOf(cell);
    ASSERT_TRUE(at.has_value()) << id;
    plat::SceneObject* got = ui->ClickAt(*at);
    EXPECT_EQ(got, cell) << id << " went to " << (got ? got->Path() : std::string("nothing"));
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

}  // namespace wiseskill_test
