/*
 * Turns a finished event stage battle into its result window. NimblyDoInitShow reads the
 * parameters, waits for the reward asset, and records the owned generals and the kills before
 * SendEnd reports the battle. The reply passes through NimblyLoadValue to FillStep, which fills
 * the panels and starts ShowKillFx for the delayed buttons. The opener's completion callback is
 * handed along this whole chain, and the deferred steps hold the window through a LiveRef because
 * it may be gone when they run.
 */
#include "modes/stages/ActivityPvebattleendNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/LevelBehaviour.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/BoxedAction.h"
#include "generals/NimblyDestinyHelper.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyReceivedItemView.h"

using namespace stages_detail;

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The registered name is kClassName, which starts with a lowercase "a" unlike the C++ class, so a
// lookup by the C++ spelling would not match it.
void ActivityPvebattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<ActivityPvebattleendNimblyUIManager>(kClassName);
}

// The base binds its own widgets first. A position missing from the asset leaves its reference
// empty, which is why later code tests each widget before using it.
void ActivityPvebattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* w = ObjectAt(o, "objects", 1)) wujiangList = w->GetOrAddComponent<NimblyBattleEndPVEWuJiangList>();
  if (plat::SceneObject* i = ObjectAt(o, "objects", 2)) itemList = i->GetOrAddComponent<NimblyBattleEndItemList>();
  if (plat::SceneObject* i = ObjectAt(o, "objects", 15)) loseItemList = i->GetOrAddComponent<NimblyBattleEndItemList>();
  goldIcon = ObjectAt(o, "objects", 3);
  expIcon = ObjectAt(o, "objects", 4);
  refightBtn = ObjectAt(o, "objects", 10);
  sureBtn = ObjectAt(o, "objects", 11);
  activityObj = ObjectAt(o, "objects", 12);
  hurtInfoBtn = ObjectAt(o, "objects", 13);
  soulWeekActivity = ObjectAt(o, "objects", 14);
  goldAdd = At<plat::ui::Label>(o, "labels", 0);
  expAdd = At<plat::ui::Label>(o, "labels", 1);
}

void ActivityPvebattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Stands in for absent parameters, so the size checks below also cover a null pars.
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  if (!info) {
    plat::EngineLog::Error("activityPvebattleend: opened without the battle's end record", this);
    // SendEnd and the cached step dereference info without a check, so it must never stay null.
    info = std::make_shared<BattleEndInfo>();
  }
  duration = args.size() > 1 && args[1].IsInt32() ? args[1].AsInt32() : 0;
  hurtRecords = args.size() > 2 ? HurtRecordsOf(args[2]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // Everything starts hidden. The sure button comes back in the level 3 branch below or after the
  // delay in ShowKillFx.
  for (const auto& w : {refightBtn, sureBtn, hurtInfoBtn, activityObj, soulWeekActivity}) SetActive(w.get(), false);
  plat::LiveRef<ActivityPvebattleendNimblyUIManager> self(this);
  // Held by shared pointer so that copies of the lambda below share one callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    ActivityPvebattleendNimblyUIManager* me = self.get();
    std::function<void()> finished = [done] { (*done)(); };
    // Completion is reported even when the window has gone, so the opener is not left waiting.
    if (!me) return finished();
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    // Before the end command can add new generals
    me->allWuJiangNames = holder ? holder->GetAllWuJiangNames() : std::vector<std::string>{};
    me->killItems.clear();
    for (const auto& p : me->info->playerInfo) {
      if (!p) continue;
      auto k = std::make_shared<KillWuJiangItem>();
      k->wuJiang = p->name;
      k->killCount = p->killCnt;
      me->killItems.push_back(std::move(k));
    }
    LevelBehaviour* director = LevelBehaviour::instance();
    // No command is sent for this level, and NimblyLoadValue with its FillStep is bypassed.
    // ShowKillFx therefore does not run from there, and the sure button has to be shown here.
    if (director && director->SpecId() == 3) {
      auto resp = std::make_shared<NimblyBattleEndResp>();
      resp->isWin = true;
      me->battleEndRespInfo = resp;
      SetActive(me->sureBtn.get(), true);
      SetActive(me->hurtInfoBtn.get(), false);
      // Hiding the parent removes the whole experience row, not just its icon.
      if (plat::SceneObject* icon = me->expIcon.get(); icon && icon->parent()) icon->parent()->SetActive(false);
      return me->LoadBattleEndValue(resp, std::move(finished), nullptr);
    }
    me->SendEnd(std::move(finished));
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, GetGroupName(), nullptr, cached, {kItemContent});
  else
    cached();
}

void ActivityPvebattleendNimblyUIManager::SendEnd(std::function<void()> onFinished) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  std::shared_ptr<StartActivityPveReq> req = info->info.As<StartActivityPveReq>();
  // Without a command to send, a loss is built locally and takes the same path as a server reply.
  // Only a missing start record on a battle that was not skipped is logged.
  if (info->bSkip || !req || !holder) {
    if (!req && !info->bSkip) plat::EngineLog::Error("activityPvebattleend: the battle was not an event stage's", this);
    auto resp = std::make_shared<NimblyBattleEndResp>();
    resp->isWin = false;
    return NimblyLoadValue(std::move(resp), std::move(onFinished));
  }
  plat::LiveRef<ActivityPvebattleendNimblyUIManager> self(this);
  // The success and failure callbacks both need the one completion callback; moving it into either
  // would leave the other with an empty one.
  auto shared = std::make_shared<std::function<void()>>(std::move(onFinished));
  holder->ActivityPveBattleEnd(
      req->wuJiangName, req->xiaoguanId, info->isWin, info->alivePlayerCnt, killItems, duration,
      [self, shared](std::shared_ptr<NimblyBattleEndResp> resp) {
        if (ActivityPvebattleendNimblyUIManager* me = self.get()) me->NimblyLoadValue(std::move(resp), *shared);
      },
      // The request path has shown the error; once it is confirmed the loss panel offers "sure".
      [self, shared] {
        if (ActivityPvebattleendNimblyUIManager* me = self.get()) me->ShowFailedEnd(*shared);
      });
}

void ActivityPvebattleendNimblyUIManager::ShowFailedEnd(std::function<void()> onFinished) {
  LoadLostEnd(std::move(onFinished));
}

void ActivityPvebattleendNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyBattleEndResp> resp,
                                                          std::function<void()> onFinished) {
  plat::LiveRef<ActivityPvebattleendNimblyUIManager> self(this);
  // FillStep takes no argument and reads battleEndRespInfo, so that field must hold the response
  // by the time this step runs.
  LoadEndThen(std::move(resp), std::move(onFinished), [self] {
    if (ActivityPvebattleendNimblyUIManager* me = self.get()) me->FillStep();
  });
}

// With drops wujiang_a, wujiang_a, wujiang_b and wujiang_b already owned, this gives three entries
// whose isNew is true, false, false.
plat::ValueArray ActivityPvebattleendNimblyUIManager::ShowcaseOf(const NimblyBattleEndResp& resp,
                                                                 const std::vector<std::string>& owned) {
  plat::ValueArray out;
  std::vector<std::string> listed;
  for (const auto& drop : resp.items) {
    if (!drop || !drop->name.starts_with("wujiang_")) continue;
    auto e = std::make_shared<NimblyShowWuJiangItem>();
    e->itemName = drop->name;
    e->star = ResTableFullNameWrapper::GetIntItem("actor", drop->name, "initialstar");
    // Must be worked out before the name joins listed, otherwise no entry would ever count as new.
    e->isNew = !Contains(listed, drop->name) && !Contains(owned, drop->name);
    listed.push_back(drop->name);
    out.emplace_back(std::move(e));
  }
  return out;
}

// For drops wujiang_a, wujiang_a, wujiang_b with wujiang_b owned, the result is wujiang_a twice.
std::vector<std::string> ActivityPvebattleendNimblyUIManager::NewGenerals(const NimblyBattleEndResp& resp,
                                                                         const std::vector<std::string>& owned) {
  std::vector<std::string> out;
  for (const auto& drop : resp.items)
    if (drop && drop->name.starts_with("wujiang_") && !Contains(owned, drop->name)) out.push_back(drop->name);
  return out;
}

void ActivityPvebattleendNimblyUIManager::FillStep() {
  const std::shared_ptr<NimblyBattleEndResp> resp = battleEndRespInfo;
  if (!resp) return;
  if (!resp->isWin) {
    // A loss without items leaves the list untouched.
    if (NimblyBattleEndItemList* l = loseItemList.get(); l && !resp->items.empty()) {
      l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(resp->items), 0, false);
      l->Reposition();
    }
    return;
  }
  battleNimblyUIManager::statics().star = resp->star;
  FillStageEndLists(itemList.get(), wujiangList.get(), *resp);
  StartRoutine("ShowKillFx", ShowKillFx());
  // An amount of zero or less hides both icon and label; 250 shows them with "+250". Experience
  // below follows the same rule.
  const bool silver = resp->moneyAdd >= 1;
  SetActive(goldIcon.get(), silver);
  SetShown(goldAdd.get(), silver);
  if (silver)
    if (plat::ui::Label* l = goldAdd.get()) l->SetText("+" + std::to_string(resp->moneyAdd));
  const bool exp = resp->playerExpAdd >= 1;
  SetActive(expIcon.get(), exp);
  SetShown(expAdd.get(), exp);
  if (exp)
    if (plat::ui::Label* l = expAdd.get()) l->SetText("+" + std::to_string(resp->playerExpAdd));
  // Compares against the names recorded before the end command; a fresh list could already contain
  // the generals just won.
  plat::ValueArray showcase = ShowcaseOf(*resp, allWuJiangNames);
  if (showcase.empty()) {
    showWuJiang = false;
    return;
  }
  showWuJiang = true;
  plat::LiveRef<ActivityPvebattleendNimblyUIManager> self(this);
  plat::Value reset = BoxedAction::Make([self] {
    if (ActivityPvebattleendNimblyUIManager* me = self.get()) me->NimblyResetShowWuJiang();
  });
  // The showcase is wrapped as one value, so the window receives two parameters: the whole list
  // and the reset action.
  ShowWindowWhenIdle(kShowWuJiangWindow, plat::ValueArray{plat::Value(std::move(showcase)), reset});
}

plat::Routine ActivityPvebattleendNimblyUIManager::ShowKillFx() {
  // Taken before the wait because the window may be destroyed during it; after the yield only the
  // rechecked pointer is used.
  plat::LiveRef<ActivityPvebattleendNimblyUIManager> self(this);
  if (NimblyBattleEndPVEWuJiangList* l = wujiangList.get()) l->NimblyplayFx();
  co_yield plat::WaitSeconds(kButtonsDelay);
  ActivityPvebattleendNimblyUIManager* me = self.get();
  if (!me) co_return;
  // The retry control stays hidden.
  SetActive(me->sureBtn.get(), true);
  SetActive(me->hurtInfoBtn.get(), true);
  if (me->battleEndRespInfo)
    NimblyDestinyHelper::NimblyShowUnlockedDestines(NewGenerals(*me->battleEndRespInfo, me->allWuJiangNames));
}

// Run through the action given to the showcase window. The flag set by FillStep is cleared before
// the window change is handled.
void ActivityPvebattleendNimblyUIManager::NimblyResetShowWuJiang() {
  showWuJiang = false;
  NimblyDoAfterChangeWindow();
}
