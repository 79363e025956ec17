// The tower's formation window over the tower cache: generals fallen in the run marked, covered,
// deaf to taps and kept out of the slots though the saved line-up names them; the candidates in
// their four classes, then by fight value; the confirmation handing the line-up to the fight
// callback with the back level (below 2 it becomes 1), and refusing empty slots.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/BoxedAction.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/challenge/tongtianformationNimblyUIManager.h"
#include "records/Generals.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Formation = tongtianformationNimblyUIManager;
using Entry = Formation::Entry;

class TongTianFormation : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    // The run lost its second and fifth generals.
    ShapeTower([](NimblyTongTianInitResp& t) {
      for (auto& g : t.info->wuJiangs) g->isDead = g->name == "wujiang_sample_1" || g->name == "wujiang_sample_4";
    });
  }
  // The formation window over the tower window, opened as the floor detail opens it but with a
  // fight callback that records its calls.
  Formation* OpenWith(V backLevel) {
    if (!Ready()) return nullptr;
    if (Current() != Tower::kWindowName && !OpenTower()) return nullptr;
    fights.clear();
    updates = 0;
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Formation::kWindowName,
                       plat::ValueArray{BoxedValuesAction::Make([this](const plat::ValueArray& a) { fights.push_back(a); }),
                                        backLevel, BoxedAction::Make([this] { ++updates; })},
                       true, nullptr);
    return WaitFor(Formation::kWindowName) ? Window<Formation>() : nullptr;
  }
  static Names SlotNames(Formation* f) {
    Names out;
    for (const auto& s : f->formationWuJs) out.push_back(s ? s->NimblywuJiangName() : "?");
    return out;
  }
  // The candidate cells' generals in list order ("" for a placeholder).
  static Names RowNames(Formation* f) {
    Names out;
    for (plat::SceneObject* o : f->list->NimblyItems()) {
      auto* row = o->GetComponent<NimblyTongTianFormationWuJiangItem>();
      const Entry& e = row->NimblyValue();
      out.push_back(e && e->wuJiangEx && e->wuJiangEx->wuJiang ? e->wuJiangEx->wuJiang->name : "?");
    }
    return out;
  }
  plat::SceneObject* RowOf(Formation* f, const std::string& name) {
    for (plat::SceneObject* o : f->list->NimblyItems()) {
      const Entry& e = o->GetComponent<NimblyTongTianFormationWuJiangItem>()->NimblyValue();
      if (e && e->wuJiangEx && e->wuJiangEx->wuJiang && e->wuJiangEx->wuJiang->name == name) return o;
    }
    return nullptr;
  }
  static Names Texts(const V& v) {
    Names out;
    for (const V& e : v.AsArray()) out.push_back(e.AsText());
    return out;
  }
  std::vector<plat::ValueArray> fights;
  int updates = 0;
};

TEST_F(TongTianFormation, TheFallenAreMarkedDeafToTapsAndOutOfTheSlots) {
  Formation* f = OpenWith(V(int32_t{2}));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(SlotNames(f), (Names{"wujiang_sample_0", "wujiang_sample_2", "wujiang_sample_3", "", ""}))
      << "the saved line-up without its fallen";
  // The living by fight value (higher first), then the fallen, then the page's placeholders.
  const Names rows = RowNames(f);
  ASSERT_GE(rows.size(), 8u);
  auto fightOf = [this](const std::string& n) { return formation_base::DisplayedFight(*Holder()->NimblyGetWuJiang(n)); };
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(rows[i]);
    const bool fallen = rows[i] == "wujiang_sample_1" || rows[i] == "wujiang_sample_4";
    EXPECT_EQ(fallen, i >= 6) << "the living first";
    if (i > 0 && i != 6) { EXPECT_GE(fightOf(rows[i - 1]), fightOf(rows[i])); }
  }
  for (size_t i = 8; i < rows.size(); ++i) EXPECT_EQ(rows[i], "") << "placeholder " << i;
  struct Row {
    const char* name;
    bool dead, covered;
  } const marks[] = {
      {"wujiang_sample_7", false, false},
      {"wujiang_sample_0", false, true},  // in a slot
      {"wujiang_sample_1", true, true},
  };
  for (const Row& r : marks) {
    SCOPED_TRACE(r.name);
    auto* row = RowOf(f, r.name)->GetComponent<NimblyTongTianFormationWuJiangItem>();
    EXPECT_EQ(row->isDead->activeSelf(), r.dead);
    EXPECT_EQ(row->cover->activeSelf(), r.covered);
  }
  // A fallen general ignores the tap; a living one joins the line-up.
  TapObject(RowOf(f, "wujiang_sample_4"));
  EXPECT_EQ(SlotNames(f)[3], "");
  TapObject(RowOf(f, "wujiang_sample_7"));
  EXPECT_EQ(SlotNames(f)[3], "wujiang_sample_7");
  Tap(Path(Formation::kWindowName, "FightBtn"));
  ASSERT_EQ(fights.size(), 1u);
  ASSERT_EQ(fights[0].size(), 3u);
  EXPECT_EQ(Texts(fights[0][0]), (Names{"wujiang_sample_0", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_7"}));
  EXPECT_EQ(fights[0][1].AsInt32(), 2);
  EXPECT_TRUE(fights[0][2].IsArray());
}

TEST_F(TongTianFormation, TheBackLevelAndAConfirmationWithEmptySlots) {
  formats["chooseformationwujiang"] = "choose";
  struct Case {
    const char* what;
    V level;
    int32_t handed;
  } const cases[] = {
      {"0 becomes 1", V(int32_t{0}), 1}, {"1 stays", V(int32_t{1}), 1}, {"2 stays", V(int32_t{2}), 2},
      {"none becomes 1", V(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Formation* f = OpenWith(c.level);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->backLevel, c.handed);
    Tap(Path(Formation::kWindowName, "FightBtn"));
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0][1].AsInt32(), c.handed);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Tower::kWindowName));
  }
  // Every general out of the slots: the confirmation refuses and calls nothing.
  Formation* f = OpenWith(V(int32_t{2}));
  ASSERT_NE(f, nullptr);
  for (int i = 0; i < 3; ++i) TapObject(f->formationWuJs[0]->sceneObject());
  ASSERT_EQ(SlotNames(f), (Names{"", "", "", "", ""}));
  ClearToast();
  f->OnFightBtnNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "choose");
  EXPECT_TRUE(fights.empty());
}

}  // namespace
