// The general detail window's operations of the session holder: one general's full record (cache
// first), the detail window's opening record, the sworn-bond page, star-up, awakening and
// activation, level-ups with potions, kill-rank upgrades, equipment break-up and level-up, skill
// break-up and level-up, and the reset of skill points.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"

// Sends a general's detail and upgrade requests and folds the replies into the session holder's
// state. The public methods build a request record and pass it, with an endpoint name, to
// api::Queued or api::CacheFirst, along with a handler that receives the holder and the reply. The
// handlers given to api::Queued update wuJCache or the player first and call the caller's callback
// last, so the callback reads the updated state. They capture the callback but not this, and work
// through the holder reference they are given. The record lines match the reply types used below
// one to one.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWuJiang>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<InitSwornResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWuJiangBreakupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWuJiangLevelupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWuJiangAutoLevelupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyUpgradeWuJiangKillResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyUseWuJiangKillItemResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEquipBreakupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEquipLevelupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEquipAutoLevelupRespExt>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySkillBreakupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySkillLevelupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyResetSkillNumResp>);

namespace {

// Used by both NimblyLoadInitWuJiangDetail and NimblyLoadWuJiangDetail, so a change here moves
// both to another endpoint.
constexpr const char* kWuJiangDetail = "WuJiangDetail";

// Serves star-up, awakening and activation, which share one request record. Star-up passes the
// caller's star and the other two pass 0, so for those two the endpoint name alone tells the
// requests apart.
std::shared_ptr<NimblyWuJiangBreakupReq> BreakupReq(const std::string& name, int32_t star) {
  auto req = std::make_shared<NimblyWuJiangBreakupReq>();
  req->name = name;
  req->star = star;
  return req;
}

// Shared by NimblyWuJiangLevelupOnce and NimblyWuJiangAutoLevelup. The record is filled with the
// name alone, with no target level or potion, so their two requests differ just in the endpoint.
std::shared_ptr<NimblyWuJiangAutoLevelupReq> AutoLevelupReq(const std::string& name) {
  auto req = std::make_shared<NimblyWuJiangAutoLevelupReq>();
  req->name = name;
  return req;
}

// Takes the equipment type before the level, the reverse of EquipLevelupReq below. Both are
// int32_t, so swapped arguments compile without a warning: ("A", 2, 5) here means type 2 and break
// level 5.
std::shared_ptr<NimblyEquipBreakupReq> EquipBreakupReq(const std::string& owner, int32_t equipType,
                                                       int32_t breakLevel) {
  auto req = std::make_shared<NimblyEquipBreakupReq>();
  req->owner = owner;
  req->equipType = equipType;
  req->breakLevel = breakLevel;
  return req;
}

// Takes the level before the equipment type, in the order of the public level-up methods: ("A", 5,
// 2) gives level 5 for type 2. The operations that cover all equipment pass 0 for both.
std::shared_ptr<NimblyNimblyEquipLevelupReq> EquipLevelupReq(const std::string& owner, int32_t level,
                                                             int32_t equipType) {
  auto req = std::make_shared<NimblyNimblyEquipLevelupReq>();
  req->owner = owner;
  req->equipType = equipType;
  req->level = level;
  return req;
}

// The first general of the cached main formation (empty slots skipped); empty when it holds none.
std::string FormationFirst(const NimblyWuJiangCache& cache) {
  // A cache without a formation gives the same empty string as a formation whose slots are all
  // empty, so the caller has one case to test. With the slots "", "A", "B" the loop below returns
  // "A".
  if (!cache.formation) return std::string();
  for (const auto& name : cache.formation->wuJiangs)
    if (!name.empty()) return name;
  return std::string();
}

// The detail window's record around a cached full record: the potion kinds, then the generals
// sorted with the formation's first, then the owned generals in that order.
std::shared_ptr<NimblyWuJiangInitResp> InitRespAround(NimblyHttpWrapper& w, std::shared_ptr<NimblyWuJiang> detail) {
  auto r = std::make_shared<NimblyWuJiangInitResp>();
  // The window's record points at the same general object as the pointer passed in. The general is
  // not copied, so later changes to that object show in this record too.
  r->detail = std::move(detail);
  r->yaoshuis = w.wuJCache.yaoshuis;
  // Must run before the next line, which collects the generals in the order left here. The sort is
  // asked of the cache and not of this record, so building the reply touches shared state even
  // when no request was sent.
  w.wuJCache.NimblySort(true, w.wuJiangFight);
  r->wujiangs = w.NimblyGetAllWuJiangs();
  return r;
}

// A star-up, awakening or activation reply: the full record, then the summary.
void MergeBreakup(NimblyHttpWrapper& w, const NimblyWuJiangBreakupResp& resp) {
  // The reply carries the general twice, as full record and as summary, and each part has its own
  // cache update. Both run whatever breakupStatus says.
  w.wuJCache.NimblyUpdateWuJiangDetail(resp.detail);
  w.wuJCache.NimblyUpdateWuJiangInfo(resp.wuJiangBase);
}

// An equipment or skill level-up reply: the general, then the player (these operations' own order).
template <class Resp>
void MergeGeneralThenPlayer(NimblyHttpWrapper& w, const Resp& resp) {
  // Resp needs the members wuJiang and playerInfo. The replies of equipment level-up, automatic
  // equipment level-up and skill level-up are used here, and neither update looks at a status.
  w.wuJCache.NimblyUpdateWuJiangDetail(resp.wuJiang);
  api::MergePlayer(w, resp.playerInfo);
}

// Shared by the break-up of one piece and of all equipment, whose replies have the same type. It
// covers the general, the exclusive weapon and the materials as a list; player info is not part of
// this merge.
void MergeEquipBreakup(NimblyHttpWrapper& w, const NimblyEquipBreakupResp& resp) {
  w.wuJCache.NimblyUpdateWuJiangDetail(resp.wuJiang);
  w.wuJCache.NimblyUpdateExclusiveWeapon(resp.weapon);
  w.wuJCache.NimblyUpdatePackageItems(resp.mats);
}

}  // namespace

// ---- the general's full record ----

void NimblyHttpWrapper::NimblyLoadInitWuJiangDetail(const std::string& wuJiangName,
                                                    OnFinished<NimblyWuJiangInitResp> onFinished, OnError onError) {
  // A local copy, because the name may come from the formation instead of the caller. An empty
  // wuJiangName selects the formation's first general, and a given name is used as it stands,
  // without a check that the general is in the formation.
  const std::string name = wuJiangName.empty() ? FormationFirst(wuJCache) : wuJiangName;
  // Reached when the caller named nobody and the formation offers nobody. Nothing is queued then,
  // and the caller learns of it through onError.
  if (name.empty()) {
    plat::EngineLog::Warning("NimblyLoadInitWuJiangDetail: no general named and none in the main formation");
    return api::Call(onError);
  }
  // On a cache hit the opening record is built from the cached general and no request is queued.
  // The potions and the list of generals are still gathered anew by InitRespAround.
  if (auto cached = wuJCache.NimblyFindWuJiangDetail(name))
    return api::Call(onFinished, InitRespAround(*this, std::move(cached)));
  api::Queued<NimblyWuJiang>(*this, kWuJiangDetail, api::WuJiangReq(name), std::move(onError), api::kDefault,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               // The opening record is built around the pointer the cache returns,
                               // not around the reply itself, so this path and the cache hit above
                               // both show the cache's record. The update also has to come before
                               // InitRespAround, which sorts and lists the cached generals.
                               auto cached = w.wuJCache.NimblyUpdateWuJiangDetail(resp);
                               api::Call(onFinished, InitRespAround(w, std::move(cached)));
                             });
}

void NimblyHttpWrapper::NimblyLoadWuJiangDetail(const std::string& wuJiangName, OnFinished<NimblyWuJiang> onFinished,
                                                OnError onError) {
  // The first lambda looks the general up in the cache and the second stores a fetched one. The
  // look-up captures wuJiangName by value, since the parameter is a reference and the lambda must
  // not depend on the caller's string staying alive. Unlike the opening record above, an empty
  // name is not replaced by the formation's first general here.
  api::CacheFirst<NimblyWuJiang, NimblyWuJiang>(
      *this, kWuJiangDetail, api::WuJiangReq(wuJiangName), std::move(onFinished), std::move(onError), api::kDefault,
      [wuJiangName](NimblyHttpWrapper& w) { return w.wuJCache.NimblyFindWuJiangDetail(wuJiangName); },
      [](NimblyHttpWrapper& w, const std::shared_ptr<NimblyWuJiang>& resp) { w.wuJCache.NimblyUpdateWuJiangDetail(resp); });
}

void NimblyHttpWrapper::NimblyInitSworn(const std::string& wuJiangName, OnFinished<InitSwornResp> onFinished,
                                        OnError onError) {
  api::Queued<InitSwornResp>(*this, "enterHongYanJieYi", api::WuJiangReq(wuJiangName), std::move(onError), api::kDefault,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               // A reply without success ends here, before the cache is touched
                               // and before onFinished.
                               if (!resp->success) return;
                               // The reply's general is swapped for the pointer the cache returns,
                               // so the page works on the cache's record instead of a second one.
                               // A reply without a general keeps its null detail, and onFinished
                               // still receives it.
                               if (resp->detail) resp->detail = w.wuJCache.NimblyUpdateWuJiangDetail(resp->detail);
                               api::Call(onFinished, resp);
                             });
}

// ---- star-up, awakening, activation ----

void NimblyHttpWrapper::NimblyWuJiangStarup(const std::string& wuJiangName, int32_t star,
                                            std::function<void(int32_t)> onFinished, OnError onError) {
  // The callback gets breakupStatus unchanged. MergeBreakup has already run by then for any
  // status, so it is up to the caller to interpret the number, and the cached general can be read
  // again inside the callback.
  api::Queued<NimblyWuJiangBreakupResp>(*this, "WuJiangBreakup", BreakupReq(wuJiangName, star), std::move(onError),
                                        api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          MergeBreakup(w, *resp);
                                          api::Call(onFinished, resp->breakupStatus);
                                        });
}

void NimblyHttpWrapper::NimblyWuJiangAwakeUp(const std::string& wuJiangName, std::function<void(int32_t)> onFinished,
                                             OnError onError) {
  // Same request record, merge and callback as the star-up; the 0 fills the star field, for which
  // this method has no parameter.
  api::Queued<NimblyWuJiangBreakupResp>(*this, "WuJiangAwakeup", BreakupReq(wuJiangName, 0), std::move(onError),
                                        api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          MergeBreakup(w, *resp);
                                          api::Call(onFinished, resp->breakupStatus);
                                        });
}

void NimblyHttpWrapper::NimblyWuJiangActiveUp(const std::string& wuJiangName, std::function<void(int32_t)> onFinished,
                                              OnError onError) {
  // Differs from the awakening in the endpoint name alone, so a change to the shared reply
  // handling belongs in MergeBreakup, where all three operations pick it up.
  api::Queued<NimblyWuJiangBreakupResp>(*this, "wuJiangActive", BreakupReq(wuJiangName, 0), std::move(onError),
                                        api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          MergeBreakup(w, *resp);
                                          api::Call(onFinished, resp->breakupStatus);
                                        });
}

// ---- level-ups and kill levels ----

void NimblyHttpWrapper::NimblyWuJiangLevelup(const std::string& wuJiangName, int32_t level, int32_t yaoshuiID,
                                             std::function<void(int32_t)> onFinished, OnError onError) {
  // yaoshuiID and level are both int32_t and stand in a different order in the parameter list than
  // in the assignments below, so match them by name when editing.
  auto req = std::make_shared<NimblyWuJiangLevelupReq>();
  req->wuJiangName = wuJiangName;
  req->yaoshuiID = yaoshuiID;
  req->level = level;
  api::Queued<NimblyWuJiangLevelupResp>(*this, "WuJiangLevelup", std::move(req), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // The reply brings the levelled general and a single
                                          // potion entry. Both go into wuJCache before the
                                          // callback, so a window that redraws there finds the new
                                          // general and the new bag entry together.
                                          w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                          w.wuJCache.NimblyUpdatePackageItem(resp->yaoshui);
                                          api::Call(onFinished, resp->status);
                                        });
}

void NimblyHttpWrapper::NimblyWuJiangLevelupOnce(const std::string& wuJiangName,
                                                 std::function<void(int32_t)> onFinished, OnError onError) {
  // No potion is named in the request. The reply therefore returns a list of items, merged with
  // NimblyUpdatePackageItems, where the level-up with a chosen potion merges one item.
  api::Queued<NimblyWuJiangAutoLevelupResp>(
      *this, "WuJiangAutoLevelOnce", AutoLevelupReq(wuJiangName), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
        w.wuJCache.NimblyUpdatePackageItems(resp->items);
        api::Call(onFinished, resp->status);
      });
}

void NimblyHttpWrapper::NimblyWuJiangAutoLevelup(const std::string& wuJiangName,
                                                 std::function<void(int32_t)> onFinished, OnError onError) {
  // Handles the reply exactly as NimblyWuJiangLevelupOnce does; which of the two operations runs
  // is decided by the endpoint string.
  api::Queued<NimblyWuJiangAutoLevelupResp>(
      *this, "WuJiangAutoLevelup", AutoLevelupReq(wuJiangName), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
        w.wuJCache.NimblyUpdatePackageItems(resp->items);
        api::Call(onFinished, resp->status);
      });
}

void NimblyHttpWrapper::NimblyUpgradeWuJiangKillLevel(const std::string& name,
                                                      OnFinished<NimblyUpgradeWuJiangKillResp> onFinished,
                                                      OnError onError) {
  auto req = std::make_shared<NimblyUpgradeWuJiangKillReq>();
  req->name = name;
  // The caller receives the whole reply here, not just a status as in the level-ups above. It
  // shares the reply object with the handler, and the general and the items are already merged
  // when it arrives.
  api::Queued<NimblyUpgradeWuJiangKillResp>(*this, "UpgradeWuJiangKillLevel", std::move(req), std::move(onError),
                                            api::kNoRetry,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                              w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                              w.wuJCache.NimblyUpdatePackageItems(resp->items);
                                              api::Call(onFinished, resp);
                                            });
}

void NimblyHttpWrapper::NimblyUseWuJiangKillItem(const std::string& wuJiangName, int32_t id,
                                                 std::function<void(int32_t)> onFinished, OnError onError) {
  // The parameter id becomes killItemID, and the reply returns one bag entry for it, so the
  // single-item update is used and not the list one.
  auto req = std::make_shared<NimblyUseWuJiangKillItemReq>();
  req->wuJiangName = wuJiangName;
  req->killItemID = id;
  api::Queued<NimblyUseWuJiangKillItemResp>(*this, "UseWuJiangKillItem", std::move(req), std::move(onError),
                                            api::kNoRetry,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                              w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                              w.wuJCache.NimblyUpdatePackageItem(resp->item);
                                              api::Call(onFinished, resp->status);
                                            });
}

// ---- equipment ----

void NimblyHttpWrapper::NimblyEquipBreakup(const std::string& owner, int32_t equipType, int32_t breakLevel,
                                           std::function<void(int32_t)> onFinished, OnError onError) {
  // The owner, type and break level identify one step on one piece. MergeEquipBreakup runs before
  // the callback and regardless of the status handed on.
  api::Queued<NimblyEquipBreakupResp>(*this, "EquipBreakup", EquipBreakupReq(owner, equipType, breakLevel),
                                      std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        MergeEquipBreakup(w, *resp);
                                        api::Call(onFinished, resp->status);
                                      });
}

void NimblyHttpWrapper::NimblyAllEquipBreakup(const std::string& owner, std::function<void(int32_t)> onFinished,
                                              OnError onError) {
  // The type and the break level are both sent as 0, since this operation takes just the owner.
  // The reply has the type of the single break-up, which lets both share MergeEquipBreakup.
  api::Queued<NimblyEquipBreakupResp>(*this, "BreakUpAllEquip", EquipBreakupReq(owner, 0, 0), std::move(onError),
                                      api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        MergeEquipBreakup(w, *resp);
                                        api::Call(onFinished, resp->status);
                                      });
}

void NimblyHttpWrapper::NimblyLevelupEquip(const std::string& owner, int32_t level, int32_t equipType,
                                           std::function<void(int32_t)> onFinished, OnError onError) {
  // Passes level and equipType in EquipLevelupReq's order, which is not that of the break-up
  // above. The reply updates the general and the player but no bag items.
  api::Queued<NimblyEquipLevelupResp>(*this, "LevelupEquip", EquipLevelupReq(owner, level, equipType),
                                      std::move(onError), api::kNoRetry,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        MergeGeneralThenPlayer(w, *resp);
                                        api::Call(onFinished, resp->status);
                                      });
}

namespace {

// Common sender of the three automatic level-ups below, which differ in the endpoint and in the
// filled request. It reopens the unnamed namespace, which within one source file is the same as
// the earlier one, so MergeGeneralThenPlayer is visible here.
void SendAutoLevelupEquip(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<NimblyNimblyEquipLevelupReq> req,
                          NimblyHttpWrapper::OnFinished<NimblyEquipAutoLevelupResp> onFinished,
                          NimblyHttpWrapper::OnError onError) {
  api::Queued<NimblyEquipAutoLevelupRespExt>(w, url, std::move(req), std::move(onError), api::kNoRetry,
                                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                               MergeGeneralThenPlayer(self, *resp);
                                               // The reply is a wrapper that holds the general, the
                                               // player and an inner result. The first two are
                                               // merged here and the caller gets just the inner
                                               // pointer, passed on as it is, without a null check.
                                               api::Call(onFinished, resp->resp);
                                             });
}

}  // namespace

void NimblyHttpWrapper::NimblyAutoLevelupEquip(const std::string& owner, int32_t level, int32_t equipType,
                                               OnFinished<NimblyEquipAutoLevelupResp> onFinished, OnError onError) {
  // Of the three automatic variants this is the one that names a piece and a level; the two below
  // send 0 for both.
  SendAutoLevelupEquip(*this, "AutoLevelupEquip", EquipLevelupReq(owner, level, equipType), std::move(onFinished),
                       std::move(onError));
}

void NimblyHttpWrapper::NimblyAllLevelupEquip(const std::string& owner, OnFinished<NimblyEquipAutoLevelupResp> onFinished,
                                              OnError onError) {
  // Sends the same record as NimblyAutoLevelupAllEquip, an owner with two zeros. The endpoint
  // string is the whole difference between the two, so it must not be mixed up when copying either
  // method.
  SendAutoLevelupEquip(*this, "LevelUpAllEquip", EquipLevelupReq(owner, 0, 0), std::move(onFinished),
                       std::move(onError));
}

void NimblyHttpWrapper::NimblyAutoLevelupAllEquip(const std::string& owner,
                                                  OnFinished<NimblyEquipAutoLevelupResp> onFinished, OnError onError) {
  // onFinished and onError are taken by value and moved through SendAutoLevelupEquip into the
  // request, so they must not be used again after this call.
  SendAutoLevelupEquip(*this, "AutoLevelupAllEquip", EquipLevelupReq(owner, 0, 0), std::move(onFinished),
                       std::move(onError));
}

// ---- skills ----

void NimblyHttpWrapper::NimblySkillBreakup(const std::string& owner, int32_t breakLevel, int32_t type,
                                           std::function<void(int32_t)> onFinished, OnError onError) {
  // The signature has breakLevel before type, the opposite of NimblyEquipBreakup, and both are
  // int32_t. Filling the record field by field keeps the pairing visible.
  auto req = std::make_shared<NimblySkillBreakupReq>();
  req->owner = owner;
  req->type = type;
  req->breakLevel = breakLevel;
  api::Queued<NimblySkillBreakupResp>(*this, "SkillBreakup", std::move(req), std::move(onError), api::kNoRetry,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        w.wuJCache.NimblyUpdateWuJiangDetail(resp->wuJiang);
                                        // The material is optional in the reply. Without one the
                                        // bag stays as it is, while the general is still updated
                                        // and the status still reported.
                                        if (resp->mat) w.wuJCache.NimblyUpdatePackageItem(resp->mat);
                                        api::Call(onFinished, resp->status);
                                      });
}

void NimblyHttpWrapper::NimblySkillLevelup(bool isAuto, const std::string& owner, int32_t level, int32_t type,
                                           std::function<void(int32_t)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblySkillLevelupReq>();
  req->owner = owner;
  req->type = type;
  req->level = level;
  // One endpoint serves both kinds of skill level-up, and this flag tells them apart. The level is
  // sent in either case.
  req->islevelAll = isAuto;
  api::Queued<NimblySkillLevelupResp>(*this, "SkillLevelup", std::move(req), std::move(onError), api::kNoRetry,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        MergeGeneralThenPlayer(w, *resp);
                                        api::Call(onFinished, resp->status);
                                      });
}

void NimblyHttpWrapper::NimblyResetSkillNum(std::function<void(bool)> onFinished, OnError onError) {
  // Names no general: the request is the generic api::Accept() record. The reply updates the
  // player alone, so no general's cached record is refreshed here, and the callback gets a bool
  // instead of a status number.
  api::Queued<NimblyResetSkillNumResp>(*this, "ResetSkillNum", api::Accept(), std::move(onError), api::kNoRetry,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         api::MergePlayer(w, resp->playerInfo);
                                         api::Call(onFinished, resp->success);
                                       });
}
