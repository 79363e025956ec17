// The gates' formation window: the candidates marked fallen by the progress of the gate's own
// difficulty, the slots preselecting the formation last chosen for the gates minus its fallen,
// the empty first opening after login, and the refusal of empty
// slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GuoGuanFixture.h"
#include "core/BoxedAction.h"
#include "modes/challenge/GuoGuanFormationNimblyUIManager.h"
#include "records/Generals.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Formation = GuoGuanFormationNimblyUIManager;

class GuoGuanFormation : public GuoGuanTest {
 protected:
  void SetUp() override {
    GuoGuanTest::SetUp();
    formats["chooseformationwujiang"] = "choose";
    ShapeGuoGuan([](sample::GuoGuanState& s) {
      s.info->normal->deadWuJs = {"wujiang_sample_2"};
      s.info->hard->deadWuJs = {"wujiang_sample_0", "wujiang_sample_3"};
    });
  }
  Formation* OpenFor(int32_t gate) {
    if (Current() != Main::kWindowName && !OpenGuoGuan()) return nullptr;
    fights.clear();
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Formation::kWindowName,
                       plat::ValueArray{BoxedValuesAction::Make([this](const plat::ValueArray& a) { fights.push_back(a); }),
                                        V(int32_t{2}), V(gate)},
                       true, nullptr);
    return WaitFor(Formation::kWindowName) ? Window<Formation>() : nullptr;
  }
  void Back() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Main::kWindowName));
  }
  static Names SlotNames(Formation* f) {
    Names out;
    for (const auto& s : f->formationWuJs) out.push_back(s ? s->NimblywuJiangName() : "?");
    return out;
  }
  static Names Fallen(Formation* f) {
    Names out;
    for (const auto& e : f->formationInfo->wuJiangs)
      if (e && e->isDead) out.push_back(e->wuJiang->name);
    return out;
  }
  static Names Texts(const V& v) {
    Names out;
    for (const V& e : v.AsArray()) out.push_back(e.AsText());
    return out;
  }
  std::vector<plat::ValueArray> fights;
};

TEST_F(GuoGuanFormation, TheGatesDifficultyMarksTheFallenAndTheLastChoiceIsPreselected) {
  ASSERT_TRUE(OpenGuoGuan());
  // The first opening after login: nothing chosen yet.
  Formation* f = OpenFor(2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(SlotNames(f), (Names{"", "", "", "", ""}));
  EXPECT_EQ(Fallen(f), Names{"wujiang_sample_2"});
  EXPECT_TRUE(f->NimblyGetFormationWiseSkillIds().empty());
  ClearToast();
  f->OnFightBtnNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "choose");
  EXPECT_TRUE(fights.empty());
  Back();

  // The last choice, its fallen left out; the hard gate takes the hard progress's fallen.
  Holder()->NimblyresetGuoGuanWuJiang({"wujiang_sample_0", "wujiang_sample_2", "wujiang_sample_1"}, {"wiseskill_1"});
  struct Case {
    int32_t gate;
    Names slots, fallen;
  };
  const Case cases[] = {
      {2, {"wujiang_sample_0", "wujiang_sample_1", "", "", ""}, {"wujiang_sample_2"}},
      {1000, {"wujiang_sample_2", "wujiang_sample_1", "", "", ""}, {"wujiang_sample_0", "wujiang_sample_3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    f = OpenFor(c.gate);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(SlotNames(f), c.slots);
    Names fallen = Fallen(f);
    std::sort(fallen.begin(), fallen.end());
    EXPECT_EQ(fallen, c.fallen);
    Tap(Path(Formation::kWindowName, "FightBtn"));
    ASSERT_EQ(fights.size(), 1u);
    Names handed = Texts(fights[0][0]);
    std::erase(handed, std::string());
    EXPECT_EQ(handed, (Names{c.slots[0], c.slots[1]}));
    EXPECT_EQ(fights[0][1].AsInt32(), 2);
    // (The sample server offers no wise skills, so none can stand chosen here.)
    Back();
  }
}

}  // namespace
