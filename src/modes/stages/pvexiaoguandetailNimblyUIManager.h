#pragma once
// The campaign stage popup "ui_win_pvexiaoguandetail": one stage of the campaign with the player's
// battle formation, opened by the campaign window with [stage, formation] (the cached records
// themselves, so a purchase or a sweep that merges into the cached stage shows on the next refill).
// From here the player fights at once, changes the formation and then fights, sweeps, or buys
// attempts. A fight closes the popup first (one window back, or two from the formation window)
// and only then broadcasts the line-up (event 125), which the campaign window, current again,
// turns into the start record.
//
// The window's WidgetLists: labels 0 daguanName, 1 myFightCapacity, 3 leaveCount, 5 power;
// objects 0 the drop list, 1 to 5 the general slots (WuJiangItem), 6 to 8 the stars, 9 the weekly
// activity mark (its first UI3DFX below it plays while shown); buttons 0 saodang, 1 tiaozhan,
// 2 zhenrong, 3 reset; "objects2" 0 to 2 the wise-skill cells and "objects3" 0 the boss cell (the
// base's). Handlers by widget name: SaoDang, TiaoZhan, ZhenRong, Reset, CloseBtn.
#include <cstdint>

#include "modes/stages/detail/StagePopupWindow.h"

class UI3DFX;
struct NimblyXiaoGuan;
struct NimblyFormation;

class pvexiaoguandetailNimblyUIManager : public stages_detail::StagePopupWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_pvexiaoguandetail";
  static constexpr const char* kGroup = "PVEXiaoGuanDetail";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";

  pvexiaoguandetailNimblyUIManager() = default;
  explicit pvexiaoguandetailNimblyUIManager(FromTemplate t) : StagePopupWindow(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyXiaoGuan> xiaoguanData;
  std::shared_ptr<NimblyFormation> formation;
  plat::LiveRef<plat::ui::Label> daguanName;
  plat::LiveRef<plat::ui::Label> power;
  plat::LiveRef<plat::SceneObject> star1, star2, star3;
  plat::LiveRef<plat::SceneObject> activityObj;
  plat::LiveRef<UI3DFX> activityFx;
  plat::LiveRef<plat::ui::Button> reset;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue(const std::shared_ptr<NimblyXiaoGuan>& stage, const std::shared_ptr<NimblyFormation>& formation);
  void NimblyChangeValue();
  void NimblyUpdateFight();
  // The fight callback handed to the formation window: payload [generals, wise-skill ids, states].
  void NimblyOnFormationFight(const plat::ValueArray& payload);
  // The formation's fight value times the wise-skill coefficient, truncated.
  int64_t ShownFight() const;

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) override;
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender) override;
  void OnZhenRongNimblyClick(plat::SceneObject* sender) override;
  void OnSaoDangNimblyClick(plat::SceneObject* sender) override;
  void OnResetNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // Shows the battle loading screen; once it is shown, either goes back `levels` windows from the
  // current top window and then broadcasts the payload (event 125), or, when this popup is gone,
  // hides the screen again.
  void StartFight(int32_t levels, plat::Value payload);
  void BuyCount();
};
