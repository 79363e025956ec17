/*
 * Runs a tavern window where the player talks to the events on offer, buys more talks, and pays
 * for a drink or a feast to get a new set of events. The server's last reply, held in tavernResp,
 * is the shared state: requests replace or adjust it, and NimblyLoadValue repaints the counts,
 * prices and rows from it. A row hands its event back to the window, which opens the chat panel
 * or, with no talks left, the purchase dialog; confirming the chat sends the event stored in
 * curItem. Callbacks hold the window through a LiveRef and do nothing once it is gone. The widgets
 * must be looked up by NimblyInitOther before the first repaint.
 */
#include "generals/growth/TavernInviteNimblyUIManager.h"

#include <utility>

#include "core/CampaignDelegate.h"
#include "core/Format.h"
#include "core/PresentationDelegate.h"
#include "core/SocialMetaDelegate.h"
#include "generals/DetailSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "script/UIEventForLua.h"
#include "ui/DescProp.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::RealNow;
using generals_detail::RefreshCurrencyBar;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kHeadAtlas = "atlas_head";

// May be null, so callers test the result before using it.
NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }

bool IsGeneral(const TavernItem& e) { return e.eventId == NimblyTavernEventType::WuJiang; }
// An event without a reward gives an empty name, which the row's NimblyBindValue takes as a reason
// to hide itself.
std::string RewardName(const TavernItem& e) { return e.rewardItem ? e.rewardItem->itemName : std::string(); }
int32_t RewardCount(const TavernItem& e) { return e.rewardItem ? e.rewardItem->count : 0; }

std::string GiftName(const std::string& itemId) {
  return PresentationDelegate::swornGiftName(itemId);
}

// The currency bar answers when it exists; otherwise the session's own gold figure is compared,
// and a missing session or player record counts as not enough.
bool HasGold(int32_t need) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) return bar->CheckGold(need);
  NimblyHttpWrapper* h = Session();
  return h && h->playerInfo && h->playerInfo->gold >= need;
}
bool HasCurrency(bool gold, int32_t need) { return gold ? HasGold(need) : generals_detail::HasSilver(need); }

// The talk purchases the current VIP row allows; 0 without a row.
int32_t TalkAllowance() {
  NimblyHttpWrapper* h = Session();
  const auto row = h ? h->CurrentVIPBuyCount() : nullptr;
  return row ? row->tavernTalkCount : 0;
}

// The colour markup comes from the localised text, chosen by level: level 3 formats the text with
// "tavern_nameColor_3".
std::string Colour(int32_t eventLevel, const std::string& text) {
  return StringFormatArgs(L("tavern_nameColor_" + std::to_string(eventLevel)), text);
}

// The bond state of a general event's general.
std::string BondText(const TavernItem& e) {
  // A general without a record reads as stage 0. Once sworn, the text depends on the sworn level
  // (0 when swornInfo is missing) and the sex; before that, beforeSwornStage picks the number in
  // the key, so stage 2 reads "BeforeSworn_level2".
  const NimblyWuJiang* g = e.detail.get();
  if (!g) return L("BeforeSworn_level0");
  const auto& favor = g->favorInfo;
  if (favor && favor->isSworn) {
    const int32_t level = favor->swornInfo ? favor->swornInfo->curSwornLevel : 0;
    return SocialMetaDelegate::relationTxt(level, favor->sex);
  }
  return L("BeforeSworn_level" + std::to_string(SocialMetaDelegate::beforeSwornStage(favor)));
}

plat::ui::Label* LabelOf(plat::SceneObject* o, size_t i) { return plat::ui::At<plat::ui::Label>(o, "labels", i); }
plat::ui::Sprite* SpriteOf(plat::SceneObject* o, size_t i) { return plat::ui::At<plat::ui::Sprite>(o, "sprites", i); }

}  // namespace

// ---- the table ----

std::string NimblyTavernTbl::GetTblContent(const std::string& key) {
  // A key without a row gives an empty string, so callers can use the result directly as text.
  return ResTableFullNameWrapper::GetItem(Tavern_table, key, Tavern_content).value_or(std::string());
}

std::string NimblyTavernTbl::GetTblHeadName(const std::string& key) {
  return ResTableFullNameWrapper::GetItem(Tavern_table, key, Tavern_head).value_or(std::string());
}

// ---- an event row ----

void TavernInviteEventProp::SetUp() {
  // NimblyBindValue calls this on every binding, so the flag keeps the lookups and the click
  // hookup to a single run.
  if (bound_) return;
  bound_ = true;
  plat::SceneObject* o = sceneObject();
  name = LabelOf(o, 0);
  description = LabelOf(o, 1);
  talkLabel = LabelOf(o, 2);
  head = SpriteOf(o, 0);
  frame = SpriteOf(o, 1);
  talkBtn = plat::ui::ObjectAt(o, "objects", 0);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) {
    // The handler lives on another object, so it holds the row weakly and a click after the row is
    // gone does nothing.
    plat::LiveRef<TavernInviteEventProp> self(this);
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (TavernInviteEventProp* p = self.get()) p->NimblyOnClickEvent(sender);
    };
  }
}

void TavernInviteEventProp::NimblyBindValue(const TavernItemPtr& event, ClickAction clickAction) {
  SetUp();
  // An absent event or one with no reward name hides the row; item and action keep their earlier
  // values, as the row is no longer on show.
  if (!event || RewardName(*event).empty()) {
    sceneObject()->SetActive(false);
    return;
  }
  // An earlier binding may have hidden this row, so it has to be switched on again before it is
  // filled.
  sceneObject()->SetActive(true);
  item = event;
  action = std::move(clickAction);
  TavernInviteNimblyUIManager::NimblyBindFrame(event->eventLevel, frame.get());
  // For a general the reward name is the table key of both the display name and the head picture,
  // and the description tells the bond with that general.
  if (IsGeneral(*event)) {
    const std::string key = RewardName(*event);
    SetText(name, Colour(event->eventLevel, NimblyTavernTbl::GetTblContent(key)));
    NimblyAtlasHelper::NimblyBindSprite(head.get(), kHeadAtlas, NimblyTavernTbl::GetTblHeadName(key), true);
    SetText(description, BondText(*event));
  } else {
    // Other kinds take picture and title from the event kind and the description from the level.
    // Kind 2 at level 3 gives "ui_head_jiuguan_2", "tavern_eventType_2" and
    // "tavern_eventQuality_3".
    const std::string kind = std::to_string(event->eventId);
    NimblyAtlasHelper::NimblyBindSprite(head.get(), kHeadAtlas, "ui_head_jiuguan_" + kind, true);
    SetText(name, Colour(event->eventLevel, L("tavern_eventType_" + kind)));
    SetText(description, L("tavern_eventQuality_" + std::to_string(event->eventLevel)));
  }
  // A true status means the event has been talked to; button and caption are set from the same
  // flag so that they agree.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(talkBtn.get(), !event->status);
  SetText(talkLabel, L(event->status ? "tavern_talked" : "tavern_talk"));
}

// The action is the one given by the window's NimblyLoadValue, so a click ends in
// NimblyEventItemClick with the event bound last.
void TavernInviteEventProp::NimblyOnClickEvent(plat::SceneObject*) {
  if (action && item) action(item);
}

// ---- the chat reward card ----

void TavernChatRewardProp::SetUp() {
  if (bound_) return;
  bound_ = true;
  plat::SceneObject* o = sceneObject();
  name = LabelOf(o, 0);
  head = SpriteOf(o, 0);
  frame = SpriteOf(o, 1);
}

void TavernChatRewardProp::NimblyBindValue(const TavernItemPtr& event) {
  SetUp();
  // Stored before the null test, so that binding null also clears the event OnPress would
  // describe.
  item = event;
  if (!event) return;
  const std::string reward = RewardName(*event);
  // A general is looked up in the tavern table, while any other reward name is an item id that
  // gives the gift name, the drop icon and a frame in the drop's colour. Unlike in the row, the
  // name is not coloured by level.
  if (IsGeneral(*event)) {
    SetText(name, NimblyTavernTbl::GetTblContent(reward));
    TavernInviteNimblyUIManager::NimblyBindFrame(event->eventLevel, frame.get());
    NimblyAtlasHelper::NimblyBindSprite(head.get(), kHeadAtlas, NimblyTavernTbl::GetTblHeadName(reward), false);
    return;
  }
  SetText(name, GiftName(reward));
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), reward, true);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(reward), true);
}

// Press and release both come here, and isDown passes on to the tip. Generals have no item tip. A
// negative depth means it has not been worked out yet; the first press sets it to the controller's
// offset plus 1, so 20 gives 21, and later presses reuse it.
void TavernChatRewardProp::OnPress(bool isDown) {
  if (!item || IsGeneral(*item)) return;
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), RewardName(*item), isDown, depth, false);
}

// ---- the window ----

void TavernInviteNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<TavernInviteNimblyUIManager>(kClassName);
}

// Adds this window's clicks to those of the base. The table is static, built on the first call and
// shared by every instance, so it must not depend on one window's state.
const UIHandlers& TavernInviteNimblyUIManager::Handlers() const {
  using W = TavernInviteNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnDrinkBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFeastBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureNimblyClick)
                                      .NIMBLY_ON(W, OnCloseNimblyClick)
                                      .NIMBLY_ON(W, OnCancelNimblyClick)
                                      .NIMBLY_ON(W, OnShadeNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnBtnCloseFuncTipNimblyClick);
  return table;
}

void TavernInviteNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // Widgets are found by their position in the asset's lists: the rows come first, then the chat
  // panel at 4, the reward card at 5 and the tip at 6. Reordering the asset would bind the wrong
  // objects.
  for (size_t i = 0; i < kRows; ++i)
    if (plat::SceneObject* r = plat::ui::ObjectAt(o, "objects", i))
      rows[i] = r->GetOrAddComponent<TavernInviteEventProp>();
  chatWindow = plat::ui::ObjectAt(o, "objects", 4);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 5)) rewardCard = c->GetOrAddComponent<TavernChatRewardProp>();
  funcTip = plat::ui::ObjectAt(o, "objects", 6);
  // The order here is the label index, from talkCount at 0 to eventPrice at 4, so a new label
  // belongs at the end.
  plat::LiveRef<plat::ui::Label>* labels[] = {&talkCount, &drinkPrice, &feastPrice, &chatText, &eventPrice};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = LabelOf(o, i);
  drinkIcon = SpriteOf(o, 0);
  traderFx = plat::ui::At<UI3DFX>(o, "effects", 0);
}

void TavernInviteNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // A std::function must be copyable; the shared pointer lets the lambda be copied while all
  // copies refer to the same completion callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyInitValue([done] {
    if (*done) (*done)();
  });
}

// Fetches the state, stores it and paints it before onFinished runs, so the caller continues with
// a filled window. Without a session, with an empty reply or after the window is gone, onFinished
// is not called.
void TavernInviteNimblyUIManager::NimblyInitValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<TavernInviteNimblyUIManager> self(this);
  h->NimblyInitTavernInvite(
      [self, onFinished = std::move(onFinished)](const std::shared_ptr<NimblyTavernInviteResp>& resp) {
        TavernInviteNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        w->tavernResp = resp;
        w->NimblyLoadValue();
        if (onFinished) onFinished();
      },
      nullptr);
}

// Drinks cost silver until the count reaches the silver limit: with a limit of 3, counts 0 to 2
// pay silver and 3 pays gold. The price label, its icon, the balance check and the dialog's icon
// all ask here, which keeps them in step.
bool TavernInviteNimblyUIManager::DrinkInGold() const {
  return tavernResp && tavernResp->curDrinkCount >= tavernResp->maxSliverDrinkCount;
}

// Repaints everything that depends on tavernResp, so it has to follow each change to that record.
// Before the first reply it does nothing.
void TavernInviteNimblyUIManager::NimblyLoadValue() {
  if (!tavernResp) return;
  const NimblyTavernInviteResp& s = *tavernResp;
  SetText(talkCount, StringFormatArgs(L("tavern_leaveCount"), s.talkLeaveCount, s.talkTotalCount));
  const bool gold = DrinkInGold();
  SetText(drinkPrice, std::to_string(gold ? s.drinkGoldPrice : s.drinkSilverPrice));
  if (plat::ui::Sprite* icon = drinkIcon.get()) {
    icon->SetSpriteName(gold ? ICON_YUANBAO : ICON_YINBI);
    icon->MakePixelPerfect();
  }
  SetText(feastPrice, std::to_string(s.feastGoldPrice));
  plat::LiveRef<TavernInviteNimblyUIManager> self(this);
  for (size_t i = 0; i < kRows; ++i) {
    TavernInviteEventProp* row = rows[i].get();
    if (!row) continue;
    // With fewer events than rows the spare rows are hidden; events beyond kRows are not shown.
    if (i >= s.items.size()) {
      row->sceneObject()->SetActive(false);
      continue;
    }
    row->NimblyBindValue(s.items[i], [self](const TavernItemPtr& e) {
      if (TavernInviteNimblyUIManager* w = self.get()) w->NimblyEventItemClick(e);
    });
  }
}

// Static because the rows and the reward card share it. A level outside 1 to 4 keeps the frame the
// sprite already has.
void TavernInviteNimblyUIManager::NimblyBindFrame(int32_t eventLevel, plat::ui::Sprite* sprite) {
  if (!sprite) return;
  std::string frame = sprite->spriteName();
  switch (eventLevel) {
    case 1: frame = "ui_com_touxiangnew2"; break;
    case 2: frame = "ui_com_touxiangnew5"; break;
    case 3: frame = "ui_com_touxiangnew9"; break;
    case 4: frame = "ui_com_touxiangnew14"; break;
    default: break;
  }
  NimblyAtlasHelper::NimblyBindSprite(sprite, kHeadAtlas, frame, true);
}

void TavernInviteNimblyUIManager::NimblyEventItemClick(const TavernItemPtr& event) {
  if (!event || !tavernResp) return;
  // Remembered for OnSureNimblyClick, which sends this event when the player confirms the chat.
  curItem = event;
  if (tavernResp->talkLeaveCount > 0) {
    // The chat template is keyed by the event's id, whereas names and heads in the same table are
    // keyed by the reward name.
    const std::string chat = NimblyTavernTbl::GetTblContent(std::to_string(event->id));
    std::string text, price;
    if (IsGeneral(*event)) {
      // Talking to a general needs the general's record; without it the player gets a notice and
      // the chat panel stays as it was.
      if (!event->detail) {
        NimblyShowAlertView(L("tip"), L("tavern_nowujiangTips"), L("cancel"), nullptr, L("sure"), nullptr, false);
        return;
      }
      // For a general both texts carry the reward count, the favour to be gained, and no price is
      // shown. For other events the template gets the gift and its price, and the price line names
      // the currency.
      text = StringFormatArgs(chat, NimblyTavernTbl::GetTblContent(RewardName(*event)), RewardCount(*event));
      price = StringFormatArgs(L("tavern_chatAdd"), RewardCount(*event));
    } else {
      text = StringFormatArgs(chat, GiftName(RewardName(*event)), event->price);
      price = StringFormatArgs(L(event->priceType == TavernChatPriceType::GOLD ? "tavern_chatGoldConst"
                                                                                : "tavern_chatSilverConst"),
                               event->price);
    }
    SetText(eventPrice, price);
    SetShown(chatWindow.get(), true);
    SetText(chatText, text);
    if (TavernChatRewardProp* card = rewardCard.get()) card->NimblyBindValue(event);
    return;
  }
  // No talks are left, so the click becomes an offer to buy some, provided the purchases already
  // made pass this check.
  if (!CampaignDelegate::checkTavernBuyCount(tavernResp->buyCount)) return;
  BuyTalks();
}

// Relies on the caller having checked tavernResp. The price is captured when the dialog opens, so
// the amount shown is the amount checked against the player's gold on confirmation.
void TavernInviteNimblyUIManager::BuyTalks() {
  const int32_t allowance = TalkAllowance();
  const int32_t cost = tavernResp->buyPrice;
  plat::LiveRef<TavernInviteNimblyUIManager> self(this);
  auto onSure = [self, cost] {
    TavernInviteNimblyUIManager* w = self.get();
    NimblyHttpWrapper* h = Session();
    if (!w || !h || !HasGold(cost)) return;
    h->NimblyBuyTavernChatCount(
        [self](const std::shared_ptr<NimblyBuyTavernCountResp>& resp) {
          TavernInviteNimblyUIManager* w = self.get();
          if (!w || !resp || !resp->success || !w->tavernResp) return;
          // Only the talks left change: the total and the purchases made stay until a reload.
          w->tavernResp->talkLeaveCount = resp->leaveCount;
          RefreshCurrencyBar();
          w->NimblyLoadValue();
        },
        nullptr);
  };
  // The text gives the purchases remaining and the allowance: with 5 allowed and 2 made it reads 3
  // and 5.
  NimblyShowBuyCountAlertView(L("tip"),
                              StringFormatArgs(L("buytaverncountnotenough"), allowance - tavernResp->buyCount, allowance),
                              cost, L("cancel"), nullptr, L("sure"), onSure, false, ICON_YUANBAO);
}

void TavernInviteNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  // A local copy, also kept by the reply handler, so the reward shown belongs to the event that
  // was sent even if curItem changes in the meantime.
  const TavernItemPtr event = curItem;
  if (!h || !event) return;
  if (!HasCurrency(event->priceType == TavernChatPriceType::GOLD, event->price)) return;
  // Taken before the request goes out, so the received view gets the generals owned before this
  // reward.
  std::vector<std::string> owned = h->GetAllWuJiangNames();
  plat::LiveRef<TavernInviteNimblyUIManager> self(this);
  h->NimblyTavernTalk(
      event,
      [self, event, owned = std::move(owned)](const std::shared_ptr<NimblyRewardTavernResp>& resp) {
        TavernInviteNimblyUIManager* w = self.get();
        if (!w || !resp || !resp->success) return;
        // A reply may come without a new state; the old one then stays and is repainted below.
        if (resp->tarvernResp) w->tavernResp = resp->tarvernResp;
        // Talking to a general yields favour, which a toast reports. Other events change the
        // balance and yield an item, so the currency bar is refreshed and the received view opens.
        if (IsGeneral(*event)) {
          Toast(StringFormatArgs(L("tavern_addfavorability"), NimblyTavernTbl::GetTblContent(RewardName(*event)),
                                 RewardCount(*event)));
        } else {
          RefreshCurrencyBar();
          NimblyReceivedItemView::Items items;
          if (event->rewardItem) items.push_back(event->rewardItem);
          NimblyReceivedItemView::ShowReceivedItemView(
              w->sceneObject(), w->receivedView.get(), items, owned,
              [self](plat::SceneObject* view) {
                // The view is kept and passed in again next time, so it can be reused.
                if (TavernInviteNimblyUIManager* w = self.get(); w && view) w->receivedView = view;
              },
              false);
        }
        w->NimblyLoadValue();
        SetShown(w->chatWindow.get(), false);
      },
      nullptr);
}

void TavernInviteNimblyUIManager::OnDrinkBtnNimblyClick(plat::SceneObject*) {
  if (!tavernResp) return;
  // Set before the dialog opens, because both the dialog's icon and the request sent on
  // confirmation read curType.
  curType = TYPE_DRINK;
  const bool gold = DrinkInGold();
  const int32_t price = gold ? tavernResp->drinkGoldPrice : tavernResp->drinkSilverPrice;
  if (HasCurrency(gold, price)) NimblyRefreshEvent(price);
}

void TavernInviteNimblyUIManager::OnFeastBtnNimblyClick(plat::SceneObject*) {
  if (!tavernResp) return;
  curType = TYPE_FEAST;
  if (HasGold(tavernResp->feastGoldPrice)) NimblyRefreshEvent(tavernResp->feastGoldPrice);
}

std::string TavernInviteNimblyUIManager::NimblyRefreshMoneyIcon() const {
  if (curType == TYPE_FEAST) return ICON_YUANBAO;
  return DrinkInGold() ? ICON_YUANBAO : ICON_YINBI;
}

// The callers have already checked the balance; price is just for the dialog, and the request
// carries only the kind of refresh. Nothing is sent until the player confirms.
void TavernInviteNimblyUIManager::NimblyRefreshEvent(int32_t price) {
  plat::LiveRef<TavernInviteNimblyUIManager> self(this);
  auto onSure = [self] {
    TavernInviteNimblyUIManager* w = self.get();
    NimblyHttpWrapper* h = Session();
    if (!w || !h) return;
    h->NimblyRefreshTavern(
        w->curType,
        [self](const std::shared_ptr<TavernRefreshResp>& resp) {
          TavernInviteNimblyUIManager* w = self.get();
          if (!w || !resp || !resp->success) return;
          if (resp->tavernResp) w->tavernResp = resp->tavernResp;
          RefreshCurrencyBar();
          w->NimblyLoadValue();
          // The rest applies when this refresh has activated the trader: the tip appears with its
          // effect, and the trader button gets its remaining time.
          if (!resp->activateYunYou) return;
          // The start of the hold that OnBtnCloseFuncTipNimblyClick measures.
          w->showFuncTime = RealNow();
          SetShown(w->funcTip.get(), true);
          if (UI3DFX* fx = w->traderFx.get()) fx->Play(nullptr);
          // The button is driven by a script component, so the time is handed over as a script
          // value; if the button or the component is absent, this step is skipped.
          if (plat::SceneObject* btn = w->sceneObject()->Find(kTraderBtnPath))
            if (auto* lua = btn->GetComponent<Client::Library::UIEventForLua>())
              lua->SetSpecialValue(plat::Value(resp->btnLastTime));
        },
        nullptr);
  };
  NimblyShowBuyCountAlertView(L("tip"), L("refreshTavern"), price, L("cancel"), nullptr, L("sure"), onSure, false,
                              NimblyRefreshMoneyIcon());
}

void TavernInviteNimblyUIManager::OnBtnCloseFuncTipNimblyClick(plat::SceneObject*) {
  // Clicks are ignored until more than kFuncTipHold of real time has passed since the tip
  // appeared, so a stray click cannot dismiss it at once.
  if (RealNow() - showFuncTime > kFuncTipHold) SetShown(funcTip.get(), false);
}

// Close, cancel and shade hide just the chat panel and send nothing; curItem stays set until
// another event is clicked.
void TavernInviteNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { SetShown(chatWindow.get(), false); }
void TavernInviteNimblyUIManager::OnCancelNimblyClick(plat::SceneObject*) { SetShown(chatWindow.get(), false); }
void TavernInviteNimblyUIManager::OnShadeNimblyClick(plat::SceneObject*) { SetShown(chatWindow.get(), false); }

// Unlike the three above, this leaves the whole window.
void TavernInviteNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void TavernInviteNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<TavernInviteNimblyUIManager> self(this);
  // The rule view is handed back once and stored, so later clicks pass in the existing one.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (TavernInviteNimblyUIManager* w = self.get(); w && view) w->ruleObj = view;
  });
}

namespace growth {
// Must run before the window or its two components are looked up by class name in the registry.
void RegisterTavern() {
  TavernInviteNimblyUIManager::RegisterWindowType();
  plat::TypeRegistry::Instance().Register<TavernInviteEventProp>(TavernInviteEventProp::kClassName);
  plat::TypeRegistry::Instance().Register<TavernChatRewardProp>(TavernChatRewardProp::kClassName);
}
}  // namespace growth
