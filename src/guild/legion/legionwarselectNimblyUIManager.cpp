/*
 * Runs the choice of a fight in the legion war, from the map through the battle panel to the start
 * request. The replies in allTeam and legionWarResp feed the map through NimblyLoadValue; a tap on
 * an enemy team sets pos, enemyTeam and myTeam, from which NimblyBindBattleDetail draws the panel.
 * Two routines share the work on locked enemies: RefreshTime counts the remaining times down in
 * the team records, ShowTime only displays the chosen one. Callbacks and routines hold LiveRefs
 * and test them, as the window may be gone when they run.
 */
#include "guild/legion/legionwarselectNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/NimblyLegionWarRoundProp.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "core/TimeTools.h"
#include "core/Format.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/ScaleManager.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = legionwarselectNimblyUIManager;

namespace {

// Back one window, then the war window (when it is the one shown) asks anew.
void BackToWar(UIManager& from) {
  // The callback looks at whichever window is current after the return and does not touch `from`,
  // which may have been closed. If another window is shown, no refresh is asked for.
  from.NimblyReturnBack(from.sceneObject(), [] {
    UIController* c = UIController::instance();
    plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
    if (auto* war = o ? o->GetComponent<legionWarNimblyUIManager>() : nullptr) war->NimblyRefreshValue();
  });
}

std::string StartStatusText(int32_t status) { return L("legionwar_startLegionWarStatus") + std::to_string(status); }

}  // namespace

// Returning a reference to the static lets callers assign the lane as well as read it.
// NimblyDoInitShow resets it to the middle lane and NimblyClickEnemyTeam moves it.
int32_t& W::pos() {
  static int32_t lane = 2;
  return lane;
}

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("legionwarselectNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnSituationBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBattleWindowCloseNimblyClick)
                                      .NIMBLY_ON(W, OnShadowNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  myWuJiangs.clear();
  enemyWuJiangs.clear();
  // A missing object leaves a null entry, so cell i always stands for general i of its side.
  for (size_t i = 0; i < 2 * kCells; ++i) {
    plat::SceneObject* cell = ObjectAt(o, "objects", i);
    (i < kCells ? myWuJiangs : enemyWuJiangs)
        .push_back(cell ? cell->GetOrAddComponent<NimblyLegionWarBattleWuJiangProp>() : nullptr);
  }
  myFight = At<plat::ui::Label>(o, "labels", 0);
  enemyFight = At<plat::ui::Label>(o, "labels", 1);
  posLbl = At<plat::ui::Label>(o, "labels", 2);
  lockLbl = At<plat::ui::Label>(o, "labels", 3);
  battleObj = ObjectAt(o, "objects", 10);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 11)) myTeamList = l->GetOrAddComponent<NimblyLegionWarTeamList>();
  for (size_t i = 0; i < enemyItems.size(); ++i) {
    plat::SceneObject* item = ObjectAt(o, "objects", 12 + i);
    enemyItems[i] = item ? item->GetOrAddComponent<NimblyLegionWarTeamItem>() : nullptr;
  }
  mapObj = ObjectAt(o, "objects", 21);
  myFormationObj = ObjectAt(o, "objects", 22);
  tiaozhanBtn = ObjectAt(o, "objects", 23);
  if (plat::SceneObject* bar = ObjectAt(o, "objects", 24)) topWindow = bar->GetOrAddComponent<NimblyLegionWarTopWindowProp>();
  mapScrollView = ObjectAt(o, "objects", 25);
  for (size_t i = 0; i < allDeadObjs.size(); ++i) allDeadObjs[i] = ObjectAt(o, "objects", 26 + i);
  // The list holds on to this callback, so it captures a LiveRef instead of a bare `this`.
  plat::LiveRef<W> self(this);
  if (NimblyLegionWarTeamList* list = myTeamList.get())
    list->OnDetailNimblyClick([self](const Team& t) {
      if (W* w = self.get()) w->NimblyClickMyTeam(t);
    });
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  auto arg = [&pars](size_t i) { return pars && i < pars->size() ? (*pars)[i] : plat::Value(); };
  legionInfo = arg(0).As<NimblyLegionInfo>();
  allTeam = arg(1).As<NimblyLegionWarAllTeam>();
  legionWarResp = arg(2).As<NimblyInitLegionWarResp>();
  pos() = NimblyLegionWarFormationPos::Middle;
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Binding waits until the row asset is cached. The completion is called even when the window has
  // gone in the meantime, so whoever waits for the opening is not left waiting.
  legion_steps::WhenCached(kGroup, {NimblyLegionWarTeamList::kRowAsset}, [self, done] {
    if (W* w = self.get()) w->NimblyLoadValue();
    if (*done) (*done)();
  });
}

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  plat::SceneObject* sv = mapScrollView.get();
  auto* panel = sv ? sv->GetComponent<plat::ui::Panel>() : nullptr;
  ScaleManager* s = ScaleManager::instance();
  // The map's clip area is the 1280 by 720 base size, stretched by the rate of each axis and
  // divided by the common scale. With rates 1.5 and 1 and a scale of 1 it becomes 1920 by 720. A
  // scale of 0 is turned away before the division.
  if (!panel || !s || s->Scale() == 0) return;
  panel->baseClipRegion = {0, 0, 1280 * s->XRate() / s->Scale(), 720 * s->YRate() / s->Scale()};
}

void W::NimblyDoEnable() {
  // The mark is set before the routine starts, because the first tick runs at once and would
  // otherwise count the time since the mark's old value, or since 0 on the first showing.
  clockMark_ = WindowCountdown::RealMilliseconds();
  StartRoutine(kRefreshTime, RefreshTime(plat::LiveRef<W>(this)));
}

void W::NimblyDeActive() {
  StopRoutine(kRefreshTime);
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// ---- binding ----

void W::NimblyLoadValue() {
  // Draws only the top bar and the map, so callers replace allTeam and the legion figures first.
  // The chosen myTeam and enemyTeam are left as they are until the next tap.
  if (NimblyLegionWarTopWindowProp* bar = topWindow.get()) bar->BindValue(legionWarResp);
  for (int32_t lane = NimblyLegionWarFormationPos::Up; lane <= NimblyLegionWarFormationPos::Down; ++lane)
    NimblyBindEnemyTeam(lane);
}

// teamPos has to be 1 to 3, since it indexes both the map items and the markers. Fallen teams are
// dropped before the items are filled, so the living ones close up without gaps.
void W::NimblyBindEnemyTeam(int32_t teamPos) {
  std::vector<Team> alive;
  if (allTeam)
    for (const Team& t : allTeam->enemyTeams)
      if (t && t->pos == teamPos && !t->AllDead()) alive.push_back(t);
  plat::LiveRef<W> self(this);
  for (size_t i = 0; i < kTeamsPerLane; ++i) {
    // Lane 2 with i = 1 gives (2 - 1) * 3 + 1 = 4, the second item of the middle lane, which is
    // object 16.
    NimblyLegionWarTeamItem* item = enemyItems[(teamPos - 1) * kTeamsPerLane + i].get();
    if (!item) continue;
    SetShown(item->sceneObject(), i < alive.size());
    if (i < alive.size())
      item->NimblyBindValue(alive[i], [self](const Team& t) {
        if (W* w = self.get()) w->NimblyClickEnemyTeam(t);
      });
  }
  // The marker only when the own legion has attack teams on the lane (a lane missing from the own
  // figures hides it).
  std::shared_ptr<NimblyLegionWarPosDetail> mine;
  if (legionWarResp && legionWarResp->myLegionDetail)
    for (const auto& d : legionWarResp->myLegionDetail->posDetails)
      if (d && d->pos == teamPos) mine = d;
  SetShown(allDeadObjs[teamPos - 1].get(), mine && mine->totalAttackCount >= 1 && alive.empty());
}

std::vector<W::Team> W::LaneTeams(const std::vector<Team>& teams, int32_t lane) {
  std::vector<Team> out;
  for (const Team& t : teams)
    if (t && t->pos == lane) out.push_back(t);
  // The fallen state is compared before the fight: a fallen team of 900 and living ones of 500 and
  // 700 come out as 700, 500, 900. The stable sort keeps teams that tie on both in the reply's
  // order.
  std::stable_sort(out.begin(), out.end(), [](const Team& a, const Team& b) {
    if (a->AllDead() != b->AllDead()) return !a->AllDead();
    return a->Fight() > b->Fight();
  });
  return out;
}

void W::NimblyClickEnemyTeam(const Team& team) {
  if (!team) return;
  pos() = team->pos;
  enemyTeam = team;
  SetShown(battleObj.get(), true);
  std::vector<Team> mine = LaneTeams(allTeam ? allTeam->myTeams : std::vector<Team>(), team->pos);
  // The first team is a fallen one only when the whole lane has fallen; the panel still shows it,
  // with the challenge drawn disabled.
  myTeam = mine.empty() ? nullptr : mine.front();
  if (NimblyLegionWarTeamList* list = myTeamList.get()) {
    // The previous choice is cleared before the rows are updated, and the new one is marked last,
    // once the list holds the new teams.
    list->checkedValue = nullptr;
    list->UpdateList(mine, 0, false);
    list->Reposition();
    if (myTeam) list->NimblyCheckedValue(myTeam);
  }
  NimblyBindBattleDetail();
}

void W::NimblyClickMyTeam(const Team& team) {
  if (!team || team->AllDead()) return;
  // This compares the record pointers, not the contents. Tapping the team already chosen redraws
  // the panel without marking the row again.
  if (myTeam == team) return NimblyBindBattleDetail();
  myTeam = team;
  if (NimblyLegionWarTeamList* list = myTeamList.get()) list->NimblyCheckedValue(team);
  NimblyBindBattleDetail();
}

void W::RedrawChallenge() {
  // Both teams are tested for null because ShowTime also calls this from its routine, where no own
  // team may be chosen.
  const bool enable = myTeam && !myTeam->AllDead() && enemyTeam && enemyTeam->CanSelect();
  NimblyButtonHelper::NimblySetButtonEnabled(tiaozhanBtn.get(), enable, NimblyButtonHelper::kEnableSprite,
                                             NimblyButtonHelper::kDisableSprite, true);
}

void W::NimblyBindBattleDetail() {
  SetText(posLbl, L("legionwar_pos_" + std::to_string(pos())));
  if (myTeam) {
    SetShown(myFormationObj.get(), true);
    for (size_t i = 0; i < myWuJiangs.size(); ++i)
      if (auto* c = myWuJiangs[i].get()) c->BindValue(i < myTeam->wuJiangs.size() ? myTeam->wuJiangs[i] : nullptr, true);
    // The shown fight is the team's figure times the wise-skill coefficient, with the fraction cut
    // off: 1001 at 1.25 gives 1251.25 and shows 1251. The product is a float, so figures above
    // about 16.7 million lose their last digits.
    const float k = WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(myTeam->wiseskillDatas);
    SetText(myFight, std::to_string(static_cast<int64_t>(static_cast<float>(myTeam->Fight()) * k)));
    RedrawChallenge();
    // The countdown is needed only for a living enemy that cannot be selected. In the other cases
    // the routine is stopped and the label emptied, or the lock text of the team tapped before
    // would stay.
    if (!enemyTeam || enemyTeam->AllDead() || enemyTeam->CanSelect()) {
      StopRoutine(kShowTime);
      SetText(lockLbl, std::string());
    } else {
      StartShowTime();
    }
  } else {
    SetShown(myFormationObj.get(), false);
    // The last argument is false here, where RedrawChallenge passes true: without an own team a
    // tap has no refusal to explain, as OnTiaoZhanNimblyClick returns at once.
    NimblyButtonHelper::NimblySetButtonEnabled(tiaozhanBtn.get(), false, NimblyButtonHelper::kEnableSprite,
                                               NimblyButtonHelper::kDisableSprite, false);
    StopRoutine(kShowTime);
    SetText(lockLbl, std::string());
  }
  // With no enemy team this is false as well, so the reads through enemyTeam that depend on it
  // below need no further test.
  const bool shown = enemyTeam && enemyTeam->showWuJiang;
  for (size_t i = 0; i < enemyWuJiangs.size(); ++i)
    if (auto* c = enemyWuJiangs[i].get())
      c->BindValue(enemyTeam && i < enemyTeam->wuJiangs.size() ? enemyTeam->wuJiangs[i] : nullptr, shown);
  if (shown) {
    const float k = WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(enemyTeam->wiseskillDatas);
    SetText(enemyFight, std::to_string(static_cast<int64_t>(static_cast<float>(enemyTeam->Fight()) * k)));
  } else {
    SetText(enemyFight, "???");
  }
  // The wise-skill and boss calls read myTeam, so without one those cells are left untouched.
  if (!myTeam) return;
  NimblyInitWiseSkillData(&myTeam->wiseskillDatas, shown ? &enemyTeam->wiseskillDatas : nullptr,
                          NimblyWiseskillDesPanelOffset::LegionWar);
  InitBossItemInfo(myTeam->bossID, shown ? std::optional<std::string>(enemyTeam->bossID) : std::nullopt);
}

std::shared_ptr<NimblyStartLegionWarReq> W::NimblygetStartLegionWarReq() const {
  // Built from the current choice at the time of the call: once for sending, and again for the
  // launcher when the loading screen has come up. Without a legion the id is 0, and without a team
  // its fields keep their defaults.
  auto req = std::make_shared<NimblyStartLegionWarReq>();
  req->legionId = legionInfo ? legionInfo->id : 0;
  if (myTeam) req->myFormationName = myTeam->formationName;
  if (enemyTeam) {
    req->enemyPlayerId = enemyTeam->playerId;
    req->enemyFormationName = enemyTeam->formationName;
  }
  return req;
}

// ---- the countdowns ----

void W::ClockTick() {
  const int64_t now = WindowCountdown::RealMilliseconds();
  // Only whole seconds are taken, and the mark moves by just those. With the mark at 10000 and the
  // clock at 12700, two seconds count, the mark becomes 12000 and the other 700 ms wait for the
  // next tick. A clock that went backwards counts as no time.
  const int64_t seconds = std::max<int64_t>(now - clockMark_, 0) / 1000;
  clockMark_ += seconds * 1000;
  if (seconds == 0 || !allTeam) return;
  // The last step may pass zero: 500 ms less one second leaves -500, which ShowTime reads as run
  // out and the test here no longer lowers. enemyTeam points at one of these records, which is how
  // the panel sees the time fall.
  for (const Team& t : allTeam->enemyTeams)
    if (t && !t->AllDead() && t->leaveFightTime >= 1) t->leaveFightTime -= seconds * 1000;
}

plat::Routine W::RefreshTime(plat::LiveRef<W> self) {
  for (;;) {
    // The window is fetched again on each pass, because it can disappear during the wait.
    W* w = self.get();
    if (!w) co_return;
    w->ClockTick();
    co_yield plat::WaitSeconds(1.0);
  }
}

void W::StartShowTime() {
  // The running countdown is stopped first, so that two routines do not write the same label.
  StopRoutine(kShowTime);
  StartRoutine(kShowTime, ShowTime(plat::LiveRef<W>(this)));
}

plat::Routine W::ShowTime(plat::LiveRef<W> self) {
  for (;;) {
    W* w = self.get();
    if (!w || !w->enemyTeam) co_return;
    // Nothing is subtracted here; the value falls through ClockTick. enemyTeam is read anew on
    // each pass, so the text follows the current choice. The nickname is escaped so that markup
    // characters in it are not taken as formatting.
    if (w->enemyTeam->leaveFightTime > 0) {
      SetText(w->lockLbl, StringFormatArgs(L("legionwar_leavefighttime"), EscapeMarkup(w->enemyTeam->attackNickName),
                                           LocalUtils::Utils::MinuteSecondText(w->enemyTeam->leaveFightTime)));
      w->RedrawChallenge();
      co_yield plat::WaitSeconds(1.0);
      continue;
    }
    SetText(w->lockLbl, std::string());
    // With the time run out, the challenge is drawn once more so that it reflects what CanSelect
    // says now, and the routine ends.
    w->RedrawChallenge();
    co_return;
  }
}

// ---- requests ----

void W::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!myTeam || !enemyTeam) return;
  // Both refusals come before the panel is hidden, so the player can pick another team in it. The
  // own team is checked first: with a fallen own team and a locked enemy, the text for the fallen
  // team is the one shown.
  if (myTeam->AllDead()) return legion_steps::Float(StartStatusText(NimblyStartLegionWarStatus::AllDead));
  if (!enemyTeam->CanSelect()) return legion_steps::Float(StartStatusText(NimblyStartLegionWarStatus::Locked));
  SetShown(battleObj.get(), false);
  plat::LiveRef<W> self(this);
  legion_steps::Send<NimblyStartLegionWarReq, NimblyStartLegionWarResp>(
      "StartLegionWar", NimblygetStartLegionWarReq(), [self](std::shared_ptr<NimblyStartLegionWarResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        if (resp->status == NimblyStartLegionWarStatus::Success) {
          auto levelInfo = resp->levelInfo;
          // This step may run later than the reply, after the loading screen has come up, so it
          // tests the window again. If the window is gone it hides the loading screen, which would
          // otherwise stay up with no battle behind it.
          auto start = [self, levelInfo] {
            W* me = self.get();
            if (!me) {
              if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
              return;
            }
            const Team& e = me->enemyTeam;
            UIController* c = UIController::instance();
            // The launcher is opened from the current window, or from this one when the controller
            // has none.
            plat::SceneObject* from = c && c->CurrentWindowObject() ? c->CurrentWindowObject() : me->sceneObject();
            me->NimblyShowWindowWithOthersHide(
                from, kLauncherWindow,
                plat::ValueArray{plat::Value(levelInfo), plat::Value(e ? e->playerId : std::string()),
                                 plat::Value(e ? e->nickName : std::string()),
                                 plat::Value(e ? e->headTexture : std::string()),
                                 plat::Value(me->NimblygetStartLegionWarReq())},
                true, nullptr);
          };
          // Without a loading screen the launcher opens straight away.
          if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) return l->NimblyResetShow(std::move(start));
          return start();
        }
        if (resp->status == NimblyStartLegionWarStatus::WrongDate) return BackToWar(*w);
        legion_steps::Float(StartStatusText(resp->status));
        // A refusal without teams leaves an empty record, so the map is cleared instead of keeping
        // the old teams.
        w->allTeam = resp->allTeam ? resp->allTeam : std::make_shared<NimblyLegionWarAllTeam>();
        w->NimblyLoadValue();
      });
}

void W::NimblyReloadValue() {
  auto req = std::make_shared<NimblyLegionWarReq>();
  req->legionId = legionInfo ? legionInfo->id : 0;
  plat::LiveRef<W> self(this);
  legion_steps::Send<NimblyLegionWarReq, NimblyRefreshLegionDetailResp>(
      "RefreshLegionDetail", req, [self](std::shared_ptr<NimblyRefreshLegionDetailResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        if (!resp->allTeam) return w->OnCloseBtnNimblyClick(nullptr);
        w->allTeam = resp->allTeam;
        // The figures are updated inside the opening reply, which keeps its other data for the top
        // bar. This comes before NimblyLoadValue, since the all-dead markers are decided from the
        // own figures.
        if (w->legionWarResp) {
          if (w->legionWarResp->myLegionDetail) w->legionWarResp->myLegionDetail->UpdateLegionDetail(resp->myLegionDetail);
          if (w->legionWarResp->enemyLegionDetail)
            w->legionWarResp->enemyLegionDetail->UpdateLegionDetail(resp->enemyLegionDetail);
        }
        w->NimblyLoadValue();
      });
}

// ---- buttons ----

void W::OnSituationBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), kSituationWindow, plat::ValueArray{plat::Value(legionInfo)}, false, nullptr);
}

void W::OnBattleWindowCloseNimblyClick(plat::SceneObject*) {
  SetShown(battleObj.get(), false);
  // Ends the lock countdown with the panel; the next tap on an enemy team starts it again if
  // needed. RefreshTime goes on, so the times of locked teams keep falling while the panel is
  // closed.
  StopRoutine(kShowTime);
}

void W::OnShadowNimblyClick(plat::SceneObject* sender) { OnBattleWindowCloseNimblyClick(sender); }

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { BackToWar(*this); }
