#pragma once
// The start of a best-of-three series from the window in which the player chose the opponent (the
// opponent choice window, the VS window). "WangZheBattle" asks the server for the series: one
// battle set-up per round, in round order. The set-ups go to the choosing window, the battle
// loading screen shows and, once it is up and the choosing window still exists, the stack goes
// back `backLevel` windows (one from the opponent choice window, the VS window's own count) and
// the window reached moves to the battle launcher "ui_win_BattleTemp" with
// [first set-up, opponent id, nickname, head picture, true, all set-ups]. The launcher starts the
// rounds in the shared PVP battle window, which plays them, counts the wins and losses and opens
// the arena battle-end window with [opponent id, wins, losses, the hurt records of every round];
// that window reports the series with "WangZheBattleEnd".
//
// When the choosing window is gone by the time the loading screen is up, the loading screen is
// hidden and nothing else happens. A refused request is shown by the request path and leaves the
// window as it is; so does a reply without a first set-up (there is no round to play): nothing is
// launched and no loading screen shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Value.h"

class UIManager;
struct LevelInfo;
struct NimblyFormation;
struct NimblyWangZheOpp;

class NimblyWangZheSeries {
 public:
  using LevelInfos = std::vector<std::shared_ptr<LevelInfo>>;
  using KeepLevels = std::function<void(const LevelInfos&)>;

  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";

  // Sends "WangZheBattle" with the opponent's id, the formations (carried only when changed) and
  // the changed flag; on the reply hands the set-ups to keepLevels (when given) and launches them.
  static void NimblyStartBattle(UIManager* chooser, const std::shared_ptr<NimblyWangZheOpp>& opp,
                                const std::vector<std::shared_ptr<NimblyFormation>>& formations, bool changed,
                                int32_t backLevel, KeepLevels keepLevels);
  // The launch of a reply's set-ups (the second half of NimblyStartBattle).
  static void NimblyLaunch(UIManager* chooser, const std::shared_ptr<NimblyWangZheOpp>& opp, const LevelInfos& levels,
                           int32_t backLevel);
  // The launcher's parameters for the series.
  static plat::ValueArray NimblyLauncherParameters(const NimblyWangZheOpp& opp, const LevelInfos& levels);
};
