/*
 * Sums the fight's damage, reports it to the server and draws the result window from the reply.
 * NimblyDoInitShow reads the opener's arguments, stores the reply in battleEndResp and passes on
 * to LoadValue, which leaves the common part to the base and adds the boss part in a callback. A
 * missing reply is replaced with a default record on both paths into LoadValue, so the drawing
 * needs no null check. The reply's status is kept because the confirm button later chooses its way
 * back by it.
 */
#include "guild/legion/legionbossbattleendNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/Format.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionbossNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/BossForgeWiseRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

void legionbossbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionbossbattleendNimblyUIManager>("legionbossbattleendNimblyUIManager");
}

// Null entries are skipped and an empty list gives 0: damages of 1200, null and 800 add up to
// 2000.
int64_t legionbossbattleendNimblyUIManager::TotalDamage(const BattleEndInfo& info) {
  int64_t sum = 0;
  for (const auto& p : info.playerInfo)
    if (p) sum += p->totalDam;
  return sum;
}

void legionbossbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  hurt = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  silver = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  kill = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  money = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  moneyObj = plat::ui::ObjectAt(o, "objects", 1);
  killObj = plat::ui::ObjectAt(o, "objects", 2);
  weekActivity = plat::ui::ObjectAt(o, "objects", 3);
}

void legionbossbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An empty list stands in for absent arguments, so the size checks below cover both cases.
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  // An empty record replaces a missing one, so that the code below can read info without further
  // checks.
  if (!info) {
    plat::EngineLog::Error("legionbossbattleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  const auto start = info->info.As<NimblyStartLegionBossReq>();
  const int64_t damage = TotalDamage(*info);
  // Success and refusal share one holder of the opener's callback: the first runs it through
  // finished, the second empties it so that it can't run later.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] {
    if (*done) (*done)();
  };
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) {
    battleEndResp = std::make_shared<NimblyLegionBossBattleEndResp>();
    return LoadValue(std::move(finished));
  }
  plat::LiveRef<legionbossbattleendNimblyUIManager> self(this);
  // Without a start request the report carries legion 0 and an empty boss id.
  h->NimblyLegionBossBattleEnd(
      start ? start->legionId : 0, start ? start->bossId : std::string(), damage,
      [self, finished](std::shared_ptr<NimblyLegionBossBattleEndResp> reply) {
        legionbossbattleendNimblyUIManager* w = self.get();
        // The window may be gone by the time the reply arrives; nothing is drawn then and finished
        // isn't called.
        if (!w) return;
        w->battleEndResp = reply ? std::move(reply) : std::make_shared<NimblyLegionBossBattleEndResp>();
        w->LoadValue(finished);
      },
      // A refused report leaves the result window unopened once its alert is confirmed.
      [done] { InitShowDone dropped = std::move(*done); });
}

void legionbossbattleendNimblyUIManager::LoadValue(std::function<void()> onFinished) {
  // The win panel whatever the fight's outcome (the boss fights always showed it so)
  battleEndRespInfo = GetBattleEndResp(true, {});
  // The drawing callback may run after this call returns, so it reaches the window through a live
  // reference and checks it first.
  plat::LiveRef<legionbossbattleendNimblyUIManager> self(this);
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self] {
    legionbossbattleendNimblyUIManager* w = self.get();
    if (!w) return;
    // 2.1
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    const bool week = h && h->NimblyShowLegionBossActivity();
    SetShown(w->weekActivity.get(), week);
    if (week)
      if (plat::SceneObject* mark = w->weekActivity.get())
        if (auto* fx = mark->GetComponentInChildren<UI3DFX>(true)) fx->Play(nullptr);
    // 2.2
    const NimblyLegionBossBattleEndResp& r = *w->battleEndResp;
    // Statuses 0 to 3 carry figures to count up. With -1 or 4 both figures are set to "0" below
    // and the callback returns before the effect and the counting.
    const bool counted = r.status >= 0 && r.status <= kStatusGoHome;
    SetShown(w->moneyObj.get(), r.status == kStatusKilled);
    // The kill panel covers both kinds of kill, the extra reward only the player's own: status 2
    // shows killObj and leaves moneyObj hidden.
    const bool killed = r.status == kStatusKilled || r.status == kStatusKilledByOther;
    SetShown(w->killObj.get(), killed);
    // The other player's name is escaped, so that markup typed into it shows as plain text.
    // Without a kill the label is cleared, so no earlier text remains.
    if (r.status == kStatusKilled)
      SetText(w->kill, L("legionboss_killed"));
    else if (r.status == kStatusKilledByOther)
      SetText(w->kill, StringFormatArgs(L("legionboss_killedbyother"), EscapeMarkup(r.lastAttackNickName)));
    else
      SetText(w->kill, std::string());
    if (!counted) {
      SetText(w->hurt, "0");
      SetText(w->silver, "0");
      return;
    }
    w->PlayYanHuaFx();
    w->StartRoutine("AddCount_hurt", w->AddCount(w->hurt, r.totalHurt));
    w->StartRoutine("AddCount_silver", w->AddCount(w->silver, r.silver));
    if (r.status == kStatusKilled) w->StartRoutine("AddCount_money", w->AddCount(w->money, r.jt));
  });
}

void legionbossbattleendNimblyUIManager::OnSureNimblyClick(plat::SceneObject* sender) {
  // Without a stored reply the status counts as 0, which takes the ordinary way back.
  const int32_t status = battleEndResp ? battleEndResp->status : 0;
  if (status == kStatusGoHome) {
    NimblyReturnHome(sender, [] {
      UIController* ctrl = UIController::instance();
      if (ctrl && ctrl->currentWindow == mainNimblyUIManager::kWindowName) legion_steps::RestartLegion();
    });
    return;
  }
  NimblyReturnBack(sender, 3, [] {
    UIController* ctrl = UIController::instance();
    // The name is checked first because the window reached after going back need not be the boss
    // window; in that case nothing is reloaded.
    if (!ctrl || ctrl->currentWindow != legionbossNimblyUIManager::kWindowName) return;
    plat::SceneObject* o = ctrl->CurrentWindowObject();
    if (auto* boss = o ? o->GetComponent<legionbossNimblyUIManager>() : nullptr) boss->NimblyReloadBoss();
  });
}
