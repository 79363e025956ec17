// The endless-attack operations of the session holder: the progress and chapter list from the
// cache, the formation window's candidates with their carried blood, the name check against the
// carried state, the battle end, the sweep, the charge and the restart.
#include <algorithm>
#include <limits>

#include "api/Catalogue.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

// Serves the endless-attack mode from two caches of the session holder: alwaysAttackCache for
// progress and carried state, wuJCache for generals and items. The local operations read those
// caches and call back before they return. The server operations queue a request and merge the
// reply into the caches first, so the caller's callback already sees the new state. The carried
// state in bloodWuJiangs ties the operations together: the formation and the name check read it,
// the battle end passes its generals to the cache, and a game over or a restart clears them.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAlwaysAttackBattleEndRespEx>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAlwaysAttackSaoDangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAlwaysAttackRestartResp>);

namespace {

// life minus the carried loss, not clamped to zero; a difference outside 32 bits (a corrupt loss
// from the server) ends at the nearest 32-bit value instead of wrapping round to the other sign.
int32_t RemainingBlood(int32_t life, int32_t bloodLoss) {
  // Both operands are widened before the subtraction, because a 32-bit signed overflow would be
  // undefined. Life 100 with loss 130 gives -30; life 2000000000 with loss -2000000000 gives
  // 4000000000, which the clamp turns into 2147483647.
  const int64_t rest = static_cast<int64_t>(life) - static_cast<int64_t>(bloodLoss);
  return static_cast<int32_t>(std::clamp<int64_t>(rest, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Null means that nothing is carried for this name. A stored entry can itself be null, so one null
// test in the caller covers both cases.
std::shared_ptr<NimblyAlwaysAttackWuJiang> CarriedState(const NimblyAlwaysAttackCache& cache, const std::string& name) {
  auto it = cache.bloodWuJiangs.find(name);
  return it == cache.bloodWuJiangs.end() ? nullptr : it->second;
}

// The sweep and the charge share their reply and its merge.
void SendSweep(NimblyHttpWrapper& w, const std::string& url, api::OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished,
               api::OnError onError) {
  // The request is the same for both commands; only the url tells the server which one is meant.
  auto req = std::make_shared<NimblyAlwaysAttackSaoDangReq>();
  req->val = 0;
  api::Queued<NimblyAlwaysAttackSaoDangResp>(
      w, url, std::move(req), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        // The merges run before the callback, and the kill numbers go in after the general records
        // of the same reply.
        api::MergePlayer(self, resp->playerInfo);
        self.alwaysAttackCache.NimblyUpdateAlwaysAttackInfo(resp->info);
        self.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        self.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        api::MergeKillNums(self, resp->wuJiangs);
        api::Call(onFinished, resp);
      });
}

}  // namespace

// Hands out the cached pointer itself, so the caller shares the record with the cache. The return
// type stands before the class qualifier and therefore names the global record type, not this
// method of the same name.
std::shared_ptr<NimblyAlwaysAttackInfo> NimblyHttpWrapper::NimblyAlwaysAttackInfo() const {
  return alwaysAttackCache.alwaysAttackInfo;
}

// Answers from the cache before returning and has no failure path, so the error callback is left
// unnamed. The record handed out shares its progress info with the cache.
void NimblyHttpWrapper::NimblyInitAlwaysAttack(
    std::function<void(std::shared_ptr<NimblyAlwaysAttackInitResp>)> onFinished, OnError) {
  if (!onFinished) return;
  auto init = std::make_shared<NimblyAlwaysAttackInitResp>();
  init->alwaysAttackInfo = alwaysAttackCache.alwaysAttackInfo;
  init->daguans = alwaysAttackCache.daGuans;
  onFinished(std::move(init));
}

// An empty result means the name cannot be fielded: it was empty or its general is dead. A name
// without carried state comes back unchanged, and it is not checked against the owned generals.
std::string NimblyHttpWrapper::NimblyalwaysAttackWuJiangName(const std::string& wuJiangName) const {
  if (wuJiangName.empty()) return std::string();
  auto state = CarriedState(alwaysAttackCache, wuJiangName);
  if (state && state->isDead) return std::string();
  return wuJiangName;
}

void NimblyHttpWrapper::NimblyAlwaysAttackFormation(
    std::function<void(std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>>)> onFinished, OnError) {
  auto out = std::make_shared<FormationResp<AlwaysAttackWuJiangEx>>();
  for (const auto& g : wuJCache.NimblyFindWuJiangs([](const WuJiangBase& w) { return w.isWuJiang; })) {
    if (!g) continue;
    auto ex = std::make_shared<AlwaysAttackWuJiangEx>();
    ex->wuJiang = g;
    // The defaults describe an unhurt general: with life 500 and no carried state, total and
    // current blood are both 500. A carried loss of 120 then lowers only the current blood, to
    // 380.
    ex->totalBlood = g->life;
    ex->currentBlood = g->life;
    if (auto state = CarriedState(alwaysAttackCache, g->name)) {
      // Death is taken from the carried flag and not worked out from the remaining blood, which
      // may be negative.
      ex->isDead = state->isDead;
      ex->currentBlood = RemainingBlood(g->life, state->bloodLoss);
    }
    out->wuJiangs.push_back(std::move(ex));
  }
  // The saved line-up keeps its order but loses the dead. A name with no carried entry is left out
  // here too, whereas the name check above lets it through.
  for (const auto& name : alwaysAttackCache.alwaysAttackInfo->wuJiangs) {
    auto state = CarriedState(alwaysAttackCache, name);
    if (state && !state->isDead) out->formationWuJiangs.push_back(name);
  }
  // Living generals come first, then higher star, then higher level. A living one with star 3
  // stands before a dead one with star 5. Full ties have no fixed order, since std::sort is not
  // stable.
  std::sort(out->wuJiangs.begin(), out->wuJiangs.end(), [](const auto& a, const auto& b) {
    if (a->isDead != b->isDead) return !a->isDead;
    if (a->wuJiang->star != b->wuJiang->star) return a->wuJiang->star > b->wuJiang->star;
    return a->wuJiang->level > b->wuJiang->level;
  });
  api::Call(onFinished, std::move(out));
}

// The server answers with the wrapping Ex record, but the caller gets only its inner resp, which
// is null when the reply carries no battle result.
void NimblyHttpWrapper::NimblyAlwaysAttackBattleEnd(std::shared_ptr<NimblyAlwaysAttackBattleEndReq> req,
                                                    OnFinished<NimblyAlwaysAttackBattleEndResp> onFinished,
                                                    OnError onError) {
  api::Queued<NimblyAlwaysAttackBattleEndRespEx>(
      *this, "AlwaysAttackBattleEnd", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        NimblyAlwaysAttackCache& cache = self.alwaysAttackCache;
        api::MergePlayer(self, resp->playerInfo);
        cache.NimblyUpdateAlwaysAttackInfo(resp->alwaysAttackInfo);
        if (resp->resp) cache.NimblyUpdateAlwaysAttackWuJiangs(resp->resp->wuJiangs);
        self.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        self.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        if (resp->resp) api::MergeKillNums(self, resp->resp->wuJiangs);
        // Has to stay after the update of the carried states above, so that the states of the
        // final battle are cleared as well.
        if (resp->resp && resp->resp->isGameOver) cache.NimblyClearWuJiangs();
        self.isInited = true;
        api::Call(onFinished, resp->resp);
      });
}

void NimblyHttpWrapper::NimblyAlwaysAttackSaoDang(OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished,
                                                  OnError onError) {
  SendSweep(*this, "AlwaysAttackSaoDang", std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyAlwaysAttackChongFeng(OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished,
                                                    OnError onError) {
  SendSweep(*this, "AlwaysAttackChongFeng", std::move(onFinished), std::move(onError));
}

// The merge and the clear run whatever resp->success holds; the flag is only passed on to the
// caller.
void NimblyHttpWrapper::NimblyAlwaysAttackRestart(std::function<void(bool)> onFinished, OnError onError) {
  api::Queued<NimblyAlwaysAttackRestartResp>(
      *this, "AlwaysAttackRestart", api::Accept(), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        api::MergePlayer(self, resp->playerInfo);
        self.alwaysAttackCache.NimblyUpdateAlwaysAttackInfo(resp->info);
        self.alwaysAttackCache.NimblyClearWuJiangs();
        api::Call(onFinished, resp->success);
      });
}
