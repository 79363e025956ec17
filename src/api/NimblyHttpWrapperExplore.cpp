// The exploration operations of the session holder: the cached expedition and exploration state,
// the chapter list and the formation list of the exploration window, and the requests that start,
// collect, visit and change the chosen chapter, merged into the explore cache.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Envelope.h"
#include "records/ExploreRequests.h"
#include "records/TimedModes.h"

// Keeps the exploration window's state in exploreCache and refreshes it from server replies. The
// cached state has two layers: an outer record, replaced or updated when the chapter changes, and
// the exploration state inside it, which GetExploreResp returns and the other requests refresh.
// Getters and window builders answer at once from the caches, while requests go through
// api::Queued and merge their reply before onFinished runs. Rewards and visits also feed the
// player record and the general cache, which other windows share.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyExploreResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyStartExploreResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyExploreRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyExploreVisitResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChangeExploreLevelIdResp>);

// ---- cache answers and builders ----

std::shared_ptr<NimblyExploreResp> NimblyHttpWrapper::GetExploreResp() const {
  // Unwraps the inner state from the outer cached record. Null means that either layer is not
  // there yet, so callers must test the result.
  return exploreCache.resp ? exploreCache.resp->resp : nullptr;
}

// Despite its name this sends nothing: it hands over the outer cached record before returning.
// That pointer is null if nothing has been cached, and onError is not called in that case.
void NimblyHttpWrapper::NimblyInitExplore(OnFinished<NimblyInitExploreResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, exploreCache.resp);
}

// The chapters come from the campaign cache, not from exploreCache. The reference points at the
// cache's own vector, so copy it if it has to outlast a campaign update.
const std::vector<std::shared_ptr<NimblyDaGuanIndex>>& NimblyHttpWrapper::NimblygetPVEDaGuans() const {
  return pveCache.daGuans;
}

void NimblyHttpWrapper::NimblyLoadExploreFormation(
    std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished, OnError /*onError*/) {
  auto r = std::make_shared<FormationResp<FormationWuJiangEx>>();
  // Must run before the rows are built, because they take the order in which the generals are then
  // handed out. It sorts the shared cache itself, not a copy, so opening this window can also
  // change the order other readers of that cache see. The tower's formation builder sorts its own
  // rows instead.
  wuJCache.NimblySort(false, wuJiangFight);
  for (const auto& g : NimblyGetAllWuJiangs()) {
    auto row = std::make_shared<FormationWuJiangEx>();
    row->wuJiang = g;
    // Only the general rows are filled. The formationWuJiangs list, which the tower's builder
    // fills, stays as constructed.
    r->wuJiangs.push_back(std::move(row));
  }
  api::Call(onFinished, std::move(r));
}

// ---- requests ----

void NimblyHttpWrapper::NimblyLoadExploreResp(OnFinished<NimblyExploreResp> onFinished, OnError onError) {
  api::Queued<NimblyExploreResp>(*this, "LoadExploreResp", api::Accept(), std::move(onError), api::kDefault,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   w.exploreCache.NimblyUpdateExploreResp(resp);
                                   // Reads the state back through the getter, so the caller gets
                                   // what the cache holds after the merge, not the raw reply.
                                   api::Call(onFinished, w.GetExploreResp());
                                 });
}

void NimblyHttpWrapper::NimblyStartExplore(int32_t grade, std::vector<std::string> wuJiangs,
                                           std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyStartExploreReq>();
  req->grade = grade;
  // The list is taken by value, so it can be moved into the request without a second copy.
  req->wuJiangs = std::move(wuJiangs);
  api::Queued<NimblyStartExploreResp>(*this, "StartExplore", std::move(req), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        w.exploreCache.NimblyUpdateExploreResp(resp->resp);
                                        // Called for a refusal too, with false, unlike
                                        // NimblyStartHuSong, which stays silent then. The state in
                                        // the reply is merged in both cases.
                                        api::Call(onFinished, resp->success);
                                      });
}

void NimblyHttpWrapper::NimblyGetExploreReward(OnFinished<NimblyExploreRewardResp> onFinished, OnError onError) {
  api::Queued<NimblyExploreRewardResp>(*this, "GetExploreReward", api::Accept(), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         w.exploreCache.NimblyUpdateExploreResp(resp->resp);
                                         api::MergePlayer(w, resp->playerInfo);
                                         w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                         w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                         // Runs after the summaries, so where both lists name the
                                         // same general the full record is the last one written.
                                         w.wuJCache.NimblyUpdateWuJiangDetails(resp->wuJiangDetails);
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyExploreVisit(OnFinished<NimblyExploreVisitResp> onFinished, OnError onError) {
  api::Queued<NimblyExploreVisitResp>(*this, "ExploreVisit", api::Accept(), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        // The same parts as in the reward reply except the full
                                        // general records, which are not merged here. The
                                        // exploration state comes last, but still before the
                                        // callback.
                                        api::MergePlayer(w, resp->playerInfo);
                                        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                        w.exploreCache.NimblyUpdateExploreResp(resp->resp);
                                        api::Call(onFinished, resp);
                                      });
}

void NimblyHttpWrapper::NimblyChangeExploreLevelId(int32_t levelId,
                                                   OnFinished<NimblyChangeExploreLevelIdResp> onFinished,
                                                   OnError onError) {
  auto req = std::make_shared<NimblyChangeExploreLevelIdReq>();
  req->levelId = levelId;
  api::Queued<NimblyChangeExploreLevelIdResp>(
      *this, "ChangeExploreLevelId", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // The whole reply is passed on here, through the outer record's own merge. The other
        // requests in this group pass only an exploration state to NimblyUpdateExploreResp, so the
        // two calls are not interchangeable.
        w.exploreCache.NimblyUpdateInitExploreResp(resp);
        api::Call(onFinished, resp);
      });
}
