/*
 * Runs a panel where the player stakes gold and sees the claims of others. The load, the refresh
 * task and the countdown send requests whose replies go through StoreAndBind to myResp and
 * NimblyBindValue, which redraws the panel from that record. A claim takes a separate path:
 * OnGetBtnNimblyClick checks and sends it, the tree animation plays, and AfterTreePlay reports the
 * gain and opens the reward view. Both tasks are started by name, which lets a new load stop the
 * earlier ones first.
 */
#include "meta/shop/caishenNimblyUIManager.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/GiftCountdown.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ActivityGiftRequests.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using C = caishenNimblyUIManager;

namespace {
std::string L(const std::string& key) { return SysDelegate::Localised(key); }
void Toast(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}
}  // namespace

void C::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  timeObj = plat::ui::ObjectAt(o, "objects", 0);
  endObj = plat::ui::ObjectAt(o, "objects", 1);
  lingquBtn = plat::ui::ObjectAt(o, "objects", 2);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  leaveDayLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  leaveTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  needGold = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  // Emptied first, so that a repeated SetUp does not append the same labels again.
  rewardLabels.clear();
  // The number of lines comes from the asset: the loop ends at the first index without a label, so
  // a gap in the list cuts off those behind it.
  for (size_t i = 0; plat::ui::Label* l = plat::ui::At<plat::ui::Label>(o, "rewardLabels", i); ++i) rewardLabels.emplace_back(l);
  if (plat::SceneObject* t = o->Find(kTree)) treeSkeleton = t->GetComponent<plat::ui::SkeletonAnimation>();
  plat::LiveRef<C> self(this);
  if (plat::SceneObject* b = lingquBtn.get())
    b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (C* p = self.get()) p->OnGetBtnNimblyClick(sender);
    };
}

void C::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  NimblyInitValue();
  // One refresh every 30 seconds and one countdown per panel, however often it loads.
  StopRoutine(kSyncTask);
  StartRoutine(kSyncTask, syncRewardItems());
  StopRoutine(kShowTimeTask);
  StartRoutine(kShowTimeTask, ShowTime());
}

// Sends two requests, and both fill the same myResp, so the panel may be drawn twice in a row for
// one load.
void C::NimblyInitValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyInitCaiShen(StoreAndBind(this, &C::myResp, &C::NimblyBindValue), nullptr);
  NimblyRefreshCaiShen();
}

void C::NimblyRefreshCaiShen() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyRefreshCaiShen(StoreAndBind(this, &C::myResp, &C::NimblyBindValue, true), nullptr);
}

plat::Routine C::syncRewardItems() {
  // The load has just asked; the task asks again every 30 seconds while the panel is shown.
  for (;;) {
    co_yield plat::WaitSeconds(kSyncSeconds);
    NimblyRefreshCaiShen();
  }
}

// The claim button is open while there is a record that is not fully claimed. The VIP level plays
// no part here, so a player below it can still press the button and gets the VIP dialog.
void C::SetClaimLook(bool forced) {
  const bool open = myResp && !myResp->allRecieved;
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(lingquBtn.get(), open, forced);
}

void C::NimblyBindValue() {
  // Replies can arrive while the panel is hidden; nothing is drawn then, though StoreAndBind has
  // been given the member to fill.
  if (!sceneObject()->activeInHierarchy() || !myResp) return;
  SetText(timeLabel, StringFormatArgs("{0}--{1}", myResp->startTimeString, myResp->endTimeString));
  // Exactly one of the two objects is visible, chosen by timesup.
  SetShown(timeObj.get(), myResp->timesup);
  SetShown(endObj.get(), !myResp->timesup);
  SetText(needGold, std::to_string(myResp->needGold));
  SetClaimLook(false);
  const auto* items = myResp->rewardItemList ? &myResp->rewardItemList->items : nullptr;
  // Runs over the labels, not the records: with 5 labels and 3 records the last two are cleared,
  // so no text of an earlier reply stays, and records beyond the last label are left out.
  for (size_t i = 0; i < rewardLabels.size(); ++i) {
    const bool has = items && i < items->size() && (*items)[i];
    SetText(rewardLabels[i], has ? NimblygetRewardText(*(*items)[i]) : std::string());
  }
}

std::string C::NimblygetRewardText(const NimblyCaiShenRewardItem& item) {
  return NimblygetRewardText(item.playerName, item.useGold, item.rewardGold);
}

std::string C::NimblygetRewardText(const std::string& playerName, int32_t useGold, int32_t rewardGold) {
  // The localised text gets the name as {0}, the gold paid as {1} and the gold won as {2}; a
  // translation must keep to these positions.
  return StringFormatArgs(L("caishenreward"), playerName, useGold, rewardGold);
}

// With days = 2 the day label reads "2" and the time label the day word followed by the clock;
// with days = 0 the day label is emptied and the clock stands alone. Either label may be null and
// is then skipped.
void C::NimblyDrawTime(plat::ui::Label* dayLabel, plat::ui::Label* timeLabel, const std::string& dayWord, int64_t days,
                       int64_t hours, int64_t minutes, int64_t seconds) {
  const std::string clock = StringFormatArgs("{0}:{1}:{2}", NimblyCompleteZero(hours), NimblyCompleteZero(minutes),
                                             NimblyCompleteZero(seconds));
  if (dayLabel) dayLabel->SetText(days < 1 ? std::string() : std::to_string(days));
  if (timeLabel) timeLabel->SetText(days < 1 ? clock : dayWord + clock);
}

// Not a coroutine itself: it builds the callbacks at once and returns the routine made by
// RunGiftCountdown, so the day word is looked up once per start.
plat::Routine C::ShowTime() {
  plat::LiveRef<C> self(this);
  const std::string dayWord = L("day");
  return RunGiftCountdown({
      [self]() -> const int64_t* {
        C* p = self.get();
        // Null stands for no panel or no record. The pointer leads into the current record, so it
        // must be asked for again after a wait, when a reply may have replaced myResp.
        return p && p->myResp ? &p->myResp->endTime : nullptr;
      },
      ShownOf(this),
      [self, dayWord](int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
        if (C* p = self.get()) NimblyDrawTime(p->leaveDayLabel.get(), p->leaveTimeLabel.get(), dayWord, days, hours, minutes, seconds);
      },
      EndedOf(this),
      [self] {
        C* p = self.get();
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (p && h) h->NimblyInitCaiShen(StoreAndBind(p, &C::myResp, &C::NimblyBindValue), nullptr);
      },
  });
}

bool C::NimblyCheckExploreVisitVIP(int32_t needVip) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without player info the level counts as 0, so a needVip of 0 still passes.
  const int32_t vip = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
  if (vip >= needVip) return true;
  NimblyCheckStatusHelper::NimblyShowVip(StringFormatArgs(L("jubaopenvip"), needVip), nullptr);
  return false;
}

// The checks run from the activity itself to the player: time, already claimed, VIP level, gold.
// The first that fails ends the claim before anything is sent.
void C::OnGetBtnNimblyClick(plat::SceneObject*) {
  // Both values act as time remaining, not as clock times: startTime 0 with endTime 3600 passes,
  // while startTime 120 or endTime 0 gets the toast.
  if (!myResp || myResp->startTime >= 1 || myResp->endTime <= 0) return Toast("huodongjieshu");
  if (myResp->allRecieved) return Toast("caishenallreceived");
  if (!NimblyCheckExploreVisitVIP(myResp->vipLevel)) return SetClaimLook(true);
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar || !bar->CheckGold(myResp->needGold)) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Read before the request, because AfterTreePlay works out the gain as the difference from this
  // amount.
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<C> self(this);
  h->NimblyRewardCaiShen(
      [self, goldBefore, names = std::move(names)](std::shared_ptr<NimblyRewardCaiShenResp> reply) mutable {
        C* p = self.get();
        if (!p || !reply || !reply->success) return;
        // the rest waits for the tree's play to end (a claim played again drops the earlier end)
        auto after = [self, goldBefore, gold = reply->rewardGold, names = std::move(names)] {
          if (C* q = self.get()) q->AfterTreePlay(goldBefore, gold, names);
        };
        plat::ui::SkeletonAnimation* tree = p->treeSkeleton.get();
        // A panel without the skeleton goes straight to the result, so the claim is still shown.
        if (!tree) return after();
        tree->PlayOnce(0, "play", std::move(after));
      },
      nullptr);
}

void C::AfterTreePlay(int32_t goldBefore, int32_t rewardGold, const std::vector<std::string>& names) {
  // 5.1
  if (plat::ui::SkeletonAnimation* tree = treeSkeleton.get()) tree->SetAnimation(0, "loop", true);
  // 5.2: the net gain (a win below the cost reports nothing).
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  // With 500 gold before, a cost of 100 and a win of 150, the player has 550 and 50 is reported;
  // an unchanged amount reports nothing.
  if (player && player->gold > goldBefore)
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
      sdk->give(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, player->gold - goldBefore,
                "RewardCaiShen", player->gold);
  // 5.3
  NimblyBindValue();
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
  // 5.4
  auto gold = std::make_shared<NimblyRewardItem>();
  // The reply carries a bare amount, while the view takes reward items, so one is made here. It
  // shows the full win, 150 in the case above, not the net 50.
  gold->itemName = "money_gold";
  gold->count = rewardGold;
  plat::LiveRef<C> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), {gold}, names,
      [self](plat::SceneObject* view) {
        C* p = self.get();
        // The view is kept in viewObj and handed in again at the next claim; if the same one comes
        // back, it is already in place and is not moved again.
        if (!p || !view || view == p->viewObj.get()) return;
        p->viewObj = view;
        view->SetLocalPosition({-113, 33, 0});
      },
      false);
}
