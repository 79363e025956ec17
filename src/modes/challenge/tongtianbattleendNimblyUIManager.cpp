/*
 * Turns a finished tower fight into a report and its answer into a win or loss panel.
 * NimblyDoInitShow keeps the end record in info, has NimblyMakeEndReq build the report and sends
 * it; a reply, a failure and a fight that is not sent all meet in NimblyShowResult. That method
 * sets endResp and battleEndRespInfo first, because the callback it gives the base's loader reads
 * both. Starting the next fight is a separate path: the fight button boxes a callback for the
 * detail window, which comes back to NimblyDoFormationFight with the chosen names.
 */
#include "modes/challenge/tongtianbattleendNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/windows/NimblyBattleEndLists.h"
#include "core/BoxedAction.h"
#include "modes/challenge/NimblyTongTianBattleendDropItemProp.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/EscortTower.h"
#include "records/Generals.h"

using namespace challenge_detail;

namespace {

// Matches by name only, so a name no unit carries gives false, just like a dead unit or a null
// entry. Where several units share a name, one living unit is enough for true.
template <class Unit>
bool AliveAtEnd(const std::vector<std::shared_ptr<Unit>>& units, const std::string& name) {
  return std::any_of(units.begin(), units.end(), [&](const auto& u) { return u && u->alive && u->name == name; });
}

std::shared_ptr<NimblyTongTianResultWuJiang> Result(const std::string& name, bool isDead) {
  auto r = std::make_shared<NimblyTongTianResultWuJiang>();
  r->name = name;
  r->isDead = isDead;
  return r;
}

}  // namespace

void tongtianbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<tongtianbattleendNimblyUIManager>("tongtianbattleendNimblyUIManager");
}

const UIHandlers& tongtianbattleendNimblyUIManager::Handlers() const {
  using W = tongtianbattleendNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(BattleEndManager::Handlers()).NIMBLY_ON(W, OnFightNimblyClick);
  return table;
}

// The base runs first, as it looks after its own widgets. Clearing dropItems keeps a repeated call
// from appending the displays a second time. A missing display is skipped rather than stored as
// null: without object 3, objects 2 and 4 become entries 0 and 1, and the rewards fill them
// without a gap.
void tongtianbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wuJiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  dropItems.clear();
  for (size_t i = 2; i <= 4; ++i)
    if (plat::SceneObject* d = ObjectAt(o, "objects", i))
      dropItems.emplace_back(d->GetOrAddComponent<NimblyTongTianBattleendDropItemProp>());
}

// For a sent line-up of "A", "" and "B" with only A alive, the report holds A as not dead and B as
// dead. If end.info is not a tower start request, the line-up part stays empty. The guards come
// from the cache at the time of the call, so currentFloor must still be the floor that was fought.
std::shared_ptr<NimblyTongTianBattleEndReq> tongtianbattleendNimblyUIManager::NimblyMakeEndReq(const BattleEndInfo& end) {
  auto req = std::make_shared<NimblyTongTianBattleEndReq>();
  req->isWin = end.isWin;
  // The line-up as it was sent
  if (auto start = end.info.As<NimblyTongTianBattleReq>())
    for (const std::string& name : start->wuJiangs)
      if (!name.empty()) req->wuJiangs.push_back(Result(name, !AliveAtEnd(end.playerInfo, name)));
  // Every guard of the floor; one that did not take part is reported fallen
  NimblyHttpWrapper* h = Holder();
  const auto info = h ? h->NimblyGetTongTianInfo() : nullptr;
  const auto floor = h && info ? h->NimblyGetTongTianFloorItem(info->currentFloor) : nullptr;
  if (floor)
    for (const auto& g : floor->wuJiangs)
      if (g && !g->wuJiangName.empty())
        req->enemies.push_back(Result(g->wuJiangName, !AliveAtEnd(end.enemyInfo, g->wuJiangName)));
  return req;
}

void tongtianbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  // Binds to the local empty array when no parameters came, so the size checks below cover both
  // cases.
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  if (!info) {
    plat::EngineLog::Error("tongtianbattleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // Success and failure callbacks both need the one completion, so it moves into a shared holder
  // that each can reach through its own copy of finished.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  NimblyHttpWrapper* h = Holder();
  // A skipped battle is never reported; it shows as a loss
  if (info->bSkip || !h) {
    auto local = std::make_shared<TongTianBattleEndRespEx>();
    local->resp = std::make_shared<NimblyTongTianBattleEndResp>();
    return NimblyShowResult(std::move(local), std::move(finished));
  }
  // The answer can arrive after the window is gone. The live reference then yields null, and
  // neither the panel nor the completion runs.
  plat::LiveRef<tongtianbattleendNimblyUIManager> self(this);
  h->NimblyTongTianBattleEnd(
      NimblyMakeEndReq(*info),
      [self, finished](std::shared_ptr<TongTianBattleEndRespEx> reply) {
        if (tongtianbattleendNimblyUIManager* me = self.get()) me->NimblyShowResult(std::move(reply), finished);
      },
      // The request path has shown the error; the loss panel then offers "sure".
      [self, finished] {
        if (tongtianbattleendNimblyUIManager* me = self.get()) me->NimblyShowResult(nullptr, finished);
      });
}

void tongtianbattleendNimblyUIManager::NimblyShowResult(std::shared_ptr<TongTianBattleEndRespEx> reply,
                                                        std::function<void()> onFinished) {
  // A failed report arrives here as null. Filling in both levels lets the rest, including the
  // later callback, read endResp->resp without a check.
  if (!reply) reply = std::make_shared<TongTianBattleEndRespEx>();
  if (!reply->resp) reply->resp = std::make_shared<NimblyTongTianBattleEndResp>();
  endResp = reply;
  const bool win = reply->resp->isWin;
  // The line-up the reply's progress carries
  const NimblyFormation* formation = reply->info ? reply->info->formation.get() : nullptr;
  battleEndRespInfo = GetBattleEndResp(win, formation ? formation->wuJiangs : std::vector<std::string>{});
  plat::LiveRef<tongtianbattleendNimblyUIManager> self(this);
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self, win] {
    tongtianbattleendNimblyUIManager* me = self.get();
    if (!me || !win) return;
    me->PlayYanHuaFx();
    if (NimblyBattleEndWuJiangList* l = me->wuJiangList.get()) {
      // The list receives a copy of the vector, so battleEndRespInfo keeps its own.
      l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(me->battleEndRespInfo->wuJiangs), 0, false);
      l->Reposition();
    }
    const auto& rewards = me->endResp->resp->rewardItems;
    for (size_t i = 0; i < me->dropItems.size(); ++i) {
      NimblyTongTianBattleendDropItemProp* d = me->dropItems[i].get();
      if (!d) continue;
      // With two rewards and three displays, the first two are switched on and bound and the third
      // is switched off. Rewards beyond the last display are not shown.
      d->sceneObject()->SetActive(i < rewards.size());
      if (i < rewards.size()) d->NimblyBindValue(rewards[i]);
    }
  });
}

void tongtianbattleendNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  plat::LiveRef<tongtianbattleendNimblyUIManager> self(this);
  plat::Value fight = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (tongtianbattleendNimblyUIManager* me = self.get()) me->NimblyDoFormationFight(pars);
  });
  NimblyShowWindow(sceneObject(), kDetailWindow, plat::ValueArray{std::move(fight), plat::Value(int32_t{1})}, false,
                   nullptr);
}

// Reads only entry 0 of the choice. The names are copied into the callback because it runs after
// the windows have gone back, when neither pars nor this window may exist; for the same reason it
// looks up the holder again instead of using a member.
void tongtianbattleendNimblyUIManager::NimblyDoFormationFight(const plat::ValueArray& pars) {
  std::vector<std::string> names = TextsAt(pars, 0);
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(this), kNextFightBack, [names] {
    // The next fight goes out with the names alone (no wise skills, no boss), as the server
    // receives it from this window today.
    auto req = std::make_shared<NimblyTongTianBattleReq>();
    req->wuJiangs = names;
    if (NimblyHttpWrapper* h = Holder()) h->NimblyStartLevel(kStartCommand, req);
  });
}
