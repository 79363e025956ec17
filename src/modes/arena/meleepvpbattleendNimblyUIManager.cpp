/*
 * Reports the outcome of a finished fight to the server and fills the end window from the reply.
 * The show step takes the end record and hurt records from the parameters, sends the request and
 * leaves onFinished pending until the reply or the failure arrives. Both paths meet in
 * NimblyLoadValue, which turns the reply into the base's battleEndRespInfo and lets the base draw
 * the panel. Without an accepted record, a routine then waits for the window to finish opening and
 * confirms it.
 */
#include "modes/arena/meleepvpbattleendNimblyUIManager.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleEndWuJiangList.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleeCommands.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Arena.h"
#include "records/BattleEnd.h"
#include "records/SessionCore.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void meleepvpbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<meleepvpbattleendNimblyUIManager>("meleepvpbattleendNimblyUIManager");
}

void meleepvpbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  score = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  power = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 1))
    wujiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
}

void meleepvpbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  if (!info) {
    plat::EngineLog::Error("meleepvpbattleend: opened without the battle's end record", this);
    // An empty record stands in for a missing one, because the request and NimblyLoadValue both
    // dereference info without checking it. The outcome is then whatever a default-built record
    // holds.
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // The reply and the failure callback both need the same completion, so it is moved into shared
  // storage and wrapped in a function that can be copied into each. An empty completion is
  // skipped.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] {
    if (*done) (*done)();
  };
  plat::LiveRef<meleepvpbattleendNimblyUIManager> self(this);
  melee::MeleePvpBattleEnd(
      info->isWin,
      [self, finished](std::shared_ptr<NimblyMeleePvpBattleEndResp> resp) {
        meleepvpbattleendNimblyUIManager* w = self.get();
        if (!w) return;
        w->battleResp = resp;
        w->NimblyLoadValue(resp, finished);
        NimblyHttpWrapper* h = arena_detail::Holder();
        // Only an accepted reply that carries a player record updates the session's copy, and it
        // is copied into the existing object, so other holders of that object see the new values.
        if (resp && resp->status != kRefused && resp->playerInfo && h && h->playerInfo) h->playerInfo->CopyFrom(resp->playerInfo);
      },
      // The request path has shown its error: the window opens as a loss and leaves by itself.
      [self, finished] {
        if (meleepvpbattleendNimblyUIManager* w = self.get()) w->NimblyLoadValue(nullptr, finished);
      });
}

void meleepvpbattleendNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyMeleePvpBattleEndResp> resp,
                                                      std::function<void()> onFinished) {
  std::vector<std::string> names;
  for (const auto& p : info->playerInfo)
    if (p) names.push_back(p->name);
  plat::LiveRef<meleepvpbattleendNimblyUIManager> self(this);
  // No reply, a refused one and one without a fight record are treated alike. This test also
  // guards the dereference of resp->record below.
  if (!resp || resp->status == kRefused || !resp->record) {
    battleEndRespInfo = GetBattleEndResp(false, names);
    LoadBattleEndValue(
        battleEndRespInfo,
        [self, onFinished] {
          if (onFinished) onFinished();
          // The opening is completed first and the routine started after it, since the routine
          // waits for the window stack to settle. The window is looked up again because the
          // completion may have ended it.
          if (meleepvpbattleendNimblyUIManager* w = self.get()) w->StartRoutine("ConfirmWhenOpen", ConfirmWhenOpen(self));
        },
        nullptr);
    return;
  }
  const NimblyMeleePVPFightRecord& record = *resp->record;
  battleEndRespInfo = GetBattleEndResp(record.isWin, names);
  SetText(score, std::to_string(record.score));
  // Values below 1 are shown as zero: -3 gives "0", 12 gives "12".
  SetText(power, record.power < 1 ? std::string("0") : std::to_string(record.power));
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self] {
    meleepvpbattleendNimblyUIManager* w = self.get();
    // A loss leaves the list of generals untouched.
    if (!w || !w->battleEndRespInfo->isWin) return;
    if (NimblyBattleEndWuJiangList* list = w->wujiangList.get()) {
      list->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(w->battleEndRespInfo->wuJiangs), 0, false);
      list->Reposition();
    }
  });
}

plat::Routine meleepvpbattleendNimblyUIManager::ConfirmWhenOpen(plat::LiveRef<meleepvpbattleendNimblyUIManager> self) {
  for (;;) {
    // Both pointers are fetched again on every pass, because the window or the controller can
    // disappear between two frames; the routine then ends without pressing anything.
    meleepvpbattleendNimblyUIManager* me = self.get();
    UIController* ctrl = UIController::instance();
    if (!me || !ctrl) co_return;
    if (!ctrl->isShowingWindow) {
      // If another window has become current, the confirm is dropped instead of acting on that
      // window.
      if (ctrl->uiManager.get() == me) me->OnSureNimblyClick(me->sceneObject());
      co_return;
    }
    co_yield plat::NextFrame();
  }
}
