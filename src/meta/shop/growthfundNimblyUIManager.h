#pragma once
// The growth fund panel of the reward hub (entry 6, "ui_win_growthfund"): the fund is bought once
// with real money in the recharge window (its recharge item of giftType 2); a bought fund pays gold
// at player levels, one row per level claimed once. The first row is the purchase itself (level 0,
// the gold the purchase gives, claimed once the fund is bought). A click on a row claims it or says
// why it cannot be claimed.
//
// The rows are listed through the catalogue, which keeps the first fund record it was given as its
// list record for the sign-in: a later panel object (after the hub was closed and opened again)
// lists that first record's rows. The server decides every claim.
//
// Without a cached fund or recharge item the panel lists no rows, leaves the description empty and
// disables the buy button.
//
// "ui_win_growthfund" WidgetLists: objects 0 the row list; labels 1 fundDesp, 2 buyBtnLb; clicks 0
// buyBtn. "ui_item_growthfund": clicks 0 the row; sprites 0 icon, 1 frame, 2 btnBg; labels 0 count,
// 1 desp, 2 btnDesp. The table "growthfund" (key: the level): desp, icon, quality.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyListBase.h"

using GrowthFundRow = std::shared_ptr<NimblyGrowthFundLevelItem>;

struct NimblyGrowthFundTbl {
  static constexpr const char* tblName = "growthfund";
  static constexpr const char* desp = "desp";
  static constexpr const char* icon = "icon";
  static constexpr const char* quality = "quality";
};

class NimblyGrowthFundProp : public NimblyListItemBase<GrowthFundRow> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, frame, btnBg;
  plat::LiveRef<plat::ui::Label> count, desp, btnDesp;

  void SetUp() override;
  void NimblyDoBindValue(const GrowthFundRow& row) override;
};

class NimblyGrowthFundList : public NimblyListBase<GrowthFundRow> {
 public:
  static constexpr const char* kRowAsset = "ui_item_growthfund";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyGrowthFundProp>(); }
};

class growthfundNimblyUIManager : public NimblyJiangLiUIBase<growthfundNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_growthfund";
  static constexpr int32_t kEntry = 6;

  plat::LiveRef<NimblyGrowthFundList> growthFundList;
  plat::LiveRef<plat::ui::Label> fundDesp, buyBtnLb;
  plat::LiveRef<plat::SceneObject> buyBtn;
  std::shared_ptr<NimblyGrowthFundResp> growthFundResp = std::make_shared<NimblyGrowthFundResp>();

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    ShowPanel(parent, obj, kAssetName, std::move(update), std::move(cacheObj), {NimblyGrowthFundList::kRowAsset});
  }

  void SetUp() override;
  void NimblyLoadValue() override;
  // The first cached fund copied into the panel's record; false when none is cached.
  bool NimblyInitGrowthFund();
  void NimblyBindGrowthFund(const std::shared_ptr<NimblyGiftItem>& giftItem);
  void BindGrowthFundList(const std::shared_ptr<NimblyGrowthFundResp>& resp);
  void OnGrowthFundItemNimblyClick(const GrowthFundRow& item);
  void OnPayBtnNimblyClick(plat::SceneObject* sender);
};
