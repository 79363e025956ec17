#pragma once
// The tower window "ui_win_tongtian" (cache group "tongtian"), opened from the challenge tab bar.
// It shows the floor the run faces next (the tower cache's floor `currentFloor`): its title, its
// guard and three of its possible drops, the runs left today against the VIP allowance, and one
// fight button whose meaning follows the run: a charge when the server offers one, else a sweep
// when the tower was passed and no run is under way, else a fight (the floor detail window, then
// the formation window, then the battle launcher with the tower's start request), else nothing.
// Sweeps, charges and fights are refused while the fight-soul bag is full. The restart button asks
// first and restarts the run. The window holds the cached progress record itself.
//
// Behind the widgets the window shows the tower scene "ttt" through its own camera "TongTianCam",
// with the cloud, tower and glow effects (one glow per floor up to the next).
//
// The window's WidgetLists: labels 0 the floor title, 1 the guard's name, 2 the runs, 3 the fight
// button's label; objects 0 to 2 the drop displays, 3 the restart button, 4 the fight button, 5
// the reward panel, 6 the reward list; textures 0 the background; effects 0 the cloud effect.
// Handlers by widget name: Fight, Reset, Rule, RuleClose, RewardClose, RewardStretch, Sure,
// CloseBtn. The reward panel's celebration is the skeleton at "reward/window/flarex/flarex".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyTongTianDropItemProp;
class NimblyTongTianRewardList;
class UI3DFX;
struct NimblyRewardItem;
struct NimblyTongTianFloorItem;
struct NimblyTongTianInfo;
namespace plat::ui {
class SkeletonAnimation;
class Texture;
}  // namespace plat::ui

class tongtianNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_tongtian";
  static constexpr const char* kGroup = "tongtian";
  static constexpr const char* kDetailWindow = "ui_win_tongtiandetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kScene = "ttt";
  static constexpr const char* kCameraName = "TongTianCam";
  static constexpr const char* kRunsFormat = "[ff3917]{0}[-][ffe5d2]/{1}[-]";
  static constexpr const char* kCloudFx = "fx_ui_ttt_yun";
  static constexpr const char* kTowerFx = "fx_ui_ttt";
  static constexpr const char* kGlowFx = "fx_ui_ttt_glow";
  // A floor id past this plays no more glows (one per floor is shown up to the next floor).
  static constexpr int32_t kMaxGlows = 100;
  static constexpr int32_t kRuleType = 6;
  static constexpr int32_t kRuleDialogType = 6;

  tongtianNimblyUIManager() = default;
  explicit tongtianNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> floorTitle, guarderName, leaveCount, fightLabel;
  std::vector<plat::LiveRef<NimblyTongTianDropItemProp>> dropItems;
  plat::LiveRef<plat::SceneObject> resetBtn, fightBtn, rewardPanel;
  plat::LiveRef<NimblyTongTianRewardList> rewardList;
  plat::LiveRef<plat::ui::Texture> bg;
  plat::LiveRef<UI3DFX> cloudFx;
  plat::LiveRef<plat::ui::SkeletonAnimation> flarex;
  // The cached progress record and the floor bound last (null when the floor list lacks it).
  std::shared_ptr<NimblyTongTianInfo> info;
  std::shared_ptr<NimblyTongTianFloorItem> currentItem;
  plat::LiveRef<plat::SceneObject> camObj;
  // Made by the first rule click and shown again by later ones.
  plat::LiveRef<plat::SceneObject> ruleObj;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Binds the floor `currentFloor` of the cache: title, guard, runs, drops and the two buttons.
  void NimblyLoadDetail();
  // The fight callback the floor detail window gets: [general names, back level, wise-skill ids].
  void NimblyDoFormationFight(const plat::ValueArray& pars);
  // The effect names the window plays when shown: the tower's, then one glow per floor from 1 to
  // the current floor + 1.
  std::vector<std::string> NimblyEffectNames() const;
  // The tutorial's hint condition: false while the one-time rule dialog is open over the window.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- click handlers ----
  void OnFightNimblyClick(plat::SceneObject* sender);
  void OnResetNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnRuleCloseNimblyClick(plat::SceneObject* sender);
  void OnRewardCloseNimblyClick(plat::SceneObject* sender);
  void OnRewardStretchNimblyClick(plat::SceneObject* sender);
  void OnSureNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void OnSweepOrCharge(bool success, const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards);
  void PlayEffects();
  void ShowTowerScene();
};
