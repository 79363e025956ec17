/*
 * Runs a window where gold is paid for a server-decided return, all drawn and checked from one
 * record, myResp. Opening caches the row asset, draws the state the session holder already has and
 * asks the server for a new one; a polling task then repeats the request. Replies lead to
 * NimblyBindValue, which redraws the window and restarts the countdown, and the end of the
 * countdown asks the server once more. A claim passes the local checks first, then goes to the
 * server, and its result is shown after the tree animation has played.
 */
#include "meta/shop/jubaopenNimblyUIManager.h"

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/GiftCountdown.h"
#include "meta/shop/caishenNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ActivityGiftRequests.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using J = jubaopenNimblyUIManager;

namespace {
std::string L(const std::string& key) { return SysDelegate::Localised(key); }
// Without a float view the message is dropped silently.
void Toast(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
}  // namespace

// ---- rows ----

void NimblyRewardLabelItem::SetUp() {
  auto labels = sceneObject()->GetComponentsInChildren<plat::ui::Label>(true);
  if (!labels.empty()) recordLab = labels.front();
}

// A null record clears the label, so the row doesn't keep showing an earlier text.
void NimblyRewardLabelItem::NimblyDoBindValue(const JuBaoPenRecord& v) {
  SetText(recordLab, v ? caishenNimblyUIManager::NimblygetRewardText(v->playerName, v->useGold, v->rewardGold) : std::string());
}

// ---- the window ----

void J::RegisterWindowType() { plat::TypeRegistry::Instance().Register<jubaopenNimblyUIManager>("jubaopenNimblyUIManager"); }

const UIHandlers& J::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<J>(UIManager::Handlers()).NIMBLY_ON(J, OnCloseBtnNimblyClick);
  return table;
}

std::string J::NimblyCompleteZero(int64_t num) { return NimblyJiangLiPanel::NimblyCompleteZero(num); }

// The indices must match the order of the asset's WidgetLists. The tree is found by its path
// instead; if it's missing, treeSkeleton stays empty and a claim goes straight to its result.
void J::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  timeObj = plat::ui::ObjectAt(o, "objects", 0);
  endObj = plat::ui::ObjectAt(o, "objects", 1);
  lingquBtn = plat::ui::ObjectAt(o, "objects", 2);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 3)) rewardList = l->GetOrAddComponent<NimblyRewardLabelList>();
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  leaveDayLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  leaveTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  needGold = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  denglong = plat::ui::At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* t = o->Find(caishenNimblyUIManager::kTree)) treeSkeleton = t->GetComponent<plat::ui::SkeletonAnimation>();
  plat::LiveRef<J> self(this);
  // The claim button has no entry in Handlers, so its click is wired here. The LiveRef turns a
  // click that arrives after the window is gone into a no-op.
  if (plat::SceneObject* b = lingquBtn.get())
    b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (J* w = self.get()) w->OnGetBtnNimblyClick(sender);
    };
}

void J::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty()) onUpdate = BoxedAction::From((*pars)[0]);
  // Copies of `go` share this one callback. It runs even if the window died while the asset was
  // loading; only the drawing is skipped then.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<J> self(this);
  auto go = [self, done] {
    if (J* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return go();
  cache->CacheAssets(false, kGroup, nullptr, go, std::vector<std::string>{NimblyRewardLabelList::kRowAsset});
}

void J::NimblyDoEnable() {
  if (UI3DFX* fx = denglong.get()) fx->Play(nullptr);
}

void J::NimblyDoAfterEnable() { BindShadow(this, &J::OnCloseBtnNimblyClick); }

void J::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // The VIP level may have risen while another window, such as the recharge one, covered this one,
  // so the button's look is worked out again.
  SetClaimLook();
}

void J::NimblyLoadValue() {
  NimblyInitValue();
  // Stopping first keeps a reload from leaving two polling loops side by side.
  StopRoutine(kSyncTask);
  StartRoutine(kSyncTask, syncRewardItems());
}

void J::NimblyInitValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // A state already held is drawn at once, so the window needn't stay empty until the reply to the
  // request below.
  myResp = h->NimblyGetJuBaoPenResp();
  if (myResp) NimblyBindValue();
  NimblyRefreshJuBaoPen();
}

void J::NimblyRefreshJuBaoPen() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  h->NimblyRefreshJuBaoPen(StoreAndBind(this, &J::myResp, &J::NimblyBindValue, true), nullptr);
}

plat::Routine J::syncRewardItems() {
  // The load has just asked; the window asks again every 30 seconds while it is shown.
  for (;;) {
    co_yield plat::WaitSeconds(caishenNimblyUIManager::kSyncSeconds);
    NimblyRefreshJuBaoPen();
  }
}

// The look depends on the record, allRecieved and the VIP level only: with vipLevel 5, a player at
// 4 sees it disabled and one at 5 enabled. Missing player info counts as level 0. Time and gold
// are checked on the click, so an enabled look doesn't promise a successful claim.
void J::SetClaimLook() {
  NimblyHttpWrapper* h = Holder();
  const int32_t vip = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
  const bool open = myResp && !myResp->allRecieved && vip >= myResp->vipLevel;
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(lingquBtn.get(), open, true);
}

void J::NimblyBindValue() {
  // A reply that arrives while the window is inactive is not drawn, and no countdown starts for
  // it.
  if (!sceneObject()->activeInHierarchy() || !myResp) return;
  // One countdown for the window, however often it is bound.
  StopRoutine(kShowTimeTask);
  StartRoutine(kShowTimeTask, ShowTime());
  SetText(timeLabel, StringFormatArgs("{0}--{1}", myResp->startTimeString, myResp->endTimeString));
  SetShown(timeObj.get(), myResp->timesup);
  SetShown(endObj.get(), !myResp->timesup);
  SetText(needGold, std::to_string(myResp->needGold));
  SetClaimLook();
  if (NimblyRewardLabelList* list = rewardList.get()) {
    std::vector<JuBaoPenRecord> records;
    // Null entries are dropped; a missing list gives an empty vector, which is still passed on to
    // the list.
    if (myResp->rewardItemList)
      for (const auto& r : myResp->rewardItemList->items)
        if (r) records.push_back(r);
    list->UpdateList(records, 0, false);
    list->Reposition();
  }
}

// The end time is looked up through the window on each call, because a poll can replace myResp
// while the countdown runs. The pointer handed out points into the current record and must not be
// kept beyond it.
plat::Routine J::ShowTime() {
  plat::LiveRef<J> self(this);
  const std::string dayWord = L("day");
  return RunGiftCountdown({
      [self]() -> const int64_t* {
        J* w = self.get();
        return w && w->myResp ? &w->myResp->endTime : nullptr;
      },
      ShownOf(this),
      [self, dayWord](int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
        if (J* w = self.get())
          caishenNimblyUIManager::NimblyDrawTime(w->leaveDayLabel.get(), w->leaveTimeLabel.get(), dayWord, days, hours,
                                                 minutes, seconds);
      },
      EndedOf(this),
      [self] {
        // The bowl asks the server again; its bind restarts the countdown.
        if (J* w = self.get()) w->NimblyRefreshJuBaoPen();
      },
  });
}

// Has a side effect: a level that is too low opens the VIP prompt before false is returned. A
// level equal to needVip passes.
bool J::NimblyCheckExploreVisitVIP(int32_t needVip) {
  NimblyHttpWrapper* h = Holder();
  const int32_t vip = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
  if (vip >= needVip) return true;
  NimblyCheckStatusHelper::NimblyShowVip(StringFormatArgs(L("jubaopenvip"), needVip), nullptr);
  return false;
}

void J::OnGetBtnNimblyClick(plat::SceneObject*) {
  // Nothing before the first state has arrived.
  if (!myResp) return;
  // The checks run from time to allRecieved to VIP to gold, and the first that fails decides the
  // message. Here startTime 0 with endTime 5000 passes, while startTime 1 or endTime 0 stops the
  // claim.
  if (myResp->startTime >= 1 || myResp->endTime <= 0) return Toast("huodongjieshu");
  if (myResp->allRecieved) return Toast("caishenallreceived");
  if (!NimblyCheckExploreVisitVIP(myResp->vipLevel)) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const int32_t gold = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  // Gold equal to the price is enough. Otherwise the alert offers the recharge window, which gets
  // onUpdate as its parameter; nothing opens if this window is gone or the SDK reports HideSubmit.
  if (gold < myResp->needGold) {
    plat::LiveRef<J> self(this);
    NimblyShowAlertView(
        L("tip"), L("buy_gold"), L("cancel"), nullptr, L("sure"),
        [self] {
          J* w = self.get();
          GenSDKHelper* sdk = GenSDKHelper::instance();
          if (!w || (sdk && sdk->HideSubmit())) return;
          std::function<void()> update = w->onUpdate;
          w->NimblyShowWindowWithOthersHide(w->sceneObject(), "ui_win_pay", plat::ValueArray{BoxedAction::Make(update)},
                                            false, nullptr);
        },
        false);
    return;
  }
  // The names are collected before the request, so the popup gets the list as it stood before the
  // claim.
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<J> self(this);
  h->NimblyRewardJuBaoPen(
      [self, names = std::move(names)](std::shared_ptr<NimblyRewardJuBaoPenResp> reply) mutable {
        J* w = self.get();
        if (!w || !reply || !reply->success) return;
        // Input waits from the reply until the popup is up.
        if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
        // the rest waits for the tree's play to end
        auto after = [self, gold = reply->rewardGold, names = std::move(names)] {
          if (J* q = self.get()) q->AfterTreePlay(gold, names);
        };
        plat::ui::SkeletonAnimation* tree = w->treeSkeleton.get();
        if (!tree) return after();
        tree->PlayOnce(0, "play", std::move(after));
      },
      nullptr);
}

// Runs once the one-shot play has ended, or directly without a tree. The tree goes back to its
// loop, and window, top bar and opener are refreshed before the popup is shown.
void J::AfterTreePlay(int32_t rewardGold, const std::vector<std::string>& names) {
  if (plat::ui::SkeletonAnimation* tree = treeSkeleton.get()) tree->SetAnimation(0, "loop", true);
  NimblyBindValue();
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
  if (onUpdate) onUpdate();
  auto gold = std::make_shared<NimblyRewardItem>();
  gold->itemName = "money_gold";
  gold->count = rewardGold;
  plat::LiveRef<J> self(this);
  // The view kept from an earlier claim is passed in, and a non-null view handed back is stored
  // for the next one.
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), {gold}, names,
      [self](plat::SceneObject* view) {
        if (J* w = self.get(); w && view) w->viewObj = view;
      },
      false);
  // Counterpart of ShowCollider in the claim reply; an early return added above this line would
  // leave input blocked.
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
}

void J::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
