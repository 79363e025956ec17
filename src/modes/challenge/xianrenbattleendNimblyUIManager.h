#pragma once
// The XianRen boss's result window "ui_win_xianrenbattleend" (on the end-window base, group
// "BattleEnd"), opened by the battle window over itself with [BattleEndInfo, hurt records]. It
// reports the fight with "XianRenBattleEnd": a boss (the first enemy) still alive reports no win
// and the sum of the player's units' damage in 64 bits; a dead boss reports a win and no damage; a
// battle without enemies reports like a surviving boss. Whatever happened it shows a won fight with
// the generals of the reply's formation, and the damage and silver labels count up to the reply's
// total damage credited and silver gained.
//
// Where the report fails, the request path shows its error and the window shows the loss panel
// with the base's "sure", so the player can leave; the caches keep their state.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// generals list, 2 the week-activity mark (its first UI3DFX below it plays while shown); labels
// 0 the damage, 1 the silver; "objects3" 0 the loss panel (the base's).
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

class NimblyBattleEndWuJiangList;
struct XianRenBattleEndResp;

class xianrenbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_xianrenbattleend";

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndWuJiangList> wujiangList;
  plat::LiveRef<plat::ui::Label> hurt;
  plat::LiveRef<plat::ui::Label> silver;
  plat::LiveRef<plat::SceneObject> activityObj;
  // The last reply (null until it arrived, and after a failed report).
  std::shared_ptr<XianRenBattleEndResp> battleResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // What the battle reports: whether the boss fell, and the damage sent with it.
  struct Report {
    bool isWin = false;
    int64_t hurt = 0;
  };
  static Report NimblyReportOf(const BattleEndInfo& end);
  void NimblyLoadValue(std::shared_ptr<XianRenBattleEndResp> reply, std::function<void()> onFinished);

  static void RegisterWindowType();
};
