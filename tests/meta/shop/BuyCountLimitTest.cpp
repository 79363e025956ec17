// The per-purchase limit rows and their evaluations for the signed-in player, and the time-span
// text of the stamina countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BuyCountFixture.h"
#include "core/TimeTools.h"
#include "records/SessionCore.h"

namespace {

TEST(TimeSpanText, HoursMinutesSecondsWithDaysAndFractions) {
  struct Case {
    int64_t ms;
    const char* text;
  } const cases[] = {
      {0, "00:00:00"},
      {59000, "00:00:59"},
      {3600000, "01:00:00"},
      {(24 + 2) * 3600000LL, "1.02:00:00"},
      {(3 * 24 + 23) * 3600000LL + 59 * 60000 + 59000, "3.23:59:59"},
      {1500, "00:00:01.5000000"},
      {1, "00:00:00.0010000"},
      {-61000, "-00:01:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalUtils::Utils::TimeSpanText(c.ms), c.text) << c.ms;
}

class BuyCountLimit : public BuyCountTest {
 protected:
  // Rows of kind 7: purchases 1 to 4 at 10 gold each more, the third from VIP 2 and level 40,
  // the fourth from VIP 5.
  void Rows() {
    auto& rows = Holder()->sysInfo->buyCountLimit;
    rows.clear();
    for (int32_t n = 1; n <= 4; ++n) {
      auto r = std::make_shared<::BuyCountLimit>();
      r->type = 7;
      r->buyCount = n;
      r->needGold = 10 * n;
      r->needVipLevel = n == 3 ? 2 : n == 4 ? 5 : 0;
      r->needLevel = n == 3 ? 40 : 1;
      rows.push_back(r);
    }
  }
};

TEST_F(BuyCountLimit, TheEvaluationsFollowTheVipLevelAndTheLevelCheckExplainsItself) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  Rows();
  struct Case {
    int32_t vip, made;
    int32_t canBuy, allGold, onceGold;
    bool allBought;
  } const cases[] = {
      {0, 1, 2, 30, 10, false},  // rows 1 and 2
      {2, 1, 3, 60, 10, false},  // row 3 joins
      {5, 1, 4, 100, 10, false},
      {0, 3, 0, 0, 0, false},  // row 3 needs VIP 2, row 4 VIP 5
      {5, 3, 2, 70, 30, false},
      {5, 5, 0, 0, 0, true},
      {0, 0, 2, 30, 0, false},  // no row prices purchase 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("VIP " + std::to_string(c.vip) + ", " + std::to_string(c.made) + " made");
    Player().VipLevel = c.vip;
    EXPECT_EQ(Holder()->GetTodayCanBuyCount(7, c.made), c.canBuy);
    EXPECT_EQ(Holder()->GetTodayBuyCountMaxNeedGold(7, c.made), c.allGold);
    EXPECT_EQ(Holder()->GetTodayBuyCountOnceGold(7, c.made), c.onceGold);
    EXPECT_EQ(Holder()->IsTodayBuyAllCount(7, c.made), c.allBought);
  }

  // The level check: no row is false in silence; a row above the level floats its need.
  Player().Level = 30;
  ClearToast();
  EXPECT_FALSE(Holder()->CheckBuyCountLevelLimit(7, 9));
  EXPECT_FALSE(Holder()->CheckBuyCountLevelLimit(8, 1));
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(Holder()->CheckBuyCountLevelLimit(7, 2));
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(Holder()->CheckBuyCountLevelLimit(7, 3));
  EXPECT_NE(Toast(), "");
}

}  // namespace
