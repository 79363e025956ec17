#pragma once
// The fight-soul window opened from the general detail window's fight-soul panel, against the
// sample server's growth content: a small set of loose souls put both into the server's state and
// into the client's fight-soul cache, the shown general's slots shared with the server, the
// window's alerts kept with their "sure" actions, and a copy of the sample tables with edits.
// Texts are their keys; the formats the window fills are the key followed by its placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "GrowthPanelsFixture.h"
#include "pack/PackTables.h"
#include "generals/fightsoulNimblyUIManager.h"
#include "generals/growth/eatsoulNimblyUIManager.h"
#include "net/NimblyFightSoulCache.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/WidgetLists.h"
#include "records/FightSouls.h"
#include "resources/ResTableContainer.h"
#include "ui/FightSoulType.h"
#include "support/TestPaths.h"

namespace growth_test {

class EatSoulTest : public GrowthPanelsTest {
 public:
  static constexpr const char* kEatWin = "ui_win_eatsoul";
  using EatSoul = eatsoulNimblyUIManager;

  // A loose soul.
  static FightSoulItem Soul(int32_t id, int32_t type, int32_t star, int32_t level = 1, int32_t totalExp = 10,
                            int32_t count = 0) {
    FightSoulItem s;
    s.id = id;
    s.type = type;
    s.star = star;
    s.level = level;
    s.totalExp = totalExp;
    s.count = count;
    s.addVal = 1.5f;
    s.subType = 0;
    return s;
  }
  static FightSoulItem Exp(int32_t id, int32_t star, int32_t totalExp, int32_t count) {
    return Soul(id, FightSoulType::FightSoulType_Exp, star, 1, totalExp, count);
  }
  // A worn slot.
  struct Worn {
    int32_t pos = 0;
    FightSoulItem soul;
    int32_t curExp = 0;
    int32_t needExp = 100;
  };

 protected:
  void SetUp() override {
    GrowthPanelsTest::SetUp();
    texts["fightsoul_eatexp"] = "fightsoul_eatexp {0}";
    texts["fightsoul_3_0"] = "water";
    for (const char* kind : {"1_0", "2_0", "3_0", "4_0", "5_0"}) texts[std::string("fightSoulValTitle_") + kind] = "val {0}";
    texts["fightSoulValTitle_6_0"] = "exp {0}";
    texts["fightSoulValTitle_8_2"] = "val {0} {1}";
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&,
                                        SysDelegate::Action, const std::string&, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      sure = onSure;
    };
  }
  void TearDown() override {
    GrowthPanelsTest::TearDown();
    plat::TypeRegistry::Instance().Unregister(EatSoul::kClassName);
    std::error_code ec;
    if (!tablesDir.empty()) std::filesystem::remove_all(tablesDir, ec);
  }

  // The player at level 30 with five open slots, the shown general wearing `worn`, the loose souls
  // `souls` on both sides, and the detail window's fight-soul panel open.
  void Ready(const std::vector<Worn>& worn, const std::vector<FightSoulItem>& souls, int32_t maxLevel = 10) {
    EnterAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    auto& sys = Sys();
    sys.fightSoul0Level = sys.fightSoul1Level = sys.fightSoul2Level = sys.fightSoul3Level = sys.fightSoul4Level = 1;
    sys.unlockFightSoulLevel = 1;
    sys.unlockFightSoulLevelId = 0;
    sys.fightSoulMaxLevel = maxLevel;
    Player().Level = 30;
    Wear(worn);
    PutSouls(souls);
    Click("btnWindow/FightSoul");
    ASSERT_TRUE(StepUntil([&] { return w->fightSoulObj && w->fightSoulObj->activeInHierarchy(); }));
    ClearToast();
  }
  void Wear(const std::vector<Worn>& worn) {
    g->fightSouls.clear();
    for (const Worn& s : worn) {
      auto slot = std::make_shared<FightSoul>();
      slot->pos = s.pos;
      *slot->soulItem = s.soul;
      slot->curExp = s.curExp;
      slot->needExp = s.needExp;
      g->fightSouls.push_back(slot);
    }
    Share();
  }
  void PutSouls(const std::vector<FightSoulItem>& souls) {
    growth.PutFightSouls(souls);
    auto& cache = server.holder->fightSoulCache;
    cache.Nimblyclear();
    for (const auto& s : souls) cache.soulItems.push_back(std::make_shared<FightSoulItem>(s));
  }
  // Opens the window on the panel's slot and waits until it is current with its page drawn.
  void OpenSlot(int32_t slot) {
    Click("windows/ui_win_fightsoul/Main/slot" + std::to_string(slot));
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kEatWin && !ctrl->isShowingWindow; }));
    plat::SceneObject* o = UiTest::Window(kEatWin);
    ASSERT_NE(o, nullptr);
    win = o->GetComponent<EatSoul>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(StepUntil([&] { return win->soulList && win->soulList->dataValues.has_value(); }));
  }

  // ---- reading the window ----
  std::string WPath(const std::string& p) const { return std::string("root/") + kEatWin + "/" + p; }
  std::string WText(const std::string& p) { return ui->LabelText(WPath(p)); }
  bool WShown(const std::string& p) {
    plat::SceneObject* o = ui->Find(WPath(p));
    return o && o->activeInHierarchy();
  }
  std::string WSprite(const std::string& p) {
    plat::SceneObject* o = ui->Find(WPath(p));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  // Whether the button takes taps.
  bool Takes(const std::string& button) {
    plat::SceneObject* o = ui->Find(WPath(button));
    auto* b = o ? o->GetComponent<plat::ui::Button>() : nullptr;
    return b && b->isEnabled();
  }
  float Bar() { return win->exp ? win->exp->value() : -1; }
  // The ids of the page's rows with a soul, in list order, and which of them are ticked.
  std::vector<int32_t> RowIds() const {
    std::vector<int32_t> ids;
    for (const auto& r : *win->soulList->dataValues)
      if (r && r->soulItem) ids.push_back(r->soulItem->id);
    return ids;
  }
  std::vector<int32_t> TickedIds() const {
    std::vector<int32_t> ids;
    for (const auto& r : *win->soulList->dataValues)
      if (r && r->soulItem && r->isChecked) ids.push_back(r->soulItem->id);
    return ids;
  }
  NimblyCheckedFightSoulItemPtr RowOf(int32_t id) const {
    for (const auto& r : *win->soulList->dataValues)
      if (r && r->soulItem && r->soulItem->id == id) return r;
    return nullptr;
  }
  // The pooled row object drawing the soul (the list shows the page's first rows).
  plat::SceneObject* RowObject(int32_t id) const {
    const auto row = RowOf(id);
    return row ? win->soulList->NimblyFindObjOfVal(row) : nullptr;
  }
  // A tap on the soul's row.
  void TapRow(int32_t id) {
    plat::SceneObject* o = RowObject(id);
    ASSERT_NE(o, nullptr) << "no row of soul " << id;
    auto* wrapper = o->GetComponent<OnClickWrapper>();
    const float last = wrapper ? wrapper->clickStartTime : 0;
    ASSERT_TRUE(StepUntil([&] { return RealNow() - last >= UIEvent::kClickGuard; }));
    auto at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at.has_value());
    plat::SceneObject* hit = ui->ClickAt(*at);
    ASSERT_EQ(hit, o) << "row " << id << " taken by " << (hit ? hit->name() : std::string("nothing"));
  }
  void TapWindow(const std::string& p) { ClickFull(WPath(p)); }
  void TapPage(int32_t page) { TapWindow("pages/Page" + std::to_string(page)); }
  // Steps until the request layer is idle and the command was sent `n` times in all.
  bool SentAndSettled(const std::string& command, size_t n) {
    return StepUntil([&] { return server.Sent(command) == n && !server.holder->isRequiring; });
  }
  std::shared_ptr<FightSoul> Slot(int32_t pos) const {
    for (const auto& f : g->fightSouls)
      if (f && f->pos == pos) return f;
    return nullptr;
  }
  std::vector<int32_t> CachedIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : server.holder->fightSoulCache.soulItems) ids.push_back(s->id);
    return ids;
  }

  // Serves a copy of the sample tables with `change` applied to the named tables, read afresh.
  void ChangeTables(const std::function<void(const std::string& table, nlohmann::json& t)>& change,
                    const std::vector<std::string>& tables) {
    namespace fs = std::filesystem;
    const std::string root = testing_support::SourceDir();
    if (tablesDir.empty()) {
      tablesDir = fs::temp_directory_path() / ("eatsoul_tables_" + std::to_string(::getpid()));
      fs::remove_all(tablesDir);
      fs::copy(fs::path(root) / "content" / "tables", tablesDir);
    }
    for (const std::string& name : tables) {
      const fs::path file = tablesDir / (name + ".json");
      std::ifstream in(file);
      nlohmann::json t = nlohmann::json::parse(in);
      in.close();
      change(name, t);
      std::ofstream(file) << t.dump();
    }
    pack::TablesResult packed = pack::PackTables(tablesDir.string());
    ASSERT_TRUE(packed.ok) << packed.error;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [r = packed.root](const std::string&, bool) { return r; };
  }

  EatSoul* win = nullptr;
  // The "sure" action of the last alert.
  SysDelegate::Action sure;
  std::filesystem::path tablesDir;
};

}  // namespace growth_test
