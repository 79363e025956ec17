#pragma once
// The weapon upgrade sub-panel "ui_win_weaponupgrade" of the general detail window: three tabs
// choose the weapon, cloth or accessory of the general shown; the selected piece shows its
// attributes, its level line with the silver price of the next level and three level-up buttons
// (one level, automatic, all slots), and while it can still break up, its two break-up materials
// and the two break-up buttons. After a level-up that succeeded the attributes count up from the
// old values over half a second of real time and the gains show for two seconds. Buttons whose
// action is not possible only look disabled: a click runs the check that tells the player why.
// A break-up that succeeded counts up too, then plays the weapon-up display of the detail window
// (weapon) or the success sound (cloth, accessory); when the general's own break level rose with
// it, the general break-up popup follows: the portrait before and after, the fight value before
// and after, the skill the new break level unlocks, and the effect of its break level. The popup's
// backdrop takes no click during its entrance and effect; a click on it afterwards closes it.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   clicks   1 breakUpNimblyClick, 2 weaponNimblyClick, 3 clothNimblyClick, 4 accessoryNimblyClick,
//            5 successStretchNimblyClick, 6 onBack, 7 levelUP, 8 autoLevelup, 9 allLevelup,
//            10 allBreakUp
//   objects  0 to 2 the tabs weapon, cloth, accessory (NimblyEquipItemProp), 3 before_item
//            (NimblyEquipItem), 4 and 5 the two materials (NimblyUseMatPropItem), 6 matWindow,
//            7 afterProp, 8 hint, 9 beforeDesp, 10 beforeVal, 11 equipUpObj, 12 maxlevelUp,
//            13 allLevelupBtn, 14 allBreakUpBtn, 15 success, 16 shadow, 17 stretch, 18 tip,
//            19 skillObj
//   buttons  0 levelupBtn, 1 autoLevelupBtn, 2 breakupBtn
//   labels   0 to 3 before_life, before_hurt, before_normalDefense, before_magicDefense,
//            4 to 7 after_life, after_hurt, after_normalDefense, after_magicDefense, 8 curLevel,
//            9 needSilver, 10 skillName, 11 skillDesp, 12 beforFight, 13 afterFight
//   sprites  0 fromIcon, 1 fromFrame, 2 toIcon, 3 toFrame, 4 successBackground, 5 skillIcon
//   skeletons 0 successFx (its own panel, when it has one, is raised with the others)
//   effects  0 breakUpFx
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/WuJiangDetailUIBase.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"

struct NimblyEquipment;
struct NimblyEquipAttrDetail;
struct NimblyUseMaterial;
struct NimblySkill;
struct NimblySysInfo;
class NimblyEquipItem;
class NimblyEquipItemProp;
class NimblyUseMatPropItem;
class UI3DFX;

class WeaponUpgradeNimblyUIManager : public WuJiangDetailUIBase<WeaponUpgradeNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_weaponupgrade";
  static constexpr const char* kCountUpRoutine = "ShowCurValue";
  // The count-up's length and how long the gains stay afterwards (real time).
  static constexpr float kCountUpSeconds = 0.5f;
  static constexpr float kGainSeconds = 2.0f;
  static constexpr const char* kForgeSound = "sound_forge";
  static constexpr const char* kItemSourceWindow = "ui_win_dropguide";
  // Button sprites: the level-up and break-up buttons, and the three all-slot and automatic ones.
  static constexpr const char* kEnabledSprite = "ui_com_anniu4";
  static constexpr const char* kDisabledSprite = "ui_com_anniu2";
  // Local x of the selected piece and the two current-attribute columns.
  static constexpr float kBeforeItemX = 0;
  static constexpr float kBeforeDespX = -113;
  static constexpr float kBeforeValX = 43;
  // The break-up side's sequences, started by name on the panel.
  static constexpr const char* kWeaponSuccessRoutine = "ShowWeaponSuccess";
  static constexpr const char* kEquipSuccessRoutine = "ShowEquipSuccess";
  static constexpr const char* kWuJiangUpRoutine = "ShowWuJiangUp";
  static constexpr const char* kBreakRoutine = "WujiangBreak";
  // The weapon sequence's wait (game time), the cloth and accessory sequence's (real time), the
  // popup's entrance (real time) and its break-level effect (game time).
  static constexpr float kWeaponSuccessSeconds = 0.2f;
  static constexpr float kEquipSuccessSeconds = 0.5f;
  static constexpr float kEntranceSeconds = 0.5f;
  static constexpr float kBreakEffectSeconds = 1.4f;
  static constexpr const char* kSucceedSound = "music_succeed";
  static constexpr const char* kBreakUpSound = "sound_gongxi_shengjie";
  // The popup's background height and the tip's local y, without and with the skill part.
  static constexpr int kShortHeight = 284;
  static constexpr int kSkillHeight = 390;
  static constexpr float kShortTipY = -123;
  static constexpr float kSkillTipY = -235;

  // ---- widgets, in order ----
  plat::LiveRef<NimblyEquipItemProp> weapon, cloth, accessory;
  plat::LiveRef<NimblyEquipItem> before_item;
  plat::LiveRef<plat::ui::Label> before_life, before_hurt, before_normalDefense, before_magicDefense;
  plat::LiveRef<plat::ui::Label> after_life, after_hurt, after_normalDefense, after_magicDefense;
  plat::LiveRef<plat::ui::Label> curLevel, needSilver;
  plat::LiveRef<plat::SceneObject> levelupBtn, autoLevelupBtn, allLevelupBtn, allBreakUpBtn, breakupBtn;
  std::vector<plat::LiveRef<NimblyUseMatPropItem>> materials;
  plat::LiveRef<plat::SceneObject> matWindow, afterProp, hint, beforeDesp, beforeVal, equipUpObj, maxlevelUp;
  plat::LiveRef<plat::SceneObject> success, shadow, stretch, tip, skillObj;
  plat::LiveRef<plat::ui::SkeletonAnimation> successFx;
  plat::LiveRef<plat::ui::Sprite> fromIcon, fromFrame, toIcon, toFrame, successBackground, skillIcon;
  plat::LiveRef<plat::ui::Label> skillName, skillDesp, beforFight, afterFight;
  plat::LiveRef<UI3DFX> breakUpFx;
  plat::LiveRef<plat::SceneObject> breakUpNimblyClick, weaponNimblyClick, clothNimblyClick, accessoryNimblyClick,
      successStretchNimblyClick, onBack, levelUP, autoLevelup, allLevelup, allBreakUp;

  // ---- state ----
  int32_t equipType = 0;
  // The selected piece's attributes as the last binding showed them.
  std::shared_ptr<NimblyEquipAttrDetail> beforeEquip;
  int32_t oldFightVal = 0;
  std::function<void()> afterWeaponUp;
  std::function<void()> playWuJiangBreakUpFx;
  bool hintable = false;
  // The class-wide state: showFinished, cleared by every opening and set when the player closes a
  // general break-up popup. Start-up empties it at every logout.
  struct Statics {
    bool showFinished = false;
  };
  static Statics& statics();
  static void ResetStatics();
  // The detail window's hint queries: showFinished; and whether the panel is on screen with a
  // popup that has finished its entrance (hintable) and no popup showing.
  static bool ShowHint() { return statics().showFinished; }
  bool NimblyisShow() const;

  // Opens the panel (created under parent on first use, else obj reused) for the general on the
  // slot, keeps the detail window's two hooks, and hands the panel object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   int32_t equipType, std::function<void()> update, std::function<void()> afterWeaponUp,
                   std::function<void()> playWuJiangBreakUpFx, std::function<void(plat::SceneObject*)> cacheObj);
  using WuJiangDetailUIBase::ChangeWuJiang;

  void SetUp() override;
  // The slot, the hidden popup, the receivers, the base's opening, then the depths above the
  // detail window's: panel + 19, successPanel + 20, the success animation's panel + 22.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  // NimblyBindValue, then the tabs.
  void NimblyLoadValue() override;
  // NimblyLoadValue, the detail window's refresh, then the currency bar.
  void NimblyUpdateValue();

  // ---- the selected slot ----
  std::shared_ptr<NimblyEquipment> NimblyCurEquip() const;
  std::string NimblyCurEquipName() const;
  std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>> NimblyCurMat() const;

  // ---- predicates of the level-up side ("equipup") ----
  bool unlockEquipup() const;
  bool unlockLevelIdEquipup() const;
  bool notEquipupMaxLevel() const;
  bool NimblyNotAllEquipMaxLevel() const;
  bool canEquipUpEquipup() const;
  bool canAllEquipUp() const;
  // The lowest level of the three pieces, and the lowest of their next-level prices.
  int32_t NimblyCheckAllEquipLevel() const;
  int32_t NimblyCheckAllNextMoney() const;

  // ---- predicates of the break-up side ("weaponup") ----
  bool NimblyunlockWeapon() const;
  bool NimblyunlockLevelId() const;
  bool NimblynotMaxLevel() const;
  bool NimblymatEnough() const;
  bool NimblybreakLevelNotTooHigh() const;
  bool NimblyunlockCurrentLevel() const;
  bool NimblycanUpgrade() const;
  bool NimblyNotAllMaxBreakLevel() const;
  bool NimblyAllMatEnough() const;
  bool NimblyUnlockAllLevel() const;
  bool NimblyCanAllUpgrade() const;
  // The general level the selected slot's next break-up needs; the lowest of the three slots'.
  int32_t NimblynextBreakupLevel() const;
  int32_t NimblyAllNextBreakUpLevel() const;
  // The lowest break level of the three pieces.
  int32_t NimblyAllEquipBreakLevel() const;

  // The level-up precheck (one slot or all): each refusal a toast, and false.
  bool CheckEquipUp(bool isAll);
  // The break-up precheck (one slot or all): each refusal a toast, and false. The materials are
  // not checked (the break-up button's look shows them; the server refuses a shortage).
  bool NimblyCheckUpgrade(bool isAll);

  // ---- actions ----
  void OnweaponNimblyClick(plat::SceneObject*) { SelectSlot(0); }
  void OnclothNimblyClick(plat::SceneObject*) { SelectSlot(1); }
  void OnaccessoryNimblyClick(plat::SceneObject*) { SelectSlot(2); }
  void OnLevelupNimblyClick(plat::SceneObject*);
  void OnAutoLevelupNimblyClick(plat::SceneObject*);
  void OnAllLevelUpNimblyClick(plat::SceneObject*);
  // Break up the selected piece or every piece; the popup's close.
  void OnBreakupNimblyClick(plat::SceneObject*);
  void OnAllBreakUpNimblyClick(plat::SceneObject*);
  void OnSuccessCloseNimblyClick(plat::SceneObject*);
  // Opens the item-source window over the current window for a material, with NimblyUpdateValue
  // as its refresh.
  void NimblyDoAddMaterial(const std::shared_ptr<NimblyUseMaterial>& mat);

  // ---- display ----
  void NimblyBindValue();
  void NimblyLoadTab();
  void NimblyCalcPosition(bool isMaxLevel);
  void NimblyCalcEquipPosition(bool isMaxLevel);
  // Empties the four gain labels, or shows "+" and after - before for each.
  void NimblyShowAddValue(bool show, const NimblyEquipAttrDetail* before = nullptr,
                          const NimblyEquipAttrDetail* after = nullptr);
  // The count-up after a success (see the header's opening).
  plat::Routine ShowCurValue();
  void StartCountUp();

  // ---- after a break-up ----
  // The weapon: the window's weapon-up display and refresh, then after 0.2 s the popup (wuJiangUp)
  // or the cover goes. The cloth or accessory: the success sound, then after 0.5 s of real time the
  // same.
  plat::Routine ShowWeaponSuccess(bool wuJiangUp);
  plat::Routine ShowEquipSuccess(bool wuJiangUp);
  // The general break-up popup: its entrance over 0.5 s of real time with the backdrop's collider
  // off, then the animation, the window list's break-up effect and the break-level effect.
  plat::Routine ShowWuJiangUp();
  // The effect of the general's new break level, then after 1.4 s its head frame and the
  // backdrop's collider on again.
  plat::Routine WujiangBreak();
  // The popup's contents: portraits with the frames of the break level before and after, the fight
  // values, and the skill the new break level unlocks (the short popup without one).
  void NimblyBindSuccessValue();
  // The break-level effect: "fx_ui_zb_jj1" for 1 to 3, "_jj2" 4 to 7, "_jj3" 8 to 12, "_jj4" from
  // 13; none below 1.
  static std::string BreakFxName(int32_t breakLevel);
  // The skill a break level unlocks (unlockSkill0 the active skill, unlockSkill1 and 2 the
  // automatic ones, tested in that order); null for none.
  static std::shared_ptr<NimblySkill> UnlockedSkill(const NimblyWuJiang& wuJiang, const NimblySysInfo& sys,
                                                    int32_t breakLevel);

 private:
  void SelectSlot(int32_t slot);
  void ShowAttributes(int32_t life, int32_t hurt, int32_t normalDefense, int32_t magicDefense);
  // Shows the outcome of a level-up reply: a refusal's toast, or, while the panel object is
  // active, the count-up, the success toast and the new values.
  void AfterLevelUp(int32_t status, bool countUpFirst);
  // Shows the outcome of a break-up reply (see NimblyCheckUpgrade's actions).
  void AfterBreakUp(int32_t status);
  void SendBreakUp(bool isAll);
  void SetShadowCollider(bool on);
};

// Makes the panel and its widgets usable in layout templates, and fills the detail window's seams
// for the panel (WuJiangDetailSeams).
void RegisterEquipmentPanels();
