#pragma once
// The challenge windows over the client's real start-up against the sample server (the fixture of
// the challenge suites): the stage modes' fixture (the main window current, the alerts recorded,
// texts "L(key)" but for the formats a test names) with the sample server's challenge commands.
// The server keeps the tower's and the endless attack's state and the main sync carries the same
// state to the client, so a test shapes both at once with ShapeTower or ShapeAlwaysAttack before
// it opens. Windows of other features, stood in here, keep the parameters they were opened with
// (KeptWindow).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "ChallengeContent.h"
#include "StagesFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "core/SysDelegate.h"
#include "core/FXManager.h"
#include "modes/challenge/alwaysattackNimblyUIManager.h"
#include "modes/challenge/tongtianNimblyUIManager.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyTongTianCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyRuleDialogView.h"

class ChallengeTest : public StagesTest {
 protected:
  using Tower = tongtianNimblyUIManager;
  using Endless = alwaysattackNimblyUIManager;

  void SetUp() override {
    StagesTest::SetUp();
    std::string why;
    ASSERT_TRUE(challenge.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::ChallengeContent::kTowerLevelFile, &why))
        << why;
    challenge.Register(game);
    adjust = [this](NimblyMainPBRespExt& r) {
      r.tongTianInitResp = challenge.Tower();
      challenge.CopyAlwaysAttackInto(r);
      challenge.CopyLimitBossInto(r);
      challenge.CopyMoWangInto(r);
      challenge.CopyXianRenInto(r);
      if (shapeSync) shapeSync(r);
    };
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
  }
  void TearDown() override {
    for (const std::string& c : kept) plat::TypeRegistry::Instance().Unregister(c);
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    StagesTest::TearDown();
  }

  // The tower state on the server and, through the next main sync, in the client's cache.
  void ShapeTower(const std::function<void(NimblyTongTianInitResp&)>& shape) { challenge.ShapeTower(shape); }
  // The endless attack's state on the server and in the client's cache: through the main sync
  // before start-up, copied into the cache after it.
  void ShapeAlwaysAttack(const std::function<void(sample::AlwaysAttackState&)>& shape) {
    challenge.ShapeAlwaysAttack(shape);
    if (!Holder()) return;
    const sample::AlwaysAttackState s = challenge.AlwaysAttack();
    NimblyAlwaysAttackCache& cache = EndlessCache();
    cache.NimblyUpdateAlwaysAttackInfo(s.info);
    cache.NimblyAddDaGuans(s.daGuans);
    cache.bloodWuJiangs.clear();
    cache.NimblyUpdateAlwaysAttackWuJiangs(s.wuJiangs);
  }
  // Window classes that keep their parameters in place of the real ones, registered after start-up.
  void Keep(std::vector<std::string> classes) { kept = std::move(classes); }

  // Boots to the main window (once), with the kept classes in place.
  bool Ready() {
    if (Holder()) return true;
    if (!Open()) return false;
    for (const std::string& c : kept) plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    return true;
  }
  // Replaces the current window with `window`, as the challenge tabs do; true once it is current
  // and idle (its one-time rule dialog confirmed).
  bool ChangeTo(const std::string& window, UIManager::Pars pars = std::nullopt, bool before3D = true) {
    if (!Ready()) return false;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), window, std::move(pars), before3D, nullptr);
    if (!WaitFor(window)) {
      ADD_FAILURE() << window << " did not show: current " << Current();
      return false;
    }
    CloseRuleDialog(window);
    return true;
  }
  bool OpenTower() { return ChangeTo(Tower::kWindowName); }
  // The endless attack's window as its tab opens it (after the 3D layer).
  bool OpenEndless() { return ChangeTo(Endless::kWindowName, std::nullopt, false); }

  void CloseRuleDialog(const std::string& window) {
    plat::SceneObject* w = WindowObject(window);
    if (!w) return;
    for (plat::SceneObject* c : w->children())
      if (c->name() == NimblyRuleDialogView::kAssetName && c->activeInHierarchy())
        if (auto* d = c->GetComponent<NimblyRuleDialogView>()) {
          d->OnCloseBtnNimblyClick(nullptr);
          Idle();
        }
  }
  plat::SceneObject* WindowObject(const std::string& name) const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  template <class W>
  W* Window() const {
    plat::SceneObject* o = WindowObject(W::kWindowName);
    return o ? o->GetComponent<W>() : nullptr;
  }
  static std::string Path(const std::string& window, const std::string& rel) { return "root/" + window + "/" + rel; }
  // The path of an object from the scene root, as the harness finds it ("root/<window>/...").
  static std::string PathOf(const plat::SceneObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
  }
  std::string Label(const std::string& window, const std::string& rel) const { return ui->LabelText(Path(window, rel)); }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  // Whether the button at the path takes taps (its collider is on).
  bool Clickable(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  // Taps the object at the path and lets the window stack settle; taps on one target closer
  // together than 0.1 s are dropped, so a tap comes 4 frames after whatever came before.
  void Tap(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  // The same for an object that no path names apart from others (a list's cells, clones).
  void TapObject(plat::SceneObject* o) {
    Step(4);
    ASSERT_NE(o, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }

  // ---- a real battle of the packed content ----
  // True once the battle window is current and idle and its battle plays (`director`).
  bool BattlePlaysIn(const std::string& battleWindow) {
    if (!StepUntil([&] { return Current() == battleWindow && Settled(); }, 900)) {
      ADD_FAILURE() << "no battle: current " << Current();
      return false;
    }
    director = LevelBehaviour::instance();
    if (!director->IsGaming()) director->DoStartBattle();
    return director->IsGaming();
  }
  // The living units of a side.
  static std::vector<Soldier*> Units(const LevelBehaviour::SoldierList& side) {
    std::vector<Soldier*> out;
    for (const auto& u : side)
      if (Soldier* s = u.get(); s && Soldier::Alive(s)) out.push_back(s);
    return out;
  }
  static void Kill(Soldier* s) { s->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr); }
  // Kills the listed own generals at once and, each frame, every unit of the losing side, until
  // the end window is current.
  bool FightTo(bool win, const std::vector<std::string>& ownFallen, const std::string& endWindow) {
    for (Soldier* s : Units(director->player))
      if (std::find(ownFallen.begin(), ownFallen.end(), s->sceneObject()->name()) != ownFallen.end()) Kill(s);
    return StepUntil(
        [&] {
          for (Soldier* s : Units(win ? director->activeEnemy : director->player)) Kill(s);
          return Current() == endWindow && Settled();
        },
        3000);
  }
  // The report of a battle's end refused with 934: the end window opened over two windows (where
  // the battle's windows stand); true once the request path's error was shown and confirmed, and
  // the loss panel then stands in the window (its "sure" goes back three windows).
  bool RefusedReportShowsTheLoss(const std::string& command, const std::string& endWindow,
                                 std::shared_ptr<BattleEndInfo> info) {
    game.InjectFault(command, sample::PostFault::Code(934));
    for (const char* w : {"ui_win_a", "ui_win_b"}) {
      Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      if (!WaitFor(w)) return false;
    }
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), endWindow,
                       plat::ValueArray{plat::Value(std::move(info)), plat::Value()}, false, nullptr);
    NimblyAlertView* alert = NimblyAlertView::instance();
    if (!StepUntil([&] { return alert->NimblyOpened(); }, 600)) {
      ADD_FAILURE() << "no error shown";
      return false;
    }
    const std::string lose = Path(endWindow, "lose");
    EXPECT_FALSE(Shown(lose)) << "nothing before the error is confirmed";
    Step(4);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
    if (!at || ui->ClickAt(*at) != alert->sureBtn.get()) {
      ADD_FAILURE() << "the error's button";
      return false;
    }
    return StepUntil([&] { return Shown(lose); }, 600);
  }
  // The end window W opened over the current window as a battle window opens it.
  template <class W>
  W* OpenEnd(std::shared_ptr<BattleEndInfo> info) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName,
                       plat::ValueArray{plat::Value(std::move(info)), plat::Value()}, false, nullptr);
    return StepUntil([this] { return Current() == W::kWindowName && Settled(); }, 600) ? Window<W>() : nullptr;
  }

  NimblyTongTianCache& Cache() const { return Holder()->tongTianCache; }
  NimblyTongTianInfo& Run() const { return *Cache().info; }
  std::shared_ptr<NimblyTongTianFloorItem> CachedFloor(int32_t id) const { return Cache().NimblyfindFloor(id); }
  NimblyVIPLevelInfo& VipRow() const { return *Holder()->CurrentVIPLevelInfo(); }
  NimblyAlwaysAttackCache& EndlessCache() const { return Holder()->alwaysAttackCache; }
  NimblyAlwaysAttackInfo& EndlessRun() const { return *EndlessCache().alwaysAttackInfo; }
  // The names of the effects started since the last clearing of the effect list.
  static std::vector<std::string> EffectsStarted() {
    std::vector<std::string> out;
    if (FXManager* fx = FXManager::instance())
      for (const auto& e : fx->cache)
        if (plat::SceneObject* o = e.get()) out.push_back(o->name());
    return out;
  }
  // "ChangeFormation" answered with the line-up sent, or refused (code 5) while saveFails; the
  // request path's warning recorded, its closing action kept in onWarningClosed.
  void ServeChangeFormation() {
    game.Handle("ChangeFormation", [this](const sample::GameServer::Command& cmd) {
      if (saveFails) return sample::GameServer::Answer::Code(5);
      auto req = cmd.Decode<NimblyChangeFormationReq>();
      NimblyFormation f;
      if (req) f.wuJiangs = req->wuJiangs;
      return sample::GameServer::Answer::Ok(f);
    });
    SysDelegate::showWarning = [this](const std::string&, const std::string&, const std::string&,
                                      SysDelegate::Action onBack, bool) { onWarningClosed = std::move(onBack); };
  }
  std::atomic<bool> saveFails{false};
  SysDelegate::Action onWarningClosed;

  // The request last sent with the command, decoded.
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }

  sample::ChallengeContent challenge;
  LevelBehaviour* director = nullptr;
  std::function<void(NimblyMainPBRespExt&)> shapeSync;
  std::vector<std::string> kept;
};
