#pragma once
// The result window "ui_win_shouchengbattleend" of a city defence fight, opened by the battle
// window with [the battle's end record, the battle window's general icons]. It reports the fight
// with "defenceCityFightEnd" (the win flag and the kills of the first three of the player's
// results; missing results count 0) and shows what the server decided: on its win the three
// generals' names, levels, kills and heads and the silver (cells the reply does not fill are
// hidden), on its loss only the defeat part. "Sure" goes back three windows, to the city-defence
// window entered afresh. Leaving closes the battle camera and sends event 3, which clears the
// battle.
//
// Where the report fails, the request path shows its error and the window stays without values;
// "Sure" still leads out.
//
// Widgets by position in the window's WidgetLists: objects 0 "win", 1 "center", 2 "fail", 3..5 the
// three general cells; labels 0..2 names, 3..5 levels, 6..8 kills, 9 the silver; sprites 0..2
// heads, 3..5 head frames.
#include <array>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

struct BattleEndInfo;
struct ShouchengBattleEndReq;
struct ShouchengBattleEndResp;

class shouchengbattleendNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_shouchengbattleend";
  static constexpr const char* kGroup = "BattleEnd";
  static constexpr const char* kKillKey = "battleend_addNum";
  static constexpr const char* kKillLogs[3] = {"杀敌1：", "杀敌2：", "杀敌3："};
  static constexpr const char* kWinLog = "是否通关1：";
  static constexpr const char* kReplyWinLog = "是否通关2：";

  shouchengbattleendNimblyUIManager() = default;
  explicit shouchengbattleendNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> silver;
  std::array<plat::LiveRef<plat::ui::Label>, 3> name, level, shadi;
  std::array<plat::LiveRef<plat::ui::Sprite>, 3> icon, waikuang;
  std::array<plat::LiveRef<plat::SceneObject>, 3> cell;
  plat::LiveRef<plat::SceneObject> win, center, fail;
  std::shared_ptr<ShouchengBattleEndResp> shouchengBattleEndResp;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // The report of a battle: its win flag and the first three player results' kills (0 when missing).
  static std::shared_ptr<ShouchengBattleEndReq> ReportOf(const BattleEndInfo& end);
  // The victory view from the reply.
  void fuzhi(const ShouchengBattleEndResp& resp);
  void OnSureNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void ShowParts(bool won, bool lost);
};
