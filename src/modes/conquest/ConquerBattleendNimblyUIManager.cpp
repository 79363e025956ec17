/*
 * Takes a finished barrier fight from its record to the result panels. Opening the window stores
 * the record, snapshots the owned generals and sends the end command; the reply and the error path
 * both end in the base's LoadBattleEndValue, each with its own filler. A won reply goes through
 * FillWin, which binds the lists and gains, starts the timed effects routine and queues the
 * showcase. Callbacks and routine steps reach the window through a LiveRef, since it can be gone
 * before they run. The name snapshot must precede the command, because new generals are found by
 * comparing the reply with it.
 */
#include "modes/conquest/ConquerBattleendNimblyUIManager.h"

#include <utility>

#include "api/ConquestBattleEnd.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "generals/NimblyDestinyHelper.h"
#include "modes/conquest/ConquerBarrierNimblyUIManager.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "modes/stages/ActivityPvebattleendNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

using namespace conquest_detail;
using W = ConquerBattleendNimblyUIManager;

namespace {

// A pause of up to `seconds` of real time that ends early once the window is gone or disabled.
plat::Wait PauseWhileEnabled(plat::LiveRef<W> self, double seconds) {
  // The deadline is fixed when the pause is created, so each call counts from its own yield.
  const double end = static_cast<double>(RealNow()) + seconds;
  return plat::WaitUntil([self, end] {
    W* w = self.get();
    return !w || !w->isActiveAndEnabled() || static_cast<double>(RealNow()) >= end;
  });
}

void Play(UI3DFX* fx) {
  if (fx) fx->Play(nullptr);
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("ConquerBattleendNimblyUIManager"); }

// The base binds its own widgets first; a list component is added when the object has none yet.
void W::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndPVEWuJiangList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 2)) itemList = l->GetOrAddComponent<NimblyBattleEndItemList>();
  goldIcon = ObjectAt(o, "objects", 3);
  expIcon = ObjectAt(o, "objects", 4);
  sureBtn = ObjectAt(o, "objects", 11);
  activityObj = ObjectAt(o, "objects", 12);
  hurtInfoBtn = ObjectAt(o, "objects", 13);
  soulWeekActivity = ObjectAt(o, "objects", 14);
  goldAdd = At<plat::ui::Label>(o, "labels", 0);
  expAdd = At<plat::ui::Label>(o, "labels", 1);
  killFx = At<UI3DFX>(o, "effects", 0);
  smokeFx = At<UI3DFX>(o, "effects", 1);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  // An empty record stands in for a missing one, so later code can read info without a null check;
  // it then fails the start record test in SendEnd.
  if (!info) {
    plat::EngineLog::Error("ConquerBattleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  duration = args.size() > 1 && args[1].IsInt32() ? args[1].AsInt32() : 0;
  hurtRecords = args.size() > 2 ? HurtRecordsOf(args[2]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  for (const auto& w : {sureBtn, hurtInfoBtn, activityObj, soulWeekActivity}) SetActive(w.get(), false);
  // Before the end command can add new generals
  NimblyHttpWrapper* h = Holder();
  allWuJiangNames = h ? h->GetAllWuJiangNames() : std::vector<std::string>{};
  killItems.clear();
  for (const auto& p : info->playerInfo) {
    if (!p) continue;
    auto k = std::make_shared<KillWuJiangItem>();
    k->wuJiang = p->name;
    k->killCount = p->killCnt;
    killItems.push_back(std::move(k));
  }
  // Shared ownership lets the copyable callback hold the completion handler, whichever of the two
  // end paths runs it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  SendEnd([done] { (*done)(); });
}

void W::SendEnd(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Holder();
  // The barrier's ids come from the start record kept inside the end record; any other record type
  // gives null here and takes the failed path without a request.
  std::shared_ptr<NimblyreqConquerBattleBegin> start = info->info.As<NimblyreqConquerBattleBegin>();
  if (!start || !h) {
    plat::EngineLog::Error("ConquerBattleend: the battle was not a barrier fight", this);
    return ShowFailedEnd(std::move(onFinished));
  }
  plat::LiveRef<W> self(this);
  // Both reply callbacks need the same completion handler, so they share it instead of one of them
  // taking it.
  auto shared = std::make_shared<std::function<void()>>(std::move(onFinished));
  api::DoConquerBattleEnd(
      *h, info->isWin, start->stateId, start->citySid, start->barrierSid, info->alivePlayerCnt, killItems, duration,
      [self, shared](std::shared_ptr<NimblyBattleEndResp> resp) {
        if (W* me = self.get()) me->NimblyLoadValue(std::move(resp), *shared);
      },
      // The request path has shown the error; the window completes with the battle's own result.
      [self, shared] {
        if (W* me = self.get()) me->ShowFailedEnd(*shared);
      });
}

void W::ShowFailedEnd(std::function<void()> onFinished) {
  auto resp = std::make_shared<NimblyBattleEndResp>();
  // The win flag is the one value copied from the fight, so the base still has a result to show
  // while rewards stay empty.
  resp->isWin = info->isWin;
  battleEndRespInfo = resp;
  plat::LiveRef<W> self(this);
  LoadBattleEndValue(resp, std::move(onFinished), [self] {
    W* me = self.get();
    if (!me) return;
    // No rewards, no showcase: only the way out.
    me->showWuJiang = false;
    for (const auto& o : {me->goldIcon, me->expIcon}) SetActive(o.get(), false);
    for (const auto& l : {me->goldAdd, me->expAdd}) SetActive(l.get() ? l->sceneObject() : nullptr, false);
    // FillWin does not run on this path, so ShowKillFx never reveals the button and it has to be
    // shown here.
    SetActive(me->sureBtn.get(), true);
  });
}

void W::NimblyLoadValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished) {
  // A null reply becomes an empty response, so the base loader always gets a record.
  if (!resp) resp = std::make_shared<NimblyBattleEndResp>();
  battleEndRespInfo = resp;
  plat::LiveRef<W> self(this);
  LoadBattleEndValue(resp, std::move(onFinished), [self] {
    if (W* me = self.get()) me->FillWin();
  });
}

void W::FillWin() {
  const std::shared_ptr<NimblyBattleEndResp> resp = battleEndRespInfo;
  // A loss stops here: no lists, effects or showcase are started.
  if (!resp || !resp->isWin) return;
  battleNimblyUIManager::statics().star = resp->star;
  if (NimblyBattleEndItemList* l = itemList.get()) {
    // The list gets its own copy of the vector, while the item records stay shared with the
    // response.
    l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(resp->items), 0, false);
    l->Reposition();
  }
  StartRoutine("ShowKillFx", ShowKillFx());
  // The cards centred
  if (NimblyBattleEndPVEWuJiangList* l = wujiangList.get()) {
    l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(resp->wuJiangs), 0, false);
    l->Reposition();
    const plat::ui::Grid* g = l->grid.get();
    const float cell = g ? g->cellWidth : 0;
    plat::Vec3 p = l->sceneObject()->localPosition();
    // Moves the list left by half the span between the first and last card: three cards with a
    // cell width of 100 give x = -100, a single card gives 0. The size is cast to int before
    // subtracting, because an unsigned zero minus one would wrap.
    p.x = cell * -0.5f * static_cast<float>(static_cast<int>(resp->wuJiangs.size()) - 1);
    l->sceneObject()->SetLocalPosition(p);
  }
  // Icon and label appear together: 250 shows "+250", and an amount below 1 hides both and leaves
  // the text alone.
  const auto gain = [](plat::SceneObject* icon, plat::ui::Label* label, int64_t amount) {
    const bool shown = amount >= 1;
    SetActive(icon, shown);
    if (!label) return;
    SetActive(label->sceneObject(), shown);
    if (shown) label->SetText("+" + std::to_string(amount));
  };
  gain(goldIcon.get(), goldAdd.get(), resp->moneyAdd);
  gain(expIcon.get(), expAdd.get(), resp->playerExpAdd);
  plat::ValueArray showcase = ActivityPvebattleendNimblyUIManager::ShowcaseOf(*resp, allWuJiangNames);
  if (showcase.empty()) {
    showWuJiang = false;
    return;
  }
  // Set before the showcase is queued; the action passed along with it clears the flag again
  // through NimblyResetShowWuJiang.
  showWuJiang = true;
  plat::LiveRef<W> self(this);
  plat::Value reset = BoxedAction::Make([self] {
    if (W* me = self.get()) me->NimblyResetShowWuJiang();
  });
  ShowWindowWhenIdle(kShowWuJiangWindow, plat::ValueArray{plat::Value(std::move(showcase)), std::move(reset)});
}

// Runs smoke, kill effect with sound, cards, then the buttons. The pauses add up to 0.2 + 0.5 +
// 0.15 + 0.15 + 1.0 = 2 seconds when game time runs at normal speed. The window is looked up again
// after each pause, because it may have been destroyed meanwhile.
plat::Routine W::ShowKillFx() {
  plat::LiveRef<W> self(this);
  co_yield PauseWhileEnabled(self, kFirstPause);
  if (W* w = self.get()) Play(w->smokeFx.get());
  co_yield plat::WaitSeconds(kSmokePause);
  if (W* w = self.get()) Play(w->killFx.get());
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(kKillSound);
  co_yield PauseWhileEnabled(self, kKillPause);
  co_yield PauseWhileEnabled(self, kKillPause);
  if (W* w = self.get())
    if (NimblyBattleEndPVEWuJiangList* l = w->wujiangList.get()) l->NimblyplayFx();
  co_yield plat::WaitSeconds(kCardsPause);
  W* w = self.get();
  if (!w) co_return;
  w->PlayYanHuaFx();
  SetActive(w->sureBtn.get(), true);
  SetActive(w->hurtInfoBtn.get(), true);
  if (w->battleEndRespInfo)
    NimblyDestinyHelper::NimblyShowUnlockedDestines(
        ActivityPvebattleendNimblyUIManager::NewGenerals(*w->battleEndRespInfo, w->allWuJiangNames));
}

// Clears the flag first, so the window change step that follows runs with the showcase marked as
// over.
void W::NimblyResetShowWuJiang() {
  showWuJiang = false;
  NimblyDoAfterChangeWindow();
}

void W::OnSureNimblyClick(plat::SceneObject* sender) {
  // The callback looks up the window that is current after going back and uses nothing of this
  // one; without a barrier window there, nothing is reloaded.
  NimblyReturnBack(sender ? sender : sceneObject(), kSureBack, [] {
    UIController* c = UIController::instance();
    plat::SceneObject* current = c ? c->CurrentWindowObject() : nullptr;
    if (auto* city = current ? current->GetComponent<ConquerBarrierNimblyUIManager>() : nullptr) city->ReloadBarrierInfo();
  });
}
