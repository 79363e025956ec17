#pragma once
// The conquest map "ui_win_conquer" (group "Conquer", the shared currency bar hidden): the thirteen
// states and their cities on a map seen through the window's own camera "MapCam", the selected
// state's detail panel (prosperity, level-up, output, governor slots), the campaign's fight count,
// difficulty and power, and the buttons to the campaign's sub-windows. The main window changes to
// it once the configuration has arrived; it opens with no parameters.
//
// Opening: the configuration (cached), every state item bound to it, then the summary of the
// unlocked states ("reqZlzySummaryInfo"): the frontier (the first state with a barrier not passed,
// else the first state) is selected and the camera flies there. Every sub-window gets the map's
// refresh, an action of a state id that reloads the summary and selects that state.
//
// The map follows one finger (pan), two (pinch zoom) and the mouse wheel while the class-wide flag
// `statics().isEnabelMapMove` is set; it is cleared while anything covers the map (a sub-window,
// the rule view, the level-up popup, the camera's flight) and set again when the map is current
// once more. The camera stays within the limits, scaled once per window object by the screen.
//
// The window's WidgetLists (positions):
//   labels   0 state_Title, 1 Stat_AddValue, 2 state_SliderValue, 3 state_revenue, 4 state_rewarde,
//            5 state_level, 6 show_label, 7 StateRward_label, 8 state_difficult, 9 capacity,
//            10 fightCount, 11 appointText, 12 beforeAttr1, 13 afterAttr1, 14 beforeAttr2,
//            15 afterAttr2, 16 beforeAttr3, 17 afterAttr3
//   sliders  0 stateBoomSlider
//   objects  0 view (the map panel), 1 mapObj, 2 to 14 the state items (ids 1 to 13),
//            15 stateBoomSliderObj, 16 stateLevelUpObj, 17 to 20 the governor slots,
//            21 getRewardObj, 22 getAllRewardObj, 23 stateDetailInfoObj, 24 (not used), 25 showObj,
//            26 stateRewardObj, 27 stateDetailTipObj, 28 successFx, 29 windows (the panel root),
//            30 stateLevelInfo, 31 maxLevelTip, 32 stateLevelupSucc, 33 levelUpFx
// The two effects (successFx, levelUpFx) are UI3DFX objects. Handlers by widget name: ZhengZhan,
// ManagerCenter, QuickAppointTipBtn, VisitBtn, StateLevelUp, CloseStateUp, RankBtn, exchangeBtn,
// GetReward, GetAllReward, CloseStateDetailBtn, RuleBtn, StateRewardBtn, SureshowBtn, shadowshow,
// StatedetailTipBtn (press and release), CloseBtn.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "records/Conquest.h"
#include "records/TimedModes.h"
#include "ui/UIManager.h"

class NimblyConquerCityWujiangItem;
class NimblyConquerStateListItem;
class UI3DFX;
struct NimblyWujiangTeamInfoResp;
namespace plat {
class Camera;
}

class ConquerNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_conquer";
  static constexpr const char* kGroup = "Conquer";
  static constexpr const char* kCameraName = "MapCam";
  static constexpr const char* kMapLayer = "UI3DFX";
  static constexpr const char* kAppointWindow = "ui_win_ConquerAppointTitle";
  static constexpr const char* kBarrierWindow = "ui_win_ConquerBarrier";
  static constexpr const char* kCenterWindow = "ui_win_ConquerCenterDetail";
  static constexpr const char* kStateAwardWindow = "ui_win_ConquerStateAward";
  static constexpr const char* kRankWindow = "ui_win_ConquerRank";
  static constexpr const char* kLookForWindow = "ui_win_ConquerLookFor";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStorePage = "zlzy";
  static constexpr int32_t kRuleType = 23;  // NimblyERuleType Zlzy
  static constexpr int32_t kStates = 13;
  static constexpr int32_t kSlots = 4;
  static constexpr float kRightLimitMax = 720;
  static constexpr float kLeftLimitMin = -715;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightRest = 0.5f;
  // The margin of the pinch on squared finger distances, and the angle (degrees) under which two
  // moving fingers count as moving the same way.
  static constexpr float kPinchMargin = 50;
  static constexpr float kParallelDegrees = 50;
  static constexpr float kSizeLerp = 0.6f;
  static constexpr float kWheelFactor = 4;
  static constexpr const char* kOutputCapped = "[e52c2c]";
  static constexpr const char* kOutputBelowCap = "[e2c9b7]";
  // Shown as they stand, not through the localisation table.
  static constexpr const char* kLevelUpFailed = "升级失败";
  static constexpr const char* kNoPassAward = "没有奖励可领";

  // The class-wide state: while isEnabelMapMove is false the map camera ignores touches.
  struct Statics {
    bool isEnabelMapMove = true;
  };
  static Statics& statics();
  static void ResetStatics();
  // The rule view's hide: gives the flag back while a conquest map is the current window.
  static void NimblyEnableMapMoveWhenCurrent();

  ConquerNimblyUIManager() = default;
  explicit ConquerNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyConquerConfigInfo> conquerConfigInfo;
  std::shared_ptr<NimblyConquerSummaryInfo> conquerSummaryInfo;
  std::shared_ptr<NimblyWujiangTeamInfoResp> wuJiangTeamInfo;
  int32_t currentStateID = 0;
  std::shared_ptr<NimblyStateDso> currentStateDso;
  std::shared_ptr<NimblyStateDso> currentFightState;
  int32_t currentCityID = 0;
  int32_t currentAppointCityID = 0;
  int32_t currentDifficulty = 1;
  bool isFirst = true;
  std::shared_ptr<NimblyStateFull> oldValue;
  float MoveSpeed = 2;
  float RightLimit = 650;
  float LeftLimit = -700;
  float Uplimit = 780;
  float Downlimit = -660;
  float minFiledValue = 300;
  float maxFiledValue = 510;
  float zoomSpeed = 3;
  float FiledValue = 300;
  float distance = 0;
  plat::Vec2 touchMove{};
  plat::Vec2 oldPosition1{};
  plat::Vec2 oldPosition2{};
  float xOffset = 0;
  float yOffset = 0;
  float xscal = 1;
  float yscal = 1;
  float scale = 1;

  // widgets
  std::array<plat::LiveRef<plat::ui::Label>, 18> labels;
  plat::LiveRef<plat::ui::Slider> stateBoomSlider;
  plat::LiveRef<plat::SceneObject> view, mapObj;
  std::vector<plat::LiveRef<NimblyConquerStateListItem>> stateItems;
  plat::LiveRef<plat::SceneObject> stateBoomSliderObj, stateLevelUpObj;
  std::vector<plat::LiveRef<NimblyConquerCityWujiangItem>> wujiangItems;
  plat::LiveRef<plat::SceneObject> getRewardObj, getAllRewardObj, stateDetailInfoObj, showObj, stateRewardObj,
      stateDetailTipObj;
  plat::LiveRef<UI3DFX> successFx;
  plat::LiveRef<plat::SceneObject> windows, stateLevelInfo, maxLevelTip, stateLevelupSucc;
  plat::LiveRef<UI3DFX> levelUpFx;
  // The map camera's object (null until the window is enabled, and after it is hidden).
  plat::LiveRef<plat::SceneObject> mapCamObj;
  // The rule view made by the first rule click and shown again by later ones.
  plat::LiveRef<plat::SceneObject> ruleViewObj;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;
  // The touch step and, after every per-frame update, the camera step.
  void EveryFrame() override;
  void LateFrame() override;

  // ---- operations the items and sub-windows call ----
  void OnStateNimblyClick(const std::shared_ptr<NimblyState>& state, const std::shared_ptr<NimblyStateDso>& stateStatus);
  void OnCityNimblyClick(const std::shared_ptr<NimblyCity>& city, const std::shared_ptr<NimblyCityDso>& cityStatus);
  // Opens the frontier state's first open city, whatever city id it is given.
  void NimblyClickCity(int32_t cityId);
  void NimblyOnCityManager(int32_t cityID, bool isExitWujiang);
  void NimblyrefreshAppointInfo(int32_t stateSid);
  void NimblyUpdateConquerSummaryInfo(int32_t stateSid) { NimblyLoadStatusInfo(false, stateSid); }
  void NimblyLoadStatusInfo(bool defaultState, int32_t stateID);
  void NimblyLoadConquerAllInfo();
  void NimblyBindConfigValue() { NimblyLoadConquerAllInfo(); }
  // The frontier: the first summary state with a barrier not passed, else the first summary state
  // (null without any).
  std::shared_ptr<NimblyStateDso> NimblyGetCurrentCanFightStateAndCity() const;
  void NimblyBindStatusInfo();
  void NimblyLoadStateDetailInfo(const std::shared_ptr<NimblyState>& state, const std::shared_ptr<NimblyStateDso>& progress);
  void NimblySetMapLayer();
  // The refresh handed to the sub-windows (a BoxedIntAction of a state id).
  plat::Value RefreshAction();
  // The camera's flight to a state (frame-stepped, started by name).
  void StartSetStatePos(int32_t stateID);
  plat::Camera* MapCamera() const;

  // ---- click handlers ----
  void OnZhengZhanNimblyClick(plat::SceneObject* sender);
  void OnManagerCenterNimblyClick(plat::SceneObject* sender);
  void OnQuickAppointTipBtnNimblyClick(plat::SceneObject* sender);
  void OnVisitBtnNimblyClick(plat::SceneObject* sender);
  void OnStateLevelUpNimblyClick(plat::SceneObject* sender);
  void OnCloseStateUpNimblyClick(plat::SceneObject* sender);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnexchangeBtnNimblyClick(plat::SceneObject* sender);
  void OnGetRewardNimblyClick(plat::SceneObject* sender);
  void OnGetAllRewardNimblyClick(plat::SceneObject* sender);
  void OnCloseStateDetailBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnStateRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnSureshowBtnNimblyClick(plat::SceneObject* sender);
  void OnshadowshowNimblyClick(plat::SceneObject* sender);
  void OnStatedetailTipBtnNimblyPress(plat::SceneObject* sender);
  void OnStatedetailTipBtnNimblyRelease(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // A summary that arrived before any configuration, applied once the configuration is held.
  struct HeldSummary {
    std::shared_ptr<NimblyConquerSummaryInfo> reply;
    bool defaultState = false;
    int32_t stateID = 0;
  };

  void ApplySummary(const std::shared_ptr<NimblyConquerSummaryInfo>& reply, bool defaultState, int32_t stateID);
  std::shared_ptr<NimblyState> ConfigState(int32_t stateId) const;
  std::shared_ptr<NimblyStateFull> SummaryEntry(int32_t stateSid) const;
  std::vector<std::shared_ptr<NimblyCity>> ConfigCities(int32_t stateId) const;
  void getReward(bool isAll);
  void ShowStateLevelUPSuccess(const std::shared_ptr<NimblyStateFull>& oldState,
                               const std::shared_ptr<NimblyStateFull>& newState);
  void NimblyRecycle3DObj();
  void NimblyTouchStep();
  void NimblyCameraStep();
  plat::Routine SetStatePos(int32_t stateID);
  // A window of the sub-window table opened over the map; its completion clears the move flag.
  void ShowCovering(const std::string& window, plat::ValueArray pars, bool before3D);
  // Logs a summary state the configuration lacks, once per state.
  void ReportUnknownState(int32_t stateSid);

  bool scaled_ = false;
  std::shared_ptr<HeldSummary> held_;
  std::set<int32_t> reported_;
  bool placeReported_ = false;
};
