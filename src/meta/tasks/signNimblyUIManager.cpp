/*
 * Shows the month's sign-in rewards and the reward for the total of signed days, and claims both.
 * Opening fetches the record, loads the row asset and fills the window through InitValue, which
 * draws the rows and then calls BindValue for the total section. Both claim requests report only
 * success or failure, so after a claim the window redraws from the shared `signInitResp` record.
 * Gold and owned generals are noted before a request wherever its result is compared with them.
 */
#include "meta/tasks/signNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "meta/tasks/DailyTaskRows.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblySignCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using W = signNimblyUIManager;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

using daily_tasks::GoldNow;

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("signNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OncloseNimblyClick)
                                      .NIMBLY_ON(W, OnTotalSignBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void W::NimblyInitOther() {
  resetTopWindow = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) {
    signRewardScrollList = l->GetOrAddComponent<NimblySignRewardScrollList>();
    plat::LiveRef<W> self(this);
    signRewardScrollList->OnDetailNimblyClick([self](const std::shared_ptr<SignReward>& r) {
      if (W* w = self.get()) w->OnSignBtnNimblyClick(r);
    });
  }
  rewardPanel = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 2)) rewardItemProp = c->GetOrAddComponent<NimblyRewardItemProp>();
  // Cleared so that running this again does not append a second set of cells.
  totalRewardProps.clear();
  for (size_t i = 0; i < kTotalCells; ++i) {
    // The cells start at object 3 and the claim button sits at 7, so more than four cells would
    // run into the button.
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 3 + i);
    // A missing cell is stored as an empty reference, so that cell i still pairs with reward i in
    // BindValue.
    totalRewardProps.emplace_back(c ? c->GetOrAddComponent<NimblyPayGiftItemRewardProp>() : nullptr);
  }
  totalRewardBtn = plat::ui::ObjectAt(o, "objects", 7);
  denglong = plat::ui::At<UI3DFX>(o, "effects", 0);
  month = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  totalRewardCount = plat::ui::At<plat::ui::Label>(o, "labels", 1);
}

void W::NimblyDoEnable() {
  if (UI3DFX* fx = denglong.get()) fx->Play(nullptr);
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  NimblyHttpWrapper* h = Holder();
  // Without the wrapper the opening completes at once, and nothing is requested or drawn.
  if (!h) return (*done)();
  h->NimblyGetSignInitResp(
      [self, done](std::shared_ptr<SignInitResp> record) {
        // The record travels inside the callback and reaches the window only once the row asset is
        // ready.
        auto cached = [self, done, record] {
          if (W* w = self.get()) {
            // A reward panel left open by an earlier showing must not cover the fresh month.
            widget_steps::SetShown(w->rewardPanel.get(), false);
            w->signInitResp = record;
            w->InitValue();
          }
          // Outside the window check on purpose: the opener gets its completion even if the window
          // has gone meanwhile.
          if (*done) (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblySignRewardScrollList::kRowAsset});
        else
          cached();
      },
      nullptr);
}

void W::NimblyAfterReloadValue() {
  // Takes the record from the cache again, since the cached one may have been replaced since the
  // opening. Without the wrapper the record already held is drawn.
  if (NimblyHttpWrapper* h = Holder()) signInitResp = h->signCache.signInitResp;
  InitValue();
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OncloseNimblyClick); }

void W::OncloseNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

// Only hides the panel; the reward was already claimed when the panel appeared.
void W::OnSureBtnNimblyClick(plat::SceneObject*) { widget_steps::SetShown(rewardPanel.get(), false); }

// ---- the month ----

void W::InitValue() {
  if (NimblySignRewardScrollList* l = signRewardScrollList.get()) {
    std::vector<std::shared_ptr<SignReward>> rows;
    // Without a record the list is emptied rather than left with old rows, and the month below
    // falls back to 0.
    if (signInitResp)
      for (const auto& r : signInitResp->signRewards)
        if (r) rows.push_back(r);
    l->UpdateList(std::move(rows), 0, false);
    l->Reposition();
  }
  widget_steps::SetText(month, StringFormatArgs(SysDelegate::Localised("signmonth"), signInitResp ? signInitResp->month : 0));
  BindValue();
}

void W::BindValue() {
  // Stands in for a missing record or total, so the code below needs no null branches; its empty
  // item list hides the cells. Static, so the reference to it stays valid.
  static const TotalSignReward kNone;
  const TotalSignReward& total = signInitResp && signInitResp->totalSignReward ? *signInitResp->totalSignReward : kNone;
  // A missing reward, or one without a name or count, leaves its cell hidden.
  for (size_t i = 0; i < totalRewardProps.size(); ++i) {
    NimblyPayGiftItemRewardProp* cell = totalRewardProps[i].get();
    if (!cell) continue;
    // The loop runs over the cells, not the rewards: with four cells and three rewards the last
    // cell is hidden, and a fifth reward would not be shown.
    const std::shared_ptr<NimblyRewardItem> item = i < total.rewarItemList.size() ? total.rewarItemList[i] : nullptr;
    if (item) {
      cell->sceneObject()->SetActive(true);
      cell->NimblyBindValue(item, true);
    } else {
      cell->sceneObject()->SetActive(false);
    }
  }
  // Uses the same status test as OnTotalSignBtnNimblyClick, so the button is enabled just when a
  // click would send the claim. Keep the two in step.
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(totalRewardBtn.get(), total.status == 1, false);
  widget_steps::SetText(totalRewardCount, StringFormatArgs(kCount, total.currentDay, total.needDay));
}

// ---- signing ----

std::shared_ptr<NimblyRewardItem> W::getRewardItem(const SignReward& reward) {
  // Works on a copy, because the doubling below would otherwise change the count in the shared
  // record.
  auto item = std::make_shared<NimblyRewardItem>();
  if (reward.rewardItem) item->CopyFrom(*reward.rewardItem);
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  // With a `vipLevel` of 3 and a count of 10, a player at VIP 3 or above sees 20 and one at VIP 2
  // sees 10. A `vipLevel` of 0 means no doubling, and so does an unknown player. This affects only
  // the item shown.
  if (reward.vipLevel > 0 && player && player->VipLevel >= reward.vipLevel) item->count *= 2;
  return item;
}

void W::ShowReward(const std::shared_ptr<NimblyRewardItem>& item) {
  widget_steps::SetShown(rewardPanel.get(), true);
  if (NimblyRewardItemProp* cell = rewardItemProp.get()) cell->BindValue(item, false);
  // Items with this prefix are also passed to the destiny helper, after the panel has been filled.
  if (item && item->itemName.starts_with("wujiang_")) NimblyDestinyHelper::NimblyShowUnlockedDestines({item->itemName});
}

void W::OnSignBtnNimblyClick(const std::shared_ptr<SignReward>& reward) {
  // Only a row with status 1 can be signed; clicks on other rows do nothing.
  if (!reward || reward->signStatus != 1) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Read before the request so that the callback can tell how much gold the signing brought.
  const int32_t goldBefore = GoldNow();
  plat::LiveRef<W> self(this);
  h->NimblySignToday(
      reward->day,
      [self, reward, goldBefore](bool success) {
        W* w = self.get();
        if (!w || !success) return;
        NimblyHttpWrapper* holder = Holder();
        const NimblyPlayerInfo* player = holder ? holder->NimblyPlayerInfo().get() : nullptr;
        // With 200 gold before and 260 now, 60 is reported. Equal or lower gold reports nothing.
        if (player && player->gold > goldBefore)
          if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(holder->NimblyserverDbName, holder->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, kHostReason, player->gold);
        // The signed row is updated by itself, without rebuilding the list; BindValue then
        // refreshes the total section, whose day count may have moved.
        if (NimblySignRewardScrollList* l = w->signRewardScrollList.get()) l->NimblyUpdateValue(reward);
        w->BindValue();
        // The item is composed only now, so the doubling follows the player's VIP level at the
        // time of the reply.
        w->ShowReward(getRewardItem(*reward));
      },
      nullptr);
}

void W::OnTotalSignBtnNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<TotalSignReward> total = signInitResp ? signInitResp->totalSignReward : nullptr;
  // Repeats the button's condition, so a click that still arrives in another status sends nothing.
  if (!total || total->status != 1) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Copies: the reply's next reward may be merged into the cached items.
  std::vector<std::shared_ptr<NimblyRewardItem>> claimed;
  for (const auto& r : total->rewarItemList) {
    if (!r) continue;
    auto copy = std::make_shared<NimblyRewardItem>();
    copy->CopyFrom(*r);
    claimed.push_back(std::move(copy));
  }
  // Taken before the request, so the popup receives the generals owned before this reward.
  std::vector<std::string> names = daily_tasks::GeneralNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetTotalSignReward(
      [self, claimed, names](bool success) {
        W* w = self.get();
        if (!w || !success) return;
        // Redraws the cells and button from the record before the popup opens; the popup uses the
        // copies, so it still shows what was claimed.
        w->BindValue();
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), claimed, names,
            [self](plat::SceneObject* view) {
              // Keeps the view so that the next claim hands it back to ShowReceivedItemView; a
              // null view leaves the stored one in place.
              if (W* win = self.get(); win && view) win->viewObj = view;
            },
            true);
      },
      nullptr);
}
