/*
 * Each function fills one request record, sends it through horses::Send and deals with the reply
 * in a lambda that owns the caller's callback. A missing reply leaves by the same early return as
 * a non-zero status, so the callback then does not run. The two real commands pass the reply
 * record on, while the preview first turns it into a reward list.
 */
#include "generals/equipment/NimblyHorseBagSteps.h"

#include <memory>
#include <utility>

#include "generals/DetailSteps.h"
#include "generals/horses/HorseCommands.h"
#include "login/GenSDKHelper.h"
#include "records/Horses.h"

using generals_detail::L;
using generals_detail::Toast;

namespace horse_bag {

void SendCompound(const std::string& kind, std::function<void(const NimblyHorseCompoundResp&)> onDone) {
  auto req = std::make_shared<NimblyHorseCompoundReq>();
  req->horseName = kind;
  horses::Send(horse_commands::horseCompound, req,
               [onDone = std::move(onDone)](std::shared_ptr<NimblyHorseCompoundResp> r) {
                 if (!r || r->status != 0) return;
                 Toast(L("horsepackage_compoundsuccess"));
                 if (onDone) onDone(*r);
               });
}

void SendDecomposePreview(int32_t horseId, GivenHorse given, std::function<void(const NimblyBagRewardList&)> onShow) {
  auto req = std::make_shared<NimblyHorseDecomposeReq>();
  req->horseId = horseId;
  horses::Send(horse_commands::horseDecomposeReward, req,
               [given, onShow = std::move(onShow)](std::shared_ptr<NimblyHorseDecomposeResp> r) {
                 if (!r || r->status != 0) return;
                 NimblyBagRewardList rewards = NimblyFodderRewards(r->addFodders);
                 // Only the front entry is looked at, and a null one adds no horse. With two
                 // fodder rewards and one horse, First gives horse, fodder, fodder and Last gives
                 // fodder, fodder, horse.
                 if (!r->horse.empty() && r->horse.front()) {
                   auto horse = NimblyBagReward(r->horse.front()->horseName, 1);
                   if (given == GivenHorse::First) rewards.insert(rewards.begin(), horse);
                   else rewards.push_back(horse);
                 }
                 if (onShow) onShow(rewards);
               });
}

void SendDecompose(int32_t horseId, bool logGiven, std::function<void(const NimblyHorseDecomposeResp&)> onDone) {
  auto req = std::make_shared<NimblyHorseDecomposeReq>();
  req->horseId = horseId;
  horses::Send(horse_commands::horseDecompose, req,
               [logGiven, onDone = std::move(onDone)](std::shared_ptr<NimblyHorseDecomposeResp> r) {
                 if (!r || r->status != 0) return;
                 // The pointer stays null when logGiven is false or the SDK helper has no
                 // instance. Logging is then skipped, but the toast and the callback still follow.
                 if (GenSDKHelper* sdk = logGiven ? GenSDKHelper::instance() : nullptr)
                   for (const auto& given : r->horse)
                     if (given) sdk->LogUnlockedAchievementItem(given->horseName);
                 Toast(L("horsepackage_decomposesuccess"));
                 if (onDone) onDone(*r);
               });
}

}  // namespace horse_bag
