#pragma once
// The melon tap game "ui_win_eatwatermelon" (group "eatwatermelon", no parameters), the form of the
// free-stamina claim for claim windows of kind 1. The general "wujiang_zhangfei" stands at a table
// with a melon; after the rule panel the player taps the eat button as often as possible during 15
// seconds. The first tap starts the clock and the general eats; each tap makes the counter pop; a
// pause of about one and a half seconds stops the eating until the next tap. When the time is up the
// general throws the melon, the tap count goes out with "GetFreePower" and the result panel shows
// the stamina the server granted (the server turns taps into stamina). One game per window.
//
// The window's WidgetLists:
//   objects  0 the rule panel, 1 the timer, 2 the result panel, 3 the eat button, 4 the hint,
//            5 the counter's frame
//   labels   0 the timer, 1 the stamina gained, 2 the tap counter
//   effects  0 the full-window effect played while the general eats
// The result's skeletal animation is at "success/power/flarex/flarex".
// Handlers by widget name: Sure, RuleStretch, EatBtn, SuccessSure, CloseBtn.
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
class AnimationBehaviour;
class UI3DFX;
struct NimblyFreePowerResp;

class eatwatermelonNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_eatwatermelon";
  static constexpr const char* kClassName = "eatwatermelonNimblyUIManager";
  static constexpr const char* kGroup = "eatwatermelon";
  static constexpr const char* kGeneral = "wujiang_zhangfei";
  static constexpr const char* kTable = "scene_dljm_zhuozi";
  static constexpr const char* kMelon = "mod_dljm_xigua";
  static constexpr const char* kMelonPiece = "fx_sence_dljm_xigua1";
  static constexpr const char* kRightHand = "PropR";
  static constexpr int64_t kGameMs = 15000;
  static constexpr float kPopSeconds = 0.4f;
  static constexpr float kPopTurn = 4.0f / 15.0f;  // the pop grows until here, then shrinks
  static constexpr float kPopRest = 1.5f;

  enum EatWaterMelonStatus : int32_t {
    Stand = 1,
    Bow = 2,
    PickUp = 3,
    Eat = 4,
    WipeMouth = 5,
    Throw = 6,
    End = 7,
    StopEat = 8,
  };
  struct AniRow {
    EatWaterMelonStatus id;
    const char* clip;
    float fade;
  };
  static const std::vector<AniRow>& AniTable();

  // ---- widgets, in order ----
  plat::LiveRef<plat::SceneObject> ruleObj, timeObj;
  plat::LiveRef<plat::ui::Label> time;
  plat::LiveRef<plat::SceneObject> successPanel;
  plat::LiveRef<plat::ui::Label> addPower;
  plat::LiveRef<UI3DFX> screenFx;
  plat::LiveRef<plat::SceneObject> eatBtn;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> hint, comboObj;
  // ---- state ----
  plat::LiveRef<plat::SceneObject> wuJiangObj, wuJiangRightHandTrans;
  plat::LiveRef<AnimationBehaviour> ab;
  std::shared_ptr<NimblyFreePowerResp> myResp;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::Camera> main3DCamera;
  plat::LiveRef<plat::SceneObject> xiguaObj, xiguanFx;
  std::string wuJiangName;
  int32_t clickCount = 0;
  bool inShowCombo = false;
  float startShowTime = 0;
  float lastClickTime = 0;
  bool canStopEating = true;
  bool wipeMouth = false;
  int32_t TotalEatTime = 0;
  bool stopEat = false;
  plat::LiveRef<plat::ui::SkeletonAnimation> skeleton;
  std::vector<std::string> assets{kTable, kMelon, kMelonPiece};
  std::vector<std::string> actions;

  eatwatermelonNimblyUIManager();

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDeActive() override;
  const UIHandlers& Handlers() const override;

  // ---- the 3D set-up ----
  void NimblyLoad3D();
  void NimblyloadDesk();
  plat::Routine LoadWaterMelon();

  // ---- the game ----
  plat::Routine StartEat();
  plat::Routine EatWaterMelon();
  plat::Routine DoShowCombo();
  plat::Routine Success(int32_t gained);
  void NimblyEating();
  void NimblyStopScreenFx();
  // "{0}{1}:{2}{3}:{4}{5}": minutes, seconds and hundredths of a time left in milliseconds.
  static std::string ClockText(int64_t leftMs);

  // ---- handlers ----
  void OnSureNimblyClick(plat::SceneObject* sender);
  void OnRuleStretchNimblyClick(plat::SceneObject* sender);
  void OnEatBtnNimblyClick(plat::SceneObject* sender);
  void OnSuccessSureNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void ShowGame();
  void PlayOnce(EatWaterMelonStatus id, std::function<void()> then);
  void Play(EatWaterMelonStatus id, bool fade);
  void FreeMelonPiece();
  bool eatingStarted_ = false;
};
