#pragma once
// The legion war's enemy-selection window "ui_win_legionwarselect" (group "legionwarselect"),
// opened by the war window's fight button with [the legion, the "LegionWarGetBattleTeam" reply,
// the war state]. The map shows the enemy legion's living teams lane by lane (at most three a
// lane, in the reply's order); a lane's all-dead marker shows when the own legion has attack teams
// there and no enemy team is alive (a lane missing from the own figures hides it). Tapping an enemy
// team opens the battle panel with the player's own teams on that lane (living first, then by
// fight, highest first; the first chosen), both line-ups (five cells each, cells beyond a team's
// generals empty; a hidden enemy with its cells blank, "???" as its fight and no wise skills or
// boss), the lock of an enemy team another player fights (attacker and "mm:ss", counted down by the
// window's clock) and the challenge, drawn disabled for a fallen own team or a locked enemy but
// always tappable so that a tap explains the refusal ("legionwar_startLegionWarStatus" 3 or 2).
//
// The challenge sends "StartLegionWar": 0 shows the battle loading screen and then, while the
// window exists, the battle launcher "ui_win_BattleTemp" over the other windows with [the set-up,
// the enemy player's id, nickname and head, the start request]; 4 goes back to the war window,
// which asks anew; any other status shows its text and redraws the map from the reply's teams.
// NimblyReloadValue ("RefreshLegionDetail", after a fight) takes the reply's teams and both
// legions' figures, or closes the window as its close button does when the reply has no teams.
//
// WidgetLists: objects 0-4 the own cells, 5-9 the enemy cells, 10 the battle panel, 11 the own-team
// list, 12-20 the map items (three per lane, up, middle, down), 21 the map, 22 the own formation,
// 23 the challenge button, 24 the top bar, 25 the map's scroll view, 26-28 the all-dead markers of
// lanes 1-3; labels 0 own fight, 1 enemy fight, 2 lane, 3 lock; objects2 and objects3 the base's
// wise-skill and boss cells. Buttons by name: TiaoZhan, SituationBtn, BattleWindowClose, Shadow,
// CloseBtn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/legion/NimblyLegionWarTeamList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "records/LegionWar.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyLegionWarBattleWuJiangProp;
class NimblyLegionWarTopWindowProp;

class legionwarselectNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionwarselect";
  static constexpr const char* kGroup = "legionwarselect";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kSituationWindow = "ui_win_legionWarSituation";
  static constexpr const char* kRefreshTime = "RefreshTime";
  static constexpr const char* kShowTime = "ShowTime";
  static constexpr size_t kCells = 5;
  static constexpr size_t kTeamsPerLane = 3;

  using Team = NimblyLegionWarTeamPtr;

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyLegionWarBattleWuJiangProp>> myWuJiangs, enemyWuJiangs;
  plat::LiveRef<plat::ui::Label> myFight, enemyFight;
  plat::LiveRef<plat::SceneObject> battleObj;
  plat::LiveRef<NimblyLegionWarTeamList> myTeamList;
  std::array<plat::LiveRef<NimblyLegionWarTeamItem>, 3 * kTeamsPerLane> enemyItems;
  plat::LiveRef<plat::SceneObject> mapObj, myFormationObj, tiaozhanBtn;
  plat::LiveRef<plat::ui::Label> posLbl;
  plat::LiveRef<NimblyLegionWarTopWindowProp> topWindow;
  plat::LiveRef<plat::ui::Label> lockLbl;
  plat::LiveRef<plat::SceneObject> mapScrollView;
  std::array<plat::LiveRef<plat::SceneObject>, 3> allDeadObjs;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblyLegionWarAllTeam> allTeam;
  std::shared_ptr<NimblyInitLegionWarResp> legionWarResp;
  Team myTeam, enemyTeam;
  // The lane of the battle panel, shared by every instance of the window.
  static int32_t& pos();

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;

  // ---- operations ----
  void NimblyLoadValue();
  void NimblyReloadValue();
  void NimblyBindEnemyTeam(int32_t teamPos);
  void NimblyClickEnemyTeam(const Team& team);
  void NimblyClickMyTeam(const Team& team);
  void NimblyBindBattleDetail();
  std::shared_ptr<NimblyStartLegionWarReq> NimblygetStartLegionWarReq() const;
  // The own teams of the lane as the panel lists them: living first, then by fight, highest first.
  static std::vector<Team> LaneTeams(const std::vector<Team>& teams, int32_t lane);

  // ---- handlers ----
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnSituationBtnNimblyClick(plat::SceneObject* sender);
  void OnBattleWindowCloseNimblyClick(plat::SceneObject* sender);
  void OnShadowNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  void RedrawChallenge();
  void StartShowTime();
  void ClockTick();
  static plat::Routine RefreshTime(plat::LiveRef<legionwarselectNimblyUIManager> self);
  static plat::Routine ShowTime(plat::LiveRef<legionwarselectNimblyUIManager> self);
  int64_t clockMark_ = 0;
};
