#pragma once
// The legion war window "ui_win_legionWar" (group "LegionWar"), opened by the legion and activity
// windows with [NimblyLegionInfo, NimblySelfInfo, the "InitLegionWar" reply]. It shows the war as
// the server last answered it: up to eight round panels, the score bar, the player's own teams on
// the three lanes (preparation step of a registered legion) and one multi-function button whose
// action follows the war's step (register, set teams, fight). The client never moves a step on by
// itself: it asks "InitLegionWar" again when a round panel's phase time runs out, when the
// registration or fight countdown ends, every 60 s while a registered legion waits for its match
// in the preparation step, and when a fight window comes back here after a wrong date or a
// skipped battle. One refresh is in flight at a time: calls while one is (several panels whose
// phase ends in one tick, the countdowns, the poll) are dropped.
//
// The window's tasks (the clock "RefreshTime", the countdowns "RegisterShowTime" and
// "FightShowTime", the matching poll "RefreshPaint") count whole seconds of real time since their
// own mark, the fraction carried, so a task that was held while the window was hidden (a battle
// over it) catches up when the window shows again.
//
// The window's WidgetLists: objects 0-2 the lanes Up, Middle, Down, 3-5 their add-team buttons,
// 6-13 the round panels, 14 the score bar, 15 the multi-function button, 16 the record button,
// 17 the round container, 18 the lane container; labels 0 the multi-function caption, 1 the title,
// 2 the record caption; effects 0-2 the lane effects. Buttons by name: mutilFunctionBtn,
// WarRecordBtn, RankBtn, ruleBtn, CloseBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "guild/legion/NimblyLegionWarRoundProp.h"
#include "guild/legion/NimblyUnAssignTeamList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "records/LegionWar.h"
#include "ui/UIManager.h"

class OnClickWrapper;
class UI3DFX;

class legionWarNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionWar";
  static constexpr const char* kGroup = "LegionWar";
  static constexpr const char* kSetTeamWindow = "ui_win_legionWarSetTeam";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kSelectWindow = "ui_win_legionwarselect";
  static constexpr const char* kRankWindow = "ui_win_LegionWarRank";
  static constexpr const char* kRecordWindow = "ui_win_legionWarBattleRecord";
  static constexpr const char* kClock = "RefreshTime";
  static constexpr const char* kRegisterShowTime = "RegisterShowTime";
  static constexpr const char* kFightShowTime = "FightShowTime";
  static constexpr const char* kRefreshPaint = "RefreshPaint";
  static constexpr size_t kRounds = 8;
  static constexpr float kFirstRoundY = 188;
  static constexpr float kEndedRoundShift = 135;
  static constexpr int32_t kRuleType = 16;
  static constexpr size_t kTeamSize = 5;

  using War = std::shared_ptr<NimblyInitLegionWarResp>;
  using ChangeRequest = std::shared_ptr<NimblyLegionWarChangeFormationReq>;
  using Formation = std::shared_ptr<NimblyLegionWarFormation>;

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> mutilBtnObj, recordBtnObj;
  plat::LiveRef<OnClickWrapper> upBtn, middleBtn, bottomBtn;
  plat::LiveRef<plat::ui::Label> mutilFuncitonLbl, titleRound, optimizeLbl;
  std::vector<plat::LiveRef<NimblyLegionWarRoundProp>> rounds;
  plat::LiveRef<NimblyLegionWarTopWindowProp> topWindow;
  static constexpr int64_t refreshPaintTime = 60000;
  plat::LiveRef<UI3DFX> upFX, middleFX, bottomFX;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  std::shared_ptr<NimblyLegionWarAllFormation> allFormationCache;
  War myLegionWarInfo;
  plat::LiveRef<plat::SceneObject> ruleObj, allRoundObj, teamObj;
  NimblyLegionWarAllTeamManager curAllTeamsInfo;
  plat::LiveRef<NimblyUnAssignTeamList> upTeams, middleTeams, bottomTeams;
  std::function<void(const ChangeRequest&)> ChangeTeamAction;
  int32_t index = 1;
  // The team the further team operations work on.
  Formation curFormation;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations other windows call ----
  // Asks "InitLegionWar" again and rebinds from the reply (dropped while one is in flight).
  void NimblyRefreshValue();
  // Sends "LegionWarChangeFormation" and rebinds from the reply.
  void NimblyChangeFormation(const ChangeRequest& request);
  // Whether the general stands in a cached own formation other than the given one (same lane and
  // name); with none given every cached formation counts.
  bool NimblyIsUsedWujiang(const NimblyLegionWarFormation* formation, const std::string& name) const;

  // ---- further team operations (called by no window) ----
  void NimblyDoSetTeam(const Formation& formation);
  void NimblySetFormation(const plat::ValueArray& result);
  void NimblyDoRemoveTeam(const Formation& formation);
  void NimblyRemoveFormation();
  void UpdateFormation(const std::shared_ptr<NimblyLegionWarAllFormation>& allFormation);
  void DoAssignTeam(const plat::ValueArray& result);
  void NimblyDoUnAssignTeam(const NimblyUnAssignTeamFormationPtr& team);

  // ---- drawing ----
  void NimblyLoadValue();
  // The round panels bound again and placed from y 188 down by each panel's height.
  void BindRounds();
  // Rounds whose own schedule step is the end step.
  int32_t EndedRounds() const;
  // The text of a remaining time: whole hours (not wrapped at a day), minutes and seconds, each
  // at least two digits ("{0}:{1}:{2}"); a time below 0 reads as 0.
  static std::string CountdownText(int64_t ms);

  // ---- handlers ----
  void OnmutilFunctionBtnNimblyClick(plat::SceneObject* sender);
  void OnWarRecordBtnNimblyClick(plat::SceneObject* sender);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnruleBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnAddUpTeamBtnNimblyClick(plat::SceneObject* sender);
  void OnAddMiddleTeamBtnNimblyClick(plat::SceneObject* sender);
  void OnAddBottomTeamBtnNimblyClick(plat::SceneObject* sender);
  void OnAddTeamBtnNimblyClick();
  void OnDetialNimblyClick(const NimblyUnAssignTeamFormationPtr& team);
  // The formation window's save: [general names, wise-skill ids, wise-skill states].
  void NimblyAddFormation(const plat::ValueArray& result);
  void CheckFormation();

  // Opens the formation window over the opener to edit a war team: the formation, the save
  // (handed [general names, wise-skill ids, wise-skill states]), "legionwar_saveFormationTips" as
  // the save caption, owned generals that `used` does not find, five generals required
  // ("legionwar_addTeam_wujiangCountNotEnoungh"), no optimisation. The set-team window uses it too.
  static void OpenTeamFormationWindow(UIManager& opener, const std::shared_ptr<NimblyFormation>& formation,
                                      std::function<void(const plat::ValueArray&)> onSave,
                                      std::function<bool(const std::string&)> used);

  // Whether a refresh is in flight (tests).
  bool Refreshing() const { return refreshing_; }

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  // The war of a reply taken as the window's: the own legion's icon, name and level written in,
  // the formations cached, the matching poll started or stopped.
  void TakeWar(const War& war);
  void StartClock();
  void ClockTick();
  void StartPoll();
  void PlayLaneEffects();
  void OpenSetTeam(int32_t lane);
  void BackOne(std::function<void()> then);
  void Optimize();
  static plat::Routine Clock(plat::LiveRef<legionWarNimblyUIManager> self);
  static plat::Routine RegisterShowTime(plat::LiveRef<legionWarNimblyUIManager> self);
  static plat::Routine FightShowTime(plat::LiveRef<legionWarNimblyUIManager> self);
  static plat::Routine RefreshPaint(plat::LiveRef<legionWarNimblyUIManager> self);

  bool refreshing_ = false;
  bool clockStarted_ = false;
  bool polling_ = false;
  int64_t clockMark_ = 0;
  int64_t pollMark_ = 0;
  int64_t pollLeft_ = 0;
};
