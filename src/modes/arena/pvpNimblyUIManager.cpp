/*
 * Runs the ladder arena's main window: the player's rank, line-up and remaining challenges, the
 * ladder list, and the ways into fights, purchases, records and the formation editor. Opening
 * fetches the player's state into pvpInfo, draws it, completes the opening and only then fetches
 * the ladder. pvpInfo is the shared state: drawing, countdown and click handlers read it, and
 * purchases redraw from it. Enabling starts the message subscriptions, the top bar callback and
 * the countdown, and the deactivate and disable steps undo them. A fight starts through two
 * messages, the first storing the opponent and the second opening the battle window with him.
 */
#include "modes/arena/pvpNimblyUIManager.h"

#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/TimeTools.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "hub/playerdetailNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/arena/NimblyPVPLadderRankList.h"
#include "modes/arena/NimblyPVPWuJiangItem.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/WindowCountdown.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"
#include "ui/WidgetSteps.h"

using namespace arena_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

template <class W>
void ShowWidget(const plat::LiveRef<W>& w, bool on) {
  // The whole scene object is switched, not just the widget component, and a widget that was not
  // found or is already gone is skipped.
  if (W* p = w.get()) p->sceneObject()->SetActive(on);
}

// Reports a gold spend to the host before its request goes out.
void ReportSpend(int32_t amount, const char* reason) {
  NimblyHttpWrapper* h = Holder();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  // Without the host kit or a player only the report is left out; SpendAndSend still sends its
  // request. The gold passed is the balance as it stands before the purchase.
  if (sdk && player)
    sdk->consume(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, amount, reason,
                 player->gold, 1);
}

}  // namespace

void pvpNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pvpNimblyUIManager>("pvpNimblyUIManager");
}

const UIHandlers& pvpNimblyUIManager::Handlers() const {
  using W = pvpNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnOpponentNimblyClick)
                                      .NIMBLY_ON(W, OnBuyNimblyClick)
                                      .NIMBLY_ON(W, OnFightRecordNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnstoreNimblyClick)
                                      .NIMBLY_ON(W, OnChangeFormationNimblyClick)
                                      .NIMBLY_ON(W, onCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void pvpNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  unRank = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  fight = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  leaveCount = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  totalCount = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  LeaveTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  leaveCountLayout = plat::ui::ObjectAt(o, "objects", 4);
  buyBtn = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  opponentBtn = plat::ui::At<plat::ui::Button>(o, "buttons", 1);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 5)) {
    NimblyPVPLadderRankList* list = l->GetOrAddComponent<NimblyPVPLadderRankList>();
    // The list keeps this callback for as long as it exists, so it holds a live reference and a
    // tap after the window is gone does nothing.
    plat::LiveRef<pvpNimblyUIManager> self(this);
    list->OnDetailNimblyClick([self](const std::shared_ptr<NimblyRankPlayerInfo>& player) {
      if (pvpNimblyUIManager* w = self.get()) w->OnRankItemDetailNimblyClick(player);
    });
    rankList = list;
  }
  // The line-up rows follow the ladder list in "objects": row 0 is object 6, row 1 is object 7. A
  // missing object leaves a null row, which NimblyLoadValue skips.
  for (size_t i = 0; i < kWuJiangRows; ++i)
    if (plat::SceneObject* row = plat::ui::ObjectAt(o, "objects", 6 + i)) wuJiangs[i] = row->GetOrAddComponent<NimblyPVPWuJiangItem>();
  duihuanBtn = o->Find(kStorePath);
}

// Names the ladder's row asset. InitValue calls this as well, to have the asset cached before it
// builds the rows.
void pvpNimblyUIManager::NimblyCheckAssets(std::vector<std::string>& assets) const {
  NimblyAddAsset(assets, NimblyPVPLadderRankList::kRowAsset);
}

void pvpNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) { InitValue(std::move(onFinished)); }

void pvpNimblyUIManager::NimblyDoEnable() {
  // What is started here is undone in two places: NimblyDeActive clears the top bar callback and
  // the countdown, NimblyDoDisable the subscriptions. Anything added here needs its counterpart in
  // one of them.
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  plat::SceneObject* o = sceneObject();
  // The tab bar on the window's first panel.
  plat::ui::Panel* panel = o->GetComponentInChildren<plat::ui::Panel>(true);
  // Without a panel the tab bar is attached to the window's own object.
  NimblyPVPBottomView::NimblyShow(panel ? panel->sceneObject() : o, EPVPType::PVP);
  // ShowOverHidden switches this same object off, so it may still be inactive when the window is
  // enabled again.
  if (!o->activeSelf()) o->SetActive(true);
  Subscribe(true);
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg(kMusic, true, 2.0f, 1.0f);
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) {
    plat::LiveRef<pvpNimblyUIManager> self(this);
    // A change in the top bar redraws this window from the cached state; no request is sent.
    top->BindUpdateOther([self] {
      if (pvpNimblyUIManager* w = self.get()) w->NimblyUpdateValue();
    });
  }
  StartShowTime();
}

void pvpNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
  // The name has to match the one StartShowTime uses, or the countdown would not be found and
  // stopped.
  WindowCountdown::Stop(*this, "ShowTime");
}

void pvpNimblyUIManager::NimblyDoDisable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoDisable();
  Subscribe(false);
}

void pvpNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

void pvpNimblyUIManager::NimblydoUnhide() {
  WiseSkillDisplayNimblyUIManager::NimblydoUnhide();
  NimblyDoShow3D();
}

// Switches both message subscriptions together. The actions are built anew on each call from the
// same object and methods, so that unsubscribing names the same pairs that were subscribed; a
// message added to one branch belongs in the other too.
void pvpNimblyUIManager::Subscribe(bool on) {
  MsgCenterT<int>* bus = MsgCenter::instance();
  if (!bus) return;
  const MsgAction opponent(this, &pvpNimblyUIManager::NimblySetOppInfo);
  const MsgAction loaded(this, &pvpNimblyUIManager::NimblyLevelLoaded);
  if (on) {
    bus->Subscribe(Notify_PVPBattle, opponent);
    bus->Subscribe(MsgDef::Notify_LevelLoaded, loaded);
  } else {
    bus->Unsubscribe(Notify_PVPBattle, opponent);
    bus->Unsubscribe(MsgDef::Notify_LevelLoaded, loaded);
  }
}

// ---- loading and drawing ----

void pvpNimblyUIManager::InitValue(InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Two requests run one after the other. The window opens as soon as the player's own state is
  // drawn, so a slow or failed ladder request does not hold up the opening; the list is simply
  // filled later.
  plat::LiveRef<pvpNimblyUIManager> self(this);
  // A refused state ends the opening with the window before it current.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyGetPVPInfo(
      [self, done](const std::shared_ptr<NimblyPVPInfo>& info) {
        pvpNimblyUIManager* w = self.get();
        if (!w) return;
        w->pvpInfo = info;
        // An absent boss and an empty one are treated alike and replaced by the main formation's.
        // The id is written into the shared record, so later readers of pvpInfo find it as well.
        if (info && info->formation && info->formation->bossID.value_or(std::string()).empty())
          info->formation->bossID = MainBossID();
        w->NimblyLoadValue(info);
        // Called after drawing, so that the window does not open with unfilled labels.
        if (*done) (*done)();
        NimblyHttpWrapper* holder = Holder();
        if (!holder) return;
        holder->NimblyInitPVPLadder(
            kLadderRows,
            [self](const std::shared_ptr<NimblyPVPLadderResp>& resp) {
              pvpNimblyUIManager* me = self.get();
              if (!me) return;
              // Kept in a field because the rows are built only after the asset is cached; the
              // callback reads the field at that moment and so draws the latest reply.
              me->initInfo = resp;
              std::vector<std::string> assets;
              me->NimblyCheckAssets(assets);
              auto cached = [self] {
                if (pvpNimblyUIManager* x = self.get()) x->NimblyLoadRankList(x->initInfo);
              };
              // Filling the list needs the row asset, so the cache loads it first and then runs
              // the callback. With no cache the list is filled at once.
              if (ObjectCache* cache = ObjectCache::instance())
                cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
              else
                cached();
            },
            nullptr);
      },
      DropOpening(done));
}

// The strength comes from the session's ladder formation, not from pvpInfo: the sum of the
// formation, scaled by the coefficient of its wise skills. Without a formation it is 0.
int64_t pvpNimblyUIManager::LadderFormationFight() {
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyFormation>& f = h ? h->PVPBattleFormation() : nullptr;
  if (!f) return 0;
  return formation_base::ScaledFight(h->NimblyGetFormationFight(*f),
                                     WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(f->wiseSkillDatas));
}

// The number of purchases the current VIP row allows. Without a row it is 0, so the test buyCount
// < 0 fails and the buy button takes its disabled look.
int32_t pvpNimblyUIManager::BuyAllowance() {
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyBuyCount> row = h ? h->CurrentVIPBuyCount() : nullptr;
  return row ? row->pvpCount : 0;
}

// Redraws everything except the ladder list and the countdown. The wise skills are read from
// pvpInfo and the rest from the argument; the callers here pass pvpInfo itself, so the two agree.
// With a null argument only the wise skills and the boss are drawn and the labels keep their text.
void pvpNimblyUIManager::NimblyLoadValue(const std::shared_ptr<NimblyPVPInfo>& info) {
  const NimblyFormation* f = pvpInfo ? pvpInfo->formation.get() : nullptr;
  NimblyInitWiseSkillData(f ? &f->wiseSkillDatas : nullptr, nullptr, NimblyWiseskillDesPanelOffset::Pvp);
  BindBossItemSprite(MainBossID());
  if (!info) return;
  // A rank below 1 is no place on the ladder
  const bool ranked = info->rank >= 1;
  // Exactly one of the two labels is shown. For rank 0 the number label is hidden and keeps its
  // old text; for rank 7 it shows "7".
  ShowWidget(unRank, !ranked);
  ShowWidget(rank, ranked);
  if (ranked) SetText(rank, std::to_string(info->rank));
  NimblyUpdateFight();
  SetText(totalCount, std::to_string(info->totalCount));
  // Without challenges the buy button, pressable in either look; else the opponent button
  if (info->leaveCount < 1) {
    SetText(leaveCount, "0");
    ShowWidget(buyBtn, true);
    ShowWidget(opponentBtn, false);
    // With an allowance of 5, two purchases made give the enabled look and five the disabled one.
    // A press in the disabled look still reaches OnBuyNimblyClick, where the purchase count is
    // checked again.
    NimblyButtonHelper::NimblySetButtonEnabledOrange(buyBtn.get(), info->buyCount < BuyAllowance(), true);
  } else {
    SetText(leaveCount, std::to_string(info->leaveCount));
    ShowWidget(buyBtn, false);
    ShowWidget(opponentBtn, true);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(opponentBtn.get(), true, false);
  }
  NimblyHttpWrapper* h = Holder();
  const NimblyFormation* shown = info->formation.get();
  for (size_t i = 0; i < kWuJiangRows; ++i) {
    NimblyPVPWuJiangItem* row = wuJiangs[i].get();
    if (!row) continue;
    std::shared_ptr<WuJiangBase> g;
    // The formation names its generals and the session resolves each one. Past the end of the
    // line-up, or when the general is not found, g stays null and the row is bound as empty, which
    // clears what an earlier line-up left in it.
    if (h && shown && i < shown->wuJiangs.size()) g = h->NimblyGetWuJiang(shown->wuJiangs[i]);
    if (g)
      row->NimblyBindValue(g->name, g->star, g->level, g->breakLevel);
    else
      row->NimblyBindValue(std::string(), 0, 0, -1);
  }
}

// Redraws from the cached state without asking the server.
void pvpNimblyUIManager::NimblyUpdateValue() { NimblyLoadValue(pvpInfo); }

// Fills the ladder list. Null entries are dropped, so a row's index need not equal its place in
// the reply, and a null reply produces an empty list, which clears the rows.
void pvpNimblyUIManager::NimblyLoadRankList(const std::shared_ptr<NimblyPVPLadderResp>& resp) {
  NimblyPVPLadderRankList* list = rankList.get();
  if (!list) return;
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> rows;
  if (resp)
    for (const auto& r : resp->first20)
      if (r) rows.push_back(r);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void pvpNimblyUIManager::NimblyUpdateFight() { SetText(fight, std::to_string(LadderFormationFight())); }

// ---- the cooldown ----

void pvpNimblyUIManager::StartShowTime() {
  plat::LiveRef<pvpNimblyUIManager> self(this);
  // The session clock lowers the cached cooldown; the routine only shows it.
  WindowCountdown::Start(*this, "ShowTime", [self](int64_t) {
    pvpNimblyUIManager* w = self.get();
    if (!w) return false;
    // The time is read from pvpInfo on every tick, so a shortened or reset cooldown shows without
    // restarting the routine. The callback returns true while time is left; at 0 it clears the
    // label and returns false.
    const int64_t t = w->pvpInfo ? w->pvpInfo->nextFightTime : 0;
    if (t > 0) {
      SetText(w->LeaveTimeLabel,
              StringFormatArgs(Localised("pvpnextfighttime"), LocalUtils::Utils::MinuteSecondText(t)));
      return true;
    }
    SetText(w->LeaveTimeLabel, std::string());
    return false;
  });
}

// ---- buying and challenging ----

void pvpNimblyUIManager::OnBuyNimblyClick(plat::SceneObject*) {
  if (!pvpInfo) return;
  plat::LiveRef<pvpNimblyUIManager> self(this);
  // The checks run in order: purchases left, then gold, then the player's confirmation. Nothing is
  // spent or sent before BuyCount runs from the confirm button.
  if (!NimblyCheckStatusHelper::NimblyCheckPVPBuyCount(pvpInfo->buyCount, [self] {
        if (pvpNimblyUIManager* w = self.get()) w->NimblyUpdateValue();
      }))
    return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckGold(pvpInfo->buyMoney)) return;
  const int32_t allowance = BuyAllowance();
  // The hint receives the purchases left and the allowance: with 2 of 5 used, these are 3 and 5.
  NimblyShowBuyCountAlertView(Localised("BuyTitle"),
                              StringFormatArgs(Localised("PVPBuyHint"), allowance - pvpInfo->buyCount, allowance),
                              pvpInfo->buyMoney, Localised("cancel"), nullptr, Localised("sure"),
                              [self] {
                                if (pvpNimblyUIManager* w = self.get()) w->BuyCount();
                              },
                              false, kGoldIcon);
}

// Runs when the alert is confirmed, so the state is checked again and the price is the one valid
// at that moment.
void pvpNimblyUIManager::BuyCount() {
  if (pvpInfo) SpendAndSend(pvpInfo->buyMoney, kBuyCountReason, &NimblyHttpWrapper::NimblyBuyPvpCount);
}

// Common path of both gold purchases; the request is passed as a pointer to a member of the
// session holder. The spend is reported first, while the player still has the old balance.
void pvpNimblyUIManager::SpendAndSend(int32_t amount, const char* reason, Purchase purchase) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  ReportSpend(amount, reason);
  plat::LiveRef<pvpNimblyUIManager> self(this);
  (h->*purchase)(
      [self](bool success) {
        pvpNimblyUIManager* w = self.get();
        // A refused purchase changes nothing on screen. After a success the window is redrawn from
        // pvpInfo, then the top bar is refreshed to show the new gold.
        if (!w || !success) return;
        w->NimblyLoadValue(w->pvpInfo);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
      },
      nullptr);
}

// Leads to one of four outcomes. Without a line-up a toast is shown; with no cooldown the opponent
// window opens. During a cooldown the price decides: for a reset price of 20, a player with 15
// gold is offered the way to more gold, and one with 20 is asked to confirm the reset.
void pvpNimblyUIManager::OnOpponentNimblyClick(plat::SceneObject* sender) {
  if (!pvpInfo) return;
  if (!pvpInfo->formation || pvpInfo->formation->wuJiangs.empty()) return Toast("pvpcheckformation");
  if (pvpInfo->nextFightTime < 1) return ShowOverHidden(kOpponentWindow, plat::ValueArray{plat::Value(), plat::Value(pvpInfo)});
  // A cooldown runs
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  const int32_t gold = player ? player->gold : 0;
  // The alert may be answered after the pressed button is gone, so only a live reference is kept,
  // and AddGold then receives null.
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  if (gold < pvpInfo->resetCDMoney) {
    NimblyShowAlertView(Localised("BuyTitle"), StringFormatArgs(Localised("PVPResetMoneyNotEnough"), pvpInfo->resetCDMoney),
                        Localised("cancel"), nullptr, Localised("sure"),
                        [from] {
                          if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->AddGold(from.get());
                        },
                        false);
    return;
  }
  plat::LiveRef<pvpNimblyUIManager> self(this);
  // Confirming only buys off the wait. The opponent window is not opened from here, so the player
  // presses the button again.
  NimblyShowBuyCountAlertView(Localised("BuyTitle"), Localised("PVPBuyCDHint"), pvpInfo->resetCDMoney, Localised("cancel"),
                              nullptr, Localised("sure"),
                              [self] {
                                if (pvpNimblyUIManager* w = self.get()) w->ResetCD();
                              },
                              false, kGoldIcon);
}

void pvpNimblyUIManager::ResetCD() {
  if (pvpInfo) SpendAndSend(pvpInfo->resetCDMoney, kResetCDReason, &NimblyHttpWrapper::NimblyPVPResetCD);
}

// ---- other players ----

void pvpNimblyUIManager::ShowOverHidden(const std::string& window, plat::ValueArray pars) {
  UIController* ctrl = UIController::instance();
  // The new window opens over whichever one is current, which need not be this one: a row pressed
  // in the fight record window also leads here. Only this window's object is then switched off, in
  // the callback.
  plat::SceneObject* current = ctrl ? ctrl->CurrentWindowObject() : nullptr;
  plat::LiveRef<pvpNimblyUIManager> self(this);
  NimblyShowWindowWithOthersHide(current ? current : sceneObject(), window, std::move(pars), false, [self] {
    if (pvpNimblyUIManager* w = self.get()) w->sceneObject()->SetActive(false);
  });
}

// An empty list of generals is taken to mean that the player's details have not been fetched yet.
// The reply is merged into the shared record of the row, so the next tap on the same row opens the
// detail window without a request. A null reply opens it with what is already known.
void pvpNimblyUIManager::OnRankItemDetailNimblyClick(const std::shared_ptr<NimblyRankPlayerInfo>& player) {
  const std::shared_ptr<NimblyPlayerBaseInfo> base = player ? player->playerBaseInfo : nullptr;
  if (!base) return;
  if (!base->wuJiangs.empty()) return ShowOverHidden(playerdetailNimblyUIManager::kWindowName, plat::ValueArray{plat::Value(base)});
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpNimblyUIManager> self(this);
  h->NimblyRankPlayerDetail(
      1, base->playerID,
      [self, base](const std::shared_ptr<NimblyRankPlayerDetailResp>& detail) {
        pvpNimblyUIManager* w = self.get();
        if (!w) return;
        if (detail) base->UpdatePlayerInfo(*detail);
        w->ShowOverHidden(playerdetailNimblyUIManager::kWindowName, plat::ValueArray{plat::Value(base)});
      },
      nullptr);
}

// Receives the record pressed in the fight record window. As with the ladder rows, an opponent
// without generals is fetched and merged into the record first, and NimblyShowRecord then picks
// the window.
void pvpNimblyUIManager::OnPVPRecordNimblyClick(const std::shared_ptr<NimblyFightRecord>& record) {
  if (!record || !record->oppInfo) return;
  if (!record->oppInfo->wuJiangs.empty()) return NimblyShowRecord(record);
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpNimblyUIManager> self(this);
  h->NimblyRankPlayerDetail(
      1, record->oppInfo->playerID,
      [self, record](const std::shared_ptr<NimblyRankPlayerDetailResp>& detail) {
        pvpNimblyUIManager* w = self.get();
        if (!w) return;
        if (detail) record->oppInfo->UpdatePlayerInfo(*detail);
        w->NimblyShowRecord(record);
      },
      nullptr);
}

void pvpNimblyUIManager::NimblyShowRecord(const std::shared_ptr<NimblyFightRecord>& record) {
  if (!record || !record->oppInfo) return;
  // Any one of the three flags leads to the plain detail window. Only a record with all three
  // false goes on to the hostility window, which also receives the ladder state.
  if (record->win || record->myChanllenge || record->revenged)
    return ShowOverHidden(playerdetailNimblyUIManager::kWindowName, plat::ValueArray{plat::Value(record->oppInfo)});
  // A lost defence not yet answered.
  ShowOverHidden(kHostilityWindow, plat::ValueArray{plat::Value(record->oppInfo), plat::Value(pvpInfo)});
}

// ---- records, rewards, store, formation ----

void pvpNimblyUIManager::OnFightRecordNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpNimblyUIManager> self(this);
  // The pressed button is held by a live reference because the window opens only after the reply;
  // if the button is gone by then, this window's object takes its place.
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  h->NimblyInitPVPFightRecord(
      kFightRecords,
      [self, from](const std::shared_ptr<NimblyPVPFightRecordResp>& resp) {
        pvpNimblyUIManager* w = self.get();
        if (!w) return;
        // The record window hands a record back through this boxed action. It captures the live
        // reference rather than w, as a row can be pressed long after this callback has returned.
        plat::Value action = BoxedRecordAction<NimblyFightRecord>::Make([self](const std::shared_ptr<NimblyFightRecord>& r) {
          if (pvpNimblyUIManager* x = self.get()) x->OnPVPRecordNimblyClick(r);
        });
        w->NimblyShowWindow(from.get() ? from.get() : w->sceneObject(), fightrecordNimblyUIManager::kWindowName,
                            plat::ValueArray{plat::Value(resp), plat::Value(true), std::move(action)}, true, nullptr);
      },
      nullptr);
}

void pvpNimblyUIManager::OnRewardNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  NimblyShowWindow(sender ? sender : sceneObject(), kRewardWindow, plat::ValueArray{plat::Value(h->NimblyGetPVPReward())},
                   false, nullptr);
}

void pvpNimblyUIManager::OnstoreNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender ? sender : sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreType))},
                     false, nullptr);
}

void pvpNimblyUIManager::OnChangeFormationNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpNimblyUIManager> self(this);
  // The editor reads its parameters by position: the formation, the action for the confirmed
  // result, the button text, two left empty and a last action. The empty ones must stay so that
  // the last action keeps the sixth place.
  plat::ValueArray pars;
  pars.emplace_back(h->PVPBattleFormation());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& result) {
    if (pvpNimblyUIManager* w = self.get()) w->NimblyChangeFormation(result);
  }));
  pars.emplace_back(Localised("sure"));
  pars.emplace_back();
  pars.emplace_back();
  // This action only refreshes the strength label; saving goes through NimblyChangeFormation.
  pars.push_back(BoxedAction::Make([self] {
    if (pvpNimblyUIManager* w = self.get()) w->NimblyUpdateFight();
  }));
  NimblyShowWindow(sender ? sender : sceneObject(), kFormationWindow, std::move(pars), false, nullptr);
}

// Takes the editor's result as two lists, the generals' names at index 0 and the wise skills at
// index 1; a missing one is read as empty. It closes whichever window is current, so it has to be
// called while the editor is still on top.
void pvpNimblyUIManager::NimblyChangeFormation(const plat::ValueArray& result) {
  // The editor closes, then the line-up is saved
  if (UIController* ctrl = UIController::instance()) ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const std::vector<std::string> names = result.size() > 0 ? TextsOf(result[0]) : std::vector<std::string>{};
  const std::vector<std::string> skills = result.size() > 1 ? TextsOf(result[1]) : std::vector<std::string>{};
  plat::LiveRef<pvpNimblyUIManager> self(this);
  h->NimblyPVPChangeFormation(
      names, skills,
      [self] {
        // The line-up is redrawn only once the save has succeeded; a failed save leaves the rows
        // as they were.
        if (pvpNimblyUIManager* w = self.get()) w->NimblyLoadValue(w->pvpInfo);
      },
      nullptr);
}

void pvpNimblyUIManager::onCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

// ---- events ----

void pvpNimblyUIManager::NimblySetOppInfo(const plat::Value& obj) { oppInfo = obj.As<NimblyPlayerBaseInfo>(); }

// Opens the battle window once the level is loaded. The payload is an array with the units first
// and an optional start action second; a payload that is no array counts as empty. The opponent
// comes from the earlier Notify_PVPBattle message, and without one his id, name and head picture
// are passed as empty strings so that the positions stay the same.
void pvpNimblyUIManager::NimblyLevelLoaded(const plat::Value& obj) {
  const plat::ValueArray none;
  const plat::ValueArray& items = obj.IsArray() ? obj.AsArray() : none;
  const plat::Value units = items.size() > 0 ? items[0] : plat::Value();
  std::function<void()> start = items.size() > 1 ? BoxedAction::From(items[1]) : std::function<void()>();
  plat::ValueArray pars{units};
  pars.emplace_back(oppInfo ? oppInfo->playerID : std::string());
  pars.emplace_back(oppInfo ? oppInfo->playerName : std::string());
  pars.emplace_back(oppInfo ? oppInfo->headTexture : std::string());
  // The start action runs before the loading screen is hidden, so the screen covers the scene
  // until the fight has been told to start. The action is captured by value and needs nothing from
  // this window.
  NimblyTransTo(sceneObject(), kBattleWindow, std::move(pars), true, [start] {
    if (start) start();
    if (NimblyBattleLoading* loading = NimblyBattleLoading::instance()) loading->NimblyHide();
  });
}
