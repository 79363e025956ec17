#pragma once
// The card panels of the reward hub: the month card (entry 1, "ui_win_monthcard") and the
// lifetime card (entry 16, "ui_win_lifetimecard"). A held card gives a daily reward claimed once a
// day; without a card the main button opens the recharge window. The gift button opens the card's
// gift window while its gift is on offer. The month card panel has a second tab of welfare rows
// that open up as more month cards are bought.
//
// "ui_win_monthcard" WidgetLists: labels 0 lbBtn, 1 remainDay, 2 monthcardCount; objects 0-3 the
// reward cells, 4 xufei, 5 the welfare list, 6 monthCardHint, 7 welfareHint; buttons 0 btnLingqu;
// clicks 0 lingquBtn, 1 checkBtn; pageTables 0; textures 0; effects 0. The recharge button is the
// object at kPayBtn.
// "ui_item_welfarereward": clicks 0 the claim; labels 0 progressLabel, 1 btnDesp; objects 0-1 the
// reward cells, 2 getBtn; sprites 0 btnBg.
// "ui_win_lifetimecard": objects 0-3 the reward cells; buttons 0 btnLingqu; labels 0 lbBtn; clicks
// 0 lingquBtn, 1 checkBtn; textures 0; effects 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyListBase.h"

class NimblyPayGiftItemRewardProp;
class UIPageTable;
class UI3DFX;

using WelfareRow = std::shared_ptr<NimblyWelfareItem>;

class NimblyWelfareRewardItemProp : public NimblyListItemBase<WelfareRow> {
 public:
  plat::LiveRef<plat::ui::Label> progressLabel, btnDesp;
  plat::LiveRef<plat::ui::Sprite> btnBg;
  plat::LiveRef<plat::SceneObject> getBtn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 2> rewardList;

  void SetUp() override;
  void NimblyDoBindValue(const WelfareRow& row) override;
};

class NimblyWelfareRewardList : public NimblyListBase<WelfareRow> {
 public:
  static constexpr const char* kRowAsset = "ui_item_welfarereward";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyWelfareRewardItemProp>(); }
};

class monthcardNimblyUIManager : public NimblyJiangLiUIBase<monthcardNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_monthcard";
  static constexpr int32_t kEntry = 1;
  static constexpr const char* kGiftWindow = "ui_win_monthcardgift";
  static constexpr const char* kPayBtn = "daily/PayBtn";

  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> rewards;
  plat::LiveRef<NimblyWelfareRewardList> welfareList;
  plat::LiveRef<plat::ui::Button> btnLingqu;
  plat::LiveRef<plat::ui::Label> lbBtn, remainDay, monthcardCount;
  plat::LiveRef<plat::SceneObject> xufei, monthCardHint, welfareHint, lingquBtn, checkBtn;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<plat::ui::Texture> texture;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<NimblyMonthCardResp> monthCardResp;
  // The tab last shown, class-wide; reset by each selection of the entry.
  static int32_t& pageIndex();

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj);

  void SetUp() override;
  void NimblyLoadValue() override;
  void NimblyInitMonthCard();
  void NimblyBindMonthCard();
  void NimblyLoadMonthCard();
  void NimblyBindWelfareGift();
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  bool NimblyHasWelfareReward() const;
  bool NimblyMonthCardHint() const;
  // Claimable first, then not yet reached, then claimed; equal states by needCount.
  static std::vector<WelfareRow>& NimblySortList(std::vector<WelfareRow>& list);
  void OnLingquBtnNimblyClick(plat::SceneObject* sender);
  void OnGetBtnNimblyClick(const WelfareRow& val);
  void NimblyOnCheckBtnClick(plat::SceneObject* sender);
  void OnPayBtnNimblyClick(plat::SceneObject* sender);
};

class LifeTimeCardNimblyUIManager : public NimblyJiangLiUIBase<LifeTimeCardNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_lifetimecard";
  static constexpr int32_t kEntry = 16;
  static constexpr const char* kGiftWindow = "ui_win_lifetimecardgift";

  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> rewards;
  plat::LiveRef<plat::ui::Button> btnLingqu;
  plat::LiveRef<plat::ui::Label> lbBtn;
  plat::LiveRef<plat::SceneObject> lingquBtn, checkBtn;
  plat::LiveRef<plat::ui::Texture> texture;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<LifeTimeCardResp> myResp;
  bool refreshLifeTimeCard = true;

  static void NimblyShow(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    ShowPanel(parent, obj, kAssetName, std::move(update), std::move(cacheObj));
  }
  using NimblyJiangLiUIBase::NimblyShow;

  void SetUp() override;
  void NimblyLoadValue() override;
  void NimblyInitLifeTimeCard();
  void NimblyBindLifeTimeCard();
  void NimblyLoadLifeTimeCard();
  void OnLingquBtnNimblyClick(plat::SceneObject* sender);
  void NimblyOnCheckBtnClick(plat::SceneObject* sender);
};

namespace card_panels {
// The hub shows of both panels.
void Register();
}  // namespace card_panels
