/*
 * Draws a found escort, runs a local countdown for robbing it, and turns a confirmed line-up into
 * a battle request. ShowTime writes endTime, while drawing and the rob click read it to decide
 * whether a robbery is possible. A successful repeat search replaces myResp, restarts the
 * countdown and redraws, in that order. A robbery passes from the formation window through the
 * loading screen and the steps back to the launcher, so what it needs is captured before this
 * window goes away.
 */
#include "modes/timed/hubaosearchNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/TimeTools.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangItem.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"
#include "ui/WiseskillDesView.h"

using namespace timed_detail;
using widget_steps::SetText;

namespace {

// A negative amount from the server is shown as none.
int32_t Amount(int32_t v) { return std::max(v, 0); }

}  // namespace

void hubaosearchNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hubaosearchNimblyUIManager>("hubaosearchNimblyUIManager");
}

const UIHandlers& hubaosearchNimblyUIManager::Handlers() const {
  using W = hubaosearchNimblyUIManager;
  // Extends the wise-skill base's table rather than UIManager's, so clicks the base handles keep
  // working.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnSearchNimblyClick)
                                      .NIMBLY_ON(W, OnRobNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void hubaosearchNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  plat::SceneObject* o = sceneObject();
  levelLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  fightLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  robValLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  searchMoneyLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  robValIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  searchBtn = plat::ui::ObjectAt(o, "objects", 0);
  robBtn = plat::ui::ObjectAt(o, "objects", 1);
  // Cleared first, so a second init doesn't append another five cells. A missing object still adds
  // an empty entry, which keeps cell i paired with general i: object 2 is cell 0 and object 6 is
  // cell 4.
  cells.clear();
  for (size_t i = 0; i < kCellCount; ++i) {
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 2 + i);
    cells.emplace_back(c ? c->GetOrAddComponent<WuJiangItem>() : nullptr);
  }
}

// Undoes what the shown window holds elsewhere: the 3D models go back to their helper, and the top
// bar drops the redraw callback that NimblyDoEnable set.
void hubaosearchNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

void hubaosearchNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<hubaosearchNimblyUIManager> self(this);
  formation_base::BindShadeClick([self] {
    if (hubaosearchNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

// Bound at each enabling because NimblyDeActive clears it. When the top bar runs the callback, the
// whole dialog is redrawn, so the search button is judged again by the current silver.
void hubaosearchNimblyUIManager::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) {
    plat::LiveRef<hubaosearchNimblyUIManager> self(this);
    top->BindUpdateOther([self] {
      if (hubaosearchNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    });
  }
}

// Reads its values by position. A missing one, or a back level or player id of the wrong type,
// falls back: no reply, the session's cached escort state, back level 2, and an empty player id.
void hubaosearchNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  myResp = p.size() > 0 ? p[0].As<NimblyHuBaoSearchResp>() : nullptr;
  hubaoResp = p.size() > 1 ? p[1].As<NimblyHuBaoResp>() : nullptr;
  if (!hubaoResp)
    if (NimblyHttpWrapper* h = Holder()) hubaoResp = h->NimblyGetHuBaoResp();
  backLevel = p.size() > 2 && p[2].IsInt32() ? p[2].AsInt32() : 2;
  robPlayerId = p.size() > 3 && p[3].IsText() ? p[3].AsText() : std::string();
  // Started before drawing, because NimblyLoadValue reads endTime for the rob button and the time
  // label.
  NimblyStartTime();
  NimblyLoadValue();
  onFinished();
}

// ---- drawing ----

void hubaosearchNimblyUIManager::NimblyLoadValue() {
  // The two empty records live as long as this call, so r and opp can refer to them and the
  // drawing below needs no null test for each field.
  const NimblyHuBaoSearchResp noReply;
  const NimblyHuBaoSearchResp& r = myResp ? *myResp : noReply;
  const NimblyPlayerBaseInfo noTarget;
  const NimblyPlayerBaseInfo& opp = r.oppInfo ? *r.oppInfo : noTarget;
  NimblyInitWiseSkillData(&opp.wiseskillDatas, nullptr, NimblyWiseskillDesPanelOffset::HubaoSearch);
  // An empty id is passed on as no boss at all, not as a boss with an empty name.
  BindBossItemSprite(opp.bossID.empty() ? std::nullopt : std::optional<std::string>(opp.bossID));
  SetText(levelLabel, r.oppInfo ? NimblyStarHelper::NimblyLevelFormat(opp.level) : std::string());
  // Formatted twice: type 2 first makes the key "hubaosearchtitle_2", then the player's name goes
  // into the text found under that key. The name is escaped so that characters a player chose
  // aren't read as label markup.
  SetText(titleLabel, r.oppInfo ? StringFormatArgs(Localised(StringFormatArgs(kTitleKey, r.type)),
                                                   EscapeMarkup(opp.playerName))
                                : std::string());
  SetText(fightLabel, r.oppInfo ? std::to_string(opp.GetFight()) : std::string());
  // Amount turns a price of -5 into 0 for display only; the button below compares with the raw
  // price.
  SetText(searchMoneyLabel, std::to_string(Amount(r.searchMoney)));
  SetText(robValLabel, std::to_string(Amount(r.canRobVal)));
  if (plat::ui::Sprite* s = robValIcon.get()) {
    s->SetSpriteName(NimblyHuBaoTbl::GetIcon(r.type));
    s->MakePixelPerfect();
  }
  // The search button takes clicks either way (the checks tell why); the rob button only while
  // time is left and a target was found
  NimblyHttpWrapper* h = Holder();
  // Without player info the silver counts as 0, so any price above 0 shows the button as not
  // affordable.
  const int64_t silver = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->silver : 0;
  NimblyButtonHelper::NimblySetButtonEnabledOrange(searchBtn.get(), silver >= r.searchMoney, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(robBtn.get(), endTime > 0 && r.oppInfo, false);
  ShowLabel(timeLabel, endTime > 0);
  // At most five of the target's generals
  for (size_t i = 0; i < cells.size(); ++i) {
    WuJiangItem* cell = cells[i].get();
    if (!cell) continue;
    // Cells past the end of the list are emptied, so generals of an earlier target don't stay on
    // screen: with three generals, cells 3 and 4 are cleared.
    const NimblyPlayerWuJiangInfo* g = i < opp.wuJiangs.size() ? opp.wuJiangs[i].get() : nullptr;
    if (g)
      cell->BindValue(g->wuJiangName, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
    else
      BindEmptyCell(cell);
  }
}

void hubaosearchNimblyUIManager::NimblyStartTime() {
  // One step a second of a fixed 1,000 ms, however long the wait took.
  plat::LiveRef<hubaosearchNimblyUIManager> self(this);
  // Held by shared pointer because the callback outlives this call, and copies of it must agree on
  // whether the first pass has run.
  auto first = std::make_shared<bool>(true);
  WindowCountdown::Start(*this, kTimeRoutine, [self, first](int64_t) {
    hubaosearchNimblyUIManager* w = self.get();
    const bool isFirst = *first;
    *first = false;
    // Returning false ends the countdown, which also happens once the window is gone.
    return w && w->ShowTime(isFirst);
  });
}

bool hubaosearchNimblyUIManager::ShowTime(bool first) {
  // The first pass sets 60000 and each later one takes off 1000: the second gives 59000, the 60th
  // gives 1000, and the 61st reaches 0 and stops. The last time shown is therefore one second.
  endTime = first ? expirationTime : endTime - kStep;
  if (endTime < 1) {
    ShowLabel(timeLabel, false);
    // Expiry doesn't redraw the dialog, so the rob button has to be switched off here.
    NimblyButtonHelper::NimblySetButtonEnabledOrange(robBtn.get(), false, false);
    return false;
  }
  ShowLabel(timeLabel, true);
  SetText(timeLabel, StringFormatArgs(Localised(kTimeKey), LocalUtils::Utils::MinuteSecondText(endTime)));
  return true;
}

// ---- clicks ----

void hubaosearchNimblyUIManager::OnSearchNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // The price is the one quoted by the last reply, or 0 without one. Silver is checked before rob
  // power, and nothing is reported or sent until both pass.
  if (top && !top->CheckSilver(myResp ? myResp->searchMoney : 0)) return;
  if (!NimblyCheckStatusHelper::NimblyCheckRobPower(hubaoResp ? hubaoResp->robPower : 0)) return;
  // The host's item-use report (the bridge's report takes nothing)
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  plat::LiveRef<hubaosearchNimblyUIManager> self(this);
  h->NimblyHuBaoSearch(
      robPlayerId,
      [self](const std::shared_ptr<NimblyHuBaoSearchResp>& reply) {
        hubaosearchNimblyUIManager* w = self.get();
        if (!w || !reply) return;
        // A refused search keeps the target and its time, and says so
        if (!reply->success) return Toast(Localised(kSearchFailKey));
        // Stored before the next two calls, since the redraw reads the new target from it.
        // hubaoResp and robPlayerId stay as they were.
        w->myResp = reply;
        w->NimblyStartTime();
        w->NimblyLoadValue();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
      },
      nullptr);
}

void hubaosearchNimblyUIManager::OnRobNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  // Nothing to rob without a target, or once the time is over.
  if (!h || !myResp || !myResp->oppInfo || endTime < 1) return;
  if (!NimblyCheckStatusHelper::NimblyCheckRobPower(hubaoResp ? hubaoResp->robPower : 0)) return;
  auto formation = h->NimblyHuBaoFormation();
  // The formation window then receives a formation object even when none is stored.
  if (!formation) formation = std::make_shared<NimblyFormation>();
  plat::LiveRef<hubaosearchNimblyUIManager> self(this);
  // Wrapped as a value so it can travel in the parameter array; the formation window runs it with
  // the chosen line-up.
  plat::Value fight = BoxedValuesAction::Make([self](const plat::ValueArray& lineUp) {
    if (hubaosearchNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(lineUp);
  });
  NimblyShowWindow(sceneObject(), kFormationWindow,
                   plat::ValueArray{plat::Value(formation), std::move(fight), plat::Value(Localised(kFightKey))}, true,
                   nullptr);
}

void hubaosearchNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& lineUp) {
  if (!myResp || !myResp->oppInfo) return;
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  // Built now, the dialog is gone when the launcher opens
  auto req = std::make_shared<NimblyHuBaoBattleReq>();
  req->playerId = myResp->oppInfo->playerID;
  req->wuJiangs = TextsAt(lineUp, 0);
  req->wiseSkillIds = TextsAt(lineUp, 1);
  // The target and the back level are captured by value, because going back can remove this dialog
  // while the steps below still need them.
  std::shared_ptr<NimblyPlayerBaseInfo> opp = myResp->oppInfo;
  const int32_t back = backLevel;
  plat::LiveRef<hubaosearchNimblyUIManager> self(this);
  NimblyBattleLoading* loading = NimblyBattleLoading::instance();
  auto start = [self, req, opp, back] {
    if (!self.get()) {
      // If the dialog vanished while the loading screen came up, no battle follows, so the screen
      // has to be taken down here or it would stay.
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    UIController* ui = UIController::instance();
    if (!ui) return;
    // The rest runs as the continuation of going back. By then the current window is the one
    // returned to, which is why the controller is asked for it again inside.
    ui->ReturnBack(ui->CurrentWindowObject(), back, [req, opp] {
      UIController* c = UIController::instance();
      if (!c) return;
      // Sent before the launcher opens, so listeners already know the opponent when the battle
      // window is built.
      if (auto* bus = MsgCenter::instance()) bus->Broadcast(Notify_HuBaoBattle, plat::Value(opp));
      c->TransTo(c->CurrentWindowObject(), kLauncherWindow,
                 plat::ValueArray{plat::Value(req), plat::Value(opp->playerID), plat::Value(opp->playerName),
                                  plat::Value(opp->headTexture)},
                 true, nullptr);
    });
  };
  // With a loading screen, the steps wait for its callback; without one they run at once.
  if (loading)
    loading->NimblyResetShow(std::move(start));
  else
    start();
}

void hubaosearchNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
