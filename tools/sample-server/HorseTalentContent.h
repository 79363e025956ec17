#pragma once
// Sample replies of the horse talents without a state: the talent refresh ("refreshHorseTalent"),
// its confirmation ("sureTalent"), the custom horse box ("sureGiftHorse") and the horse state
// ("UpdateHorses"). The items module answers the talents over its horses (ItemsContent) and the
// box over its bag.




namespace sample {

class GameServer;

struct HorseTalentContent {
  // With plainHorseGift false, "sureGiftHorse" is left to a bag with a state of its own
  // (ItemsContent::RegisterBag).
  static void Register(GameServer& server, bool plainHorseGift = true);
};

}  // namespace sample
