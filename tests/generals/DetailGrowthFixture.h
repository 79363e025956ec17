#pragma once
// The general detail window on the window stack over the packed sample content, against the sample
// server's player, with the host bridge over the fake host (its call record), a currency bar and
// the toast view: the ground of the growth and sub-panel suites. Texts are their keys, formatted
// keys with their placeholders after them ("skillupUnlock {0}").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ConquestContent.h"
#include "SwornContent.h"
#include "TavernContent.h"
#include "BaGuaContent.h"
#include "BaZhenTuContent.h"
#include "GiftClaimContent.h"
#include "HorseTalentContent.h"
#include "GeneralToolsContent.h"
#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/CampaignDelegate.h"
#include "core/SysDelegate.h"
#include "generals/GeneralListViews.h"
#include "generals/GeneralsWiring.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"

namespace generals_test {

class DetailGrowthTest : public UiTest {
 public:
  static constexpr const char* kWin = wujiangdetailNimblyUIManager::kWindow;

 protected:
  void SetUp() override {
    UiTest::SetUp();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    // The destiny index is built once a session from the limits and emptied by the logout; a case's
    // session ends with its server, without a logout, so the index goes with it here.
    NimblyDestinyHelper::Clear();
    generals::RegisterWuJiangDetailWindow();
    RegisterGeneralListViews();
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    SysDelegate::getLocalStr = [](const std::string& key) {
      static const std::set<std::string> one = {
          "skillupUnlock", "skillupUnlockLevelId", "skilllocked", "skillresetskillnum", "equipupgrade_level",
          "levelupUnlock", "levelupUnlockLevelId", "magicWeaponUnlock", "magicWeaponUnlockLevelId",
          "starupUnlock", "starupUnlockLevelId", "exclusiveUnlock", "BookUnlock", "horseUnlock", "horseUnlockLevelId"};
      if (key == "wujiangdetailkilldesp") return key + " {0} {1}";
      return one.count(key) ? key + " {0}" : key;
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&,
                                        SysDelegate::Action, const std::string&, SysDelegate::Action, bool, bool, bool,
                                        SysDelegate::Action) { alerts.push_back(t + "/" + c); };
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string& cancel, SysDelegate::Action,
                                                const std::string& sure, SysDelegate::Action onSure, bool,
                                                const std::string& icon, const std::string&) {
      buyDialogs.push_back(t + "/" + c + "/" + std::to_string(cost) + "/" + cancel + "/" + sure + "/" + icon);
      buySure = onSure;
    };
    SysDelegate::playUISound = [this](const std::string& s) { sounds.push_back(s); };
    CampaignDelegate::levelTitle = [](int32_t id) { return "stage " + std::to_string(id); };
    host = std::make_shared<plat::FakeHost>();
    host->Define("activity", "consume");
    plat::Host::Of(engine()).Install(host);
    plat::SceneObject::Create("sdk")->AddComponent<GenSDKHelper>();
  }
  void TearDown() override {
    CampaignDelegate::Reset();
    server.Stop();
    GenSDKHelper::ResetInstance();
    NimblyTopWindowContent::ResetInstance();
    ResTableContainer::UnloadAll();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    NimblyDestinyHelper::Clear();
    UiTest::TearDown();
    plat::TypeRegistry::Instance().Unregister("wujiangdetailNimblyUIManager");
  }
  // The sample player in the game, the window stack on "ui_win_a", the toast view and a currency bar.
  void Enter() {
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    sample::ConquestContent::Register(server.game());
    sample::SwornContent::Register(server.game());
    sample::TavernContent::Register(server.game());
    sample::BaGuaContent::Register(server.game());
    sample::BaZhenTuContent::Register(server.game());
    sample::GiftClaimContent::Register(server.game());
    sample::HorseTalentContent::Register(server.game());
    sample::GeneralToolsContent::Register(server.game());
    server.game().Replace("exclusiveWeapons", [](const sample::GameServer::Command&) {
      return sample::GameServer::Answer::Ok(ExclusiveWeaponsAttributeResp());
    });
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    generals::BindHolder(*server.holder);
    StartController("ui_win_a");
    ASSERT_FALSE(HasFatalFailure());
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {NimblyFloatView::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    NimblyFloatView::ResetInstance();
    toast = cache->CreateObject(NimblyFloatView::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyFloatView>();
    plat::SceneObject::Create("bar")->AddComponent<NimblyTopWindowContent>();
    server.holder->NimblyserverDbName = "1001";
    server.holder->NimblyserverName = "Zone One";
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }
  // Opens the window on the formation's first general and waits until its list is drawn.
  wujiangdetailNimblyUIManager* Open() {
    ctrl->ShowWindow(nullptr, kWin, std::nullopt, false, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the window is not current: " << ctrl->currentWindow << "\n" << testing::PrintToString(log().texts());
      return nullptr;
    }
    auto* w = Window(kWin)->GetComponent<wujiangdetailNimblyUIManager>();
    if (!w || !StepUntil([&] { return w->wuJiangList && !w->wuJiangList->NimblyItems().empty(); })) {
      ADD_FAILURE() << "the list shows no rows";
      return nullptr;
    }
    return w;
  }
  std::string Path(const std::string& p) const { return std::string("root/") + kWin + "/" + p; }
  std::string Text(const std::string& p) { return ui->LabelText(Path(p)); }
  bool Shown(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(p));
    return o && o->activeInHierarchy();
  }
  // A click through the window stack's routing, by the clicked object's handler name.
  void Click(const std::string& p) { ASSERT_NE(ui->Click(Path(p)), nullptr) << p; }
  std::string Toast() { return toast->content ? toast->content->text() : std::string(); }
  void ClearToast() {
    if (toast->content) toast->content->SetText("");
  }
  // Answers a command with a reply record, remembering how often it came.
  template <class R>
  void Reply(const std::string& command, std::function<R(const sample::GameServer::Command&)> make) {
    server.game().Replace(command, [make](const sample::GameServer::Command& c) {
      return sample::GameServer::Answer::Ok(make(c));
    });
  }
  // Steps until the request layer is idle again.
  bool Settle() { return StepUntil([&] { return !server.holder->isRequiring; }); }
  NimblySysInfo& Sys() { return *server.holder->sysInfo; }
  NimblyPlayerInfo& Player() { return *server.holder->playerInfo; }
  void Bag(const std::string& itemId, int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = itemId;
    item->count = count;
    server.holder->wuJCache.NimblyUpdatePackageItem(item);
  }
  size_t Consumes() const { return host->CountCalls("activity", "consume"); }

  OverlayServer server;
  NimblyFloatView* toast = nullptr;
  std::shared_ptr<plat::FakeHost> host;
  std::vector<std::string> alerts;
  std::vector<std::string> buyDialogs;
  std::vector<std::string> sounds;
  SysDelegate::Action buySure;
};

}  // namespace generals_test
