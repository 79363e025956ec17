#pragma once
// The five small windows of the legion war's results. Each shows only what the server sent; each
// turns on the show animation and the shadow (all but the lane-team window the back animation
// too), goes back one window with its close button ("CloseBtn") and with a click on the dimmed
// background.
//
// legionWarBattleRecordNimblyUIManager "ui_win_legionWarBattleRecord" (group
// "legionWarBattleRecord"), opened by the war window's record button with [the "LegionWarFightRecord"
// reply, the war state]: the player's fights split by lane (tabs 1 to 3) and kind (tabs 1 attack,
// 2 defence), opening on lane 1 and attack, with the teams both legions have left on the lane:
// attack shows the own lane's attack teams left of placed and the enemy's defence teams, defence
// the other way round. A lane missing from a legion's figures reads 0 of 0; without an enemy
// legion its labels read 0 of 0 and its name and flag are empty. Its WidgetLists: labels 0 own
// name, 1 own teams left, 2 own level, 3 enemy name, 4 enemy teams left, 5 enemy level; sprites 0
// own flag, 1 enemy flag; pageTables 0 lanes, 1 kinds; objects 0 the list. A row's detail opens
// the record detail.
//
// LegionwarRecordDetailNimblyUIManager "ui_win_LegionwarRecordDetail" (the base group), opened
// with [the record]: both players' nicknames, levels, "VIP" and the VIP level, heads, the win
// label for a won fight or the loss label, and up to five generals a side after the fight (cells
// without a general are bound empty). WidgetLists: labels 0 own name, 1 own level, 2 enemy name,
// 3 enemy level, 4 own VIP, 5 enemy VIP, 6 win, 7 loss; sprites 0 own head, 1 enemy head;
// objects 0-4 the own cells, 5-9 the enemy cells.
//
// LegionWarMemberTeamNimblyUIManager "ui_win_legionWarMemberTeam" (group "LegionWarMemberTeam"),
// opened by the set-team window's check with [the lane, the team manager (BoxedLegionWarTeams)]:
// the legion's teams on the lane tab shown, strongest (sum of the generals' fight) first; another
// tab number keeps the list shown. WidgetLists: objects 0 the list; pageTables 0 the lanes.
//
// LegionWarRankNimblyUIManager "ui_win_LegionWarRank" (group "LegionWarRank"), opened by the war
// window's rank button with [the "LegionWarRank" reply, the legion, the war state]: the player's
// legion's wins and the ranking, the row of zone "#" legion id of the player's zone and legion
// marked. WidgetLists: objects 0 the list; labels 0 the wins.
//
// legionWarSituationNimblyUIManager "ui_win_legionWarSituation" (group "legionWarSituation"),
// opened with [the legion]: asks "LegionWarReward" for the legion and finishes opening with the
// reply's rows; a refused request (shown by the request path) finishes it with an empty list.
// WidgetLists: objects 0 the list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "guild/legion/NimblyLegionWarListRows.h"
#include "guild/legion/NimblyLegionWarTeamRows.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "records/LegionWar.h"
#include "ui/UIManager.h"

class NimblyLegionWarBattleWuJiangProp;
class UIPageTable;

class legionWarBattleRecordNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionWarBattleRecord";
  static constexpr const char* kGroup = "legionWarBattleRecord";
  static constexpr const char* kDetailWindow = "ui_win_LegionwarRecordDetail";
  static constexpr int32_t kAttack = 1;
  static constexpr int32_t kDefence = 2;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> myLegionName, myLegionLevel, myLegionLeaveTeam, enemyLegionName, enemyLegionLevel,
      enemyLegionLeaveTeam;
  plat::LiveRef<plat::ui::Sprite> myLegionIcon, enemyLegionIcon;
  plat::LiveRef<UIPageTable> posTab, typeTab;
  plat::LiveRef<NimblylegionwarBattleRecordList> recordList;
  std::shared_ptr<NimblyLegionWarFightRecordResp> recordInfo;
  std::shared_ptr<NimblyInitLegionWarResp> legionInfo;
  int32_t curPosTabIndex = 1;
  int32_t curTypeTabIndex = 1;
  NimblySetRecords records;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyPosTabOnPageChange(int32_t lane, plat::SceneObject* tab);
  void NimblyTypeTabOnPageChange(int32_t kind, plat::SceneObject* tab);
  void NimblyQueryDetail(const NimblyLegionWarFightRecordPtr& record);
  void NimblyLoadValue();
  // "{left} of {placed}" as the key formats it, from a legion's figures of the lane (0 of 0
  // without them); attack picks the attack figures.
  static std::string LeaveTeamText(const std::shared_ptr<NimblyLegionWarLegionDetail>& legion, int32_t lane, bool attack);

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};

class LegionwarRecordDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_LegionwarRecordDetail";
  static constexpr size_t kCells = 5;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> friendNameLbl, friendLevelLbl, enemyNameLbl, enemyLevelLbl, friendVipLevel,
      enemyVipLevel, win, lose;
  plat::LiveRef<plat::ui::Sprite> friendIcon, enemyIcon;
  std::vector<plat::LiveRef<NimblyLegionWarBattleWuJiangProp>> wuJiangs, enemyWuJiangs;
  NimblyLegionWarFightRecordPtr record;

  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyBindrecordue();

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};

class LegionWarMemberTeamNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionWarMemberTeam";
  static constexpr const char* kGroup = "LegionWarMemberTeam";
  using LaneTeam = NimblyLegionWarAllTeamManager::LaneTeam;

  // ---- fields, in order ----
  NimblyLegionWarAllTeamManager info;
  plat::LiveRef<NimblyLegionWarMemberTeamList> teamList;
  std::vector<LaneTeam> allTeams;
  plat::LiveRef<UIPageTable> pageTable;
  int32_t pageIndex = 1;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyOnPageChanged(int32_t lane, plat::SceneObject* tab);
  // Strongest first by the sum of the generals' fight (in 64 bits); a null team last.
  static void Sort(std::vector<LaneTeam>& teams);

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};

class LegionWarRankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_LegionWarRank";
  static constexpr const char* kGroup = "LegionWarRank";

  // ---- fields, in order ----
  plat::LiveRef<NimblyLegionWarRankList> rankList;
  plat::LiveRef<plat::ui::Label> myRankLbl;
  std::shared_ptr<NimblyLegionWarRankResp> myResp;
  std::shared_ptr<NimblyLegionInfo> myLegionInfo;
  std::shared_ptr<NimblyInitLegionWarResp> myLegionInitData;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyLoadValue();

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};

class legionWarSituationNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionWarSituation";
  static constexpr const char* kGroup = "legionWarSituation";

  // ---- fields, in order ----
  plat::LiveRef<NimblylegionwarSituationList> situationList;
  std::vector<NimblyLegionWarRewardItemPtr> rewards;
  std::shared_ptr<NimblyLegionInfo> legionInfo;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};
