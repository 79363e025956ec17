#pragma once
// The eight-trigram array window "ui_win_bazhentu" (asset group "bazhentu"): one layer of the array
// at a time on a trigram wheel, its eight gates as buttons around the wheel, the chosen gate's
// defenders and limit conditions, the day's fights left, the layer's reward chest, and the buttons
// to fight or sweep the chosen gate, to re-roll the layer's conditions for gold (pray) and to move
// between layers. While the session's daily flag is set it first shows the opening screen.
//
// The window's WidgetLists: objects 0 the array screen, 1 the opening screen, 2 the wheel, 3 to 7
// the defenders' head cells (WuJiangItem), 8 the fight button, 9 pray, 10 previous layer, 11 next
// layer, 12 the chest (BaZhenTuRewardProp), 13 to 20 the gate buttons (BaZhenTuProp); sprites 0 to
// 7 the trigram pictures; labels 0 the layer title, 1 the gate title, 2 the conditions, 3 the fights
// left, 4 the defenders' name, 5 their fight value, 6 the fight button's title, 7 the chosen gate's
// trigram, 8 to 15 the trigram names around the wheel; effects 0 the opening screen's effect, 1 its
// closing effect, 2 the pray effect; "objects2" 0 to 2 the defenders' wise skills and "objects3" 0
// their therion boss (the base's cells). Handlers by widget name: StartFight, LastStoreyBtn,
// NextStoreyBtn, FightBtn, PrayBtn, Rule, CloseBtn.
//
// The trigram names follow the layer shown: name i reads "bazhentu_zhen" + ((i + layer) mod 8),
// set from the layer each time a layer is shown, so a periodic reload leaves them (and the wheel)
// as they are. The wheel turns one step of 45 degrees over 0.3 s (forward −45, back +45) behind the
// input-blocking collider whenever the layer shown changes: on opening on a layer other than the
// one it shows (layer 0 at first), and with the layer moves.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Events.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyRewardItemProp;
class OnClickWrapper;
class UI3DFX;
class WuJiangItem;
struct BattleDropItem;
struct BuffOrDebuffEffect;
struct NimblyBaZhenTuArray;
struct NimblyBaZhenTuLayer;
struct NimblyBaZhenTuResp;
struct NimblyBattleEndResp;
struct NimblyChangeGateLimitInfoResp;
struct NimblyFormation;
struct NimblyRewardItem;

namespace plat::ui {
class Label;
class Panel;
class Sprite;
}  // namespace plat::ui

using BaZhenTuGate = std::shared_ptr<NimblyBaZhenTuArray>;

// A gate button: plays its effect while its gate is chosen; a tap hands the gate's id and the gate
// to the window. Its lists: effects 0 the selection effect, clicks 0 the tap target.
class BaZhenTuProp : public plat::Component {
 public:
  using Callback = std::function<void(int32_t, const BaZhenTuGate&)>;

  plat::LiveRef<UI3DFX> selectedfx;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  BaZhenTuGate curItem;
  Callback onClickEvent;
  int32_t index = -1;

  void NimblyBindValue(int32_t gateIndex, const BaZhenTuGate& gate, Callback callback);
  // The chosen button plays its effect and takes no taps; the others stop theirs and take taps.
  void NimblyCheckValue(int32_t chosenIndex);
  void SetUp() override;

 private:
  bool bound_ = false;
};

// The layer's reward chest. A tap runs the tap action only while the reward is ready (status 1);
// holding the chest shows the reward preview unless the reward was received. Its lists: objects 0
// to 2 the reward cells (NimblyRewardItemProp), panels 0 the preview, clicks 0 the tap target,
// effects 0 the chest effect.
class BaZhenTuRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kReadyFx = "fx_ui_baoxiang3";
  static constexpr const char* kLockedFx = "fx_ui_baoxiang2";

  std::array<plat::LiveRef<NimblyRewardItemProp>, 3> items;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  plat::LiveRef<UI3DFX> baoxiangFx;
  std::shared_ptr<NimblyBaZhenTuLayer> myVal;
  int32_t depth = -1;

  void NimblyBindValue(const std::shared_ptr<NimblyBaZhenTuLayer>& layer, std::function<void()> onTap);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
  void SetUp() override;

 private:
  bool bound_ = false;
  std::function<void()> onTap_;
};

class BaZhenTuNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_bazhentu";
  static constexpr const char* kGroup = "bazhentu";
  static constexpr const char* kFormationWindow = "ui_win_BaZhenTuFormation";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kReceivedItem = "ui_item_receiveditem";
  static constexpr int32_t kTrigrams = 8;
  static constexpr int32_t kLastLayer = 7;
  static constexpr int32_t kRuleType = 30;  // NimblyERuleType BaZhenTu
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kStepDegrees = 45.0f;

  BaZhenTuNimblyUIManager() = default;
  explicit BaZhenTuNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- widgets ----
  plat::LiveRef<plat::SceneObject> mainWindow, firstWindow, backgroundObj;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;
  plat::LiveRef<plat::SceneObject> fightButton, prayButton, lastFloorButton, nextFloorButton;
  plat::LiveRef<BaZhenTuRewardProp> rewardProp;
  std::vector<plat::LiveRef<BaZhenTuProp>> baguaObjs;
  std::vector<plat::LiveRef<plat::ui::Sprite>> baguaSprites;
  std::vector<plat::LiveRef<plat::ui::Label>> baguaLabels;
  plat::LiveRef<plat::ui::Label> curFloorLabel, curGateLabel, limitConditionLabel, countLabel;
  plat::LiveRef<plat::ui::Label> armyNameLabel, armyFightLabel, fightBtnLabel, zhenLabel;
  plat::LiveRef<UI3DFX> startFx, endFx, refreshFx;

  // ---- state ----
  std::shared_ptr<NimblyBaZhenTuResp> myResp;
  std::shared_ptr<NimblyFormation> myFormation;
  std::shared_ptr<NimblyBaZhenTuLayer> layerResp;
  BaZhenTuGate arrayResp;
  int32_t curLayerIndex = 0;
  bool isShowd = false;
  plat::LiveRef<plat::SceneObject> viewObj, ruleObj;
  // The layer the wheel and the trigram names stand for (the asset shows layer 0).
  int32_t wheelLayer = 0;
  // A turn of the wheel is under way (the collider is shown and the gate buttons hidden).
  bool turning = false;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoDisable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyInitValue(std::function<void()> onFinished);
  // The trigram names from the layer shown, then the wheel's turn when asked and count is 1 to 7,
  // then the layer's texts.
  void NimblyLoadValue(bool isNext, int32_t count, bool turnWheel);
  // Trigram name i reads "bazhentu_zhen" + ((i + curLayerIndex) mod 8).
  void NimblyBindTrigramLabels();
  plat::Routine RotateBackground(bool isNext, int32_t steps);
  void NimblyLoadLayerInfo();
  void NimblyOnSelectClick(int32_t index, const BaZhenTuGate& gate);
  void NimblyBindArrayInfo();
  void NimblyCheckButton();
  void NimblyChangeValue();
  void NimblyOnFormationFight(const plat::ValueArray& choice);
  void NimblyStartFightClick(const plat::Value& payload);
  void NimblyDoStartFightClick(const plat::ValueArray& choice);
  static std::vector<std::shared_ptr<NimblyRewardItem>> NimblyConvertRewardItems(
      const std::vector<std::shared_ptr<BattleDropItem>>& items);
  // The conditions' text of a gate ("bazhentu_limit" without any).
  static std::string ConditionsText(const NimblyBaZhenTuArray* gate);
  // One condition's lines.
  static std::string ConditionText(const BuffOrDebuffEffect& effect);
  // Applies the replies the way their callbacks do (also the fuzz target's way in).
  void ApplyState(const std::shared_ptr<NimblyBaZhenTuResp>& resp, bool turnWheel);
  void ApplyPray(const NimblyChangeGateLimitInfoResp& reply);
  void ApplyNextLayer(const NimblyBaZhenTuResp& resp);
  void ApplyChangeValue(const std::shared_ptr<NimblyBaZhenTuResp>& resp);

  // ---- click handlers ----
  void OnStartFightNimblyClick(plat::SceneObject* sender);
  void OnLastStoreyBtnNimblyClick(plat::SceneObject* sender);
  void OnNextStoreyBtnNimblyClick(plat::SceneObject* sender);
  void OnFightBtnNimblyClick(plat::SceneObject* sender);
  void OnPrayBtnNimblyClick(plat::SceneObject* sender);
  void OnRewardBtnNimblyClick();
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // Shows layer `index` (held within the layers held) with its first gate chosen.
  void ShowLayer(int32_t index);
  // The chosen gate takes a copy of the layer's gate with its id.
  void RefreshChosenGate();
  void ShowGateButtons(bool shown);
  void FinishTurn(float target);
  void Sweep();
  void ReceiveReward();
  int32_t LayerCount() const;
  int32_t LeaveCount() const;
  float turnTarget_ = 0;
};
