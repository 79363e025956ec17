// The roulette and limited-time general draws and the rank-reward tables of the rankings. After a
// refresh or a spin the reply handed back carries the cached activity record, so the caller and
// the cache hold one instance. A reply without a record that a merge step copies skips that step.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/Generals.h"
#include "records/RouletteRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Turns a call into a queued server command and, when the reply comes, merges it into the session
// holder's caches before the caller's callback runs. The two draws follow one pattern: an init
// call loads the activity record, a spin merges gains and replaces that record, and a box claim
// merges gains and updates one reward item. The rank-reward check sits on top of both, because it
// reads the reward bands and the player's rank out of the caches that the draws fill. It asks the
// server only when no bands are cached for the type.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRouletteResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRouletteRefreshResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyStartRouletteResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardRouletteResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLimitWuJiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyStartLimitWuJiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardLimitWuJiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCheckRewardResp>);

namespace {

// The spin and box merges: player, generals gained, bag.
template <class Resp>
void MergeGains(NimblyHttpWrapper& w, const Resp& resp) {
  // Works for any reply type that has these three fields. The merges come before the caller's
  // callback in each place that uses them, so the callback already sees the new player, generals
  // and bag.
  api::MergePlayer(w, resp.playerInfo);
  w.wuJCache.NimblyUpdateWuJiangs(resp.infos);
  w.wuJCache.NimblyUpdatePackageItems(resp.packageItems);
}

// The cached ranking of a rank-reward type: its reward bands and the activity record's rank.
struct RankTable {
  // Points into the holder's cache and owns nothing, so writing through it changes the cache. Null
  // means that the type has no cached table.
  std::vector<std::shared_ptr<NimblyRewardRecord>>* rewards = nullptr;
  // A copy, not a live view: it stays at the value read when the table was looked up. It is also 0
  // when no activity record is cached.
  int32_t myRank = 0;
};

// Needs a cache with a rewards vector and a resp pointer to a record with myRank. That shared
// shape lets one template serve the three caches.
template <class Cache>
RankTable TableOf(Cache& cache) {
  // The bands can be present while the activity record is not. In that case the table has a valid
  // pointer and rank 0.
  return RankTable{&cache.rewards, cache.resp ? cache.resp->myRank : 0};
}

// Look the table up again whenever the current rank matters, since the result holds the rank by
// value.
RankTable CachedTable(NimblyHttpWrapper& w, int32_t type) {
  switch (type) {
    case 1:
      return TableOf(w.rouletteCache);
    case 2:
      return TableOf(w.limitWuJiangCache);
    case 3:
      return TableOf(w.bigMillionaireCache);
    default:
      // An unknown type gives a null rewards pointer, so callers must test it before use.
      return RankTable{};
  }
}

}  // namespace

// ---- roulette ----

void NimblyHttpWrapper::NimblyInitRoulette(OnFinished<NimblyRouletteResp> onFinished, OnError onError) {
  api::Queued<NimblyRouletteResp>(*this, "InitRoulette", api::Accept(), std::move(onError), api::kNoRetry,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    // The cache is updated first and the callback then gets what
                                    // the cache holds, not the reply pointer itself.
                                    w.rouletteCache.NimblyUpdateRouletteResp(resp);
                                    api::Call(onFinished, w.rouletteCache.resp);
                                  });
}

void NimblyHttpWrapper::NimblyRefreshRoulette(OnFinished<NimblyRouletteRefreshResp> onFinished, OnError onError) {
  api::Queued<NimblyRouletteRefreshResp>(*this, "RefreshRoulette", api::Accept(), std::move(onError), api::kNoRetry,
                                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                           api::MergePlayer(w, resp->playerInfo);
                                           w.rouletteCache.NimblyUpdateRouletteResp(resp->resp);
                                           // Must follow the update, or the reply would carry the
                                           // record from before the refresh. The reference to the
                                           // pointer is const, but the reply it points to can
                                           // still be changed.
                                           resp->resp = w.rouletteCache.resp;
                                           api::Call(onFinished, resp);
                                         });
}

void NimblyHttpWrapper::NimblyStartRoulette(bool isOne, OnFinished<NimblyStartRouletteResp> onFinished,
                                            OnError onError) {
  auto req = std::make_shared<NimblyStartRouletteReq>();
  req->isOne = isOne;
  api::Queued<NimblyStartRouletteResp>(*this, "StartRoulette", std::move(req), std::move(onError), api::kNoRetry,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // The spin's gains go in before the activity record, and
                                         // both are in place when the callback runs.
                                         MergeGains(w, *resp);
                                         w.rouletteCache.NimblyUpdateRouletteResp(resp->resp);
                                         resp->resp = w.rouletteCache.resp;
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyRewardRoulette(int32_t rouletteCount, OnFinished<NimblyRewardRouletteResp> onFinished,
                                             OnError onError) {
  auto req = std::make_shared<NimblyRewardRouletteReq>();
  req->rouletteCount = rouletteCount;
  api::Queued<NimblyRewardRouletteResp>(*this, "RewardRoulette", std::move(req), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          MergeGains(w, *resp);
                                          // A box claim touches just the claimed item in the
                                          // cache. The activity record is not replaced here, so
                                          // the reply is handed on as it came.
                                          w.rouletteCache.NimblyUpdateRewardItem(resp->item);
                                          api::Call(onFinished, resp);
                                        });
}

// ---- limited-time general ----

void NimblyHttpWrapper::NimblyInitLimitWuJiang(OnFinished<NimblyLimitWuJiangResp> onFinished, OnError onError) {
  api::Queued<NimblyLimitWuJiangResp>(*this, "InitLimitWuJiang", api::Accept(), std::move(onError), api::kNoRetry,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        w.limitWuJiangCache.NimblyUpdateLimitWuJiangResp(resp);
                                        api::Call(onFinished, w.limitWuJiangCache.resp);
                                      });
}

void NimblyHttpWrapper::NimblyStartLimitWuJiang(bool isOne, OnFinished<NimblyStartLimitWuJiangResp> onFinished,
                                                OnError onError) {
  auto req = std::make_shared<NimblyStartLimitWuJiangReq>();
  req->isOne = isOne;
  api::Queued<NimblyStartLimitWuJiangResp>(
      *this, "StartLimitWuJiang", std::move(req), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        MergeGains(w, *resp);
        w.limitWuJiangCache.NimblyUpdateLimitWuJiangResp(resp->resp);
        // Sent once the player and the activity record are both merged, and before the caller's
        // own callback.
        api::NotifyPlayerInfoChanged();
        resp->resp = w.limitWuJiangCache.resp;
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyRewardLimitWuJiang(int32_t limitWuJiangCount,
                                                 OnFinished<NimblyRewardLimitWuJiangResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyRewardLimitWuJiangReq>();
  req->limitWuJiangCount = limitWuJiangCount;
  api::Queued<NimblyRewardLimitWuJiangResp>(
      *this, "RewardLimitWuJiang", std::move(req), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        MergeGains(w, *resp);
        w.limitWuJiangCache.NimblyUpdateRewardItem(resp->item);
        api::Call(onFinished, resp);
      });
}

// ---- rank rewards ----

void NimblyHttpWrapper::NimblyCheckRankReward(int32_t rankRewardType, OnFinished<NimblyCheckRewardResp> onFinished) {
  // True means only that the type has a table at all, as 1, 2 and 3 do. Whether any bands are
  // loaded is tested below.
  const bool cached = CachedTable(*this, rankRewardType).rewards != nullptr;
  if (cached) {
    const RankTable table = CachedTable(*this, rankRewardType);
    // Empty counts as not loaded, so an empty list from the server is not remembered as an answer
    // and the next call asks again.
    if (!table.rewards->empty()) {
      // The cached bands themselves, with the rank the activity record holds.
      auto answer = std::make_shared<NimblyCheckRewardResp>();
      // Copies the vector but shares the records: adding or removing entries in the answer leaves
      // the cache alone, while editing a record changes it for both.
      answer->records = *table.rewards;
      answer->myRank = table.myRank;
      // The callback runs here, before this method returns, so callers must not rely on it coming
      // later.
      return api::Call(onFinished, std::move(answer));
    }
  }
  auto req = std::make_shared<NimblyCheckRewardReq>();
  req->rewardType = rankRewardType;
  // Types 1 and 2 are sent without retry, like the draws' own commands. Type 3 and any type
  // without a table, such as 7, use the default policy.
  const bool retry = rankRewardType != 1 && rankRewardType != 2;
  api::Queued<NimblyCheckRewardResp>(
      *this, "CheckRankReward", std::move(req), nullptr, retry ? api::kDefault : api::kNoRetry,
      [rankRewardType, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Looked up when the reply arrives, not when the request was made, so a rank that changed
        // in between is picked up.
        const RankTable table = CachedTable(w, rankRewardType);
        // A type without a table skips the caching, and its reply reaches the caller unchanged.
        if (table.rewards) {
          *table.rewards = resp->records;
          // The rank in the cached activity record replaces the one in the reply, which matches
          // what the cached path above answers.
          resp->myRank = table.myRank;
        }
        api::Call(onFinished, resp);
      });
}
