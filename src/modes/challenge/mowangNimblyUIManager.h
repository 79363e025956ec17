#pragma once
// The MoWang boss window "ui_win_mowang" (cache group "mowang"), opened from the main window's
// MoWang button and from the challenge tab bar; it takes no parameters. It holds the cached MoWang
// state itself (so the caches' countdowns show through): the two opening windows' times, the fights
// left and in all, and, while a window is open and a fight is left, the buff block (the attack and
// life buffs' ranges, prices and the buffs in force) and an enabled fight button. A fight goes
// through the common formation window, the loading screen and event 125 to the battle launcher
// with the MoWang start request; a buff is bought for gold after the buy dialog, the spend reported
// to the host first. The ranking, the rank reward bands and the rule window open from their buttons.
//
// Behind the widgets the scene "worldboss" is shown through the window's own camera "MoWangCam",
// with the boss model "wujiang_bosszhangjiao".
//
// The window's WidgetLists: labels 0 fights left, 1 fights in all, 2 the windows' times, 3 the
// attack buff's price, 4 the life buff's price, 5 the attack buff's range, 6 the life buff's range,
// 7 the attack buff in force, 8 the life buff in force; objects 0 the fight button, 1 the ranking
// button, 2 the attack buff button, 3 the life buff button, 4 the attack buff in force's object,
// 5 the life buff in force's object, 6 the buff block, 7 the recommended generals. Handlers by
// widget name: Fight, Rank, Attack, Life, Reward, Rule, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "modes/challenge/detail/TimedBossWindow.h"

namespace plat {
class Camera;
}
class NimblyRecommendWuJiangView;
struct NimblyMoWangResp;

class mowangNimblyUIManager : public challenge_detail::TimedBossWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_mowang";
  static constexpr const char* kGroup = "mowang";
  static constexpr const char* kScene = "worldboss";
  static constexpr const char* bossName = "wujiang_bosszhangjiao";
  static constexpr const char* kCameraName = "MoWangCam";
  static constexpr const char* kFormation = "ui_win_pveformation";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kRankRewardWindow = "ui_win_rankreward";
  static constexpr const char* kTimeTask = "MoWangTime";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  static constexpr int32_t kRankKind = 2;
  static constexpr int32_t kRankCount = 30;
  static constexpr int32_t kRuleType = 2;
  static constexpr int32_t kRuleDialogType = 2;

  mowangNimblyUIManager() = default;
  explicit mowangNimblyUIManager(FromTemplate t) : TimedBossWindow(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> leaveCount, totalCount;
  plat::LiveRef<plat::SceneObject> fightBtn, rankBtn, attackBtn, lifeBtn;
  plat::LiveRef<plat::ui::Label> attackMoney, lifeMoney, attackLimit, lifeLimit;
  plat::LiveRef<plat::ui::Label> currentAttack, currentLife;
  plat::LiveRef<plat::SceneObject> currentAttackObj, currentLifeObj;
  plat::LiveRef<plat::ui::Label> battleTime;
  plat::LiveRef<plat::SceneObject> buffLayout;
  plat::LiveRef<NimblyRecommendWuJiangView> recommendWuJiangView;
  // The cached state itself (never null once opened).
  std::shared_ptr<NimblyMoWangResp> myResp;
  plat::LiveRef<plat::SceneObject> ruleObj;

  // ---- life cycle, in slot order ----
  // (the shared steps are the timed boss base's)
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  void NimblyReloadValue();
  // Fights are possible: a window is open and a fight is left (the buff block shows exactly then).
  bool FightsPossible() const;
  // A buff in force as shown: rounded to one decimal, halves to even; empty when hidden (its
  // magnitude below 0.001, or no number).
  static std::string ShownBuff(double value);
  bool NimblyInTheBattleTime() const;
  bool NimblyCheckLeaveCount();
  bool NimblyInTheCheckOutTime() const;
  void NimblyOnFormationFight(const plat::ValueArray& choice);
  void NimblyStartFightClick(const plat::Value& payload);
  void NimblyDoStartFightClick(const plat::Value& payload);
  // Buys the buff of the type (1 attack, 2 life) after the checks and the buy dialog.
  void NimblyBuyBuff(int32_t buffType);

  // ---- click handlers ----
  void OnFightNimblyClick(plat::SceneObject* sender);
  void OnRankNimblyClick(plat::SceneObject* sender);
  void OnAttackNimblyClick(plat::SceneObject* sender);
  void OnLifeNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 protected:
  CameraPose BossCameraPose() const override { return {kCameraName, 30, {1.5f, 1.4f, 3}, {355, 347, 0}}; }
  const char* StartFightName() const override { return "NimblyStartFightClick"; }
  void OnStartFight(const plat::Value& payload) override { NimblyStartFightClick(payload); }
  void BindState() override { NimblyLoadValue(); }
  void ReloadState() override { NimblyReloadValue(); }
  void ShowBossScene() override;

 private:
  plat::Routine MoWangTime();
};
