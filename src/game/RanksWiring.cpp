#include "game/RanksWiring.h"

#include "core/RankDelegate.h"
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
  // The modes' way to the popup's title.
  RankDelegate::setRankRewardTitle = [](const std::string& title) { RankRewardTitle::Current() = title; };
  // A title a caller set never outlives the account.
  InitSceneHooks::Current().accountResets.push_back([] { RankRewardTitle::Reset(); });
}

}  // namespace game
