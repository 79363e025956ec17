#pragma once
// The arena battle-end window "ui_win_pvpbattleend", opened by the shared PVP battle window. Its
// form follows the number of its parameters:
//   2  [BattleEndInfo, hurt records]: a ladder fight (start request NimblyStartPVPReq) is reported
//      with "PVPBattleEnd" and shows the server's verdict, and, when the reply carries the rank
//      mail and the player has reached the server's otherLevel, the best-rank panel (old rank, new
//      rank, "x" and the gold, the rise) with the sound "sound_gongxi_jjc"; any other fight (a
//      spar) shows its result alone;
//   3  [BattleEndInfo, hurt records, points change (boxed int)]: the result and, for a change other
//      than 0, the points panel (at (0, 0, 0) on a win, (0, 268, 0) on a loss) with the arrow up for
//      a gain, down otherwise, and the change without its sign;
//   any other (4) [opponent id, wins, losses, hurt records]: a best-of-three series, reported with
//      "WangZheBattleEnd", showing the server's verdict with the generals of the cached
//      best-of-three formations.
// The player's generals of the fight are listed on a win only. A fight without hurt records is
// reported with an empty one and lists no generals. Where the end command is refused, once its
// error is confirmed the loss panel shows with its "sure". "Sure" (the base's) returns three
// windows, to the arena window.
//
// The window's WidgetLists: objects 0 the win panel (the base's), 1 wujiangList, 2 highestObj,
// 3 winHurtInfoObj, 4 loseHurtInfoObj, 5 scoreObj, 6 arrow; labels 0 highest, 1 current, 2 gold,
// 3 upval, 4 scoreChange; "objects3" 0 the loss panel (the base's). Handlers by widget name: Sure,
// SureBtn and highestStretch (both hide the best-rank panel), HurtInfoBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"

namespace plat::ui {
class Label;
}
class NimblyBattleEndWuJiangList;
struct NimblyPVPBattleEndResp;

class pvpbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pvpbattleend";
  static constexpr const char* kClassName = "pvpbattleendNimblyUIManager";
  static constexpr const char* kRankSound = "sound_gongxi_jjc";
  static constexpr const char* kUpSprite = "ui_zlzy_shangsheng";
  static constexpr const char* kDownSprite = "ui_zlzy_xiajiang";
  static constexpr plat::Vec3 kScoreWinPos{0, 0, 0};
  static constexpr plat::Vec3 kScoreLosePos{0, 268, 0};

  pvpbattleendNimblyUIManager() = default;

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndWuJiangList> wujiangList;
  plat::LiveRef<plat::SceneObject> highestObj;
  plat::LiveRef<plat::ui::Label> highest, current, gold, upval;
  plat::LiveRef<plat::SceneObject> winHurtInfoObj, loseHurtInfoObj;
  plat::LiveRef<plat::SceneObject> scoreObj, arrow;
  plat::LiveRef<plat::ui::Label> scoreChange;
  std::string oppId;
  int32_t winCount = 0;
  int32_t loseCount = 0;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {0, 50, 0}; }

  void NimblyLoadBattleEndValue(bool isWin, const std::vector<std::string>& wuJiangNames,
                                std::function<void()> onFinished);
  // The generals of the cached best-of-three formations, formation by formation.
  static std::vector<std::string> NimblyGetWangZheWuJiangNames();
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnhighestStretchNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  void LadderEnd(std::function<void()> onFinished);
  void ShowHighest(const NimblyPVPBattleEndResp& resp);
  void ShowScore(int32_t change);
  void WangZheEnd(std::function<void()> onFinished);
};
