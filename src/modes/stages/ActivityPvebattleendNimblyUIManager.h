#pragma once
// The end window "ui_win_activityPvebattleend" of a battle started from the event stage window
// (start record StartActivityPveReq). It reports the battle with "ActivityPveBattleEnd" (nothing for
// a skipped battle, shown as a loss, or for the scripted level 3, shown as a win), then shows the
// result: on a win the drops, the silver and experience gained, the generals' cards, the showcase
// of newly won generals and the destinies they complete; on a loss the items still dropped. The
// retry control is never shown: an event battle is not fought again from here. "sure" (the base's)
// goes back three windows.
//
// Where the end command fails, the error alert is shown and, once confirmed, the loss panel with its
// "sure", so the player is never left without a way out.
//
// Open parameters: 0 the BattleEndInfo, 1 the duration in whole seconds, 2 the hurt records.
// Widgets by position in the window's WidgetLists: "objects" 1 the card list, 2 the reward list,
// 3 goldIcon, 4 expIcon (its parent is the experience row), 10 refightBtn, 11 sureBtn,
// 12 activityObj, 13 hurtInfoBtn, 14 soulWeekActivity, 15 the loss reward list; "labels" 0 goldAdd,
// 1 expAdd.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"

class NimblyBattleEndPVEWuJiangList;
class NimblyBattleEndItemList;
struct KillWuJiangItem;

class ActivityPvebattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_activityPvebattleend";
  // The class name the window stack derives from the window's name.
  static constexpr const char* kClassName = "activityPvebattleendNimblyUIManager";
  static constexpr const char* kShowWuJiangWindow = "ui_win_showwujiang";
  static constexpr const char* kItemContent = "ui_win_battleend_itemContent";
  // Game seconds from the cards' effects to the buttons.
  static constexpr double kButtonsDelay = 1.0;

  // ---- fields, in order ----
  std::vector<std::string> allWuJiangNames;
  plat::LiveRef<NimblyBattleEndPVEWuJiangList> wujiangList;
  plat::LiveRef<NimblyBattleEndItemList> itemList;
  plat::LiveRef<NimblyBattleEndItemList> loseItemList;
  plat::LiveRef<plat::SceneObject> goldIcon, expIcon, refightBtn, sureBtn, activityObj, hurtInfoBtn, soulWeekActivity;
  plat::LiveRef<plat::ui::Label> goldAdd, expAdd;
  int32_t duration = 0;
  // The kill list sent with the end command.
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {104, 160, 0}; }

  void NimblyLoadValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished);
  plat::Routine ShowKillFx();
  void NimblyResetShowWuJiang();
  // The showcase entries of a won result: one per "wujiang_" drop in order, new only for the first
  // of its name and only when the player did not own it before the end command.
  static plat::ValueArray ShowcaseOf(const NimblyBattleEndResp& resp, const std::vector<std::string>& owned);
  // The "wujiang_" drops the player did not own before, in order (a name twice stays twice).
  static std::vector<std::string> NewGenerals(const NimblyBattleEndResp& resp, const std::vector<std::string>& owned);

  static void RegisterWindowType();

 private:
  void SendEnd(std::function<void()> onFinished);
  void FillStep();
  void ShowFailedEnd(std::function<void()> onFinished);
};
