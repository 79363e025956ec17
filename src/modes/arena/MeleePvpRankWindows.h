#pragma once
// The melee arena's two display windows, opened from its main window; neither sends a command.
//   "ui_win_MeleePvpRank" (MeleePvpRankNimblyUIManager, group "MeleePvpRank") with [the current
//     ranking rows, the player's season state, the last season's result (may be absent), the last
//     season's ranking rows, the re-show action (BoxedAction)]: the player's standing over the
//     ranking, tab 1 the last season's (its tab shown only with rows); a row of a player with
//     generals opens "ui_win_playerdetail" hiding the windows below, else the toast
//     "meleerank_formationdetail"; returning from it runs the re-show action.
//   "ui_win_MeleePvpRankReward" (MeleePvpRankRewardNimblyUIManager, group "MeleePvpRankReward") with
//     [the season reward rows, the player's grade, the highest grade]: every row in order, the list
//     placed again on every show.
// Both: window animations, the shadow (a tap on it closes), "CloseBtn".
//
// Rank window WidgetLists: labels 0 name, 1 score, 2 wins, 3 rank, 4 range; sprites 0 grade icon,
// 1 head; objects 0 the list, 1 the last-season tab, 2 wuJiangs (hidden by "stretch");
// pageTables 0 the tabs. Reward window: objects 0 the list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/MeleeRows.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class MeleePvpRankNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_MeleePvpRank";
  static constexpr const char* kGroup = "MeleePvpRank";
  static constexpr const char* kDetailWindow = "ui_win_playerdetail";

  // ---- fields, in order ----
  std::vector<NimblyMeleeRankPtr> nowRecordPlayers;
  std::shared_ptr<NimblyMeleePvpInfo> nowPlayerInfo;
  std::shared_ptr<NimblyMeleeLastSeasonInfo> lastSeasonInfo;
  std::vector<NimblyMeleeRankPtr> lastRankList;
  std::function<void()> ShowSceneAction;
  plat::LiveRef<NimblyMeleePvpRankList> rankList;
  plat::LiveRef<plat::ui::Label> playerName, score, winCount, rank, range;
  plat::LiveRef<plat::ui::Sprite> meleeIcon, headSprite;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<plat::SceneObject> lastSeasonObj;
  plat::LiveRef<plat::SceneObject> wuJiangs;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblydoUnhide() override;

  // The header of the current season from a season state, and of the last season.
  void NimblyBindValue(const NimblyMeleePvpInfo* info);
  void NimblyBindLastSeasonValue(const NimblyMeleeLastSeasonInfo* info);
  void NimblyDoOnPageShow(int32_t index);
  void NimblyClickDetail(const NimblyMeleeRankPtr& row);
  void OnstretchNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

 private:
  void LoadRows(const std::vector<NimblyMeleeRankPtr>& rows);
  void BindNameAndHead();
  void ShowStanding(bool on);
};

class MeleePvpRankRewardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_MeleePvpRankReward";
  static constexpr const char* kGroup = "MeleePvpRankReward";

  // ---- fields, in order ----
  std::vector<NimblyMeleePvpRewardItemPtr> ranks;
  int32_t grade = 0;
  int32_t maxGrade = 0;
  plat::LiveRef<NimblyMeleePvpRewardList> rewardList;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
};

namespace melee {
// Makes the two windows known by name.
void RegisterRankWindows();
}  // namespace melee
