#pragma once
// The equipment level-up sub-panel "ui_win_equipupgrade" of the general detail window: three tabs
// choose the weapon, cloth or accessory of the general shown; the selected piece shows itself now
// and after its next level side by side, the silver price of that level, and three buttons: one
// level, automatic, and every slot automatically. A success plays the forging sequence
// "ShowSuccess" (the forge, then the success display growing in) and binds again when it ends; a
// tab change and the one-slot buttons stop a running sequence first. Buttons whose action is not
// possible only look disabled: a click runs the check that tells the player why; the all-slot
// button has no check of its own and leaves the refusals to the server.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   clicks   1 levelUpNimblyClick, 2 autoLevelUpNimblyClick, 3 autoLevelUpAllEquipNimblyClick,
//            4 weaponNimblyClick, 5 clothNimblyClick, 6 accessoryNimblyClick
//   objects  0 to 2 the tabs weapon, cloth, accessory (NimblyEquipItemProp), 3 before_item,
//            4 after_item (NimblyEquipItem), 5 success, 6 successShadow, 7 stretch, 8 beforeDesp,
//            9 beforeVal, 10 afterProp, 11 hint, 12 silverObj
//   buttons  0 levelupBtn, 1 autoLevelupBtn
//   labels   0 to 3 before_life, before_hurt, before_normalDefense, before_magicDefense,
//            4 to 7 after_life, after_hurt, after_normalDefense, after_magicDefense, 8 silver
//   effects  0 successFx, 1 procFx, 2 procFxEnd
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "generals/WuJiangDetailUIBase.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"

struct NimblyEquipment;
struct NimblyEquipAttrDetail;
class NimblyEquipItem;
class NimblyEquipItemProp;
class UI3DFX;

class EquipUpgradeNimblyUIManager : public WuJiangDetailUIBase<EquipUpgradeNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_equipupgrade";
  static constexpr const char* kSuccessRoutine = "ShowSuccess";
  static constexpr const char* kForgeSound = "sound_forge";
  static constexpr const char* kSucceedSound = "music_succeed";
  // The forge's wait (game time), then the success display's growth and how long it stays at its
  // full size (real time).
  static constexpr float kForgeSeconds = 0.7f;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kSuccessScale = 1.2f;
  // Local x of the current piece and its two columns below the highest level and at it.
  static constexpr float kBeforeItemX = -88, kBeforeItemMaxX = 0;
  static constexpr float kBeforeDespX = 0, kBeforeDespMaxX = 55;
  static constexpr float kBeforeValX = 45, kBeforeValMaxX = 135;

  // ---- widgets, in order ----
  plat::LiveRef<NimblyEquipItemProp> weapon, cloth, accessory;
  plat::LiveRef<NimblyEquipItem> before_item, after_item;
  plat::LiveRef<plat::ui::Label> before_life, before_hurt, before_normalDefense, before_magicDefense;
  plat::LiveRef<plat::ui::Label> after_life, after_hurt, after_normalDefense, after_magicDefense;
  plat::LiveRef<plat::ui::Label> silver;
  plat::LiveRef<plat::SceneObject> levelupBtn, autoLevelupBtn;
  plat::LiveRef<plat::SceneObject> levelUpNimblyClick, autoLevelUpNimblyClick, autoLevelUpAllEquipNimblyClick,
      weaponNimblyClick, clothNimblyClick, accessoryNimblyClick;
  plat::LiveRef<plat::SceneObject> success, successShadow, stretch;
  plat::LiveRef<UI3DFX> successFx, procFx, procFxEnd;
  plat::LiveRef<plat::SceneObject> beforeDesp, beforeVal, afterProp, hint, silverObj;

  // ---- state ----
  int32_t equipType = 0;

  // Opens the panel (created under parent on first use, else obj reused) for the general on the
  // slot and hands the panel object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   int32_t equipType, std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj);
  using WuJiangDetailUIBase::ChangeWuJiang;

  void SetUp() override;
  // The slot, the hidden success display, shade and cover, the receivers, then the base's opening.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  // NimblyBindValue, then the tabs.
  void NimblyLoadValue() override;
  // The detail window's refresh, the currency bar, then NimblyLoadValue.
  void NimblyUpdateValue();
  // Stops the three effects and a running "ShowSuccess", hides the success display and the cover,
  // then NimblyUpdateValue.
  void NimblyStopFX();
  // NimblyUpdateValue, then the base's close. The detail window's value panel, hidden while the
  // panel shows, comes back first.
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) override;

  // ---- the selected slot ----
  std::shared_ptr<NimblyEquipment> CheckEquip() const;
  std::string CurEquipName() const;
  // The piece's attributes after its next level (nextLevelWeapon, nextLevelCloth,
  // nextLevelAccessory).
  std::shared_ptr<NimblyEquipAttrDetail> NextAttr() const;

  // ---- predicates ----
  bool Nimblyunlock() const;
  bool NimblyunlockLevelId() const;
  bool NimblynotMaxLevel() const;
  bool NimblycanEquipUp() const;
  // The level-up precheck: each refusal a toast, and false.
  bool NimblyCheckEquipUp();

  // ---- actions ----
  void OnweaponNimblyClick(plat::SceneObject*) { SelectSlot(0); }
  void OnclothNimblyClick(plat::SceneObject*) { SelectSlot(1); }
  void OnaccessoryNimblyClick(plat::SceneObject*) { SelectSlot(2); }
  void OnLevelupNimblyClick(plat::SceneObject*);
  void OnAutoLevelupNimblyClick(plat::SceneObject*);
  void OnAutoLevelupAllEquipNimblyClick(plat::SceneObject*);

  // ---- display ----
  void NimblyBindValue();
  void NimblyLoadTab();
  void NimblyCalcPosition(bool isMaxLevel);
  // The forging sequence after a success (see the header's opening).
  plat::Routine ShowSuccess();

 private:
  void SelectSlot(int32_t slot);
  // Starts "ShowSuccess" while the panel object is active.
  void StartSuccess();
};

// Makes the panel usable in layout templates and fills the detail window's seams for it
// (WuJiangDetailSeams).
void RegisterEquipUpgradePanel();
