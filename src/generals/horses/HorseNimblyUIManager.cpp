/*
 * Runs the horse page of a general's detail window: it draws the horse, switches between the
 * equip, feed, breakthrough, concise and talent views, and opens the related windows. SetUp finds
 * the widgets, the member Show binds the clicks, and NimblyLoadValue fetches or reuses the horse
 * data before ShowCurHorse draws it. The current status decides which sub-panels are visible and
 * which clicks count. An unsaved concise or talent result blocks closing and several switches
 * until it is settled. Run counters number the slides and bar animations, so that a newer one can
 * replace an older one.
 */
#include "generals/horses/HorseNimblyUIManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "generals/DetailSteps.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/HorseTalentSteps.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "generals/horses/NimblyHorseList.h"
#include "generals/horses/horseconciseNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"
#include "generals/horses/detail/HorsePanelSteps.h"

namespace {

// The score in single precision: the two hurt aptitudes summed and converted, divided by 1.8,
// then life and crit added, truncated toward zero (saturated at the 64-bit range).
int64_t MixedScore(const NimblyHorseBase& h) {
  // The sum is widened to 64 bits before adding, so two large aptitudes can't overflow. With 1800
  // and 1800 the hurt part is 3600 / 1.8 = 2000; life 1000 and crit 1100 bring the score to 4100.
  float s = static_cast<float>(static_cast<int64_t>(h.phyHurtAptitude) + h.magHurtAptitude) / 1.8f;
  s += static_cast<float>(h.lifeAptitude);
  s += static_cast<float>(h.critAptitude);
  if (std::isnan(s)) return 0;
  if (s >= 9.2e18f) return INT64_MAX;
  if (s <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(s);
}

// Each bound belongs to the higher grade: 2399 is "C" and 2400 is "B". A score of zero or less has
// no grade and gives an empty string, which leaves the quality labels blank.
std::string Grade(int64_t s) {
  if (s <= 0) return std::string();
  if (s < 2400) return "C";
  if (s < 4000) return "B";
  if (s < 6000) return "A";
  if (s < 7200) return "S";
  if (s < 8500) return "SS";
  return "SSS";
}

}  // namespace

// The table's posType picks the hurt aptitude that counts: 0 takes the physical one, 1 the magical
// one, and a higher number mixes both through MixedScore. For posType 0, physical 2500, life 1000
// and crit 1000 add up to 4500, grade "A"; the magical aptitude plays no part. A missing row or
// horse, or a posType that is empty, unreadable or negative, gives an empty string.
std::string HorseNimblyUIManager::CaculateHorseQuality(const std::shared_ptr<NimblyHorseItemVal>& row) {
  if (!row || !row->horse) return std::string();
  const NimblyHorseBase& h = *row->horse;
  const std::string posType = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::posType);
  if (posType.empty()) {
    Debuger::Log(kNoPosTypeLog, LogLevel::Error);
    return std::string();
  }
  int32_t p = 0;
  if (!horses::ParseInt(posType, p)) {
    Debuger::Log("horse table: the posType of " + h.horseName + " is no whole number", LogLevel::Error);
    return std::string();
  }
  if (p < 0) return std::string();
  // Held in 64 bits so that the three-part sums below are done in 64 bits too and can't overflow.
  const int64_t life = h.lifeAptitude, crit = h.critAptitude;
  int64_t s = 0;
  if (p == 0) {
    s = static_cast<int64_t>(h.phyHurtAptitude) + life + crit;
  } else if (p == 1) {
    s = static_cast<int64_t>(h.magHurtAptitude) + life + crit;
  } else {
    s = MixedScore(h);
  }
  return Grade(s);
}


// ---- the panel ----

namespace {
using namespace horse_panel_detail;
}  // namespace


// The links live in one function-local object, created on the first call. Reset assigns a fresh
// value into that same object, so references obtained earlier stay valid but see the cleared
// hooks.
HorsePanelLinks& HorsePanelLinks::Current() {
  static HorsePanelLinks links;
  return links;
}

void HorsePanelLinks::Reset() { Current() = HorsePanelLinks(); }

// The static entry point: the base class supplies the panel for kAsset and hands it to the
// callback. The general and the update action are captured by value because the callback may
// outlive this call. cacheObj gets the scene object after the panel has been shown.
void H::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
             std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj) {
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), update = std::move(update), cacheObj = std::move(cacheObj)](H* panel) {
                              panel->Show(wuJ, update, -1);
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

// Finds the widgets by their position in the named lists on the scene object, so the order of the
// arrays below is a contract with the asset: moving an entry binds the wrong widget without an
// error. Without a WidgetLists component the fields stay unset, and the hooks at the end are not
// installed either.
void H::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  plat::LiveRef<plat::SceneObject>* clicks[] = {&horseHeadBtnClick, &eatHorseBtnClick, &consiceBtnClick,
                                                &talentBtnClick,    &equipHorseBtnClick, &changeHorseBtnClick,
                                                &huntBtnClick,      &packageBtnClick,  &dropBtnClick,
                                                &qualityRuleClick,  &backBtnClick};
  // The clicks are read from index 1, so these eleven take 1 to 11 and the feeding clicks go on at
  // 12. The objects below start at 0 and take 0 to 10.
  for (size_t i = 0; i < std::size(clicks); ++i) *clicks[i] = lists->ObjectAt("clicks", i + 1);
  plat::LiveRef<plat::SceneObject>* objects[] = {&horseMain,   &horseStall,       &CurHorsePanel, &eatHorsePanel,
                                                 &consicePanel, &breakUpPanel,    &horseSliderPanel,
                                                 &horseTalentPanel, &starRow,     &bigStar,       &talentUnOpen};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = lists->ObjectAt("objects", i);
  auto label = [lists](size_t i) { return lists->At<plat::ui::Label>("labels", i); };
  horseName = label(0);
  level = label(1);
  expText = label(2);
  // The four figures keep one order throughout the panel: life, physical hurt, magical hurt, crit.
  // Labels 3 to 6 hold the values, 7 to 10 the aptitudes, and sliders 1 to 4 the aptitude bars;
  // slider 0 is the experience bar.
  for (size_t i = 0; i < 4; ++i) {
    stats[i] = label(3 + i);
    aptitudes[i] = label(7 + i);
    aptitudeBars[i] = lists->At<plat::ui::Slider>("sliders", 1 + i);
  }
  quality = label(11);
  qualityCopy = label(12);
  role = label(13);
  desc = label(14);
  bigStarNum = label(15);
  equipHorseBtnL = label(16);
  eatHorseBtnL = label(17);
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  expBar = lists->At<plat::ui::Slider>("sliders", 0);
  eatHorseBtn = lists->ObjectAt("buttons", 0);
  consiceBtn = lists->ObjectAt("buttons", 1);
  equipHorseBtn = lists->ObjectAt("buttons", 2);
  changeHorseBtn = lists->ObjectAt("buttons", 3);
  // Remembers the label's colour as set up in the asset, before the panel changes it. ShowCurHorse
  // and RestAttribute put it back, so this must be read before the first draw.
  if (plat::ui::Label* l = stats[0].get()) starColor = l->color;
  plat::LiveRef<plat::SceneObject>* eatClicks[] = {&autoEatBtnClick, &levelOnceBtnClick, &addMatBtnClick,
                                                   &breakUpBtnClick, &shadowClick};
  for (size_t i = 0; i < std::size(eatClicks); ++i) *eatClicks[i] = lists->ObjectAt("clicks", 12 + i);
  plat::LiveRef<plat::SceneObject>* breakObjects[] = {&beforeStars, &beforeBigStar, &afterStars, &afterBigStar};
  for (size_t i = 0; i < std::size(breakObjects); ++i) *breakObjects[i] = lists->ObjectAt("objects", 11 + i);
  plat::LiveRef<plat::ui::Label>* breakLabels[] = {&beforeName,  &afterName,   &beforeLevel,  &afterLevel,
                                                   &beforeGrade, &afterGrade,  &matName,      &matCount,
                                                   &beforeBigNum, &afterBigNum, &successBefore, &successAfter};
  for (size_t i = 0; i < std::size(breakLabels); ++i) *breakLabels[i] = label(18 + i);
  plat::LiveRef<plat::ui::Sprite>* breakSprites[] = {&beforeIcon, &beforeFrame, &afterIcon,    &afterFrame,
                                                     &matIcon,    &matFrame,    &successIcon1, &successIcon2};
  for (size_t i = 0; i < std::size(breakSprites); ++i)
    *breakSprites[i] = lists->At<plat::ui::Sprite>("sprites", 2 + i);
  breakUpBtn = lists->ObjectAt("buttons", 4);
  // The list component is added if the object has none, so the asset need not carry it. The horse
  // list and the talent rows further down are obtained the same way.
  if (plat::SceneObject* o = lists->ObjectAt("objects", 15)) fodderList = o->GetOrAddComponent<NimblyHorseFodderList>();
  horseFx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
  HorsebreakupFx = lists->At<UI3DFX>("effects", 0);
  if (plat::SceneObject* o = lists->ObjectAt("objects", 16)) horseList = o->GetOrAddComponent<NimblyHorseList>();
  horsePage = lists->At<UIPageTable>("pageTables", 0);
  plat::LiveRef<plat::SceneObject>* conciseClicks[] = {&conciseBtnClick, &quickconciseBtnClick, &continueConciseBtnClick,
                                                       &cancelConciseBtnClick, &saveConciseBtnClick};
  for (size_t i = 0; i < std::size(conciseClicks); ++i) *conciseClicks[i] = lists->ObjectAt("clicks", 17 + i);
  plat::LiveRef<plat::SceneObject>* conciseObjects[] = {&horseConciseObj, &moneyConciseObj, &outHorseConciseBtns,
                                                        &inHorseConciseBtns, &horseShtretch};
  for (size_t i = 0; i < std::size(conciseObjects); ++i) *conciseObjects[i] = lists->ObjectAt("objects", 17 + i);
  horseConciseNumL = label(30);
  conciseMoneyL = label(31);
  horseConciseBtnL = label(32);
  horseConciseIcon = lists->At<plat::ui::Sprite>("sprites", 10);
  plat::LiveRef<plat::SceneObject>* talentClicks[] = {&refreshTalentBtnClick, &batchRefreshBtnClick,
                                                      &continueRefreshBtnClick, &sureTalentBtnClick,
                                                      &cancelTalentBtnClick};
  for (size_t i = 0; i < std::size(talentClicks); ++i) *talentClicks[i] = lists->ObjectAt("clicks", 22 + i);
  plat::LiveRef<plat::SceneObject>* talentObjects[] = {&refreshBtnsObj, &horseTalentRefreshObj, &scrollCostObj,
                                                       &goldCostObj, &lockCostObj};
  for (size_t i = 0; i < std::size(talentObjects); ++i) *talentObjects[i] = lists->ObjectAt("objects", 22 + i);
  for (size_t i = 0; i < 4; ++i) {
    if (plat::SceneObject* o = lists->ObjectAt("objects", 27 + i))
      horseTalentInitItems[i] = o->GetOrAddComponent<HorseTalentInitProp>();
    if (plat::SceneObject* o = lists->ObjectAt("objects", 31 + i))
      horseTalentRefreshItems[i] = o->GetOrAddComponent<HorseTalentRefreshItem>();
  }
  scrollCountL = label(33);
  goldCostL = label(34);
  lockCostL = label(35);
  // The hooks hold a LiveRef instead of the bare pointer and test it on each call, so a hook that
  // runs after the panel is gone does nothing. The closing and unsaved-result code calls them
  // through these fields, testing that they are set.
  plat::LiveRef<H> self(this);
  clearTalentLocks = [self] {
    if (H* p = self.get()) p->NimblyClearHorseTalentChooseStatus();
  };
  discardConcise = [self] {
    if (H* p = self.get()) p->NimblyClearConciseArrtibute();
  };
  saveConcise = [self] {
    if (H* p = self.get()) p->OnSaveConciseBtnNimblyClick(nullptr);
  };
}

// The clicks and list callbacks are bound before the base class takes over the general and the
// update action, so the handlers are in place by the time the base Show runs. The panels are
// raised last.
void H::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) {
  Bind(horseHeadBtnClick, &H::OnhorseHeadBtnNimblyClick);
  Bind(eatHorseBtnClick, &H::OneatHorseBtnNimblyClick);
  Bind(consiceBtnClick, &H::OnConicsesBtnNimblyClick);
  Bind(talentBtnClick, &H::OnTalentBtnNimblyClick);
  Bind(huntBtnClick, &H::OnHuntBtnNimblyClick);
  Bind(packageBtnClick, &H::OnHorsePacgkageBtnNimblyClick);
  Bind(dropBtnClick, &H::OnDropHorseBtnNimblyClick);
  Bind(qualityRuleClick, &H::OnhorseQualityRuleNimblyClick);
  Bind(backBtnClick, &H::OnhorseBackNimblyClick);
  Bind(autoEatBtnClick, &H::OneatfodderBtnNimblyClick);
  Bind(levelOnceBtnClick, &H::OnLevelUpOnceNimblyClick);
  Bind(addMatBtnClick, &H::OnaddHorseMatBtnNimblyClick);
  Bind(breakUpBtnClick, &H::OnHorseBreakUpNimblyClick);
  Bind(shadowClick, &H::OnshadowSuccessNimblyClick);
  Bind(equipHorseBtnClick, &H::OnEquiphorseBtnNimblyClick);
  Bind(changeHorseBtnClick, &H::OnchangehorseBtnNimblyClick);
  Bind(conciseBtnClick, &H::OnconciseBtnNimblyClick);
  Bind(quickconciseBtnClick, &H::OnquickconciseBtnNimblyClick);
  Bind(continueConciseBtnClick, &H::OnContinueConciseBtnNimblyClick);
  Bind(cancelConciseBtnClick, &H::OnCancelConciseBtnNimblyClick);
  Bind(saveConciseBtnClick, &H::OnSaveConciseBtnNimblyClick);
  Bind(refreshTalentBtnClick, &H::OnRefreshBtnNimblyClick);
  Bind(continueRefreshBtnClick, &H::OnContinueRefreshBtnNimblyClick);
  Bind(sureTalentBtnClick, &H::OnSureBtnNimblyClick);
  Bind(cancelTalentBtnClick, &H::OnCancelBtnNimblyClick);
  Bind(batchRefreshBtnClick, &H::OnBatchRefreshBtnNimblyClick);
  if (NimblyHorseList* list = horseList.get()) {
    plat::LiveRef<H> self(this);
    list->OnDetailNimblyClick([self](const std::shared_ptr<NimblyHorseItemVal>& row) {
      if (H* p = self.get()) p->OnHorseNimblyClick(row);
    });
  }
  if (UIPageTable* t = horsePage.get()) {
    plat::LiveRef<H> self(this);
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (H* p = self.get()) p->OnPageChange(index, tab);
    };
  }
  if (NimblyHorseFodderList* list = fodderList.get()) {
    plat::LiveRef<H> self(this);
    list->OnDetailNimblyClick([self](const std::shared_ptr<NimblyFodder>& f) {
      if (H* p = self.get()) p->OnFodderNimblyClick(f);
    });
  }
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  RaisePanels(kPanelAbove, kSuccessAbove);
}

void H::NimblyLoadValue() {
  // A quick run the engine stopped when the panel was put away ends here.
  if (doConsise || isConsiseOver || consiseCount != 0) EndQuickRun();
  // Loading starts from the plain view: status reset, no stall row chosen, the main part back at
  // its origin and the stall hidden. Raising slideRun leaves a slide that is still running with an
  // outdated number, so it can be told from the current one.
  SetStatus(NimblyHorseCurStatus::CurStatus);
  ++slideRun;
  chosenCount = 0;
  if (plat::SceneObject* m = horseMain.get()) m->SetLocalPosition({0, 0, 0});
  SetShown(horseStall.get(), false);
  HorsePanelState& state = HorsePanelState::Current();
  // An earlier reply is reused unless other code has set NeedUpdateHorse. The flag is cleared in
  // the reply callback and not when the request goes out, so a request that brings no reply leaves
  // it set and the next load asks again.
  if (horseResp && !state.NeedUpdateHorse) return ShowCurHorse(false);
  SendInitHorse(this, [](H* p) {
    HorsePanelState::Current().NeedUpdateHorse = false;
    p->ShowCurHorse(false);
  });
}

// For a record of the same general, matched by name, only the record is swapped and the horse
// redrawn, so the open sub-panel stays as it is. A different general, or a null on either side,
// goes through the base class.
void H::ChangeWuJiang(std::shared_ptr<NimblyWuJiang> wuJ) {
  if (!wuJ || !wuJiang || wuJ->name != wuJiang->name) return WuJiangDetailUIBaseCore::ChangeWuJiang(std::move(wuJ));
  wuJiang = std::move(wuJ);
  ShowCurHorse(false);
}

// An unsaved result stops the closing before anything is changed. The talent locks are dropped
// before the base class closes the panel.
void H::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  if (!NimblyCheckHorseSaveStatus()) return;
  if (clearTalentLocks) clearTalentLocks();
  WuJiangDetailUIBaseCore::OnCloseBtnNimblyClick(sender);
}

void H::OnhorseBackNimblyClick(plat::SceneObject* sender) { OnCloseBtnNimblyClick(sender); }

// Returns true when nothing is waiting to be saved and the caller may go on. The concise result is
// tested first and its dialog offers to discard or save; a talent result gets a warning with one
// button. The answer is false even when there is no detail window to show the dialog. The dialog
// callbacks don't repeat the blocked action, so the player has to click again.
bool H::NimblyCheckHorseSaveStatus() {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  plat::LiveRef<H> self(this);
  if (horseConciseDetail) {
    if (window)
      window->NimblyShowAlertView(L("tip"), L("horse_saveTips"), L("cancel"),
                                  [self] {
                                    H* p = self.get();
                                    if (p && p->discardConcise) p->discardConcise();
                                  },
                                  L("sure"),
                                  [self] {
                                    H* p = self.get();
                                    if (p && p->saveConcise) p->saveConcise();
                                  },
                                  false);
    return false;
  }
  if (horseTalentRefreshResp) {
    if (window) window->NimblyShowWarning(L("tip"), L("horseTalent_saveTips"), L("sure"), nullptr, false);
    return false;
  }
  return true;
}

// Shows the sub-panels that belong to the status and hides the rest. EquipOrChange shows the same
// ones as CurStatus, since the stall is opened and closed separately, and the slider panel also
// stays up for Consice because the aptitude bars are used there too. The status is stored as an
// integer, hence the casts where it is compared.
void H::SetStatus(NimblyHorseCurStatus status) {
  curHorseStatus = static_cast<int32_t>(status);
  using S = NimblyHorseCurStatus;
  const bool cur = status == S::CurStatus || status == S::EquipOrChange;
  SetShown(CurHorsePanel.get(), cur);
  SetShown(horseSliderPanel.get(), cur || status == S::Consice);
  SetShown(eatHorsePanel.get(), status == S::EatForder);
  SetShown(consicePanel.get(), status == S::Consice);
  SetShown(breakUpPanel.get(), status == S::BreakUp);
  SetShown(horseTalentPanel.get(), status == S::Talent);
}

// A horse record with an empty name counts as no horse, so callers need to test only for null.
std::shared_ptr<NimblyHorseDetailPB> H::OwnHorse() const {
  if (!wuJiang || !wuJiang->horse || wuJiang->horse->horseName.empty()) return nullptr;
  return wuJiang->horse;
}

// An unsaved concise result is shown in place of the general's own horse. Code that must act on
// the horse as it is equipped, such as LoadBtnStatus, uses OwnHorse instead.
std::shared_ptr<NimblyHorseDetailPB> H::ShownHorse() const {
  if (horseConciseDetail && !horseConciseDetail->horseName.empty()) return horseConciseDetail;
  return OwnHorse();
}

void H::ShowHorseBreakStar(int32_t breakLevel) { ShowBreakStar(starRow.get(), bigStar.get(), bigStarNum, breakLevel); }

void H::ShowBreakStar(plat::SceneObject* row, plat::SceneObject* big, const plat::LiveRef<plat::ui::Label>& num,
                      int32_t breakLevel) {
  // The star count is one more than the break level, so level 0 shows one star. Level 8 gives nine
  // stars in the row; level 9 gives ten, which switches to the single big star with "10" on it.
  const int32_t n = breakLevel + 1;
  if (n > 9) {
    SetShown(row, false);
    SetShown(big, true);
    SetText(num, std::to_string(n));
    return;
  }
  SetShown(row, true);
  SetShown(big, false);
  const plat::ui::Label* name = horseName.get();
  // The stars take their drawing depth from the horse name label, or 0 if that label is missing.
  if (row) NimblyStarHelper::NimblyShowStar(row, n, name ? name->depth : 0, {-5, 0, 0}, {17, 0, 0}, 20, false);
}

void H::SetAptitudes(const NimblyHorseDetailPB& h, bool animate) {
  const int32_t now[] = {h.lifeAptitude, h.phyHurtAptitude, h.magHurtAptitude, h.critAptitude};
  const int32_t max[] = {h.lifeMaxAptitude, h.phyHurtMaxAptitude, h.magHurtMaxAptitude, h.critMaxAptitude};
  std::array<float, 4> from{}, to{};
  for (size_t i = 0; i < 4; ++i) {
    SetText(aptitudes[i], AptitudeText(h, i));
    to[i] = Ratio(now[i], max[i]);
    // The animation starts from where the bar stands now, so a new value moves on from the present
    // position and does not jump back to zero.
    from[i] = aptitudeBars[i] ? aptitudeBars[i]->value() : 0.0f;
  }
  // Both counters go up even when nothing is animated. Otherwise an animation started earlier
  // would still hold the current number and could overwrite the bars set directly below.
  const int32_t run = ++barRun;
  ++previewRun;
  if (!animate) {
    for (size_t i = 0; i < 4; ++i) SetBar(aptitudeBars[i], to[i]);
    return;
  }
  StartRoutine(AnimateBars(plat::LiveRef<H>(this), run, from, to));
}

// Draws the horse from ShownHorse, so an unsaved concise result appears here with its own figures.
// With no horse at all the panel is emptied instead. animate affects the aptitude bars alone; the
// other widgets change at once.
void H::ShowCurHorse(bool animate) {
  const std::shared_ptr<NimblyHorseDetailPB> shown = ShownHorse();
  if (!shown) return ShowEmpty();
  const NimblyHorseDetailPB& h = *shown;
  // The opening tag colours the text by the horse's star and "[-]" ends the colour. The awakened
  // prefix sits inside the tags and so has the same colour as the name.
  SetText(horseName, "[" + NimblyStarHelper::NimblyLabelColor(h.star) + "]" + (h.isAwake ? L("horseAwake") : "") +
                         NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::horseChName) + "[-]");
  SetText(role, NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::posdesp));
  const std::string grade = CaculateHorseQuality(RowOf(h));
  SetText(quality, grade);
  SetText(qualityCopy, grade);
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::atlasName),
                                      NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::icon), true);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), h.star, true);
  ShowHorseBreakStar(h.breakLevel);
  SetText(level, std::to_string(h.level));
  // The level cap comes from the initHorse reply. At the cap the experience text is hidden and the
  // bar is full: with a cap of 30, level 29 shows its progress and level 30 doesn't. Without a
  // reply the cap is 0, so the horse is drawn as if it were at the cap.
  const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
  const bool below = h.level < maxLevel;
  if (plat::ui::Label* e = expText.get()) {
    SetShown(e->sceneObject(), below);
    if (below) e->SetText(std::to_string(h.curExp) + "/" + std::to_string(h.nextExp));
  }
  SetBar(expBar, below ? Ratio(h.curExp, h.nextExp) : 1.0f);
  const std::string description = NimblyHorseTalentTab::HorseDescription(h.horseTalent);
  SetText(desc, description);
  SetShown(talentUnOpen.get(), description.empty());
  const int32_t values[] = {h.life, h.phyHurt, h.magHurt, h.crit};
  for (size_t i = 0; i < 4; ++i) {
    if (plat::ui::Label* l = stats[i].get()) {
      l->color = starColor;
      l->SetText(std::to_string(values[i]));
    }
  }
  SetAptitudes(h, animate);
  LoadBtnStatus();
}

// Puts back the figures of the general's own horse, passing over any unsaved concise result, and
// sets the bars without animation. Name, icon, stars and experience are left alone. The stat texts
// are rewritten only while the panel is active in the scene, whereas their colour is restored
// either way.
void H::RestAttribute() {
  const std::shared_ptr<NimblyHorseDetailPB> own = OwnHorse();
  if (!own) return ShowEmpty();
  const NimblyHorseDetailPB& h = *own;
  SetAptitudes(h, false);
  if (sceneObject()->activeInHierarchy()) {
    const int32_t values[] = {h.life, h.phyHurt, h.magHurt, h.crit};
    for (size_t i = 0; i < 4; ++i) SetText(stats[i], std::to_string(values[i]));
  }
  const std::string description = NimblyHorseTalentTab::HorseDescription(h.horseTalent);
  SetText(desc, description);
  SetShown(talentUnOpen.get(), description.empty());
  SetText(role, NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::posdesp));
  for (const auto& s : stats)
    if (plat::ui::Label* l = s.get()) l->color = starColor;
}

void H::ShowEmpty() {
  SetText(horseName, L("horse_None"));
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, true);
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), "atlas_general", "ui_com_jiahao", true);
  if (plat::SceneObject* row = starRow.get()) NimblyStarHelper::NimblyClearStar(row);
  SetShown(bigStar.get(), false);
  SetText(role, "");
  SetText(level, "");
  if (plat::ui::Label* e = expText.get()) SetShown(e->sceneObject(), false);
  SetBar(expBar, 0);
  for (size_t i = 0; i < 4; ++i) {
    SetText(stats[i], "0");
    SetText(aptitudes[i], "");
    SetBar(aptitudeBars[i], 0);
  }
  // Outdates running animations, so that they don't move the bars that have just been set to zero.
  ++barRun;
  ++previewRun;
  SetText(quality, "");
  SetText(qualityCopy, "");
  SetText(desc, "");
  // The buttons still need an update here: without a horse, a single chosen stall row enables
  // equipping.
  LoadBtnStatus();
}

// Works from the number of chosen stall rows and the general's own horse. One row and no horse
// means equip, one row and a horse means change, no row and a horse means unload; another count
// enables none of these. The three cases exclude each other, so one button can serve for both
// equip and unload and change its caption.
void H::LoadBtnStatus() {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  const bool canEquip = chosenCount == 1 && !h;
  const bool canChange = chosenCount == 1 && h;
  const bool canUnload = chosenCount == 0 && h;
  // As in ShowCurHorse, a missing initHorse reply makes the cap 0, which keeps the feed button
  // disabled until the reply has come.
  const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
  NimblyButtonHelper::NimblySetButtonEnabledOrange(eatHorseBtn.get(), h && h->level < maxLevel);
  SetText(eatHorseBtnL, L(h && h->canBreakup ? "horse_break" : "EatFodder"));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(consiceBtn.get(), h != nullptr);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(equipHorseBtn.get(), canEquip || canUnload);
  SetText(equipHorseBtnL, L(h && canUnload ? "Equip_Unload" : "Equip_Dress"));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(changeHorseBtn.get(), canChange);
  if (curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::Consice)) ShowConciseCost();
}

// Does nothing unless the stall is open, so callers can use it without checking. RestAttribute
// comes last to replace figures left from previewing another horse with those of the general's
// own.
void H::LeaveStall() {
  if (curHorseStatus != static_cast<int32_t>(NimblyHorseCurStatus::EquipOrChange)) return;
  CloseStall();
  SetStatus(NimblyHorseCurStatus::CurStatus);
  RestAttribute();
}

void H::OnhorseHeadBtnNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckHorseSaveStatus() || curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::EquipOrChange))
    return;
  SetStatus(NimblyHorseCurStatus::EquipOrChange);
  // The counter is raised before the slide starts, so this slide holds the newest number and an
  // earlier one is outdated.
  StartRoutine(SlideMain(plat::LiveRef<H>(this), ++slideRun, 0.0f, kSlideX, true));
}

void H::OneatHorseBtnNimblyClick(plat::SceneObject*) { EnterEatOrBreak(); }

void H::OnConicsesBtnNimblyClick(plat::SceneObject*) {
  // The status is tested before the unsaved result, so clicking the button again on the concise
  // view does not bring up the save dialog.
  if (curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::Consice) || !NimblyCheckHorseSaveStatus()) return;
  // This must come before SetStatus, because LeaveStall acts only while the status is still
  // EquipOrChange. In the other order the stall would stay open.
  LeaveStall();
  SetStatus(NimblyHorseCurStatus::Consice);
  ShowCurHorse(true);
  LoadConciseBtnL(false);
}

// Asks for the horse data again and, once the reply is in, redraws what is on screen: the buttons
// in any case, the breakthrough or feeding view if it is the current status, and the stall if its
// object is active. The status is read when the reply arrives, so a switch made in the meantime is
// respected.
void H::RefreshHorseStall() {
  SendInitHorse(this, [](H* p) {
    p->LoadBtnStatus();
    if (p->curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::BreakUp)) p->ShowBreakUp();
    if (p->curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::EatForder)) p->FillFodders(true);
    if (p->horseStall && p->horseStall->activeSelf()) {
      p->BuildHorseTabs();
      p->ShowTab();
    }
  });
}

void H::NimblyUpdateValue() {
  if (onPropUpdate) onPropUpdate();
  generals_detail::RefreshCurrencyBar();
}

void H::OnHuntBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window) return;
  // The opened window receives this action as its argument, which gives it a way to have this
  // panel refreshed. The package and drop windows get one as well.
  const plat::Value refresh = RefreshAction(this);
  window->NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_hunthorse", plat::ValueArray{refresh}, true, nullptr);
}

void H::OnHorsePacgkageBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window) return;
  const plat::Value refresh = RefreshAction(this);
  window->NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_package", plat::ValueArray{refresh}, true, [] {
    // The hook is looked up when the callback runs, not at the click, so one installed in between
    // is still found. If none is set, the package window stays on the page it opened with.
    if (const auto& page = HorsePanelLinks::Current().clickHorsePage) page();
  });
}

void H::OnDropHorseBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window) return;
  const plat::Value refresh = RefreshAction(this);
  window->NimblyShowWindow(sceneObject(), "ui_win_horseDrop", plat::ValueArray{refresh}, true, nullptr);
}

void H::OnhorseQualityRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<H> self(this);
  // The view handed back is kept in horseDesObj and passed in again at the next click, so
  // ShowRuleView gets the earlier view to work with.
  NimblyRuleView::ShowRuleView(sceneObject(), horseDesObj.get(), kQualityRuleType, [self](plat::SceneObject* view) {
    if (H* p = self.get()) p->horseDesObj = view;
  });
}

// Makes the panel and its three windows known by name, then fills the horse entry of the shared
// seam table, through which the detail window can show the panel or change its general without
// using this class directly. The entry is taken by reference; a copy would lose both assignments.
void RegisterHorsePanel() {
  plat::TypeRegistry::Instance().Register<HorseNimblyUIManager>("HorseNimblyUIManager");
  horseconciseNimblyUIManager::RegisterWindowType();
  HorseTalentBatchRefreshNimblyUIManager::RegisterWindowType();
  horseDropNimblyUIManager::RegisterWindowType();
  WuJiangDetailSeams::Entry& entry = WuJiangDetailSeams::Current().panels[WuJiangDetailSeams::Panel::Horse];
  entry.show = [](const WuJiangDetailSeams::ShowArgs& a) { H::Show(a.parent, a.obj, a.wuJ, a.update, a.cacheObj); };
  entry.changeWuJiang = [](plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
    H::ChangeWuJiang(obj, std::move(wuJ));
  };
}
