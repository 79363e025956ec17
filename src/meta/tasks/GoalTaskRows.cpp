/*
 * Draws the day tabs, goal rows and offer rows of the goal programme, deriving each button, icon
 * and status text from the programme's current day and the record's own day and state. The goal
 * and offer lists copy their current day into a row before the base class binds it, because the
 * row's drawing depends on that day. Each bind also stores whether the button is on, and the row's
 * click check answers from that stored flag. Tab dots and finished marks are refreshed separately,
 * from the whole response.
 */
#include "meta/tasks/GoalTaskRows.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/AsciiText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Campaign.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// A missing row or cell gives an empty string, so callers can format or test the result without a
// separate check.
std::string TableText(std::string_view table, const std::string& key, const char* column) {
  return std::string(plat::TrimAscii(ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string())));
}

void SetButton(const plat::LiveRef<plat::SceneObject>& button, bool on) {
  if (plat::SceneObject* b = button.get()) NimblyButtonHelper::NimblySetButtonEnabledOrange(b, on, false);
}

}  // namespace

namespace goal_tasks {

std::string Cell(const std::string& taskType, const char* column) { return TableText(kTable, taskType, column); }

std::string GoalText(const NimblyGoalTaskItem& goal) {
  const std::string format = Cell(goal.taskType, "desc");
  const int32_t val = goal.val.value_or(0);
  // For "pve" the value packs the stage position, counted from 0, while the table keys are built
  // from numbers counted from 1. A val of 23 gives chapter 23 / 10 + 1 = 3, stage 23 % 10 + 1 = 4
  // and difficulty 23 / 1000 = 0, which selects the text "pveModel_0".
  if (goal.taskType == "pve") {
    const int32_t chapter = val / 10 + 1;
    const int32_t stage = val % 10 + 1;
    const int32_t difficulty = val / 1000;
    const std::string place = TableText("pve_daguan", NimblyPVEHelper::GetDaGuanKey(chapter), "name") + " " +
                              TableText("pve_xiaoguan", NimblyPVEHelper::GetXiaoGuanKey(chapter, stage), "title");
    return StringFormatArgs(format, L("pveModel_" + std::to_string(difficulty)), place);
  }
  if (goal.taskType == "tongtianta") return StringFormatArgs(format, val);
  return StringFormatArgs(format, goal.needCount);
}

}  // namespace goal_tasks

// ---- a day tab ----

void NimblyGoalItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  hint = plat::ui::ObjectAt(o, "objects", 1);
  finished = plat::ui::ObjectAt(o, "objects", 2);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyGoalItemProp::NimblyDoBindValue(const int& day) { SetText(title, L("goaltitle_" + std::to_string(day))); }

// One pass over the goals of this tab's day gathers both answers: a single completed goal is
// enough for the dot, while one goal not yet received is enough to withhold the finished mark.
bool NimblyGoalItemProp::NimblyLoadHint(const NimblyGoalTaskResp& resp) {
  const int32_t day = val;
  bool claimable = false, allClaimed = true;
  for (const auto& g : resp.tasks) {
    if (!g || g->day != day) continue;
    claimable = claimable || g->status == static_cast<int32_t>(NimblyEGoalTaskStatus::Completed);
    allClaimed = allClaimed && g->status == static_cast<int32_t>(NimblyEGoalTaskStatus::Received);
  }
  // A completed goal on the day 3 tab lights the dot while the current day is 3 to 9; on day 2 it
  // is too early and on day 10 the programme is over.
  const bool lit = resp.currentDay >= day && claimable && resp.currentDay < goal_tasks::kOverDay;
  SetShown(hint.get(), lit);
  SetShown(finished.get(), allClaimed);
  return lit;
}

bool NimblyGoalList::NimblyLoadHint(const NimblyGoalTaskResp& resp) {
  bool any = false;
  // The row call stands left of the || on purpose: with any first, the short circuit would skip
  // every tab after the first lit one and leave its marks stale.
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyGoalItemProp>() : nullptr) any = row->NimblyLoadHint(resp) || any;
  return any;
}

// ---- a goal row ----

void NimblyGoalTaskItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  count = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  GotoLB = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  exception = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  btnIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  btn = plat::ui::ObjectAt(o, "objects", 0);
  // Object 0 is the button, so the reward cells start at index 1. A cell without the reward
  // component gets one here.
  for (size_t k = 0; k < rewards.size(); ++k)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 1 + k))
      rewards[k] = c->GetOrAddComponent<NimblyGoalTaskItemRewardProp>();
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

// NimblyCurrentDay must already hold the programme's day, since it picks the branch below. Icon
// and both texts start empty and are written in every case, so a row bound again keeps nothing
// from its previous goal.
void NimblyGoalTaskItemProp::NimblyDoBindValue(const std::shared_ptr<NimblyGoalTaskItem>& goal) {
  if (!goal) return;
  const NimblyGoalTaskItem& g = *goal;
  const int32_t d = NimblyCurrentDay;
  SetText(title, goal_tasks::GoalText(g));
  SetText(count, StringFormatArgs(kCount, g.currentCount, g.needCount));
  std::string icon, exceptionText, gotoText;
  bool on = false;
  // The end of the programme is tested first and so overrides the status: a completed but
  // unclaimed goal reads "Expired" on day 10 and its button is off.
  if (d >= goal_tasks::kOverDay) {
    exceptionText = L(g.status == static_cast<int32_t>(NimblyEGoalTaskStatus::Received) ? "goalstatus_3" : "Expired");
  } else if (d < g.day) {
    on = true;
  } else if (g.status == static_cast<int32_t>(NimblyEGoalTaskStatus::Completed)) {
    on = true;
    icon = kClaimIcon;
  } else if (g.status == static_cast<int32_t>(NimblyEGoalTaskStatus::UnFinished)) {
    // An unfinished goal gets the go button only if its kind names a window to open; otherwise the
    // button stays off with no icon or text.
    if (!goal_tasks::Cell(g.taskType, "uiStr").empty()) {
      on = true;
      icon = kGoIcon;
      gotoText = L("goto");
    }
  } else {
    exceptionText = L("goalstatus_3");
  }
  // The same value drives the button's look and NimblyCanClickBtn, which keeps the two in
  // agreement.
  buttonOn_ = on;
  SetButton(btn, on);
  if (plat::ui::Sprite* s = btnIcon.get()) {
    SetShown(s->sceneObject(), !icon.empty());
    if (!icon.empty()) {
      s->SetSpriteName(icon);
      s->MakePixelPerfect();
    }
  }
  SetText(exception, exceptionText);
  SetText(GotoLB, gotoText);
  // One cell per reward; cells beyond the goal's rewards are hidden, rewards beyond the cells left out.
  NimblyPayGiftItemRewardProp::BindCells(rewards, g.rewards, true);
}

// The day goes in before the base bind; set afterwards, the row would be drawn for the day it held
// before.
void NimblyGoalTaskList::NimblyBindValue(const std::shared_ptr<NimblyGoalTaskItem>& v, plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<NimblyGoalTaskItemProp>() : nullptr) row->NimblyCurrentDay = NimblyCurrentDay;
  NimblyListBase::NimblyBindValue(v, obj);
}

// ---- an offer row ----

void NimblyGoalTaskOnSaleItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  times = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  disCount = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  totalPrice = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 0)) item = c->GetOrAddComponent<NimblyGoalTaskItemRewardProp>();
  buyBtn = plat::ui::ObjectAt(o, "objects", 1);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

// canBuyTimes is compared and subtracted as the number of purchases already used. With maxTimes 3,
// a value of 1 leaves 2 and the offer is open; a value of 3 closes it. The day must also lie from
// the offer's own day up to 9.
bool NimblyGoalTaskOnSaleItemProp::CanBuy(const NimblyGoalTaskLimitBuyItem& offer, int32_t d) {
  return d >= offer.day && offer.canBuyTimes < offer.maxTimes && d < goal_tasks::kOverDay;
}

void NimblyGoalTaskOnSaleItemProp::NimblyDoBindValue(const std::shared_ptr<NimblyGoalTaskLimitBuyItem>& offer) {
  if (!offer) return;
  const NimblyGoalTaskLimitBuyItem& o = *offer;
  buyOn_ = CanBuy(o, NimblyCurrentDay);
  SetButton(buyBtn, buyOn_);
  NimblyRewardItem reward;
  reward.itemName = o.itemId;
  reward.count = o.count;
  if (NimblyPayGiftItemRewardProp* cell = item.get()) cell->NimblyBindValue(reward, true);
  // The button state and reward cell are already updated at this point; an offer without an item
  // or with a count below 1 leaves the texts as they were.
  if (o.itemId.empty() || o.count < 1) return;
  SetShown(sceneObject(), true);
  SetText(times, StringFormatArgs(L("goaltime_timescount"), o.maxTimes - o.canBuyTimes, o.maxTimes));
  SetText(disCount, StringFormatArgs(L("disCount"), o.discount));
  SetText(totalPrice, std::to_string(o.price));
  SetText(name, NimblyDropHelper::NimblyDropTitle(o.itemId));
}

// As in the goal list, the row needs the day before the base bind, because CanBuy is evaluated
// while it draws.
void NimblyGoalTaskOnSaleList::NimblyBindValue(const std::shared_ptr<NimblyGoalTaskLimitBuyItem>& v,
                                               plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<NimblyGoalTaskOnSaleItemProp>() : nullptr)
    row->NimblyCurrentDay = NimblyCurrentDay;
  NimblyListBase::NimblyBindValue(v, obj);
}
