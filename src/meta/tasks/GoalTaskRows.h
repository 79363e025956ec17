#pragma once
// The lists and rows of the goal-task window: the day tabs ("ui_item_goal"), the goal rows
// ("ui_item_goaltask") with their two reward cells, and the limited-time offer rows
// ("ui_item_goalTaskOnSale"). The goal and offer lists hand the programme's current day to each row
// before it draws; from day 10 on the programme is over and no row acts.
//
// A day tab's WidgetLists: labels 0 title; objects 0 the check mark, 1 hint, 2 finished; clicks 0
// the tab. A goal row's: labels 0 title, 1 count, 2 GotoLB, 3 exception; sprites 0 btnIcon; objects
// 0 btn, 1 and 2 the reward cells; clicks 0 the button (the list's button click). An offer row's:
// labels 0 times, 1 disCount, 2 totalPrice, 3 name; objects 0 the reward cell, 1 buyBtn; clicks 0
// the buy button (the list's button click).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/GiftRequests.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

namespace goal_tasks {

inline constexpr int32_t kOverDay = 10;  // from this day on the programme is over
inline constexpr const char* kTable = "target_task";
// A cell of table "target_task" for the goal kind, trimmed; empty when the row or cell is missing.
std::string Cell(const std::string& taskType, const char* column);
// The goal's text: the kind's "desc" format filled for "pve" (difficulty and stage names from
// `val`), "tongtianta" (`val`) or any other kind (`needCount`).
std::string GoalText(const NimblyGoalTaskItem& goal);

}  // namespace goal_tasks

// A reward cell of a goal row or an offer row: the gift rows' cell (icon, "x" and count, the frame
// and piece badge by kind, a general's initial stars; pressing shows the item's description).
class NimblyGoalTaskItemRewardProp : public NimblyPayGiftItemRewardProp {};

class NimblyGoalItemProp : public NimblyCheckedItemBase<int> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::SceneObject> hint, finished;

  void SetUp() override;
  void NimblyDoBindValue(const int& day) override;
  // The tab's dot (a claimable goal of a day already reached, before day 10) and finished mark
  // (every goal of the day claimed, also for a day without goals); true when the dot is lit.
  bool NimblyLoadHint(const NimblyGoalTaskResp& resp);
};

class NimblyGoalList : public NimblyCheckedListBase<int> {
 public:
  static constexpr const char* kRowAsset = "ui_item_goal";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyGoalItemProp>(); }
  // Every tab's dot and mark; true when any dot is lit.
  bool NimblyLoadHint(const NimblyGoalTaskResp& resp);
};

class NimblyGoalTaskItemProp : public NimblyListItemBase<std::shared_ptr<NimblyGoalTaskItem>> {
 public:
  static constexpr const char* kCount = "[ff3917]{0}[-][ffe5d2]/{1}[-]";
  static constexpr const char* kClaimIcon = "ui_yj_lingjiangli";
  static constexpr const char* kGoIcon = "ui_com_qianwang";

  // ---- fields, in order ----
  int32_t NimblyCurrentDay = 0;
  plat::LiveRef<plat::ui::Label> title, count, GotoLB, exception;
  plat::LiveRef<plat::ui::Sprite> btnIcon;
  plat::LiveRef<plat::SceneObject> btn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 2> rewards;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyGoalTaskItem>& goal) override;
  bool NimblyCanClickBtn() override { return buttonOn_; }

 private:
  bool buttonOn_ = false;
};

class NimblyGoalTaskList : public NimblyListBase<std::shared_ptr<NimblyGoalTaskItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_goaltask";
  int32_t NimblyCurrentDay = 0;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyGoalTaskItemProp>();
  }
  void NimblyBindValue(const std::shared_ptr<NimblyGoalTaskItem>& v, plat::SceneObject* obj) override;
};

class NimblyGoalTaskOnSaleItemProp : public NimblyListItemBase<std::shared_ptr<NimblyGoalTaskLimitBuyItem>> {
 public:
  // ---- fields, in order ----
  int32_t NimblyCurrentDay = 0;
  plat::LiveRef<NimblyPayGiftItemRewardProp> item;
  plat::LiveRef<plat::ui::Label> times, disCount, totalPrice, name;
  plat::LiveRef<plat::SceneObject> buyBtn;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyGoalTaskLimitBuyItem>& offer) override;
  bool NimblyCanClickBtn() override { return buyOn_; }
  // Whether the offer can be bought on the programme's day d.
  static bool CanBuy(const NimblyGoalTaskLimitBuyItem& offer, int32_t d);

 private:
  bool buyOn_ = false;
};

class NimblyGoalTaskOnSaleList : public NimblyListBase<std::shared_ptr<NimblyGoalTaskLimitBuyItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_goalTaskOnSale";
  int32_t NimblyCurrentDay = 0;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyGoalTaskOnSaleItemProp>();
  }
  void NimblyBindValue(const std::shared_ptr<NimblyGoalTaskLimitBuyItem>& v, plat::SceneObject* obj) override;
};
