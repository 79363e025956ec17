#pragma once
// The cross-server arena's formation window "ui_win_CrossPvpFormation", opened from the main
// window's formation button with [the main window's opening reply (its `formations` are edited in
// place only after a save), the owned generals, the validity check (BoxedFormationCheck), the back
// action (BoxedRecordAction<NimblyCrossPvpInfo>)]. The three relay formations are edited as working
// copies in the shared three-formation panel; "ChangeCrossFormation" saves them, after which the
// main list holds the server's formations in the server's order and the main window's labels the
// returned counters. Closing without a save drops the edits. The window also offers the server's
// optimisation of the formations' equipment.
//
// The window's WidgetLists: objects 0 the three-formation panel. The wise-skill and boss cells are
// the display base's ("objects2", "objects3"). Handlers by widget name: ChangeFormation,
// OptimizeBtn, CloseBtn; a tap on the shadow closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/CrossPvpNimblyUIManager.h"
#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "ui/WiseSkillsDisplayNimblyUIManager.h"

struct NimblyInitCrossPvpInfo;
struct WuJiangBase;

class CrossPvpFormationNimblyUIManager : public WiseSkillsDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = CrossPvpNimblyUIManager::kFormationWindow;

  CrossPvpFormationNimblyUIManager() = default;
  explicit CrossPvpFormationNimblyUIManager(FromTemplate t) : WiseSkillsDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyInitCrossPvpInfo> formations;  // the holder of the main window's list
  std::vector<std::shared_ptr<NimblyFormation>> tempList;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  crosspvp::BoxedFormationCheck::Check checkFormationValid;
  std::function<void(const std::shared_ptr<NimblyCrossPvpInfo>&)> doRefresh;
  plat::LiveRef<plat::SceneObject> window;
  plat::LiveRef<NimblyWangZheBaseWindow> wangzheWindow;

  // ---- window steps ----
  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations ----
  void NimblyLoadValue();

  // ---- handlers ----
  void OnChangeFormationNimblyClick(plat::SceneObject* sender);
  void OnOptimizeBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();
};
