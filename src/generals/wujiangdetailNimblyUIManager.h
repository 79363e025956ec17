#pragma once
// The general detail window "ui_win_wujiangdetail": one owned general at a time with its 3D model,
// values, attribute breakdown and hint dots, the list of owned generals with swipes between them,
// its pages (1 potions, 2 star-up, 3 kill levels, 4 destinies) with their locks, the shared
// refresh that every action ends with, and the growth actions (potions, kill levels, the skill
// panel, the weapon upgrade and equipment level-up panels through WuJiangDetailSeams, the weapon
// swap, the neighbouring growth windows; wujiangdetailNimblyUIManagerGrowth.cpp).
//
// Widgets by position in the window's WidgetLists:
//   labels   0 wuJiangNameLabel, 1 detail_level, 2 detail_exp, 3 detail_fight, 4 detail_life,
//            5 detail_hurt, 6 detail_normalDefense, 7 detail_magicDefense, 8 detail_hitRate,
//            9 detail_dodge, 10 detail_crit, 11 detail_defCrit, 12 pos, 13 qualityLv, 14 hurtDespL,
//            15 starUpL, 16 fightAdd, 17 percent, 18 to 26 the nine grade labels
//   sprites  0 detail_country, 1 detail_talent, 2 detail_pos, 3 qualityIcon, 4 lockSprite, 5 Sworn
//   objects  0 jingyanWindow, 1 btnWindow, 2 starUpWindows, 3 windows, 4 detailObj, 5 killTblObj,
//            6 KillPanel, 7 wujiangAttributeDetail, 8 fightAddPanel, 9 wujiangTitle, 10 killTitleObj,
//            11 the general list, 12 the potion list, 13 the destiny list, 14 the swipe area,
//            15 leftFX, 16 rightFX, 17 killPanel, 18 success, 19 Favorability_panel,
//            20 Favorability_Btn, 21 Sworn_Btn, 22 starUpLockObj, 23 killLockObj, 24 descendantBtn,
//            25 the page table, 26 killSuccess, 27 uiFx (UI3DFX), 28 Sworn_Panel (the bond offer),
//            29 swornResult (the bond result), 30 anifx (UI3DFX of the bond result)
// The favour panel and the bond offer have WidgetLists of their own: labels 0 and 1 (and the
// favour panel's sliders 0). The kill page (object 6) carries the kill panel.
//   labels   27 killDesp, 28 killAddVal1, 29 killAddVal2, 30 killBeforFight, 31 killAfterFight
//   panels   0 killPanel, 1 killSkeletonPanel
//   skeletons 0 killSuccessFx
//   hints    the twelve dots in WuJiangHintDots order: wuJiangLevelupHint, levelupHit,
//            weaponBreakupHint, skillLevelupHint, fightSoulHint, horseHit, bookHit,
//            ExclusiveForgeHit, startupHit, killHit, destinyHit, magicWeaponHit
//   buttons  0 to 8 the growth buttons (levelupBtn ... magicWeaponBtn), 9 startUpbtn, 10 killBtn
//   stars, backStars  seven each
//   sliders  0 detail_expSlider, 1 Favorability_Slider
//   textures 0 background, 1 BrgTexture
// The breakdown panel (object 7) has its own WidgetLists whose labels follow kBreakdownLabels.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "ui/UIManager.h"

struct NimblyWuJiang;
struct NimblyWuJiangInitResp;
struct WuJiangBase;
struct NimblyDestiny;
struct WuJiangDetailAddAttribute;
struct ExclusiveWeaponsAttributeResp;
class WuJiangDetailWuJiangList;
class NimblyDestinyList;
class YaoShuiPropList;
class UIPageTable;
class FingerMove;
class UI3DFX;
class wujiangkillNimblyUIManager;
struct NimblyYaoShuiItem;
struct NimblyLockWuJiangResp;
struct UseGiftResp;
struct NimblyUpgradeWuJiangKillResp;
namespace plat::ui {
class Panel;
class SkeletonAnimation;
}  // namespace plat::ui

class wujiangdetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_wujiangdetail";
  static constexpr const char* kGroup = "WuJiangDetail";
  static constexpr const char* kCameraName = "cfwWuJiangDetailCam";
  static constexpr const char* kIdleRoutine = "DoAni";
  static constexpr int kGradeLabels = 9;
  static constexpr int kStars = 7;
  // More generals than this play the list arrows.
  static constexpr size_t kArrowThreshold = 7;

  // ---- state ----
  std::shared_ptr<NimblyWuJiangInitResp> initResp;
  std::shared_ptr<ExclusiveWeaponsAttributeResp> exclusiveWeaponsResp;
  // The window's copy of the added-attribute reply (its nine parts).
  std::shared_ptr<WuJiangDetailAddAttribute> addAttribute;
  int32_t depth = 0;
  bool hideSubmit = false;
  int32_t checkIndex = 0;
  int32_t pageIndex = 0;
  int64_t oldFightVal = 0;
  bool showKillUpFinished = false;
  bool canShowCloth = false;
  std::function<void()> UpdateValue;
  plat::LiveRef<plat::SceneObject> obj;
  plat::LiveRef<plat::SceneObject> cfwCam;
  // The stage reached when the window was opened; the page locks read it.
  int32_t openedStage = 0;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> wuJiangNameLabel, detail_level, detail_exp, detail_fight, detail_life, detail_hurt,
      detail_normalDefense, detail_magicDefense, detail_hitRate, detail_dodge, detail_crit, detail_defCrit, pos,
      qualityLv, hurtDespL, starUpL, fightAdd, percent;
  std::vector<plat::LiveRef<plat::ui::Label>> grateInfoLabels;
  plat::LiveRef<plat::ui::Sprite> detail_country, detail_talent, detail_pos, qualityIcon, lockSprite, Sworn;
  plat::LiveRef<plat::SceneObject> jingyanWindow, btnWindow, starUpWindows, windows, detailObj, killTblObj, KillPanel,
      wujiangAttributeDetail, fightAddPanel, wujiangTitle, killTitleObj, leftFX, rightFX, killPanel, success,
      Favorability_panel, Favorability_Btn, Sworn_Btn, starUpLockObj, killLockObj, descendantBtn;
  std::vector<plat::LiveRef<plat::SceneObject>> hints;
  std::vector<plat::LiveRef<plat::SceneObject>> growthButtons;
  plat::LiveRef<plat::SceneObject> startUpbtn, killBtn;
  std::vector<plat::LiveRef<plat::SceneObject>> stars, backStars;
  plat::LiveRef<plat::ui::Slider> detail_expSlider, Favorability_Slider;
  plat::LiveRef<plat::ui::Texture> background, BrgTexture;
  std::vector<plat::LiveRef<plat::ui::Label>> breakdownLabels;
  plat::LiveRef<WuJiangDetailWuJiangList> wuJiangList;
  plat::LiveRef<NimblyDestinyList> destinyList;
  plat::LiveRef<YaoShuiPropList> yaoshuiList;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<FingerMove> fingerMove;
  plat::LiveRef<plat::ui::Label> killDesp, killAddVal1, killAddVal2, killBeforFight, killAfterFight;
  plat::LiveRef<plat::ui::Panel> killPanelDepth, killSkeletonPanel;
  plat::LiveRef<plat::SceneObject> killSuccess;
  plat::LiveRef<plat::ui::SkeletonAnimation> killSuccessFx;
  plat::LiveRef<UI3DFX> uiFx;
  // The skill, fight-soul, weapon upgrade and equipment level-up sub-panels once created, reused
  // afterwards.
  plat::LiveRef<plat::SceneObject> skillUpObj;
  plat::LiveRef<plat::SceneObject> fightSoulObj;
  plat::LiveRef<plat::SceneObject> weaponUpObj;
  // The star-up and destiny level-up panels once created (through WuJiangDetailSeams).
  plat::LiveRef<plat::SceneObject> starUpObj;
  plat::LiveRef<plat::SceneObject> destinyUpObj;
  plat::LiveRef<plat::SceneObject> equipUpObj;
  // The horse panel once created (through WuJiangDetailSeams).
  plat::LiveRef<plat::SceneObject> horseObj;
  // The book technique panel once created (through WuJiangDetailSeams).
  plat::LiveRef<plat::SceneObject> bookTechObj;
  // The kill panel on the kill page.
  plat::LiveRef<wujiangkillNimblyUIManager> wujiangkillUIManager;
  // The bond offer, the bond result and its effect.
  plat::LiveRef<plat::SceneObject> Sworn_Panel, swornResult;
  plat::LiveRef<UI3DFX> anifx;
  // The weapon swap's shared state: hands done, hands waited for, the new weapon loaded.
  struct WeaponUpState {
    int32_t finishedHands = 0;
    int32_t waitHands = 0;
    bool loaded = false;
  } weaponUp;

  // ---- window steps ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  static void NimblyCheckAssets(std::vector<std::string>& list);

  // ---- pages ----
  void OnPageChanged(int32_t index, plat::SceneObject* page);
  void OnStarupNimblyClickBack(int32_t page);
  void NimblyLoadYaoShui(const std::shared_ptr<NimblyWuJiangInitResp>& resp);
  // Destinies that can level up first, then by id.
  static std::vector<std::shared_ptr<NimblyDestiny>>& SortDestinyList(std::vector<std::shared_ptr<NimblyDestiny>>& d);
  // The destiny page's list: the current general's destinies, sorted, shown from the start.
  void NimblyLoadDestinyList();

  // ---- navigation ----
  void NimblyLoadWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& generals, const std::string& name);
  int32_t NimblyFindIndex(const std::string& name) const;
  void MoveBefore();
  void MoveNext();
  void NimblyOnDetail(const std::shared_ptr<WuJiangBase>& summary);
  void NimblyUpdateWuJiangInfo(const std::string& name);

  // ---- the 3D model ----
  // Cells 0, 10 and 11 of the general's "mainAni" row, each when not empty.
  static std::vector<std::string> ActionsOf(const std::string& name);
  void NimblyLoad3D(const std::shared_ptr<NimblyWuJiang>& general);
  plat::Routine DoAni(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> actions);
  static void NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& actions);

  // ---- values ----
  void NimblyLoadDetailValue(const std::shared_ptr<NimblyWuJiang>& general);
  void NimblyLoadDetail(const std::shared_ptr<NimblyWuJiang>& general);
  // Hands the general to the open sub-panels.
  void NimblyLoadOtherDetail(const std::shared_ptr<NimblyWuJiang>& general);
  void NimblyloadFavorability(const std::shared_ptr<NimblyWuJiang>& general);
  void NimblyLoadDetailAddVal(const NimblyWuJiang& general);
  void NimblyLoadHint(const NimblyWuJiang& general);
  void NimblyLoadBtns();
  void NimblyLoadIsHideBtn();
  static void NimblyLoadBtn(plat::SceneObject* button, bool enabled);
  static void NimblyEnableBtn(plat::SceneObject* button);
  static void NimblyDisableBtn(plat::SceneObject* button);

  // ---- inner windows and refresh ----
  void NimblyChangeWindow(bool active);
  void NimblySetActiveWindow(plat::SceneObject* window, bool active);
  // Hides every open sub-panel that exists and is active: the skill, fight-soul, weapon upgrade and
  // equipment level-up panels (the star-up panel is not built here yet).
  void NimblyHideObj();
  void NimblyPropUpdate();
  void NimblyShowFightAdd();
  plat::Routine FightAdd(int64_t newFight);
  void NimblyClickBackground() {}

  // ---- growth actions ----
  // Potions: the potion window by its gate; one potion of a kind; one click or automatic.
  void ClickLevelup();
  void NimblyLevelUp(int32_t yaoShuiId);
  void NimblyWujiangLevelUP(bool automatic);
  void OnYaoShuiNimblyClick(const std::shared_ptr<NimblyYaoShuiItem>& kind);
  void NimblyNimblyOnYaoShuiAdd(const std::shared_ptr<NimblyYaoShuiItem>& kind);
  plat::Routine ShowLevelUpSuccess();
  // The growth panels and windows, each behind its gate. NimblyWeaponup opens the weapon upgrade
  // panel on the weapon slot through WuJiangDetailSeams; NimblyEquipup opens the equipment level-up
  // panel on the weapon slot, without a gate, over the window's own object, and hides the value
  // panel detailObj while it shows.
  void NimblyStarup();
  void NimblyWeaponup();
  void NimblyEquipup();
  void NimblySkillup();
  void NimblyClickFightSoul();
  void HorseClick();
  // Kill levels.
  bool NimblyHasKillItem() const;
  void NimblyKillUp();
  void NimblyAfterKillUp(const NimblyUpgradeWuJiangKillResp& r, int32_t levelBefore, int32_t fightBefore);
  static void NimblySetVal(int32_t value, const std::string& key, int32_t& counter, std::string& column1,
                           std::string& column2);
  plat::Routine ShowKillLevelUp();
  void NimblyShowWuJiangKill();
  void OnAddNimblyClick(const std::shared_ptr<NimblyYaoShuiItem>& kind);
  // The weapon swap after the equipment panel changed the weapon.
  void NimblyAfterWeaponUp();
  // The general list's break-up effect on the selected row, after an equipment break-up.
  void NimblyPlayWujiangBreakUpFx();
  plat::Routine PlayWeaponUp();
  plat::Routine PlayWeaponUpFx(plat::LiveRef<plat::SceneObject> pivot, std::function<void()> onFinish);
  void OnDestinyDetailClick(const std::shared_ptr<NimblyDestiny>& destiny);
  // The destiny level-up panel's refresh: that destiny's row again, the fight gain, the values.
  void RefreshDestinyList(const std::shared_ptr<NimblyDestiny>& destiny);
  // The star-up panel's update after a star-up: the model's star effects again, then the star-up
  // effect under the model and its sound.
  void NimblyAfterStarUp();
  // The star-up panel's call: false hides the value panel; true shows it and refreshes.
  void NimblyOnPanelActive(bool active);

  // Loads the kill panel with the current record.
  void NimblyLoadKillPanel();

  // ---- formation, lock, bonds and other windows (wujiangdetailNimblyUIManagerBonds.cpp) ----
  // The confirm action of the formation window: [general names, wise-skill ids].
  void NimblyChangeFormation(const plat::ValueArray& names);
  // The formation window's update callback after its own changes.
  void OptimizeFormationFinished();
  void NimblyLockWuJiang();
  void NimblyAfterLock(const NimblyLockWuJiangResp& r);
  void NimblyUpdateSwornInfo(const std::shared_ptr<UseGiftResp>& reply);
  void NimblyUpdatePrestigeInfo();
  void NimblyShowSworn();
  // Shows the bond result: texture, effect and the text written out, then the sworn window 3 s
  // after the last character.
  plat::Routine ShowAni();
  // Empties the label, then appends the text one character every 0.1 s of game time.
  plat::Routine ShowTitle(plat::LiveRef<plat::ui::Label> label, std::string text);
  // The summary of the shown general in the window's list, or null.
  std::shared_ptr<WuJiangBase> SelectedSummary() const;

  // ---- tutorial conditions ----
  bool ShowHint(plat::SceneObject*) const { return canShowCloth; }
  bool ShowHintKill(plat::SceneObject*) const { return showKillUpFinished; }
  bool NimblyShowSkillHint(plat::SceneObject*) const;
  // The weapon upgrade panel's own hint flag (its ShowHint); and, while that panel's object is
  // active in the scene, whether the panel reports itself shown (its NimblyisShow). Both false
  // without the panel's seams.
  bool ShowHintWeaponUp(plat::SceneObject*) const;
  bool NimblyShowBreakHint(plat::SceneObject*) const;

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject*);
  void OnwujiangdetailBtnNimblyClick(plat::SceneObject*);
  void OnCloseExpAddNimblyClick(plat::SceneObject*);
  void OnCloseAttributeDetailNimblyClick(plat::SceneObject*);
  void OnBackgroundNimblyClick(plat::SceneObject*) {}
  void OnLevelupNimblyClick(plat::SceneObject*);
  void OnLevelUpOneBtnNimblyClick(plat::SceneObject*) { NimblyWujiangLevelUP(false); }
  void OnautoLevelUpBtnNimblyClick(plat::SceneObject*) { NimblyWujiangLevelUP(true); }
  void OnStarupNimblyClick(plat::SceneObject*) { NimblyStarup(); }
  void OnBreakupNimblyClick(plat::SceneObject*);
  void OnEquipupNimblyClick(plat::SceneObject*) { NimblyEquipup(); }
  void OnSkillupNimblyClick(plat::SceneObject*) { NimblySkillup(); }
  void OnFightSoulNimblyClick(plat::SceneObject*) { NimblyClickFightSoul(); }
  void OnSoulBtnNimblyClick(plat::SceneObject*);
  void OnKillUpBtnNimblyClick(plat::SceneObject*) { NimblyKillUp(); }
  void OnKillUpDetailBtnNimblyClick(plat::SceneObject*);
  void OnCloseWujiangkillDetailNimblyClick(plat::SceneObject*);
  void OnKillCloseNimblyClick(plat::SceneObject*);
  void OnKillStretchNimblyClick(plat::SceneObject* sender) { OnKillCloseNimblyClick(sender); }
  void OnExclusiveForgeBtnNimblyClick(plat::SceneObject*);
  void OnBookBtnNimblyClick(plat::SceneObject*);
  void OnHorseBtnNimblyClick(plat::SceneObject*) { HorseClick(); }
  void OnMagicWeaponBtnNimblyClick(plat::SceneObject*);
  void OnShowSkillBtnNimblyClick(plat::SceneObject*);
  void OnFormationBtnNimblyClick(plat::SceneObject*);
  void OnLockWuJiangNimblyClick(plat::SceneObject*) { NimblyLockWuJiang(); }
  void OnFavorability_BtnNimblyClick(plat::SceneObject*);
  void OnCloseFavorability_BtnNimblyClick(plat::SceneObject*);
  void OnGift_BtnNimblyClick(plat::SceneObject*);
  void OnSworn_BtnNimblyClick(plat::SceneObject*) { NimblyShowSworn(); }
  void OnSureSworn_BtnNimblyClick(plat::SceneObject*);
  void OnCancelSworn_BtnNimblyClick(plat::SceneObject*);
  void OnWujiangInhertBtnNimblyClick(plat::SceneObject*);
  void OnDescendantBtnNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

  // The current general's record (initResp's detail), null before the first load.
  std::shared_ptr<NimblyWuJiang> Current() const;

 private:
  void BindWidgets();
  void ReturnAfterFailure();
  // Shows and plays the two list arrows, or stops and hides them.
  void PlayArrows(bool on);
};

namespace generals {
// Makes "wujiangdetailNimblyUIManager" known by name, with the effect slots its assets hold.
void RegisterWuJiangDetailWindow();
}  // namespace generals
