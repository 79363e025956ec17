#pragma once
// The biography stage popup "ui_win_liezhuanxiaoguandetail": one stage of a general's biography
// with the player's battle formation, opened by the biography window with [general name, the
// cached stage, the battle formation, the window's refresh]. From here the player fights at once,
// changes the formation and then fights, sweeps, or buys attempts. A fight closes the popup first
// (one window back, or two from the formation window) and only then broadcasts the line-up
// (event 125), which the biography window, current again, turns into the start record. Every
// refresh of the popup also refreshes the biography window.
//
// The window's WidgetLists: labels 0 title, 1 fight value, 3 attempts, 5 power cost; objects 0 the
// drop list, 1 to 5 the general slots (WuJiangItem), 6 to 8 the stars; buttons 0 saodang,
// 1 tiaozhan, 2 zhenrong, 3 reset; "objects2" 0 to 2 the wise-skill cells and "objects3" 0 the
// boss cell (the base's). Handlers by widget name: SaoDang, TiaoZhan, ZhenRong, Reset, CloseBtn.
#include <cstdint>
#include <functional>
#include <string>

#include "modes/stages/detail/StagePopupWindow.h"

struct NimblyLieZhuanXiaoGuan;
struct NimblyFormation;

class liezhuanxiaoguandetailNimblyUIManager : public stages_detail::StagePopupWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_liezhuanxiaoguandetail";
  static constexpr const char* kGroup = "LieZhuanXiaoGuanDetail";
  static constexpr const char* kTitleFormat = "【{0}】  {1}";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";

  liezhuanxiaoguandetailNimblyUIManager() = default;
  explicit liezhuanxiaoguandetailNimblyUIManager(FromTemplate t) : StagePopupWindow(t) {}

  // ---- fields, in order ----
  std::string wuJiangName;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> xiaoguanData;
  std::shared_ptr<NimblyFormation> formation;
  std::function<void()> onUpdate;
  plat::LiveRef<plat::ui::Label> daguanName;
  plat::LiveRef<plat::ui::Label> power;
  plat::LiveRef<plat::SceneObject> star1, star2, star3;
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
  void LoadValue(const std::string& general, const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage,
                 const std::shared_ptr<NimblyFormation>& formation);
  // Refills, then runs the opener's refresh.
  void NimblyChangeValue();
  void NimblyUpdateFight();
  // The fight callback handed to the formation window: payload [generals, wise-skill ids, states].
  void NimblyOnFormationFight(const plat::ValueArray& payload);

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) override;
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender) override;
  void OnZhenRongNimblyClick(plat::SceneObject* sender) override;
  void OnSaoDangNimblyClick(plat::SceneObject* sender) override;
  void OnResetNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void BuyCount();
};
