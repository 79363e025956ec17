// A general's displayed fight value from its summary and from its full record, and the fight
// grade letters, over a hand-filled session holder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GeneralsFixture.h"
#include "generals/WuJiangFight.h"
#include "records/Generals.h"
#include "support/EngineFixture.h"
#include "ui/NimblyWuJiangGradeHelper.h"

namespace {

using generals_test::GeneralsWorld;

class WuJiangFightTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
  }
  void TearDown() override {
    world.Stop();
    EngineTest::TearDown();
  }
  GeneralsWorld world;
};

// A full record with a base fight, the talent skill's and the country's fight percents.
std::shared_ptr<NimblyWuJiang> Full(const std::string& name, int32_t fight, float talent, float country) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->detail->fight = fight;
  g->factionSkill->factionSkillTotalAdd->fightRate = talent;
  g->countryFightRate = country;
  return g;
}

TEST_F(WuJiangFightTest, TheSummaryAndTheFullRecordAddBothRatesAndTheDestinies) {
  world.General("A");
  world.General("B");
  world.Destiny(1, "A", {"A", "B"}, 5);
  auto full = Full("A", 1000, 7.5f, 2.5f);
  EXPECT_EQ(generals::Fight(*full), 1150);
  EXPECT_EQ(generals::GetFight(*full), 1150);
  // The summary the cache derives from the record carries both rates.
  auto summary = world.holder->wuJCache.NimblyFindWuJiangInfo("A");
  summary->CopyFrom(*full);
  EXPECT_EQ(generals::Fight(*summary), 1150);
  EXPECT_EQ(generals::GetFight(*summary), 1150);
  // Copying a summary in (as a list reply does) keeps them.
  WuJiangBase plain;
  plain.name = "A";
  plain.fight = 2000;
  plain.isWuJiang = true;
  summary->CopyFrom(plain);
  EXPECT_EQ(generals::Fight(*summary), 2300);
  // The two rates are added in float: 2^27 + 8 is 2^27, and 2^27 + 100 is 2^27 + 96 (in double
  // the sum would become 2^27 + 112).
  auto big = Full("Z", 100, 134217728.0f, 8.0f);
  EXPECT_EQ(generals::GetFight(*big), 134217824);
  // Above the int range only the 64-bit form keeps the value.
  auto strong = Full("Z", 2000000000, 50.0f, 0.0f);
  EXPECT_EQ(generals::Fight(*strong), 2147483647);
  EXPECT_EQ(generals::GetFight(*strong), 3000000000);
}

TEST_F(WuJiangFightTest, WithoutASessionHolderOnlyTheRatesCount) {
  world.General("A");
  world.Destiny(1, "A", {"A"}, 50);
  world.holder->NimblyTeamFightSum = 1.0f;
  world.Stop();
  EXPECT_EQ(generals::Fight(*Full("A", 1000, 10.0f, 0.0f)), 1100);
  EXPECT_EQ(NimblyWuJiangGradeHelper::NimblyGetFightGrade(0.5f), "D-");
}

TEST_F(WuJiangFightTest, TheGradeIsTheLetterOfTheFirstRangeHoldingThePercent) {
  auto range = [&](const char* grade, float start, float end) {
    auto r = std::make_shared<GradeFightDicInfo>();
    r->grade = grade;
    r->start = start;
    r->end = end;
    world.holder->gradeFightDicInfos.push_back(r);
  };
  EXPECT_EQ(NimblyWuJiangGradeHelper::NimblyGetFightGrade(0.5f), "D-") << "no ranges";
  range("C", 0.0f, 0.5f);
  range("B", 0.5f, 1.0f);
  range("A", 0.25f, 1.5f);  // overlaps: the earlier range wins
  struct Case {
    float percent;
    const char* grade;
  };
  for (const Case& c : {Case{0.0f, "C"}, Case{0.4999f, "C"}, Case{0.5f, "B"}, Case{0.99f, "B"}, Case{1.0f, "A"},
                        Case{1.5f, "D-"}, Case{-0.01f, "D-"}}) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(NimblyWuJiangGradeHelper::NimblyGetFightGrade(c.percent), c.grade);
  }
}

}  // namespace
