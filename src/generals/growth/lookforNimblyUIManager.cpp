/*
 * Runs the draw window from state to result and back. TakeState keeps the session's draw state in
 * myInitResp, and NimblyDoRefreshUI builds the panel and starts the countdowns from it. A click
 * checks the free flags or the currency held, hides the panel and goes through SendDraw; the reply
 * lands in resp, with index pointing at the item on show. NimblyPresent shows that item, and
 * DoOnbackgroundNimblyClick moves to the next one, driven by a click, the end of a card's pop-in
 * or the showcase closing. Once the items run out, or the draw fails, the panel is redrawn, which
 * also brings the currency bar back.
 */
#include "generals/growth/lookforNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/FXManager.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/LightmapWrapper.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "generals/DetailSteps.h"
#include "generals/growth/NimblyTitleScript.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Draws.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using W = lookforNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Null without a session or a player record, so callers test the pointer before reading gold or
// silver.
NimblyPlayerInfo* Player() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo.get() : nullptr;
}

void Play(const plat::LiveRef<UI3DFX>& fx) {
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
}

// Without an engine the frame time is 0, so the timed loops in ShowSoulFX make no progress instead
// of reading a missing clock.
float FrameSeconds() { return plat::Engine::Exists() ? plat::Engine::Current().clock().deltaTime() : 0.0f; }

void SetScale(plat::SceneObject* o, float s) {
  if (o) o->SetLocalScale({s, s, s});
}

}  // namespace

void lookforNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

// The table is built once, on the first call, by extending the base window's handlers with this
// window's clicks and its two tutorial conditions.
const UIHandlers& lookforNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnlookforNimblyClick)
                                      .NIMBLY_ON(W, OnlookfortenNimblyClick)
                                      .NIMBLY_ON(W, OnsilverlookforNimblyClick)
                                      .NIMBLY_ON(W, OnsilverlookfortenNimblyClick)
                                      .NIMBLY_ON(W, OnbackgroundNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_GUIDE(W, ShowHint)
                                      .NIMBLY_GUIDE(W, NimblyShowHintClose);
  return table;
}

// ---- window steps ----

void lookforNimblyUIManager::NimblyInitOther() {
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // The indices follow the order of the window's "objects" list. The ten cards take 4 + k, so k =
  // 0 to 9 covers 4 to 13 and icon follows at 14. The list is cleared before it is filled, so a
  // repeated setup does not append a second set of cards.
  auto obj = [lists](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
  right = obj(0);
  continueObj = obj(1);
  hei = obj(2);
  one = obj(3);
  ten.clear();
  for (size_t k = 0; k < kCards; ++k) ten.push_back(obj(4 + k));
  icon = obj(14);
  goFreeTime = obj(16);
  free = obj(17);
  goMoney = obj(18);
  tendesp = obj(19);
  goSilverFreeTime = obj(20);
  silverFree = obj(21);
  goSilverMoney = obj(22);
  closeBtn = obj(24);
  // Position in this array is the index in the "labels" list, and the same goes for the effects
  // below. A new entry in the middle would shift the binding of those after it.
  plat::LiveRef<plat::ui::Label>* labels[] = {&freeTime,        &money,       &tenmoney,      &silverFreeTime,
                                              &silverFreeCount, &silverMoney, &silverTenmoney};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  plat::LiveRef<UI3DFX>* effects[] = {&silverFx0, &silverFx1, &goldFx0, &goldFx1};
  for (size_t i = 0; i < std::size(effects); ++i) *effects[i] = lists->At<UI3DFX>("effects", i);
  background = lists->At<plat::ui::Texture>("textures", 0);
  if (plat::SceneObject* s = sceneObject()->Find(kSkeletonPath))
    skeletonAni = s->GetComponent<plat::ui::SkeletonAnimation>();
  // The result cards are title cards.
  std::vector<plat::SceneObject*> cards = {one.get()};
  for (const auto& c : ten) cards.push_back(c.get());
  // ScriptOf only looks the script up and never adds it, so a card without one would be shown with
  // no item filled in. The check keeps a card that already has the script from getting a second.
  for (plat::SceneObject* c : cards)
    if (c && !c->GetComponent<NimblyTitleScript>()) c->AddComponent<NimblyTitleScript>();
}

void lookforNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void lookforNimblyUIManager::NimblyDeActive() {
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  LightmapWrapper::Clear();
  StopRoutine(kGoldTask);
  StopRoutine(kSilverTask);
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kGroup, false);
}

// ShowTime and ShowSilverTime leave their loops while the window is disabled, so enabling it has
// to start them again. The two flags say which countdown is still wanted, and stopping first keeps
// a single routine per key.
void lookforNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  if (ShowFreeTime) {
    StopRoutine(kGoldTask);
    StartRoutine(kGoldTask, ShowTime());
  }
  if (ShowSilverFreeTime) {
    StopRoutine(kSilverTask);
    StartRoutine(kSilverTask, ShowSilverTime());
  }
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
}

// Opening the showcase hides this window, so becoming visible again is the signal that an item has
// been seen. After the last item nothing is started: with ten items and index 9, 10 < 10 is false,
// and the result stays until the player clicks.
void lookforNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // The showcase of item `index` has closed: the next item comes one frame later.
  if (holdsResult() && index + 1 < Count()) StartRoutine(DelayDoOnbackgroundNimblyClick());
}

void lookforNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  if (plat::ui::Texture* t = background.get()) t->SetTextureName(kBackground);
}

// The optional first parameter is kept for OnCloseBtnNimblyClick. onFinished is called without
// waiting for the state callback, so the window's opening does not depend on the state arriving.
void lookforNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty()) backAction = BoxedAction::From((*pars)[0]);
  TakeState();
  if (onFinished) onFinished();
}

// Takes the state again and redraws through the same path as opening, leaving backAction as it
// was.
void lookforNimblyUIManager::NimblyAfterReloadValue() { TakeState(); }

void lookforNimblyUIManager::TakeState() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The callback holds a live reference, not a bare pointer, and does nothing if the window is
  // gone by the time the state arrives.
  plat::LiveRef<W> self(this);
  h->InitLookFor(
      [self](std::shared_ptr<NimblyLookForInitResp> state) {
        if (W* w = self.get()) {
          w->myInitResp = std::move(state);
          w->NimblyDoRefreshUI();
        }
      },
      nullptr);
}

// ---- the panel ----

void lookforNimblyUIManager::ShowPanel(bool on) {
  // The draw panel and the top currency bar are switched together. Hiding notes the bar's layer
  // and depth first, since showing it again needs both.
  SetShown(right.get(), on);
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar) return;
  if (!on) {
    // A draw can hide the bar twice, once on sending and again in ShowSoul. The bar is then
    // already on NoShow, and saving that layer would lose the place to restore it to.
    if (bar->sceneObject()->layer() != LayerManager::NoShow) {
      barLayer_ = bar->sceneObject()->layer();
      barDepth_ = bar->panel ? bar->panel->depth + 1 : 0;
    }
    bar->Hide();
  } else if (bar->sceneObject()->layer() == LayerManager::NoShow && barLayer_ >= 0) {
    bar->Show(barLayer_, barDepth_);
  }
}

// Puts every widget back to the plain panel: results, backdrop, cards and skeleton hidden, close
// button shown. Without a state the price labels keep their old text.
void lookforNimblyUIManager::NimblyShowCommon() {
  ShowPanel(true);
  for (const auto* fx : {&silverFx0, &silverFx1, &goldFx0, &goldFx1}) Play(*fx);
  SetShown(closeBtn.get(), true);
  SetShown(continueObj.get(), false);
  if (plat::ui::SkeletonAnimation* s = skeletonAni.get()) s->sceneObject()->SetActive(false);
  SetShown(one.get(), false);
  SetShown(hei.get(), false);
  for (const auto& c : ten) SetShown(c.get(), false);
  SetShown(icon.get(), false);
  const NimblyLookForInitResp* s = myInitResp.get();
  if (!s) return;
  SetText(tenmoney, std::to_string(s->tenMoney));
  SetText(silverTenmoney, std::to_string(s->silverTenMoney));
  SetShown(tendesp.get(), s->isFirstTen);
}

void lookforNimblyUIManager::NimblyDoRefreshUI() {
  NimblyShowCommon();
  const NimblyLookForInitResp* s = myInitResp.get();
  // Gold has two looks: the free marker, or the price with a countdown. ShowFreeTime records that
  // the countdown is wanted, both for the start further down and for NimblyDoEnable.
  if (s) {
    if (s->isFree) {
      ShowGoldFree();
    } else {
      SetShown(free.get(), false);
      SetShown(goFreeTime.get(), true);
      SetShown(goMoney.get(), true);
      SetText(money, std::to_string(s->money));
      NimblyShowTimeEx();
      ShowFreeTime = true;
    }
    // Silver has three looks. A free draw needs the flag and a remaining count. With the flag off
    // and 3 free draws left, the price and the countdown show. With 0 left only the price shows,
    // because no further free draw is there to wait for.
    if (s->isSilverFree && s->silverFreeCount > 0) {
      ShowSilverFree();
    } else {
      SetShown(silverFree.get(), false);
      SetShown(goSilverFreeTime.get(), true);
      SetShown(goSilverMoney.get(), true);
      SetText(silverMoney, std::to_string(s->silverMoney));
      if (s->silverFreeCount < 1) {
        SetShown(goSilverFreeTime.get(), false);
        ShowSilverFreeTime = false;
      } else {
        NimblyShowSilverTimeEx();
        ShowSilverFreeTime = true;
      }
    }
  }
  if (ShowFreeTime) {
    StopRoutine(kGoldTask);
    StartRoutine(kGoldTask, ShowTime());
  }
  if (ShowSilverFreeTime) {
    StopRoutine(kSilverTask);
    StartRoutine(kSilverTask, ShowSilverTime());
  }
  LoadHint();
}

// Hours are not wrapped into days. For 3,725,000 ms there are 3725 seconds: 3725 / 3600 = 1 hour,
// 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds. 90,000,000 ms gives 25 hours.
std::string lookforNimblyUIManager::CountdownText(int64_t ms) {
  if (ms < 1) return std::string();
  using LocalUtils::Utils::NimblyCompleteZero;
  const int64_t seconds = ms / 1000;
  return StringFormatArgs(L("NextLookForFreeTime"), NimblyCompleteZero(seconds / 3600),
                          NimblyCompleteZero(seconds / 60 % 60), NimblyCompleteZero(seconds % 60));
}

void lookforNimblyUIManager::NimblyShowTimeEx() {
  if (myInitResp && myInitResp->nextFreeTime >= 1) SetText(freeTime, CountdownText(myInitResp->nextFreeTime));
}

void lookforNimblyUIManager::NimblyShowSilverTimeEx() {
  if (myInitResp && myInitResp->nextSilverFreeTime >= 1)
    SetText(silverFreeTime, CountdownText(myInitResp->nextSilverFreeTime));
}

// The loop only redraws the label once a second; it does not lower the time itself but reads it
// afresh from the shared state record. It also ends when the window is disabled, so the time is
// tested again before the free marker is shown.
plat::Routine lookforNimblyUIManager::ShowTime() {
  while (myInitResp && myInitResp->nextFreeTime > 0 && enabled()) {
    NimblyShowTimeEx();
    co_yield plat::WaitSeconds(1);
  }
  if (myInitResp && myInitResp->nextFreeTime < 1) ShowGoldFree();
}

plat::Routine lookforNimblyUIManager::ShowSilverTime() {
  while (myInitResp && myInitResp->nextSilverFreeTime > 0 && enabled()) {
    NimblyShowSilverTimeEx();
    co_yield plat::WaitSeconds(1);
  }
  // An elapsed time alone is not enough for silver: the state must also grant the free draw and
  // have some left.
  if (myInitResp && myInitResp->isSilverFree && myInitResp->silverFreeCount > 0) ShowSilverFree();
}

// Clearing ShowFreeTime matters as much as the widgets, since otherwise NimblyDoEnable would start
// the countdown again.
void lookforNimblyUIManager::ShowGoldFree() {
  SetShown(free.get(), true);
  SetShown(goFreeTime.get(), false);
  SetShown(goMoney.get(), false);
  ShowFreeTime = false;
}

void lookforNimblyUIManager::ShowSilverFree() {
  if (!myInitResp) return;
  SetText(silverFreeCount,
          StringFormatArgs(L("LookForFreeCount"), myInitResp->silverFreeCount, myInitResp->silverFreeTotalCount));
  SetShown(silverFree.get(), true);
  SetShown(goSilverFreeTime.get(), false);
  SetShown(goSilverMoney.get(), false);
  ShowSilverFreeTime = false;
}

// ---- drawing ----

void lookforNimblyUIManager::OnlookforNimblyClick(plat::SceneObject*) {
  // A free draw is allowed even without a player record. Otherwise holding exactly the price is
  // enough.
  const NimblyPlayerInfo* p = Player();
  const bool allowed = myInitResp && (myInitResp->isFree || (p && p->gold >= myInitResp->money));
  NimblyDoLookFor(allowed, 1);
}

void lookforNimblyUIManager::OnlookfortenNimblyClick(plat::SceneObject*) {
  const NimblyPlayerInfo* p = Player();
  // The free draw does not extend to ten, so only the gold held counts here.
  NimblyDoLookFor(myInitResp && p && p->gold >= myInitResp->tenMoney, 10);
}

void lookforNimblyUIManager::OnsilverlookforNimblyClick(plat::SceneObject*) {
  const NimblyPlayerInfo* p = Player();
  bool allowed = false;
  if (myInitResp) {
    if (myInitResp->isSilverFree && myInitResp->silverFreeCount > 0) allowed = true;
    else allowed = p && p->silver >= myInitResp->silverMoney;
  }
  NimblyDoSilverLookFor(allowed, 1);
}

void lookforNimblyUIManager::OnsilverlookfortenNimblyClick(plat::SceneObject*) {
  const NimblyPlayerInfo* p = Player();
  NimblyDoSilverLookFor(myInitResp && p && p->silver >= myInitResp->silverTenMoney, 10);
}

// A draw that is not allowed sends nothing and only opens the purchase offer. Otherwise the
// countdown stops, so it cannot change the panel during the draw, and inLookFor holds back the
// tutorial hints until NimblyOnRespSuccess or DrawFailed clears it.
void lookforNimblyUIManager::NimblyDoLookFor(bool allowed, int32_t count) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !myInitResp) return;
  if (!allowed) return OfferCurrency(false);
  StopRoutine(kGoldTask);
  inLookFor = true;
  // The spend goes to the host once the server has taken it (see SendDraw)
  ShowPanel(false);
  SendDraw(count, false);
}

void lookforNimblyUIManager::NimblyDoSilverLookFor(bool allowed, int32_t count) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !myInitResp) return;
  if (!allowed) {
    const int64_t price = count == 10 ? myInitResp->silverTenMoney : myInitResp->silverMoney;
    const NimblyPlayerInfo* p = Player();
    if (p && p->silver >= price) return;
    return OfferCurrency(true);
  }
  StopRoutine(kSilverTask);
  inLookFor = true;
  // The item-use report carries none of its values to the host.
  if (count == 10 || !myInitResp->isSilverFree)
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  ShowPanel(false);
  SendDraw(count, true);
}

void lookforNimblyUIManager::OfferCurrency(bool silver) {
  // The player answers the dialog later, so both the window and the currency bar are looked up
  // again at that point. Cancelling has no action attached.
  plat::LiveRef<W> self(this);
  NimblyShowAlertView(L("BuyTitle"), L(silver ? "buy_silver" : "buy_gold"), L("cancel"), nullptr, L("sure"),
                      [self, silver] {
                        NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
                        W* w = self.get();
                        if (!w || !bar) return;
                        if (silver) bar->AddSilver(w->sceneObject());
                        else bar->AddGold(w->sceneObject());
                      },
                      false);
}

void lookforNimblyUIManager::SendDraw(int32_t count, bool isSilver) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<W> self(this);
  // Read before the request goes out, because the spend is worked out against the gold held at
  // this moment. The report comes before the window check in the reply, so it is made even if the
  // window has closed meanwhile. Ten draws are reported as "GoldLookFor_10".
  const int32_t goldBefore = generals_detail::GoldHeld();
  h->DoLookFor(
      count, isSilver,
      [self, goldBefore, count, isSilver](std::shared_ptr<NimblyLookForResp> r) {
        // A gold draw the server made reports the gold its reply shows taken (none for a free draw).
        if (!isSilver && r && r->type == NimblyLookForResp::Result_success)
          generals_detail::ReportGoldSpent(goldBefore, StringFormatArgs("GoldLookFor_{0}", count));
        if (W* w = self.get()) w->NimblyOnRespSuccess(r);
      },
      [self] {
        if (W* w = self.get()) w->DrawFailed();
      });
}

// Redrawing restores the panel and currency bar hidden on sending, and starts the stopped
// countdown again if it is still wanted.
void lookforNimblyUIManager::DrawFailed() {
  inLookFor = false;
  NimblyDoRefreshUI();
}

bool lookforNimblyUIManager::holdsResult() const { return resp != nullptr; }

size_t lookforNimblyUIManager::Count() const { return resp ? resp->wuJiangs.size() : 0; }

// Takes over a draw reply. resp and index must be set before NimblyPresent, which reads both the
// items and their count from them.
void lookforNimblyUIManager::NimblyOnRespSuccess(const std::shared_ptr<NimblyLookForResp>& result) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  // A reply without items (or without a result) has nothing to present.
  bool empty = !result || result->wuJiangs.empty();
  // One null item makes the whole reply count as empty. The presenting methods rely on this and
  // dereference items without checking them.
  if (!empty)
    for (const auto& item : result->wuJiangs) empty = empty || !item;
  if (empty) {
    if (result && result->wuJiangs.empty()) plat::EngineLog::Warning("ui_win_lookfor: a draw reply without items");
    resp = nullptr;
    index = 0;
    inLookFor = false;
    NimblyDoRefreshUI();
    return;
  }
  resp = result;
  index = 0;
  if (plat::ui::SkeletonAnimation* s = skeletonAni.get()) {
    s->sceneObject()->SetActive(true);
    s->SetAnimation(0, "animation", false);
  }
  // The draw stopped only its own currency's countdown, so the other may still be running.
  // Stopping each before starting it covers both cases.
  if (myInitResp && !myInitResp->isFree) {
    StopRoutine(kGoldTask);
    StartRoutine(kGoldTask, ShowTime());
  }
  if (myInitResp && !myInitResp->isSilverFree) {
    StopRoutine(kSilverTask);
    StartRoutine(kSilverTask, ShowSilverTime());
  }
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    for (const auto& item : resp->wuJiangs) sdk->LogUnlockedAchievementItem(item->name);
  NimblyPresent(0);
  // Later items may still be waiting here. The hints stay off all the same, because the panel and
  // the close button are hidden while an item is presented.
  inLookFor = false;
}

// Null for an item beyond the bound cards; ShowSoulFX then runs its timing without scaling
// anything.
plat::SceneObject* lookforNimblyUIManager::CardOf(size_t i) const {
  if (Count() > 1) return i < ten.size() ? ten[i].get() : nullptr;
  return one.get();
}

NimblyTitleScript* lookforNimblyUIManager::ScriptOf(plat::SceneObject* card) const {
  return card ? card->GetComponent<NimblyTitleScript>() : nullptr;
}

void lookforNimblyUIManager::NimblyPresent(size_t i) {
  if (i >= Count()) return;
  SetShown(hei.get(), true);
  if (Count() > 1) {
    // Every card up to i is shown and filled again, not just the new one, because a manual click
    // hides them all. For i = 3 that is cards 0 to 3.
    for (size_t k = 0; k <= i && k < ten.size(); ++k) {
      SetShown(ten[k].get(), true);
      if (NimblyTitleScript* t = ScriptOf(ten[k].get())) t->NimblyRespWuJiang(resp->wuJiangs[k]);
    }
  } else {
    SetShown(one.get(), true);
    if (NimblyTitleScript* t = ScriptOf(one.get())) t->NimblyRespWuJiang(resp->wuJiangs[i]);
  }
  // The name prefix picks the path: "wujiang_" items go straight to the showcase, while the others
  // go to ShowSoul, which may still choose the showcase.
  if (resp->wuJiangs[i]->name.starts_with("wujiang_")) NimblyLoad3D(i);
  else ShowSoul(i);
}

// Expects a valid index, which NimblyPresent has checked. The item is passed on as new whatever
// the reply holds.
void lookforNimblyUIManager::NimblyLoad3D(size_t i) {
  const NimblyLookForRespItem& item = *resp->wuJiangs[i];
  SetShown(closeBtn.get(), false);
  OnZhaohuanFinished(item.name, item.star, true);
  SetShown(continueObj.get(), true);
}

void lookforNimblyUIManager::ShowSoul(size_t i) {
  const NimblyLookForRespItem& item = *resp->wuJiangs[i];
  // An item with an entry is shown in the showcase, and NimblydoUnhide carries on from there.
  // Without one, the card pops in on this window and the routine's end decides what follows.
  if (auto entry = ShowWujiangNimblyUIManager::DrawResultEntry(item)) {
    OnZhaohuanFinished(entry->itemName, entry->star, entry->isNew);
    SetShown(continueObj.get(), true);
  } else {
    const bool several = Count() > 1;
    // In a draw of ten, i = 4 gives 5 >= 10, false, so item 5 follows by itself after the pop-in
    // and its short wait. For i = 9 it is true, and the continue object waits for a click.
    const bool last = i + 1 >= Count();
    plat::LiveRef<W> self(this);
    StartRoutine(ShowSoulFX(plat::LiveRef<plat::SceneObject>(CardOf(i)), !several || last, [self, several, last] {
      W* w = self.get();
      if (!w) return;
      if (several && !last) w->DoOnbackgroundNimblyClick(true);
      else SetShown(w->continueObj.get(), true);
    }));
  }
  ShowPanel(false);
  SetShown(closeBtn.get(), false);
}

// The showcase takes a list as its single parameter, so the one item is wrapped twice: in a list,
// then in the parameter array.
void lookforNimblyUIManager::OnZhaohuanFinished(const std::string& name, int32_t star, bool isNew) {
  plat::ValueArray list;
  list.emplace_back(std::make_shared<NimblyShowWuJiangItem>(name, star, isNew));
  NimblyShowWindowWithOthersHide(sceneObject(), ShowWujiangNimblyUIManager::kWindowName,
                                 plat::ValueArray{plat::Value(std::move(list))}, false, nullptr);
}

// With the set times the scale reaches about 0.33 at 0.1 s and stays below 0.67 until 0.2 s, then
// jumps to 1. The cap at 1 would only matter if kPopFor were longer than kPopGrow. onEnd runs
// once, at once for the last card and after the extra wait for the others.
plat::Routine lookforNimblyUIManager::ShowSoulFX(plat::LiveRef<plat::SceneObject> card, bool last,
                                                 std::function<void()> onEnd) {
  SetScale(card.get(), kPopStart);
  float t = 0;
  while (true) {
    co_yield plat::NextFrame();
    t += FrameSeconds();
    if (t >= kPopFor) break;
    SetScale(card.get(), std::min(1.0f, t / kPopGrow));
  }
  SetScale(card.get(), 1.0f);
  if (last) {
    if (onEnd) onEnd();
    co_return;
  }
  t = 0;
  while (t < kPopNext) {
    co_yield plat::NextFrame();
    t += FrameSeconds();
  }
  if (onEnd) onEnd();
}

// An automatic step leaves the backdrop and the cards shown so far in place, so a ten-draw fills
// up card by card. A manual click clears them, and NimblyPresent shows them again if items remain.
void lookforNimblyUIManager::DoOnbackgroundNimblyClick(bool automatic) {
  SetShown(closeBtn.get(), true);
  SetShown(continueObj.get(), false);
  if (!automatic) {
    SetShown(hei.get(), false);
    for (const auto& c : ten) SetShown(c.get(), false);
  }
  SetShown(one.get(), false);
  SetShown(icon.get(), false);
  if (resp && index + 1 < Count()) {
    // index moves on before the item is presented, because NimblydoUnhide uses it to decide
    // whether another item follows.
    ++index;
    NimblyPresent(index);
    return;
  }
  // Dropping the result makes holdsResult false, so a later unhide does not try to continue a
  // finished draw.
  resp = nullptr;
  index = 0;
  NimblyDoRefreshUI();
}

plat::Routine lookforNimblyUIManager::DelayDoOnbackgroundNimblyClick() {
  co_yield plat::NextFrame();
  DoOnbackgroundNimblyClick(true);
}

// ---- handlers ----

void lookforNimblyUIManager::OnbackgroundNimblyClick(plat::SceneObject*) { DoOnbackgroundNimblyClick(false); }

void lookforNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // Copied so that the action does not depend on this window still existing when it runs.
  std::function<void()> back = backAction;
  NimblyReturnBack(sender, [back] {
    if (back) back();
  });
  // Brings back the main scene that NimblyDoEnable hid.
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

// The hint needs the draw panel really visible: activeInHierarchy is also false when a parent is
// inactive.
bool lookforNimblyUIManager::ShowHint(plat::SceneObject*) const {
  return !inLookFor && right && right->activeInHierarchy();
}

bool lookforNimblyUIManager::NimblyShowHintClose(plat::SceneObject*) const {
  return !inLookFor && closeBtn && closeBtn->activeInHierarchy();
}
