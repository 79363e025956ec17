// The tavern, BaGua yin-yang growth, BaZhenTu array, reward-claim, horse-talent, optimiser,
// general-lock, cache-update, talent-skill and single-rank operations of the session holder.
#include <utility>

#include "api/Catalogue.h"
#include "api/Orders.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/ChallengeRequests.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/GeneralRequests.h"
#include "records/MainSync.h"
#include "records/TimedModes.h"

// Sends a server command per call and merges the parts of the reply that the session holder caches
// before the caller's callback runs, so the callback can read the updated player, bag and
// generals. Screens whose data is not cached here go straight to the caller. Some operations merge
// whatever comes back, others only when the reply's success or status field allows it, and that
// difference matters when a merge is added. Reward claims also mark the matching entry in the
// cached pay records, so it shows as claimed without another fetch. Calls that need an item object
// refuse a null one before anything is sent.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyTavernInviteResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<TavernRefreshResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardTavernResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuyTavernCountResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBaGuaYinYangInitResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBaGuaLevelUpResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBaZhenTuResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChangeGateLimitInfoResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBaZhenTuRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ConditionalRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<DayPayLittleRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<LeiJiLoginGiftRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseTalentRefreshResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseTalentRefreshSureResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseTalentCustomGetResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyOptimizeFormationResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLockWuJiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<UpdatelHorsesResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<UpdataCacheResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<WuJiangTalentLevelUpResp>);

namespace {

constexpr int32_t kGeneralEvent = 5;  // a tavern event whose detail is a general's full record
// The status written into cached gift entries after a successful claim, for both the daily tiers
// and the cumulative-login rows.
constexpr int32_t kClaimed = 2;

// Sets the id alone. The single level-up adds its two further fields afterwards, while the once
// and auto variants send the request as it is.
std::shared_ptr<NimblyBaGuaLevelUpReq> BaGuaReq(int32_t id) {
  auto req = std::make_shared<NimblyBaGuaLevelUpReq>();
  req->id = id;
  return req;
}

// Shared by the pray and reward calls, whose id argument travels as the layer id.
std::shared_ptr<NimblyBaZhenTuReq> BaZhenTuReq(const std::string& layerId) {
  auto req = std::make_shared<NimblyBaZhenTuReq>();
  req->layerId = layerId;
  return req;
}

// The three BaGua level-ups: the bag, then the reply (if a callback is given).
void SendBaGuaLevelUp(NimblyHttpWrapper& w, const char* url, std::shared_ptr<NimblyBaGuaLevelUpReq> req,
                      NimblyHttpWrapper::OnFinished<NimblyBaGuaLevelUpResp> onFinished,
                      NimblyHttpWrapper::OnError onError) {
  api::Queued<NimblyBaGuaLevelUpResp>(w, url, std::move(req), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                        // The bag is updated before the callback, so a caller that
                                        // redraws from the cache sees the materials as they stand
                                        // after the level-up.
                                        self.wuJCache.NimblyUpdatePackageItems(resp->packageItemsInfo);
                                        api::Call(onFinished, resp);
                                      });
}

// The purchase report of a claimed condition gift: the zone, the player, the order and the tab.
void ReportConditionGift(const NimblyHttpWrapper& w, const NimblyConditionGiftTab& tab) {
  // Reporting is optional: without a host handler there is nobody to tell, and the claim itself is
  // unaffected.
  if (!w.payHost.onSubmit) return;
  // Starts from the fields that are common to purchases; the lines below add what is specific to
  // this gift tab.
  NimblyPayHost::Purchase p = api::PurchaseOf(w);
  p.order = w.orderId;
  // Read when the reply is handled, so it is the order id the holder has at that moment.
  p.pid = tab.itemId;
  p.pName = tab.title1;
  p.pData = tab.desc;
  p.money = api::PayMoneyText(tab.price);
  p.gold = 0;
  w.payHost.onSubmit(p);
}

// Marks the cumulative-login row (tab type, row id) claimed; nothing when any of them is missing.
void MarkLeiJiRow(NimblyPayCache& pay, int32_t type, int32_t id) {
  // The record is absent until the gift screen's data has been cached, and then there is no row to
  // mark.
  if (!pay.leiJiLoginGiftResp) return;
  for (const auto& tab : pay.leiJiLoginGiftResp->tabs) {
    // Skips null tabs and tabs of other types. For type 2 and id 7, a tab of type 1 is passed over
    // even if it has a row 7, and only the rows of the type 2 tab are searched.
    if (!tab || tab->tabType != type) continue;
    for (const auto& row : tab->leiJiItems) {
      if (row && row->id == id) {
        // Writes into the cached record itself, so everything that shares this row sees the new
        // status.
        row->status = kClaimed;
        return;
      }
    }
    // Only the first tab of the type is searched. If it lacks the row, nothing is marked and later
    // tabs are not tried.
    return;
  }
}

}  // namespace

// ---- tavern ----

void NimblyHttpWrapper::NimblyInitTavernInvite(OnFinished<NimblyTavernInviteResp> onFinished, OnError onError) {
  // Nothing is merged here: the reply goes to the caller as it came.
  api::PassThrough<NimblyTavernInviteResp>(*this, "initJiuGuanInfo", api::Accept(), std::move(onFinished),
                                           std::move(onError));
}

void NimblyHttpWrapper::NimblyRefreshTavern(const std::string& typeId, OnFinished<TavernRefreshResp> onFinished,
                                            OnError onError) {
  auto req = std::make_shared<TavernRefreshReq>();
  req->typeId = typeId;
  api::Queued<TavernRefreshResp>(*this, "jiuGuanRefreshEvent", std::move(req), std::move(onError), api::kDefault,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   // Only the player record is merged; the refreshed events
                                   // themselves reach the caller through the reply.
                                   api::MergePlayer(w, resp->playerInfo);
                                   api::Call(onFinished, resp);
                                 });
}

void NimblyHttpWrapper::NimblyTavernTalk(std::shared_ptr<TavernItem> item, OnFinished<NimblyRewardTavernResp> onFinished,
                                         OnError onError) {
  // The item is read below for the request and for the reply handler, so a null one must stop
  // here. The caller hears of it through the error callback, before this method returns.
  if (!item) {
    plat::EngineLog::Error("NimblyTavernTalk: no tavern event; nothing sent");
    return api::Call(onError);
  }
  auto req = std::make_shared<TavernReq>();
  req->id = item->uuId;
  api::Queued<NimblyRewardTavernResp>(
      *this, "jiuGuanTalk", std::move(req), std::move(onError), api::kDefault,
      [uuId = item->uuId, eventId = item->eventId, onFinished = std::move(onFinished)](NimblyHttpWrapper& w,
                                                                                       const auto& resp) {
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        w.wuJCache.NimblyDoUpdateWuJiangInfo(resp->wuJangBase);
        // The event id comes from the item that was talked to, not from the reply. With event id 5
        // and a list in the reply, the entry with the same uuId supplies the general's detail;
        // with event id 3 the list is not searched at all.
        if (eventId == kGeneralEvent && resp->tarvernResp) {
          for (const auto& event : resp->tarvernResp->items) {
            // The first entry with the uuId ends the search. If none matches, the detail is left
            // as it was and the callback still runs.
            if (event && event->uuId == uuId) {
              w.wuJCache.NimblydoUpdateWuJiangDetail(event->detail);
              break;
            }
          }
        }
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyBuyTavernChatCount(OnFinished<NimblyBuyTavernCountResp> onFinished, OnError onError) {
  api::Queued<NimblyBuyTavernCountResp>(*this, "jiuGuanTalkVipBuy", api::Accept(), std::move(onError), api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // The player record is the only thing merged after the
                                          // purchase; the caller takes the rest from the reply.
                                          api::MergePlayer(w, resp->playerInfo);
                                          api::Call(onFinished, resp);
                                        });
}

// ---- BaGua yin-yang growth ----

void NimblyHttpWrapper::NimblyInitBaGuaYinYang(OnFinished<NimblyBaGuaYinYangInitResp> onFinished, OnError onError) {
  // The handler ignores the holder it is given, because no cache here keeps this state. A caller
  // that needs it later must keep the reply.
  api::Queued<NimblyBaGuaYinYangInitResp>(*this, "initYybgFoster", api::Accept(), std::move(onError), api::kDefault,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                            api::Call(onFinished, resp);
                                          });
}

void NimblyHttpWrapper::NimblyLevelUpBaGua(int32_t id, const std::string& yaoshuiName, int32_t level,
                                           OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError) {
  // The helper fills in the id, and the name and level are added before the request is handed
  // over. Once it is moved into the send call it must not be touched again.
  auto req = BaGuaReq(id);
  req->yaoshuiName = yaoshuiName;
  req->level = level;
  SendBaGuaLevelUp(*this, "yybgLevelup", std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyLevelUpBaGuaOnce(int32_t id, OnFinished<NimblyBaGuaLevelUpResp> onFinished,
                                               OnError onError) {
  // Differs from the auto variant below only in the command name: both send the id alone and share
  // the same reply handling.
  SendBaGuaLevelUp(*this, "yybgAutoLevelOnce", BaGuaReq(id), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyLevelUpBaGuaAuto(int32_t id, OnFinished<NimblyBaGuaLevelUpResp> onFinished,
                                               OnError onError) {
  SendBaGuaLevelUp(*this, "yybgAutoLevelup", BaGuaReq(id), std::move(onFinished), std::move(onError));
}

// ---- BaZhenTu array ----

void NimblyHttpWrapper::NimblyInitBaZhenTu(OnFinished<NimblyBaZhenTuResp> onFinished, OnError onError) {
  // The layer state is not cached here, so the reply is its only carrier.
  api::Queued<NimblyBaZhenTuResp>(*this, "initBaZhenTu", api::Accept(), std::move(onError), api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                    api::Call(onFinished, resp);
                                  });
}

void NimblyHttpWrapper::NimblyBaZhenTuPray(const std::string& id, OnFinished<NimblyChangeGateLimitInfoResp> onFinished,
                                           OnError onError) {
  api::Queued<NimblyChangeGateLimitInfoResp>(*this, "changeGateLimitInfo", BaZhenTuReq(id), std::move(onError),
                                             api::kDefault,
                                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                               // Merged first so that the callback reads the player
                                               // as it stands after the prayer.
                                               api::MergePlayer(w, resp->playerInfo);
                                               api::Call(onFinished, resp);
                                             });
}

void NimblyHttpWrapper::NimblyBaZhenTuReward(const std::string& id, OnFinished<NimblyBaZhenTuRewardResp> onFinished,
                                             OnError onError) {
  api::Queued<NimblyBaZhenTuRewardResp>(*this, "BahZhenTuLayerReward", BaZhenTuReq(id), std::move(onError),
                                        api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          api::MergePlayer(w, resp->playerInfo);
                                          // The reward's items reach the bag through this merge,
                                          // before the callback can show them.
                                          w.wuJCache.NimblyUpdatePackageItems(resp->packageItemInfos);
                                          api::Call(onFinished, resp);
                                        });
}

void NimblyHttpWrapper::NimblyBaZhenTuNextLayer(OnFinished<NimblyBaZhenTuResp> onFinished, OnError onError) {
  // Answers with the same reply type as the init call, so a caller can use one handler for the
  // first layer and for each next one.
  api::Queued<NimblyBaZhenTuResp>(*this, "BaZhenTuNextLayer", api::Accept(), std::move(onError), api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                    api::Call(onFinished, resp);
                                  });
}

// ---- reward claims ----

void NimblyHttpWrapper::NimblyBuyConditionGift(std::shared_ptr<NimblyConditionGiftTab> giftItem,
                                               OnFinished<ConditionalRewardResp> onFinished, OnError onError) {
  // A null tab has no item id to send and nothing to report later, so the call ends with the error
  // callback.
  if (!giftItem) {
    plat::EngineLog::Error("NimblyBuyConditionGift: no gift tab; nothing sent");
    return api::Call(onError);
  }
  auto req = std::make_shared<NimblyConditionGiftReq>();
  // Read before the tab is moved into the reply handler below; after that move giftItem is null in
  // this method.
  req->itemId = giftItem->itemId;
  api::Queued<ConditionalRewardResp>(
      *this, "getConditionalReward", std::move(req), std::move(onError), api::kDefault,
      [giftItem = std::move(giftItem), onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // These merges do not depend on the success field; only the purchase report further down
        // does.
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        w.NimblyUpdateConditionGifts(resp->conditionGiftResps);
        // Reported only for a successful claim, and after the caches are up to date. The null
        // check at the top is what allows the tab to be dereferenced here.
        if (resp->success) ReportConditionGift(w, *giftItem);
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyGetDayPayLittleReward(int32_t typeId, OnFinished<DayPayLittleRewardResp> onFinished,
                                                    OnError onError) {
  auto req = std::make_shared<NimblyDayPayLittleReq>();
  req->id = typeId;
  api::Queued<DayPayLittleRewardResp>(
      *this, "chaoZhiGiftReward", std::move(req), std::move(onError), api::kDefault,
      [typeId, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Player, bag and generals are merged whatever the success field says. The field decides
        // only whether the tier is marked.
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        // Marking needs both a successful claim and a cached record. For typeId 3, the first tier
        // with id 3 gets status 2 and the search stops; without a record there is nothing to
        // update.
        if (resp->success && w.payCache.dayPayLittleResp) {
          for (const auto& tier : w.payCache.dayPayLittleResp->items) {
            if (tier && tier->id == typeId) {
              tier->status = kClaimed;
              break;
            }
          }
        }
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyGetLeiJiLoginReward(int32_t type, int32_t typeId,
                                                  OnFinished<LeiJiLoginGiftRewardResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyLeiJiLoginGiftReq>();
  req->type = type;
  req->id = typeId;
  // Sent without retry, unlike the other reward claims in this section.
  api::Queued<LeiJiLoginGiftRewardResp>(
      *this, "getAccLoginGift", std::move(req), std::move(onError), api::kNoRetry,
      [type, typeId, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Here the success field guards every merge, so a refused claim leaves the player, bag,
        // generals, VIP gifts and login rows as they were.
        if (resp->success) {
          api::MergePlayer(w, resp->playerInfo);
          w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
          w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
          w.payCache.NimblyUpdateVIPLevelGiftResp(resp->vipLevelGiftResp);
          // Uses the type and id captured from the request, because the row is found by what was
          // asked for.
          MarkLeiJiRow(w.payCache, type, typeId);
        }
        // Runs for a refused claim too, so the caller has to look at the success field and not
        // take this callback as proof of a reward.
        api::Call(onFinished, resp);
      });
}

// ---- horses and generals ----

void NimblyHttpWrapper::NimblyRefreshHorseTalent(const std::string& wuJiang, const std::vector<int32_t>& lockTalentIds,
                                                 int32_t refreshCount,
                                                 OnFinished<NimblyHorseTalentRefreshResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyHorseTalentRefreshReq>();
  req->wuJiang = wuJiang;
  // The list is copied into the request, so the caller's vector may change or go away once this
  // method returns.
  req->lockTalentIds = lockTalentIds;
  req->refreshCount = refreshCount;
  api::Queued<NimblyHorseTalentRefreshResp>(*this, "refreshHorseTalent", std::move(req), std::move(onError),
                                            api::kDefault,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                              // The refresh merges the player and the bag but no
                                              // general; a general's detail changes only through
                                              // the confirming call below.
                                              api::MergePlayer(w, resp->playerInfo);
                                              w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                              api::Call(onFinished, resp);
                                            });
}

void NimblyHttpWrapper::NimblySureGetHorseTalent(int32_t talentResultId, const std::string& wuJiang,
                                                 OnFinished<NimblyHorseTalentRefreshSureResp> onFinished,
                                                 OnError onError) {
  auto req = std::make_shared<NimblyHorseTalentRefreshSureReq>();
  req->talentResultId = talentResultId;
  req->wuJiang = wuJiang;
  api::Queued<NimblyHorseTalentRefreshSureResp>(
      *this, "sureTalent", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Confirming a result merges the general's detail alone, so the new talent shows in the
        // cached general before the callback runs.
        w.wuJCache.NimblydoUpdateWuJiangDetail(resp->wuJiang);
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyGetCustomHorseTalent(const std::string& horseBoxId,
                                                   OnFinished<NimblyHorseTalentCustomGetResp> onFinished,
                                                   OnError onError) {
  auto req = std::make_shared<NimblyHorseTalentCustomGetReq>();
  req->horseCustomBoxId = horseBoxId;
  api::Queued<NimblyHorseTalentCustomGetResp>(*this, "sureGiftHorse", std::move(req), std::move(onError),
                                              api::kDefault,
                                              [onFinished = std::move(onFinished)](NimblyHttpWrapper& w,
                                                                                   const auto& resp) {
                                                // Player and bag are both merged, so the callback
                                                // sees the outcome of the box in the cache.
                                                api::MergePlayer(w, resp->playerInfo);
                                                w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                                api::Call(onFinished, resp);
                                              });
}

void NimblyHttpWrapper::NimblyOptimizeFormation(const std::vector<std::vector<std::string>>& allFormation,
                                                std::function<void()> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyOptimizeFormationReq>();
  // The final size is known, so the vector is allocated once.
  req->allFormation.reserve(allFormation.size());
  // Each inner list becomes one record and the order is kept, so a position in the request matches
  // the caller's position. Given {a, b} and an empty list, two records are sent and the second has
  // no names.
  for (const auto& names : allFormation) {
    // The leading :: is required: inside this method the plain name finds the member function,
    // which hides the record type of the same name.
    auto list = std::make_shared<::NimblyOptimizeFormation>();
    list->wuJiangs = names;
    req->allFormation.push_back(std::move(list));
  }
  // The error callback is copied here, not moved, because the reply handler keeps its own copy for
  // a refused request. Moving it could leave that copy empty.
  api::Queued<NimblyOptimizeFormationResp>(*this, "optimize", std::move(req), onError, api::kDefault,
                                           [onFinished = std::move(onFinished), onError](NimblyHttpWrapper& w,
                                                                                        const auto& resp) {
                                             // A reply can arrive and still be a refusal. It is
                                             // turned into the error callback and returns before
                                             // any cache is changed.
                                             if (!resp->success) {
                                               plat::EngineLog::Info("optimize: the server did not change the formations");
                                               return api::Call(onError);
                                             }
                                             w.wuJCache.NimblyUpdateWuJiangDetails(resp->allwuJiangs);
                                             // The reply lists every soul held: the others are gone.
                                             w.fightSoulCache.Nimblyclear();
                                             // Has to come after the clear; the other way round,
                                             // the souls just received would be wiped.
                                             w.fightSoulCache.NimblyUpdateFightSouls(resp->soulItems);
                                             // This callback takes no reply, so the caller reads
                                             // the new formations' generals and souls from the
                                             // caches, which are complete by now.
                                             api::Call(onFinished);
                                           });
}

void NimblyHttpWrapper::NimblyLockWuJiang(const std::string& wuJiangName, OnFinished<NimblyLockWuJiangResp> onFinished,
                                          OnError onError) {
  auto req = std::make_shared<NimblyWuJiangReq>();
  // The request names the general but not a wanted lock state, so the caller cannot know the
  // result until the reply comes.
  req->wuJiangName = wuJiangName;
  api::Queued<NimblyLockWuJiangResp>(*this, "lockoptimize", std::move(req), std::move(onError), api::kDefault,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       // The general's record from the reply replaces any guess
                                       // about the lock: the cache follows the server's answer.
                                       w.wuJCache.NimblyDoUpdateWuJiangInfo(resp->wuJiang);
                                       api::Call(onFinished, resp);
                                     });
}

void NimblyHttpWrapper::NimblyUpdateHorses(OnFinished<NimblyInitHorseResp> onFinished, OnError onError) {
  api::Queued<UpdatelHorsesResp>(*this, "UpdateHorses", api::Accept(), std::move(onError), api::kDefault,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                   if (!resp->horse) {
                                     plat::EngineLog::Error("UpdateHorses: the reply holds no horse state");
                                     return;
                                   }
                                   // The caller gets the inner horse record, not the reply around
                                   // it, so its callback has the same type as one for the horse
                                   // init reply.
                                   api::Call(onFinished, resp->horse);
                                 });
}

void NimblyHttpWrapper::NimblyUpdateCache(OnFinished<UpdataCacheResp> onFinished, OnError onError) {
  api::Queued<UpdataCacheResp>(*this, "updataCache", api::Accept(), std::move(onError), api::kDefault,
                               [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                 // Both caches are updated before the callback, so it never sees
                                 // one new and the other old.
                                 w.alwaysAttackCache.NimblyUpdateAlwaysAttackInfo(resp->alwaysAttackInfo);
                                 w.tongTianCache.NimblyUpdateTongTianInfo(resp->tongTianInfo);
                                 api::Call(onFinished, resp);
                               });
}

void NimblyHttpWrapper::NimblyWuJiangTalentSkillLevelUp(const std::string& wuJName,
                                                        OnFinished<WuJiangTalentLevelUpResp> onFinished,
                                                        OnError onError) {
  auto req = std::make_shared<WuJiangTalentLevelUpReq>();
  req->wuJiangName = wuJName;
  api::Queued<WuJiangTalentLevelUpResp>(*this, "levelUpFactionSkill", std::move(req), std::move(onError),
                                        api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // Status 0 is the only value that lets the reply into
                                          // the caches. With status 1, for example, the player and
                                          // generals stay as they are, yet the callback still runs
                                          // and must check the status itself.
                                          if (resp->status == 0) {
                                            api::MergePlayer(w, resp->playerInfo);
                                            w.wuJCache.NimblyUpdateWuJiangDetails(resp->wuJiangDetails);
                                          }
                                          api::Call(onFinished, resp);
                                        });
}

// ---- ranks ----

void NimblyHttpWrapper::NimblyReqRank(const std::string& url, int32_t count, OnFinished<NimblySingleRankResp> onFinished,
                                      OnError onError) {
  // The command name comes from the caller here, while the other calls use fixed ones, so it is
  // checked before a request is built. The error callback is lent to the check, which is why it is
  // moved only further down.
  if (api::RefuseCommand("NimblyReqRank", url, onError)) return;
  auto req = std::make_shared<NimblySingleRankReq>();
  req->count = count;
  // The ranking is handed to the caller and not cached here, so each call asks the server again.
  api::PassThrough<NimblySingleRankResp>(*this, url, std::move(req), std::move(onFinished), std::move(onError));
}
