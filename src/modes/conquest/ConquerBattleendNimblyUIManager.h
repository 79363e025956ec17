#pragma once
// The conquest barrier fight's end window "ui_win_ConquerBattleend" (on the end-window base, group
// "BattleEnd"), opened by the in-battle window with [BattleEndInfo, duration in whole seconds, hurt
// records]. It reports the fight with "reqZlzyBattleEnd" (the start record's state, city and
// barrier, the win flag, the survivors, each own general's kills, the duration) and shows the
// result: on a win the drops, the gold and experience gained, the generals' cards centred, the
// showcase of won generals and, after the kill effects, "sure", the damage button and the destinies
// the new generals complete; on a loss the base's loss panel. "sure" goes back three windows and
// reloads the city window's barriers when it is current again.
//
// Where the end command fails or is refused, the request path shows its error and the window
// completes with the battle's own result (the win or loss panel, no rewards, no showcase) and its
// "sure", so the player is never left on a finished battle.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// general list, 2 the drop list, 3 goldIcon, 4 expIcon, 11 sureBtn, 12 activityObj, 13 hurtInfoBtn,
// 14 soulWeekActivity; "objects3" 0 the loss panel (the base's); "labels" 0 goldAdd, 1 expAdd;
// "effects" 0 the kill effect, 1 the smoke effect.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Routine.h"

class NimblyBattleEndPVEWuJiangList;
class NimblyBattleEndItemList;
class UI3DFX;
struct KillWuJiangItem;

class ConquerBattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerBattleend";
  static constexpr const char* kShowWuJiangWindow = "ui_win_showwujiang";
  static constexpr const char* kKillSound = "sound_zhan";
  // Windows gone back by "sure": the end window, the battle window and the launcher.
  static constexpr int32_t kSureBack = 3;
  // The kill effects' pauses: real-time ones (ending early once the window is disabled) ...
  static constexpr double kFirstPause = 0.2;
  static constexpr double kKillPause = 0.15;
  // ... and game-time ones.
  static constexpr double kSmokePause = 0.5;
  static constexpr double kCardsPause = 1.0;

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndPVEWuJiangList> wujiangList;
  plat::LiveRef<NimblyBattleEndItemList> itemList;
  plat::LiveRef<plat::ui::Label> goldAdd, expAdd;
  plat::LiveRef<plat::SceneObject> goldIcon, expIcon;
  plat::LiveRef<UI3DFX> killFx, smokeFx;
  plat::LiveRef<plat::SceneObject> sureBtn, hurtInfoBtn, activityObj, soulWeekActivity;
  // The generals the player owned when the window opened.
  std::vector<std::string> allWuJiangNames;
  int32_t duration = 0;
  // The kill list sent with the end command.
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {104, 160, 0}; }
  void OnSureNimblyClick(plat::SceneObject* sender) override;

  void NimblyLoadValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished);
  plat::Routine ShowKillFx();
  void NimblyResetShowWuJiang();

  static void RegisterWindowType();

 private:
  void SendEnd(std::function<void()> onFinished);
  void ShowFailedEnd(std::function<void()> onFinished);
  void FillWin();
};
