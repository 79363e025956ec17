#pragma once
// Sample replies of the general tools: the formation optimiser ("optimize") and its general lock
// ("lockoptimize"), the talent skill's level-up ("levelUpFactionSkill") and the cache update
// ("updataCache"), each built from its request.




namespace sample {

class GameServer;

struct GeneralToolsContent {
  static void Register(GameServer& server);
};

}  // namespace sample
