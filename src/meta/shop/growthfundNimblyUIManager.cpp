/*
 * Lists the growth fund's level rows behind a row for the purchase itself, and lets the player buy
 * the fund or claim a row's gold. Loading copies the cached fund into growthFundResp, adds the
 * purchase row and hands the record to the catalogue, whose answer fills the list. A click checks
 * the row's status and the player's level before it asks the server; a success updates the row's
 * record, shows the gold and lists the rows again. A row's status is 0 before the purchase, 1 when
 * it can be claimed and 2 once received. SetUp has to run before loading, as it finds the widgets.
 */
#include "meta/shop/growthfundNimblyUIManager.h"

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/shop/RewardHubClaims.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/GiftRequests.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using G = growthfundNimblyUIManager;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Falls back to 0 without player info, so that rows above level 0 then count as not reached.
int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
}

}  // namespace

// ---- rows ----

void NimblyGrowthFundProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  btnBg = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  count = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  desp = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  btnDesp = plat::ui::At<plat::ui::Label>(o, "labels", 2);
}

void NimblyGrowthFundProp::NimblyDoBindValue(const GrowthFundRow& row) {
  if (!row) return;
  using T = NimblyGrowthFundTbl;
  // A level without a table row is drawn without its description, icon and frame.
  const std::string key = std::to_string(row->level);
  SetText(desp, ResTableFullNameWrapper::GetItem(T::tblName, key, T::desp).value_or(std::string()));
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(ResTableFullNameWrapper::GetItem(T::tblName, key, T::icon).value_or(std::string()));
  if (plat::ui::Sprite* f = frame.get()) {
    const auto quality = ResTableFullNameWrapper::GetItem(T::tblName, key, T::quality);
    // The number is read only when the cell exists; otherwise the frame is bound with quality 0.
    NimblyStarHelper::NimblyBindItemFrame(f, quality ? ResTableFullNameWrapper::GetIntItem(T::tblName, key, T::quality) : 0, true);
  }
  SetText(count, "x" + std::to_string(row->gold));
  // The level counts as well as the status: a row of level 30 with status 1 falls to the last
  // branch for a player at level 25 and reads as not receivable. The purchase row has level 0, so
  // a player at level 0 or above has reached it.
  const bool reached = PlayerLevel() >= row->level;
  plat::SceneObject* bg = btnBg ? btnBg->sceneObject() : nullptr;
  if (row->status == 1 && reached) {
    SetShown(bg, true);
    btnBg->SetSpriteName(NimblyButtonHelper::kEnableSprite);
    SetText(btnDesp, L("gift_CAN_RECEIVE"));
  } else if (row->status == 2 && reached) {
    // A received row keeps its caption but loses the button background. A row can be bound again
    // in another state, so each branch sets the background's visibility anew.
    SetShown(bg, false);
    SetText(btnDesp, L("gift_RECEIVED"));
  } else {
    SetShown(bg, true);
    if (plat::ui::Sprite* b = btnBg.get()) b->SetSpriteName(NimblyButtonHelper::kDisableSprite);
    SetText(btnDesp, L("gift_CANNOT_RECEIVE"));
  }
}

// ---- the panel ----

void G::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  // Both click handlers test this reference, so a click that arrives after the panel is gone does
  // nothing.
  plat::LiveRef<G> self(this);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) {
    NimblyGrowthFundList* list = l->GetOrAddComponent<NimblyGrowthFundList>();
    growthFundList = list;
    list->OnDetailNimblyClick([self](const GrowthFundRow& row) {
      if (G* p = self.get()) p->OnGrowthFundItemNimblyClick(row);
    });
  }
  fundDesp = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  buyBtnLb = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) {
    buyBtn = c->sceneObject();
    c->onClick = [self](plat::SceneObject* s) {
      if (G* p = self.get()) p->OnPayBtnNimblyClick(s);
    };
  }
}

void G::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyGiftItem> giftItem = h ? h->NimblyGetGrowthFundGiftItem() : nullptr;
  // NimblyInitGrowthFund stands first because it also fills growthFundResp, which the rest of the
  // method reads; it therefore runs even when there is no recharge item.
  if (!NimblyInitGrowthFund() || !giftItem) {
    Debuger::Log("growth fund: no cached fund or recharge item; the panel lists nothing", LogLevel::Warning);
    if (NimblyGrowthFundList* list = growthFundList.get()) list->UpdateList(std::vector<GrowthFundRow>{}, 0, false);
    SetText(fundDesp, std::string());
    SetText(buyBtnLb, L("growthfund_pay"));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(buyBtn.get(), false);
    return;
  }
  // The purchase row takes its gold from the recharge item's count and gets status 2 or 0 but not
  // 1, so a click on it ends in a toast and sends no claim. With a count of 1000 and a bought fund
  // it reads "x1000" and received.
  auto buy = std::make_shared<NimblyGrowthFundLevelItem>();
  buy->level = 0;
  buy->gold = giftItem->count;
  buy->status = growthFundResp->isBought ? 2 : 0;
  // Inserted before the bind, because the bind hands this record to the catalogue for listing.
  growthFundResp->levelItems.insert(growthFundResp->levelItems.begin(), buy);
  NimblyBindGrowthFund(giftItem);
}

bool G::NimblyInitGrowthFund() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The callback captures this local by reference, so it has to run before the request call
  // returns.
  bool found = false;
  if (h)
    h->NimblyInitGrowthFund(
        [this, &found](std::shared_ptr<NimblyGrowthFundResp> first) {
          if (!first) return;
          // Copied and not shared, so that the purchase row inserted later stays out of the cached
          // record's own list.
          growthFundResp->CopyFrom(*first);
          found = true;
        },
        nullptr);
  return found;
}

void G::NimblyBindGrowthFund(const std::shared_ptr<NimblyGiftItem>& giftItem) {
  BindGrowthFundList(growthFundResp);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(buyBtn.get(), !growthFundResp->isBought);
  SetText(buyBtnLb, L(growthFundResp->isBought ? "VIPGift_IsBuy" : "growthfund_pay"));
  // The price fills placeholder {0} of the text and the gold count fills {1}.
  if (giftItem) SetText(fundDesp, StringFormatArgs(L("growthfunddesp"), giftItem->price, giftItem->count));
}

void G::BindGrowthFundList(const std::shared_ptr<NimblyGrowthFundResp>& resp) {
  NimblyGrowthFundList* list = growthFundList.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!list || !h) return;
  std::vector<GrowthFundRow> rows;
  // A null answer lists no rows, and null entries are dropped before they reach the list.
  if (auto* listed = h->NimblyGetGrowthFundItems(resp))
    for (const auto& r : *listed)
      if (r) rows.push_back(r);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void G::OnGrowthFundItemNimblyClick(const GrowthFundRow& item) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!item || !h) return;
  const bool reached = PlayerLevel() >= item->level;
  // The status is tested before the level, so an unbought row of level 30 reports the missing
  // purchase even to a player at level 25. A status outside 0 to 2 ends without a toast.
  if (item->status == 2) return ClaimToast("growthfundreceived");
  if (item->status == 0) return ClaimToast("growthfundnotbought");
  if (item->status == 1 && !reached) return ClaimToast("growthfundlevelnotenough");
  if (item->status != 1) return;
  // Taken before the request and carried into the reply by value, so that the report and the popup
  // use the notes from before the claim.
  ClaimNotes notes = ClaimNotes::Take();
  const int32_t level = item->level;
  // Copied now because the reply can overwrite the row's record, while the popup needs the gold as
  // it was at the click.
  const int32_t gold = item->gold;
  plat::LiveRef<G> self(this);
  h->NimblyRewardGrowthFund(
      growthFundResp->id, level,
      [self, level, gold, notes](std::shared_ptr<NimblyRewardGrowthFundResp> r) {
        G* p = self.get();
        if (!p || !r || !r->success) return;
        // A claim at level 30 is reported as "GrowthFund_30".
        notes.ReportGain(StringFormatArgs("GrowthFund_{0}", level));
        if (NimblyGrowthFundList* list = p->growthFundList.get()) {
          std::shared_ptr<NimblyGrowthFundLevelItem> merged;
          if (r->resp)
            for (const auto& row : r->resp->levelItems)
              if (row && row->level == level) merged = row;
          for (plat::SceneObject* o : list->items)
            if (auto* row = o->GetComponent<NimblyGrowthFundProp>(); row && row->val && row->val->level == level) {
              // Copies into the existing record and keeps its pointer, so that everything sharing
              // the record sees the new status. Without a matching row in the reply the old values
              // are drawn again.
              if (merged) row->val->CopyFrom(*merged);
              row->NimblyRefresh();
              break;
            }
        }
        // The popup shows the row's gold whatever else the reply carries.
        auto money = std::make_shared<NimblyRewardItem>();
        money->itemName = "money_gold";
        money->count = gold;
        ShowClaimPopup(p->sceneObject(), &p->viewObj, plat::LiveRef<plat::Component>(p), {money}, notes.names, true);
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
        p->BindGrowthFundList(p->growthFundResp);
        // Runs last, when the row's record already carries what the reply brought.
        if (p->onUpdate) p->onUpdate();
      },
      nullptr);
}

void G::OnPayBtnNimblyClick(plat::SceneObject* sender) {
  // The purchase is not made here: the click is passed to the top bar, and the panel's own state
  // stays as it is.
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->AddGold(sender);
}
