// The hub's VIP gift panel over the pay cache: the VIP gift at VIP level 0 (shown as level 1, the
// disabled-looking button that explains its refusal, the hint) and its claim, the offers listed by
// the server's vipLimitShow with the cache left whole for the recharge window, and an offer's
// purchase (its dialog, no report of spent gold, the bought offer drawn bought and sorted by the
// reload that follows).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "RewardHubRows.h"
#include "meta/shop/vipgiftNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "ui/OnClickWrapper.h"

namespace {

using Panel = vipgiftNimblyUIManager;

class VipGiftPanel : public JiangLiHubTest {
 protected:
  Panel* Open(int32_t vip, int32_t gold = 100000) {
    shapePlayer = [vip, gold](NimblyPlayerInfo& p) {
      p.VipLevel = vip;
      p.gold = gold;
    };
    NimblyVIPGiftResp gift;
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = "gold";
    r->count = 20;
    gift.rewardItemList = {r};
    gifts.SetVIPGift(gift);
    if (!Main(false, std::nullopt)) return nullptr;
    shapePlayer(*Holder()->NimblyPlayerInfo());
    Holder()->payCache.vipGiftResp = plat::proto::Clone(gift);
    if (!OpenHub() || !Select(Panel::kEntry) || !ShowsPanel<Panel>() || !Drain()) return nullptr;
    return Shown()->GetComponent<Panel>();
  }
  static std::vector<int32_t> Levels(const std::vector<VipOffer>& offers) {
    std::vector<int32_t> out;
    for (const auto& o : offers) out.push_back(o->vipLevel);
    return out;
  }
  static NimblyVIPGiftItemProp* RowOf(Panel* p, int32_t level) {
    return VisibleRow<NimblyVIPGiftItemProp>(p->vipGiftList.get(), [level](const NimblyVIPLevelGiftItem& o) { return o.vipLevel == level; });
  }
  static bool ColliderOn(plat::SceneObject* o) {
    auto* c = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  static std::string SpriteOf(plat::SceneObject* o) {
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string();
  }
};

TEST_F(VipGiftPanel, AtVipZeroTheGiftShowsLevelOneAndTheButtonExplainsItsRefusal) {
  Panel* p = Open(0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->vipLevel->text(), "VIP 1 gift");
  EXPECT_EQ(SpriteOf(p->vipLingqu.get()), "ui_com_anniu2");
  EXPECT_TRUE(ColliderOn(p->vipLingqu.get()));
  EXPECT_TRUE(p->rewardHint->activeSelf());
  ClearToast();
  p->vipLingqu->GetComponent<OnClickWrapper>()->onClick(p->vipLingqu.get());
  EXPECT_EQ(Toast(), "VIP 1 is needed");
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("RewardVIPGift"), 0u);
}

TEST_F(VipGiftPanel, TheGiftIsClaimedWithItsReportAndPopup) {
  Panel* p = Open(3);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->vipLevel->text(), "VIP 3 gift");
  EXPECT_EQ(SpriteOf(p->vipLingqu.get()), "ui_com_anniu1");
  p->vipLingqu->GetComponent<OnClickWrapper>()->onClick(p->vipLingqu.get());
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_FALSE(p->rewardHint->activeSelf());
  EXPECT_EQ(SpriteOf(p->vipLingqu.get()), "ui_com_anniu2");
  EXPECT_EQ(p->viewObj->localPosition(), (plat::Vec3{-113, 33, 0}));
}

TEST_F(VipGiftPanel, TheOffersAreTrimmedOnThePanelsCopyOnly) {
  Panel* p = Open(4);
  ASSERT_TRUE(p);
  const std::vector<int32_t> all = Levels(*Holder()->NimblyGetVIPLevelGiftItems());
  ASSERT_GT(all.size(), 3u);
  struct Case {
    const char* what;
    std::vector<int32_t> limits;
    size_t listed;  // 0: all
  };
  const Case cases[] = {
      {"no entries", {}, 0},
      {"no entry reached", {5, 9}, 0},
      {"first reached", {1, 5}, 1},
      {"unsorted, the last reached counts", {9, 1, 4, 7}, 3},
      {"negative entries", {-3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holder()->NimblySysInfo()->vipLimitShow = c.limits;
    p->NimblyLoadValue();
    const size_t n = c.listed ? c.listed : all.size();
    EXPECT_EQ(Levels(p->giftList), std::vector<int32_t>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(p->vipGiftList->NimblyData()->size(), n);
    // The cache keeps every level's offer, as the recharge window's rights page reads them.
    EXPECT_EQ(Holder()->NimblyGetVIPLevelGiftItems()->size(), all.size());
    for (int32_t level : all) EXPECT_TRUE(Holder()->NimblyGetVIPLevelGiftItem(level)) << level;
  }
}

TEST_F(VipGiftPanel, APurchaseGoesThroughTheDialogAndReportsNoSpentGold) {
  Panel* p = Open(5);
  ASSERT_TRUE(p);
  Holder()->NimblySysInfo()->vipLimitShow.clear();
  p->NimblyLoadValue();
  CaptureAlerts();
  const std::vector<int32_t> before = Levels(p->giftList);
  std::shared_ptr<NimblyVIPLevelGiftItem> offer;
  for (const auto& o : p->giftList)
    if (o->status == 1 && !offer) offer = o;
  ASSERT_TRUE(offer);
  EXPECT_TRUE(p->giftHint->activeSelf());
  NimblyVIPGiftItemProp* row = RowOf(p, offer->vipLevel);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->btnLabel->text(), "VIPGift_Buy");
  EXPECT_EQ(row->lbTitle->text(), "VIP " + std::to_string(offer->vipLevel) + " offer");
  row->onBtnNimblyClick->onClick(row->sceneObject());
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.back(), "Buy the VIP" + std::to_string(offer->vipLevel) + " gift? " + std::to_string(offer->nowPrice) +
                               " ui_com_yuanbao");
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  alertSure();
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, gold - offer->nowPrice);
  EXPECT_EQ(HostCalls("give"), 0u);
  EXPECT_EQ(RowOf(p, offer->vipLevel)->btnLabel->text(), "VIPGift_IsBuy");
  // The purchase's player change refreshes the currency bar, whose extra refresh reloads the
  // panel: the bought offer is sorted behind the others there and then.
  const std::vector<int32_t> after = Levels(*p->vipGiftList->NimblyData());
  EXPECT_NE(after, before);
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.back(), offer->vipLevel);

  // Without the gold nothing is sent.
  std::shared_ptr<NimblyVIPLevelGiftItem> next;
  for (const auto& o : p->giftList)
    if (o->status == 1 && !next) next = o;
  ASSERT_TRUE(next);
  Holder()->NimblyPlayerInfo()->gold = 0;
  const size_t sent = Sent("RewardVIPLevelGift");
  alerts.clear();
  RowOf(p, next->vipLevel)->onBtnNimblyClick->onClick(RowOf(p, next->vipLevel)->sceneObject());
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("RewardVIPLevelGift"), sent);
}

}  // namespace
