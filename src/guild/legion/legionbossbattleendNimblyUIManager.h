#pragma once
// The legion boss fight's end window "ui_win_legionbossbattleend" (on the end-window base), opened
// by the boss battle window over itself with [BattleEndInfo, hurt records]; the start request in
// the end record is the fight's NimblyStartLegionBossReq. It adds up the damage the player's
// generals dealt (64-bit), reports it with "LegionBossBattleEnd" (the server keeps to its own
// limits: the figure is the client's) and shows the win panel whatever the outcome, as the boss
// fights always have, with the week-event mark when the legion boss event runs, and by the
// reply's status:
//   0, 3  the damage and silver counted up to the reply's figures;
//   1     the same, the kill panel "legionboss_killed" and the extra reward counted up to jt;
//   2     the same, the kill panel "legionboss_killedbyother" naming the player of the last blow;
//   other both figures "0", no panel.
// Confirm after status 3 returns home and, with the main window shown, tells the hub to load the
// legion again (event 1002); after any other status it goes back three windows and, with the boss
// window shown, reloads the chosen boss.
//
// Widgets by position in the window's WidgetLists: labels 0 hurt, 1 silver, 2 kill, 3 money;
// objects 0 the win panel (the base's), 1 moneyObj, 2 killObj, 3 weekActivity (its effect a
// UI3DFX among its children). Handlers: the base's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"

struct NimblyLegionBossBattleEndResp;

class legionbossbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionbossbattleend";
  static constexpr int32_t kStatusKilled = 1;
  static constexpr int32_t kStatusKilledByOther = 2;
  static constexpr int32_t kStatusGoHome = 3;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> hurt, silver, kill, money;
  plat::LiveRef<plat::SceneObject> moneyObj, killObj, weekActivity;
  std::shared_ptr<NimblyLegionBossBattleEndResp> battleEndResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnSureNimblyClick(plat::SceneObject* sender) override;
  void LoadValue(std::function<void()> onFinished);

  // The damage of the player's generals in the fight.
  static int64_t TotalDamage(const BattleEndInfo& info);

  static void RegisterWindowType();
};
