/*
 * Shows one stage with its fights left, formation and reward, and starts a sweep or a fight on it.
 * The state in myResp is shared with the cache, and NimblyLoadValue redraws the popup from it, so
 * a refresh needs no data passed in. The sweep stays in the popup and reports through
 * ShowSweepResult; the two fight actions instead end in LaunchAfterLoading with the same
 * three-part payload. All three pass the battle time and fights-left checks first, because the
 * buttons accept taps even when they look disabled.
 */
#include "modes/challenge/xianrenxiaoguandetailNimblyUIManager.h"

#include <string>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/WuJiangItem.h"
#include "modes/challenge/XianRenXiaoGuanList.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/XianRenRules.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
using challenge_detail::SetText;

// The mark shows, and its effect plays while it does.
void ShowMark(plat::SceneObject* mark, bool on) {
  // The object is activated before its effect is started, and the search below it passes true to
  // take in inactive children as well.
  SetActive(mark, on);
  if (on && mark) PlayFx(mark->GetComponentInChildren<UI3DFX>(true));
}

}  // namespace

void xianrenxiaoguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<xianrenxiaoguandetailNimblyUIManager>("xianrenxiaoguandetailNimblyUIManager");
}

const UIHandlers& xianrenxiaoguandetailNimblyUIManager::Handlers() const {
  using W = xianrenxiaoguandetailNimblyUIManager;
  // The table is built once, on the first call, and extends the base's handlers, so the base's own
  // clicks keep working.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnSaoDangNimblyClick)
                                      .NIMBLY_ON(W, OnZhenRongNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnStretchNimblyClick)
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void xianrenxiaoguandetailNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  myFightCapacity = At<plat::ui::Label>(o, "labels", 1);
  leaveCount = At<plat::ui::Label>(o, "labels", 2);
  rewardSilver = At<plat::ui::Label>(o, "labels", 3);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) itemList = l->GetOrAddComponent<NimblyDropItemList>();
  // Clearing first keeps a repeated init from appending the slots a second time.
  wuJiangs.clear();
  // A missing slot object is skipped and leaves no gap: without object 3, object 4 becomes
  // wuJiangs[2] instead of wuJiangs[3].
  for (size_t i = 1; i <= 5; ++i)
    if (plat::SceneObject* slot = ObjectAt(o, "objects", i)) wuJiangs.emplace_back(slot->GetOrAddComponent<WuJiangItem>());
  tiaozhan = ObjectAt(o, "objects", 6);
  zhenrong = ObjectAt(o, "objects", 7);
  saodang = ObjectAt(o, "objects", 8);
  activityObj = ObjectAt(o, "objects", 9);
  rewardObj = ObjectAt(o, "objects", 10);
  rewardWeekActivity = ObjectAt(o, "objects", 11);
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

void xianrenxiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The formation's own wise skills, no enemy's; the boss of the main formation
  NimblyHttpWrapper* h = Holder();
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  myResp = p.size() > 0 ? p[0].As<XianRenResp>() : nullptr;
  // Without a state from the opener the wrapper's own one is used. It may be null as well, which
  // is why the later methods test myResp.
  if (!myResp && h) myResp = h->NimblyGetXianRenResp();
  const std::shared_ptr<NimblyFormation> f = myResp ? myResp->formation : nullptr;
  // The base receives a pointer into the formation, or null when there is none; f keeps the
  // formation alive during the call.
  NimblyInitWiseSkillInfo(f ? &f->wiseSkillIds : nullptr, nullptr, NimblyWiseskillDesPanelOffset::Xianren);
  // The conditional yields a temporary pointer, and binding it to a const reference keeps it alive
  // to the end of the method. This is the battle formation, separate from the mode's formation
  // used above for the wise skills.
  const std::shared_ptr<NimblyFormation>& battle = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(battle ? battle->bossID : std::nullopt);
  xiaoGuan = p.size() > 1 ? p[1].As<XianRenXiaoGuan>() : nullptr;
  onUpdate = p.size() > 2 ? BoxedAction::From(p[2]) : nullptr;
  // The values are filled in the step that follows the caching of the drop rows. The sweep result
  // panel is hidden there first, so a popup opened again does not start with an old result
  // showing.
  CacheDropRowsThen<xianrenxiaoguandetailNimblyUIManager>(this, kGroup, std::move(onFinished), [](auto& w) {
    SetActive(w.rewardObj.get(), false);
    w.NimblyLoadValue();
  });
}

void xianrenxiaoguandetailNimblyUIManager::NimblyDoShowUI() {
  WiseSkillDisplayNimblyUIManager::NimblyDoShowUI();
  PlaceDrops(itemList);
}

void xianrenxiaoguandetailNimblyUIManager::NimblyDoAfterEnable() { BindShadowToClose(this); }

// ---- filling ----

int32_t xianrenxiaoguandetailNimblyUIManager::StageId() const { return xiaoGuan ? xiaoGuan->xiaoguanId : -1; }

int64_t xianrenxiaoguandetailNimblyUIManager::ShownFight() const {
  return ChapterFormationFight(myResp ? myResp->formation : nullptr);
}

void xianrenxiaoguandetailNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = Holder();
  ShowMark(activityObj.get(), h && h->NimblyShowXianRenActivity());
  // The activity mark above does not depend on the state, so it is set even when there is nothing
  // else to show.
  if (!myResp) return;
  const XianRenResp& r = *myResp;
  // The title is looked up by stage id: stage 7 uses the key "xianrenguanqia_7", and a popup
  // without a row asks for "xianrenguanqia_-1".
  SetText(title.get(), Localised("xianrenguanqia_" + std::to_string(StageId())));
  // With 2 fights left of 5 the text becomes "[ff3917]2[-][ffe5d2]/5[-]", so the two numbers carry
  // separate colours.
  SetText(leaveCount.get(), StringFormatArgs(kAttemptsFormat, r.leaveCount, r.totalCount));
  NimblyUpdateFight();
  FillDrops(itemList, {kRewardKind});
  BindFormationSlots(wuJiangs, r.formation.get());
  // Every button takes taps; a tap in the disabled look reaches its check's refusal
  const bool attempts = r.leaveCount >= 1;
  // The sweep needs a cleared stage and the direct fight needs generals, while editing the
  // formation needs only a fight left. With 2 fights left, an empty formation and an uncleared
  // stage, only zhenrong looks enabled; with 0 left, none does.
  const bool generals = r.formation && !r.formation->wuJiangs.empty();
  NimblyButtonHelper::NimblySetButtonEnabledOrange(saodang.get(), attempts && XianRenStageCleared(r, StageId()), true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhan.get(), attempts && generals, true);
  NimblyButtonHelper::NimblySetButtonEnabledYellow(zhenrong.get(), r.leaveCount > 0, true);
}

void xianrenxiaoguandetailNimblyUIManager::NimblyUpdateValue() {
  NimblyLoadValue();
  // The opener's refresh is optional, and it runs after the popup has redrawn itself.
  if (onUpdate) onUpdate();
}

// Recomputes the value from the formation in myResp on each call, so the formation window can
// trigger it after an edit without passing the new lineup.
void xianrenxiaoguandetailNimblyUIManager::NimblyUpdateFight() {
  SetText(myFightCapacity.get(), std::to_string(ShownFight()));
}

// ---- checks ----

bool xianrenxiaoguandetailNimblyUIManager::NimblyInTheBattleTime() const {
  // A true timesup lets the action go ahead. Otherwise the refusal names the start and end times,
  // which are left blank when there is no state.
  if (myResp && myResp->timesup) return true;
  Toast(StringFormatArgs(Localised("xianrenbattletime"), myResp ? myResp->startTimeStr : std::string(),
                         myResp ? myResp->endTimeStr : std::string()));
  return false;
}

bool xianrenxiaoguandetailNimblyUIManager::NimblyCheckLeaveCount() const {
  // A missing state counts as 0 fights left.
  return NimblyCheckStatusHelper::NimblyCheckLeaveCount(myResp ? myResp->leaveCount : 0);
}

int32_t xianrenxiaoguandetailNimblyUIManager::NimblyGetUnlockLevel() const {
  NimblyHttpWrapper* h = Holder();
  // The mode's general level is the fallback for a stage without its own entry, and 0 is used when
  // the system info is not there either.
  const int32_t fallback = h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockXianRenLevel : 0;
  return myResp ? XianRenStageLevel(*myResp, StageId(), fallback) : fallback;
}

// ---- sweeping ----

void xianrenxiaoguandetailNimblyUIManager::OnSaoDangNimblyClick(plat::SceneObject*) {
  if (!myResp || !xiaoGuan) return;
  // Taken before the checks because it is needed twice: as the last condition of the sweep and for
  // the hint at the end.
  const bool cleared = XianRenStageCleared(*myResp, StageId());
  // The checks in turn; the first refusal floats its reason
  if (NimblyInTheBattleTime() && NimblyCheckLeaveCount() && liezhuan::PlayerLevel() >= NimblyGetUnlockLevel() &&
      cleared) {
    NimblyHttpWrapper* h = Holder();
    if (!h) return;
    // The reply may arrive after the popup has closed, so the lambda holds a live reference and
    // drops the result if the window is gone.
    plat::LiveRef<xianrenxiaoguandetailNimblyUIManager> self(this);
    h->NimblyXianRenSaoDang(
        StageId(),
        [self](std::shared_ptr<XianRenBattleEndResp> reply) {
          xianrenxiaoguandetailNimblyUIManager* w = self.get();
          // A reply without success changes nothing
          if (!w || !reply || !reply->success) return;
          w->ShowSweepResult(*reply);
        },
        nullptr);
    return;
  }
  if (!cleared) Toast(Localised("xianrensandanghint"));
}

void xianrenxiaoguandetailNimblyUIManager::ShowSweepResult(const XianRenBattleEndResp& reply) {
  // The count and buttons are redrawn from myResp, not from the reply; the reply supplies only the
  // silver shown in the result panel.
  NimblyUpdateValue();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
  SetActive(rewardObj.get(), true);
  SetText(rewardSilver.get(), std::to_string(reply.addSilver));
  NimblyHttpWrapper* h = Holder();
  ShowMark(rewardWeekActivity.get(), h && h->NimblyShowXianRenActivity());
}

void xianrenxiaoguandetailNimblyUIManager::OnStretchNimblyClick(plat::SceneObject*) { SetActive(rewardObj.get(), false); }

void xianrenxiaoguandetailNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject*) { SetActive(rewardObj.get(), false); }

// ---- fighting ----

void xianrenxiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  // The state is tested first because the call below reads myResp->formation.
  if (!myResp || !NimblyInTheBattleTime() || !NimblyCheckLeaveCount()) return;
  plat::LiveRef<xianrenxiaoguandetailNimblyUIManager> self(this);
  OpenFormationForFight(
      this, myResp->formation,
      [self](const plat::ValueArray& choice) {
        if (xianrenxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(choice);
      },
      [self] {
        if (xianrenxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyUpdateFight();
      });
}

void xianrenxiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& choice) {
  const std::vector<std::string> names = TextsAt(plat::Value(choice), 0);
  // The choice comes from the formation window, so its generals are checked here, before any
  // window is closed.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(names)) return;
  // Back over the formation window and this popup, then the stage id between names and wise skills.
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), 2,
                     plat::Value(plat::ValueArray{Texts(names), plat::Value(StageId()),
                                                  Texts(TextsAt(plat::Value(choice), 1))}));
}

void xianrenxiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!myResp || !NimblyInTheBattleTime() || !NimblyCheckLeaveCount()) return;
  // The dereference on the next line is reached only once this check has accepted the formation.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(myResp->formation)) return;
  const NimblyFormation& f = *myResp->formation;
  // Only this popup has to close here, hence 1 where the route through the formation window passes
  // 2. For stage 7 the payload is [names, 7, wise ids], the same order as on that route.
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), 1,
                     plat::Value(plat::ValueArray{Texts(f.wuJiangs), plat::Value(StageId()), Texts(f.wiseSkillIds)}));
}

void xianrenxiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
