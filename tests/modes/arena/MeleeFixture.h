#pragma once
// The melee arena's windows over the client's real start-up (the fixture of the melee suites, on
// the arena's): the sample server's melee content (the arena's copies of wujiang_sample_0 to _5 with
// fights of their own), the texts read as the formats below, and the formation window opened over
// the plain window with a recording fight operation.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "MeleeContent.h"
#include "core/BoxedAction.h"
#include "modes/arena/MeleePvpformationNimblyUIManager.h"
#include "records/Arena.h"
#include "records/Generals.h"

class MeleeTest : public ArenaTest {
 protected:
  using F = MeleePvpformationNimblyUIManager;
  using Names = std::vector<std::string>;

  void SetUp() override {
    ArenaTest::SetUp();
    sample::MeleeContent::Register(game, melee);
    formats["meleePVP_RuleTodayCount"] = "today {0}";
    formats["meleePVP_playerFormat"] = "[{0}] {1}";
    formats["MeleePvpRank"] = "No.{0}";
    formats["meleerankScore"] = "score {0}";
    formats["meleerankWinCount"] = "wins {0}";
    formats["meleePvp_rankRewardItem"] = "rank {0}";
    formats["MeleePvpScorePos1"] = "rank {0} within {1}";
    formats["MeleePvpScorePos"] = "within ({0}, {1}]";
  }

  // A mode with the slot count and no other rule.
  static std::shared_ptr<NimblyMeleePvpMode> Mode(int32_t wuJiangCount) {
    auto m = std::make_shared<NimblyMeleePvpMode>();
    m->wuJiangCount = wuJiangCount;
    return m;
  }
  static std::shared_ptr<NimblyFormation> Team(Names names) {
    auto f = std::make_shared<NimblyFormation>();
    f->wuJiangs = std::move(names);
    return f;
  }
  // Opens the formation window over the plain window; null unless it opened.
  F* OpenFormation(std::shared_ptr<NimblyFormation> team, std::shared_ptr<NimblyMeleePvpMode> mode,
                   std::optional<melee::BoxedNamesCheck::Check> check = std::nullopt) {
    fights.clear();
    plat::ValueArray pars{plat::Value(std::move(team)), plat::Value(std::move(mode)),
                          BoxedValuesAction::Make([this](const plat::ValueArray& a) { fights.push_back(a); }),
                          plat::Value(std::string("fight"))};
    if (check) pars.push_back(melee::BoxedNamesCheck::Make(*check));
    if (!ShowOverPlain(F::kWindowName, std::move(pars))) return nullptr;
    return Window<F>();
  }
  static std::string FPath(const std::string& rel) { return std::string("root/") + F::kWindowName + "/" + rel; }
  static Names SlotNames(F* f) {
    Names out;
    for (const auto& s : f->formationWuJs) out.push_back(s ? s->NimblywuJiangName() : "?");
    return out;
  }
  // The candidate cells in list order ("" for a placeholder).
  static std::vector<NimblyMeleePVPFormationWuJiangItem*> Cells(F* f) {
    std::vector<NimblyMeleePVPFormationWuJiangItem*> out;
    for (plat::SceneObject* o : f->list->NimblyItems())
      if (auto* c = o->GetComponent<NimblyMeleePVPFormationWuJiangItem>()) out.push_back(c);
    return out;
  }
  static std::string NameOf(const NimblyMeleePVPFormationWuJiangItem* c) {
    const auto& e = c->NimblyValue();
    return e && e->wuJiangEx && e->wuJiangEx->wuJiang ? e->wuJiangEx->wuJiang->name : "?";
  }
  static NimblyMeleePVPFormationWuJiangItem* CellOf(F* f, const std::string& name) {
    for (auto* c : Cells(f))
      if (NameOf(c) == name) return c;
    return nullptr;
  }
  // Taps an object that no path names apart from others and lets the stack settle.
  void TapObject(plat::SceneObject* o) {
    Step(4);
    ASSERT_NO_FATAL_FAILURE(TapOn(o));
    ASSERT_TRUE(Idle());
  }
  void TapPath(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  static Names Texts(const plat::Value& v) {
    Names out;
    for (const plat::Value& e : v.AsArray()) out.push_back(e.AsText());
    return out;
  }

  std::shared_ptr<sample::MeleeContent::Arena> melee = std::make_shared<sample::MeleeContent::Arena>();
  std::vector<plat::ValueArray> fights;
};
