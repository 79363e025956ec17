// Fight souls and the general reads the soul, bag and formation windows share: slot equip and
// take-off (one slot or all), feeding, and the local counts and questions over the cached souls.
// Every reply handler refreshes the general from the reply's full record (a reply without one skips
// that step and merges the rest).
#include <algorithm>
#include <array>

#include "api/Catalogue.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/FightSouls.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

// Moves fight souls between the bag and a general's slots, feeds them, and answers local questions
// about them. Each command names the general, and its handler brings two caches in line: wuJCache
// for the general and fightSoulCache for the souls. Replies describe the souls in different ways,
// as a full list, as additions and removals, or as single changed records, and the handler must
// match the form: a full list needs the cache cleared first, while the other forms must leave it
// standing. The callback comes last and carries the server's success flag.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEquipFightSoulResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEquipFightSoulOneResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyUnloadFightSoulOneResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAutoEatFightSoulExpResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEatFightSoulExpResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEatFightSoulResp>);

namespace {

// The element kinds a general wears one of each: 1 to 5. The experience kind (6) and the red
// kinds (7 to 11) are never candidates.
constexpr std::array<int32_t, 5> kElementKinds = {1, 2, 3, 4, 5};

// The general from a reply's full record (refreshing its summary); a reply without one skips it.
void MergeGeneral(NimblyHttpWrapper& w, const std::shared_ptr<NimblyWuJiang>& wuJiang) {
  if (wuJiang) w.wuJCache.NimblyUpdateWuJiangDetail(wuJiang);
}

// Works on ids because the replies name used-up souls by id, not by record.
void RemoveSouls(NimblyHttpWrapper& w, const std::vector<int32_t>& ids) {
  for (int32_t id : ids) w.fightSoulCache.NimblyremoveFightSoul(id);
}

}  // namespace

// ---- reads ----

int64_t NimblyHttpWrapper::NimblyGetFormationFight(const ::NimblyFormation& formation) const {
  // Names without a cached general add nothing, and a name listed twice counts twice: 1200, an
  // unknown name and 800 give 2000. The total is kept in 64 bits.
  int64_t sum = 0;
  for (const auto& name : formation.wuJiangs)
    if (auto g = wuJCache.NimblyFindWuJiangInfo(name)) sum += WuJiangFightOf(*g);
  return sum;
}

// The vector is returned by value, so the caller may sort or filter it without reordering the
// cache.
std::vector<std::shared_ptr<FightSoulItem>> NimblyHttpWrapper::NimblycheckFightSouls() {
  return fightSoulCache.NimblygetFightSoulItems();
}

int32_t NimblyHttpWrapper::NimblyNimblyFightSoulCount() const { return fightSoulCache.Nimblysize(); }

// Counts the cached souls that match all three values at once; there is no wildcard. Null entries
// are skipped.
int32_t NimblyHttpWrapper::NimblyNimblyFightSoulCount(int32_t type, int32_t star, int32_t subType) const {
  int32_t n = 0;
  for (const auto& s : fightSoulCache.soulItems)
    if (s && s->type == type && s->star == star && s->subType == subType) ++n;
  return n;
}

// Asks whether the bag holds a soul of an element kind the general isn't wearing yet. With {1, 3}
// worn, the kinds 2, 4 and 5 are open, so a cached soul of type 2 gives true, while a bag with
// only types 1, 3 and 6 gives false.
bool NimblyHttpWrapper::NimblyExistCanEquipFightSoul(const std::vector<int32_t>& equipedSoulTypes) const {
  std::array<bool, kElementKinds.size()> candidate{};
  bool any = false;
  for (size_t i = 0; i < kElementKinds.size(); ++i) {
    // Repeated kinds in the argument, or kinds outside 1 to 5, have no effect on the result.
    candidate[i] = std::find(equipedSoulTypes.begin(), equipedSoulTypes.end(), kElementKinds[i]) ==
                   equipedSoulTypes.end();
    any = any || candidate[i];
  }
  // With all five kinds worn nothing can fit, so the bag needn't be searched.
  if (fightSoulCache.soulItems.empty() || !any) return false;
  for (const auto& s : fightSoulCache.soulItems) {
    // Also guards the index below: type 6 would become index 5, one past the end of candidate.
    if (!s || s->type < kElementKinds.front() || s->type > kElementKinds.back()) continue;
    // Turning the type into an index by subtraction works only while kElementKinds is ascending
    // and without gaps. Type 4 becomes index 3, the entry the loop above filled for kind 4.
    if (candidate[static_cast<size_t>(s->type - kElementKinds.front())]) return true;
  }
  return false;
}

const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyHttpWrapper::NimblyGetYaoShuis() const {
  return wuJCache.yaoshuis;
}

// ---- slot operations ----

void NimblyHttpWrapper::NimblyEquipFightSoul(const std::string& wuJiang, int32_t pos, int32_t soulId,
                                             std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyEquipFightSoulReq>();
  req->wuJiang = wuJiang;
  req->pos = pos;
  req->soulId = soulId;
  api::Queued<NimblyEquipFightSoulResp>(
      *this, "EquipFightSoul", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        MergeGeneral(w, resp->wuJiang);
        // The soul list in this reply stands for the whole bag, so the old one is cleared first.
        // Without the clear, a soul that has left the bag would stay cached. The order matters:
        // clearing after the update would leave the cache empty.
        w.fightSoulCache.Nimblyclear();
        w.fightSoulCache.NimblyUpdateFightSouls(resp->soulItems);
        api::Call(onFinished, resp->success);
      });
}

void NimblyHttpWrapper::NimblyUnloadFightSoul(const std::string& wuJiang, int32_t pos,
                                              std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyUnloadFightSoulReq>();
  req->wuJiang = wuJiang;
  req->pos = pos;
  // Take-off is answered with the same record type as equip, so the two share one reply layout and
  // a change to it affects both.
  api::Queued<NimblyEquipFightSoulResp>(
      *this, "UnloadFightSoul", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // A refused take-off leaves the general and the cached souls as they were; the callback
        // still runs, with false.
        if (resp->success) {
          MergeGeneral(w, resp->wuJiang);
          w.fightSoulCache.Nimblyclear();
          w.fightSoulCache.NimblyUpdateFightSouls(resp->soulItems);
        }
        api::Call(onFinished, resp->success);
      });
}

void NimblyHttpWrapper::NimblyequipFightSoulOne(const std::string& wuJiang, std::function<void(bool)> onFinished,
                                                OnError onError) {
  // No slot position is sent: the request covers the general as a whole.
  auto req = std::make_shared<NimblyEquipFightSoulOneReq>();
  req->wuJiang = wuJiang;
  api::Queued<NimblyEquipFightSoulOneResp>(
      *this, "EquipFightSoulOne", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        MergeGeneral(w, resp->wuJiang);
        // Added first, removed after: an id in both lists ends removed.
        w.fightSoulCache.NimblyUpdateFightSouls(resp->addedSoulItems);
        // This reply lists changes only, so the cache must not be cleared here. With souls 4 and 7
        // cached, 9 added and 7 removed, 4 and 9 remain.
        RemoveSouls(w, resp->removedSoulIds);
        api::Call(onFinished, resp->success);
      });
}

void NimblyHttpWrapper::NimblyunloadFightSoulOne(const std::string& wuJiang, std::function<void(bool)> onFinished,
                                                 OnError onError) {
  auto req = std::make_shared<NimblyUnloadFightSoulOneReq>();
  req->wuJiang = wuJiang;
  api::Queued<NimblyUnloadFightSoulOneResp>(
      *this, "UnloadFightSoulOne", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        MergeGeneral(w, resp->wuJiang);
        // Added to the cached souls without a clear, although NimblyUnloadFightSoul replaces the
        // bag with a field of the same name. Souls the reply doesn't mention stay cached.
        w.fightSoulCache.NimblyUpdateFightSouls(resp->soulItems);
        api::Call(onFinished, resp->success);
      });
}

// ---- feeding ----

void NimblyHttpWrapper::NimblyautoEatFightSoulExp(
    const std::string& wuJiang, int32_t pos,
    std::function<void(bool success, bool isLevelup, const std::vector<std::shared_ptr<FightSoulItem>>&)> onFinished,
    OnError onError) {
  auto req = std::make_shared<NimblyAutoEatFightSoulExpReq>();
  req->wuJiang = wuJiang;
  req->pos = pos;
  api::Queued<NimblyAutoEatFightSoulExpResp>(
      *this, "autoEatFightSoulExp", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Only a successful feeding touches the caches. A soul the reply doesn't list keeps its
        // cached values.
        if (resp->success) {
          MergeGeneral(w, resp->wuJiang);
          for (const auto& s : resp->items) w.fightSoulCache.NimblyUpdateFightSoul(s);
        }
        // The list is passed as a reference into the reply, so a receiver that needs it after
        // returning must copy it.
        api::Call(onFinished, resp->success, resp->isLevelup, resp->items);
      });
}

void NimblyHttpWrapper::NimblyeatFightSoulExp(
    const std::string& wuJiang, int32_t pos, int32_t star,
    std::function<void(bool success, bool isLevelup, std::shared_ptr<FightSoulItem>)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyEatFightSoulExpReq>();
  req->wuJiang = wuJiang;
  req->pos = pos;
  req->star = star;
  api::Queued<NimblyEatFightSoulExpResp>(
      *this, "EatFightSoulExp", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        if (resp->success) {
          MergeGeneral(w, resp->wuJiang);
          w.fightSoulCache.NimblyUpdateFightSoul(resp->item);
        }
        // The item is handed over on failure as well, though it was not merged then, so receivers
        // should look at success first.
        api::Call(onFinished, resp->success, resp->isLevelup, resp->item);
      });
}

void NimblyHttpWrapper::NimblyeatFightSoul(const std::string& wuJiang, int32_t pos, const std::vector<int32_t>& eatIds,
                                           std::function<void(bool success, bool isLevelup)> onFinished,
                                           OnError onError) {
  auto req = std::make_shared<NimblyEatFightSoulReq>();
  req->wuJiang = wuJiang;
  req->pos = pos;
  req->eatSoulIds = eatIds;
  api::Queued<NimblyEatFightSoulResp>(
      *this, "EatFightSoul", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        MergeGeneral(w, resp->wuJiang);
        // Removes what the server says was eaten, not the eatIds that were sent, so the cache
        // follows the reply if the two differ.
        RemoveSouls(w, resp->removedSoulIds);
        api::Call(onFinished, resp->success, resp->isLevelup);
      });
}
