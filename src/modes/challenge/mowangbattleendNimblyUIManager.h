#pragma once
// The MoWang boss's result window "ui_win_mowangbattleend" (on the end-window base, group
// "BattleEnd"), opened by the battle window over itself with [BattleEndInfo, hurt records]. It
// reports the damage dealt to the boss with "MoWangBattleEnd": the sum of the player's units'
// damage in 64 bits, or the boss's (the first enemy's) life lost once it is dead; a battle without
// enemies reports the sum. Whatever happened it shows a win with the generals of the reply's
// formation, and the damage label counts up to the reply's total.
//
// Where the report fails, the request path shows its error and the window shows the loss panel
// with the base's "sure", so the player can leave; the caches keep their state.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// generals list; labels 0 the damage; "objects3" 0 the loss panel (the base's).
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Value.h"

class NimblyBattleEndWuJiangList;
struct NimblyMoWangBattleEndResp;

class mowangbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_mowangbattleend";

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndWuJiangList> wujiangList;
  plat::LiveRef<plat::ui::Label> hurt;
  // The last reply (null until it arrived, and after a failed report).
  std::shared_ptr<NimblyMoWangBattleEndResp> battleResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The damage reported for the battle.
  static int64_t NimblyHurtOf(const BattleEndInfo& end);
  void NimblyLoadValue(std::shared_ptr<NimblyMoWangBattleEndResp> reply, std::function<void()> onFinished);

  static void RegisterWindowType();
};
