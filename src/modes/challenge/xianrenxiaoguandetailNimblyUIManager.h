#pragma once
// The XianRen stage popup "ui_win_xianrenxiaoguandetail" (cache group "XianRenXiaoGuanDetail"),
// opened by the XianRen window's stage list with [the cached XianRen state, the stage row, the
// window's refresh]. It shows the stage's title, the fights left, the fight value and generals of
// the mode's own formation and the reward kind (silver), and offers three actions: sweep a stage
// beaten before, edit the formation and fight, or fight at once with the formation. A fight
// closes the popup first (one window back, or two from the formation window) and then broadcasts
// [names, stage id, wise-skill ids] (event 125), which the XianRen window, current again, turns
// into its start record.
//
// The window's WidgetLists: labels 0 title, 1 fight value, 2 fights left, 3 the sweep's silver;
// objects 0 the drop list, 1 to 5 the general slots (WuJiangItem), 6 TiaoZhan, 7 ZhenRong,
// 8 SaoDang, 9 the week-activity mark, 10 the sweep result panel, 11 its week-activity mark (each
// mark's first UI3DFX below it plays while shown); "objects2" 0 to 2 the wise-skill cells and
// "objects3" 0 the boss cell (the base's). Handlers by widget name: SaoDang, ZhenRong, TiaoZhan,
// Stretch, SureBtn, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyDropItemList;
class WuJiangItem;
class UI3DFX;
struct XianRenResp;
struct XianRenXiaoGuan;
struct XianRenBattleEndResp;

class xianrenxiaoguandetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_xianrenxiaoguandetail";
  static constexpr const char* kGroup = "XianRenXiaoGuanDetail";
  static constexpr const char* kAttemptsFormat = "[ff3917]{0}[-][ffe5d2]/{1}[-]";
  static constexpr const char* kRewardKind = "money_silver";

  xianrenxiaoguandetailNimblyUIManager() = default;
  explicit xianrenxiaoguandetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title, myFightCapacity, leaveCount, rewardSilver;
  plat::LiveRef<NimblyDropItemList> itemList;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;
  plat::LiveRef<plat::SceneObject> tiaozhan, zhenrong, saodang;
  plat::LiveRef<plat::SceneObject> activityObj, rewardObj, rewardWeekActivity;
  // The cached state itself, the stage row and the XianRen window's refresh.
  std::shared_ptr<XianRenResp> myResp;
  std::shared_ptr<XianRenXiaoGuan> xiaoGuan;
  std::function<void()> onUpdate;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  // After a sweep: this popup again, then the XianRen window.
  void NimblyUpdateValue();
  // The fight value alone (the formation window's update callback).
  void NimblyUpdateFight();
  // The formation's fight value times its wise-skill coefficient.
  int64_t ShownFight() const;
  // The formation window's choice [names, wise-skill ids, ...].
  void NimblyOnFormationFight(const plat::ValueArray& choice);
  // The stage id, or -1 without a row.
  int32_t StageId() const;

  // ---- checks (each refusal floats its reason) ----
  bool NimblyInTheBattleTime() const;
  bool NimblyCheckLeaveCount() const;
  int32_t NimblyGetUnlockLevel() const;

  // ---- click handlers ----
  void OnSaoDangNimblyClick(plat::SceneObject* sender);
  void OnZhenRongNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnStretchNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void ShowSweepResult(const XianRenBattleEndResp& reply);
};
