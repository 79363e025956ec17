#pragma once
// The level gift (entry 3, "ui_win_levelgift") and login gift (entry 2, "ui_win_logingift") panels
// of the reward hub: free gifts claimed once each, one row per level / login day. One
// implementation with a traits row each:
//
//   panel                       rows     order                          claimable            report
//   levelgiftNimblyUIManager    levels   unclaimed, then claimed         level reached        LevelGift_{0}
//   logingiftNimblyUIManager    days     status 1, 0, then 2             status 1 (server)    LoginGift_{0}
//
// A panel takes the cached state on its first load and keeps it; later loads (a reselection, a
// currency refresh) redraw nothing; the rows are sorted and rebound after each claim.
//
// Panel assets' WidgetLists: objects 0 the row list. Rows ("ui_item_levelgift", "ui_item_logingift"):
// clicks 0 the claim click; buttons 0 btnGet; labels 0 lbTitle, 1 btnGetLabel; sprites 0 spGetBtn;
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
class NimblyHttpWrapper;

// The claim state of a row as drawn: 2 claimed, 1 claimable, 0 not yet; any other value only the title.
struct LevelGiftRows {
  using Item = NimblyLevelGiftItem;
  using Resp = NimblyLevelGiftResp;
  static constexpr int32_t kEntry = 3;
  static constexpr const char* kAsset = "ui_win_levelgift";
  static constexpr const char* kRowAsset = "ui_item_levelgift";
  static constexpr const char* kTitle = "levelGiftDesp";
  static constexpr const char* kReason = "LevelGift_{0}";
  static constexpr bool kPause = false;
  static int32_t Key(const Item& i) { return i.level; }
  static int32_t State(const Item& i);
  static void Cached(NimblyHttpWrapper& h, std::function<void(std::shared_ptr<Resp>)> done);
  static std::vector<std::shared_ptr<Item>>* Sorted(NimblyHttpWrapper& h);
  static void Claim(NimblyHttpWrapper& h, int32_t key, std::function<void(bool)> done);
};

struct LoginGiftRows {
  using Item = NimblyLoginGiftItem;
  using Resp = NimblyLoginGiftResp;
  static constexpr int32_t kEntry = 2;
  static constexpr const char* kAsset = "ui_win_logingift";
  static constexpr const char* kRowAsset = "ui_item_logingift";
  static constexpr const char* kTitle = "loginGiftDesp";
  static constexpr const char* kReason = "LoginGift_{0}";
  static constexpr bool kPause = true;
  static int32_t Key(const Item& i) { return i.day; }
  static int32_t State(const Item& i) { return i.status; }
  static void Cached(NimblyHttpWrapper& h, std::function<void(std::shared_ptr<Resp>)> done);
  static std::vector<std::shared_ptr<Item>>* Sorted(NimblyHttpWrapper& h);
  static void Claim(NimblyHttpWrapper& h, int32_t key, std::function<void(bool)> done);
};

template <class Rows>
class GiftRowProp : public NimblyListItemBase<std::shared_ptr<typename Rows::Item>> {
 public:
  plat::LiveRef<plat::ui::Button> btnGet;
  plat::LiveRef<plat::ui::Label> lbTitle, btnGetLabel;
  plat::LiveRef<plat::ui::Sprite> spGetBtn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> items;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<typename Rows::Item>& row) override;
};

template <class Rows>
class GiftRowList : public NimblyListBase<std::shared_ptr<typename Rows::Item>> {
 public:
  std::string PrefabName() const override { return Rows::kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<GiftRowProp<Rows>>(); }
};

using NimblyLevelGiftItemProp = GiftRowProp<LevelGiftRows>;
using NimblyLoginGiftItemProp = GiftRowProp<LoginGiftRows>;
using NimblyLevelGiftList = GiftRowList<LevelGiftRows>;
using NimblyLoginGiftList = GiftRowList<LoginGiftRows>;

template <class Self, class Rows>
class GiftRowsPanel : public NimblyJiangLiUIBase<Self> {
 public:
  using Update = NimblyJiangLiPanel::Update;
  using CacheObj = NimblyJiangLiPanel::CacheObj;
  using Row = std::shared_ptr<typename Rows::Item>;

  plat::LiveRef<GiftRowList<Rows>> list;
  std::shared_ptr<typename Rows::Resp> state;

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    NimblyJiangLiUIBase<Self>::ShowPanel(parent, obj, Rows::kAsset, std::move(update), std::move(cacheObj), {Rows::kRowAsset});
  }
  void SetUp() override;
  void NimblyLoadValue() override;
  // The list rebound to the sorted cached rows from its first row.
  void BindRows();
  void OnGetBtnNimblyClick(const Row& row);
};

class levelgiftNimblyUIManager : public GiftRowsPanel<levelgiftNimblyUIManager, LevelGiftRows> {};
class logingiftNimblyUIManager : public GiftRowsPanel<logingiftNimblyUIManager, LoginGiftRows> {};
