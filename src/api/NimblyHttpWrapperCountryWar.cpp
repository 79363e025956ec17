// The country-war and country-task operations of the session holder: the map's silent refreshes
// (one team or one city behind its refresh guard, the world and personal events, the whole map),
// the map and lobby actions, the fight reward list read from the bag, and the country-task
// requests.
#include <string>
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/CountryWarRequests.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"

// Runs the country-war and country-task commands in two ways. Silent refreshes call
// RefreshSilentRequest; for a single team or city they first pass GuardedRefresh, which marks the
// record so that one request per record is under way. Player actions and task commands mostly go
// through Send, which merges the reply into the caches and then calls back, and those taking a
// caller-built request first pass Missing. Refreshed records are handed to the caller and not
// written into the old ones. The fight reward list sends nothing and reads the item cache alone.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarFormation>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarCity>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarRefreshWorldEventResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarPersonEvent>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarRefreshResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarCityDetail>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarStartBattleResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarAttackResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarStartPersonEventResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarRankResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarFastReviveResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarOpenFightBoxResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarFightRecordResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitCountryDailyTask>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryDailyTaskResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCountryDailyTaskVitalityRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitCountryTaskVitalityBox>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCountryTaskRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySingleTaskRewardResp>);

namespace {

// The guarded silent refresh of one record (a team or a city), keyed by the request built from it.
// One re-fetch per record is in flight: a second call while InRefresh is set returns without a
// request or a callback. The guard is released on every end of the request: before the caller's
// callback on a reply or a failure, and by the queue's "request ended" notice when no callback
// runs (the silent code, a reply without a record, a reply after the holder is gone), so a record
// is never left guarded. The notice leaves a guard alone that a callback already released (the
// caller may have started the next refresh of the record from it).
template <class TRec, class TReq>
void GuardedRefresh(NimblyHttpWrapper& w, const char* operation, const std::string& url,
                    const std::shared_ptr<TRec>& record, std::shared_ptr<TReq> req,
                    NimblyHttpWrapper::OnFinished<TRec> onFinished, NimblyHttpWrapper::OnError onError) {
  // Neither callback runs for a missing record, nor for one already being refreshed; a caller that
  // shows a waiting state must allow for both.
  if (!record) {
    plat::EngineLog::Warning(std::string(operation) + ": no record to refresh; nothing sent");
    return;
  }
  if (record->InRefresh) return;
  // This check has to stand before the mark is set: returning after it would leave the record
  // marked with no request to clear it.
  if (!onFinished) return api::detail::LogNullOnFinished(url);
  // Set before the request is handed over, so that a second call for the same record is turned
  // away from this point on.
  record->InRefresh = true;
  // The released flag belongs to one request, while InRefresh belongs to the record. Say request A
  // gets its reply: it clears InRefresh, and the caller's callback starts request B, which sets it
  // again. When A's ended notice arrives, A's released is already true and B's mark survives.
  // Without the flag that notice would clear it and let a third request start beside B.
  struct Guard {
    std::shared_ptr<TRec> record;
    bool released = false;
    void Release() {
      if (released) return;
      released = true;
      record->InRefresh = false;
    }
  };
  // The three callbacks share this one object, so a release by any of them is seen by the others.
  // It also holds a strong pointer to the record, which stays alive until the last callback is
  // dropped.
  auto guard = std::make_shared<Guard>(Guard{record});
  NimblyHttpWrapper::OnFinished<TRec> finished = [guard, url, onFinished = std::move(onFinished)](
                                                     std::shared_ptr<TRec> fresh) {
    // Released before onFinished, since a callback that refreshes the same record again would
    // otherwise be turned away by the InRefresh test above.
    guard->Release();
    // A null reply frees the record and is logged; neither of the caller's callbacks runs for it.
    if (!fresh) return api::detail::LogNoRecord(url);
    // The caller gets the fresh record as a separate object. Apart from InRefresh nothing in the
    // old record changes here, so taking over the new values is up to the callback.
    onFinished(std::move(fresh));
  };
  NimblyHttpWrapper::OnError failed = [guard, onError = std::move(onError)] {
    // The same order as for a reply: the record is free again by the time onError runs, so the
    // handler may retry at once.
    guard->Release();
    api::Call(onError);
  };
  w.RefreshSilentRequest<TReq, TRec>(url, std::move(req), std::move(finished), std::move(failed),
                                     [guard] { guard->Release(); });
}

// A caller-built request that is missing: logged, nothing sent, onError called.
template <class TReq>
bool Missing(const char* operation, const std::shared_ptr<TReq>& req, const NimblyHttpWrapper::OnError& onError) {
  // Takes the request by reference and leaves it in place, so callers can still move it into the
  // queue afterwards. The test must come before any move of req or onError. A true result means
  // that onError has already been called and the caller just returns.
  if (req) return false;
  plat::EngineLog::Warning(std::string(operation) + ": no request record; nothing sent");
  api::Call(onError);
  return true;
}

// A queued command whose reply is handed back after merge(w, resp).
template <class TResp, class TReq, class Merge>
void Send(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req, NimblyHttpWrapper::OnError onError,
          const RequestOptions& flags, NimblyHttpWrapper::OnFinished<TResp> onFinished, Merge merge) {
  // TResp is named at the call, and merge may be any callable taking the holder and the reply.
  // Merging precedes onFinished, so the callback reads caches that already include the reply.
  api::Queued<TResp>(w, url, std::move(req), std::move(onError), flags,
                     [onFinished = std::move(onFinished), merge = std::move(merge)](NimblyHttpWrapper& self,
                                                                                    const std::shared_ptr<TResp>& resp) {
                       merge(self, *resp);
                       api::Call(onFinished, resp);
                     });
}

// For replies that touch no cache. The generic second parameter lets one object serve every reply
// type.
constexpr auto kNoMerge = [](NimblyHttpWrapper&, const auto&) {};
constexpr auto kMergeReward = [](NimblyHttpWrapper& w, const auto& r) { api::MergeReward(w, r); };

}  // namespace

// ---- silent refreshes ----

void NimblyHttpWrapper::SyncRefreshCountryWarFormation(std::shared_ptr<CountryWarFormation> formation,
                                                       OnFinished<CountryWarFormation> onFinished, OnError onError) {
  auto req = std::make_shared<CountryWarRefreshFormationReq>();
  // The request is built even for a null team, because GuardedRefresh does the logging for that
  // case. A team whose inner formation is missing leaves the request's name at its default, and an
  // inner formation without a name sends an empty one.
  if (formation && formation->formation) req->formationName = formation->formation->name.value_or(std::string());
  GuardedRefresh(*this, "SyncRefreshCountryWarFormation", "CountryWarRefreshFormation", formation, std::move(req),
                 std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::SyncRefreshCountryWarCity(std::shared_ptr<CountryWarCity> city,
                                                  OnFinished<CountryWarCity> onFinished, OnError onError) {
  auto req = std::make_shared<CountryWarRefreshCityReq>();
  // Same pattern as for a team: a null city passes through here and is reported by GuardedRefresh,
  // which then drops the request.
  if (city) req->cityId = city->cityId;
  GuardedRefresh(*this, "SyncRefreshCountryWarCity", "CountryWarRefreshCity", city, std::move(req),
                 std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::SyncRefreshCountryWarWorldEvent(OnFinished<CountryWarRefreshWorldEventResp> onFinished,
                                                        OnError onError, OnEnded onEnded) {
  // There is no record to mark here, so overlapping calls are not held back; a caller wanting one
  // at a time can use onEnded to learn when a request is over. A null onFinished is logged and
  // ends the call without onError or onEnded.
  if (!onFinished) return api::detail::LogNullOnFinished("CountryWarRefreshWorldEvent");
  RefreshSilentRequest<ServerAccept, CountryWarRefreshWorldEventResp>(
      "CountryWarRefreshWorldEvent", api::Accept(), std::move(onFinished), std::move(onError), std::move(onEnded));
}

void NimblyHttpWrapper::SyncRefreshCountryWarPersonEvent(OnFinished<CountryWarPersonEvent> onFinished, OnError onError,
                                                         OnEnded onEnded) {
  // The check stands in front because this calls RefreshSilentRequest directly; the logged name is
  // that of the command, not of the method.
  if (!onFinished) return api::detail::LogNullOnFinished("CountryWarRefreshPersonEvent");
  RefreshSilentRequest<ServerAccept, CountryWarPersonEvent>(
      "CountryWarRefreshPersonEvent", api::Accept(), std::move(onFinished), std::move(onError), std::move(onEnded));
}

// Hands over the state of the whole map in one reply. Team and city marks are neither read nor
// set, so this can overlap with a guarded refresh of a single record.
void NimblyHttpWrapper::CountryWarRefresh(OnFinished<CountryWarRefreshResp> onFinished, OnError onError,
                                          OnEnded onEnded) {
  if (!onFinished) return api::detail::LogNullOnFinished("CountryWarRefresh");
  RefreshSilentRequest<ServerAccept, CountryWarRefreshResp>("CountryWarRefresh", api::Accept(), std::move(onFinished),
                                                            std::move(onError), std::move(onEnded));
}

// ---- map and lobby actions ----

void NimblyHttpWrapper::CountryWarDetailInfo(std::shared_ptr<CountryWarCityReq> req,
                                             OnFinished<CountryWarCityDetail> onFinished, OnError onError) {
  // A query: the reply goes to the caller and no cache changes.
  if (Missing("CountryWarDetailInfo", req, onError)) return;
  Send<CountryWarCityDetail>(*this, "CountryWarCityDetail", std::move(req), std::move(onError), api::kDefault,
                             std::move(onFinished), kNoMerge);
}

void NimblyHttpWrapper::CountryWarStartBattle(std::shared_ptr<CountryWarAttackReq> req,
                                              OnFinished<CountryWarStartBattleResp> onFinished, OnError onError) {
  // Uses the same request type as CountryWarStrike but a different command and reply, and merges
  // nothing.
  if (Missing("CountryWarStartBattle", req, onError)) return;
  Send<CountryWarStartBattleResp>(*this, "CountryWarStartBattle", std::move(req), std::move(onError), api::kDefault,
                                  std::move(onFinished), kNoMerge);
}

// The command name is CountryWarAttack, unlike the method name, which appears only in the log line
// for a missing request.
void NimblyHttpWrapper::CountryWarStrike(std::shared_ptr<CountryWarAttackReq> req,
                                         OnFinished<CountryWarAttackResp> onFinished, OnError onError) {
  if (Missing("CountryWarStrike", req, onError)) return;
  Send<CountryWarAttackResp>(*this, "CountryWarAttack", std::move(req), std::move(onError), api::kDefault,
                             std::move(onFinished), [](NimblyHttpWrapper& w, const CountryWarAttackResp& r) {
                               // A strike reply may come without battle info; the bag is then left
                               // alone, and onFinished still receives the reply.
                               if (r.battleInfo) w.wuJCache.NimblyUpdatePackageItem(r.battleInfo->packageItemInfo);
                             });
}

void NimblyHttpWrapper::CountryWarBattleEnd(std::shared_ptr<CountryWarBattleEndReq> req,
                                            OnFinished<CountryWarBattleEndResp> onFinished, OnError onError) {
  if (Missing("CountryWarBattleEnd", req, onError)) return;
  Send<CountryWarBattleEndResp>(*this, "CountryWarBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                std::move(onFinished), [](NimblyHttpWrapper& w, const CountryWarBattleEndResp& r) {
                                  // The item is merged on the way out of the battle, so a result
                                  // screen opened from onFinished already reads the updated bag.
                                  w.wuJCache.NimblyUpdatePackageItem(r.packageItemInfo);
                                });
}

void NimblyHttpWrapper::ExecuteCountryWarPersonEvent(std::shared_ptr<CountryWarStartPersonEventReq> req,
                                                     OnFinished<CountryWarStartPersonEventResp> onFinished,
                                                     OnError onError) {
  if (Missing("ExecuteCountryWarPersonEvent", req, onError)) return;
  // Starting an event merges nothing here; the item that its battle yields is merged by
  // CountryWarPersonEventBattleEnd.
  api::PassThrough<CountryWarStartPersonEventResp>(*this, "CountryWarStartPersonEvent", std::move(req),
                                                   std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::CountryWarPersonEventBattleEnd(std::shared_ptr<CountryWarPersonEventEndReq> req,
                                                       OnFinished<CountryWarBattleEndResp> onFinished,
                                                       OnError onError) {
  if (Missing("CountryWarPersonEventBattleEnd", req, onError)) return;
  // Shares its reply type and its merge with CountryWarBattleEnd, so a new field to be cached from
  // that reply has to be added in both handlers.
  Send<CountryWarBattleEndResp>(*this, "CountryWarPersonEventEnd", std::move(req), std::move(onError), api::kDefault,
                                std::move(onFinished), [](NimblyHttpWrapper& w, const CountryWarBattleEndResp& r) {
                                  w.wuJCache.NimblyUpdatePackageItem(r.packageItemInfo);
                                });
}

void NimblyHttpWrapper::CountryWarRankInfo(std::shared_ptr<CountryWarRankReq> req,
                                           OnFinished<CountryWarRankResp> onFinished, OnError onError) {
  // The ranking is passed on as received and is not cached here, so each call sends a new request.
  if (Missing("CountryWarRankInfo", req, onError)) return;
  Send<CountryWarRankResp>(*this, "CountryWarRank", std::move(req), std::move(onError), api::kDefault,
                           std::move(onFinished), kNoMerge);
}

void NimblyHttpWrapper::CountryWarFastRevive(std::shared_ptr<CountryWarFastReviveReq> req,
                                             OnFinished<CountryWarFastReviveResp> onFinished, OnError onError) {
  if (Missing("CountryWarFastRevive", req, onError)) return;
  Send<CountryWarFastReviveResp>(*this, "CountryWarFastRevive", std::move(req), std::move(onError), api::kDefault,
                                 std::move(onFinished), [](NimblyHttpWrapper& w, const CountryWarFastReviveResp& r) {
                                   // Only the player record is merged. Anything else in the reply
                                   // is left to the callback, for example to refresh the revived
                                   // team on the map.
                                   api::MergePlayer(w, r.playerInfo);
                                 });
}

// Answers from the cached bag without a request. The result follows the order of boxIds, and an id
// given twice is listed twice. With ids a, b and c, where a has count 2, b has count 0 and c is
// not in the bag, the result is a single entry for a with count 2.
std::vector<std::shared_ptr<NimblyRewardItem>> NimblyHttpWrapper::CountryWarFightRewards(
    const std::vector<std::string>& boxIds) const {
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  for (const auto& id : boxIds) {
    auto item = wuJCache.NimblyFindPackageItem(id);
    // Used-up items can stay in the cache with a count of 0, so finding an item is not enough to
    // list it.
    if (!item || item->count <= 0) continue;
    // A new record is made for each entry, so changing the result does not alter the bag.
    auto reward = std::make_shared<NimblyRewardItem>();
    // itemName receives the item id, not a text for display.
    reward->itemName = item->itemId;
    reward->count = item->count;
    out.push_back(std::move(reward));
  }
  return out;
}

void NimblyHttpWrapper::CountryWarOpenFightBox(OnFinished<CountryWarOpenFightBoxResp> onFinished, OnError onError) {
  // The request names no box. The merge is done before onFinished, so a callback that calls
  // CountryWarFightRewards again reads the bag as it stands after opening.
  Send<CountryWarOpenFightBoxResp>(*this, "CountryWarOpenFightBox", api::Accept(), std::move(onError), api::kDefault,
                                   std::move(onFinished), [](NimblyHttpWrapper& w, const CountryWarOpenFightBoxResp& r) {
                                     api::MergeRewardParts(w, r.playerInfo, r.wuJiangs, r.packageItemInfos);
                                   });
}

void NimblyHttpWrapper::CountryWarFightRecords(OnFinished<CountryWarFightRecordResp> onFinished, OnError onError) {
  // The records are a plain query with no parameters, and nothing from them is kept here.
  Send<CountryWarFightRecordResp>(*this, "CountryWarFightRecord", api::Accept(), std::move(onError), api::kDefault,
                                  std::move(onFinished), kNoMerge);
}

// ---- country tasks ----

void NimblyHttpWrapper::NimblyInitContryDailyTaskInfo(OnFinished<NimblyInitCountryDailyTask> onFinished) {
  // The player id is sent, or an empty string when no player info is loaded. With a null error
  // callback, the caller is not told of a failure.
  Send<NimblyInitCountryDailyTask>(*this, "initCWDailyTask",
                                   api::Accept(playerInfo ? playerInfo->playerId : std::string()), nullptr,
                                   api::kNoRetry, std::move(onFinished), kNoMerge);
}

void NimblyHttpWrapper::NimblyContryDailyTaskReward(const std::string& taskId,
                                                    OnFinished<CountryDailyTaskResp> onFinished, OnError onError) {
  // The task id travels in the same ServerAccept field that other commands use for the player or
  // box id, so the command name alone decides how it is read.
  Send<CountryDailyTaskResp>(*this, "getCWDailyTaskReward", api::Accept(taskId), std::move(onError), api::kNoRetry,
                             std::move(onFinished), kMergeReward);
}

void NimblyHttpWrapper::NimblyCountryDailyVitalityBoxreWard(
    const std::string& boxId, OnFinished<NimblyCountryDailyTaskVitalityRewardResp> onFinished, OnError onError) {
  // Takes the id of a box and not of a task; both are plain strings, so the compiler will not
  // notice a mix-up.
  Send<NimblyCountryDailyTaskVitalityRewardResp>(*this, "getCWDailyBoxReward", api::Accept(boxId), std::move(onError),
                                                 api::kNoRetry, std::move(onFinished), kMergeReward);
}

void NimblyHttpWrapper::NimblyInitContryTaskInfo(int32_t countryID,
                                                 OnFinished<NimblyInitCountryTaskVitalityBox> onFinished) {
  // The number is sent as decimal text, so country 3 goes out as "3". As with the daily tasks,
  // there is no error callback.
  Send<NimblyInitCountryTaskVitalityBox>(*this, "initCountryTask", api::Accept(std::to_string(countryID)), nullptr,
                                         api::kNoRetry, std::move(onFinished), kNoMerge);
}

void NimblyHttpWrapper::NimblyCountryTaskBoxReward(const std::string& boxId,
                                                   OnFinished<NimblyCountryTaskRewardResp> onFinished,
                                                   OnError onError) {
  // The reward is merged into the caches before the callback, as for the daily rewards.
  Send<NimblyCountryTaskRewardResp>(*this, "getCountryTaskReward", api::Accept(boxId), std::move(onError),
                                    api::kNoRetry, std::move(onFinished), kMergeReward);
}

void NimblyHttpWrapper::NimblySingleTaskBoxReward(const std::string& boxId,
                                                  OnFinished<NimblySingleTaskRewardResp> onFinished, OnError onError) {
  // Differs from NimblyCountryTaskBoxReward in its command and reply type only; the box id is sent
  // and the reward merged in the same way.
  Send<NimblySingleTaskRewardResp>(*this, "getCountryTaskPersonalReward", api::Accept(boxId), std::move(onError),
                                   api::kNoRetry, std::move(onFinished), kMergeReward);
}
