// The small daily recharge gift over the main window against the sample server's
// "chaoZhiGiftReward": the tab it opens on, the reward cells a tier fills, the locked tier's way to
// the recharge window and the claim of an unlocked tier.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GiftClaimContent.h"
#include "HubFixture.h"
#include "meta/activities/DayPayLittleNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Sprite.h"
#include "records/ConquestTavern.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "ui/UIPageTable.h"

namespace {

using DP = DayPayLittleNimblyUIManager;

class DayPayLittleWindow : public HubTest {
 protected:
  struct Tier {
    int32_t status;
    int rewards;
  };
  void SetUp() override {
    HubTest::SetUp();
    sample::GiftClaimContent::Register(game);
  }
  // The main window with the tiers shaped so, then the gift opened from its button; true once it
  // is current and idle.
  bool Open(std::vector<Tier> tiers) {
    adjust = [tiers](NimblyMainPBRespExt& r) {
      r.isGongGaoDailyFirst = false;
      if (!r.dayPayLittleResp) return;
      auto& items = r.dayPayLittleResp->items;
      items.resize(std::min(items.size(), tiers.size()));
      for (size_t i = 0; i < items.size(); ++i) {
        items[i]->status = tiers[i].status;
        items[i]->title1 = "Tier " + std::to_string(i + 1);
        items[i]->rewardItems.clear();
        for (int k = 0; k < tiers[i].rewards; ++k) {
          auto item = std::make_shared<NimblyRewardItem>();
          item->itemName = "silver";
          item->count = 100 * (k + 1);
          items[i]->rewardItems.push_back(item);
        }
      }
    };
    if (!OpenMain()) return false;
    Quiet();
    Main()->OnDayPayLittleNimblyClick(nullptr);
    if (!StepUntil([this] { return Current() == DP::kWindowName && Settled(); })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<DP>();
    return w != nullptr;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(DP::kWindowName) + "/" + p; }
  bool On(const std::string& p) const {
    plat::SceneObject* o = ui->Find(P(p));
    return o && o->activeInHierarchy();
  }
  std::string ButtonFace() const {
    auto* s = ui->Find(P("PayBtn"))->GetComponent<plat::ui::Sprite>();
    return s ? s->spriteName() : std::string();
  }
  bool Click(const std::string& p) {
    Step(10);
    return ui->Click(P(p)) != nullptr;
  }

  DP* w = nullptr;
};

TEST_F(DayPayLittleWindow, OpensOnTheFirstUnclaimedTierWithItsRewardsAndTheTabAmounts) {
  ASSERT_TRUE(Open({{2, 1}, {1, 2}, {0, 4}}));
  EXPECT_EQ(w->myResp, Holder()->payCache.dayPayLittleResp) << "the cached state itself";
  EXPECT_EQ(w->curTabItem, w->myResp->items[1]);
  EXPECT_EQ(ui->LabelText(P("title1")), "Tier 2");
  EXPECT_EQ(ui->LabelText(P("tabs/t0/label")), "Recharge 6 today");
  EXPECT_EQ(ui->LabelText(P("tabs/t2/label")), "Recharge 18 today");
  // Two rewards: the last two cells are hidden.
  EXPECT_TRUE(On("cells/c0"));
  EXPECT_TRUE(On("cells/c1"));
  EXPECT_FALSE(On("cells/c2"));
  EXPECT_FALSE(On("cells/c3"));
  EXPECT_EQ(ui->LabelText(P("PayBtn/label")), "Claim");
  EXPECT_EQ(ButtonFace(), "ui_com_anniu1");
  // The locked tier: every cell, the recharge caption.
  ASSERT_TRUE(Click("tabs/t2"));
  ASSERT_TRUE(StepUntil([this] { return w->curTabItem == w->myResp->items[2]; }));
  for (const char* c : {"cells/c0", "cells/c1", "cells/c2", "cells/c3"}) EXPECT_TRUE(On(c)) << c;
  EXPECT_EQ(ui->LabelText(P("PayBtn/label")), "Recharge");
}

TEST_F(DayPayLittleWindow, WithEveryTierClaimedItOpensOnTheFirstWithTheButtonOff) {
  ASSERT_TRUE(Open({{2, 1}, {2, 1}, {2, 1}}));
  EXPECT_EQ(w->curTabItem, w->myResp->items[0]);
  EXPECT_EQ(ButtonFace(), "ui_com_anniu2");
  const size_t before = game.CommandsNamed("chaoZhiGiftReward").size();
  w->OnPayBtnNimblyClick(nullptr);
  Step(20);
  EXPECT_EQ(game.CommandsNamed("chaoZhiGiftReward").size(), before);
  EXPECT_EQ(Current(), DP::kWindowName);
}

TEST_F(DayPayLittleWindow, ALockedTierGoesToTheRechargeWindowAndAnUnlockedOneIsClaimed) {
  ASSERT_TRUE(Open({{1, 2}, {0, 1}}));
  ASSERT_EQ(w->curTabItem, w->myResp->items[0]);
  ASSERT_TRUE(Click("PayBtn"));
  ASSERT_TRUE(StepUntil([this] { return w->myResp->items[0]->status == 2 && !Holder()->isRequiring; }));
  const auto sent = game.CommandsNamed("chaoZhiGiftReward");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<NimblyDayPayLittleReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->id, 1);
  EXPECT_EQ(w->curTabItem->status, 2);
  EXPECT_EQ(ButtonFace(), "ui_com_anniu2");
  ASSERT_TRUE(StepUntil([this] { return w->viewObj && w->viewObj->activeInHierarchy(); })) << "the received-items popup";
  // A locked tier sends nothing and replaces the windows with the recharge window.
  w->OnPageChange(1, nullptr);
  w->OnPayBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_EQ(game.CommandsNamed("chaoZhiGiftReward").size(), 1u);
}

}  // namespace
