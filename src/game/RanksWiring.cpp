#include "game/RanksWiring.h"

#include "game/InitScene.h"
#include "meta/ranks/RankRewardTitle.h"
#include "meta/ranks/rankrewardNimblyUIManager.h"

namespace game {

void WireRanks() {
  rankrewardNimblyUIManager::RegisterWindowType();
  // A title a caller set never outlives the account.
  InitSceneHooks::Current().accountResets.push_back([] { RankRewardTitle::Reset(); });
}

}  // namespace game
