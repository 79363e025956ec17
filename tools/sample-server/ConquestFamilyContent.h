#pragma once
// The conquest family of content modules as a focused fixture composes them: the conquest
// campaign, the sworn bonds, the tavern, the yin-yang growth, the array, the plain claims, the
// horse talents and the general tools, each with its own sample state.
#include <memory>

#include "BaGuaContent.h"
#include "BaZhenTuContent.h"
#include "ConquestContent.h"
#include "GameServer.h"
#include "GeneralToolsContent.h"
#include "GiftClaimContent.h"
#include "HorseTalentContent.h"
#include "SwornContent.h"
#include "TavernContent.h"

namespace sample {

// Registers the family's modules on `game`; the campaign (a fresh one each when null) is shared by
// the conquest and the array, whose fights use its set-up.
inline void RegisterConquestFamily(GameServer& game, std::shared_ptr<ConquestContent::Campaign> campaign = nullptr) {
  ConquestContent::Register(game, campaign);
  SwornContent::Register(game);
  TavernContent::Register(game);
  BaGuaContent::Register(game);
  BaZhenTuContent::Register(game, campaign);
  GiftClaimContent::Register(game);
  HorseTalentContent::Register(game);
  GeneralToolsContent::Register(game);
}

}  // namespace sample
