#pragma once
// The biographies over the client's real start-up: the sample player's generals and biographies
// from the main sync (each owned general has three stages there; a test shapes them with
// `adjust`), the biography window opened by name as the navigation bar does, the real stage popup,
// formation and sweep windows over it. "BuyLieZhuanCount" is answered by the test's handler; the
// battle launcher keeps the start record it was opened with; the purchase confirmations are
// recorded (their "sure" is run by the test as the player's tap).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "modes/stages/liezhuanNimblyUIManager.h"
#include "modes/stages/liezhuanxiaoguandetailNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/CampaignRequests.h"
#include "records/MainSync.h"

class BiographyTest : public StagesTest {
 protected:
  using Window = liezhuanNimblyUIManager;
  using Popup = liezhuanxiaoguandetailNimblyUIManager;
  using FormationWindow = pveformationNimblyUIManager;
  static constexpr const char* kLauncher = "ui_win_BattleTemp";

  struct BuyAlert {
    std::string title, content, icon;
    int32_t cost = 0;
    SysDelegate::Action onSure;
  };

  void SetUp() override {
    StagesTest::SetUp();
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    formats["unlockLevel"] = "needs Lv.{0}";
    formats["UnLockLevel"] = "Lv.{0}";
    formats["LieZhuanXX"] = "Bio of {0}";
    formats["LieZhuanBuyHint"] = "{0} of {1} left";
    formats["breakcolorAwake_0"] = "awake {0}";
    formats["breakcolorwhite_0"] = "white0 {0}";
    formats["breakcolorwhite_3"] = "white3 {0}";
    game.Handle("BuyLieZhuanCount", [this](const sample::GameServer::Command& cmd) {
      auto req = cmd.Decode<NimblyBuyLieZhuanCountReq>();
      {
        std::lock_guard<std::mutex> lock(boughtMutex_);
        consumesBeforeBuy_ = HostCalls("consume");
        bought_.push_back(req ? req->wuJiangName + "/" + std::to_string(req->xiaoguanId) : std::string("?"));
      }
      NimblyBuyLieZhuanCountResp resp;
      resp.xiaoguanId = req ? req->xiaoguanId : 0;
      resp.success = buySucceeds;
      // The stage as the test set it before the tap (the handler runs on the server's thread).
      resp.xiaoGuan = buyReply ? plat::proto::Clone(*buyReply) : std::make_shared<NimblyLieZhuanXiaoGuan>();
      return sample::GameServer::Answer::Ok(resp);
    });
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("BattleTempNimblyUIManager");
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    StagesTest::TearDown();
  }
  // Boots to the main window; the launcher keeps its parameters; the purchase confirmations are
  // recorded.
  bool Open() {
    if (!StagesTest::Open()) return false;
    plat::TypeRegistry::Instance().Register<KeptWindow>("BattleTempNimblyUIManager");
    SysDelegate::showBuyCountAlertView = [this](const std::string& title, const std::string& content, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      buyAlerts.push_back({title, content, icon, cost, std::move(onSure)});
    };
    return true;
  }

  // ---- the sample player's biographies, shaped in the main sync ----
  static std::shared_ptr<NimblyLieZhuanItem> BiographyOf(NimblyMainPBRespExt& r, const std::string& general) {
    for (auto& b : r.lieZhuans)
      if (b && b->wuJiang == general) return b;
    return nullptr;
  }
  static std::shared_ptr<NimblyLieZhuanXiaoGuan> StageOf(NimblyMainPBRespExt& r, const std::string& general, int32_t id) {
    auto b = BiographyOf(r, general);
    return b ? b->FindXiaoGuan(id) : nullptr;
  }
  static std::shared_ptr<WuJiangBase> SummaryOf(NimblyMainPBRespExt& r, const std::string& general) {
    for (auto& g : r.wuJiangs)
      if (g && g->name == general) return g;
    return nullptr;
  }
  static void SetAllowance(NimblyMainPBRespExt& r, int32_t allowance) {
    for (auto& row : r.sysInfo->buyCountList) row->liezhuanGuanQiaCount = allowance;
  }
  // The cached stage itself.
  std::shared_ptr<NimblyLieZhuanXiaoGuan> Cached(const std::string& general, int32_t id) const {
    return Holder()->NimblyFindLieZhuanXiaoGuan(general, id);
  }
  // Gives the player `count` of a bag item.
  void Hold(const std::string& itemId, int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = itemId;
    item->count = count;
    Holder()->NimblyUpdatePackageItem(item);
    if (auto held = Holder()->NimblyGetPackageItem(itemId)) held->count = count;
  }

  // ---- the windows ----
  // Replaces the current window with the biography window, as the navigation bar does; true once
  // it is current, idle and shows a biography.
  bool OpenBiography(UIManager::Pars pars = std::nullopt) {
    if (Current() == Window::kWindowName) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_bare", std::nullopt, false, nullptr);
      if (!WaitFor("ui_win_bare")) return false;
    }
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Window::kWindowName, std::move(pars), true, nullptr);
    if (!StepUntil([this] { return BioWindow() && Shown() && Settled(); })) {
      ADD_FAILURE() << "the biography window did not show: current " << Current();
      return false;
    }
    return true;
  }
  plat::SceneObject* WindowObject(const std::string& name) const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  Window* BioWindow() const {
    plat::SceneObject* o = WindowObject(Window::kWindowName);
    return o ? o->GetComponent<Window>() : nullptr;
  }
  Popup* StagePopup() const {
    plat::SceneObject* o = WindowObject(Popup::kWindowName);
    return o ? o->GetComponent<Popup>() : nullptr;
  }
  FormationWindow* Formation() const {
    plat::SceneObject* o = WindowObject(FormationWindow::kWindowName);
    return o ? o->GetComponent<FormationWindow>() : nullptr;
  }
  // The biography the window shows.
  std::shared_ptr<NimblyLieZhuanItem> Shown() const {
    Window* w = BioWindow();
    return w && w->liezhuanResp ? w->liezhuanResp->liezhuanDetail : nullptr;
  }
  static std::string WindowPath(const std::string& rel) { return std::string("root/") + Window::kWindowName + "/" + rel; }
  static std::string PopupPath(const std::string& rel) { return std::string("root/") + Popup::kWindowName + "/" + rel; }
  static std::string FormationPath(const std::string& rel) {
    return std::string("root/") + FormationWindow::kWindowName + "/" + rel;
  }
  // The stage row showing the stage id; null when none does.
  NimblyLieZhuanGuanQiaItem* Row(int32_t id) const {
    Window* w = BioWindow();
    NimblyLieZhuanXiaoGuanList* l = w ? w->xiaoguanList.get() : nullptr;
    if (!l) return nullptr;
    for (plat::SceneObject* o : l->items) {
      auto* row = o->GetComponent<NimblyLieZhuanGuanQiaItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->xiaoguanId == id) return row;
    }
    return nullptr;
  }
  // The general row of the general; null when none shows it.
  NimblyLieZhuanWuJiangItem* GeneralRow(const std::string& name) const {
    Window* w = BioWindow();
    NimblyLieZhuanWuJiangList* l = w ? w->wujiangList.get() : nullptr;
    if (!l) return nullptr;
    for (plat::SceneObject* o : l->items) {
      auto* row = o->GetComponent<NimblyLieZhuanWuJiangItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->name == name) return row;
    }
    return nullptr;
  }
  static bool Takes(const plat::SceneObject* button) {
    auto* c = button ? button->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  static bool ShownObj(const plat::SceneObject* o) { return o && o->activeInHierarchy(); }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : std::string("(none)"); }
  bool ShownAt(const std::string& path) const { return ShownObj(ui->Find(path)); }
  // Taps the object as the player does and lets the stack settle.
  void TapObj(plat::SceneObject* o) {
    Step(4);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ASSERT_EQ(ui->ClickAt(*at), o);
    ASSERT_TRUE(Idle());
  }
  void TapOn(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  // Taps the stage row's fight button; true when the popup is then current.
  bool OpenStage(int32_t id) {
    NimblyLieZhuanGuanQiaItem* row = Row(id);
    if (!row) return false;
    TapObj(row->tiaozhanBtn.get());
    return WaitFor(Popup::kWindowName);
  }
  // The start record the launcher was opened with, when its second parameter is true.
  std::shared_ptr<NimblyStartLieZhuanReq> LauncherRecord() const {
    auto it = KeptWindow::opened.find(kLauncher);
    if (it == KeptWindow::opened.end() || it->second.size() != 2 || !it->second[1].AsBool()) return nullptr;
    return it->second[0].As<NimblyStartLieZhuanReq>();
  }

  std::vector<BuyAlert> buyAlerts;
  // The general/stage of each "BuyLieZhuanCount" sent, and the host's "consume" calls made before
  // the last one; the server's thread writes them.
  std::vector<std::string> Bought() {
    std::lock_guard<std::mutex> lock(boughtMutex_);
    return bought_;
  }
  size_t ConsumesBeforeBuy() {
    std::lock_guard<std::mutex> lock(boughtMutex_);
    return consumesBeforeBuy_;
  }
  void ClearBought() {
    std::lock_guard<std::mutex> lock(boughtMutex_);
    bought_.clear();
  }
  bool buySucceeds = true;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> buyReply;  // the stage the purchase answers with

 private:
  std::mutex boughtMutex_;
  std::vector<std::string> bought_;
  size_t consumesBeforeBuy_ = 99;
};
