#pragma once
// The exclusive forge "ui_win_ExclusiveForge": every general's exclusive weapon in a list, the
// chosen weapon as a turning 3D model with its name, owner and attributes, and the panel of its
// state: quenching with its material window (state 0), the forge with its four material slots
// (1), the running forge with its countdown and the fast forge paid in gold (2), and the claim of a
// finished forge (3). The window holds the cached weapon records themselves, so the session
// caches' countdown and every reply show through; every reply handler ends by rebuilding the list.
//
// It is opened from the general detail window with the general's name (in place of the detail
// window) or from the feature bar without a parameter (clearing the stack), each time after the
// forge state is cached.
//
// The window's WidgetLists:
//   lists    0 the weapon list, 1 the attribute list, 2 the quenching material list
//   labels   0 weapon name, 1 owner, 2 progress text, 3 precision text, 4 material name, 5 input
//            count, 6 total experience, 7 silver cost, 8 already input, 9 forge time, 10 success
//            text, 11 fight gain
//   sprites  0 weapon icon, 1 weapon frame, 2 material icon, 3 material frame, 4 progress bar,
//            5 preview bar, 6 forging bar (filled sprites)
//   objects  0 attribute panel, 1 quenching panel, 2 material window, 3 forge panel, 4 forge button,
//            5 forging panel, 6 forge-complete panel, 7 success panel, 8 fight gain object, 9 weapon
//            display object, 10 background panel, 11 the 3D weapon's parent, 12 to 15 the four forge
//            material slots
//   sliders  0 the input slider (a NimblyForgeInputSlider)
//   effects  0 the fire effect
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/equipment/ExclusiveForgeRows.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class UI3DFX;

// The input slider: a slider that also tells when a drag ends.
class NimblyForgeInputSlider : public plat::ui::Slider {
 public:
  std::function<void()> onDragFinished;
  void OnUiPress(bool pressed) override;
};

class ExclusiveForgeNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ExclusiveForge";
  static constexpr const char* kGroup = "ExclusiveForge";
  static constexpr const char* kItemSourceWindow = "ui_win_dropguide";
  static constexpr const char* kCountdownRoutine = "ShowForgeCutdownTime";
  static constexpr const char* kSuccessRoutine = "ShowSuccessAnimation";
  static constexpr const char* kNoWeaponWarning = "currentWeapon is null";
  static constexpr const char* kNoMaterialWarning = "错误的配表数据！！！！！！！";
  static constexpr const char* kWeaponHolder = "exclusiveWeapon";
  static constexpr const char* kWeaponCamera = "weaponCfwCam";
  static constexpr const char* kSelectedCamera = "selectedCfwCam";
  static constexpr const char* kEmptyMaterialFrame = "ui_com_wupinbai2";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  static constexpr int32_t kRuleType = 18;
  static constexpr int32_t kSlotCount = 4;
  // Quenching may pass the requirement by less than this.
  static constexpr int32_t kOverflow = 1000;
  static constexpr float kSuccessSeconds = 1.0f;
  static constexpr float kSuccessRise = 80.0f;

  static void RegisterWindowType();

  // ---- widgets ----
  plat::LiveRef<NimblyExclusiveWeaponList> weaponList;
  plat::LiveRef<NimblyExclusiveForgeAttributeList> attributeList;
  plat::LiveRef<NimblyExclusiveQuenchingMaterialList> materialList;
  plat::LiveRef<plat::ui::Label> weaponName, ownerLabel, progressLabel, precisionLabel, materialName, inputLabel,
      totalExpLabel, silverLabel, alreadyInputLabel, forgeTimeLabel, successText, fightGainLabel;
  plat::LiveRef<plat::ui::Sprite> weaponIcon, weaponFrame, materialIcon, materialFrame, progressBar, previewBar,
      forgingBar;
  plat::LiveRef<plat::SceneObject> attributePanel, quenchingPanel, materialWindow, forgePanel, forgeBtn, forgingPanel,
      forgeCompletePanel, successPanel, fightGainObj, weaponDisplayObj, backgroundPanel, weaponParent, ruleViewObj;
  std::vector<plat::LiveRef<NimblyExclusiveForgeMatProp>> forgeSlots;
  plat::LiveRef<NimblyForgeInputSlider> inputSlider;
  plat::LiveRef<UI3DFX> fireFx;
  plat::LiveRef<plat::SceneObject> weaponCam, selectedCam;

  // ---- state ----
  ExclusiveWeaponPtr _currentWeapon;
  QuenchingMaterialPtr _currentQuenchingMaterial;
  int32_t _selectItemInputNum = 0;
  int32_t _oldFightVal = 0;
  int32_t _selectedQuenchingMaterialNum = 0;
  int32_t _limitNum = 0, _maxQuenchingExp = 0, _maxForgeLevel = 0, _forgeTotalTime = 0;
  std::string _inputTips;
  std::string initWujiangName;
  float ScaleTime = 0.5f;
  // Whether the countdown task runs (it stops on its own when the time is up).
  bool countingDown = false;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDeActive() override;
  const UIHandlers& Handlers() const override;

  // ---- the weapon ----
  void SetCurrentWeapon(const std::string& wuJiangName);
  void LoadExclusiveWeaponListInfo();
  void NimblyLoadWeaponDetail(const ExclusiveWeaponPtr& weapon);
  void NimblyLoadCurrentWeaponInfo();
  void ShowSuccessAnimation(const std::string& tips);
  void NimblyPropUpdate() { LoadExclusiveWeaponListInfo(); }

  // ---- quenching ----
  int32_t GetCanInputCount() const;
  void SetCurrentQuenchingMaterial();
  void LoadQuenchingMaterialWindowInfo();
  void OnQuenchingMaterialItemBtnNimblyClick(const QuenchingMaterialPtr& m);
  void SetSelectedItemInFo(int32_t n);
  void SetQuenchingSliderInfo(int32_t n);
  // The input count set to n, then the redraw.
  void SetInputNum(int32_t n);
  void OnSliderChanged();
  void OnDragFinished();
  void ShowMaterialWindow(bool on);

  // ---- forging ----
  void LoadForgeWindowInfo(const ExclusiveWeaponPtr& weapon);
  bool CheckIsForgeMaterialsEnough() const;
  void GotoGetItem(const std::string& name, int32_t count);
  // The fast-forge price of the current weapon now.
  int32_t GetTotalCost() const;
  // The price for a time left and a price per minute: per started minute, the seconds clamped to
  // the 32-bit range and the product clamped to the positive 32-bit range.
  static int32_t FastForgeCost(int64_t restMs, int32_t perMinute);
  // The countdown text of a time left, "hh:mm:ss".
  static std::string CountdownText(int64_t restMs);

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject*);
  void OnRuleBtnNimblyClick(plat::SceneObject*);
  void OnRuleCloseNimblyClick(plat::SceneObject*);
  void OnQuenchingBtnNimblyClick(plat::SceneObject*);
  void OnCloseQuenchingMaterialWindowBtnNimblyClick(plat::SceneObject*);
  void OnShadeNimblyClick(plat::SceneObject* s) { OnCloseQuenchingMaterialWindowBtnNimblyClick(s); }
  void OnSweepBtnNimblyClick(plat::SceneObject*) { SetInputNum(1); }
  void OnReduceBtnNimblyClick(plat::SceneObject*);
  void OnAddBtnNimblyClick(plat::SceneObject*);
  void OnConfirmQuenchingBtnNimblyClick(plat::SceneObject*);
  void OnForgeBtnNimblyClick(plat::SceneObject*);
  void OnFastForgeBtnNimblyClick(plat::SceneObject*);
  void OnForgeCompleteBtnNimblyClick(plat::SceneObject*);

 private:
  plat::Routine ShowForgeCutdownTime();
  plat::Routine SuccessAnimation(bool showGain, int32_t gain);
  void StartCountdown();
  void StopCountdown();
  void ShowSelectedCamera(bool on);
  void MakeCameras();
};
