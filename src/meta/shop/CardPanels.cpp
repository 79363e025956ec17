/*
 * Draws the month card and lifetime card panels of the reward hub, with the welfare rows listed in
 * the month card panel, and sends their claims. Each panel holds one card record: loading binds it
 * again if there is one and fetches it otherwise. A claim reply may bring a newer record, which
 * replaces the held one before the panel is redrawn and the reward popup opens. Clicks and server
 * replies reach a panel through a live ref, so they do nothing once it is gone. Register enters
 * both panels in the hub's table.
 */
#include "meta/shop/CardPanels.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/shop/RewardHubClaims.h"
#include "meta/shop/jiangliNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CardRequests.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using M = monthcardNimblyUIManager;
using LT = LifeTimeCardNimblyUIManager;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Routes a click on receiver to a member of the panel. The wrapper is reused if present and its
// action overwritten, so binding twice does not call the handler twice. A null receiver is
// accepted, which lets callers pass lookups unchecked.
template <class P>
void Click(P* panel, plat::SceneObject* receiver, void (P::*handler)(plat::SceneObject*)) {
  if (!receiver) return;
  plat::LiveRef<P> self(panel);
  receiver->GetOrAddComponent<OnClickWrapper>()->onClick = [self, handler](plat::SceneObject* s) {
    if (P* p = self.get()) (p->*handler)(s);
  };
}

// The array's size decides how many objects are taken: four cells from 0 use objects 0 to 3. A
// missing object leaves its cell's ref empty, and the later ones keep their places.
template <size_t N>
void TakeCells(plat::SceneObject* o, std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, N>& cells, size_t from = 0) {
  for (size_t i = 0; i < N; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", from + i)) cells[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

void OpenPay(plat::SceneObject* sender) {
  // Recharging goes through the top bar; without a bar the click has no effect.
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->AddGold(sender);
}

void OpenGiftWindow(plat::SceneObject* sender, const char* window) {
  if (UIController* c = UIController::instance()) c->ShowWindow(sender, window, std::nullopt, true, nullptr);
}

// The texture shows name; with onlyOnChange a texture already showing it is left as it is.
void ShowTexture(plat::ui::Texture* t, const std::string& name, bool onlyOnChange) {
  if (!t || (onlyOnChange && t->textureName() == name)) return;
  t->SetTextureName(name);
}

}  // namespace

// ---- welfare rows ----

void NimblyWelfareRewardItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  progressLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  btnDesp = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  TakeCells(o, rewardList);
  getBtn = plat::ui::ObjectAt(o, "objects", 2);
  btnBg = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
}

void NimblyWelfareRewardItemProp::NimblyDoBindValue(const WelfareRow& row) {
  // A null row leaves the cell showing what it showed before.
  if (!row) return;
  // The count is capped at the goal: a goal of 10 with 13 bought passes 10, 10, 10, and with 4
  // bought 10, 4, 10.
  SetText(progressLabel, StringFormatArgs(L("monthcard_welfareBuyProgress"), row->needCount,
                                          std::min(row->curCount, row->needCount), row->needCount));
  // A row with fewer than two rewards hides the cell left over.
  NimblyPayGiftItemRewardProp::BindCells(rewardList, row->items, true);
  // The defaults serve status 0 and any unknown status, so only 1 and 2 need a case.
  const char* caption = "gift_CANNOT_RECEIVE";
  const char* sprite = NimblyButtonHelper::kDisableSprite;
  if (row->status == 1) {
    caption = "gift_CAN_RECEIVE";
    sprite = NimblyButtonHelper::kEnableSprite;
  } else if (row->status == 2) {
    caption = "gift_RECEIVED";
    sprite = "";
  }
  SetText(btnDesp, L(caption));
  if (plat::ui::Sprite* s = btnBg.get()) s->SetSpriteName(sprite);
  NimblyButtonHelper::NimblySetButtonEnabled(getBtn.get(), row->status == 1);
}

// ---- the month card panel ----

int32_t& M::pageIndex() {
  // One index shared by all objects of this panel for as long as the program runs. It is returned
  // by reference so that NimblyOnPageChanged can write it; NimblyLoadValue reads it to restore the
  // page.
  static int32_t index = 0;
  return index;
}

void M::Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
  ShowOnFirstTab<M>(parent, obj, kAssetName, std::move(update), std::move(cacheObj), {NimblyWelfareRewardList::kRowAsset});
}

void M::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  lbBtn = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  remainDay = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  monthcardCount = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  TakeCells(o, rewards);
  xufei = plat::ui::ObjectAt(o, "objects", 4);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 5)) {
    NimblyWelfareRewardList* list = l->GetOrAddComponent<NimblyWelfareRewardList>();
    welfareList = list;
    plat::LiveRef<M> self(this);
    // The list reports a click with the row's data, and the claim is sent from the panel because
    // it needs the card record too.
    list->OnBtnNimblyClick([self](const WelfareRow& row) {
      if (M* p = self.get()) p->OnGetBtnNimblyClick(row);
    });
  }
  monthCardHint = plat::ui::ObjectAt(o, "objects", 6);
  welfareHint = plat::ui::ObjectAt(o, "objects", 7);
  btnLingqu = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  lingquBtn = plat::ui::ObjectAt(o, "clicks", 0);
  checkBtn = plat::ui::ObjectAt(o, "clicks", 1);
  Click(this, lingquBtn.get(), &M::OnLingquBtnNimblyClick);
  Click(this, checkBtn.get(), &M::NimblyOnCheckBtnClick);
  // The recharge button is found by its name in the asset.
  Click(this, o->Find(kPayBtn), &M::OnPayBtnNimblyClick);
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = pageTable.get()) {
    plat::LiveRef<M> self(this);
    // Only the index is kept; it outlives this panel object through pageIndex.
    t->doOnShow = [self](int32_t index, plat::SceneObject* target) {
      if (M* p = self.get()) p->NimblyOnPageChanged(index, target);
    };
  }
  texture = plat::ui::At<plat::ui::Texture>(o, "textures", 0);
  fx = plat::ui::At<UI3DFX>(o, "effects", 0);
}

void M::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  // A held record is drawn without asking the server.
  if (monthCardResp) NimblyBindMonthCard();
  else NimblyInitMonthCard();
  if (UIPageTable* t = pageTable.get()) t->Check(pageIndex(), false);
}

void M::NimblyInitMonthCard() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<M> self(this);
  // Nothing is bound until the callback runs, and it may bring a null record, which
  // NimblyBindMonthCard replaces.
  h->NimblyRefreshMonthCard(
      [self](std::shared_ptr<NimblyMonthCardResp> cached) {
        M* p = self.get();
        if (!p) return;
        p->monthCardResp = std::move(cached);
        p->NimblyBindMonthCard();
      },
      nullptr);
}

void M::NimblyBindMonthCard() {
  // A player without a card record is drawn as one without a card.
  if (!monthCardResp) {
    monthCardResp = std::make_shared<NimblyMonthCardResp>();
    // Below zero means no card. With 0 the panel would show an expired card and offer renewal
    // instead of purchase.
    monthCardResp->remainDays = -1;
  }
  NimblyPayGiftItemRewardProp::BindCells(rewards, monthCardResp->rewardItemList, false);
  NimblyLoadMonthCard();
  NimblyBindWelfareGift();
}

// Redraws what depends on the card's state but not the reward cells or welfare rows, so a daily
// claim can call it alone. Remaining days of -1 show the buy caption, 0 shows "0/30" with renewal,
// and 12 shows "12/30" with a claim button that is enabled until today's reward is received.
void M::NimblyLoadMonthCard() {
  if (!monthCardResp) return;
  const NimblyMonthCardResp& c = *monthCardResp;
  SetText(monthcardCount, std::to_string(c.count));
  SetShown(welfareHint.get(), NimblyHasWelfareReward());
  if (c.remainDays < 0) {
    SetText(lbBtn, L("monthCard_buy"));
    NimblyButtonHelper::NimblySetButtonEnabledYellow(btnLingqu.get(), true);
    SetShown(xufei.get(), false);
  } else {
    SetShown(xufei.get(), true);
    SetText(remainDay, StringFormatArgs("{0}/30", c.remainDays));
    if (c.remainDays != 0) {
      SetText(lbBtn, L("monthCard_lingqu"));
      NimblyButtonHelper::NimblySetButtonEnabledYellow(btnLingqu.get(), !c.received);
    } else {
      SetText(lbBtn, L("monthCard_xufei"));
      NimblyButtonHelper::NimblySetButtonEnabledYellow(btnLingqu.get(), true);
    }
  }
  SetShown(monthCardHint.get(), NimblyMonthCardHint());
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const bool gift = h && h->NimblyShowMonthCardGift();
  // This runs again after each claim, so the texture is set only when its name changes.
  ShowTexture(texture.get(), gift ? "ui_background_yueka_01" : "ui_background_yueka", true);
  SetShown(checkBtn.get(), gift);
  if (UI3DFX* f = fx.get()) {
    if (gift) f->Play(nullptr);
    else f->Stop();
  }
}

void M::NimblyBindWelfareGift() {
  NimblyWelfareRewardList* list = welfareList.get();
  if (!list || !monthCardResp) return;
  std::vector<WelfareRow> rows;
  for (const auto& r : monthCardResp->items)
    if (r) rows.push_back(r);
  list->UpdateList(NimblySortList(rows), 0, false);
  list->Reposition();
}

void M::NimblyOnPageChanged(int32_t index, plat::SceneObject*) { pageIndex() = index; }

// Reads the record's own list rather than the filtered one, hence the null check on each row.
bool M::NimblyHasWelfareReward() const {
  if (!monthCardResp) return false;
  return std::any_of(monthCardResp->items.begin(), monthCardResp->items.end(), [](const WelfareRow& r) { return r && r->status == 1; });
}

bool M::NimblyMonthCardHint() const { return monthCardResp && (!monthCardResp->received || monthCardResp->monthCardGiftStatus == 1); }

// Sorts in place and returns the same list. Claimable rows come first, then unreached, then
// received, then any other status; within a status the smaller goal leads, and ties keep their
// order. Rows given as status/goal 2/1, 0/10, 1/5, 0/3 become 1/5, 0/3, 0/10, 2/1.
std::vector<WelfareRow>& M::NimblySortList(std::vector<WelfareRow>& list) {
  auto rank = [](int32_t status) { return status == 1 ? 0 : status == 0 ? 1 : status == 2 ? 2 : 3; };
  std::stable_sort(list.begin(), list.end(), [rank](const WelfareRow& a, const WelfareRow& b) {
    if (rank(a->status) != rank(b->status)) return rank(a->status) < rank(b->status);
    return a->needCount < b->needCount;
  });
  return list;
}

void M::OnLingquBtnNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !monthCardResp) return;
  // Both no card (-1) and an expired one (0) lead to recharging, matching the buy and renew
  // captions.
  if (monthCardResp->remainDays < 1) return OpenPay(sender);
  // Taken before the request so that the notes describe the player as he was before the reward.
  ClaimNotes notes = ClaimNotes::Take();
  plat::LiveRef<M> self(this);
  h->NimblyGetMonthCard(
      monthCardResp->id,
      [self, notes](std::shared_ptr<NimblyRewardMonthCardResp> r) {
        M* p = self.get();
        // A refused claim leaves the panel as it was.
        if (!p || !r || !r->status) return;
        notes.ReportGain("MonthCard");
        // Must precede the redraw and the popup, which both read the held record. A reply without
        // a card keeps the old one, so the popup still has a reward list.
        if (r->monthCard) p->monthCardResp = r->monthCard;
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        p->NimblyLoadMonthCard();
        ShowClaimPopup(p->sceneObject(), &p->viewObj, plat::LiveRef<plat::Component>(p), p->monthCardResp->rewardItemList,
                       notes.names, true);
      },
      nullptr);
}

void M::OnGetBtnNimblyClick(const WelfareRow& val) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !val) return;
  ClaimNotes notes = ClaimNotes::Take();
  // A card with 0 days left passes here, unlike in the daily claim; only a player without a card
  // is told to buy one.
  if (!monthCardResp || monthCardResp->remainDays < 0) return ClaimToast("monthCard_needbuy");
  plat::LiveRef<M> self(this);
  h->NimblyGetWelfareReward(
      val->id,
      [self, val, notes](std::shared_ptr<NimblyRewardWelfareResp> r) {
        M* p = self.get();
        if (!p || !r || !r->status) return;
        // The new record may hold other row objects. val was captured by value, so the popup below
        // still lists the rewards of the row that was clicked.
        if (r->monthCard) p->monthCardResp = r->monthCard;
        p->NimblyBindWelfareGift();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
        if (p->onUpdate) p->onUpdate();
        ShowClaimPopup(p->sceneObject(), &p->viewObj, plat::LiveRef<plat::Component>(p), val->items, notes.names, true);
      },
      nullptr);
}

void M::NimblyOnCheckBtnClick(plat::SceneObject* sender) { OpenGiftWindow(sender, kGiftWindow); }

void M::OnPayBtnNimblyClick(plat::SceneObject* sender) { OpenPay(sender); }

// ---- the lifetime card panel ----

void LT::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  TakeCells(o, rewards);
  btnLingqu = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  lbBtn = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  lingquBtn = plat::ui::ObjectAt(o, "clicks", 0);
  checkBtn = plat::ui::ObjectAt(o, "clicks", 1);
  Click(this, lingquBtn.get(), &LT::OnLingquBtnNimblyClick);
  Click(this, checkBtn.get(), &LT::NimblyOnCheckBtnClick);
  texture = plat::ui::At<plat::ui::Texture>(o, "textures", 0);
  fx = plat::ui::At<UI3DFX>(o, "effects", 0);
}

void LT::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  if (myResp) NimblyBindLifeTimeCard();
  else NimblyInitLifeTimeCard();
}

void LT::NimblyInitLifeTimeCard() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The cached card at once.
  h->InitLifeTimeCard([this](std::shared_ptr<LifeTimeCardResp> cached) { myResp = std::move(cached); }, nullptr);
  // Drawn without waiting for the server; a null record shows as a card not yet bought.
  NimblyBindLifeTimeCard();
  // The server once per panel object.
  if (!refreshLifeTimeCard) return;
  plat::LiveRef<LT> self(this);
  h->RefreshLifeTimeCard(
      [self](std::shared_ptr<LifeTimeCardResp> cached) {
        LT* p = self.get();
        if (!p) return;
        p->myResp = std::move(cached);
        p->NimblyBindLifeTimeCard();
        p->refreshLifeTimeCard = false;
      },
      nullptr);
}

void LT::NimblyBindLifeTimeCard() {
  // An empty list stands in when there is no record.
  static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
  NimblyPayGiftItemRewardProp::BindCells(rewards, myResp ? myResp->rewardItemList : kNone, false);
  NimblyLoadLifeTimeCard();
}

void LT::NimblyLoadLifeTimeCard() {
  // A missing record counts as not bought, which also guards the read of received below. A bought
  // card's button is enabled until the reward is received; an unbought card's is always enabled,
  // as it leads to recharging.
  const bool bought = myResp && myResp->isbuy;
  if (bought) {
    SetText(lbBtn, L("monthCard_lingqu"));
    NimblyButtonHelper::NimblySetButtonEnabledYellow(btnLingqu.get(), !myResp->received);
  } else {
    SetText(lbBtn, L("monthCard_buy"));
    NimblyButtonHelper::NimblySetButtonEnabledYellow(btnLingqu.get(), true);
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const bool gift = h && h->ShowLifeTimeCardGift();
  ShowTexture(texture.get(), gift ? "ui_background_zhongshenka_01" : "ui_background_zhongshenka", false);
  SetShown(checkBtn.get(), gift);
  if (UI3DFX* f = fx.get(); f && gift) f->Play(nullptr);
}

void LT::OnLingquBtnNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The same test as in NimblyLoadLifeTimeCard, so the click does what the caption says.
  if (!myResp || !myResp->isbuy) return OpenPay(sender);
  ClaimNotes notes = ClaimNotes::Take();
  plat::LiveRef<LT> self(this);
  h->GetLifeTimeCard(
      [self, notes](std::shared_ptr<RewardLifeTimeCardResp> r) {
        LT* p = self.get();
        if (!p || !r || !r->status) return;
        notes.ReportGain("LifeTimeCard");
        // Replaced before the redraw, so the button follows the received state the reply carries.
        if (r->lifeTimeCard) p->myResp = r->lifeTimeCard;
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        p->NimblyLoadLifeTimeCard();
        ShowClaimPopup(p->sceneObject(), &p->viewObj, plat::LiveRef<plat::Component>(p), p->myResp->rewardItemList,
                       notes.names, true);
      },
      nullptr);
}

void LT::NimblyOnCheckBtnClick(plat::SceneObject* sender) { OpenGiftWindow(sender, kGiftWindow); }

namespace card_panels {

// Each entry number is tied to the function that shows its panel. The month card has its own Show
// because it opens on its first tab and passes the row asset along; the lifetime card needs
// neither, so a lambda just adds its asset name to ShowPanel.
void Register() {
  JiangLiPanels::Register(M::kEntry, &M::Show);
  JiangLiPanels::Register(LT::kEntry, [](plat::SceneObject* parent, plat::SceneObject* obj, LT::Update update, LT::CacheObj cacheObj) {
    LT::ShowPanel(parent, obj, LT::kAssetName, std::move(update), std::move(cacheObj));
  });
}

}  // namespace card_panels
