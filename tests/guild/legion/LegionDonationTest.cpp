// The donation window over the legion window: the tiers' prices against the player's silver and
// gold, one donation a day, the reply's records handed to the legion window only when its warning
// is closed, and a refusal that leaves records out keeping the legion window's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionWindowFixture.h"
#include "guild/legion/BoxedUpdateInfoAction.h"
#include "guild/legion/donateNimblyUIManager.h"

namespace {

using W = donateNimblyUIManager;

class LegionDonation : public LegionWindowTest {
 protected:
  // The legion window with the donation window over it, opened by its button, the player holding
  // the silver and gold given; the sample legion has not donated today.
  bool OpenDonation(int64_t silver, int32_t gold) {
    legion.Shape([](NimblyInitLegionInfo& l) { l.selfInfo->hasDonate = false; });
    if (!OpenWindow()) return false;
    Holder()->NimblyPlayerInfo()->silver = silver;
    Holder()->NimblyPlayerInfo()->gold = gold;
    Tap(At("pages/info/DonateBtn"));
    alerts.clear();
    warnings.clear();
    return WaitFor(W::kWindowName);
  }
  W* Donation() const { return Window<W>(); }
  static std::string Tier(int i) {
    return Path(W::kWindowName, "window/item" + std::to_string(i) + "/Item" + std::to_string(i) + "Btn");
  }
  // The sprite every tier button shows, "mixed" when they differ.
  std::string ButtonLook() const {
    std::string look;
    for (int i = 0; i < 3; ++i) {
      plat::SceneObject* o = ui->Find(Tier(i));
      const auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
      const std::string one = s ? s->spriteName() : "(none)";
      if (i > 0 && one != look) return "mixed";
      look = one;
    }
    return look;
  }
  // Presses a tier and lets a request it sends be answered.
  void Press(int i) {
    const size_t before = Sent("donate");
    Tap(Tier(i));
    StepUntil([&] { return Settled() && (Sent("donate") > before || !alerts.empty() || !Toast().empty()); });
    ASSERT_TRUE(Idle());
  }
};

TEST_F(LegionDonation, ThePriceOfEachTierIsCheckedAgainstTheCurrency) {
  const struct {
    const char* name;
    int64_t silver;
    int32_t gold;
    int tier;
    const char* buyKey;  // "" when the donation goes out
  } cases[] = {
      {"silver equal to the first price", 10000, 0, 0, ""},
      {"one silver short", 9999, 0, 0, "buy_silver"},
      {"between the prices: the first tier", 20000, 0, 0, ""},
      {"between the prices: the second tier", 20000, 0, 1, "buy_silver"},
      {"gold equal to the third price", 0, 100, 2, ""},
      {"one gold short", 0, 99, 2, "buy_gold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenDonation(c.silver, c.gold));
    EXPECT_EQ(ButtonLook(), "ui_com_anniu1");
    EXPECT_EQ(Text(Donation()->item0Num), "10000");
    EXPECT_EQ(Text(Donation()->item2Num), "100");
    const size_t before = Sent("donate");
    Press(c.tier);
    if (*c.buyKey) {
      EXPECT_EQ(Sent("donate"), before);
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].title, "L(BuyTitle)");
      EXPECT_EQ(alerts[0].content, "L(" + std::string(c.buyKey) + ")");
      Confirm();
      EXPECT_EQ(Current(), c.tier < 2 ? "ui_win_buysilver" : "ui_win_pay");
    } else {
      ASSERT_EQ(Sent("donate"), before + 1);
      auto req = LastSent<NimblyDonateReq>("donate");
      EXPECT_EQ(req->donateType, c.tier);
      EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
      EXPECT_EQ(req->playerId, OwnId());
      Confirm();
    }
  }
}

TEST_F(LegionDonation, ASuccessReachesThePlayerAndTheLegionWindowWhenItsWarningIsClosed) {
  ASSERT_TRUE(OpenDonation(12345, 0));
  Press(0);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "L(Donate_Silver)\nL(LegionDonate)\nL(LegionExp)");
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->silver, 12345) << "the player record waits for the warning";
  EXPECT_EQ(Listed(OwnId())->todayDonate, 20);
  Confirm();
  EXPECT_NE(Holder()->NimblyPlayerInfo()->silver, 12345) << "the reply's player record";
  EXPECT_EQ(ButtonLook(), "ui_com_anniu2");
  EXPECT_TRUE(Legion()->selfInfo->hasDonate);
  EXPECT_EQ(Listed(OwnId())->todayDonate, 30) << "the member entry of the reply";
  ClearToast();
  Press(1);
  EXPECT_EQ(Toast(), "L(DonateStatus_1)");
  EXPECT_EQ(Sent("donate"), 1u);
}

TEST_F(LegionDonation, ARefusalHandsOverOnlyTheRecordsItCarries) {
  const struct {
    int32_t status;
    bool drop;
    bool handed;
  } cases[] = {{4, true, true}, {4, false, true}, {2, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ASSERT_TRUE(OpenDonation(10000, 0));
    const auto legionBefore = Legion()->legionInfo;
    legion.RefuseNext("donate", c.status);
    if (c.drop) legion.DropMemberNext("donate");
    Legion()->selfInfo->todayDonate = -1;  // shows whether the reply's standing reached the window
    Press(0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "L(DonateStatus_" + std::to_string(c.status) + ")");
    Confirm();
    ASSERT_NE(Legion()->legionInfo, nullptr);
    ASSERT_NE(Legion()->selfInfo, nullptr);
    EXPECT_EQ(Legion()->legionInfo != legionBefore, c.handed && !c.drop) << "the reply's legion handed over";
    EXPECT_EQ(Legion()->selfInfo->todayDonate == -1, c.drop) << "the reply's standing copied in when it came";
    EXPECT_EQ(Current(), W::kWindowName);
  }
}

}  // namespace
