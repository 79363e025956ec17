#pragma once
// The HengSao stage popup "ui_win_hengsaoxiaoguandetail", opened by the stage list with [chapter
// info, stage, the list's refresh] (the cached records themselves). The chapter's own formation is
// the line-up: the popup fights with it, edits it in the formation window and then fights, sweeps
// the stage, or shows the stage's ranking. Attempts are the chapter's, shared by its stages. A
// fight closes the popup first (one window back, or two from the formation window) and only then
// broadcasts the line-up (event 125), which the stage list, current again, turns into the start
// record.
//
// The window's WidgetLists: labels 0 title, 1 fight, 2 leaveCount; objects 0 the drop list, 1 to 5
// the general slots (WuJiangItem), 6 the week-activity marker (its first UI3DFX below it plays
// while shown); buttons 0 SaoDang, 1 TiaoZhan, 2 ZhenRong, 3 Rank; "objects2" 0 to 2 the
// wise-skill cells and "objects3" 0 the boss cell (the base's). Handlers by widget name: SaoDang,
// TiaoZhan, ZhenRong, Rank, CloseBtn.
#include <cstdint>
#include <functional>
#include <string>

#include "modes/stages/detail/StagePopupWindow.h"

class UI3DFX;
struct NimblyHengSaoDaGuanInfo;
struct NimblyHengSaoXiaoGuanInfo;

class hengsaoxiaoguandetailNimblyUIManager : public stages_detail::StagePopupWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_hengsaoxiaoguandetail";
  static constexpr const char* kGroup = "HengSaoXiaoGuanDetail";
  static constexpr const char* kRankWindow = "ui_win_singlerank";
  static constexpr int32_t kRankCount = 30;
  static constexpr int32_t kRankChangBanPo = 8;   // NimblyRankType::ChangBanPo
  static constexpr int32_t kRankQiXingGuan = 9;   // NimblyRankType::QiXingGuan

  hengsaoxiaoguandetailNimblyUIManager() = default;
  explicit hengsaoxiaoguandetailNimblyUIManager(FromTemplate t) : StagePopupWindow(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyHengSaoDaGuanInfo> daguanInfo;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> xiaoguanInfo;
  std::function<void()> updateCallback;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::SceneObject> activityObj;
  plat::LiveRef<UI3DFX> activityFx;
  plat::LiveRef<plat::ui::Button> rank;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  // The sweep window's report after each sweep: the chapter again from the cache, a refill, and
  // the stage list's refresh.
  void NimblyChangeValue();
  void NimblyUpdateFight();
  // The formation window's fight callback: payload [generals, wise-skill ids, states].
  void NimblyOnFormationFight(const plat::ValueArray& payload);
  // The formation's fight value times the wise-skill coefficient, truncated.
  int64_t ShownFight() const;

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) override;
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender) override;
  void OnZhenRongNimblyClick(plat::SceneObject* sender) override;
  void OnSaoDangNimblyClick(plat::SceneObject* sender) override;
  void OnRankNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // Shows the battle loading screen; once it is up, either goes back `levels` windows from the
  // current top window and then broadcasts the payload (event 125), or, when this popup is gone,
  // hides the screen again.
  void StartFight(int32_t levels, plat::Value payload);
};
