// The endless attack's formation window over the endless attack's cache: the HP every general
// carries in the run on the slots' and the cells' sliders, the fallen covered, marked, with an
// empty slider and deaf to taps, the slots started from the run's line-up without the fallen and
// without names that carry no state, and the choice handed to the fight callback.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/BoxedAction.h"
#include "modes/challenge/alwaysAttackformationNimblyUIManager.h"
#include "platform/widgets/Slider.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Formation = alwaysAttackformationNimblyUIManager;
using Entry = Formation::Entry;
using Cell = NimblyAlwaysAttackFormationWuJiangItem;

class AlwaysAttackFormation : public ChallengeTest {
 protected:
  // The run: the sample line-up and a sixth name that carries no state; the second general fell,
  // the fourth lost 4000 HP (the others the sample's 100). The owned generals' summaries carry
  // their lives (8000 and 10 more for each after the first).
  void SetUp() override {
    ChallengeTest::SetUp();
    shapeSync = [](NimblyMainPBRespExt& r) {
      int32_t life = 8000;
      for (auto& g : r.wuJiangs) {
        if (!g->isWuJiang) continue;
        g->life = life;
        life += 10;
      }
    };
    ShapeAlwaysAttack([](sample::AlwaysAttackState& s) {
      s.info->status = 1;
      s.info->wuJiangs.push_back("wujiang_sample_6");
      for (auto& w : s.wuJiangs) {
        if (w->name == "wujiang_sample_1") w->isDead = true;
        if (w->name == "wujiang_sample_3") w->bloodLoss = 4000;
      }
    });
  }
  // The formation window over the endless attack's window, with a fight callback that records.
  Formation* OpenWith(V backLevel) {
    if (Current() != Endless::kWindowName && !OpenEndless()) return nullptr;
    fights.clear();
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Formation::kWindowName,
                       plat::ValueArray{BoxedValuesAction::Make([this](const plat::ValueArray& a) { fights.push_back(a); }),
                                        backLevel},
                       false, nullptr);
    return WaitFor(Formation::kWindowName) ? Window<Formation>() : nullptr;
  }
  static Names SlotNames(Formation* f) {
    Names out;
    for (const auto& s : f->formationWuJs) out.push_back(s ? s->NimblywuJiangName() : "?");
    return out;
  }
  static Cell* CellOf(Formation* f, const std::string& name) {
    for (plat::SceneObject* o : f->list->NimblyItems()) {
      auto* cell = o->GetComponent<Cell>();
      const Entry& e = cell->NimblyValue();
      if (e && e->wuJiangEx && e->wuJiangEx->wuJiang && e->wuJiangEx->wuJiang->name == name) return cell;
    }
    return nullptr;
  }
  // The cells' generals in list order ("" for a placeholder).
  static Names RowNames(Formation* f) {
    Names out;
    for (plat::SceneObject* o : f->list->NimblyItems()) {
      const Entry& e = o->GetComponent<Cell>()->NimblyValue();
      out.push_back(e && e->wuJiangEx && e->wuJiangEx->wuJiang ? e->wuJiangEx->wuJiang->name : "?");
    }
    return out;
  }
  float LifeOf(const std::string& name) const { return static_cast<float>(Holder()->NimblyGetWuJiang(name)->life); }
  std::vector<plat::ValueArray> fights;
};

TEST_F(AlwaysAttackFormation, CarriedHpTheFallenAndTheSlotsOfTheRun) {
  Formation* f = OpenWith(V(int32_t{0}));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->backLevel, 1) << "0 becomes 1";
  EXPECT_EQ(SlotNames(f), (Names{"wujiang_sample_0", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4", ""}))
      << "without the fallen and without a name that carries no state";
  // The slots' sliders: the HP left, hidden for the empty slot.
  const float third = (LifeOf("wujiang_sample_3") - 4000) / LifeOf("wujiang_sample_3");
  const float first = (LifeOf("wujiang_sample_0") - 100) / LifeOf("wujiang_sample_0");
  EXPECT_NEAR(f->formationWuJs[0]->bloodSlider->value(), first, 1e-4);
  EXPECT_NEAR(f->formationWuJs[2]->bloodSlider->value(), third, 1e-4);
  EXPECT_FALSE(f->formationWuJs[4]->bloodSlider->sceneObject()->activeSelf());
  // The cells: the living by fight value, the fallen last, then the page's placeholders.
  const Names rows = RowNames(f);
  ASSERT_GE(rows.size(), 8u);
  EXPECT_EQ(rows[7], "wujiang_sample_1");
  for (size_t i = 8; i < rows.size(); ++i) EXPECT_EQ(rows[i], "") << "placeholder " << i;
  struct Row {
    const char* name;
    bool dead, covered;
    float hp;
  } const cells[] = {
      {"wujiang_sample_1", true, true, 0},  // fallen: an empty slider
      {"wujiang_sample_3", false, true, third},  // in a slot
      {"wujiang_sample_6", false, false, 1},  // no carried state: full
  };
  for (const Row& r : cells) {
    SCOPED_TRACE(r.name);
    Cell* c = CellOf(f, r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->isDead->activeSelf(), r.dead);
    EXPECT_EQ(c->cover->activeSelf(), r.covered);
    EXPECT_TRUE(c->bloodSlider->sceneObject()->activeSelf());
    EXPECT_NEAR(c->bloodSlider->value(), r.hp, 1e-4);
  }
  Cell* placeholder = f->list->NimblyItems().back()->GetComponent<Cell>();
  EXPECT_FALSE(placeholder->bloodSlider->sceneObject()->activeSelf());
  EXPECT_FALSE(placeholder->isDead->activeSelf());
  // The fallen general ignores the tap; a living one joins; the choice goes to the callback.
  TapObject(CellOf(f, "wujiang_sample_1")->sceneObject());
  EXPECT_EQ(SlotNames(f)[4], "");
  TapObject(CellOf(f, "wujiang_sample_6")->sceneObject());
  EXPECT_EQ(SlotNames(f)[4], "wujiang_sample_6");
  Tap(Path(Formation::kWindowName, "FightBtn"));
  ASSERT_EQ(fights.size(), 1u);
  ASSERT_EQ(fights[0].size(), 3u);
  Names handed;
  for (const V& n : fights[0][0].AsArray()) handed.push_back(n.AsText());
  EXPECT_EQ(handed, SlotNames(f));
  EXPECT_EQ(fights[0][1].AsInt32(), 1);
}

TEST_F(AlwaysAttackFormation, ARunWithoutCarriedStateStartsEmptyAtFullHpAndEmptySlotsAreRefused) {
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) { s.wuJiangs.clear(); });
  formats["chooseformationwujiang"] = "choose";
  Formation* f = OpenWith(V(int32_t{2}));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->backLevel, 2);
  EXPECT_EQ(SlotNames(f), (Names{"", "", "", "", ""}));
  for (plat::SceneObject* o : f->list->NimblyItems()) {
    Cell* c = o->GetComponent<Cell>();
    const Entry& e = c->NimblyValue();
    if (!e || e->wuJiangEx->wuJiang->name.empty()) continue;
    EXPECT_EQ(c->bloodSlider->value(), 1) << e->wuJiangEx->wuJiang->name;
    EXPECT_FALSE(c->cover->activeSelf());
  }
  ClearToast();
  f->OnFightBtnNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "choose");
  EXPECT_TRUE(fights.empty());
}

}  // namespace
