#pragma once
// The VIP gift panel of the reward hub (entry 4, "ui_win_vipgift"): on one tab the VIP gift, free
// for players of VIP level 1 or more while unclaimed; on the other the offers of each VIP level,
// bought with gold once the server makes them purchasable. The state is the pay cache's; the panel
// sends requests only to claim and to buy.
//
// How many offers are listed follows the server's vipLimitShow: k is the index of the last entry
// the player's VIP level reaches; k + 1 offers from the front of the sorted list are shown, all of
// them when no entry is reached. Only the panel's copy of the list is trimmed: the cache keeps the
// offer of every level, which the recharge window's rights page reads.
//
// "ui_win_vipgift" WidgetLists: labels 0 vipLevel, 1 lingqulabel; objects 0-3 the reward cells, 4
// the offer list, 5 rewardHint, 6 giftHint; clicks 0 vipLingqu, 1 payBtn; pageTables 0.
// "ui_item_vipgift": clicks 0 the buy click; objects 0-3 the reward cells, 4 btnGet; labels 0
// oriPrice, 1 nowPrice, 2 the button label, 3 lbTitle; sprites 0 btnIcon. The rights button is the
// object at kVIPRightBtn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyListBase.h"

class NimblyPayGiftItemRewardProp;
class UIPageTable;

using VipOffer = std::shared_ptr<NimblyVIPLevelGiftItem>;

class NimblyVIPGiftItemProp : public NimblyListItemBase<VipOffer> {
 public:
  plat::LiveRef<plat::SceneObject> btnGet;
  plat::LiveRef<plat::ui::Label> lbTitle, oriPrice, nowPrice;
  plat::LiveRef<plat::ui::Sprite> btnIcon;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> items;

  void SetUp() override;
  void NimblyDoBindValue(const VipOffer& row) override;
};

class NimblyVIPGiftList : public NimblyListBase<VipOffer> {
 public:
  static constexpr const char* kRowAsset = "ui_item_vipgift";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyVIPGiftItemProp>(); }
};

class vipgiftNimblyUIManager : public NimblyJiangLiUIBase<vipgiftNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_vipgift";
  static constexpr int32_t kEntry = 4;
  static constexpr const char* kVIPRightBtn = "gift/VIPRightBtn";

  plat::LiveRef<plat::ui::Label> vipLevel, lingqulabel;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> vipRewards;
  plat::LiveRef<plat::SceneObject> vipLingqu, payBtn, rewardHint, giftHint;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<NimblyVIPGiftList> vipGiftList;
  std::shared_ptr<NimblyVIPGiftResp> vipGiftResp;
  std::vector<VipOffer> giftList;
  std::vector<int32_t> vipLimitShow;
  static int32_t& pageIndex();

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj);
  // The index of the last entry of limits that vip reaches, -1 when none does.
  static int32_t LimitIndex(const std::vector<int32_t>& limits, int32_t vip);

  void SetUp() override;
  void NimblyLoadValue() override;
  void NimblyInitVIPGift();
  void NimblyBindVIPGift();
  void NimblyBindVipGiftList();
  void NimblyLoadVIPGift();
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void OnVipLingquBtnNimblyClick(plat::SceneObject* sender);
  void OnBuyVIPGiftNimblyClick(const VipOffer& item);
  void OnPayBtnNimblyClick(plat::SceneObject* sender);
  void OnVIPRightBtnNimblyClick(plat::SceneObject* sender);
};
