#pragma once
// The XianRen boss window "ui_win_xianren" (cache group "xianren"), opened from the challenge tab
// bar; it takes no parameters. It holds the cached XianRen state itself, so the caches' countdown
// shows through: the battle window's times, the fights left and in all, and a fight button that a
// one-second task enables exactly while the window is open and a fight is left. The fight button
// opens the stage panel with the stage list; an open stage leads to the stage detail, whose
// event 125 [names, stage id, wise ids] starts the fight through the battle launcher. The ranking,
// the rank reward bands and the rule window open from their buttons.
//
// Behind the widgets the scene "dlzd_pvp" is shown through the window's own camera "XianRenCam",
// with the boss model "wujiang_yuji".
//
// The window's WidgetLists: labels 0 fights left, 1 fights in all, 2 the battle window's times;
// objects 0 the fight button, 1 the ranking button, 2 the stage panel, 3 the week-activity mark,
// 4 the recommended generals, 5 the stage list; effects 0 the window's, 1 and 2 the stage panel's.
// Handlers by widget name: Fight, GuanqiaClose, GuanqiaStretch, Rank, Reward, Rule, CloseBtn,
// Attack, Life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "modes/challenge/detail/TimedBossWindow.h"

namespace plat {
class Camera;
}
class NimblyRecommendWuJiangView;
class UI3DFX;
class XianRenXiaoGuanList;
struct XianRenResp;
struct XianRenXiaoGuan;

class xianrenNimblyUIManager : public challenge_detail::TimedBossWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_xianren";
  static constexpr const char* kGroup = "xianren";
  static constexpr const char* SceneName = "dlzd_pvp";
  static constexpr const char* bossName = "wujiang_yuji";
  static constexpr const char* kCameraName = "XianRenCam";
  static constexpr const char* kDetailWindow = "ui_win_xianrenxiaoguandetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kRankRewardWindow = "ui_win_rankreward";
  static constexpr const char* kTimeTask = "XianRenTime";
  static constexpr int32_t kRankKind = 4;
  static constexpr int32_t kRankCount = 30;
  static constexpr int32_t kRuleType = 9;
  static constexpr int32_t kRuleDialogType = 8;

  xianrenNimblyUIManager() = default;
  explicit xianrenNimblyUIManager(FromTemplate t) : TimedBossWindow(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> leaveCount, totalCount, battleTime;
  plat::LiveRef<plat::SceneObject> fightBtn, rankBtn, guanqiaPanel, activityObj;
  plat::LiveRef<NimblyRecommendWuJiangView> recommendWuJiangView;
  plat::LiveRef<XianRenXiaoGuanList> xiaoguanList;
  plat::LiveRef<UI3DFX> activeFx, leftFx, rightFx;
  // The cached state itself (never null once opened).
  std::shared_ptr<XianRenResp> myResp;
  std::vector<std::string> lightMaps;
  int32_t currentXiaoGuanId = 0;
  plat::LiveRef<plat::SceneObject> ruleObj;

  // ---- life cycle, in slot order ----
  // (the shared steps are the timed boss base's)
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void ReloadValue();
  void LoadValue();
  void UpdateValue() { LoadValue(); }
  void BindXiaoGuan();
  // The player level stage `xiaoguanId` needs: its entry in the level list, else the mode's own.
  int32_t GetUnlockLevel(int32_t xiaoguanId) const;
  // Takes the row by value: rebinding the list replaces the rows the caller may be holding.
  void ClickXiaoGuan(std::shared_ptr<XianRenXiaoGuan> row);
  void StartFightClick(const plat::Value& payload);
  void DoStartFightClick(const plat::Value& payload);
  // False while the one-time rule dialog is up.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- click handlers ----
  void OnFightNimblyClick(plat::SceneObject* sender);
  void OnGuanqiaCloseNimblyClick(plat::SceneObject* sender);
  void OnGuanqiaStretchNimblyClick(plat::SceneObject* sender);
  void OnRankNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The buff purchase is not offered by this window: both do nothing.
  void OnAttackNimblyClick(plat::SceneObject*) {}
  void OnLifeNimblyClick(plat::SceneObject*) {}

  static void RegisterWindowType();

 protected:
  CameraPose BossCameraPose() const override { return {kCameraName, 30, {0.8f, 1.7f, 1.85f}, {357, 347, 0}, 600}; }
  const char* StartFightName() const override { return "StartFightClick"; }
  void OnStartFight(const plat::Value& payload) override { StartFightClick(payload); }
  void BindState() override { UpdateValue(); }
  void ReloadState() override { ReloadValue(); }

 private:
  void ShowFightButton();
  plat::Routine XianRenTime();
};
