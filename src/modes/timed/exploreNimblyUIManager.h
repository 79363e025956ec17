#pragma once
// The expedition window "ui_win_explore" (cache group "explore"), opened by name from the scripts.
// It draws the cached expedition record (never a copy: the session clock counts it down) in its
// three states: idle (the action button starts, the slots open the start windows), running (the
// events revealed one per second as the elapsed time passes them, the totals summed, each
// general's marker at the last city reached) and ended (every event, the collect button). It also
// hosts the visit panel with its free-visit countdown and the chapter banner with its chooser.
//
// The window's WidgetLists: labels 0 the elapsed time, 1 the experience total, 2 the silver total,
// 3 the action button's caption, 4 the started caption, 5 the visit panel's price, 6 the chapter
// name, 7 the next-free countdown, 8 the visit button's price; sprites 0 the chapter icon;
// objects 0 the weekly general, 1 to 3 the daily generals, 4 to 6 the slots 1 to 3, 7 the event
// list, 8 the reward list, 9 the action button, 10 the map, 11 the visit panel, 12 its click
// blocker, 13 the reward area, 14 the slot area, 15 the chapter chooser, 16 its list, 17 the visit
// button's free group, 18 its next-free group, 19 its price group, 20 to 25 the visit panel's
// cells. Handlers by widget name: ExploreBtn, Rule, RuleClose, CloseBtn, ExploreStretch, VisitBtn,
// VisitAgainBtn, VisitClose, VisitStretch, CurrentDaguan, GuanQiaCloseBtn.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modes/timed/NimblyExploreDaGuanList.h"
#include "modes/timed/NimblyExploreProps.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/TimedModes.h"
#include "ui/UIManager.h"

class NimblyRewardItemProp;
struct NimblyExploreVisitResp;

class exploreNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_explore";
  static constexpr const char* kGroup = "explore";
  static constexpr const char* kFormationWindow = "ui_win_exploreformation";
  static constexpr const char* kCameraName = "ExploreCam";
  static constexpr const char* WuJiangExp_Key = "exp_wujiang";
  static constexpr const char* Silver_Key = "money_silver";
  static constexpr const char* kShowEventRoutine = "ShowEvent";
  static constexpr const char* kFreeTimeRoutine = "ShowFreeTime";
  static constexpr const char* kShowRewardRoutine = "ShowReward";
  static constexpr const char* kDone = "done";
  static constexpr int32_t kRuleType = 10;
  static constexpr int32_t kRuleDialogType = 11;
  static constexpr int kVisitCells = 6;
  // The consume reason and type of a paid visit.
  static constexpr const char* kVisitReason = "ExploreVisit";
  static constexpr int32_t kConsumeType = 1;

  exploreNimblyUIManager() = default;
  explicit exploreNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyInitExploreResp> myResp;
  std::vector<NimblyEventResultPtr> resultList;
  std::vector<NimblyRewardItemPtr> rewardItemList;
  std::map<std::string, std::string> wuJiangDic;
  bool hideguanqia = false;
  plat::LiveRef<plat::SceneObject> viewObj, ruleObj;
  plat::LiveRef<plat::SceneObject> cfwCam;

  plat::LiveRef<plat::ui::Label> timeLabel, expLabel, silverLabel, btnLabel, startedLabel, visitMoneyLabel,
      daguanNameLabel, nextFreeLabel, priceLabel;
  plat::LiveRef<plat::ui::Sprite> daguanIcon;
  plat::LiveRef<NimblyExploreWuJiangProp> weeklyWuJiang;
  std::vector<plat::LiveRef<NimblyExploreWuJiangProp>> dailyWuJiangs;
  std::vector<plat::LiveRef<NimblyExploreAddWuJiangProp>> addWuJiangs;
  plat::LiveRef<NimblyExploreEventList> eventList;
  plat::LiveRef<NimblyExploreRewardItemList> rewardList;
  plat::LiveRef<plat::SceneObject> exploreBtn, mapObj, visitObj, visitBlocker, rewardArea, wuJiangArea, guanqiaObj;
  plat::LiveRef<NimblyExploreDaGuanList> daguanList;
  plat::LiveRef<plat::SceneObject> freeObj, nextFreeObj, priceObj;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> visitCells;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- the expedition ----
  // The cached expedition state (never null while a record is cached).
  NimblyExploreResp* Resp() const;
  void NimblyLoadValue();
  void NimblyReloadValue();
  int64_t NimblygetSeconds() const;
  std::vector<NimblyEventResultPtr> NimblygetResults(bool getAll);
  std::vector<NimblyRewardItemPtr> NimblygetAllRewards(bool getAll);
  static void NimblyAddResult(const NimblyEventResult& result, std::vector<NimblyRewardItemPtr>& rewards,
                              int64_t& expVal, int64_t& silverVal);
  static void NimblySortRewardList(std::vector<NimblyRewardItemPtr>& rewards);
  void NimblyShowExploreDone();
  void NimblyUpdateMap(const std::string& city);
  void NimblyUpdateWuJiangPos();
  // The markers of the slots holding a general, in slot order.
  std::vector<plat::SceneObject*> GetOtherWuJiangsTrans() const;
  void NimblyAddWuJiang(const plat::Value& pars);
  bool ShowHint(plat::SceneObject* obj) const;
  // The number of slots whose VIP level is reached.
  int32_t UnlockedSlots() const;

  // ---- the split, for one state and an elapsed time (the window's operations call them) ----
  // Sets every event's wuJiang; returns the revealed ones (every one with getAll), fills pending
  // with the others and records the revealed cities; both sorted by seconds, ties kept in order.
  static std::vector<NimblyEventResultPtr> Split(const NimblyExploreResp& resp, int64_t elapsed, bool getAll,
                                                 std::vector<NimblyEventResultPtr>& pending,
                                                 std::map<std::string, std::string>& cities);
  // The rewards of the revealed events (every one with getAll), sorted, and the two totals.
  static std::vector<NimblyRewardItemPtr> SumRewards(const NimblyExploreResp& resp, int64_t elapsed, bool getAll,
                                                     int64_t& expVal, int64_t& silverVal);
  // The marker offsets for the positions given in slot order.
  static std::vector<float> SpreadOffsets(const std::vector<plat::Vec3>& positions);

  // ---- the visit and the chapter ----
  void BindFreeTime();
  bool ShowFreeTimeStep();
  static std::string CompleteZero(int64_t n);
  // The free-visit countdown text of a time in milliseconds: whole hours, minutes and seconds.
  static std::string FreeTimeText(int64_t ms);
  void Visit();
  void NimblyBindCurrenDaguan();
  void NimblyUpdateCurrentDaguan();
  void NimblySetGuanQiaActive(bool show);
  void NimblyOnDaGuanDetail(const NimblyDaGuanIndexPtr& chapter);
  bool VisitIsFree() const;

  // ---- click handlers ----
  void OnExploreBtnNimblyClick(plat::SceneObject* sender);
  void OnAddWuJiangNimblyClick(int32_t slot);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnRuleCloseNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnExploreStretchNimblyClick(plat::SceneObject* sender);
  void OnVisitBtnNimblyClick(plat::SceneObject* sender);
  void OnVisitAgainBtnNimblyClick(plat::SceneObject* sender);
  void OnVisitCloseNimblyClick(plat::SceneObject* sender);
  void OnVisitStretchNimblyClick(plat::SceneObject* sender);
  void OnCurrentDaguanNimblyClick(plat::SceneObject* sender);
  void OnGuanQiaCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void OpenFormation();
  void Collect();
  void OnVisited(const NimblyExploreVisitResp& reply, const std::vector<std::string>& ownedBefore);
  void StartShowEvent();
  void StartFreeTime();
  void PlaceMarker(NimblyExploreAddWuJiangProp* slot, const std::string& city);
  void ShowTotals(int64_t expVal, int64_t silverVal);
};
