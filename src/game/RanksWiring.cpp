#include "game/RanksWiring.h"

#include "game/InitScene.h"
#include "meta/ranks/RankRewardTitle.h"
#include "meta/ranks/donaterankNimblyUIManager.h"
#include "meta/ranks/rankNimblyUIManager.h"
#include "meta/ranks/rankrewardNimblyUIManager.h"
#include "meta/ranks/singlerankNimblyUIManager.h"

namespace game {

void WireRanks() {
  rankrewardNimblyUIManager::RegisterWindowType();
  rankNimblyUIManager::RegisterWindowType();
  singlerankNimblyUIManager::RegisterWindowType();
  donaterankNimblyUIManager::RegisterWindowType();
  // A title a caller set never outlives the account.
  InitSceneHooks::Current().accountResets.push_back([] { RankRewardTitle::Reset(); });
}

}  // namespace game
