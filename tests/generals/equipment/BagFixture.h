#pragma once
// The bag on the window stack over the packed sample content, against the sample server's player
// (its main sync fills the bag and the generals; the horse bag's commands are answered from the
// items content's horse state; the bag's commands "useItem", "sellItem" and "sellItems" by the
// arena content, or, for a suite that enters with its own bag, "useItem", "sellItem" and
// "sureGiftHorse" from the items content's bag), with the toast view, the host bridge and the
// alerts recorded. Texts are their keys, formatted keys with their placeholder after them
// ("wangzheClick {0}").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ArenaGiftContent.h"
#include "ItemsContent.h"
#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/FXManager.h"
#include "core/SysDelegate.h"
#include "generals/equipment/BagComponents.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/ButtonList.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/RewardComponents.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageItem.h"
#include "ui/UIPageTable.h"

namespace bag_test {

using ItemPtr = std::shared_ptr<NimblyPackageItemInfo>;

inline ItemPtr Item(const std::string& id, int32_t type, int32_t count, int32_t price = 100) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->itemType = type;
  i->count = count;
  i->price = price;
  return i;
}

class BagTest : public UiTest {
 public:
  static constexpr const char* kWin = packageNimblyUIManager::kWindowName;

 protected:
  void SetUp() override {
    UiTest::SetUp();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    RegisterBagComponents();
    // What start-up registers for the bag's assets: the tab bar's button bar and effects, the
    // reward popup.
    RegisterButtonListComponents();
    RegisterUi3DFxComponents();
    RegisterRewardComponents();
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    SysDelegate::getLocalStr = [](const std::string& key) {
      static const std::set<std::string> formats = {"wangzheClick", "hengsaoClickLevelId", "huntsoulfull",
                                                    "tongtian_soulfull", "canNotCustomTalentTips"};
      return formats.count(key) ? key + " {0}" : key;
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&,
                                        SysDelegate::Action, const std::string&, SysDelegate::Action sure, bool, bool,
                                        bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      alertSure = std::move(sure);
    };
    CampaignDelegate::levelTitle = [](int32_t id) { return "stage " + std::to_string(id); };
    host = std::make_shared<plat::FakeHost>();
    plat::Host::Of(engine()).Install(host);
    sdk = plat::SceneObject::Create("sdk")->AddComponent<GenSDKHelper>();
  }
  void TearDown() override {
    CampaignDelegate::Reset();
    server.Stop();
    GenSDKHelper::ResetInstance();
    ResTableContainer::UnloadAll();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    UiTest::TearDown();
    for (const char* n : {"packageNimblyUIManager", "horsepackageNimblyUIManager", "NimblyPackageBottomView",
                          "NimblyPackageContentList", "NimblyPackageContentProp", "NimblyPackageLeftInfoProp",
                          "NimblyPackageItemScrollList", "NimblyPackageItemProp", "NimblyPackageSellDetailProp",
                          "NimblyPackageUseDetailProp", "PackageChooseRewardList", "PackageChooseRewardProp",
                          "NimblyHorsePackageList", "NimblyHorsePackageProp"})
      plat::TypeRegistry::Instance().Unregister(n);
  }
  // The sample player in the game, the window stack on "ui_win_a" and the toast view. With ownBag
  // the items content answers the bag's commands from its own bag (see Stock).
  void Enter(bool ownBag = false) {
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    items.Register(server.game());
    if (ownBag) items.RegisterBag(server.game());
    else sample::ArenaGiftContent::Register(server.game());
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    StartController("ui_win_a");
    ASSERT_FALSE(HasFatalFailure());
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {NimblyFloatView::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    NimblyFloatView::ResetInstance();
    toast = cache->CreateObject(NimblyFloatView::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyFloatView>();
    // Effects in widgets play through the effect manager, as start-up points them.
    FXManager* fx = plat::SceneObject::Create("FX")->AddComponent<FXManager>();
    plat::LiveRef<FXManager> fxRef(fx);
    SysDelegate::playLocalFx = [fxRef](const std::string& name, plat::SceneObject* parent, FXManager::OnStart onStart,
                                       FXManager::UserHalt halt, FXManager::OnFinish finish) {
      FXManager* m = fxRef.get();
      return plat::LiveRef<plat::SceneObject>(
          m ? m->PlayLocal(name, parent, std::move(onStart), std::move(halt), std::move(finish)) : nullptr);
    };
    // The frames' atlases loaded first, so that every frame is bound at once.
    atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    int loaded = 0;
    for (const char* a : {"atlas_general", "atlas_head"}) atlases->LoadAtlas(a, [&](AtlasManager::Atlas) { ++loaded; });
    ASSERT_TRUE(engine().driver().RunUntil([&] { return loaded == 2; }, 100));
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }
  bool Settle() { return StepUntil([&] { return !Holder().isRequiring; }); }
  // Opens the bag over the current window (the horse panel's way) or in its place (the feature
  // bar's way), and waits until it is current and idle.
  packageNimblyUIManager* Open(UIManager::Pars pars = std::nullopt, bool over = false) {
    if (over) ctrl->ShowWindowWithOthersHide(nullptr, kWin, std::move(pars), false, nullptr);
    else ctrl->ChangeWindow(nullptr, kWin, std::move(pars), true, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the bag is not current: " << ctrl->currentWindow << "\n"
                    << testing::PrintToString(log().texts());
      return nullptr;
    }
    return Window(kWin)->GetComponent<packageNimblyUIManager>();
  }

  NimblyHttpWrapper& Holder() { return *server.holder; }
  NimblySysInfo& Sys() { return *server.holder->sysInfo; }
  NimblyPlayerInfo& Player() { return *server.holder->playerInfo; }
  // The bag cache holds exactly these items, and no general holds souls or tokens.
  void SetBag(std::vector<ItemPtr> items) {
    Holder().wuJCache.packageItems = std::move(items);
    for (auto& g : Holder().wuJCache.wuJiangs) {
      g->soulCount = 0;
      g->jianglingCount = 0;
    }
  }
  // The bag cache and the items content's bag hold these items (no general holds souls or tokens
  // on the client).
  void Stock(const std::vector<ItemPtr>& bag) {
    SetBag(bag);
    for (const auto& i : bag) items.SetBagRecord(*i);
  }
  // The requests of a command sent so far, decoded.
  template <class Req>
  std::vector<std::shared_ptr<Req>> Requests(const std::string& command) {
    std::vector<std::shared_ptr<Req>> out;
    for (const auto& seen : server.game().CommandsNamed(command)) out.push_back(plat::proto::Decode<Req>(seen.plaintext));
    return out;
  }
  // Steps until the command has been answered n times and the request layer is idle.
  bool Answered(const std::string& command, size_t n = 1) {
    return StepUntil([&] { return server.Sent(command) >= n && !Holder().isRequiring; }) && (Step(2), true);
  }
  // A click through the window stack's routing, past the click receivers' repeat guard.
  void Click(const std::string& p) {
    ASSERT_NE(ui->Click(Path(p)), nullptr) << p;
    Step(4);
  }
  // Sets the player's level and the current stage number (chapter stage / 10 + 1, stage % 10 + 1).
  void SetProgress(int32_t level, int32_t stage) {
    Player().Level = level;
    Holder().pveCache.currentDaGuanIndex = stage / 10 + 1;
    Holder().pveCache.currentXiaoGuanIndex = stage % 10 + 1;
    ASSERT_EQ(Holder().CurrentLevelId(), stage);
  }
  std::string Path(const std::string& p) const { return std::string("root/") + kWin + "/" + p; }
  std::string Text(const std::string& p) { return ui->LabelText(Path(p)); }
  bool Shown(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(p));
    return o && o->activeInHierarchy();
  }
  std::string Toast() { return toast && toast->content ? toast->content->text() : std::string(); }
  void ClearToast() {
    if (toast && toast->content) toast->content->SetText("");
  }
  // Taps a page tab by its name under "pages".
  void Tab(const std::string& name) { ASSERT_NE(ui->Click(Path("pages/" + name)), nullptr) << name; }
  // The grid's cell objects in data order, and a tap on one of them.
  std::vector<plat::SceneObject*> Cells(packageNimblyUIManager* w) {
    return w->packageContentList ? w->packageContentList->NimblyItems() : std::vector<plat::SceneObject*>();
  }
  plat::SceneObject* TapCell(packageNimblyUIManager* w, size_t k) {
    auto cells = Cells(w);
    if (k >= cells.size()) {
      ADD_FAILURE() << "no cell " << k;
      return nullptr;
    }
    auto at = ui->ScreenCentreOf(cells[k]);
    if (!at) {
      ADD_FAILURE() << "cell " << k << " is not on screen";
      return nullptr;
    }
    plat::SceneObject* hit = ui->ClickAt(*at);
    if (hit != cells[k]) {
      const std::string reached =
          hit ? hit->name() + " under " + (hit->parent() ? hit->parent()->name() : std::string("-")) : "nothing";
      ADD_FAILURE() << "the tap on cell " << k << " reached " << reached << " at " << at->x << "," << at->y
                    << " layer " << cells[k]->layer() << " active " << cells[k]->activeInHierarchy() << "\n"
                    << ui->Dump(Path("grid"));
    }
    return hit;
  }

 public:
  // The ids shown by the page, empty cells as "".
  static std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i ? i->itemId : std::string("(none)"));
    return out;
  }
  static size_t EmptyCells(const std::vector<ItemPtr>& items) {
    size_t n = 0;
    for (const auto& i : items) n += i && i->itemId.empty();
    return n;
  }

 protected:
  OverlayServer server;
  sample::ItemsContent items;
  // The alerts shown ("title/content") and the sure action of the last one.
  std::vector<std::string> alerts;
  SysDelegate::Action alertSure;
  NimblyFloatView* toast = nullptr;
  AtlasManager* atlases = nullptr;
  std::shared_ptr<plat::FakeHost> host;
  GenSDKHelper* sdk = nullptr;
};

}  // namespace bag_test
