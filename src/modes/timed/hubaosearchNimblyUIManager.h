#pragma once
// The search dialog "ui_win_hubaosearch" (cache group "HuBaoSearch", shadow, open and back
// animations, a background tap closes it), opened after a paid search with [the search reply
// (NimblyHuBaoSearchResp), the cached escort state (NimblyHuBaoResp), the back level (int) and,
// after a revenge search, the robber's player id]. It shows the escort the server found: its
// owner's level, name, generals (at most five), wise skills and boss, the fight of his generals,
// what a won robbery takes, and the price of another search. The player has 60 seconds to rob it
// (the time counts down in steps of one second; then the rob button is off); a new search, aimed
// at the same player after a revenge search, starts 60 seconds afresh. A robbery opens the
// formation window with the robbery formation; its confirm shows the battle loading screen, goes
// back `backLevel` windows (to the escort window or the robbery list's opener) and replaces that
// window with the battle launcher, which sends "HuBaoBattle".
//
// A search again that the server refuses floats "hubaosearchfail" and keeps the target and its
// time. Without a target (a reply without `oppInfo`) the dialog shows nothing of one and the rob
// button does nothing.
//
// The window's WidgetLists: labels 0 the level, 1 the title, 2 the fight, 3 the robbable value,
// 4 the search price, 5 the time; sprites 0 the robbable value's picture; objects 0 the search
// button, 1 the rob button, 2 to 6 the general cells (WuJiangItem); "objects2" and "objects3" the
// base's wise-skill and boss cells. Handlers by widget name: Search, Rob, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class WuJiangItem;
struct NimblyHuBaoResp;
struct NimblyHuBaoSearchResp;

class hubaosearchNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hubaosearch";
  static constexpr const char* kGroup = "HuBaoSearch";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kTitleKey = "hubaosearchtitle_{0}";
  static constexpr const char* kTimeKey = "hubaorobtime";
  static constexpr const char* kFightKey = "fight";
  static constexpr const char* kSearchFailKey = "hubaosearchfail";
  static constexpr const char* kTimeRoutine = "ShowTime";
  // The host's item-use reports before a search and before a robbery.
  static constexpr const char* kSilverUse = "Silver";
  static constexpr const char* kRobPowerUse = "RobPower";
  // The event of the player to rob (the escort window keeps him for the battle window).
  static constexpr int32_t Notify_HuBaoBattle = 29;
  static constexpr size_t kCellCount = 5;
  // Milliseconds the player has to rob a found escort, and one step of the countdown.
  static constexpr int64_t expirationTime = 60000;
  static constexpr int64_t kStep = 1000;

  hubaosearchNimblyUIManager() = default;
  explicit hubaosearchNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> levelLabel, titleLabel, fightLabel, robValLabel, searchMoneyLabel, timeLabel;
  plat::LiveRef<plat::ui::Sprite> robValIcon;
  plat::LiveRef<plat::SceneObject> searchBtn, robBtn;
  std::vector<plat::LiveRef<WuJiangItem>> cells;
  std::shared_ptr<NimblyHuBaoSearchResp> myResp;
  std::shared_ptr<NimblyHuBaoResp> hubaoResp;
  int64_t endTime = 0;
  // The player a search again looks for; empty: any.
  std::string robPlayerId;
  int32_t backLevel = 2;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  // Starts the 60 seconds afresh.
  void NimblyStartTime();

  void OnSearchNimblyClick(plat::SceneObject* sender);
  void OnRobNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The formation window's confirm: [general names, wise-skill ids, wise-skill states].
  void NimblyOnFormationFight(const plat::ValueArray& lineUp);

  static void RegisterWindowType();

 private:
  bool ShowTime(bool first);
};
