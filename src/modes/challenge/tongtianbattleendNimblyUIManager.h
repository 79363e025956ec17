#pragma once
// The tower's battle-end window "ui_win_tongtianbattleend" (on the end-window base, group
// "BattleEnd"), opened by the PVP battle window over itself when a tower fight has ended, with
// [BattleEndInfo, hurt records]. It reports the fight with "TongTianBattleEnd": every own general
// of the line-up and every guard of the current floor with its fallen flag (fallen unless alive at
// the end, so a guard that did not take part counts as fallen; empty names are not reported). A
// skipped battle is not reported and shows as a loss. A win shows the surviving line-up and the
// first three fight souls won. "next fight" opens the floor detail window again and starts the
// next fight straight through the request path.
//
// Where the report fails, the request path shows its error and the window shows the loss panel
// with the base's "sure", so the player can leave; the caches keep their state.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// generals list, 2 to 4 the reward displays; "objects3" 0 the loss panel (the base's). Handlers by
// widget name: Fight (next fight) and the base's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Value.h"

class NimblyBattleEndWuJiangList;
class NimblyTongTianBattleendDropItemProp;
struct NimblyTongTianBattleEndReq;
struct TongTianBattleEndRespEx;

class tongtianbattleendNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_tongtianbattleend";
  static constexpr const char* kDetailWindow = "ui_win_tongtiandetail";
  static constexpr const char* kStartCommand = "TongTianBattle";
  // Windows gone back before the next fight starts, whatever back level the fight callback got.
  static constexpr int32_t kNextFightBack = 4;

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndWuJiangList> wuJiangList;
  std::vector<plat::LiveRef<NimblyTongTianBattleendDropItemProp>> dropItems;
  // The reply shown (a local one for a skipped or failed report).
  std::shared_ptr<TongTianBattleEndRespEx> endResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  plat::Vec3 FromPos() const override { return {50, 60, 0}; }
  const UIHandlers& Handlers() const override;

  // The report of the fight: the line-up of the start request and the guards of the cached floor
  // `currentFloor` (none without it), each fallen unless alive at the end.
  static std::shared_ptr<NimblyTongTianBattleEndReq> NimblyMakeEndReq(const BattleEndInfo& end);
  // The fight callback of the next fight: [general names, back level, wise-skill ids].
  void NimblyDoFormationFight(const plat::ValueArray& pars);

  void OnFightNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void NimblyShowResult(std::shared_ptr<TongTianBattleEndRespEx> reply, std::function<void()> onFinished);
};
