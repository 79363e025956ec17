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

namespace {

// The score in single precision: the two hurt aptitudes summed and converted, divided by 1.8,
// then life and crit added, truncated toward zero (saturated at the 64-bit range).
int64_t MixedScore(const NimblyHorseBase& h) {
  float s = static_cast<float>(static_cast<int64_t>(h.phyHurtAptitude) + h.magHurtAptitude) / 1.8f;
  s += static_cast<float>(h.lifeAptitude);
  s += static_cast<float>(h.critAptitude);
  if (std::isnan(s)) return 0;
  if (s >= 9.2e18f) return INT64_MAX;
  if (s <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(s);
}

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

using generals_detail::L;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;
using H = HorseNimblyUIManager;

constexpr int32_t kPanelAbove = 19;
constexpr int32_t kSuccessAbove = 21;

std::shared_ptr<NimblyHorseItemVal> RowOf(const NimblyHorseDetailPB& h) {
  auto row = std::make_shared<NimblyHorseItemVal>();
  row->horse->horseName = h.horseName;
  row->horse->lifeAptitude = h.lifeAptitude;
  row->horse->phyHurtAptitude = h.phyHurtAptitude;
  row->horse->magHurtAptitude = h.magHurtAptitude;
  row->horse->critAptitude = h.critAptitude;
  return row;
}

// The talent adds of each aptitude in force; the talent tables name no aptitude yet, so none adds.
int32_t TalentAdd(const NimblyHorseDetailPB&, size_t) { return 0; }

// An aptitude's label: now, the talents' add when there is one, "/" and the highest.
std::string AptitudeText(const NimblyHorseDetailPB& h, size_t i) {
  const int32_t now[] = {h.lifeAptitude, h.phyHurtAptitude, h.magHurtAptitude, h.critAptitude};
  const int32_t max[] = {h.lifeMaxAptitude, h.phyHurtMaxAptitude, h.magHurtMaxAptitude, h.critMaxAptitude};
  std::string text = std::to_string(now[i]);
  if (const int32_t add = TalentAdd(h, i); add >= 1) text += StringFormatArgs(L("talentAddAptitude"), add);
  return text + "/" + std::to_string(max[i]);
}

float Ratio(int32_t v, int32_t max) { return max > 0 ? static_cast<float>(v) / static_cast<float>(max) : 0.0f; }

void SetBar(const plat::LiveRef<plat::ui::Slider>& bar, float v) {
  if (plat::ui::Slider* s = bar.get()) s->SetValueSilently(v);
}

plat::Routine AnimateBars(plat::LiveRef<H> self, int32_t run, std::array<float, 4> from, std::array<float, 4> to) {
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  const float start = generals_detail::RealNow();
  for (;;) {
    H* p = self.get();
    if (!p || p->barRun != run || !p->sceneObject()->activeInHierarchy()) break;
    const float t = std::min(1.0f, (generals_detail::RealNow() - start) / H::kBarSeconds);
    for (size_t i = 0; i < 4; ++i) SetBar(p->aptitudeBars[i], from[i] + (to[i] - from[i]) * t);
    if (t >= 1.0f) break;
    co_yield plat::NextFrame();
  }
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
}

plat::Routine SlideMain(plat::LiveRef<H> self, int32_t run, float from, float to, bool out);

// "initHorse" with the player's id; a reply replaces the panel's horses, then after runs.
void SendInitHorse(H* panel, std::function<void(H*)> after) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  auto req = std::make_shared<ServerAccept>();
  req->accStr = w && w->playerInfo ? w->playerInfo->playerId : std::string();
  plat::LiveRef<H> self(panel);
  horses::Send(horse_commands::initHorse, req,
               [self, after = std::move(after)](std::shared_ptr<NimblyInitHorseResp> resp) {
                 H* p = self.get();
                 if (!p || !resp) return;
                 p->horseResp = std::move(resp);
                 after(p);
               });
}

// The refresh the linked windows run: the horses fetched again.
plat::Value RefreshAction(H* panel) {
  plat::LiveRef<H> self(panel);
  return BoxedAction::Make([self] {
    if (H* p = self.get()) p->RefreshHorseStall();
  });
}

}  // namespace

HorsePanelLinks& HorsePanelLinks::Current() {
  static HorsePanelLinks links;
  return links;
}

void HorsePanelLinks::Reset() { Current() = HorsePanelLinks(); }

void H::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
             std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj) {
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), update = std::move(update), cacheObj = std::move(cacheObj)](H* panel) {
                              panel->Show(wuJ, update, -1);
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

void H::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  plat::LiveRef<plat::SceneObject>* clicks[] = {&horseHeadBtnClick, &eatHorseBtnClick, &consiceBtnClick,
                                                &talentBtnClick,    &equipHorseBtnClick, &changeHorseBtnClick,
                                                &huntBtnClick,      &packageBtnClick,  &dropBtnClick,
                                                &qualityRuleClick,  &backBtnClick};
  for (size_t i = 0; i < std::size(clicks); ++i) *clicks[i] = lists->ObjectAt("clicks", i + 1);
  plat::LiveRef<plat::SceneObject>* objects[] = {&horseMain,   &horseStall,       &CurHorsePanel, &eatHorsePanel,
                                                 &consicePanel, &breakUpPanel,    &horseSliderPanel,
                                                 &horseTalentPanel, &starRow,     &bigStar,       &talentUnOpen};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = lists->ObjectAt("objects", i);
  auto label = [lists](size_t i) { return lists->At<plat::ui::Label>("labels", i); };
  horseName = label(0);
  level = label(1);
  expText = label(2);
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
  SetStatus(NimblyHorseCurStatus::CurStatus);
  ++slideRun;
  chosenCount = 0;
  if (plat::SceneObject* m = horseMain.get()) m->SetLocalPosition({0, 0, 0});
  SetShown(horseStall.get(), false);
  HorsePanelState& state = HorsePanelState::Current();
  if (horseResp && !state.NeedUpdateHorse) return ShowCurHorse(false);
  SendInitHorse(this, [](H* p) {
    HorsePanelState::Current().NeedUpdateHorse = false;
    p->ShowCurHorse(false);
  });
}

void H::ChangeWuJiang(std::shared_ptr<NimblyWuJiang> wuJ) {
  if (!wuJ || !wuJiang || wuJ->name != wuJiang->name) return WuJiangDetailUIBaseCore::ChangeWuJiang(std::move(wuJ));
  wuJiang = std::move(wuJ);
  ShowCurHorse(false);
}

void H::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  if (!NimblyCheckHorseSaveStatus()) return;
  if (clearTalentLocks) clearTalentLocks();
  WuJiangDetailUIBaseCore::OnCloseBtnNimblyClick(sender);
}

void H::OnhorseBackNimblyClick(plat::SceneObject* sender) { OnCloseBtnNimblyClick(sender); }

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

std::shared_ptr<NimblyHorseDetailPB> H::OwnHorse() const {
  if (!wuJiang || !wuJiang->horse || wuJiang->horse->horseName.empty()) return nullptr;
  return wuJiang->horse;
}

std::shared_ptr<NimblyHorseDetailPB> H::ShownHorse() const {
  if (horseConciseDetail && !horseConciseDetail->horseName.empty()) return horseConciseDetail;
  return OwnHorse();
}

void H::ShowHorseBreakStar(int32_t breakLevel) { ShowBreakStar(starRow.get(), bigStar.get(), bigStarNum, breakLevel); }

void H::ShowBreakStar(plat::SceneObject* row, plat::SceneObject* big, const plat::LiveRef<plat::ui::Label>& num,
                      int32_t breakLevel) {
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
  if (row) NimblyStarHelper::NimblyShowStar(row, n, name ? name->depth : 0, {-5, 0, 0}, {17, 0, 0}, 20, false);
}

void H::SetAptitudes(const NimblyHorseDetailPB& h, bool animate) {
  const int32_t now[] = {h.lifeAptitude, h.phyHurtAptitude, h.magHurtAptitude, h.critAptitude};
  const int32_t max[] = {h.lifeMaxAptitude, h.phyHurtMaxAptitude, h.magHurtMaxAptitude, h.critMaxAptitude};
  std::array<float, 4> from{}, to{};
  for (size_t i = 0; i < 4; ++i) {
    SetText(aptitudes[i], AptitudeText(h, i));
    to[i] = Ratio(now[i], max[i]);
    from[i] = aptitudeBars[i] ? aptitudeBars[i]->value() : 0.0f;
  }
  const int32_t run = ++barRun;
  ++previewRun;
  if (!animate) {
    for (size_t i = 0; i < 4; ++i) SetBar(aptitudeBars[i], to[i]);
    return;
  }
  StartRoutine(AnimateBars(plat::LiveRef<H>(this), run, from, to));
}

void H::ShowCurHorse(bool animate) {
  const std::shared_ptr<NimblyHorseDetailPB> shown = ShownHorse();
  if (!shown) return ShowEmpty();
  const NimblyHorseDetailPB& h = *shown;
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
  ++barRun;
  ++previewRun;
  SetText(quality, "");
  SetText(qualityCopy, "");
  SetText(desc, "");
  LoadBtnStatus();
}

void H::LoadBtnStatus() {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  const bool canEquip = chosenCount == 1 && !h;
  const bool canChange = chosenCount == 1 && h;
  const bool canUnload = chosenCount == 0 && h;
  const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
  NimblyButtonHelper::NimblySetButtonEnabledOrange(eatHorseBtn.get(), h && h->level < maxLevel);
  SetText(eatHorseBtnL, L(h && h->canBreakup ? "horse_break" : "EatFodder"));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(consiceBtn.get(), h != nullptr);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(equipHorseBtn.get(), canEquip || canUnload);
  SetText(equipHorseBtnL, L(h && canUnload ? "Equip_Unload" : "Equip_Dress"));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(changeHorseBtn.get(), canChange);
  if (curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::Consice)) ShowConciseCost();
}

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
  StartRoutine(SlideMain(plat::LiveRef<H>(this), ++slideRun, 0.0f, kSlideX, true));
}

void H::OneatHorseBtnNimblyClick(plat::SceneObject*) { EnterEatOrBreak(); }

void H::OnConicsesBtnNimblyClick(plat::SceneObject*) {
  if (curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::Consice) || !NimblyCheckHorseSaveStatus()) return;
  LeaveStall();
  SetStatus(NimblyHorseCurStatus::Consice);
  ShowCurHorse(true);
  LoadConciseBtnL(false);
}

void H::OnTalentBtnNimblyClick(plat::SceneObject*) {
  if (curHorseStatus == static_cast<int32_t>(NimblyHorseCurStatus::Talent)) return;
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h) return Toast(L("horseTalent_unEquipHorseTips"));
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = w ? w->sysInfo.get() : nullptr;
  const int32_t playerLevel = w && w->playerInfo ? w->playerInfo->Level : 0;
  if (sys && (h->level < sys->unlockTalentHorseLevel || playerLevel < sys->unlockTalentPlayerLevel))
    return Toast(StringFormatArgs(L("horseTalent_unlockTips"), sys->unlockTalentPlayerLevel,
                                  sys->unlockTalentHorseLevel));
  LeaveStall();
  if (!NimblyCheckHorseSaveStatus()) return;
  SetStatus(NimblyHorseCurStatus::Talent);
  NimblyLoadTalentSlots();
}

const HorseTalentLockInfo* H::LockRow(int32_t count) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  return w && count >= 0 ? horse_talents::LockRow(w->sysInfo.get(), static_cast<size_t>(count)) : nullptr;
}

int32_t H::TalentScrollCount() const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !horseResp || horseResp->talentRefreshUseMat.empty()) return 0;
  return w->NimblyGetPackageItemNum(horseResp->talentRefreshUseMat);
}

void H::NimblyLoadTalentSlots() {
  SetShown(refreshBtnsObj.get(), true);
  SetShown(horseTalentRefreshObj.get(), false);
  NimblyUpdateTalentCostInfo();
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  plat::LiveRef<H> self(this);
  auto onLock = [self](HorseTalentRow& view) {
    if (H* p = self.get()) p->NimblyOnHorseTalentItemClick(view);
  };
  for (size_t i = 0; i < horseTalentInitItems.size(); ++i) {
    // Entries past the end of a short list are empty slots.
    std::shared_ptr<NimblyHorseTalentInfo> t;
    if (h && i < h->horseTalent.size()) t = h->horseTalent[i];
    const bool locked = std::find(selectedTalentIds.begin(), selectedTalentIds.end(), static_cast<int32_t>(i)) !=
                        selectedTalentIds.end();
    if (HorseTalentInitProp* view = horseTalentInitItems[i].get()) {
      view->NimblyBindValue(t, onLock, locked);
      view->NimblyChangeStatus(true);
    }
    if (HorseTalentRefreshItem* cell = horseTalentRefreshItems[i].get()) cell->sceneObject()->SetActive(false);
  }
}

namespace {

// The price of a refresh as shown: the sum, or the no-price mark without a lock row.
std::string PriceText(bool known, int32_t gold) { return known ? std::to_string(gold) : H::kNoPrice; }

}  // namespace

void H::NimblyUpdateTalentCostInfo() {
  const int32_t scrolls = TalentScrollCount();
  const int32_t locks = static_cast<int32_t>(selectedTalentIds.size());
  const HorseTalentLockInfo* row = LockRow(locks);
  talentPriceKnown = row != nullptr;
  goldLockCost = row ? row->lockCost : 0;
  // The refresh price of the row for the locks held, as a lock press reads it.
  if (row) goldRefreshCost = row->refreshCost;
  SetText(scrollCountL, StringFormatArgs(L("package_haveCount"), scrolls));
  if (scrolls < 1) {
    SetText(goldCostL, PriceText(talentPriceKnown, goldRefreshCost + goldLockCost));
    SetShown(scrollCostObj.get(), false);
    SetShown(lockCostObj.get(), false);
    SetShown(goldCostObj.get(), true);
  } else {
    SetText(lockCostL, PriceText(talentPriceKnown, goldLockCost));
    SetShown(lockCostObj.get(), locks > 0);
    SetShown(scrollCostObj.get(), true);
    SetShown(goldCostObj.get(), false);
  }
}

void H::NimblyOnHorseTalentItemClick(HorseTalentRow& view) {
  // An empty slot may still hold the callback of an earlier binding: its taps are ignored.
  if (isInHorseTalentRefresh || view.isNull) return;
  int32_t locks = static_cast<int32_t>(selectedTalentIds.size());
  if (!view.isSelected && !CampaignDelegate::checkRefreshLockCount(locks)) return;
  view.isSelected = !view.isSelected;
  if (view.isSelected) {
    selectedTalentIds.push_back(view.pos);
  } else {
    selectedTalentIds.erase(std::remove(selectedTalentIds.begin(), selectedTalentIds.end(), view.pos),
                            selectedTalentIds.end());
  }
  locks = static_cast<int32_t>(selectedTalentIds.size());
  const HorseTalentLockInfo* row = LockRow(locks);
  talentPriceKnown = row != nullptr;
  if (row) goldRefreshCost = row->refreshCost;
  goldLockCost = row ? row->lockCost : 0;
  if (TalentScrollCount() < 1) {
    SetShown(lockCostObj.get(), false);
    SetText(goldCostL, PriceText(talentPriceKnown, goldRefreshCost + goldLockCost));
  } else {
    SetShown(lockCostObj.get(), locks > 0);
    SetText(lockCostL, PriceText(talentPriceKnown, goldLockCost));
  }
}

void H::NimblyClearHorseTalentChooseStatus() {
  if (selectedTalentIds.empty()) return;
  selectedTalentIds.clear();
  for (const auto& ref : horseTalentInitItems)
    if (HorseTalentInitProp* view = ref.get(); view && !view->isNull)
      view->NimblyBindValue(view->talent, view->onClick, false);
}

// ---- the talent state: refresh, continue, keep and drop ----

namespace {

// The outcome's talent of a position, or null (positions outside the four slots never match).
std::shared_ptr<NimblyHorseTalentInfo> OutcomeAt(const NimblyHorseTalentRefreshResult* outcome, int32_t pos) {
  if (!outcome) return nullptr;
  for (const auto& t : outcome->talentInfos)
    if (t && t->pos == pos) return t;
  return nullptr;
}

bool HoldsUltima(const std::vector<std::shared_ptr<NimblyHorseTalentInfo>>& talents) {
  return std::any_of(talents.begin(), talents.end(),
                     [](const auto& t) { return t && t->talentLevel > H::kUltimaLevel; });
}

}  // namespace

void H::NimblyRefreshTalentStep(std::function<void(H*)> next) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !wuJiang) return;
  // Without a lock row the price is unknown: nothing may be sent.
  if (!talentPriceKnown) return Toast(L("horseTalent_lockMaxTips"));
  // A scroll held pays the refresh, so the gold asked for is the lock cost alone. In 64 bits: the
  // table's two prices may sum past the int range.
  const int64_t need = (TalentScrollCount() >= 1 ? 0 : static_cast<int64_t>(goldRefreshCost)) + goldLockCost;
  if (need > INT32_MAX || !generals_detail::HasGold(static_cast<int32_t>(need))) return;
  plat::LiveRef<H> self(this);
  w->NimblyRefreshHorseTalent(
      wuJiang->name, selectedTalentIds, 1,
      [self, next = std::move(next)](std::shared_ptr<NimblyHorseTalentRefreshResp> resp) {
        H* p = self.get();
        if (!p || !resp) return;
        if (resp->status != 0)
          return Toast(L("horseTalent_refreshResultTipsStatus" + std::to_string(resp->status)));
        p->NimblyUpdateTalentCostInfo();
        // A reply without an outcome leaves the shown slots or outcome as they are.
        if (!resp->refreshResults.empty() && resp->refreshResults.front()) {
          p->horseTalentRefreshResp = resp->refreshResults.front();
          next(p);
        }
        generals_detail::RefreshCurrencyBar();
      },
      nullptr);
}

void H::NimblyShowTalentOutcome(bool first) {
  if (first) {
    isInHorseTalentRefresh = true;
    SetShown(refreshBtnsObj.get(), false);
    SetShown(horseTalentRefreshObj.get(), true);
  }
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  for (size_t i = 0; i < horseTalentRefreshItems.size(); ++i) {
    const std::shared_ptr<NimblyHorseTalentInfo> drawn = OutcomeAt(horseTalentRefreshResp.get(), static_cast<int32_t>(i));
    std::shared_ptr<NimblyHorseTalentInfo> own;
    if (h && i < h->horseTalent.size()) own = h->horseTalent[i];
    const std::shared_ptr<NimblyHorseTalentInfo>& shown = drawn ? drawn : own;
    HorseTalentRefreshItem* cell = horseTalentRefreshItems[i].get();
    if (first) {
      // Shown before it is bound, so that its effect can play.
      const bool inForce = shown && shown->isGet;
      if (HorseTalentInitProp* view = horseTalentInitItems[i].get()) view->NimblyChangeStatus(!inForce);
      if (cell) cell->sceneObject()->SetActive(inForce);
    }
    if (cell) cell->NimblyBindValue(shown, drawn != nullptr);
  }
}

void H::NimblyReloadTalentTab() {
  NimblyLoadTalentSlots();
  NimblyUpdateValue();
  ShowCurHorse(false);
}

void H::NimblyRebindTalentSlots() {
  NimblyUpdateTalentCostInfo();
  for (size_t i = 0; i < horseTalentInitItems.size(); ++i) {
    HorseTalentInitProp* view = horseTalentInitItems[i].get();
    if (!view) continue;
    const bool locked = std::find(selectedTalentIds.begin(), selectedTalentIds.end(), static_cast<int32_t>(i)) !=
                        selectedTalentIds.end();
    view->NimblyBindValue(view->talent, view->onClick, locked);
  }
}

void H::OnRefreshBtnNimblyClick(plat::SceneObject*) {
  if (isInHorseTalentRefresh) return;
  NimblyRefreshTalentStep([](H* p) { p->NimblyShowTalentOutcome(true); });
}

void H::OnContinueRefreshBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseTalentRefresh || !horseTalentRefreshResp) return;
  plat::LiveRef<H> self(this);
  auto step = [self] {
    if (H* p = self.get()) p->NimblyRefreshTalentStep([](H* q) { q->NimblyShowTalentOutcome(false); });
  };
  if (!HoldsUltima(horseTalentRefreshResp->talentInfos)) return step();
  if (wujiangdetailNimblyUIManager* window = DetailWindow())
    window->NimblyShowAlertView(L("tip"), L("horseTalent_ContinueRefreshTips"), L("sure"), step, L("cancel"), nullptr,
                                false);
}

void H::OnSureBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseTalentRefresh || !horseTalentRefreshResp || !wuJiang) return;
  if (!talentPriceKnown) return Toast(L("horseTalent_lockMaxTips"));
  std::string text = L("horseTalent_RefreshReplaceTips");
  // An Ultima talent about to be replaced: one at a position not locked.
  if (const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse()) {
    std::vector<std::shared_ptr<NimblyHorseTalentInfo>> replaced;
    for (const auto& t : h->horseTalent)
      if (t && std::find(selectedTalentIds.begin(), selectedTalentIds.end(), t->pos) == selectedTalentIds.end())
        replaced.push_back(t);
    if (HoldsUltima(replaced)) text += L("horseTalentContainsUltima");
  }
  plat::LiveRef<H> self(this);
  const int32_t resultId = horseTalentRefreshResp->talentResultId;
  auto keep = [self, resultId] {
    H* p = self.get();
    if (!p) return;
    horse_talents::KeepOutcome(resultId, p->wuJiang, [self] {
      H* q = self.get();
      if (!q) return;
      q->horseTalentRefreshResp = nullptr;
      q->isInHorseTalentRefresh = false;
      q->NimblyReloadTalentTab();
    });
  };
  if (wujiangdetailNimblyUIManager* window = DetailWindow())
    window->NimblyShowAlertView(L("tip"), text, L("cancel"), nullptr, L("sure"), keep, false);
}

void H::OnCancelBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseTalentRefresh) return;
  plat::LiveRef<H> self(this);
  auto drop = [self] {
    H* p = self.get();
    if (!p) return;
    SetShown(p->refreshBtnsObj.get(), true);
    SetShown(p->horseTalentRefreshObj.get(), false);
    p->isInHorseTalentRefresh = false;
    p->horseTalentRefreshResp = nullptr;
    for (const auto& ref : p->horseTalentInitItems)
      if (HorseTalentInitProp* view = ref.get()) view->NimblyChangeStatus(true);
    for (const auto& ref : p->horseTalentRefreshItems)
      if (HorseTalentRefreshItem* cell = ref.get()) cell->sceneObject()->SetActive(false);
  };
  if (wujiangdetailNimblyUIManager* window = DetailWindow())
    window->NimblyShowAlertView(L("tip"), L("horseTalent_RefreshCancelTips"), L("cancel"), nullptr, L("sure"), drop,
                                false);
}

void H::OnBatchRefreshBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window || !wuJiang || isInHorseTalentRefresh) return;
  plat::LiveRef<H> self(this);
  const plat::Value update = BoxedAction::Make([self] {
    if (H* p = self.get()) p->NimblyReloadTalentTab();
  });
  const plat::Value rebind = BoxedAction::Make([self] {
    if (H* p = self.get()) p->NimblyRebindTalentSlots();
  });
  const plat::Value locks = BoxedTalentLocks::Make([self]() -> std::vector<int32_t>* {
    H* p = self.get();
    return p ? &p->selectedTalentIds : nullptr;
  });
  const std::string scroll = horseResp ? horseResp->talentRefreshUseMat : std::string();
  window->NimblyShowWindow(sceneObject(), kBatchRefreshWindow,
                           plat::ValueArray{plat::Value(wuJiang), plat::Value(scroll), update, rebind, locks}, true,
                           nullptr);
}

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
  const plat::Value refresh = RefreshAction(this);
  window->NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_hunthorse", plat::ValueArray{refresh}, true, nullptr);
}

void H::OnHorsePacgkageBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window) return;
  const plat::Value refresh = RefreshAction(this);
  window->NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_package", plat::ValueArray{refresh}, true, [] {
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
  NimblyRuleView::ShowRuleView(sceneObject(), horseDesObj.get(), kQualityRuleType, [self](plat::SceneObject* view) {
    if (H* p = self.get()) p->horseDesObj = view;
  });
}

// ---- feeding and break-up ----

namespace {

// The where-to-get window over the panel for one missing item, with the given refresh.
void ShowDropGuide(H* panel, const std::string& item, plat::Value refresh) {
  wujiangdetailNimblyUIManager* window = H::DetailWindow();
  if (!window || !panel->wuJiang) return;
  window->NimblyShowWindow(panel->sceneObject(), "ui_win_dropguide",
                           plat::ValueArray{plat::Value(item), plat::Value(int32_t{1}), std::move(refresh),
                                            plat::Value(panel->wuJiang->name)},
                           true, nullptr);
}

bool Succeeded(H* panel, int32_t status, const char* refusalKey) {
  if (status == 0) return true;
  panel->ShowRefusal(refusalKey, status);
  return false;
}

}  // namespace

template <class Resp>
void H::StoreAndRedraw(const Resp& resp) {
  if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, resp);
  NimblyUpdateValue();
  ShowCurHorse(false);
}

void H::ShowRefusal(const std::string& key, int32_t status) {
  // Through the current window: a reply may come while a window opened from the panel is on top.
  UIController* c = UIController::instance();
  if (UIManager* window = c ? c->uiManager.get() : nullptr)
    window->NimblyShowWarning(L("warning"), L(key + std::to_string(status)), L("sure"), nullptr, false);
}

int32_t H::MaterialCount(const NimblyHorseDetailPB& h) const {
  if (h.breakMaterialItem.empty() || !horseResp) return 0;
  int32_t c = 0;
  for (const auto& m : horseResp->horses)
    if (m && m->horseName == h.breakMaterialItem && m->level == 1 && !m->isAwake && m->owner.empty()) ++c;
  return c;
}

void H::EnterEatOrBreak() {
  if (!NimblyCheckHorseSaveStatus()) return;
  LeaveStall();
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
  if (!h || h->level >= maxLevel) return SetStatus(NimblyHorseCurStatus::CurStatus);
  if (!h->canBreakup || h->breakMaterialItem.empty()) {
    SetStatus(NimblyHorseCurStatus::EatForder);
    return FillFodders(true);
  }
  SetStatus(NimblyHorseCurStatus::BreakUp);
  ShowBreakUp();
}

void H::FillFodders(bool reposition) {
  plat::LiveRef<H> self(this);
  auto draw = [self, reposition] {
    H* p = self.get();
    NimblyHorseFodderList* list = p ? p->fodderList.get() : nullptr;
    if (!list) return;
    p->fodderRowsCached = true;
    std::vector<std::shared_ptr<NimblyFodder>> stacks;
    if (p->horseResp)
      for (const auto& f : p->horseResp->fodders)
        if (f) stacks.push_back(f);
    list->UpdateList(stacks, 0, false);
    if (reposition) list->Reposition();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (fodderRowsCached || !cache) return draw();
  cache->CacheAssets(nullptr, draw, {NimblyHorseFodderList::kRowAsset});
}

void H::OnFodderNimblyClick(const std::shared_ptr<NimblyFodder>& fodder) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!fodder || !h || !wuJiang) return;
  if (fodder->count <= 0) return ShowDropGuide(this, fodder->fodderName, RefreshAction(this));
  if (!horseResp || h->level >= horseResp->maxLevel) return;
  auto req = std::make_shared<NimblyEatFodderReq>();
  req->wuJiang = wuJiang->name;
  req->fodderName = fodder->fodderName;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::eatFodder, req, [self, fodder](std::shared_ptr<NimblyEatFodderResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "eatfodder_")) return;
    if (resp->fodder) fodder->CopyFrom(*resp->fodder);
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (resp->isLevelup) {
      Toast(L("horselevelupSuccess"));
      p->EnterEatOrBreak();
    }
    if (NimblyHorseFodderList* list = p->fodderList.get())
      for (plat::SceneObject* row : list->NimblyItems())
        if (auto* item = row ? row->GetComponent<NimblyHorseFodderItem>() : nullptr) item->NimblyRefresh();
    p->NimblyUpdateValue();
    p->ShowCurHorse(false);
  });
}

void H::HorseLevelUp(bool islevelMax) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h || !horseResp || !wuJiang) return;
  if (h->level >= horseResp->maxLevel) return Toast(L("horseLevel_max"));
  const bool held = std::any_of(horseResp->fodders.begin(), horseResp->fodders.end(),
                                [](const auto& f) { return f && f->count > 0; });
  if (!held) return Toast(L("horseLevel_Needfodder"));
  if (h->canBreakup) return Toast(L("horseLevel_needBreak"));
  auto req = std::make_shared<NimblyAutoEatFodderReq>();
  req->wuJiang = wuJiang->name;
  req->isLevelUpMax = islevelMax;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::autoEatFodder, req, [self](std::shared_ptr<NimblyAutoEatFodderResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "eatfodder_")) return;
    if (p->horseResp) p->horseResp->fodders = resp->fodders;
    p->FillFodders(true);
    p->StoreAndRedraw(*resp);
    p->EnterEatOrBreak();
    if (resp->isLevelup) Toast(L("horselevelupSuccess"));
  });
}

void H::ShowBreakUp() {
  const std::shared_ptr<NimblyHorseDetailPB> own = OwnHorse();
  if (!own) return;
  const NimblyHorseDetailPB& h = *own;
  const std::string atlas = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::atlasName);
  const std::string sprite = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::icon);
  for (const auto* s : {&beforeIcon, &afterIcon}) NimblyAtlasHelper::NimblyBindSprite(s->get(), atlas, sprite, true);
  for (const auto* s : {&beforeFrame, &afterFrame, &matFrame}) NimblyStarHelper::NimblyBindItemFrame(s->get(), h.star, true);
  if (h.breakMaterialItem.empty()) {
    if (plat::ui::Sprite* m = matIcon.get()) SetShown(m->sceneObject(), false);
    SetText(matName, "");
  } else {
    if (plat::ui::Sprite* m = matIcon.get()) SetShown(m->sceneObject(), true);
    NimblyAtlasHelper::NimblyBindSprite(matIcon.get(), NimblyHorseTbl::Get(h.breakMaterialItem, NimblyHorseTbl::atlasName),
                                        NimblyHorseTbl::Get(h.breakMaterialItem, NimblyHorseTbl::icon), true);
    SetText(matName, NimblyHorseTbl::Get(h.breakMaterialItem, NimblyHorseTbl::horseChName));
  }
  ShowBreakStar(beforeStars.get(), beforeBigStar.get(), beforeBigNum, h.breakLevel);
  ShowBreakStar(afterStars.get(), afterBigStar.get(), afterBigNum, h.breakLevel + 1);
  const int32_t c = MaterialCount(h);
  NimblyButtonHelper::NimblySetButtonSpeEnabled(breakUpBtn.get(), h.canBreakup && c >= h.breakMaterialCount,
                                                kBreakEnabledSprite, kBreakDisabledSprite);
  const std::string name = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::horseChName);
  SetText(beforeName, name);
  SetText(afterName, name);
  SetText(beforeLevel, std::to_string(h.level));
  SetText(afterLevel, std::to_string(h.level));
  const plat::ui::Label* grade = quality.get();
  SetText(beforeGrade, grade ? grade->text() : std::string());
  SetText(afterGrade, grade ? grade->text() : std::string());
  SetText(matCount, StringFormatArgs(kMatCountFormat, c, h.breakMaterialCount));
}

void H::OnaddHorseMatBtnNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h) return;
  plat::LiveRef<H> self(this);
  ShowDropGuide(this, h->breakMaterialItem, BoxedAction::Make([self] {
                  if (H* p = self.get())
                    SendInitHorse(p, [](H* q) {
                      q->NimblyUpdateValue();
                      q->EnterEatOrBreak();
                    });
                }));
}

void H::OnHorseBreakUpNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h || !h->canBreakup || !wuJiang) return;
  if (MaterialCount(*h) < h->breakMaterialCount) return Toast(L("horseBreakUp_notEnough"));
  auto req = std::make_shared<NimblyHorseBreakupReq>();
  req->wuJiang = wuJiang->name;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::horseBreakup, req, [self](std::shared_ptr<NimblyHorseBreakupResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "horsebreakup_")) return;
    if (p->horseResp) p->horseResp->horses = resp->horses;
    p->StoreAndRedraw(*resp);
    p->ShowBreakSuccess();
    p->ShowBreakUp();
    p->EnterEatOrBreak();
  });
}

void H::ShowBreakSuccess() {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h) return;
  if (plat::ui::Panel* s = successPanel.get()) SetShown(s->sceneObject(), true);
  SetText(successBefore, std::to_string(h->breakLevel * 10));
  SetText(successAfter, std::to_string(h->breakLevel * 10 + 10));
  const std::string atlas = NimblyHorseTbl::Get(h->horseName, NimblyHorseTbl::atlasName);
  const std::string sprite = NimblyHorseTbl::Get(h->horseName, NimblyHorseTbl::icon);
  for (const auto* s : {&successIcon1, &successIcon2}) NimblyAtlasHelper::NimblyBindSprite(s->get(), atlas, sprite, true);
  if (plat::ui::SkeletonAnimation* a = horseFx.get()) a->SetAnimation(0, kSuccessAnimation, false);
  if (UI3DFX* fx = HorsebreakupFx.get()) fx->Play(nullptr);
}

void H::OnshadowSuccessNimblyClick(plat::SceneObject*) {
  if (plat::ui::Panel* s = successPanel.get()) SetShown(s->sceneObject(), false);
}

// ---- the list pane ----

namespace {

using LocalUtils::Animations::MyTween;

// The main pane's slide on x from `from` to `to`: out with an ease-out-back curve (then the pane
// opens), back with an ease-in-back one. A newer slide, or the panel put away, ends it at its end.
plat::Routine SlideMain(plat::LiveRef<H> self, int32_t run, float from, float to, bool out) {
  const float start = generals_detail::RealNow();
  for (;;) {
    H* p = self.get();
    if (!p || p->slideRun != run) co_return;
    const bool off = !p->sceneObject()->activeInHierarchy();
    const float t = off ? 1.0f : std::min(1.0f, (generals_detail::RealNow() - start) / H::kSlideSeconds);
    const float x = t >= 1.0f ? to : (out ? MyTween::EaseOutBack(from, to, t) : MyTween::EaseInBack(from, to, t));
    if (plat::SceneObject* m = p->horseMain.get()) H::SetPositionX(m, x);
    if (t >= 1.0f) {
      if (out) p->OpenStall();
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

std::array<int32_t, 4> StatsOf(const NimblyHorseDetailPB* h) {
  if (!h) return {0, 0, 0, 0};
  return {h->life, h->phyHurt, h->magHurt, h->crit};
}

// The preview's count of the stat labels and the move of the aptitude bars, linear over
// kPreviewSeconds of real time; the exact values at the end, then the colours against the ridden
// horse's stats when there is one.
plat::Routine CountPreview(plat::LiveRef<H> self, int32_t run, std::array<int32_t, 4> from, std::array<int32_t, 4> to,
                           std::array<float, 4> barFrom, std::array<float, 4> barTo, bool compare) {
  const float start = generals_detail::RealNow();
  for (;;) {
    H* p = self.get();
    if (!p || p->previewRun != run || !p->sceneObject()->activeInHierarchy()) co_return;
    const float t = std::min(1.0f, (generals_detail::RealNow() - start) / H::kPreviewSeconds);
    for (size_t i = 0; i < 4; ++i) {
      const float v = static_cast<float>(from[i]) + static_cast<float>(to[i] - from[i]) * t;
      SetText(p->stats[i], std::to_string(t >= 1.0f ? to[i] : static_cast<int32_t>(v)));
      SetBar(p->aptitudeBars[i], t >= 1.0f ? barTo[i] : barFrom[i] + (barTo[i] - barFrom[i]) * t);
    }
    if (t >= 1.0f) break;
    co_yield plat::NextFrame();
  }
  H* p = self.get();
  if (!p || !compare) co_return;
  for (size_t i = 0; i < 4; ++i)
    if (plat::ui::Label* l = p->stats[i].get()) l->color = to[i] > from[i] ? H::kHigherColor : H::kLowerColor;
}

// The horse of the same id in the list takes the record; nothing for a null record.
void ReplaceHorse(std::vector<std::shared_ptr<NimblyHorseBase>>& horses, const std::shared_ptr<NimblyHorseBase>& h) {
  if (!h) return;
  for (auto& owned : horses)
    if (owned && owned->horseId == h->horseId) *owned = *h;
}

}  // namespace

void H::BuildHorseTabs() {
  static const std::vector<std::shared_ptr<NimblyHorseBase>> none;
  horse_stall::BuildTabs(horseResp ? horseResp->horses : none, wuJiang ? wuJiang->name : std::string(),
                         horsePackageCache);
}

void H::OpenStall() {
  SetShown(horseStall.get(), true);
  if (horseResp) horse_stall::SortHorses(horseResp->horses);
  BuildHorseTabs();
  chosenCount = 0;
  if (UIPageTable* t = horsePage.get())
    t->Check(curTabIndex, true);
  else
    OnPageChange(curTabIndex, nullptr);
  LoadBtnStatus();
}

void H::CloseStall() {
  SetShown(horseStall.get(), false);
  chosenCount = 0;
  plat::SceneObject* m = horseMain.get();
  const float x = m ? m->localPosition().x : kSlideX;
  StartRoutine(SlideMain(plat::LiveRef<H>(this), ++slideRun, x, 0.0f, false));
}

void H::OnPageChange(int32_t index, plat::SceneObject*) {
  curTabIndex = index;
  ShowTab();
}

void H::ShowTab() {
  plat::LiveRef<H> self(this);
  auto draw = [self] {
    H* p = self.get();
    NimblyHorseList* list = p ? p->horseList.get() : nullptr;
    if (!list) return;
    p->horseRowsCached = true;
    std::vector<std::shared_ptr<NimblyHorseItemVal>> rows = p->horsePackageCache[p->curTabIndex];
    p->chosenCount = static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r && r->isChecked; }));
    list->UpdateList(rows, 0, false);
    p->LoadBtnStatus();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (horseRowsCached || !cache) return draw();
  cache->CacheAssets(nullptr, draw, {NimblyHorseList::kRowAsset});
}

void H::RedrawRows() {
  if (NimblyHorseList* list = horseList.get())
    for (plat::SceneObject* row : list->NimblyItems())
      if (auto* item = row ? row->GetComponent<NimblyHorseItem>() : nullptr) item->NimblyRefresh();
}

std::shared_ptr<NimblyHorseItemVal> H::ChosenRow() const {
  auto it = horsePackageCache.find(curTabIndex);
  if (it == horsePackageCache.end()) return nullptr;
  for (const auto& r : it->second)
    if (r && r->isChecked) return r;
  return nullptr;
}

void H::OnHorseNimblyClick(const std::shared_ptr<NimblyHorseItemVal>& row) {
  if (!row || !row->horse || row->horse->horseName.empty()) return;
  for (const auto& r : horsePackageCache[curTabIndex])
    if (r && r != row) r->isChecked = false;
  row->isChecked = !row->isChecked;
  chosenCount = row->isChecked ? 1 : 0;
  const bool rides = OwnHorse() != nullptr;
  if (row->isChecked) {
    auto req = std::make_shared<NimblyHorseDetailReq>();
    req->horseId = row->horse->horseId;
    plat::LiveRef<H> self(this);
    horses::Send(horse_commands::horseDetail, req, [self, row](std::shared_ptr<NimblyHorseDetailPB> detail) {
      H* p = self.get();
      // A row un-chosen meanwhile previews nothing.
      if (!p || !detail || p->ChosenRow() != row) return;
      p->LoadBtnStatus();
      p->RedrawRows();
      p->Preview(*detail);
    });
  }
  if (!row->isChecked || !rides) {
    LoadBtnStatus();
    RedrawRows();
    RestAttribute();
  }
}

void H::Preview(const NimblyHorseDetailPB& chosen) {
  const std::shared_ptr<NimblyHorseDetailPB> own = OwnHorse();
  std::array<float, 4> barFrom{}, barTo{};
  const int32_t now[] = {chosen.lifeAptitude, chosen.phyHurtAptitude, chosen.magHurtAptitude, chosen.critAptitude};
  const int32_t max[] = {chosen.lifeMaxAptitude, chosen.phyHurtMaxAptitude, chosen.magHurtMaxAptitude,
                         chosen.critMaxAptitude};
  for (size_t i = 0; i < 4; ++i) {
    SetText(aptitudes[i], AptitudeText(chosen, i));
    barFrom[i] = aptitudeBars[i] ? aptitudeBars[i]->value() : 0.0f;
    barTo[i] = Ratio(now[i], max[i]);
  }
  SetText(role, NimblyHorseTbl::Get(chosen.horseName, NimblyHorseTbl::posdesp));
  const std::string description = NimblyHorseTalentTab::HorseDescription(chosen.horseTalent);
  SetText(desc, description);
  SetShown(talentUnOpen.get(), description.empty());
  ++barRun;
  StartRoutine(CountPreview(plat::LiveRef<H>(this), ++previewRun, StatsOf(own.get()), StatsOf(&chosen), barFrom, barTo,
                            own != nullptr));
}

void H::OnEquiphorseBtnNimblyClick(plat::SceneObject*) {
  if (!wuJiang) return;
  const std::shared_ptr<NimblyHorseItemVal> row = ChosenRow();
  plat::LiveRef<H> self(this);
  if (!OwnHorse()) {
    if (chosenCount != 1 || !row) return Toast(L("equipHorse_notSelectTips"));
    auto req = std::make_shared<NimblyEquipHorseReq>();
    req->wuJiang = wuJiang->name;
    req->horseId = row->horse->horseId;
    horses::Send(horse_commands::equipHorse, req, [self, row](std::shared_ptr<NimblyEquipHorseResp> resp) {
      H* p = self.get();
      if (!p || !resp || !Succeeded(p, resp->status, "equiphorse_")) return;
      if (NimblyHorseList* list = p->horseList.get()) list->Remove(row);
      for (auto& [tab, rows] : p->horsePackageCache) std::erase(rows, row);
      if (p->horseResp) ReplaceHorse(p->horseResp->horses, resp->horse);
      if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
      p->NimblyUpdateValue();
      p->SetStatus(NimblyHorseCurStatus::CurStatus);
      p->ShowCurHorse(false);
      p->CloseStall();
      if (p->clearTalentLocks) p->clearTalentLocks();
    });
    return;
  }
  if (chosenCount != 0) return;
  auto req = std::make_shared<NimblyUnloadHorseReq>();
  req->wuJiang = wuJiang->name;
  horses::Send(horse_commands::unloadHorse, req, [self](std::shared_ptr<NimblyUnloadHorseResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "unloadhorse_")) return;
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (p->horseResp) {
      ReplaceHorse(p->horseResp->horses, resp->horse);
      horse_stall::SortHorses(p->horseResp->horses);
    }
    p->NimblyUpdateValue();
    p->SetStatus(NimblyHorseCurStatus::CurStatus);
    p->ShowEmpty();
    p->CloseStall();
  });
}

void H::OnchangehorseBtnNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<NimblyHorseItemVal> row = ChosenRow();
  if (!wuJiang || !OwnHorse() || chosenCount != 1 || !row) return;
  auto req = std::make_shared<NimblyEquipHorseReq>();
  req->wuJiang = wuJiang->name;
  req->horseId = row->horse->horseId;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::changeHorse, req, [self, row](std::shared_ptr<NimblyChangeHorseResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "changehorse_")) return;
    row->isChecked = false;
    if (resp->unLoadHorse) *row->horse = *resp->unLoadHorse;
    p->RedrawRows();
    if (p->horseResp) {
      ReplaceHorse(p->horseResp->horses, resp->unLoadHorse);
      ReplaceHorse(p->horseResp->horses, resp->loadHorse);
    }
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (p->horseResp) horse_stall::SortHorses(p->horseResp->horses);
    p->SetStatus(NimblyHorseCurStatus::CurStatus);
    p->NimblyUpdateValue();
    if (p->clearTalentLocks) p->clearTalentLocks();
    p->horseConciseDetail = nullptr;
    p->isInHorseConcise = false;
    p->continueConsise = nullptr;
    p->ShowCurHorse(false);
    p->LoadConciseBtnL(false);
    p->CloseStall();
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
  });
}

// ---- the aptitude re-roll ----

namespace {

void BroadcastPlayerChanged() {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
}

bool ConciseSucceeded(int32_t status) { return status == 0 || status == 4; }

// The run's count text, added after the float that ends a run.
std::string CountText(int32_t count) { return StringFormatArgs(L("horseConciseCount"), count); }

bool Awake(const std::shared_ptr<NimblyWuJiang>& g) { return g && g->horse && g->horse->isAwake; }

// A quick run: loop A on an awakened horse, loop B on one not awakened without the flag, loop C
// with it; each step is followed by the pause whether or not its reply is back.
plat::Routine QuickRun(plat::LiveRef<H> self, int32_t n, std::array<int32_t, 4> t, bool a) {
  H* p = self.get();
  if (!p) co_return;
  p->LoadConciseBtnL(true);
  p->RestCurrentConcise(a);
  const auto below = [&t](const H& q) {
    return q.currentLif < t[0] || q.currentPhy < t[1] || q.currentMag < t[2] || q.currentCrit < t[3];
  };
  for (int loop = 0; loop < 3; ++loop) {
    for (int32_t i = 0;; ++i) {
      p = self.get();
      if (!p) co_return;
      const bool holds = loop == 0 ? p->currentIsAwake : !p->currentIsAwake && (loop == 1 ? !a : a);
      if (i >= n || !holds || p->isConsiseOver) break;
      if (loop == 2 || below(*p)) {
        co_yield plat::WaitEndOfFrame();
        if (!(p = self.get())) co_return;
        p->QuickConsise(a);
        p->doConsise = true;
        co_yield plat::WaitRealSeconds(H::kQuickPauseSeconds);
        // The next step's payment test reads the bag and purse this step's reply updates: no step
        // goes out before it is in.
        while ((p = self.get()) && p->conciseStepPending) co_yield plat::NextFrame();
        if (!p) co_return;
      } else {
        p->isConsiseOver = true;
        Toast(L("horseconcise_0") + CountText(p->consiseCount));
      }
    }
  }
  if (!(p = self.get())) co_return;
  if (!p->isConsiseOver) Toast(L("horseconcise_5") + CountText(p->consiseCount));
  p->EndQuickRun();
}

}  // namespace

bool H::HoldsConciseItem() const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !horseResp || horseResp->horseConcise.empty()) return false;
  const std::shared_ptr<NimblyPackageItemInfo> item = w->NimblyGetPackageItem(horseResp->horseConcise);
  return item && item->count >= 1;
}

bool H::GoldCoversConcise() const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  return w && w->playerInfo && horseResp && w->playerInfo->gold >= horseResp->conciseMoney;
}

void H::ShowConciseCost() {
  const bool held = HoldsConciseItem();
  SetShown(horseConciseObj.get(), held);
  SetShown(moneyConciseObj.get(), !held);
  if (held) {
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    SetText(horseConciseNumL, std::to_string(w->NimblyGetPackageItemNum(horseResp->horseConcise)));
  }
  SetText(conciseMoneyL, StringFormatArgs(L("horseConcise_cost"), horseResp ? horseResp->conciseMoney : 0));
}

void H::LoadConciseBtnL(bool isConsise) {
  const bool in = isConsise || isInHorseConcise;
  SetShown(inHorseConciseBtns.get(), in);
  SetShown(outHorseConciseBtns.get(), !in);
  SetText(horseConciseBtnL, L(isConsise ? "stopconcise" : "horse_saveConcise"));
}

void H::NimblyBindConciseAttribute() {
  // A reply after the panel was put away leaves the caches updated and draws nothing.
  if (sceneObject()->activeInHierarchy()) ShowCurHorse(true);
  BroadcastPlayerChanged();
}

void H::NimblyClearConciseArrtibute() {
  horseConciseDetail = nullptr;
  isInHorseConcise = false;
  continueConsise = nullptr;
  NimblyUpdateValue();
  NimblyBindConciseAttribute();
  LoadConciseBtnL(false);
}

void H::OnconciseBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<H> self(this);
  continueConsise = [self] {
    if (H* p = self.get()) p->OnconciseBtnNimblyClick(nullptr);
  };
  if (!wuJiang || !horseResp) return;
  if (!HoldsConciseItem() && !GoldCoversConcise()) {
    if (wujiangdetailNimblyUIManager* window = DetailWindow())
      window->NimblyShowWarning(L("warning"), L("horseconcise_3"), L("sure"), nullptr, false);
    return;
  }
  SendConcise([](H* p, const NimblyHorseConciseResp& resp) {
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    // The general is not stored by this path: only the re-roll item and the player.
    if (w) horses::StorePlayerAndBag(*w, resp);
    if (!p) return;
    // Without a result there is nothing to save or discard.
    if (resp.horse) p->isInHorseConcise = true;
    p->LoadConciseBtnL(false);
    if (!Awake(p->wuJiang) && Awake(resp.wuJiang)) Toast(L("horseAwakeSuccess"));
    if (resp.horse) p->horseConciseDetail = resp.horse;
    p->NimblyBindConciseAttribute();
  });
}

void H::SendConcise(std::function<void(H*, const NimblyHorseConciseResp&)> onSuccess, std::function<void(H*)> onEnd) {
  auto req = std::make_shared<NimblyHorseConciseReq>();
  req->wuJiang = wuJiang ? wuJiang->name : std::string();
  plat::LiveRef<H> self(this);
  const int32_t goldBefore = generals_detail::GoldHeld();
  horses::Send(
      horse_commands::horseConcise, req,
      [self, onSuccess = std::move(onSuccess), onEnd, goldBefore](std::shared_ptr<NimblyHorseConciseResp> resp) {
        H* p = self.get();
        if (resp && !ConciseSucceeded(resp->status)) {
          if (p) p->ShowRefusal("horseconcise_", resp->status);
        } else if (resp) {
          onSuccess(p, *resp);
          generals_detail::ReportGoldSpent(goldBefore, "HorseConcise");
        }
        if (onEnd) onEnd(self.get());
      },
      [self, onEnd] {
        if (onEnd) onEnd(self.get());
      });
}

void H::OnContinueConciseBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseConcise || !continueConsise) return;
  const std::function<void()> again = continueConsise;
  again();
}

void H::OnCancelConciseBtnNimblyClick(plat::SceneObject*) {
  if (isInHorseConcise) NimblyClearConciseArrtibute();
}

void H::EndQuickRun() {
  SetShown(horseShtretch.get(), false);
  isConsiseOver = false;
  doConsise = false;
  LoadConciseBtnL(false);
  consiseCount = 0;
}

void H::OnSaveConciseBtnNimblyClick(plat::SceneObject*) {
  if (doConsise) {
    // Only the run stops: the panel's bar animations and slides go on.
    StopRoutine(kQuickRunName);
    Toast(CountText(consiseCount));
    EndQuickRun();
    NimblyBindConciseAttribute();
    return;
  }
  if (!horseConciseDetail || !isInHorseConcise || !wuJiang) return;
  auto req = std::make_shared<SaveConciseReq>();
  req->wuJiang = wuJiang->name;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::saveConcise, req, [self](std::shared_ptr<SaveConciseResp> resp) {
    H* p = self.get();
    if (!resp) return;
    if (!ConciseSucceeded(resp->status)) {
      if (p) p->ShowRefusal("horseconcise_", resp->status);
      return;
    }
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (!p) return;
    p->NimblyUpdateValue();
    p->NimblyClearConciseArrtibute();
    Toast(L("horse_saveSuccess"));
  });
}

void H::OnquickconciseBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window || !wuJiang || !horseResp) return;
  plat::LiveRef<H> self(this);
  const plat::Value after = BoxedRecordAction<NimblyHorseConciseResp>::Make(
      [self](const std::shared_ptr<NimblyHorseConciseResp>& resp) {
        if (H* p = self.get()) p->AfterQuickConcise(resp);
      });
  const plat::Value back = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (H* p = self.get()) p->BackQuickConsise(pars);
  });
  window->NimblyShowWindow(sceneObject(), kQuickWindow,
                           plat::ValueArray{after, plat::Value(wuJiang), plat::Value(horseResp), back}, true, nullptr);
}

void H::AfterQuickConcise(const std::shared_ptr<NimblyHorseConciseResp>& resp) {
  if (!resp) return;
  if (resp->status == 1 || resp->status == 2) return ShowRefusal("horseconcise_", resp->status);
  const bool awakened = !Awake(wuJiang) && Awake(resp->wuJiang);
  Toast(awakened ? L("horseAwakeSuccess") : L("horseconcise_" + std::to_string(resp->status)));
  if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreReply(*w, *resp);
  BroadcastPlayerChanged();
  NimblyUpdateValue();
  if (sceneObject()->activeInHierarchy()) ShowCurHorse(true);
}

void H::BackQuickConsise(const plat::ValueArray& pars) {
  const auto at = [&pars](size_t i) { return i < pars.size() ? pars[i] : plat::Value(); };
  StartQuickConsise(at(0).AsInt32(), {at(1).AsInt32(), at(2).AsInt32(), at(3).AsInt32(), at(4).AsInt32()},
                    at(5).AsBool());
}

void H::StartQuickConsise(int32_t count, std::array<int32_t, 4> targets, bool autoAwake) {
  SetShown(horseShtretch.get(), true);
  plat::LiveRef<H> self(this);
  continueConsise = [self] {
    if (H* p = self.get()) p->OnquickconciseBtnNimblyClick(nullptr);
  };
  // One run at a time: a run started from the window reopened during a run replaces it.
  StopRoutine(kQuickRunName);
  StartRoutine(kQuickRunName, QuickRun(self, count, targets, autoAwake));
}

void H::RestCurrentConcise(bool autoAwake) {
  const std::shared_ptr<NimblyHorseDetailPB>& r = horseConciseDetail;
  if (autoAwake || !r) {
    currentLif = currentPhy = currentMag = currentCrit = 0;
  } else {
    currentLif = r->lifeAptitude;
    currentPhy = r->phyHurtAptitude;
    currentMag = r->magHurtAptitude;
    currentCrit = r->critAptitude;
  }
  currentIsAwake = r ? r->isAwake : Awake(wuJiang);
}

void H::QuickConsise(bool autoAwake) {
  if (!wuJiang || !horseResp) {
    isConsiseOver = true;
    return;
  }
  const bool heldBefore = HoldsConciseItem();
  if (!heldBefore && !GoldCoversConcise()) {
    isConsiseOver = true;
    Toast(L("horseconcise_3") + CountText(consiseCount));
    return;
  }
  conciseStepPending = true;
  SendConcise([heldBefore, autoAwake](H* p, const NimblyHorseConciseResp& resp) {
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    const bool awakened = p && !Awake(p->wuJiang) && Awake(resp.wuJiang);
    if (w) horses::StoreReply(*w, resp);
    if (!p) return;
    if (resp.horse) p->isInHorseConcise = true;
    if (awakened) {
      Toast(L("horseAwakeSuccess") + CountText(p->consiseCount));
      p->isConsiseOver = true;
    }
    const bool heldNow = p->HoldsConciseItem();
    if (resp.horse) p->horseConciseDetail = resp.horse;
    p->NimblyBindConciseAttribute();
    p->RestCurrentConcise(autoAwake);
    if (p->isConsiseOver) return;
    if (heldBefore && !heldNow) {
      p->isConsiseOver = true;
      Toast(L("horseconcise_4") + CountText(p->consiseCount));
    } else if (!heldBefore && !p->GoldCoversConcise()) {
      p->isConsiseOver = true;
      Toast(L("horseconcise_5") + CountText(p->consiseCount));
    }
  }, [](H* p) {
    if (p) p->conciseStepPending = false;
  });
  ++consiseCount;
}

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
