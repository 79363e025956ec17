/*
 * Turns a finished robbery fight into a reply record and draws the end panel from it.
 * NimblyDoInitShow gets that record from a local stand-by for a skipped fight or an absent session
 * holder, or else from the server; a failed request passes null instead. Every path ends in
 * NimblyLoadValue, which hands the opening's completion callback on to the base's
 * LoadBattleEndValue.
 */
#include "modes/timed/hubaobattleendNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleEndWuJiangList.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/WidgetSteps.h"

using namespace timed_detail;
using widget_steps::SetText;

void hubaobattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hubaobattleendNimblyUIManager>("hubaobattleendNimblyUIManager");
}

void hubaobattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 1))
    wuJiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  valLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  goldLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  valIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
}

void hubaobattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  // An opening without the record still gets a default one, so the reads of info below never meet
  // a null pointer.
  if (!info) {
    plat::EngineLog::Error("hubaobattleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // Shared ownership lets the reply and failure lambdas hold the same completion callback;
  // whichever runs passes it on.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  NimblyHttpWrapper* h = Holder();
  // A skipped fight is a loss, with an empty escort state, and nothing is sent
  if (info->bSkip || !h) {
    auto local = std::make_shared<NimblyHuBaoBattleEndResp>();
    local->resp = std::make_shared<NimblyHuBaoResp>();
    return NimblyLoadValue(std::move(local), std::move(finished));
  }
  const auto start = info->info.As<NimblyHuBaoBattleReq>();
  // The balance has to be read before the request goes out: it is the baseline for ReportGoldGain,
  // and by the time of the reply the cached gold may already include the booty.
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  plat::LiveRef<hubaobattleendNimblyUIManager> self(this);
  h->NimblyHuBaoBattleEnd(
      start ? start->playerId : std::string(), info->isWin,
      [self, finished, goldBefore](std::shared_ptr<NimblyHuBaoBattleEndResp> reply) {
        hubaobattleendNimblyUIManager* w = self.get();
        if (!w) return;
        ReportGoldGain(goldBefore, kGiveReason);
        w->NimblyLoadValue(std::move(reply), finished);
      },
      // The request path has shown the error; the loss panel then offers "sure".
      [self, finished] {
        if (hubaobattleendNimblyUIManager* w = self.get()) w->NimblyLoadValue(nullptr, finished);
      });
}

void hubaobattleendNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyHuBaoBattleEndResp> reply,
                                                    std::function<void()> onFinished) {
  // A null reply becomes a default record, so resp can be read without a check here and in the
  // callback below.
  resp = reply ? std::move(reply) : std::make_shared<NimblyHuBaoBattleEndResp>();
  // The generals the player robbed with; a reply without a state or formation has none
  const NimblyFormation* f = resp->resp ? resp->resp->formation.get() : nullptr;
  // The panel follows the win flag of the reply, not info->isWin, which is only what was reported.
  battleEndRespInfo = GetBattleEndResp(resp->isWin, f ? f->wuJiangs : std::vector<std::string>{});
  plat::LiveRef<hubaobattleendNimblyUIManager> self(this);
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self] {
    hubaobattleendNimblyUIManager* w = self.get();
    // A loss leaves the general list, booty and gold widgets untouched.
    if (!w || !w->resp->isWin) return;
    if (NimblyBattleEndWuJiangList* list = w->wuJiangList.get()) {
      // The list gets its own copy of the vector, while the entries stay shared with
      // battleEndRespInfo.
      list->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(w->battleEndRespInfo->wuJiangs), 0, false);
      list->Reposition();
    }
    // A booty of 30 with 500 gold reads "x30" and "x500".
    SetText(w->valLabel, "x" + std::to_string(w->resp->val));
    SetText(w->goldLabel, "x" + std::to_string(w->resp->gold));
    if (plat::ui::Sprite* s = w->valIcon.get()) {
      s->SetSpriteName(NimblyHuBaoTbl::GetIcon(w->resp->type));
      // The refit comes after the name change, because it depends on the picture now set.
      s->MakePixelPerfect();
    }
  });
}
