/*
 * Runs the VIP gift panel, which shows one claimable gift for the player and a list of offers
 * bought with gold, one VIP level each. NimblyLoadValue copies the cached offers, trims them by
 * the player's level, fetches the gift and restores the page. A click on a row travels through the
 * list to the panel, which asks for confirmation before it sends the purchase. Claim and purchase
 * both end in a server reply that redraws from giftList or vipGiftResp, the state that all drawing
 * reads, and then tells the owner through onUpdate.
 */
#include "meta/shop/vipgiftNimblyUIManager.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/shop/RewardHubClaims.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CardRequests.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using V = vipgiftNimblyUIManager;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Falls back to 0 when the wrapper or the player record is absent, so callers treat a player who
// isn't loaded like one without VIP.
int32_t PlayerVip() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
}

}  // namespace

// ---- offer rows ----

void NimblyVIPGiftItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::ObjectAt(o, "objects", 4);
  oriPrice = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nowPrice = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  btnLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  lbTitle = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  btnIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  // The reward cells share the "objects" list with the button at index 4, so items may hold at
  // most four cells.
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

void NimblyVIPGiftItemProp::NimblyDoBindValue(const VipOffer& row) {
  if (!row) return;
  NimblyPayGiftItemRewardProp::BindCells(items, row->rewardItems, true);
  SetText(oriPrice, std::to_string(row->oriPrice));
  SetText(nowPrice, std::to_string(row->nowPrice));
  auto button = [this](bool enabled, const char* caption) {
    NimblyButtonHelper::NimblySetButtonEnabled(btnGet.get(), enabled, NimblyButtonHelper::kEnableSprite,
                                               NimblyButtonHelper::kDisableSprite);
    NimblyBtnTitle(caption);
  };
  // Status 2 is already bought, 1 can be bought and 0 can't be bought yet; only 1 enables the
  // button. Any other value leaves the button and its caption as they were.
  if (row->status == 2) button(false, "VIPGift_IsBuy");
  else if (row->status == 1) button(true, "VIPGift_Buy");
  else if (row->status == 0) button(false, "VIPGift_CanNotBuy");
  SetText(lbTitle, StringFormatArgs(L("VIPGiftTitle"), row->vipLevel));
}

// ---- the panel ----

int32_t& V::pageIndex() {
  // A function static belongs to no single panel, so the chosen page outlives the panel and the
  // next load can restore it.
  static int32_t index = 0;
  return index;
}

void V::Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
  ShowOnFirstTab<V>(parent, obj, kAssetName, std::move(update), std::move(cacheObj), {NimblyVIPGiftList::kRowAsset});
}

// Returns the index of the last limit that vip reaches, or -1 when it reaches none. The loop
// doesn't stop at the first limit missed, so ascending limits are what make the result a level
// bracket. With limits {1, 4, 8}, VIP 5 gives 1 and VIP 0 gives -1.
int32_t V::LimitIndex(const std::vector<int32_t>& limits, int32_t vip) {
  int32_t k = -1;
  for (size_t i = 0; i < limits.size(); ++i)
    if (vip >= limits[i]) k = static_cast<int32_t>(i);
  return k;
}

void V::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  vipLevel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  lingqulabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  // These cells also come from the start of "objects", where 4 is the offer list and 5 and 6 are
  // the hints, so vipRewards must stay within four entries.
  for (size_t i = 0; i < vipRewards.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) vipRewards[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  // The handlers below are stored in other objects and may run after the panel is gone. Each one
  // goes through this reference and does nothing once it is empty.
  plat::LiveRef<V> self(this);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 4)) {
    NimblyVIPGiftList* list = l->GetOrAddComponent<NimblyVIPGiftList>();
    vipGiftList = list;
    list->OnBtnNimblyClick([self](const VipOffer& row) {
      if (V* p = self.get()) p->OnBuyVIPGiftNimblyClick(row);
    });
  }
  rewardHint = plat::ui::ObjectAt(o, "objects", 5);
  giftHint = plat::ui::ObjectAt(o, "objects", 6);
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) {
    vipLingqu = c->sceneObject();
    c->onClick = [self](plat::SceneObject* s) {
      if (V* p = self.get()) p->OnVipLingquBtnNimblyClick(s);
    };
  }
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 1)) {
    payBtn = c->sceneObject();
    c->onClick = [self](plat::SceneObject* s) {
      if (V* p = self.get()) p->OnPayBtnNimblyClick(s);
    };
  }
  // The rights button is found by its name in the asset.
  if (plat::SceneObject* b = o->Find(kVIPRightBtn))
    b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* s) {
      if (V* p = self.get()) p->OnVIPRightBtnNimblyClick(s);
    };
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* target) {
      if (V* p = self.get()) p->NimblyOnPageChanged(index, target);
    };
}

void V::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  vipLimitShow = h->NimblySysInfo() ? h->NimblySysInfo()->vipLimitShow : std::vector<int32_t>{};
  const int32_t k = LimitIndex(vipLimitShow, PlayerVip());
  // The cache's sorted offers, trimmed on the panel's own copy.
  giftList.clear();
  if (auto* cached = h->NimblyGetVIPLevelGiftItems())
    for (const auto& r : *cached)
      if (r) giftList.push_back(r);
  // Offers and limits are matched by position: k = 1 keeps the first two offers. At -1 the whole
  // list stays. The test is needed because -1 cast to size_t plus 1 wraps to 0, which would empty
  // the list.
  if (k != -1 && giftList.size() > static_cast<size_t>(k) + 1) giftList.resize(static_cast<size_t>(k) + 1);
  NimblyInitVIPGift();
  if (UIPageTable* t = pageTable.get()) t->Check(pageIndex(), false);
}

void V::NimblyInitVIPGift() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Cleared first, so that a call which delivers nothing binds as "no gift" instead of showing the
  // previous response.
  vipGiftResp = nullptr;
  if (h) h->NimblyInitVIPGift([this](std::shared_ptr<NimblyVIPGiftResp> cached) { vipGiftResp = std::move(cached); }, nullptr);
  NimblyBindVIPGift();
}

void V::NimblyBindVIPGift() {
  if (!enabled() || !sceneObject()->activeInHierarchy()) return;
  NimblyBindVipGiftList();
  static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
  NimblyPayGiftItemRewardProp::BindCells(vipRewards, vipGiftResp ? vipGiftResp->rewardItemList : kNone, false);
  NimblyLoadVIPGift();
}

void V::NimblyBindVipGiftList() {
  NimblyVIPGiftList* list = vipGiftList.get();
  if (!list) return;
  list->UpdateList(giftList, 0, false);
  list->Reposition();
}

void V::NimblyLoadVIPGift() {
  const int32_t vip = PlayerVip();
  // Without a response this is false, which turns off both the claim button and its hint. At VIP 0
  // the hint can still show while the button looks disabled.
  const bool unclaimed = vipGiftResp && !vipGiftResp->received;
  // VIP 0 is worded as level 1.
  SetText(vipLevel, StringFormatArgs(L("vipgift_level"), vip == 0 ? 1 : vip));
  // The collider stays on, so that a click at VIP 0 explains the refusal.
  NimblyButtonHelper::NimblySetButtonEnabled(vipLingqu.get(), unclaimed && vip > 0, NimblyButtonHelper::kEnableSprite,
                                             NimblyButtonHelper::kDisableSprite, true);
  SetShown(rewardHint.get(), unclaimed);
  // Looks at the trimmed list, so an offer cut off by the VIP limits doesn't light the hint.
  SetShown(giftHint.get(), std::any_of(giftList.begin(), giftList.end(), [](const VipOffer& r) { return r->status == 1; }));
}

void V::NimblyOnPageChanged(int32_t index, plat::SceneObject*) { pageIndex() = index; }

void V::OnVipLingquBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Tested before the response, so a VIP 0 player gets the explanation even when no gift is
  // loaded.
  if (PlayerVip() == 0) return ClaimToast("conquerVisit_tianziresp_3");
  if (!vipGiftResp || vipGiftResp->received) return;
  ClaimNotes notes = ClaimNotes::Take();
  plat::LiveRef<V> self(this);
  h->NimblyRewardVIPGift(
      [self, notes](std::shared_ptr<NimblyRewardVIPGiftResp> r) {
        V* p = self.get();
        if (!p || !r || !r->status) return;
        notes.ReportGain(StringFormatArgs("VIPGift_{0}", PlayerVip()));
        // Must be stored before NimblyLoadVIPGift below, which reads the received flag from it to
        // redraw the button and hint. A reply without a gift record keeps the current one.
        if (r->vipGiftResp) p->vipGiftResp = r->vipGiftResp;
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
        if (p->onUpdate) p->onUpdate();
        p->NimblyLoadVIPGift();
        ShowClaimPopup(p->sceneObject(), &p->viewObj, plat::LiveRef<plat::Component>(p), p->vipGiftResp->rewardItemList,
                       notes.names, true);
      },
      nullptr);
}

void V::OnBuyVIPGiftNimblyClick(const VipOffer& item) {
  // Rows that are bought or locked stop here, whatever their button looks like.
  if (!item || item->status != 1) return;
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar || !bar->CheckGold(item->nowPrice)) return;
  UIController* c = UIController::instance();
  UIManager* window = c ? c->uiManager.get() : nullptr;
  if (!window) return;
  plat::LiveRef<V> self(this);
  window->NimblyShowBuyCountAlertView(
      L("BuyTitle"), StringFormatArgs(L("VIPGiftBuyHint"), item->vipLevel), item->nowPrice, L("cancel"), [] {}, L("sure"),
      [self, item] {
        // The panel can disappear while the dialog is open and again while the request is under
        // way, so it is looked up here and once more in the reply.
        V* p = self.get();
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!p || !h) return;
        ClaimNotes notes = ClaimNotes::Take();
        const int32_t level = item->vipLevel;
        h->NimblyRewardVIPLevelGift(
            level,
            [self, item, level, notes](bool success) {
              V* q = self.get();
              // The merged offer redraws where it is; the list is sorted again at the next load.
              if (!q || !success) return;
              notes.ReportGain(StringFormatArgs("VIPLevelGift_{0}", level));
              ShowClaimPopup(q->sceneObject(), &q->viewObj, plat::LiveRef<plat::Component>(q), item->rewardItems, notes.names,
                             true);
              q->NimblyBindVipGiftList();
              if (q->onUpdate) q->onUpdate();
              if (NimblyTopWindowContent* t = NimblyTopWindowContent::instance()) t->UpdateValueWithOutOther();
            },
            nullptr);
      },
      false, "ui_com_yuanbao");
}

void V::OnPayBtnNimblyClick(plat::SceneObject* sender) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->AddGold(sender);
}

void V::OnVIPRightBtnNimblyClick(plat::SceneObject* sender) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->VIPRight(sender);
}
