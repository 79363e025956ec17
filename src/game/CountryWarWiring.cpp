/*
 * Registers the country war's windows and one map item, then appends a step to the account resets
 * that empties the state kept by CountryWarHelper. The windows register themselves through their
 * own static call, whereas the map item goes straight to the type registry under a literal name.
 * The reset list is shared with other wirings, so the step is added to it and must not replace
 * what is already there.
 */
#include "game/CountryWarWiring.h"

#include "game/InitScene.h"
#include "guild/countrywar/CountryDailyTaskNimblyUIManager.h"
#include "guild/countrywar/CountryWarCityDetailNimblyUIManager.h"
#include "guild/countrywar/CountryTaskNimblyUIManager.h"
#include "guild/countrywar/CountryWarEventDetailNimblyUIManager.h"
#include "guild/countrywar/CountryWarFightRecordNimblyUIManager.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarBattleEndNimblyUIManager.h"
#include "guild/countrywar/CountryWarEncounterNimblyUIManager.h"
#include "guild/countrywar/CountryWarFightRewardNimblyUIManager.h"
#include "guild/countrywar/CountryWarMapItems.h"
#include "guild/countrywar/CountryWarMemberTeamNimblyUIManager.h"
#include "guild/countrywar/CountryWarStrikeResultNimblyUIManager.h"
#include "guild/countrywar/CountryWarNimblyUIManager.h"
#include "guild/countrywar/CountryWarRankNimblyUIManager.h"
#include "guild/countrywar/CountryWarSituationNimblyUIManager.h"
#include "guild/countrywar/CountryWarTeamFormationNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

void WireCountryWar() {
  CountryWarEventDetailNimblyUIManager::RegisterWindowType();
  CountryTaskNimblyUIManager::RegisterWindowType();
  CountryDailyTaskNimblyUIManager::RegisterWindowType();
  CountryWarSituationNimblyUIManager::RegisterWindowType();
  CountryWarFightRecordNimblyUIManager::RegisterWindowType();
  CountryWarRankNimblyUIManager::RegisterWindowType();
  CountryWarNimblyUIManager::RegisterWindowType();
  CountryWarTeamFormationNimblyUIManager::RegisterWindowType();
  CountryWarCityDetailNimblyUIManager::RegisterWindowType();
  CountryWarMemberTeamNimblyUIManager::RegisterWindowType();
  // No header named after this class is included above; its declaration comes in through one of
  // the other headers, so removing an include that looks unneeded can break this line.
  CountryWarEnemyMemberTeamNimblyUIManager::RegisterWindowType();
  CountryWarStrikeResultNimblyUIManager::RegisterWindowType();
  CountryWarEncounterNimblyUIManager::RegisterWindowType();
  CountryWarBattleEndNimblyUIManager::RegisterWindowType();
  CountryWarFightRewardNimblyUIManager::RegisterWindowType();
  // The string is the key for creating the item by name, so renaming the class means changing it
  // here and wherever the item is requested.
  plat::TypeRegistry::Instance().Register<CountryWarPlayerFormationMoveItem>("CountryWarPlayerFormationMoveItem");
  // Another account must not see this one's country, praises or teams.
  InitSceneHooks::Current().accountResets.push_back([] { CountryWarHelper::State().Reset(); });
}

}  // namespace game
