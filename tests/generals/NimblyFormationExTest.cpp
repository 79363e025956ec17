// A formation with the summaries of its generals (another player's team): the summary look-up and
// both fight sums, which walk the formation's names, over a hand-filled session holder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GeneralsFixture.h"
#include "generals/NimblyFormationEx.h"
#include "records/Generals.h"
#include "support/EngineFixture.h"

namespace {

using generals_test::GeneralsWorld;

class NimblyFormationExTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
  }
  void TearDown() override {
    world.Stop();
    EngineTest::TearDown();
  }
  static std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t fight, float countryRate = 0) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->fight = fight;
    g->countryFightRate = countryRate;
    return g;
  }
  GeneralsWorld world;
};

TEST_F(NimblyFormationExTest, FightSumsWalkTheNamesWithAndWithoutTheRates) {
  NimblyFormationEx team;
  team.formation = std::make_shared<NimblyFormation>();
  // A is named twice and shown with its country rate; C has a summary but no slot; X has a slot
  // but no summary; the empty slot finds nothing.
  team.formation->wuJiangs = {"A", "", "B", "A", "X"};
  team.wuJiangs = {Summary("A", 1000, 10), Summary("B", 500), Summary("C", 300), Summary("A", 7)};
  EXPECT_EQ(team.formationWuJiang("A"), team.wuJiangs[0]) << "the first of that name";
  EXPECT_EQ(team.formationWuJiang(""), nullptr);
  EXPECT_EQ(team.formationWuJiang("X"), nullptr);
  EXPECT_EQ(team.formationFight(), 1100 + 500 + 1100);
  EXPECT_EQ(team.formationBasicFight(), 1000 + 500 + 1000) << "the stored fight, no rate and no multiplier";

  // Names without summaries, and no formation at all, add up to nothing.
  team.wuJiangs.clear();
  EXPECT_EQ(team.formationFight(), 0);
  NimblyFormationEx none;
  EXPECT_EQ(none.formationFight(), 0);
  EXPECT_EQ(none.formationBasicFight(), 0);
}

}  // namespace
