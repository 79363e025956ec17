#pragma once
// The best-of-three opponent choice window "ui_win_wangzheopp" (group "WangZheOpp"), opened by the
// arena main window with [its own arena record (shared, not copied), the main panel's changed
// flag]. It offers three opponents ("SelectWangZheOpp"; the formations travel with the first
// request only, and only when the main panel had changed), selects the last one offered, faces the
// selected opponent's three formations (hidden by the opponent's rank) with the player's own, and
// starts the series ("WangZheBattle", one window back to the main window, then the launcher).
//
// Swaps and edits of the player's formations here change the shared record and travel with the
// battle request (this panel's changed flag), but are not saved on their own: closing the window
// keeps them in the main window's record.
//
// The window's WidgetLists: labels 0 oppName; objects 0-2 the opponent slots, 3 the opponent's
// panel, 4 the player's panel, 5 fx, 6 vsFx1, 7 vsFx2 (each a UI3DFX on it or below it). The
// wise-skill and boss cells are the display base's ("objects2": 0-2 the player's, 3-5 the
// opponent's; "objects3": 0-2 the player's boss, 3-5 the opponent's). Handlers by widget name:
// ResearchBtn, FightBtn, OppDetailBtn, CloseBtn (the shadow acts as it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "modes/arena/NimblyWangZheOneOppScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/WiseSkillsDisplayNimblyUIManager.h"

namespace plat::ui {
class Label;
}
class UI3DFX;
struct LevelInfo;
struct NimblyWangZheOpp;
struct NimblyWangZhePB;
struct NimblyWangZheRankPlayerInfo;

class wangzheoppNimblyUIManager : public WiseSkillsDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_wangzheopp";
  static constexpr const char* kGroup = "WangZheOpp";
  static constexpr const char* kOppFormationWindow = "ui_win_wangzheoppformation";
  static constexpr size_t kSlots = 3;
  // The series starts one window back (the arena main window).
  static constexpr int32_t kBackLevel = 1;

  wangzheoppNimblyUIManager() = default;
  explicit wangzheoppNimblyUIManager(FromTemplate t) : WiseSkillsDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyWangZheOneOppScript>> opps;
  plat::LiveRef<NimblyWangZheBaseWindow> oppWindow, myWindow;
  plat::LiveRef<plat::ui::Label> oppName;
  plat::LiveRef<UI3DFX> fx, vsFx1, vsFx2;
  std::shared_ptr<NimblyWangZhePB> info;
  std::shared_ptr<NimblyWangZheOpp> opp;
  std::vector<std::shared_ptr<LevelInfo>> levelInfos;
  bool isChanged = false;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;

  // ---- operations ----
  // Asks for opponents; the formations go along only while isChanged, which the reply clears.
  void NimblyDoLoadValue(std::function<void()> onFinished);
  void OnSelectNimblyClick(int32_t index, const std::shared_ptr<NimblyWangZheOpp>& opp);
  // Draws the selected opponent's side and the player's side.
  void NimblyLoadFormation();
  // The record the opponent-formation window gets for the selected opponent (its rank included).
  std::shared_ptr<NimblyWangZheRankPlayerInfo> OppDetail() const;

  // ---- handlers ----
  void OnResearchNimblyClick(plat::SceneObject* sender);
  void OnFightBtnNimblyClick(plat::SceneObject* sender);
  void OnOppDetailNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();
};
