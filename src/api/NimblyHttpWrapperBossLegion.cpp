// The limited-boss, legion boss and research, book technique, dice board and buy-gift operations
// of the session holder, and the four answers straight from the payment cache.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ChallengeRequests.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Payment.h"
#include "records/RecordCopy.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Sends the boss, legion, book technique, dice and gift commands, and merges each kind of reply
// into the session before the caller's callback runs. The limited boss keeps one record,
// limitBossResp, which both its load and its battle end bring up to date. Research, book
// technique, dice and gift operations pass no error callback, so their callers get no word of a
// failure through these methods. The four payment answers at the end send nothing and call back at
// once with what payCache holds.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLimitBossResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLimitBossBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionBossBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionResearchResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyListLegionResearchResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBookTechResearchResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBookTechIntensifyResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBookTechResearchTenResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDiceResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardDiceResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyStartDiceResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCheckBuyGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ServerAccept>);

namespace {

// The legion tech merge: the reply's type, level and added value into the cached entry of that
// type, appended when the cache lacks it. The other fields stay the reply's.
void MergeLegionTech(NimblyHttpWrapper& w, const std::shared_ptr<NimblyLegionTech>& tech) {
  // A reply without a tech leaves the cached techs alone, so both research handlers can call this
  // without a test of their own.
  if (tech) w.wuJCache.NimblyupdateLegionTechInfo(tech->techType, tech->level, tech->addVal);
}

// The dice throws: player, bag, generals; the board inside the reply is the caller's to read.
void MergeDiceThrow(NimblyHttpWrapper& w, const NimblyStartDiceResp& resp) {
  // One throw and ten throws have the same reply type, so they share this merge and cannot drift
  // apart. It takes the reply by reference and keeps nothing of it.
  api::MergePlayer(w, resp.playerInfo);
  w.wuJCache.NimblyUpdatePackageItems(resp.packageItems);
  w.wuJCache.NimblyUpdateWuJiangs(resp.infos);
}

}  // namespace

// ---- limited-time boss ----

void NimblyHttpWrapper::NimblyLoadLimitBossResp(OnFinished<NimblyLimitBossResp> onFinished, OnError onError) {
  api::Queued<NimblyLimitBossResp>(*this, "LoadLimitBossResp", api::Accept(), std::move(onError), api::kNoRetry,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // The reply is put into the session's own record, and the
                                     // callback gets that record rather than the reply. The caller
                                     // and the session therefore look at the same data, and a
                                     // later battle end updates it too.
                                     record_copy::Into(w.limitBossResp, resp);
                                     api::Call(onFinished, w.limitBossResp);
                                   });
}

void NimblyHttpWrapper::NimblyLimitBossBattleEnd(int32_t hurt, OnFinished<NimblyLimitBossBattleEndResp> onFinished,
                                                 OnError onError) {
  auto req = std::make_shared<NimblyLimitBossBattleEndReq>();
  req->hurt = hurt;
  api::Queued<NimblyLimitBossBattleEndResp>(*this, "LimitBossBattleEnd", std::move(req), std::move(onError),
                                            api::kDefault,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                              // The battle-end reply carries a boss record of its
                                              // own, which goes into the same limitBossResp that
                                              // the load fills. The callback gets the whole reply,
                                              // but by then limitBossResp already shows the state
                                              // after the battle.
                                              record_copy::Into(w.limitBossResp, resp->limitBossResp);
                                              api::MergePlayer(w, resp->playerInfo);
                                              w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                              w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                              api::Call(onFinished, resp);
                                            });
}

void NimblyHttpWrapper::NimblyGetLimitBossRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished,
                                               OnError onError) {
  auto req = std::make_shared<NimblySingleRankReq>();
  req->count = count;
  // The ranking goes to the caller without a merge step, so limitBossResp is not touched by it.
  api::PassThrough<NimblySingleRankResp>(*this, "GetLimitBossRank", std::move(req), std::move(onFinished),
                                         std::move(onError));
}

// ---- legion ----

void NimblyHttpWrapper::NimblyLegionBossBattleEnd(int32_t legionId, std::string bossId, int64_t totalHurt,
                                                  OnFinished<NimblyLegionBossBattleEndResp> onFinished,
                                                  OnError onError) {
  auto req = std::make_shared<NimblyLegionBossBattleEndReq>();
  req->legionId = legionId;
  req->bossId = std::move(bossId);
  // The total is taken as a 64-bit value, where the limited boss takes 32 bits. A total of
  // 3,000,000,000 is beyond the 32-bit limit of 2,147,483,647, so callers should not narrow it on
  // the way here.
  req->hurt = totalHurt;
  // The result window is opened by this report: its error callback (run once the alert is
  // confirmed) lets the opening go instead of leaving the window stack waiting.
  api::Queued<NimblyLegionBossBattleEndResp>(*this, "LegionBossBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                               // Only the player is merged. Anything else in the
                                               // reply is left for the callback to read.
                                               api::MergePlayer(w, resp->playerInfo);
                                               api::Call(onFinished, resp);
                                             });
}

void NimblyHttpWrapper::NimblyLegionResearch(int32_t researchType, std::string techType,
                                             OnFinished<NimblyLegionResearchResp> onFinished,
                                             OnError /*onError: never called*/) {
  auto req = std::make_shared<NimblyLegionResearchReq>();
  req->researchType = researchType;
  req->techType = std::move(techType);
  // The null stands where the error callback would go, so whatever the caller passes has no
  // effect. A caller must not rely on it to close a waiting window or unlock a button.
  api::Queued<NimblyLegionResearchResp>(*this, "LegionResearch", std::move(req), nullptr, api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          api::MergePlayer(w, resp->playerInfo);
                                          // This reply carries one bag entry rather than a list,
                                          // hence the single-item update. The tech is merged next,
                                          // so the callback finds the player, bag and tech of the
                                          // same reply in place.
                                          w.wuJCache.NimblyUpdatePackageItem(resp->packageItem);
                                          MergeLegionTech(w, resp->tech);
                                          api::Call(onFinished, resp);
                                        });
}

void NimblyHttpWrapper::NimblyLegionResearchten(int32_t researchType, std::string techType, int32_t count,
                                                OnFinished<NimblyListLegionResearchResp> onFinished,
                                                OnError /*onError: never called*/) {
  // The batch wraps the same record a single research sends and puts the count beside it. A new
  // field on the single request therefore has to be filled in both methods.
  auto inner = std::make_shared<NimblyLegionResearchReq>();
  inner->researchType = researchType;
  inner->techType = std::move(techType);
  auto req = std::make_shared<NimblyLegionResearchtenReq>();
  req->req = std::move(inner);
  req->techcount = count;
  api::Queued<NimblyListLegionResearchResp>(*this, "LegionResearchten", std::move(req), nullptr, api::kDefault,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                              api::MergePlayer(w, resp->playerInfo);
                                              w.wuJCache.NimblyUpdatePackageItem(resp->packageItem);
                                              // However many researches were asked for, the reply
                                              // has one tech to merge. With a count of 10 the
                                              // cached entry is updated once, not ten times.
                                              MergeLegionTech(w, resp->tech);
                                              api::Call(onFinished, resp);
                                            });
}

// ---- book techniques ----

void NimblyHttpWrapper::NimblyBookTechResearch(std::string wujiangName, std::string techType, int32_t researchType,
                                               OnFinished<NimblyBookTechResearchResp> onFinished,
                                               OnError /*onError: never called*/) {
  auto req = std::make_shared<NimblyBookTechResearchReq>();
  // The field is spelled this way in the record and has to be written so here and in the ten-fold
  // method below.
  req->reserarchType = researchType;
  req->techType = std::move(techType);
  req->wuJiangName = std::move(wujiangName);
  api::Queued<NimblyBookTechResearchResp>(*this, "BookTechResearch", std::move(req), nullptr, api::kDefault,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                            // Book techniques belong to a general, so the reply's
                                            // general detail is merged instead of a legion tech.
                                            // This handler merges the general and the player but
                                            // no bag items, unlike the break-up and the ten-fold
                                            // research below.
                                            w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                            api::MergePlayer(w, resp->playerInfo);
                                            api::Call(onFinished, resp);
                                          });
}

void NimblyHttpWrapper::NimblyBookBreakUp(std::string wujiangName, std::string techType, int32_t level,
                                          OnFinished<NimblyBookTechIntensifyResp> onFinished,
                                          OnError /*onError: never called*/) {
  // The method speaks of a break-up, but the command is BookTechIntensify and the request type
  // ends in Res. Anyone tracing the call by name should look for the command. The techType
  // argument goes into the field bookType.
  auto req = std::make_shared<NimblyBookTechIntensifyRes>();
  req->level = level;
  req->bookType = std::move(techType);
  req->wujiangName = std::move(wujiangName);
  api::Queued<NimblyBookTechIntensifyResp>(*this, "BookTechIntensify", std::move(req), nullptr, api::kDefault,
                                           [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                             w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                             api::MergePlayer(w, resp->playerInfo);
                                             // This reply carries a list of bag items, so the list
                                             // update is used, and it comes before the callback so
                                             // that a screen counting its materials there sees the
                                             // new numbers.
                                             w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                             api::Call(onFinished, resp);
                                           });
}

void NimblyHttpWrapper::NimblyBookTechResearchTen(
    std::string wujiangName, std::string techType, int32_t researchType, int32_t count,
    std::function<void(std::vector<std::shared_ptr<NimblyBookTechResearchResult>>)> onFinished,
    OnError /*onError: never called*/) {
  // As in the legion batch, the single request is nested inside and the count stands outside it.
  // The names are moved into the inner record, so the arguments are spent after this.
  auto inner = std::make_shared<NimblyBookTechResearchReq>();
  inner->reserarchType = researchType;
  inner->techType = std::move(techType);
  inner->wuJiangName = std::move(wujiangName);
  auto req = std::make_shared<NimblyBookTechResearchTenReq>();
  req->req = std::move(inner);
  req->count = count;
  api::Queued<NimblyBookTechResearchTenResp>(*this, "BookTechResearchTen", std::move(req), nullptr, api::kDefault,
                                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                               w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                               api::MergePlayer(w, resp->playerInfo);
                                               w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                               // The callback gets only the list of results, not
                                               // the reply. The general, player and bag are already
                                               // merged, so the caller reads those from the
                                               // session. The list may be empty, and callers should
                                               // not assume it has as many entries as the count
                                               // they asked for.
                                               api::Call(onFinished, resp->results);
                                             });
}

// ---- dice board ----

void NimblyHttpWrapper::NimblyInitBigMillionaire(OnFinished<NimblyDiceResp> onFinished) {
  api::Queued<NimblyDiceResp>(*this, "InitDice", api::Accept(), nullptr, api::kDefault,
                              [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                // The board is stored first, so code run from the callback can
                                // read either the cache or the reply. The reward update of the lap
                                // box works on this same cache.
                                w.bigMillionaireCache.NimblyUpdateBigMillionaireResp(resp);
                                api::Call(onFinished, resp);
                              });
}

void NimblyHttpWrapper::NimblyBoxRewardBigMillionaire(int32_t /*count: the server picks the box*/,
                                                      OnFinished<NimblyRewardDiceResp> onFinished) {
  api::Queued<NimblyRewardDiceResp>(*this, "RewardDiceLap", api::Accept(), nullptr, api::kDefault,
                                    [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                      api::MergePlayer(w, resp->playerInfo);
                                      w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                      w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                      // Only the one reward item is updated on the cached board,
                                      // after the player, bag and generals have taken in what the
                                      // box gave. The rest of the board stays as it was.
                                      w.bigMillionaireCache.NimblyUpdateRewardItem(resp->item);
                                      api::Call(onFinished, resp);
                                    });
}

void NimblyHttpWrapper::NimblystartThrowBigMillionaire(OnFinished<NimblyStartDiceResp> onFinished) {
  api::Queued<NimblyStartDiceResp>(*this, "StartDice", api::Accept(), nullptr, api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // Nothing is written to bigMillionaireCache after a throw, so
                                     // the board stored by NimblyInitBigMillionaire stays as it
                                     // was. A caller that shows the new position must take it from
                                     // the reply.
                                     MergeDiceThrow(w, *resp);
                                     api::Call(onFinished, resp);
                                   });
}

void NimblyHttpWrapper::NimblyStartThrowTenBigMillionaire(OnFinished<NimblyStartDiceResp> onFinished) {
  api::Queued<NimblyStartDiceResp>(*this, "StartTenDices", api::Accept(), nullptr, api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // The same merge as for a single throw, run once for the
                                     // whole batch.
                                     MergeDiceThrow(w, *resp);
                                     api::Call(onFinished, resp);
                                   });
}

// ---- buy gift ----

void NimblyHttpWrapper::NimblycheckBuyGift(OnFinished<NimblyCheckBuyGiftResp> onFinished) {
  api::Queued<NimblyCheckBuyGiftResp>(
      *this, "checkBuyGift", api::Accept(playerInfo ? playerInfo->playerId : std::string()), nullptr, api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Two flags steer this handler separately: hasRewardItem decides whether a gift is merged,
        // hasShowItem whether the offer is shown. With hasRewardItem true but no gift record,
        // nothing is merged, yet the notice still goes out and showBuyGift is still set.
        if (resp->hasRewardItem) {
          // A bought gift is delivered; without its record there is nothing to merge.
          if (const auto& gift = resp->buyGiftResp) {
            api::MergePlayer(w, gift->playerInfo);
            w.wuJCache.NimblyUpdatePackageItems(gift->items);
            w.wuJCache.NimblyUpdateWuJiangs(gift->wuJiangs);
          }
          // Sent after the merges so that listeners read the new values, and only when a reward
          // was reported, so a plain check causes no redraw.
          api::NotifyPlayerInfoChanged();
        }
        // Assigned on each reply, not just when true, so a later reply can also switch the offer
        // off.
        w.showBuyGift = resp->hasShowItem;
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblydoBuyGift(std::function<void()> onFinished) {
  api::Queued<ServerAccept>(*this, "DoBuyGift", api::Accept(playerInfo ? playerInfo->playerId : std::string()),
                            nullptr, api::kDefault,
                            [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto&) {
                              // The reply is not looked at and nothing is merged, so this callback
                              // says only that the command was answered. The gift's contents reach
                              // the session through NimblycheckBuyGift, which has to be called for
                              // them to show.
                              api::Call(onFinished);
                            });
}

// ---- answers from the payment cache ----

void NimblyHttpWrapper::NimblyInitDayPayLittle(OnFinished<NimblyDayPayLittleResp> onFinished) {
  // The callback gets the cached pointer itself and runs before this method returns. It can be
  // null when the cache has not been filled yet, so callers must test it. Despite the method's
  // name nothing is loaded here.
  api::Call(onFinished, payCache.dayPayLittleResp);
}

void NimblyHttpWrapper::NimblyInitHuntHorseResp(OnFinished<NimblyHuntHorseInitResp> onFinished) {
  // The caller shares this record with the payment cache, so changing it in the callback would
  // change what later readers see.
  api::Call(onFinished, payCache.huntHorseInitResp);
}

void NimblyHttpWrapper::NimblyInitHuntSoulResp(OnFinished<NimblyHuntSoulInitResp> onFinished) {
  // The answer is only as fresh as the last update of payCache, since calling this again does not
  // ask the server.
  api::Call(onFinished, payCache.huntSoulInitResp);
}

void NimblyHttpWrapper::NimblyInitLeiJiLoginGift(OnFinished<NimblyLeiJiLoginGiftResp> onFinished) {
  // The same rule holds for the login gift: an immediate answer, possibly null, with no error path
  // for the caller to handle.
  api::Call(onFinished, payCache.leiJiLoginGiftResp);
}
