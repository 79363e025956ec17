#pragma once
// The HengSao windows over the client's real start-up (the fixture of the HengSao suites): the
// sample player's two chapters from the main sync, shaped per test, the main window opened by
// name on the window stack as the challenge tabs do, the packed sample content's "hengsao" table
// and the mode's window templates. The battle launcher and the ranking window, stood in here
// (their own suites open the real ones), keep the parameters they were opened with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "modes/stages/hengsaoNimblyUIManager.h"
#include "modes/stages/hengsaoxiaoguanNimblyUIManager.h"
#include "modes/stages/hengsaoxiaoguandetailNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "ui/NimblyRuleDialogView.h"

class HengSaoTest : public StagesTest {
 protected:
  using Main = hengsaoNimblyUIManager;
  using List = hengsaoxiaoguanNimblyUIManager;
  using Popup = hengsaoxiaoguandetailNimblyUIManager;
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kRank = "ui_win_singlerank";

  void SetUp() override {
    StagesTest::SetUp();
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    formats["UnLockLevel"] = "Lv.{0}";
  }
  void TearDown() override {
    for (const char* c : kKeptClasses) plat::TypeRegistry::Instance().Unregister(c);
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    StagesTest::TearDown();
  }
  // Boots; the kept classes are registered after start-up, whose wiring registers the real
  // launcher under its name.
  bool Open(bool keepLauncher = true) {
    if (!StagesTest::Open()) return false;
    for (const char* c : kKeptClasses)
      if (keepLauncher || std::string(c) != "BattleTempNimblyUIManager") plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    return true;
  }
  static constexpr const char* kKeptClasses[] = {"BattleTempNimblyUIManager", "singlerankNimblyUIManager"};

  // The sample chapters in the main sync: chapter `id` of the reply.
  static std::shared_ptr<NimblyHengSaoDaGuanAll> Chapter(NimblyMainPBRespExt& r, int id) {
    return id == 1 ? r.hengSaoInitPb->changbanpo : r.hengSaoInitPb->qixingguan;
  }
  static void SetFormation(NimblyHengSaoDaGuanInfo& info, std::vector<std::string> names, std::vector<std::string> skills) {
    info.formation = std::make_shared<NimblyFormation>();
    info.formation->wuJiangs = std::move(names);
    info.formation->wiseSkillIds = std::move(skills);
  }

  // Replaces the current window with the HengSao window, as the challenge tabs do.
  bool OpenMode() {
    if (!Holder() && !Open()) return false;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Main::kWindowName, std::nullopt, false, nullptr);
    if (WaitFor(Main::kWindowName)) {
      CloseRuleDialog();
      return true;
    }
    ADD_FAILURE() << "the HengSao window did not show: current " << Current();
    return false;
  }
  // The first-visit rule dialog over the main window, or null once it was seen.
  NimblyRuleDialogView* RuleDialog() const {
    plat::SceneObject* w = WindowObject(Main::kWindowName);
    if (!w) return nullptr;
    for (plat::SceneObject* c : w->children())
      if (c->name() == NimblyRuleDialogView::kAssetName && c->activeInHierarchy()) return c->GetComponent<NimblyRuleDialogView>();
    return nullptr;
  }
  // Confirms the rule dialog as the player does on the first visit.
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
  // The row object of the stage list's i-th stage (from 0).
  plat::SceneObject* Row(size_t i) const {
    List* l = Window<List>();
    NimblyHengSaoXiaoGuanList* list = l ? l->xiaoguanList.get() : nullptr;
    return list && i < list->items.size() ? list->items[i] : nullptr;
  }
  // Taps the row as the player does, at its centre on the screen.
  void TapRow(size_t i) {
    Step(4);
    plat::SceneObject* row = Row(i);
    ASSERT_NE(row, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(row);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  std::string SpriteOf(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  // Main window, chapter tap, stage row tap: the popup once current.
  Popup* OpenPopup(const char* chapterButton, size_t row) {
    if (!OpenMode()) return nullptr;
    Tap(Path(Main::kWindowName, chapterButton));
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
  void Tap(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  std::shared_ptr<NimblyStartHengSaoReq> LauncherRecord() const {
    auto it = KeptWindow::opened.find(kLauncher);
    if (it == KeptWindow::opened.end() || it->second.size() != 2 || !it->second[1].AsBool()) return nullptr;
    return it->second[0].As<NimblyStartHengSaoReq>();
  }
};
