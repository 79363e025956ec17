// The wise-skill operations of the session holder (the cached "InitWiseSkill" state, the questions
// answered from it and the activate, intensify and advance commands), the candidate builders of the
// melee arena's and the BaZhenTu array's formation windows, and three thin general-cache operations.
// The refusals and a missing definition are written to the engine's own log, past Debuger's filter.
// A refused "InitWiseSkill" asked for with a completion and a refused skill command also show their
// code as a localised toast and call the caller's error callback, when one is given.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "api/Catalogue.h"
#include "core/NimblySort.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/CampaignRequests.h"
#include "records/Envelope.h"
#include "records/Generals.h"

// Each of the four reply types in this file has its NimblyObjPackage listed here, one line per
// type passed to api::Queued below.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitWiseSkillResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyActivateWiseSkillResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyIntensifyWiseSkillResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAdvanceWiseSkillResp>);

namespace {

constexpr int32_t kInactive = 0;  // NimblyWiseSkillState::inactive

// An empty skill list counts as not fetched, so a reply without skills is stored but the next
// check sends the request again.
bool Fetched(const NimblyHttpWrapper& w) { return w.wiseSkillResp && !w.wiseSkillResp->wiseSkillDatas.empty(); }

// The predicate is given a reference and never sees a null entry. The result shares ownership with
// the list, so a change made through it reaches the cached state.
template <class T, class Pred>
std::shared_ptr<T> FirstWhere(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
  for (const auto& e : list)
    if (e && pred(*e)) return e;
  return nullptr;
}

// The float view's timing of the growth panels' toasts.
constexpr float kToastMove = 2.0f, kToastWait = 0.5f;

// A refusal the player asked for: the code as a localised toast, then the error callback.
void ReportRefusal(NimblyHttpWrapper& w, int32_t code, const NimblyHttpWrapper::OnError& onError) {
  // The toast view is optional. Without one the refusal still reaches the error callback below.
  if (w.floatTextView) w.floatTextView(SysDelegate::Localised(std::to_string(code)), kToastMove, kToastWait);
  api::Call(onError);
}

// An "InitWiseSkill" reply: false (logged, nothing stored) for a refusal; else it becomes the state.
bool TakeInitReply(NimblyHttpWrapper& w, const std::shared_ptr<NimblyInitWiseSkillResp>& resp) {
  // Only -1 is a refusal here. A reply with another code is stored, unlike in TakeSkillReply,
  // where each code but 0 is refused.
  if (resp->code == -1) {
    plat::EngineLog::Info("InitWiseSkill failed, code = -1!!!");
    return false;
  }
  // The reply must be stored before the sort, because NimblySortWiseskillIntensifyConsumes works
  // on the wiseSkillResp member and not on an argument.
  w.wiseSkillResp = resp;
  w.NimblySortWiseskillIntensifyConsumes();
  return true;
}

// Needs a hint that is not null and a stored reply, since both are dereferenced unchecked. The two
// callers make sure of that first.
void ShowHint(const NimblyHttpWrapper& w, plat::SceneObject* hint) {
  hint->SetActive(w.NimblyCheckIsWiseskillCanActive(w.wiseSkillResp->wiseSkillDatas));
}

// The reply of the three commands: logged; only code 0 merges the bag and the skill's state.
template <class Resp>
bool TakeSkillReply(NimblyHttpWrapper& w, const Resp& resp) {
  // Logged before the code is looked at, so refusals and successes both leave a line.
  plat::EngineLog::Info("resp.code = " + std::to_string(resp.code));
  if (resp.code != 0) return false;
  // The bag is merged even when the reply carries no skill data, so the consumed items are up to
  // date before the caller's completion runs.
  w.wuJCache.NimblyUpdatePackageItems(resp.items);
  // The new values are copied into the entries already held, so whoever keeps a pointer to one
  // sees the change. With skills A and B cached and a reply for B, A stays as it is and B is
  // overwritten. A skill that is not in the list is not added. The pointer comparison avoids
  // copying a record onto itself.
  if (resp.wiseSkillData && w.wiseSkillResp) {
    for (const auto& d : w.wiseSkillResp->wiseSkillDatas)
      if (d && d != resp.wiseSkillData && d->skillId == resp.wiseSkillData->skillId) d->CopyFrom(*resp.wiseSkillData);
  }
  return true;
}

}  // namespace

// ---- fetching the state ----

void NimblyHttpWrapper::NimblyCheckWiseSkillResp(plat::SceneObject* hint) {
  // With the state at hand the hint is set before the call returns. Otherwise it keeps its present
  // look until the reply comes.
  if (Fetched(*this)) {
    if (hint) ShowHint(*this, hint);
    return;
  }
  // No error callback goes along, so a refusal ends in the log without a toast. The hint is held
  // through a LiveRef because the scene object may be destroyed while the request is under way.
  api::Queued<NimblyInitWiseSkillResp>(*this, "InitWiseSkill", api::Accept(), nullptr, api::kDefault,
                                       [hint = plat::LiveRef<plat::SceneObject>(hint)](NimblyHttpWrapper& w,
                                                                                       const auto& resp) {
                                         // The state is stored first and the hint looked up after
                                         // it, so the reply is kept for later questions even when
                                         // the hint is gone.
                                         if (!TakeInitReply(w, resp)) return;
                                         if (plat::SceneObject* h = hint.get()) ShowHint(w, h);
                                       });
}

void NimblyHttpWrapper::NimblyCheckWiseSkillResp(OnFinished<NimblyInitWiseSkillResp> onFinished, OnError onError) {
  // From the cache the completion runs inside this call, so callers must be ready for it before
  // they get control back.
  if (Fetched(*this)) return api::Call(onFinished, wiseSkillResp);
  // onError is needed twice, by the request itself and by the refusal branch of the reply, so it
  // is copied, while onFinished has one user and is moved.
  api::Queued<NimblyInitWiseSkillResp>(*this, "InitWiseSkill", api::Accept(), onError, api::kDefault,
                                       [onFinished = std::move(onFinished), onError](NimblyHttpWrapper& w,
                                                                                    const auto& resp) {
                                         if (!TakeInitReply(w, resp)) return ReportRefusal(w, resp->code, onError);
                                         // TakeInitReply has just made this reply the state, so
                                         // the completion receives the same object, with its
                                         // intensify items already sorted.
                                         api::Call(onFinished, w.wiseSkillResp);
                                       });
}

void NimblyHttpWrapper::NimblySortWiseskillIntensifyConsumes() {
  if (!wiseSkillResp) return;
  // A reference, so the sort reorders the cached list itself and later readers get it in that
  // order.
  auto& items = wiseSkillResp->intensifyItems;
  // Null entries (never sent by the server) go first, so the order stays a strict weak one.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    // For a null and a real entry this gives true one way and false the other. For two nulls it
    // gives false, which std::sort needs for equal elements.
    if (!a || !b) return !a && b;
    // Smallest experience first: 50, 10, 200 becomes 10, 50, 200. Items with equal exp may end up
    // in either order.
    return a->exp < b->exp;
  });
}

// ---- questions answered from the state ----

bool NimblyHttpWrapper::NimblyCheckIsWiseskillCanActive(
    const std::vector<std::shared_ptr<NimblyWiseSkillData>>& datas) const {
  // One skill that qualifies is enough, and the search stops there.
  for (const auto& d : datas) {
    if (!d) continue;
    // Can be dereferenced unchecked, because NimblyGetWiseSkill answers an empty record for an
    // unknown id and not null.
    auto def = NimblyGetWiseSkill(d->skillId);
    // Holding exactly the needed number is enough: with 10 needed, 10 in the bag passes and 9 does
    // not.
    if (d->state == kInactive && NimblyGetPackageItemNum(def->activateItemId) >= def->activateItemNum) return true;
  }
  return false;
}

// Works on the cached state and not on a list passed in, so the answer is false until a reply has
// been stored.
bool NimblyHttpWrapper::NimblyCanActiveWiseSkill() const {
  if (!wiseSkillResp) return false;
  for (const auto& d : wiseSkillResp->wiseSkillDatas) {
    if (!d) continue;
    if (NimblyGetWiseSkillActiveItemNum(d->skillId) >= NimblyGetWiseSkill(d->skillId)->activateItemNum) return true;
  }
  return false;
}

// Does not return null, which lets callers chain a member access onto the call. Each miss makes a
// new empty record, so a caller that changes it affects nobody else.
std::shared_ptr<NimblyWiseSkill> NimblyHttpWrapper::NimblyGetWiseSkill(const std::string& skillId) const {
  if (wiseSkillResp) {
    if (auto s = FirstWhere(wiseSkillResp->wiseSkills, [&](const NimblyWiseSkill& x) { return x.skillId == skillId; }))
      return s;
  }
  plat::EngineLog::Info("error wiseskillId : " + skillId);
  return std::make_shared<NimblyWiseSkill>();
}

// Null means either that no state is stored or that the id is not in it. Unlike
// NimblyGetWiseSkill, a miss is not logged and the caller has to test the result.
std::shared_ptr<NimblyWiseSkillData> NimblyHttpWrapper::NimblyGetWiseskillData(const std::string& wiseskillId) const {
  if (!wiseSkillResp) return nullptr;
  return FirstWhere(wiseSkillResp->wiseSkillDatas,
                    [&](const NimblyWiseSkillData& x) { return x.skillId == wiseskillId; });
}

// The same lookup over the passive list, with the same null answers.
std::shared_ptr<WiseSkillPassiveInfo> NimblyHttpWrapper::NimblyGetWiseskillPassiveInfo(
    const std::string& wiseskillId) const {
  if (!wiseSkillResp) return nullptr;
  return FirstWhere(wiseSkillResp->wiseSkillPassDatas,
                    [&](const WiseSkillPassiveInfo& x) { return x.skillId == wiseskillId; });
}

std::vector<std::string> NimblyHttpWrapper::NimblyGetWiseskillIds(
    const std::vector<std::shared_ptr<NimblyWiseSkillData>>& wiseSkillDatas) {
  std::vector<std::string> ids;
  // Null entries are skipped, so the result can be shorter than the input, and an index into one
  // need not fit the other. The order is kept.
  ids.reserve(wiseSkillDatas.size());
  for (const auto& d : wiseSkillDatas)
    if (d) ids.push_back(d->skillId);
  return ids;
}

int32_t NimblyHttpWrapper::NimblyGetWiseSkillIntensifyRequiredExp(int32_t level) const {
  if (!wiseSkillResp) return 0;
  // The level must match a row exactly; there is no falling back to the nearest one.
  auto row = FirstWhere(wiseSkillResp->skillIntensifys, [&](const NimblyIntensify& x) { return x.level == level; });
  // 0 also stands for a level without a row, such as one past the end of the table, so callers
  // must not read it as a free step.
  return row ? row->requiredExp : 0;
}

int32_t NimblyHttpWrapper::NimblyGetWiseSkillActiveItemNum(const std::string& skillId) const {
  // Goes from the skill to its definition, from there to the activation item, and counts that item
  // in the bag.
  return NimblyGetPackageItemNum(NimblyGetWiseSkill(skillId)->activateItemId);
}

std::shared_ptr<NimblyAdvanceConsume> NimblyHttpWrapper::NimblyGetWiseSkillAdvanceConsume(
    const NimblyWiseSkillData& value) const {
  if (!wiseSkillResp) return nullptr;
  // Both the skill and its present advance level must match, so a skill at level 2 gets the row
  // marked 2. Null means that there is no such row.
  return FirstWhere(wiseSkillResp->advanceConsumes, [&](const NimblyAdvanceConsume& x) {
    return x.skillId == value.skillId && x.level == value.advanceLevel;
  });
}

const std::vector<int32_t>& NimblyHttpWrapper::NimblyGetWiseSkillOpenLevels() const {
  // Static because the function returns a reference, which must still be valid after the call. The
  // other reference points into the stored reply, so callers should not hold it across a new
  // "InitWiseSkill" reply.
  static const std::vector<int32_t> kNone;
  return wiseSkillResp ? wiseSkillResp->openLevels : kNone;
}

// ---- commands that change a skill ----

namespace {

// One of the three commands: merged and called back on code 0, the refusal reported otherwise.
template <class TResp, class TReq>
void SendSkillCommand(NimblyHttpWrapper& w, const char* url, std::shared_ptr<TReq> req,
                      NimblyHttpWrapper::OnFinished<TResp> onFinished, NimblyHttpWrapper::OnError onError) {
  // onError is copied into the reply handler as well as passed on, so it must not be moved in
  // either place.
  api::Queued<TResp>(w, url, std::move(req), onError, api::kDefault,
                     [onFinished = std::move(onFinished), onError](NimblyHttpWrapper& self, const auto& resp) {
                       // The merge runs before the completion, so a panel that refreshes in
                       // onFinished already reads the new item counts and skill values.
                       if (!TakeSkillReply(self, *resp)) return ReportRefusal(self, resp->code, onError);
                       api::Call(onFinished, resp);
                     });
}

}  // namespace

void NimblyHttpWrapper::NimblySendActiveWiseSkillReq(std::string skillId,
                                                     OnFinished<NimblyActivateWiseSkillResp> onFinished,
                                                     OnError onError) {
  auto req = std::make_shared<NimblyActivateWiseSkillReq>();
  req->skillId = std::move(skillId);
  SendSkillCommand<NimblyActivateWiseSkillResp>(*this, "ActivateWiseSkill", std::move(req), std::move(onFinished),
                                                std::move(onError));
}

void NimblyHttpWrapper::NimblySendIntensifyWiseSkillReq(std::string skillId, std::string itemId, int32_t type,
                                                        OnFinished<NimblyIntensifyWiseSkillResp> onFinished,
                                                        OnError onError) {
  auto req = std::make_shared<NimblyIntensifyWiseSkillReq>();
  req->skillId = std::move(skillId);
  // The item record has to be created before its id can be set. Only the id is filled in here; the
  // other fields keep their defaults.
  req->item = std::make_shared<NimblyPackageItemInfo>();
  req->item->itemId = std::move(itemId);
  req->levelUpType = type;
  SendSkillCommand<NimblyIntensifyWiseSkillResp>(*this, "IntensifyWiseSkill", std::move(req), std::move(onFinished),
                                                 std::move(onError));
}

void NimblyHttpWrapper::NimblySendAdvanceWiseSkillReq(std::string skillId,
                                                      OnFinished<NimblyAdvanceWiseSkillResp> onFinished,
                                                      OnError onError) {
  auto req = std::make_shared<NimblyAdvanceWiseSkillReq>();
  req->skillId = std::move(skillId);
  SendSkillCommand<NimblyAdvanceWiseSkillResp>(*this, "AdvanceWiseSkill", std::move(req), std::move(onFinished),
                                               std::move(onError));
}

// ---- formation builders ----

void NimblyHttpWrapper::NimblyMeleePVPFormation(
    const std::vector<std::shared_ptr<NimblyWuJiang>>& wuJs, const std::shared_ptr<::NimblyFormation>& formation,
    std::function<bool(const WuJiangBase&)> isLimit,
    std::function<void(std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>>)> onFinished, OnError /*onError*/) {
  auto r = std::make_shared<FormationResp<NimblyMeleePVPWuJiangEx>>();
  // Each candidate with its displayed fight value, read once.
  struct Row {
    std::shared_ptr<NimblyMeleePVPWuJiangEx> entry;
    int64_t fight = 0;
  };
  std::vector<Row> rows;
  // The first full record of each name.
  std::unordered_map<std::string_view, const NimblyWuJiang*> fullByName;
  // The keys are views of the names inside wuJs, which stays unchanged for the whole call, so no
  // name is copied. emplace keeps the entry already there when a name comes twice.
  fullByName.reserve(wuJs.size());
  for (const auto& w : wuJs)
    if (w) fullByName.emplace(w->name, w.get());
  for (const auto& owned : wuJCache.NimblyFindWuJiangs([](const WuJiangBase& g) { return g.isWuJiang; })) {
    // The values below are overwritten for this window only. Working on a copy keeps them out of
    // the cached general.
    auto copy = std::make_shared<WuJiangBase>();
    copy->CopyFrom(*owned);
    // The rates are not record fields: the copy takes the cached ones unless a full record gives its own.
    copy->FactionSkillFightRate = owned->FactionSkillFightRate;
    copy->countryFightRate = owned->countryFightRate;
    const auto found = fullByName.find(copy->name);
    if (found != fullByName.end()) {
      const NimblyWuJiang* full = found->second;
      // Each part of a full record is optional. Without detail the fight copied from the cache
      // stays, and without the faction total the cached faction rate does.
      if (full->detail) copy->fight = full->detail->fight;
      if (full->factionSkill && full->factionSkill->factionSkillTotalAdd)
        copy->FactionSkillFightRate = full->factionSkill->factionSkillTotalAdd->fightRate;
      copy->countryFightRate = full->countryFightRate;
    }
    auto entry = std::make_shared<NimblyMeleePVPWuJiangEx>();
    // Asked after the full record has been applied, so the caller's rule sees the values the
    // window will show. Without a rule nobody is limited.
    entry->isLimit = isLimit ? isLimit(*copy) : false;
    entry->wuJiang = std::move(copy);
    rows.push_back(Row{std::move(entry), 0});
  }
  if (formation) r->formationWuJiangs = formation->wuJiangs;
  // Worked out once the copies are final, and once per row, so the sort does not repeat it for
  // each comparison.
  for (auto& row : rows) row.fight = WuJiangFightOf(*row.entry->wuJiang);
  // Unlimited before limited, then the higher fight first.
  const auto order = NimblySort<Row>::By([](const Row& x, const Row& y) { return int(x.entry->isLimit) - int(y.entry->isLimit); },
                                         [](const Row& x, const Row& y) { return x.fight > y.fight ? -1 : (x.fight < y.fight ? 1 : 0); });
  // Free generals with 500 and 700 and a limited one with 900 come out as 700, 500, 900. The
  // fights are compared and not subtracted, as a 64-bit difference may not fit the int result.
  std::sort(rows.begin(), rows.end(), [&order](const Row& x, const Row& y) { return order.Compare(x, y) < 0; });
  r->wuJiangs.reserve(rows.size());
  // This empties the rows' entries, so it has to come after the sort, which still reads them.
  for (auto& row : rows) r->wuJiangs.push_back(std::move(row.entry));
  api::Call(onFinished, std::move(r));
}

void NimblyHttpWrapper::NimblyBaZhenTuFormation(
    const std::shared_ptr<::NimblyFormation>& formation, std::function<bool(const WuJiangBase&)> cond,
    std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished, OnError /*onError*/) {
  auto r = std::make_shared<FormationResp<FormationWuJiangEx>>();
  // The cache itself is sorted, before it is read, and the rows below take over its order.
  wuJCache.NimblySort(false, wuJiangFight);
  for (const auto& g : cond ? wuJCache.NimblyFindWuJiangs(cond) : NimblyGetAllWuJiangs()) {
    auto row = std::make_shared<FormationWuJiangEx>();
    // The row shares the cached general, unlike the copies made for the melee window, so a change
    // through the row would show in the cache.
    row->wuJiang = g;
    r->wuJiangs.push_back(std::move(row));
  }
  if (formation) {
    r->formationWuJiangs = formation->wuJiangs;
    // An aliasing shared_ptr: it points at the id list inside the formation but owns the whole
    // formation, so the list stays valid as long as the window holds it, without a copy.
    r->wiseskillIds = std::shared_ptr<std::vector<std::string>>(formation, &formation->wiseSkillIds);
  }
  api::Call(onFinished, std::move(r));
}

// ---- general cache ----

void NimblyHttpWrapper::NimblyUpdateWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& infos) {
  wuJCache.NimblyUpdateWuJiangs(infos);
}

void NimblyHttpWrapper::NimblyUpdatePackageItems(const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& packageItems) {
  wuJCache.NimblyUpdatePackageItems(packageItems);
}

bool NimblyHttpWrapper::NimblyIsWuJiang(const std::string& wjName) const {
  // The first entry with the name decides. An unknown name gives false, the same answer as a known
  // entry whose flag is not set.
  for (const auto& g : wuJCache.wuJiangs)
    if (g && g->name == wjName) return g->isWuJiang;
  return false;
}
