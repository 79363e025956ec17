#pragma once
// The gate detail popup "ui_win_GuoGuanDetail" (cache group "GuoGuanDetail"; opening animation, a
// dimmed background whose tap closes it), opened by the gates' window with [fight callback,
// progress record, gate]. It shows the gate's name, up to four rewards and up to five defenders
// with their carried HP and rage. Only the current gate (the record's `current` at the opening)
// can be fought or reset: for any other gate both buttons look disabled and answer "GuoGuan_before"
// (a passed gate) or "GuoGuan_after" (one ahead). No gate: nothing shown, nothing fought.
//
// The fight opens the formation window "ui_win_GuoGuanFormation" on top with [fight callback, 2,
// current]; the reset asks first, then sends "ResetGuoGuanInfo" and shows the answer's copy of the
// gate (`current` stays as it was at the opening).
//
// The window's WidgetLists: labels 0 the title; objects 0 to 3 the reward slots, 4 to 8 the
// defender slots, 9 the challenge button, 10 the reset button. Handlers by widget name: TiaoZhan,
// Reset, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyGuoGuanEnemyInfo;
class NimblyGuoGuanRewardItem;
struct NimblyGuoGuanGuanQiaInfo;
struct NimblyGuoGuanInfo;

class GuoGuanDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_GuoGuanDetail";
  static constexpr const char* kGroup = "GuoGuanDetail";
  static constexpr const char* kFormationWindow = "ui_win_GuoGuanFormation";
  static constexpr const char* kEnabledLook = "ui_com_anniu4";
  static constexpr const char* kDisabledLook = "ui_com_anniu8";
  static constexpr size_t kRewards = 4;
  static constexpr size_t kEnemies = 5;

  GuoGuanDetailNimblyUIManager() = default;
  explicit GuoGuanDetailNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  std::vector<plat::LiveRef<NimblyGuoGuanRewardItem>> rewards;
  std::vector<plat::LiveRef<NimblyGuoGuanEnemyInfo>> enemies;
  plat::LiveRef<plat::SceneObject> tiaoZhanBtn, resetBtn;
  plat::Value fightValue;
  std::shared_ptr<NimblyGuoGuanInfo> info;
  std::shared_ptr<NimblyGuoGuanGuanQiaInfo> guanQiaInfo;
  int32_t current = 0;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  // Whether the shown gate may be fought or reset; else shows the warning why.
  bool NimblyCheckGate();

  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnResetNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
