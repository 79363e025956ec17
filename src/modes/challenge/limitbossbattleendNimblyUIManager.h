#pragma once
// The timed boss's result window "ui_win_limitbossbattleend" (on the end-window base, group
// "BattleEnd"), opened by the boss battle window over itself with [BattleEndInfo, hurt records].
// It reports the damage dealt to the boss with "LimitBossBattleEnd": the life the first enemy of
// the battle lost, as its low 32 bits (the request's field is 32 bits; a battle without enemies
// reports 0). Whatever happened the win part shows, with the fight's rewards and the damage label
// counting up to the player's total damage; an accepted result plays the fireworks.
//
// Where the report fails, the request path shows its error and the window shows the loss panel
// with the base's "sure", so the player can leave; the caches keep their state.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// reward list; labels 0 the damage; "objects3" 0 the loss panel (the base's).
#include <cstdint>
#include <memory>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Value.h"

class NimblyExploreRewardItemList;
struct NimblyLimitBossBattleEndResp;

class limitbossbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_limitbossbattleend";

  // ---- fields, in order ----
  plat::LiveRef<NimblyExploreRewardItemList> itemList;
  plat::LiveRef<plat::ui::Label> hurt;
  // The reply shown (null until it arrived, and after a failed report).
  std::shared_ptr<NimblyLimitBossBattleEndResp> battleResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The damage reported for the battle: the first enemy's life lost, as its low 32 bits.
  static int32_t NimblyHurtOf(const BattleEndInfo& end);
  void NimblyLoadValue(std::function<void()> onFinished);

  static void RegisterWindowType();
};
