#pragma once
// The cumulative login gift "ui_win_leijiLoginGift" (group "LeiJiLoginGift"): rewards earned by
// logging in on a number of days, in up to two tabs, a tab possibly asking for a VIP level. Opened
// by the main window with its refresh; it shows the pay cache's record itself and claims a row with
// "getAccLoginGift".
//
// The window's WidgetLists:
//   objects     0 the row list (LeiJiLoginGiftList)
//   labels      0 the title, 1 the description, 2 and 3 the tab captions
//   effects     0 the window's
//   pageTables  0 the tabs
// Handlers by widget name: CloseBtn; the dimming shadow closes the window.
//
// The row "ui_item_leijiLoginGift": clicks 0 the button; labels 0 the title, 1 the caption;
// sprites 0 the button; objects 0 to 2 the reward cells (NimblyPayGiftItemRewardProp).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class NimblyPayGiftItemRewardProp;
class UI3DFX;
class UIPageTable;
struct NimblyLeiJiLoginGiftItem;
struct NimblyLeiJiLoginGiftResp;
struct NimblyLeiJiLoginTab;

using NimblyLeiJiLoginGiftItemPtr = std::shared_ptr<NimblyLeiJiLoginGiftItem>;

class LeiJiLoginGiftProp : public NimblyListItemBase<NimblyLeiJiLoginGiftItemPtr> {
 public:
  plat::LiveRef<plat::SceneObject> btnGet;
  plat::LiveRef<plat::ui::Label> lbTitle, btnGetLabel;
  plat::LiveRef<plat::ui::Sprite> spGetBtn;
  std::vector<plat::LiveRef<NimblyPayGiftItemRewardProp>> items;
  int32_t NimblyVipLevel = 0;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLeiJiLoginGiftItemPtr& v) override;
};

class LeiJiLoginGiftList : public NimblyListBase<NimblyLeiJiLoginGiftItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_leijiLoginGift";
  int32_t NimblyVipLevel = 0;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<LeiJiLoginGiftProp>(); }
  void NimblyBindValue(const NimblyLeiJiLoginGiftItemPtr& v, plat::SceneObject* obj) override;
};

class LeiJiLoginGiftNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_leijiLoginGift";
  static constexpr const char* kClassName = "LeiJiLoginGiftNimblyUIManager";
  static constexpr const char* kGroup = "LeiJiLoginGift";
  static constexpr size_t kTabs = 2;
  static constexpr int32_t kVipTabType = 1;

  std::shared_ptr<NimblyLeiJiLoginGiftResp> myResp;
  std::shared_ptr<NimblyLeiJiLoginTab> curTabItem;
  std::function<void()> onUpdate;
  int32_t oldVip = 0;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> titleLabel, descLabel;
  std::vector<plat::LiveRef<plat::ui::Label>> tabTitleLabels;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<LeiJiLoginGiftList> leiJiLoginGiftList;
  plat::LiveRef<UI3DFX> fx;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  void NimblyInit(std::function<void()> onFinished);
  void NimblyLoadValue();
  int32_t NimblyCheckHasReward() const;
  void OnPageChange(int32_t index, plat::SceneObject* target);
  void NimblyUpdateList();
  static void NimblySortList(std::vector<NimblyLeiJiLoginGiftItemPtr>& rows);
  void OnGetBtnNimblyClick(const NimblyLeiJiLoginGiftItemPtr& item);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
