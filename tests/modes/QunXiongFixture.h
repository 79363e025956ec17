#pragma once
// The QunXiong windows over the client's real start-up (the fixture of the QunXiong suites): the
// sample player's chapters from the main sync, shaped per test, the main window opened by name on
// the window stack as the challenge tabs do, the packed sample content's "qunxiong" table and the
// mode's window templates. The battle launcher, unless a test asks for the real one, keeps the
// parameters it was opened with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "modes/stages/qunxiongNimblyUIManager.h"
#include "modes/stages/qunxiongxiaoguanNimblyUIManager.h"
#include "modes/stages/qunxiongxiaoguandetailNimblyUIManager.h"
#include "net/NimblyQunXiongCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "ui/NimblyRuleDialogView.h"

class QunXiongTest : public StagesTest {
 protected:
  using Main = qunxiongNimblyUIManager;
  using List = qunxiongxiaoguanNimblyUIManager;
  using Popup = qunxiongxiaoguandetailNimblyUIManager;
  using Names = std::vector<std::string>;
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kLauncherClass = "BattleTempNimblyUIManager";

  void SetUp() override {
    StagesTest::SetUp();
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    formats["UnLockLevel"] = "Lv.{0}";
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister(kLauncherClass);
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    StagesTest::TearDown();
  }
  // Boots; the kept launcher is registered after start-up, whose wiring registers the real one.
  bool Open(bool keepLauncher = true) {
    if (!StagesTest::Open()) return false;
    if (keepLauncher) plat::TypeRegistry::Instance().Register<KeptWindow>(kLauncherClass);
    return true;
  }

  // ---- the sample chapters ----
  static void SetFormation(NimblyQunXiongDaGuanInfo& info, Names names, Names skills = {}) {
    info.formation = std::make_shared<NimblyFormation>();
    info.formation->wuJiangs = std::move(names);
    info.formation->wiseSkillIds = std::move(skills);
  }
  // A fourth chapter after the sample's three, with four stages.
  static void AddFourthChapter(NimblyMainPBRespExt& r, bool locked) {
    auto all = std::make_shared<NimblyQunXiongDaGuanAll>();
    all->info = std::make_shared<NimblyQunXiongDaGuanInfo>();
    all->info->id = 4;
    all->info->islocked = locked;
    all->info->leaveCount = 2;
    all->info->totalCount = 2;
    for (int s = 1; s <= 4; ++s) {
      auto st = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
      st->daguanId = 4;
      st->id = s;
      all->xiaoguans.push_back(st);
    }
    r.qunxiong->daGuans.push_back(all);
  }
  NimblyQunXiongCache& Cache() const { return Holder()->qunxiongCache; }
  // The cached chapter at position i.
  std::shared_ptr<NimblyQunXiongDaGuanAll> Cached(size_t i) const { return Cache().initPb->daGuans.at(i); }

  // ---- the windows ----
  // Replaces the current window with the QunXiong window, as the challenge tabs do, and confirms
  // the first-visit rule dialog.
  bool OpenMode() {
    if (!Holder() && !Open()) return false;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Main::kWindowName, std::nullopt, false, nullptr);
    if (!WaitFor(Main::kWindowName)) {
      ADD_FAILURE() << "the QunXiong window did not show: current " << Current();
      return false;
    }
    CloseRuleDialog();
    return true;
  }
  // The first-visit rule dialog over the main window, or null once it was seen.
  NimblyRuleDialogView* RuleDialog() const {
    plat::SceneObject* w = WindowObject(Main::kWindowName);
    if (!w) return nullptr;
    for (plat::SceneObject* c : w->children())
      if (c->name() == NimblyRuleDialogView::kAssetName && c->activeInHierarchy()) return c->GetComponent<NimblyRuleDialogView>();
    return nullptr;
  }
  void CloseRuleDialog() {
    if (NimblyRuleDialogView* d = RuleDialog()) {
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
  static std::string Path(const char* window, const std::string& rel) { return std::string("root/") + window + "/" + rel; }
  std::string Label(const char* window, const std::string& rel) const { return ui->LabelText(Path(window, rel)); }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  std::string SpriteOf(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  // Clicks on one target closer together than 0.1 s are dropped: a tap comes 4 frames after.
  void Tap(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  // The stage list's row of its i-th stage (from 0).
  plat::SceneObject* Row(size_t i) const {
    List* l = Window<List>();
    NimblyQunXiongXiaoGuanList* list = l ? l->xiaoguanList.get() : nullptr;
    return list && i < list->items.size() ? list->items[i] : nullptr;
  }
  void TapRow(size_t i) {
    Step(4);
    plat::SceneObject* row = Row(i);
    ASSERT_NE(row, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(row);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }
  // Main window, tile tap, row tap: the popup once current.
  Popup* OpenPopup(size_t tile, size_t row) {
    if (!OpenMode()) return nullptr;
    Tap(Path(Main::kWindowName, "DaGuan" + std::to_string(tile)));
    if (HasFatalFailure() || !WaitFor(List::kWindowName)) {
      ADD_FAILURE() << "the stage list did not show: current " << Current();
      return nullptr;
    }
    TapRow(row);
    if (HasFatalFailure() || !WaitFor(Popup::kWindowName)) {
      ADD_FAILURE() << "the popup did not show: current " << Current();
      return nullptr;
    }
    return Window<Popup>();
  }
  // The popup opened straight over the current window with the records given.
  Popup* ShowPopup(std::shared_ptr<NimblyQunXiongDaGuanInfo> info, std::shared_ptr<NimblyQunXiongXiaoGuanInfo> stage) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Popup::kWindowName,
                       plat::ValueArray{plat::Value(info), plat::Value(stage), plat::Value()}, true, nullptr);
    return WaitFor(Popup::kWindowName) ? Window<Popup>() : nullptr;
  }
  bool Back() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    return Idle();
  }
  // The start record the kept launcher was opened with, when its second parameter is true.
  std::shared_ptr<NimblyStartQunXiongReq> LauncherRecord() const {
    auto it = KeptWindow::opened.find(kLauncher);
    if (it == KeptWindow::opened.end() || it->second.size() != 2 || !it->second[1].AsBool()) return nullptr;
    return it->second[0].As<NimblyStartQunXiongReq>();
  }
};
