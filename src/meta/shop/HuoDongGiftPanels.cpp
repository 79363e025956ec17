/*
 * Drives several gift panels of the reward hub through one shared class: each member supplies a
 * constant row of settings and holder calls, and NimblyHuoDongGiftPanel reads that row where the
 * panels differ. Loading stores the activity record in myResp, and binding draws the gift rows,
 * the time and, where the member has one, the total gift from it. A claim checks the period, makes
 * the request, then redraws and shows the rewards. Callbacks hold live references, because an
 * answer can come after the panel is gone. HuoDongGiftWindow shows a panel in a window of its own.
 */
#include "meta/shop/HuoDongGiftPanels.h"

#include <span>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/CallOutGiftNimblyUIManager.h"
#include "meta/shop/GiftCountdown.h"
#include "meta/shop/LevelLoginGiftPanels.h"
#include "meta/shop/caishenNimblyUIManager.h"
#include "meta/shop/fightrewardNimblyUIManager.h"
#include "meta/shop/CardGiftWindows.h"
#include "meta/shop/CardPanels.h"
#include "meta/shop/growthfundNimblyUIManager.h"
#include "meta/shop/vipgiftNimblyUIManager.h"
#include "meta/shop/jubaopenNimblyUIManager.h"
#include "meta/shop/jiangliNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using M = HuoDongGiftMember;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

int32_t Gold() {
  NimblyHttpWrapper* h = Holder();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
}

// Reports gold gained since goldBefore to the host, with the reason text.
void ReportGoldGain(int32_t goldBefore, const std::string& reason) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  if (!player || player->gold <= goldBefore) return;
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    sdk->give(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, player->gold - goldBefore,
              reason, player->gold);
}

// Turns a typed holder call into the untyped read of a member row. R is deduced from the method,
// and HuoDongGiftActivity::Of wraps the record so that the panel need not know its type. Without a
// holder the callback still runs, with an empty activity, so a panel that binds afterwards draws
// its ended state.
template <class R>
M::Read ReadOf(void (NimblyHttpWrapper::*op)(NimblyHttpWrapper::OnFinished<R>, NimblyHttpWrapper::OnError)) {
  return [op](std::function<void(HuoDongGiftActivity)> done) {
    NimblyHttpWrapper* h = Holder();
    if (!h) return done(HuoDongGiftActivity{});
    (h->*op)([done](std::shared_ptr<R> r) { done(HuoDongGiftActivity::Of(r)); }, nullptr);
  };
}

// Unlike ReadOf, this calls nothing back when there is no holder, so a claim's callback must not
// be relied on for cleanup.
M::Claim ClaimOf(void (NimblyHttpWrapper::*op)(int32_t, std::function<void(bool)>, NimblyHttpWrapper::OnError)) {
  return [op](int32_t id, std::function<void(bool)> done) {
    if (NimblyHttpWrapper* h = Holder()) (h->*op)(id, std::move(done), nullptr);
  };
}

std::function<std::vector<HuoDongGiftPtr>*()> SortedOf(std::vector<HuoDongGiftPtr>* (NimblyHttpWrapper::*op)()) {
  return [op]() -> std::vector<HuoDongGiftPtr>* {
    NimblyHttpWrapper* h = Holder();
    return h ? (h->*op)() : nullptr;
  };
}

// Selects entry in the current window when it is the reward hub (the jumps' way back).
void Reselect(int32_t entry) {
  if (jiangliNimblyUIManager* hub = jiangliNimblyUIManager::Current()) hub->NimblyOnJiangLiItemNimblyClick(entry);
}

}  // namespace

// ---- the members ----

#define NIMBLY_GIFT_MEMBER(Name, ...)               \
  const HuoDongGiftMember& Name::Row() {            \
    static const HuoDongGiftMember row = __VA_ARGS__;  \
    return row;                                     \
  }

using H = NimblyHttpWrapper;

// Each Row is filled by position, so a new field in the middle of HuoDongGiftMember needs its
// value at the same place in every row here. The null entries choose behaviour: no time format
// leaves out the period label, no refresh means the panel relies on its plain read, and no sorted
// list keeps the gifts in the record's order.
NIMBLY_GIFT_MEMBER(lookforgiftNimblyUIManager,
                   {8, "ui_win_lookforgift", "lookForGiftDesp", true, nullptr, M::Jump::LookFor, "LookForGift_{0}_{1}",
                    M::After::RebindList, true, false, ReadOf(&H::NimblyInitLookForGift),
                    ReadOf(&H::NimblyRefreshLookForGift), ClaimOf(&H::NimblyGetLookForGift),
                    SortedOf(&H::NimblyGetLookForGiftItems)})
NIMBLY_GIFT_MEMBER(huntsoulgiftNimblyUIManager,
                   {14, "ui_win_huntsoulgift", "huntSoulGiftDesp", true, nullptr, M::Jump::HuntSoul,
                    "HuntSoulGift_{0}_{1}", M::After::WholeBind, true, false, ReadOf(&H::NimblyInitHuntSoulGift),
                    ReadOf(&H::NimblyRefreshHuntSoulGift), ClaimOf(&H::NimblyGetHuntSoulGift),
                    SortedOf(&H::NimblyGetHuntSoulGiftItems)})
NIMBLY_GIFT_MEMBER(paygiftNimblyUIManager,
                   {5, "ui_win_paygift", "payGiftDesp", false, nullptr, M::Jump::None, "PayGift_{0}_{1}",
                    M::After::Nothing, false, false, ReadOf(&H::NimblyPayGift), nullptr, ClaimOf(&H::NimblyGetPayGift),
                    nullptr})
NIMBLY_GIFT_MEMBER(paydaygiftNimblyUIManager,
                   {9, "ui_win_paydaygift", "payDayGiftDesp", false, "{0}--{1}", M::Jump::None, "PayDayGift_{0}_{1}",
                    M::After::Nothing, false, true, ReadOf(&H::NimblyPayDayGift), nullptr,
                    [](int32_t id, std::function<void(bool)> done) {
                      // The false marks a claim of a single row; OnRewardTotalNimblyClick makes
                      // the same call with true for the total gift. The extra argument is why
                      // ClaimOf does not fit here.
                      if (NimblyHttpWrapper* h = Holder()) h->NimblyGetPayDayGift(id, false, std::move(done), nullptr);
                    },
                    nullptr})
NIMBLY_GIFT_MEMBER(dailypayNimblyUIManager,
                   {12, "ui_win_dailypay", "dailyPayGiftDesp", false, "{0}--{1}", M::Jump::None, "DailyPayGift_{0}_{1}",
                    M::After::Nothing, false, false, ReadOf(&H::NimblyDailyPayGift), nullptr,
                    ClaimOf(&H::NimblyGetDailyPayGift), nullptr})
NIMBLY_GIFT_MEMBER(spendgoldNimblyUIManager,
                   {13, "ui_win_spendgold", "spendGoidGiftDesp", false, "{0}~{1}", M::Jump::None, "SpendGoldGift_{0}_{1}",
                    M::After::Nothing, false, false, ReadOf(&H::NimblySpendGoldGift), nullptr,
                    ClaimOf(&H::NimblyGetSpendGoldGift), nullptr})

#undef NIMBLY_GIFT_MEMBER

// ---- rows ----

void NimblyHuoDongGiftItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  lbTitle = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  btnGetLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  spGetBtn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

void NimblyHuoDongGiftItemProp::NimblyDoBindValue(const HuoDongGiftPtr& gift) {
  if (!gift) return;
  NimblyPayGiftItemRewardProp::BindCells(items, gift->rewarItemList, true);
  auto button = [this](const char* caption, const char* sprite, bool enabled) {
    SetText(btnGetLabel, L(caption));
    if (plat::ui::Sprite* s = spGetBtn.get()) s->SetSpriteName(sprite);
    if (plat::ui::Button* b = btnGet.get()) NimblyButtonHelper::NimblySetButtonEnabled(b, enabled);
  };
  switch (gift->ReceivedStatus) {
    case 2: button("gift_RECEIVED", "", false); break;
    case 1: button("gift_CAN_RECEIVE", "ui_com_anniu1", true); break;
    case 0: button("gift_CANNOT_RECEIVE", "ui_com_anniu2", false); break;
    default: break;  // any other state leaves the button as it was
  }
  // A count beyond the goal is cut in the shared record itself, not just in the text: 12 of 10
  // becomes 10 of 10 for everyone who holds this gift. The button state above comes from
  // ReceivedStatus alone and does not depend on the count.
  if (gift->count > gift->needCount) gift->count = gift->needCount;
  SetText(lbTitle, StringFormatArgs(ValStrFormat, gift->count, gift->needCount));
}

void NimblyHuoDongGiftList::NimblyBindValue(const HuoDongGiftPtr& v, plat::SceneObject* obj) {
  // The format goes to the row first, because NimblyDoBindValue builds the title from the row's
  // ValStrFormat; a title drawn before this would use the row's earlier format.
  if (auto* row = obj ? obj->GetComponent<NimblyHuoDongGiftItemProp>() : nullptr) row->ValStrFormat = ValStrFormat;
  NimblyListBase<HuoDongGiftPtr>::NimblyBindValue(v, obj);
}

// ---- the panels ----

void NimblyHuoDongGiftPanel::SetUp() {
  NimblyJiangLiPanel::SetUp();
  const M& m = Member();
  plat::SceneObject* o = sceneObject();
  timeObj = plat::ui::ObjectAt(o, "objects", 1);
  endObj = plat::ui::ObjectAt(o, "objects", 2);
  // A member with a time format has one more label in front, so the day and clock labels move from
  // indexes 0 and 1 to 1 and 2. The total text has the fixed index 3, which is free in both cases.
  const size_t first = m.timeFormat ? 1 : 0;
  if (m.timeFormat) timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  leaveDayLabel = plat::ui::At<plat::ui::Label>(o, "labels", first);
  leaveTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", first + 1);
  button = plat::ui::ObjectAt(o, "clicks", 0);
  // The click handlers keep this live reference in place of a bare this, so a click that arrives
  // after the panel's end finds null and does nothing.
  plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
  if (m.total) {
    totalDesp = plat::ui::At<plat::ui::Label>(o, "labels", 3);
    totalRewardBtn = plat::ui::ObjectAt(o, "objects", 3);
    for (size_t i = 0; i < vipRewards.size(); ++i)
      if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 4 + i)) vipRewards[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
    if (plat::SceneObject* b = totalRewardBtn.get())
      b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
        if (NimblyHuoDongGiftPanel* p = self.get()) p->OnRewardTotalNimblyClick(sender);
      };
  }
  if (plat::SceneObject* root = plat::ui::ObjectAt(o, "objects", 0)) {
    NimblyHuoDongGiftList* list = root->GetOrAddComponent<NimblyHuoDongGiftList>();
    huoDongGiftList = list;
    list->ValStrFormat = L(m.formatKey);
    list->OnBtnNimblyClick([self](const HuoDongGiftPtr& gift) {
      if (NimblyHuoDongGiftPanel* p = self.get()) p->OnGetBtnNimblyClick(gift);
    });
  } else {
    // The panel goes on without a list: huoDongGiftList stays empty and BindGiftList returns at
    // once, while the time and the main button are still set up.
    plat::EngineLog::Error(std::string("gift panel ") + m.asset + ": the layout has no list", o);
  }
  if (plat::SceneObject* b = button.get())
    b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyHuoDongGiftPanel* p = self.get()) p->OnButtonNimblyClick(sender);
    };
}

// The record is stored before the bind, since all drawing reads myResp. If the answer comes only
// later, myResp keeps its former value until then. The countdown passes false and does its own
// drawing.
void NimblyHuoDongGiftPanel::Read(bool bindAfter) {
  plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
  Member().read([self, bindAfter](HuoDongGiftActivity a) {
    NimblyHuoDongGiftPanel* p = self.get();
    if (!p) return;
    p->myResp = std::move(a);
    if (bindAfter) p->NimblyBindPayGift();
  });
}

void NimblyHuoDongGiftPanel::NimblyLoadValue() {
  NimblyJiangLiPanel::NimblyLoadValue();
  // The test below looks at myResp as it stands right after this call, so the refresh runs when
  // the read has already answered or an earlier record is still held.
  Read(true);
  const M& m = Member();
  // A true timesup means that the activity is running, whatever the name suggests; an ended
  // activity is not refreshed.
  if (m.refresh && myResp && *myResp.timesup) {
    plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
    m.refresh([self](HuoDongGiftActivity a) {
      NimblyHuoDongGiftPanel* p = self.get();
      if (!p || !a) return;
      p->myResp = std::move(a);
      // RebindList redraws only the rows and leaves the countdown going, which picks up the new
      // record by itself because it looks up myResp on each tick. The whole bind starts the
      // countdown again.
      if (p->Member().after == M::After::RebindList) p->BindGiftList();
      else p->NimblyBindPayGift();
    });
  }
}

void NimblyHuoDongGiftPanel::BindGiftList() {
  NimblyHuoDongGiftList* list = huoDongGiftList.get();
  if (!list) return;
  std::vector<HuoDongGiftPtr> gifts;
  const M& m = Member();
  // The sorted list is used only with a record in hand. With no record, or when the holder gives
  // no list, gifts stays empty and the list below is still updated with it.
  if (m.sortedGifts && myResp) {
    if (std::vector<HuoDongGiftPtr>* sorted = m.sortedGifts()) gifts = *sorted;
  } else if (myResp) {
    gifts = *myResp.huoDongGifts;
  }
  // gifts is a copy, so removing the nulls leaves the record's own list as it was.
  std::erase(gifts, nullptr);
  list->UpdateList(gifts, 0, false);
  list->Reposition();
}

void NimblyHuoDongGiftPanel::NimblyBindPayGift() {
  BindGiftList();
  const M& m = Member();
  if (m.timeFormat)
    SetText(timeLabel, myResp ? StringFormatArgs(m.timeFormat, *myResp.startTimeString, *myResp.endTimeString) : std::string());
  const bool running = myResp && *myResp.timesup;
  SetShown(timeObj.get(), running);
  SetShown(endObj.get(), !running);
  // One countdown per panel, however often it is bound.
  StopRoutine(kShowTimeTask);
  // Comes after the two objects are set: when the time is already out, the countdown's ended step
  // hides timeObj and shows endObj, and a later SetShown could undo that.
  StartRoutine(kShowTimeTask, ShowTime());
  if (m.total) NimblyBindTotalGift();
}

// Gives the shared countdown its five steps for this panel. The time pointer is looked up again on
// each tick, since a new record may replace myResp in between; a gone panel or an empty record
// gives null, which ends the countdown.
plat::Routine NimblyHuoDongGiftPanel::ShowTime() {
  plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
  return RunGiftCountdown({
      [self]() -> const int64_t* {
        NimblyHuoDongGiftPanel* p = self.get();
        return p && p->myResp ? p->myResp.endTime : nullptr;
      },
      ShownOf(this),
      DrawClock(leaveDayLabel, leaveTimeLabel),
      EndedOf(this),
      [self] {
        // Read and drawn again in this same task.
        NimblyHuoDongGiftPanel* p = self.get();
        if (!p) return;
        // The bind is kept out of this read, since NimblyBindPayGift would stop and restart the
        // very routine that is running this step. The lines below draw the same parts from myResp,
        // all but the period label.
        p->Read(false);
        const bool running = p->myResp && *p->myResp.timesup;
        p->BindGiftList();
        SetShown(p->timeObj.get(), running);
        SetShown(p->endObj.get(), !running);
        if (p->Member().total) p->NimblyBindTotalGift();
      },
  });
}

bool NimblyHuoDongGiftPanel::CanClaim() const {
  // startTime is the time still to go until the start and endTime the time left, so a positive
  // startTime means not begun and an endTime below 1 means over. A startTime of 0 with an endTime
  // of 5000 passes. The record is tested first, because both fields are pointers that need one.
  if (!myResp || *myResp.startTime > 0 || *myResp.endTime < 1) {
    Toast(L("huodongjieshu"));
    return false;
  }
  return true;
}

void NimblyHuoDongGiftPanel::ShowReceived(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards,
                                          const std::vector<std::string>& names) {
  plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
  const bool place = Member().placePopup;
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), rewards, names,
      [self, place](plat::SceneObject* view) {
        NimblyHuoDongGiftPanel* p = self.get();
        if (!p || !view) return;
        p->viewObj = view;
        if (place) view->SetLocalPosition({-113, 33, 0});
      },
      false);
}

void NimblyHuoDongGiftPanel::OnGetBtnNimblyClick(const HuoDongGiftPtr& gift) {
  if (!gift || !CanClaim()) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Gold, names and activity number are taken before the request: the gain is counted against the
  // old gold, and myResp may hold another record by the time of the answer.
  const int32_t goldBefore = Gold();
  std::vector<std::string> names = h->GetAllWuJiangNames();
  const int32_t id = gift->id;
  const int32_t activity = *myResp.activityID;
  plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
  Member().claim(id, [self, gift, id, activity, goldBefore, names = std::move(names)](bool success) {
    NimblyHuoDongGiftPanel* p = self.get();
    if (!p || !success) return;
    const M& m = p->Member();
    // For "PayGift_{0}_{1}", activity 7 and gift 3 give the reason "PayGift_7_3".
    ReportGoldGain(goldBefore, StringFormatArgs(m.reason, activity, id));
    // The clicked gift is the fallback. If the list was bound again during the request, the row
    // with the same id may hold a newer object, and then its rewards are the ones shown. That is
    // why rows are matched by id and not by pointer.
    HuoDongGiftPtr claimed = gift;
    if (NimblyHuoDongGiftList* list = p->huoDongGiftList.get())
      for (plat::SceneObject* o : list->items)
        if (auto* row = o->GetComponent<NimblyHuoDongGiftItemProp>(); row && row->val && row->val->id == id) {
          claimed = row->val;
          row->NimblyRefresh();
        }
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
    // Done after the loop, as a rebind may change the list's items while they are walked.
    // RebindList fetches the sorted gifts again, so a claimed row can change its place;
    // After::Nothing relies on the row refresh above.
    if (m.after == M::After::RebindList) p->BindGiftList();
    else if (m.after == M::After::WholeBind) p->NimblyBindPayGift();
    if (p->onUpdate) p->onUpdate();
    p->ShowReceived(claimed->rewarItemList, names);
  });
}

void NimblyHuoDongGiftPanel::NimblyBindTotalGift() {
  // totalGift is a pointer to a shared pointer, and either may be null; both cases end up as no
  // total.
  const HuoDongGiftPtr total = myResp && myResp.totalGift ? *myResp.totalGift : nullptr;
  plat::SceneObject* btn = totalRewardBtn.get();
  plat::ui::Sprite* sprite = btn ? btn->GetComponent<plat::ui::Sprite>() : nullptr;
  static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
  if (!total) {
    SetText(totalDesp, std::string());
    if (sprite) sprite->SetSpriteName("");
    NimblyPayGiftItemRewardProp::BindCells(vipRewards, kNone, false);
    return;
  }
  SetText(totalDesp, StringFormatArgs(L("payDayGiftTotalDesp"), total->count, total->needCount));
  auto face = [sprite](const char* name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    // An empty name has no picture to take a size from, so sizing is skipped.
    if (*name) sprite->MakePixelPerfect();
  };
  switch (total->ReceivedStatus) {
    case 0:
      face("");
      NimblyDisableButton(btn);
      break;
    case 1:
      face("ui_com_lingjiang1");
      NimblyEnableButton(btn);
      break;
    case 2:
      face("ui_com_lingjiang2");
      NimblyDisableButton(btn);
      break;
    default: break;
  }
  NimblyPayGiftItemRewardProp::BindCells(vipRewards, total->rewarItemList, false);
}

void NimblyHuoDongGiftPanel::OnRewardTotalNimblyClick(plat::SceneObject*) {
  const HuoDongGiftPtr total = myResp && myResp.totalGift ? *myResp.totalGift : nullptr;
  if (!total || !CanClaim()) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<NimblyHuoDongGiftPanel> self(this);
  // This call is fixed and not taken from the member row, so a second member with a total gift
  // would need a claim call of its own here.
  h->NimblyGetPayDayGift(
      total->id, true,
      [self, names = std::move(names)](bool success) {
        NimblyHuoDongGiftPanel* p = self.get();
        if (!p || !success) return;
        p->NimblyBindTotalGift();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
        if (p->onUpdate) p->onUpdate();
        // Looked up again, because the record may have been replaced while the claim was under
        // way.
        const HuoDongGiftPtr now = p->myResp && p->myResp.totalGift ? *p->myResp.totalGift : nullptr;
        static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
        p->ShowReceived(now ? now->rewarItemList : kNone, names);
      },
      nullptr);
}

void NimblyHuoDongGiftPanel::OnButtonNimblyClick(plat::SceneObject*) {
  const M& m = Member();
  if (m.jump == M::Jump::None) {
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->AddGold(sceneObject());
    return;
  }
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* sys = h && h->NimblySysInfo() ? h->NimblySysInfo().get() : nullptr;
  if (!player || !sys) return;
  // From here on one flag picks the level, stage, texts and window, so a third kind of jump would
  // be treated as HuntSoul unless this is split up.
  const bool lookFor = m.jump == M::Jump::LookFor;
  const int32_t level = lookFor ? sys->lookForLevel : sys->unlockFightSoulLevel;
  const int32_t stage = lookFor ? sys->lookForLevelId : sys->unlockFightSoulLevelId;
  // Level is tested before stage, so a player short of both sees the level message. With level 30
  // needed, 29 is stopped and 30 goes on to the stage test.
  if (player->Level < level) return Toast(StringFormatArgs(L(lookFor ? "lookForClick" : "huntSoulClick"), level));
  if (h->CurrentLevelId() < stage)
    return Toast(StringFormatArgs(L(lookFor ? "lookForClickLevelId" : "huntSoulClickLevelId"),
                                  NimblyCheckStatusHelper::NimblyLevelTitle(stage)));
  UIController* c = UIController::instance();
  if (!c) return;
  // The hub is made again on the way back: the action names the entry, not this panel.
  const int32_t entry = m.entry;
  c->TransTo(sceneObject(), lookFor ? "ui_win_lookfor" : "ui_win_huntsoul",
             plat::ValueArray{BoxedAction::Make([entry] { Reselect(entry); })}, true, nullptr);
}

// ---- the stand-alone windows ----

const UIHandlers& HuoDongGiftWindow::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<HuoDongGiftWindow>(UIManager::Handlers()).NIMBLY_ON(HuoDongGiftWindow, OnCloseBtnNimblyClick);
  return table;
}

void HuoDongGiftWindow::NimblyInitOther() {
  window = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
}

void HuoDongGiftWindow::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  std::function<void()> update;
  if (pars && !pars->empty()) update = BoxedAction::From((*pars)[0]);
  UIController* c = UIController::instance();
  const int32_t d = c ? c->CalcDepthOffset() : 0;
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<HuoDongGiftWindow> self(this);
  // The finished call is made in each outcome, with a panel, without one or after the window is
  // gone, so whoever opened the window is not left waiting.
  Panel()(window.get(), panelObj.get(), update, [self, d, done](plat::SceneObject* panel) {
    HuoDongGiftWindow* w = self.get();
    if (w && panel) {
      w->panelObj = panel;
      // Each part of the panel gets the window's offset plus its own index: with an offset of 40,
      // three parts lie at 40, 41 and 42 and keep their order.
      if (auto* p = panel->GetComponent<NimblyHuoDongGiftPanel>())
        for (size_t i = 0; i < p->panels.size(); ++i)
          if (plat::ui::Panel* dp = p->panels[i].get()) dp->depth = d + static_cast<int32_t>(i);
    } else if (w) {
      plat::EngineLog::Error("the gift window has no panel to show", w->sceneObject());
    }
    (*done)();
  });
}

void HuoDongGiftWindow::NimblyDoAfterEnable() { BindShadow(this, &HuoDongGiftWindow::OnCloseBtnNimblyClick); }

void HuoDongGiftWindow::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

namespace huodong_gift_panels {

void Register() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<dailypayjlNimblyUIManager>("dailypayjlNimblyUIManager");
  types.Register<dailyconsumejlNimblyUIManager>("dailyconsumejlNimblyUIManager");
  jubaopenNimblyUIManager::RegisterWindowType();
  // The plain numbers here must stay equal to the entry in each member's Row: the panel is
  // registered under this number, while the way back from a jump selects the entry named in the
  // Row. If they differ, the player returns to another entry than the one left.
  JiangLiPanels::Register(5, &paygiftNimblyUIManager::Show);
  JiangLiPanels::Register(8, &lookforgiftNimblyUIManager::Show);
  JiangLiPanels::Register(9, &paydaygiftNimblyUIManager::Show);
  JiangLiPanels::Register(12, &dailypayNimblyUIManager::Show);
  JiangLiPanels::Register(13, &spendgoldNimblyUIManager::Show);
  JiangLiPanels::Register(14, &huntsoulgiftNimblyUIManager::Show);
  JiangLiPanels::Register(CallOutGiftNimblyUIManager::kEntry, &CallOutGiftNimblyUIManager::Show);
  JiangLiPanels::Register(caishenNimblyUIManager::kEntry, &caishenNimblyUIManager::Show);
  JiangLiPanels::Register(fightrewardNimblyUIManager::kEntry, &fightrewardNimblyUIManager::Show);
  JiangLiPanels::Register(LevelGiftRows::kEntry, &levelgiftNimblyUIManager::Show);
  JiangLiPanels::Register(LoginGiftRows::kEntry, &logingiftNimblyUIManager::Show);
  card_panels::Register();
  monthcardgiftNimblyUIManager::RegisterWindowType();
  LifeTimeCardGiftNimblyUIManager::RegisterWindowType();
  JiangLiPanels::Register(vipgiftNimblyUIManager::kEntry, &vipgiftNimblyUIManager::Show);
  JiangLiPanels::Register(growthfundNimblyUIManager::kEntry, &growthfundNimblyUIManager::Show);
}

}  // namespace huodong_gift_panels
