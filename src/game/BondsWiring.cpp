/*
 * Registers the two bonds windows and fills the delegate slots through which other folders reach
 * the relation rules and the gift table without including them.
 */
#include "game/BondsWiring.h"

#include "core/PresentationDelegate.h"
#include "core/SocialMetaDelegate.h"
#include "social/bonds/GiftGivingNimblyUIManager.h"
#include "social/bonds/GiftTable.h"
#include "social/bonds/SwornHelper.h"
#include "social/bonds/SwornNimblyUIManager.h"

namespace game {

void WireBonds() {
  SwornNimblyUIManager::RegisterWindowType();
  GiftGivingNimblyUIManager::RegisterWindowType();
  SocialMetaDelegate::beforeSwornStage = &SwornHelper::GetBeforeSwornResultInfo;
  SocialMetaDelegate::relationTxt = &SwornHelper::GetRelationTxt;
  // Joins two look-ups on the same gift key; the atlas comes first and the sprite name second,
  // matching the order of Icon's fields.
  PresentationDelegate::swornGiftIcon = [](const std::string& gift) {
    return PresentationDelegate::Icon{GiftTable::GetSwornGiftAtlas(gift), GiftTable::GetSwornIconName(gift)};
  };
  PresentationDelegate::swornGiftName = &GiftTable::GetSwornGiftName;
}

}  // namespace game
