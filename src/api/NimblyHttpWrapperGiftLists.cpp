// The gift lists, reward claims, gift codes and growth fund of the session holder. The lists are
// the pay cache's (or the caller's) own, sorted in place by the claim-state order.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/Catalogue.h"
#include "api/ClaimStateOrder.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Challenge.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/GiftRequests.h"

// Reads, sorts and claims rewards. The list getters return the very vector they sorted, so no copy
// is made and each call reorders what other holders of that list see. The look-ups and the two
// Init methods work from payCache alone and send nothing. The claim methods queue a request, and
// their handlers write the reply into the caches or the player before the callback, so a getter
// called from the callback works on the new state. Apart from the chapter marks, those updates do
// not wait for the reply's success value.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardVIPLevelGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetDaguanRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetPassRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetPassChapterRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardWuJiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardGrowthFundResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGiftCodeResp>);

namespace {

using api::kClaimedStatus;
using api::kGoalTaskClaimedStatus;

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  // i stands at the first byte of a character at the top of each round. An empty string never
  // enters the loop and counts as valid.
  size_t i = 0;
  while (i < s.size()) {
    // The cast matters where char is signed: the byte 0xC3 would otherwise be negative, compare
    // below 0x80 and pass as ASCII.
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      // Starting at 0xC2 already shuts out two-byte overlong forms, because 0xC0 and 0xC1 could
      // encode nothing above 0x7F. That is why the final check tests overlong forms for lengths 3
      // and 4 alone.
      len = 2;
      cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07u;
    } else {
      // Catches the lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF: stray continuation bytes, overlong
      // starts and values beyond the Unicode range.
      return false;
    }
    // Rejects a character cut off by the end of the string and keeps s[i + k] below in bounds.
    // Since i is less than the size, the subtraction cannot wrap: with 3 bytes and i at 2, a
    // two-byte lead leaves 1, which is less than 2.
    if (s.size() - i < len) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0u) != 0x80u) return false;
      // Each continuation byte adds six bits. For 0xC3 0xA9 the lead gives 3, and (3 << 6) | 0x29
      // makes 0xE9.
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // The value can be judged only once it is complete. 0xE0 0x80 0x80 gives 0, an overlong form;
    // 0xED 0xA0 0x80 gives 0xD800, a surrogate; 0xF4 0x90 0x80 0x80 gives 0x110000, just past the
    // limit.
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// Copies player info, then the bag and the generals of a claim reply.
template <class Resp>
void MergeClaim(NimblyHttpWrapper& w, const Resp& resp) {
  // Resp needs playerInfo, packageItems and infos. The VIP gift and the three stage and chapter
  // claims use this; the other claims merge their replies themselves, because they update other
  // parts or use another order.
  api::MergePlayer(w, resp.playerInfo);
  w.wuJCache.NimblyUpdatePackageItems(resp.packageItems);
  w.wuJCache.NimblyUpdateWuJiangs(resp.infos);
}

// Marks the first chapter reward of the chapter as claimed; nothing when there is none.
void MarkChapterReward(std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>& rewards, int32_t daguanId) {
  for (const auto& r : rewards) {
    // Null entries are skipped. The match is changed through its shared pointer, so everyone
    // holding that record sees the new status, and a later entry with the same daGuan keeps its
    // own.
    if (r && r->daGuan == daguanId) {
      r->status = kClaimedStatus;
      return;
    }
  }
}

}  // namespace

// ---- ordered gift lists ----

std::vector<std::shared_ptr<NimblyVIPLevelGiftItem>>* NimblyHttpWrapper::NimblyGetVIPLevelGiftItems() {
  // Null means that the cache holds no such record, while an empty vector means a record without
  // rows. The returned pointer leads into the cached record, so it must not be kept beyond the
  // life of that record.
  if (!payCache.vipLevelGiftResp) return nullptr;
  auto& rows = payCache.vipLevelGiftResp->items;
  api::SortByClaimState(
      rows, kClaimedStatus, [](const NimblyVIPLevelGiftItem& r) { return r.status; },
      [](const NimblyVIPLevelGiftItem& r) { return r.vipLevel; });
  return &rows;
}

std::vector<std::shared_ptr<NimblyHuoDongGift>>* NimblyHttpWrapper::NimblyGetLookForGiftItems() {
  if (!payCache.lookForGiftResp) return nullptr;
  // The same row type and sort keys as the hunt-soul list below, but a separate cached record, so
  // sorting one leaves the other's order alone.
  auto& rows = payCache.lookForGiftResp->huoDongGifts;
  api::SortByClaimState(
      rows, kClaimedStatus, [](const NimblyHuoDongGift& r) { return r.ReceivedStatus; },
      [](const NimblyHuoDongGift& r) { return r.id; });
  return &rows;
}

std::vector<std::shared_ptr<NimblyHuoDongGift>>* NimblyHttpWrapper::NimblyGetHuntSoulGiftItems() {
  if (!payCache.huntSoulGiftResp) return nullptr;
  auto& rows = payCache.huntSoulGiftResp->huoDongGifts;
  api::SortByClaimState(
      rows, kClaimedStatus, [](const NimblyHuoDongGift& r) { return r.ReceivedStatus; },
      [](const NimblyHuoDongGift& r) { return r.id; });
  return &rows;
}

std::vector<std::shared_ptr<NimblyLoginGiftItem>>* NimblyHttpWrapper::NimblyGetLoginGiftItems() {
  if (!payCache.loginGiftResp) return nullptr;
  auto& rows = payCache.loginGiftResp->items;
  api::SortByClaimState(
      rows, kClaimedStatus, [](const NimblyLoginGiftItem& r) { return r.status; },
      [](const NimblyLoginGiftItem& r) { return r.day; });
  return &rows;
}

std::vector<std::shared_ptr<NimblyLevelGiftItem>>* NimblyHttpWrapper::NimblyGetLevleGiftItems() {
  if (!payCache.levelGiftResp) return nullptr;
  auto& rows = payCache.levelGiftResp->items;
  // These rows carry a received flag and no status code, so the rank is worked out here as 1 for
  // received and 0 for not, with the level comparison passed beside it.
  api::SortRows(
      rows, [](const NimblyLevelGiftItem& r) { return r.received ? 1 : 0; },
      [](const NimblyLevelGiftItem& a, const NimblyLevelGiftItem& b) { return a.level < b.level; });
  return &rows;
}

std::vector<std::shared_ptr<NimblyGrowthFundLevelItem>>* NimblyHttpWrapper::NimblyGetGrowthFundItems(
    std::shared_ptr<NimblyGrowthFundResp> growthFundResp) {
  // The argument fills an empty cache and is ignored once a record is cached. Passing null with an
  // empty cache ends in the null return below.
  if (!payCache.growthFundResp) payCache.growthFundResp = std::move(growthFundResp);
  if (!payCache.growthFundResp) return nullptr;
  auto& rows = payCache.growthFundResp->levelItems;
  api::SortByClaimState(
      rows, kClaimedStatus, [](const NimblyGrowthFundLevelItem& r) { return r.status; },
      [](const NimblyGrowthFundLevelItem& r) { return r.level; });
  return &rows;
}

std::vector<std::shared_ptr<FirstSingleActivity>>& NimblyHttpWrapper::NimblyGetJiaNianHuaGiftItems(
    std::vector<std::shared_ptr<FirstSingleActivity>>& firstsinglelist) {
  // This overload and the next are chosen by the element type. Both sort the caller's own vector
  // and return a reference to it, which is valid as long as that vector is.
  api::SortByClaimState(
      firstsinglelist, kClaimedStatus, [](const FirstSingleActivity& r) { return r.ReceivedStatus; },
      [](const FirstSingleActivity& r) { return r.giftID; });
  return firstsinglelist;
}

std::vector<std::shared_ptr<ThirdSingleActivity>>& NimblyHttpWrapper::NimblyGetJiaNianHuaGiftItems(
    std::vector<std::shared_ptr<ThirdSingleActivity>>& thirdsinglelist) {
  api::SortRows(
      thirdsinglelist, [](const ThirdSingleActivity& r) { return r.isCan ? 0 : 1; },
      [](const ThirdSingleActivity& a, const ThirdSingleActivity& b) { return a.giftID < b.giftID; });
  return thirdsinglelist;
}

std::vector<std::shared_ptr<NimblyGoalTaskItem>>& NimblyHttpWrapper::NimblyGetGoaltaskItems(
    std::vector<std::shared_ptr<NimblyGoalTaskItem>>& tasks) {
  // Goal tasks have their own claimed value, so the rank is taken with kGoalTaskClaimedStatus and
  // not kClaimedStatus. Ids are compared through api::TaskIdLess instead of a plain less-than.
  api::SortRows(
      tasks, [](const NimblyGoalTaskItem& r) { return api::ClaimRank(r.status, kGoalTaskClaimedStatus); },
      [](const NimblyGoalTaskItem& a, const NimblyGoalTaskItem& b) { return api::TaskIdLess(a.taskId, b.taskId); });
  return tasks;
}

// ---- single look-ups and cached records ----

std::shared_ptr<NimblyVIPLevelGiftItem> NimblyHttpWrapper::NimblyGetVIPLevelGiftItem(int32_t vipLevel) const {
  // Searches the rows in their current order without sorting them, skipping null ones. The result
  // shares the record with the list, so a change made through it shows there as well; null means
  // no record or no matching level.
  if (!payCache.vipLevelGiftResp) return nullptr;
  for (const auto& r : payCache.vipLevelGiftResp->items)
    if (r && r->vipLevel == vipLevel) return r;
  return nullptr;
}

std::shared_ptr<NimblyHuoDongGift> NimblyHttpWrapper::NimblyGetLookForGiftItem(int32_t id) const {
  // Works like the VIP look-up, on the gift id. It reads the look-for list alone, so an id from
  // the hunt-soul list is not found through it.
  if (!payCache.lookForGiftResp) return nullptr;
  for (const auto& g : payCache.lookForGiftResp->huoDongGifts)
    if (g && g->id == id) return g;
  return nullptr;
}

void NimblyHttpWrapper::NimblyInitWelfareReward(OnFinished<NimblyMonthCardResp> onFinished, OnError) {
  // Without a callback the method leaves before the sort, so the cached rows keep their order.
  if (!onFinished) return;
  if (payCache.monthCard) {
    api::SortByClaimState(
        payCache.monthCard->items, kClaimedStatus, [](const NimblyWelfareItem& r) { return r.status; },
        [](const NimblyWelfareItem& r) { return r.needCount; });
  }
  // Runs even when no month card is cached, so the callback must accept a null record. The error
  // callback is unnamed and not used.
  onFinished(payCache.monthCard);
}

void NimblyHttpWrapper::NimblyInitGrowthFund(OnFinished<NimblyGrowthFundResp> onFinished, OnError) {
  // Stays null when growthFundResps is empty, and the callback then receives null. This reads the
  // list of records, not the single growthFundResp that NimblyGetGrowthFundItems sorts.
  std::shared_ptr<NimblyGrowthFundResp> first;
  if (!payCache.growthFundResps.empty()) first = payCache.growthFundResps.front();
  api::Call(onFinished, std::move(first));
}

// ---- claims ----

void NimblyHttpWrapper::NimblyRewardVIPLevelGift(int32_t vipLevel, std::function<void(bool)> onFinished,
                                                 OnError onError) {
  auto req = std::make_shared<NimblyRewardVIPLevelGiftReq>();
  req->vipLevel = vipLevel;
  api::Queued<NimblyRewardVIPLevelGiftResp>(*this, "RewardVIPLevelGift", std::move(req), std::move(onError),
                                            api::kDefault,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w,
                                                                                 const auto& resp) {
                                              w.payCache.NimblyUpdateVIPLevelGiftItem(resp->item);
                                              MergeClaim(w, *resp);
                                              // Comes after MergeClaim, so whatever reacts to the
                                              // notice finds the new player info, bag and
                                              // generals.
                                              api::NotifyPlayerInfoChanged();
                                              api::Call(onFinished, resp->success);
                                            });
}

void NimblyHttpWrapper::NimblyGetDaguanReward(int32_t daguanId, int32_t star, std::function<void(bool)> onFinished,
                                              OnError onError) {
  auto req = std::make_shared<NimblyGetDaguanRewardReq>();
  req->daguanID = daguanId;
  req->star = star;
  api::Queued<NimblyGetDaguanRewardResp>(*this, "GetDaguanReward", std::move(req), std::move(onError), api::kDefault,
                                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                           // The stage detail is updated before the shared merge,
                                           // and both are done by the time the callback learns the
                                           // success value.
                                           w.pveCache.NimblyUpdateDaGuanDetailInfo(resp->daguan);
                                           MergeClaim(w, *resp);
                                           api::Call(onFinished, resp->success);
                                         });
}

void NimblyHttpWrapper::NimblyGetPassReward(int32_t levelId, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyGetPassRewardReq>();
  req->levelId = levelId;
  api::Queued<NimblyGetPassRewardResp>(
      *this, "GetPassReward", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Normal, hard, hell: a reply with fewer entries leaves the ids it does not carry.
        const auto& next = resp->nextPassRewardLevelId;
        // Each position is tested on its own size. A reply of {12, 7} sets the normal id to 12 and
        // the hard id to 7 and leaves the hell id as it was; an empty reply changes none of them.
        if (next.size() > 0) w.NimblyNextPassRewardLevelId = next[0];
        if (next.size() > 1) w.NimblyNextHardPassRewardLevelId = next[1];
        if (next.size() > 2) w.NimblyNextHellPassRewardLevelId = next[2];
        MergeClaim(w, *resp);
        api::Call(onFinished, resp->success);
      });
}

void NimblyHttpWrapper::NimblyGetPvePassReward(int32_t daguanId, int32_t chapterRewardMode,
                                               OnFinished<NimblyGetPassChapterRewardResp> onFinished,
                                               OnError onError) {
  auto req = std::make_shared<NimblyPveChapterRewardReq>();
  req->daguanId = daguanId;
  req->chapterRewardMode = chapterRewardMode;
  api::Queued<NimblyGetPassChapterRewardResp>(
      *this, "GetPassChapterReward", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished), daguanId, chapterRewardMode](NimblyHttpWrapper& w, const auto& resp) {
        // The merge runs for any reply, but the chapter mark below needs success. daguanId and
        // chapterRewardMode are captured by value, because the mark is made from what was asked
        // and not from the reply.
        MergeClaim(w, *resp);
        if (resp->success) {
          // The mode picks the list to mark: 1 the one in pveCache, 2 the one in the player info,
          // provided that is present. Another mode marks nothing, and the caller still gets the
          // reply.
          if (chapterRewardMode == 1) {
            MarkChapterReward(w.pveCache.pveChapterRewardResps, daguanId);
          } else if (chapterRewardMode == 2 && w.info) {
            MarkChapterReward(w.info->guoGuanReward, daguanId);
          }
        }
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyRewardWuJiang(std::function<void(bool)> onFinished, OnError onError) {
  api::Queued<NimblyRewardWuJiangResp>(*this, "RewardWuJiang", api::Accept(), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // The status goes into the opening record only if one is
                                         // held; the general's summary is updated either way. This
                                         // claim merges no player info or bag items.
                                         if (w.rewardWuJiangInit)
                                           w.rewardWuJiangInit->rewardWuJiangStatus = resp->rewardWuJiangStatus;
                                         w.wuJCache.NimblyUpdateWuJiangInfo(resp->info);
                                         api::Call(onFinished, resp->success);
                                       });
}

void NimblyHttpWrapper::NimblyRewardGrowthFund(std::string id, int32_t level,
                                               OnFinished<NimblyRewardGrowthFundResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyRewardGrowthFundReq>();
  req->id = std::move(id);
  req->level = level;
  api::Queued<NimblyRewardGrowthFundResp>(*this, "RewardGrowthFund", std::move(req), std::move(onError), api::kDefault,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                            // The fund record is refreshed before the callback, so
                                            // a list redrawn there shows the claimed level. The
                                            // caller gets the whole reply, not just a success
                                            // flag.
                                            w.payCache.UpdateGrowthFund(resp->resp);
                                            api::MergePlayer(w, resp->playerInfo);
                                            api::Call(onFinished, resp);
                                          });
}

void NimblyHttpWrapper::NimblyRewardGiftCode(std::string code, OnFinished<NimblyGiftCodeResp> onFinished,
                                             OnError onError) {
  // Checked before the request is built. A malformed code is never queued: the log gets its length
  // but not its text, and onError is called directly. An empty code passes this check and is sent.
  if (!IsValidUtf8(code)) {
    plat::EngineLog::Error("NimblyRewardGiftCode: a gift code of " + std::to_string(code.size()) +
                           " bytes that is not valid UTF-8; nothing sent");
    if (onError) onError();
    return;
  }
  auto req = std::make_shared<NimblyGiftCodeReq>();
  req->code = std::move(code);
  api::Queued<NimblyGiftCodeResp>(*this, "RewardGiftCode", std::move(req), std::move(onError), api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    // Merges player, generals and bag itself; MergeClaim would put
                                    // the bag before the generals.
                                    api::MergePlayer(w, resp->playerInfo);
                                    w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                    w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                    api::Call(onFinished, resp);
                                  });
}
