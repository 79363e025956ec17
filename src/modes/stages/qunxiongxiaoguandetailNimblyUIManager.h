#pragma once
// The QunXiong stage popup "ui_win_qunxiongxiaoguandetail", opened by the stage list with [chapter
// info, stage, the list's refill] (the cached records themselves). The line-up is the cached
// chapter's own formation: the popup fights with it, edits it in the formation window and then
// fights, or sweeps a three-star stage. Attempts are the chapter's, shared by its stages. A fight
// closes the popup first (one window back, or two from the formation window) and only then
// broadcasts the line-up (event 125), which the stage list, current again, turns into the start
// record. Every button stays clickable in its disabled look, so that a click reaches its checks.
//
// The window's WidgetLists: labels 0 title, 1 fight, 2 leaveCount; objects 0 the drop list, 1 to 5
// the general cells (WuJiangItem), 6 to 8 the three stars; buttons 0 SaoDang, 1 TiaoZhan,
// 2 ZhenRong; "objects2" 0 to 2 the wise-skill cells and "objects3" 0 the boss cell (the base's).
// Handlers by widget name: SaoDang, TiaoZhan, ZhenRong, CloseBtn.
#include <cstdint>
#include <functional>
#include <string>

#include "modes/stages/detail/StagePopupWindow.h"

struct NimblyFormation;
struct NimblyQunXiongDaGuanInfo;
struct NimblyQunXiongXiaoGuanInfo;

class qunxiongxiaoguandetailNimblyUIManager : public stages_detail::StagePopupWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_qunxiongxiaoguandetail";
  static constexpr const char* kGroup = "QunXiongXiaoGuanDetail";

  qunxiongxiaoguandetailNimblyUIManager() = default;
  explicit qunxiongxiaoguandetailNimblyUIManager(FromTemplate t) : StagePopupWindow(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyQunXiongDaGuanInfo> daguanInfo;
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> xiaoguanInfo;
  std::function<void()> updateCallback;
  // The cached chapter's formation (null while the chapter is not cached).
  std::shared_ptr<NimblyFormation> formation;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::SceneObject> star1, star2, star3;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  // After a sweep or a token purchase: the popup drawn again from its records and the stage list's
  // refill.
  void NimblyChangeValue();
  void NimblyUpdateFight();
  // The formation window's fight callback: payload [generals, wise-skill ids, states].
  void NimblyOnFormationFight(const plat::ValueArray& payload);
  // The formation's fight value times the wise-skill coefficient, truncated.
  int64_t ShownFight() const;
  // The stage's drops, a random group as the common material, each name once in first-seen order.
  static std::vector<std::string> NimblyDrops(const NimblyQunXiongXiaoGuanInfo& stage);

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) override;
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender) override;
  void OnZhenRongNimblyClick(plat::SceneObject* sender) override;
  void OnSaoDangNimblyClick(plat::SceneObject* sender) override;

  static void RegisterWindowType();
};
