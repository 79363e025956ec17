#pragma once
// The legion war's round panel and its top bar.
//
// NimblyLegionWarRoundProp, a component on a round panel: NimblyBindValue(round, war, OnNextPhase)
// binds the panel to the first schedule entry numbered round + 1 (none: the panel hides) in one of
// three looks picked by that entry's own step: 4 ended (Height 135: round, date, the result
// "legionwar_end" with "pvprecordwin" / "pvprecordlose" and the opponent), 0 not started (Height
// 60: round and date), any other step running (Height 415: round, date, the start dates of steps 1
// to 3 and the texts of the legion's registration and the war's step). The running look runs the
// panel's countdown routine "RefreshTime": at once and then once a second it writes the panel's own
// copy of leaveTime ("legionwar_leaveTime") into the label of the war's step ("legionwar_register_
// notStart" in step 1 while registration has not opened); when the war's leaveTime is below 1 it
// runs OnNextPhase once and ends. Each binding restarts the one routine (a panel never runs two),
// and a binding to another look, or no entry, stops it. The war window lowers the war's times and
// writes leaveTime into the panel (NimblyLegionWarClock).
//
// Panel WidgetLists: objects 0 the not-started group, 1 the running group, 2 the ended group;
// labels 0-1 not started (round, date), 2-13 running (round, date, register date, register time,
// prepare date, prepare time, fight date, fight time, enemy legion name, prepare tip,
// assigned-teams, enemy tip), 14-17 ended (round, date, result, enemy name), 18-20 the running
// look's step captions (kept as the asset writes them).
//
// NimblyLegionWarTopWindowProp, a component on a top bar: BindValue(war) shows both legions'
// scores, names and flags (through NimblyLegionFlagHelper, native size), the own win count and the
// bar filled to own / (own + enemy), 0.5 when both are 0. Without an enemy legion: "???", "0",
// "ui_jt_touxiangkuang3" of "atlas_legion" and 0.5, the bar's and score's objects as they were.
// Bar WidgetLists: labels 0 own score, 1 own name, 2 win count, 3 enemy score, 4 enemy name;
// sprites 0 own flag, 1 enemy flag, 2 the bar (filled); objects 0 the bar's object, 1 the enemy
// score's object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

struct NimblyInitLegionWarResp;
struct NimblyLegionWarSchedule;
namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

// The panel heights of the three looks.
enum class LegionWarStatuHight : int32_t { NotStart = 60, Start = 415, End = 135 };

class NimblyLegionWarRoundProp : public plat::Component {
 public:
  using War = std::shared_ptr<NimblyInitLegionWarResp>;
  using Schedule = std::shared_ptr<NimblyLegionWarSchedule>;
  using Action = std::function<void()>;
  static constexpr const char* kRoutine = "RefreshTime";

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> notStartObj, startObj, endObj;
  plat::LiveRef<plat::ui::Label> notStartRound, notStartDate;
  plat::LiveRef<plat::ui::Label> startRound, startDate, registerDate, registerLeaveTime, prepareDate, prepareLeaveTime,
      fightDate, fightLeaveTime, enemyLegionName, prepareTip, assignedTeams, enemyTip;
  plat::LiveRef<plat::ui::Label> endRound, endDate, endResult, endEnemyName;
  plat::LiveRef<plat::ui::Label> registerCaption, prepareCaption, fightCaption;
  int32_t Height = 0;
  int64_t leaveTime = 0;

  void NimblyBindValue(int32_t round, const War& val, Action OnNextPhase);
  void BindNotStartValue(const Schedule& schedule);
  void BindStartValue(const Schedule& schedule, const War& info, Action OnNextPhase);
  void NimblyBindEndValue(const Schedule& schedule);
  // The countdown routine (restarting it when it runs).
  void RefreshTime(const War& info, Action OnNextPhase);

  static std::string GetDateFormat(const std::string& time);
  static std::string CompleteZero(int64_t num);

  void SetUp() override;

 private:
  void ShowLook(plat::SceneObject* shown, LegionWarStatuHight height);
  void BindRunningTexts(const War& info);
  // One pass of the countdown: false ends it.
  bool RefreshPass(const War& info, const Action& OnNextPhase);
};

class NimblyLegionWarTopWindowProp : public plat::Component {
 public:
  static constexpr const char* kNoEnemyFlagAtlas = "atlas_legion";
  static constexpr const char* kNoEnemyFlag = "ui_jt_touxiangkuang3";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> myScore, myLegionName, winCount, enemyScore, enemyLegionName;
  plat::LiveRef<plat::ui::Sprite> myFlag, enemyFlag, scoreBar;
  plat::LiveRef<plat::SceneObject> barObj, enemyScoreObj;

  void BindValue(const std::shared_ptr<NimblyInitLegionWarResp>& val);
  // own / (own + enemy) within 0..1; 0.5 when both are 0.
  static float ScoreShare(int32_t own, int32_t enemy);

  void SetUp() override;
};
