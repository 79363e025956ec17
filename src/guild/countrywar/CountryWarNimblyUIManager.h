#pragma once
// The country war's world map "ui_win_CountryWar" (group "CounrtyWar"), which
// the lobby's join button changes to. It asks for the whole war
// ("InitCountryWar", busy indicator and retry, no failure callback) and shows
// only with the reply: the model is filled (events 150 and 152 go out), one
// marker per city is made, the world events and the personal event are listed,
// and the first team tab is selected. It draws the selected team as a figure
// that walks between cities in real time, the army tokens and their recovery,
// the encounter and task hints, and opens every sub-window through
// CountryWarHelper::ShowWindow.
//
// Once at least a second of real time has passed (whatever the frame rate or
// time scale), the tick lowers every timer by the whole milliseconds measured,
// asks the server silently for the teams, cities and events whose timers ran
// out, re-fetches the whole war every m_RefreshWaitTime ms, and broadcasts
// event 151. The window's own three in-flight flags (world events, personal
// event, whole war) are cleared by the request's "request ended" notice, so a
// request that ends without a callback never leaves them set. Replies that
// arrive while CheckEnabled is false are dropped.
//
// The map is drawn by an orthographic camera of its own ("CountryWarMapCam", on
// the layer LayerManager::UI3DFxLayer), which one finger pans and two fingers
// zoom within the background's box collider, and which glides in 0.2 s of real
// time to a selected team or an event's city. A press that begins on a widget
// (of the UI layers, or a city marker of the map) never pans.
//
// The window's WidgetLists: objects 0 city root, 1 team marker (a position
// tween), 2 the selected-team panel, 3 map root, 4 world-event list, 5
// personal-event panel, 6 the personal event's enemy marker, 7 the background
// (box collider), 8 encounter hint, 9 task hint, 10 country-task hint, 11
// daily-task hint; labels 0 token count, 1 token time; pageTables 0 the team
// tabs (page index = team index).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "guild/countrywar/CountryWarUpdateBaseUIManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "records/CountryWar.h"
#include "records/CountryWarRequests.h"

namespace plat {
class Camera;
class BoxCollider;
}  // namespace plat
namespace plat::ui {
class Label;
class TweenPosition;
}  // namespace plat::ui
class CountryWarCityItem;
class CountryWarEventItem;
class CountryWarSelectTeamInfo;
class CountryWarWorldEventList;
class UIPageTable;

// Where the selected team's marker stands and walks to.
struct CountryWarTeamMoveInfo {
  plat::Vec3 m_CurrentPos{};
  plat::Vec3 m_TargetPos{};
  float m_DurationTime = 0;  // seconds left
  bool m_Reverse = false;    // the target lies left of the start
};

class CountryWarNimblyUIManager : public CountryWarUpdateBaseUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWar";
  static constexpr const char* kGroup = "CounrtyWar";
  static constexpr const char* kCityAsset = "ui_item_CountryWarCity";
  static constexpr const char* kCameraName = "CountryWarMapCam";
  static constexpr const char* kCityDetailWindow = "ui_win_CountryWarCityDetail";
  static constexpr const char* kEncounterWindow = "ui_win_CountryWarEncounter";
  static constexpr const char* kEventDetailWindow = "ui_win_CountryWarEventDetail";
  static constexpr const char* kFightRecordWindow = "ui_win_CountryWarFightRecord";
  static constexpr const char* kFightRewardWindow = "ui_win_CountryWarFightReward";
  static constexpr const char* kTeamFormationWindow = "ui_win_CountryWarTeamFormation";
  static constexpr const char* kDailyTaskWindow = "ui_win_CountryDailyTask";
  static constexpr const char* kCountryTaskWindow = "ui_win_CountryTask";
  static constexpr float kGlideSeconds = 0.2f;

  // ---- map window state ----
  plat::LiveRef<plat::SceneObject> m_CityRootObj;
  std::map<int32_t, plat::LiveRef<CountryWarCityItem>> m_CityItems;
  plat::LiveRef<plat::ui::Label> m_ArmyTokenInfoLabel, m_ArmyTokenRecoverTimeLabel;
  plat::LiveRef<UIPageTable> m_TeamChangeTab;
  plat::LiveRef<CountryWarSelectTeamInfo> m_CurSelectTeamInfo;
  plat::LiveRef<plat::SceneObject> m_MapRoot;
  plat::LiveRef<plat::SceneObject> m_PersonEventEnemyRoot;
  plat::LiveRef<plat::SceneObject> m_EncounterHint;
  plat::LiveRef<plat::SceneObject> taskHint, countryTaskHint, dailyTaskHint;
  plat::LiveRef<CountryWarEventItem> m_PersonEvent;
  plat::LiveRef<CountryWarWorldEventList> m_WorldEvetnList;
  std::shared_ptr<InitCountryWarResp> m_InitCountryWarResp;
  std::shared_ptr<CountryWarFormation> m_CurTeamFormation;
  plat::LiveRef<plat::SceneObject> m_SkeletonObj;
  plat::LiveRef<plat::ui::TweenPosition> m_SkeletonTween;
  bool m_BEnCounter = false;
  bool m_InRefreshAll = false, m_InRefreshWorldEvent = false, m_InRefreshPersonEvent = false;
  int64_t m_CurRefreshWaitTime = 0;
  int32_t m_RefreshOffsetTime = 0;
  float m_RefreshStartTime = 0;
  float m_RefreshLastTime = 0;
  int32_t m_LastLocationCityId = 0;
  plat::Vec3 m_MapTargetPosition{};

  // ---- the map camera ----
  plat::LiveRef<plat::SceneObject> m_CfwCam;
  plat::LiveRef<plat::Camera> m_PlayerCamera;
  plat::LiveRef<plat::Camera> m_UILayerCamera;
  int m_UILayerMask = 0;
  plat::LiveRef<plat::BoxCollider> m_BgBounds;
  bool m_CanDragMap = false;
  plat::Vec2 m_TouchMove{};
  float m_MoveSpeed = 2;
  float m_RightLimit = 700, m_LeftLimit = -700;
  float m_Uplimit = 780, m_Downlimit = -780;
  float m_CameraHalfWidth = 0;
  float m_MinFiledValue = 300, m_MaxFiledValue = 550;
  float m_ZoomSpeed = 3;
  float m_FiledValue = 300;
  float m_Distance = 0;
  float m_XOffset = 0, m_YOffset = 0;
  plat::Vec3 m_BoundsMin{}, m_BoundsMax{};
  plat::Vec2 m_OldPosition1{}, m_OldPosition2{};

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyAfterReloadValue() override {}
  void NimblyDeActive() override;
  void UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) override;
  void UpdateCity(const std::shared_ptr<CountryWarCity>& city) override;
  void EveryFrame() override;
  void LateFrame() override;
  void OnDisable() override;

  // ---- the tick and the silent refreshes ----
  void RefreshTime();
  void RefreshFormation(const std::shared_ptr<CountryWarFormation>& team);
  void RefreshCity(const std::shared_ptr<CountryWarCity>& city);
  void RefreshWorldEvent();
  void RefreshPersonEvent();
  void RefreshAll();

  // ---- the selected team ----
  void OnTeamChange(int32_t index, plat::SceneObject* target);
  void BindFormationInfo();
  void CheckFormationRevive(const std::shared_ptr<CountryWarFormation>& team);
  static CountryWarTeamMoveInfo CalculatePosition(int32_t originCity, int32_t destinationCity, int64_t time,
                                                  bool bHalf);
  static plat::Vec3 CalculateMidPosition(plat::Vec3 origin, plat::Vec3 destination);
  // Hides the marker when it already stands at the target with no time left;
  // otherwise walks it from the current point to the target in the seconds
  // left.
  static void SetTweenInfo(plat::ui::TweenPosition* tween, const CountryWarTeamMoveInfo& moveInfo,
                           std::function<void()> onFinished);

  // ---- cities, events, tokens, hints ----
  void CreateCity();
  void OnCityClick(const std::shared_ptr<CountryWarCity>& city);
  void BindPersonEvent();
  void BindWorldEvent();
  void OnPersonEventClick(const std::shared_ptr<CountryWarPersonEvent>& event);
  void OnWorldEventClick(const std::shared_ptr<CountryWarWorldEvent>& event);
  void CheckEventDetail(int32_t cityId, bool needOpenCity);
  void BindArmyToken(const plat::Value& payload);
  void CheckEncounter(bool bForce);
  static bool IsSelfCity(int32_t cityId);
  static bool IsAllyCity(int32_t cityId);
  static bool CountryDailyTaskHint();
  static bool CountryTaskHint();
  void UpdateTaskHint();

  // ---- buttons ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnFightRecordBtnNimblyClick(plat::SceneObject* sender);
  void OnFightRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnChangeFormationBtnNimblyClick(plat::SceneObject* sender);
  void OnCountryDailyTaskNimblyClick(plat::SceneObject* sender);
  void OnCountryTaskNimblyClick(plat::SceneObject* sender);

  // ---- the camera ----
  void CreateCamera();
  void ConstrainToBounds();
  void TouchHandling();
  void CameraMovement();
  static int IsEnlarge(plat::Vec2 oP1, plat::Vec2 oP2, plat::Vec2 nP1, plat::Vec2 nP2);
  static int TouchCount();
  static bool IsPhoneTouch();
  // Glides the camera to m_MapTargetPosition (within the limits) in 0.2 s of
  // real time; refused, without onFinished, once the war is over.
  void MoveMapCamera(std::function<void()> onFinished);
  bool Gliding() const { return glide_.on; }

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  struct Glide {
    bool on = false;
    plat::Vec3 from{}, to{};
    float start = 0;
    std::function<void()> onFinished;
  };
  // The event detail window with the event and CheckEventDetail as its check.
  void ShowEventDetail(const plat::Value& event);
  void StepGlide();
  void EndGlide();
  void DestroyCamera();
  bool PressOnWidget(plat::Vec2 screen) const;
  static float RealTime();
  Glide glide_;
};
