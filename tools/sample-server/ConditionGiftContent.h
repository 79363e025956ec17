#pragma once
// The sample player's condition gift offers (paid offers a condition has opened), put into the main
// sync by ShapeMainSync ahead of the landed sample offers:
//   kOne   one tier (kOneTrade, not bought): "wujiang_sample_1" first, then silver; 1 h 2 min 3 s left
//   kTwo   two tiers: kTwoTrade not bought (a "soul_" general first, two rewards, one effect name),
//          kTwoClaimable bought and claimable (one reward); 30 h left
//   kFour  four tiers (not bought with four rewards and a detail text, claimable, claimed, not
//          bought); 2 h left
//   kOut   run out (leaveTime 0), its one tier claimed
// and kNew (one tier kNewTrade, not bought; 5 h left), left out of the main sync for Announce.
// Every tier not bought is orderable through the shop ("CreateOnlyOrder" with its trade id); a
// credited check of it makes it claimable. "getConditionalReward" for a tier of these offers
// claims a claimable tier (status 2, success, the tier's rewards, the changed offer and the shop's
// player record); any other item goes to the landed handler. RefuseNextClaim answers the next
// claim success false.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "records/Envelope.h"
#include "records/MainSync.h"

namespace sample {

class GameServer;
class ShopContent;

class ConditionGiftContent {
 public:
  static constexpr const char* kOne = "cg_one";
  static constexpr const char* kTwo = "cg_two";
  static constexpr const char* kFour = "cg_four";
  static constexpr const char* kOut = "cg_out";
  static constexpr const char* kNew = "cg_new";
  static constexpr int32_t kOneTrade = 901, kTwoTrade = 902, kTwoClaimable = 903, kFourTrade = 904, kNewTrade = 909;
  static constexpr int64_t kOneLeave = 3'723'000;

  ConditionGiftContent();
  void Register(GameServer& server, ShopContent& shop);
  void ShapeMainSync(NimblyMainPBRespExt& r);
  // From now on the replies of the command announce the offer as newly opened (envelope side data).
  void Announce(GameServer& server, const std::string& command, const std::string& giftID);
  void RefuseNextClaim();
  // A copy of the offer as the server holds it (null for an unknown key).
  std::shared_ptr<NimblyConditionGiftResp> Offer(const std::string& giftID) const;
  // The pay key of a tier: "cond_" and its trade id.
  static std::string PayKey(int32_t tradeId);

 private:
  std::shared_ptr<NimblyConditionGiftTab> TierOf(const std::string& itemId, std::shared_ptr<NimblyConditionGiftResp>* offer);
  mutable std::mutex mu_;
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> offers_;
  bool refuseNext_ = false;
};

}  // namespace sample
