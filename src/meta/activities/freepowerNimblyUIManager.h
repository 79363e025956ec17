#pragma once
// The free-stamina window "ui_win_freepower" (group "freepower"), opened from the main window while
// a claim window of kind 2 is open. A night scene with one general at a time: the player swipes or
// picks through the owned generals (the best free stamina first); each stands in the scene with
// its idle actions and the stamina a visit earns. While a claim window is open a speech bubble
// (NimblyFreePowerDialog) floats over the general; tapping it claims the stamina ("GetFreePower")
// through that general, who plays the visit action, and a success panel shows the stamina gained.
// After a claim no bubble comes back while the window stays open.
//
// The window's WidgetLists:
//   objects  0 the general list, 1 the swipe area, 2 the scene's touch area, 3 the success panel,
//            4 its gained-stamina part, 5 the stretch object shown after a claim
//   labels   0 the stamina a visit earns, 1 the stamina gained
//   effects  0, 1 the scroll hints left and right
// The success panel's skeletal animation is at "success/power/gongxi".
// Handlers by widget name: SleepBtn, Sure, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat {
class Camera;
namespace ui {
class Label;
class SkeletonAnimation;
}  // namespace ui
}  // namespace plat
class FingerMove;
class NimblyLieZhuanWuJiangList;
class UI3DFX;
struct NimblyFreePowerResp;
struct WuJiangBase;

class freepowerNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_freepower";
  static constexpr const char* kClassName = "freepowerNimblyUIManager";
  static constexpr const char* kGroup = "freepower";
  static constexpr const char* kSceneName = "cs_chat_night";
  static constexpr int32_t kLightTime = 1;  // night
  static constexpr int32_t Kneel = 10;      // the animation id of the visit action
  static constexpr size_t kHintAbove = 7;   // the scroll hints play above this many generals
  static constexpr const char* kAniTask = "DoAni";
  static constexpr const char* kAniLoopTask = "DoAniLoop";
  static constexpr int32_t kFxStar = 5;

  // ---- widgets ----
  plat::LiveRef<NimblyLieZhuanWuJiangList> wuJiangList;
  plat::LiveRef<plat::ui::Label> power, addPower;
  plat::LiveRef<FingerMove> fingerMove;
  plat::LiveRef<plat::SceneObject> goCollider, successPanel, powerObj, stretch;
  plat::LiveRef<UI3DFX> leftFX, rightFX;
  plat::LiveRef<plat::ui::SkeletonAnimation> skeleton;

  // ---- state ----
  std::shared_ptr<NimblyFreePowerResp> myResp;
  std::vector<std::shared_ptr<WuJiangBase>> wujiangs;
  plat::LiveRef<plat::SceneObject> currentObj, cfwCam;
  plat::LiveRef<plat::Camera> main3DCamera;
  std::shared_ptr<WuJiangBase> currentWuJiang;
  int32_t checkIndex = 0;
  bool showDialog = true;
  bool showRandomAction = false;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoEnable() override;
  void NimblyDoActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyDeActive() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  int32_t NimblyFindIndex(const std::string& wuJiangName);
  void NimblyLoadWuJiangDetail(const std::shared_ptr<WuJiangBase>& wuJ);
  void NimblyLoad3DWuJiang();
  void NimblyReload3DWuJiang();
  void NimblyMoveNext();
  void NimblyMoveBefore();
  // The idle actions and the bubble of the model just arrived.
  plat::Routine DoAni(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> actions);
  plat::Routine Refresh();
  plat::Routine Success(int32_t gained);

  // ---- handlers ----
  void OnSleepBtnNimblyClick(plat::SceneObject* sender);
  void OnSureNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void RemoveBubble();
  void ShowGeneral(int32_t index);
  uint64_t loadSerial_ = 0;
};
