#include "game/BondsWiring.h"

#include "core/SocialMetaDelegate.h"
#include "social/bonds/SwornHelper.h"
#include "social/bonds/SwornNimblyUIManager.h"

namespace game {

void WireBonds() {
  SwornNimblyUIManager::RegisterWindowType();
  SocialMetaDelegate::beforeSwornStage = &SwornHelper::GetBeforeSwornResultInfo;
  SocialMetaDelegate::relationTxt = &SwornHelper::GetRelationTxt;
}

}  // namespace game
