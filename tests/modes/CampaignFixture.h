#pragma once
// The campaign window over the client's real start-up (the fixtures of the stage tests): the
// sample player's campaign from the main sync, the window opened by name on the window stack, the
// packed sample content's campaign tables and window templates. The stage popup and the battle
// launcher, stood in here (their own suites open the real ones), keep the parameters they were opened with; the
// popup's fight goes back to the campaign window and then raises event 125 with the line-up, as
// the popup does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StagesFixture.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/stages/PveChapterRewardNimblyUIManager.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "ui/UI3DFX.h"

// A window of another feature, stood in here: it keeps its opening parameters and how often it opened.
class KeptWindow : public UIManager {
 public:
  static inline std::map<std::string, plat::ValueArray> opened;
  static inline std::map<std::string, int> opens;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened[sceneObject()->name()] = pars.value_or(plat::ValueArray{});
    ++opens[sceneObject()->name()];
    onFinished();
  }
};

class CampaignTest : public StagesTest {
 protected:
  static constexpr const char* kPopup = "ui_win_pvexiaoguandetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kKeptClasses[] = {"pvexiaoguandetailNimblyUIManager", "BattleTempNimblyUIManager"};

  void SetUp() override {
    StagesTest::SetUp();
    ResetAll();
    for (const char* c : kKeptClasses) plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    formats["UnLockLevel"] = "Lv.{0}";
    formats["pve_xiaoguanTitleFormat"] = "{0}. {1}";
    formats["pveChapterReward_rewardDes"] = "Chapter {0}";
    formats["pveChapterReward_guoguanRewardDes"] = "Gate {0}";
  }
  void TearDown() override {
    for (const char* c : kKeptClasses) plat::TypeRegistry::Instance().Unregister(c);
    ResetAll();
    StagesTest::TearDown();
  }
  // Boots as StagesTest does; the kept classes are registered again after start-up, whose wiring
  // registers the real launcher under its name.
  bool Open() {
    const bool ok = StagesTest::Open();
    for (const char* c : kKeptClasses) plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    return ok;
  }
  static void ResetAll() {
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    pveNimblyUIManager::ResetStatics();
    PveChapterRewardNimblyUIManager::ResetStatics();
    battleNimblyUIManager::ResetStatics();
    CampaignWindowSeams::Reset();
  }

  // ---- the sample player's campaign, shaped in the main sync ----
  static std::shared_ptr<NimblyXiaoGuan> MakeStage(int32_t chapter, int32_t id, bool locked, bool pass, int32_t star) {
    auto s = std::make_shared<NimblyXiaoGuan>();
    s->daguanID = chapter;
    s->id = id;
    s->locked = locked;
    s->pass = pass;
    s->star = star;
    s->leaveCount = 3;
    s->totalCount = 3;
    return s;
  }
  // Appends a chapter to the list and, with `detail`, its stages (the first `open` ones open,
  // those before the last open one passed with 3 stars).
  static void AddChapter(NimblyMainPBRespExt& r, int32_t id, int32_t difficulty, int stages, int open, bool locked,
                         bool detail = true) {
    auto index = std::make_shared<NimblyDaGuanIndex>();
    index->id = id;
    index->difficulty = difficulty;
    index->locked = locked;
    index->boxStatusList = difficulty == 0 ? std::vector<int32_t>{0, 0, 0} : std::vector<int32_t>{0, 0};
    r.pveDaGuanIndex.push_back(index);
    if (!detail) return;
    auto d = std::make_shared<NimblyDaGuanDetail>();
    d->info = std::make_shared<NimblyDaGuanInfo>();
    d->info->id = id;
    d->info->difficulty = difficulty;
    d->info->locked = locked;
    d->info->boxStatusList = index->boxStatusList;
    for (int s = 1; s <= stages; ++s) d->xiaoGuans.push_back(MakeStage(id, s, s > open, s < open, s < open ? 3 : 0));
    r.pveDaGuanDetails.push_back(d);
  }
  static std::shared_ptr<NimblyDaGuanDetail> DetailOf(NimblyMainPBRespExt& r, int32_t id) {
    for (auto& d : r.pveDaGuanDetails)
      if (d && d->info && d->info->id == id) return d;
    return nullptr;
  }
  static std::shared_ptr<NimblyDaGuanReward> BoxDefinition(int32_t chapter, int32_t star, std::vector<std::string> items) {
    auto def = std::make_shared<NimblyDaGuanReward>();
    def->id = chapter;
    def->star = star;
    for (const std::string& name : items) {
      auto item = std::make_shared<NimblyRewardItem>();
      item->itemName = name;
      item->count = 2;
      def->rewardItems.push_back(item);
    }
    return def;
  }

  // ---- the window ----
  // Boots to the main window (once) and replaces the current window with the campaign window, as
  // the navigation bar does; true when `expect` (the campaign window, or a window it opens on
  // opening) is current and idle.
  bool OpenCampaign(UIManager::Pars pars = std::nullopt, const std::string& expect = pveNimblyUIManager::kWindowName) {
    if (!Holder() && !Open()) return false;
    if (!Ctrl()) return false;
    // The window stack does not replace a window with itself: the campaign window makes way for a
    // plain window first.
    if (Current() == pveNimblyUIManager::kWindowName || Current() == expect) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_bare", std::nullopt, false, nullptr);
      if (!WaitFor("ui_win_bare")) return false;
    }
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), pveNimblyUIManager::kWindowName, std::move(pars), false, nullptr);
    if (WaitFor(expect)) return true;
    ADD_FAILURE() << "the window " << expect << " did not show: current " << Current()
                  << (Settled() ? "" : ", a change runs");
    return false;
  }
  // A window object under the window stack's root (not one being destroyed); null when none.
  plat::SceneObject* WindowObject(const std::string& name) const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  pveNimblyUIManager* Pve() const {
    plat::SceneObject* o = WindowObject(pveNimblyUIManager::kWindowName);
    return o ? o->GetComponent<pveNimblyUIManager>() : nullptr;
  }
  static pveNimblyUIManager::Statics& Cursor() { return pveNimblyUIManager::statics(); }
  static std::string PvePath(const std::string& rel) { return std::string("root/") + pveNimblyUIManager::kWindowName + "/" + rel; }
  static std::string StagePath(int i) { return PvePath("map/xiaoguans/xiaoguan" + std::to_string(i) + "/icon"); }
  static std::string ElitePath(int i) { return PvePath("map/eliteXiaoguans/xiaoguan" + std::to_string(i) + "/icon"); }
  bool Active(const std::string& rel) const {
    plat::SceneObject* o = ui->Find(PvePath(rel));
    return o && o->activeInHierarchy();
  }
  // Taps the object at the path and lets the window stack settle. Clicks on one target closer
  // together than 0.1 s are dropped, so a tap comes 4 frames (0.13 s) after whatever came before.
  void Tap(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  static bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

  // The stage popup's fight: back to the campaign window, then event 125 with the line-up.
  bool FightFromPopup(std::vector<std::string> names, std::vector<std::string> skills) {
    if (Current() != kPopup) return false;
    UIManager* popup = Ctrl()->uiManager.get();
    popup->NimblyReturnBack(popup->sceneObject(), [names, skills] {
      plat::ValueArray n, s;
      for (const auto& x : names) n.emplace_back(x);
      for (const auto& x : skills) s.emplace_back(x);
      MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick,
                                       plat::Value(plat::ValueArray{plat::Value(std::move(n)), plat::Value(std::move(s))}));
    });
    return WaitFor(kLauncher);
  }
  // The start record the launcher was opened with, when its second parameter is true.
  std::shared_ptr<NimblyStartPVEPB> LauncherRecord() const {
    auto it = KeptWindow::opened.find(kLauncher);
    if (it == KeptWindow::opened.end() || it->second.size() != 2 || !it->second[1].AsBool()) return nullptr;
    return it->second[0].As<NimblyStartPVEPB>();
  }
};
