/*
 * Shows one stage with its drops, line-up and remaining attempts, and leads on to a fight, the
 * formation window, a sweep or the ranking. NimblyLoadValue fills the window and sets the look of
 * the buttons, while the click handlers do the actual refusing. Both ways into a fight, directly
 * or through the formation window, end in StartFight. The chapter record is shared with the window
 * that opened this one, so NimblyChangeValue updates it in place, refills and then calls
 * updateCallback to let that window refill too.
 */
#include "modes/stages/hengsaoxiaoguandetailNimblyUIManager.h"

#include <string>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/NimblyHengSaoTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// A missing formation counts as one without generals. The test is whether the list has entries,
// not what they hold.
bool HasGeneral(const std::shared_ptr<NimblyFormation>& f) { return f && !f->wuJiangs.empty(); }

}  // namespace

void hengsaoxiaoguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hengsaoxiaoguandetailNimblyUIManager>("hengsaoxiaoguandetailNimblyUIManager");
}

const UIHandlers& hengsaoxiaoguandetailNimblyUIManager::Handlers() const {
  using W = hengsaoxiaoguandetailNimblyUIManager;
  // The rank click is the one handler added here; the rest of the table comes from
  // StagePopupWindow.
  static const UIHandlers table = UIHandlers::Of<W>(StagePopupWindow::Handlers())
                                      .NIMBLY_ON(W, OnRankNimblyClick);
  return table;
}

// ---- life cycle ----

void hengsaoxiaoguandetailNimblyUIManager::NimblyInitOther() {
  StagePopupWindow::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  myFightCapacity = At<plat::ui::Label>(o, "labels", 1);
  leaveCount = At<plat::ui::Label>(o, "labels", 2);
  BindDropAndSlots(o, itemList, wuJiangs);
  activityObj = ObjectAt(o, "objects", 6);
  if (plat::SceneObject* a = activityObj.get()) activityFx = a->GetComponentInChildren<UI3DFX>(true);
  BindFightButtons(o, saodang, tiaozhan, zhenrong);
  rank = At<plat::ui::Button>(o, "buttons", 3);
  OpenAsPopup(this);
}

void hengsaoxiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An empty array stands in for absent parameters, so the size tests below cover both cases. Each
  // parameter that is not there leaves its field null, and later code tests the fields before
  // using them.
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  daguanInfo = p.size() > 0 ? p[0].As<NimblyHengSaoDaGuanInfo>() : nullptr;
  xiaoguanInfo = p.size() > 1 ? p[1].As<NimblyHengSaoXiaoGuanInfo>() : nullptr;
  updateCallback = p.size() > 2 ? BoxedAction::From(p[2]) : nullptr;
  CacheDropRowsThen<hengsaoxiaoguandetailNimblyUIManager>(this, kGroup, std::move(onFinished),
                                                          [](auto& w) { w.NimblyLoadValue(); });
}

// ---- filling ----

int64_t hengsaoxiaoguandetailNimblyUIManager::ShownFight() const {
  // The figure belongs to the chapter's formation, the same one a direct fight sends out.
  return ChapterFormationFight(daguanInfo ? daguanInfo->formation : nullptr);
}

// Two formations are in play: the chapter's own supplies the wise skills, the slots and the fight
// figure, while the holder's main battle formation supplies just the boss. The part before the
// test for missing records copes without them; the part after it needs both.
void hengsaoxiaoguandetailNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyFormation> f = daguanInfo ? daguanInfo->formation : nullptr;
  // The formation's own wise skills, no enemy's; the boss of the main formation.
  NimblyInitWiseSkillInfo(f ? &f->wiseSkillIds : nullptr, nullptr, NimblyWiseskillDesPanelOffset::Hengsao);
  // The conditional yields a temporary shared_ptr, and binding it to a const reference keeps it
  // alive to the end of the method.
  const std::shared_ptr<NimblyFormation>& battle = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(battle ? battle->bossID : std::nullopt);
  const bool activity = h && h->NimblyShowHengSaoActivity();
  SetActive(activityObj.get(), activity);
  if (activity) PlayFx(activityFx.get());
  // From here on both records are read. If one is missing, the texts, drops, slots and buttons
  // stay as they were.
  if (!daguanInfo || !xiaoguanInfo) return;
  if (plat::ui::Label* l = title.get())
    l->SetText(NimblyHengSaoTbl::Cell(NimblyHengSaoTbl::GetXiaoGuanKey(xiaoguanInfo->daguanId, xiaoguanInfo->id),
                                      NimblyHengSaoTbl::title));
  if (plat::ui::Label* l = leaveCount.get())
    l->SetText(StringFormatArgs(kAttemptsFormat, daguanInfo->leaveCount, daguanInfo->totalCount));
  NimblyUpdateFight();
  FillDrops(itemList, std::vector<std::string>(xiaoguanInfo->dropItems));
  BindFormationSlots(wuJiangs, f.get());
  // Every button stays clickable: a click in the disabled look reaches its check's refusal.
  const bool attempts = daguanInfo->leaveCount >= 1;
  const bool generals = HasGeneral(f);
  // With no attempts left, all three buttons look disabled. With 2 attempts and an empty
  // formation, just the formation button looks enabled, since that is where generals can be
  // chosen. The sweep also needs the stage's canSaoDang.
  if (plat::ui::Button* b = tiaozhan.get()) NimblyButtonHelper::NimblySetButtonEnabledOrange(b, attempts && generals, true);
  if (plat::ui::Button* b = zhenrong.get()) NimblyButtonHelper::NimblySetButtonEnabledYellow(b, daguanInfo->leaveCount > 0, true);
  if (plat::ui::Button* b = saodang.get())
    NimblyButtonHelper::NimblySetButtonEnabledYellow(b, attempts && generals && xiaoguanInfo->canSaoDang, true);
}

// The order matters: the shared record is brought up to date first, then this window refills from
// it, and the opener's callback comes last, so that it too reads the new values, such as the
// reduced number of attempts after a sweep.
void hengsaoxiaoguandetailNimblyUIManager::NimblyChangeValue() {
  NimblyHttpWrapper* h = Holder();
  if (h && daguanInfo) {
    std::shared_ptr<NimblyHengSaoDaGuanInfo> cached = h->NimblyGetHengSaoDaGuanInfo(daguanInfo->id);
    // Copying keeps the object that the opener also holds; swapping the pointer would cut the two
    // windows apart. The comparison avoids copying a record onto itself.
    if (cached && cached != daguanInfo) daguanInfo->CopyFrom(*cached);
  }
  NimblyLoadValue();
  if (updateCallback) updateCallback();
}

void hengsaoxiaoguandetailNimblyUIManager::NimblyUpdateFight() {
  // Besides the full refill, the callback handed to the formation window runs this step by itself.
  if (plat::ui::Label* l = myFightCapacity.get()) l->SetText(std::to_string(ShownFight()));
}

// ---- clicks ----

void hengsaoxiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// The callers pass levels as 1 when the fight starts from this popup and 2 when the formation
// window lies on top of it.
void hengsaoxiaoguandetailNimblyUIManager::StartFight(int32_t levels, plat::Value payload) {
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), levels, std::move(payload));
}

void hengsaoxiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!daguanInfo) return;
  if (!NimblyCheckStatusHelper::NimblyCheckLeaveCount(daguanInfo->leaveCount)) return;
  // The lines below dereference the formation without another test, so they rely on this check
  // having turned a missing one away.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(daguanInfo->formation)) return;
  const std::shared_ptr<NimblyFormation>& f = daguanInfo->formation;
  // The payload is read by position: generals first, wise-skill ids second.
  StartFight(1, plat::Value(plat::ValueArray{Texts(f->wuJiangs), Texts(f->wiseSkillIds)}));
}

void hengsaoxiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  if (!daguanInfo) return;
  // Attempts are the one condition here. An empty formation is let through, because the player
  // opens the next window to fill it.
  if (!NimblyCheckStatusHelper::NimblyCheckLeaveCount(daguanInfo->leaveCount)) return;
  plat::LiveRef<hengsaoxiaoguandetailNimblyUIManager> self(this);
  plat::ValueArray pars;
  // The formation window takes its parameters by position: formation, fight callback, button text,
  // two unused places and the refresh callback. A missing formation goes in as an empty value, so
  // the places after it do not shift.
  pars.push_back(daguanInfo->formation ? plat::Value(daguanInfo->formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& payload) {
    if (hengsaoxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(payload);
  }));
  pars.emplace_back(Localised("fight"));
  // These two empty values keep the refresh callback at index 5.
  pars.emplace_back();
  pars.emplace_back();
  pars.push_back(BoxedAction::Make([self] {
    if (hengsaoxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyUpdateFight();
  }));
  NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

void hengsaoxiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& payload) {
  // The formation window's line-up goes on as it came: generals, wise-skill ids, their states.
  StartFight(2, plat::Value(payload));
}

void hengsaoxiaoguandetailNimblyUIManager::OnSaoDangNimblyClick(plat::SceneObject*) {
  if (!daguanInfo || !xiaoguanInfo) return;
  // Tested before attempts and generals, so a stage that cannot be swept yet gives its own message
  // even when the other conditions fail as well.
  if (!xiaoguanInfo->canSaoDang) return Toast(Localised("hengsaosaodang_passTips"));
  if (!NimblyCheckStatusHelper::NimblyCheckLeaveCount(daguanInfo->leaveCount)) return;
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(daguanInfo->formation)) return;
  plat::LiveRef<hengsaoxiaoguandetailNimblyUIManager> self(this);
  // The sweep window gets NimblyChangeValue as its refresh, so a sweep updates this popup and,
  // through updateCallback, the stage list beneath.
  plat::Value refresh = BoxedAction::Make([self] {
    if (hengsaoxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyChangeValue();
  });
  NimblyShowWindow(sceneObject(), kSweepWindow,
                   plat::ValueArray{plat::Value(NimblyESaodangType::hengsao), plat::Value(daguanInfo), refresh,
                                    plat::Value(xiaoguanInfo)},
                   true, nullptr);
}

void hengsaoxiaoguandetailNimblyUIManager::OnRankNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !xiaoguanInfo) return;
  // Chapter 1 has its own ranking kind; every other id, 2 for example, falls to the second kind.
  const int32_t kind = xiaoguanInfo->daguanId == 1 ? kRankChangBanPo : kRankQiXingGuan;
  plat::LiveRef<hengsaoxiaoguandetailNimblyUIManager> self(this);
  h->NimblyGetHengSaoRank(
      kRankCount, xiaoguanInfo->daguanId, xiaoguanInfo->id,
      [self, kind](std::shared_ptr<NimblySingleRankResp> resp) {
        hengsaoxiaoguandetailNimblyUIManager* w = self.get();
        // The reply may come after the window has been destroyed, or be null; in both cases no
        // ranking opens.
        if (!w || !resp) return;
        // The players are boxed one by one, because the rank window receives them as an array of
        // values in its second parameter.
        plat::ValueArray players;
        for (const auto& p : resp->players) players.emplace_back(p);
        w->NimblyShowWindow(w->sceneObject(), kRankWindow,
                            plat::ValueArray{plat::Value(kind), plat::Value(std::move(players)),
                                             plat::Value(Localised("hengsaorankformat"))},
                            true, nullptr);
      },
      nullptr);
}
