#pragma once
// The horse panel "ui_win_Horse" of the general detail window: the horse the shown general rides,
// with its level, experience, stats, aptitudes, quality grade, break-up stars, role and talent
// description, the buttons of the panel's states and the links to the hunt, the bag's horse page,
// the where-to-get window and the quality rule. The panel object is made once per detail window and
// reused at every opening; each load goes back to the current state and fetches the player's horses
// ("initHorse") when none are held or HorsePanelState says they changed elsewhere.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   clicks   1 horse head, 2 feed, 3 re-roll tab, 4 talent, 5 equip, 6 change, 7 hunt, 8 bag,
//            9 where-to-get, 10 quality rule, 11 back
//   objects  0 horseMain, 1 horseStall, 2 CurHorsePanel, 3 eatHorsePanel, 4 consicePanel,
//            5 breakUpPanel, 6 horseSliderPanel, 7 horseTalentPanel, 8 the star row, 9 the big star,
//            10 talentUnOpen
//   labels   0 name, 1 level, 2 experience, 3 to 6 life, physical hurt, magic hurt, crit,
//            7 to 10 the four aptitudes in that order, 11 grade, 12 its copy, 13 role, 14 description,
//            15 the big star's number, 16 equipHorseBtnL, 17 the feed button's label
//   sprites  0 icon, 1 frame
//   sliders  0 experience, 1 to 4 the aptitude bars
//   buttons  0 feed, 1 re-roll tab, 2 equip, 3 change
// then the feeding and break-up panes and the success pop-up:
//   clicks   12 feed to the top, 13 feed once, 14 add material, 15 break up, 16 the pop-up's shadow
//   objects  11 to 14 the star rows and big stars before and after the break-up, 15 the fodder list
//   labels   18 to 23 the names, levels and grades before and after, 24 the material's name,
//            25 its count, 26 and 27 the big stars' numbers, 28 and 29 the pop-up's before and after
//   sprites  2 to 5 the icons and frames before and after, 6 and 7 the material's, 8 and 9 the
//            pop-up's icons
//   buttons  4 break up
//   skeletons 0 horseFx; effects 0 HorsebreakupFx
// and the list pane: objects 16 the horse list; pageTables 0 the tab bar horsePage;
// and the re-roll pane:
//   clicks   17 re-roll, 18 quick re-roll, 19 continue, 20 cancel, 21 save (or stop)
//   objects  17 horseConciseObj, 18 moneyConciseObj, 19 outHorseConciseBtns, 20 inHorseConciseBtns,
//            21 horseShtretch
//   labels   30 horseConciseNumL, 31 conciseMoneyL, 32 horseConciseBtnL; sprites 10 the item's icon
// and the talent pane:
//   clicks   22 refresh, 23 batch refresh, 24 continue, 25 keep, 26 drop
//   objects  22 refreshBtnsObj, 23 horseTalentRefreshObj, 24 the scroll cost, 25 the gold cost,
//            26 the lock cost, 27 to 30 the slot views, 31 to 34 the outcome views
//   labels   33 the scroll count, 34 the gold cost, 35 the lock cost
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generals/WuJiangDetailUIBase.h"
#include "generals/horses/HorseStallTabs.h"
#include "generals/horses/HorseTypes.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"

struct NimblyHorseItemVal;
struct NimblyFodder;
class NimblyHorseFodderList;
class NimblyHorseList;
class UIPageTable;
class UI3DFX;
struct NimblyHorseDetailPB;
struct NimblyHorseConciseResp;
struct NimblyInitHorseResp;
struct NimblyHorseTalentRefreshResult;
struct HorseTalentLockInfo;
class HorseTalentRow;
class HorseTalentInitProp;
class HorseTalentRefreshItem;

// The links of the horse panel into windows above its folder, filled by start-up.
struct HorsePanelLinks {
  // Selects the horse page of the bag window once it is the current window.
  std::function<void()> clickHorsePage;

  static HorsePanelLinks& Current();
  static void Reset();
};

class HorseNimblyUIManager : public WuJiangDetailUIBase<HorseNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_Horse";
  static constexpr const char* kNoPosTypeLog = "战马表PosType列 未填值";
  // The aptitude bars' animation, in real time.
  static constexpr float kBarSeconds = 0.3f;
  // The quality rule's kind in the rule view.
  static constexpr int32_t kQualityRuleType = 35;
  // The break-up button's looks and the material count's format (held, needed).
  static constexpr const char* kBreakEnabledSprite = "ui_com_anniu12";
  static constexpr const char* kBreakDisabledSprite = "ui_com_anniu8";
  static constexpr const char* kMatCountFormat = "[e52c2c]{0}[e2c9b7]/{1}[-]";
  static constexpr const char* kSuccessAnimation = "animation";
  static constexpr const char* kBreakupEffect = "HorsebreakupFx";
  // The list pane: the main pane slides this far aside over kSlideSeconds of real time; the
  // preview counts over kPreviewSeconds; its stat colours against the ridden horse.
  static constexpr float kSlideX = -200.0f;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kPreviewSeconds = 0.5f;
  static constexpr plat::Color kHigherColor{134.0f / 255.0f, 194.0f / 255.0f, 61.0f / 255.0f, 1.0f};
  static constexpr plat::Color kLowerColor{229.0f / 255.0f, 44.0f / 255.0f, 44.0f / 255.0f, 1.0f};

  // ---- widgets, in order ----
  plat::LiveRef<plat::SceneObject> horseHeadBtnClick, eatHorseBtnClick, consiceBtnClick, talentBtnClick,
      equipHorseBtnClick, changeHorseBtnClick, huntBtnClick, packageBtnClick, dropBtnClick, qualityRuleClick,
      backBtnClick;
  plat::LiveRef<plat::SceneObject> horseMain, horseStall, CurHorsePanel, eatHorsePanel, consicePanel, breakUpPanel,
      horseSliderPanel, horseTalentPanel, starRow, bigStar, talentUnOpen;
  plat::LiveRef<plat::ui::Label> horseName, level, expText, bigStarNum, equipHorseBtnL, eatHorseBtnL, quality,
      qualityCopy, role, desc;
  std::array<plat::LiveRef<plat::ui::Label>, 4> stats, aptitudes;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Slider> expBar;
  std::array<plat::LiveRef<plat::ui::Slider>, 4> aptitudeBars;
  plat::LiveRef<plat::SceneObject> eatHorseBtn, consiceBtn, equipHorseBtn, changeHorseBtn;
  plat::LiveRef<plat::SceneObject> horseDesObj;
  // Feeding and break-up.
  plat::LiveRef<plat::SceneObject> autoEatBtnClick, levelOnceBtnClick, addMatBtnClick, breakUpBtnClick, shadowClick;
  plat::LiveRef<plat::SceneObject> beforeStars, beforeBigStar, afterStars, afterBigStar, breakUpBtn;
  plat::LiveRef<plat::ui::Label> beforeName, afterName, beforeLevel, afterLevel, beforeGrade, afterGrade, matName,
      matCount, beforeBigNum, afterBigNum, successBefore, successAfter;
  plat::LiveRef<plat::ui::Sprite> beforeIcon, beforeFrame, afterIcon, afterFrame, matIcon, matFrame, successIcon1,
      successIcon2;
  plat::LiveRef<NimblyHorseFodderList> fodderList;
  plat::LiveRef<plat::ui::SkeletonAnimation> horseFx;
  plat::LiveRef<UI3DFX> HorsebreakupFx;
  // The re-roll pane.
  plat::LiveRef<plat::SceneObject> conciseBtnClick, quickconciseBtnClick, continueConciseBtnClick,
      cancelConciseBtnClick, saveConciseBtnClick;
  plat::LiveRef<plat::SceneObject> horseConciseObj, moneyConciseObj, outHorseConciseBtns, inHorseConciseBtns,
      horseShtretch;
  plat::LiveRef<plat::ui::Label> horseConciseNumL, conciseMoneyL, horseConciseBtnL;
  plat::LiveRef<plat::ui::Sprite> horseConciseIcon;
  // The talent pane.
  plat::LiveRef<plat::SceneObject> refreshTalentBtnClick, batchRefreshBtnClick, continueRefreshBtnClick,
      sureTalentBtnClick, cancelTalentBtnClick;
  plat::LiveRef<plat::SceneObject> refreshBtnsObj, horseTalentRefreshObj, scrollCostObj, goldCostObj, lockCostObj;
  plat::LiveRef<plat::ui::Label> scrollCountL, goldCostL, lockCostL;
  std::array<plat::LiveRef<HorseTalentInitProp>, 4> horseTalentInitItems;
  std::array<plat::LiveRef<HorseTalentRefreshItem>, 4> horseTalentRefreshItems;
  // The list pane.
  plat::LiveRef<NimblyHorseList> horseList;
  plat::LiveRef<UIPageTable> horsePage;

  // ---- state ----
  int32_t curHorseStatus = static_cast<int32_t>(NimblyHorseCurStatus::CurStatus);
  std::shared_ptr<NimblyInitHorseResp> horseResp;
  plat::Color starColor{1, 1, 1, 1};
  // The unsaved aptitude re-roll result and the pending talent refresh outcome (the first result
  // of the last granted refresh; the re-roll and the talent states own them; null when none).
  std::shared_ptr<NimblyHorseDetailPB> horseConciseDetail;
  std::shared_ptr<NimblyHorseTalentRefreshResult> horseTalentRefreshResp;
  // The re-roll state: a result received and neither saved nor discarded; what the continue button
  // repeats; a quick run past its first step and still going; the run told to stop after the
  // current step; a step's request still waiting for its reply; the re-rolls the run sent; the
  // values the run compares with its targets.
  bool isInHorseConcise = false;
  std::function<void()> continueConsise;
  bool doConsise = false;
  bool isConsiseOver = false;
  bool conciseStepPending = false;
  int32_t consiseCount = 0;
  int32_t currentLif = 0, currentPhy = 0, currentMag = 0, currentCrit = 0;
  bool currentIsAwake = false;
  // The talent state: the slot positions locked, in locking order (kept across the states of one
  // opening, shared with the batch refresh window); an outcome shown and neither kept nor dropped;
  // the gold of one refresh and of the current locks; false while the lock table has no row for
  // the current number of locks (the price shows kNoPrice and nothing may be sent).
  std::vector<int32_t> selectedTalentIds;
  bool isInHorseTalentRefresh = false;
  int32_t goldRefreshCost = 0;
  int32_t goldLockCost = 0;
  bool talentPriceKnown = true;
  // How many rows of the shown tab are chosen (0 or 1).
  int32_t chosenCount = 0;
  // The three tab lists by EHorseTabType, rebuilt at each opening of the list pane; the tab shown.
  horse_stall::HorseTabs horsePackageCache;
  int32_t curTabIndex = static_cast<int32_t>(EHorseTabType::All);
  // Bumped by every slide and preview; an older one stops when it sees another.
  int32_t slideRun = 0;
  int32_t previewRun = 0;
  bool horseRowsCached = false;
  // Whether the fodder rows' asset is cached (the fodder list draws at once then).
  bool fodderRowsCached = false;
  // Bumped by every bar animation; an older one stops when it sees another.
  int32_t barRun = 0;

  // The detail window's entry: the panel is made under parent on first use, else obj is reused;
  // cacheObj receives the panel's object.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj);
  using WuJiangDetailUIBase::ChangeWuJiang;
  // Another general loads the panel anew; the shown general again (the detail window's refresh
  // after a reply of this panel) only redraws the horse, so the state and its pane stay.
  void ChangeWuJiang(std::shared_ptr<NimblyWuJiang> wuJ) override;

  void SetUp() override;
  // Binds the click handlers, runs the base's opening, then puts the panels above the window.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  // The load: the current state, and the horses fetched or drawn from the kept reply.
  void NimblyLoadValue() override;
  // Closes only when the leave check passes.
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) override;

  // The leave check of every switch and of closing: false (with the alert that says why) while an
  // unsaved re-roll result or a pending talent refresh result exists.
  bool NimblyCheckHorseSaveStatus();
  // Sets the state and shows exactly its panes.
  void SetStatus(NimblyHorseCurStatus status);
  // Draws the general's horse (the unsaved re-roll result instead when one exists), or the empty
  // display; animate runs the aptitude bars over kBarSeconds of real time.
  void ShowCurHorse(bool animate);
  void ShowEmpty();
  // The aptitudes, bars, stats, description and role of the general's own horse, bars at once.
  void RestAttribute();
  // n = breakLevel + 1 small stars, or the big star labelled n above 9.
  void ShowHorseBreakStar(int32_t breakLevel);
  void LoadBtnStatus();
  // "initHorse" again; the reply replaces horseResp and the display is refreshed.
  void RefreshHorseStall();
  void NimblyUpdateValue();

  // ---- feeding and break-up ----
  // How many horses of horseResp can be eaten by the break-up of h: of its breakMaterialItem kind,
  // level 1, not awakened and ridden by nobody (0 for an empty material kind).
  int32_t MaterialCount(const NimblyHorseDetailPB& h) const;
  // The feed button's choice, also run again after the feeding and break-up replies: feeding
  // (the fodder list filled) below maxLevel when the horse cannot break up now or names no
  // material, the break-up view when it can, the current state at maxLevel.
  void EnterEatOrBreak();
  void ShowBreakUp();
  // One stack fed ("eatFodder"); an empty stack opens the where-to-get window for it instead.
  void OnFodderNimblyClick(const std::shared_ptr<NimblyFodder>& fodder);
  // Feeding chosen by the server ("autoEatFodder"): to the top or one level.
  void HorseLevelUp(bool islevelMax);
  void OneatfodderBtnNimblyClick(plat::SceneObject*) { HorseLevelUp(true); }
  void OnLevelUpOnceNimblyClick(plat::SceneObject*) { HorseLevelUp(false); }
  void OnHorseBreakUpNimblyClick(plat::SceneObject*);
  void OnaddHorseMatBtnNimblyClick(plat::SceneObject*);
  void OnshadowSuccessNimblyClick(plat::SceneObject*);
  // The one-button warning of a refused command: key + status.
  void ShowRefusal(const std::string& key, int32_t status);

  // The leave check's steps: the re-roll result discarded or saved (the re-roll state fills both
  // at set-up), the talent locks cleared.
  std::function<void()> discardConcise;
  std::function<void()> saveConcise;
  std::function<void()> clearTalentLocks;

  // ---- the talent state ----
  static constexpr const char* kNoPrice = "-";
  // The lock table's row for count locks, or null when it has none.
  static const HorseTalentLockInfo* LockRow(int32_t count);
  // The talent refresh scrolls held.
  int32_t TalentScrollCount() const;
  // The refresh set shown, the outcome set hidden, the costs, and the four slot views bound with
  // entries 0 to 3 of the horse's talents (a shorter list leaves the rest as empty slots) and
  // their locks.
  void NimblyLoadTalentSlots();
  void NimblyUpdateTalentCostInfo();
  // A lock press on a slot view: ignored while an outcome is shown and on an empty slot; locking
  // asks the lock allowance first; then the prices of the row for the new count.
  void NimblyOnHorseTalentItemClick(HorseTalentRow& view);
  // Every lock released (on closing, and after an equip or change).
  void NimblyClearHorseTalentChooseStatus();
  // A talent above this level is Ultima.
  static constexpr int32_t kUltimaLevel = 5;
  static constexpr const char* kBatchRefreshWindow = "ui_win_horseTalentBatchRefresh";
  // Refresh and continue: one refresh of the unlocked slots (refused with the lock table's message
  // while it has no row for the locks, and by the gold check of goldRefreshCost + goldLockCost);
  // a granted reply with an outcome stores it and runs next, a refusal floats its status.
  void NimblyRefreshTalentStep(std::function<void(HorseNimblyUIManager*)> next);
  // The outcome views over the slots: each shows the outcome's talent of its position (with its
  // effect) or the horse's own; the first outcome also hides the texts of the slots in force and
  // shows their outcome views.
  void NimblyShowTalentOutcome(bool first);
  // The tab drawn again after the talents changed: the slots, the detail and the horse.
  void NimblyReloadTalentTab();
  // The rebind of the batch window's lock changes: the costs and the slot views' locks.
  void NimblyRebindTalentSlots();
  void OnRefreshBtnNimblyClick(plat::SceneObject*);
  void OnContinueRefreshBtnNimblyClick(plat::SceneObject*);
  void OnSureBtnNimblyClick(plat::SceneObject*);
  void OnCancelBtnNimblyClick(plat::SceneObject*);
  void OnBatchRefreshBtnNimblyClick(plat::SceneObject*);

  // ---- the aptitude re-roll ----
  // The pause of a quick run after each step, in real time; the run's routine name (stopping a run
  // stops only it).
  static constexpr float kQuickPauseSeconds = 1.5f;
  static constexpr const char* kQuickRunName = "QuickConsise";
  static constexpr const char* kQuickWindow = "ui_win_horseconcise";
  // The item's held count or the gold cost.
  void ShowConciseCost();
  // The running set (stop button) while a run goes, else by isInHorseConcise.
  void LoadConciseBtnL(bool isConsise);
  // The shown horse drawn with the bars animated, then the player-changed event.
  void NimblyBindConciseAttribute();
  // The result dropped (nothing sent), the general's own horse drawn again.
  void NimblyClearConciseArrtibute();
  void OnconciseBtnNimblyClick(plat::SceneObject*);
  void OnquickconciseBtnNimblyClick(plat::SceneObject*);
  void OnContinueConciseBtnNimblyClick(plat::SceneObject*);
  void OnCancelConciseBtnNimblyClick(plat::SceneObject*);
  void OnSaveConciseBtnNimblyClick(plat::SceneObject*);
  // The reply of the quick re-roll window's own single request.
  void AfterQuickConcise(const std::shared_ptr<NimblyHorseConciseResp>& resp);
  // The window's hand-back: count, the four targets, the auto-awake flag.
  void BackQuickConsise(const plat::ValueArray& pars);
  void StartQuickConsise(int32_t count, std::array<int32_t, 4> targets, bool autoAwake);
  // One step of a quick run (after the end of the frame): the payment test, the request queued.
  void QuickConsise(bool autoAwake);
  // The values the run compares: 0 with autoAwake or without a result, else the result's.
  void RestCurrentConcise(bool autoAwake);
  // Whether the re-roll item is held (a count of at least 1) / the gold covers one re-roll.
  bool HoldsConciseItem() const;
  bool GoldCoversConcise() const;
  // The end of a quick run: indicator hidden, flags and count reset, the re-roll buttons.
  void EndQuickRun();
  // "horseConcise" with the general's name: a success (0 or 4) goes to onSuccess with the panel
  // (null once it is gone; the caches are still the caller's to update), then the gold the stored
  // reply shows taken is reported to the host (none when the item paid); a refusal warns. onEnd,
  // when given, runs once the request is over, answered or failed.
  void SendConcise(std::function<void(HorseNimblyUIManager*, const NimblyHorseConciseResp&)> onSuccess,
                   std::function<void(HorseNimblyUIManager*)> onEnd = nullptr);

  // The quality grade text of a row's horse from its kind's "posType" (table "horse") and its four
  // current aptitudes (the talents' adds are not counted):
  //   p = 0:      phyHurt + life + crit
  //   p = 1:      magHurt + life + crit
  //   p >= 2:     (phyHurt + magHurt) / 1.8 + life + crit, in single precision in that order,
  //               truncated toward zero
  // then "C" from 1, "B" from 2400, "A" from 4000, "S" from 6000, "SS" from 7200, "SSS" from 8500.
  // The empty text for a null row, a score of 0 or less and a negative p; an empty "posType" also
  // writes kNoPosTypeLog, one that is no whole number a line naming the kind.
  static std::string CaculateHorseQuality(const std::shared_ptr<NimblyHorseItemVal>& row);

  void OnhorseHeadBtnNimblyClick(plat::SceneObject*);
  void OneatHorseBtnNimblyClick(plat::SceneObject*);
  void OnConicsesBtnNimblyClick(plat::SceneObject*);
  void OnTalentBtnNimblyClick(plat::SceneObject*);
  void OnHuntBtnNimblyClick(plat::SceneObject*);
  void OnHorsePacgkageBtnNimblyClick(plat::SceneObject*);
  void OnDropHorseBtnNimblyClick(plat::SceneObject*);
  void OnhorseQualityRuleNimblyClick(plat::SceneObject*);
  void OnhorseBackNimblyClick(plat::SceneObject*);

  // ---- the list pane ----
  // The tab lists made anew from horseResp.horses for the shown general.
  void BuildHorseTabs();
  void OnPageChange(int32_t index, plat::SceneObject* target);
  // Toggles the row's choice (the shown tab's other rows un-chosen); one chosen horse is fetched
  // ("horseDetail") and previewed, none shows the ridden horse again.
  void OnHorseNimblyClick(const std::shared_ptr<NimblyHorseItemVal>& row);
  // The chosen row of the shown tab, or null.
  std::shared_ptr<NimblyHorseItemVal> ChosenRow() const;
  // The chosen horse's stats counted up from the ridden horse's over kPreviewSeconds, its
  // aptitudes, role and description.
  void Preview(const NimblyHorseDetailPB& chosen);
  void OnEquiphorseBtnNimblyClick(plat::SceneObject*);
  void OnchangehorseBtnNimblyClick(plat::SceneObject*);
  // Hides the list pane at once and slides the main pane back.
  void CloseStall();
  // After the slide out: the pane shown, the horses sorted, the tabs rebuilt, the tab selected.
  void OpenStall();

 private:
  // The horse drawn: the re-roll result or the general's horse; null for an empty record.
  std::shared_ptr<NimblyHorseDetailPB> ShownHorse() const;
  std::shared_ptr<NimblyHorseDetailPB> OwnHorse() const;
  // Leaving the list pane closes it and redraws the attributes.
  void LeaveStall();
  void ShowTab();
  void RedrawRows();
  void SetAptitudes(const NimblyHorseDetailPB& h, bool animate);
  // The star row rule on one row with its big star.
  void ShowBreakStar(plat::SceneObject* row, plat::SceneObject* big, const plat::LiveRef<plat::ui::Label>& num,
                     int32_t breakLevel);
  void FillFodders(bool reposition);
  // The one-button warning of a refused command: key + status.
  // The reply's general stored, the detail refreshed and the horse drawn without bar animation.
  template <class Resp>
  void StoreAndRedraw(const Resp& resp);
  void ShowBreakSuccess();
};

// Registers the panel's class and fills the detail window's horse entry.
void RegisterHorsePanel();
