// The conquest campaign operations of the session holder (its map configuration, team bonuses,
// governors, the gold and silver visits, the patrol configuration, the random events), the
// generals' added attributes, the sworn-bond operations and the claim of the create-role gift.
#include <utility>

#include "api/Catalogue.h"
#include "api/GeneralDetailRequests.h"
#include "net/NimblyConquerCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/Orders.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Sends the conquest, sworn-bond, prestige and gift commands and folds what the replies carry into
// the holder's caches before handing the reply to the caller. Plain queries go through
// api::PassThrough, the campaign configuration through api::CacheFirst, and commands that change
// the player's holdings through api::Queued with a merging handler. Handlers that receive a
// general's detail run it through StoreDetail, so the caller ends up with the cached record. The
// prestige record is shared state: the attribute query replaces it and the prestige level-up edits
// it. Merges come before notifications, and notifications before the callback.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyConquerConfigInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyZlzyAttribute>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWujiangTeamInfoResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyrespTianziLookFor>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespLingDiLookForReward>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespRandomEventQuestion>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitConquerLookFor>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespRandomEventReward>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<WuJiangDetailAddAttribute>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<InitGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<UseGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SwornResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SwornTalkResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SwornDrinkOrSleepResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<PrestigeLevelUpResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BiographyResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<GetCreateRoleRewardResp>);

namespace {

// ServerAccept {playerId}.
std::shared_ptr<ServerAccept> PlayerAccept(const NimblyHttpWrapper& w) {
  // Without player info the request goes out with an empty id; the commands built on this do not
  // stop for it.
  return api::Accept(w.playerInfo ? w.playerInfo->playerId : std::string());
}

// Stores the reply's full general record and hands the cached record on in its place.
void StoreDetail(NimblyHttpWrapper& w, std::shared_ptr<NimblyWuJiang>& detail) {
  // detail refers to the field inside the reply, so the assignment rewrites the reply itself and a
  // later onFinished sees the cached object. A null detail stays null and the cache is not
  // touched.
  if (detail) detail = w.wuJCache.NimblydoUpdateWuJiangDetail(detail);
}

}  // namespace

// ---- conquest campaign ----

void NimblyHttpWrapper::NimblyGetConquerConfigInfo(OnFinished<::NimblyConquerConfigInfo> OnFinish) {
  // Of the two lambdas, the first hands out the configuration already held and the second stores a
  // reply in its place. The stored record is replaced whole, not merged field by field. The null
  // argument is the error callback, as this method offers its caller none.
  api::CacheFirst<::NimblyConquerConfigInfo, ::NimblyConquerConfigInfo>(
      *this, "reqZlzyConfig", PlayerAccept(*this), std::move(OnFinish), nullptr, api::kDefault,
      [](NimblyHttpWrapper& w) { return w.conquerCache.conquerConfigInfo; },
      [](NimblyHttpWrapper& w, const std::shared_ptr<::NimblyConquerConfigInfo>& resp) {
        w.conquerCache.conquerConfigInfo = resp;
      });
}

// There is no error callback to pass on, so a caller waiting for the attribute hears nothing from
// this method if the request fails.
void NimblyHttpWrapper::NimblyGetZlzyAttribute(OnFinished<NimblyZlzyAttribute> onFinish) {
  api::PassThrough<NimblyZlzyAttribute>(*this, "reqZlzyAttribute", PlayerAccept(*this), std::move(onFinish), nullptr);
}

// Like the attribute query, this hands the reply on without storing it, so each call asks the
// server again.
void NimblyHttpWrapper::NimblyGetWujiangTeamInfo(OnFinished<NimblyWujiangTeamInfoResp> OnFinish) {
  api::PassThrough<NimblyWujiangTeamInfoResp>(*this, "reqWujiangTeamInfo", PlayerAccept(*this), std::move(OnFinish),
                                              nullptr);
}

void NimblyHttpWrapper::NimblyConquerGoldLookFor(OnFinished<NimblyrespTianziLookFor> onFinished, OnError onError) {
  api::Queued<NimblyrespTianziLookFor>(*this, "ZlzyTianZiLookFor", PlayerAccept(*this), std::move(onError),
                                       api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // The reward is merged before the callback, so a screen
                                         // that redraws from the caches inside onFinished shows
                                         // the new amounts. The same order holds for the silver
                                         // visit and the random events below.
                                         api::MergeReward(w, *resp);
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyGetSilverLookForReward(OnFinished<NimblyRespLingDiLookForReward> onFinished,
                                                     OnError onError) {
  api::Queued<NimblyRespLingDiLookForReward>(
      *this, "ZlzyLingDiLookForEnd", PlayerAccept(*this), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        api::MergeReward(w, *resp);
        api::Call(onFinished, resp);
      });
}

// The four numbers share one type, so the compiler does not catch swapped arguments. Note that
// questionID comes before type in this signature.
void NimblyHttpWrapper::NimblyGetRandomEventQuestionReward(int32_t posID, int32_t questionID, int32_t type,
                                                           int32_t answerID,
                                                           OnFinished<NimblyRespRandomEventQuestion> onFinished,
                                                           OnError onError) {
  auto req = std::make_shared<NimblyReqRandomEventQuestion>();
  req->posID = posID;
  req->type = type;
  req->questionID = questionID;
  req->answerID = answerID;
  api::Queued<NimblyRespRandomEventQuestion>(
      *this, "ZlzyRandomEventtQuestion", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        api::MergeReward(w, *resp);
        api::Call(onFinished, resp);
      });
}

// The request is built without the player id, unlike the neighbouring queries that use
// PlayerAccept, and the reply goes to the caller without being stored here.
void NimblyHttpWrapper::NimblyGetConquerLookForResp(OnFinished<NimblyInitConquerLookFor> success, OnError onError) {
  api::PassThrough<NimblyInitConquerLookFor>(*this, "ZlzyPatrolAreaConfig", api::Accept(), std::move(success),
                                             std::move(onError));
}

// The counterpart for an event without a question: it sends just the position and the type, and
// its reply is merged as a reward in the same way.
void NimblyHttpWrapper::NimblyGetRandomEventReward(int32_t posID, int32_t type,
                                                   OnFinished<NimblyRespRandomEventReward> success, OnError onError) {
  auto req = std::make_shared<NimblyReqRandomEventReward>();
  req->posID = posID;
  req->type = type;
  api::Queued<NimblyRespRandomEventReward>(*this, "ZlzyRandomEventtRewards", std::move(req), std::move(onError),
                                           api::kDefault,
                                           [success = std::move(success)](NimblyHttpWrapper& w, const auto& resp) {
                                             api::MergeReward(w, *resp);
                                             api::Call(success, resp);
                                           });
}

// ---- added attributes of generals ----

void NimblyHttpWrapper::GetWujiangAttrInfo(OnFinished<WuJiangDetailAddAttribute> attribute) {
  // Forwards to the free function with no error handler; code that must react to a failure calls
  // the free function itself. The api:: qualifier is required, since the bare name would find this
  // method.
  api::GetWujiangAttrInfo(*this, std::move(attribute), nullptr);
}

// The request takes the player id from holder at the time of the call. The handler works on w, the
// holder passed in with the reply, and does not capture the holder reference.
void api::GetWujiangAttrInfo(NimblyHttpWrapper& holder,
                             std::function<void(std::shared_ptr<WuJiangDetailAddAttribute>)> attribute,
                             std::function<void()> onError) {
  api::Queued<WuJiangDetailAddAttribute>(holder, "WuJiangDetailAddAttribute", PlayerAccept(holder), std::move(onError),
                                         api::kDefault,
                                         [attribute = std::move(attribute)](NimblyHttpWrapper& w, const auto& resp) {
                                           // Taken over as the cached record; a reply without one
                                           // leaves the cached prestige.
                                           if (resp->prestigeInfo) w.wuJCache.prestigeInfo = resp->prestigeInfo;
                                           // The reply is handed on whether or not it had a
                                           // prestige record. If it had one, caller and cache now
                                           // share that object, and a later PrestigeLevelUp shows
                                           // through the caller's pointer as well.
                                           api::Call(attribute, resp);
                                         });
}

// ---- sworn bonds ----

void NimblyHttpWrapper::InitGift(const std::string& wujName, OnFinished<InitGiftResp> onFinished, OnError onError) {
  api::Queued<InitGiftResp>(*this, "initPackageInfo", api::WuJiangReq(wujName), std::move(onError), api::kDefault,
                            [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                              // Only a success is reported. For a refusal this handler calls
                              // nothing, so the caller must not rely on onFinished to end a
                              // waiting state.
                              if (resp->success) api::Call(onFinished, resp);
                            });
}

void NimblyHttpWrapper::UseSwornGift(std::shared_ptr<UseGiftReq> req, OnFinished<UseGiftResp> onFinished,
                                     OnError onError) {
  // Checked before the request is moved into the queue. onError runs at once here, before
  // UseSwornGift returns, and not later as it does for a failed request.
  if (!req) {
    plat::EngineLog::Error("UseSwornGift: no request; nothing sent");
    return api::Call(onError);
  }
  api::Queued<UseGiftResp>(*this, "useJieYiGift", std::move(req), std::move(onError), api::kDefault,
                           [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                             // A refused gift leaves the cached general alone and does not reach
                             // onFinished.
                             if (!resp->success) return;
                             StoreDetail(w, resp->detail);
                             api::Call(onFinished, resp);
                           });
}

// Unlike the gift commands, this looks at no success flag: every reply record reaches onFinished,
// and the caller has to read the outcome from it. A reply without a detail changes no cached
// general.
void NimblyHttpWrapper::GoToSworn(const std::string& wujName, OnFinished<SwornResp> onFinished, OnError onError) {
  api::Queued<SwornResp>(*this, "jieYi", api::WuJiangReq(wujName), std::move(onError), api::kDefault,
                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                           StoreDetail(w, resp->detail);
                           api::Call(onFinished, resp);
                         });
}

void NimblyHttpWrapper::SwornDailyTalk(const std::string& wujName, OnFinished<SwornTalkResp> onFinished,
                                       OnError onError) {
  api::Queued<SwornTalkResp>(*this, "jieYiTalk", api::WuJiangReq(wujName), std::move(onError), api::kDefault,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               // Stored before the callback, so resp->detail is already the cached
                               // general when onFinished looks at it.
                               StoreDetail(w, resp->detail);
                               api::Call(onFinished, resp);
                             });
}

// The parameter cout is sent as the record's count, without a range check.
void NimblyHttpWrapper::SwornDrinkOrSleep(const std::string& wujName, int32_t cout,
                                          OnFinished<SwornDrinkOrSleepResp> onFinished, OnError onError) {
  auto req = std::make_shared<SwornDrinkOrSleepReq>();
  req->wujName = wujName;
  req->count = cout;
  api::Queued<SwornDrinkOrSleepResp>(*this, "jieYiDrinkOrSleep", std::move(req), std::move(onError), api::kDefault,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       StoreDetail(w, resp->detail);
                                       api::MergePlayer(w, resp->playerInfo);
                                       // Opened once a descendant is born; never closed here.
                                       if (resp->descendant && !w.NimblyIsOpenDescendent)
                                         w.NimblyIsOpenDescendent = true;
                                       // Placed after the general, the player and the descendant
                                       // flag are up to date, because listeners to the notice may
                                       // read any of them. It is sent for every reply record, even
                                       // one that brings no player info.
                                       api::NotifyPlayerInfoChanged();
                                       api::Call(onFinished, resp);
                                     });
}

void NimblyHttpWrapper::PrestigeLevelUp(OnFinished<PrestigeLevelUpResp> onFinished, OnError onError) {
  api::Queued<PrestigeLevelUpResp>(*this, "SureWeiWang", api::Accept(), std::move(onError), api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // A raised prestige (status 0) is copied into the cached
                                     // record; with none cached yet, a copy of the reply's becomes
                                     // it. A refused one changes nothing.
                                     auto& cached = w.wuJCache.prestigeInfo;
                                     // Any status but 0 skips the merge, yet the reply is still
                                     // handed on below, so the caller must check the status
                                     // itself.
                                     if (resp->status == 0) {
                                       if (cached) {
                                         // The cached object is edited in place and not replaced,
                                         // so pointers to it held elsewhere see the new prestige.
                                         cached->CopyFrom(resp->prestigeInfo);
                                       } else if (resp->prestigeInfo) {
                                         // A copy is made so that the cache and the reply given to
                                         // the caller remain separate objects.
                                         cached = std::make_shared<PrestigeInfo>();
                                         cached->CopyFrom(resp->prestigeInfo);
                                       }
                                     }
                                     api::Call(onFinished, resp);
                                   });
}

// The general's name and the id together pick the reward; the name goes into wuJiangName, spelled
// differently from the wujName of the other requests.
void NimblyHttpWrapper::GetBiographyReward(const std::string& wujName, int32_t id, OnFinished<BiographyResp> onFinished,
                                           OnError onError) {
  auto req = std::make_shared<BiographyReq>();
  req->wuJiangName = wujName;
  req->id = id;
  api::Queued<BiographyResp>(*this, "biographyRewards", std::move(req), std::move(onError), api::kDefault,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               StoreDetail(w, resp->detail);
                               // The reply's player, generals and items are passed one by one,
                               // after the full detail has been stored and before the notice, so
                               // listeners find the reward in place.
                               api::MergeRewardParts(w, resp->playerInfo, resp->infos, resp->items);
                               api::NotifyPlayerInfoChanged();
                               api::Call(onFinished, resp);
                             });
}

// ---- the create-role gift ----

void NimblyHttpWrapper::GetCreateRoleGift(OnFinished<GetCreateRoleRewardResp> onFinished, OnError onError) {
  api::Queued<GetCreateRoleRewardResp>(*this, "GetCreateRoleGift", PlayerAccept(*this), std::move(onError),
                                       api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         api::MergePlayer(w, resp->playerInfo);
                                         // Taken by reference, so that the assignment below sets
                                         // the field of the pay cache and not a local copy.
                                         auto& cached = w.payCache.createRoleRewardResp;
                                         if (resp->resp) {
                                           if (cached) {
                                             // A later reply is copied into the record already
                                             // cached, which keeps existing pointers to it valid
                                             // and current. The first reply's record is taken over
                                             // as it is and is then shared with the caller.
                                             cached->CopyFrom(*resp->resp);
                                           } else {
                                             cached = resp->resp;
                                           }
                                         }
                                         // Generals and items are merged even when the reply holds
                                         // no inner gift record; only the pay cache depends on
                                         // that.
                                         w.wuJCache.NimblyUpdateWuJiangs(resp->wujiangInfo);
                                         w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                         api::Call(onFinished, resp);
                                       });
}
