/*
 * Turns a finished arena fight into the result window, reporting ladder fights and best-of-three
 * series to the server first. NimblyDoInitShow picks the route from the parameter count and keeps
 * the inputs in fields. LadderEnd and WangZheEnd send those fields and wait for a reply, while
 * spars and relay matches go straight on. The routes meet in NimblyLoadBattleEndValue, which
 * builds the result record and hands it to the base to draw. The best-rank and points panels start
 * hidden and are laid over the result afterwards.
 */
#include "modes/arena/pvpbattleendNimblyUIManager.h"

#include <cstdlib>
#include <utility>

#include "battle/windows/NimblyBattleEndWuJiangList.h"
#include "core/AudioManager.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/CrossPvpCommands.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "resources/ObjectCache.h"
#include "ui/WidgetSteps.h"

using namespace arena_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

void pvpbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pvpbattleendNimblyUIManager>(kClassName);
}

// Built once, on the first call, by extending the base's table, so the handlers inherited from
// BattleEndManager keep working beside the two added here.
const UIHandlers& pvpbattleendNimblyUIManager::Handlers() const {
  using W = pvpbattleendNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(BattleEndManager::Handlers())
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick)
                                      .NIMBLY_ON(W, OnhighestStretchNimblyClick);
  return table;
}

// The index numbers must match the order of the window's WidgetLists. The list component is added
// when the object lacks it, and a missing object leaves wujiangList empty, which the win callback
// checks before filling it.
void pvpbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  highestObj = plat::ui::ObjectAt(o, "objects", 2);
  highest = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  current = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  gold = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  upval = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  winHurtInfoObj = plat::ui::ObjectAt(o, "objects", 3);
  loseHurtInfoObj = plat::ui::ObjectAt(o, "objects", 4);
  scoreObj = plat::ui::ObjectAt(o, "objects", 5);
  arrow = plat::ui::ObjectAt(o, "objects", 6);
  scoreChange = plat::ui::At<plat::ui::Label>(o, "labels", 4);
}

void pvpbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A null pars is read as an empty list, so the size checks below need no separate null case.
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  // Both panels are hidden before the route is chosen, because ShowHighest and ShowScore return
  // early without touching them when they have nothing to show.
  SetShown(highestObj.get(), false);
  SetShown(scoreObj.get(), false);
  if (args.size() == 2 || args.size() == 3) {
    info = args[0].As<BattleEndInfo>();
    if (!info) {
      plat::EngineLog::Error("pvpbattleend: opened without the battle's end record", this);
      // An empty record stands in for the missing one, since the code below and LadderEnd read
      // info without a null check.
      info = std::make_shared<BattleEndInfo>();
    }
    hurtRecords = HurtRecordsOf(args[1]);
    // A ladder fight is reported; any other shows its result alone
    if (args.size() == 2) {
      if (info->info.Is<NimblyStartPVPReq>()) return LadderEnd(std::move(finished));
      return NimblyLoadBattleEndValue(info->isWin, {}, std::move(finished));
    }
    // A relay match's end, which an automatic series waits for
    crosspvp::HostingMatchAwaitingEnd() = false;
    // The result is requested before the points panel is handled, and ShowScore does not wait for
    // finished. A third parameter that is not a boxed int counts as 0, which leaves the panel
    // hidden.
    NimblyLoadBattleEndValue(info->isWin, {}, std::move(finished));
    return ShowScore(args[2].IsInt32() ? args[2].AsInt32() : 0);
  }
  // Each parameter has its own fallback: an empty id, a count of 0 or an empty record list. The
  // fields must be set before WangZheEnd, which takes its request from them.
  oppId = args.size() > 0 ? args[0].AsText() : std::string();
  winCount = args.size() > 1 && args[1].IsInt32() ? args[1].AsInt32() : 0;
  loseCount = args.size() > 2 && args[2].IsInt32() ? args[2].AsInt32() : 0;
  hurtRecords = args.size() > 3 ? HurtRecordsOf(args[3]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  WangZheEnd(std::move(finished));
}

// Sends the ladder result and draws the window from the reply, so onFinished is passed on when the
// answer arrives and not when this method returns. The start request kept in info supplies the
// opponent's id and name, which is why the caller checks its type first.
void pvpbattleendNimblyUIManager::LadderEnd(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const std::shared_ptr<NimblyStartPVPReq> req = info->info.As<NimblyStartPVPReq>();
  // The first fight's records: its general names, and the report (an empty one when the battle
  // kept none).
  const std::shared_ptr<NimblyHurtRecord> first = hurtRecords.empty() ? nullptr : hurtRecords.front();
  std::vector<std::string> names;
  if (first)
    for (const auto& item : first->myHurts)
      if (item) names.push_back(item->wuJiangName);
  // The reply may come after the window is gone, so the callbacks hold a LiveRef and do nothing
  // once it yields null. They share one onFinished through the shared pointer.
  plat::LiveRef<pvpbattleendNimblyUIManager> self(this);
  auto shared = std::make_shared<std::function<void()>>(std::move(onFinished));
  // Copied now, so the fallback for a reply without a verdict is the result that was sent,
  // whatever info holds by then.
  const bool reported = info->isWin;
  h->NimblyPVPBattleEnd(
      req->oppId, req->oppName, info->isWin, first ? first : std::make_shared<NimblyHurtRecord>(),
      [self, shared, names, reported](const std::shared_ptr<NimblyPVPBattleEndResp>& resp) {
        pvpbattleendNimblyUIManager* w = self.get();
        if (!w) return;
        // 2.1: the server's verdict (the reported result where the reply carries none)
        const NimblyBattleEndResp* verdict = resp && resp->battleEnd ? resp->battleEnd->resp.get() : nullptr;
        w->NimblyLoadBattleEndValue(verdict ? verdict->isWin : reported, names, *shared);
        if (resp) w->ShowHighest(*resp);
      },
      // The request path has shown the error; once it is confirmed the loss panel offers "sure".
      [self, shared] {
        if (pvpbattleendNimblyUIManager* w = self.get()) w->NimblyLoadBattleEndValue(false, {}, *shared);
      });
}

// Fills the best-rank panel when the reply has the rank mail and the player's level is at least
// otherLevel: with otherLevel 20, level 20 passes and 19 returns. A smaller number is a better
// rank, so going from 120 to 95 shows 25 in upval, and going from 95 to 120 shows -25.
void pvpbattleendNimblyUIManager::ShowHighest(const NimblyPVPBattleEndResp& resp) {
  // 2.1.2
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* sys = h ? h->NimblySysInfo().get() : nullptr;
  if (!resp.rankMail || !player || !sys || player->Level < sys->otherLevel) return;
  // The sound is played from the cache's callback, after it has been asked for, while the panel
  // below is filled without waiting for it.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, GetGroupName(), nullptr, [] {
      if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(kRankSound);
    }, {kRankSound});
  SetShown(highestObj.get(), true);
  SetText(highest, std::to_string(resp.oldRank));
  SetText(current, std::to_string(resp.newRank));
  SetText(gold, "x" + std::to_string(resp.rewardGold));
  // A rank that fell is shown as the server's figures give it.
  SetText(upval, std::to_string(static_cast<int64_t>(resp.oldRank) - resp.newRank));
}

// A change of -12 gives the down arrow and the text 12; a change of 0 returns with the panel still
// hidden.
void pvpbattleendNimblyUIManager::ShowScore(int32_t change) {
  if (change == 0) return;
  plat::SceneObject* panel = scoreObj.get();
  SetShown(panel, true);
  // The place follows the fight's result, not the sign of the change, so a win stays at
  // kScoreWinPos whichever way the points went.
  if (panel) panel->SetLocalPosition(info && info->isWin ? kScoreWinPos : kScoreLosePos);
  plat::SceneObject* a = arrow.get();
  if (plat::ui::Sprite* s = a ? a->GetComponent<plat::ui::Sprite>() : nullptr)
    s->SetSpriteName(change > 0 ? kUpSprite : kDownSprite);
  // Without its sign, in 64 bits: the lowest 32-bit change has no 32-bit opposite.
  SetText(scoreChange, std::to_string(std::llabs(static_cast<long long>(change))));
}

// Reports the series from the fields set at opening. A null reply is drawn as a loss, and the
// general names are read from the cached formations when the reply arrives, not when the request
// is sent.
void pvpbattleendNimblyUIManager::WangZheEnd(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpbattleendNimblyUIManager> self(this);
  auto shared = std::make_shared<std::function<void()>>(std::move(onFinished));
  h->NimblyWangZheBattleEnd(
      oppId, winCount, loseCount, hurtRecords,
      [self, shared](const std::shared_ptr<NimblyWangZheBattleEndResp>& resp) {
        if (pvpbattleendNimblyUIManager* w = self.get())
          w->NimblyLoadBattleEndValue(resp && resp->isWin, NimblyGetWangZheWuJiangNames(), *shared);
      },
      [self, shared] {
        if (pvpbattleendNimblyUIManager* w = self.get()) w->NimblyLoadBattleEndValue(false, {}, *shared);
      });
}

// Joins the formations' lists in their stored order and keeps duplicates: formations holding A, B
// and then A, C give A, B, A, C. Null formations are skipped, and without a cached arena record
// the result is empty.
std::vector<std::string> pvpbattleendNimblyUIManager::NimblyGetWangZheWuJiangNames() {
  std::vector<std::string> names;
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyWangZhePB> arena = h ? h->NimblyGetWangZheInfo() : nullptr;
  if (!arena) return names;
  for (const auto& f : arena->formations)
    if (f) names.insert(names.end(), f->wuJiangs.begin(), f->wuJiangs.end());
  return names;
}

// The common last step of all the routes. The record is built once, then shared by
// battleEndRespInfo and the callback, so both see the same verdict and generals.
void pvpbattleendNimblyUIManager::NimblyLoadBattleEndValue(bool isWin, const std::vector<std::string>& wuJiangNames,
                                                           std::function<void()> onFinished) {
  std::shared_ptr<NimblyBattleEndResp> resp = GetBattleEndResp(isWin, wuJiangNames);
  battleEndRespInfo = resp;
  plat::LiveRef<pvpbattleendNimblyUIManager> self(this);
  // The callback adds the fireworks and the general list on a win and leaves a loss as the base
  // drew it. It holds resp itself, so it does not depend on battleEndRespInfo staying unchanged.
  LoadBattleEndValue(resp, std::move(onFinished), [self, resp] {
    pvpbattleendNimblyUIManager* w = self.get();
    if (!w || !resp->isWin) return;
    w->PlayYanHuaFx();
    if (NimblyBattleEndWuJiangList* list = w->wujiangList.get()) {
      // The list is filled before Reposition, which has to lay out the new items and not the
      // earlier ones.
      list->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(resp->wuJiangs), 0, false);
      list->Reposition();
    }
  });
}

void pvpbattleendNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject*) { SetShown(highestObj.get(), false); }

void pvpbattleendNimblyUIManager::OnhighestStretchNimblyClick(plat::SceneObject*) { SetShown(highestObj.get(), false); }
