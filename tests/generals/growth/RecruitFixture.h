#pragma once
// The recruitment windows on the window stack against the sample server with its growth content
// (the draw state, purse and draw pools of "DoLookFor") and the daily commands ("SummonWuJiang"),
// over the growth panels' fixture: the host bridge over the fake host (its call record), a currency
// bar, the toast view and the start-up's growth wiring (the showcase among it), with the start-up's
// class look-up. Texts are their keys unless `texts` names a format.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DailyMailContent.h"
#include "GrowthPanelsFixture.h"
#include "core/CodeHelper.h"
#include "pack/PackTables.h"
#include "resources/ResTableContainer.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "records/Draws.h"
#include "ui/NimblyReceivedItemView.h"
#include "support/TestPaths.h"

namespace growth_test {

class RecruitTest : public GrowthPanelsTest {
 protected:
  static constexpr const char* kDestinyOffer = "ui_win_destinyunlock";
  void SetUp() override {
    GrowthPanelsTest::SetUp();
    // The start-up's class look-up, which finds window classes by name without regard to case.
    plat::SceneObject::Create("CodeHelper")->AddComponent<CodeHelper>();
    // The request path's error alert, kept with its button's action.
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action onBack, bool) {
      warnings.push_back(title + "/" + content);
      warningBack = onBack;
    };
  }
  void TearDown() override {
    warningBack = nullptr;
    GrowthPanelsTest::TearDown();
  }
  // Serves a copy of the sample tables that `change` edits (table name -> its JSON), for the tables
  // named; the tables loaded so far are dropped.
  void ServeChangedTables(const std::function<void(const std::string& table, nlohmann::json& t)>& change,
                          const std::vector<std::string>& tables) {
    namespace fs = std::filesystem;
    const std::string root = testing_support::SourceDir();
    const fs::path from = fs::path(root) / "content" / "tables";
    const fs::path to = fs::temp_directory_path() / ("recruit-tables-" + std::to_string(::getpid()));
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
    for (const std::string& name : tables) {
      const fs::path file = to / (name + ".json");
      nlohmann::json t;
      {
        std::ifstream in(file);
        t = nlohmann::json::parse(in);
      }
      change(name, t);
      std::ofstream(file) << t.dump();
    }
    pack::TablesResult packed = pack::PackTables(to.string());
    fs::remove_all(to);
    ASSERT_TRUE(packed.ok) << packed.error;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [r = packed.root](const std::string&, bool) { return r; };
  }
  // Adds columns to a table, the rows named in `cells` getting those values and the others "";
  // rows named there that the table lacks are appended (their other cells "").
  static void AddColumns(nlohmann::json& t, const std::vector<std::string>& columns,
                         const std::map<std::string, std::vector<std::string>>& cells) {
    for (const std::string& c : columns) t["columns"].push_back(c);
    std::set<std::string> seen;
    for (auto& row : t["rows"]) {
      const std::string key = row[0].get<std::string>();
      seen.insert(key);
      auto it = cells.find(key);
      for (size_t i = 0; i < columns.size(); ++i)
        row.push_back(it != cells.end() && i < it->second.size() ? it->second[i] : std::string());
    }
    const size_t width = t["columns"].size();
    for (const auto& [key, values] : cells) {
      if (seen.count(key)) continue;
      nlohmann::json row = nlohmann::json::array({key});
      while (row.size() < width - columns.size()) row.push_back("");
      for (size_t i = 0; i < columns.size(); ++i) row.push_back(i < values.size() ? values[i] : std::string());
      t["rows"].push_back(row);
    }
  }
  // Confirms the last error alert.
  void ConfirmWarning() {
    ASSERT_TRUE(warningBack);
    auto back = std::move(warningBack);
    warningBack = nullptr;
    back();
  }
  // The sample player in the game with the growth content served.
  void EnterServed() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    growth.Register(server.game());
    daily.Register(server.game());
  }
  // Opens a window by name over the current one and steps until it is current and idle.
  bool OpenWindow(const std::string& name, std::optional<plat::ValueArray> pars = std::nullopt) {
    ctrl->ShowWindow(nullptr, name, std::move(pars), false, nullptr);
    return StepUntil([&] { return ctrl->currentWindow == name && !ctrl->isShowingWindow; });
  }
  bool IsCurrent(const std::string& name) const { return ctrl->currentWindow == name && !ctrl->isShowingWindow; }
  std::string At(const std::string& window, const std::string& p) const { return "root/" + window + "/" + p; }
  bool ShownAt(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  ShowWujiangNimblyUIManager* Showcase() const {
    plat::SceneObject* o = Window(ShowWujiangNimblyUIManager::kWindowName);
    return o ? o->GetComponent<ShowWujiangNimblyUIManager>() : nullptr;
  }
  // The showcase's entries as "name/star/new".
  std::vector<std::string> ShowcaseEntries() const {
    std::vector<std::string> out;
    if (ShowWujiangNimblyUIManager* s = Showcase())
      for (const auto& e : s->wuJiangs)
        out.push_back(e->itemName + "/" + std::to_string(e->star) + "/" + (e->isNew ? "new" : "old"));
    return out;
  }
  // Taps the showcase's background until it has gone back (a tap that closes it takes the tapped
  // object with it, so the tap is not checked).
  // A new general's completed destinies, offered over the showcase, are dismissed first.
  void CloseShowcase() {
    ASSERT_TRUE(StepUntil([&] { return IsCurrent(ShowWujiangNimblyUIManager::kWindowName) || IsCurrent(kDestinyOffer); }))
        << ctrl->currentWindow;
    for (int taps = 0; taps < 5; ++taps) {
      if (StepUntil([&] { return IsCurrent(kDestinyOffer); }, 5)) {
        ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return IsCurrent(ShowWujiangNimblyUIManager::kWindowName); }));
      }
      ASSERT_TRUE(StepUntil([&] { return Showcase() && Showcase()->loadEnd; }, 3000));
      const float at = RealNow();
      ASSERT_TRUE(StepUntil([&] { return RealNow() - at >= UIEvent::kClickGuard; }));
      ui->Click(At(ShowWujiangNimblyUIManager::kWindowName, "Background"));
      if (StepUntil([&] { return !Window(ShowWujiangNimblyUIManager::kWindowName) && !ctrl->isShowingWindow; }, 60))
        return;
    }
    ADD_FAILURE() << "the showcase is still open";
  }
  // What a tap at the object's centre reaches, for a failing click's message.
  std::string HitAt(const std::string& path) const {
    auto at = ui->ScreenCentreOf(ui->Find(path));
    if (!at) return "(no camera)";
    std::string out;
    for (const auto& h : ui->ui().RaycastAll(*at)) out += h.object ? h.object->name() + " " : std::string("? ");
    return out;
  }
  static NimblyLookForRespItem Item(const std::string& name, int32_t count, int32_t star = 0) {
    NimblyLookForRespItem i;
    i.name = name;
    i.count = count;
    i.star = star;
    return i;
  }
  // The arguments of the host's spend reports, each as its texts.
  std::vector<std::vector<std::string>> ConsumeArgs() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : host->calls()) {
      if (c.method != "consume") continue;
      std::vector<std::string> texts;
      for (const auto& a : c.args) texts.push_back(a.ToDisplayString());
      out.push_back(texts);
    }
    return out;
  }

  SysDelegate::Action warningBack;
  // The summon ("SummonWuJiang") among the daily commands.
  sample::DailyMailContent daily;
};

// The recruitment fixture over one window class W (its kWindowName): paths, texts, sprites, shown
// states and taps of the window's widgets by their paths below the window.
template <class W>
class RecruitWindowTest : public RecruitTest {
 protected:
  std::string P(const std::string& p) const { return At(W::kWindowName, p); }
  std::string Label(const std::string& p) { return ui->LabelText(P(p)); }
  std::string Sprite(const std::string& p) {
    plat::SceneObject* o = ui->Find(P(p));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  bool On(const std::string& p) const { return ShownAt(P(p)); }
  void Tap(const std::string& p) { ClickFull(P(p)); }
};

}  // namespace growth_test
