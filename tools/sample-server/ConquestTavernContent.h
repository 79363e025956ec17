#pragma once
// Sample replies of the conquest campaign commands (map configuration, team bonuses, governors,
// gold and silver visits, patrol configuration, random events),
// the sworn-bond commands and the create-role gift, and of the tavern, BaGua, BaZhenTu,
// reward-claim, horse-talent, optimiser, general-lock, cache-update and talent-skill commands.
// Each reply is built from its request where the request names something (a general, an item, a
// layer, a tier), so a client sees its own ask answered; the player record every reply carries is
// the sample player at level 30 with 5000 gold.
#include <string>

namespace sample {

class GameServer;

struct ConquestTavernContent {
  // The sample general whose full record the sworn-bond and tavern replies carry.
  static constexpr const char* kGeneral = "ZhaoYun";
  // The tavern events: kTalkEvent is an ordinary event, kGeneralEvent the general's event (id 5)
  // whose detail is the full record of kGeneral.
  static constexpr const char* kTalkEvent = "evt-talk";
  static constexpr const char* kGeneralEvent = "evt-general";
  // A drink-or-sleep request of at least this count is answered with a newborn descendant.
  static constexpr int kDescendantCount = 3;
  static void Register(GameServer& server);
};

}  // namespace sample
