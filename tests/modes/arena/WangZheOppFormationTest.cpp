// The read-only window of another player's best-of-three formations: the title names the player
// (markup escaped), and the rows the player's rank hides show "???"; the shadow closes it.
#include <gtest/gtest.h>

#include <string>

#include "WangZheFixture.h"
#include "modes/arena/wangzheoppformationNimblyUIManager.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"

namespace {

using W = wangzheoppformationNimblyUIManager;

class WangZheOppFormation : public WangZheTest {
 protected:
  static std::string Row(size_t k) {
    return std::string("root/") + W::kWindowName + "/formations/row" + std::to_string(k) + "/fight";
  }
};

TEST_F(WangZheOppFormation, ThePlayersRankHidesTheLastFormations) {
  formats["TongTianOppFormationTitle"] = "{0}'s line-ups";
  ASSERT_TRUE(LadderTest::Open());
  const auto opp = arena->opponents().at(0);
  ASSERT_GE(opp->formations.size(), 3u);
  struct Case {
    int32_t rank;
    size_t hidden;
  };
  const Case cases[] = {{1, 3}, {2, 2}, {50, 2}, {51, 1}, {300, 1}, {301, 0}, {0, 0}, {-4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    auto info = std::make_shared<NimblyWangZheRankPlayerInfo>();
    info->playerId = opp->playerId;
    info->nickName = "[ff0000]Cao";
    info->rank = c.rank;
    info->formations = opp->formations;
    info->wuJiangs = opp->wuJiangs;
    ASSERT_TRUE(ShowOverPlain(W::kWindowName, plat::ValueArray{plat::Value(info)}));
    EXPECT_NE(ui->LabelText(std::string("root/") + W::kWindowName + "/title").find("Cao's line-ups"), std::string::npos);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(ui->LabelText(Row(k)) == "???", k >= 3 - c.hidden) << "row " << k;
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// Opened without a record, the window shows an empty panel and still opens and closes.
TEST_F(WangZheOppFormation, WithoutARecordTheWindowIsEmpty) {
  ASSERT_TRUE(LadderTest::Open());
  ASSERT_TRUE(ShowOverPlain(W::kWindowName, plat::ValueArray{}));
  W* w = Window<W>();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->playerInfo, nullptr);
  EXPECT_TRUE(w->playerInfo->formations.empty());
  Tap(std::string("root/") + W::kWindowName + "/CloseBtn");
  EXPECT_TRUE(WaitFor(kPlain));
}

}  // namespace
