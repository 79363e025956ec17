#pragma once
// The talent batch refresh window "ui_win_horseTalentBatchRefresh": ten refreshes of the ridden
// horse's talents in one request, one result row per outcome, one outcome kept or all dropped.
// Opened on top by the horse panel's talent state with five parameters in order: the general, the
// talent refresh scroll's item id, the talents-changed callback, the locks-changed callback and the
// panel's locked slots (BoxedTalentLocks: locks set here are the panel's).
//
// Prices: n scrolls held pay the first n refreshes; goldRefreshCost is the lock table's first row's
// refreshCost times (10 - n) (0 from 10 scrolls on) and the gold label adds 10 x goldLockCost, the
// lockCost of the row for the current number of locks. While the table has no row for that count
// the gold label shows HorseNimblyUIManager::kNoPrice and refresh and keep are refused with
// "horseTalent_lockMaxTips". While results are pending, lock taps are ignored and closing is refused
// with "horseTalent_saveTips".
//
// The window asset's WidgetLists: objects 0 to 3 the own talent rows (each gets a
// HorseTalentBatchRefreshOwnItem), 4 btn1 (the refresh group), 5 btn2 (keep and drop), 6
// fightAddPanel, 7 the result list (gets a HorseTalentRefreshResultList); labels 0 juanZhouPrice,
// 1 goldPrice, 2 fightAdd; effects 0 refreshFx. Handlers by widget name: RefreshBtn, SureBtn,
// CancelBtn, CloseBtn; the dimmed background closes like CloseBtn.
// The result row asset "ui_item_horseTalentBatchRefresh": objects 0 to 3 the four result cells
// (each gets a HorseTalentRefreshItem), 4 the check mark; clicks 0 the row's body.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/horses/HorseTalentItems.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/Horses.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class UI3DFX;
struct NimblySysInfo;
struct NimblyWuJiang;

using NimblyHorseTalentRefreshResultPtr = std::shared_ptr<NimblyHorseTalentRefreshResult>;

// The horse panel's locked talent slots lent to the batch window: list answers the opener's own
// list while the opener lives, null once it is gone.
struct BoxedTalentLocks : plat::Boxed {
  explicit BoxedTalentLocks(std::function<std::vector<int32_t>*()> l) : list(std::move(l)) {}
  std::function<std::vector<int32_t>*()> list;
  static plat::Value Make(std::function<std::vector<int32_t>*()> l) {
    return plat::Value(std::make_shared<BoxedTalentLocks>(std::move(l)));
  }
  static std::function<std::vector<int32_t>*()> From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedTalentLocks>(v.AsObject());
    return b ? b->list : std::function<std::vector<int32_t>*()>();
  }
};

// One result: its talent j in cell j, without effects (a null result binds four empty cells).
class HorseTalentRefreshResultItem : public NimblyCheckedItemBase<NimblyHorseTalentRefreshResultPtr> {
 public:
  static constexpr size_t kCells = 4;
  std::array<plat::LiveRef<HorseTalentRefreshItem>, kCells> cells;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHorseTalentRefreshResultPtr& v) override;
};

// The single-choice list of results.
class HorseTalentRefreshResultList : public NimblyCheckedListBase<NimblyHorseTalentRefreshResultPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_horseTalentBatchRefresh";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<HorseTalentRefreshResultItem>();
  }
};

class HorseTalentBatchRefreshNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kClassName = "horseTalentBatchRefreshNimblyUIManager";
  static constexpr const char* kAsset = "ui_win_horseTalentBatchRefresh";
  static constexpr const char* kGroup = "HorseTalentBatchRefresh";
  static constexpr const char* kFightRoutine = "FightAdd";
  static constexpr int32_t kNeedCount = 10;

  // ---- fields, in order ----
  std::array<plat::LiveRef<HorseTalentBatchRefreshOwnItem>, 4> ownTalentItems;
  plat::LiveRef<HorseTalentRefreshResultList> refreshResultList;
  plat::LiveRef<plat::SceneObject> btn1, btn2;
  plat::LiveRef<plat::ui::Label> juanZhouPrice, goldPrice, fightAdd;
  plat::LiveRef<UI3DFX> refreshFx;
  plat::LiveRef<plat::SceneObject> fightAddPanel;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblySysInfo> sysInfo;
  int32_t goldRefreshCost = 0;
  int32_t goldLockCost = 0;
  // False while the lock table has no row for the current number of locks.
  bool priceKnown = true;
  bool isInRefresh = false;
  std::string useMatName;
  std::function<void()> updateTalentAction;
  std::function<void()> updateTalentLockStatus;
  int32_t needCount = kNeedCount;
  int32_t oldFightVal = 0;
  int32_t newFightVal = 0;

  // The locked slots: the opener's list, or the window's own once the opener is gone.
  std::vector<int32_t>& selectedTalentIds();

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // The four own rows bound with their locks, then the prices.
  void NimblyLoadValue();
  void NimblyBindInfo();
  // A lock tap: ignored while pending and on an empty slot; locking asks the lock allowance.
  void NimblyOnLockClick(HorseTalentRow& row);
  // The display results of a reply: per result the talent of each slot, or the general's own.
  std::vector<NimblyHorseTalentRefreshResultPtr> DisplayResults(
      const std::vector<NimblyHorseTalentRefreshResultPtr>& results) const;
  void NimblyShowFightAdd();

  void OnRefreshBtnNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnCancelBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // The gold label's total.
  int64_t GoldTotal() const;
  // Back to idle: the prices (the refresh group shown), the list emptied and its choice cleared.
  void EndPending();
  plat::Routine FightAdd(int32_t newFight);

  std::function<std::vector<int32_t>*()> openerLocks_;
  std::vector<int32_t> ownLocks_;
};
