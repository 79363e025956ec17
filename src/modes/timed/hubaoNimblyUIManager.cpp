/*
 * Runs a window of item slots that the player searches for, starts and collects, with a power
 * value that refills over time. The data sits in myResp, taken from the HTTP wrapper when the
 * window opens; reply callbacks here don't assign it again but redraw from it through
 * NimblyLoadValue, which also rebinds the slots and restarts the power countdown. A slot click
 * branches on lock and status. While enabled, the window also listens for two messages: one stores
 * the opponent, the next opens the battle window with that opponent's details.
 */
#include "modes/timed/hubaoNimblyUIManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "hub/mainNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/timed/NimblyHuBaoItemProp.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Builds one entry for the received-items view from a name and a count.
std::shared_ptr<NimblyRewardItem> Reward(std::string name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = std::move(name);
  r->count = count;
  return r;
}

}  // namespace

void hubaoNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hubaoNimblyUIManager>("hubaoNimblyUIManager");
}

const UIHandlers& hubaoNimblyUIManager::Handlers() const {
  using W = hubaoNimblyUIManager;
  // Built once, on the first call, on top of the base window's handlers; a button whose handler is
  // not in either list does nothing here.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSearchNimblyClick)
                                      .NIMBLY_ON(W, OnRobRecordNimblyClick)
                                      .NIMBLY_ON(W, OnStoreNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                      .NIMBLY_ON(W, OnVipCloseNimblyClick)
                                      .NIMBLY_ON(W, OnVipStretchNimblyClick)
                                      .NIMBLY_ON(W, OnVipBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void hubaoNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // Emptied before refilling, so a repeated call does not double the cells. A missing slot object
  // is passed over.
  props.clear();
  for (size_t i = 0; i < kSlotCount; ++i)
    if (plat::SceneObject* slot = plat::ui::ObjectAt(o, "objects", i))
      props.emplace_back(slot->GetOrAddComponent<NimblyHuBaoItemProp>());
  robPowerLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  robPowerTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  searchMoneyLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  robPowerTimeBg = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  robPowerTimeObj = plat::ui::ObjectAt(o, "objects", 4);
  searchBtn = plat::ui::ObjectAt(o, "objects", 5);
  vipObj = plat::ui::ObjectAt(o, "objects", 6);
}

void hubaoNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

// Opens in steps: cache the assets, draw what is already held, ask for fresh data, then show the
// rule dialog and the bottom view. The opening counts as finished when the bottom view reports
// back, not when the fresh data arrives.
void hubaoNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  myResp = h ? h->NimblyGetHuBaoResp() : nullptr;
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    hubaoNimblyUIManager* w = self.get();
    // The window may have gone while the assets were loading; done is still called so that the
    // caller is not left waiting.
    if (!w) return (*done)();
    SetShown(w->vipObj.get(), false);
    // The held data is drawn first so that the window is not blank during the request;
    // NimblyReloadValue draws again when its reply comes.
    w->NimblyLoadValue();
    w->NimblyReloadValue();
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(w->sceneObject()),
                                        NimblyEHuoDongType::HuBao, [done] { (*done)(); });
  };
  std::vector<std::string> assets{NimblyReceivedItemView::kAssetName, NimblyReceivedItemView::kItemAsset,
                                  NimblyRuleView::kAssetName};
  // Without a cache the same steps run directly, so opening does not depend on it.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void hubaoNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // Disabling keeps the camera, so a second enable finds it and must not make another.
  // NimblyDeActive is what destroys it.
  if (!camObj.get()) camObj = MakeModeCamera(kCameraName);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
  // Paired with Subscribe(false) in NimblyDoDisable; a change to one needs the same change to the
  // other, or handlers pile up or are lost.
  Subscribe(true);
  ShowMainScene(true);
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) {
    plat::LiveRef<hubaoNimblyUIManager> self(this);
    // The search button depends on the player's silver, so an update of the top bar has to redraw
    // this window too. The hook is released in NimblyDeActive.
    top->BindUpdateOther([self] {
      if (hubaoNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    });
  }
}

// Adds a rebind of the slots and nothing more: no request is sent and the countdown is not
// restarted.
void hubaoNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  NimblyBindProps();
}

// Stops the messages, but leaves the camera and the top bar's hook in place until NimblyDeActive.
void hubaoNimblyUIManager::NimblyDoDisable() {
  UIManager::NimblyDoDisable();
  Subscribe(false);
}

void hubaoNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* c = camObj.get()) plat::Destroy(c);
  // Cleared after the destroy so that the next NimblyDoEnable sees no camera and makes a new one.
  camObj = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

void hubaoNimblyUIManager::NimblyDoShow3D() { ShowMainScene(true); }

// Asks for the data again instead of redrawing what is held.
void hubaoNimblyUIManager::NimblyAfterReloadValue() { NimblyReloadValue(); }

void hubaoNimblyUIManager::Subscribe(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  // Both actions are built afresh on each call, so unsubscribing relies on the bus matching them
  // by object and method, not by identity.
  const MsgAction opp(this, &hubaoNimblyUIManager::NimblySetOppInfo);
  const MsgAction loaded(this, &hubaoNimblyUIManager::NimblyLevelLoaded);
  if (on) {
    bus->Subscribe(Notify_HuBaoBattle, opp);
    bus->Subscribe(MsgDef::Notify_LevelLoaded, loaded);
  } else {
    bus->Unsubscribe(Notify_HuBaoBattle, opp);
    bus->Unsubscribe(MsgDef::Notify_LevelLoaded, loaded);
  }
}

// No hint while the rule dialog is open. Direct children alone are looked at, and a dialog that is
// present but inactive does not count.
bool hubaoNimblyUIManager::ShowHint(plat::SceneObject*) const {
  for (plat::SceneObject* c : sceneObject()->children())
    if (c->name() == NimblyRuleDialogView::kAssetName && c->activeSelf()) return false;
  return true;
}

// ---- drawing ----

void hubaoNimblyUIManager::NimblyLoadValue() {
  // Before any data is held, a default response stands in, so the labels and the button are still
  // drawn.
  const NimblyHuBaoResp none;
  const NimblyHuBaoResp& r = myResp ? *myResp : none;
  SetText(robPowerLabel, StringFormatArgs(kPowerFormat, r.robPower, r.maxRobPower));
  SetText(searchMoneyLabel, std::to_string(r.searchMoney));
  // Drawn disabled, the button still takes clicks (the checks tell the player why)
  NimblyHttpWrapper* h = Holder();
  // Without a wrapper or player info the silver counts as 0.
  const int64_t silver = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->silver : 0;
  // Both conditions must hold: at least one power point and silver for the price. With a price of
  // 200, exactly 200 silver is enough, but not with 0 power.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(searchBtn.get(), r.robPower >= 1 && silver >= r.searchMoney, true);
  NimblyBindProps();
  // One timer for the window, restarted
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  // Restarted on every redraw because the display stops once power is full: when a search spends a
  // point, this call is what brings the countdown back.
  WindowCountdown::Start(*this, kPowerTimeRoutine, [self](int64_t) {
    hubaoNimblyUIManager* w = self.get();
    return w && w->ShowPowerTime();
  });
}

// Draws the refill time once and returns whether there is still time to show; false ends the
// countdown. Power 3 of 10 shows the time, 10 of 10 hides it.
bool hubaoNimblyUIManager::ShowPowerTime() {
  // At the maximum (or past it, as a ceiling of 0 is) no point is under way.
  if (!myResp || myResp->robPower >= myResp->maxRobPower) {
    SetShown(robPowerTimeObj.get(), false);
    // With the time hidden, the background goes back to its other width; the branch below sets
    // kTimerWidth again when the time returns.
    if (plat::ui::Sprite* bg = robPowerTimeBg.get()) bg->SetWidth(kTimerFullWidth);
    return false;
  }
  SetShown(robPowerTimeObj.get(), true);
  if (plat::ui::Sprite* bg = robPowerTimeBg.get()) bg->SetWidth(kTimerWidth);
  NimblyHttpWrapper* h = Holder();
  // The next refill time is read again on each tick, so a changed value shows without a restart.
  // Without a wrapper, 0 is passed.
  SetText(robPowerTimeLabel, mainNimblyUIManager::Countdown(h ? h->NextRobPowerTime() : 0, true));
  return true;
}

void hubaoNimblyUIManager::NimblyBindProps() {
  // Static, so that the reference below can bind to it without copying a list or outliving it.
  static const std::vector<std::shared_ptr<NimblyHuBaoItem>> noSlots;
  const auto& slots = myResp ? myResp->items : noSlots;
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  auto click = [self](const std::shared_ptr<NimblyHuBaoItem>& item) {
    if (hubaoNimblyUIManager* w = self.get()) w->OnItemNimblyClick(item);
  };
  // Cells and items are matched by position. With four cells and two items, cells 0 and 1 are
  // bound and cells 2 and 3 are cleared, as is a cell whose item is null.
  for (size_t i = 0; i < props.size(); ++i) {
    NimblyHuBaoItemProp* p = props[i].get();
    if (!p) continue;
    // Always the cached slot objects of now: a reply with another slot count refills the list.
    if (i < slots.size() && slots[i])
      p->NimblyBindValue(slots[i], click);
    else
      p->NimblyClear();
  }
}

// The reply itself is not read; its arrival is the signal to redraw from myResp. Without a wrapper
// the window keeps what it shows.
void hubaoNimblyUIManager::NimblyReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  h->NimblyLoadHuBao(
      [self](const std::shared_ptr<NimblyHuBaoResp>&) {
        if (hubaoNimblyUIManager* w = self.get()) w->NimblyLoadValue();
      },
      nullptr);
}

// ---- slots ----

void hubaoNimblyUIManager::OnItemNimblyClick(const std::shared_ptr<NimblyHuBaoItem>& item) {
  if (!item) return;
  // The lock is tested before the status, so a slot above the player's VIP level shows the VIP
  // panel whatever state it is in.
  if (item->IsLocked(PlayerVipLevel())) {
    SetShown(vipObj.get(), true);
    return;
  }
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  switch (static_cast<NimblyEHuBaoStatus>(item->status)) {
    case NimblyEHuBaoStatus::NotStart: {
      // The detail window for an idle slot gets a refresh callback, since starting there changes
      // what this window has to show. The window for a running slot gets the item alone.
      plat::Value refresh = BoxedAction::Make([self] {
        if (hubaoNimblyUIManager* w = self.get()) w->NimblyLoadValue();
      });
      NimblyShowWindow(sceneObject(), kDetailWindow, plat::ValueArray{plat::Value(item), std::move(refresh)}, true,
                       nullptr);
      break;
    }
    case NimblyEHuBaoStatus::Started:
      NimblyShowWindow(sceneObject(), kItemDetailWindow, plat::ValueArray{plat::Value(item)}, true, nullptr);
      break;
    case NimblyEHuBaoStatus::Done:
      Collect(item);
      break;
    default:
      // A state the client does not know: drawn as free, but nothing to start, show or collect.
      break;
  }
}

void hubaoNimblyUIManager::Collect(const std::shared_ptr<NimblyHuBaoItem>& item) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Read before the request, because the gain can't be worked out once the reply has changed the
  // player's gold. Missing player info counts as 0.
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  // The generals owned before the reward are noted here and later go to the received-items view
  // along with the rewards.
  std::vector<std::string> names = h->GetAllWuJiangNames();
  // The kind as it was before the reply empties the slot.
  const int32_t type = item->type;
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  h->NimblyGetHuBaoReward(
      item->pos,
      [self, type, goldBefore, names = std::move(names)](const std::shared_ptr<NimblyHuBaoRewardResp>& reply) {
        hubaoNimblyUIManager* w = self.get();
        // An empty reply, or one that arrives after the window has gone, is dropped.
        if (w && reply) w->OnCollected(*reply, type, goldBefore, names);
      },
      nullptr);
}

void hubaoNimblyUIManager::OnCollected(const NimblyHuBaoRewardResp& reply, int32_t type, int32_t goldBefore,
                                       const std::vector<std::string>& names) {
  // A refused collect brings nothing: the slots are drawn as the cache now holds them, and
  // neither the host nor the player is told of a reward.
  if (!reply.success) {
    NimblyLoadValue();
    return;
  }
  // Takes the gold noted in Collect, so it has to be given the value from before the request, not
  // the current one.
  ReportGoldGain(goldBefore, kRewardReason);
  NimblyLoadValue();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
  // Two entries: the gold, and the reward that belongs to the slot's type. Both are passed on even
  // if a count is 0.
  const NimblyReceivedItemView::Items items{Reward(NimblyHuBaoTbl::kGoldReward, reply.rewardGold),
                                            Reward(NimblyHuBaoTbl::GetRewardName(type), reply.rewardVal)};
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  // The view from an earlier collect is passed in and the one reported back is kept for next time;
  // a null report leaves the stored one as it was.
  NimblyReceivedItemView::ShowReceivedItemView(sceneObject(), receivedItemObj.get(), items, names,
                                               [self](plat::SceneObject* view) {
                                                 if (hubaoNimblyUIManager* w = self.get(); w && view)
                                                   w->receivedItemObj = view;
                                               });
}

// ---- the search and the other buttons ----

void hubaoNimblyUIManager::OnSearchNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !myResp) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // Silver is checked before power, so a player short of both is stopped at the silver check.
  if (top && !top->CheckSilver(myResp->searchMoney)) return;
  if (!NimblyCheckStatusHelper::NimblyCheckRobPower(myResp->robPower)) return;
  // The host's item-use report (the bridge's report takes nothing)
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  h->NimblyHuBaoSearch(
      std::string(),
      [self](const std::shared_ptr<NimblyHuBaoSearchResp>& reply) {
        hubaoNimblyUIManager* w = self.get();
        if (!w || !reply) return;
        // A refused search ends with a message; neither the slots nor the top bar is redrawn.
        if (!reply->success) return Toast(Localised(kSearchFailKey));
        // This window is redrawn before the search window covers it, so the new power and silver
        // are in place when the player returns.
        w->NimblyLoadValue();
        // The search window receives the same response object this window draws from, along with
        // the search reply.
        w->NimblyShowWindow(w->sceneObject(), kSearchWindow,
                            plat::ValueArray{plat::Value(reply), plat::Value(w->myResp), plat::Value(kSearchBackLevel)},
                            true, nullptr);
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
      },
      nullptr);
}

void hubaoNimblyUIManager::OnRobRecordNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), kRobRecordWindow, std::nullopt, true, nullptr);
}

void hubaoNimblyUIManager::OnStoreNimblyClick(plat::SceneObject*) {
  NimblyTransTo(sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreType))}, true, nullptr);
}

void hubaoNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<hubaoNimblyUIManager> self(this);
  // The existing rule view, if there is one, is passed in, and the callback stores the view that
  // was shown for the next click.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (hubaoNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

// Hides the view rather than destroying it, so ruleObj stays usable for the next opening.
void hubaoNimblyUIManager::OnRuleCloseNimblyClick(plat::SceneObject*) { SetShown(ruleObj.get(), false); }
void hubaoNimblyUIManager::OnVipCloseNimblyClick(plat::SceneObject*) { SetShown(vipObj.get(), false); }
void hubaoNimblyUIManager::OnVipStretchNimblyClick(plat::SceneObject*) { SetShown(vipObj.get(), false); }

void hubaoNimblyUIManager::OnVipBtnNimblyClick(plat::SceneObject*) {
  // The panel is hidden first, so it is not still open when the player comes back from adding
  // gold.
  SetShown(vipObj.get(), false);
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->AddGold(sceneObject());
}

void hubaoNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- events ----

void hubaoNimblyUIManager::NimblySetOppInfo(const plat::Value& payload) { oppInfo = payload.As<NimblyPlayerBaseInfo>(); }

// Opens the battle window when the level is ready. The payload is an array of the units and a
// start action; a payload that is not an array is ignored, and missing entries become empty
// values.
void hubaoNimblyUIManager::NimblyLevelLoaded(const plat::Value& payload) {
  if (!payload.IsArray()) return;
  const plat::ValueArray& items = payload.AsArray();
  const plat::Value units = items.empty() ? plat::Value() : items[0];
  const plat::Value start = items.size() > 1 ? items[1] : plat::Value();
  const NimblyPlayerBaseInfo none;
  // Set by NimblySetOppInfo, so Notify_HuBaoBattle has to arrive before the level is loaded;
  // otherwise the battle window gets the defaults of an empty opponent.
  const NimblyPlayerBaseInfo& opp = oppInfo ? *oppInfo : none;
  NimblyTransTo(sceneObject(), kBattleWindow,
                plat::ValueArray{units, plat::Value(opp.playerID), plat::Value(opp.playerName),
                                 plat::Value(opp.headTexture)},
                true, [start] {
                  // Runs once the transition has finished: the battle's start action first, then
                  // the loading screen is hidden, so the start takes place behind it.
                  if (auto action = BoxedAction::From(start)) action();
                  if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
                });
}
