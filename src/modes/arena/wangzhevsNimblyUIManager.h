#pragma once
// The best-of-three VS window "ui_win_wangzhevs" (group "WangZheVs"), opened by the challenge-back
// window with [a copy of the arena record, the opponent, the number of windows to step back before
// the battle]. It faces the opponent's formations (hidden by the opponent's rank) with the player's
// own and starts the series ("WangZheBattle", `backLevel` windows back, then the launcher). Swaps
// here change only this window's copy and travel with the battle request.
//
// The window's WidgetLists: labels 0 oppName; objects 0 the opponent's panel, 1 the player's panel,
// 2 fx, 3 vsFx1, 4 vsFx2 (each a UI3DFX on it or below it). Handlers by widget name: FightBtn,
// OppDetail, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}
class UI3DFX;
struct LevelInfo;
struct NimblyWangZheOpp;
struct NimblyWangZhePB;
struct NimblyWangZheRankPlayerInfo;

class wangzhevsNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_wangzhevs";
  static constexpr const char* kGroup = "WangZheVs";
  static constexpr const char* kOppFormationWindow = "ui_win_wangzheoppformation";

  wangzhevsNimblyUIManager() = default;
  explicit wangzhevsNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> oppName;
  plat::LiveRef<NimblyWangZheBaseWindow> oppWindow, myWindow;
  plat::LiveRef<UI3DFX> fx, vsFx1, vsFx2;
  std::shared_ptr<NimblyWangZhePB> info;
  std::shared_ptr<NimblyWangZheOpp> opp;
  std::vector<std::shared_ptr<LevelInfo>> levelInfos;
  int32_t backLevel = 1;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;

  void NimblyLoadValue();
  // The record the opponent-formation window gets for the opponent (its rank included).
  std::shared_ptr<NimblyWangZheRankPlayerInfo> OppDetail() const;

  void OnFightBtnNimblyClick(plat::SceneObject* sender);
  void OnOppDetailNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();
};
