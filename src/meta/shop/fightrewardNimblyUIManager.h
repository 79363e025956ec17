#pragma once
// The fight value reward panel of the reward hub (entry 11, asset "ui_win_fightreward"): rewards for
// reaching top fight values (the five strongest generals' sum, 64-bit), each row claimable once
// while claims are left. The rows are the pay cache's state, sorted by the catalogue; the panel asks
// the server only to claim, and shows a refusal as "FightRewardStatus_" and its number.
//
// The asset's WidgetLists: objects 0 the row list. Rows "ui_item_fightreward": clicks 0 the claim
// click; buttons 0 btnGet; labels 0 lbTitle, 1 leaveCount, 2 btnGetLabel; sprites 0 spGetBtn;
// objects 0-3 the reward cells.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyListBase.h"

class NimblyPayGiftItemRewardProp;

using FightRewardRow = std::shared_ptr<NimblyFightRewardItem>;

class NimblyFightRewardItemProp : public NimblyListItemBase<FightRewardRow> {
 public:
  static constexpr int32_t kNoCountFrom = 100000000;
  plat::LiveRef<plat::ui::Button> btnGet;
  plat::LiveRef<plat::ui::Label> lbTitle, leaveCount, btnGetLabel;
  plat::LiveRef<plat::ui::Sprite> spGetBtn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> items;
  int64_t TopFight = 0;

  void SetUp() override;
  void NimblyDoBindValue(const FightRewardRow& row) override;
};

class NimblyFightRewardList : public NimblyListBase<FightRewardRow> {
 public:
  static constexpr const char* kRowAsset = "ui_item_fightreward";
  int64_t NimblyTopFight = 0;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyFightRewardItemProp>(); }
  void NimblyBindValue(const FightRewardRow& v, plat::SceneObject* obj) override;
};

class fightrewardNimblyUIManager : public NimblyJiangLiUIBase<fightrewardNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_fightreward";
  static constexpr int32_t kEntry = 11;

  plat::LiveRef<NimblyFightRewardList> fightRewardList;
  std::shared_ptr<NimblyFightRewardResp> fightRewardResp;

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    ShowPanel(parent, obj, kAssetName, std::move(update), std::move(cacheObj), {NimblyFightRewardList::kRowAsset});
  }

  void SetUp() override;
  void NimblyLoadValue() override;
  // The sorted cached state, bound with the current top fight value.
  void NimblyInitPayGift();
  void NimblyBindPayGift();
  void OnGetBtnNimblyClick(const FightRewardRow& row);
};
