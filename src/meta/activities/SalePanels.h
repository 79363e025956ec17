#pragma once
// The activity hub's four limited-purchase panels (the limited-time sale, the daily limited-time
// sale, the daily rush sale and the rush sale: one design that differs in its asset, purchase
// command and whether the reply's server-wide text is taken) over a FourthActivity. Each row shows
// the list and sale prices, the purchase limits, the first reward and a buy button enabled by the
// entry's `isBuy`. A purchase tests the gold, asks for confirmation ("buyxiangou_tips"), sends the
// panel's command and redraws from the reply (whatever its `success`: the server's word on the
// entry), then the received-items popup on success, else "jianianhua_notget".
//
// The row asset "ui_item_allshop": clicks 0 the buy click; buttons 0 the buy button; labels 0 the
// list price, 1 the sale price, 2 the personal limit, 3 the server-wide limit; sprites 0 the
// button's face; objects 0 the reward cell, 1 the server-wide block, 2 the buy block. The panel
// assets: objects 0 the list.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "meta/activities/ActivityPanels.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Activities.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

class fourthActivityItemProp : public NimblyListItemBase<std::shared_ptr<FourthSingleActivity>> {
 public:
  // The buy block sits here when the server-wide block shows; without it the block moves left.
  static constexpr float kBuyBlockX = 45, kBuyBlockShift = -55;
  plat::LiveRef<plat::SceneObject> btnGet, bottomleft, buyButtom;
  plat::LiveRef<plat::ui::Label> yuanjia, xianjia, cishu, quanfu;
  plat::LiveRef<plat::ui::Sprite> spGetBtn;
  plat::LiveRef<NimblyPayGiftItemRewardProp> items;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<FourthSingleActivity>& v) override;
};

class fourthActivityList : public NimblyListBase<std::shared_ptr<FourthSingleActivity>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_allshop";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<fourthActivityItemProp>(); }
};

struct SaleSpec {
  ActivityPanelKind kind;
  const char* className;
  const char* asset;
  const char* command;
  bool takesQuanfu;  // the rush sales take the reply's server-wide text
};

class SalePanel : public JiaNianHuaUIBase {
 public:
  struct State {
    std::shared_ptr<FourthActivity> items;
    int32_t activityId = 0;
  };
  static State& StateOf(ActivityPanelKind kind);
  static void ResetStates();
  static const SaleSpec& SpecOf(ActivityPanelKind kind);

  explicit SalePanel(const SaleSpec& spec) : spec_(spec) {}
  plat::LiveRef<fourthActivityList> itemList;

  // Five entries or fewer do not drag; the record is kept; the panel shown through the base.
  static void Show(const SaleSpec& spec, plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                   OnFinished cacheObj, std::shared_ptr<FourthActivity> data);

  void SetUp() override;
  void LoadValue() override;
  // The entries in the server's order.
  void BindGift();
  // The purchase of one entry.
  void OnGetBtnClick(const std::shared_ptr<FourthSingleActivity>& entry);
  const SaleSpec& spec() const { return spec_; }

 private:
  void Buy(const std::shared_ptr<FourthSingleActivity>& entry);
  const SaleSpec& spec_;
};

// Each member under its own class name, with its bind, init and button operations.
#define NIMBLY_SALE_PANEL(Name, Kind, Bind, Init)                                                    \
  class Name : public SalePanel {                                                                    \
   public:                                                                                           \
    Name() : SalePanel(SpecOf(ActivityPanelKind::Kind)) {}                                           \
    void Bind() { BindGift(); }                                                                      \
    void Init() { BindGift(); }                                                                      \
    void OnGetBtnNimblyClick(const std::shared_ptr<FourthSingleActivity>& entry) { OnGetBtnClick(entry); } \
  }
NIMBLY_SALE_PANEL(xianshiNimblyUIManager, XianShi, BindXianShiGift, InitXianShiGift);
NIMBLY_SALE_PANEL(dayxianshiNimblyUIManager, DayXianShi, BindDayXianShiGift, InitDayXianShiGift);
NIMBLY_SALE_PANEL(dayqianggouNimblyUIManager, DayQiangGou, BindDayQiangGouGift, InitDayQiangGouGift);
NIMBLY_SALE_PANEL(qianggouNimblyUIManager, QiangGou, BindQiangGouGift, InitQiangGouGift);
#undef NIMBLY_SALE_PANEL

// Registers the four classes by name and their show operations with the hub.
void RegisterSalePanels();
