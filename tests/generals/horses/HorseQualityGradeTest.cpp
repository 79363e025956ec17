// The quality grade of a horse over a small "horse" table: the three score formulas with their
// single-precision order and truncation, the grade bands at their edges, and the kinds whose
// "posType" is empty, negative or no number.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/SysDelegate.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "pack/PackTables.h"
#include "resources/ResTableContainer.h"
#include "support/EngineFixture.h"

namespace {

using Row = std::shared_ptr<NimblyHorseItemVal>;

Row Horse(const std::string& kind, int32_t phy, int32_t mag, int32_t life, int32_t crit) {
  auto row = std::make_shared<NimblyHorseItemVal>();
  row->horse->horseName = kind;
  row->horse->phyHurtAptitude = phy;
  row->horse->magHurtAptitude = mag;
  row->horse->lifeAptitude = life;
  row->horse->critAptitude = crit;
  return row;
}

class HorseQualityGrade : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pack::TableSource horses{"horse", {"horseName", "horseChName", "posType"}, {}};
    for (const char* p : {"0", "1", "2", "3", "", "-1", " 2 ", "two", "2.5", "99999999999"})
      horses.rows.push_back({std::string("p") + p, "", p});
    auto root = pack::BuildRoot({horses});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    EngineTest::TearDown();
  }
  std::string Grade(const Row& row) { return HorseNimblyUIManager::CaculateHorseQuality(row); }
};

TEST_F(HorseQualityGrade, ScoresByPosTypeAndGradesByBand) {
  struct Case {
    const char* what;
    Row row;
    const char* grade;
  } const cases[] = {
      // p 2 and above: (900 + 900) / 1.8 + 1000 + 1000 = 3000; p 0 counts the physical hurt only.
      {"mixed", Horse("p2", 900, 900, 1000, 1000), "B"},
      {"mixed, p above 2", Horse("p3", 900, 900, 1000, 1000), "B"},
      {"physical", Horse("p0", 900, 900, 1000, 1000), "B"},  // 2900
      {"magic", Horse("p1", 0, 2500, 1000, 1000), "A"},  // 4500
      {"physical counts no magic", Horse("p0", 0, 5000, 1000, 0), "C"},
      // The band edges.
      {"2400", Horse("p0", 400, 0, 1000, 1000), "B"},
      {"2399", Horse("p0", 399, 0, 1000, 1000), "C"},
      {"1", Horse("p0", 1, 0, 0, 0), "C"},
      {"3999", Horse("p1", 0, 1999, 1000, 1000), "B"},
      {"4000", Horse("p1", 0, 2000, 1000, 1000), "A"},
      {"5999", Horse("p0", 3999, 0, 1000, 1000), "A"},
      {"6000", Horse("p0", 4000, 0, 1000, 1000), "S"},
      {"7199", Horse("p0", 5199, 0, 1000, 1000), "S"},
      {"7200", Horse("p0", 5200, 0, 1000, 1000), "SS"},
      {"8499", Horse("p0", 6499, 0, 1000, 1000), "SS"},
      {"8500", Horse("p0", 6500, 0, 1000, 1000), "SSS"},
      {"far above", Horse("p1", 0, 2000000000, 2000000000, 2000000000), "SSS"},
      // Nothing or less scores no grade, not "C".
      {"all zero", Horse("p2", 0, 0, 0, 0), ""},
      {"negative", Horse("p0", -50, 0, 10, 10), ""},
      // Truncated toward zero: (1 + 1) / 1.8 = 1.11 gives 1; 2399.56 gives 2399, 2400.11 gives 2400.
      {"mixed truncates", Horse("p2", 1, 1, 0, 0), "C"},
      {"mixed 2399.56", Horse("p2", 1, 0, 1000, 1399), "C"},
      {"mixed 2400.11", Horse("p2", 1, 1, 1000, 1399), "B"},
      // Sums past the 32-bit range neither wrap nor overflow.
      {"huge mixed", Horse("p2", 2147483647, 2147483647, 2147483647, 2147483647), "SSS"},
      // A blank-padded number is a number.
      {"padded", Horse(std::string("p") + " 2 ", 900, 900, 1000, 1000), "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Grade(c.row), c.grade);
  }
  EXPECT_EQ(log().Count(HorseNimblyUIManager::kNoPosTypeLog), 0u);
}

TEST_F(HorseQualityGrade, AKindWithoutAUsablePosTypeHasNoGrade) {
  const Row strong = Horse("p", 5000, 5000, 5000, 5000);
  // An empty cell writes its line at every grading.
  EXPECT_EQ(Grade(strong), "");
  EXPECT_EQ(Grade(strong), "");
  EXPECT_EQ(log().Count(HorseNimblyUIManager::kNoPosTypeLog), 2u);
  // So does a kind the table lacks, and a horse without a kind.
  EXPECT_EQ(Grade(Horse("unknown", 5000, 5000, 5000, 5000)), "");
  EXPECT_EQ(Grade(Horse("", 5000, 5000, 5000, 5000)), "");
  EXPECT_EQ(log().Count(HorseNimblyUIManager::kNoPosTypeLog), 4u);
  log().Clear();
  // A negative number grades nothing and says nothing.
  EXPECT_EQ(Grade(Horse("p-1", 5000, 5000, 5000, 5000)), "");
  EXPECT_TRUE(log().texts().empty()) << testing::PrintToString(log().texts());
  // A cell that is no whole number (or none in 32 bits) grades nothing, with one line each time.
  for (const char* kind : {"ptwo", "p2.5", "p99999999999"}) {
    SCOPED_TRACE(kind);
    log().Clear();
    EXPECT_EQ(Grade(Horse(kind, 5000, 5000, 5000, 5000)), "");
    EXPECT_EQ(log().Count("is no whole number"), 1u);
    EXPECT_EQ(log().Count(HorseNimblyUIManager::kNoPosTypeLog), 0u);
  }
  // No row, or a row whose horse was taken away.
  EXPECT_EQ(Grade(nullptr), "");
  Row bare = std::make_shared<NimblyHorseItemVal>();
  bare->horse = nullptr;
  EXPECT_EQ(Grade(bare), "");
}

}  // namespace
