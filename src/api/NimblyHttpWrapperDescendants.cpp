// The descendant operations of the session holder: the descendant state (initDescendant) and its
// two local merges, and the commands of naming, apprenticing, training, the marriage market,
// marriage, slot purchases and graduation. None passes an error callback: a failure shows the
// standard alert and ends there.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Bonds.h"
#include "records/DescendantRequests.h"
#include "records/Envelope.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<InitDescendant>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SetNickNameResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ApprenticWujiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<TrainBookResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<TrainBuyBookResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SearchPartnerResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<PostChildInfoResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<MarriageResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<RevokeChildInfoResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BuyChildPosCountResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<GraduateResp>);

namespace {

// A caller-built request that is missing: logged, nothing sent (these operations have no error
// callback to report it to).
template <class TReq>
bool Missing(const char* operation, const std::shared_ptr<TReq>& req) {
  if (req) return false;
  plat::EngineLog::Warning(std::string(operation) + ": no request record; nothing sent");
  return true;
}

// The reply handler of a command whose reply is handed back after merge(w, resp).
template <class TResp, class TReq, class Merge>
void Send(NimblyHttpWrapper& w, const char* operation, const std::string& url, std::shared_ptr<TReq> req,
          NimblyHttpWrapper::OnFinished<TResp> onFinished, Merge merge) {
  if (Missing(operation, req)) return;
  api::Queued<TResp>(w, url, std::move(req), nullptr, api::kDefault,
                     [onFinished = std::move(onFinished), merge = std::move(merge)](NimblyHttpWrapper& self,
                                                                                    const std::shared_ptr<TResp>& resp) {
                       merge(self, *resp);
                       api::Call(onFinished, resp);
                     });
}

}  // namespace

void NimblyHttpWrapper::NimblyInitDescendant(OnFinished<InitDescendant> onFinished, OnError onError) {
  api::Queued<InitDescendant>(
      *this, "initChildInfo", api::Accept(playerInfo ? playerInfo->playerId : std::string()), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const std::shared_ptr<InitDescendant>& resp) {
        if (!onFinished) return;
        if (!w.initDescendant || w.initDescendant->descendants.empty()) {
          w.initDescendant = resp;
        } else if (w.initDescendant != resp) {
          w.initDescendant->CopyFrom(*resp);
        }
        onFinished(w.initDescendant);
      });
}

void NimblyHttpWrapper::NimblyUpdateDescendant(const std::shared_ptr<Descendant>& descendant) {
  if (!descendant) return;
  if (!initDescendant) initDescendant = std::make_shared<InitDescendant>();
  auto& list = initDescendant->descendants;
  bool held = false;
  for (const auto& d : list) {
    if (d && d->id == descendant->id) {
      if (d != descendant) d->CopyFrom(*descendant);
      held = true;
      break;
    }
  }
  if (!held) list.push_back(descendant);
  if (descendant->master.empty()) return;
  if (auto master = NimblyGetWuJiang(descendant->master); master && master->mentor)
    master->mentor->UpdateDescendant(descendant);
}

void NimblyHttpWrapper::NimblyUpdateTrainBook(const std::shared_ptr<TrainBookInfo>& book) {
  if (!book) return;
  if (!initDescendant) initDescendant = std::make_shared<InitDescendant>();
  if (!initDescendant->trainInfo) {
    initDescendant->trainInfo = book;
  } else if (initDescendant->trainInfo != book) {
    initDescendant->trainInfo->CopyFrom(*book);
  }
}

void NimblyHttpWrapper::NimblyForChildName(std::shared_ptr<SetNickNameReq> req, OnFinished<SetNickNameResp> onFinished) {
  Send<SetNickNameResp>(*this, "NimblyForChildName", "setChildName", std::move(req), std::move(onFinished),
                        [](NimblyHttpWrapper& w, const SetNickNameResp& r) { w.NimblyUpdateDescendant(r.descendant); });
}

void NimblyHttpWrapper::NimblyApprenticeWujiang(std::shared_ptr<ApprenticWujiangReq> req,
                                                OnFinished<ApprenticWujiangResp> onFinished) {
  Send<ApprenticWujiangResp>(*this, "NimblyApprenticeWujiang", "ApprenticWujiang", std::move(req),
                             std::move(onFinished), [](NimblyHttpWrapper& w, const ApprenticWujiangResp& r) {
                               w.NimblyUpdateDescendant(r.descendant);
                               w.wuJCache.NimblyDoUpdateWuJiangInfo(r.wujiang);
                               w.wuJCache.NimblydoUpdateWuJiangDetail(r.nimblyWuJiang);
                             });
}

void NimblyHttpWrapper::NimblyTrainBook(std::shared_ptr<TrainBookReq> req, OnFinished<TrainBookResp> onFinished) {
  Send<TrainBookResp>(*this, "NimblyTrainBook", "TrainChild", std::move(req), std::move(onFinished),
                      [](NimblyHttpWrapper& w, const TrainBookResp& r) {
                        if (r.status != 0) return;
                        w.NimblyUpdateDescendant(r.descendant);
                        w.wuJCache.NimblydoUpdateWuJiangDetail(r.wujiang);
                        api::MergePlayer(w, r.playerInfo);
                        w.wuJCache.NimblyUpdatePackageItems(r.packageItems);
                        w.NimblyUpdateTrainBook(r.descendantTrainInfo);
                      });
}

void NimblyHttpWrapper::NimblyTrainBuyBook(std::shared_ptr<TrainBuyBookReq> req,
                                           OnFinished<TrainBuyBookResp> onFinished) {
  Send<TrainBuyBookResp>(*this, "NimblyTrainBuyBook", "BuyTrainTimes", std::move(req), std::move(onFinished),
                         [](NimblyHttpWrapper& w, const TrainBuyBookResp& r) {
                           if (r.status != 0) return;
                           api::MergePlayer(w, r.playerInfo);
                           w.NimblyUpdateTrainBook(r.descendantTrainInfo);
                         });
}

void NimblyHttpWrapper::NimblySearchPartnerInfo(std::shared_ptr<SearchPartnerReq> req,
                                                OnFinished<SearchPartnerResp> onFinished) {
  Send<SearchPartnerResp>(*this, "NimblySearchPartnerInfo", "SearchMarriageObject", std::move(req),
                          std::move(onFinished), [](NimblyHttpWrapper&, const SearchPartnerResp&) {});
}

void NimblyHttpWrapper::NimblyFindPartneridInfo(std::shared_ptr<SearchPartnerReq> req,
                                                OnFinished<SearchPartnerResp> onFinished) {
  Send<SearchPartnerResp>(*this, "NimblyFindPartneridInfo", "SearchSpecificObject", std::move(req),
                          std::move(onFinished), [](NimblyHttpWrapper&, const SearchPartnerResp&) {});
}

void NimblyHttpWrapper::NimblyPostChildInfo(std::shared_ptr<PostChildInfoReq> req,
                                            OnFinished<PostChildInfoResp> onFinished) {
  Send<PostChildInfoResp>(*this, "NimblyPostChildInfo", "PublishMarriageInfo", std::move(req), std::move(onFinished),
                          [](NimblyHttpWrapper& w, const PostChildInfoResp& r) {
                            w.NimblyUpdateDescendant(r.descendant);
                            api::MergePlayer(w, r.playerInfo);
                          });
}

void NimblyHttpWrapper::NimblyDescendantMarriage(std::shared_ptr<MarriageReq> req, OnFinished<MarriageResp> onFinished) {
  Send<MarriageResp>(*this, "NimblyDescendantMarriage", "GetMarriage", std::move(req), std::move(onFinished),
                     [](NimblyHttpWrapper& w, const MarriageResp& r) {
                       if (r.status != 0) return;
                       w.NimblyUpdateDescendant(r.descendant);
                       w.wuJCache.NimblydoUpdateWuJiangDetail(r.nimblyWuJiang);
                       api::MergePlayer(w, r.playerInfo);
                     });
}

void NimblyHttpWrapper::NimblyRevokePostInfoInfo(std::shared_ptr<RevokeChildInfoReq> req,
                                                 OnFinished<RevokeChildInfoResp> onFinished) {
  Send<RevokeChildInfoResp>(*this, "NimblyRevokePostInfoInfo", "revokeChildInfo", std::move(req),
                            std::move(onFinished), [](NimblyHttpWrapper& w, const RevokeChildInfoResp& r) {
                              w.NimblyUpdateDescendant(r.descendant);
                            });
}

void NimblyHttpWrapper::NimblyBuyChildPosCount(std::shared_ptr<BuyChildPosCountReq> req,
                                               OnFinished<BuyChildPosCountResp> onFinished) {
  Send<BuyChildPosCountResp>(*this, "NimblyBuyChildPosCount", "BuyChildPosCount", std::move(req),
                             std::move(onFinished), [](NimblyHttpWrapper& w, const BuyChildPosCountResp& r) {
                               if (!w.initDescendant) w.initDescendant = std::make_shared<InitDescendant>();
                               // a refusal carries no counts: the held ones stay
                               if (r.status == 0) {
                                 w.initDescendant->maxChildPosCount = r.maxChildPosCount;
                                 w.initDescendant->buyChildPosCount = r.buyChildPosCount;
                               }
                               api::MergePlayer(w, r.playerInfo);
                             });
}

void NimblyHttpWrapper::NimblyBuyApprenticePosCount(std::shared_ptr<BuyApprenticePosCountReq> req,
                                                    OnFinished<BuyChildPosCountResp> onFinished) {
  const std::string name = req ? req->wujiangName : std::string();
  Send<BuyChildPosCountResp>(*this, "NimblyBuyApprenticePosCount", "BuyMentorPos", std::move(req),
                             std::move(onFinished), [name](NimblyHttpWrapper& w, const BuyChildPosCountResp& r) {
                               if (auto g = w.NimblyGetWuJiang(name); r.status == 0 && g && g->mentor) {
                                 g->mentor->maxApprentice = r.maxChildPosCount;
                                 g->mentor->buyCount = r.buyChildPosCount;
                               }
                               api::MergePlayer(w, r.playerInfo);
                             });
}

void NimblyHttpWrapper::NimblyGraduateApprentice(std::shared_ptr<GraduateReq> req, OnFinished<GraduateResp> onFinished) {
  const std::string id = req ? req->id : std::string();
  Send<GraduateResp>(*this, "NimblyGraduateApprentice", "MentoringDisciple", std::move(req), std::move(onFinished),
                     [id](NimblyHttpWrapper& w, const GraduateResp& r) {
                       if (r.status != 0) return;
                       // The graduated apprentice first (it also updates the master summary cached
                       // now), then the master summary itself.
                       if (r.master && r.master->mentor) {
                         for (const auto& d : r.master->mentor->apprenticesOut) {
                           if (d && d->id == id) {
                             w.NimblyUpdateDescendant(d);
                             break;
                           }
                         }
                       }
                       w.wuJCache.NimblyDoUpdateWuJiangInfo(r.master);
                       w.wuJCache.NimblydoUpdateWuJiangDetail(r.wuJiang);
                     });
}
