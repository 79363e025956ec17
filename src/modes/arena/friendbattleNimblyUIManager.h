#pragma once
// The spar dialog "ui_win_friendbattle" (shadow, open and back animations), on the wise-skill
// display base: two players' line-ups side by side before a friendly fight, the opponent's five
// generals, fight sum, wise skills and boss against the player's own. Windows outside the arenas
// open it (the legion's member list among them) with
//   [the player's own summary (NimblyPlayerBaseInfo),
//    the opponent's summary,
//    the battle operation (BoxedBattle), run with both summaries,
//    today's count, the daily maximum (both integers, only together)].
// With exactly five parameters the dialog shows the count line "LegionBattleCount" {today}/{max}
// and its hint; otherwise both are hidden. The dialog sends nothing itself: its fight shows the
// battle loading screen and, once that is up and only while the dialog still exists, shows the
// main-city scene, goes back and then hands both summaries to the operation (gone meanwhile: the
// loading screen is hidden again and nothing runs).
//
// The window's WidgetLists: labels 0 title, 1 oppFight, 2 myFight, 3 countLabel; objects 0 to 4
// the opponent's general cells, 5 to 9 the player's, 10 hint; the base's "objects2" and
// "objects3" hold the wise-skill and boss cells. "Fight" and "Close" reach the handlers by name.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "generals/WuJiangItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/SessionCore.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class friendbattleNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_friendbattle";
  static constexpr size_t kCells = 5;
  static constexpr int32_t kStarDelta = 10;
  static constexpr int32_t kStarSize = 15;

  using PlayerPtr = std::shared_ptr<NimblyPlayerBaseInfo>;
  using BattleAction = std::function<void(const PlayerPtr& own, const PlayerPtr& opponent)>;
  // The battle operation, boxed for the third parameter.
  struct BoxedBattle : plat::Boxed {
    explicit BoxedBattle(BattleAction a) : action(std::move(a)) {}
    BattleAction action;
    static plat::Value Make(BattleAction a) { return plat::Value(std::make_shared<BoxedBattle>(std::move(a))); }
    // The operation a parameter carries; empty when it carries none.
    static BattleAction From(const plat::Value& v) {
      auto b = std::dynamic_pointer_cast<BoxedBattle>(v.AsObject());
      return b ? b->action : BattleAction();
    }
  };

  // ---- fields, in order ----
  PlayerPtr myInfo;
  PlayerPtr oppInfo;
  BattleAction doBattle;
  std::array<plat::LiveRef<WuJiangItem>, kCells> oppWuJiangs;
  std::array<plat::LiveRef<WuJiangItem>, kCells> myWuJiangs;
  plat::LiveRef<plat::ui::Label> title, oppFight, myFight, countLabel;
  plat::LiveRef<plat::SceneObject> hint;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- handlers ----
  void OnBattleNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  // The five cells of one side from its generals; cells past the list are empty.
  static void BindWuJiangs(const std::array<plat::LiveRef<WuJiangItem>, kCells>& cells, const PlayerPtr& player);
};
