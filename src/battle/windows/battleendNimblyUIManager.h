#pragma once
// The end window "ui_win_battleend" of the campaign, the biographies, the QunXiong mode, the global
// stages, the scripted levels and every battle the in-battle window routes to no end window of its
// own. It reports the battle with the mode's end command (nothing for a skipped battle, which
// shows a loss), shows the stars, silver and experience gained, the generals' cards with their
// experience and kills, the drops and the showcase of newly won generals; after a lost campaign
// fight it moves the campaign's stage cursor back, offers a recharge window to low-level players,
// and lets the player fight the same stage again.
//
// Open parameters: 0 the BattleEndInfo, 1 the duration in whole seconds, 2 the hurt records.
// Widgets by position in the window's WidgetLists: "objects" 1 wujiangList, 2 itemList, 3 goldIcon,
// 4 expIcon, 5 starObj, 6 to 8 stars, 10 refightBtn, 11 sureBtn, 12 activityObj, 13 hurtInfoBtn,
// 14 soulWeekActivity; "labels" 0 goldAdd, 1 expAdd.
//
// Where the end command fails, the error alert is shown and, once confirmed, the loss panel with
// its "sure" (nothing is reported lost: no cursor move, no recharge offer). The refight button is
// only offered for the requests that can restart (campaign, biography, QunXiong).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"

class NimblyBattleEndPVEWuJiangList;
class NimblyBattleEndItemList;
struct KillWuJiangItem;

class battleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_battleend";
  static constexpr const char* kShowWuJiangWindow = "ui_win_showwujiang";
  static constexpr const char* kFirstPayWindow = "ui_win_firstpaygift";
  static constexpr const char* kAccumulateWindow = "ui_win_LuaUIAccumulate";
  // Game seconds before the stars show and from the kill count-up to the buttons.
  static constexpr double kStarDelay = 1.0;
  static constexpr double kButtonsDelay = 1.0;

  // What the window reaches of the stage modes above it; start-up fills it and tests reset it.
  struct Seams {
    // Moves the campaign's stage cursor back after a lost campaign fight. Empty: the loss goes on
    // without it.
    std::function<void()> backXiaoGuan;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }
  // The window's class by name, for the window stack.
  static void RegisterWindowType();

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndPVEWuJiangList> wujiangList;
  plat::LiveRef<NimblyBattleEndItemList> itemList;
  plat::LiveRef<plat::ui::Label> goldAdd;
  plat::LiveRef<plat::ui::Label> expAdd;
  plat::LiveRef<plat::SceneObject> goldIcon;
  plat::LiveRef<plat::SceneObject> expIcon;
  plat::LiveRef<plat::SceneObject> starObj;
  std::vector<plat::LiveRef<plat::SceneObject>> stars;
  plat::LiveRef<plat::SceneObject> refightBtn;
  plat::LiveRef<plat::SceneObject> sureBtn;
  plat::LiveRef<plat::SceneObject> hurtInfoBtn;
  plat::LiveRef<plat::SceneObject> activityObj;
  plat::LiveRef<plat::SceneObject> soulWeekActivity;
  std::vector<std::string> allWuJiangNames;
  int32_t duration = 0;
  // The kill list sent with the end command.
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;

  void NimblyInitOther() override;
  plat::Vec3 FromPos() const override { return {104, 160, 0}; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyLoadValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished);
  void NimblyResetShowWuJiang() { showWuJiang = false; }
  plat::Routine ShowStar(int32_t count, bool showKillFx);
  plat::Routine ShowKillFx();
  void OnreFightNimblyClick(plat::SceneObject* sender);
  void startLevel();
  // Whether a battle of this start request can be fought again from the window.
  static bool CanRestart(const plat::Value& request);
  const UIHandlers& Handlers() const override;

 private:
  void SendEnd(std::function<void()> onFinished);
  void DisplayStep();
  void ShowFailedEnd(std::function<void()> onFinished);
  bool endFailed_ = false;
};
