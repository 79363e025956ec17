/*
 * Runs the arena window around one editable record, `info`, taken from the session on opening.
 * Drawing, the formation panel, challenges and purchases work on that record, while the wait
 * before the next challenge is read from the session each time it is needed. The challenge button
 * looks at the challenges left first and at the wait second. Server replies arrive in callbacks
 * that check that the window still exists. A successful purchase copies fresh counters into `info`
 * and redraws. Details of other players are kept in `players` until the ranking is opened again.
 */
#include "modes/arena/wangzheNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/TimeTools.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/WindowCountdown.h"
#include "ui/WiseskillDesView.h"
#include "ui/WidgetSteps.h"

using namespace arena_detail;
using widget_steps::SetText;

namespace {

// Switches a widget through its scene object and skips a reference that is unset or gone. For a
// reference to a scene object the overload below is chosen, since a non-template function wins
// over an equally good template.
template <class W>
void ShowWidget(const plat::LiveRef<W>& w, bool on) {
  if (W* p = w.get()) p->sceneObject()->SetActive(on);
}
void ShowWidget(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* p = o.get()) p->SetActive(on);
}

// Without a session the wait counts as 0, that is, as run out.
int64_t NextFightTime() {
  NimblyHttpWrapper* h = Holder();
  return h ? static_cast<int64_t>(h->NimblyWangZheNextFightTime()) : 0;
}

// A missing record and missing counters both count as no challenges left, so callers needn't tell
// the cases apart.
int32_t LeaveCount(const std::shared_ptr<NimblyWangZhePB>& record) {
  return record && record->info ? record->info->leaveCount : 0;
}

}  // namespace

void wangzheNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<wangzheNimblyUIManager>("wangzheNimblyUIManager");
}

const UIHandlers& wangzheNimblyUIManager::Handlers() const {
  using W = wangzheNimblyUIManager;
  // Built on the first call and shared by all windows of this type. It starts from the base's
  // table, so the base's handlers stay registered beside the ones added here.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillsDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnOppBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBuyNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFightRecordBtnNimblyClick)
                                      .NIMBLY_ON(W, OnEnemyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnStoreBtnNimblyClick)
                                      .NIMBLY_ON(W, OnOptimizeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void wangzheNimblyUIManager::NimblyInitOther() {
  WiseSkillsDisplayNimblyUIManager::NimblyInitOther();
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  unRank = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  leaveCountLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  leaveCountLayout = plat::ui::ObjectAt(o, "objects", 1);
  cdLayout = plat::ui::ObjectAt(o, "objects", 3);
  oppBtnSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  // The panel component is added if the object doesn't carry one yet. Without the object
  // `baseWindow` stays unset, and drawing leaves the panel out.
  if (plat::SceneObject* panel = plat::ui::ObjectAt(o, "objects", 2))
    baseWindow = panel->GetOrAddComponent<NimblyWangZheBaseWindow>();
}

void wangzheNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  // A copy of the cached record, the empty bosses taken from the main formation
  info = h ? h->NimblyGetWangZheInfo() : nullptr;
  // The bosses are filled in before the first draw, because drawing hands the first formation's
  // boss to the boss cells.
  FillBosses();
  NimblyloadValue(info);
  // The rule dialog once, then the base step
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  // The completion sits in a shared holder so that the callback below can move it out. It can be
  // handed on only once, so this relies on the dialog calling back a single time. If the window is
  // gone by then, neither the base step nor the completion runs.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyRuleDialogView::ShowRuleDialogView(sceneObject(), static_cast<int32_t>(NimblyERuleDialogType::WangZhe), nullptr,
                                           [self, pars, done] {
                                             if (wangzheNimblyUIManager* w = self.get())
                                               w->WiseSkillsDisplayNimblyUIManager::NimblyDoInitShow(pars, std::move(*done));
                                           });
  // The rank request doesn't wait for the rule dialog. The rank from the record is on show until
  // the reply replaces it.
  if (h)
    h->NimblyLoadWangZheRank(
        [self](int32_t r) {
          if (wangzheNimblyUIManager* w = self.get()) w->ShowRank(r);
        },
        nullptr);
}

void wangzheNimblyUIManager::NimblyDoEnable() {
  WiseSkillsDisplayNimblyUIManager::NimblyDoEnable();
  plat::SceneObject* o = sceneObject();
  plat::ui::Panel* panel = o->GetComponentInChildren<plat::ui::Panel>(true);
  // The bottom view is attached to the first panel found below the window, or to the window itself
  // if there is none.
  NimblyPVPBottomView::NimblyShow(panel ? panel->sceneObject() : o, EPVPType::WangZhe);
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
  StartShowTime();
}

void wangzheNimblyUIManager::NimblyDeActive() {
  WiseSkillsDisplayNimblyUIManager::NimblyDeActive();
  // The next enabling starts a fresh routine, with its first-tick step run again.
  WindowCountdown::Stop(*this, "ShowTime");
}

// ---- drawing ----

void wangzheNimblyUIManager::ShowRank(int32_t value) {
  // Ranks count from 1, so 0 and negative values show the unranked label instead. The rank label's
  // old text is then left alone, as it is hidden.
  const bool ranked = value >= 1;
  ShowWidget(unRank, !ranked);
  ShowWidget(rank, ranked);
  if (ranked) SetText(rank, std::to_string(value));
}

// Gives each formation without a boss the main formation's one. A boss already chosen is kept and
// null entries are skipped. If the main formation has no boss either, the field ends up unset
// rather than holding an empty string. It runs on opening and again just before the opponent
// window is shown.
void wangzheNimblyUIManager::FillBosses() {
  if (!info) return;
  const std::optional<std::string> boss = MainBossID();
  for (const auto& f : info->formations)
    if (f && f->bossID.value_or(std::string()).empty()) f->bossID = boss;
}

void wangzheNimblyUIManager::NimblyloadValue(const std::shared_ptr<NimblyWangZhePB>& record) {
  if (!record) return;
  const NimblyWangZheInfo empty;
  // A record without counters is drawn with default-constructed ones, so the rest of the function
  // needs no further null checks for them.
  const NimblyWangZheInfo& counts = record->info ? *record->info : empty;
  ShowRank(counts.rank);
  const bool canFight = counts.leaveCount >= 1;
  if (plat::ui::Sprite* s = oppBtnSprite.get()) {
    s->SetSpriteName(canFight ? kCanFightSprite : kNoFightSprite);
    s->MakePixelPerfect();
  }
  ShowWidget(leaveCountLayout, canFight);
  const int64_t wait = NextFightTime();
  // The challenges area and the wait area take turns. With 2 challenges left and a wait of 40, the
  // challenges area switched on above is hidden again and the wait area shown. With no wait only
  // the challenges area can show. With a wait but no challenges left, the challenges area is
  // already hidden and the wait area keeps its state.
  if (wait <= 0) {
    ShowWidget(cdLayout, false);
  } else if (counts.leaveCount > 0) {
    ShowWidget(leaveCountLayout, false);
    ShowWidget(cdLayout, true);
  }
  SetText(leaveCountLabel, StringFormatArgs(kCountFormat, counts.leaveCount, counts.totalCount));
  NimblyHttpWrapper* h = Holder();
  if (NimblyWangZheBaseWindow* panel = baseWindow.get()) {
    plat::LiveRef<wangzheNimblyUIManager> self(this);
    // The panel's callback leads back into this function through NimblyRefresh, so a change made
    // in the panel redraws the counters, the boss cells and the wise skills and binds the panel
    // anew. Without a session the panel gets an empty set of generals.
    panel->NimblyBindValue(record->formations, h ? h->NimblyGetAllWuJiangs() : NimblyWangZheBaseWindow::WuJiangs{},
                           [self] {
                             if (wangzheNimblyUIManager* w = self.get()) w->NimblyRefresh();
                           },
                           -1, false);
  }
  const std::shared_ptr<NimblyFormation> first = record->formations.empty() ? nullptr : record->formations.front();
  // An empty list or a null first entry passes on no boss. The cells show the first formation's
  // boss only, whereas the wise skills below are given the whole list.
  BindBossItemsSprite(first ? first->bossID : std::nullopt);
  NimblyInitWiseSkillInfo(&record->formations, nullptr, NimblyWiseskillDesPanelOffset::WangzheUI, -1);
}

// Counts the wait down on screen and swaps the two areas at its start and end. It is started only
// when the window is enabled and ends by itself once the wait is over, so a wait that begins later
// is counted from the next enabling.
void wangzheNimblyUIManager::StartShowTime() {
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  // The flag is shared because the routine's lambda can't change a plain captured copy, and
  // because copies of the routine must agree on whether the first tick has passed.
  auto first = std::make_shared<bool>(true);
  // The session clock lowers the cached wait; the routine only shows it.
  WindowCountdown::Start(*this, "ShowTime", [self, first](int64_t) {
    wangzheNimblyUIManager* w = self.get();
    if (!w) return false;
    const bool canFight = LeaveCount(w->info) > 0;
    const int64_t t = NextFightTime();
    // The areas are swapped on the first tick only; later ticks just change the text.
    if (*first) {
      *first = false;
      if (canFight && t > 0) {
        ShowWidget(w->leaveCountLayout, false);
        ShowWidget(w->cdLayout, true);
      }
    }
    // With no challenges left the routine keeps running but writes nothing. If challenges are
    // bought meanwhile, the next tick sees the new count in `info` and starts to write the time.
    if (t > 0) {
      if (canFight) SetText(w->timeLabel, LocalUtils::Utils::MinuteSecondText(t));
      return true;
    }
    // The wait is over: its area goes in any case, but the challenges area comes back only if
    // there is something to count. Returning false ends the routine.
    ShowWidget(w->cdLayout, false);
    if (canFight) ShowWidget(w->leaveCountLayout, true);
    return false;
  });
}

// ---- saving ----

void wangzheNimblyUIManager::NimblyChangeFormation() {
  NimblyHttpWrapper* h = Holder();
  if (h && info) h->NimblywangzheChangeFormation(info->formations, nullptr, nullptr);
}

// ---- challenging, buying, resetting ----

bool wangzheNimblyUIManager::PurchaseAllowed() {
  // Missing counters are taken as nothing bought and a price of 0.
  const int32_t buyCount = info && info->info ? info->info->buyCount : 0;
  const int32_t buyMoney = info && info->info ? info->info->buyMoney : 0;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  // The purchase limit is checked before the gold, so a player who has reached it isn't asked
  // about money. The callback handed over redraws the window from `info`.
  if (!NimblyCheckStatusHelper::NimblyCheckWangZheBuyCount(buyCount, [self] {
        if (wangzheNimblyUIManager* w = self.get()) w->NimblyUpdateValue();
      }))
    return false;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // Without the top bar there is nothing to check the gold against, and the check counts as
  // passed.
  return !top || top->CheckGold(buyMoney);
}

void wangzheNimblyUIManager::OnOppBtnNimblyClick(plat::SceneObject* sender) {
  if (!info || !info->info) return;
  // The count comes before the wait: with no challenges left, clearing the wait wouldn't help, so
  // buying is offered first. With 0 left and a wait of 40 the purchase alert appears; with 1 left
  // and the same wait, the reset alert does.
  if (info->info->leaveCount < 1) {
    // When the purchase is refused, the refusal has already been shown, and the click sends the
    // formations to the server instead.
    if (!PurchaseAllowed()) return NimblyChangeFormation();
    return ShowBuyAlert();
  }
  if (NextFightTime() <= 0) {
    // All formations must be filled before an opponent can be picked. The bosses are then
    // completed once more, so the record handed to the opponent window has them even if a
    // formation has changed since opening.
    if (!info->allFormationed()) return Toast("unBatlleEnough");
    FillBosses();
    NimblyWangZheBaseWindow* panel = baseWindow.get();
    NimblyShowWindow(sender ? sender : sceneObject(), kOppWindow,
                     plat::ValueArray{plat::Value(info), plat::Value(panel && panel->NimblyFormationChanged())}, false,
                     nullptr);
    return;
  }
  ShowResetAlert(sender);
}

// Needs `info` and its counters to be set, which the challenge handler checks before it calls. A
// player with 30 gold and a price of 50 gets the alert that leads to buying gold; with 50 or more
// he is asked to confirm the reset.
void wangzheNimblyUIManager::ShowResetAlert(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  // Without a player record the gold counts as 0, so a price above 0 leads to the first alert.
  const int32_t gold = player ? player->gold : 0;
  const int32_t price = info->info->resetCDMoney;
  if (gold < price) {
    // The alert may outlast the clicked object, so it is held by a reference that can be checked
    // and not by a plain pointer.
    plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
    NimblyShowAlertView(Localised("BuyTitle"), StringFormatArgs(Localised("WangZheResetMoneyNotEnough"), price),
                        Localised("cancel"), nullptr, Localised("sure"),
                        [from] {
                          if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->AddGold(from.get());
                        },
                        false);
    return;
  }
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  NimblyShowBuyCountAlertView(Localised("BuyTitle"), Localised("WangZheBuyCDHint"), price, Localised("cancel"), nullptr,
                              Localised("sure"),
                              [self] {
                                // The record and the price are read again on confirmation, so the
                                // amount reported is the one valid then and not the one at the
                                // time the alert opened.
                                wangzheNimblyUIManager* w = self.get();
                                if (w && w->info && w->info->info)
                                  w->SpendAndSend(w->info->info->resetCDMoney, kResetCDReason,
                                                  &NimblyHttpWrapper::NimblyWangZheResetCD);
                              },
                              false, kGoldIcon);
}

void wangzheNimblyUIManager::OnBuyNimblyClick(plat::SceneObject*) {
  if (!info || !info->info) return;
  if (!PurchaseAllowed()) return;
  ShowBuyAlert();
}

// Needs `info` and its counters to be set; both click handlers check this first. The hint shows
// what remains of the VIP level's allowance: with 5 allowed and 2 bought it reads 3 and 5. A
// missing VIP row counts as an allowance of 0.
void wangzheNimblyUIManager::ShowBuyAlert() {
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyBuyCount> row = h ? h->CurrentVIPBuyCount() : nullptr;
  const int32_t allowance = row ? row->wangZheCount : 0;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  NimblyShowBuyCountAlertView(Localised("BuyTitle"),
                              StringFormatArgs(Localised("WangZheBuyHint"), allowance - info->info->buyCount, allowance),
                              info->info->buyMoney, Localised("cancel"), nullptr, Localised("sure"),
                              [self] {
                                wangzheNimblyUIManager* w = self.get();
                                if (w && w->info && w->info->info)
                                  w->SpendAndSend(w->info->info->buyMoney, kBuyCountReason,
                                                  &NimblyHttpWrapper::NimblyBuyWangZheCount);
                              },
                              false, kGoldIcon);
}

// Shared by buying challenges and clearing the wait, which differ only in the amount, the reason
// and the session method passed as `purchase`. Without a session nothing is reported or sent.
void wangzheNimblyUIManager::SpendAndSend(int32_t amount, const char* reason, Purchase purchase) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The spend is reported to the host before the request goes out.
  GenSDKHelper* sdk = GenSDKHelper::instance();
  const NimblyPlayerInfo* player = h->NimblyPlayerInfo().get();
  // The gold reported is the balance read before the request. If the host helper or the player is
  // missing, the report is left out but the request still goes out.
  if (sdk && player)
    sdk->consume(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, amount, reason,
                 player->gold, 1);
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  (h->*purchase)(
      [self](bool success) {
        wangzheNimblyUIManager* w = self.get();
        NimblyHttpWrapper* holder = Holder();
        // A failed purchase leaves the window as it is.
        if (!w || !success || !holder || !w->info) return;
        const std::shared_ptr<NimblyWangZhePB> cached = holder->NimblyGetWangZheInfo();
        if (cached && cached->info) {
          if (!w->info->info) w->info->info = std::make_shared<NimblyWangZheInfo>();
          // Only the counters are copied into the existing record. Replacing `info` with the
          // cached record would throw away formation changes made in this window but not yet sent.
          w->info->info->CopyFrom(*cached->info);
        }
        w->NimblyloadValue(w->info);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
      },
      nullptr);
}

// ---- optimising ----

void wangzheNimblyUIManager::OnOptimizeBtnNimblyClick(plat::SceneObject*) {
  if (!info) return;
  // Null entries and formations without generals count as empty. An empty list passes this test
  // too, so it also ends with the tip.
  const bool none = std::all_of(info->formations.begin(), info->formations.end(),
                                [](const std::shared_ptr<NimblyFormation>& f) { return !f || f->wuJiangs.empty(); });
  if (none) return Toast("haveNoFormationTips");
  const int32_t unlock = formation_base::UnlockOptimizeLevel();
  // The unlock level itself is enough: with an unlock level of 30, a player at 29 gets the tip and
  // one at 30 goes on to the question.
  if (formation_base::PlayerLevel() < unlock) return formation_base::Toast(StringFormatArgs(Localised("LockOptimize"), unlock));
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("tip"), Localised("optimize_tips"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        wangzheNimblyUIManager* w = self.get();
                        NimblyHttpWrapper* holder = Holder();
                        if (!w || !holder || !w->info) return;
                        std::vector<std::vector<std::string>> names;
                        // The generals are read on confirmation, so changes made while the alert
                        // was open are included. A null formation is sent as an empty list to keep
                        // the positions: with the second of three null, three lists still go out.
                        for (const auto& f : w->info->formations) names.push_back(f ? f->wuJiangs : std::vector<std::string>{});
                        holder->NimblyOptimizeFormation(
                            names,
                            [self] {
                              if (wangzheNimblyUIManager* x = self.get()) x->NimblyRefresh();
                            },
                            nullptr);
                      },
                      false);
}

// ---- other players and records ----

void wangzheNimblyUIManager::WithPlayer(const std::string& playerId,
                                        std::function<void(const std::shared_ptr<NimblyWangZheRankPlayerInfo>&)> then) {
  auto it = players.find(playerId);
  if (it != players.end()) return then(it->second);
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  h->NimblyWangZheRankPlayerDetail(
      playerId,
      [self, playerId, then = std::move(then)](const std::shared_ptr<NimblyWangZheRankPlayerInfo>& detail) {
        wangzheNimblyUIManager* w = self.get();
        if (!w || !detail) return;
        // Kept for the next request about the same player, whether it comes from the ranking or
        // from the fight records.
        w->players[playerId] = detail;
        then(detail);
      },
      nullptr);
}

void wangzheNimblyUIManager::NimblyOnRankDetail(const std::shared_ptr<NimblyRankPlayerInfo>& rankInfo) {
  const std::shared_ptr<NimblyPlayerBaseInfo> base = rankInfo ? rankInfo->playerBaseInfo : nullptr;
  if (!base || base->playerID.empty()) return;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  WithPlayer(base->playerID, [self](const std::shared_ptr<NimblyWangZheRankPlayerInfo>& player) {
    UIController* ctrl = UIController::instance();
    if (!self.get() || !ctrl) return;
    // The choice was made in the ranking and not in this window, so the new window is opened from
    // whichever window is current when the details are there.
    ctrl->ShowWindow(ctrl->CurrentWindowObject(), kOppFormationWindow, plat::ValueArray{plat::Value(player)}, false,
                     nullptr);
  });
}

void wangzheNimblyUIManager::NimblyFightRecordDetail(const std::shared_ptr<NimblyFightRecord>& record) {
  if (!record || !record->oppInfo || record->oppInfo->playerID.empty()) return;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  WithPlayer(record->oppInfo->playerID, [self, record](const std::shared_ptr<NimblyWangZheRankPlayerInfo>& player) {
    wangzheNimblyUIManager* w = self.get();
    if (!w) return;
    // The details must be stored in the record first, because NimblyShowRecord takes them from
    // there for both windows it can open.
    record->wangzheInfo = player;
    w->NimblyShowRecord(record);
  });
}

void wangzheNimblyUIManager::NimblyShowRecord(const std::shared_ptr<NimblyFightRecord>& record) {
  UIController* ctrl = UIController::instance();
  if (!record || !ctrl) return;
  // A win, a challenge of the player's own or one already answered only shows the opponent's
  // formations. For example, a lost defence with `revenged` set ends here, while the same record
  // without it falls through to the challenge-back window, which also needs `info`.
  if (record->win || record->myChanllenge || record->revenged) {
    ctrl->ShowWindow(ctrl->CurrentWindowObject(), kOppFormationWindow, plat::ValueArray{plat::Value(record->wangzheInfo)},
                     false, nullptr);
    return;
  }
  // A lost defence not yet answered.
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), kHostilityWindow,
                   plat::ValueArray{plat::Value(record->wangzheInfo), plat::Value(info)}, false, nullptr);
}

// ---- the ranking, records, rewards, rules, store ----

void wangzheNimblyUIManager::OnRankBtnNimblyClick(plat::SceneObject* sender) {
  // Dropping the kept details makes the next look at a player fetch his current ones. It happens
  // even if the ranking can't be loaded.
  players.clear();
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  h->NimblyLoadLadder(
      kRankType, kRankRows,
      [self, from](std::shared_ptr<NimblyRankResp> resp) {
        wangzheNimblyUIManager* w = self.get();
        if (!w) return;
        // Null rows are left out, and a missing reply still opens the ranking, with no rows.
        plat::ValueArray rows;
        if (resp)
          for (const auto& p : resp->infos)
            if (p) rows.emplace_back(p);
        // The ranking gets this action as its last parameter and calls back through it with a
        // row's record. The action checks for this window by itself, since the ranking may call it
        // long after this reply was handled.
        plat::Value detail = BoxedRecordAction<NimblyRankPlayerInfo>::Make([self](const std::shared_ptr<NimblyRankPlayerInfo>& r) {
          if (wangzheNimblyUIManager* x = self.get()) x->NimblyOnRankDetail(r);
        });
        // The clicked object may have gone while the request was under way; the window itself then
        // serves as the sender.
        w->NimblyShowWindow(from.get() ? from.get() : w->sceneObject(), kRankWindow,
                            plat::ValueArray{plat::Value(kRankType), plat::Value(std::move(rows)), plat::Value(std::string()),
                                             std::move(detail)},
                            false, nullptr);
      },
      nullptr);
}

void wangzheNimblyUIManager::OnFightRecordBtnNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  h->NimblyInitWangZheFightRecord(
      kFightRecords,
      [self, from](const std::shared_ptr<NimblyPVPFightRecordResp>& resp) {
        wangzheNimblyUIManager* w = self.get();
        if (!w) return;
        // A record chosen in the list comes back here, and NimblyFightRecordDetail fetches the
        // opponent before it is decided which window to show.
        plat::Value action = BoxedRecordAction<NimblyFightRecord>::Make([self](const std::shared_ptr<NimblyFightRecord>& r) {
          if (wangzheNimblyUIManager* x = self.get()) x->NimblyFightRecordDetail(r);
        });
        w->NimblyShowWindow(from.get() ? from.get() : w->sceneObject(), fightrecordNimblyUIManager::kWindowName,
                            plat::ValueArray{plat::Value(resp), plat::Value(true), std::move(action)}, true, nullptr);
      },
      nullptr);
}

void wangzheNimblyUIManager::OnEnemyBtnNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The reward is read from the session at the click, so no request or callback is needed before
  // the window opens.
  NimblyShowWindow(sender ? sender : sceneObject(), kRewardWindow, plat::ValueArray{plat::Value(h->NimblyGetWangZheReward())},
                   false, nullptr);
}

void wangzheNimblyUIManager::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<wangzheNimblyUIManager> self(this);
  // The view reported back is remembered and passed in again on the next click. The reference
  // doesn't keep the view alive, so it reads as null once the view has been destroyed.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (wangzheNimblyUIManager* w = self.get()) w->ruleObj = view;
  });
}

void wangzheNimblyUIManager::OnStoreBtnNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender ? sender : sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreType))},
                     false, nullptr);
}

void wangzheNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
