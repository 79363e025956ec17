// The exclusive weapon forge and inheritance operations of the session holder: getters over the
// cached forge state, the forge window's weapon order, the cache-first fetches, the quenching,
// forge, fast forge and forge-complete commands, and the inheritance of one general by another.
// The forge's totals, limits, costs and materials are the server's values, only looked up here.
#include <utility>

#include "api/Catalogue.h"
#include "api/GeneralDetailRequests.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Envelope.h"
#include "records/Generals.h"

// Holds the forge state in wuJCache.exclusiveForgeInfo and keeps its weapon list in display order.
// NimblySendExclusiveForgeReq fills that record, and the getters then read totals, costs and
// materials from it, giving 0, null or an empty list where they find nothing. Quenching, forging
// and completing merge one weapon each, and inheritance updates several in place. The order is
// restored when the list is next asked for, because these commands don't call the sort themselves.
// Most methods here take no error callback, so their callers hear only of replies that arrive.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ExclusiveForgeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ExclusiveWeaponsAttributeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<QuenchingResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ForgeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<FastForgeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ForgeCompleteResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<WuJiangInheritResp>);

namespace {

// The weapon states.
enum WeaponState : int32_t {
  // The numeric order carries meaning: MovesBefore compares these values with >=, so a new or
  // renumbered state changes the order of the list.
  kNotOpen = -2,
  kNotGet = -1,
  kQuenching = 0,
  kForge = 1,
  kForging = 2,
  kForgeComplete = 3,
  // This is a weapon state, not a number of levels; the highest level is the server's
  // maxForgeLevel field.
  kMaxForgeLevel = 4,
};

// True when b (behind a in the list) is to be exchanged with a. Equal states order only quenching
// weapons, those with experience first; some pairs of states are never exchanged.
bool MovesBefore(const ExclusiveWeapon& a, const ExclusiveWeapon& b) {
  const int32_t sa = a.weaponState;
  const int32_t sb = b.weaponState;
  // Among quenching weapons, one with 5 experience behind one with 0 moves forward; 3 behind 5
  // stays, as the amount itself isn't compared.
  if (sa == sb) return sa == kQuenching && a.currentQuenchingExp <= 0 && b.currentQuenchingExp >= 1;
  switch (sa) {
    case kNotOpen:
      return sb >= kNotGet;
    case kNotGet:
      return sb >= kQuenching;
    case kQuenching:
      // A quenching weapon that already has experience stays ahead of one ready to forge, while
      // one without gives way to it. Both give way to weapons in forging or a later state.
      return (sb == kForge && a.currentQuenchingExp <= 0) || sb >= kForging;
    case kForge:
      // A weapon ready to forge gives way only to quenching ones with experience. It is never
      // exchanged directly with a forging, completed or maximum-level weapon, whichever of the two
      // is in front.
      return sb == kQuenching && b.currentQuenchingExp >= 1;
    case kForging:
      return sb >= kForgeComplete;
    case kForgeComplete:
      return sb >= kMaxForgeLevel;
    default:
      return false;
  }
}

// A borrowed pointer, null until the record exists. Don't keep it across a merge that may replace
// the cached record.
const ExclusiveForgeResp* Forge(const NimblyHttpWrapper& w) { return w.wuJCache.exclusiveForgeInfo.get(); }

// An empty weapon list counts as not fetched. That matters because NimblyGetExclusiveWeaponList
// puts an empty record in the cache; a plain null test would take it for an answer, and the
// request would never be sent.
bool ForgeFetched(const NimblyHttpWrapper& w) {
  const ExclusiveForgeResp* f = Forge(w);
  return f && !f->exclusiveWeapons.empty();
}

// The single-weapon merges of the forge commands.
void MergeWeapon(NimblyHttpWrapper& w, const std::shared_ptr<ExclusiveWeapon>& weapon) {
  w.wuJCache.NimblyUpdateExclusiveWeapon(weapon);
}
void MergeSummary(NimblyHttpWrapper& w, const std::shared_ptr<WuJiangBase>& summary) {
  if (summary) w.wuJCache.NimblyUpdateWuJiangInfo(summary);
}

}  // namespace

// ---- getters ----

const std::shared_ptr<ExclusiveForgeResp>& NimblyHttpWrapper::NimblyGetExclusiveForgeInfo() const {
  return wuJCache.exclusiveForgeInfo;
}

// 0 also stands for "not fetched yet" in this and the next three getters, so it shouldn't be shown
// as a real limit or time without checking.
int32_t NimblyHttpWrapper::NimblyGetForgeTotalTime() const { return Forge(*this) ? Forge(*this)->forgeTotalTime : 0; }

int32_t NimblyHttpWrapper::NimblyGetQequireQuenchingExp() const {
  return Forge(*this) ? Forge(*this)->requireQuenchingExp : 0;
}

int32_t NimblyHttpWrapper::NimblyGetLimitNum() const { return Forge(*this) ? Forge(*this)->limitNum : 0; }

int32_t NimblyHttpWrapper::NimblyGetMaxForgeLevel() const { return Forge(*this) ? Forge(*this)->maxForgeLevel : 0; }

// Changes the cache, which is why it isn't const: it creates an empty record if there is none, so
// that the returned reference is valid, and sorts the cached list in place on each call.
const NimblyHttpWrapper::ExclusiveWeaponList& NimblyHttpWrapper::NimblyGetExclusiveWeaponList() {
  if (!wuJCache.exclusiveForgeInfo) wuJCache.exclusiveForgeInfo = std::make_shared<ExclusiveForgeResp>();
  NimblySortExclusiveWeapon(wuJCache.exclusiveForgeInfo->exclusiveWeapons);
  return wuJCache.exclusiveForgeInfo->exclusiveWeapons;
}

// An exchange sort on purpose of the rule: MovesBefore is not a consistent ordering, so std::sort
// must not be used with it. Forging goes before quenching with experience, and that before ready
// to forge, yet forging and ready to forge are never exchanged. The result can therefore depend on
// the order the list arrives in.
void NimblyHttpWrapper::NimblySortExclusiveWeapon(ExclusiveWeaponList& weapons) {
  const size_t n = weapons.size();
  // Written as i + 1 < n because n - 1 would wrap around for an empty list, size_t being unsigned.
  for (size_t i = 0; i + 1 < n; ++i) {
    // A weapon at the maximum state gives way to nothing, so its pass can be skipped. Null entries
    // keep their place, here and in the inner loop.
    if (!weapons[i] || weapons[i]->weaponState == kMaxForgeLevel) continue;
    // Take states -1, 0 without experience, and 3. The first pass exchanges -1 with 0 and then
    // that 0 with 3, giving 3, -1, 0; the second pass exchanges the last two, giving 3, 0, -1.
    for (size_t j = i + 1; j < n; ++j) {
      // A is whatever stands at i after this pass's exchanges so far.
      if (weapons[i] && weapons[j] && MovesBefore(*weapons[i], *weapons[j])) std::swap(weapons[i], weapons[j]);
    }
  }
}

// Returns the first cached weapon of that general, or null if there is none or nothing is fetched.
// The result is the cached object itself, so writing to it changes the cache.
std::shared_ptr<ExclusiveWeapon> NimblyHttpWrapper::NimblyGetExclusiveWeapon(const std::string& wuJiangName) const {
  if (const ExclusiveForgeResp* f = Forge(*this)) {
    for (const auto& w : f->exclusiveWeapons)
      if (w && w->wuJiangName == wuJiangName) return w;
  }
  return nullptr;
}

// Answers yes or no, not a time: true only while the weapon is forging with at least 1 left. A
// rest time of 30 on a completed weapon gives false.
bool NimblyHttpWrapper::GetForgeRestTime(const std::string& wuJiangName) const {
  auto w = NimblyGetExclusiveWeapon(wuJiangName);
  return w && w->forgeRestTime >= 1 && w->weaponState == kForging;
}

const std::vector<std::shared_ptr<QuenchingMaterialItem>>& NimblyHttpWrapper::NimblyGetQuenchingMaterialItemList()
    const {
  // A static empty list, so the returned reference stays valid when no forge state is cached.
  static const std::vector<std::shared_ptr<QuenchingMaterialItem>> kNone;
  return Forge(*this) ? Forge(*this)->quenchingMaterials : kNone;
}

// Matches on the level alone and takes the first entry found, whichever general it belongs to.
// NimblyGetForgeMaterialItemInfos below needs both the name and the level to match. A level
// without an entry costs 0 here.
int32_t NimblyHttpWrapper::NimblyGetFastForgeCost(int32_t forgeLevel) const {
  if (const ExclusiveForgeResp* f = Forge(*this)) {
    for (const auto& m : f->forgeMaterials)
      if (m && m->forgeLevel == forgeLevel) return m->goldConsume;
  }
  return 0;
}

const std::vector<std::shared_ptr<ForgeMaterialItemInfo>>& NimblyHttpWrapper::NimblyGetForgeMaterialItemInfos(
    const std::shared_ptr<ExclusiveWeapon>& weapon) const {
  static const std::vector<std::shared_ptr<ForgeMaterialItemInfo>> kNone;
  const ExclusiveForgeResp* f = Forge(*this);
  if (!f || !weapon) return kNone;
  for (const auto& m : f->forgeMaterials)
    if (m && m->wujiangName == weapon->wuJiangName && m->forgeLevel == weapon->forgeLevel) return m->itemsInfo;
  return kNone;
}

// ---- requests and merges ----

void NimblyHttpWrapper::NimblySendExclusiveForgeReq(OnFinished<::ExclusiveForgeResp> onFinished) {
  // With weapons cached, the callback runs before this method returns and no request goes out. The
  // list is sorted again first, since commands may have changed weapon states since the last sort.
  if (ForgeFetched(*this)) {
    NimblySortExclusiveWeapon(wuJCache.exclusiveForgeInfo->exclusiveWeapons);
    return api::Call(onFinished, wuJCache.exclusiveForgeInfo);
  }
  api::Queued<::ExclusiveForgeResp>(
      *this, "ExclusiveForge", api::Accept(), nullptr, api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        w.wuJCache.NimblyUpdateExclusiveForgeInfo(resp, &NimblyHttpWrapper::NimblySortExclusiveWeapon);
        // Sorts the list the cache holds after the merge, which is the one passed on below. It
        // relies on the merge having left a record in the cache.
        NimblySortExclusiveWeapon(w.wuJCache.exclusiveForgeInfo->exclusiveWeapons);
        api::Call(onFinished, w.wuJCache.exclusiveForgeInfo);
      });
}

// This method has the same name as the global record type, so the leading :: is needed: inside the
// class the bare name means the method.
void NimblyHttpWrapper::ExclusiveWeaponsAttributeResp(OnFinished<::ExclusiveWeaponsAttributeResp> onFinished) {
  api::ExclusiveWeapons(*this, std::move(onFinished), nullptr);
}

void api::ExclusiveWeapons(NimblyHttpWrapper& w,
                           std::function<void(std::shared_ptr<::ExclusiveWeaponsAttributeResp>)> onFinished,
                           std::function<void()> onError) {
  // Answers from the forge state when it has weapons, in a new reply record, so both paths give
  // the caller the same type.
  if (ForgeFetched(w)) {
    auto answer = std::make_shared<::ExclusiveWeaponsAttributeResp>();
    answer->exclusiveWeapons = w.wuJCache.exclusiveForgeInfo->exclusiveWeapons;  // the cached weapons, unordered
    return api::Call(onFinished, std::move(answer));
  }
  // This reply is only passed on. Nothing is cached, so a further call sends another request as
  // long as the forge state has no weapons.
  api::Queued<::ExclusiveWeaponsAttributeResp>(
      w, "exclusiveWeapons", api::Accept(), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) { api::Call(onFinished, resp); });
}

void NimblyHttpWrapper::UpdateExclusiveWeaponsAttribute(const ExclusiveWeaponList& weapons) {
  for (const auto& given : weapons) {
    if (!given) continue;
    // Copies into the cached object instead of replacing it, so anyone already holding that weapon
    // sees the new values. Weapons of generals not in the cache are ignored, not added. The
    // pointer comparison avoids copying an object onto itself when the caller passes cached
    // weapons back in.
    if (auto cached = NimblyGetExclusiveWeapon(given->wuJiangName); cached && cached != given) cached->CopyFrom(*given);
  }
}

void NimblyHttpWrapper::NimblySendQuenchingReq(std::shared_ptr<QuenchingReq> req,
                                               std::function<void(std::string)> onFinished) {
  // There is no error callback to end the call with, so the log line is the only sign of a missing
  // record.
  if (!req) {
    plat::EngineLog::Error("NimblySendQuenchingReq: no request record; nothing sent");
    return;
  }
  api::Queued<QuenchingResp>(*this, "Quenching", std::move(req), nullptr, api::kDefault,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               w.wuJCache.NimblyUpdateWuJiangDetail(resp->wujiangdetial);
                               api::MergePlayer(w, resp->playerInfo);
                               w.wuJCache.NimblyUpdatePackageItems(resp->packageItemInfo);
                               MergeWeapon(w, resp->weapon);
                               // Comes after the full record, which also refreshes the summary, so
                               // the reply's separate summary has the last word.
                               MergeSummary(w, resp->wuJ);
                               // The callback gets only the server's text, with no success flag;
                               // the other forge commands below do the same.
                               api::Call(onFinished, resp->tips);
                             });
}

void NimblyHttpWrapper::NimblySendForgeReq(std::string wuJiangName, std::function<void(std::string)> onFinished) {
  auto req = std::make_shared<ForgeReq>();
  req->wuJiangName = std::move(wuJiangName);
  api::Queued<ForgeResp>(*this, "Forge", std::move(req), nullptr, api::kDefault,
                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                           // A normal forge merges items and the weapon, but neither the player
                           // record nor a general's summary.
                           w.wuJCache.NimblyUpdatePackageItems(resp->packageItemInfo);
                           MergeWeapon(w, resp->weapon);
                           api::Call(onFinished, resp->tips);
                         });
}

void NimblyHttpWrapper::NimblySendFastForgeReq(std::string wuJiangName, std::function<void(std::string)> onFinished) {
  auto req = std::make_shared<FastForgeReq>();
  req->wuJiangName = std::move(wuJiangName);
  api::Queued<FastForgeResp>(*this, "FastForge", std::move(req), nullptr, api::kDefault,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               // The fast forge merges the player record instead of items, and
                               // also the general's summary.
                               api::MergePlayer(w, resp->playerInfo);
                               MergeWeapon(w, resp->weapon);
                               MergeSummary(w, resp->wuJ);
                               api::Call(onFinished, resp->tips);
                             });
}

void NimblyHttpWrapper::NimblySendForgeCompleteReq(std::string wuJiangName,
                                                   std::function<void(std::string)> onFinished) {
  auto req = std::make_shared<ForgeCompleteReq>();
  req->wuJiangName = std::move(wuJiangName);
  api::Queued<ForgeCompleteResp>(*this, "ForgeComplete", std::move(req), nullptr, api::kDefault,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   // Completion refreshes the general's full record as well as the
                                   // weapon; the summary again comes last.
                                   w.wuJCache.NimblyUpdateWuJiangDetail(resp->wujiangdetial);
                                   MergeWeapon(w, resp->weapon);
                                   MergeSummary(w, resp->wuJ);
                                   api::Call(onFinished, resp->tips);
                                 });
}

void NimblyHttpWrapper::SendInheritReq(std::string leftWuJiangName, std::string rightWuJiangName,
                                       OnFinished<WuJiangInheritResp> onFinished) {
  auto req = std::make_shared<WuJiangInheritReq>();
  req->leftWuJiangName = std::move(leftWuJiangName);
  req->rightWuJiangName = std::move(rightWuJiangName);
  api::Queued<WuJiangInheritResp>(*this, "WuJiangInherit", std::move(req), nullptr, api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    // A refused inheritance changes no cache. The callback runs
                                    // either way with the whole reply, so the receiver must check
                                    // success itself.
                                    if (resp->success) {
                                      w.wuJCache.NimblyUpdatePackageItem(resp->itemInfo);
                                      w.wuJCache.NimblyUpdateWuJiangDetail(resp->leftWuJiang);
                                      w.wuJCache.NimblyUpdateWuJiangDetail(resp->rightWuJiang);
                                      // Goes through the in-place update, so weapon objects that
                                      // windows already hold change too, and a weapon that isn't
                                      // cached is not added.
                                      w.UpdateExclusiveWeaponsAttribute(resp->exclusiveWeaponsInfo);
                                    }
                                    api::Call(onFinished, resp);
                                  });
}
