#pragma once
// The endless attack's battle-end window "ui_win_alwaysattackbattleend" (on the end-window base,
// group "BattleEnd"), opened by the in-battle window over itself when an endless-attack fight has
// ended (also a skipped one), with [BattleEndInfo, hurt records]. It reports the fight with
// "AlwaysAttackBattleEnd": every general named in the start request with its HP lost and rage, or
// fallen when it is missing from the battle's results or did not live; after a loss also the
// enemies of the wave being fought (every result up to the first result's wave, alive or not,
// never marked fallen, the HP lost held within 32 bits); and the kills per general. A skipped
// battle is not reported: it shows as a loss, and a run not yet begun counts as begun in the
// cache. A win shows the silver, the items and every general's HP left and kills with a short
// effect sequence, then "sure" and the destinies completed by generals the player did not own
// before; a loss shows the base's loss panel. "next fight" opens the formation window; its
// callback shows the loading screen, goes back three windows and starts "AlwaysAttackBattle"
// with the names alone.
//
// Where the report fails, the request path shows its error and the window shows the loss panel
// with the base's "sure", so the player can leave; the caches keep their state.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// general list, 2 the item list, 4 the win panel's "sure" (`winSure`); "objects3" 0 the loss panel
// (the base's); labels 0 the silver; effects 2 the kill effect, 3 the smoke effect. Handlers by
// widget name: Fight (next fight) and the base's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

class NimblyBattleEndAlwaysattackWuJiangList;
class NimblyBattleEndItemList;
class UI3DFX;
struct NimblyAlwaysAttackBattleEndReq;
struct NimblyAlwaysAttackBattleEndResp;

class alwaysattackbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_alwaysattackbattleend";
  static constexpr const char* kFormationWindow = "ui_win_alwaysAttackformation";
  static constexpr const char* kStartCommand = "AlwaysAttackBattle";
  static constexpr const char* kKillSound = "sound_zhan";
  // Windows gone back from the formation window before the next fight starts.
  static constexpr int32_t kNextFightBack = 3;
  // The effect sequence's pauses (real seconds).
  static constexpr double kFirstPause = 0.2;
  static constexpr double kSmokePause = 0.5;
  static constexpr double kKillPause = 0.15;
  static constexpr double kRowsPause = 1.0;
  // The general list's row, centred: its local y.
  static constexpr float kListY = -28;

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndAlwaysattackWuJiangList> wuJiangList;
  plat::LiveRef<NimblyBattleEndItemList> itemList;
  plat::LiveRef<plat::ui::Label> silverLabel;
  plat::LiveRef<UI3DFX> killFx;
  plat::LiveRef<UI3DFX> smokeFx;
  plat::LiveRef<plat::SceneObject> winSure;
  // The reply shown (a local one for a skipped or failed report).
  std::shared_ptr<NimblyAlwaysAttackBattleEndResp> battleResp;
  std::vector<std::string> allWuJiangNames;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {104, 160, 0}; }
  bool TwoLine() const override { return true; }
  const UIHandlers& Handlers() const override;

  // The report of the fight (the start request's names, the enemies after a loss, the kills).
  static std::shared_ptr<NimblyAlwaysAttackBattleEndReq> NimblyMakeEndReq(const BattleEndInfo& end);
  // The fight callback of the next fight: [general names, back level, wise-skill ids].
  void NimblyDoFormationFight(const plat::ValueArray& pars);

  void OnFightNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void NimblyShowResult(std::shared_ptr<NimblyAlwaysAttackBattleEndResp> reply, std::function<void()> onFinished);
  void FillWin();
  static plat::Routine PlayWinFx(plat::LiveRef<alwaysattackbattleendNimblyUIManager> self);
};
