#pragma once
// Sample replies of the plain reward claims: a condition gift's tier ("getConditionalReward"), the
// small daily recharge ("chaoZhiGiftReward"), the cumulative login ("getAccLoginGift") and the
// create-role gift ("GetCreateRoleGift"), each with the sample player at level 30 with 5000 gold.




namespace sample {

class GameServer;

struct GiftClaimContent {
  static void Register(GameServer& server);
};

}  // namespace sample
