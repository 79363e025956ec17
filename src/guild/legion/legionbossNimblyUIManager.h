#pragma once
// The legion boss window "ui_win_legionboss" (group "legionboss", no currency bar), opened by the
// legion and activities windows with [the "InitLegionBoss" reply, NimblyLegionInfo, NimblySelfInfo]
// (an element of another kind counts as absent: no bosses, an empty legion or standing). Over the
// 3D scene "worldboss" by day it lists the legion's bosses (single choice) and shows the chosen
// one's model and rewards and, by its state:
//  - not active: the summon panel; the summon button usable for "Chief" and "SubChief" once the
//    wait is over (a "Soldier" sees it greyed, still pressable, and is told why with the status-5
//    warning), else greyed without a hit area beside the wait "legionboss_activetime" (whole hours
//    and the minutes, two digits each), redrawn once a second until the wait runs out;
//  - active: its life bar and "legionboss_life" ("100" at full life, else the share with two
//    decimals), the damage ranking, the player's rank ("unladder" below 1) and damage, fights left
//    and allowed, and the fight button ("ui_zd_btn01", or "ui_zd_btn02" without a hit area once no
//    fight is left).
// While the window is enabled the waits of all waiting bosses run down by the whole seconds of real
// time (the fraction carried), and each reload of a boss ("ReloadLegionBossItem": on choosing it,
// on the currency bar's refresh, after a fight) corrects them. A summons ("ActiveLegionBoss")
// copies the boss the reply names into the chosen one and shows its status text; status 3 closes
// the window once confirmed. A fight goes through the boss formation window, the loading screen
// and the battle launcher ([NimblyStartLegionBossReq, true]).
//
// The window's WidgetLists: objects 0 the rank list view, 1 the boss list view, 2 rankObj,
// 3 activeObj, 4 fightObj, 5 to 8 the reward cells, 9 lifeObj, 10 activeBtn, 11 timeObj,
// 12 fightBtn; labels 0 nextActiveTime, 1 leaveCount, 2 totalCount, 3 myRank, 4 myHurt, 5 life,
// 6 title; sprites 0 progress (the life bar's fill). Buttons by name: "activebtn", "fightbtn",
// "Reward", "CloseBtn".
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "guild/legion/NimblyLegionBossRows.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class NimblyRewardItemProp;

class legionbossNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionboss";
  static constexpr const char* kGroup = "legionboss";
  static constexpr const char* SceneName = "worldboss";
  static constexpr int32_t LightTime = 0;  // by day
  static constexpr const char* kCameraName = "LegionBossCam";
  static constexpr const char* kFormationWindow = "ui_win_limitbossformation";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kRankRewardWindow = "ui_win_rankreward";
  static constexpr const char* kFightSprite = "ui_zd_btn01";
  static constexpr const char* kNoFightSprite = "ui_zd_btn02";
  static constexpr const char* kActiveSprite = "ui_com_anniu1";
  static constexpr const char* kNoActiveSprite = "ui_com_anniu2";
  static constexpr const char* kSummonStatusPrefix = "legionboss_summonstatus_";
  static constexpr const char* kRefreshActiveTime = "RefreshActiveTime";
  static constexpr const char* kShowFreeTime = "ShowFreeTime";
  static constexpr size_t kRewardCells = 4;
  // The boss model's place, turn and animation.
  static constexpr plat::Vec3 kModelPos{0, 0, 13};
  static constexpr plat::Vec3 kModelRotate{0, 180, 0};
  static constexpr const char* kModelState = "stand";

  using BossPtr = NimblyLegionBossItemPtr;

  // ---- fields, in order ----
  plat::LiveRef<NimblyHurtRankList> rankList;
  plat::LiveRef<NimblyLegionBossList> bossList;
  plat::LiveRef<plat::SceneObject> rankObj, activeObj, fightObj;
  std::array<plat::LiveRef<NimblyRewardItemProp>, kRewardCells> rewards;
  plat::LiveRef<plat::SceneObject> lifeObj, activeBtn, timeObj, fightBtn;
  plat::LiveRef<plat::ui::Label> nextActiveTime, leaveCount, totalCount, myRank, myHurt, life, title;
  plat::LiveRef<plat::ui::Sprite> progress;
  std::shared_ptr<NimblyLegionBoss> legionBoss;
  BossPtr currentBoss;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::SceneObject> bossObj;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- drawing ----
  void NimblyLoadValue();
  void NimblyBindActiveObj();
  void NimblyLoad3DModel();
  void NimblyRecycle3DModel();
  // Draws the chosen boss now, then asks the server for it and draws the answer.
  void NimblyReloadBoss();
  // (Re)starts the waits' countdown "RefreshActiveTime" from now: each frame on which whole seconds
  // of real time have passed lowers every waiting boss by them, the fraction carried.
  void StartRefreshActiveTime();

  // ---- handlers ----
  void OnBossNimblyClick(const BossPtr& boss);
  void OnactivebtnNimblyClick(plat::SceneObject* sender);
  void OnfightbtnNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The boss formation window's fight action: [general names, wise-skill ids].
  void OnFormationFight(const plat::ValueArray& result);
  // Event 125 while enabled: [general names, wise-skill ids].
  void StartFightClick(const plat::Value& obj);
  void DoStartFightClick(const plat::ValueArray& obj);

  // ---- the rules the window draws by ----
  // Whether the duty may summon ("Chief", "SubChief").
  static bool MaySummon(const std::string& duty);
  // The life bar's fill: leaveLife / totalLife held to 0..1; 0 without a full life.
  static float LifeFill(int64_t leaveLife, int64_t totalLife);
  // The life text's number: "100" when both lives are equal, else the share x 100 with two
  // decimals ("0.00" without a full life).
  static std::string LifePercent(int64_t leaveLife, int64_t totalLife);
  // The wait's two figures: the whole hours (all of them) and the minutes within the hour, two
  // digits each below 10.
  static std::pair<std::string, std::string> WaitFigures(int64_t leaveTimeMs);
  // Lowers the wait of every boss that is not active and still waiting by the milliseconds.
  static void LowerWaits(NimblyLegionBoss& bosses, int64_t elapsedMs);
  // Button look: the first hit area on when enable or forceEnabled, the sprite, the label's colours
  // (#FDFCCE outlined #AB530B, or #B1A9A8 outlined #76473C).
  static void NimblySetButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                     const std::string& disableSprite, bool forceEnabled);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  void ShowBossScene();
  void CreateCamera();
  void BindTopRefresh(bool on);
  static plat::Routine ShowFreeTime(plat::LiveRef<legionbossNimblyUIManager> self);
};
