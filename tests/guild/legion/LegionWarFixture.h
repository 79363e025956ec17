#pragma once
// The legion war's records, clock, panels and rows over the client's real start-up against the
// sample server (the legion fixture), on the list test window with the packed sample layouts: the
// round panel, the top bar, the battle general cell and the team row. Texts read "L(key)" except
// for the formats named here, so a filled format shows its arguments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/NimblyLegionWarClock.h"
#include "platform/engine/Engine.h"
#include "records/Generals.h"
#include "records/LegionWar.h"
#include "resources/ObjectCache.h"

class LegionWarTest : public LegionTest {
 protected:
  static constexpr const char* kHost = "ui_win_listtest";
  static constexpr const char* kRound = "ui_item_legionWarRound";
  static constexpr const char* kTop = "ui_item_legionWarTop";
  static constexpr const char* kBattleCell = "ui_item_legionWarBattleWuJiang";
  static constexpr const char* kTeamRow = "ui_item_playerWujiangTeam";

  void SetUp() override {
    LegionTest::SetUp();
    NimblyLegionWarClock::Reset();
    formats["legionwar_timeformat"] = "{0}/{1}";
    formats["legionwar_leaveTime"] = "{0}:{1}:{2}";
    formats["legionwar_currentRound"] = "R{0}";
    formats["legionwar_end"] = "end {0}";
    formats["legionwar_enemyLegionNameFormat"] = "{0}|{1}";
    formats["legionwar_assignedTeamsCount"] = "teams {0}";
  }
  void TearDown() override {
    // A set-up that failed before the engine was made leaves none to reset.
    if (plat::Engine::Exists())
      plat::Engine::Current().clock().SetSimulatedFrameSeconds(plat::Clock::kDefaultFrameSeconds);
    NimblyLegionWarClock::Reset();
    LegionTest::TearDown();
  }

  // The list test window over the main window with the war's layouts cached.
  bool OpenHost() {
    if (!Ready() || !Show(kHost, {})) return false;
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, "LegionWar", nullptr, [&] { cached = true; },
                                         {kRound, kTop, kBattleCell, kTeamRow});
    return StepUntil([&] { return cached; });
  }
  // A new object of the layout on the host window, with the component T.
  template <class T>
  T* Make(const char* asset) {
    plat::SceneObject* o = ObjectCache::instance()->CreateObject(asset, true, WindowObject(kHost));
    return o ? o->AddComponent<T>() : nullptr;
  }
  // One frame this many seconds after the last.
  void Seconds(double s) {
    plat::Engine::Current().clock().SetSimulatedFrameSeconds(s);
    Step(1);
    plat::Engine::Current().clock().SetSimulatedFrameSeconds(plat::Clock::kDefaultFrameSeconds);
  }
  // Atlases load on their own; waits until the sprite shows the sprite from some atlas.
  bool AtlasBound(const plat::LiveRef<plat::ui::Sprite>& s) {
    return StepUntil([&] { return s && !s->atlasName().empty(); }, 300);
  }

  // The names of the player's cached generals (at least `count`, repeated when there are fewer).
  std::vector<std::string> OwnGenerals(size_t count) const {
    std::vector<std::string> all;
    for (const auto& w : Holder()->NimblyGetAllWuJiangs())
      if (w && w->isWuJiang) all.push_back(w->name);
    std::vector<std::string> out;
    for (size_t i = 0; !all.empty() && out.size() < count; ++i) out.push_back(all[i % all.size()]);
    return out;
  }
  // War teams of five distinct generals each (names the general cache may lack: a team keeps them).
  static std::vector<std::vector<std::string>> WarTeams(size_t n) {
    std::vector<std::vector<std::string>> out(n);
    for (size_t k = 0; k < n; ++k)
      for (size_t i = 0; i < 5; ++i) out[k].push_back("general" + std::to_string(k) + "_" + std::to_string(i));
    return out;
  }
  static std::shared_ptr<NimblyWiseSkillData> State(const std::string& id, int32_t advanceLevel) {
    auto d = std::make_shared<NimblyWiseSkillData>();
    d->skillId = id;
    d->advanceLevel = advanceLevel;
    d->state = 1;
    return d;
  }
  static std::shared_ptr<NimblyLegionWarFormation> Own(int32_t pos, std::vector<std::string> generals,
                                                      std::vector<std::shared_ptr<NimblyWiseSkillData>> skills = {}) {
    auto f = std::make_shared<NimblyLegionWarFormation>();
    f->pos = pos;
    f->formation->wuJiangs = std::move(generals);
    for (const auto& s : skills) f->formation->wiseSkillIds.push_back(s->skillId);
    f->formation->wiseSkillDatas = std::move(skills);
    return f;
  }
  static std::shared_ptr<NimblyLegionWarMemberFormation> Member(const std::string& owner, int32_t pos,
                                                                std::vector<int32_t> fights = {}) {
    auto m = std::make_shared<NimblyLegionWarMemberFormation>();
    m->nickName = owner;
    m->pos = pos;
    for (size_t i = 0; i < fights.size(); ++i) {
      auto w = std::make_shared<NimblyLegionWarWuJiangBase>();
      w->name = "caocao";
      w->star = static_cast<int32_t>(i) + 1;
      w->level = 10;
      w->fight = fights[i];
      m->wuJiangs.push_back(w);
    }
    return m;
  }
  // The player's wise skills as the server keeps them: three states, so the cache counts as
  // filled once a reply has come.
  void ServeWiseSkills() {
    game.Replace("InitWiseSkill", [](const sample::GameServer::Command&) {
      NimblyInitWiseSkillResp reply;
      reply.wiseSkillDatas = {State("wiseskill_fire", 1), State("wiseskill_wind", 0), State("wiseskill_stone", 2)};
      return sample::GameServer::Answer::Ok(reply);
    });
  }
  size_t WiseSkillRequests() const { return game.CommandsNamed("InitWiseSkill").size(); }
};
