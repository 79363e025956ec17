/*
 * Shows one stage and starts a fight, a line-up edit or a sweep from it. NimblyDoInitShow reads
 * the records and the chapter's formation, and once the drop assets are there NimblyLoadValue
 * draws everything from them. The direct fight sends the formation held here, while the formation
 * window hands its line-up to NimblyOnFormationFight; both end in LaunchAfterLoading. The three
 * action buttons check the attempts at the click, because their looks don't block it. A sweep runs
 * in its own window, which calls NimblyChangeValue so that this popup and the list below it are
 * both drawn again.
 */
#include "modes/stages/qunxiongxiaoguandetailNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/NimblyQunXiongTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

bool HasGeneral(const std::shared_ptr<NimblyFormation>& f) { return f && !f->wuJiangs.empty(); }

}  // namespace

void qunxiongxiaoguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<qunxiongxiaoguandetailNimblyUIManager>("qunxiongxiaoguandetailNimblyUIManager");
}

const UIHandlers& qunxiongxiaoguandetailNimblyUIManager::Handlers() const {
  using W = qunxiongxiaoguandetailNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(StagePopupWindow::Handlers());
  return table;
}

// ---- life cycle ----

void qunxiongxiaoguandetailNimblyUIManager::NimblyInitOther() {
  StagePopupWindow::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  myFightCapacity = At<plat::ui::Label>(o, "labels", 1);
  leaveCount = At<plat::ui::Label>(o, "labels", 2);
  BindDropAndSlots(o, itemList, wuJiangs);
  BindStars(o, star1, star2, star3);
  BindFightButtons(o, saodang, tiaozhan, zhenrong);
  OpenAsPopup(this);
}

void qunxiongxiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An empty array stands in for null parameters, so each index is checked against the size and
  // missing ones end as null.
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  daguanInfo = p.size() > 0 ? p[0].As<NimblyQunXiongDaGuanInfo>() : nullptr;
  xiaoguanInfo = p.size() > 1 ? p[1].As<NimblyQunXiongXiaoGuanInfo>() : nullptr;
  updateCallback = p.size() > 2 ? BoxedAction::From(p[2]) : nullptr;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The formation is looked up by chapter, not by stage, so the stages of one chapter share the
  // same line-up.
  formation = h && daguanInfo ? h->NimblyQunXiongFormation(daguanInfo->id) : nullptr;
  CacheDropRowsThen<qunxiongxiaoguandetailNimblyUIManager>(this, kGroup, std::move(onFinished), [](auto& w) {
    // Once: the formation's own wise skills, no enemy's; the boss of the main formation.
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    w.NimblyInitWiseSkillInfo(w.formation ? &w.formation->wiseSkillIds : nullptr, nullptr,
                              NimblyWiseskillDesPanelOffset::Qunxiong);
    // One branch is nullptr, so the conditional yields a temporary pointer; binding it to a const
    // reference keeps it alive to the end of the callback.
    const std::shared_ptr<NimblyFormation>& battle = holder ? holder->BattleFormation() : nullptr;
    w.BindBossItemSprite(battle ? battle->bossID : std::nullopt);
    w.NimblyLoadValue();
  });
}

// ---- filling ----

int64_t qunxiongxiaoguandetailNimblyUIManager::ShownFight() const { return ChapterFormationFight(formation); }

std::vector<std::string> qunxiongxiaoguandetailNimblyUIManager::NimblyDrops(const NimblyQunXiongXiaoGuanInfo& stage) {
  std::vector<std::string> drops;
  AddDropsOnce(drops, stage.dropItems, true);
  return drops;
}

void qunxiongxiaoguandetailNimblyUIManager::NimblyLoadValue() {
  if (!daguanInfo || !xiaoguanInfo) return;
  if (plat::ui::Label* l = title.get())
    l->SetText(NimblyQunXiongTbl::Cell(NimblyQunXiongTbl::GetXiaoGuanKey(xiaoguanInfo->daguanId, xiaoguanInfo->id),
                                       NimblyQunXiongTbl::title));
  if (plat::ui::Label* l = leaveCount.get())
    l->SetText(StringFormatArgs(kAttemptsFormat, daguanInfo->leaveCount, daguanInfo->totalCount));
  NimblyUpdateFight();
  // Each threshold is one lower than its star: with star at 2, star1 and star2 show and star3 is
  // hidden.
  SetActive(star1.get(), xiaoguanInfo->star > 0);
  SetActive(star2.get(), xiaoguanInfo->star > 1);
  SetActive(star3.get(), xiaoguanInfo->star > 2);
  FillDrops(itemList, NimblyDrops(*xiaoguanInfo));
  BindFormationSlots(wuJiangs, formation.get());
  // Every button stays clickable: a click in the disabled look reaches its check's refusal.
  const bool attempts = daguanInfo->leaveCount >= 1;
  // The sweep needs three stars and an attempt left: a three-star stage with leaveCount 0 gets the
  // disabled look, and so does a two-star stage with 4 left.
  if (plat::ui::Button* b = saodang.get())
    NimblyButtonHelper::NimblySetButtonEnabledOrange(b, attempts && xiaoguanInfo->star > 2, true);
  if (plat::ui::Button* b = tiaozhan.get())
    NimblyButtonHelper::NimblySetButtonEnabledOrange(b, attempts && HasGeneral(formation), true);
  // An empty formation does not dim this button, since the formation window is where the line-up
  // gets its generals.
  if (plat::ui::Button* b = zhenrong.get()) NimblyButtonHelper::NimblySetButtonEnabledYellow(b, daguanInfo->leaveCount > 0, true);
}

// The popup redraws itself before it tells the opener; updateCallback may be empty, as when fewer
// than three parameters came.
void qunxiongxiaoguandetailNimblyUIManager::NimblyChangeValue() {
  NimblyLoadValue();
  if (updateCallback) updateCallback();
}

void qunxiongxiaoguandetailNimblyUIManager::NimblyUpdateFight() {
  if (plat::ui::Label* l = myFightCapacity.get()) l->SetText(std::to_string(ShownFight()));
}

// ---- clicks ----

void qunxiongxiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void qunxiongxiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!daguanInfo) return;
  if (!NimblyCheckStatusHelper::NimblyCheckLeaveCount(daguanInfo->leaveCount)) return;
  // The launch below dereferences formation, so this check has to stay ahead of it.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(formation)) return;
  // One window is closed before the line-up is sent, this popup itself; NimblyOnFormationFight
  // passes 2 because the formation window lies on top.
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), 1,
                     plat::Value(plat::ValueArray{Texts(formation->wuJiangs), Texts(formation->wiseSkillIds)}));
}

void qunxiongxiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  if (!daguanInfo) return;
  if (!NimblyCheckStatusHelper::NimblyCheckLeaveCount(daguanInfo->leaveCount)) return;
  plat::LiveRef<qunxiongxiaoguandetailNimblyUIManager> self(this);
  plat::ValueArray pars;
  pars.push_back(formation ? plat::Value(formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& payload) {
    if (qunxiongxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(payload);
  }));
  pars.emplace_back(Localised("fight"));
  // The formation window takes its parameters by position, so the two empty values hold their
  // places ahead of the refresh callback.
  pars.emplace_back();
  pars.emplace_back();
  pars.push_back(BoxedAction::Make([self] {
    if (qunxiongxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyUpdateFight();
  }));
  NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

void qunxiongxiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& payload) {
  // An absent line-up becomes an empty name list, which goes through the same check as a real one.
  const std::vector<std::string> names = payload.empty() ? std::vector<std::string>() : TextsOf(payload[0]);
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(names)) return;
  // The formation window's line-up goes on as it came: generals, wise-skill ids, their states.
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), 2, plat::Value(payload));
}

void qunxiongxiaoguandetailNimblyUIManager::OnSaoDangNimblyClick(plat::SceneObject*) {
  if (!daguanInfo || !xiaoguanInfo) return;
  if (!NimblyCheckStatusHelper::NimblyCheckLeaveCount(daguanInfo->leaveCount)) return;
  if (!NimblyCheckStatusHelper::NimblyCheckThreeStar(xiaoguanInfo->star)) return;
  plat::LiveRef<qunxiongxiaoguandetailNimblyUIManager> self(this);
  // The same refresh goes to the token check and to the sweep window, where it becomes
  // OnBackChange.
  auto refresh = [self] {
    if (qunxiongxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyChangeValue();
  };
  if (!NimblyCheckStatusHelper::NimblyCheckSaodangling(refresh, 1)) return;
  // Position matters: for this mode saodangNimblyUIManager takes the stage from slot 1, the
  // callback from slot 2 and the chapter from slot 3.
  NimblyShowWindow(sceneObject(), kSweepWindow,
                   plat::ValueArray{plat::Value(NimblyESaodangType::qunxiong), plat::Value(xiaoguanInfo),
                                    BoxedAction::Make(refresh), plat::Value(daguanInfo)},
                   true, nullptr);
}
