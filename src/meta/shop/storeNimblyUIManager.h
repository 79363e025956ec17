#pragma once
// The store window "ui_win_store": one window for the thirteen stores, one tab per store type (a
// short code naming both the store and the currency its goods are bought with). Every tab change
// asks the server for that store; a good is bought once, the player may pay gold for a new
// assortment, and the server rolls one by itself at the times the main sync sent, which the
// window shows and follows. A side panel sells the bag's exchange-for-money items for silver.
//
// Open parameters: 0 the store type (text); without one the gold store "yuanbao".
//
// The window asset's WidgetLists: objects 0 the tab list, 1 the more-tabs arrow, 4 the item grid,
// 5 the detail panel, 6 the sell list; labels 0 the tab currency's amount, 2 the silver a sale
// brings, 3 the refresh cost, 4 the next automatic refresh, 5 the store's title; sprites 0 the
// tab currency's icon, 1 the refresh cost's icon; panels 0 the sell panel.
//
// The table "Store" has one row per store type (its row order is the tabs' order): "type",
// "tabName", "currencySpriteName", "title", "currencyName". The window reads the current type's
// row as cells with the type first: cell 2 the currency icon, 3 the title, 4 the currency's name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "records/SessionCore.h"
#include "ui/BaseNimblyUIManager.h"

class StoreTabList;
class NimblyStoreItemList;
class NimblyStoreDetailProp;
class NimblyPackageItemScrollList;
struct NimblyPlayerInfo;
struct NimblySysInfo;
struct StoreRefreshItem;

class storeNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_store";
  static constexpr const char* kGroup = "Store";
  static constexpr const char* kTable = "Store";
  static constexpr const char* kAutoRefresh = "AutoRefresh";
  static constexpr const char* kSellPrefix = "item_xiaohao_huanqian";
  static constexpr size_t kTabsWithoutArrow = 8;

  static constexpr const char* TYPE_YUANBAO = "yuanbao";
  static constexpr const char* TYPE_JJC = "jjc";
  static constexpr const char* TYPE_GCBZ = "gcbz";
  static constexpr const char* TYPE_WZ = "wz";
  static constexpr const char* TYPE_JT = "jt";
  static constexpr const char* TYPE_JG = "jg";
  static constexpr const char* TYPE_HB = "hb";
  static constexpr const char* TYPE_SM = "shenmi";
  static constexpr const char* TYPE_ZL = "zlzy";
  static constexpr const char* TYPE_ZJ = "zj";
  static constexpr const char* TYPE_JF = "jf";
  static constexpr const char* TYPE_HC = "hc";
  static constexpr const char* TYPE_SJBS = "sjbs";
  static constexpr const char* ICON_YUANBAO = "ui_com_yuanbao";
  static constexpr const char* ICON_JJC = "ui_com_rongyu1";
  static constexpr const char* ICON_GCBZ = "ui_com_shengwang1";
  static constexpr const char* ICON_WZ = "ui_com_wangzhe0";
  static constexpr const char* ICON_JT = "ui_com_gongxian";
  static constexpr const char* ICON_JG = "ui_com_jungong";
  static constexpr const char* ICON_HB = "ui_com_cailiao77";
  static constexpr const char* ICON_ZL = "ui_com_jintiao";
  static constexpr const char* ICON_ZJ = "ui_com_zj01";
  static constexpr const char* ICON_JF = "ui_com_jf01";
  static constexpr const char* ICON_HC = "ui_com_tiequan";
  static constexpr const char* ICON_WB = "ui_com_shengshou";
  // The secret store's icon, read from the session once, when the class is first used.
  static const std::string& ICON_SM();

  using BaseNimblyUIManager::BaseNimblyUIManager;

  plat::LiveRef<StoreTabList> tabList;
  plat::LiveRef<plat::SceneObject> jiantouObj;
  plat::LiveRef<NimblyStoreItemList> storeItemList;
  plat::LiveRef<NimblyStoreDetailProp> detailProp;
  plat::LiveRef<NimblyPackageItemScrollList> packageItemList;
  plat::LiveRef<plat::ui::Label> typeVal, totalSilver, refreshMoney, nextAutoRefresh, title;
  plat::LiveRef<plat::ui::Sprite> typeIcon, refreshIcon;
  plat::LiveRef<plat::ui::Panel> sellItemsPanel;
  std::string curType = TYPE_YUANBAO;
  std::vector<std::string> curStoreTabInfo;
  std::shared_ptr<StoreResp> storeResp;
  std::vector<std::shared_ptr<StoreRefreshItem>> refreshItems;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<StoreItem> currentItem;
  plat::LiveRef<plat::SceneObject> viewObj;
  int64_t totalSilverValue = 0;

  static void RegisterWindowType();

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override {}
  const UIHandlers& Handlers() const override;

  void OnconfirmBuyBtnNimblyClick(plat::SceneObject* sender);
  void OnDetailCloseNimblyClick(plat::SceneObject* sender);
  void OnStretchNimblyClick(plat::SceneObject* sender) { OnDetailCloseNimblyClick(sender); }
  void OnRefreshBtnNimblyClick(plat::SceneObject* sender);
  void OnSellBtnNimblyClick(plat::SceneObject* sender);
  void OnSellCloseBtnNimblyClick(plat::SceneObject* sender);

  void OnPageChanged(const std::string& type);
  void ClickOnItem(const std::shared_ptr<StoreItem>& item);
  void LoadTab();
  std::vector<std::string> NimblyGetTabKeys() const;
  static bool NimblyCheckUnlock(const std::string& type);
  void LoadList();
  void initList(const std::vector<std::shared_ptr<StoreItem>>& items);
  void LoadPackageItems();
  int64_t MoneyVal() const;
  std::string RefreshMoneyIcon() const;
  std::string moneyTitle(const std::string& type) const;
  bool CheckMoney(int64_t price, int64_t needVal, const std::string& moneyType);
  bool CheckFightSoul();
  std::vector<std::shared_ptr<NimblyRewardItem>> getRewardItems() const;
  void UpdateValue();

  // The player's amount of a store type's currency (any other code reads `jt`).
  static int64_t MoneyOf(const std::string& type);
  // The currency icon of a store type: "currencySpriteName" of its row of "Store".
  static std::string NimblyGetPriceSpirteName(const std::string& type);
  // The chapter and stage a locked good names: levelId / 10 + 1 and levelId % 10 + 1.
  static std::string LockedText(int32_t levelId);
  // The label of the next automatic refresh ("" without entries).
  static std::string NextRefreshText(const std::vector<std::shared_ptr<StoreRefreshItem>>& items);

 private:
  std::string Cell(size_t i) const;
  plat::Routine AutoRefresh();
  void Buy();
};
