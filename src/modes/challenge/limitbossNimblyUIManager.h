#pragma once
// The timed boss window "ui_win_limitboss" (cache group "limitboss"), opened from the main window's
// boss button while the boss is open; it takes no parameters. It holds the cached boss state itself
// (so the caches' countdowns show through), lists the battle windows' times, the fights left and in
// all, and a fight button that follows the open test once a second. A fight goes through the common
// formation window (fights of at most five generals) or the ten-slot boss formation window, the
// battle loading screen and event 125 to the battle launcher with the boss's start request.
//
// Behind the widgets the boss's scene (the "limitboss" row of the boss) is shown through the
// window's own camera "LimitBossCam", with the boss model placed as the row says.
//
// The window's WidgetLists: labels 0 fights left, 1 fights in all, 2 the battle windows' times, 3
// the fight button's label; buttons (objects) 0 the fight button, 1 the ranking button; sprites 0
// the fight button's picture. Handlers by widget name: Fight, Rank, Rule, CloseBtn.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "modes/challenge/detail/TimedBossWindow.h"

namespace plat {
class Camera;
}
struct NimblyLimitBossResp;

class limitbossNimblyUIManager : public challenge_detail::TimedBossWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_limitboss";
  static constexpr const char* kGroup = "limitboss";
  static constexpr const char* kCameraName = "LimitBossCam";
  static constexpr const char* kCommonFormation = "ui_win_pveformation";
  static constexpr const char* kBossFormation = "ui_win_limitbossformation";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kTimeTask = "LimitBossTime";
  static constexpr const char* kOpenPicture = "ui_com_anniu4";
  static constexpr const char* kClosedPicture = "ui_com_anniu2";
  // Fights of more generals than this go through the boss's own formation window.
  static constexpr int32_t kCommonFormationMax = 5;
  static constexpr int32_t kRankKind = 11;
  static constexpr int32_t kRankCount = 30;
  static constexpr int32_t kRuleType = 13;
  static constexpr plat::Color kOpenLabelColour{85 / 255.0f, 43 / 255.0f, 11 / 255.0f, 1};
  static constexpr plat::Color kClosedLabelColour{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};

  limitbossNimblyUIManager() = default;
  explicit limitbossNimblyUIManager(FromTemplate t) : TimedBossWindow(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> leaveCount, totalCount, battleTime, fightLabel;
  plat::LiveRef<plat::SceneObject> fightBtn, rankBtn;
  plat::LiveRef<plat::ui::Sprite> fightBtnIcon;
  // The cached state itself (never null once opened).
  std::shared_ptr<NimblyLimitBossResp> myResp;
  // Made by the first rule click and shown again by later ones.
  plat::LiveRef<plat::SceneObject> ruleObj;
  // The fight state bound last: open and fights left.
  bool CanFight = false;

  // ---- life cycle, in slot order ----
  // (the shared steps are the timed boss base's)
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Binds the state: the times, the counts and the fight button.
  void LoadValue();
  // Asks the server for the state again and binds it on the reply.
  void NimblyReloadValue();
  // The fight state of the state as it stands: open and fights left.
  bool FightState() const;
  // The text of the times label: one "mowangtime" line per battle window, each ending in a break.
  std::string TimesText() const;
  // Open, else the "mowangbattletime" toast and false.
  bool InTheBattleTime() const;
  // Binds again; fights left, else the "leavecountnotenough" toast and false.
  bool CheckLeaveCount();
  // The formation window's fight callback: [general names, wise-skill ids].
  void OnFormationFight(const plat::ValueArray& choice);
  void StartFightClick(const plat::Value& payload);
  void DoStartFightClick(const plat::Value& payload);

  // ---- click handlers ----
  void OnFightNimblyClick(plat::SceneObject* sender);
  void OnRankNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 protected:
  CameraPose BossCameraPose() const override;
  const char* StartFightName() const override { return "StartFightClick"; }
  void OnStartFight(const plat::Value& payload) override { StartFightClick(payload); }
  void BindState() override { LoadValue(); }
  void ReloadState() override { NimblyReloadValue(); }
  void ShowBossScene() override;

 private:
  std::string BossName() const;
  plat::Routine LimitBossTime();
};
